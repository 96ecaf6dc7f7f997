#pragma once

#include <QObject>
#include <stdexcept>
#include <string>

namespace testsupport {

// A window's control (or dataset) by its objectName, as a user's script finds it; throws when
// the window has none of that name and type, so a renamed control fails the test plainly.
template <class T> T* parte(const QObject& janela, const char* nome) {
    T* encontrado = janela.findChild<T*>(QString::fromLatin1(nome));
    if (!encontrado)
        throw std::runtime_error(std::string("no control named ") + nome);
    return encontrado;
}

} // namespace testsupport
