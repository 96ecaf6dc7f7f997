#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace shell::excel {

// A compound file (OLE2 structured storage, version 3 with 512-byte sectors) holding one stream
// under the root storage. The stream lives in regular sectors, so it must be at least 4096 bytes
// long (the caller pads a shorter one): this writer builds no mini stream. The sector allocation
// table takes as many sectors as the file needs, listed in the header and, past 109 of them, in
// DIFAT sectors. Throws std::invalid_argument for a stream it cannot store.
// The stream comes in pieces, written one after the other (a workbook's globals and its sheet):
// they are copied once, into the file.
QByteArray compoundFile(const QString& streamName, const QList<QByteArrayView>& stream);

} // namespace shell::excel
