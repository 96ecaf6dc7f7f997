#include "mapa/DesenhoMapa.h"

#include "mapa/Legenda.h"
#include "mapa/Projecao.h"
#include "shell/ArquivoComum.h"
#include "shell/Erro.h"
#include "shell/MotivoSistema.h"
#include "shell/Textos.h"
#include "text/TextUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace mapa {

namespace {

constexpr double kAlturaTitulo = 28;
constexpr double kMargem = 36;
constexpr double kRaioParada = 11;
constexpr double kLarguraRotulo = 150;

// Gives "Romaneio 15 - ABC1234", or "Romaneio 15" alone when there is no plate.
QString titulo(const mapa::MapaRomaneio& mapa) {
    QString texto = shell::tr("Romaneio %1").arg(mapa.romaneio);
    if (!mapa.placa.isEmpty())
        texto += " - " + shell::UmaLinha(mapa.placa);
    return texto;
}

QFont fonteDe(QFont fonte, int pixels, bool negrito) {
    fonte.setPixelSize(pixels);
    fonte.setBold(negrito);
    return fonte;
}

// The frame the map is drawn in, left of the legend, and the part of it the stops are fitted
// into.
QRectF quadroDe(const QRectF& area) {
    return {area.left() + 4, area.top() + kAlturaTitulo, area.width() - kLarguraLegenda - 8,
            area.height() - kAlturaTitulo - 4};
}

Projecao projecaoDe(const mapa::MapaRomaneio& mapa, const QRectF& quadro) {
    return Projecao(mapa, quadro.adjusted(kMargem, kMargem, -kMargem, -kMargem));
}

void desenharTiles(QPainter& p, const mapa::FundoMapa& fundo) {
    for (const mapa::Tile& tile : fundo.tiles) {
        const QRectF lugar(tile.xy.x() * double(kLadoTile) - fundo.origem.x(),
                           tile.xy.y() * double(kLadoTile) - fundo.origem.y(), kLadoTile,
                           kLadoTile);
        p.drawImage(lugar, tile.imagem);
    }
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
        anterior = ponto;
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 200), desenhado ? 7 : 5, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.drawPath(caminho);
    p.setPen(QPen(QColor(30, 90, 200), desenhado ? 4 : 2, desenhado ? Qt::SolidLine : Qt::DashLine,
                  Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(caminho);
}

// The client's short name beside the stop (right of it, else left when the frame ends first), on
// a light plate that keeps it readable over the tiles.
void desenharRotulo(QPainter& p, const QPointF& centro, const QString& nome, const QRectF& quadro) {
    const QFontMetricsF medidas(p.font());
    const QString texto = medidas.elidedText(shell::UmaLinha(nome), Qt::ElideRight, kLarguraRotulo);
    if (texto.isEmpty())
        return;
    QRectF placa(centro.x() + kRaioParada + 3, centro.y() - 8, medidas.horizontalAdvance(texto) + 8,
                 16);
    if (placa.right() > quadro.right() - 2)
        placa.moveRight(centro.x() - kRaioParada - 3);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(QColor(255, 255, 255, 225));
    p.drawRoundedRect(placa, 3, 3);
    p.setPen(Qt::black);
    p.drawText(placa, Qt::AlignCenter, texto);
}

void desenharParadas(QPainter& p, const mapa::MapaRomaneio& mapa, const Projecao& proj,
                     const QRectF& quadro) {
    for (int i = 0; i < mapa.paradas.size(); ++i) {
        const mapa::ParadaMapa& parada = mapa.paradas.at(i);
        if (!parada.local)
            continue;
        const QPointF centro = proj.ponto(*parada.local);
        p.setFont(fonteDe(p.font(), 11, false));
        desenharRotulo(p, centro, parada.nomeCurto.isEmpty() ? parada.cliente : parada.nomeCurto,
                       quadro);
        const QRectF circulo(centro.x() - kRaioParada, centro.y() - kRaioParada, 2 * kRaioParada,
                             2 * kRaioParada);
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(QColor(200, 40, 40));
        p.drawEllipse(circulo);
        p.setFont(fonteDe(p.font(), 11, true));
        p.setPen(Qt::white);
        p.drawText(circulo, Qt::AlignCenter, QString::number(numeroDaParada(mapa, i)));
    }
}

void desenharEscala(QPainter& p, const Projecao& proj, const QRectF& area) {
    const Escala escala = proj.escala(area.width() / 4);
    const QPointF inicio(area.left() + 12, area.bottom() - 14);
    const QPointF fim = inicio + QPointF(escala.pixels, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawRect(QRectF(inicio.x() - 6, inicio.y() - 24, escala.pixels + 12, 30));
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(inicio, fim);
    p.drawLine(inicio, inicio - QPointF(0, 6));
    p.drawLine(fim, fim - QPointF(0, 6));
    p.setFont(fonteDe(p.font(), 11, false));
    p.drawText(QRectF(inicio.x(), inicio.y() - 22, escala.pixels + 40, 14), Qt::AlignLeft,
               escala.texto);
}

void desenharNorte(QPainter& p, const QRectF& area) {
    const QPointF ponta(area.right() - 24, area.top() + 10);
    QPolygonF seta{ponta, ponta + QPointF(8, 24), ponta + QPointF(0, 18), ponta + QPointF(-8, 24)};
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(Qt::black);
    p.drawPolygon(seta);
    p.setFont(fonteDe(p.font(), 13, true));
    p.setPen(Qt::black);
    p.drawText(QRectF(ponta.x() - 10, ponta.y() + 26, 20, 16), Qt::AlignCenter, shell::tr("N"));
}

// The attribution of the tiles, or why there are none, in the frame's lower right corner.
void desenharRodape(QPainter& p, const mapa::FundoMapa& fundo, const QRectF& quadro) {
    const QString texto = fundo.aviso.isEmpty() ? fundo.atribuicao : fundo.aviso;
    if (texto.isEmpty())
        return;
    p.setFont(fonteDe(p.font(), 10, false));
    const QFontMetricsF medidas(p.font());
    const QString linha = medidas.elidedText(texto, Qt::ElideRight, quadro.width() - 8);
    const double largura = medidas.horizontalAdvance(linha) + 8;
    const QRectF lugar(quadro.right() - largura, quadro.bottom() - 15, largura, 15);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 210));
    p.drawRect(lugar);
    p.setPen(fundo.aviso.isEmpty() ? QColor(60, 60, 60) : QColor(150, 30, 30));
    p.drawText(lugar, Qt::AlignCenter, linha);
}

} // namespace

void desenharMapa(QPainter& p, const mapa::MapaRomaneio& mapa, const QRectF& area,
                  const mapa::FundoMapa& fundo) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.fillRect(area, Qt::white);
    p.setFont(fonteDe(p.font(), 15, true));
    p.setPen(Qt::black);
    p.drawText(QRectF(area.left() + 8, area.top() + 4, area.width() - 16, kAlturaTitulo - 4),
               Qt::AlignLeft | Qt::AlignVCenter, titulo(mapa));
    const QRectF quadro = quadroDe(area);
    p.setPen(QPen(QColor(160, 160, 160), 1));
    p.setBrush(QColor(244, 241, 232));
    p.drawRect(quadro);
    const Projecao proj = projecaoDe(mapa, quadro);
    p.save();
    p.setClipRect(quadro);
    if (fundo.serve(proj))
        desenharTiles(p, fundo);
    if (proj.vazia()) {
        p.setPen(Qt::black);
        p.drawText(quadro, Qt::AlignCenter, shell::tr("Nenhuma parada com coordenadas."));
    } else {
        desenharTrajeto(p, mapa, proj);
        desenharParadas(p, mapa, proj, quadro);
        desenharEscala(p, proj, quadro);
    }
    desenharNorte(p, quadro);
    desenharRodape(p, fundo, quadro);
    p.restore();
    desenharLegenda(p, mapa,
                    QRectF(quadro.right() + 4, quadro.top(), kLarguraLegenda, quadro.height()));
    p.restore();
}

mapa::FundoMapa carregarFundoDoMapa(const mapa::MapaRomaneio& mapa, const QRectF& area,
                                    const mapa::ServidorTiles& servidor) {
    const QRectF quadro = quadroDe(area);
    return carregarFundo(servidor, projecaoDe(mapa, quadro), quadro);
}

int alturaDoMapa(const mapa::MapaRomaneio& mapa, const QFont& fonte) {
    const double lista = kAlturaTitulo + alturaDaLegenda(mapa, fonte) + 8;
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

QVector<QRectF> areasDosMapas(const QVector<int>& alturas) {
    QVector<QRectF> areas;
    int y = 0;
    for (int altura : alturas) {
        areas << QRectF(0, y, kTamanhoMapa.width(), altura);
        y += altura;
    }
    return areas;
}

void desenharTodos(QPainter& p, const QVector<mapa::MapaRomaneio>& mapas,
                   const QVector<QRectF>& areas, const QVector<mapa::FundoMapa>& fundos) {
    for (int i = 0; i < mapas.size(); ++i)
        desenharMapa(p, mapas.at(i), areas.at(i), fundos.at(i));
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

void gravarMapas(const QVector<mapa::MapaRomaneio>& mapas, const QString& caminho,
                 const mapa::ServidorTiles& servidor) {
    const QString extensao = QFileInfo(caminho).suffix().toLower();
    if (extensao != "svg" && extensao != "png")
        throw shell::Erro(shell::tr("O mapa é gravado em .svg ou .png: %1")
                              .arg(QDir::toNativeSeparators(caminho)));
    // A regular file, new or replaced: a folder, a pipe or a device is refused before anything
    // is drawn.
    shell::exigirArquivoComum(caminho);
    const QVector<int> alturas = alturasDosMapas(mapas);
    const QVector<QRectF> areas = areasDosMapas(alturas);
    QVector<mapa::FundoMapa> fundos;
    for (int i = 0; i < mapas.size(); ++i)
        fundos << carregarFundoDoMapa(mapas.at(i), areas.at(i), servidor);
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly))
        falhaGravacao(caminho, shell::motivoDoSistema(arquivo.errorString()));
    const QSize tamanho = tamanhoTotal(alturas);
    if (extensao == "svg") {
        QSvgGenerator svg;
        svg.setOutputDevice(&arquivo);
        svg.setSize(tamanho);
        svg.setViewBox(QRect(QPoint(0, 0), tamanho));
        svg.setTitle(shell::tr("Mapa da rota"));
        QPainter p;
        if (!p.begin(&svg))
            falhaGravacao(caminho, shell::motivoDoSistema(arquivo.errorString()));
        desenharTodos(p, mapas, areas, fundos);
        p.end();
    } else {
        QImage imagem(tamanho, QImage::Format_ARGB32);
        imagem.fill(Qt::white);
        QPainter p(&imagem);
        desenharTodos(p, mapas, areas, fundos);
        p.end();
        if (!imagem.save(&arquivo, "PNG"))
            falhaGravacao(caminho, shell::motivoDoSistema(arquivo.errorString()));
    }
    if (!arquivo.commit())
        falhaGravacao(caminho, shell::motivoDoSistema(arquivo.errorString()));
}

} // namespace mapa
