// Any bytes as a Roadnet answer file: either a route list or a shell::Erro, never a crash.
#include "import/FormatoRoadnet.h"
#include "import/LinhasTexto.h"
#include "shell/Erro.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const importacao::FormatoRoadnet formato;
        formato.ler(importacao::linhasAnsi(bytes, "fuzz.txt"), "fuzz.txt");
    } catch (const shell::Erro&) {
    }
    return 0;
}
