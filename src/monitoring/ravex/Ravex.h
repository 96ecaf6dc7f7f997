#pragma once

#include "db/Dataset.h"
#include "monitoring/ClienteRest.h"
#include "monitoring/Textos.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// What the Ravex operations share: their datasets, the shape of one exchange and the request
// bodies, each built from the rows of its dataset.
namespace monitoring {

struct DadosRavex {
    db::Dataset pedido;    // Q_Pedido
    db::Dataset cliente;   // Q_ValidaClienteRavex
    db::Dataset peso;      // Q_Peso
    db::Dataset itens;     // Q_ItemPedido
    db::Dataset tipo;      // Q_TipoVeiculo
    db::Dataset veiculo;   // Q_Veiculo
    db::Dataset viagem;    // Q_ViagemFaturada
    db::Dataset entregas;  // Q_Entregas
    db::Dataset notas;     // Q_NotasFiscais
    db::Dataset itensNota; // Q_ItensNotasFiscais
};

// What an operation does when Ravex refuses (an answer without the success test, or without
// an id) or the exchange fails (no answer, status 500, a database error while storing):
// abort the user action (with or without the failure line), return false with the failure line,
// return false without a line, or show the answer in red and go on (result true).
enum class Reacao { Abortar, AbortarSemLinha, Falso, FalsoSemLinha, RespostaEmVermelho };

struct EnvioRavex {
    QString inicio; // start line in black; none when empty
    // The resource's address completed: placeholders replaced, then the suffix appended.
    QList<QPair<QString, QString>> marcadores;
    QString sufixo;
    QByteArray metodo = "POST";
    QByteArray corpo = "{}";
    QString pendente; // identifier of the failed exchange
    QString falha;    // failure line before the answer (translated)
    QString verifique = tr(", verifique no console de integração");
    Reacao naRecusa = Reacao::Abortar;
    Reacao noErro = Reacao::Abortar;
    bool marcaErro = false;         // a failure sets vErro
    bool exigeId = true;            // success also needs an id in `data`
    bool recursoSemAbortar = false; // a missing resource gives false instead of the abort
    const char* membroId = "data";
};

struct TrocaRavex {
    bool sucesso = false;
    bool feita = false; // the request was made
    QString id;
    QString envio; // the request as recorded
    RespostaServico resposta;
};

// The Ravex success test: status 200 and `success` "true".
bool sucessoRavex(const RespostaServico& resposta);

// A value of a body: a number in the plug-in's number format (decimal comma), with `ponto`
// a point; a date in the date form ("2024-05-01T08:30:00.000Z"); null is the empty text.
std::string textoRavex(const QVariant& valor);
std::string pontoRavex(const QVariant& valor);
std::string dataRavex(const QDateTime& valor);

// The request bodies, from the current row of their datasets.
Json corpoPontoReferencia(const db::Dataset& pedido);
Json corpoProduto(const db::Dataset& itens);
Json corpoPedido(const db::Dataset& pedido, const db::Dataset& peso, const QVariant& unidadeId);
Json corpoItemPedido(const db::Dataset& itens);
Json corpoTipoVeiculo(const db::Dataset& tipo);
Json corpoVeiculo(const db::Dataset& veiculo);
Json corpoViagemFaturada(const db::Dataset& viagem, const QDateTime& agora);
Json corpoEntrega(const db::Dataset& entregas);
Json corpoNotaFiscal(const db::Dataset& notas);
Json corpoItemNota(const db::Dataset& itens);

} // namespace monitoring
