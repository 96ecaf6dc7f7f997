#include "PedidosPendentesFixture.h"
#include "registration/ConsultaClienteSefaz.h"
#include "shell/Erro.h"

#include <QSqlQuery>
#include <QTemporaryFile>
#include <memory>

using namespace std::chrono_literals;
using registration::ConsultaClienteSefaz;
using registration::ResultadoConsulta;

// The check over many orders: distinct clients looked up several at a time, the records written
// together, the results still in the list's order.
class ConsultaClienteSefazLoteTest : public PedidosPendentesFixture {
  protected:
    void TearDown() override {
        qunsetenv("ROTEIRIZACAO_CONFIG");
        PedidosPendentesFixture::TearDown();
    }

    // An installation settings file with the limit of lookups at once.
    void configurarSimultaneas(const QString& valor) {
        configuracao = std::make_unique<QTemporaryFile>();
        ASSERT_TRUE(configuracao->open());
        configuracao->write(("[Sefaz]\nConsultasSimultaneas=" + valor + "\n").toUtf8());
        configuracao->flush();
        qputenv("ROTEIRIZACAO_CONFIG", configuracao->fileName().toUtf8());
    }

    // Order 1000 + i of client i: by i % 4 a company the manager enables, one it does not, one
    // with two registrations (the second enabled), or a private person.
    void incluirPedidos(int quantos) {
        const QStringList finais{"1", "0", "9", ""};
        for (int i = 0; i < quantos; ++i) {
            const QString final = finais[i % 4];
            const QString cgc = final.isEmpty()
                                    ? QString("123.456.789-%1").arg(i, 2, 10, QChar('0'))
                                    : QString("44%1").arg(i, 11, 10, QChar('0')) + final;
            pedido(1000 + i, 500 + i, cgc, final.isEmpty() ? "F" : "J", 1);
        }
    }

    QList<ResultadoConsulta> consultar() {
        QList<ResultadoConsulta> linhas;
        ConsultaClienteSefaz consulta(pedidos());
        consulta.sefaz().setTempoLimite(5000);
        consulta.setAcompanhamento(
            {{}, {}, [&linhas](const ResultadoConsulta& r) { linhas << r; }});
        consulta.gerenciaConsultaClienteSefaz();
        return linhas;
    }

    void marcarAte(int linhas) {
        for (int linha = 0; linha < pedidos().recordCount(); ++linha)
            pedidos().setValue(linha, "SELECIONADO", linha < linhas ? 1 : 0);
    }

    // Statements the server ran for this database (PostgreSQL's pg_stat_statements); -1 when the
    // server does not keep them.
    int comandosNoServidor() {
        QSqlQuery query(hostSession());
        if (!query.exec("SELECT COALESCE(SUM(calls), 0) FROM pg_stat_statements WHERE toplevel "
                        "AND dbid = (SELECT oid FROM pg_database WHERE datname = "
                        "current_database())") ||
            !query.next())
            return -1;
        return query.value(0).toInt();
    }

    std::unique_ptr<QTemporaryFile> configuracao;
};
KORVA_BOTH_BACKENDS(ConsultaClienteSefazLoteTest);

// With every client in the day's cache, the check of 24 orders costs the database the same
// statements as the check of 4: nothing is sent per order or per client.
TEST_P(ConsultaClienteSefazLoteTest, EveryClientCachedCostsTheSameStatementsForFewOrMany) {
    incluirPedidos(24);
    consultar(); // fills the cache
    manager.clearRequests();
    const bool contando =
        backend() == testsupport::Backend::Postgres &&
        QSqlQuery(hostSession()).exec("CREATE EXTENSION IF NOT EXISTS pg_stat_statements") &&
        comandosNoServidor() >= 0;

    QList<int> comandos;
    for (const int marcadas : {4, 24}) {
        marcarAte(marcadas);
        const QList<int> antes = contagens();
        const int antesNoServidor = contando ? comandosNoServidor() : 0;
        const QList<ResultadoConsulta> linhas = consultar();
        comandos << (contando ? comandosNoServidor() - antesNoServidor : 0);

        ASSERT_EQ(linhas.size(), marcadas);
        for (int i = 0; i < marcadas; ++i) {
            EXPECT_EQ(linhas[i].pedido.toLongLong(), 1000 + i);
            EXPECT_EQ(linhas[i].situacao, i % 4 == 1 ? "BLOQUEADO" : "HABILITADO") << i;
            EXPECT_EQ(marca(i), i % 4 == 1 ? 0 : 1) << i;
        }
        const int empresas = marcadas * 3 / 4;
        const int bloqueados = marcadas / 4;
        EXPECT_EQ(contagens(), (QList<int>{antes[0] + empresas, antes[1] + bloqueados, antes[2]}));
        EXPECT_EQ(count("KORVA_VEN.PEDIDO", "SITUACAO_SINTEGRA = 'B'"), 6);
        EXPECT_EQ(count("KORVA_VEN.PEDIDO", "SITUACAO_SINTEGRA = 'H'"), 18);
    }
    EXPECT_EQ(manager.requestCount(), 0u);
    if (contando) {
        EXPECT_EQ(comandos[0], comandos[1]) << "statements for 4 orders, then for 24";
    }
}

// Distinct clients are asked at once up to the limit (4, or the installation setting); each
// client once, however many orders it has, and the lines follow the list.
TEST_P(ConsultaClienteSefazLoteTest, ClientsAreAskedSeveralAtATimeUpToTheLimit) {
    for (const QString& limite : {QString(), QString("2")}) {
        SCOPED_TRACE(limite.toStdString());
        db::execute("DELETE FROM KORVA.CACHE_CADASTRO");
        if (!limite.isEmpty())
            configurarSimultaneas(limite);
        manager.clearRequests();
        manager.holdUntilInFlight(limite.isEmpty() ? 4 : 2);
        manager.setDelay(20ms);
        if (pedidos().recordCount() == 0) {
            incluirPedidos(12);
            pedido(2000, 501, "44000000000010", "J", 1); // client 501's other order
        }
        marcarAte(pedidos().recordCount());

        const QList<ResultadoConsulta> linhas = consultar();

        ASSERT_EQ(linhas.size(), 13);
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(linhas[i].pedido.toLongLong(), 1000 + i);
        EXPECT_EQ(linhas[12].situacao, "BLOQUEADO");
        EXPECT_EQ(manager.requestCount(), 9u);
        EXPECT_EQ(manager.maxInFlight(), limite.isEmpty() ? 4u : 2u);
        EXPECT_EQ(count("KORVA.CACHE_CADASTRO"), 9);
    }
}

TEST_P(ConsultaClienteSefazLoteTest, AnUnusableLimitIsAnErrorThatNamesTheSettingAndWritesNothing) {
    incluirPedidos(4);
    for (const QString& valor : {QString("0"), QString("quatro"), QString("33")}) {
        configurarSimultaneas(valor);
        const QList<int> antes = contagens();
        try {
            consultar();
            ADD_FAILURE() << "accepted " << valor.toStdString();
        } catch (const shell::Erro& erro) {
            const QString texto = QString::fromUtf8(erro.what());
            EXPECT_TRUE(texto.contains("\"Sefaz/ConsultasSimultaneas\"")) << texto.toStdString();
            EXPECT_TRUE(texto.contains(valor)) << texto.toStdString();
        }
        EXPECT_EQ(contagens(), antes);
        EXPECT_EQ(count("KORVA.CACHE_CADASTRO"), 0);
        EXPECT_EQ(manager.requestCount(), 0u);
        EXPECT_EQ(marca(1), 1);
    }
}
