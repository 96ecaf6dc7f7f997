#pragma once

#include <QDateTime>
#include <QString>

namespace db {
class Pipeline;
}

namespace monitoring {

// The status recorded for an exchange that failed without a status of its own to tell it (a
// refused or malformed answer that came with a success code, a missing setting): "Integração
// Pendente (Falha)".
constexpr int kStatusFalha = 999;

// The identifier with the word of the operation kind: 0 "INCLUSÃO", 1 "ALTERAÇÃO",
// 2 "CONSULTA", 3 "EXCLUSÃO", 4 "PATCH"; other kinds leave it unchanged.
QString identificadorComTipo(const QString& identificador, int tipo);
// The log row's SITUACAO for a status code, and its RESOLVE_INTEGRACAO (0 only for 2xx).
QString situacaoIntegracao(int statusCode);
int resolveIntegracao(int statusCode);

// The next value of a sequence; "Sequence NAME não existe!" when there is none.
double Sequence(const QString& ANome_Sequence);

// The resource of the Ravex route collection. Its pointer is where the next window of routes
// starts: only the collection moves it (enfileirarPonteiro), when a window was read whole.
inline const char* const kRecursoRotas = "obterRotas";

// Records one exchange in KORVA_MAT.INTEGRACAO_LOG and moves the resource's pointer to now
// (but for the route collection's). Nothing is written when the account has no resource of that
// name. The texts are recorded as given: callers mask their secrets first.
void gravarLogIntegracao(const QString& recurso, int tipo, const QString& identificador,
                         const QString& retorno, const QString& envio, const QString& chave,
                         int statusCode, qint64 idApi);

// One row of the integration log as its writers give it.
struct RegistroLog {
    int tipo = 0;
    QString identificador;
    QString retorno;
    QString envio;
    QString chave;
    int statusCode = 0;
};

// As gravarLogIntegracao for a resource already looked up (`idRecurso`, its
// id_integracao_recurso): written at once, or the row and the pointer's move queued on `fila`,
// sent with the caller's other writes.
void gravarLogIntegracao(qint64 idRecurso, const QString& recurso, const RegistroLog& registro);
void enfileirarLogIntegracao(db::Pipeline& fila, qint64 idRecurso, const QString& recurso,
                             const RegistroLog& registro);

// The move of the resource's pointer (`idRecurso`, its id_integracao_recurso) to `momento`,
// queued on `fila`.
void enfileirarPonteiro(db::Pipeline& fila, qint64 idRecurso, const QDateTime& momento);

} // namespace monitoring
