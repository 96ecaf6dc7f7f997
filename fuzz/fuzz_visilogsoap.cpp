// Any bytes as the SOAP answer of the Visilog routes service: the result text or a shell::Erro
// that names what is wrong, never a crash.
#include "import/ServicoRotasVisilog.h"
#include "shell/Erro.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray resposta(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        (void)importacao::VisiLogRotasSoap::resultado(resposta, "getRotasPer");
    } catch (const shell::Erro&) {
    }
    return 0;
}
