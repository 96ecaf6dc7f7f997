#pragma once

#include <QChar>
#include <QString>
#include <QVariant>

// Small text routines for the planners' files and the registration lookup. They keep no state,
// touch no database and accept any text.
namespace shell {

// Only the characters '0' to '9' of the text, in order.
QString SomenteNumeros(const QString& texto);

// Accented letters of the replacement table turned into plain letters; with
// removerEspeciais, the characters of the removal list are deleted too.
QString TiraAcentos(const QString& texto, bool removerEspeciais);

// A text of n blanks; empty when n is 0 or less.
QString Espacos(int n);

// Every occurrence of procurado replaced by substituto (same length).
QString TrocaCaractere(const QString& texto, QChar procurado, QChar substituto);

// The value, or the default when the value is null (an empty text or zero is not null).
QVariant ValorOuPadrao(const QVariant& valor, const QVariant& padrao);

} // namespace shell
