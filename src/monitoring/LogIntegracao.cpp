#include "monitoring/LogIntegracao.h"

#include "db/Pipeline.h"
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

double Sequence(const QString& ANome_Sequence) {
    return shell::ProximoSequencial(ANome_Sequence);
}

namespace {

void enfileirarPonteiro(db::Pipeline& fila, qint64 idRecurso, const QString& ponteiro) {
    fila.add("UPDATE korva_mat.integracao_recurso SET ponteiro_integracao = :ponteiro "
             "WHERE id_integracao_recurso = :id",
             {{"ponteiro", ponteiro}, {"id", idRecurso}});
}

} // namespace

void gravarLogIntegracao(const QString& recurso, int tipo, const QString& identificador,
                         const QString& retorno, const QString& envio, const QString& chave,
                         int statusCode, qint64 idApi) {
    const std::optional<ParametrosIntegracao> p = Q_ParametrosIntegracao(idApi, recurso);
    if (p)
        gravarLogIntegracao(p->id_integracao_recurso, recurso,
                            {tipo, identificador, retorno, envio, chave, statusCode});
}

void gravarLogIntegracao(qint64 idRecurso, const QString& recurso, const RegistroLog& registro) {
    db::Pipeline escrita; // one round trip to a server
    enfileirarLogIntegracao(escrita, idRecurso, recurso, registro);
    escrita.run();
}

// The log row, its id drawn by the statement itself, and the pointer's move.
void enfileirarLogIntegracao(db::Pipeline& fila, qint64 idRecurso, const QString& recurso,
                             const RegistroLog& registro) {
    const QString agora = QDateTime::currentDateTime().toString(kFormatoPonteiro);
    fila.add("INSERT INTO korva_mat.integracao_log (id_integracao_log, id_integracao_recurso,"
             " timestamp_log, identificador, chave, situacao, json_envio, json_retorno,"
             " mensagem_retorno, resolve_integracao) VALUES (" +
                 db::Connection::dataBase().dialect().nextValue("korva_mat.sq_integracao_log") +
                 ", :recurso, :momento, :identificador, :chave, :situacao, :envio, :retorno,"
                 " :mensagem, :resolve)",
             {{"recurso", idRecurso},
              {"momento", agora},
              {"identificador", identificadorComTipo(registro.identificador, registro.tipo)},
              {"chave", registro.chave},
              {"situacao", situacaoIntegracao(registro.statusCode)},
              {"envio", registro.envio},
              {"retorno", registro.retorno},
              {"mensagem", registro.retorno},
              {"resolve", resolveIntegracao(registro.statusCode)}});
    if (recurso.compare(kRecursoRotas, Qt::CaseInsensitive) != 0)
        enfileirarPonteiro(fila, idRecurso, agora);
}

void enfileirarPonteiro(db::Pipeline& fila, qint64 idRecurso, const QDateTime& momento) {
    enfileirarPonteiro(fila, idRecurso, momento.toString(kFormatoPonteiro));
}

} // namespace monitoring
