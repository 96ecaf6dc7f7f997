/*
 * Inserts the numbers, each with its optional text, in batches of up to 500 rows, one statement
 * per batch.
 */
#include "shell/ClausulaInLote.h"

#include "db/Query.h"

#include <algorithm>

namespace shell {

namespace {

// Rows per statement: three values each stay well below the servers' limits of bound values.
constexpr int kLinhasPorLote = 500;

QString insercao(int linhas) {
    QStringList valores;
    // The number is the row's position within the batch: two rows give (:CHAVE, :N0, :T0),
    // (:CHAVE, :N1, :T1), the names bound below.
    for (int i = 0; i < linhas; ++i)
        valores << QString("(:CHAVE, :N%1, :T%1)").arg(i);
    return "INSERT INTO KORVA.CLAUSULA_IN (CHAVE, NUMERO, CARACTER) VALUES " + valores.join(", ");
}

} // namespace

void InsereNumerosClausulaIn(int chave, const QList<qint64>& numeros, const QStringList& textos) {
    // 1201 numbers make batches of 500, 500 and 201; an empty list runs no statement.
    for (qsizetype inicio = 0; inicio < numeros.size(); inicio += kLinhasPorLote) {
        const int linhas = int(std::min<qsizetype>(kLinhasPorLote, numeros.size() - inicio));
        db::Query query(insercao(linhas));
        query.bind("CHAVE", chave);
        for (int i = 0; i < linhas; ++i) {
            query.bind(QString("N%1").arg(i), QVariant::fromValue(numeros[inicio + i]));
            // Past the end of textos this is a null string, bound as NULL.
            const QString texto = textos.value(inicio + i);
            query.bind(QString("T%1").arg(i), texto.isNull() ? QVariant() : QVariant(texto));
        }
        query.exec();
    }
}

} // namespace shell
