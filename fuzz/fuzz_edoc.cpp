// Any bytes as the e-document manager's answer to a registration query: the situation, reason and
// registrations read from it, and the verdict on them, or a reason; never a crash.
#include "registration/RespostaCadastro.h"
#include "registration/XmlCadastro.h"

#include <QString>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    registration::TXMLCadastro resposta;
    resposta.XML = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    registration::interpretarResposta(resposta);
    registration::TXMLCadastro cadastro;
    (void)registration::concluirConsulta(resposta, cadastro,
                                         [] { return QString("110000000000"); });
    return 0;
}
