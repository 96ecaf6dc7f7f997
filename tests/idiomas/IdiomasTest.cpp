// Switching the interface language translates every window: each entry point below opens a
// window in Portuguese, Spanish and English, every window then on screen is walked, and a
// text still in another language fails the test with its place and text.
//
// New windows are covered by the same walk: every window class of the window folders
// (src/*/ui, src/widgets) must have been walked through some entry point, so a new window
// fails the test until its entry (one line in entradas()) is added; a window that an entry
// opens (a child window, a modal window) is walked without one.
#include "DicionarioTraducoes.h"
#include "VarreduraTextos.h"

#include "console/ui/U_IntegracaoPedidosRoteirizacao.h"
#include "console/ui/U_RoteirizadosDetalhes.h"
#include "console/ui/U_ValidacaoExportacao.h"
#include "db/Dataset.h"
#include "db/Query.h"
#include "devdb/DevDb.h"
#include "erro/ui/U_Erro.h"
#include "erro/ui/U_ProcessarContabilizacaoInconsistencia.h"
#include "historico/Historico.h"
#include "historico/ui/U_Historico.h"
#include "import/ui/U_ImportacaoPathFindRotas.h"
#include "import/ui/U_ImportacaoRoadnetRotas.h"
#include "import/ui/U_ImportacaoVisilogRotas.h"
#include "monitoring/ui/U_IntegracaoMonitoramentoViagens.h"
#include "registration/ui/U_ConsultaClienteSefazMultiSelecao.h"
#include "shell/Configuracao.h"
#include "shell/DataModuleLibrary.h"
#include "shell/Guard.h"
#include "shell/Textos.h"
#include "shell/ui/Traducao.h"
#include "support/FakeInteracao.h"
#include "support/TestDatabase.h"
#include "widgets/DataGrid.h"
#include "widgets/GridPrinter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QDirIterator>
#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <memory>

namespace {

using testsupport::DicionarioTraducoes;

// Names, and words that read the same in the three languages (by their letters: "Total:0"
// reads "Total", "&No" reads "No").
const QSet<QString> kPermitidos{"Excel", "Pathfind", "Roadnet", "Visilog", "Ravex",
                                "Sefaz", "Trafegus", "Total",   "No"};
// Controls that show database values, not interface texts.
const QSet<QString> kControlesDeDados{"dbRomaneio", "dbCodTransportador", "dbTransportador",
                                      "dbPlaca"};

struct Entrada {
    QString nome;
    // Opens (shows) the window; the window is destroyed with the returned owner.
    std::function<std::shared_ptr<QObject>()> abrir;
};

// Where the walk found a text, per language: place -> text.
using Textos = QMap<QString, QString>;

class IdiomasTest : public testsupport::DatabaseTest {
  protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        if (IsSkipped())
            return;
        devdb::insertDemoData(hostSession(), {40});
        shell::Configuracao::setPastaPadrao(KORVA_BINARY_DIR);
        modulo = std::make_unique<shell::TDataModule_Library>(QDir::tempPath());
        shell::setErrorHandler([this](const QString& m) { erros << m; });
        // A window shown modally stays open, without an event loop, until the walk ends.
        pessoa.onModal = [](QObject* janela) {
            if (auto* w = qobject_cast<QWidget*>(janela))
                w->show();
            return 0;
        };
    }
    void TearDown() override {
        shell::setErrorHandler({});
        modulo.reset();
        shell::Configuracao::setPastaPadrao({});
        DatabaseTest::TearDown();
    }

    void empresaDaSessao(int codigo) {
        db::execute(connection().dialect().callProgram("KORVA.PKG_KORVA.SET_EMPRESA",
                                                       {{"p_empresa", ":empresa"}}),
                    {{"empresa", codigo}});
    }

    template <class W> static std::shared_ptr<QObject> mostrar(W* janela) {
        std::shared_ptr<QObject> dono(janela);
        janela->show();
        QApplication::processEvents();
        return dono;
    }

    std::vector<Entrada> entradas();
    Textos varrer(int idioma, QSet<QString>& classes);

    std::unique_ptr<shell::TDataModule_Library> modulo;
    testsupport::FakeInteracao pessoa;
    QStringList erros;
};
KORVA_BOTH_BACKENDS(IdiomasTest);

// The entry points: one per window class, and the console once per planner layout (the
// caption and some buttons follow the layout of the session's company).
std::vector<Entrada> IdiomasTest::entradas() {
    std::vector<Entrada> lista;
    for (int empresa = 1; empresa <= 5; ++empresa)
        lista.push_back({QString("console da empresa %1").arg(empresa), [this, empresa] {
                             empresaDaSessao(empresa);
                             return mostrar(new TF_IntegracaoPedidosRoteirizacao);
                         }});
    lista.push_back({"detalhes", [] { return mostrar(new TF_RoteirizadosDetalhes); }});
    lista.push_back(
        {"importação Pathfind", [] { return mostrar(new TF_ImportacaoPathFindRotas); }});
    lista.push_back({"importação Roadnet", [] { return mostrar(new TF_ImportacaoRoadnetRotas); }});
    lista.push_back(
        {"importação Visilog", [] { return mostrar(new TF_ImportacaoVisilogRotas(1)); }});
    lista.push_back(
        {"monitoramento", [] {
             auto* janela = new TF_IntegracaoMonitoramentoViagens;
             janela->vCodigoEmpresa = 1;
             janela->vSequencialRomaneio =
                 db::scalar("SELECT MIN(SEQUENCIAL_ROMANEIO) FROM KORVA_VEN.ROMANEIO").toDouble();
             return mostrar(janela);
         }});
    lista.push_back({"consulta Sefaz", [] {
                         auto pedidos = std::make_shared<db::Dataset>();
                         pedidos->openEmpty({"SELECIONADO", "SEQUENCIAL_PEDIDO"});
                         auto janela =
                             mostrar(new TF_ConsultaClienteSefazMultiSelecao(*pedidos, nullptr));
                         return std::shared_ptr<QObject>(
                             janela.get(), [janela, pedidos](QObject*) mutable { janela.reset(); });
                     }});
    lista.push_back({"validação da exportação", [] {
                         auto problemas = std::make_shared<db::Dataset>();
                         auto janela = mostrar(new TF_ValidacaoExportacao(*problemas));
                         return std::shared_ptr<QObject>(
                             janela.get(),
                             [janela, problemas](QObject*) mutable { janela.reset(); });
                     }});
    lista.push_back(
        {"histórico", [] {
             auto historico = std::make_shared<db::Dataset>();
             historico::abrirHistoricoRomaneio(*historico, 1);
             auto janela =
                 mostrar(new TF_Historico(*historico, shell::tr("Histórico do romaneio")));
             return std::shared_ptr<QObject>(
                 janela.get(), [janela, historico](QObject*) mutable { janela.reset(); });
         }});
    lista.push_back({"inconsistências contábeis",
                     [] { return mostrar(new TF_ProcessarContabilizacaoInconsistencia); }});
    lista.push_back({"visualização de impressão", [] {
                         auto dono = std::make_shared<QWidget>();
                         auto* grade = new widgets::DataGrid(dono.get());
                         grade->setColumns({widgets::GridColumn::of("PEDIDO", "Pedido")});
                         (new widgets::GridPrinter(grade, dono.get()))->preview(false, dono.get());
                         QApplication::processEvents();
                         return std::static_pointer_cast<QObject>(dono);
                     }});
    lista.push_back({"erro", [] {
                         auto erro = std::make_shared<TF_Erro>();
                         erro->Translate("ORA-00001: unique constraint violated");
                         QApplication::processEvents();
                         return std::static_pointer_cast<QObject>(erro);
                     }});
    lista.push_back({"pergunta", [] {
                         auto* caixa =
                             new QMessageBox(QMessageBox::Question, shell::traduzir("Confirmação"),
                                             "?", QMessageBox::Yes | QMessageBox::No);
                         return mostrar(caixa);
                     }});
    lista.push_back({"escolha de arquivo", [] {
                         auto* dialogo =
                             new QFileDialog(nullptr, shell::traduzir("Exportar dados do grid"));
                         dialogo->setOption(QFileDialog::DontUseNativeDialog);
                         dialogo->setDirectory(QDir::rootPath());
                         return mostrar(dialogo);
                     }});
    return lista;
}

// Our windows speak through our translation files; Qt's own (message boxes, file dialogs)
// through the distribution's translation of Qt.
const QString kNossa = "";
const QString kDoQt = "(Qt) ";

// True for a window of ours (a class "TF_..." or inside one); notes the classes walked.
bool nossa(const QWidget* janela, QSet<QString>& classes) {
    bool nossa = false;
    for (const QWidget* w = janela; w; w = w->parentWidget())
        for (const QMetaObject* m = w->metaObject(); m; m = m->superClass()) {
            if (w == janela)
                classes << m->className();
            nossa = nossa || QString(m->className()).startsWith("TF_");
        }
    return nossa;
}

// Opens every entry in the language and walks every window then on screen.
Textos IdiomasTest::varrer(int idioma, QSet<QString>& classes) {
    modulo->setIdioma(idioma);
    Textos textos;
    for (const Entrada& e : entradas()) {
        std::shared_ptr<QObject> dono = e.abrir();
        for (QWidget* janela : QApplication::topLevelWidgets()) {
            if (!janela->isVisible())
                continue;
            const QString origem = nossa(janela, classes) ? kNossa : kDoQt;
            const Textos daJanela = testsupport::textosVisiveis(janela);
            for (auto it = daJanela.cbegin(); it != daJanela.cend(); ++it)
                if (!kControlesDeDados.contains(it.key().section(':', 0, 0).section('/', -1)))
                    textos.insert(e.nome + " > " + origem + it.key(), it.value());
        }
        dono.reset();
        QApplication::processEvents();
    }
    return textos;
}

// A text with a word in it that is no name: "Total:0" reads "Total", "&Ok" reads "Ok".
bool temPalavra(const QString& texto) {
    static const QRegularExpression letras("\\p{L}.*\\p{L}");
    static const QRegularExpression naoLetras("[^\\p{L} ]");
    const QString palavras = QString(texto).remove(naoLetras).trimmed();
    return letras.match(texto).hasMatch() && !kPermitidos.contains(palavras);
}

// The window classes of the window folders (src/*/ui, src/widgets).
QStringList classesDeJanela() {
    QStringList classes;
    static const QRegularExpression declaracao("^class (TF_\\w+)\\s*:",
                                               QRegularExpression::MultilineOption);
    QDirIterator it(KORVA_SOURCE_DIR "/src", {"*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        if (!caminho.contains("/ui/") && !caminho.contains("/widgets/"))
            continue;
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::ReadOnly))
            continue;
        const QString texto = QString::fromUtf8(arquivo.readAll());
        for (auto m = declaracao.globalMatch(texto); m.hasNext();)
            classes << m.next().captured(1);
    }
    return classes;
}

// A text is in the wrong language when, in Spanish or English, it is a source text whose
// translation differs, or, on our windows, still the Portuguese of the same place (unless the
// translation file says it reads the same); on Qt's own windows, when it is still Qt's
// English of the same place.
QStringList faltas(const Textos& pt, const Textos& outro, const Textos& ingles,
                   const DicionarioTraducoes& dic, const QString& idioma) {
    QStringList lista;
    for (auto it = outro.cbegin(); it != outro.cend(); ++it) {
        const QString& texto = it.value();
        if (!temPalavra(texto))
            continue;
        const bool doQt = it.key().contains(" > " + kDoQt);
        const bool igualAoPortugues = !doQt && &outro != &pt && pt.value(it.key()) == texto &&
                                      !(dic.temFonte(texto) && !dic.traduzDiferente(texto));
        const bool igualAoIngles = doQt && &outro != &ingles && ingles.value(it.key()) == texto;
        if (igualAoPortugues || igualAoIngles || (&outro != &pt && dic.traduzDiferente(texto)))
            lista << QString("[%1] %2: \"%3\"").arg(idioma, it.key(), texto);
    }
    return lista;
}

QStringList faltasPortugues(const Textos& pt, const QList<const DicionarioTraducoes*>& dics) {
    QStringList lista;
    for (auto it = pt.cbegin(); it != pt.cend(); ++it)
        for (const DicionarioTraducoes* dic : dics)
            if (temPalavra(it.value()) && dic->ehTraducaoDiferente(it.value()) &&
                !dic->temFonte(it.value())) {
                lista << QString("[pt] %1: \"%2\"").arg(it.key(), it.value());
                break;
            }
    return lista;
}

TEST_P(IdiomasTest, EveryWindowSpeaksTheChosenLanguage) {
    const QString pasta = KORVA_SOURCE_DIR "/translations";
    const DicionarioTraducoes es = DicionarioTraducoes::ler(pasta, "es");
    const DicionarioTraducoes en = DicionarioTraducoes::ler(pasta, "en");
    QSet<QString> classes;
    const Textos pt = varrer(1, classes);
    const Textos espanhol = varrer(2, classes);
    const Textos ingles = varrer(3, classes);
    modulo->setIdioma(1);

    QStringList lista = faltasPortugues(pt, {&es, &en});
    lista << faltas(pt, pt, ingles, es, "pt") << faltas(pt, espanhol, ingles, es, "es")
          << faltas(pt, ingles, ingles, en, "en");
    EXPECT_TRUE(lista.isEmpty()) << lista.size() << " texts in another language:\n"
                                 << lista.join('\n').toStdString();
    EXPECT_GT(pt.size(), 300); // the walk reached the windows' controls

    for (const char* doQt : {"QMessageBox", "QFileDialog", "QPrintPreviewDialog"})
        EXPECT_TRUE(classes.contains(doQt)) << doQt;

    QStringList semEntrada;
    for (const QString& classe : classesDeJanela())
        if (!classes.contains(classe))
            semEntrada << classe;
    EXPECT_TRUE(semEntrada.isEmpty())
        << "windows no entry point opens: " << semEntrada.join(", ").toStdString();
}

// The error form lives from library load on and is shown many times: each time it speaks the
// language chosen then, translating from its Portuguese source, as does a message of ours.
TEST_P(IdiomasTest, TheProcessWideErrorFormFollowsEachSwitch) {
    TF_Erro erro;
    struct Caso {
        int idioma;
        QString titulo, copiar, fechar, mensagem;
    };
    const QVector<Caso> casos{
        {1, "Mensagem", "Copiar informações técnicas", "Fechar", "Tipo de dado inválido!"},
        {3, "Message", "Copy technical information", "Close", "Invalid data type!"},
        {2, "Mensaje", "Copiar información técnica", "Cerrar", "¡Tipo de dato no válido!"},
        {1, "Mensagem", "Copiar informações técnicas", "Fechar", "Tipo de dado inválido!"}};
    for (const Caso& c : casos) {
        modulo->setIdioma(c.idioma);
        erro.Translate("Tipo de dado inválido!");
        EXPECT_EQ(erro.windowTitle(), c.titulo) << c.idioma;
        EXPECT_EQ(erro.Copiarinformaestcnicas1->text(), c.copiar) << c.idioma;
        EXPECT_EQ(erro.Fechar1->text(), c.fechar) << c.idioma;
        EXPECT_EQ(erro.Memo1->toPlainText(), c.mensagem) << c.idioma;
        erro.hide();
    }
}

// The Ravex 2.0 console sends through the monitoring window whatever its "Enviar" reads.
TEST_P(IdiomasTest, TranslatedSendCaptionStillSendsThroughTheMonitoringWindow) {
    db::execute("UPDATE KORVA_VEN.PARAMETROS SET ID_API_RAVEX = NULL WHERE CODIGO_EMPRESA = 4");
    modulo->setIdioma(3);
    empresaDaSessao(4);
    TF_IntegracaoPedidosRoteirizacao console;
    console.show();
    QApplication::processEvents();
    auto* gerar = console.findChild<QAbstractButton*>("B_Gerar");
    ASSERT_TRUE(gerar);
    EXPECT_EQ(gerar->text(), "Send");
    gerar->click();
    EXPECT_EQ(pessoa.modalClasses, QStringList{"TF_IntegracaoMonitoramentoViagens"});
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    modulo->setIdioma(1);
}

// Qt's own buttons follow the interface language (the distribution's translation of Qt).
// The calendars of the date fields name months and days in the interface language, while the
// dates themselves keep the regional format.
TEST_P(IdiomasTest, DateFieldCalendarsFollowTheLanguage) {
    for (const auto& [idioma, lingua] :
         {std::pair{1, QLocale::Portuguese}, {2, QLocale::Spanish}, {3, QLocale::English}}) {
        modulo->setIdioma(idioma);
        TF_IntegracaoPedidosRoteirizacao console;
        console.show();
        QApplication::processEvents();
        const QList<QDateEdit*> datas = console.findChildren<QDateEdit*>();
        ASSERT_FALSE(datas.isEmpty());
        for (QDateEdit* data : datas) {
            if (!data->calendarPopup())
                continue;
            EXPECT_EQ(data->calendarWidget()->locale().language(), lingua)
                << idioma << " " << data->objectName().toStdString();
            EXPECT_EQ(data->displayFormat(), "dd/MM/yyyy") << data->objectName().toStdString();
        }
    }
    modulo->setIdioma(1);
}

TEST_P(IdiomasTest, MessageBoxButtonsFollowTheLanguage) {
    struct Caso {
        int idioma;
        QString sim, nao;
    };
    for (const Caso& c : {Caso{1, "Sim", "Não"}, Caso{2, "Sí", "No"}, Caso{3, "Yes", "No"}}) {
        modulo->setIdioma(c.idioma);
        QMessageBox caixa(QMessageBox::Question, "?", "?", QMessageBox::Yes | QMessageBox::No);
        caixa.open();
        QApplication::processEvents();
        EXPECT_EQ(caixa.button(QMessageBox::Yes)->text().remove('&'), c.sim) << c.idioma;
        EXPECT_EQ(caixa.button(QMessageBox::No)->text().remove('&'), c.nao) << c.idioma;
        caixa.done(QMessageBox::No);
    }
    modulo->setIdioma(1);
}

} // namespace
