/*
 * Cleans, counts and pads text, for instance to a fixed width. ContaCaracteres,
 * PrimeirosCaracteres and AjustaLargura rest on one rule, inicioDePar: a valid surrogate pair is
 * one character, and a lone surrogate counts as one as well. Counting and cutting must keep to
 * that rule together, or padded fields would drift in width. The cleaning routines work on single
 * UTF-16 units and return a new text.
 */
#include "text/TextUtils.h"

#include <array>
#include <string_view>
#include <utility>

namespace shell {

namespace {

// Applied row by row, in this order; the capital U letters become a small u.
constexpr std::array<std::pair<char16_t, char16_t>, 38> kAcentos{{
    {u'á', u'a'}, {u'à', u'a'}, {u'ã', u'a'}, {u'â', u'a'}, {u'ä', u'a'}, {u'Á', u'A'},
    {u'À', u'A'}, {u'Ã', u'A'}, {u'Â', u'A'}, {u'Ä', u'A'}, {u'é', u'e'}, {u'è', u'e'},
    {u'É', u'E'}, {u'È', u'E'}, {u'í', u'i'}, {u'ì', u'i'}, {u'Í', u'I'}, {u'Ì', u'I'},
    {u'ó', u'o'}, {u'ò', u'o'}, {u'ö', u'o'}, {u'õ', u'o'}, {u'ô', u'o'}, {u'Ó', u'O'},
    {u'Ò', u'O'}, {u'Ö', u'O'}, {u'Õ', u'O'}, {u'Ô', u'O'}, {u'ú', u'u'}, {u'ù', u'u'},
    {u'ü', u'u'}, {u'Ú', u'u'}, {u'Ù', u'u'}, {u'Ü', u'u'}, {u'ç', u'c'}, {u'Ç', u'C'},
    {u'ñ', u'n'}, {u'Ñ', u'N'},
}};

// The 46 characters deleted when special characters are removed.
constexpr std::u16string_view kEspeciais = u"<>!@#$%¨&*()_+={}[]?;:,|\"~^´`æÆø£Øƒªº¿®½¼ßµþýÝ";
// Counts UTF-16 units: a character added to or lost from the list stops the build until the number
// is changed too.
static_assert(kEspeciais.size() == 46);

// Whether a surrogate pair starts at index i: the two units are one character.
bool inicioDePar(const QString& texto, qsizetype i) {
    return texto.at(i).isHighSurrogate() && i + 1 < texto.size() &&
           texto.at(i + 1).isLowSurrogate();
}

// The index of the unit that ends the first n characters (the text's size when it has fewer).
qsizetype fimDosCaracteres(const QString& texto, qsizetype n) {
    qsizetype i = 0;
    // Stops at the end of a short text; an n of zero or less gives 0.
    for (qsizetype k = 0; k < n && i < texto.size(); ++k)
        i += inicioDePar(texto, i) ? 2 : 1;
    return i;
}

} // namespace

QString SomenteNumeros(const QString& texto) {
    QString resultado;
    // Only ASCII digits pass; digits of other scripts, which QChar::isDigit would accept, are
    // dropped.
    for (const QChar c : texto)
        if (c >= u'0' && c <= u'9')
            resultado += c;
    return resultado;
}

// With removal on, "Ação & Cia" loses its accents and the "&", but the blanks on both sides of it
// stay. A letter followed by a separate combining accent is not in the table and keeps it.
QString TiraAcentos(const QString& texto, bool removerEspeciais) {
    QString resultado = texto;
    for (const auto& [acentuada, simples] : kAcentos)
        resultado.replace(QChar(acentuada), QChar(simples));
    if (removerEspeciais)
        for (const char16_t especial : kEspeciais)
            resultado.remove(QChar(especial));
    return resultado;
}

QString Espacos(int n) {
    return n > 0 ? QString(n, u' ') : QString();
}

QString TrocaCaractere(const QString& texto, QChar procurado, QChar substituto) {
    QString resultado;
    resultado.reserve(texto.size());
    for (const QChar c : texto)
        resultado += (c == procurado) ? substituto : c;
    return resultado;
}

qsizetype ContaCaracteres(const QString& texto) {
    qsizetype caracteres = 0;
    for (qsizetype i = 0; i < texto.size(); i += inicioDePar(texto, i) ? 2 : 1)
        ++caracteres;
    return caracteres;
}

QString PrimeirosCaracteres(const QString& texto, int n) {
    return texto.left(fimDosCaracteres(texto, n));
}

QString AjustaLargura(const QString& texto, int n, QChar enchimento, bool antes) {
    const qsizetype caracteres = ContaCaracteres(texto);
    // The cut keeps the start of the text whatever antes says: "12345" cut to 3 gives "123", while
    // "7" filled before with "0" to 3 gives "007".
    if (caracteres >= n)
        return PrimeirosCaracteres(texto, n);
    const QString falta(n - caracteres, enchimento);
    return antes ? falta + texto : texto + falta;
}

QString UmaLinha(const QString& texto) {
    QString resultado;
    resultado.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c == u'\r' && i + 1 < texto.size() && texto.at(i + 1) == u'\n')
            ++i; // CR LF is one line break
        // The Unicode separators are not in the control category, so they are tested by name.
        const bool quebra = c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
                            c == QChar::ParagraphSeparator;
        resultado += quebra ? QChar(u' ') : c;
    }
    return resultado;
}

QVariant ValorOuPadrao(const QVariant& valor, const QVariant& padrao) {
    return valor.isNull() ? padrao : valor;
}

} // namespace shell
