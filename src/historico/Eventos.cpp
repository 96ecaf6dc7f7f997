#include "historico/Eventos.h"

#include "db/Dataset.h"
#include "text/Formato.h"

#include <algorithm>
#include <numeric>

namespace historico {

namespace {

const QStringList kCampos{"DATA_HORA", "USUARIO", "EVENTO", "DETALHE", "ONDE"};

// The time an event is placed at: its own, else that of the event it follows, else the latest
// time of the steps before its own.
std::vector<QDateTime> posicoes(const std::vector<Evento>& eventos) {
    std::vector<QDateTime> posicao(eventos.size());
    for (size_t i = 0; i < eventos.size(); ++i) {
        posicao[i] = eventos[i].momento.isValid() ? eventos[i].momento : eventos[i].depoisDe;
        if (posicao[i].isValid())
            continue;
        for (const Evento& antes : eventos)
            if (antes.momento.isValid() && antes.etapa < eventos[i].etapa &&
                (!posicao[i].isValid() || antes.momento > posicao[i]))
                posicao[i] = antes.momento;
    }
    return posicao;
}

} // namespace

void Eventos::preencher(db::Dataset& historico) const {
    const std::vector<QDateTime> posicao = posicoes(eventos_);
    std::vector<size_t> ordem(eventos_.size());
    std::iota(ordem.begin(), ordem.end(), 0);
    // Same time: the earlier step first, then the order the sources gave.
    std::stable_sort(ordem.begin(), ordem.end(), [&](size_t a, size_t b) {
        if (posicao[a] != posicao[b])
            return posicao[a] < posicao[b]; // an invalid time sorts first
        return eventos_[a].etapa < eventos_[b].etapa;
    });
    historico.openEmpty(kCampos);
    for (size_t i : ordem) {
        const Evento& e = eventos_[i];
        historico.appendRow(
            {{"DATA_HORA", e.momento.isValid() ? QVariant(e.momento)
                                               : QVariant(QMetaType::fromType<QDateTime>())},
             {"USUARIO", e.usuario},
             {"EVENTO", e.evento},
             {"DETALHE", e.detalhe},
             {"ONDE", e.onde}});
    }
    historico.setDisplayFormat("DATA_HORA", "dd/mm/yyyy hh:nn:ss");
}

QDateTime momentoDe(const QVariant& valor) {
    if (valor.isNull())
        return {};
    if (valor.typeId() == QMetaType::QDateTime || valor.typeId() == QMetaType::QDate)
        return valor.toDateTime();
    const QDateTime texto =
        QDateTime::fromString(valor.toString().trimmed(), QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    return texto.isValid() ? texto : QDateTime();
}

Detalhe& Detalhe::com(const QString& rotulo, const QVariant& valor) {
    const bool inteiro = shell::isNumericType(valor) && valor.typeId() != QMetaType::Double &&
                         valor.typeId() != QMetaType::Float;
    const QString texto = valor.typeId() == QMetaType::QString ? valor.toString().trimmed()
                          : inteiro                            ? QString::number(valor.toLongLong())
                                                               : shell::formatValue(valor);
    if (!valor.isNull() && !texto.isEmpty())
        partes_ << (rotulo.isEmpty() ? texto : rotulo + QStringLiteral(": ") + texto);
    return *this;
}

} // namespace historico
