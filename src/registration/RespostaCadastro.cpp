#include "registration/RespostaCadastro.h"

#include "db/Dataset.h"
#include "db/Query.h"
#include "registration/LinhasJson.h"
#include "registration/ParametrosEDoc.h"
#include "registration/Sefaz.h"
#include "shell/Erro.h"

#include <QCoreApplication>
#include <algorithm>

namespace registration {

namespace {

// The registration fields were already parsed into resposta, so they are copied instead of being
// read from the XML again. Only a cSit of exactly "1" gives 0; an absent one gives 1.
int avaliarUmaOcorrencia(const TXMLCadastro& resposta, TXMLCadastro& cadastro) {
    copiarCadastro(cadastro, resposta);
    return cadastro.SituacaoCadastro == "1" ? 0 : 1;
}

} // namespace

QString semParametros() {
    return "Parametros NFE não configurado para a empresa";
}

QString problemaEntrada(const QString& cnpj, const QString& uf) {
    // The limit is inclusive and counts punctuation: a formatted CNPJ of 18 characters fits, 20
    // still pass and 21 are refused.
    if (cnpj.size() > TF_SEFAZ::kTamanhoMaximoCnpj)
        return QString("CNPJ com mais de %1 caracteres: %2")
            .arg(TF_SEFAZ::kTamanhoMaximoCnpj)
            .arg(cnpj);
    if (uf.size() > TF_SEFAZ::kTamanhoMaximoUf)
        return QString("UF com mais de %1 caracteres: %2").arg(TF_SEFAZ::kTamanhoMaximoUf).arg(uf);
    return {};
}

// XML and the registration fields stay as they were, so the raw text can still be read after a
// failure.
void limparSituacao(TXMLCadastro& cadastro, const QString& motivo) {
    cadastro.SituacaoCadastro.clear();
    cadastro.SituacaoRetorno.clear();
    cadastro.MotivoRetorno = motivo;
}

void interpretarResposta(TXMLCadastro& cadastro) {
    // Tested before any tag is read: a failure text without cStat and xMotivo would otherwise end
    // with the generic reason below and lose the manager's own words.
    if (ehExcecaoDoGerenciador(cadastro.XML)) {
        limparSituacao(cadastro, limparExcecao(cadastro.XML));
        return;
    }
    preencherCadastro(cadastro, GetValueTag("infCad", cadastro.XML));
    cadastro.SituacaoRetorno = GetValueTag("cStat", cadastro.XML);
    cadastro.MotivoRetorno = GetValueTag("xMotivo", cadastro.XML);
    // Either value is enough to keep the answer as read. With xMotivo but no cStat,
    // concluirConsulta still gives -1, and the reason shown is the one received.
    if (!cadastro.SituacaoRetorno.isEmpty() || !cadastro.MotivoRetorno.isEmpty())
        return;
    cadastro.MotivoRetorno = cadastro.XML.trimmed().isEmpty()
                                 ? "Resposta vazia do gerenciador de documentos."
                                 : "Resposta do gerenciador de documentos sem situação (cStat).";
}

// A blank or malformed address fails as the connection would, with a reason that names the
// setting.
net::HttpRequest requisicaoCadastro(const ParametrosEDoc& parametros, const QString& documento,
                                    const QString& uf, int tempoLimiteMs) {
    if (const QString problema = problemaEndereco(parametros); !problema.isEmpty())
        throw shell::Erro(problema);
    net::HttpRequest requisicao = montarRequisicao(parametros, documento, uf, tempoLimiteMs);
    // The whole exchange gets at least as long as the read time-out: 12000 ms gives a deadline of
    // 30000, while a time-out of 45000 raises the deadline to 45000.
    requisicao.deadlineMs = std::max(TF_SEFAZ::kPrazoTotalMs, tempoLimiteMs);
    requisicao.maxBodyBytes = TF_SEFAZ::kRespostaMaximaBytes;
    return requisicao;
}

void receberResposta(TXMLCadastro& cadastro, const net::HttpResponse& resposta) {
    if (!resposta.ok()) {
        limparSituacao(cadastro, resposta.failure());
        return;
    }
    cadastro.XML = resposta.text();
    interpretarResposta(cadastro);
}

int concluirConsulta(const TXMLCadastro& resposta, TXMLCadastro& cadastro,
                     const std::function<QString()>& inscricaoDoCliente) {
    // These three go first: copiarCadastro keeps the destination's own values of them, and
    // avaliarSituacao reads the status and the XML from cadastro.
    cadastro.XML = resposta.XML;
    cadastro.SituacaoRetorno = resposta.SituacaoRetorno;
    cadastro.MotivoRetorno = resposta.MotivoRetorno;
    if (cadastro.SituacaoRetorno == "111")
        return avaliarUmaOcorrencia(resposta, cadastro);
    return avaliarSituacao(cadastro, inscricaoDoCliente);
}

QHash<QString, QString> inscricoesDosClientes(const QStringList& cnpjs) {
    LinhasJson linhas;
    for (const QString& cnpj : cnpjs)
        linhas.add({{"pcnpj", cnpj}});
    const db::Dialect& dialeto = db::Connection::dataBase().dialect();
    const QString soNumero = dialeto.program("KORVA.SO_NUMERO");
    // Each CNPJ's and each client's digits are worked out once (the clients are read once
    // for all the CNPJs, not once per CNPJ).
    // Read as a dataset: one round trip to a server.
    db::Dataset query;
    query.setSql("WITH k AS MATERIALIZED (SELECT k0.pcnpj, " + soNumero +
                 "(k0.pcnpj) digitos FROM " +
                 dialeto.jsonRows(":CNPJS", "k0", {{"pcnpj", "text"}}) +
                 "),\nc AS MATERIALIZED (SELECT " + soNumero +
                 "(cl.cgc) digitos, cl.inscricao_estadual, cl.codigo_cliente "
                 "FROM korva_fin.cliente cl)\nSELECT k.pcnpj, " +
                 soNumero +
                 "(c.inscricao_estadual) inscricao_estadual\n"
                 "FROM k JOIN c ON c.digitos = k.digitos\nORDER BY c.codigo_cliente");
    query.setParam("CNPJS", linhas.text());
    query.open();
    QHash<QString, QString> inscricoes;
    for (int linha = 0; linha < query.recordCount(); ++linha) {
        const QString cnpj = query.value(linha, "pcnpj").toString();
        if (!inscricoes.contains(cnpj))
            inscricoes.insert(cnpj, query.value(linha, "inscricao_estadual").toString());
    }
    return inscricoes;
}

QString avisoCacheRecusado(const std::exception& falha) {
    return QCoreApplication::translate("korva", "Resposta não guardada no cache de consultas: %1")
        .arg(QString::fromUtf8(falha.what()));
}

} // namespace registration
