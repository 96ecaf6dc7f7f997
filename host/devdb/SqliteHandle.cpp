#include "devdb/SqliteHandle.h"

#include "db/DbError.h"

#include <QDateTime>
#include <sqlite3.h>

namespace devdb::sqlite {

namespace {

class Statement {
  public:
    Statement(sqlite3* db, const QString& sql, const QVariantList& args) : db_(db) {
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt_, nullptr) !=
            SQLITE_OK)
            fail();
        for (int i = 0; i < args.size(); ++i)
            bind(i + 1, args[i]);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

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
        int rc = SQLITE_OK;
        if (value.isNull()) {
            rc = sqlite3_bind_null(stmt_, index);
        } else {
            switch (value.typeId()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
                rc = sqlite3_bind_int64(stmt_, index, value.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(stmt_, index, value.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray bytes = value.toByteArray();
                rc = sqlite3_bind_blob(stmt_, index, bytes.constData(), int(bytes.size()),
                                       SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::QDateTime:
                rc = bindText(index, value.toDateTime().toString("yyyy-MM-dd HH:mm:ss"));
                break;
            default:
                rc = bindText(index, value.toString());
            }
        }
        if (rc != SQLITE_OK)
            fail();
    }

    int bindText(int index, const QString& text) {
        const QByteArray utf8 = text.toUtf8();
        return sqlite3_bind_text(stmt_, index, utf8.constData(), int(utf8.size()),
                                 SQLITE_TRANSIENT);
    }

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

} // namespace

QVariant toVariant(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_value_int64(value)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(value));
    case SQLITE_TEXT:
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
    while (statement.step()) {
    }
}

QVariant Handle::value(const QString& sql, const QVariantList& args) const {
    Statement statement(db_, sql, args);
    return statement.step() ? statement.row().value(0) : QVariant();
}

std::vector<QVariantList> Handle::rows(const QString& sql, const QVariantList& args) const {
    Statement statement(db_, sql, args);
    std::vector<QVariantList> result;
    while (statement.step())
        result.push_back(statement.row());
    return result;
}

void Handle::atomically(const std::function<void()>& work) const {
    exec("SAVEPOINT KORVA_PROGRAMA");
    try {
        work();
    } catch (...) {
        exec("ROLLBACK TO KORVA_PROGRAMA");
        exec("RELEASE KORVA_PROGRAMA");
        throw;
    }
    exec("RELEASE KORVA_PROGRAMA");
}

} // namespace devdb::sqlite
