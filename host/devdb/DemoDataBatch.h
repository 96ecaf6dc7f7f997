#pragma once

#include "db/Connection.h"
#include "db/Query.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <vector>

namespace devdb::demo {

// Rows of one table written through multi-row INSERT statements: the rows are collected and
// sent a block at a time through one prepared statement reused for every full block; the last,
// shorter block gets a statement of its own. Values pass through db::Query::bind, so dates are
// stored the way the dialect stores them. Columns may instead take an SQL expression that is the
// same for every row (the next value of a sequence, for example).
class RowBatch {
  public:
    RowBatch(db::Connection& connection, QString table, QStringList columns);

    // A column whose value is the SQL expression, for every row (not part of add()).
    RowBatch& expression(const QString& column, const QString& sql);

    // One row, values in the order of the columns given to the constructor.
    void add(const QVariantList& values);
    // Writes the rows still collected. Must be called once all rows are added.
    void finish();

    int rowCount() const { return written_ + int(pending_.size()); }

  private:
    QString statement(int rows) const;
    void write(int rows);

    db::Connection& connection_;
    QString table_;
    QStringList columns_;
    QStringList expressionColumns_;
    QStringList expressions_;
    int blockRows_;
    std::vector<QString> placeholders_; // ":vR_C" for every row and column of a full block
    std::unique_ptr<db::Query> fullBlock_;
    std::vector<QVariantList> pending_;
    int written_ = 0;
};

// A small table in one go.
void insertRows(db::Connection& connection, const QString& table, const QStringList& columns,
                const std::vector<QVariantList>& rows);

} // namespace devdb::demo
