#include "monitoring/ParametrosIntegracao.h"

#include "db/Dataset.h"
#include "db/Query.h"
#include "monitoring/ConsultasMonitoramento.h"

namespace monitoring {

namespace {

const char* const kSelecao =
    "SELECT api.id_integracao_api, api.nome integracao, TRIM(api.dominio) operador,\n"
    "       TRIM(api.usuario) usuario, TRIM(api.senha) senha, TRIM(api.token) token,\n"
    "       UPPER(recurso_api.nome_recurso) nome_recurso,\n"
    "       COALESCE(api.url, '') || COALESCE(recurso_api.stored_procedure, '') recurso,\n"
    "       recurso_api.id_integracao_recurso, recurso_api.ponteiro_integracao ponteiro\n"
    "FROM korva_mat.integracao_api api\n"
    "JOIN korva_mat.integracao_recurso recurso_api\n"
    "  ON recurso_api.id_integracao_api = api.id_integracao_api\n"
    "WHERE upper(recurso_api.nome_recurso) = upper(:nome_recurso )\n"
    "  AND api.id_integracao_api = :id_integracao_api\n"
    "ORDER BY recurso_api.id_integracao_recurso";

QString texto(const db::Dataset& linha, const char* coluna) {
    return linha.field(coluna).toString().trimmed();
}

} // namespace

std::optional<ParametrosIntegracao> Q_ParametrosIntegracao(qint64 idApi,
                                                           const QString& nomeRecurso) {
    db::Dataset query;
    abrirConsulta(query, kSelecao, {{"nome_recurso", nomeRecurso}, {"id_integracao_api", idApi}});
    if (query.isEmpty())
        return std::nullopt;
    ParametrosIntegracao p;
    p.id_integracao_api = query.field("id_integracao_api").toLongLong();
    p.integracao = texto(query, "integracao");
    p.operador = texto(query, "operador");
    p.usuario = texto(query, "usuario");
    p.senha = texto(query, "senha");
    p.token = texto(query, "token");
    p.nome_recurso = texto(query, "nome_recurso");
    p.recurso = query.field("recurso").toString();
    p.id_integracao_recurso = query.field("id_integracao_recurso").toLongLong();
    p.ponteiro = texto(query, "ponteiro");
    return p;
}

std::optional<ValidadeToken> Q_ValidaToken(qint64 idApi, const QString& nomeRecurso) {
    const std::optional<ParametrosIntegracao> p = Q_ParametrosIntegracao(idApi, nomeRecurso);
    if (!p)
        return std::nullopt;
    QDateTime ponteiro = QDateTime::fromString(p->ponteiro, kFormatoPonteiro);
    return ValidadeToken{p->token, ponteiro.isValid()
                                       ? ponteiro.addSecs(qint64(kValidadeTokenMinutos) * 60)
                                       : QDateTime()};
}

void gravarToken(qint64 idApi, const QString& token) {
    db::execute("UPDATE korva_mat.integracao_api SET token = :token "
                "WHERE id_integracao_api = :id_integracao_api",
                {{"token", token}, {"id_integracao_api", idApi}});
}

} // namespace monitoring
