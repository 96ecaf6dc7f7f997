#pragma once

#include <QString>

class QPrinter;
namespace db {
class Dataset;
}

namespace shell {

// The banded report "Relação Inconsistências Contabilização": a header with the company and
// the period, column headings, one detail band per inconsistency (with the whole error text
// over as many lines as it needs) and a footer with the banner, the print time and the page.
class RelatorioInconsistencias {
  public:
    RelatorioInconsistencias(const db::Dataset& linhas, QString empresa, QString periodo)
        : linhas_(linhas), empresa_(std::move(empresa)), periodo_(std::move(periodo)) {}

    // A4 portrait, margins 6.35 mm (19.05 mm at the bottom).
    static void configurar(QPrinter& printer);
    void imprimir(QPrinter& printer) const;

  private:
    const db::Dataset& linhas_;
    QString empresa_;
    QString periodo_;
};

} // namespace shell
