// roteirizacao consulta-sefaz --cnpj X --uf UF: the SEFAZ registration lookup of one CNPJ
// through the current company's e-document manager.

#include "Command.h"

#include "registration/Sefaz.h"
#include "shell/QueryHelpers.h"

namespace {

int runConsultaSefaz(cli::Context& context) {
    registration::TF_SEFAZ sefaz;
    // Both options are read before the call is made, so a missing one throws without starting a
    // lookup. The call must precede the output below, which reads its details from the same
    // object.
    const int resultado = sefaz.ConsultaCNPJ(context.required("cnpj"), context.required("uf"),
                                             shell::EmpresaCorrente().toDouble());
    context.out << "Resultado: " << resultado << "\n"
                << "Situação: " << sefaz.XMLCadastro.SituacaoCadastro << "\n"
                << "Motivo: " << sefaz.XMLCadastro.MotivoRetorno << "\n";
    context.out.flush();
    // The warning goes to err, leaving out with just the three result lines.
    if (!sefaz.aviso().isEmpty())
        context.err << "aviso: " << sefaz.aviso() << Qt::endl;
    // Only a negative result fails the command; 0 and 1 both exit with 0.
    return resultado < 0 ? 1 : 0;
}

const bool registered = cli::registerCommand(
    {"consulta-sefaz",
     "consulta-sefaz --cnpj CNPJ --uf UF   situação cadastral do CNPJ na SEFAZ (0, 1 ou -1)",
     runConsultaSefaz,
     "roteirizacao --db sqlite:demo/korva.db --empresa 1 consulta-sefaz --cnpj 11222333000181 "
     "--uf SP"});

} // namespace
