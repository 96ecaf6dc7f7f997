// Any bytes as a Pathfind answer file (standard or monitoring layout): either a route list or
// a shell::Erro, never a crash.
#include "import/FormatoPathfind.h"
#include "import/LinhasTexto.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const bool monitoramento = data[0] & 1;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    try {
        const importacao::FormatoPathfind formato(monitoramento);
        formato.ler(importacao::linhasAnsi(bytes, "fuzz.txt"), "fuzz.txt");
    } catch (const shell::Erro&) {
    }
    return 0;
}
