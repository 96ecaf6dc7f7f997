/*
 * Wraps the database's error-message function and its accounting-inconsistency routines, with the
 * call syntax taken from the shared connection's dialect. Recording, listing and clearing are
 * separate calls that the caller puts in order.
 */
#include "shell/InconsistenciasContabeis.h"

#include "db/Connection.h"
#include "db/Dataset.h"
#include "db/Query.h"

namespace shell {

namespace {

const QString kPacote = "KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.";

const db::Dialect& dialeto() {
    return db::Connection::dataBase().dialect();
}

} // namespace

// The technical text travels as a bind value, so quotes in it can't break the statement.
QString mensagemUsuario(const QString& mensagemTecnica) {
    return db::scalar("SELECT " + dialeto().program("korva.pkg_erro.mensagem_erro") +
                          "(:1) AS mensagem",
                      {{"1", mensagemTecnica}})
        .toString();
}

void gravarInconsistenciasContabeis() {
    db::execute(dialeto().callProgram(kPacote + "grava_inconsistencia", {}));
}

void zerarInconsistenciasContabeis() {
    db::execute(dialeto().callProgram(kPacote + "zera_inconsistencia", {}));
    // Has no WHERE, so the delete isn't limited to the rows of one run.
    db::execute("DELETE FROM KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO");
}

void abrirInconsistenciasContabeis(db::Dataset& inconsistencias) {
    // Closed first so that a list already open takes the SELECT afresh and shows the current rows.
    inconsistencias.close();
    inconsistencias.setSql("select i.*, substr(i.descricao_erro, 1, 250) descricao "
                           "from korva_fis.inconsistencia_contabilizacao i "
                           "order by i.data, i.especie");
    inconsistencias.open();
}

} // namespace shell
