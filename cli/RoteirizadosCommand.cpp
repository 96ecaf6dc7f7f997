// roteirizacao roteirizados: the console's "Roteirizados" tab without windows. The returned
// routes of a period; the manifests and orders of one; its stored answer file; its undo; the
// route map of its manifests; the driver's sheets of its manifests.
#include "Command.h"
#include "Linhas.h"
#include "console/ConsultasConsole.h"
#include "console/FolhaRomaneio.h"
#include "console/MapaRota.h"
#include "console/Roteirizados.h"
#include "db/Dataset.h"
#include "mapa/DesenhoMapa.h"
#include "mapa/Folha.h"
#include "shell/ArquivoComum.h"
#include "shell/Erro.h"
#include "shell/Textos.h"
#include "text/TextUtils.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <optional>

namespace {

// Keeps a value inside its column and row by turning tabs and line breaks into spaces; a null
// prints as nothing.
QString linha(const QVariant& valor) {
    return valor.toString().replace('\t', ' ').replace('\n', ' ').replace('\r', ' ');
}

// A null date gives an empty text, so the column stays in place.
QString data(const QVariant& valor, const QString& formato) {
    return valor.isNull() ? QString() : valor.toDateTime().toString(formato);
}

// Returns the number given to the option itself, as in --detalhes 12. Zero, negative numbers and
// anything that is not a whole number are refused with the option's name in the message.
qint64 numeroDoRetorno(const cli::Context& c, const QString& opcao) {
    bool ok = false;
    const qint64 id = c.required(opcao).toLongLong(&ok);
    if (!ok || id <= 0)
        throw shell::Erro("Número de retorno inválido em --" + opcao + ": " + c.required(opcao));
    return id;
}

// The record of the session's company; an unknown number is an error.
void abrirDaEmpresa(db::Dataset& retorno, qint64 id) {
    console::abrirRetorno(retorno, cli::Context::empresa(), id);
    if (retorno.isEmpty())
        throw shell::Erro(shell::tr("Retorno %1 não encontrado na empresa %2.")
                              .arg(id)
                              .arg(cli::Context::empresa()));
}

// A company without a parameters row counts as layout 0.
int layoutDaEmpresa() {
    db::Dataset parametros;
    console::abrirParametros(parametros, cli::Context::empresa());
    return parametros.isEmpty() ? 0 : parametros.value(0, "LAYOUT_EXPORTACAO_DADOS").toInt();
}

int listar(cli::Context& c) {
    const auto [inicio, fim] = c.requiredPeriod();
    // formatoDeSaida answers Tsv both for an absent option and for "tsv", so the presence is kept
    // apart: --formato tsv prints every field of the list, while no option prints the five columns
    // below.
    const bool formatoPedido = c.options.count("formato") > 0;
    const cli::Formato formato = cli::formatoDeSaida(c);
    db::Dataset retornos;
    console::abrirRetornos(retornos, c.empresa(), inicio, fim);
    if (formatoPedido) { // every field of the tab's list, for scripts
        cli::imprimirLinhas(c.out, retornos, formato);
        return 0;
    }
    c.out << "ID_RETORNO_ROTEIRIZADOR\tDATA_IMPORTACAO\tSITUACAO\tNOME_ARQUIVO\tINCONSISTENCIAS\n";
    for (int row = 0; row < retornos.recordCount(); ++row)
        c.out << retornos.value(row, "ID_RETORNO_ROTEIRIZADOR").toLongLong() << '\t'
              << data(retornos.value(row, "DATA_IMPORTACAO"), "dd/MM/yyyy hh:mm:ss") << '\t'
              << linha(retornos.value(row, "SITUACAODESC")) << '\t'
              << linha(retornos.value(row, "NOME_ARQUIVO")) << '\t'
              << linha(retornos.value(row, "INCONSISTENCIAS")) << '\n';
    return 0;
}

// Prints each manifest followed by its orders, indented. Both lists are read once for the whole
// return and matched in memory by manifest number.
int detalhar(cli::Context& c) {
    const qint64 id = numeroDoRetorno(c, "detalhes");
    db::Dataset retorno, romaneios, pedidos;
    abrirDaEmpresa(retorno, id);
    console::abrirRomaneiosRetorno(romaneios, id);
    console::abrirPedidosRetorno(pedidos, id);
    const bool ravex = console::mostraIdRavex(layoutDaEmpresa());
    c.out << "Retorno: " << id << '\n';
    for (int r = 0; r < romaneios.recordCount(); ++r) {
        const qint64 romaneio = romaneios.value(r, "SEQUENCIAL_ROMANEIO").toLongLong();
        // The tab belongs to the optional value, so for other layouts the Ravex column is absent,
        // not blank, and the later columns move one place to the left. The order lines do the
        // same.
        c.out << "Romaneio " << romaneio << '\t'
              << (ravex ? linha(romaneios.value(r, "ID_INTEGRACAO_RAVEX")) + '\t' : QString())
              << data(romaneios.value(r, "DATA_SAIDA"), "dd/MM/yyyy") << '\t'
              << linha(romaneios.value(r, "HORA_SAIDA")) << '\t'
              << linha(romaneios.value(r, "NUMERO_PLACA")) << '\t'
              << linha(romaneios.value(r, "MODELO")) << '\t'
              << linha(romaneios.value(r, "PROPRIETARIO")) << '\n';
        // Scans all the orders for each manifest, so they need not arrive grouped; within a
        // manifest they keep the order of the query.
        for (int p = 0; p < pedidos.recordCount(); ++p)
            if (pedidos.value(p, "SEQUENCIAL_ROMANEIO").toLongLong() == romaneio)
                c.out << "  Pedido " << pedidos.value(p, "SEQUENCIAL_PEDIDO").toLongLong() << '\t'
                      << (ravex ? linha(pedidos.value(p, "ID_INTEGRACAO_RAVEX")) + '\t' : QString())
                      << data(pedidos.value(p, "DATA_EMISSAO"), "dd/MM/yyyy") << '\t'
                      << linha(pedidos.value(p, "RAZAO_SOCIAL")) << '\t'
                      << QString::number(pedidos.value(p, "VALOR").toDouble(), 'f', 2) << '\t'
                      << linha(pedidos.value(p, "ORDEM_CARREGAMENTO")) << '\n';
    }
    return 0;
}

int gravarArquivo(cli::Context& c) {
    const qint64 id = numeroDoRetorno(c, "arquivo");
    const QString saida = c.required("saida");
    db::Dataset retorno;
    abrirDaEmpresa(retorno, id);
    const QByteArray bytes = retorno.value(0, "ARQUIVO").toByteArray();
    if (bytes.isEmpty())
        throw shell::Erro(shell::tr("O retorno %1 não tem arquivo armazenado.").arg(id));
    shell::gravarArquivoComum(saida, bytes);
    c.out << QDir::toNativeSeparators(saida) << '\n';
    return 0;
}

// Checks that the return belongs to the session's company and then undoes it with the rules of the
// company's layout. Only Desfeito gives exit code 0; any other result gives 1, and only Recusado
// prints a reason.
int desfazer(cli::Context& c) {
    const qint64 id = numeroDoRetorno(c, "desfazer");
    db::Dataset retorno;
    abrirDaEmpresa(retorno, id);
    const console::ResultadoDesfazer resultado =
        console::desfazerRoteirizado(id, layoutDaEmpresa());
    if (resultado == console::ResultadoDesfazer::Recusado) {
        // Read again because the record loaded above dates from before the attempt; the text
        // printed is the one the record holds after the refusal.
        abrirDaEmpresa(retorno, id);
        c.out << shell::UmaLinha(retorno.value(0, "INCONSISTENCIAS").toString()) << '\n';
    }
    return resultado == console::ResultadoDesfazer::Desfeito ? 0 : 1;
}

int desenharMapa(cli::Context& c) {
    const qint64 id = numeroDoRetorno(c, "mapa");
    const QString saida = c.required("saida");
    db::Dataset retorno;
    abrirDaEmpresa(retorno, id);
    const QVector<mapa::MapaRomaneio> mapas = console::lerMapasRetorno(id);
    if (mapas.isEmpty())
        throw shell::Erro(shell::tr("O retorno %1 não tem romaneios.").arg(id));
    mapa::gravarMapas(mapas, saida, mapa::servidorConfigurado());
    c.out << QDir::toNativeSeparators(saida) << '\n';
    return 0;
}

std::optional<qint64> romaneioPedido(const cli::Context& c) {
    if (!c.options.count("romaneio"))
        return std::nullopt;
    bool ok = false;
    const qint64 romaneio = c.options.at("romaneio").toLongLong(&ok);
    if (!ok || romaneio <= 0)
        throw shell::Erro("Número de romaneio inválido em --romaneio: " + c.options.at("romaneio"));
    return romaneio;
}

// The driver's sheets of the record's manifests (or of the one named) as a PDF; the stops and
// totals of each are printed as the sheet has them.
int imprimirFolha(cli::Context& c) {
    const qint64 id = numeroDoRetorno(c, "folha");
    const QString saida = c.required("saida");
    const std::optional<qint64> romaneio = romaneioPedido(c);
    db::Dataset retorno;
    abrirDaEmpresa(retorno, id);
    const QVector<mapa::FolhaRomaneio> folhas = console::lerFolhasRetorno(id, romaneio);
    if (folhas.isEmpty())
        throw shell::Erro(
            romaneio ? shell::tr("O romaneio %1 não é do retorno %2.").arg(*romaneio).arg(id)
                     : shell::tr("O retorno %1 não tem romaneios.").arg(id));
    mapa::gravarFolhasPdf(folhas, saida, mapa::servidorConfigurado());
    for (const mapa::FolhaRomaneio& folha : folhas) {
        const mapa::TotaisFolha t = mapa::totais(folha);
        c.out << shell::tr("Romaneio %1\t%2 paradas\t%3 pedidos\t%4 kg\t%5 volumes")
                     .arg(folha.romaneio)
                     .arg(t.paradas)
                     .arg(t.pedidos)
                     .arg(QString::number(t.peso, 'f', 2), QString::number(t.volumes, 'f', 0))
              << '\n';
    }
    c.out << QDir::toNativeSeparators(saida) << '\n';
    return 0;
}

int runRoteirizados(cli::Context& c) {
    const QStringList acoes{"detalhes", "arquivo", "desfazer", "mapa", "folha"};
    int pedidas = 0;
    for (const QString& acao : acoes)
        pedidas += c.options.count(acao) ? 1 : 0;
    if (pedidas > 1)
        throw shell::Erro("Use só uma de --detalhes, --arquivo, --desfazer, --mapa e --folha.");
    if (c.options.count("romaneio") && !c.options.count("folha"))
        throw shell::Erro("--romaneio acompanha --folha.");
    int rc = 0;
    if (c.options.count("detalhes"))
        rc = detalhar(c);
    else if (c.options.count("arquivo"))
        rc = gravarArquivo(c);
    else if (c.options.count("desfazer"))
        rc = desfazer(c);
    else if (c.options.count("mapa"))
        rc = desenharMapa(c);
    else if (c.options.count("folha"))
        rc = imprimirFolha(c);
    else
        rc = listar(c);
    c.out.flush();
    return rc;
}

const bool registered = cli::registerCommand(
    {"roteirizados",
     "roteirizados --de DD/MM/YYYY --ate DD/MM/YYYY " + cli::kOpcaoFormato +
         " | roteirizados --detalhes ID | roteirizados "
         "--arquivo ID --saida ARQUIVO | roteirizados --desfazer ID | roteirizados --mapa ID "
         "--saida "
         "ARQUIVO.svg|ARQUIVO.png | roteirizados --folha ID [--romaneio N] --saida ARQUIVO.pdf"
         "   rotas retornadas: lista do período, romaneios e pedidos, arquivo de retorno, "
         "desfazer (--sim responde Sim), mapa, folha do motorista",
     runRoteirizados,
     "roteirizacao --db sqlite:demo/korva.db --empresa 1 roteirizados --mapa 1 --saida rota.svg"});

} // namespace
