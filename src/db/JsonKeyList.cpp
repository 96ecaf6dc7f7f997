#include "db/JsonKeyList.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace db {

void JsonKeyList::append(const QJsonValue& value) {
    rows_.append(QJsonObject{{key_, value}});
}

QString JsonKeyList::text() const {
    return QString::fromUtf8(QJsonDocument(rows_).toJson(QJsonDocument::Compact));
}

} // namespace db
