#include "db/Pipeline.h"

#include "db/PostgresStatement.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <algorithm>
#include <functional>
#include <libpq-fe.h>
#include <map>
#include <memory>

namespace db {

namespace {

// The error of the connection itself, or of the statement's answer.
DbError failure(PGconn* pg, const PGresult* result) {
    const char* text = result ? PQresultErrorMessage(result) : PQerrorMessage(pg);
    return DbError(QString::fromUtf8(text).trimmed(), PQstatus(pg) != CONNECTION_OK);
}

// Whether a statement's answer is a success. The first statement of a pipeline may answer row by
// row: libpq keeps the single-row mode the driver asked for its own last read.
bool succeeded(ExecStatusType status) {
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK || status == PGRES_SINGLE_TUPLE;
}

// The whole answer of a statement from its first result: an answer given row by row is gathered
// into one result (the rows up to the closing, empty one, which must be a success).
PGresult* wholeAnswer(PGconn* pg, PGresult* first) {
    if (PQresultStatus(first) != PGRES_SINGLE_TUPLE)
        return first;
    PGresult* whole = PQcopyResult(first, PG_COPYRES_ATTRS);
    PGresult* row = first;
    for (; row && PQresultStatus(row) == PGRES_SINGLE_TUPLE; row = PQgetResult(pg)) {
        const int at = PQntuples(whole);
        for (int c = 0; c < PQnfields(row); ++c) {
            const bool isNull = PQgetisnull(row, 0, c);
            PQsetvalue(whole, at, c, isNull ? nullptr : PQgetvalue(row, 0, c),
                       isNull ? -1 : PQgetlength(row, 0, c));
        }
        PQclear(row);
    }
    if (!row || PQresultStatus(row) != PGRES_TUPLES_OK) {
        const DbError error = failure(pg, row);
        PQclear(row);
        PQclear(whole);
        throw error;
    }
    PQclear(row);
    return whole;
}

// Reads the answers of n statements and the sync point after them; `keep` (when given) takes the
// whole answer of each statement before the first failure. Gives the index of the first that
// failed (-1 when none did) with its error.
int readAnswers(PGconn* pg, int n, const std::function<void(PGresult*)>& keep, DbError& error) {
    int failed = -1;
    for (int i = 0; i < n; ++i) {
        PGresult* result = PQgetResult(pg);
        if (!result)
            throw failure(pg, nullptr);
        if (failed < 0 && !succeeded(PQresultStatus(result))) {
            failed = i;
            error = failure(pg, result);
        }
        if (failed < 0 && keep)
            keep(wholeAnswer(pg, result));
        else
            PQclear(result);
        while ((result = PQgetResult(pg)) != nullptr) // the end of this statement's answers
            PQclear(result);
    }
    PGresult* sync = PQgetResult(pg);
    const bool synced = sync && PQresultStatus(sync) == PGRES_PIPELINE_SYNC;
    PQclear(sync);
    if (!synced && failed < 0)
        throw failure(pg, nullptr);
    return failed;
}

// Leaves pipeline mode whatever happened, so that the driver finds the session as it left it.
struct PipelineMode {
    explicit PipelineMode(PGconn* pg) : pg_(pg) {
        if (PQenterPipelineMode(pg) != 1)
            throw failure(pg, nullptr);
    }
    ~PipelineMode() {
        if (PQexitPipelineMode(pg_) != 1) {
            PGresult* result;
            while ((result = PQgetResult(pg_)) != nullptr)
                PQclear(result);
            PQexitPipelineMode(pg_);
        }
    }
    PGconn* pg_;
};

// Sends the n statements (`statement(i)` gives the text and values of the i-th) in pipeline mode
// and reads their answers at one sync point: one round trip however many they are. While libpq
// cannot send, it reads the server's answers in, so neither side waits on the other however long
// the run. The server runs none after the first that fails; its index is given (-1 when none
// did) with its error.
template <typename Statement>
int sendTogether(PGconn* pg, int n, Statement statement, const Dialect& dialect,
                 const std::function<void(PGresult*)>& keep, DbError& error) {
    PipelineMode mode(pg);
    for (int i = 0; i < n; ++i) {
        const auto& [sql, values] = statement(i);
        const PostgresParameters p(sql, values, dialect);
        if (PQsendQueryParams(pg, p.text.constData(), p.count(), nullptr, p.values.data(),
                              p.lengths.data(), p.formats.data(), 0) != 1)
            throw failure(pg, nullptr);
    }
    if (PQpipelineSync(pg) != 1)
        throw failure(pg, nullptr);
    return readAnswers(pg, n, keep, error);
}

// A forward-only read keeps the session busy until its last, empty result is collected, which
// the driver does only when its next statement starts: until then the session cannot enter
// pipeline mode, even once the server has said it is idle. Collected here instead, as that
// statement would: what its reader has not read is discarded, as it would be then (on an idle
// session there is nothing to collect and this returns at once).
void discardPendingRead(PGconn* pg) {
    if (PQpipelineStatus(pg) != PQ_PIPELINE_OFF)
        return;
    while (PGresult* result = PQgetResult(pg))
        PQclear(result);
}

} // namespace

std::vector<std::unique_ptr<PostgresStatement>>
PostgresStatement::runTogether(PGconn* pg,
                               const std::vector<std::pair<QString, QVariantMap>>& statements,
                               const Dialect& dialect) {
    discardPendingRead(pg);
    std::vector<std::unique_ptr<PostgresStatement>> answers;
    DbError error("");
    const auto statement = [&](int i) -> const std::pair<QString, QVariantMap>& {
        return statements[size_t(i)];
    };
    const auto keep = [&](PGresult* answer) {
        answers.push_back(std::unique_ptr<PostgresStatement>(new PostgresStatement(answer)));
    };
    if (sendTogether(pg, int(statements.size()), statement, dialect, keep, error) >= 0)
        throw error;
    return answers;
}

void Pipeline::add(const QString& sql, const QVariantMap& values) {
    entries_.push_back({sql, values});
}

void Pipeline::append(const Pipeline& other) {
    entries_.insert(entries_.end(), other.entries_.begin(), other.entries_.end());
}

void Pipeline::run() {
    runFirst(size());
}

void Pipeline::runFirst(int n) {
    n = std::min(n, size());
    try {
        if (connection_.inTransaction()) {
            runEntries(n);
        } else if (PGconn* pg = implicitTransaction(n)) {
            runPipelined(pg, n);
        } else {
            Transaction transaction(connection_);
            runEntries(n);
            transaction.commit();
        }
    } catch (...) {
        entries_.clear();
        throw;
    }
    entries_.clear();
}

void Pipeline::runEntries(int n) {
    PGconn* pg = PostgresStatement::handle(connection_);
    if (pg)
        discardPendingRead(pg);
    if (!pg || PQtransactionStatus(pg) != PQTRANS_INTRANS) {
        runEach(n);
        return;
    }
    runPipelined(pg, n);
}

// A run on an idle PostgreSQL session needs no transaction of its own: the statements before a
// sync point form one implicit transaction, committed at the sync and rolled back whole when one
// of them fails, so BEGIN and COMMIT would only add round trips.
PGconn* Pipeline::implicitTransaction(int n) {
    if (n == 0)
        return nullptr;
    PGconn* pg = PostgresStatement::handle(connection_);
    if (!pg)
        return nullptr;
    discardPendingRead(pg);
    return PQtransactionStatus(pg) == PQTRANS_IDLE ? pg : nullptr;
}

// The first n statements through libpq's pipeline mode, in one round trip.
void Pipeline::runPipelined(PGconn* pg, int n) {
    DbError error("");
    const auto statement = [&](int i) -> const Entry& { return entries_[size_t(i)]; };
    if (const int failed = sendTogether(pg, n, statement, connection_.dialect(), {}, error);
        failed >= 0)
        throw PipelineError(error, failed);
}

// One statement at a time, each distinct text prepared once.
void Pipeline::runEach(int n) {
    std::map<QString, std::unique_ptr<Query>> prepared;
    for (int i = 0; i < n; ++i) {
        const Entry& e = entries_[size_t(i)];
        try {
            auto& query = prepared[e.sql];
            if (!query)
                query = std::make_unique<Query>(e.sql, connection_);
            for (auto it = e.values.begin(); it != e.values.end(); ++it)
                query->bind(it.key(), it.value());
            query->exec();
        } catch (const DbError& error) {
            throw PipelineError(error, i);
        }
    }
}

} // namespace db
