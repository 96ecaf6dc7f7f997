/*
 * Reads back what a monitoring action left behind, from the log table through queries and from the
 * window's log through the object's lines. The results are plain texts and lists that tests can
 * compare or search.
 */
#include "LeituraLog.h"

#include "db/Query.h"

#include <algorithm>

QStringList identificadores() {
    // Ordered by id because tests compare the list element by element.
    db::Query q("SELECT IDENTIFICADOR FROM KORVA_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG");
    q.exec();
    QStringList resultado;
    while (q.next())
        resultado << q.value(0).toString();
    return resultado;
}

QString textoDosRegistros() {
    // Has no fixed row order, so the result suits searches for a text, not comparisons by
    // position.
    db::Query q("SELECT IDENTIFICADOR, CHAVE, SITUACAO, JSON_ENVIO, JSON_RETORNO, "
                "MENSAGEM_RETORNO FROM KORVA_MAT.INTEGRACAO_LOG");
    q.exec();
    QStringList resultado;
    while (q.next())
        for (int c = 0; c < 6; ++c)
            resultado << q.value(c).toString();
    return resultado.join('\n');
}

QString textoDoLog(const monitoring::MonitoramentoViagens& m) {
    QStringList resultado;
    for (const monitoring::LinhaLog& linha : m.linhasLog())
        resultado << linha.texto;
    return resultado.join('\n');
}

QStringList linhas(const monitoring::MonitoramentoViagens& m, monitoring::Cor cor) {
    QStringList resultado;
    for (const monitoring::LinhaLog& linha : m.linhasLog())
        if (linha.cor == cor)
            resultado << linha.texto;
    return resultado;
}

int resolveDoUltimoRegistro() {
    // The scalar comes from the first row, so the descending order makes it the newest.
    return db::scalar("SELECT RESOLVE_INTEGRACAO FROM KORVA_MAT.INTEGRACAO_LOG "
                      "ORDER BY ID_INTEGRACAO_LOG DESC")
        .toInt();
}

qsizetype linhaMaisLonga(const monitoring::MonitoramentoViagens& m) {
    // Stays 0 when the log has no lines.
    qsizetype maior = 0;
    for (const monitoring::LinhaLog& linha : m.linhasLog())
        maior = std::max(maior, linha.texto.size());
    return maior;
}
