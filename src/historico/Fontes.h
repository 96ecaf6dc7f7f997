#pragma once

#include "historico/Eventos.h"

#include <QString>
#include <QVariant>

// The sources of events that an order's history and a manifest's share, one statement each.
namespace historico {

// What finds a manifest's and an order's rows in the integration log (a null value finds
// nothing): the manifest's number and its trip's ids at the services, and for an order its
// number (a Ravex delivery) and its Ravex id (the order sent to Ravex).
struct ChavesLog {
    QVariant romaneio;
    QVariant viagem;
    QVariant romaneioRavex;
    QVariant pedido;
    QVariant pedidoRavex;
};

// The manifest as its row holds it now: the trip's state and ids.
struct SituacaoRomaneio {
    qint64 romaneio = 0;
    QVariant status;
    QVariant viagem;
    QVariant viagemTrafegus;
    QVariant ravex;
};

// `coluna` is SEQUENCIAL_PEDIDO or SEQUENCIAL_ROMANEIO: the rows of that order or manifest.
void lerInconsistenciasRetorno(Eventos& eventos, const char* coluna, qint64 valor);
void lerNotasFiscais(Eventos& eventos, const char* coluna, qint64 valor);
void lerLogIntegracao(Eventos& eventos, const ChavesLog& chaves);
void situacaoViagem(Eventos& eventos, const SituacaoRomaneio& situacao);

// A key of a row, for ONDE: "TABLE key".
QString onde(const char* tabela, const QVariant& chave);
// A number read from a row as text (a log key); null for a null or 0.
QVariant chaveTexto(const QVariant& valor);

} // namespace historico
