#pragma once

#include <QString>
#include <functional>
#include <vector>

// Times of repeated runs of one scenario: the median and the spread (fastest and slowest).
struct Medida {
    std::vector<double> segundos; // one per run, in order

    double mediana() const;
    double minimo() const;
    double maximo() const;
    // "0.412 s (0.398-0.455)"
    QString texto() const;
};

constexpr int kExecucoes = 5;

// Runs the scenario kExecucoes times; preparar (untimed) runs before each.
Medida medir(const std::function<void()>& execucao, const std::function<void()>& preparar = {});

// Bytes of heap the process holds now (the allocator's count of bytes in use).
long long memoriaEmUso();
