/*
 * Checks a company code against the same permission-filtered query that fills the console's
 * company list, and throws when it is not there.
 */
#include "console/EmpresaPermitida.h"

#include "console/ConsultasConsole.h"
#include "db/Connection.h"
#include "db/Dataset.h"
#include "shell/Erro.h"
#include "shell/QueryHelpers.h"
#include "shell/Textos.h"

namespace console {

void exigirEmpresaPermitida(int codigo) {
    db::Dataset empresas;
    empresas.setSql(sqlEmpresas(db::Connection::dataBase().dialect()));
    empresas.open();
    const bool permitida = empresas.locate("CODIGO_EMPRESA", codigo);
    empresas.close();
    if (permitida)
        return;
    // The name lookup runs just for a refused code, to tell an unregistered company from a
    // forbidden one.
    if (shell::NomeEmpresa(codigo).isEmpty())
        throw shell::Erro(shell::tr("Empresa %1 não cadastrada.").arg(codigo));
    throw shell::Erro(shell::tr("Sem permissão para trabalhar com a empresa %1.").arg(codigo));
}

} // namespace console
