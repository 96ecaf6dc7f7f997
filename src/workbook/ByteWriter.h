#pragma once

#include <QByteArray>
#include <QtEndian>
#include <QtGlobal>

#include <bit>

namespace shell::excel {

// Appends little-endian values to a byte array, the byte order of compound files and BIFF records.
class ByteWriter {
  public:
    void u8(quint8 value) { bytes_.append(char(value)); }
    void u16(quint16 value) { little(value); }
    void u32(quint32 value) { little(value); }
    void f64(double value) { little(std::bit_cast<quint64>(value)); }
    void raw(QByteArrayView data) { bytes_.append(data); }
    void zeros(qsizetype count) { bytes_.append(count, '\0'); }

    // Overwrites four bytes already written at `position`.
    void putU32At(qsizetype position, quint32 value) {
        for (int i = 0; i < 4; ++i)
            bytes_[position + i] = char((value >> (8 * i)) & 0xFF);
    }

    void reserve(qsizetype bytes) { bytes_.reserve(bytes); }
    qsizetype size() const { return bytes_.size(); }
    const QByteArray& bytes() const { return bytes_; }

  private:
    template <class T> void little(T value) {
        char bytes[sizeof(T)];
        qToLittleEndian(value, bytes);
        bytes_.append(bytes, sizeof(T));
    }

    QByteArray bytes_;
};

} // namespace shell::excel
