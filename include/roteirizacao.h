#pragma once

// The three entry points of libroteirizacao.so, as the host calls them.
//
//   DBSync(unused, hostHandle, unused)
//       hostHandle: a pointer to the host's open QSqlDatabase. The plug-in adopts that session
//       (a copy of the handle shares it; the host's connection is never closed), takes the
//       connection parameters the host left in KORVA.KORVA_SESSION ("*BDE*" rows, consumed),
//       installs its error form and selects the interface language ("LANGUAGE" 1..3).
//       Returns 0 on success, 1 when it failed (the error has been shown).
//   Ex_F_IntegracaoPedidosRoteirizacao(unused, modal)
//       Opens the routing-integration console; modal also checks the server clock first.
//       Returns 0 when the console was shown, 1 otherwise.
//   LibExit()
//       Releases the plug-in's objects; call before unloading the library.
//
// The host creates its QApplication before loading the library.

extern "C" {
int DBSync(void* unused1, void* hostHandle, void* unused2);
int Ex_F_IntegracaoPedidosRoteirizacao(void* unused, bool modal);
void LibExit();
}

using DBSyncFn = int (*)(void*, void*, void*);
using ExFIntegracaoFn = int (*)(void*, bool);
using LibExitFn = void (*)();
