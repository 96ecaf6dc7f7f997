#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QVariant>

namespace registration {

// Rows of many records bound as one value (a JSON array of objects) for the dialect's
// jsonRows: values only ever travel as JSON values, never as SQL.
class LinhasJson {
  public:
    void add(const QJsonObject& linha) { linhas_.append(linha); }
    bool isEmpty() const { return linhas_.isEmpty(); }
    QString text() const;

    // A whole number as JSON (null stays null).
    static QJsonValue numero(const QVariant& valor);
    // A text as JSON; empty texts are null, as the host's database stores them.
    static QJsonValue textoOuNulo(const QString& texto);

  private:
    QJsonArray linhas_;
};

} // namespace registration
