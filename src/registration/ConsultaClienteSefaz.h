#pragma once

#include "registration/Sefaz.h"

#include <QSet>
#include <QString>
#include <QVariant>
#include <functional>

namespace db {
class Dataset;
}

namespace registration {

// One result line of the check.
struct ResultadoConsulta {
    QVariant pedido;
    QString cliente;   // client code right-aligned in 8, "-", representative
    QString situacao;  // "HABILITADO", "BLOQUEADO", "ISENTO" or the error line
    QString bloqueado; // "SIM" / "NÃO"
    QString cor;       // "Green" / "Red"
};

// The check of the clients of the marked pending orders, run over the console's pending list
// (fields SELECIONADO, CONSULTA_SEFAZ, SEQUENCIAL_PEDIDO, CGC, UF, TIPO_PESSOA, CODIGO_EMPRESA,
// CODIGO_CLIENTE, REPRESENTANTE). Blocked orders are unmarked in that list.
class ConsultaClienteSefaz {
  public:
    // What the run reports while it goes: the label of the order being checked, the progress
    // (maximum, position) and each result line.
    struct Acompanhamento {
        std::function<void(const QString&)> rotulo;
        std::function<void(int, int)> progresso;
        std::function<void(const ResultadoConsulta&)> resultado;
    };

    explicit ConsultaClienteSefaz(db::Dataset& pedidos);

    void setAcompanhamento(Acompanhamento acompanhamento);
    TF_SEFAZ& sefaz() { return sefaz_; }
    bool bloqueado() const { return bloqueado_; }

    // Runs the check when some marked order asks for it; otherwise writes nothing.
    // Returns whether it ran.
    bool gerenciaConsultaClienteSefaz();
    // True when a marked order's category asks for the check.
    bool existePedidoParaConsulta() const;
    void consultarDadosSefaz();

  private:
    bool precisaConsulta(int linha) const;
    void consultarPedido();
    ResultadoConsulta verificarCliente(const ResultadoConsulta& linha);
    void adicionarResultado(const ResultadoConsulta& linha);
    void avisar(const QString& aviso);
    void desmarcarPedido();

    db::Dataset& pedidos_;
    TF_SEFAZ sefaz_;
    Acompanhamento acompanhamento_;
    bool bloqueado_ = false;
    QSet<QString> avisos_;
};

} // namespace registration
