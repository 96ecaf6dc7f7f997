#include "mapa/FundoMapa.h"
#include "mapa/DesenhoMapa.h"
#include "mapa/Folha.h"
#include "mapa/Projecao.h"
#include "peers/FakeTiles.h"
#include "peers/RawTcpPeer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gmock/gmock.h>

using mapa::PontoGeografico;
using ::testing::HasSubstr;

namespace {

// Three stops a few kilometres apart in Cuiabá, as the demo's routes are.
mapa::MapaRomaneio rotaNaCidade() {
    mapa::MapaRomaneio rota;
    rota.romaneio = 7;
    rota.placa = "QBA-1234";
    rota.paradas = {{1, 11, "SUPERMERCADO BOM PREÇO LTDA", PontoGeografico{-15.6010, -56.0985},
                     "Bom Preço", "Rua Barão de Melgaço, 2150 - Centro Sul - Cuiabá/MT"},
                    {2, 12, "PADARIA PÃO DOURADO LTDA", PontoGeografico{-15.5920, -56.1045},
                     "Pão Dourado", "Avenida Getúlio Vargas, 980 - Goiabeiras - Cuiabá/MT"},
                    {3, 13, "RESTAURANTE CRISTAL LTDA", PontoGeografico{-15.6180, -56.0680},
                     "Cristal", "Avenida Fernando Corrêa da Costa, 3100 - Coxipó - Cuiabá/MT"}};
    return rota;
}

const QRectF kArea(0, 0, 900, 600);

// The tiles go into a cache folder of the test's own.
class FundoMapaTest : public ::testing::Test {
  protected:
    void SetUp() override {
        antigo_ = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache_.path()));
    }
    void TearDown() override { qputenv("XDG_CACHE_HOME", antigo_); }

    static mapa::ServidorTiles servidor(const std::string& modelo) {
        mapa::ServidorTiles s;
        s.modelo = QString::fromStdString(modelo);
        s.atribuicao = peers::FakeTiles::atribuicao;
        s.esperaMs = 800;
        s.prazoMs = 1500;
        return s;
    }
    static QStringList arquivosDoCache(const QString& modelo) {
        return QDir(mapa::pastaDoCache(modelo)).entryList(QDir::Files);
    }

    QTemporaryDir cache_;
    QByteArray antigo_;
};

// A template the map cannot use is refused before anything is asked, with the reason in the
// map's line.
TEST_F(FundoMapaTest, TemplatesAreCheckedBeforeAnyRequest) {
    peers::FakeTiles tiles;
    const QString base = QString::fromStdString(tiles.baseUrl());
    const struct {
        QString modelo;
        const char* motivo;
    } casos[] = {
        {"", "[Mapa] Tiles não está nas configurações."},
        {base + "/tiles/{z}/{x}.png", "não tem {y}"},
        {base + "/tiles/{x}/{y}.png", "não tem {z}"},
        {"ftp://127.0.0.1/{z}/{x}/{y}.png", "não é um endereço http ou https"},
        {"file:///tmp/{z}/{x}/{y}.png", "não é um endereço http ou https"},
        {"http:///{z}/{x}/{y}.png", "não é um endereço http ou https"},
        {base + "/{s}/{z}/{x}/{y}.png", "não é um endereço http ou https"},
    };
    const mapa::MapaRomaneio rota = rotaNaCidade();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.modelo.toStdString());
        const mapa::FundoMapa fundo =
            mapa::carregarFundoDoMapa(rota, kArea, servidor(caso.modelo.toStdString()));
        EXPECT_TRUE(fundo.tiles.isEmpty());
        EXPECT_THAT(fundo.aviso.toStdString(), HasSubstr("Mapa sem fundo: "));
        EXPECT_THAT(fundo.aviso.toStdString(), HasSubstr(caso.motivo));
    }
    EXPECT_EQ(tiles.requestCount(), 0u);
    EXPECT_TRUE(mapa::motivoModeloInvalido("https://tiles.example/{z}/{x}/{y}.png").isEmpty());
}

// The tiles under the frame come from the server several at once, at the zoom the stops fit,
// and the next map takes them from the cache, whose files are named by numbers only; a cached
// file that is no image is asked again.
TEST_F(FundoMapaTest, TilesComeSeveralAtOnceAndThenFromTheCache) {
    peers::FakeTiles tiles;
    tiles.holdUntilInFlight(3);
    const mapa::MapaRomaneio rota = rotaNaCidade();
    const mapa::ServidorTiles s = servidor(tiles.modelo());
    const mapa::FundoMapa fundo = mapa::carregarFundoDoMapa(rota, kArea, s);
    ASSERT_TRUE(fundo.aviso.isEmpty()) << fundo.aviso.toStdString();
    ASSERT_GE(fundo.tiles.size(), 6);
    EXPECT_GE(fundo.zoom, 12);
    EXPECT_EQ(tiles.requestCount(), std::size_t(fundo.tiles.size()));
    EXPECT_GE(tiles.maxInFlight(), 3u);
    for (const peers::RecordedRequest& pedido : tiles.requests())
        EXPECT_THAT(pedido.path, ::testing::MatchesRegex("/tiles/[0-9]+/[0-9]+/[0-9]+\\.png"));
    for (const mapa::Tile& tile : fundo.tiles)
        EXPECT_EQ(tile.imagem.size(), QSize(256, 256));

    const QStringList arquivos = arquivosDoCache(s.modelo);
    EXPECT_EQ(arquivos.size(), fundo.tiles.size());
    EXPECT_TRUE(arquivos.filter(QRegularExpression("^[0-9]+-[0-9]+-[0-9]+\\.tile$")).size() ==
                arquivos.size());

    tiles.clearRequests();
    QFile estragado(QDir(mapa::pastaDoCache(s.modelo)).filePath(arquivos.front()));
    ASSERT_TRUE(estragado.open(QIODevice::WriteOnly));
    estragado.write("<html>not a tile</html>");
    estragado.close();
    const mapa::FundoMapa deNovo = mapa::carregarFundoDoMapa(rota, kArea, s);
    EXPECT_TRUE(deNovo.aviso.isEmpty());
    EXPECT_EQ(deNovo.tiles.size(), fundo.tiles.size());
    EXPECT_EQ(tiles.requestCount(), 1u);
}

// Drawn over its tiles, the map shows them under the frame and the attribution in its corner;
// without, the plain ground and the reason.
TEST_F(FundoMapaTest, TheMapIsDrawnOverTheTilesWithTheAttribution) {
    peers::FakeTiles tiles;
    const mapa::MapaRomaneio rota = rotaNaCidade();
    const mapa::FundoMapa fundo = mapa::carregarFundoDoMapa(rota, kArea, servidor(tiles.modelo()));
    ASSERT_TRUE(fundo.aviso.isEmpty());
    const auto pintar = [&](const mapa::FundoMapa& f) {
        QImage imagem(kArea.size().toSize(), QImage::Format_ARGB32);
        QPainter p(&imagem);
        mapa::desenharMapa(p, rota, kArea, f);
        return imagem;
    };
    // A point of the frame far from the stops, the scale and the north.
    const QPoint canto(60, 300);
    EXPECT_EQ(pintar({}).pixelColor(canto), QColor(244, 241, 232));
    EXPECT_NE(pintar(fundo).pixelColor(canto), QColor(244, 241, 232));

    QTemporaryDir pasta;
    const QString svg = pasta.filePath("mapa.svg");
    mapa::gravarMapas({rota}, svg, servidor(tiles.modelo()));
    QFile arquivo(svg);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(arquivo.readAll());
    EXPECT_TRUE(texto.contains("<image")) << "no tile drawn";
    for (const char* esperado :
         {">Mapa: korva-peers (desenho próprio)</text>", ">Bom Preço</text>", ">Paradas:</text>",
          ">1. 11 - SUPERMERCADO", ">Avenida Getúlio Vargas, 980 -"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado;
}

// The tiles of a sheet brought in before it is printed: printing it asks the server nothing.
TEST_F(FundoMapaTest, ASheetsTilesAreBroughtInBeforeItIsPrinted) {
    peers::FakeTiles tiles;
    mapa::FolhaRomaneio folha;
    folha.romaneio = 7;
    folha.mapa = rotaNaCidade();
    mapa::carregarTilesDasFolhas({folha}, servidor(tiles.modelo()), mapa::paginaDaFolha());
    const std::size_t pedidos = tiles.requestCount();
    EXPECT_GT(pedidos, 0u);
    QTemporaryDir pasta;
    mapa::gravarFolhasPdf({folha}, pasta.filePath("folha.pdf"), servidor(tiles.modelo()));
    EXPECT_EQ(tiles.requestCount(), pedidos);
}

// A server that answers wrong, slowly or not at all: the map goes without tiles, its line says
// why, and nothing it sent is kept.
TEST_F(FundoMapaTest, ABadServerLeavesTheMapWithoutTilesAndSaysWhy) {
    const mapa::MapaRomaneio rota = rotaNaCidade();
    const auto verificar = [&](const std::string& modelo, const char* motivo) {
        SCOPED_TRACE(motivo);
        const mapa::FundoMapa fundo = mapa::carregarFundoDoMapa(rota, kArea, servidor(modelo));
        EXPECT_TRUE(fundo.tiles.isEmpty());
        EXPECT_THAT(fundo.aviso.toStdString(), HasSubstr(motivo));
        EXPECT_TRUE(arquivosDoCache(QString::fromStdString(modelo)).isEmpty());
    };
    {
        peers::FakeTiles tiles;
        tiles.setRule([](const peers::RecordedRequest&) {
            return peers::ScriptedAnswer{200, "<html>surely a picture</html>", {}, "image/png"};
        });
        verificar(tiles.modelo(), "do servidor de mapas não é uma imagem.");
    }
    {
        peers::FakeTiles tiles;
        tiles.setRule([](const peers::RecordedRequest&) {
            return peers::ScriptedAnswer{500, "oops"};
        });
        verificar(tiles.modelo(), "o servidor de mapas não entregou o tile");
    }
    {
        peers::FakeTiles tiles;
        tiles.setRule([](const peers::RecordedRequest&) {
            return peers::ScriptedAnswer{200, std::string(2 << 20, 'x'), {}, "image/png"};
        });
        verificar(tiles.modelo(), "maior que o limite");
    }
    {
        // Headers at once, then a byte now and then: the whole-tile wait ends it.
        peers::RawTcpPeer gotejando([](peers::RawTcpPeer::Link& link) {
            if (!link.readRequestHead() ||
                !link.send("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\n"
                           "Content-Length: 100000\r\n\r\n"))
                return;
            while (link.send("x") && link.pause(std::chrono::milliseconds(100))) {
            }
        });
        verificar(gotejando.baseUrl() + "/{z}/{x}/{y}.png", "Tempo limite");
    }
    int porta = 0;
    {
        peers::FakeTiles fechado;
        porta = fechado.port();
    }
    verificar("http://127.0.0.1:" + std::to_string(porta) + "/{z}/{x}/{y}.png",
              "o servidor de mapas não entregou o tile");
}

} // namespace
