#pragma once

#include <QString>

namespace exportacao {

// The shaping of a fixed-width field: the text trimmed, then kind 'A' appends blanks and kind
// 'N' prepends zeros up to n characters, and the first n characters are kept (a longer value
// loses its right-hand end under both kinds). Characters are counted as the files hold them: a
// character outside the Basic Multilingual Plane is one.
QString formatarCampo(const QString& texto, char tipo, int tamanho);

// The system's own texts through the translator (context "korva").
QString tr(const char* texto);

} // namespace exportacao
