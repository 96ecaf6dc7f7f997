#include "db/Dataset.h"
#include "db/Query.h"
#include "erro/ui/U_Erro.h"
#include "erro/ui/U_ProcessarContabilizacaoInconsistencia.h"
#include "support/FakeInteracao.h"
#include "support/TestDatabase.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>

using testsupport::DatabaseTest;
using testsupport::FakeInteracao;

class ErrorFormTest : public DatabaseTest {
  protected:
    FakeInteracao person;
};
KORVA_BOTH_BACKENDS(ErrorFormTest);

TEST_P(ErrorFormTest, ShowsHostWordingAndCopiesFiveItems) {
    TF_Erro form;
    const QString technical = "ORA-00001: unique constraint (KORVA_VEN.PK_PEDIDO) violated";
    form.Translate(technical);
    ASSERT_EQ(person.modalClasses, QStringList{"TF_Erro"});
    EXPECT_EQ(form.Memo1->toPlainText(), TF_Erro::mensagemUsuario(technical));
    EXPECT_FALSE(form.Memo1->toPlainText().isEmpty());
    form.Copiarinformaestcnicas1Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "****** Mensagem Exibida ******\n" + form.Memo1->toPlainText() +
                  "\n\n****** Mensagem Técnica ******\n" + technical);
}

TEST_P(ErrorFormTest, AccountingMarkerOpensTheListOnlyWithRowsAndEmptiesTheTable) {
    TF_Erro form;
    // The host records nothing for this failure: no window at all.
    form.Translate("falha CTB_ONLINE na contabilização");
    EXPECT_TRUE(person.modalClasses.isEmpty());
    EXPECT_EQ(count("KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO"), 0);
}

TEST_P(ErrorFormTest, AccountingListShowsRecordedRowsAndTheTableIsEmptiedAfter) {
    insert("KORVA_FIS.INCONSISTENCIA_CONTABIL_PENDENTE",
           {{"CODIGO_EMPRESA", 1},
            {"DATA", QDateTime(QDate(2024, 12, 13), QTime(10, 0))},
            {"CHAVE", "NF-9"},
            {"ESPECIE", "NFE"},
            {"DOCUMENTO", "9"},
            {"DESCRICAO_ERRO", "Histórico padrão ausente"}});
    int shownRows = -1;
    person.onModal = [&](QObject* window) {
        auto* list = qobject_cast<TF_ProcessarContabilizacaoInconsistencia*>(window);
        shownRows = list ? list->Q_Inconsistencia->recordCount() : -1;
        return 0;
    };
    TF_Erro form;
    form.Translate("ORA-20001: CTB_ONLINE: lançamento sem conta");
    EXPECT_EQ(person.modalClasses, QStringList{"TF_ProcessarContabilizacaoInconsistencia"});
    EXPECT_EQ(shownRows, 1);
    EXPECT_EQ(count("KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO"), 0);
}

TEST_P(ErrorFormTest, AccountingMarkerInSmallLettersIsAnOrdinaryError) {
    TF_Erro form;
    form.Translate("ctb_online");
    EXPECT_EQ(person.modalClasses, QStringList{"TF_Erro"});
}

TEST_P(ErrorFormTest, AccountingReportPrintsEveryRowToPdf) {
    insert("KORVA_FIS.EMPRESA", {{"CODIGO_EMPRESA", 1}, {"RAZAO_SOCIAL", "Korva Alimentos"}});
    db::execute(
        connection().dialect().callProgram("KORVA.PKG_KORVA.SET_EMPRESA", {{"p_empresa", ":e"}}),
        {{"e", 1}});
    insert("KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO",
           {{"CODIGO_EMPRESA", 1},
            {"DATA", QDateTime(QDate(2024, 12, 13), QTime(10, 0))},
            {"CHAVE", "NF-123"},
            {"ESPECIE", "NFE"},
            {"DOCUMENTO", "123"},
            {"DESCRICAO_ERRO", "Conta contábil não encontrada para o produto 55"}});
    TF_ProcessarContabilizacaoInconsistencia form;
    form.Q_Inconsistencia->open();
    ASSERT_EQ(form.Q_Inconsistencia->recordCount(), 1);
    EXPECT_EQ(form.sEmpresaContabil, "KORVA ALIMENTOS");
    const QString today = QDate::currentDate().toString("dd/MM/yyyy");
    EXPECT_EQ(form.sPeriodoContabil, today + " a " + today);

    const QString pdf = QDir::temp().filePath("inconsistencias-test.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    form.imprimirRelatorio(printer);
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    for (const QString& expected :
         {QString("Relação Inconsistências Contabilização"), QString("KORVA ALIMENTOS"),
          QString("NF-123"), QString("Conta contábil não encontrada"), QString("Pag.: 1"),
          QString("Emissão:")})
        EXPECT_TRUE(out.contains(expected)) << expected.toStdString() << "\n" << out.toStdString();
    QFile::remove(pdf);
}
