#pragma once

namespace db {

class Connection;

// A transaction for one block of work: begins one unless the connection already has one
// active (then the outer owner decides), commits on commit(), and rolls back when the block is
// left by an exception or without committing. Only the transaction that began the work ends it.
class Transaction {
  public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

  private:
    Connection& connection_;
    bool owner_ = false;
    bool done_ = false;
};

} // namespace db
