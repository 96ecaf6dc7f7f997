#pragma once

#include "shell/Erro.h"

#include <QString>
#include <memory>

namespace importacao {

// The authentication text of the routes service: a JSON array with one object whose members
// are, in this order and without blanks, AUT_CONTA (the account's digits as stored, unquoted;
// anything but digits is refused), AUT_LOCAL, AUT_SENHA and AUT_USUARIO (texts, escaped by the
// JSON writer).
QString montarSeacAut(const QString& conta, const QString& local, const QString& senha,
                      const QString& usuario);

// A SOAP answer of the routes service that is not well formed (cut short, broken markup): its
// text is the parser's reason. The import fails through its general path on it.
class RespostaMalformada : public shell::Erro {
  public:
    using shell::Erro::Erro;
};

// Client of the Visilog routes SOAP service (VisiLog_Rotas_PRO_WS, port
// VisiLog_Rotas_PRO_WSSoap, document style). Each call is one HTTP exchange; a transport
// failure, a SOAP fault or an answer that is not the expected XML is a shell::Erro (a broken
// envelope a RespostaMalformada).
class VisiLogRotasSoap {
  public:
    VisiLogRotasSoap(QString endereco, QString espacoNomes, int tempoLimiteMs);

    const QString& endereco() const { return endereco_; }
    const QString& espacoNomes() const { return espacoNomes_; }

    QString getRotasPer(const QString& seacAut, const QString& lote, const QString& status,
                        const QString& codRota, const QString& dateI, const QString& dateF);

    // The request document of an operation with its parameters in order (name, value).
    QByteArray envelope(const QString& operacao,
                        const QList<std::pair<QString, QString>>& parametros) const;
    // The text result of an operation from its answer document.
    static QString resultado(const QByteArray& resposta, const QString& operacao);

  private:
    // One exchange: the request document sent, the operation's result read from the answer.
    QString chamar(const QString& operacao, const QByteArray& corpo) const;

    QString endereco_;
    QString espacoNomes_;
    int tempoLimiteMs_;
};

// The client of the routes service. With an empty address it takes the configured one
// ("Visilog/Endereco"); with the description flag it reads the service description
// (address + "?wsdl") and sends to the address its port declares.
std::unique_ptr<VisiLogRotasSoap> obterServicoVisilog(bool usarDescricao,
                                                      const QString& endereco = {});

// The routes answer of a period ("dd/mm/yyyy" texts) for the company's Visilog account; an
// answer beginning with "T" loses its first two characters.
QString buscarRotasVisilog(int codigoEmpresa, const QString& dataInicial, const QString& dataFinal);

} // namespace importacao
