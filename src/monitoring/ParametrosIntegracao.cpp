#include "monitoring/ParametrosIntegracao.h"

#include "db/Dataset.h"
#include "db/Query.h"
#include "monitoring/ConsultasMonitoramento.h"

namespace monitoring {

namespace {

const char* const kColunas =
    "SELECT api.id_integracao_api, api.nome integracao, TRIM(api.dominio) operador,\n"
    "       TRIM(api.usuario) usuario, TRIM(api.senha) senha, TRIM(api.token) token,\n"
    "       UPPER(recurso_api.nome_recurso) nome_recurso,\n"
    "       COALESCE(api.url, '') || COALESCE(recurso_api.stored_procedure, '') recurso,\n"
    "       recurso_api.id_integracao_recurso, recurso_api.ponteiro_integracao ponteiro\n"
    "FROM korva_mat.integracao_api api\n"
    "JOIN korva_mat.integracao_recurso recurso_api\n"
    "  ON recurso_api.id_integracao_api = api.id_integracao_api\n";

const char* const kPorNome = "WHERE upper(recurso_api.nome_recurso) = upper(:nome_recurso )\n"
                             "  AND api.id_integracao_api = :id_integracao_api\n"
                             "ORDER BY recurso_api.id_integracao_recurso";

const char* const kDaConta = "WHERE api.id_integracao_api = :id_integracao_api\n"
                             "ORDER BY recurso_api.id_integracao_recurso";

ParametrosIntegracao daLinha(const db::Dataset& q, int linha) {
    const auto texto = [&](const char* coluna) {
        return q.value(linha, QLatin1StringView(coluna)).toString().trimmed();
    };
    ParametrosIntegracao p;
    p.id_integracao_api = q.value(linha, "id_integracao_api").toLongLong();
    p.integracao = texto("integracao");
    p.operador = texto("operador");
    p.usuario = texto("usuario");
    p.senha = texto("senha");
    p.token = texto("token");
    p.nome_recurso = texto("nome_recurso");
    p.recurso = q.value(linha, "recurso").toString();
    p.id_integracao_recurso = q.value(linha, "id_integracao_recurso").toLongLong();
    p.ponteiro = texto("ponteiro");
    return p;
}

} // namespace

std::optional<ParametrosIntegracao> Q_ParametrosIntegracao(qint64 idApi,
                                                           const QString& nomeRecurso) {
    db::Dataset query;
    abrirConsulta(query, QString(kColunas) + kPorNome,
                  {{"nome_recurso", nomeRecurso}, {"id_integracao_api", idApi}});
    if (query.isEmpty())
        return std::nullopt;
    return daLinha(query, 0);
}

QList<ParametrosIntegracao> recursosDaConta(qint64 idApi) {
    db::Dataset query;
    abrirConsulta(query, QString(kColunas) + kDaConta, {{"id_integracao_api", idApi}});
    QList<ParametrosIntegracao> recursos;
    for (int linha = 0; linha < query.recordCount(); ++linha)
        recursos.append(daLinha(query, linha));
    return recursos;
}

std::optional<ValidadeToken> Q_ValidaToken(qint64 idApi, const QString& nomeRecurso) {
    const std::optional<ParametrosIntegracao> p = Q_ParametrosIntegracao(idApi, nomeRecurso);
    if (!p)
        return std::nullopt;
    // Text that does not match the format gives an invalid time, passed on as an empty QDateTime.
    // With 120 minutes, a pointer at 23:30:00 allows use until 01:30:00 the next day.
    QDateTime ponteiro = QDateTime::fromString(p->ponteiro, kFormatoPonteiro);
    return ValidadeToken{p->token, ponteiro.isValid()
                                       ? ponteiro.addSecs(qint64(kValidadeTokenMinutos) * 60)
                                       : QDateTime()};
}

// The token sits on the account, so later look-ups of any of its resources read the new value.
void gravarToken(qint64 idApi, const QString& token) {
    db::execute("UPDATE korva_mat.integracao_api SET token = :token "
                "WHERE id_integracao_api = :id_integracao_api",
                {{"token", token}, {"id_integracao_api", idApi}});
}

} // namespace monitoring
