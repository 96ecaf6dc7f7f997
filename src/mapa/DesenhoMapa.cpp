/*
 * Draws a manifest's map on a painter and writes several maps into one picture. desenharMapa lays
 * out title, frame and side list, and builds a Projecao that places the route, the stops and the
 * scale inside the frame. gravarMapas measures each map first, sums the heights for the picture's
 * size and draws with those same heights. Measuring and drawing take the list's lines from one
 * function, so they must keep using the same font. An error leaves by exception before the
 * QSaveFile is committed, so an existing file keeps its content.
 */
#include "mapa/DesenhoMapa.h"

#include "mapa/Projecao.h"
#include "shell/ArquivoComum.h"
#include "shell/Erro.h"
#include "shell/MotivoSistema.h"
#include "shell/Textos.h"
#include "text/TextUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace mapa {

namespace {

// Pixels. kLarguraLista is the strip at the right kept for the list. kMargem separates the frame
// from the outermost points and must stay above kRaioParada, or a stop at the edge would have its
// circle cross the frame.
constexpr double kLarguraLista = 230;
constexpr double kAlturaTitulo = 28;
constexpr double kMargem = 36;
constexpr double kRaioParada = 11;

// Gives "Romaneio 15 - ABC1234", or "Romaneio 15" alone when there is no plate.
QString titulo(const mapa::MapaRomaneio& mapa) {
    QString texto = shell::tr("Romaneio %1").arg(mapa.romaneio);
    if (!mapa.placa.isEmpty())
        texto += " - " + shell::UmaLinha(mapa.placa);
    return texto;
}

// A stop without an order is numbered by its position: ordem 0 at index 2 gives 3. The circles and
// the side list both take their number here, so they agree.
int numeroDaParada(const mapa::MapaRomaneio& mapa, int indice) {
    const int ordem = mapa.paradas.at(indice).ordem;
    return ordem > 0 ? ordem : indice + 1;
}

void desenharTrajeto(QPainter& p, const mapa::MapaRomaneio& mapa, const Projecao& proj) {
    QPainterPath caminho;
    const bool desenhado = !mapa.trajeto.isEmpty();
    QVector<mapa::PontoGeografico> pontos = mapa.trajeto;
    if (!desenhado)
        for (const mapa::ParadaMapa& parada : mapa.paradas)
            if (parada.local)
                pontos.append(*parada.local);
    // A point within half a pixel of the one before adds nothing the picture can show.
    QPointF anterior;
    for (int i = 0; i < pontos.size(); ++i) {
        const QPointF ponto = proj.ponto(pontos.at(i));
        if (i == 0)
            caminho.moveTo(ponto);
        else if ((ponto - anterior).manhattanLength() >= 0.5 || i == pontos.size() - 1)
            caminho.lineTo(ponto);
        else
            continue;
        // Moves on just for points that were drawn. With points 0.2 pixels apart in a row the
        // third, at 0.6, is drawn; comparing with the skipped neighbour instead would drop them
        // all up to the last, which is drawn at any distance.
        anterior = ponto;
    }
    QPen caneta(QColor(30, 90, 200), desenhado ? 3 : 2, desenhado ? Qt::SolidLine : Qt::DashLine);
    p.setPen(caneta);
    // The frame's brush is still set, and drawPath would fill the area the route encloses with it.
    p.setBrush(Qt::NoBrush);
    p.drawPath(caminho);
}

// Draws in list order, so a later circle covers an earlier one where they overlap. Stops without
// coordinates are skipped but keep their index, so the numbers of the others do not shift.
void desenharParadas(QPainter& p, const mapa::MapaRomaneio& mapa, const Projecao& proj) {
    QFont fonte = p.font();
    fonte.setPixelSize(11);
    fonte.setBold(true);
    p.setFont(fonte);
    for (int i = 0; i < mapa.paradas.size(); ++i) {
        if (!mapa.paradas.at(i).local)
            continue;
        const QPointF centro = proj.ponto(*mapa.paradas.at(i).local);
        const QRectF circulo(centro.x() - kRaioParada, centro.y() - kRaioParada, 2 * kRaioParada,
                             2 * kRaioParada);
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(QColor(200, 40, 40));
        p.drawEllipse(circulo);
        p.setPen(Qt::white);
        p.drawText(circulo, Qt::AlignCenter, QString::number(numeroDaParada(mapa, i)));
    }
}

void desenharEscala(QPainter& p, const Projecao& proj, const QRectF& area) {
    // The bar may take up to a quarter of the frame: with a frame 662 wide, at most 165.5 pixels.
    const Escala escala = proj.escala(area.width() / 4);
    const QPointF inicio(area.left() + 12, area.bottom() - 14);
    const QPointF fim = inicio + QPointF(escala.pixels, 0);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(inicio, fim);
    p.drawLine(inicio, inicio - QPointF(0, 6));
    p.drawLine(fim, fim - QPointF(0, 6));
    QFont fonte = p.font();
    fonte.setPixelSize(11);
    fonte.setBold(false);
    p.setFont(fonte);
    // The box is 40 pixels wider than the bar, which leaves room for a label longer than a short
    // bar.
    p.drawText(QRectF(inicio.x(), inicio.y() - 22, escala.pixels + 40, 14), Qt::AlignLeft,
               escala.texto);
}

// The arrow needs no Projecao, since north is up in every map; it is drawn even when no stop has
// coordinates.
void desenharNorte(QPainter& p, const QRectF& area) {
    const QPointF ponta(area.right() - 24, area.top() + 10);
    // Tip, right corner, notch and left corner, in outline order.
    QPolygonF seta{ponta, ponta + QPointF(8, 24), ponta + QPointF(0, 18), ponta + QPointF(-8, 24)};
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::black);
    p.drawPolygon(seta);
    QFont fonte = p.font();
    fonte.setPixelSize(13);
    fonte.setBold(true);
    p.setFont(fonte);
    p.drawText(QRectF(ponta.x() - 10, ponta.y() + 26, 20, 16), Qt::AlignCenter, shell::tr("N"));
}

// alturaDoMapa and desenharListaSemCoordenadas share both values; a line height changed in just
// one of them would cut the list or leave a gap.
constexpr double kAlturaLinha = 15;
constexpr double kTopoLista = 20; // below the list's heading

// Fixes the size and weight and keeps the rest of the caller's font, so the painter's title or
// label size has no effect on the list.
QFont fonteDaLista(QFont fonte, bool negrito) {
    fonte.setPixelSize(11);
    fonte.setBold(negrito);
    return fonte;
}

// The text broken into lines no wider than `largura`: at word boundaries, inside a word too long
// for a line.
QStringList quebrar(const QString& texto, const QFont& fonte, double largura) {
    QTextLayout layout(texto, fonte);
    QTextOption opcao;
    opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(opcao);
    QStringList linhas;
    layout.beginLayout();
    for (QTextLine linha = layout.createLine(); linha.isValid(); linha = layout.createLine()) {
        // Setting the width is what decides how many characters the line takes, so it must come
        // before textStart and textLength are read.
        linha.setLineWidth(largura);
        linhas << texto.mid(linha.textStart(), linha.textLength()).trimmed();
    }
    layout.endLayout();
    return linhas;
}

// The lines of the list of stops without coordinates: number, order and whole client name.
QStringList linhasSemCoordenadas(const mapa::MapaRomaneio& mapa, const QFont& fonte) {
    QStringList linhas;
    // The 12 pixels taken off the width cover the indent of 8 used in drawing, with 4 to spare. A
    // long client name gives several lines, so there can be more lines than stops.
    for (int i = 0; i < mapa.paradas.size(); ++i)
        if (!mapa.paradas.at(i).local)
            linhas << quebrar(QString("%1. %2 - %3")
                                  .arg(numeroDaParada(mapa, i))
                                  .arg(mapa.paradas.at(i).pedido)
                                  .arg(shell::UmaLinha(mapa.paradas.at(i).cliente)),
                              fonte, kLarguraLista - 12);
    return linhas;
}

void desenharListaSemCoordenadas(QPainter& p, const mapa::MapaRomaneio& mapa, const QRectF& area) {
    const QStringList linhas = linhasSemCoordenadas(mapa, fonteDaLista(p.font(), false));
    // When no stop lacks coordinates the heading is left out too.
    if (linhas.isEmpty())
        return;
    p.setFont(fonteDaLista(p.font(), true));
    p.setPen(Qt::black);
    p.drawText(QRectF(area.left() + 8, area.top(), area.width() - 8, 16), Qt::AlignLeft,
               shell::tr("Paradas sem coordenadas:"));
    // Back to the weight the lines were broken with; in bold they could be wider than their box.
    p.setFont(fonteDaLista(p.font(), false));
    double y = area.top() + kTopoLista;
    for (const QString& linha : linhas) {
        p.drawText(QRectF(area.left() + 8, y, area.width() - 8, kAlturaLinha - 1), Qt::AlignLeft,
                   linha);
        y += kAlturaLinha;
    }
}

} // namespace

void desenharMapa(QPainter& p, const mapa::MapaRomaneio& mapa, const QRectF& area) {
    // Paired with the restore at the end, so the caller gets back its font, pen, brush and render
    // hints.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(area, Qt::white);
    QFont fonte = p.font();
    fonte.setPixelSize(15);
    fonte.setBold(true);
    p.setFont(fonte);
    p.setPen(Qt::black);
    p.drawText(QRectF(area.left() + 8, area.top() + 4, area.width() - 16, kAlturaTitulo - 4),
               Qt::AlignLeft | Qt::AlignVCenter, titulo(mapa));
    // With an area of 900 by 600 at the origin the frame starts at (4, 28) and is 662 by 568; the
    // list then runs from x = 670 to 900.
    const QRectF quadro(area.left() + 4, area.top() + kAlturaTitulo,
                        area.width() - kLarguraLista - 8, area.height() - kAlturaTitulo - 4);
    p.setPen(QPen(QColor(160, 160, 160), 1));
    p.setBrush(QColor(244, 241, 232));
    p.drawRect(quadro);
    // The points get the frame less 36 pixels on each side, 590 by 496 in the same example.
    const Projecao proj(mapa, quadro.adjusted(kMargem, kMargem, -kMargem, -kMargem));
    if (proj.vazia()) {
        p.setPen(Qt::black);
        p.drawText(quadro, Qt::AlignCenter, shell::tr("Nenhuma parada com coordenadas."));
    } else {
        // The stops come after the route, so the line does not run over their numbers.
        desenharTrajeto(p, mapa, proj);
        desenharParadas(p, mapa, proj);
        desenharEscala(p, proj, quadro);
    }
    desenharNorte(p, quadro);
    desenharListaSemCoordenadas(
        p, mapa, QRectF(quadro.right() + 4, quadro.top(), kLarguraLista, quadro.height()));
    p.restore();
}

// With 36 lines the list needs 28 + 20 + 540 + 8 = 596 and the map stays 600 high; with 40 lines
// it needs 656 and the map grows to that.
int alturaDoMapa(const mapa::MapaRomaneio& mapa, const QFont& fonte) {
    const qsizetype linhas = linhasSemCoordenadas(mapa, fonteDaLista(fonte, false)).size();
    const double lista = kAlturaTitulo + kTopoLista + kAlturaLinha * double(linhas) + 8;
    return std::max(kTamanhoMapa.height(), int(std::ceil(lista)));
}

namespace {

// The height of each manifest's map in the file, measured once for the size and the drawing.
QVector<int> alturasDosMapas(const QVector<mapa::MapaRomaneio>& mapas) {
    QVector<int> alturas;
    for (const mapa::MapaRomaneio& mapa : mapas)
        alturas << alturaDoMapa(mapa, QFont());
    return alturas;
}

// alturas must have one entry per map, in the same order; each map starts where the one before
// ends.
void desenharTodos(QPainter& p, const QVector<mapa::MapaRomaneio>& mapas,
                   const QVector<int>& alturas) {
    int y = 0;
    for (int i = 0; i < mapas.size(); ++i) {
        desenharMapa(p, mapas.at(i), QRectF(0, y, kTamanhoMapa.width(), alturas.at(i)));
        y += alturas.at(i);
    }
}

QSize tamanhoTotal(const QVector<int>& alturas) {
    // Heights of 600, 656 and 600 give 1856. With no maps the sum is 0, and the minimum yields a
    // blank page instead of a picture without height.
    return {kTamanhoMapa.width(),
            std::max(std::accumulate(alturas.begin(), alturas.end(), 0), kTamanhoMapa.height())};
}

// Ends by exception, so the code after a call can count on the step before it having worked.
[[noreturn]] void falhaGravacao(const QString& caminho, const QString& motivo) {
    throw shell::Erro(shell::tr("Não foi possível gravar o mapa em %1: %2")
                          .arg(QDir::toNativeSeparators(caminho), motivo));
}

} // namespace

void gravarMapas(const QVector<mapa::MapaRomaneio>& mapas, const QString& caminho) {
    // In lower case, so MAPA.PNG is taken as well.
    const QString extensao = QFileInfo(caminho).suffix().toLower();
    if (extensao != "svg" && extensao != "png")
        throw shell::Erro(shell::tr("O mapa é gravado em .svg ou .png: %1")
                              .arg(QDir::toNativeSeparators(caminho)));
    // A regular file, new or replaced: a folder, a pipe or a device is refused before anything
    // is drawn.
    shell::exigirArquivoComum(caminho);
    // Writes to a temporary file that replaces the target at commit; when an exception destroys it
    // first, the temporary file is discarded.
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly))
        falhaGravacao(caminho, shell::motivoDoSistema(arquivo.errorString()));
    const QVector<int> alturas = alturasDosMapas(mapas);
    const QSize tamanho = tamanhoTotal(alturas);
    if (extensao == "svg") {
        QSvgGenerator svg;
        svg.setOutputDevice(&arquivo);
        svg.setSize(tamanho);
        // One unit of the view box per pixel, so the same drawing coordinates serve the SVG and
        // the PNG.
        svg.setViewBox(QRect(QPoint(0, 0), tamanho));
        svg.setTitle(shell::tr("Mapa da rota"));
        QPainter p;
        if (!p.begin(&svg))
            falhaGravacao(caminho, shell::motivoDoSistema(arquivo.errorString()));
        desenharTodos(p, mapas, alturas);
        // The generator writes the document when painting ends, so this must come before the
        // commit.
        p.end();
    } else {
        QImage imagem(tamanho, QImage::Format_ARGB32);
        // A new QImage has undefined pixels. Each map paints its own background, but with no maps
        // this is all that fills the page.
        imagem.fill(Qt::white);
        QPainter p(&imagem);
        desenharTodos(p, mapas, alturas);
        p.end();
        if (!imagem.save(&arquivo, "PNG"))
            falhaGravacao(caminho, shell::motivoDoSistema(arquivo.errorString()));
    }
    // Also reports an earlier failed write, such as a full disk while the SVG was written:
    // QSaveFile remembers it and refuses to commit.
    if (!arquivo.commit())
        falhaGravacao(caminho, shell::motivoDoSistema(arquivo.errorString()));
}

} // namespace mapa
