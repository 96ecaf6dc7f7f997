#pragma once

#include <QString>

class QWidget;

namespace shell {

// The interface texts are Portuguese in the code; in another language they are looked up in
// the installed translation under the context "korva". A window is translated as a whole
// before it is shown: its title, buttons, labels, tabs, actions, hints and column headers.
QString traduzir(const QString& texto);
void traduzirJanela(QWidget* janela);

} // namespace shell
