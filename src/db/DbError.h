#pragma once

#include <QString>
#include <stdexcept>

namespace db {

// A failure reported by the database (or by the layer that talks to it). The text is the
// driver's own wording, unchanged, so the host can turn it into a user sentence.
class DbError : public std::runtime_error {
  public:
    explicit DbError(const QString& text, bool connectionLost = false)
        : std::runtime_error(text.toStdString()), connectionLost_(connectionLost) {}
    QString text() const { return QString::fromStdString(what()); }
    // The connection is gone (never opened, closed, or the server dropped it), as opposed to a
    // statement the database refused.
    bool connectionLost() const { return connectionLost_; }

  private:
    bool connectionLost_ = false;
};

} // namespace db
