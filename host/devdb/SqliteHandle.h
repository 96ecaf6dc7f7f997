#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <vector>

struct sqlite3;
struct sqlite3_value;

namespace devdb::sqlite {

// Statements run directly on a connection's native handle, as the host programs registered on
// that connection do. Every failure throws db::DbError with SQLite's text.
class Handle {
  public:
    explicit Handle(sqlite3* db) : db_(db) {}

    void exec(const QString& sql, const QVariantList& args = {}) const;
    // First column of the first row, null when there is none.
    QVariant value(const QString& sql, const QVariantList& args = {}) const;
    std::vector<QVariantList> rows(const QString& sql, const QVariantList& args = {}) const;
    // Runs the work inside a savepoint: all of it or, on an error, none of it.
    void atomically(const std::function<void()>& work) const;

    sqlite3* native() const { return db_; }

  private:
    sqlite3* db_;
};

QVariant toVariant(sqlite3_value* value);

// A Qt value in the form SQLite keeps it: integers, reals, blobs and text; dates as the stored
// date text. Bindings and the results of the registered functions both go through it.
struct StoredValue {
    enum class Kind { Null, Integer, Real, Blob, Text };
    Kind kind = Kind::Null;
    qint64 integer = 0;
    double real = 0;
    QByteArray bytes; // the blob, or the text in UTF-8
};
StoredValue toStored(const QVariant& value);

} // namespace devdb::sqlite
