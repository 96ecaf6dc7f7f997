/*
 * Builds SQL text only: nothing runs here, and the text arguments are pasted in as SQL
 * expressions, not as values.
 */
#include "shell/ExpressoesSql.h"

namespace shell {

QString sqlSemCedilhaTil(const QString& texto) {
    return QString("REPLACE(REPLACE(REPLACE(%1, 'Ç', 'C'), 'Ã', 'A'), 'Õ', 'O')").arg(texto);
}

QString sqlEnderecoComNumero(const QString& endereco, const QString& numero, int largura) {
    const QString a = "TRIM(COALESCE(" + sqlSemCedilhaTil(endereco) + ", ''))";
    const QString n = "TRIM(COALESCE(" + numero + ", ''))";
    // With largura 50, a 60-character address and number 123, the cut is 49 - 3 = 46, so 46 + 1 +
    // 3 fills the 50 exactly.
    return QString("CASE WHEN LENGTH(%1) + 1 + LENGTH(%2) <= %3 THEN %1 || ',' || %2 "
                   "WHEN %2 = '' THEN ',' "
                   "ELSE SUBSTR(%1, 1, LENGTH(SUBSTR(%1, 1, %4)) - LENGTH(%2)) || ',' || %2 END")
        .arg(a, n)
        .arg(largura)
        .arg(largura - 1);
}

QString sqlNumerosDaLista(int chave) {
    return QString("SELECT CAST(NUMERO AS BIGINT) FROM KORVA.CLAUSULA_IN WHERE CHAVE = %1")
        .arg(chave);
}

} // namespace shell
