#include "Cenas.h"

#include "InteracaoCenas.h"
#include "console/ConsultasConsole.h"
#include "console/ListasPedidos.h"
#include "console/ui/MapaRotaWidget.h"
#include "console/ui/U_IntegracaoPedidosRoteirizacao.h"
#include "console/ui/U_RoteirizadosDetalhes.h"
#include "db/Dataset.h"
#include "db/Query.h"
#include "import/ui/U_ImportacaoRoadnetRotas.h"
#include "monitoring/ui/U_IntegracaoMonitoramentoViagens.h"
#include "peers/FakeEdocManager.h"
#include "peers/FakePathfindMonitor.h"
#include "peers/FakeTiles.h"
#include "registration/ui/U_ConsultaClienteSefazMultiSelecao.h"
#include "shell/Erro.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QWidget>
#include <cstdio>
#include <functional>

namespace screenshots {

namespace {

void fotografar(QWidget& janela, const QDir& saida, const QString& arquivo) {
    // What a person would see a moment after the window opened: the grids fit their columns
    // once their size is known.
    QElapsedTimer espera;
    espera.start();
    // Keeps handling events until 200 ms have passed, in turns of at most 20 ms, so layout and
    // painting go on while it waits; a plain sleep would leave the window unpainted.
    while (espera.elapsed() < 200)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    const QString caminho = saida.filePath(arquivo);
    if (!janela.grab().save(caminho))
        throw shell::Erro("Não foi possível gravar " + caminho);
    std::printf("%s\n", qPrintable(caminho));
}

// Sets the company on the shared connection, where it stays for later scenes until one sets
// another.
void empresaDaSessao(int codigo) {
    db::execute(db::Connection::dataBase().dialect().callProgram("KORVA.PKG_KORVA.SET_EMPRESA",
                                                                 {{"p_empresa", ":empresa"}}),
                {{"empresa", codigo}});
}

// Finds the button by object name anywhere below the window, so renaming it in the form breaks the
// scene with an error instead of a wrong picture.
void clicar(QWidget& janela, const QString& botao) {
    auto* b = janela.findChild<QAbstractButton*>(botao);
    if (!b)
        throw shell::Erro("Botão não encontrado: " + botao);
    b->click();
    // Lets events queued by the click run before the caller goes on to the picture.
    QApplication::processEvents();
}

} // namespace

void console(const Estudio& estudio, const QString& arquivo) {
    empresaDaSessao(1);
    TF_IntegracaoPedidosRoteirizacao janela;
    janela.show();
    // Clears any maximized or full-screen state, so that the fixed size on the next line takes
    // effect and pictures keep the same dimensions.
    janela.setWindowState(Qt::WindowNoState);
    janela.resize(1280, 720);
    QApplication::processEvents();
    clicar(janela, "B_Localizar");
    fotografar(janela, estudio.saida, arquivo);
}

// The e-document manager's stand-in answers on a free port of this machine.
void consultaClientes(const Estudio& estudio) {
    // Has to outlive the check below, since the port written to the parameters is the one it
    // listens on.
    peers::FakeEdocManager gerenciador;
    db::execute("UPDATE KORVA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = :porta",
                {{"porta", gerenciador.port()}});
    const QDate hoje = QDate::currentDate();
    db::Dataset pedidos;
    console::abrirListaPedidos(pedidos, console::ListaPedidos::Pendentes, 1, hoje.addDays(-30),
                               hoje);
    // Marks at most the first 12 orders; a list of 5 has all 5 marked.
    for (int row = 0; row < std::min(pedidos.recordCount(), 12); ++row)
        pedidos.setValue(row, "SELECIONADO", 1);
    TF_ConsultaClienteSefazMultiSelecao janela(pedidos, nullptr);
    // Set before the check starts, because the picture must be taken while the modal window is
    // open. estudio is const, but pessoa is a reference, so its callback can still be assigned.
    estudio.pessoa.janelaModal = [&](QWidget& w) {
        fotografar(w, estudio.saida, "consulta-clientes.png");
    };
    janela.gerenciaConsultaClienteSefaz();
    // The callback captured this scene's variables by reference, so it is removed before they go
    // out of scope.
    estudio.pessoa.janelaModal = {};
}

// The Pathfind monitoring stand-in takes the demo account's address.
void monitoramento(const Estudio& estudio) {
    peers::FakePathfindMonitor pathfind;
    // Only rows still holding the demo address are redirected; an account with another URL keeps
    // it.
    db::execute(
        "UPDATE KORVA_MAT.INTEGRACAO_API SET URL = :url WHERE URL = :demo",
        {{"url", QString::fromStdString(pathfind.baseUrl())}, {"demo", "http://127.0.0.1:18083"}});
    TF_IntegracaoMonitoramentoViagens janela;
    // Company and manifest are given before show and the click on btn_Envia. The manifest is the
    // company's lowest number; with none, MIN is null and the value becomes 0.
    janela.vCodigoEmpresa = 1;
    janela.vSequencialRomaneio =
        db::scalar("SELECT MIN(SEQUENCIAL_ROMANEIO) FROM KORVA_VEN.ROMANEIO "
                   "WHERE CODIGO_EMPRESA = 1")
            .toDouble();
    janela.show();
    QApplication::processEvents();
    clicar(janela, "btn_Envia");
    fotografar(janela, estudio.saida, "monitoramento.png");
}

// One order imported well, one on an unknown plate and one that does not exist: the run is
// rolled back and the window lists why.
void inconsistenciasImportacao(const Estudio& estudio) {
    empresaDaSessao(5);
    const QString placa = db::scalar("SELECT MIN(NUMERO_PLACA) FROM KORVA_FRO.EQUIPAMENTO "
                                     "WHERE ATIVO_INATIVO = 'A'")
                              .toString();
    // Takes an order not yet on a manifest, so that being assigned already is not what stops the
    // first line.
    const QVariant pedido = db::scalar("SELECT MIN(SEQUENCIAL_PEDIDO) FROM KORVA_VEN.PEDIDO "
                                       "WHERE CODIGO_EMPRESA = 5 AND SEQUENCIAL_ROMANEIO IS NULL");
    // The four-argument arg fills plate, second number, day and order in one pass: the first line
    // becomes the plate, then "87,5;3;", the day, the order and "1".
    const QString linha = "%1;87,5;%2;%3;%4;1\r\n";
    const QString dia = QDate::currentDate().toString("yyyy-MM-dd");
    QFile arquivo(estudio.rascunho.filePath("roadnet-inconsistente.txt"));
    if (!arquivo.open(QIODevice::WriteOnly))
        throw shell::Erro("Não foi possível gravar " + arquivo.fileName());
    arquivo.write((linha.arg(placa, "3", dia, pedido.toString()) +
                   linha.arg("ZZZ9Z99", "2", dia, pedido.toString()) +
                   linha.arg(placa, "1", dia, "99999999"))
                      .toLatin1());
    arquivo.close();
    TF_ImportacaoRoadnetRotas janela;
    // The import runs before show, so the window already has its results when photographed.
    janela.processaRetorno(arquivo.fileName(), 5);
    janela.show();
    fotografar(janela, estudio.saida, "importacao-inconsistencias.png");
}

namespace {

// The settings of the scene: the map's tiles from the stand-in tile server, kept in a cache of
// the scene's own.
void servidorDeTiles(const Estudio& estudio, const peers::FakeTiles& tiles) {
    const QString ini = estudio.rascunho.filePath("roteirizacao.ini");
    QFile arquivo(ini);
    if (!arquivo.open(QIODevice::WriteOnly))
        throw shell::Erro("Não foi possível gravar " + ini);
    arquivo.write("[Mapa]\nTiles=" + QByteArray::fromStdString(tiles.modelo()) +
                  "\nAtribuicao=" + QByteArray(peers::FakeTiles::atribuicao) + "\n");
    arquivo.close();
    qputenv("ROTEIRIZACAO_CONFIG", QFile::encodeName(ini));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(estudio.rascunho.filePath("cache")));
}

void esperar(const std::function<bool()>& pronto) {
    QElapsedTimer espera;
    espera.start();
    while (!pronto() && espera.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

// The first returned route of the Pathfind company over the tiles, whose stored drawing the map
// follows; then the driver's sheet of its first manifest in the print preview.
void detalhesRoteirizado(const Estudio& estudio) {
    peers::FakeTiles tiles;
    servidorDeTiles(estudio, tiles);
    empresaDaSessao(1);
    db::Dataset retornos;
    console::abrirRetornos(retornos, 1, QDate(2000, 1, 1), QDate(2100, 12, 31));
    if (retornos.isEmpty())
        throw shell::Erro("A base de demonstração não tem rotas retornadas da empresa 1.");
    TF_RoteirizadosDetalhes janela;
    janela.dsrRetorno = &retornos;
    janela.vLayoutExportacao = 3;
    janela.show();
    janela.setWindowState(Qt::WindowNoState); // wider than the offscreen screen
    janela.resize(1400, 800);
    auto* mapa = janela.findChild<MapaRotaWidget*>("mapaRota");
    QApplication::processEvents();
    esperar([mapa] { return mapa && !mapa->fundo().tiles.isEmpty(); });
    fotografar(janela, estudio.saida, "roteirizados-mapa.png");
    clicar(janela, "btnImprimirFolha");
    auto* previa = janela.findChild<QPrintPreviewDialog*>("previaFolha");
    if (!previa)
        throw shell::Erro("A prévia da folha do motorista não abriu.");
    previa->showNormal();
    previa->resize(900, 1000);
    fotografar(*previa, estudio.saida, "folha-motorista.png");
    previa->close();
    qunsetenv("ROTEIRIZACAO_CONFIG");
}

} // namespace screenshots
