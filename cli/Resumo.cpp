#include "Resumo.h"

#include <QJsonArray>

namespace cli {

QJsonObject Resumo::json(const QString& comando, int empresa, int status) const {
    QJsonObject o{{"comando", comando},
                  {"empresa", empresa},
                  {"status", status},
                  {"falhas", QJsonArray::fromStringList(falhas)}};
    if (!arquivos.isEmpty())
        o["arquivos"] = QJsonArray::fromStringList(arquivos);
    if (registros >= 0)
        o["registros"] = registros;
    if (pedidos >= 0)
        o["pedidos"] = pedidos;
    if (!romaneios.isEmpty()) {
        QJsonArray numeros;
        for (const qint64 romaneio : romaneios)
            numeros.append(romaneio);
        o["romaneios"] = numeros;
    }
    if (retorno != 0)
        o["retorno"] = retorno;
    return o;
}

} // namespace cli
