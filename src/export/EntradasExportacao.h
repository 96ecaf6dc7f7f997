#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// The entries of an export run: one per marked order and per client, filled from the rows of
// the order list and read by the planners' writers and by the integration records.
namespace exportacao {

// The root of the entries: a list owns them through it.
class TEntrada {
  public:
    virtual ~TEntrada() = default;
};

// An entry that carries an order: the record it gets is written from these.
class TEntradaPedido : public TEntrada {
  public:
    virtual QString numeroPedido() const = 0;
    virtual QString situacaoPedido() const = 0;
    virtual QString situacaoIntegracao() const = 0;
};

class TPedidoRoteirizador : public TEntradaPedido {
  public:
    QString FIdCliente, FNumeroPedido, FPedidoInativo, FPeso, FVolume, FSituacaoPedido,
        FSituacaoIntegracao;
    QString numeroPedido() const override { return FNumeroPedido; }
    QString situacaoPedido() const override { return FSituacaoPedido; }
    QString situacaoIntegracao() const override { return FSituacaoIntegracao; }
};

class TClienteRoteirizador : public TEntrada {
  public:
    QString FId, FNome, FEndereco, FCidade, FEstado, FCep, FTelefone, FFax;
};

class TPedidoRoadnet : public TEntradaPedido {
  public:
    QString FNumeroPedido, FCodigoCliente, FCodigoRepresentante, FNomeRepresentante, FPeso,
        FQuantidade, FValor, FDataEntrega, FSituacaoPedido, FSituacaoIntegracao;
    QString numeroPedido() const override { return FNumeroPedido; }
    QString situacaoPedido() const override { return FSituacaoPedido; }
    QString situacaoIntegracao() const override { return FSituacaoIntegracao; }
};

class TPedidoRastreador : public TEntradaPedido {
  public:
    QString FDocumento, FCNPJCliente, FNome, FDTRegistro;
    QDateTime FDTPrevistaOperacao; // null stands for 0
    double FPeso = 0, FVolume = 0, FValor = 0, FTempoServico = 0, FInicioJanela = 0, FFimJanela = 0;
    QString FEndereco, FNumero, FBairro, FCidade, FEstadoUF, FCEP, FComplemento, FReferencia;
    double FLongitude = 0, FLatitude = 0;
    QString FObs, FTipoTrans, FTipoOperacao, FSituacaoPedido, FSituacaoIntegracao;
    QString numeroPedido() const override { return FDocumento; }
    QString situacaoPedido() const override { return FSituacaoPedido; }
    QString situacaoIntegracao() const override { return FSituacaoIntegracao; }
};

class TClienteRastreador : public TEntrada {
  public:
    QString FIDEntrada, FCNPJ, FNome, FEndereco, FNumero, FReferencia, FBairro, FCidade, FEstadoUF,
        FCEP, FInterface, FComplemento;
    double FLatitude = 0, FLongitude = 0;
    QString FTipoTransp, FDTRegistro;
    double FInicioJanela = 0, FFimJanela = 0, FTempoServico = 0;
    QString FCodSetor, FDescSetor, FCodSubSetor, FDescSubSetor, FCodRegiao, FDescRegiao, FObs,
        FEndereTransp, FNumTransp, FCepTransp, FBairroTransp, FCidadeTransp, FEstadoUFTransp,
        FComplemTransp, FNomeTransp;
    double FLatitudeTransp = 0, FLongitudeTransp = 0;
    QString FSituacaoIntegracao;
};

// An ordered list of key texts, each with its entry; it owns the entries. Keys are found in
// constant time, so a run stays linear in its rows.
class ListaEntradas {
  public:
    int count() const { return int(entradas_.size()); }
    bool isEmpty() const { return entradas_.empty(); }
    bool contem(const QString& chave) const { return indice_.contains(chave); }
    void adicionar(const QString& chave, std::unique_ptr<TEntrada> entrada);
    const QString& chave(int i) const { return chaves_.at(i); }
    TEntrada& entrada(int i) const { return *entradas_.at(i); }
    template <class T> T* como(int i) const { return dynamic_cast<T*>(entradas_.at(i).get()); }
    void limpar();

  private:
    QStringList chaves_;
    std::vector<std::unique_ptr<TEntrada>> entradas_;
    QHash<QString, int> indice_;
};

// Frees the entries of a list at the end of a run.
void liberarLista(ListaEntradas& lista);

} // namespace exportacao
