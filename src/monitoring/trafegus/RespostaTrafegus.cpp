#include "monitoring/trafegus/RespostaTrafegus.h"

#include "monitoring/Textos.h"
#include "shell/Configuracao.h"
#include "shell/Erro.h"
#include "text/TextUtils.h"

#include <QRegularExpression>

namespace monitoring {

namespace {

// The installation's application code (three decimal digits).
QByteArray codigoAplicacaoTrafegus() {
    const QString chave = "Trafegus/CodigoAplicacao";
    const QString codigo = shell::Configuracao::valor(chave).trimmed();
    static const QRegularExpression tresDigitos("^[0-9]{3}$");
    if (!tresDigitos.match(codigo).hasMatch())
        throw shell::Erro(tr("Configuração \"%1\" inválida no arquivo %2: \"%3\" não tem três "
                             "dígitos.")
                              .arg(chave, shell::Configuracao::caminho(), codigo));
    return codigo.toLatin1();
}

} // namespace

// The answer's `error` member is absent or a list.
bool erroEmLista(const RespostaServico& resposta) {
    return !resposta.objeto || !resposta.objeto->contains("error") ||
           resposta.objeto->at("error").is_array();
}

// What a refusal shows: the error list's JSON text, the error member's text, or the answer.
QString textoDoErro(const RespostaServico& resposta) {
    if (!resposta.objeto || !resposta.objeto->contains("error"))
        return resposta.texto;
    const Json& erro = resposta.objeto->at("error");
    if (erro.is_array())
        return QString::fromStdString(erro.dump());
    return getCamposJsonString(resposta.texto, "error");
}

QString membroTrafegus(const RespostaServico& resposta, const char* nome) {
    if (!resposta.objeto || !resposta.objeto->contains(nome))
        return {};
    return textoDoValor(resposta.objeto->at(nome)).trimmed();
}

qint64 codigoTrafegus(const QString& codigo) {
    bool ok = false;
    const qint64 valor = codigo.toLongLong(&ok);
    if (!ok)
        throw shell::Erro(tr("Código Trafegus inválido: ") + codigo);
    return valor;
}

QString documentoTrafegus(const QVariant& valor) {
    return shell::SomenteNumeros(valor.toString());
}

QString numeroTrafegus(const QVariant& valor) {
    return QString::number(valor.toLongLong());
}

RequisicaoServico requisicaoTrafegus(const QString& endereco, const QByteArray& metodo,
                                     const QByteArray& corpo) {
    RequisicaoServico requisicao{endereco, metodo, corpo};
    requisicao.cabecalhos << qMakePair(QByteArray("X-App-Trafegus"), codigoAplicacaoTrafegus());
    return requisicao;
}

} // namespace monitoring
