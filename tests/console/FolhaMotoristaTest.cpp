#include "RoteirizadosFixture.h"

#include "console/FolhaRomaneio.h"
#include "db/Query.h"
#include "mapa/Folha.h"
#include "shell/Erro.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>

using ::testing::ElementsAre;

// The text of a PDF as pdftotext reads it back, page after page (a form feed between pages).
QString textoDoPdf(const QString& pdf) {
    QProcess leitor;
    leitor.start("pdftotext", {"-layout", pdf, "-"});
    if (!leitor.waitForFinished(30000) || leitor.exitCode() != 0)
        return {};
    return QString::fromUtf8(leitor.readAllStandardOutput());
}

// The driver's sheet of the returned record's manifests: manifest 100 with a driver, a carrier
// and three orders of client 10 (order 2 at its delivery place, orders 1 and 4 at the client's
// own, one stop), manifest 101 with order 3 of client 11.
class FolhaMotoristaTest : public RoteirizadosFixture {
  protected:
    void rotaComMotorista() {
        rotaDeDoisRomaneios();
        insert("KORVA_RH.FUNCIONARIO", {{"CODIGO_FUNCIONARIO", 501}, {"NOME", "JOSE MOTORISTA"}});
        insert("KORVA_VEN.TRANSPORTADORA",
               {{"SEQUENCIAL_TRANSPORTADORA", 1}, {"RAZAO_SOCIAL", "TRANSPORTES ACME LTDA"}});
        db::execute("UPDATE KORVA_VEN.ROMANEIO SET CODIGO_MOTORISTA = 501, "
                    "SEQUENCIAL_TRANSPORTADORA = 1 WHERE SEQUENCIAL_ROMANEIO = 100");
        db::execute("UPDATE KORVA_FIN.CLIENTE SET ENDERECO = 'RUA DAS FLORES', NUMERO = '12', "
                    "BAIRRO = 'CENTRO', CIDADE = 'CAMPINAS' WHERE CODIGO_CLIENTE = 10");
        db::execute("UPDATE KORVA_FIN.LOCAL_ENTREGA SET ENDERECO = 'AVENIDA BRASIL', "
                    "NUMERO = '500', BAIRRO = 'JARDIM', CIDADE = 'CAMPINAS', UF = 'SP'");
        pedido(4);
        atribuir(4, 4, 100, 3);
        item(2, {{"QUANTIDADE", 4}}); // 2.5 kg each
        item(1, {{"QUANTIDADE", 2}});
        item(4, {{"QUANTIDADE", 1}});
    }
    QTemporaryDir pasta;
};
KORVA_BOTH_BACKENDS(FolhaMotoristaTest);

TEST_P(FolhaMotoristaTest, ReadsEachManifestWithItsStopsInLoadingOrder) {
    rotaComMotorista();
    const QVector<mapa::FolhaRomaneio> folhas = console::lerFolhasRetorno(1);
    ASSERT_EQ(folhas.size(), 2);
    const mapa::FolhaRomaneio& f = folhas[0];
    EXPECT_EQ(f.romaneio, 100);
    EXPECT_EQ(f.data, dia(11));
    EXPECT_EQ(f.hora, "07:30");
    EXPECT_EQ(f.veiculo, "ACCELO");
    EXPECT_EQ(f.placa, "ABC-1234");
    EXPECT_EQ(f.motorista, "JOSE MOTORISTA");
    EXPECT_EQ(f.transportadora, "TRANSPORTES ACME LTDA");
    ASSERT_EQ(f.paradas.size(), 2);
    EXPECT_EQ(f.paradas[0].ordem, 1);
    EXPECT_EQ(f.paradas[0].cliente, "CLIENTE 10");
    EXPECT_EQ(f.paradas[0].endereco, "AVENIDA BRASIL, 500 - JARDIM - CAMPINAS/SP");
    EXPECT_EQ(f.paradas[0].telefone, "(19) 3232-1000");
    EXPECT_EQ(f.paradas[0].pedidos, (QList<qint64>{2}));
    EXPECT_DOUBLE_EQ(f.paradas[0].peso, 10);
    EXPECT_DOUBLE_EQ(f.paradas[0].volumes, 4);
    EXPECT_EQ(f.paradas[1].ordem, 2);
    EXPECT_EQ(f.paradas[1].endereco, "RUA DAS FLORES, 12 - CENTRO - CAMPINAS/SP");
    EXPECT_EQ(f.paradas[1].pedidos, (QList<qint64>{1, 4}));
    EXPECT_DOUBLE_EQ(f.paradas[1].peso, 7.5);
    EXPECT_DOUBLE_EQ(f.paradas[1].volumes, 3);
    EXPECT_EQ(f.mapa.paradas.size(), 3);
    const mapa::TotaisFolha t = mapa::totais(f);
    EXPECT_EQ(t.paradas, 2);
    EXPECT_EQ(t.pedidos, 3);
    EXPECT_DOUBLE_EQ(t.peso, 17.5);

    ASSERT_EQ(folhas[1].paradas.size(), 1);
    EXPECT_EQ(folhas[1].paradas[0].cliente, "CLIENTE 11");
    EXPECT_TRUE(folhas[1].paradas[0].telefone.isEmpty());
    EXPECT_TRUE(folhas[1].motorista.isEmpty());

    const QVector<mapa::FolhaRomaneio> so101 = console::lerFolhasRetorno(1, 101);
    ASSERT_EQ(so101.size(), 1);
    EXPECT_EQ(so101[0].romaneio, 101);
    EXPECT_TRUE(console::lerFolhasRetorno(1, 999).isEmpty());
    EXPECT_TRUE(console::lerFolhasRetorno(2).isEmpty());
}

// The PDF read back holds the header, every stop and the totals of each sheet.
TEST_P(FolhaMotoristaTest, ThePdfHoldsEveryStopAndTheTotals) {
    rotaComMotorista();
    const QString pdf = pasta.filePath("folha.pdf");
    mapa::gravarFolhasPdf(console::lerFolhasRetorno(1), pdf, {});
    const QString texto = textoDoPdf(pdf);
    for (const char* esperado :
         {"Folha do motorista - Romaneio 100", "Data: 11/03/2024 07:30", "Veículo: ACCELO",
          "Placa: ABC-1234", "Transportadora: TRANSPORTES ACME LTDA", "Motorista: JOSE MOTORISTA",
          "Assinatura", "CLIENTE 10", "(19) 3232-1000", "AVENIDA BRASIL, 500", "RUA DAS FLORES",
          "1, 4", "10,00", "7,50", "Total: 2 paradas, 3 pedidos, 17,50 kg, 7 volumes",
          "Folha do motorista - Romaneio 101", "CLIENTE 11",
          "Total: 1 paradas, 1 pedidos, 0,00 kg, 0 volumes", "Mapa sem fundo:"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n"
                                                                 << texto.toStdString();
    EXPECT_EQ(texto.count('\f'), 2) << "one page per sheet";
}

// A manifest of many stops goes on over pages, the headings again on each; none is left out.
TEST_P(FolhaMotoristaTest, ALongManifestGoesOnOverPages) {
    rotaComMotorista();
    for (int i = 0; i < 45; ++i) { // clients 11 and 10 by turns: a stop each
        pedido(5001 + i, {{"CODIGO_CLIENTE", i % 2 == 0 ? 11 : 10}});
        atribuir(10 + i, 5001 + i, 100, 4 + i);
    }
    const QString pdf = pasta.filePath("longa.pdf");
    mapa::gravarFolhasPdf(console::lerFolhasRetorno(1, 100), pdf, {});
    const QString texto = textoDoPdf(pdf);
    for (int i = 0; i < 45; ++i)
        EXPECT_TRUE(texto.contains(QString::number(5001 + i))) << 5001 + i;
    const qsizetype paginas = texto.count('\f');
    EXPECT_GE(paginas, 2);
    EXPECT_EQ(texto.count("Assinatura"), paginas);
    EXPECT_TRUE(texto.contains("Total: 47 paradas, 48 pedidos"));

    // A folder is no file to write the sheet into.
    ASSERT_TRUE(QDir(pasta.path()).mkdir("pasta.pdf"));
    EXPECT_THROW(
        mapa::gravarFolhasPdf(console::lerFolhasRetorno(1), pasta.filePath("pasta.pdf"), {}),
        shell::Erro);
}
