/*
 * Runs one registration lookup from input check to result. ConsultaCNPJ resets the object, has
 * ConsultaCadastroEDoc fill a separate record from the cache or the manager, and lets
 * concluirConsulta settle XMLCadastro and FResultado. Failures of the exchange become a reason
 * with result -1, while a failed cache write only sets aviso_.
 */
#include "registration/Sefaz.h"

#include "registration/CacheCadastro.h"
#include "registration/ParametrosEDoc.h"
#include "registration/RespostaCadastro.h"

namespace registration {

void TF_SEFAZ::Inicializa() {
    XMLCadastro = TXMLCadastro();
    FResultado = -1;
    aviso_.clear();
}

int TF_SEFAZ::ConsultaCNPJ(const QString& cnpj, const QString& uf, double codigoEmpresa) {
    Inicializa();
    FCodigoEmpresa = codigoEmpresa;
    FTipoDocumento = tdCNPJ;
    FDocumento = cnpj;
    if (const QString problema = problemaEntrada(cnpj, uf); !problema.isEmpty()) {
        // Inicializa has already set FResultado to -1, so only the reason is missing.
        XMLCadastro.MotivoRetorno = problema;
        return FResultado;
    }
    TXMLCadastro resposta;
    try {
        ConsultaCadastroEDoc(cnpj, uf, resposta);
    } catch (const std::exception& falha) {
        // A fresh record drops anything half filled. Its empty status makes concluirConsulta give
        // -1 with this reason.
        resposta = TXMLCadastro();
        resposta.MotivoRetorno = QString::fromUtf8(falha.what());
    }
    FResultado = concluirConsulta(resposta, XMLCadastro,
                                  [&cnpj] { return inscricoesDosClientes({cnpj}).value(cnpj); });
    return FResultado;
}

void TF_SEFAZ::ConsultaCadastroEDoc(const QString& documento, const QString& uf,
                                    TXMLCadastro& cadastro) {
    const std::optional<ParametrosEDoc> parametros = lerParametrosEDoc();
    // Checked before the cache, so a company without settings gets no stored answer either.
    if (!parametros) {
        limparSituacao(cadastro, semParametros());
        return;
    }
    const QString guardada = lerCache(documento, uf);
    try {
        if (!guardada.isEmpty()) {
            cadastro.XML = guardada;
            interpretarResposta(cadastro);
            return;
        }
        receberResposta(cadastro,
                        http_.send(requisicaoCadastro(*parametros, documento, uf, tempoLimiteMs_)));
        if (podeGuardarNoCache(cadastro.XML))
            guardarNoCache(documento, uf, cadastro.XML);
    } catch (const std::exception& falha) {
        limparSituacao(cadastro, QString::fromUtf8(falha.what()));
    }
}

// A good answer is not lost when it cannot be kept: the failure becomes a warning.
void TF_SEFAZ::guardarNoCache(const QString& documento, const QString& uf, const QString& xml) {
    // Caught here because the caller's own handler would clear the status and reason of the answer
    // just received.
    try {
        gravarCache(documento, uf, xml);
    } catch (const std::exception& falha) {
        aviso_ = avisoCacheRecusado(falha);
    }
}

} // namespace registration
