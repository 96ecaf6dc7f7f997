#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QString>

namespace db {

// Values bound as one text: the JSON array of objects {key: value} that Dialect::jsonRows reads
// back as rows, so that a statement takes a whole list of keys in one parameter.
class JsonKeyList {
  public:
    explicit JsonKeyList(QString key) : key_(std::move(key)) {}

    void append(const QJsonValue& value);
    bool isEmpty() const { return rows_.isEmpty(); }
    int size() const { return int(rows_.size()); }
    QString text() const;

  private:
    QString key_;
    QJsonArray rows_;
};

} // namespace db
