#pragma once

#include "workbook/ByteWriter.h"

#include <QStringView>

namespace shell::excel {

// Record types of the BIFF8 records this writer produces.
namespace biff {
constexpr quint16 Bof = 0x0809;
constexpr quint16 Eof = 0x000A;
constexpr quint16 CodePage = 0x0042;
constexpr quint16 Window1 = 0x003D;
constexpr quint16 DateMode = 0x0022;
constexpr quint16 Font = 0x0031;
constexpr quint16 Format = 0x041E;
constexpr quint16 Xf = 0x00E0;
constexpr quint16 Style = 0x0293;
constexpr quint16 BoundSheet = 0x0085;
constexpr quint16 Sst = 0x00FC;
constexpr quint16 Continue = 0x003C;
constexpr quint16 ExtSst = 0x00FF;
constexpr quint16 Dimensions = 0x0200;
constexpr quint16 ColInfo = 0x007D;
constexpr quint16 Window2 = 0x023E;
constexpr quint16 Number = 0x0203;
constexpr quint16 Rk = 0x027E;
constexpr quint16 LabelSst = 0x00FD;

// Substream types of a BOF record.
constexpr quint16 GlobalsSubstream = 0x0005;
constexpr quint16 WorksheetSubstream = 0x0010;
} // namespace biff

// A sequence of BIFF records: a two-byte type, a two-byte length and at most 8224 bytes of data.
class BiffStream {
  public:
    static constexpr qsizetype maxPayload = 8224;

    // Throws std::length_error for a payload longer than a record holds.
    void record(quint16 type, QByteArrayView payload);
    void reserve(qsizetype bytes) { out_.reserve(bytes); }
    void putU32At(qsizetype position, quint32 value) { out_.putU32At(position, value); }

    qsizetype size() const { return out_.size(); }
    const QByteArray& bytes() const { return out_.bytes(); }

  private:
    ByteWriter out_;
};

// BIFF8 stores a string's characters one byte each when they all fit ("compressed"), or as
// UTF-16LE (the high-byte flag set).
bool fitsOneByte(QStringView text);
QByteArray biffCharacters(QStringView text, bool highByte);

// A string with a 16-bit character count (XLUnicodeString).
void writeUnicodeString(ByteWriter& out, QStringView text);
// A string with an 8-bit character count (ShortXLUnicodeString), cut at 255 characters.
void writeShortUnicodeString(ByteWriter& out, QStringView text);

} // namespace shell::excel
