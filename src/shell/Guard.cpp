/*
 * Turns exceptions from a handler body into messages for one process-wide handler, or into Qt
 * warnings while none is set; Abort yields no message.
 */
#include "shell/Guard.h"

#include "db/DbError.h"
#include "shell/Erro.h"

#include <QDebug>

namespace shell {

namespace {
ErrorHandler& handler() {
    static ErrorHandler current;
    return current;
}
} // namespace

void setErrorHandler(ErrorHandler h) {
    handler() = std::move(h);
}

void reportError(const QString& message) {
    if (handler()) {
        handler()(message);
        return;
    }
    qWarning().noquote() << message;
}

// Abort and Erro derive from std::exception, so their clauses must come before the general one.
void guarded(const std::function<void()>& body) {
    try {
        body();
    } catch (const Abort&) {
    } catch (const Erro& e) {
        reportError(e.text());
    } catch (const db::DbError& e) {
        reportError(e.text());
    } catch (const std::exception& e) {
        reportError(QString::fromUtf8(e.what()));
    } catch (...) {
        reportError("Erro desconhecido.");
    }
}

} // namespace shell
