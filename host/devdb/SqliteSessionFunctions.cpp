#include "devdb/SqliteFunctions.h"

#include "db/DbError.h"
#include "db/StoredDate.h"

#include <QDateTime>
#include <cmath>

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

// KORVA_TO_CHAR_FM(x, d): Oracle's TO_CHAR(x, 'FM9999999999999D00') with "." as decimal point:
// rounded half away from zero to d decimals, no leading zero before the point (0.5 is ".50").
QVariant toCharFm(Call& call) {
    if (call.arg(0).isNull())
        return {};
    const int decimals = call.arg(1).toInt();
    const double scale = std::pow(10.0, decimals);
    // Rounded first to nine places so that 2.675 (stored as 2.67499999...) rounds up.
    const double scaled = std::round(call.arg(0).toDouble() * scale * 1e6) / 1e6;
    const double units = std::round(scaled);
    QString text = QString::number(std::fabs(units) / scale, 'f', decimals);
    if (text.startsWith("0."))
        text.remove(0, 1);
    return units < 0 ? "-" + text : text;
}

// KORVA_DIVIDE(a, b): a / b as real numbers; a zero divisor fails the statement as on Oracle.
QVariant divide(Call& call) {
    if (call.arg(0).isNull() || call.arg(1).isNull())
        return {};
    const double divisor = call.arg(1).toDouble();
    if (divisor == 0)
        throw db::DbError("divisão por zero");
    return call.arg(0).toDouble() / divisor;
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
        {"KORVA_TO_CHAR_FM", 2, Effect::Pure, toCharFm},
        {"KORVA_DIVIDE", 2, Effect::Pure, divide},
    };
}

} // namespace devdb::sqlite
