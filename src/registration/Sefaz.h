#pragma once

#include "net/HttpClient.h"
#include "registration/XmlCadastro.h"

#include <QString>

namespace registration {

struct ParametrosEDoc;

// The SEFAZ registration lookup through the company's e-document manager. It was a window that
// is never shown, so here it is a plain class: the client check creates it and calls only
// ConsultaCNPJ.
class TF_SEFAZ {
  public:
    static constexpr int kTempoLimitePadraoMs = 12000;      // without any transfer
    static constexpr int kPrazoTotalMs = 30000;             // the whole exchange
    static constexpr qint64 kRespostaMaximaBytes = 1 << 20; // a registration answer is small
    static constexpr int kTamanhoMaximoCnpj = 20;           // the cache's columns
    static constexpr int kTamanhoMaximoUf = 2;

    // 0: the registration is enabled; 1: it is not; -1: no usable answer (not configured,
    // manager unreachable or failing, time-out, a status other than 111 and 112).
    // XMLCadastro holds the answer afterwards.
    int ConsultaCNPJ(const QString& cnpj, const QString& uf, double codigoEmpresa);

    // The exchange with the manager (or the cache), filling the record. Database errors while
    // reading the settings or the cache pass up; everything after is caught into
    // MotivoRetorno.
    void ConsultaCadastroEDoc(const QString& documento, const QString& uf, TXMLCadastro& cadastro);

    void Inicializa();

    // A warning of the last lookup that did not spoil its answer (the answer could not be kept
    // in the cache); empty when there was none.
    const QString& aviso() const { return aviso_; }

    // Read time-out of the manager's answer.
    void setTempoLimite(int milissegundos) { tempoLimiteMs_ = milissegundos; }
    int tempoLimite() const { return tempoLimiteMs_; }

    double FCodigoEmpresa = 0;
    TTipoDocumentoConsulta FTipoDocumento = tdCNPJ;
    QString FDocumento;
    int FResultado = -1;
    TXMLCadastro XMLCadastro;

  private:
    void guardarNoCache(const QString& documento, const QString& uf, const QString& xml);

    QString aviso_;
    net::HttpClient http_;
    int tempoLimiteMs_ = kTempoLimitePadraoMs;
};

} // namespace registration
