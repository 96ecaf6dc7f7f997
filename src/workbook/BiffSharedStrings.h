#pragma once

#include "workbook/BiffStream.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace shell::excel {

// The workbook's shared string table: every text cell refers to its string by index (LABELSST).
class BiffSharedStrings {
  public:
    // The index of `text`, added on first use; every call counts as one cell referring to it.
    quint32 indexOf(const QString& text);

    // The SST record with its CONTINUE records, then EXTSST, at the end of `out`. A string that
    // does not fit in the current record goes on in the next one, after a new flags byte.
    void write(BiffStream& out) const;

  private:
    QStringList strings_;
    QHash<QString, quint32> index_;
    quint32 references_ = 0;
};

} // namespace shell::excel
