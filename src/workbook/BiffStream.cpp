/*
 * Frames payloads as records and turns texts into the counted character strings they contain.
 * Callers build a payload first and pass it on whole, because the length goes out ahead of the
 * data. A text's width is chosen once for the whole string, so a single character above 0xFF makes
 * all of them take two bytes.
 */
#include "workbook/BiffStream.h"

#include <QtEndian>

#include <array>
#include <stdexcept>

namespace shell::excel {

namespace {

void writeCountedString(ByteWriter& out, QStringView text, bool wideCount) {
    const bool highByte = !fitsOneByte(text);
    if (wideCount)
        out.u16(quint16(text.size()));
    else
        out.u8(quint8(text.size()));
    out.u8(highByte ? 1 : 0);
    out.raw(biffCharacters(text, highByte));
}

} // namespace

void BiffStream::record(quint16 type, QByteArrayView payload) {
    // Checked before anything is appended, so a throw leaves the stream as it was.
    if (payload.size() > maxPayload)
        throw std::length_error("BIFF record longer than 8224 bytes");
    std::array<quint16, 2> header{type, quint16(payload.size())};
    qToLittleEndian<quint16>(header.data(), qsizetype(header.size()), header.data());
    out_.raw(QByteArrayView(reinterpret_cast<const char*>(header.data()), sizeof(header)));
    out_.raw(payload);
}

bool fitsOneByte(QStringView text) {
    for (QChar c : text)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

QByteArray biffCharacters(QStringView text, bool highByte) {
    QByteArray bytes;
    bytes.reserve(text.size() * (highByte ? 2 : 1));
    for (QChar c : text) {
        // Without `highByte` the upper half is dropped, so test with fitsOneByte first; with it,
        // U+20AC becomes AC 20.
        bytes.append(char(c.unicode() & 0xFF));
        if (highByte)
            bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

void writeUnicodeString(ByteWriter& out, QStringView text) {
    writeCountedString(out, text.left(0xFFFF), true);
}

void writeShortUnicodeString(ByteWriter& out, QStringView text) {
    writeCountedString(out, text.left(0xFF), false);
}

} // namespace shell::excel
