#include "devdb/SqliteFunctions.h"

#include "db/DbError.h"
#include "db/StoredDate.h"

#include <QDateTime>

namespace devdb::sqlite {

namespace {

QVariant sysdate(Call&) {
    return db::storedDateText(QDateTime::currentDateTime());
}

QVariant user(Call&) {
    return sessionUser();
}

QVariant sessionId(Call& call) {
    return call.session.id;
}

// KORVA_NEXTVAL('SCHEMA.NAME'): the sequences are rows of KORVA.SEQUENCIAS.
QVariant nextValue(Call& call) {
    const QString name = call.arg(0).toString().trimmed().toUpper();
    const QVariant value = call.db.value(
        "UPDATE KORVA.SEQUENCIAS SET VALOR = VALOR + 1 WHERE NOME = ? RETURNING VALOR", {name});
    if (value.isNull())
        throw db::DbError("sequência não existe: " + name);
    return value;
}

QVariant setNlsParameters(Call&) {
    return {};
}

QVariant setEmpresa(Call& call) {
    const QVariant code = call.arg(0);
    call.session.empresa = code.isNull() ? QVariant() : QVariant(code.toLongLong());
    return {};
}

QVariant getEmpresa(Call& call) {
    return call.session.empresa;
}

// Digits 0 to 9 of the text, in order; null when there are none (as the host's empty text).
QVariant soNumero(Call& call) {
    if (call.arg(0).isNull())
        return {};
    QString digits;
    for (const QChar c : call.arg(0).toString())
        if (c >= '0' && c <= '9')
            digits += c;
    return digits.isEmpty() ? QVariant() : QVariant(digits);
}

} // namespace

std::vector<FunctionDef> sessionFunctions() {
    return {
        {"KORVA_SESSAO", 0, Effect::Reading, sessionId},
        {"KORVA_SYSDATE", 0, Effect::Reading, sysdate},
        {"KORVA_USER", 0, Effect::Reading, user},
        {"KORVA_NEXTVAL", 1, Effect::Writing, nextValue},
        {"KORVA_SET_NLS_PARAMETERS", 0, Effect::Reading, setNlsParameters},
        {"KORVA_PKG_KORVA_SET_EMPRESA", 1, Effect::Writing, setEmpresa},
        {"KORVA_PKG_KORVA_GET_EMPRESA", 0, Effect::Reading, getEmpresa},
        {"KORVA_SO_NUMERO", 1, Effect::Pure, soNumero},
    };
}

} // namespace devdb::sqlite
