#include "workbook/BiffRecords.h"

#include "workbook/BiffStream.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace shell::excel {

namespace {

constexpr quint16 biff8Version = 0x0600;
constexpr double rkIntegerLimit = 536870912.0; // 2^29
constexpr std::uint64_t rkDroppedBits = 0x3FFFFFFFFull;

// A cell's payload (row, column, XF, value) is assembled on the stack, not in an array of its
// own: a workbook holds one per cell.
template <class Value>
void writeCell(BiffStream& out, quint16 type, std::array<quint16, 3> place, Value value) {
    std::array<char, sizeof(place) + sizeof(Value)> payload;
    qToLittleEndian<quint16>(place.data(), qsizetype(place.size()), payload.data());
    qToLittleEndian(value, payload.data() + sizeof(place));
    out.record(type, QByteArrayView(payload.data(), qsizetype(payload.size())));
}

std::optional<quint32> rkInteger(double value) {
    if (value != std::floor(value) || std::fabs(value) >= rkIntegerLimit)
        return std::nullopt;
    return quint32(qint32(value)) << 2;
}

std::optional<quint32> rkFloat(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    if (bits & rkDroppedBits)
        return std::nullopt;
    return quint32(bits >> 32);
}

} // namespace

QByteArray bofRecord(quint16 substreamType) {
    ByteWriter out;
    out.u16(biff8Version);
    out.u16(substreamType);
    out.u16(0x0DBB); // build
    out.u16(0x07CC); // year of the build
    out.u32(0);      // file history flags
    out.u32(0x0006); // lowest BIFF version that can read the file: BIFF8
    return out.bytes();
}

QByteArray codePageRecord() {
    ByteWriter out;
    out.u16(1200);
    return out.bytes();
}

QByteArray window1Record() {
    ByteWriter out;
    out.u16(0);      // left
    out.u16(0);      // top
    out.u16(0x4000); // width
    out.u16(0x2000); // height
    out.u16(0x0038); // scroll bars and sheet tabs visible
    out.u16(0);      // active sheet
    out.u16(0);      // first visible tab
    out.u16(1);      // selected sheets
    out.u16(0x0258); // tab bar width ratio
    return out.bytes();
}

QByteArray dateModeRecord() {
    ByteWriter out;
    out.u16(0);
    return out.bytes();
}

QByteArray boundSheetRecord(const QString& name) {
    ByteWriter out;
    out.u32(0); // stream position of the sheet's BOF
    out.u8(0);  // visible
    out.u8(0);  // worksheet
    writeShortUnicodeString(out, name);
    return out.bytes();
}

QByteArray dimensionsRecord(quint32 rows, quint16 columns) {
    ByteWriter out;
    out.u32(0);
    out.u32(rows);
    out.u16(0);
    out.u16(columns);
    out.u16(0);
    return out.bytes();
}

QByteArray colInfoRecord(quint16 column, double widthInCharacters, quint16 xf) {
    ByteWriter out;
    out.u16(column);
    out.u16(column);
    out.u16(quint16(std::lround(std::min(widthInCharacters, 255.0) * 256)));
    out.u16(xf);
    out.u16(0); // not hidden, no outline
    out.u16(0);
    return out.bytes();
}

QByteArray window2Record() {
    ByteWriter out;
    out.u16(0x06B6); // grid, headers, zeros, outline symbols, selected, shown in page view
    out.u16(0);      // top row
    out.u16(0);      // left column
    out.u16(0x40);   // gridline colour: automatic
    out.u16(0);
    out.u16(0); // zoom of the page break preview: default
    out.u16(0); // zoom of the normal view: default
    out.u32(0);
    return out.bytes();
}

void writeNumberCell(BiffStream& out, quint16 row, quint16 column, quint16 xf, double value) {
    writeCell(out, biff::Number, {row, column, xf}, std::bit_cast<quint64>(value));
}

void writeRkCell(BiffStream& out, quint16 row, quint16 column, quint16 xf, quint32 rk) {
    writeCell(out, biff::Rk, {row, column, xf}, rk);
}

void writeLabelSstCell(BiffStream& out, quint16 row, quint16 column, quint16 xf,
                       quint32 stringIndex) {
    writeCell(out, biff::LabelSst, {row, column, xf}, stringIndex);
}

std::optional<quint32> rkValue(double value) {
    constexpr quint32 integerFlag = 0x2;
    constexpr quint32 hundredthsFlag = 0x1;
    if (auto rk = rkInteger(value))
        return *rk | integerFlag;
    if (auto rk = rkFloat(value))
        return *rk;
    const double hundredths = value * 100;
    if (auto rk = rkInteger(hundredths); rk && double(qint32(hundredths)) / 100 == value)
        return *rk | integerFlag | hundredthsFlag;
    if (auto rk = rkFloat(hundredths); rk && hundredths / 100 == value)
        return *rk | hundredthsFlag;
    return std::nullopt;
}

} // namespace shell::excel
