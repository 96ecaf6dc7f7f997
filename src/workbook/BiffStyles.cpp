#include "workbook/BiffStyles.h"

#include "workbook/SheetCells.h"

namespace shell::excel {

namespace {

constexpr quint16 styleXfCount = 15; // XF 0 is the Normal style, 1 to 14 the other built-ins
constexpr quint16 defaultCellXf = 15;
constexpr quint16 firstOwnXf = 16;
constexpr quint16 firstUserFormat = 164;
constexpr quint16 regularFontCount = 4; // Excel skips font index 4
constexpr quint16 boldFont = 5;

// Flags of the XF's used-attributes byte.
constexpr quint8 usesNumberFormat = 0x04;
constexpr quint8 usesFont = 0x08;
constexpr quint8 standardStyleAttributes = 0xF4;

QByteArray font(bool bold) {
    ByteWriter out;
    out.u16(200);              // 10 points, in twips
    out.u16(bold ? 1 : 0);     // bold also flagged, as Excel does; not italic nor struck out
    out.u16(0x7FFF);           // automatic colour
    out.u16(bold ? 700 : 400); // weight
    out.u16(0);                // neither superscript nor subscript
    out.u8(0);                 // no underline
    out.u8(2);                 // swiss family
    out.u8(0);                 // ANSI character set
    out.u8(0);
    writeShortUnicodeString(out, u"Arial");
    return out.bytes();
}

QByteArray format(quint16 index, const QString& text) {
    ByteWriter out;
    out.u16(index);
    writeUnicodeString(out, text);
    return out.bytes();
}

QByteArray xf(quint16 font, quint16 numberFormat, bool isStyle, quint8 usedAttributes) {
    ByteWriter out;
    out.u16(font);
    out.u16(numberFormat);
    out.u16(isStyle ? 0xFFF5 : 0x0001); // locked; a style has no parent, a cell the Normal style
    out.u8(0x20);                       // general horizontal, bottom vertical alignment
    out.u8(0);                          // no rotation
    out.u8(0);                          // no indent
    out.u8(usedAttributes);
    out.u32(0);      // no borders
    out.u32(0);      // border colours
    out.u16(0x20C0); // pattern colours: system foreground and background
    return out.bytes();
}

QByteArray normalStyle() {
    ByteWriter out;
    out.u16(0x8000); // built-in style on XF 0
    out.u8(0);       // "Normal"
    out.u8(0xFF);
    return out.bytes();
}

} // namespace

BiffStyles::BiffStyles(const SheetData& sheet) {
    for (const SheetColumn& column : sheet.columns) {
        const QString text = numberFormatOf(column);
        if (text.isEmpty()) {
            columnXf_.append(defaultCellXf);
            continue;
        }
        qsizetype index = formats_.indexOf(text);
        if (index < 0) {
            index = formats_.size();
            formats_.append(text);
        }
        columnXf_.append(quint16(firstOwnXf + 1 + index));
    }
}

quint16 BiffStyles::headerXf() const {
    return firstOwnXf;
}

void BiffStyles::write(BiffStream& out) const {
    writeFonts(out);
    writeFormats(out);
    writeXfs(out);
    out.record(biff::Style, normalStyle());
}

void BiffStyles::writeFonts(BiffStream& out) const {
    for (quint16 i = 0; i < regularFontCount; ++i)
        out.record(biff::Font, font(false));
    out.record(biff::Font, font(true));
}

void BiffStyles::writeFormats(BiffStream& out) const {
    for (qsizetype i = 0; i < formats_.size(); ++i)
        out.record(biff::Format, format(quint16(firstUserFormat + i), formats_[i]));
}

void BiffStyles::writeXfs(BiffStream& out) const {
    out.record(biff::Xf, xf(0, 0, true, 0));
    for (quint16 i = 1; i < styleXfCount; ++i)
        out.record(biff::Xf, xf(0, 0, true, standardStyleAttributes));
    out.record(biff::Xf, xf(0, 0, false, 0));
    out.record(biff::Xf, xf(boldFont, 0, false, usesFont));
    for (qsizetype i = 0; i < formats_.size(); ++i)
        out.record(biff::Xf, xf(0, quint16(firstUserFormat + i), false, usesNumberFormat));
}

} // namespace shell::excel
