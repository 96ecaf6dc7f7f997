#pragma once

#include "db/DatabaseUrl.h"
#include "db/Dialect.h"

#include <QSqlDatabase>
#include <QStringList>
#include <functional>
#include <memory>

namespace db {

class Dataset;

// The database connection of the plug-in, reached by its name "Data_Base". It either adopts
// the host's open session (a value copy of the host's QSqlDatabase shares that session) or
// connects by itself from its parameter lines ("NAME=value").
class Connection {
  public:
    using Hook = std::function<void(Connection&)>;

    static Connection& named(const QString& name);
    static Connection& dataBase() { return named("Data_Base"); }
    static void releaseAll(); // every connection lets go of its session

    explicit Connection(QString name) : name_(std::move(name)) {}
    ~Connection();

    const QString& name() const { return name_; }

    // Adopting the host's session: never runs the after-connect hook, never closes the host's.
    void attach(const QSqlDatabase& hostSession);
    void detach();

    // Connecting by itself from the parameter "SERVER NAME" (a database URL), then the
    // after-connect hook.
    void connect();
    void disconnect();

    bool isConnected() const;
    QSqlDatabase& database();
    const Dialect& dialect() const;

    QStringList params() const { return params_; }
    void setParams(const QStringList& lines) { params_ = lines; }
    QString param(const QString& name) const; // empty when absent

    void setAfterConnect(Hook hook) { afterConnect_ = std::move(hook); }
    // Run on every connection this process opens by itself, before the after-connect hook
    // (the development host installs its programs on SQLite here).
    static void setOpenHook(Hook hook);

    // Transactions: "start unless one is active" belongs to the connection.
    bool inTransaction() const { return inTransaction_; }
    void startTransaction();
    void commit();
    void rollback();

    // Datasets register themselves so the handover can close them all.
    void registerDataset(Dataset* dataset);
    void unregisterDataset(Dataset* dataset);
    void closeDatasets();

  private:
    void resetDialect();

    QString name_;
    QSqlDatabase database_;
    QString ownConnectionName_;
    std::unique_ptr<Dialect> dialect_;
    QStringList params_;
    Hook afterConnect_;
    bool inTransaction_ = false;
    std::vector<Dataset*> datasets_;
};

// Opens a database of the given URL under a Qt connection name; on SQLite the host schemas are
// attached files beside the main one ("PATH.KORVA_VEN"). A SQLite file that does not exist, the
// main one or a schema file, is refused by its name (and nothing is created) unless the
// database is being created. A PostgreSQL server
// has the URL's connect time-out to answer. Throws DbError.
enum class IfMissing { Refuse, Create };
QSqlDatabase openDatabase(const DatabaseUrl& url, const QString& connectionName,
                          IfMissing ifMissing = IfMissing::Refuse);
QStringList hostSchemas();

} // namespace db
