#pragma once

#include "import/FormatoRetorno.h"
#include "shell/Erro.h"

namespace importacao {

// The Pathfind answer: fixed columns, a "HEADER" line per route, order lines under it and
// route-drawing lines ("POLY"). The monitoring layout carries the route ids of the trip.
class FormatoPathfind : public FormatoRetorno {
  public:
    explicit FormatoPathfind(bool monitoramento = false) : monitoramento_(monitoramento) {}
    QString shortName() const override {
        return monitoramento_ ? "pathfind-monitoramento" : "pathfind";
    }
    QString nameFilter() const override;
    NormalizacaoPlaca normalizacao() const override { return NormalizacaoPlaca::Pathfind; }
    RespostaRoteirizador ler(const QStringList& linhas, const QString& arquivo) const override;
    bool monitoramento() const { return monitoramento_; }

    // The stop of a malformed first line, shown before the general failure message.
    static QString mensagemTamanhoCabecalho();
    static QString mensagemSemHeader();

  private:
    PedidoRetorno lerPedido(const QString& linha, int numero, const QString& arquivo) const;
    bool monitoramento_;
};

// Raised by FormatoPathfind when the first line is not a 90-character header; the run shows
// its text first (information) and then fails.
class ErroCabecalho : public shell::Erro {
  public:
    using shell::Erro::Erro;
};

} // namespace importacao
