/*
 * Marks rows of the product and vehicle lists and turns the marked rows into files or, for Ravex,
 * into a call of the supplied sender. A product or vehicle load confirms with the person, checks
 * the directory where files are written, and files the marked codes under numbered keys through
 * the shell helpers. These keys are shared state: the product query reads key 4 in the database,
 * so the lists must be filled before a writer runs it. The client load uses no marks and selects
 * by dates instead.
 */
#include "console/CargaInicial.h"

#include "console/ConsultasConsole.h"
#include "console/LayoutRoteirizador.h"
#include "db/Dataset.h"
#include "db/Query.h"
#include "export/ConsultasRemessa.h"
#include "export/DiretorioRemessa.h"
#include "export/RemessaPathFind.h"
#include "export/RemessaRoadnet.h"
#include "shell/ClausulaInLote.h"
#include "shell/Interacao.h"
#include "shell/QueryHelpers.h"
#include "shell/Textos.h"

#include <algorithm>
#include <exception>
#include <functional>

namespace console {

namespace {

using exportacao::ResultadoRemessa;
using shell::tr;

// The list's current row, made current again when the load ends, whatever happens.
class LinhaAtual {
  public:
    // Remembers the row by number, not by key, so the position can be restored even after the list
    // was reopened in between.
    explicit LinhaAtual(db::Dataset& lista) : lista_(lista), linha_(lista.recNo()) {}
    ~LinhaAtual() { lista_.setRecNo(linha_); }
    LinhaAtual(const LinhaAtual&) = delete;
    LinhaAtual& operator=(const LinhaAtual&) = delete;

  private:
    db::Dataset& lista_;
    int linha_;
};

// The progress shown with its bar at 0 and no label; hidden again by the writer or the end.
void mostrarProgresso() {
    shell::interacao().progress({}, 1, 0);
    shell::interacao().processEvents();
}

void esconderProgresso() {
    shell::interacao().progress({}, 0, 0);
}

bool marcado(const db::Dataset& lista, int linha) {
    return lista.value(linha, "SELECIONADO").toInt() == 1;
}

// Goes through double, which holds whole numbers exactly up to 2^53; a null reads as 0.
qint64 inteiro(const db::Dataset& lista, int linha, const char* campo) {
    return qint64(lista.value(linha, campo).toDouble());
}

const char* rotuloDaAcao(int acao) {
    switch (acao) {
    case Desmarcar:
        return "Desmarcando registros...";
    case Selecionar:
        return "Selecionando registros...";
    default:
        return "Invertendo seleção de registros...";
    }
}

// Inverter is the one action that looks at the present mark: 1 becomes 0 and 0 becomes 1. Any
// action other than Selecionar and Inverter clears it.
int marcaDepois(int acao, bool estava) {
    if (acao == Inverter)
        return estava ? 0 : 1;
    return acao == Selecionar ? 1 : 0;
}

// The first steps of a load of marked rows: the question, the export directory (a blank one is
// refused before the key lists change), the progress, the key lists; false (after its message)
// when the person declined, the directory is missing or nothing was marked.
bool iniciarCarga(const char* pergunta, const char* semMarca, const std::function<int()>& carregar,
                  const QString& diretorio, bool usaDiretorio) {
    // The order matters: declining or lacking a directory returns before carregar runs, so the
    // keys keep what the previous load filed. On true the progress stays visible, and hiding it
    // falls to what follows.
    shell::Interacao& pessoa = shell::interacao();
    if (!pessoa.confirm(tr(pergunta)))
        return false;
    if (usaDiretorio && !exportacao::diretorioRemessaConfigurado(diretorio))
        return false;
    mostrarProgresso();
    if (carregar() == 0) {
        pessoa.error(tr(semMarca));
        esconderProgresso();
        return false;
    }
    return true;
}

} // namespace

// Without a parameters row the layout stays an invalid QVariant, which toInt() reads as 0, and the
// directory stays empty. The period and the Ravex sender are left for the caller to fill in.
CargaInicial cargaInicialDaEmpresa(int empresa) {
    db::Query q("SELECT LAYOUT_EXPORTACAO_DADOS, CAMINHO_GRAVACAO_ARQUIVO_EXP "
                "FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
    q.bind("CODIGO_EMPRESA", empresa).exec();
    CargaInicial carga;
    carga.empresa = empresa;
    if (q.next()) {
        carga.layout = q.value(0);
        carga.diretorio = q.value(1).toString();
    }
    return carga;
}

void marcarRegistros(db::Dataset& lista, const QVector<int>& linhas, int acao) {
    shell::Interacao& pessoa = shell::interacao();
    const QString rotulo = tr(rotuloDaAcao(acao));
    // Positions count from 0, so three rows run 0, 1, 2 with a maximum of 2; std::max keeps an
    // empty selection from giving -1.
    const int maximo = std::max(0, int(linhas.size()) - 1);
    try {
        pessoa.progress(rotulo, maximo, 0);
        for (int i = 0; i < linhas.size(); ++i) {
            const int linha = linhas[i];
            // The new mark is worked out from the row's current one, so a row listed twice under
            // Inverter ends as it began. Rows changed before an error keep their new marks.
            lista.setValue(linha, "SELECIONADO", marcaDepois(acao, marcado(lista, linha)));
            pessoa.progress(rotulo, maximo, i);
            pessoa.processEvents();
        }
        esconderProgresso();
    } catch (const std::exception& erro) {
        esconderProgresso();
        pessoa.error(tr("Ocorreu o seguinte erro: ") + QString::fromUtf8(erro.what()));
    }
}

// The keys are cleared before the list is looked at, so a closed or empty list leaves no codes of
// an earlier load behind.
int carregarProdutosSelecionados(db::Dataset& produtos) {
    shell::LimpaClausulaIn(3);
    shell::LimpaClausulaIn(4);
    if (!produtos.isOpen() || produtos.isEmpty())
        return 0;
    // Parallel lists: entry i of each belongs to the same marked row. Marking groups 10 and 11 of
    // family 2 gives familias 2, 2, grupos 10, 11 and familiaDoGrupo "2", "2", which keeps each
    // group paired with its family. The family is therefore repeated, and the count returned is
    // that of the groups.
    QList<qint64> familias, grupos;
    QStringList familiaDoGrupo;
    for (int linha = 0; linha < produtos.recordCount(); ++linha) {
        if (!marcado(produtos, linha))
            continue;
        familias << inteiro(produtos, linha, "CODIGO_FAMILIA");
        grupos << inteiro(produtos, linha, "CODIGO_GRUPO");
        familiaDoGrupo << QString::number(familias.last());
    }
    shell::InsereNumerosClausulaIn(3, familias);
    shell::InsereNumerosClausulaIn(4, grupos, familiaDoGrupo);
    return int(grupos.size());
}

int carregarVeiculosSelecionados(db::Dataset& veiculos) {
    shell::LimpaClausulaIn(2);
    if (!veiculos.isOpen() || veiculos.isEmpty())
        return 0;
    QList<qint64> codigos;
    for (int linha = 0; linha < veiculos.recordCount(); ++linha)
        if (marcado(veiculos, linha))
            codigos << inteiro(veiculos, linha, "CODIGO");
    shell::InsereNumerosClausulaIn(2, codigos);
    return int(codigos.size());
}

ResultadoRemessa gerarCargaProdutos(const CargaInicial& carga, db::Dataset& produtos) {
    // Declared first so that it is destroyed last, on the early return and on an exception as
    // well.
    LinhaAtual linhaAtual(produtos);
    if (!iniciarCarga(
            "Deseja gerar a carga inicial dos produtos selecionados?",
            "OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um registro. Por "
            "favor verifique.",
            [&produtos] { return carregarProdutosSelecionados(produtos); }, carga.diretorio, true))
        return {};
    // Created after iniciarCarga has filled key 4, which this statement reads when a writer opens
    // it. Layouts other than Roadnet, an unset one included, take the Pathfind writer.
    db::Dataset consulta;
    consulta.setSql(sqlCargaInicialProduto(consulta.connection().dialect()));
    if (carga.layout.toInt() == LayoutRoadnet)
        return exportacao::gerarRemessaProdutosRoadnet(carga.diretorio, carga.empresa, 1,
                                                       carga.inicio, carga.fim, consulta);
    return exportacao::gerarRemessaProdutosPathFind(carga.diretorio, carga.empresa, 1, carga.inicio,
                                                    carga.fim, consulta);
}

ResultadoRemessa gerarCargaVeiculos(const CargaInicial& carga, db::Dataset& veiculos) {
    LinhaAtual linhaAtual(veiculos);
    const bool ravex = carga.layout.toInt() == LayoutRavex;
    // Ravex receives the vehicles by call and writes no file, so its directory is not demanded.
    if (!iniciarCarga(
            "Deseja gerar a carga inicial dos veículos selecionados?",
            "OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um veículo. Por "
            "favor verifique.",
            [&veiculos] { return carregarVeiculosSelecionados(veiculos); }, carga.diretorio,
            !ravex))
        return {};
    if (ravex) {
        ResultadoRemessa resultado;
        // Has to come before the reopening, because the marks are read from the list itself and
        // the fresh query returns each row with 0.
        resultado.gerado = enviarVeiculosLayout4(carga, veiculos);
        abrirVeiculosCarga(veiculos); // the marks are cleared
        esconderProgresso();
        return resultado;
    }
    db::Dataset consulta;
    consulta.setSql(exportacao::sqlRemessaVeiculo(consulta.connection().dialect()));
    return exportacao::gerarRemessaVeiculosPathFind(carga.diretorio, consulta);
}

// Asks no confirmation. The period is the one given as de and ate, not the one stored in carga.
ResultadoRemessa gerarCargaClientes(const CargaInicial& carga, const QDate& de, const QDate& ate) {
    if (!exportacao::diretorioRemessaConfigurado(carga.diretorio))
        return {};
    db::Dataset consulta;
    consulta.setSql(sqlCargaInicialClientes(consulta.connection().dialect()));
    consulta.setParam("DATA_FATURAMENTO_INICIAL", de);
    consulta.setParam("DATA_FATURAMENTO_FINAL", ate);
    const ResultadoRemessa resultado = carga.layout.toInt() == LayoutRoadnet
                                           ? exportacao::gerarRemessaClientesRoadnet(
                                                 carga.diretorio, carga.empresa, consulta, de, ate)
                                           : exportacao::gerarRemessaClientesPathFind(
                                                 carga.diretorio, carga.empresa, consulta, de, ate);
    esconderProgresso();
    return resultado;
}

// Reads the marks directly instead of key 2. With no sender set the && stops at the empty
// function, which would throw if called, and the result is false.
bool enviarVeiculosLayout4(const CargaInicial& carga, const db::Dataset& veiculos) {
    QList<qint64> marcados;
    for (int row = 0; row < veiculos.recordCount(); ++row)
        if (veiculos.value(row, "SELECIONADO").toInt() == 1)
            marcados << veiculos.value(row, "CODIGO").toLongLong();
    return carga.enviaVeiculosRavex && carga.enviaVeiculosRavex(carga.empresa, marcados);
}

} // namespace console
