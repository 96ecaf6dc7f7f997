#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The host's schema as read from the schema definition file (host/schema/korva.schema): the
// one description from which the DDL of both database servers is written.
namespace devdb {

enum class ColumnType { Number, Integer, Bigint, Text, Date, Clob, Blob, Identity };

struct Column {
    QString name;
    ColumnType type = ColumnType::Number;
    int length = 0; // text(n); number(p,s): precision
    int scale = -1; // number(p,s): scale, -1 when not given
    bool notNull = false;
    QString defaultValue; // as written in the file: a literal, or "now"
};

struct Index {
    QString name;
    QStringList columns;
    bool unique = false;
};

enum class Backends { Both, SqliteOnly, PostgresOnly };

struct Table {
    QString schema;
    QString name;
    std::vector<Column> columns;
    QStringList primaryKey;
    std::vector<Index> indexes;
    Backends backends = Backends::Both;

    QString qualifiedName() const { return schema + "." + name; }
    const Column* column(const QString& name) const;
};

struct Sequence {
    QString schema;
    QString name;
    qint64 start = 1;

    QString qualifiedName() const { return schema + "." + name; }
};

struct Schema {
    QStringList schemas;
    std::vector<Table> tables;
    std::vector<Sequence> sequences;

    const Table* table(const QString& qualifiedName) const;
};

// Reads the definition text; throws db::DbError naming the line of the first mistake.
Schema parseSchema(const QString& text);

// The definition embedded into the program.
const Schema& hostSchema();

} // namespace devdb
