#pragma once

#include "db/Connection.h"

#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <memory>

namespace testsupport {

enum class Backend { Sqlite, Postgres };
std::string backendName(const ::testing::TestParamInfo<Backend>& info);

// A fresh development database with the whole schema (no demo data) for each test, on the
// backend of the test's parameter, adopted as "Data_Base" the way the host hands its session
// over. PostgreSQL tests are skipped when KORVA_TEST_PG (a server URL) is not set.
class DatabaseTest : public ::testing::TestWithParam<Backend> {
  protected:
    void SetUp() override;
    void TearDown() override;

    Backend backend() const { return GetParam(); }
    db::Connection& connection() { return db::Connection::dataBase(); }
    QSqlDatabase& hostSession() { return session_; }
    QString url() const { return url_; } // URL of this test's database

    // Fixture helpers.
    void insert(const QString& table, const QVariantMap& values);
    int count(const QString& table, const QString& where = {});
    // The rows of every table of the host's schema on this backend, by qualified name.
    QMap<QString, int> rowsOfEveryTable();
    // Expects `table` to have gained rows since `before` (rowsOfEveryTable) and every other table
    // to hold as many as then.
    void expectOnlyTableGrew(QMap<QString, int> before, const QString& table);

  private:
    QString url_;
    QString dbName_;
    QSqlDatabase session_;
    std::unique_ptr<QTemporaryDir> tempDir_;
};

#define KORVA_BOTH_BACKENDS(Suite)                                                                 \
    INSTANTIATE_TEST_SUITE_P(                                                                      \
        Db, Suite,                                                                                 \
        ::testing::Values(testsupport::Backend::Sqlite, testsupport::Backend::Postgres),           \
        testsupport::backendName)

} // namespace testsupport
