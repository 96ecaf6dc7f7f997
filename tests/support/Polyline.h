#pragma once

#include <QPair>
#include <QString>
#include <QVector>

namespace testsupport {

// A planner's drawing in the encoding it stores, from points in hundred-thousandths of a degree
// (latitude, longitude).
QString codificarPolyline(const QVector<QPair<qint64, qint64>>& pontos);

// A drawing of `total` points zig-zagging over a few kilometres, as a long route's GPS trace.
QString polylineLonga(qint64 total);

} // namespace testsupport
