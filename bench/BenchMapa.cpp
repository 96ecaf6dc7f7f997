// The route map of a manifest whose stored drawing has 3 000 000 points: the time to decode it
// and to write the SVG and the PNG, the files' sizes and the heap the process holds at its peak
// of each step (the drawing's own text excluded).
#include "Medida.h"

#include "console/MapaRota.h"
#include "mapa/DesenhoMapa.h"
#include "support/Polyline.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

QTextStream saida(stdout);

mapa::MapaRomaneio mapaDoTrajeto(const QVector<mapa::PontoGeografico>& trajeto) {
    mapa::MapaRomaneio mapa;
    mapa.romaneio = 1;
    mapa.placa = "ABC-1234";
    mapa.paradas = {{1, 1, "CLIENTE", trajeto.front()}, {2, 2, "CLIENTE", trajeto.back()}};
    mapa.trajeto = trajeto;
    return mapa;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    constexpr qint64 kPontos = 3000000;
    const QString desenho = testsupport::polylineLonga(kPontos);
    saida << "Drawing of " << kPontos << " points, " << desenho.size() << " characters\n";

    const long long antes = memoriaEmUso();
    QVector<mapa::PontoGeografico> trajeto;
    const Medida decodificar = medir([&] { trajeto = console::decodificarPolyline(desenho); });
    saida << "decode: " << decodificar.texto() << ", " << trajeto.size() << " points kept, "
          << (memoriaEmUso() - antes) / 1024 << " KiB held\n";

    QTemporaryDir pasta;
    const mapa::MapaRomaneio mapa = mapaDoTrajeto(trajeto);
    for (const char* extensao : {"svg", "png"}) {
        const QString caminho = pasta.filePath(QString("mapa.") + extensao);
        const Medida gravar = medir([&] { mapa::gravarMapas({mapa}, caminho); });
        saida << extensao << ": " << gravar.texto() << ", " << QFileInfo(caminho).size() / 1024
              << " KiB\n";
    }
    saida.flush();
    return 0;
}
