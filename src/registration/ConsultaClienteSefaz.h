#pragma once

#include "registration/CacheCadastro.h"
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

class ConsultasCadastro;

// The check of the clients of the marked pending orders, run over the console's pending list
// (fields SELECIONADO, CONSULTA_SEFAZ, SEQUENCIAL_PEDIDO, CGC, UF, TIPO_PESSOA, CODIGO_EMPRESA,
// CODIGO_CLIENTE, REPRESENTANTE). Blocked orders are unmarked in that list.
//
// Each distinct client is looked up once, several at a time (ConsultasCadastro); the orders
// are then taken in the list's order as soon as their answers are in, and the records of each
// run of ready orders are written together, one statement per kind. When that fails, nothing of
// it stays and its orders are written one by one, so that the order that fails gets its error
// line and the others their records, as when every order is written by itself.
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
    struct Verificado;

    bool precisaConsulta(int linha) const;
    bool ehEmpresa(int linha) const;
    ChaveCadastro chave(int linha) const;
    QList<ChaveCadastro> chavesParaConsultar() const;
    void percorrerPedidos(ConsultasCadastro& consultas);
    int linhasProntas(int de, const ConsultasCadastro& consultas) const;
    void aplicar(int de, int ate, ConsultasCadastro& consultas);
    QList<Verificado> verificar(int de, int ate, const ConsultasCadastro& consultas) const;
    bool gravarJuntos(const QList<Verificado>& lote);
    ResultadoConsulta gravarSozinho(const Verificado& pedido);
    void rotular(int linha);
    void adicionarResultado(const ResultadoConsulta& linha);
    void mostrarAvisos(ConsultasCadastro& consultas);
    void avisar(const QString& aviso);

    db::Dataset& pedidos_;
    TF_SEFAZ sefaz_;
    Acompanhamento acompanhamento_;
    bool bloqueado_ = false;
    QSet<QString> avisos_;
    int rotulada_ = -1; // the last row whose label was shown
};

} // namespace registration
