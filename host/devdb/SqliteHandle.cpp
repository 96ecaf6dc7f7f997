/*
 * Runs SQL directly on a native SQLite connection for the host functions and converts values
 * between Qt and SQLite. Handle's methods each create a Statement, which prepares the text and
 * binds the arguments, then step it as far as they need. toStored maps a QVariant to a storage
 * kind for binding and for function results, and toVariant does the reverse for arguments and
 * columns. The two are not exact inverses: a date is stored as text and comes back as a string, a
 * bool as an integer.
 */
#include "devdb/SqliteHandle.h"

#include "db/DbError.h"
#include "db/StoredDate.h"

#include <QDateTime>
#include <sqlite3.h>

namespace devdb::sqlite {

namespace {

// Holds one prepared statement and finalizes it when it goes out of scope. Copying is disabled
// because two owners would finalize the same pointer twice.
class Statement {
  public:
    Statement(sqlite3* db, const QString& sql, const QVariantList& args) : db_(db) {
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt_, nullptr) !=
            SQLITE_OK)
            fail();
        // SQLite numbers parameters from 1, while the list starts at 0.
        for (int i = 0; i < args.size(); ++i)
            bind(i + 1, args[i]);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // True means a row is ready for row(), false that the statement has finished; other results
    // throw with SQLite's message.
    bool step() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW)
            return true;
        if (rc != SQLITE_DONE)
            fail();
        return false;
    }

    QVariantList row() const {
        QVariantList values;
        for (int i = 0; i < sqlite3_column_count(stmt_); ++i)
            values << toVariant(sqlite3_column_value(stmt_, i));
        return values;
    }

  private:
    [[noreturn]] void fail() const { throw db::DbError(QString::fromUtf8(sqlite3_errmsg(db_))); }

    void bind(int index, const QVariant& value) {
        const StoredValue stored = toStored(value);
        int rc = SQLITE_OK;
        switch (stored.kind) {
        case StoredValue::Kind::Null:
            rc = sqlite3_bind_null(stmt_, index);
            break;
        case StoredValue::Kind::Integer:
            rc = sqlite3_bind_int64(stmt_, index, stored.integer);
            break;
        case StoredValue::Kind::Real:
            rc = sqlite3_bind_double(stmt_, index, stored.real);
            break;
        case StoredValue::Kind::Blob:
            // SQLITE_TRANSIENT has SQLite copy the bytes, since stored ends with bind while the
            // statement is stepped later.
            rc = sqlite3_bind_blob(stmt_, index, stored.bytes.constData(), int(stored.bytes.size()),
                                   SQLITE_TRANSIENT);
            break;
        case StoredValue::Kind::Text:
            rc = sqlite3_bind_text(stmt_, index, stored.bytes.constData(), int(stored.bytes.size()),
                                   SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK)
            fail();
    }

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

} // namespace

StoredValue toStored(const QVariant& value) {
    StoredValue stored;
    // A null value returns the StoredValue as constructed, before its type is looked at.
    if (value.isNull())
        return stored;
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        stored.kind = StoredValue::Kind::Integer;
        stored.integer = value.toLongLong();
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        stored.kind = StoredValue::Kind::Real;
        stored.real = value.toDouble();
        break;
    case QMetaType::QByteArray:
        stored.kind = StoredValue::Kind::Blob;
        stored.bytes = value.toByteArray();
        break;
    case QMetaType::QDateTime:
        stored.kind = StoredValue::Kind::Text;
        // Dates go through db::storedDateText instead of the default branch, whose toString would
        // choose Qt's own format.
        stored.bytes = db::storedDateText(value.toDateTime()).toUtf8();
        break;
    // Strings land here, as do types without a case of their own, in whatever form toString gives
    // them.
    default:
        stored.kind = StoredValue::Kind::Text;
        stored.bytes = value.toString().toUtf8();
    }
    return stored;
}

QVariant toVariant(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_value_int64(value)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(value));
    case SQLITE_TEXT:
        // The byte count is passed along, so text containing a zero character is not cut short.
        // The QString owns its copy and outlives the SQLite value.
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)),
                                          sqlite3_value_bytes(value)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_value_blob(value)),
                                   sqlite3_value_bytes(value)));
    default:
        return QVariant();
    }
}

void Handle::exec(const QString& sql, const QVariantList& args) const {
    Statement statement(db_, sql, args);
    // Steps to the end and discards rows, so a SELECT run for its side effects is completed too.
    while (statement.step()) {
    }
}

QVariant Handle::value(const QString& sql, const QVariantList& args) const {
    Statement statement(db_, sql, args);
    // No row and a NULL in the first column both give a null QVariant; a caller that must tell
    // them apart needs rows(). Further rows are not read.
    return statement.step() ? statement.row().value(0) : QVariant();
}

std::vector<QVariantList> Handle::rows(const QString& sql, const QVariantList& args) const {
    Statement statement(db_, sql, args);
    std::vector<QVariantList> result;
    while (statement.step())
        result.push_back(statement.row());
    return result;
}

// Runs work so that its changes are kept together or undone together. A savepoint, unlike BEGIN,
// also works inside an open transaction, and calls may nest: the repeated name refers to the
// innermost savepoint.
void Handle::atomically(const std::function<void()>& work) const {
    exec("SAVEPOINT KORVA_PROGRAMA");
    try {
        work();
    } catch (...) {
        exec("ROLLBACK TO KORVA_PROGRAMA");
        // ROLLBACK TO undoes the changes but leaves the savepoint open, so it still has to be
        // released before the error is passed on.
        exec("RELEASE KORVA_PROGRAMA");
        throw;
    }
    exec("RELEASE KORVA_PROGRAMA");
}

} // namespace devdb::sqlite
