// Any bytes as a monitoring service's answer: the member search, the object reading, the masking
// of secrets and the checks of a route's numbers give a value or nothing, never a crash, however
// deep or broken the text.
#include "monitoring/CamposJson.h"
#include "monitoring/ravex/ValoresRota.h"

#include <QString>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)monitoring::getCamposJsonString(texto, "id");
    (void)monitoring::lerObjetoJson(texto);
    (void)monitoring::jsonNaoObjeto(texto);
    (void)monitoring::mascararSegredos(texto, {"Centro"});
    (void)monitoring::distanciaDaRota(texto);
    if (const std::optional<monitoring::Json> objeto = monitoring::lerObjetoJson(texto))
        for (const auto& membro : objeto->items()) {
            (void)monitoring::numeroPedidoDaRota(membro.value());
            (void)monitoring::ordemCarregamentoDaRota(membro.value());
        }
    return 0;
}
