#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

namespace db {
class Pipeline;
}

// The host records the client check writes. Each kind is queued for many orders as one
// statement; the functions of one order write it at once by the same statement.
namespace registration {

// The occurrence of one looked-up order: the client, its CGC as listed and the answer.
struct OcorrenciaCliente {
    QVariant codigoCliente;
    QString cgc;
    QString resposta;
};

// Occurrences "Consulta Automática Sefaz" on the clients, with the answers as their files.
void enfileirarOcorrenciasCliente(db::Pipeline& fila, const QList<OcorrenciaCliente>& ocorrencias,
                                  const QDate& hoje = QDate::currentDate());
void gravarOcorrenciaCliente(const QVariant& codigoCliente, const QString& cgc,
                             const QString& resposta, const QDate& hoje = QDate::currentDate());

// Block records "NEGATIVADO - INATIVO NA SEFAZ" of the clients (one per entry).
void enfileirarHistoricosBloqueio(db::Pipeline& fila, const QVariantList& codigosCliente);
void gravarHistoricoBloqueio(const QVariant& codigoCliente);

// SITUACAO_SINTEGRA of the orders: "H" enabled or exempt, "B" blocked.
void enfileirarSituacoesSintegra(db::Pipeline& fila, const QVariantList& sequenciaisPedido,
                                 const QString& situacao);
void atualizarSituacaoSintegra(const QVariant& sequencialPedido, const QString& situacao);

// The file name of an answer: CGC + "DDMMYYYY" + ".xml"; empty when the answer is empty.
QString nomeArquivoOcorrencia(const QString& cgc, const QString& resposta, const QDate& hoje);

// The answer's lines joined with CR LF and ended by CR LF; empty when the answer is empty.
QString textoArquivoOcorrencia(const QString& resposta);

} // namespace registration
