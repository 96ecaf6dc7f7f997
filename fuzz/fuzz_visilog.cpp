// Any text as a Visilog routes answer: a route list, nothing (not JSON) or a shell::Erro,
// never a crash.
#include "import/LeitorVisilog.h"
#include "shell/Erro.h"

#include <QString>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        importacao::lerRespostaVisilog(texto);
    } catch (const shell::Erro&) {
    }
    return 0;
}
