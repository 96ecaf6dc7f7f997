/*
 * Turns the outcome of an exchange into a row of the integration log and keeps each resource's
 * pointer, a timestamp stored as text. The status code is translated twice, into a situation text
 * and a resolve flag, and the operation kind is added to the identifier. Both the logging and the
 * explicit move first look the resource up by account and name, and do nothing when it is not
 * found.
 */
#include "monitoring/LogIntegracao.h"

#include "db/Query.h"
#include "monitoring/ParametrosIntegracao.h"
#include "shell/QueryHelpers.h"

#include <QDateTime>

namespace monitoring {

QString identificadorComTipo(const QString& identificador, int tipo) {
    static const char* const palavras[] = {"INCLUSÃO", "ALTERAÇÃO", "CONSULTA", "EXCLUSÃO",
                                           "PATCH"};
    // The kind is used as an index into the five words, so this range must follow the size of the
    // array. "123" with kind 2 gives "123 CONSULTA"; an empty identifier gives the word alone,
    // without a leading blank.
    if (tipo < 0 || tipo > 4)
        return identificador;
    const QString palavra = QString::fromUtf8(palavras[tipo]);
    return identificador.isEmpty() ? palavra : identificador + " " + palavra;
}

// The ranges do not overlap, so their order is free; a code outside them, such as 0, reaches the
// last text.
QString situacaoIntegracao(int statusCode) {
    if (statusCode >= 200 && statusCode <= 299)
        return "Integração Concluida";
    if (statusCode >= 300 && statusCode <= 414)
        return "Integração Pendente (Cliente)";
    if (statusCode >= 500 && statusCode <= 511)
        return "Integração Pendente (Servidor)";
    if (statusCode == kStatusFalha)
        return "Integração Pendente (Falha)";
    return "ERRO DESCONHECIDO";
}

int resolveIntegracao(int statusCode) {
    return statusCode >= 200 && statusCode <= 299 ? 0 : 1;
}

namespace {

void atualizarPonteiro(qint64 idRecurso, const QString& ponteiro) {
    db::execute("UPDATE korva_mat.integracao_recurso SET ponteiro_integracao = :ponteiro "
                "WHERE id_integracao_recurso = :id",
                {{"ponteiro", ponteiro}, {"id", idRecurso}});
}

} // namespace

double Sequence(const QString& ANome_Sequence) {
    return shell::ProximoSequencial(ANome_Sequence);
}

void gravarLogIntegracao(const QString& recurso, int tipo, const QString& identificador,
                         const QString& retorno, const QString& envio, const QString& chave,
                         int statusCode, qint64 idApi) {
    const std::optional<ParametrosIntegracao> p = Q_ParametrosIntegracao(idApi, recurso);
    if (!p)
        return;
    // Taken once, so that the row's timestamp and the resource's pointer hold the same moment.
    const QString agora = QDateTime::currentDateTime().toString(kFormatoPonteiro);
    db::execute("INSERT INTO korva_mat.integracao_log (id_integracao_log, id_integracao_recurso,"
                " timestamp_log, identificador, chave, situacao, json_envio, json_retorno,"
                " mensagem_retorno, resolve_integracao) VALUES (:id, :recurso, :momento,"
                " :identificador, :chave, :situacao, :envio, :retorno, :mensagem, :resolve)",
                {{"id", qint64(Sequence("korva_mat.sq_integracao_log"))},
                 {"recurso", p->id_integracao_recurso},
                 {"momento", agora},
                 {"identificador", identificadorComTipo(identificador, tipo)},
                 {"chave", chave},
                 {"situacao", situacaoIntegracao(statusCode)},
                 {"envio", envio},
                 {"retorno", retorno},
                 {"mensagem", retorno},
                 {"resolve", resolveIntegracao(statusCode)}});
    // The name is compared without regard to case, so no spelling of the route resource lets a
    // logged exchange move its pointer and skip routes not yet read.
    if (recurso.compare(kRecursoRotas, Qt::CaseInsensitive) != 0)
        atualizarPonteiro(p->id_integracao_recurso, agora);
}

// Uses the same text format as the logging, so the pointer reads alike whichever of the two wrote
// it.
void moverPonteiro(const QString& recurso, qint64 idApi, const QDateTime& momento) {
    if (const std::optional<ParametrosIntegracao> p = Q_ParametrosIntegracao(idApi, recurso))
        atualizarPonteiro(p->id_integracao_recurso, momento.toString(kFormatoPonteiro));
}

} // namespace monitoring
