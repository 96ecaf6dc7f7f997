/*
 * Encodes points as text by writing each coordinate's difference from the previous point, the
 * first one from zero.
 */
#include "support/Polyline.h"

namespace testsupport {

namespace {

void acrescentarValor(QString& texto, qint64 valor) {
    // The sign moves to the lowest bit, so small negatives stay short: 1 becomes 2 and -1 becomes
    // 1.
    quint64 z = valor < 0 ? ~(quint64(valor) << 1) : quint64(valor) << 1;
    // Five bits at a time, lowest first, with 0x20 marking that more follow: 16 becomes 32 and
    // gives "_@".
    while (z >= 0x20) {
        texto += QChar(char16_t((0x20 | (z & 0x1f)) + 63));
        z >>= 5;
    }
    texto += QChar(char16_t(z + 63));
}

} // namespace

QString codificarPolyline(const QVector<QPair<qint64, qint64>>& pontos) {
    QString texto;
    QPair<qint64, qint64> anterior{0, 0};
    for (const auto& ponto : pontos) {
        acrescentarValor(texto, ponto.first - anterior.first);
        acrescentarValor(texto, ponto.second - anterior.second);
        anterior = ponto;
    }
    return texto;
}

QString polylineLonga(qint64 total) {
    QVector<QPair<qint64, qint64>> pontos;
    pontos.reserve(total);
    for (qint64 i = 0; i < total; ++i)
        pontos.append({-1560000 + (i % 1000) * 7, -5610000 + i / 10});
    return codificarPolyline(pontos);
}

} // namespace testsupport
