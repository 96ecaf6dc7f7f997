#pragma once

#include <QString>
#include <functional>

namespace shell {

// Where every error that an event handler does not catch ends: the error form once the host
// has synchronised the plug-in, a plain warning before that.
using ErrorHandler = std::function<void(const QString& message)>;
void setErrorHandler(ErrorHandler handler);
void reportError(const QString& message);

// Runs an event handler so that no exception ever escapes into Qt's event loop: a silent
// Abort ends it quietly, any other failure goes to the error handler.
void guarded(const std::function<void()>& handler);

// A slot body for connect(): `connect(b, &QAbstractButton::clicked, this, guard(this, &F::X))`.
template <typename Object, typename Method> auto guard(Object* object, Method method) {
    return [object, method]() { guarded([&] { (object->*method)(); }); };
}

} // namespace shell
