#include "db/DatabaseUrl.h"

#include "db/DbError.h"

#include <QRegularExpression>
#include <QUrl>

namespace db {

namespace {

// One URL as typed, spaces and all: the text between its user and its last "@" is masked. The
// user follows "scheme://" (or a slipped "scheme//"), else it starts the text; what follows
// the first other ":" is the password. A colon before a single "/" ("postgresql:/u:pw@") is no
// scheme separator, so such a text shows neither its user nor its password.
QString maskedUrl(const QString& url) {
    const qsizetype at = url.lastIndexOf('@');
    if (at < 0 || url.startsWith("sqlite:"))
        return url;
    for (qsizetype i = url.indexOf(':'); i >= 0 && i < at; i = url.indexOf(':', i + 1))
        if (url.mid(i + 1, 2) != "//")
            return url.left(i + 1) + "***" + url.mid(at);
    return url;
}

} // namespace

DatabaseUrl DatabaseUrl::parse(const QString& text) {
    DatabaseUrl url;
    const QString t = text.trimmed();
    if (t.startsWith("sqlite:")) {
        url.kind = Kind::Sqlite;
        url.path = t.mid(7);
        if (url.path.isEmpty())
            throw DbError("Endereço de banco de dados sem arquivo: " + maskedUrl(t));
        return url;
    }
    if (t.startsWith("postgresql://") || t.startsWith("postgres://")) {
        const QUrl u(t);
        if (!u.isValid() || u.host().isEmpty() || u.path().size() < 2)
            throw DbError("Endereço de banco de dados inválido: " + maskedUrl(t));
        url.kind = Kind::Postgres;
        url.host = u.host();
        url.port = u.port(5432);
        url.user = u.userName();
        url.password = u.password();
        url.dbname = u.path().mid(1);
        return url;
    }
    throw DbError("Endereço de banco de dados não reconhecido: " + maskedUrl(t));
}

QString DatabaseUrl::masked(const QString& text) {
    static const QRegularExpression word(R"(\S+)");
    QString result;
    qsizetype last = 0;
    for (const QRegularExpressionMatch& m : word.globalMatch(text)) {
        result += text.mid(last, m.capturedStart() - last) + maskedUrl(m.captured());
        last = m.capturedEnd();
    }
    return result + text.mid(last);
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
