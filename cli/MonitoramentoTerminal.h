#pragma once

#include "monitoring/MonitoramentoViagens.h"
#include "text/TextUtils.h"

#include <QTextStream>

namespace cli {

// The trip-monitoring exchange of the command line: each log line is printed after its colour
// name, as the window would show it, on one line whatever the texts it holds.
class MonitoramentoTerminal : public monitoring::MonitoramentoViagens {
  public:
    explicit MonitoramentoTerminal(QTextStream& out) : out_(out) {}

  protected:
    void mostrarLinha(const monitoring::LinhaLog& linha) override {
        out_ << "[" << monitoring::nomeCor(linha.cor) << "] " << shell::UmaLinha(linha.texto)
             << "\n";
        out_.flush();
    }

  private:
    QTextStream& out_;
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
