#pragma once

#include <QByteArray>
#include <QString>

// Files the system writes at a path a person names: only regular files, new or replaced whole.
namespace shell {

// Throws shell::Erro when the path names something that is not a regular file (a folder, a pipe,
// a device): writing there would block, fail half-way or replace it.
void exigirArquivoComum(const QString& caminho);

// Writes the bytes into a regular file, new or replaced whole (never half-written). Throws
// shell::Erro naming the file and the system's reason.
void gravarArquivoComum(const QString& caminho, const QByteArray& bytes);

} // namespace shell
