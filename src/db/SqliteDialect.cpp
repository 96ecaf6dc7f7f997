#include "db/SqliteDialect.h"

#include <QDateTime>
#include <QRegularExpression>

namespace db {

namespace {
const char* const kStoredFormat = "yyyy-MM-dd HH:mm:ss";
}

QString SqliteDialect::nextValue(const QString& sequence) const {
    return QString("KORVA_NEXTVAL('%1')").arg(sequence.toUpper());
}

QString SqliteDialect::serverTime() const {
    return "KORVA_SYSDATE()";
}

QString SqliteDialect::sessionUser() const {
    return "KORVA_USER()";
}

QString SqliteDialect::truncDay(const QString& expr) const {
    return QString("strftime('%Y-%m-%d 00:00:00', %1)").arg(expr);
}

QString SqliteDialect::addDays(const QString& expr, int days) const {
    return QString("strftime('%Y-%m-%d %H:%M:%S', %1, '%2 days')")
        .arg(expr)
        .arg(days >= 0 ? "+" + QString::number(days) : QString::number(days));
}

QString SqliteDialect::program(const QString& qualifiedName) const {
    return QString(qualifiedName).replace('.', '_').toUpper();
}

QString SqliteDialect::callProgram(const QString& qualifiedName,
                                   const std::vector<std::pair<QString, QString>>& args) const {
    QStringList values;
    for (const auto& arg : args)
        values << arg.second;
    return "SELECT " + program(qualifiedName) + "(" + values.join(", ") + ")";
}

QString SqliteDialect::numberToText(const QString& expr) const {
    return QString("CAST(CAST(%1 AS INTEGER) AS TEXT)").arg(expr);
}

QString SqliteDialect::enableRole(const QString&) const {
    return {};
}

QVariant SqliteDialect::toBind(const QVariant& value) const {
    if (value.isNull())
        return value;
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().toString(kStoredFormat);
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().startOfDay().toString(kStoredFormat);
    return value;
}

QVariant SqliteDialect::fromRead(const QVariant& value) const {
    if (value.typeId() != QMetaType::QString)
        return value;
    static const QRegularExpression stamp(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}$)");
    const QString text = value.toString();
    if (text.size() == 19 && stamp.match(text).hasMatch()) {
        const QDateTime dt = QDateTime::fromString(text, kStoredFormat);
        if (dt.isValid())
            return dt;
    }
    return value;
}

} // namespace db
