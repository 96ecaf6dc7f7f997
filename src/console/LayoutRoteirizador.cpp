/*
 * Maps the layout number to the window caption and to the parts of the console that are shown.
 */
#include "console/LayoutRoteirizador.h"

namespace console {

QString tituloLayout(int layout) {
    switch (layout) {
    case LayoutGenerico:
        return QStringLiteral("Integração Pedidos Roteirizador");
    case LayoutVisilog:
        return QStringLiteral("Integração Pedidos - Visilog");
    case LayoutPathfind:
        return QStringLiteral("Integração Pedidos Pathfind");
    case LayoutRavex:
        return QStringLiteral("Integração Pedidos Ravex 2.0");
    case LayoutRoadnet:
        return QStringLiteral("Integração Pedidos Roadnet");
    default:
        return kTituloConsole;
    }
}

// A range test, so it depends on the enum's numbering: 2 to 5 pass, while 1 and the 0 of an unset
// layout do not.
bool mostraRetorno(int layout) {
    return layout >= LayoutVisilog && layout <= LayoutRoadnet;
}

bool mostraCargaInicial(int layout) {
    return layout >= LayoutPathfind && layout <= LayoutRoadnet;
}

} // namespace console
