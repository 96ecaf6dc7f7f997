/*
 * Reads an answer file from disk, cuts it into lines and converts its numeric fields, refusing
 * what does not fit. lerArquivoInteiro supplies bytes within a size limit for linhasAnsi to split,
 * while numero, inteiro and inteiroDaColuna build on one another, each adding a stricter check.
 * Errors in the content are ErroFormato with file, line and column; trouble reaching the file is a
 * plain shell::Erro.
 */
#include "import/LinhasTexto.h"

#include "import/ErroFormato.h"
#include "shell/MotivoSistema.h"
#include "text/TextoWindows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <cmath>
#include <limits>

namespace importacao {

namespace {

// The size is compared first, so memcmp does not read past the end of a file shorter than the
// mark.
bool comecaCom(const QByteArray& bytes, const char* marca, int tamanho) {
    return bytes.size() >= tamanho && memcmp(bytes.constData(), marca, tamanho) == 0;
}

ErroFormato outraCodificacao(const QString& arquivo, int linha) {
    return ErroFormato(arquivo, linha, 0,
                       tr("o arquivo não está na codificação ANSI (Windows-1252) esperada."));
}

} // namespace

QStringList linhasAnsi(const QByteArray& bytes, const QString& arquivo) {
    if (comecaCom(bytes, "\xEF\xBB\xBF", 3) || comecaCom(bytes, "\xFF\xFE", 2) ||
        comecaCom(bytes, "\xFE\xFF", 2))
        throw outraCodificacao(arquivo, 1);
    QStringList linhas;
    qsizetype inicio = 0;
    const qsizetype total = bytes.size();
    while (inicio < total) {
        // For the five bytes of "A\r\nB\n", the first end is at 2 and the next line starts at 3.
        // After B the start is 5, equal to the total, so no empty last line is added.
        qsizetype fim = bytes.indexOf('\n', inicio);
        const qsizetype proximo = fim < 0 ? total : fim + 1;
        if (fim < 0)
            fim = total;
        qsizetype tamanho = fim - inicio;
        // The size test keeps an empty line from looking at the byte before its start. A single CR
        // is dropped; others stay in the text.
        if (tamanho > 0 && bytes[inicio + tamanho - 1] == '\r')
            --tamanho;
        // UTF-16 without a mark shows itself here, as its plain letters carry a zero byte. The
        // lines already kept, plus one, give the current line number.
        if (memchr(bytes.constData() + inicio, '\0', size_t(tamanho)))
            throw outraCodificacao(arquivo, int(linhas.size() + 1));
        linhas.append(shell::deWindows1252(bytes.constData() + inicio, tamanho));
        inicio = proximo;
    }
    return linhas;
}

QByteArray lerArquivoInteiro(const QString& caminho, qint64 limite) {
    // A pipe would wait for a writer and a device never ends: only regular files are opened.
    const QFileInfo info(caminho);
    // A missing path passes this test, so that open() fails and supplies the system's reason.
    if (info.exists() && !info.isFile())
        throw shell::Erro(
            tr("Não foi possível abrir o arquivo %1: não é um arquivo comum.").arg(caminho));
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw shell::Erro(tr("Não foi possível abrir o arquivo %1: %2")
                              .arg(caminho, shell::motivoDoSistema(arquivo.errorString())));
    const auto grandeDemais = [&] {
        return shell::Erro(tr("O arquivo %1 tem mais de %2 bytes, o tamanho máximo aceito.")
                               .arg(caminho)
                               .arg(limite));
    };
    if (arquivo.size() > limite)
        throw grandeDemais();
    // Some files report no size (those of /proc): what is read stops one byte past the limit.
    QByteArray bytes;
    bytes.reserve(arquivo.size());
    // Reads blocks of at most 1 MiB. With a limit of 10 and 8 bytes read, it asks for 3: an
    // eleventh byte proves the file too big without reading the rest.
    while (bytes.size() <= limite) {
        const QByteArray bloco = arquivo.read(qMin<qint64>(limite + 1 - bytes.size(), 1 << 20));
        if (bloco.isEmpty())
            break;
        bytes += bloco;
    }
    // An empty block means either the end or a failure, and only error() tells them apart. Without
    // this, a partly read file would pass as whole.
    if (arquivo.error() != QFileDevice::NoError)
        throw shell::Erro(tr("Não foi possível ler o arquivo %1: %2")
                              .arg(caminho, shell::motivoDoSistema(arquivo.errorString())));
    if (bytes.size() > limite)
        throw grandeDemais();
    return bytes;
}

double numero(const QString& texto, const CampoNumerico& campo) {
    // Built once. The C locale would otherwise accept "1,234" as 1234; rejecting group separators
    // turns it into an error.
    static const QLocale c = [] {
        QLocale local = QLocale::c();
        local.setNumberOptions(QLocale::RejectGroupSeparator);
        return local;
    }();
    bool ok = false;
    const double valor = c.toDouble(texto, &ok);
    if (!ok || !std::isfinite(valor)) {
        const QString descricao =
            texto.isEmpty()
                ? tr("o campo %1 está vazio.").arg(campo.nome)
                : tr("o campo %1 (\"%2\") não é um número.").arg(campo.nome, citar(texto));
        throw ErroFormato(campo.arquivo, campo.linha, campo.coluna, descricao);
    }
    return valor;
}

qint64 inteiro(const QString& texto, const CampoNumerico& campo) {
    const double valor = numero(texto, campo);
    // The text goes through a double, so "3.0" gives 3 and "1e3" gives 1000, while "3.5" is
    // refused. Up to this limit a double holds whole numbers exactly.
    if (valor != std::floor(valor) || std::fabs(valor) > 9.0e15)
        throw ErroFormato(
            campo.arquivo, campo.linha, campo.coluna,
            tr("o campo %1 (\"%2\") não é um número inteiro.").arg(campo.nome, citar(texto)));
    return qint64(valor);
}

int inteiroDaColuna(const QString& texto, const CampoNumerico& campo) {
    constexpr qint64 menor = std::numeric_limits<int>::min();
    constexpr qint64 maior = std::numeric_limits<int>::max();
    const qint64 valor = inteiro(texto, campo);
    // Compared in 64 bits, before narrowing: 2147483647 passes and 2147483648 is refused instead
    // of wrapping.
    if (valor < menor || valor > maior)
        throw ErroFormato(campo.arquivo, campo.linha, campo.coluna,
                          tr("o campo %1 (\"%2\") está fora do intervalo de %3 a %4.")
                              .arg(campo.nome, citar(texto))
                              .arg(menor)
                              .arg(maior));
    return int(valor);
}

} // namespace importacao
