/*
 * Builds the lines of the Roadnet files and starts their writers. Clients and products go through
 * RemessaPorLinha, one record to one line, while the order writer fills two files in step: the
 * order's line in the first, then its items in the second. The item counter belongs to the writer
 * and runs on from order to order, so the queries have to be opened, which resets it, before the
 * first record is written. Text columns pass through one helper that keeps ";" free for its use as
 * separator.
 */
#include "export/RemessaRoadnet.h"

#include "db/Dataset.h"
#include "export/FormatarCampo.h"
#include "shell/Interacao.h"
#include "text/Formato.h"
#include "text/TextUtils.h"
#include "text/TextoWindows1252.h"

namespace exportacao {

namespace {

// A field of a ";" line: the host's text on one line, its own ";" written as ",".
QString coluna(const db::Dataset& q, int r, const char* nome) {
    // A ";" left in the text would split the field and shift the ones after it: "A;B" is written
    // "A,B".
    return shell::TrocaCaractere(shell::UmaLinha(q.value(r, nome).toString()), u';', u',');
}

// A number the database wrote with ".", written with ",".
QString comVirgula(const db::Dataset& q, int r, const char* nome) {
    // Changes every ".", so it suits plain database numbers such as "12.5", which becomes "12,5",
    // and not text.
    return shell::TrocaCaractere(coluna(q, r, nome), u'.', u',');
}

void sucesso(const char* mensagem, bool esconderProgresso) {
    if (esconderProgresso)
        shell::interacao().progress({}, 0, 0);
    shell::interacao().information(tr(mensagem));
}

} // namespace

// Takes the raw value rather than text from coluna, because the mask does the formatting. Where
// "," is the decimal sign and "." groups, 1234.5 gives "1.234,500".
QString pesoRoadnet(const QVariant& valor) {
    return shell::formatFloat(",0.000", valor.toDouble());
}

QString linhaPedidoRoadnet(const db::Dataset& q, int r) {
    return QStringList{coluna(q, r, "SEQUENCIAL_PEDIDO"),    coluna(q, r, "CODIGO_CLIENTE"),
                       coluna(q, r, "CODIGO_REPRESENTANTE"), coluna(q, r, "NOME_REPRESENTANTE"),
                       comVirgula(q, r, "TOTAL_PESO"),       pesoRoadnet(q.value(r, "PESO_CCO")),
                       comVirgula(q, r, "TOTAL_QTDE")}
        .join(u';');
}

QString linhaItemRoadnet(const db::Dataset& q, int r, int numeroLinha) {
    return QStringList{coluna(q, r, "SEQUENCIAL_PEDIDO"),    coluna(q, r, "CODIGO_PRODUTO"),
                       comVirgula(q, r, "PESO_BRUTO"),       pesoRoadnet(q.value(r, "PESO_CCO")),
                       comVirgula(q, r, "QUANTIDADE_CAIXA"), QString::number(numeroLinha)}
        .join(u';');
}

// Ends with a ";" after the last field, unlike the order and item lines, whose join puts it only
// between fields.
QString linhaProdutoRoadnet(const db::Dataset& q, int r) {
    return coluna(q, r, "CODIGO_PRODUTO") + ";" + coluna(q, r, "DESCRICAO") + ";";
}

void RemessaPedidosRoadnet::abrirConsultas() {
    EscritorConsulta::abrirConsultas();
    // Restarts the numbering, so a writer object used for a second run begins at 1 again.
    linhaItem_ = 1;
}

void RemessaPedidosRoadnet::escreverRegistro(int indice,
                                             const QList<shell::EscritorWindows1252*>& arquivos) {
    // The positions follow bases(): 0 is "Pedido" and 1 is "Produto". Changing the order there
    // would swap the contents of the two files.
    arquivos.at(0)->escreverLinha(linhaPedidoRoadnet(consulta_, indice));
    itens_.abrir(empresa_, consulta_.value(indice, "SEQUENCIAL_PEDIDO").toLongLong());
    const db::Dataset& itens = itens_.dataset();
    // An order without items leaves the counter as it is. An order of 2 items followed by one of 3
    // gets the numbers 1 to 2 and 3 to 5.
    for (int item = 0; item < itens.recordCount(); ++item)
        arquivos.at(1)->escreverLinha(linhaItemRoadnet(itens, item, linhaItem_++));
}

void RemessaPedidosRoadnet::concluir() {
    sucesso("Arquivos gerados com sucesso!", true);
}

void RemessaPedidosRoadnet::fecharConsultas() {
    EscritorConsulta::fecharConsultas();
    itens_.fechar();
}

ResultadoRemessa gerarRemessaClientesRoadnet(const QString& diretorio, int empresa,
                                             db::Dataset& qryRemessaCliente, const QDate&,
                                             const QDate&) {
    // Uses the fixed-width client line, not a ";" line, and leaves the progress alone before its
    // message.
    RemessaPorLinha escritor(qryRemessaCliente, empresa, "clientes", "REMESSA_CLIENTE",
                             linhaRemessaClienteRoadnet,
                             [] { sucesso("Arquivo gerado com sucesso!", false); });
    return gerarRemessa(escritor, diretorio);
}

ResultadoRemessa gerarRemessaPedidosRoadnet(const QString& diretorio, int empresa,
                                            db::Dataset& qryRemessaPedido, const QDate&,
                                            const QDate&, db::Dataset& qryRemessaItensPedido) {
    RemessaPedidosRoadnet escritor(qryRemessaPedido, qryRemessaItensPedido, empresa);
    return gerarRemessa(escritor, diretorio);
}

ResultadoRemessa gerarRemessaProdutosRoadnet(const QString& diretorio, int empresa, int modo,
                                             const QDate&, const QDate&, db::Dataset& qryProduto) {
    // The mode decides only whether the company is set; the closing message comes in both modes.
    RemessaPorLinha escritor(qryProduto, modo == 1 ? -1 : empresa, "produtos", "REMESSA_PRODUTO",
                             linhaProdutoRoadnet,
                             [] { sucesso("Arquivo gerado com sucesso!", true); });
    return gerarRemessa(escritor, diretorio);
}

} // namespace exportacao
