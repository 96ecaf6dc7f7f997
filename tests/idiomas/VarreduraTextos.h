#pragma once

#include <QMap>
#include <QString>

class QWidget;

namespace testsupport {

// Every text a person can read on a window, keyed by where it sits ("<window>/<control
// path>:<kind>"): window titles, button, label and group box texts, tab texts and hints,
// column headers of item views, action and menu texts, hints and placeholders. Controls are
// named by objectName, or by class and position among their siblings, so the same control
// has the same key in every language.
QMap<QString, QString> textosVisiveis(QWidget* janela);

} // namespace testsupport
