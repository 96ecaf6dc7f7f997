#include "workbook/XlsWriter.h"

#include "workbook/BiffWorkbook.h"
#include "workbook/CompoundFile.h"
#include "workbook/SheetRules.h"

#include <QSaveFile>

#include <algorithm>

namespace shell {

namespace {

const excel::SheetLimits xlsLimits{QStringLiteral("XLS"), 65536, 256};
const QString workbookStreamName = QStringLiteral("Workbook");

// A stream this short would belong in the compound file's mini stream; zeros after the last
// record keep it in regular sectors, and readers stop at the EOF record.
constexpr qsizetype smallestStream = 4096;

void save(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        excel::failToWrite(path, file.errorString());
    if (file.write(content) != content.size() || !file.commit())
        excel::failToWrite(path, file.errorString());
}

} // namespace

void writeXls(const QString& path, const SheetData& sheet) {
    excel::checkFits(sheet, xlsLimits);
    const excel::BiffWorkbook book = excel::biffWorkbook(sheet);
    const QByteArray padding(std::max<qsizetype>(smallestStream - book.size(), 0), '\0');
    save(path, excel::compoundFile(workbookStreamName, {book.globals, book.worksheet, padding}));
}

} // namespace shell
