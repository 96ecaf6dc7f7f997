#include "db/DatabaseUrl.h"

#include "db/DbError.h"

#include <QRegularExpression>
#include <QUrl>

namespace db {

DatabaseUrl DatabaseUrl::parse(const QString& text) {
    DatabaseUrl url;
    const QString t = text.trimmed();
    if (t.startsWith("sqlite:")) {
        url.kind = Kind::Sqlite;
        url.path = t.mid(7);
        if (url.path.isEmpty())
            throw DbError("Endereço de banco de dados sem arquivo: " + masked(t));
        return url;
    }
    if (t.startsWith("postgresql://") || t.startsWith("postgres://")) {
        const QUrl u(t);
        if (!u.isValid() || u.host().isEmpty() || u.path().size() < 2)
            throw DbError("Endereço de banco de dados inválido: " + masked(t));
        url.kind = Kind::Postgres;
        url.host = u.host();
        url.port = u.port(5432);
        url.user = u.userName();
        url.password = u.password();
        url.dbname = u.path().mid(1);
        return url;
    }
    throw DbError("Endereço de banco de dados não reconhecido: " + masked(t));
}

QString DatabaseUrl::masked(const QString& text) {
    // scheme://user:password@ -- everything up to the last "@" of the word is masked.
    static const QRegularExpression credentials(R"(([A-Za-z][A-Za-z0-9+.-]*://[^:/?#@\s]*:)\S*@)");
    QString result = text;
    return result.replace(credentials, "\\1***@");
}

QString DatabaseUrl::driverName() const {
    return kind == Kind::Sqlite ? "QSQLITE" : "QPSQL";
}

QString DatabaseUrl::toString() const {
    if (kind == Kind::Sqlite)
        return "sqlite:" + path;
    return QString("postgresql://%1@%2:%3/%4").arg(user, host).arg(port).arg(dbname);
}

} // namespace db
