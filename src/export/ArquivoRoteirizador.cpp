/*
 * Writes the export entries to a new file, as fixed-width text lines or as a workbook, depending
 * on the kind. gerarArquivo() checks the directory, derives a name from the moment, looks for a
 * free one and hands over to one of the two writers. Both create the file only if it does not
 * exist yet, and both report progress and let pending events run for each entry.
 */
#include "export/ArquivoRoteirizador.h"

#include "export/DiretorioRemessa.h"
#include "export/FormatarCampo.h"
#include "export/PlanilhasVisilog.h"
#include "shell/Erro.h"
#include "shell/Interacao.h"
#include "shell/MotivoSistema.h"
#include "shell/QueryHelpers.h"
#include "text/Formato.h"
#include "text/TextoWindows1252.h"
#include "workbook/XlsWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>

namespace exportacao {

namespace {

bool planilha(int tipo) {
    return tipo == PedidosVisilog || tipo == ClientesVisilog;
}

// The progress of entry i (from 0).
struct Progresso {
    QString rotulo;
    int total;
    void passo(int i) const { shell::interacao().progress(rotulo, total, i); }
};

QString linhaTexto(int tipo, const TEntrada& entrada) {
    // The kind and the entry's real class must agree; a mismatch, or a workbook kind, falls
    // through to the throw.
    if (tipo == PedidosGenerico)
        if (const auto* pedido = dynamic_cast<const TPedidoRoteirizador*>(&entrada))
            return linhaPedidoGenerico(*pedido);
    if (tipo == ClientesGenerico)
        if (const auto* cliente = dynamic_cast<const TClienteRoteirizador*>(&entrada))
            return linhaClienteGenerico(*cliente);
    throw shell::Erro(tr("Entrada de outro tipo no arquivo."));
}

void escreverTexto(const ListaEntradas& lista, int tipo, const QString& caminho,
                   const Progresso& progresso) {
    QFile arquivo(caminho);
    // NewOnly makes the open fail if the name was taken after nomeLivre() chose it, so the other
    // file is not overwritten.
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw shell::Erro(tr("Não foi possível criar o arquivo %1: %2")
                              .arg(QDir::toNativeSeparators(caminho),
                                   shell::motivoDoSistema(arquivo.errorString())));
    shell::EscritorWindows1252 escritor(arquivo);
    for (int i = 0; i < lista.count(); ++i) {
        progresso.passo(i);
        escritor.escreverLinha(linhaTexto(tipo, lista.entrada(i)));
        shell::interacao().processEvents();
    }
}

// The workbook's name taken at once (an empty file of its own), so that a run started in the
// same second takes the next one; false when it cannot be created.
bool reservar(const QString& caminho) {
    QFile reserva(caminho);
    return reserva.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

void escreverPlanilha(const ListaEntradas& lista, int tipo, const QString& caminho,
                      const Progresso& progresso) {
    // The rows are made as the workbook is written; a failure making one is not a failed save.
    std::exception_ptr falhaLinha;
    shell::SheetData folha = planilhaVisilog(tipo);
    folha.generatedRows = lista.count();
    // The callback holds references to this function's locals, so folha must not be used after the
    // function returns.
    folha.fill = [&](qsizetype i, QVector<QVariant>& valores) {
        progresso.passo(int(i));
        try {
            linhaPlanilhaVisilog(tipo, lista.entrada(int(i)), valores);
        } catch (...) {
            // Kept so that the handler around writeXls() can tell a failed row from a failed save
            // and rethrow the original exception with its own type.
            falhaLinha = std::current_exception();
            throw;
        }
        shell::interacao().processEvents();
    };
    // Shows the warning and returns the exception rather than throwing it, so that each place that
    // fails has a visible throw.
    const auto falhaGravacao = [&] {
        shell::interacao().warning(tr("Erro ao Salvar o arquivo no caminho %1").arg(caminho));
        return shell::Abort();
    };
    // Outside the try on purpose: when the reservation fails, a file at that path is not ours, and
    // the handler below would delete it.
    if (!reservar(caminho))
        throw falhaGravacao();
    try {
        shell::writeXls(caminho, folha);
    } catch (const std::exception&) {
        QFile::remove(caminho); // the empty reservation
        if (falhaLinha)
            std::rethrow_exception(falhaLinha);
        throw falhaGravacao();
    }
}

} // namespace

QString nomeArquivoRoteirizador(int tipo, const QDateTime& momento) {
    const shell::RegionalSettings& r = shell::regionalSettings();
    QString carimbo = shell::formatDateTime(r.shortDateFormat + " " + r.longTimeFormat, momento);
    // "/" and ":" cannot appear in Windows file names. With day/month/year and a 24-hour clock,
    // 13/12/2024 10:35:02 becomes 13122024_103502; other separators in the regional format are
    // kept.
    carimbo = shell::SubstituiTexto(carimbo, "/", "");
    carimbo = shell::SubstituiTexto(carimbo, ":", "");
    carimbo = shell::SubstituiTexto(carimbo, " ", "_");
    const bool pedidos = tipo == PedidosGenerico || tipo == PedidosVisilog;
    return (pedidos ? "PED" : "CLI") + carimbo + (planilha(tipo) ? ".xls" : ".txt");
}

QString linhaPedidoGenerico(const TPedidoRoteirizador& p) {
    // No padding or separator is added here: the fields must already have their fixed widths, or
    // later ones shift position.
    return p.FIdCliente + p.FNumeroPedido + p.FPedidoInativo + p.FPeso + p.FVolume;
}

QString linhaClienteGenerico(const TClienteRoteirizador& c) {
    return c.FId + c.FNome + c.FEndereco + c.FCidade + c.FEstado + c.FCep + c.FTelefone + c.FFax;
}

QString gerarArquivo(ListaEntradas& lista, int tipo, const QString& diretorio) {
    // With a blank directory the server's clock is not asked; the overload below ends the run
    // before it uses the moment.
    if (diretorio.trimmed().isEmpty())
        return gerarArquivo(lista, tipo, diretorio, {});
    return gerarArquivo(lista, tipo, diretorio, shell::DataServidor());
}

QString gerarArquivo(ListaEntradas& lista, int tipo, const QString& diretorio,
                     const QDateTime& momento) {
    shell::Interacao& pessoa = shell::interacao();
    if (!diretorioRemessaConfigurado(diretorio))
        throw shell::Abort();
    pessoa.progress("...", lista.count(), 0);
    pessoa.processEvents();
    // QFileInfo only splits the name here. completeBaseName() cuts at the last dot, so a date
    // written with dots stays whole.
    const QFileInfo padrao(nomeArquivoRoteirizador(tipo, momento));
    const QString caminho =
        nomeLivre(diretorio + QDir::separator() + padrao.completeBaseName(), "." + padrao.suffix());
    const QString nome = QFileInfo(caminho).fileName();
    const Progresso progresso{tr("Gerando Arquivo %1...").arg(nome), lista.count()};
    // The result is not tested: a directory that cannot be made shows up as a failure to create
    // the file.
    QDir().mkpath(diretorio);
    if (planilha(tipo))
        escreverPlanilha(lista, tipo, caminho, progresso);
    else
        escreverTexto(lista, tipo, caminho, progresso);
    return nome;
}

} // namespace exportacao
