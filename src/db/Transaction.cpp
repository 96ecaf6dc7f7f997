/*
 * Ties a connection's transaction to the life of an object; a nested object leaves the connection
 * untouched.
 */
#include "db/Transaction.h"

#include "db/Connection.h"

namespace db {

Transaction::Transaction(Connection& connection) : connection_(connection) {
    owner_ = !connection_.inTransaction();
    if (owner_)
        connection_.startTransaction();
}

Transaction::~Transaction() {
    if (owner_ && !done_)
        connection_.rollback();
}

void Transaction::commit() {
    // Set before the connection's commit, so the destructor does not roll back even when that
    // commit throws.
    done_ = true;
    if (owner_)
        connection_.commit();
}

} // namespace db
