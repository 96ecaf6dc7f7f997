#include "RoteirizadosFixture.h"

#include "console/ui/MapaRotaWidget.h"
#include "db/Dataset.h"
#include "db/Query.h"
#include "support/Parte.h"
#include "widgets/DataGrid.h"
#include "widgets/GridModel.h"
#include "widgets/GridView.h"

#include <QDateEdit>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <gmock/gmock.h>

using ::testing::ElementsAre;
using testsupport::parte;

namespace {

// Receives what the console asks the desktop to open, in place of the desktop's program.
class Desktop : public QObject {
    Q_OBJECT
  public:
    // Qt calls the handler by its name through the meta-object, so "abrir" has to stay a slot
    // taking a QUrl and the class needs Q_OBJECT. The registration is global to the process and
    // covers the "file" scheme alone.
    Desktop() { QDesktopServices::setUrlHandler("file", this, "abrir"); }
    // Qt would otherwise keep a handler on a destroyed object for the tests that follow.
    ~Desktop() override { QDesktopServices::unsetUrlHandler("file"); }
    QList<QUrl> abertos;
  public slots:
    void abrir(const QUrl& url) { abertos << url; }
};

} // namespace

// The "Roteirizados" tab of the console.
class RoteirizadosJanelaTest : public RoteirizadosFixture {
  protected:
    // The layout is stored before the window opens, so the window cannot start with an older
    // value. Layout 3 is the ordinary case, 4 is Ravex 2.0.
    Console& abrirNaAba(int layout = 3) {
        db::execute("UPDATE KORVA_VEN.PARAMETROS SET LAYOUT_EXPORTACAO_DADOS = :l",
                    {{"l", layout}});
        empresaDaSessao(1);
        abrir();
        localizar(parte<QWidget>(*janela, "tabPedidoRoteirizado"));
        return *janela;
    }
    // Looked up anew on each call, so it follows the current window when a test opens a second
    // one.
    db::Dataset* lista() { return parte<db::Dataset>(*janela, "qryRetorno"); }
    void clicar(const char* botao) {
        QTest::mouseClick(parte<QToolButton>(*janela, botao), Qt::LeftButton);
    }
    // Reads the ids in the dataset's row order, from the loaded list and not from the table; a
    // stale list therefore shows up as a difference from the row counts.
    QStringList ids() {
        QStringList r;
        for (int row = 0; row < lista()->recordCount(); ++row)
            r << lista()->value(row, "ID_RETORNO_ROTEIRIZADOR").toString();
        return r;
    }
};
KORVA_BOTH_BACKENDS(RoteirizadosJanelaTest);

TEST_P(RoteirizadosJanelaTest, UndoAcceptedRemovesTheRecordItsManifestsAndFreesTheOrders) {
    rotaDeDoisRomaneios();
    abrirNaAba();
    ASSERT_THAT(ids(), ElementsAre("1"));
    // Must be queued before the click, because the question is asked while the click is being
    // handled.
    pessoa.answers.enqueue(true);
    // The list is read again before the outcome is told.
    QStringList listados = {"?"};
    // The start value "?" is neither an empty list nor a real id, so an empty result proves both
    // that the callback ran and that the list had been reloaded by then.
    pessoa.onInformation = [&] { listados = ids(); };
    clicar("btnExcluirRota");
    EXPECT_EQ(pessoa.texts(), (QStringList{"Deseja desfazer a rota importada pelo sistema?",
                                           "Processo desfazer rota concluído."}));
    EXPECT_TRUE(listados.isEmpty());
    EXPECT_EQ(retornos(), 0);
    EXPECT_EQ(romaneios(), 0);
    EXPECT_EQ(pedidosEmRomaneio(), 0);
    // The links between return and orders have to go too, not just the return and its manifests.
    EXPECT_EQ(count("KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO"), 0);
    EXPECT_TRUE(ids().isEmpty());
    EXPECT_THAT(erros, ::testing::IsEmpty());
}

TEST_P(RoteirizadosJanelaTest, UndoRefusedKeepsTheRecordWithItsReason) {
    rotaDeDoisRomaneios(1);
    abrirNaAba();
    pessoa.answers.enqueue(true);
    QString motivo;
    // Read while the message is up: it sends the user to this field, so the reason must be in the
    // reloaded list already.
    pessoa.onInformation = [&] { motivo = lista()->value(0, "INCONSISTENCIAS").toString(); };
    clicar("btnExcluirRota");
    EXPECT_EQ(motivo, "Rota não pode ser desfeita: romaneio já expedido (100).");
    EXPECT_EQ(
        pessoa.texts("information"),
        QStringList{"A rota não pode ser desfeita, verifique o motivo no campo inconsistências."});
    EXPECT_EQ(retornos(), 1);
    EXPECT_EQ(romaneios(), 2);
    EXPECT_EQ(pedidosEmRomaneio(), 3);
    ASSERT_THAT(ids(), ElementsAre("1"));
    EXPECT_EQ(lista()->value(0, "INCONSISTENCIAS").toString(),
              "Rota não pode ser desfeita: romaneio já expedido (100).");

    // The memo cell opens the reason in a read-only pop-up.
    auto* grade = parte<widgets::DataGrid>(*janela, "cxGridRota");
    // Translates row 0 of the data and the named column into the view's own index, since the grid
    // may sort rows or move columns.
    const QModelIndex celula =
        grade->model()->indexOfSourceRow(0, grade->model()->columns().indexOf("INCONSISTENCIAS"));
    // The viewport receives the click because visualRect gives its coordinates, not those of the
    // view around it.
    QTest::mouseClick(grade->view()->viewport(), Qt::LeftButton, {},
                      grade->view()->visualRect(celula).center());
    auto* popup = parte<QPlainTextEdit>(*janela, "popupInconsistencias");
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->isReadOnly());
    EXPECT_EQ(popup->width(), 800);
    EXPECT_EQ(popup->toPlainText(), "Rota não pode ser desfeita: romaneio já expedido (100).");
    popup->hide();
}

// Ravex 2.0 routes are refused after the question and before anything changes; No and an
// empty list change nothing either.
TEST_P(RoteirizadosJanelaTest, UndoOfRavexAnsweredNoOrOnAnEmptyListChangesNothing) {
    rotaDeDoisRomaneios();
    abrirNaAba(4);
    // The user says Yes here, so the refusal comes from the layout and not from the answer.
    pessoa.answers.enqueue(true);
    clicar("btnExcluirRota");
    EXPECT_EQ(pessoa.texts(), (QStringList{"Deseja desfazer a rota importada pelo sistema?",
                                           "Processo desfazer rota Ravex não permitido."}));
    // Drops the texts of the first click, so that the next comparison covers the second click
    // alone.
    pessoa.messages.clear();
    pessoa.answers.enqueue(false);
    clicar("btnExcluirRota");
    EXPECT_EQ(pessoa.texts(), QStringList{"Deseja desfazer a rota importada pelo sistema?"});
    EXPECT_EQ(retornos(), 1);
    EXPECT_EQ(romaneios(), 2);
    EXPECT_EQ(pedidosEmRomaneio(), 3);

    pessoa.messages.clear();
    // The record was imported on day 10, so a period starting on day 20 finds nothing.
    parte<QDateEdit>(*janela, "edtDataInicial")->setDate(dia(20));
    clicar("B_Localizar");
    ASSERT_TRUE(ids().isEmpty());
    clicar("btnExcluirRota");
    // With no row selected not even the question appears; no answer is queued for one.
    EXPECT_TRUE(pessoa.messages.isEmpty());
}

// The stored bytes land in the temporary folder under the stored name's last part, and the
// desktop is asked to open that file; the button follows the selected row.
TEST_P(RoteirizadosJanelaTest, StoredFileIsWrittenByteForByteAndOpened) {
    rotaDeDoisRomaneios();
    // A second record without a file, to see the button change with the selection.
    retorno(2, momento(11), QVariant(), "SEM.TXT");
    // The name mixes both kinds of separator and steps up a folder. Only "ROTAS 1.txt" may
    // survive, whichever separator the platform uses.
    db::execute("UPDATE KORVA_VEN.RETORNO_ROTEIRIZADOR SET NOME_ARQUIVO = :n "
                "WHERE ID_RETORNO_ROTEIRIZADOR = 1",
                {{"n", "../..\\pasta/ROTAS 1.txt"}});
    // Created before TMPDIR changes, so it lies in the usual temporary folder; from then on it is
    // what Qt reports as the temporary folder on Unix.
    QTemporaryDir temporaria;
    const QByteArray tmpAnterior = qgetenv("TMPDIR");
    qputenv("TMPDIR", temporaria.path().toLocal8Bit());
    Desktop desktop;
    abrirNaAba();
    auto* grade = parte<widgets::DataGrid>(*janela, "cxGridRota");
    auto* botao = parte<QToolButton>(*janela, "btnVisualizarArq");
    ASSERT_THAT(ids(), ElementsAre("1", "2"));
    grade->setCurrentRow(1);
    EXPECT_FALSE(botao->isEnabled());
    grade->setCurrentRow(0);
    EXPECT_TRUE(botao->isEnabled());

    clicar("btnVisualizarArq");
    // Restored right after the click, once the file has been written.
    qputenv("TMPDIR", tmpAnterior);
    const QString caminho = QDir(temporaria.path()).filePath("ROTAS 1.txt");
    ASSERT_EQ(desktop.abertos, QList<QUrl>{QUrl::fromLocalFile(caminho)});
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), bytesDoArquivo());
    // Exactly one file may be there, so no helper or partial copy stays beside it.
    EXPECT_EQ(QDir(temporaria.path()).entryList(QDir::Files), QStringList{"ROTAS 1.txt"});
    EXPECT_THAT(erros, ::testing::IsEmpty());
}

// "Pedidos Detalhes": the header, the manifests with their vehicle, the orders of the selected
// manifest and its map; "ID Ravex" only for Ravex 2.0.
TEST_P(RoteirizadosJanelaTest, DetailsShowManifestsTheirOrdersAndTheMap) {
    rotaDeDoisRomaneios();
    for (int layout : {3, 4}) {
        SCOPED_TRACE(layout);
        abrirNaAba(layout);
        QStringList romaneios, pedidos100, pedidos101, mapa;
        QString cabecalho;
        bool idRavex = false;
        bool mapaDaMetade = false;
        bool colunasNaVista = true;
        pessoa.onModal = [&](QObject* w) {
            auto* janelaDetalhes = qobject_cast<QWidget*>(w);
            janelaDetalhes->showNormal();
            janelaDetalhes->resize(1280, 800);
            QTest::qWait(150); // the grids fit their columns after a short delay
            cabecalho = parte<QLabel>(*w, "lblRetorno")->text();
            auto* mestre = parte<widgets::DataGrid>(*w, "cxGridPedidos");
            auto* detalhe = parte<widgets::DataGrid>(*w, "cxGridPedidosLevel2");
            // The map takes half the window; every column of the grids is in view.
            mapaDaMetade =
                parte<MapaRotaWidget>(*w, "mapaRota")->width() * 2 >= janelaDetalhes->width() - 40;
            for (widgets::DataGrid* grade : {mestre, detalhe}) {
                int largura = 0;
                for (const int coluna : grade->visibleColumns())
                    largura += grade->columnWidth(coluna);
                colunasNaVista = colunasNaVista && largura <= grade->view()->viewport()->width();
            }
            idRavex = mestre->isColumnVisible("ID_INTEGRACAO_RAVEX") &&
                      detalhe->isColumnVisible("ID_INTEGRACAO_RAVEX");
            for (int row : mestre->visibleRows())
                romaneios << QStringList{mestre->text(row, "SEQUENCIAL_ROMANEIO"),
                                         mestre->text(row, "NUMERO_PLACA"),
                                         mestre->text(row, "MODELO"),
                                         mestre->text(row, "PROPRIETARIO"),
                                         mestre->text(row, "HORA_SAIDA")}
                                 .join('|');
            const auto pedidosVisiveis = [detalhe] {
                QStringList r;
                for (int row : detalhe->visibleRows())
                    r << QStringList{detalhe->text(row, "SEQUENCIAL_PEDIDO"),
                                     detalhe->text(row, "RAZAO_SOCIAL"),
                                     detalhe->text(row, "ORDEM_CARREGAMENTO")}
                             .join('|');
                return r;
            };
            pedidos100 = pedidosVisiveis();
            for (const mapa::ParadaMapa& p : parte<MapaRotaWidget>(*w, "mapaRota")->mapa()->paradas)
                mapa << QString::number(p.pedido);
            mestre->setCurrentRow(1);
            pedidos101 = pedidosVisiveis();
            janelaDetalhes->hide();
            return 0;
        };
        clicar("btnDetalhesRota");
        EXPECT_EQ(pessoa.modalClasses, QStringList{"TF_RoteirizadosDetalhes"});
        pessoa.modalClasses.clear();
        EXPECT_EQ(cabecalho, "Retorno: 1");
        EXPECT_TRUE(mapaDaMetade);
        EXPECT_TRUE(colunasNaVista);
        EXPECT_THAT(romaneios,
                    ElementsAre("100|ABC-1234|ACCELO|FROTA PROPRIA|07:30", "101||||07:30"));
        EXPECT_THAT(pedidos100, ElementsAre("1|CLIENTE 10|2", "2|CLIENTE 10|1"));
        EXPECT_THAT(pedidos101, ElementsAre("3|CLIENTE 11|1"));
        EXPECT_THAT(mapa, ElementsAre("2", "1"));
        EXPECT_EQ(idRavex, layout == 4);
        EXPECT_THAT(erros, ::testing::IsEmpty());
    }
}

// "Imprimir folha" opens the print preview of the selected manifest's driver's sheet; the map
// beside the grids says in its line why it has no tiles (no server in the settings); a map
// without any stop placed asks for none.
TEST_P(RoteirizadosJanelaTest, PrintsTheDriversSheetOfTheSelectedManifest) {
    rotaDeDoisRomaneios();
    abrirNaAba();
    QString titulo, aviso;
    bool aberta = false;
    pessoa.onModal = [&](QObject* w) {
        auto* detalhes = qobject_cast<QWidget*>(w);
        detalhes->show();
        auto* mapa = parte<MapaRotaWidget>(*w, "mapaRota");
        EXPECT_TRUE(QTest::qWaitFor([mapa] { return !mapa->fundo().aviso.isEmpty(); }, 3000));
        aviso = mapa->fundo().aviso;
        parte<widgets::DataGrid>(*w, "cxGridPedidos")->setCurrentRow(1);
        QTest::mouseClick(parte<QToolButton>(*w, "btnImprimirFolha"), Qt::LeftButton);
        auto* previa = w->findChild<QPrintPreviewDialog*>("previaFolha");
        if (previa) {
            aberta = previa->isVisible();
            titulo = previa->windowTitle();
            previa->close();
        }
        detalhes->hide();
        return 0;
    };
    clicar("btnDetalhesRota");
    EXPECT_TRUE(aberta);
    EXPECT_EQ(titulo, "Folha do motorista - Romaneio 101");
    EXPECT_EQ(aviso, "Mapa sem fundo: [Mapa] Tiles não está nas configurações.");
    EXPECT_THAT(erros, ::testing::IsEmpty());
}

#include "RoteirizadosJanelaTest.moc"
