#pragma once

#include "registration/ConsultaClienteSefaz.h"
#include "shell/ui/C_Form5.h"

#include <QColor>
#include <exception>

class QLabel;
class QProgressBar;
class QWidget;

namespace db {
class Dataset;
}
namespace widgets {
class DataGrid;
}

// "Consulta Cliente Sefaz": checks the clients of the marked pending orders with SEFAZ when it
// is shown and lists one result line per checked order. The export creates it over the
// console's pending list (and grid), calls gerenciaConsultaClienteSefaz and releases it.
class TF_ConsultaClienteSefazMultiSelecao : public TF_Single_Form5 {
    Q_OBJECT
  public:
    TF_ConsultaClienteSefazMultiSelecao(db::Dataset& pedidos, widgets::DataGrid* gridPedidos,
                                        QWidget* parent = nullptr);
    ~TF_ConsultaClienteSefazMultiSelecao() override;

    // Shows the window (and so runs the check) when a marked order asks for it. A failure
    // that ends the run comes back from here.
    void gerenciaConsultaClienteSefaz();
    void consultarDadosSefaz();

    registration::ConsultaClienteSefaz& consulta() { return consulta_; }

    QWidget* pnlTop = nullptr;
    QLabel* lblConsultandoPedido = nullptr;
    QProgressBar* barraProgressoConsulta = nullptr;
    widgets::DataGrid* cxGridConsulta = nullptr;
    db::Dataset* memPedidos = nullptr;

  protected:
    void FormCreate() override;
    void FormShow() override;
    void FormDestroy() override;

  private:
    void criarControles();
    void limparConsulta();
    void adicionarResultado(const registration::ResultadoConsulta& linha);
    QColor cxGridConsultaViewCustomDrawCell(int row) const;

    db::Dataset& pedidos_;
    widgets::DataGrid* gridPedidos_;
    registration::ConsultaClienteSefaz consulta_;
    bool consultada_ = false;
    std::exception_ptr falha_;
};
