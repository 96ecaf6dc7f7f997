/*
 * Prepares export runs over a small test database and reads back what they left behind. SetUp
 * points the company's export folder at a temporary path; entrada builds the input of a run from a
 * freshly opened order list, and pendentes and enviados queue the Yes answer and pass that input
 * to the export. Afterwards linhas and registros turn the written files and the order records into
 * strings that a test can compare.
 */
#include "ExportacaoFixture.h"

#include "db/Query.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void ExportacaoFixture::SetUp() {
    PedidosFixture::SetUp();
    // A skip raised in the base SetUp only returns from that function, so without this check the
    // updates below would run for a skipped test.
    if (IsSkipped())
        return;
    // The folder is only named here, not created.
    diretorio = pasta.path() + "/remessa";
    db::execute("UPDATE KORVA_VEN.PARAMETROS SET CAMINHO_GRAVACAO_ARQUIVO_EXP = :d",
                {{"d", diretorio}});
    db::execute("UPDATE KORVA_VEN.CATEGORIA_PEDIDO SET CONSULTA_SIT_CLIENTE_SEFAZ = 0");
}

exportacao::EntradaExportacao ExportacaoFixture::entrada(console::ListaPedidos tipo,
                                                         QList<qint64> marcados,
                                                         QList<qint64> ocultos) {
    // The fixture owns the list because the returned input holds just a raw pointer to it. A
    // second call destroys the earlier list, so an input must be used before the next one is
    // built.
    marcada = std::make_unique<db::Dataset>();
    console::abrirListaPedidos(*marcada, tipo, 1, dia(1), dia(28));
    exportacao::EntradaExportacao e;
    e.empresa = 1;
    e.inicio = dia(1);
    e.fim = dia(28);
    e.layout = db::scalar("SELECT LAYOUT_EXPORTACAO_DADOS FROM KORVA_VEN.PARAMETROS");
    e.diretorio =
        db::scalar("SELECT CAMINHO_GRAVACAO_ARQUIVO_EXP FROM KORVA_VEN.PARAMETROS").toString();
    for (int row = 0; row < marcada->recordCount(); ++row) {
        const qint64 numero = marcada->value(row, "SEQUENCIAL_PEDIDO").toLongLong();
        // Marking and hiding are independent: an order in both lists is marked yet missing from
        // linhasVisiveis.
        if (marcados.contains(numero))
            marcada->setValue(row, "SELECIONADO", 1);
        if (!ocultos.contains(numero))
            e.linhasVisiveis << row;
    }
    e.pedidos = marcada.get();
    e.atualizarLista = [this] { ++atualizacoes; };
    return e;
}

exportacao::ResultadoExportacao ExportacaoFixture::pendentes(QList<qint64> marcados,
                                                             QList<qint64> ocultos) {
    // The answer has to be queued before the run, which asks its question during the call.
    pessoa.answers.enqueue(true);
    return exportacao::gerarArquivosPendentes(
        entrada(console::ListaPedidos::Pendentes, marcados, ocultos));
}

exportacao::ResultadoExportacao ExportacaoFixture::enviados(QList<qint64> marcados) {
    pessoa.answers.enqueue(true);
    return exportacao::gerarArquivosEnviados(entrada(console::ListaPedidos::Enviados, marcados));
}

void ExportacaoFixture::layout(int valor) {
    db::execute("UPDATE KORVA_VEN.PARAMETROS SET LAYOUT_EXPORTACAO_DADOS = :l", {{"l", valor}});
}

// A folder without write permission; root, whom permissions do not stop, gets the kernel's
// /sys instead, where no one creates a file.
QString ExportacaoFixture::diretorioSomenteLeitura() {
    const QString somenteLeitura = pasta.path() + "/somente-leitura";
    QDir().mkpath(somenteLeitura);
    QFile::setPermissions(somenteLeitura, QFile::ReadOwner | QFile::ExeOwner);
    QFile sonda(somenteLeitura + "/sonda");
    if (!sonda.open(QIODevice::WriteOnly))
        return somenteLeitura;
    sonda.remove();
    return "/sys";
}

QString ExportacaoFixture::nome(const QString& base, const QString& sufixo) const {
    return diretorio + "/" + base + "-" + QDate::currentDate().toString("dd-MM-yyyy") + sufixo +
           ".txt";
}

QStringList ExportacaoFixture::linhas(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {"<sem arquivo>"};
    // "a\r\nb\r\n" splits into "a", "b" and "", and the empty tail is dropped. An empty file gives
    // no lines, while one that cannot be opened gives the single line "<sem arquivo>".
    QStringList resultado = QString::fromLatin1(f.readAll()).split("\r\n");
    if (resultado.last().isEmpty())
        resultado.removeLast();
    return resultado;
}

QStringList ExportacaoFixture::registros() {
    QStringList r;
    db::Query q("SELECT SEQUENCIAL_PEDIDO, ID_PEDIDO_INTEGRACAO, SITUACAO_PEDIDO, "
                "SITUACAO_INTEGRACAO, NOME_ARQUIVO FROM KORVA_VEN.PEDIDO_INTEGRACAO "
                "ORDER BY SEQUENCIAL_PEDIDO");
    q.exec();
    // Only the file name is kept, since the temporary folder differs on each run.
    while (q.next())
        r << QString("%1 %2 %3 %4 %5")
                 .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                      q.value(3).toString(), QFileInfo(q.value(4).toString()).fileName());
    return r;
}
