#pragma once

#include <QString>
#include <stdexcept>

namespace db {

// A failure reported by the database (or by the layer that talks to it). The text is the
// driver's own wording, unchanged, so the host can turn it into a user sentence.
class DbError : public std::runtime_error {
  public:
    explicit DbError(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

} // namespace db
