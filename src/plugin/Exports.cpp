/*
 * Offers the plug-in's C entry points and prepares the library while it is being loaded. The
 * load-time constructor registers the settings folder and the console factory, so both are in
 * place before the host can call an export; the exports then forward to shell::Biblioteca.
 */
#include "roteirizacao.h"

#include "console/ui/U_IntegracaoPedidosRoteirizacao.h"
#include "plugin/ui/Biblioteca.h"
#include "shell/Configuracao.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlDatabase>
#include <dlfcn.h>

namespace {

// The folder this library was loaded from: its settings file and translations live there.
QString pastaDaBiblioteca() {
    Dl_info info{};
    // Asking for the address of a function defined here makes dladdr name this library's file, not
    // the host's program.
    if (dladdr(reinterpret_cast<void*>(&LibExit), &info) && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    return {};
}

void prepararCarga() {
    shell::Configuracao::setPastaPadrao(pastaDaBiblioteca());
    shell::Biblioteca::setFabricaConsole([] { return new TF_IntegracaoPedidosRoteirizacao(); });
    // Without an application object yet, loading is left to the first DBSync or abrirConsole,
    // which call carregar themselves.
    if (QCoreApplication::instance())
        shell::Biblioteca::carregar();
}

__attribute__((constructor)) void aoCarregar() {
    prepararCarga();
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) int DBSync(void*, void* hostHandle, void*) {
    if (!hostHandle)
        return 1;
    return shell::Biblioteca::DBSync(*static_cast<QSqlDatabase*>(hostHandle));
}

__attribute__((visibility("default"))) int Ex_F_IntegracaoPedidosRoteirizacao(void*, bool modal) {
    return shell::Biblioteca::abrirConsole(modal);
}

__attribute__((visibility("default"))) void LibExit() {
    shell::Biblioteca::LibExit();
}
}
