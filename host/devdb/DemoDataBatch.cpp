/*
 * Collects rows in memory and sends them as multi-row inserts. add() checks and queues a row and
 * calls write() the moment a block is full; finish() sends the remainder. The SQL text and the
 * bound values meet through placeholder names built once in the constructor, so statement() and
 * write() must index them in the same way.
 */
#include "devdb/DemoDataBatch.h"

#include "db/DbError.h"

#include <algorithm>

namespace devdb::demo {

namespace {
// Bound values per statement: well under SQLite's variable limit, large enough that a block is
// one round trip for hundreds of rows.
constexpr int kValuesPerStatement = 1500;
// Caps narrow tables: 3 columns would allow 500 rows by the value limit, but get 250.
constexpr int kMaxBlockRows = 250;
} // namespace

// A table of 23 columns gets 1500 / 23 = 65 rows per block. The inner max avoids a division by
// zero for an empty column list, and the lower bound of 1 keeps very wide tables working.
RowBatch::RowBatch(db::Connection& connection, QString table, QStringList columns)
    : connection_(connection), table_(std::move(table)), columns_(std::move(columns)),
      blockRows_(std::clamp(kValuesPerStatement / int(std::max<qsizetype>(columns_.size(), 1)), 1,
                            kMaxBlockRows)) {
    placeholders_.reserve(size_t(blockRows_) * columns_.size());
    for (int row = 0; row < blockRows_; ++row)
        for (int column = 0; column < columns_.size(); ++column)
            placeholders_.push_back(QString(":v%1_%2").arg(row).arg(column));
}

// Call this before the first full block is written, because that block's SQL is kept and reused.
RowBatch& RowBatch::expression(const QString& column, const QString& sql) {
    expressionColumns_ << column;
    expressions_ << sql;
    return *this;
}

// A row of the wrong length is refused before it is queued, since write() reads one value per
// column.
void RowBatch::add(const QVariantList& values) {
    if (values.size() != columns_.size())
        throw db::DbError(QString("%1: %2 valores para %3 colunas")
                              .arg(table_)
                              .arg(values.size())
                              .arg(columns_.size()));
    pending_.push_back(values);
    if (int(pending_.size()) == blockRows_)
        write(blockRows_);
}

void RowBatch::finish() {
    if (!pending_.empty())
        write(int(pending_.size()));
}

QString RowBatch::statement(int rows) const {
    QStringList tuples;
    for (int row = 0; row < rows; ++row) {
        QStringList values;
        for (int column = 0; column < columns_.size(); ++column)
            values << placeholders_[size_t(row) * columns_.size() + column];
        values += expressions_;
        tuples << "(" + values.join(", ") + ")";
    }
    return QString("INSERT INTO %1 (%2) VALUES %3")
        .arg(table_, (columns_ + expressionColumns_).join(", "), tuples.join(", "));
}

void RowBatch::write(int rows) {
    // Owns the statement of a short block until exec() has run; query only points at it or at
    // fullBlock_.
    std::unique_ptr<db::Query> partial;
    db::Query* query = nullptr;
    if (rows == blockRows_) {
        if (!fullBlock_)
            fullBlock_ = std::make_unique<db::Query>(statement(rows), connection_);
        query = fullBlock_.get();
    } else {
        partial = std::make_unique<db::Query>(statement(rows), connection_);
        query = partial.get();
    }
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns_.size(); ++column)
            query->bind(placeholders_[size_t(row) * columns_.size() + column],
                        pending_[size_t(row)][column]);
    query->exec();
    written_ += rows;
    // Done after exec(), so if that throws the rows stay pending and are not counted as written.
    pending_.clear();
}

void insertRows(db::Connection& connection, const QString& table, const QStringList& columns,
                const std::vector<QVariantList>& rows) {
    RowBatch batch(connection, table, columns);
    for (const QVariantList& row : rows)
        batch.add(row);
    batch.finish();
}

} // namespace devdb::demo
