#include "support/FakeInteracao.h"
#include "support/TestDatabase.h"

#include "console/FolhaRomaneio.h"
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
    EXPECT_EQ(mapas[0].paradas.size(), 3);
    EXPECT_EQ(console::lerMapasRetorno(roadnet[0]).size(), 2);
    // Every route delivers within greater Cuiabá, every stop has its place and an address, and
    // every manifest its drawing, driver and carrier.
    for (qint64 id : pathfind + roadnet)
        for (const mapa::MapaRomaneio& mapa : console::lerMapasRetorno(id)) {
            SCOPED_TRACE(mapa.romaneio);
            EXPECT_FALSE(mapa.trajeto.isEmpty());
            for (const mapa::ParadaMapa& parada : mapa.paradas) {
                ASSERT_TRUE(parada.local.has_value());
                EXPECT_NEAR(parada.local->latitude, -15.61, 0.06);
                EXPECT_NEAR(parada.local->longitude, -56.10, 0.06);
                EXPECT_FALSE(parada.endereco.isEmpty());
            }
        }
    for (const mapa::FolhaRomaneio& folha : console::lerFolhasRetorno(pathfind[0])) {
        EXPECT_FALSE(folha.motorista.isEmpty());
        EXPECT_FALSE(folha.transportadora.isEmpty());
    }

    testsupport::FakeInteracao pessoa;
    pessoa.answers.enqueue(true);
    pessoa.answers.enqueue(true);
    EXPECT_EQ(console::desfazerRoteirizado(pathfind[1], 3), console::ResultadoDesfazer::Recusado);
    EXPECT_EQ(console::desfazerRoteirizado(roadnet[0], 5), console::ResultadoDesfazer::Desfeito);
    EXPECT_EQ(retornos(1).size(), 2);
    EXPECT_TRUE(retornos(5).isEmpty());
}

} // namespace
