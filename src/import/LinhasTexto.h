#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace importacao {

// The lines of an answer file in the machine's ANSI code page (Windows-1252), ended by CR LF
// or LF. A file with NUL bytes or a UTF-8/UTF-16 byte-order mark is another encoding and is
// refused with the line where that shows. A last empty line after the final line end is not a
// line.
QStringList linhasAnsi(const QByteArray& bytes, const QString& arquivo);

// The answer file's largest accepted size; a bigger one is refused before it is read.
constexpr qint64 tamanhoMaximoArquivo = 32LL * 1024 * 1024;

// Reads the whole file, refusing with the path and the reason one that is missing, unreadable,
// not a regular file (a pipe or a device) or larger than the limit; no more than the limit is
// read, whatever size the file reports.
QByteArray lerArquivoInteiro(const QString& caminho, qint64 limite = tamanhoMaximoArquivo);

// A field that must be a number: "." as decimal separator, no thousands separator, optional
// sign; empty, malformed or infinite values are refused naming the file, line and column, and
// quoting at most the start of the field.
struct CampoNumerico {
    QString arquivo;
    int linha = 0;
    int coluna = 0;
    QString nome; // the field's name for the message
};
double numero(const QString& texto, const CampoNumerico& campo);
qint64 inteiro(const QString& texto, const CampoNumerico& campo);
// A whole number stored in an integer column (32 bits): a value outside it is refused too.
int inteiroDaColuna(const QString& texto, const CampoNumerico& campo);

} // namespace importacao
