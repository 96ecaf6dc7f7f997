/*
 * Times a scenario over a fixed number of runs and summarises the seconds as median, minimum and
 * maximum, each 0 when there are no runs; a separate function reads glibc's heap counters.
 */
#include "Medida.h"

#include <QElapsedTimer>
#include <algorithm>
#include <malloc.h>

double Medida::mediana() const {
    std::vector<double> ordenados = segundos;
    std::sort(ordenados.begin(), ordenados.end());
    const size_t n = ordenados.size();
    if (n == 0)
        return 0;
    // An even count averages the two middle values: 1, 2, 4, 9 gives 3.
    return n % 2 ? ordenados[n / 2] : (ordenados[n / 2 - 1] + ordenados[n / 2]) / 2;
}

double Medida::minimo() const {
    return segundos.empty() ? 0 : *std::min_element(segundos.begin(), segundos.end());
}

double Medida::maximo() const {
    return segundos.empty() ? 0 : *std::max_element(segundos.begin(), segundos.end());
}

QString Medida::texto() const {
    return QString("%1 s (%2-%3)")
        .arg(mediana(), 0, 'f', 3)
        .arg(minimo(), 0, 'f', 3)
        .arg(maximo(), 0, 'f', 3);
}

Medida medir(const std::function<void()>& execucao, const std::function<void()>& preparar) {
    Medida m;
    for (int i = 0; i < kExecucoes; ++i) {
        if (preparar)
            preparar();
        QElapsedTimer relogio;
        relogio.start();
        execucao();
        m.segundos.push_back(relogio.nsecsElapsed() / 1e9);
    }
    return m;
}

long long memoriaEmUso() {
    const struct mallinfo2 info = mallinfo2();
    // hblkhd adds the blocks malloc obtained through mmap, which uordblks leaves out.
    return static_cast<long long>(info.uordblks + info.hblkhd);
}
