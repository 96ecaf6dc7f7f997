#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace cli {

// What a run of exportar, importar or monitoramento did, printed as one JSON object with
// --formato json (for a scheduler's log): the command prints its usual lines on stderr then, and
// this object alone on stdout.
struct Resumo {
    QStringList arquivos;    // files written
    int registros = -1;      // integration records written (-1: not this command's)
    int pedidos = -1;        // orders sent through a web service (-1: not this command's)
    QList<qint64> romaneios; // load manifests made or acted on
    qint64 retorno = 0;      // the import's record
    QStringList falhas;      // every failure, one line each
    QJsonObject json(const QString& comando, int empresa, int status) const;
};

// The opcional parts of the usage line of a command that summarises its run.
inline const QString kOpcoesResumo = QStringLiteral("[--espera SEGUNDOS] [--formato json]");

} // namespace cli
