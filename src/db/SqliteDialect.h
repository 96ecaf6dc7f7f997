#pragma once

#include "db/Dialect.h"

namespace db {

// SQLite: schemas are attached databases; host programs are functions registered on the
// connection by the host; dates are ISO text "YYYY-MM-DD HH:MM:SS".
class SqliteDialect : public Dialect {
  public:
    QString name() const override { return "sqlite"; }
    QString nextValue(const QString& sequence) const override;
    QString serverTime() const override;
    QString sessionUser() const override;
    QString truncDay(const QString& expr) const override;
    QString addDays(const QString& expr, int days) const override;
    QString program(const QString& qualifiedName) const override;
    QString programCall(const QString& qualifiedName, const ProgramArgs& args) const override;
    QString numberToText(const QString& expr) const override;
    QString fixedDecimals(const QString& expr, int decimals) const override;
    QString divide(const QString& a, const QString& b) const override;
    QString dayText(const QString& expr) const override;
    QString enableRole() const override;
    QString transactionLock(int kind, const QString& placeholder) const override;
    QString sessionLock(int kind, const QString& placeholder) const override;
    QString sessionUnlock(int kind, const QString& placeholder) const override;
    QString trySessionLock(int kind, const QString& placeholder) const override;
    QString databaseFile() const override;
    QString jsonRows(const QString& placeholder, const QString& alias,
                     const JsonColumns& columns) const override;
    QVariant toBind(const QVariant& value) const override;
    QVariant fromRead(const QVariant& value) const override;
    bool readStamp(const QVariant& value, qint64& stamp) const override;
    // The same for a text as SQLite's own interface gives it.
    static bool readStampUtf8(const char* text, int bytes, qint64& stamp);
};

} // namespace db
