#include "Command.h"
#include "shell/QueryHelpers.h"

namespace {

int runInfo(cli::Context& c) {
    const shell::Sessao sessao = shell::lerSessao();
    c.out << "data_servidor\t" << sessao.data.toString("dd/MM/yyyy HH:mm:ss") << "\n";
    c.out << "usuario\t" << sessao.usuario << "\n";
    c.out << "empresa\t" << sessao.empresa << "\n";
    c.out << "nome_empresa\t" << sessao.nomeEmpresa << Qt::endl;
    return 0;
}

const bool registered = cli::registerCommand(
    {"info", "info                      data e hora do servidor, usuário, empresa", runInfo,
     "roteirizacao --db sqlite:demo/korva.db --empresa 5 info"});

} // namespace
