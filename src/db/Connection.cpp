#include "db/Connection.h"

#include "db/Dataset.h"
#include "db/DbError.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>
#include <algorithm>
#include <map>

namespace db {

namespace {

std::map<QString, std::unique_ptr<Connection>>& registry() {
    static std::map<QString, std::unique_ptr<Connection>> connections;
    return connections;
}

Connection::Hook& openHook() {
    static Connection::Hook hook;
    return hook;
}

void execOrThrow(QSqlDatabase& database, const QString& sql) {
    QSqlQuery query(database);
    if (!query.exec(sql))
        throw DbError(query.lastError().text());
}

} // namespace

QStringList hostSchemas() {
    return {"KORVA",     "KORVA_VEN", "KORVA_FIS", "KORVA_FIN",
            "KORVA_MAT", "KORVA_FRO", "KORVA_RH",  "KORVA_NFE"};
}

// Page cache of each schema file, as SQLite's negative "KiB" form: the order tables of a
// company's years do not fit the default 2 MB, and the pages are taken only as they are read.
constexpr int kSqliteCacheKib = -65536;

namespace {

// The driver's own words, or which limit was reached when the server did not answer in time.
QString openFailure(const DatabaseUrl& url, const QString& driverText) {
    if (url.kind == DatabaseUrl::Kind::Postgres && driverText.contains("timeout expired"))
        return QString("Tempo limite de conexão ao banco de dados esgotado (%1 s): %2")
            .arg(url.connectTimeoutSeconds)
            .arg(url.toString());
    return DatabaseUrl::masked(driverText);
}

} // namespace

namespace {

// SQLite's URI form of a file: its mode says whether a missing file may be created.
QString sqliteUri(const QString& path, IfMissing ifMissing) {
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded) +
           (ifMissing == IfMissing::Create ? "?mode=rwc" : "?mode=rw");
}

void refuseMissing(const QString& path, IfMissing ifMissing) {
    if (ifMissing == IfMissing::Refuse && !QFileInfo(path).isFile())
        throw DbError("Arquivo de banco de dados não encontrado: " + path);
}

// The host schemas, each a file beside the main one ("PATH.KORVA_VEN").
void attachSchemas(QSqlDatabase& database, const QString& path, IfMissing ifMissing) {
    execOrThrow(database, "PRAGMA journal_mode=DELETE");
    execOrThrow(database, QString("PRAGMA main.cache_size=%1").arg(kSqliteCacheKib));
    for (const QString& schema : hostSchemas()) {
        const QString file = path + "." + schema;
        refuseMissing(file, ifMissing);
        execOrThrow(database, QString("ATTACH DATABASE '%1' AS %2")
                                  .arg(sqliteUri(file, ifMissing).replace("'", "''"), schema));
        execOrThrow(database, QString("PRAGMA %1.cache_size=%2").arg(schema).arg(kSqliteCacheKib));
    }
}

void discard(QSqlDatabase& database, const QString& connectionName) {
    database.close();
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName);
}

} // namespace

QSqlDatabase openDatabase(const DatabaseUrl& url, const QString& connectionName,
                          IfMissing ifMissing) {
    if (url.kind == DatabaseUrl::Kind::Sqlite)
        refuseMissing(url.path, ifMissing);
    QSqlDatabase database = QSqlDatabase::addDatabase(url.driverName(), connectionName);
    if (url.kind == DatabaseUrl::Kind::Sqlite) {
        // Files are named as URIs, so that a file that is not there is never created.
        database.setDatabaseName(sqliteUri(url.path, ifMissing));
        database.setConnectOptions("QSQLITE_BUSY_TIMEOUT=10000;QSQLITE_OPEN_URI");
    } else {
        database.setHostName(url.host);
        database.setPort(url.port);
        database.setUserName(url.user);
        database.setPassword(url.password);
        database.setDatabaseName(url.dbname);
        database.setConnectOptions(QString("connect_timeout=%1").arg(url.connectTimeoutSeconds));
    }
    if (!database.open()) {
        const QString text = openFailure(url, database.lastError().text());
        discard(database, connectionName);
        throw DbError(text);
    }
    try {
        if (url.kind == DatabaseUrl::Kind::Sqlite)
            attachSchemas(database, url.path, ifMissing);
    } catch (...) {
        discard(database, connectionName);
        throw;
    }
    return database;
}

Connection& Connection::named(const QString& name) {
    auto& connections = registry();
    const QString key = name.toUpper();
    auto it = connections.find(key);
    if (it == connections.end())
        it = connections.emplace(key, std::make_unique<Connection>(name)).first;
    return *it->second;
}

// Connections stay alive (datasets keep references to them); they only let go of their
// sessions and forget their settings.
void Connection::releaseAll() {
    for (auto& [name, connection] : registry()) {
        connection->closeDatasets();
        connection->disconnect();
        connection->setParams({});
        connection->setAfterConnect({});
    }
}

Connection::~Connection() {
    closeDatasets();
    disconnect();
}

void Connection::setOpenHook(Hook hook) {
    openHook() = std::move(hook);
}

void Connection::attach(const QSqlDatabase& hostSession) {
    database_ = hostSession;
    resetDialect();
}

void Connection::detach() {
    database_ = QSqlDatabase();
    dialect_.reset();
    inTransaction_ = false;
}

void Connection::connect() {
    disconnect();
    const DatabaseUrl url = DatabaseUrl::parse(param("SERVER NAME"));
    ownConnectionName_ = name_ + "-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    database_ = openDatabase(url, ownConnectionName_);
    resetDialect();
    if (openHook())
        openHook()(*this);
    if (afterConnect_)
        afterConnect_(*this);
}

void Connection::disconnect() {
    if (ownConnectionName_.isEmpty()) {
        detach();
        return;
    }
    database_.close();
    detach();
    QSqlDatabase::removeDatabase(ownConnectionName_);
    ownConnectionName_.clear();
}

bool Connection::isConnected() const {
    return database_.isValid() && database_.isOpen();
}

QSqlDatabase& Connection::database() {
    if (!isConnected())
        throw DbError("Conexão com o banco de dados não estabelecida.", true);
    return database_;
}

const Dialect& Connection::dialect() const {
    if (!dialect_)
        throw DbError("Conexão com o banco de dados não estabelecida.", true);
    return *dialect_;
}

QString Connection::param(const QString& name) const {
    const QString prefix = name + "=";
    for (const QString& line : params_)
        if (line.startsWith(prefix, Qt::CaseInsensitive))
            return line.mid(prefix.size());
    return {};
}

void Connection::resetDialect() {
    dialect_ = database_.isValid() ? Dialect::forDriver(database_.driverName()) : nullptr;
    inTransaction_ = false;
}

void Connection::startTransaction() {
    if (inTransaction_)
        return;
    if (!database().transaction())
        throw DbError(database_.lastError().text());
    inTransaction_ = true;
}

void Connection::commit() {
    if (!inTransaction_)
        return;
    inTransaction_ = false;
    if (!database().commit())
        throw DbError(database_.lastError().text());
}

void Connection::rollback() {
    if (!inTransaction_)
        return;
    inTransaction_ = false;
    if (isConnected())
        database_.rollback();
}

void Connection::registerDataset(Dataset* dataset) {
    datasets_.push_back(dataset);
}

void Connection::unregisterDataset(Dataset* dataset) {
    datasets_.erase(std::remove(datasets_.begin(), datasets_.end(), dataset), datasets_.end());
}

void Connection::closeDatasets() {
    const auto open = datasets_;
    for (Dataset* dataset : open)
        dataset->close();
}

} // namespace db
