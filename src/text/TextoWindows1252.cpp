/*
 * Converts between UTF-16 text and Windows-1252 bytes and writes converted text to a device. Both
 * directions use kFaixa80 for the bytes 0x80 to 0x9F; elsewhere byte and code point are equal. The
 * writer's public methods all end in gravar, the one place where a failed write becomes an
 * exception. The writer holds only a reference, so the device must outlive it.
 */
#include "text/TextoWindows1252.h"

#include "shell/Erro.h"
#include "shell/MotivoSistema.h"

#include <QIODevice>

namespace shell {

namespace {

// Code points of the bytes 0x80 to 0x9F in Windows-1252 (0 where the byte is unassigned).
constexpr char16_t kFaixa80[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                   0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char byteDe(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    // The table position gives the byte: the euro sign, U+20AC, is entry 0 and becomes 0x80.
    for (int i = 0; i < 32; ++i)
        if (kFaixa80[i] != 0 && kFaixa80[i] == c)
            return char(0x80 + i);
    return '?';
}

} // namespace

QString deWindows1252(const char* bytes, qsizetype tamanho) {
    QString texto(tamanho, Qt::Uninitialized);
    QChar* destino = texto.data();
    for (qsizetype i = 0; i < tamanho; ++i) {
        // char may be signed, so the byte is made unsigned before the range tests and the table
        // index.
        const auto byte = static_cast<unsigned char>(bytes[i]);
        const bool alto = byte >= 0x80 && byte < 0xA0 && kFaixa80[byte - 0x80] != 0;
        destino[i] = alto ? QChar(kFaixa80[byte - 0x80]) : QChar(byte);
    }
    return texto;
}

QByteArray paraWindows1252(const QString& texto) {
    QByteArray bytes;
    bytes.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c.isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate())
            ++i; // one character outside the code page, one "?"
        bytes.append(c.isSurrogate() ? '?' : byteDe(c.unicode()));
    }
    return bytes;
}

QString foraDeWindows1252(const QString& texto) {
    QString fora;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const bool par = texto.at(i).isHighSurrogate() && i + 1 < texto.size() &&
                         texto.at(i + 1).isLowSurrogate();
        const QString caractere = texto.mid(i, par ? 2 : 1);
        const QChar c = texto.at(i);
        i += par ? 1 : 0;
        // A real question mark also comes out of byteDe as "?", so it is ruled out by name.
        if ((c.isSurrogate() || (c != u'?' && byteDe(c.unicode()) == '?')) &&
            !fora.contains(caractere))
            fora += caractere;
    }
    return fora;
}

void EscritorWindows1252::escrever(const QString& texto) {
    gravar(paraWindows1252(texto));
}

void EscritorWindows1252::terminarLinha() {
    gravar(QByteArrayLiteral("\r\n"));
}

void EscritorWindows1252::escreverLinha(const QString& texto) {
    escrever(texto);
    terminarLinha();
}

void EscritorWindows1252::gravar(const QByteArray& bytes) {
    // A short write counts as a failure too, not only the -1 of an error.
    if (destino_.write(bytes) != bytes.size())
        throw Erro(motivoDoSistema(destino_.errorString()));
}

} // namespace shell
