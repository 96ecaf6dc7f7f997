#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

// The host records the client check writes, each statement on its own.
namespace registration {

// Occurrence "Consulta Automática Sefaz" on the client, with the answer as its file.
void gravarOcorrenciaCliente(const QVariant& codigoCliente, const QString& cgc,
                             const QString& resposta, const QDate& hoje = QDate::currentDate());

// Block record "NEGATIVADO - INATIVO NA SEFAZ" of the client.
void gravarHistoricoBloqueio(const QVariant& codigoCliente);

// SITUACAO_SINTEGRA of the order: "H" enabled or exempt, "B" blocked.
void atualizarSituacaoSintegra(const QVariant& sequencialPedido, const QString& situacao);

// The file name of an answer: CGC + "DDMMYYYY" + ".xml"; empty when the answer is empty.
QString nomeArquivoOcorrencia(const QString& cgc, const QString& resposta, const QDate& hoje);

// The answer's lines joined with CR LF and ended by CR LF; empty when the answer is empty.
QString textoArquivoOcorrencia(const QString& resposta);

} // namespace registration
