#pragma once

#include "db/Dialect.h"

namespace db {

// PostgreSQL: real schemas, sequences and PL/pgSQL host programs; native timestamps.
class PostgresDialect : public Dialect {
  public:
    QString name() const override { return "postgresql"; }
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
};

} // namespace db
