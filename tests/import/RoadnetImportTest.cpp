/*
 * Imports semicolon-separated Roadnet lines through processaRetorno and checks the manifests, the
 * inconsistencies and the error texts. A line holds plate, distance, loading order, date, order
 * number and route number, and consecutive lines with the same route number form one manifest.
 * Inconsistent data gives 0 and malformed content -1, both leaving the database as it was, while a
 * file that cannot be read throws shell::Erro out of the call. The plain test at the end checks
 * the field splitting of FormatoRoadnet::campos without a database.
 */
#include "ImportFixture.h"
#include "db/Query.h"
#include "import/FormatoRoadnet.h"
#include "import/ImportacaoArquivo.h"
#include "shell/Erro.h"

using importacao::FormatoRoadnet;
using importacao::processaRetorno;

class RoadnetImportTest : public ImportFixture {
  protected:
    importacao::ResultadoImportacao importar(const QStringList& linhas) {
        const FormatoRoadnet formato;
        return processaRetorno(formato, arquivo(linhas), 1, 0);
    }
    // Gives one text per manifest in creation order. The distance passes through a double so that
    // 30 and 30.00 print alike, whatever scale the backend returns.
    QStringList romaneios() {
        QStringList r;
        db::Query q("SELECT KM_FINAL, CODIGO_VEICULO, VALOR_PEDAGIO FROM KORVA_VEN.ROMANEIO "
                    "ORDER BY SEQUENCIAL_ROMANEIO");
        q.exec();
        while (q.next())
            r << QString("%1 %2 %3")
                     .arg(q.value(0).toDouble())
                     .arg(q.value(1).toString(), q.value(2).toString());
        return r;
    }
};
KORVA_BOTH_BACKENDS(RoadnetImportTest);

TEST_P(RoadnetImportTest, ConsecutiveRouteNumbersShareOneManifest) {
    veiculo(11, "DEF-5678");
    pedido(1004);
    // The first distance uses a decimal comma and becomes 12.5, and the blanks around the third
    // line's fields are dropped. The unregistered plate XYZ 9 does no harm, because it stands on
    // the second line of route 7, whose vehicle was settled by the first.
    const auto r =
        importar({"ABC1234;12,5;2;2024-03-01;1001;7;ignored", "XYZ 9;99;1;2024-03-01;1002;7",
                  "DEF 5678 ; 30 ; 1 ; 2024-03-01 ; 1003 ; 8", "ABC-1234;40;1;2024-03-01;1004;7"});
    ASSERT_GT(r.resultado, 0) << interacao.texts().join('\n').toStdString();
    // 7, 7, 8, 7: three manifests; a route takes the plate and distance of its first line.
    EXPECT_EQ(romaneios(), (QStringList{"12.5 10 0", "30 11 0", "40 10 0"}));
    // The line's own plate is still kept in the return record, though the manifest uses another
    // vehicle.
    EXPECT_EQ(count("KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO",
                    "SEQUENCIAL_PEDIDO = 1002 AND PLACA = 'XYZ 9' AND ORDEM_CARREGAMENTO = 1"),
              1);
    EXPECT_EQ(valor("SELECT ORDEM_CARREGAMENTO FROM KORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = "
                    "1001")
                  .toInt(),
              2);
    EXPECT_EQ(count("KORVA.CLAUSULA_IN", "CHAVE = 2"), 3);
    EXPECT_EQ(count("KORVA.CLAUSULA_IN", "CHAVE = 3"), 1); // the last route's orders
    EXPECT_FALSE(valor("SELECT ARQUIVO FROM KORVA_VEN.RETORNO_ROTEIRIZADOR").isNull());
}

TEST_P(RoadnetImportTest, InconsistenciesUndoTheRunAndNameTheLinePlate) {
    const auto antes = fotografia();
    // Order 1001 is valid but is undone with the rest. The two entries come from different levels:
    // order 2001 fails on its own, and plate NOPE fails for its whole route.
    const auto r = importar({"ABC1234;10;1;2024-03-01;1001;7", "ABC1234;10;2;2024-03-01;2001;7",
                             "NOPE;10;1;2024-03-01;1002;8"});
    EXPECT_EQ(r.resultado, 0);
    EXPECT_EQ(fotografia(), antes);
    ASSERT_EQ(r.inconsistencias.size(), 2);
    EXPECT_EQ(r.inconsistencias[0].placa, "ABC1234");
    EXPECT_EQ(r.inconsistencias[0].pedido, 2001);
    EXPECT_EQ(r.inconsistencias[1].descricao, "Veículo não cadastrado.");
}

TEST_P(RoadnetImportTest, MalformedFilesChangeNothing) {
    struct Caso {
        const char* nome;
        QByteArray conteudo;
        QString esperado;
    };
    // Columns count from one and name the start of the field: "ABC1234;10;1;" is 13 characters
    // long, so the date begins at column 14 and the order number at 25. The date 2024-02-30 has
    // the right form but does not exist, so the form alone is not enough.
    const QList<Caso> casos{
        {"data inexistente", "ABC1234;10;1;2024-02-30;1001;7\r\n", "linha 1, coluna 14"},
        {"letras", "ABC1234;10;1;2024-03-01;10x1;7\r\n", "linha 1, coluna 25"},
        {"linha em branco", "ABC1234;10;1;2024-03-01;1001;7\r\n\r\nABC1234;1;1;2024-03-01;1002;7",
         "linha 2"},
        {"sem separador", "ABC1234\r\n", "linha 1"},
        {"vazio", "", "linha 1"},
        {"rota zero primeiro", "ABC1234;10;1;2024-03-01;1001;0\r\n", "Linha 1"},
        // The loading order goes into an integer column: 4294967298 is not stored as 2.
        {"ordem além do inteiro", "ABC1234;10;4294967298;2024-03-01;1001;7\r\n",
         "linha 1, coluna 12: o campo ordem de carregamento (\"4294967298\") está fora do "
         "intervalo de -2147483648 a 2147483647."},
        {"ordem abaixo do inteiro", "ABC1234;10;-2147483649;2024-03-01;1001;7\r\n", "coluna 12"},
        {"UTF-16", QByteArray("\xFF\xFE", 2) + "A\0;\0", "linha 1"},
    };
    const auto antes = fotografia();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        interacao.messages.clear();
        const FormatoRoadnet formato;
        EXPECT_EQ(processaRetorno(formato, arquivo(caso.conteudo), 1, 0).resultado, -1);
        // Exactly one error is expected, which also makes the index 0 below valid.
        ASSERT_EQ(interacao.texts("error").size(), 1);
        EXPECT_TRUE(interacao.texts("error")[0].contains(caso.esperado))
            << interacao.texts("error")[0].toStdString();
        EXPECT_EQ(fotografia(), antes);
    }
}

// A bad field is quoted by its first 60 characters, however long the line.
TEST_P(RoadnetImportTest, BadFieldsAreQuotedByTheirStart) {
    // A digit followed by 1048576 letters: the quotation must hold the digit and 59 letters, 60
    // characters in all, before the dots.
    const QString longo = "1" + QString(1 << 20, u'x');
    struct Caso {
        const char* nome;
        QString linha;
        QString citacao;
    };
    // The last case has exactly 60 characters and is quoted whole without dots, which fixes the
    // boundary. The hundred nines are all digits, so that field fails by its size and not by its
    // form.
    const QList<Caso> casos{
        {"número da rota", "ABC1234;10;1;2024-03-01;1001;" + longo,
         "(\"1" + QString(59, u'x') + "...\")"},
        {"data", "ABC1234;10;1;" + longo + ";1001;7", "(\"1" + QString(59, u'x') + "...\")"},
        {"ordem", "ABC1234;10;" + QString(100, u'9') + ";2024-03-01;1001;7",
         "(\"" + QString(60, u'9') + "...\")"},
        {"60 caracteres inteiros", "ABC1234;10;1;2024-03-01;1001;" + QString(60, u'x'),
         "(\"" + QString(60, u'x') + "\")"},
    };
    const auto antes = fotografia();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        interacao.messages.clear();
        EXPECT_EQ(importar({caso.linha}).resultado, -1);
        const QString erro = interacao.texts("error").value(0);
        EXPECT_TRUE(erro.contains(caso.citacao)) << erro.left(300).toStdString();
        // The whole message stays short, so the long line is not repeated elsewhere in it either.
        EXPECT_LT(erro.size(), 300);
        EXPECT_EQ(fotografia(), antes);
    }
}

// Unlike the Pathfind import, which returns -1 for a missing file, this one lets the exception
// reach the caller and shows no message, so a caller has to catch it.
TEST_P(RoadnetImportTest, UnreadableFileFailsBeforeTheRunWithoutItsMessages) {
    const FormatoRoadnet formato;
    EXPECT_THROW(processaRetorno(formato, pasta.filePath("falta.txt"), 1, 0), shell::Erro);
    EXPECT_TRUE(interacao.messages.isEmpty());
    EXPECT_EQ(count("KORVA_VEN.RETORNO_ROTEIRIZADOR"), 0);
}

TEST(RoadnetCampos, FieldBoundariesFollowTheSeparators) {
    // Six fields come back, trimmed; whatever follows the sixth separator is dropped.
    EXPECT_EQ(FormatoRoadnet::campos(" a ; b;c;d;e;f;g;h"),
              (QStringList{"a", "b", "c", "d", "e", "f"}));
    // Without ";" the first field is empty and the rest runs to the end, again and again.
    EXPECT_EQ(FormatoRoadnet::campos("abc"), (QStringList{"", "abc", "abc", "abc", "abc", "abc"}));
}
