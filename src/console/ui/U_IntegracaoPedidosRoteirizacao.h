#pragma once

#include "console/ListasPedidos.h"
#include "export/ExportacaoPedidos.h"
#include "shell/ui/C_Form5.h"

#include <QColor>

class PaginaCargaInicial;
class PaginaPedidos;
class PaginaRoteirizados;
class QComboBox;
class QDateEdit;
class QLabel;
class QTabWidget;
class QToolButton;
class TF_RoteirizadosDetalhes;

namespace console {
struct CargaInicial;
}
namespace db {
class Dataset;
}
namespace widgets {
class DataGrid;
class GridPrinter;
class ProgressPanel;
} // namespace widgets

// The routing-integration console: the company and period, the pending, inconsistent and sent
// order lists with their marks, the returned routes and the initial load of master data. The
// company's route planner (LAYOUT_EXPORTACAO_DADOS) decides the caption and which controls are
// shown.
class TF_IntegracaoPedidosRoteirizacao : public TF_Single_Form5 {
    Q_OBJECT
  public:
    explicit TF_IntegracaoPedidosRoteirizacao(QWidget* parent = nullptr);
    ~TF_IntegracaoPedidosRoteirizacao() override;

    // What other runs read from the console.
    int codigoEmpresa() const;    // key of cmbEmpresa; raises the conversion error when empty
    int layoutExportacao() const; // LAYOUT_EXPORTACAO_DADOS of the open parameters, 0 if none

    // Opening of the lists other runs trigger.
    void abrirCargaInicialCliente();
    void reabrirRetornos();

    // Ravex 2.0 runs through the monitoring window: the current order ("Envia Pedido"), the
    // collection of planned routes, and the marked vehicles of the initial load.
    void enviarPedidosMonitoramento();
    void processarRetornoMonitoramento();
    bool enviarVeiculosMonitoramento(const QList<qint64>& veiculos);

  public slots:
    void cmbEmpresaCloseUp();
    void tabPedidosShow();
    void pgPrincipalChange();
    void pgCargaInicialChange();
    void B_LocalizarClick();
    void B_GerarClick();
    void B_ValidarClick();
    void B_ProcessarRetornoClick();
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();
    void b_SelecionarTodosEnviadosClick();
    void b_DesmarcarTodosEnviadosClick();
    void b_InverterSelecaoEnviadosClick();
    void btnExportaExcelClick();
    void SpeedButton1Click();
    void SpeedButton3Click();
    // Returned routes (U_IntegracaoPedidosRoteirizacaoRoteirizados.cpp).
    void btnDetalhesRotaClick();
    void btnExcluirRotaClick();
    void btnVisualizarArqClick();
    // "Histórico do pedido" of the focused order of a list
    // (U_IntegracaoPedidosRoteirizacaoHistorico.cpp).
    void historicoPedidoClick(widgets::DataGrid* grade);

    // The initial load (U_IntegracaoPedidosRoteirizacaoCargaInicial.cpp).
    void btnCargaProdutosClick();
    void btnCargaVeiculosClick();
    void SpeedButton2Click();
    void btnSelecionarTodosProdutosClick();
    void btnDesmarcarTodosProdutosClick();
    void btnInverterSelecaoProdutosClick();
    void btnSelecionarTodosVeiculosClick();
    void btnDesmarcarTodosVeiculosClick();
    void btnInverterSelecaoVeiculosClick();

  protected:
    void FormCreate() override;
    void FormShow() override;
    void FormDestroy() override;

    void Q_ParametrosAfterOpen();
    QColor cxGridPendentesDBTVCustomDrawCell(int row) const;
    QColor cxGridEnviadosDBTVCustomDrawCell(int row) const;
    // The file button follows the selected returned route: enabled when it has a stored file.
    void cxGridRotaDBTableView1CustomDrawCell();

  private:
    // The controls live in the pages; these are the handlers' names for them. Tests and
    // scripts find them by objectName.
    // Toolbar (after the inherited B_Sair).
    QToolButton* B_Localizar = nullptr;
    QToolButton* B_Gerar = nullptr;
    QToolButton* B_Validar = nullptr;
    QToolButton* B_ProcessarRetorno = nullptr;

    // Pages.
    QTabWidget* pgPrincipal = nullptr;
    QWidget* tabPedidos = nullptr;
    QWidget* tbCargaInicial = nullptr;
    QTabWidget* pgPedidos = nullptr;
    QWidget* tabPedidoPendente = nullptr;
    QWidget* tabPedidosInconsistente = nullptr;
    QWidget* tabPedidoEnviado = nullptr;
    PaginaRoteirizados* tabPedidoRoteirizado = nullptr;
    QTabWidget* pgCargaInicial = nullptr;
    QWidget* tbProdutos = nullptr;
    QWidget* tbVeiculos = nullptr;
    QWidget* tbCargaClientes = nullptr;

    // Filter bar.
    QWidget* pnlTop = nullptr;
    QComboBox* cmbEmpresa = nullptr;
    QDateEdit* edtDataInicial = nullptr;
    QDateEdit* edtDataFinal = nullptr;

    // Order lists.
    widgets::DataGrid* cxGridPendentes = nullptr;
    QToolButton* b_SelecionarTodos = nullptr;
    QToolButton* b_DesmarcarTodos = nullptr;
    QToolButton* b_InverterSelecao = nullptr;
    QToolButton* btnExportaExcel = nullptr;
    widgets::DataGrid* cxGridInconsistentes = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    widgets::GridPrinter* PrintGridInconsistentes = nullptr;
    widgets::DataGrid* cxGridEnviados = nullptr;
    QToolButton* b_SelecionarTodosEnviados = nullptr;
    QToolButton* b_DesmarcarTodosEnviados = nullptr;
    QToolButton* b_InverterSelecaoEnviados = nullptr;
    QToolButton* SpeedButton1 = nullptr;

    // Returned routes.
    widgets::DataGrid* cxGridRota = nullptr;
    QWidget* Panel1 = nullptr;
    QToolButton* btnDetalhesRota = nullptr;
    QToolButton* btnExcluirRota = nullptr;
    QToolButton* btnVisualizarArq = nullptr;

    // Initial load.
    widgets::DataGrid* cxGridProdutos = nullptr;
    QToolButton* btnCargaProdutos = nullptr;
    QToolButton* btnSelecionarTodosProdutos = nullptr;
    QToolButton* btnDesmarcarTodosProdutos = nullptr;
    QToolButton* btnInverterSelecaoProdutos = nullptr;
    widgets::DataGrid* cxGridVeiculos = nullptr;
    QToolButton* btnCargaVeiculos = nullptr;
    QToolButton* btnSelecionarTodosVeiculos = nullptr;
    QToolButton* btnDesmarcarTodosVeiculos = nullptr;
    QToolButton* btnInverterSelecaoVeiculos = nullptr;
    widgets::DataGrid* cxGridCargaClientes = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QDateEdit* cxDtInicialCargaDados = nullptr;
    QDateEdit* cxDtFinalCargaDados = nullptr;

    // Progress panel (shown only while an export runs).
    widgets::ProgressPanel* pnlProgressBar = nullptr;

    // Datasets.
    db::Dataset* Q_Empresa = nullptr;
    db::Dataset* Q_Parametros = nullptr;
    db::Dataset* Q_Pedidos = nullptr;
    db::Dataset* Q_PedidosInconsistente = nullptr;
    db::Dataset* Q_PedidosEnviados = nullptr;
    db::Dataset* qryRetorno = nullptr;
    db::Dataset* qryProdutos = nullptr;
    db::Dataset* qryVeiculos = nullptr;
    db::Dataset* Q_CargaIinicialCliente = nullptr;

    // The route-details window, one per console.
    TF_RoteirizadosDetalhes* F_RoteirizadosDetalhes = nullptr;

    // Building the controls (U_IntegracaoPedidosRoteirizacaoControles.cpp).
    void criarControles();
    void criarConjuntos();
    void adotarPaginaPedidos(PaginaPedidos* pagina);
    void adotarPaginaCargaInicial(PaginaCargaInicial* pagina);
    void ligarEventos();
    void ligarEventosRoteirizados();
    void ligarHistorico();

    // The export run (U_IntegracaoPedidosRoteirizacaoGerar.cpp).
    exportacao::EntradaExportacao entradaExportacao(db::Dataset* lista, widgets::DataGrid* grid);

    // The initial load (U_IntegracaoPedidosRoteirizacaoCargaInicial.cpp).
    console::CargaInicial cargaInicial();
    void marcarRegistros(widgets::DataGrid* grade, int acao, db::Dataset* lista);

    void marcarPendentes(int valor);
    void marcarEnviados(int valor);
    void inverterSelecaoPendentes();
    void inverterSelecaoEnviados();

    void abrirParametros();
    void abrirEmpresas();
    void abrirLista(db::Dataset* lista, console::ListaPedidos tipo);
    void aplicarLayoutNaExibicao(int layout);
    void paginaPrincipalMudou();
    void mostrarNaBarra(QToolButton* botao, bool visivel);
    void mostrarAba(QTabWidget* paginas, QWidget* aba, bool visivel);
    void ativarAba(QTabWidget* paginas, QWidget* aba);

    // Tab changes made by the console itself are not the user's: they run no change handler.
    int trocasProgramadas_ = 0;
};
