#pragma once

#include <QMap>
#include <QString>

namespace shell {

// The grid's own texts ("Filtrar", "Agrupar por:", ...): the grid translation file's wording
// when it has one, otherwise the interface translation of the text.
void definirTextosGrid(const QMap<QString, QString>& textos);
QString textoGrid(const QString& original);

} // namespace shell
