#pragma once

#include "workbook/BiffStream.h"
#include "workbook/SheetData.h"

#include <QStringList>
#include <QVector>

namespace shell::excel {

// The fonts, number formats and cell formats (XF records) of a one-sheet workbook: Excel's
// sixteen standard XFs, a bold one for the header row and one for each number format the columns
// use.
class BiffStyles {
  public:
    explicit BiffStyles(const SheetData& sheet);

    quint16 headerXf() const;
    quint16 cellXf(int column) const { return columnXf_.at(column); }

    // FONT, FORMAT, XF and STYLE records, in the order the workbook globals want them.
    void write(BiffStream& out) const;

  private:
    void writeFonts(BiffStream& out) const;
    void writeFormats(BiffStream& out) const;
    void writeXfs(BiffStream& out) const;

    QStringList formats_; // user-defined number formats, numbered from 164
    QVector<quint16> columnXf_;
};

} // namespace shell::excel
