/*
 * Runs a Python script in a separate process and turns the JSON it prints into what tests ask
 * about a workbook or one stream of a compound file. Both entry points share one runner and differ
 * in the mode word they pass first. A failed run is recorded as a test failure and yields an empty
 * object, so the calling test carries on with default values.
 */
#include "support/WorkbookReader.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <gtest/gtest.h>

namespace exceltest {

namespace {

// python3-xlrd belongs to the distribution's interpreter, which may not be first on the PATH.
QString python() {
    // An empty variable counts as unset.
    const QString chosen = qEnvironmentVariable("KORVA_PYTHON");
    if (!chosen.isEmpty())
        return chosen;
    return QFile::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3")
                                             : QStringLiteral("python3");
}

QJsonObject runReader(const QStringList& arguments) {
    QProcess reader;
    reader.start(python(),
                 QStringList{QStringLiteral(KORVA_SOURCE_DIR "/tests/support/read_workbook.py")} +
                     arguments);
    const bool finished = reader.waitForFinished(180000);
    const QByteArray output = reader.readAllStandardOutput();
    // The exit code means something only after a normal exit, so a crash is tested for first.
    if (!finished || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
        ADD_FAILURE() << "xlrd could not read " << arguments.join(' ').toStdString() << ": "
                      << reader.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(output).object();
}

} // namespace

QString ReadWorkbook::date(int row, int column) const {
    const QJsonArray parts = value(row, column).toArray();
    // Six parts run from year to second: 2024, 12, 13, 8, 30, 0 gives "2024-12-13 08:30:00".
    if (parts.size() != 6)
        return {};
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", parts[0].toInt(), parts[1].toInt(),
                             parts[2].toInt(), parts[3].toInt(), parts[4].toInt(),
                             parts[5].toInt());
}

ReadWorkbook readWorkbook(const QString& path) {
    return ReadWorkbook(runReader({QStringLiteral("book"), path}));
}

ReadStream readStream(const QString& path, const QString& streamName) {
    const QJsonObject json = runReader({QStringLiteral("stream"), path, streamName});
    // The default size of -1 keeps a failed read distinct from a stream of zero bytes.
    if (json.isEmpty())
        return {};
    return {json["size"].toInteger(), json["sha256"].toString()};
}

} // namespace exceltest
