#pragma once

#include <QDir>

namespace screenshots {

class InteracaoCenas;

// Where the pictures go and the person who shows the modal windows.
struct Estudio {
    QDir saida;
    QDir rascunho; // files a scene needs (an answer file to import)
    InteracaoCenas& pessoa;
};

// The README's pictures, each a window of the plug-in over the demo database as a person sees
// it after the step the scene names. Each saves its PNG into the studio's folder.
void console(const Estudio& estudio, const QString& arquivo); // pending orders listed
void consultaClientes(const Estudio& estudio);                // client check of marked orders
void monitoramento(const Estudio& estudio);             // "Envia" of the demo's Pathfind manifest
void inconsistenciasImportacao(const Estudio& estudio); // a Roadnet answer that cannot be imported
void detalhesRoteirizado(const Estudio& estudio); // a returned route, its map, the driver's sheet

} // namespace screenshots
