#include "db/DatasetColumn.h"

#include "db/Dialect.h"

namespace db {

void DatasetColumn::clear() {
    kinds_ = {};
    payloads_ = {};
    texts_ = {};
    textIndexes_ = {};
    utf8Indexes_ = {};
    others_ = {};
}

void DatasetColumn::reserve(int rows) {
    kinds_.reserve(size_t(rows));
    payloads_.reserve(size_t(rows));
}

quint32 DatasetColumn::textIndex(const QString& text) {
    const auto found = textIndexes_.constFind(text);
    if (found != textIndexes_.constEnd())
        return found.value();
    const quint32 index = quint32(texts_.size());
    texts_.append(text);
    textIndexes_.insert(text, index);
    return index;
}

DatasetColumn::Payload DatasetColumn::encode(const QVariant& value, Kind& kind) {
    Payload p{0};
    if (value.isNull()) { // the driver's nulls carry the column's type
        kind = value.typeId() == QMetaType::UnknownType ? Null : TypedNull;
        p.integer = value.typeId();
        return p;
    }
    switch (value.typeId()) {
    case QMetaType::Int:
        kind = Int;
        p.integer = *static_cast<const int*>(value.constData());
        return p;
    case QMetaType::LongLong:
        kind = LongLong;
        p.integer = *static_cast<const qlonglong*>(value.constData());
        return p;
    case QMetaType::ULongLong:
        kind = ULongLong;
        p.integer = qint64(*static_cast<const qulonglong*>(value.constData()));
        return p;
    case QMetaType::Double:
        kind = Double;
        p.real = *static_cast<const double*>(value.constData());
        return p;
    case QMetaType::Bool:
        kind = Bool;
        p.integer = *static_cast<const bool*>(value.constData());
        return p;
    case QMetaType::QString:
        kind = Text;
        p.integer = textIndex(*static_cast<const QString*>(value.constData()));
        return p;
    default:
        kind = Other;
        p.integer = qint64(others_.size());
        others_.push_back(value);
        return p;
    }
}

void DatasetColumn::appendRead(const QVariant& value, const Dialect& dialect) {
    qint64 stamp = 0;
    if (dialect.readStamp(value, stamp)) {
        appendStamp(stamp);
        return;
    }
    append(value);
}

void DatasetColumn::appendStamp(qint64 stamp) {
    kinds_.push_back(Stamp);
    payloads_.push_back(Payload{stamp});
}

void DatasetColumn::appendUtf8Text(const char* text, int bytes) {
    const std::string_view key(text, size_t(bytes));
    auto found = utf8Indexes_.find(key);
    if (found == utf8Indexes_.end()) {
        const quint32 index = textIndex(QString::fromUtf8(text, bytes));
        found = utf8Indexes_.emplace(std::string(key), index).first;
    }
    Payload p{0};
    p.integer = found->second;
    kinds_.push_back(Text);
    payloads_.push_back(p);
}

void DatasetColumn::append(const QVariant& value) {
    Kind kind = Null;
    const Payload p = encode(value, kind);
    kinds_.push_back(kind);
    payloads_.push_back(p);
}

void DatasetColumn::set(int row, const QVariant& value) {
    Kind kind = Null;
    payloads_[size_t(row)] = encode(value, kind);
    kinds_[size_t(row)] = kind;
}

QVariant DatasetColumn::value(int row) const {
    const Payload& p = payloads_[size_t(row)];
    switch (Kind(kinds_[size_t(row)])) {
    case Null:
        return {};
    case TypedNull:
        return QVariant(QMetaType(int(p.integer)));
    case Int:
        return int(p.integer);
    case LongLong:
        return qlonglong(p.integer);
    case ULongLong:
        return qulonglong(p.integer);
    case Double:
        return p.real;
    case Bool:
        return p.integer != 0;
    case Text:
        return texts_[qsizetype(p.integer)];
    case Stamp:
        return Dialect::unpackStamp(p.integer);
    case Other:
        return others_[size_t(p.integer)];
    }
    return {};
}

} // namespace db
