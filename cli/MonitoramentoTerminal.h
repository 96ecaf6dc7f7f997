#pragma once

#include "monitoring/MonitoramentoViagens.h"
#include "text/TextUtils.h"

#include <QStringList>
#include <QTextStream>

namespace cli {

// The trip-monitoring exchange of the command line: each log line is printed after its colour
// name, as the window would show it, on one line whatever the texts it holds.
class MonitoramentoTerminal : public monitoring::MonitoramentoViagens {
  public:
    explicit MonitoramentoTerminal(QTextStream& out) : out_(out) {}
    // The red lines of the log so far: what failed.
    const QStringList& falhas() const { return falhas_; }

  protected:
    void mostrarLinha(const monitoring::LinhaLog& linha) override {
        const QString texto = shell::UmaLinha(linha.texto);
        if (linha.cor == monitoring::Cor::Vermelho)
            falhas_ << texto;
        out_ << "[" << monitoring::nomeCor(linha.cor) << "] " << texto << "\n";
        out_.flush();
    }

  private:
    QTextStream& out_;
    QStringList falhas_;
};

// The exchange of a company, shown (its parameters read and its account chosen).
struct MonitoramentoDaEmpresa {
    MonitoramentoTerminal terminal;
    MonitoramentoDaEmpresa(QTextStream& out, int codigoEmpresa) : terminal(out) {
        terminal.vCodigoEmpresa = codigoEmpresa;
        terminal.FormShow();
    }
};

} // namespace cli
