#include "registration/Sefaz.h"

#include "db/Query.h"
#include "registration/CacheCadastro.h"
#include "registration/ParametrosEDoc.h"
#include "shell/Erro.h"

#include <QCoreApplication>
#include <algorithm>

namespace registration {

namespace {

const char* const kSemParametros = "Parametros NFE não configurado para a empresa";

void limparSituacao(TXMLCadastro& cadastro, const QString& motivo) {
    cadastro.SituacaoCadastro.clear();
    cadastro.SituacaoRetorno.clear();
    cadastro.MotivoRetorno = motivo;
}

void interpretarResposta(TXMLCadastro& cadastro) {
    if (ehExcecaoDoGerenciador(cadastro.XML)) {
        limparSituacao(cadastro, limparExcecao(cadastro.XML));
        return;
    }
    preencherCadastro(cadastro, GetValueTag("infCad", cadastro.XML));
    cadastro.SituacaoRetorno = GetValueTag("cStat", cadastro.XML);
    cadastro.MotivoRetorno = GetValueTag("xMotivo", cadastro.XML);
    if (!cadastro.SituacaoRetorno.isEmpty() || !cadastro.MotivoRetorno.isEmpty())
        return;
    cadastro.MotivoRetorno = cadastro.XML.trimmed().isEmpty()
                                 ? "Resposta vazia do gerenciador de documentos."
                                 : "Resposta do gerenciador de documentos sem situação (cStat).";
}

// Input the cache's columns cannot hold is refused before anything is asked.
QString problemaEntrada(const QString& cnpj, const QString& uf) {
    if (cnpj.size() > TF_SEFAZ::kTamanhoMaximoCnpj)
        return QString("CNPJ com mais de %1 caracteres: %2")
            .arg(TF_SEFAZ::kTamanhoMaximoCnpj)
            .arg(cnpj);
    if (uf.size() > TF_SEFAZ::kTamanhoMaximoUf)
        return QString("UF com mais de %1 caracteres: %2").arg(TF_SEFAZ::kTamanhoMaximoUf).arg(uf);
    return {};
}

// The client's state registration, digits only; empty when no client has this CNPJ.
QString inscricaoDoCliente(const QString& cnpj) {
    db::Query query;
    const QString soNumero = query.dialect().program("KORVA.SO_NUMERO");
    query.prepare("SELECT " + soNumero + "(c.inscricao_estadual) inscricao_estadual\n" +
                  "FROM korva_fin.cliente c\nWHERE " + soNumero + "(c.cgc) = " + soNumero +
                  "(:CNPJ)\nORDER BY c.codigo_cliente");
    query.bind("CNPJ", cnpj).exec();
    return query.next() ? query.value("inscricao_estadual").toString() : QString();
}

} // namespace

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
    TXMLCadastro resposta;
    if (const QString problema = problemaEntrada(cnpj, uf); !problema.isEmpty()) {
        XMLCadastro.MotivoRetorno = problema;
        return FResultado;
    }
    try {
        ConsultaCadastroEDoc(cnpj, uf, resposta);
        XMLCadastro.XML = resposta.XML;
        XMLCadastro.SituacaoRetorno = resposta.SituacaoRetorno;
        XMLCadastro.MotivoRetorno = resposta.MotivoRetorno;
    } catch (const std::exception& falha) {
        XMLCadastro.SituacaoRetorno.clear();
        XMLCadastro.MotivoRetorno = QString::fromUtf8(falha.what());
    }
    FResultado = avaliarSituacao(XMLCadastro, [&cnpj] { return inscricaoDoCliente(cnpj); });
    return FResultado;
}

void TF_SEFAZ::ConsultaCadastroEDoc(const QString& documento, const QString& uf,
                                    TXMLCadastro& cadastro) {
    const std::optional<ParametrosEDoc> parametros = lerParametrosEDoc();
    if (!parametros) {
        limparSituacao(cadastro, kSemParametros);
        return;
    }
    const QString guardada = lerCache(documento, uf);
    try {
        if (!guardada.isEmpty()) {
            cadastro.XML = guardada;
        } else {
            cadastro.XML = consultarGerenciador(*parametros, documento, uf);
            if (podeGuardarNoCache(cadastro.XML))
                guardarNoCache(documento, uf, cadastro.XML);
        }
        interpretarResposta(cadastro);
    } catch (const std::exception& falha) {
        limparSituacao(cadastro, QString::fromUtf8(falha.what()));
    }
}

// A good answer is not lost when it cannot be kept: the failure becomes a warning.
void TF_SEFAZ::guardarNoCache(const QString& documento, const QString& uf, const QString& xml) {
    try {
        gravarCache(documento, uf, xml);
    } catch (const std::exception& falha) {
        aviso_ =
            QCoreApplication::translate("korva", "Resposta não guardada no cache de consultas: %1")
                .arg(QString::fromUtf8(falha.what()));
    }
}

// A blank or malformed address fails as the connection would, with a reason that names the
// setting; a cached answer is still used without it.
QString TF_SEFAZ::consultarGerenciador(const ParametrosEDoc& parametros, const QString& documento,
                                       const QString& uf) {
    if (const QString problema = problemaEndereco(parametros); !problema.isEmpty())
        throw shell::Erro(problema);
    net::HttpRequest requisicao = montarRequisicao(parametros, documento, uf, tempoLimiteMs_);
    requisicao.deadlineMs = std::max(kPrazoTotalMs, tempoLimiteMs_);
    requisicao.maxBodyBytes = kRespostaMaximaBytes;
    const net::HttpResponse resposta = http_.send(requisicao);
    if (!resposta.ok())
        throw shell::Erro(resposta.failure());
    return resposta.text();
}

} // namespace registration
