#include "db/Pipeline.h"

#include "db/PostgresStatement.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <algorithm>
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

// Reads the answers of one sync segment of n statements; gives the index of the first that
// failed (-1 when none did) with its error.
int readAnswers(PGconn* pg, int n, DbError& error) {
    int failed = -1;
    for (int i = 0; i < n; ++i) {
        PGresult* result = PQgetResult(pg);
        if (!result)
            throw failure(pg, nullptr);
        const ExecStatusType status = PQresultStatus(result);
        if (failed < 0 && status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            failed = i;
            error = failure(pg, result);
        }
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

// A forward-only read keeps the session busy until its last, empty result is collected, which
// the driver does only when its next statement starts. Collected here instead, as that statement
// would: what its reader has not read is discarded, as it would be then.
void discardPendingRead(PGconn* pg) {
    if (PQtransactionStatus(pg) != PQTRANS_ACTIVE || PQpipelineStatus(pg) != PQ_PIPELINE_OFF)
        return;
    while (PGresult* result = PQgetResult(pg))
        PQclear(result);
}

} // namespace

void Pipeline::add(const QString& sql, const QVariantMap& values) {
    entries_.push_back({sql, values});
}

void Pipeline::run() {
    runFirst(size());
}

void Pipeline::runFirst(int n) {
    n = std::min(n, size());
    try {
        if (connection_.inTransaction()) {
            runEntries(n);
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
    const Dialect& dialect = connection_.dialect();
    for (int from = 0; from < n; from += kBatch) {
        const int count = std::min(kBatch, n - from);
        int failed = -1;
        DbError error("");
        {
            PipelineMode mode(pg);
            for (int i = from; i < from + count; ++i) {
                const Entry& e = entries_[size_t(i)];
                const PostgresParameters p(e.sql, e.values, dialect);
                if (PQsendQueryParams(pg, p.text.constData(), p.count(), nullptr, p.values.data(),
                                      p.lengths.data(), p.formats.data(), 0) != 1)
                    throw failure(pg, nullptr);
            }
            if (PQpipelineSync(pg) != 1)
                throw failure(pg, nullptr);
            failed = readAnswers(pg, count, error);
        }
        if (failed >= 0)
            throw PipelineError(error, from + failed);
    }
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
