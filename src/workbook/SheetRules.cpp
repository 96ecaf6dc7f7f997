/*
 * Holds what the workbook writers share: a size check that refuses a table before a file is
 * touched, a clean-up of the sheet name, and the one place that words a failed write. Failures
 * leave as a thrown Erro, so callers have no result to test.
 */
#include "workbook/SheetRules.h"

#include "shell/Erro.h"
#include "shell/MotivoSistema.h"
#include "shell/Textos.h"

#include <QLocale>
#include <QRegularExpression>

namespace shell::excel {

namespace {

constexpr int maxSheetNameLength = 31;

QString count(qsizetype value) {
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(value);
}

} // namespace

void checkFits(const SheetData& sheet, const SheetLimits& limits) {
    // The header takes one row: a limit of 65536 leaves 65535 for data.
    const int maxDataRows = limits.maxRows - 1;
    if (sheet.rowCount() > maxDataRows)
        throw Erro(shell::tr("O grid tem %1 linhas e o formato %2 aceita no máximo %3 linhas "
                             "por planilha. Nada foi gravado.")
                       .arg(count(sheet.rowCount()), limits.format, count(maxDataRows)));
    if (sheet.columns.size() > limits.maxColumns)
        throw Erro(shell::tr("O grid tem %1 colunas e o formato %2 aceita no máximo %3 colunas "
                             "por planilha. Nada foi gravado.")
                       .arg(count(sheet.columns.size()), limits.format, count(limits.maxColumns)));
}

QString sheetNameOf(const SheetData& sheet) {
    static const QRegularExpression forbidden(QStringLiteral("[\\[\\]:*?/\\\\]"));
    QString name = sheet.sheetName;
    name.remove(forbidden);
    name = name.trimmed().left(maxSheetNameLength);
    // Excel refuses an apostrophe at either end of a sheet name. Stripping after the cut to 31
    // also catches one that the cut left last.
    while (name.startsWith(u'\''))
        name.remove(0, 1);
    while (name.endsWith(u'\''))
        name.chop(1);
    return name.isEmpty() ? QStringLiteral("Plan1") : name;
}

void failToWrite(const QString& path, const QString& reason) {
    throw Erro(shell::tr("Não foi possível gravar o arquivo \"%1\": %2")
                   .arg(path, motivoDoSistema(reason)));
}

} // namespace shell::excel
