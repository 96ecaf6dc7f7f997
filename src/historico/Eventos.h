#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <vector>

namespace db {
class Dataset;
}

namespace historico {

// The steps of the integration, in their order; an event without a time follows the events of
// the steps before its own.
enum class Etapa {
    Emissao,
    ConsultaCliente,
    Exportacao,
    Retorno,
    Monitoramento,
    NotaFiscal,
    Situacao,
};

struct Evento {
    QDateTime momento; // invalid when the row keeps no time
    Etapa etapa;
    QString usuario;
    QString evento;
    QString detalhe;
    QString onde;
    // For an event without a time: the time of the event it follows (its import, for a refused
    // undo); invalid places it after the steps before its own.
    QDateTime depoisDe = {};
};

// The events gathered from each source, put in time order into the history's dataset.
class Eventos {
  public:
    void adicionar(Evento evento) { eventos_.push_back(std::move(evento)); }
    void preencher(db::Dataset& historico) const;

  private:
    std::vector<Evento> eventos_;
};

// A time read from a row: a date or date-time as the dataset gives it, or the text
// "dd/mm/yyyy hh:mm:ss" of the integration log; invalid for anything else.
QDateTime momentoDe(const QVariant& valor);

// "Label: value" parts of a detail, the empty values left out, joined by "; ".
class Detalhe {
  public:
    Detalhe& com(const QString& rotulo, const QVariant& valor);
    QString texto() const { return partes_.join(QStringLiteral("; ")); }

  private:
    QStringList partes_;
};

} // namespace historico
