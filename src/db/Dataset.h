#pragma once

#include "db/Connection.h"
#include "db/DatasetColumn.h"

#include <QAbstractTableModel>
#include <QAnyStringView>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <vector>

namespace db {

class Query;

// A cached in-memory table loaded from a query, with a current row (first/next/eof, locate)
// and in-memory edits (the mark SELECIONADO); never written back. Exposed to grids as an item
// model: DisplayRole and EditRole give the raw value of a cell; only fields made editable
// accept setData. Field names are kept in upper case and found ignoring case.
class Dataset : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit Dataset(QObject* parent = nullptr, Connection& connection = Connection::dataBase());
    ~Dataset() override;

    // Loading. The SQL runs with the named parameters; the dataset becomes open.
    void setSql(const QString& sql) { sql_ = sql; }
    Connection& connection() const { return connection_; }
    const QString& sql() const { return sql_; }
    void setParam(const QString& name, const QVariant& value) { params_[name] = value; }
    QVariant param(const QString& name) const { return params_.value(name); }
    void open();
    // Opens the datasets (of one connection) together: on PostgreSQL in one round trip, each
    // statement run after the one before it; elsewhere one by one. The first failure is thrown
    // (on PostgreSQL it leaves every one of them closed).
    static void openTogether(const std::vector<Dataset*>& datasets);
    void close();
    void reopen();
    void loadFrom(Query& query); // takes the rows of an executed query
    // An in-memory table without a query (fields given, no rows).
    void openEmpty(const QStringList& fields);

    bool isOpen() const { return open_; }
    bool isEmpty() const { return rows_ == 0; }
    int recordCount() const { return rows_; }

    // Fields.
    QStringList fieldNames() const { return fields_; }
    int fieldIndex(const QString& name) const; // -1 when absent
    // The same for a name written in the program (upper case found first, without copying it).
    int fieldIndex(QLatin1StringView name) const;
    void setFieldEditable(const QString& name, bool editable = true);
    void setDisplayFormat(const QString& name, const QString& format);
    QString displayFormat(const QString& name) const;

    // Cursor.
    void first() { row_ = 0; }
    void next() { ++row_; }
    bool eof() const { return row_ >= rows_; }
    int recNo() const { return row_; }
    void setRecNo(int row) { row_ = row; }
    bool locate(const QString& field, const QVariant& value);
    QVariant field(const QString& name) const; // of the current row
    void setField(const QString& name, const QVariant& value);

    // Direct access.
    QVariant value(int row, const QString& name) const;
    QVariant value(int row, QLatin1StringView name) const;
    QVariant value(int row, int column) const; // a column of fieldIndex
    void setValue(int row, const QString& name, const QVariant& value);
    void appendRow(const QVariantMap& values);

    // Item model.
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  signals:
    void opened();

  private:
    int found(int index, QAnyStringView name) const; // the index; throws naming a missing field
    int requireField(const QString& name) const;
    void requireRow(int row) const;
    int requireCell(int row, const QString& name) const; // the field's column
    void clearRows();
    // Resets the rows from a source: its field names, then its rows into the columns.
    void load(const std::function<QStringList()>& names, const std::function<int()>& rows);

    Connection& connection_;
    QString sql_;
    QVariantMap params_;
    QStringList fields_;
    std::vector<DatasetColumn> columns_;
    int rows_ = 0;
    QSet<int> editable_;
    QHash<int, QString> formats_;
    int row_ = 0;
    bool open_ = false;
};

} // namespace db
