#pragma once

#include <QString>
#include <functional>
#include <utility>

namespace shell {

// The progress of one run through the port: its label with the steps done of the total. When
// the object goes, also on a failure, the progress is hidden (maximum 0, empty label).
class ProgressoExecucao {
  public:
    explicit ProgressoExecucao(QString rotulo) : rotulo_(std::move(rotulo)) {}
    ~ProgressoExecucao();
    ProgressoExecucao(const ProgressoExecucao&) = delete;
    ProgressoExecucao& operator=(const ProgressoExecucao&) = delete;

    void mostrar(int feitos, int total) const;

  private:
    QString rotulo_;
};

// Runs `passo` on the steps 0 to total - 1 in turn, reporting the steps done under the label
// (ProgressoExecucao).
void percorrerComProgresso(const QString& rotulo, int total, const std::function<void(int)>& passo);

} // namespace shell
