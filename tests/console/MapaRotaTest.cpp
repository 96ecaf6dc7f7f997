#include "RoteirizadosFixture.h"

#include "console/MapaRota.h"
#include "db/Query.h"
#include "mapa/DesenhoMapa.h"
#include "shell/Erro.h"
#include "support/Polyline.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gmock/gmock.h>
#include <sys/stat.h>

using mapa::PontoGeografico;

namespace {

QVector<QPair<double, double>> pares(const QVector<PontoGeografico>& pontos) {
    QVector<QPair<double, double>> r;
    for (const PontoGeografico& p : pontos)
        r.append({p.latitude, p.longitude});
    return r;
}

// Three points encoded by hand (values x 1e5, deltas, zig-zag, five-bit chunks from '?'):
// (38.5, -120.2), (40.7, -120.95), (43.252, -126.453).
TEST(MapaRotaTest, DecodesThePlannersPolyline) {
    const QVector<QPair<double, double>> esperado{
        {38.5, -120.2}, {40.7, -120.95}, {43.252, -126.453}};
    EXPECT_EQ(pares(console::decodificarPolyline("_p~iF~ps|U_ulLnnqC_mqNvxq`@")), esperado);
    EXPECT_EQ(pares(console::decodificarPolyline("  _p~iF~ps|U_ulLnnqC_mqNvxq`@\r\n")), esperado);
}

TEST(MapaRotaTest, AnythingElseIsNoDrawing) {
    for (const char* texto :
         {"", "_p~iF", "_p~iF~ps|U_ulL", "_p~iF ~ps|U", "~~~~~~~~~~~~~~~~", "\xc3\xa9?"}) {
        SCOPED_TRACE(texto);
        EXPECT_TRUE(console::decodificarPolyline(QString::fromUtf8(texto)).isEmpty());
    }
}

TEST(MapaRotaTest, CoordinatesAreReadWithEitherDecimalMark) {
    EXPECT_EQ(console::coordenada("-15,601", 90), -15.601);
    EXPECT_EQ(console::coordenada(" -56.09 ", 180), -56.09);
    for (const char* texto : {"", "abc", "91", "nan", "inf"})
        EXPECT_FALSE(console::coordenada(texto, 90)) << texto;
}

mapa::MapaRomaneio mapaDeTresParadas() {
    mapa::MapaRomaneio mapa;
    mapa.romaneio = 100;
    mapa.placa = "ABC-1234";
    mapa.paradas = {{1, 2, "CLIENTE 10", PontoGeografico{-15.60, -56.10}},
                    {2, 1, "CLIENTE 10", PontoGeografico{-15.62, -56.08}},
                    {3, 3, "CLIENTE 11", std::nullopt}};
    return mapa;
}

// The SVG holds the numbered stops, the stop without coordinates listed by number, order and
// client, the scale and the north; the PNG is one picture per manifest.
TEST(MapaRotaTest, WritesTheMapAsSvgOrPng) {
    QTemporaryDir pasta;
    const QString svg = pasta.filePath("mapa.svg");
    mapa::gravarMapas({mapaDeTresParadas()}, svg);
    QFile arquivo(svg);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(arquivo.readAll());
    for (const char* esperado :
         {">1</text>", ">2</text>", ">3. 3 - CLIENTE 11</text>", ">Romaneio 100 - ABC-1234</text>",
          ">N</text>", " m</text>", ">Paradas sem coordenadas:</text>"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado;
    EXPECT_FALSE(texto.contains(">3</text>"));

    const QString png = pasta.filePath("mapa.png");
    mapa::gravarMapas({mapaDeTresParadas(), mapa::MapaRomaneio{101, {}, {}, {}}}, png);
    const QImage imagem(png);
    EXPECT_EQ(imagem.size(), QSize(900, 1200));

    EXPECT_THROW(mapa::gravarMapas({mapaDeTresParadas()}, pasta.filePath("mapa.txt")), shell::Erro);
    EXPECT_THROW(mapa::gravarMapas({mapaDeTresParadas()}, pasta.filePath("nao/existe.png")),
                 shell::Erro);
}

// Control characters of a name or plate are drawn as blanks: the SVG stays well-formed XML.
TEST(MapaRotaTest, ControlCharactersOfTheTextsKeepTheSvgWellFormed) {
    QTemporaryDir pasta;
    const QString svg = pasta.filePath("mapa.svg");
    mapa::MapaRomaneio hostil = mapaDeTresParadas();
    hostil.placa = QString("AB") + QChar(0x01) + "C";
    hostil.paradas[2].cliente = QString("CLI") + QChar(0x07) + "ENTE" + QChar(0x1b) + "X";
    mapa::gravarMapas({hostil}, svg);
    QFile arquivo(svg);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&arquivo);
    while (!xml.atEnd())
        xml.readNext();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    arquivo.seek(0);
    const QString texto = QString::fromUtf8(arquivo.readAll());
    EXPECT_TRUE(texto.contains(">Romaneio 100 - AB C</text>"));
    EXPECT_TRUE(texto.contains(">3. 3 - CLI ENTE X</text>"));
}

// A list of stops without coordinates longer than a map, with a name longer than its width: the
// picture grows and every line is drawn, the long name broken over lines and kept whole.
TEST(MapaRotaTest, NoStopIsCutFromTheListAndLongNamesWrap) {
    QTemporaryDir pasta;
    mapa::MapaRomaneio mapa = mapaDeTresParadas();
    const QString longo = QString("X").repeated(300);
    for (int i = 0; i < 53; ++i)
        mapa.paradas.append({4 + i, 10 + i, i == 52 ? longo : "CLIENTE", std::nullopt});
    const QString svg = pasta.filePath("lista.svg");
    mapa::gravarMapas({mapa}, svg);
    QFile arquivo(svg);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&arquivo);
    QStringList textos;
    int altura = 0;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            if (xml.name() == u"svg")
                altura = xml.attributes().value("viewBox").toString().split(' ').value(3).toInt();
            else if (xml.name() == u"text")
                textos << xml.readElementText();
        }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(altura, 600);
    for (int i = 0; i < 53; ++i)
        EXPECT_TRUE(textos.contains(QString("%1. %2 - CLIENTE").arg(4 + i).arg(10 + i)) || i == 52)
            << i;
    const int inicio = textos.indexOf("56. 62 -");
    ASSERT_GE(inicio, 0);
    EXPECT_EQ(textos.mid(inicio + 1).join(""), longo);
    EXPECT_GT(textos.mid(inicio).size(), 2);

    const QString png = pasta.filePath("lista.png");
    mapa::gravarMapas({mapa}, png);
    EXPECT_GT(QImage(png).height(), 15 * 54);
}

// The map goes into a regular file, new or replaced; a folder or a pipe is refused at once and
// stays what it was.
TEST(MapaRotaTest, OnlyARegularFileIsWritten) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("mapa.svg");
    QFile velho(arquivo);
    ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
    velho.write("velho");
    velho.close();
    mapa::gravarMapas({mapaDeTresParadas()}, arquivo);
    EXPECT_GT(QFileInfo(arquivo).size(), 1000);

    ASSERT_TRUE(QDir(pasta.path()).mkdir("pasta.svg"));
    const QString fifo = pasta.filePath("fifo.png");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& caminho : {pasta.filePath("pasta.svg"), fifo}) {
        SCOPED_TRACE(caminho.toStdString());
        try {
            mapa::gravarMapas({mapaDeTresParadas()}, caminho);
            ADD_FAILURE() << "written";
        } catch (const shell::Erro& erro) {
            EXPECT_TRUE(QString(erro.what()).contains("arquivo comum")) << erro.what();
        }
    }
    EXPECT_TRUE(QFileInfo(pasta.filePath("pasta.svg")).isDir());
    struct stat estado {};
    ASSERT_EQ(stat(QFile::encodeName(fifo).constData(), &estado), 0);
    EXPECT_TRUE(S_ISFIFO(estado.st_mode));
}

// A drawing of 300 000 points keeps its first and last and at most the bound between; the map
// file stays small.
TEST(MapaRotaTest, AHugeDrawingIsKeptToTheBound) {
    const QString desenho = testsupport::polylineLonga(300000);
    EXPECT_EQ(console::decodificarPolyline(testsupport::polylineLonga(3)).size(), 3);
    const QVector<PontoGeografico> lidos = console::decodificarPolyline(desenho);
    EXPECT_LE(lidos.size(), console::kMaximoPontosTrajeto + 1);
    EXPECT_GT(lidos.size(), console::kMaximoPontosTrajeto / 2);
    EXPECT_EQ(lidos.front(), (PontoGeografico{-15.6, -56.1}));
    EXPECT_EQ(lidos.back(), (PontoGeografico{-1553007 / 1e5, -5580001 / 1e5}));

    QTemporaryDir pasta;
    mapa::MapaRomaneio mapa = mapaDeTresParadas();
    mapa.trajeto = lidos;
    mapa::gravarMapas({mapa}, pasta.filePath("grande.svg"));
    EXPECT_LT(QFileInfo(pasta.filePath("grande.svg")).size(), 2 << 20);
}

} // namespace

// The map's data read from the database: stops in loading order at the delivery place, else the
// client's place, and the stored drawing decoded.
class MapaRotaBancoTest : public RoteirizadosFixture {};
KORVA_BOTH_BACKENDS(MapaRotaBancoTest);

TEST_P(MapaRotaBancoTest, ReadsStopsAndDrawingOfEachManifest) {
    rotaDeDoisRomaneios();
    db::execute("UPDATE KORVA_VEN.ROMANEIO SET POLYLINE_ROTEIRIZADOR = :d "
                "WHERE SEQUENCIAL_ROMANEIO = 100",
                {{"d", "_p~iF~ps|U_ulLnnqC_mqNvxq`@"}});
    const QVector<mapa::MapaRomaneio> mapas = console::lerMapasRetorno(1);
    ASSERT_EQ(mapas.size(), 2);
    EXPECT_EQ(mapas[0].romaneio, 100);
    ASSERT_EQ(mapas[0].paradas.size(), 2);
    EXPECT_EQ(mapas[0].paradas[0].pedido, 2);
    EXPECT_EQ(mapas[0].paradas[0].ordem, 1);
    EXPECT_EQ(mapas[0].paradas[0].local, (PontoGeografico{-15.60, -56.10}));
    EXPECT_EQ(mapas[0].paradas[1].pedido, 1);
    EXPECT_EQ(mapas[0].paradas[1].local, (PontoGeografico{-15.62, -56.08}));
    EXPECT_EQ(mapas[0].trajeto.size(), 3);
    EXPECT_EQ(mapas[1].romaneio, 101);
    ASSERT_EQ(mapas[1].paradas.size(), 1);
    EXPECT_EQ(mapas[1].paradas[0].cliente, "CLIENTE 11");
    EXPECT_FALSE(mapas[1].paradas[0].local);
    EXPECT_TRUE(mapas[1].trajeto.isEmpty());
    EXPECT_TRUE(console::lerMapasRetorno(2).isEmpty());
}

// The stop is where the planner was sent: the delivery client of an order billed to another.
TEST_P(MapaRotaBancoTest, AStopStandsAtTheDeliveryClient) {
    rotaDeDoisRomaneios();
    db::execute("UPDATE KORVA_VEN.PEDIDO SET CODIGO_CLIENTE_REMESSA = 10 "
                "WHERE SEQUENCIAL_PEDIDO = 3");
    const QVector<mapa::MapaRomaneio> mapas = console::lerMapasRetorno(1);
    ASSERT_EQ(mapas.size(), 2);
    ASSERT_EQ(mapas[1].paradas.size(), 1);
    EXPECT_EQ(mapas[1].paradas[0].cliente, "CLIENTE 10");
    EXPECT_EQ(mapas[1].paradas[0].local, (PontoGeografico{-15.62, -56.08}));
}
