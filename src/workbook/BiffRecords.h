#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace shell::excel {

class BiffStream;

// Payloads of the fixed-layout BIFF8 records of a one-sheet workbook.
QByteArray bofRecord(quint16 substreamType);
QByteArray codePageRecord(); // UTF-16: every string of the file is Unicode
QByteArray window1Record();
QByteArray dateModeRecord(); // 1900 date system
// The sheet's stream position is patched in afterwards: it is the first four bytes.
QByteArray boundSheetRecord(const QString& name);
QByteArray dimensionsRecord(quint32 rows, quint16 columns);
QByteArray colInfoRecord(quint16 column, double widthInCharacters, quint16 xf);
QByteArray window2Record();

// Cell records, written straight into the sheet's stream: a workbook holds one per cell.
void writeNumberCell(BiffStream& out, quint16 row, quint16 column, quint16 xf, double value);
void writeRkCell(BiffStream& out, quint16 row, quint16 column, quint16 xf, quint32 rk);
void writeLabelSstCell(BiffStream& out, quint16 row, quint16 column, quint16 xf,
                       quint32 stringIndex);

// The 32-bit RK form of a number when it holds it exactly: a 30-bit integer, a 30-bit integer
// of hundredths, or a double whose 34 low bits are zero (either of these divided by 100).
std::optional<quint32> rkValue(double value);

} // namespace shell::excel
