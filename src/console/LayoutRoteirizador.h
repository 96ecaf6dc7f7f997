#pragma once

#include <QString>

namespace console {

// The route planner a company works with (LAYOUT_EXPORTACAO_DADOS of its sales parameters) and
// what the console shows for it.
enum LayoutRoteirizador {
    LayoutGenerico = 1,
    LayoutVisilog = 2,
    LayoutPathfind = 3,
    LayoutRavex = 4,
    LayoutRoadnet = 5,
};

// The console's design caption, kept for any value outside 1 to 5.
inline const QString kTituloConsole = QStringLiteral("Integração Roteirização");

// The window caption of the layout.
QString tituloLayout(int layout);
// "&Processar Retorno" and the tab "Roteirizados".
bool mostraRetorno(int layout);
// The tab "Carga Inicial".
bool mostraCargaInicial(int layout);

} // namespace console
