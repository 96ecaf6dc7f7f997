#pragma once

#include <QDateTime>
#include <QString>

namespace db {

// How a date is kept as text where the database has no date type (SQLite) and how dates are
// handed to the database as parameters: "YYYY-MM-DD HH:MM:SS", space separated, which sorts and
// compares like the dates themselves.
inline constexpr const char* kStoredDateFormat = "yyyy-MM-dd HH:mm:ss";

inline QString storedDateText(const QDateTime& value) {
    return value.toString(kStoredDateFormat);
}

} // namespace db
