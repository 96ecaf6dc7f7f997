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

// The number of characters of the text: a character outside the Basic Multilingual Plane (a
// UTF-16 surrogate pair) is one, as it is one "?" in the planners' files.
qsizetype ContaCaracteres(const QString& texto);

// The first n characters of the text, counted as ContaCaracteres counts them: a surrogate pair
// is never split.
QString PrimeirosCaracteres(const QString& texto, int n);

// The text filled with enchimento up to n characters (before it when antes, else after it),
// then cut to its first n characters. Characters are counted as ContaCaracteres counts them, so
// that a surrogate pair is one column and is never split.
QString AjustaLargura(const QString& texto, int n, QChar enchimento, bool antes);

// The text with every line break (CR LF, CR, LF, the Unicode line and paragraph separators) and
// every other control character (tab, vertical tab, form feed, NUL, escape, DEL, C1) as one
// blank: a field that stays inside its line of a text file.
QString UmaLinha(const QString& texto);

// The value, or the default when the value is null (an empty text or zero is not null).
QVariant ValorOuPadrao(const QVariant& valor, const QVariant& padrao);

} // namespace shell
