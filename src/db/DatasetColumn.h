#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace db {

class Dialect;

// One column of a dataset's rows, kept compact: a kind byte and 8 bytes of payload per cell.
// Texts are kept once per column (the rows of a list repeat clients, cities and states) and
// dates as their wall-clock time, made into a QDateTime only when the value is asked for.
// Every value comes back with the type it went in with; other types are kept as they are.
class DatasetColumn {
  public:
    void clear();
    void reserve(int rows);
    int size() const { return int(kinds_.size()); }

    // A value as the driver read it: the dialect recognises the stored dates.
    void appendRead(const QVariant& value, const Dialect& dialect);
    // Values as SQLite's own interface gives them (a stored date when the text is one).
    void appendUtf8Text(const char* text, int bytes);
    void appendStamp(qint64 stamp);
    // A value as the program holds it (in-memory rows, edits).
    void append(const QVariant& value);
    void set(int row, const QVariant& value);
    QVariant value(int row) const;

  private:
    enum Kind : quint8 {
        Null,
        TypedNull,
        Int,
        LongLong,
        ULongLong,
        Double,
        Bool,
        Text,
        Stamp,
        Other
    };
    union Payload {
        qint64 integer;
        double real;
    };

    Payload encode(const QVariant& value, Kind& kind);
    quint32 textIndex(const QString& text);

    // Texts read as UTF-8, found again without decoding.
    struct Utf8Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };

    std::vector<quint8> kinds_;
    std::vector<Payload> payloads_;
    QList<QString> texts_;
    QHash<QString, quint32> textIndexes_;
    std::unordered_map<std::string, quint32, Utf8Hash, std::equal_to<>> utf8Indexes_;
    std::vector<QVariant> others_;
};

} // namespace db
