#pragma once

#include <QSqlDatabase>
#include <functional>

class QDialog;
class TF_Erro;

namespace shell {

class TDataModule_Library;

// The library's process-wide objects and the bodies of its three exports. Nothing is thrown
// out of these: failures are shown by the error form and reported in the result.
namespace Biblioteca {

using FabricaConsole = std::function<QDialog*()>;
void setFabricaConsole(FabricaConsole fabrica);

// Library load: the error form, the data module, the short date format. False when the host
// has no QApplication (windows cannot exist then).
bool carregar();
bool carregada();
TF_Erro* erro();
TDataModule_Library* dataModule();

// 0 when the host's session was taken over, 1 when it failed (the error was shown).
int DBSync(const QSqlDatabase& sessaoHost);
// 0 when the console was shown, 1 when the clock check or its creation failed.
int abrirConsole(bool modal);
void LibExit();

} // namespace Biblioteca
} // namespace shell
