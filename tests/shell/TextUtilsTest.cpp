/*
 * Checks the text helpers from a table: a row holds a name, a deferred call and the QVariant the
 * call must give. The single test at the end walks the table and compares type and value, so a new
 * case needs only a new row.
 */
#include "text/TextUtils.h"

#include <gtest/gtest.h>

#include <functional>

using namespace shell;

namespace {

// The order matters: the expected text of the whole-table case pairs with this one position by
// position, 38 letters each.
const QString kTodasAcentuadas = u"áàãâäÁÀÃÂÄéèÉÈíìÍÌóòöõôÓÒÖÕÔúùüÚÙÜçÇñÑ"_qs;
// Must stand above kCasos, which copies it as an expected value while the statics are initialised
// in order of definition.
const QString kTodasEspeciais = u"<>!@#$%¨&*()_+={}[]?;:,|\"~^´`æÆø£Øƒªº¿®½¼ßµþýÝ"_qs;

struct Caso {
    const char* nome;
    // Deferred, so that the helper runs inside the test and not while the table is being built.
    std::function<QVariant()> calcula;
    QVariant esperado;
};

// Lengths count UTF-16 units: in the pair case a cut at 3 falls inside the emoji (units 3 and 4),
// so the result has 4 units. The NUL is added as a QChar because fromUtf8 would stop at it inside
// a literal.
const Caso kCasos[] = {
    {"SomenteNumeros of a formatted CNPJ", [] { return SomenteNumeros("12.345.678/0001-90"); },
     "12345678000190"},
    {"SomenteNumeros without digits", [] { return SomenteNumeros("abc-./"); }, ""},
    {"SomenteNumeros drops sign, separator and other scripts' digits",
     [] { return SomenteNumeros(u"-1,5 ٣²"_qs); }, "15"},
    {"TiraAcentos of capitals", [] { return TiraAcentos(u"SÃO JOSÉ"_qs, true); }, "SAO JOSE"},
    {"TiraAcentos of an address keeps full stops, hyphens, slashes",
     [] { return TiraAcentos(u"Av. Brasil, 10 (fundos) - Bl. 2/3 'A' \\ x"_qs, true); },
     "Av. Brasil 10 fundos - Bl. 2/3 'A' \\ x"},
    {"TiraAcentos of the whole table, capital U letters to small u",
     [] { return TiraAcentos(kTodasAcentuadas, false); }, "aaaaaAAAAAeeEEiiIIoooooOOOOOuuuuuucCnN"},
    {"TiraAcentos leaves letters outside the table",
     [] { return TiraAcentos(u"êÊîÎûÛëËïÏÿ"_qs, true); }, u"êÊîÎûÛëËïÏÿ"_qs},
    {"TiraAcentos without the flag keeps the removal list",
     [] { return TiraAcentos(kTodasEspeciais, false); }, kTodasEspeciais},
    {"TiraAcentos with the flag removes the whole list",
     [] { return TiraAcentos(kTodasEspeciais + "x", true); }, "x"},
    {"UmaLinha: CR LF is one blank, every control character a blank",
     [] { return UmaLinha(QString::fromUtf8("A\r\nB\tC\vD\fE") + QChar(0) + "F\x1b" + "G"); },
     "A B C D E F G"},
    {"UmaLinha: DEL, C1 controls and the Unicode line separators",
     [] {
         return UmaLinha(QString("a") + QChar(0x7f) + "b" + QChar(0x85) + "c" + QChar(0x2028) +
                         "d");
     },
     "a b c d"},
    {"Espacos of 15", [] { return Espacos(15); }, QString(15, ' ')},
    {"Espacos of 0", [] { return Espacos(0); }, ""},
    {"Espacos of a negative count", [] { return Espacos(-4); }, ""},
    {"TrocaCaractere of a date", [] { return TrocaCaractere("13/12/2024", '/', '-'); },
     "13-12-2024"},
    {"TrocaCaractere without the character", [] { return TrocaCaractere("abc", '/', '-'); }, "abc"},
    {"PrimeirosCaracteres never splits a pair at the cut",
     [] { return PrimeirosCaracteres(u"ab😀cd"_qs, 3); }, u"ab😀"_qs},
    {"PrimeirosCaracteres of a shorter text", [] { return PrimeirosCaracteres("ab", 5); }, "ab"},
    {"ValorOuPadrao of a database null",
     [] { return ValorOuPadrao(QVariant(QMetaType::fromType<QString>()), 0); }, 0},
    {"ValorOuPadrao of an empty text", [] { return ValorOuPadrao(QString(""), 0); }, QString("")},
    {"ValorOuPadrao of zero", [] { return ValorOuPadrao(0.0, 7); }, 0.0},
};

} // namespace

TEST(TextUtilsTest, TableOfCases) {
    for (const Caso& caso : kCasos) {
        const QVariant obtido = caso.calcula();
        // QVariant equality promotes numbers, so an int 0 would equal the expected 0.0; the type
        // needs its own check.
        EXPECT_EQ(obtido.typeId(), caso.esperado.typeId()) << caso.nome;
        EXPECT_EQ(obtido, caso.esperado) << caso.nome << ": " << obtido.toString().toStdString();
    }
}
