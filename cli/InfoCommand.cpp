/*
 * Prints the server's clock, the database user and the session company's code and name, one
 * tab-separated key and value per line; the command is registered by a constant's initializer,
 * without an explicit call.
 */
#include "Command.h"
#include "shell/QueryHelpers.h"

namespace {

int runInfo(cli::Context& c) {
    const int empresa = shell::EmpresaCorrente().toInt();
    c.out << "data_servidor\t" << shell::DataServidor().toString("dd/MM/yyyy HH:mm:ss") << "\n";
    c.out << "usuario\t" << shell::UsuarioBanco() << "\n";
    c.out << "empresa\t" << empresa << "\n";
    c.out << "nome_empresa\t" << shell::NomeEmpresa(empresa) << Qt::endl;
    return 0;
}

const bool registered = cli::registerCommand(
    {"info", "info                      data e hora do servidor, usuário, empresa", runInfo,
     "roteirizacao --db sqlite:demo/korva.db --empresa 5 info"});

} // namespace
