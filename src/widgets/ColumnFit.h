#pragma once

#include <QFontMetrics>

namespace widgets {

class ColumnSet;

// The width a grid column opens with: its caption and the widest value among a sample of its
// rows, so a list of many thousand rows opens as fast as a short one. Texts are capped (their
// full value shows as a tooltip); dates and numbers are never cut, whatever row holds the
// widest.
class ColumnFit {
  public:
    static constexpr int kSampleRows = 500;
    static constexpr int kTextCapChars = 40;

    ColumnFit(const ColumnSet& columns, int rows, const QFontMetrics& cells, int padding)
        : columns_(columns), rows_(rows), cells_(cells), padding_(padding) {}

    // At least headerWidth, the room the caption needs.
    int width(int column, int headerWidth) const;

  private:
    QVector<int> sample() const;
    bool holdsText(int column, const QVector<int>& rows) const;
    QVector<int> widestNumberOrDate(int column) const;
    int widestText(int column, const QVector<int>& rows) const;

    const ColumnSet& columns_;
    int rows_;
    QFontMetrics cells_;
    int padding_;
};

} // namespace widgets
