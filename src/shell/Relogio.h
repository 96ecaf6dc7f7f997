#pragma once

#include <QDateTime>

namespace shell {

// The server and the local clock agree when they differ by at most 3 hours (0.125 day) in
// either direction; the bound itself still agrees.
inline bool relogiosConferem(const QDateTime& servidor, const QDateTime& local) {
    const qint64 limite = 3LL * 60 * 60 * 1000;
    const qint64 diferenca = servidor.toMSecsSinceEpoch() - local.toMSecsSinceEpoch();
    return diferenca <= limite && diferenca >= -limite;
}

} // namespace shell
