#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <bit>
#include <cstdint>

namespace shell::excel {

// Appends little-endian values to a byte array, the byte order of compound files and BIFF records.
class ByteWriter {
  public:
    void u8(quint8 value) { bytes_.append(char(value)); }
    void u16(quint16 value) {
        u8(quint8(value & 0xFF));
        u8(quint8(value >> 8));
    }
    void u32(quint32 value) {
        u16(quint16(value & 0xFFFF));
        u16(quint16(value >> 16));
    }
    void f64(double value) {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        u32(quint32(bits & 0xFFFFFFFFu));
        u32(quint32(bits >> 32));
    }
    void raw(const QByteArray& data) { bytes_.append(data); }
    void zeros(qsizetype count) { bytes_.append(count, '\0'); }

    // Overwrites four bytes already written at `position`.
    void putU32At(qsizetype position, quint32 value) {
        for (int i = 0; i < 4; ++i)
            bytes_[position + i] = char((value >> (8 * i)) & 0xFF);
    }

    qsizetype size() const { return bytes_.size(); }
    const QByteArray& bytes() const { return bytes_; }

  private:
    QByteArray bytes_;
};

} // namespace shell::excel
