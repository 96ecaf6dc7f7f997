/*
 * Writes a file through QSaveFile, which fills a temporary file and puts it in place only on
 * commit.
 */
#include "shell/ArquivoComum.h"

#include "shell/Erro.h"
#include "shell/MotivoSistema.h"
#include "shell/Textos.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace shell {

void exigirArquivoComum(const QString& caminho) {
    const QFileInfo info(caminho);
    // A path that does not exist yet passes, since it will become a new file.
    if (info.exists() && !info.isFile())
        throw Erro(tr("Não foi possível gravar o arquivo %1: não é um arquivo comum.")
                       .arg(QDir::toNativeSeparators(caminho)));
}

void gravarArquivoComum(const QString& caminho, const QByteArray& bytes) {
    exigirArquivoComum(caminho);
    QSaveFile arquivo(caminho);
    // The order matters: commit runs only after a full write, so a short write leaves an existing
    // file untouched.
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size() ||
        !arquivo.commit())
        throw Erro(
            tr("Não foi possível gravar o arquivo %1: %2")
                .arg(QDir::toNativeSeparators(caminho), motivoDoSistema(arquivo.errorString())));
}

} // namespace shell
