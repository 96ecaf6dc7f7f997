// Any bytes as a monitoring service's answer: the member search, the object reading and the
// masking of secrets give a value or nothing, never a crash, however deep or broken the text.
#include "monitoring/CamposJson.h"

#include <QString>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)monitoring::getCamposJsonString(texto, "id");
    (void)monitoring::lerObjetoJson(texto);
    (void)monitoring::jsonNaoObjeto(texto);
    (void)monitoring::mascararSegredos(texto, {"Centro"});
    return 0;
}
