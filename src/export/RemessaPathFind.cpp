// The lines of the Pathfind files, the frame's query handling shared by the writers, and the
// order writer (the one with a second query).
#include "export/RemessaPathFind.h"

#include "db/Dataset.h"
#include "export/FormatarCampo.h"
#include "export/LargurasCampos.h"
#include "shell/Interacao.h"
#include "text/TextUtils.h"
#include "text/TextoWindows1252.h"

namespace exportacao {

namespace {

// Shapes the listed columns of a record, one after the other; a line break or a tab of the
// host's text is a blank, so that the record stays on its line.
struct Campo {
    const char* coluna; // nullptr: a constant of blanks (zeros under N)
    char tipo;
    int tamanho;
    bool semAcentos = false;
    bool virgula = false; // every "." written as ","
};

// A null is an empty text on every backend (a typed null of a number column would read "0").
QString texto(const QVariant& valor) {
    return valor.isNull() ? QString() : valor.toString();
}

// Joins the fields in list order with nothing between them, so a reader can find a field only by
// adding up the widths before it. Adding, dropping or resizing an entry moves every field after
// it.
QString montar(const db::Dataset& consulta, int registro, std::initializer_list<Campo> campos) {
    QString linha;
    for (const Campo& c : campos) {
        // A constant field is handed over as its full width in blanks, and formatarCampo gives it
        // the form its type asks for.
        QString valor = c.coluna ? shell::UmaLinha(texto(consulta.value(registro, c.coluna)))
                                 : shell::Espacos(c.tamanho);
        // The accent and comma changes come before formatarCampo, so that the width is applied to
        // the text as it is finally written.
        if (c.semAcentos)
            valor = shell::TiraAcentos(valor, true);
        if (c.virgula)
            valor = shell::TrocaCaractere(valor, u'.', u',');
        linha += formatarCampo(valor, c.tipo, c.tamanho);
    }
    return linha;
}

// Both client files share this line and differ only in the "." of the two coordinates. The fixed
// parts come to 77 characters, so the five widths taken from LargurasCampos.h must add up to 160
// to give the 237 stated in the header. The single blanks around LONGITUDE are part of that count,
// which is why the line is built from three calls of montar.
QString linhaCliente(const db::Dataset& q, int r, bool virgula) {
    return "10" +
           montar(q, r,
                  {{"CODIGO_CLIENTE", 'A', 15, true},
                   {"RAZAO_SOCIAL", 'A', largura::kRazaoSocialCliente, true},
                   {"ENDERECO", 'A', largura::kEnderecoCliente, true},
                   {"MUNICIPIO", 'A', largura::kMunicipioCliente, true},
                   {"BAIRRO", 'A', largura::kBairroCliente, true},
                   {"ESTADO", 'A', largura::kEstadoCliente, true},
                   {"CEP", 'A', 10},
                   {"CANAL", 'A', 5},
                   {"SITUACAO", 'A', 1},
                   {"LATITUDE", 'A', 10, false, virgula}}) +
           " " + montar(q, r, {{"LONGITUDE", 'A', 10, false, virgula}}) + " " +
           montar(q, r, {{"HORA_INICIAL", 'A', 4}, {"HORA_FINAL", 'A', 4}, {"CNPJ", 'A', 14}});
}

} // namespace

QString linhaRemessaCliente(const db::Dataset& q, int r) {
    return linhaCliente(q, r, false);
}

QString linhaRemessaClienteRoadnet(const db::Dataset& q, int r) {
    return linhaCliente(q, r, true);
}

// The widths add up to 153: 15 + 10 + 60 + 2 + 5, four weight-sized fields of 15, and 1. The two
// constants under N hold their places in the line although no column feeds them.
QString linhaRemessaProduto(const db::Dataset& q, int r) {
    return montar(q, r,
                  {{"CODIGO_PRODUTO", 'A', 15},
                   {"SEQUENCIAL_LINHA", 'A', 10},
                   {"DESCRICAO", 'A', 60},
                   {nullptr, 'A', 2},
                   {"QUANTIDADE_CAIXA", 'N', 5},
                   {"PESO_BRUTO", 'N', 15},
                   {"PESO_LIQUIDO", 'N', 15},
                   {nullptr, 'N', 15},
                   {nullptr, 'N', 15},
                   {"SITUACAO", 'A', 1}});
}

// Opens the line of an order and does not end it, because the items follow on the same line. The
// widths listed here as numbers make 78, which leaves 40 for the representative's name in the
// stated 118.
QString parteRemessaPedido(const db::Dataset& q, int r) {
    return montar(q, r,
                  {{nullptr, 'A', 15},
                   {nullptr, 'A', 1},
                   {nullptr, 'A', 3},
                   {"CODIGO_CLIENTE", 'A', 15},
                   {"TIPO_ENTREGA", 'A', 1},
                   {"ANO", 'N', 4},
                   {"MES", 'N', 2},
                   {"DIA", 'N', 2},
                   {"SEQUENCIAL_PEDIDO", 'N', 15},
                   {nullptr, 'A', 3},
                   {"CODIGO_REPRESENTANTE", 'N', 8},
                   {"NOME_REPRESENTANTE", 'A', largura::kNomeRepresentante},
                   {"VALOR_TOTAL", 'N', 9}});
}

// Repeated once per item right behind the order part, with no separator. At 68 characters each, an
// order of 3 items makes a line of 118 + 3 * 68 = 322 characters.
QString parteRemessaItem(const db::Dataset& q, int r) {
    return montar(q, r,
                  {{"CODIGO_PRODUTO", 'A', 15},
                   {"PESO_BRUTO", 'N', 15},
                   {"VOLUME", 'N', 15},
                   {nullptr, 'N', 16},
                   {"QUANTIDADE_CAIXA", 'N', 7}});
}

// The widths add up to 71: 20 + 15 + 3 + 9 + 4 + 3 + 7 + 10. The three constants under N keep
// CAPACIDADE_M3 at its place, after the first 61 characters.
QString linhaRemessaVeiculo(const db::Dataset& q, int r) {
    return montar(q, r,
                  {{"NUMERO_PLACA", 'A', 20},
                   {"CODIGO", 'N', 15},
                   {"SITUACAO", 'N', 3},
                   {"CAPACIDADE_CARGA", 'N', 9},
                   {nullptr, 'N', 4},
                   {nullptr, 'N', 3},
                   {nullptr, 'N', 7},
                   {"CAPACIDADE_M3", 'N', 10}});
}

// Closes the query before setting the parameter and opening it, so a dataset the caller left open
// is read again with this run's company.
void EscritorConsulta::abrirConsultas() {
    consulta_.close();
    // Zero counts as a company; just a negative number leaves the parameter untouched.
    if (empresa_ >= 0)
        consulta_.setParam("CODIGO_EMPRESA", double(empresa_));
    consulta_.open();
}

// Counts the main query alone; for the order writers this is the number of orders, not of items.
int EscritorConsulta::registros() const {
    return consulta_.recordCount();
}

void EscritorConsulta::fecharConsultas() {
    consulta_.close();
}

// All items of an order stand on the order's line; an order without items gets no line end.
void RemessaPedidosPathFind::escreverRegistro(int indice,
                                              const QList<shell::EscritorWindows1252*>& arquivos) {
    shell::EscritorWindows1252& arquivo = *arquivos.first();
    arquivo.escrever(parteRemessaPedido(consulta_, indice));
    // The item query is opened again for each order, keyed by company and order number, so the
    // rows read below belong to this order alone.
    itens_.abrir(empresa_, consulta_.value(indice, "SEQUENCIAL_PEDIDO").toLongLong());
    const db::Dataset& itens = itens_.dataset();
    const int total = itens.recordCount();
    for (int item = 0; item < total; ++item) {
        arquivo.escrever(parteRemessaItem(itens, item));
        // The line ends after the last item only; with 3 items that is at index 2.
        if (item + 1 == total)
            arquivo.terminarLinha();
    }
}

void RemessaPedidosPathFind::concluir() {
    shell::interacao().progress({}, 0, 0);
    shell::interacao().information(tr("Arquivos gerados com sucesso!"));
}

// The base class knows only the order query, so the item query has to be closed here as well.
void RemessaPedidosPathFind::fecharConsultas() {
    EscritorConsulta::fecharConsultas();
    itens_.fechar();
}

ResultadoRemessa gerarRemessaPedidosPathFind(const QString& diretorio, int empresa,
                                             db::Dataset& qryRemessaPedido, const QDate&,
                                             const QDate&, db::Dataset& qryRemessaItensPedido) {
    // The writer keeps a reference to the order query, so the caller's dataset must stay alive
    // until gerarRemessa returns.
    RemessaPedidosPathFind escritor(qryRemessaPedido, qryRemessaItensPedido, empresa);
    return gerarRemessa(escritor, diretorio);
}

} // namespace exportacao
