#pragma once

#include "db/Connection.h"
#include "db/DbError.h"

#include <QString>
#include <QVariantMap>
#include <vector>

typedef struct pg_conn PGconn;

namespace db {

// The failure of one statement of a pipeline: which one (in the order they were added).
class PipelineError : public DbError {
  public:
    PipelineError(const DbError& error, int index)
        : DbError(error.text(), error.connectionLost()), index_(index) {}
    int index() const { return index_; }

  private:
    int index_;
};

// Statements that only write, queued and run together. On PostgreSQL they go through libpq's
// pipeline mode: sent without waiting for each answer, the answers read at one sync point, so a
// run costs one round trip however many statements it holds. Elsewhere (SQLite, or a session
// busy with another statement) each runs as Query runs it, prepared once per distinct text. Each
// statement keeps its own error: run() throws PipelineError naming the first one that failed.
// Without a transaction of the caller, the run is one unit, so that a failure leaves nothing of
// it (the caller may write again the statements before the failing one): on PostgreSQL it is the
// pipeline's own implicit transaction, elsewhere it opens a transaction. Inside the caller's
// transaction the caller decides.
class Pipeline {
  public:
    // What a caller that queues many statements holds at most before it runs them.
    static constexpr int kBatch = 10000;

    explicit Pipeline(Connection& connection = Connection::dataBase()) : connection_(connection) {}

    void add(const QString& sql, const QVariantMap& values);
    int size() const { return int(entries_.size()); }
    bool isEmpty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }
    // Adds the statements of `other` (not run) after these; `other` keeps them too.
    void append(const Pipeline& other);
    // Runs the statements added since the last run, in order, and forgets them.
    void run();
    // Runs the first n statements only (the ones before a failure) and forgets them all.
    void runFirst(int n);

  private:
    struct Entry {
        QString sql;
        QVariantMap values;
    };
    void runEntries(int n);
    void runEach(int n);
    PGconn* implicitTransaction(int n);
    void runPipelined(PGconn* pg, int n);

    Connection& connection_;
    std::vector<Entry> entries_;
};

} // namespace db
