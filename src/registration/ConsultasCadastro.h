#pragma once

#include "net/HttpBatch.h"
#include "registration/CacheCadastro.h"
#include "registration/ParametrosEDoc.h"
#include "registration/XmlCadastro.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <optional>

namespace registration {

// The registration lookups of a whole client check, one per distinct CNPJ and state, with the
// answers TF_SEFAZ::ConsultaCNPJ gives: the settings are read once, the answers of the day's
// cache in one statement, and the others are asked of the manager several at a time on the
// caller's thread; the usable answers go into the cache together, when the caller says.
class ConsultasCadastro {
  public:
    static constexpr int kSimultaneasPadrao = 4;
    static constexpr int kSimultaneasMaximo = 32;

    // The installation setting "Sefaz/ConsultasSimultaneas" (lookups at once), 4 when absent;
    // a value that is not a whole number from 1 to 32 is an error that names it.
    static int simultaneasConfiguradas();

    ConsultasCadastro(int simultaneas, int tempoLimiteMs);

    // Starts the lookups of the keys. A database failure reading the settings or the cache
    // becomes the answer of every key, as it does for one lookup.
    void iniciar(const QList<ChaveCadastro>& chaves);
    bool respondida(const ChaveCadastro& chave) const { return respostas_.contains(chave); }
    // True while some key waits for the manager.
    bool pendente() const { return http_.pending(); }
    // True once the manager has been asked anything (the exchanges start in aguardar).
    bool perguntou() const { return perguntou_; }
    // Carries the manager's exchanges until at least one more key is answered.
    void aguardar();
    // Keeps in the cache, as one unit, the usable answers that arrived since the last call; a
    // failure becomes a warning (the answers are still used).
    void guardarNoCache();

    // The outcome of an answered key: ConsultaCNPJ's result and record; `falha` holds the
    // reason when the client's registration (status 112) could not be read.
    struct Resultado {
        int resultado = -1;
        TXMLCadastro cadastro;
        QString falha;
    };
    // The outcomes of answered keys; the registrations that status 112 needs are read in one
    // statement.
    QHash<ChaveCadastro, Resultado> concluir(const QList<ChaveCadastro>& chaves) const;

    // The warnings since the last call (answers the cache could not keep).
    QStringList avisos() { return std::exchange(avisos_, {}); }

  private:
    void responderTodas(const QList<ChaveCadastro>& chaves, const QString& motivo);
    void pedir(const ParametrosEDoc& parametros, const ChaveCadastro& chave);

    int tempoLimiteMs_;
    net::HttpBatch http_;
    int proximoId_ = 0;
    bool perguntou_ = false;
    QHash<int, ChaveCadastro> pedidas_;
    QHash<ChaveCadastro, TXMLCadastro> respostas_;
    QList<std::pair<ChaveCadastro, QString>> paraGuardar_;
    QStringList avisos_;
};

} // namespace registration
