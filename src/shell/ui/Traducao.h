#pragma once

#include <QString>

class QWidget;

namespace shell {

// The interface texts are Portuguese in the code; in another language they are looked up in
// the installed translation under the context "korva". A window is translated as a whole
// when it is shown: its title, buttons, labels, group boxes, tabs, column headers, actions,
// menus, hints and placeholders. The pass keeps each text's Portuguese source beside it, so
// it may run again (after texts changed at run time, or in another language) and always
// translates from the source.
void traduzirJanela(QWidget* janela);

} // namespace shell
