#include "PedidosFixture.h"
#include "support/Roteirizacao.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryFile>
#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

// roteirizacao pedidos, run as a separate program on the test's database.
class PedidosCommandTest : public PedidosFixture {
  protected:
    struct Saida {
        int codigo = -1;
        QStringList linhas;
        QString erro;
    };

    Saida executar(const QStringList& argumentos) {
        const auto r = testsupport::executarRoteirizacao(QStringList{"--db", url()} + argumentos);
        return {r.codigo, r.linhas(), r.erro};
    }

    // The named cells of each order line.
    static QStringList celulas(const Saida& saida, const QStringList& colunas) {
        const QStringList cabecalho = saida.linhas.value(0).split('\t');
        QStringList resultado;
        for (int i = 1; i < saida.linhas.size(); ++i) {
            const QStringList valores = saida.linhas[i].split('\t');
            QStringList escolhidos;
            for (const QString& coluna : colunas)
                escolhidos << valores.value(cabecalho.indexOf(coluna));
            resultado << escolhidos.join('|');
        }
        return resultado;
    }
};

TEST_P(PedidosCommandTest, PrintsTheListOfTheCompanyAsTabSeparatedText) {
    pedido(1);
    item(1, {{"VALOR_UNITARIO", 1.25}});
    pedido(2, {{"DATA_EMISSAO", momento(12, 23, 59, 59)}});
    item(2, {{"QUANTIDADE", 2}, {"VALOR_UNITARIO", 1.25}});
    pedido(3, {{"DATA_EMISSAO", momento(13)}});
    item(3);

    const Saida saida = executar({"--empresa", "1", "pedidos", "--lista", "pendentes", "--de",
                                  "10/03/2024", "--ate", "12/03/2024"});
    ASSERT_EQ(saida.codigo, 0) << saida.erro.toStdString();
    ASSERT_EQ(saida.linhas.size(), 3);
    EXPECT_TRUE(saida.linhas[0].startsWith("SELECIONADO\tSEQUENCIAL_PEDIDO\tPEDIDO_INATIVO\t"));
    EXPECT_EQ(saida.linhas[0].split('\t').size(), 39);
    EXPECT_THAT(
        celulas(saida, {"SEQUENCIAL_PEDIDO", "DATA_EMISSAO", "TOTAL_QTDE", "TOTAL_PESO",
                        "VALOR_TOTAL", "PEDIDO_INATIVO", "TELEFONE"}),
        ElementsAre("1|10/03/2024|1|2.5|1.25||1932321000", "2|12/03/2024|2|5|2.5||1932321000"));
}

TEST_P(PedidosCommandTest, RejectsAnUnknownListOrDate) {
    const QVector<QPair<QStringList, std::string>> casos{
        {{"--lista", "todas", "--de", "01/03/2024", "--ate", "02/03/2024"},
         "erro: Lista desconhecida: todas"},
        {{"--lista", "enviados", "--de", "31/02/2024", "--ate", "02/03/2024"},
         "erro: Data inválida em --de: 31/02/2024"},
        {{"--lista", "enviados", "--de", "01/03/2024"}, "erro: Opção obrigatória ausente: --ate"},
    };
    for (const auto& [argumentos, mensagem] : casos) {
        const Saida saida = executar(QStringList{"--empresa", "1", "pedidos"} + argumentos);
        EXPECT_EQ(saida.codigo, 1) << mensagem;
        EXPECT_TRUE(saida.linhas.isEmpty());
        EXPECT_THAT(saida.erro.toStdString(), ::testing::HasSubstr(mensagem));
    }
}

KORVA_BOTH_BACKENDS(PedidosCommandTest);

} // namespace
