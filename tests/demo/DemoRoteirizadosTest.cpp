/*
 * Fills a fresh database with demo data, collects the ids of the returned routes of two companies,
 * then reads one return of each as map data and tries to undo one of each. The helper `retornos`
 * does double duty: it supplies the ids to work on and, after the undo, shows which returns are
 * left. The demo data must therefore go in before the first query, and the two yes answers must be
 * queued before the first undo.
 */
#include "support/FakeInteracao.h"
#include "support/TestDatabase.h"

#include "console/MapaRota.h"
#include "console/Roteirizados.h"
#include "db/Query.h"
#include "devdb/DevDb.h"

#include <QList>

namespace {

// The demo's returned routes: ready for the "Roteirizados" tab, the map and the undo.
class DemoRoteirizadosTest : public testsupport::DatabaseTest {
  protected:
    QList<qint64> retornos(int empresa) {
        // Ascending ids keep `pathfind[0]` and `pathfind[1]` on the same returns from run to run;
        // rows without ARQUIVO are not counted.
        db::Query q("SELECT ID_RETORNO_ROTEIRIZADOR FROM KORVA_VEN.RETORNO_ROTEIRIZADOR "
                    "WHERE CODIGO_EMPRESA = :e AND ARQUIVO IS NOT NULL ORDER BY 1");
        q.bind("e", empresa).exec();
        QList<qint64> ids;
        while (q.next())
            ids << q.value(0).toLongLong();
        return ids;
    }
};
KORVA_BOTH_BACKENDS(DemoRoteirizadosTest);

TEST_P(DemoRoteirizadosTest, PathfindAndRoadnetRoutesCanBeMappedAndUndone) {
    devdb::insertDemoData(hostSession(), {50});
    const QList<qint64> pathfind = retornos(1);
    const QList<qint64> roadnet = retornos(5);
    ASSERT_EQ(pathfind.size(), 2);
    ASSERT_EQ(roadnet.size(), 1);

    const QVector<mapa::MapaRomaneio> mapas = console::lerMapasRetorno(pathfind[0]);
    ASSERT_EQ(mapas.size(), 2);
    EXPECT_FALSE(mapas[0].trajeto.isEmpty());
    EXPECT_EQ(mapas[0].paradas.size(), 3);
    EXPECT_TRUE(mapas[0].paradas[0].local.has_value());
    EXPECT_EQ(console::lerMapasRetorno(roadnet[0]).size(), 2);

    testsupport::FakeInteracao pessoa;
    pessoa.answers.enqueue(true);
    pessoa.answers.enqueue(true);
    EXPECT_EQ(console::desfazerRoteirizado(pathfind[1], 3), console::ResultadoDesfazer::Recusado);
    EXPECT_EQ(console::desfazerRoteirizado(roadnet[0], 5), console::ResultadoDesfazer::Desfeito);
    // The refused return is still listed, so company 1 keeps its two; the undone one was the only
    // return of company 5, which leaves an empty list.
    EXPECT_EQ(retornos(1).size(), 2);
    EXPECT_TRUE(retornos(5).isEmpty());
}

} // namespace
