#pragma once

#include <QSqlDatabase>
#include <QString>

namespace devdb {

// Writes one planner answer of each format into the folder, matching open demo orders and
// active vehicles, so that an import can be tried at once: pathfind.txt (company of layout 3,
// in its monitoring layout when the company monitors trips through Pathfind), roadnet.txt
// (layout 5) and visilog.json (layout 2, the text the routes service would answer).
void writeDemoAnswerFiles(QSqlDatabase& database, const QString& folder);

} // namespace devdb
