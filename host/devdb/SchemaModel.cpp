/*
 * Turns the text of the schema definition into a Schema of tables, columns, indexes and sequences.
 * Parser goes through the text once, line by line, and keeps the current schema and table as
 * state, so the order of lines matters: a schema line must precede its tables and sequences, and a
 * table line its columns, keys and indexes. Names are stored in upper case. The first line that
 * cannot be understood ends the parse with a DbError carrying its number. hostSchema keeps the
 * parsed embedded definition for later callers.
 */
#include "devdb/SchemaModel.h"

#include "db/DbError.h"
#include "devdb/SqlScript.h"

#include <QRegularExpression>

namespace devdb {

namespace {

// One line of the definition file, with its number for the error text.
class LineReader {
  public:
    LineReader(QString line, int number) : line_(std::move(line)), number_(number) {}
    [[noreturn]] void fail(const QString& why) const {
        throw db::DbError(QString("Definição do esquema, linha %1: %2 (%3)")
                              .arg(number_)
                              .arg(why, line_.trimmed()));
    }
    const QString& text() const { return line_; }

  private:
    QString line_;
    int number_;
};

// Type names match in lower case only: "Number" is refused although column names may be in either
// case. fail does not return, so no value is needed after the loop.
ColumnType typeNamed(const QString& name, const LineReader& line) {
    static const std::pair<const char*, ColumnType> types[] = {
        {"number", ColumnType::Number}, {"integer", ColumnType::Integer},
        {"bigint", ColumnType::Bigint}, {"text", ColumnType::Text},
        {"date", ColumnType::Date},     {"clob", ColumnType::Clob},
        {"blob", ColumnType::Blob},     {"identity", ColumnType::Identity}};
    for (const auto& [text, type] : types)
        if (name == QLatin1String(text))
            return type;
    line.fail("tipo desconhecido " + name);
}

QStringList columnList(const QString& text) {
    QStringList names;
    for (const QString& name : text.split(',', Qt::SkipEmptyParts))
        names << name.trimmed().toUpper();
    return names;
}

Column parseColumn(const LineReader& line) {
    // Groups are name, type, length, scale and the run of options. "  preco number(12,2) default 0
    // not null" gives PRECO, Number, length 12, scale 2, default "0" and notNull set.
    static const QRegularExpression shape(
        R"(^\s*(\w+)\s+(\w+)(?:\((\d+)(?:,(\d+))?\))?((?:\s+(?:not null|primary key|default\s+(?:'[^']*'|\S+)))*)\s*$)");
    const auto match = shape.match(line.text());
    if (!match.hasMatch())
        line.fail("coluna mal escrita");
    Column column;
    column.name = match.captured(1).toUpper();
    column.type = typeNamed(match.captured(2), line);
    column.length = match.captured(3).toInt();
    column.scale = match.captured(4).isEmpty() ? -1 : match.captured(4).toInt();
    // A missing length converts to 0, which is accepted for the other types but not for text.
    if (column.type == ColumnType::Text && column.length <= 0)
        line.fail("texto sem tamanho");
    const QString options = match.captured(5);
    column.notNull = options.contains("not null") || options.contains("primary key");
    // The quoted form is tried first, so a literal may contain spaces; its quotes stay in the
    // stored value. Without a default the value is an empty string.
    static const QRegularExpression defaultValue(R"(default\s+('[^']*'|\S+))");
    column.defaultValue = defaultValue.match(options).captured(1);
    return column;
}

class Parser {
  public:
    Schema run(const QString& text) {
        const QStringList lines = text.split('\n');
        for (int i = 0; i < lines.size(); ++i) {
            QString content = lines[i];
            const int comment = content.indexOf('#');
            if (comment >= 0)
                content.truncate(comment);
            // Blank and comment lines are skipped but still counted, so i + 1 is the line number
            // in the file. parseLine may rely on the text not being empty.
            if (!content.trimmed().isEmpty())
                parseLine(LineReader(content, i + 1));
        }
        // The schema is moved out, so a Parser serves for a single run.
        return std::move(schema_);
    }

  private:
    void parseLine(const LineReader& line) {
        static const QRegularExpression schemaLine(R"(^schema\s+(\w+)\s*$)");
        static const QRegularExpression tableLine(
            R"(^table\s+(\w+)(?:\s+only\s+(sqlite|postgres))?\s*$)");
        static const QRegularExpression sequenceLine(
            R"(^sequence\s+(\w+)(?:\s+start\s+(\d+))?\s*$)");
        static const QRegularExpression keyLine(R"(^\s+primary key\s*\(([\w\s,]+)\)\s*$)");
        static const QRegularExpression indexLine(
            R"(^\s+(unique\s+)?index\s+(\w+)\s*\(([\w\s,]+)\)\s*$)");
        // Each test overwrites m, so the branch taken reads the captures of its own pattern. Key
        // and index lines are tried before the fallback for indented lines, where parseColumn
        // would reject their parenthesised names.
        QRegularExpressionMatch m;
        if ((m = schemaLine.match(line.text())).hasMatch()) {
            schema_.schemas << m.captured(1).toUpper();
            // Closes the current table, so a column straight after a schema line fails instead of
            // joining a table of the previous schema. A sequence line leaves the table open.
            table_ = nullptr;
        } else if ((m = tableLine.match(line.text())).hasMatch()) {
            addTable(line, m);
        } else if ((m = sequenceLine.match(line.text())).hasMatch()) {
            schema_.sequences.push_back({currentSchema(line), m.captured(1).toUpper(),
                                         m.captured(2).isEmpty() ? 1 : m.captured(2).toLongLong()});
        } else if ((m = keyLine.match(line.text())).hasMatch()) {
            // Replaces the key collected so far, including columns marked "primary key" on their
            // own lines.
            currentTable(line).primaryKey = columnList(m.captured(1));
        } else if ((m = indexLine.match(line.text())).hasMatch()) {
            currentTable(line).indexes.push_back(
                {m.captured(2).toUpper(), columnList(m.captured(3)), !m.captured(1).isEmpty()});
        } else if (line.text().front().isSpace()) {
            addColumn(line);
        } else {
            line.fail("linha não reconhecida");
        }
    }

    void addTable(const LineReader& line, const QRegularExpressionMatch& m) {
        Table table;
        table.schema = currentSchema(line);
        table.name = m.captured(1).toUpper();
        // The backend is not part of the comparison, so one name cannot be declared once for
        // sqlite and again for postgres.
        if (schema_.table(table.qualifiedName()))
            line.fail("tabela repetida");
        if (m.captured(2) == "sqlite")
            table.backends = Backends::SqliteOnly;
        else if (m.captured(2) == "postgres")
            table.backends = Backends::PostgresOnly;
        schema_.tables.push_back(std::move(table));
        // Points into the vector, whose push_back may move the tables; it is therefore taken again
        // after each addition, and nothing else adds tables.
        table_ = &schema_.tables.back();
    }

    void addColumn(const LineReader& line) {
        Table& table = currentTable(line);
        Column column = parseColumn(line);
        if (table.column(column.name))
            line.fail("coluna repetida");
        // Several columns marked this way form a composite key in the order of their lines.
        if (line.text().contains(QRegularExpression(R"(\sprimary key\b)")))
            table.primaryKey << column.name;
        table.columns.push_back(std::move(column));
    }

    QString currentSchema(const LineReader& line) const {
        if (schema_.schemas.isEmpty())
            line.fail("falta a linha schema");
        return schema_.schemas.back();
    }

    Table& currentTable(const LineReader& line) {
        if (!table_)
            line.fail("fora de uma tabela");
        return *table_;
    }

    Schema schema_;
    Table* table_ = nullptr;
};

} // namespace

// The pointer refers to an element of columns and is valid until that vector changes; nullptr
// means no such column. Case is ignored.
const Column* Table::column(const QString& name) const {
    for (const Column& column : columns)
        if (column.name.compare(name, Qt::CaseInsensitive) == 0)
            return &column;
    return nullptr;
}

const Table* Schema::table(const QString& qualifiedName) const {
    for (const Table& table : tables)
        if (table.qualifiedName().compare(qualifiedName, Qt::CaseInsensitive) == 0)
            return &table;
    return nullptr;
}

Schema parseSchema(const QString& text) {
    return Parser().run(text);
}

const Schema& hostSchema() {
    // Parsed on the first call and kept for the rest of the program. If parsing throws, the next
    // call tries again.
    static const Schema schema = parseSchema(schemaResource("korva.schema"));
    return schema;
}

} // namespace devdb
