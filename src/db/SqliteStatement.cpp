/*
 * Runs a statement through the sqlite3 C interface and moves its rows into dataset columns. The
 * constructor compiles and binds, readInto() steps to the end and the destructor finalizes the
 * statement. columnNames() needs only the compiled statement, so it can be called before
 * readInto() to prepare the columns. The database handle is borrowed and must stay open while the
 * object lives.
 */
#include "db/SqliteStatement.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/SqliteDialect.h"

#include <QSqlDriver>
#include <sqlite3.h>

namespace db {

sqlite3* SqliteStatement::handle(Connection& connection) {
    if (!connection.isConnected() || connection.database().driverName() != "QSQLITE")
        return nullptr;
    const QVariant native = connection.database().driver()->handle();
    // The type name is compared before the cast below. The QVariant holds the pointer itself, so
    // constData() is a pointer to that pointer and is dereferenced once.
    if (qstrcmp(native.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(native.constData());
}

SqliteStatement::SqliteStatement(sqlite3* database, const QString& sql, const QVariantMap& values,
                                 const Dialect& dialect)
    : database_(database) {
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(database_, text.constData(), int(text.size()), &statement_, nullptr) !=
        SQLITE_OK)
        throw DbError(QString::fromUtf8(sqlite3_errmsg(database_)));
    for (auto it = values.begin(); it != values.end(); ++it)
        bind(it.key(), dialect.toBind(it.value()));
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

void SqliteStatement::bind(const QString& name, const QVariant& value) {
    const int index = sqlite3_bind_parameter_index(
        statement_, (name.startsWith(':') ? name : ":" + name).toUtf8().constData());
    // A value whose name is not in the SQL is ignored. A placeholder that gets no value stays
    // NULL, as SQLite defines.
    if (index == 0)
        return;
    int rc = SQLITE_OK;
    // Nulls are handled before the switch, so a null of a numeric type is not bound as 0.
    if (value.isNull()) {
        rc = sqlite3_bind_null(statement_, index);
    } else {
        switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::Bool:
            rc = sqlite3_bind_int64(statement_, index, value.toLongLong());
            break;
        case QMetaType::Double:
            rc = sqlite3_bind_double(statement_, index, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            // SQLITE_TRANSIENT makes SQLite take its own copy, needed because the local buffer is
            // gone before the statement is stepped.
            rc = sqlite3_bind_blob(statement_, index, bytes.constData(), int(bytes.size()),
                                   SQLITE_TRANSIENT);
            break;
        }
        // Types not listed above go as their text, among them unsigned 64-bit numbers and the
        // dates toBind() has already turned into text.
        default: {
            const QByteArray text = value.toString().toUtf8();
            rc = sqlite3_bind_text(statement_, index, text.constData(), int(text.size()),
                                   SQLITE_TRANSIENT);
        }
        }
    }
    if (rc != SQLITE_OK)
        throw DbError(QString::fromUtf8(sqlite3_errmsg(database_)));
}

QStringList SqliteStatement::columnNames() const {
    QStringList names;
    for (int c = 0; c < sqlite3_column_count(statement_); ++c)
        names << QString::fromUtf8(sqlite3_column_name(statement_, c)).remove('"').toUpper();
    return names;
}

void SqliteStatement::appendCell(DatasetColumn& column, int index) {
    // The type is that of this cell and not of the declared column, so one column may receive
    // different kinds from row to row.
    switch (sqlite3_column_type(statement_, index)) {
    case SQLITE_INTEGER:
        column.append(qlonglong(sqlite3_column_int64(statement_, index)));
        return;
    case SQLITE_FLOAT:
        column.append(sqlite3_column_double(statement_, index));
        return;
    case SQLITE_NULL:
        column.append(QVariant(QMetaType::fromType<QString>()));
        return;
    case SQLITE_BLOB:
        column.append(QByteArray(static_cast<const char*>(sqlite3_column_blob(statement_, index)),
                                 sqlite3_column_bytes(statement_, index)));
        return;
    default: {
        // The text is asked for before its length, so that the length counts the bytes of the
        // UTF-8 form. The pointer holds only until the next step.
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
        const int bytes = sqlite3_column_bytes(statement_, index);
        qint64 stamp = 0;
        if (SqliteDialect::readStampUtf8(text, bytes, stamp))
            column.appendStamp(stamp);
        else
            column.appendUtf8Text(text, bytes);
    }
    }
}

int SqliteStatement::readInto(std::vector<DatasetColumn>& columns) {
    int rows = 0;
    int rc = SQLITE_ROW;
    // The vector's size decides how many cells are read per row, so it must not exceed the number
    // of result columns.
    const int count = int(columns.size());
    while ((rc = sqlite3_step(statement_)) == SQLITE_ROW) {
        for (int c = 0; c < count; ++c)
            appendCell(columns[size_t(c)], c);
        ++rows;
    }
    // The loop also ends on an error, such as a busy database; rows appended before it remain in
    // the columns.
    if (rc != SQLITE_DONE)
        throw DbError(QString::fromUtf8(sqlite3_errmsg(database_)));
    return rows;
}

} // namespace db
