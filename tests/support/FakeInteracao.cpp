/*
 * Filters the recorded messages by kind, an empty kind matching all, and logs each modal window
 * before onModal supplies its result.
 */
#include "support/FakeInteracao.h"

namespace testsupport {

QStringList FakeInteracao::texts(const QString& kind) const {
    QStringList out;
    for (const Message& m : messages)
        if (kind.isEmpty() || m.kind == kind)
            out << m.text;
    return out;
}

int FakeInteracao::showModal(QObject* window) {
    modalWindows << window;
    modalClasses << window->metaObject()->className();
    return onModal ? onModal(window) : 0;
}

} // namespace testsupport
