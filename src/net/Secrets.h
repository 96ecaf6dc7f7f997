#pragma once

#include <QString>
#include <QStringList>

namespace net {

// The values of the members that hold credentials (token, access_token, refresh_token,
// id_token, uuid, password, senha, aut_senha; any letter case) found in the text: JSON string
// members at any depth of escaping ({"token":"x"}, {\"token\":\"x\"}) and form fields
// (password=x), whether or not the text as a whole parses.
QStringList secretsIn(const QString& text);

// The text with every secret replaced by "****": the values secretsIn finds, and each of those
// and of the given secrets (four characters or more) where it stands whole, as it is,
// JSON-escaped once or more, percent-encoded or XML-escaped: with no letter, digit or underscore
// joined to it, and not as the whole value of a JSON member whose name holds no credential (data
// that reads like a password stays). A bearer token after "Bearer " is masked too.
QString maskSecrets(const QString& text, const QStringList& secrets = {});

} // namespace net
