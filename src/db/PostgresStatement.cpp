#include "db/PostgresStatement.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Dialect.h"

#include <QDateTime>
#include <QSqlDriver>
#include <cmath>
#include <libpq-fe.h>

namespace db {

namespace {

// Type identifiers of the server's built-in types (pg_type.oid).
enum Oid : unsigned {
    Bool = 16,
    Bytea = 17,
    Int8 = 20,
    Int2 = 21,
    Int4 = 23,
    Regproc = 24,
    OidType = 26,
    Xid = 28,
    Cid = 29,
    Float4 = 700,
    Float8 = 701,
    Date = 1082,
    Time = 1083,
    Timestamp = 1114,
    TimestampTz = 1184,
    TimeTz = 1266,
    Numeric = 1700
};

// A type not listed is read as text. Numeric becomes a double, so digits beyond a double's
// precision are lost.
QMetaType::Type typeOf(unsigned oid) {
    switch (oid) {
    case Bool:
        return QMetaType::Bool;
    case Int8:
        return QMetaType::LongLong;
    case Int2:
    case Int4:
    case Regproc:
    case OidType:
    case Xid:
    case Cid:
        return QMetaType::Int;
    case Float4:
    case Float8:
    case Numeric:
        return QMetaType::Double;
    case Date:
        return QMetaType::QDate;
    case Time:
    case TimeTz:
        return QMetaType::QTime;
    case Timestamp:
    case TimestampTz:
        return QMetaType::QDateTime;
    case Bytea:
        return QMetaType::QByteArray;
    default:
        return QMetaType::QString;
    }
}

// Gives -1 as soon as a character is not a digit, which no valid number here can be, so the caller
// can tell a failure from 0.
int digits(const char* c, int from, int count) {
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        if (c[i] < '0' || c[i] > '9')
            return -1;
        value = value * 10 + (c[i] - '0');
    }
    return value;
}

// "YYYY-MM-DD HH:MM:SS" (a timestamp(0) in the ISO date style) without a time zone.
bool wholeSecondStamp(const char* c, int length, qint64& stamp) {
    // The length is tested first, so the fixed positions after it lie inside the cell. A stamp
    // with a fraction, or "infinity", fails here and readCell falls back to driverValue.
    if (length != 19 || c[4] != '-' || c[7] != '-' || c[10] != ' ' || c[13] != ':' || c[16] != ':')
        return false;
    const int p[6] = {digits(c, 0, 4),  digits(c, 5, 2),  digits(c, 8, 2),
                      digits(c, 11, 2), digits(c, 14, 2), digits(c, 17, 2)};
    for (int part : p)
        if (part < 0)
            return false;
    const QDate date(p[0], p[1], p[2]);
    const QTime time(p[3], p[4], p[5]);
    // Digits in the right places may still be no date: "2023-02-30 10:00:00" is refused here.
    if (!date.isValid() || !time.isValid())
        return false;
    stamp = Dialect::packStamp(date, time);
    return true;
}

// A number of the text format read from its bytes, without decoding them first.
QVariant numberValue(QMetaType::Type type, const char* text, int length) {
    // The array borrows the cell's bytes without copying, so it must not outlive this call; only
    // converted numbers are returned.
    const QByteArray bytes = QByteArray::fromRawData(text, length);
    switch (type) {
    case QMetaType::LongLong: // the driver reads a bigint without sign as unsigned
        if (text[0] == '-')
            return bytes.toLongLong();
        return bytes.toULongLong();
    case QMetaType::Int:
        return bytes.toInt();
    default:
        if (bytes == "Infinity")
            return qInf();
        if (bytes == "-Infinity")
            return -qInf();
        if (bytes == "NaN")
            return qQNaN();
        return bytes.toDouble();
    }
}

// As the driver reads a value of the type (text format).
QVariant driverValue(QMetaType::Type type, unsigned oid, const char* text, int length) {
    switch (type) {
    case QMetaType::Bool:
        return text[0] == 't';
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Double:
        return numberValue(type, text, length);
    default:
        break;
    }
    const QString string = QString::fromUtf8(text, length);
    switch (type) {
    case QMetaType::QDate:
        return QDate::fromString(string, Qt::ISODate);
    case QMetaType::QTime:
        return QTime::fromString(string, Qt::ISODate);
    case QMetaType::QDateTime: {
        QString iso = string;
        // An offset given in hours only is completed with minutes: "2024-03-05 10:00:00-03" gets
        // ":00" and ends in "-03:00". In "+05:30" the third character from the end is a colon, so
        // it is left alone.
        if (oid == TimestampTz && !iso.endsWith('Z') && iso.size() > 3 &&
            (iso.at(iso.size() - 3) == '+' || iso.at(iso.size() - 3) == '-'))
            iso += ":00";
        return QDateTime::fromString(iso, Qt::ISODate);
    }
    case QMetaType::QByteArray: {
        size_t size = 0;
        unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &size);
        // Copies the bytes, because libpq allocated the buffer and it is released on the next
        // line.
        const QByteArray value(reinterpret_cast<const char*>(bytes), qsizetype(size));
        PQfreemem(bytes);
        return value;
    }
    default:
        return string;
    }
}

// A value as the server reads it from text. A whole number held as a double is written without
// an exponent ("1000000", not "1e+06"), which an integer column accepts.
QByteArray asText(const QVariant& value) {
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? "true" : "false";
    if (value.typeId() == QMetaType::Double) {
        const double d = value.toDouble();
        // Below 9e15 a double still holds each whole number exactly (the limit is 2^53, about
        // 9.007e15), so the conversion to qint64 loses nothing.
        if (std::isfinite(d) && d == std::trunc(d) && std::abs(d) < 9e15)
            return QByteArray::number(qint64(d));
    }
    return value.toString().toUtf8();
}

// NULL as Qt's drivers take it: a null variant, a null text or bytes, an invalid date or time.
bool nulo(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString().isNull();
    case QMetaType::QByteArray:
        return value.toByteArray().isNull();
    case QMetaType::QDate:
        return !value.toDate().isValid();
    case QMetaType::QTime:
        return !value.toTime().isValid();
    case QMetaType::QDateTime:
        return !value.toDateTime().isValid();
    default:
        return value.isNull();
    }
}

} // namespace

QString numberPlaceholders(const QString& sql, QStringList& names) {
    QString out;
    out.reserve(sql.size());
    bool quoted = false;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (c == '\'')
            quoted = !quoted;
        const bool cast = c == ':' && (i + 1 < sql.size() && sql[i + 1] == ':');
        if (cast) {
            out += "::";
            ++i;
            continue;
        }
        const bool starts = !quoted && c == ':' && i + 1 < sql.size() &&
                            (sql[i + 1].isLetterOrNumber() || sql[i + 1] == '_');
        if (!starts) {
            out += c;
            continue;
        }
        qsizetype end = i + 1;
        while (end < sql.size() && (sql[end].isLetterOrNumber() || sql[end] == '_'))
            ++end;
        const QString name = sql.mid(i + 1, end - i - 1).toUpper();
        if (!names.contains(name))
            names << name;
        out += "$" + QString::number(names.indexOf(name) + 1);
        i = end - 1;
    }
    return out;
}

// Gives null when the session is closed or not PostgreSQL, and Pipeline then runs its statements
// one by one.
PGconn* PostgresStatement::handle(Connection& connection) {
    if (!connection.isConnected() || connection.database().driverName() != "QPSQL")
        return nullptr;
    const QVariant native = connection.database().driver()->handle();
    // Qt names the type after the struct behind libpq's typedef.
    if (qstrcmp(native.typeName(), "PGconn*") != 0 && qstrcmp(native.typeName(), "pg_conn*") != 0)
        return nullptr;
    // The variant stores the pointer itself, so its data is the address of a PGconn*.
    return *static_cast<PGconn* const*>(native.constData());
}

PostgresParameters::PostgresParameters(const QString& sql, const QVariantMap& bound,
                                       const Dialect& dialect) {
    QStringList names;
    text = numberPlaceholders(sql, names).toUtf8();
    QVariantMap byName;
    for (auto it = bound.begin(); it != bound.end(); ++it)
        byName[it.key().toUpper().remove(':')] = dialect.toBind(it.value());
    data.reserve(size_t(names.size()));
    for (const QString& name : names) {
        const QVariant value = byName.value(name);
        const bool bytes = value.typeId() == QMetaType::QByteArray;
        const bool isNull = value.isNull() || nulo(value);
        data.push_back(isNull ? QByteArray() : bytes ? value.toByteArray() : asText(value));
        values.push_back(isNull ? nullptr : data.back().constData());
        lengths.push_back(int(data.back().size()));
        formats.push_back(bytes ? 1 : 0);
    }
}

PostgresStatement::PostgresStatement(PGconn* database, const QString& sql,
                                     const QVariantMap& values, const Dialect& dialect) {
    const PostgresParameters p(sql, values, dialect);
    result_ = PQexecParams(database, p.text.constData(), p.count(), nullptr, p.values.data(),
                           p.lengths.data(), p.formats.data(), 0);
    const ExecStatusType status = PQresultStatus(result_);
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
        const QString error =
            QString::fromUtf8(result_ ? PQresultErrorMessage(result_) : PQerrorMessage(database))
                .trimmed();
        PQclear(result_);
        result_ = nullptr;
        throw DbError(error, PQstatus(database) == CONNECTION_BAD);
    }
}

QVariant PostgresStatement::firstValue() const {
    if (PQntuples(result_) == 0 || PQnfields(result_) == 0)
        return {};
    DatasetColumn column;
    const unsigned oid = PQftype(result_, 0);
    readCell(column, 0, 0, oid, typeOf(oid));
    return column.value(0);
}

PostgresStatement::~PostgresStatement() {
    if (result_)
        PQclear(result_);
}

QStringList PostgresStatement::columnNames() const {
    QStringList names;
    for (int c = 0; c < PQnfields(result_); ++c)
        names << QString::fromUtf8(PQfname(result_, c)).toUpper();
    return names;
}

// Row by row, as the result holds its cells, so that each row is read while it is in cache.
int PostgresStatement::readInto(std::vector<DatasetColumn>& columns) {
    const int rows = PQntuples(result_);
    const int count = int(columns.size());
    std::vector<unsigned> oids(static_cast<size_t>(count));
    std::vector<QMetaType::Type> types(static_cast<size_t>(count));
    // Types belong to the column, so they are looked up once and not for each cell.
    for (int c = 0; c < count; ++c) {
        oids[size_t(c)] = PQftype(result_, c);
        types[size_t(c)] = typeOf(oids[size_t(c)]);
        columns[size_t(c)].reserve(rows);
    }
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < count; ++c)
            readCell(columns[size_t(c)], r, c, oids[size_t(c)], types[size_t(c)]);
    return rows;
}

void PostgresStatement::readCell(DatasetColumn& column, int row, int c, unsigned oid,
                                 QMetaType::Type type) const {
    if (PQgetisnull(result_, row, c)) {
        // The null carries the column's type, so an empty cell still tells what kind of value it
        // would hold.
        column.append(QVariant(QMetaType(type)));
        return;
    }
    const char* text = PQgetvalue(result_, row, c);
    const int length = PQgetlength(result_, row, c);
    qint64 stamp = 0;
    // Only timestamps without a zone take the packed path; one with a zone has an offset that
    // driverValue must read.
    if (oid == Timestamp && wholeSecondStamp(text, length, stamp))
        column.appendStamp(stamp);
    else if (type == QMetaType::QString)
        column.appendUtf8Text(text, length);
    else
        column.append(driverValue(type, oid, text, length));
}

} // namespace db
