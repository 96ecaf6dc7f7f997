// The Visilog workbooks written by the export's writer and read back cell by cell with an
// independent reader: sheet names, titles, widths, cell types, the date cell; the overwrite
// question and a failed save.
#include "support/FakeInteracao.h"
#include "support/WorkbookReader.h"

#include "export/ArquivoRoteirizador.h"
#include "shell/Erro.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using exportacao::ListaEntradas;

// A fixed moment makes the file names predictable: 13/12/2024 at 10:35:02 becomes
// `13122024_103502` after the PED or CLI prefix.
const QDateTime kMomento(QDate(2024, 12, 13), QTime(10, 35, 2));

// Each test has a temporary directory of its own, so the checks for an empty directory or for the
// next free name are not disturbed by files of other tests.
class PlanilhasVisilog : public testing::Test {
  protected:
    QString diretorio() const { return pasta.path(); }
    QString caminho(const QString& nome) const { return pasta.filePath(nome); }

    // Two orders: one with every field the run fills, one without delivery date and with the
    // fields the run leaves empty or 0.
    static ListaEntradas pedidos() {
        // The list takes over each entry through `std::move`, after which `p` and `vazio` are null
        // and must not be used. The key given to `adicionar` is the document number, the same text
        // the first column shows.
        ListaEntradas lista;
        auto p = std::make_unique<exportacao::TPedidoRastreador>();
        p->FDocumento = "1001";
        p->FCNPJCliente = "10";
        p->FNome = QString::fromUtf8("AÇOUGUE BOI");
        p->FDTPrevistaOperacao = QDateTime(QDate(2024, 3, 10), QTime(10, 0));
        p->FPeso = 12.5;
        p->FVolume = 3;
        p->FValor = 558;
        p->FTempoServico = 20;
        p->FEndereco = "RUA A, 12";
        p->FNumero = "12";
        p->FBairro = "CENTRO";
        p->FCidade = "CAMPINAS";
        p->FEstadoUF = "SP";
        p->FCEP = "13010000";
        lista.adicionar("1001", std::move(p));
        // Only the document is set, so the row of this order shows what the writer makes of
        // untouched fields: empty cells for texts and dates, 0 for numbers.
        auto vazio = std::make_unique<exportacao::TPedidoRastreador>();
        vazio->FDocumento = "1002";
        lista.adicionar("1002", std::move(vazio));
        return lista;
    }

    testsupport::FakeInteracao pessoa;
    QTemporaryDir pasta;
};

TEST_F(PlanilhasVisilog, OrdersWorkbookHasTitlesWidthsTypesAndTheDateCell) {
    ListaEntradas lista = pedidos();
    // Kind 2 selects the orders workbook, with the PED prefix and the sheet `Pedidos_xls`. The
    // returned name carries no directory, so `caminho` has to be applied before the file can be
    // read.
    const QString nome = exportacao::gerarArquivo(lista, 2, diretorio(), kMomento);
    ASSERT_EQ(nome, "PED13122024_103502.xls");
    const exceltest::ReadWorkbook book = exceltest::readWorkbook(caminho(nome));
    EXPECT_EQ(book.sheets(), 1);
    EXPECT_EQ(book.sheetName(), "Pedidos_xls");
    // One title row and two orders. Both sizes are asserted, not just expected, because the loops
    // below read 24 columns by index.
    ASSERT_EQ(book.rows(), 3);
    ASSERT_EQ(book.columns(), 24);
    // Each width is the length of the title plus 3: "Documento" has 9 characters and gets 12, "Dt
    // Prevista de Operacao" has 23 and gets 26. The contents do not count: the "Nome" column stays
    // at 7 although "AÇOUGUE BOI" has 11 characters. A changed title therefore needs a changed
    // width here too.
    const std::pair<const char*, double> titulos[] = {{"Documento", 12},
                                                      {"CNPJ Cliente", 15},
                                                      {"Nome", 7},
                                                      {"Dt. Registro", 15},
                                                      {"Dt Prevista de Operacao", 26},
                                                      {"Peso", 7},
                                                      {"Volume", 9},
                                                      {"Valor", 8},
                                                      {"Tempo Servico", 16},
                                                      {"Inicio Janela", 16},
                                                      {"Fim Janela", 13},
                                                      {"Endereco", 11},
                                                      {"Numero", 9},
                                                      {"Bairro", 9},
                                                      {"Cidade", 9},
                                                      {"Estado (UF)", 14},
                                                      {"CEP", 6},
                                                      {"Complemento", 14},
                                                      {"Referencia", 13},
                                                      {"Longitude", 12},
                                                      {"Latitude", 11},
                                                      {"Obs.", 7},
                                                      {"Tipo Trans (D,I)", 19},
                                                      {"Tipo Operacao", 16}};
    for (int c = 0; c < 24; ++c) {
        EXPECT_EQ(book.type(0, c), "text") << c;
        EXPECT_EQ(book.text(0, c), titulos[c].first) << c;
        EXPECT_DOUBLE_EQ(book.width(c), titulos[c].second) << c;
    }
    // Text fields as texts (numbers of the database included), number fields as numbers.
    const QStringList tipos = {"text",   "text",   "text",   "empty",  "date",   "number",
                               "number", "number", "number", "number", "number", "text",
                               "text",   "text",   "text",   "text",   "text",   "empty",
                               "empty",  "number", "number", "empty",  "empty",  "empty"};
    // Row 1 is the filled order. Columns 3, 17, 18 and 21 to 23 belong to fields that `pedidos`
    // does not set, hence empty; 9, 10, 19 and 20 are unset as well but numeric, hence still
    // numbers.
    for (int c = 0; c < 24; ++c)
        EXPECT_EQ(book.type(1, c), tipos[c]) << c;
    // Documents, CNPJ and CEP look like numbers but must stay texts; as numbers they would lose
    // any leading zeros.
    EXPECT_EQ(book.text(1, 0), "1001");
    EXPECT_EQ(book.text(1, 1), "10");
    EXPECT_EQ(book.text(1, 2), QString::fromUtf8("AÇOUGUE BOI"));
    EXPECT_EQ(book.date(1, 4), "2024-03-10 10:00:00");
    // The format shows only the day, while the cell itself keeps the time of 10:00 checked just
    // above.
    EXPECT_EQ(book.format(4), "dd/mm/yyyy");
    EXPECT_DOUBLE_EQ(book.number(1, 5), 12.5);
    EXPECT_DOUBLE_EQ(book.number(1, 7), 558);
    EXPECT_DOUBLE_EQ(book.number(1, 19), 0);
    EXPECT_EQ(book.text(1, 16), "13010000");
    // No date: an empty cell; the zeros are still numbers.
    EXPECT_EQ(book.text(2, 0), "1002");
    EXPECT_EQ(book.type(2, 4), "empty");
    // The same eight columns that hold numbers in row 1, so a column's type does not depend on
    // whether the order filled it.
    for (int c : {5, 6, 7, 8, 9, 10, 19, 20}) {
        EXPECT_EQ(book.type(2, c), "number") << c;
        EXPECT_DOUBLE_EQ(book.number(2, c), 0) << c;
    }
}

TEST_F(PlanilhasVisilog, ClientsWorkbookFollowsTheEntryFields) {
    ListaEntradas lista;
    auto c = std::make_unique<exportacao::TClienteRastreador>();
    c->FIDEntrada = "I";
    c->FCNPJ = "10";
    c->FNome = "CLIENTE 10";
    c->FCodRegiao = "3";
    c->FDescRegiao = "NORTE";
    c->FLatitude = -23.5505;
    c->FSituacaoIntegracao = "E";
    lista.adicionar("10", std::move(c));
    // Kind 3 selects the clients workbook, with the CLI prefix and the sheet `Clientes_xls`. The
    // kind must match the class of the entries in the list.
    const QString nome = exportacao::gerarArquivo(lista, 3, diretorio(), kMomento);
    ASSERT_EQ(nome, "CLI13122024_103502.xls");
    const exceltest::ReadWorkbook book = exceltest::readWorkbook(caminho(nome));
    EXPECT_EQ(book.sheetName(), "Clientes_xls");
    ASSERT_EQ(book.rows(), 2);
    // Asserted because the loop below reads 36 titles and widths by index.
    ASSERT_EQ(book.columns(), 36);
    const QStringList titulos = {"ID_Entrada",
                                 "CNPJ",
                                 "Nome",
                                 "Endereco",
                                 "Numero",
                                 "Referencia",
                                 "Bairro",
                                 "Cidade",
                                 "Estado (UF)",
                                 "CEP",
                                 "Interface",
                                 "Complemento",
                                 "Latitude",
                                 "Longitude",
                                 "Tipo Transp (D,I)",
                                 "Dt. Registro",
                                 "Inicio Janela",
                                 "Fim Janela",
                                 "Tempo Servico",
                                 "Cod. Setor",
                                 "Descr. Setor",
                                 "Cod. SubSetor",
                                 "Descr. SubSetor",
                                 "Cod Regiao",
                                 "Descr. Regiao",
                                 "Obs.",
                                 "Endere. Transp",
                                 "Num. Transp",
                                 "CEP Transp",
                                 "Bairro Transp",
                                 "Cidade Transp",
                                 "Estado (UF) Transp",
                                 "Complemento Transp",
                                 "Nome Transp",
                                 "Latitude Transp",
                                 "Longitude Transp"};
    // The same rule as in the orders workbook, title length plus 3: "CEP" gives 6 and "Estado (UF)
    // Transp", with 18 characters, gives 21.
    const double larguras[] = {13, 7,  7,  11, 9,  13, 9,  9,  14, 6,  12, 14,
                               11, 12, 20, 15, 16, 13, 16, 13, 15, 16, 18, 13,
                               16, 7,  17, 14, 13, 16, 16, 21, 21, 14, 18, 19};
    for (int i = 0; i < 36; ++i) {
        EXPECT_EQ(book.text(0, i), titulos[i]) << i;
        EXPECT_DOUBLE_EQ(book.width(i), larguras[i]) << i;
    }
    EXPECT_EQ(book.text(1, 0), "I");
    EXPECT_EQ(book.text(1, 1), "10");
    // The region follows the four sector and subsector columns, 19 to 22; a column added or
    // dropped before it would shift these indexes.
    EXPECT_EQ(book.text(1, 23), "3");
    EXPECT_EQ(book.text(1, 24), "NORTE");
    // Latitude comes before longitude here, at 12 and 13, the reverse of the orders workbook,
    // where longitude is 19 and latitude 20.
    EXPECT_EQ(book.type(1, 12), "number");
    EXPECT_DOUBLE_EQ(book.number(1, 12), -23.5505);
    // Numeric fields this client leaves unset still come out as number cells, while the unset
    // address at column 3 is an empty one.
    for (int i : {13, 16, 17, 18, 34, 35})
        EXPECT_EQ(book.type(1, i), "number") << i;
    EXPECT_EQ(book.type(1, 3), "empty");
}

// A workbook of the same name (another run's, of the same second) is kept: the new one takes
// the next free name, without a question.
TEST_F(PlanilhasVisilog, AnExistingWorkbookIsKeptAndTheNewOneTakesTheNextName) {
    // The length is given explicitly: 17 characters of text, a CR LF pair and two control bytes
    // make 21. The bytes are no workbook at all, so reading them back equal shows that the old
    // file was not rewritten.
    const QByteArray antigo("planilha anterior\r\n\x01\x02", 21);
    {
        // The inner block closes the file, and so flushes it to disk, before the export looks for
        // a free name.
        QFile f(caminho("PED13122024_103502.xls"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(antigo);
    }
    ListaEntradas lista = pedidos();
    EXPECT_EQ(exportacao::gerarArquivo(lista, 2, diretorio(), kMomento),
              "PED13122024_103502_1.xls");
    EXPECT_TRUE(pessoa.texts("confirm").isEmpty());
    QFile f(caminho("PED13122024_103502.xls"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antigo);
    // Three rows, the titles and both orders, show that the new name holds the complete workbook.
    EXPECT_EQ(exceltest::readWorkbook(caminho("PED13122024_103502_1.xls")).rows(), 3);
}

TEST_F(PlanilhasVisilog, AFailedSaveIsReportedWithThePathAndEndsTheRun) {
    // The export directory is a regular file: nothing can be created under it.
    const QString arquivo = caminho("ocupado");
    // A file in the place of a directory makes the save fail for every user, which a directory
    // without write permission would not do for an administrator.
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ListaEntradas lista = pedidos();
    // The person gets the warning first and the exception then ends the run, so the caller gets no
    // file name. The path in the message is the directory, a slash and the plain name, with no
    // numbered suffix.
    EXPECT_THROW(exportacao::gerarArquivo(lista, 2, arquivo, kMomento), shell::Abort);
    EXPECT_EQ(pessoa.texts("warning"), QStringList{"Erro ao Salvar o arquivo no caminho " +
                                                   arquivo + "/PED13122024_103502.xls"});
}

// An entry that does not belong in the workbook stops the run with its own message, not as a
// failed save, and leaves no file.
TEST_F(PlanilhasVisilog, AnEntryOfAnotherKindIsNotAFailedSave) {
    ListaEntradas lista = pedidos();
    try {
        // The list holds orders, but kind 3 asks for the clients workbook.
        exportacao::gerarArquivo(lista, 3, diretorio(), kMomento);
        FAIL() << "no error";
    } catch (const shell::Erro& e) {
        EXPECT_EQ(e.text(), "Entrada de outro tipo no arquivo.");
    }
    // The absence of a warning is what tells this error from a failed save, and the empty
    // directory shows that no partial file stays behind.
    EXPECT_TRUE(pessoa.texts("warning").isEmpty());
    EXPECT_TRUE(QDir(diretorio()).isEmpty());
}

TEST_F(PlanilhasVisilog, ABlankDirectoryWritesNothing) {
    ListaEntradas lista = pedidos();
    // Two spaces count as no directory, and the refusal is the same for both kinds tried.
    for (int tipo : {0, 2}) {
        // Each pass must see only its own error; otherwise the second would find two and the
        // comparison with one would fail.
        pessoa.messages.clear();
        EXPECT_THROW(exportacao::gerarArquivo(lista, tipo, "  ", kMomento), shell::Abort);
        EXPECT_EQ(pessoa.texts("error"),
                  QStringList{"OPERAÇÃO NÃO PERMITIDA! É necessário configurar o \"Caminho "
                              "Arquivo Exportação\" nos Parâmetros Venda aba \"Roteirização\". "
                              "Por favor verifique."});
    }
    EXPECT_TRUE(QDir(diretorio()).isEmpty());
}

} // namespace
