#pragma once

#include "monitoring/MonitoramentoViagens.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QTextEdit;
class QWidget;

// The trip-monitoring window: the romaneio header, the coloured progress log and the buttons
// of the user actions. The exchange itself is the core it derives from; the window binds the
// controls to it and shows its log.
class TF_IntegracaoMonitoramentoViagens : public QDialog, public monitoring::MonitoramentoViagens {
    Q_OBJECT
  public:
    explicit TF_IntegracaoMonitoramentoViagens(QWidget* parent = nullptr);
    ~TF_IntegracaoMonitoramentoViagens() override;

    QWidget* pnlRomaneio = nullptr;
    QLabel* dbRomaneio = nullptr;
    QLabel* dbCodTransportador = nullptr;
    QLabel* dbTransportador = nullptr;
    QLabel* dbPlaca = nullptr;
    QWidget* pnlProgresso = nullptr;
    QGroupBox* gbProgresso = nullptr;
    QTextEdit* memoRetorno = nullptr;
    QWidget* pnlOperacoes = nullptr;
    QPushButton* btn_Envia = nullptr;
    QPushButton* btnCorrige = nullptr;
    QPushButton* btnCancela = nullptr;
    QPushButton* btnEnviaCarga = nullptr;
    QPushButton* btnProcessaRetorno = nullptr;
    QPushButton* btnCancelaRota = nullptr;
    QPushButton* btnEnviaPedidos = nullptr;

    void FormShow() override;

  public slots:
    void btn_EnviaClick();
    void btnCorrigeClick();
    void btnCancelaClick();
    void btnEnviaCargaClick();
    void btnEnviaPedidosClick();
    void btnProcessaRetornoClick();
    void btnCancelaRotaClick();

  protected:
    void showEvent(QShowEvent* event) override;
    void mostrarLinha(const monitoring::LinhaLog& linha) override;

  private:
    void criarControles();
    QWidget* criarPainelRomaneio();
    QWidget* criarPainelOperacoes();
    QPushButton* botao(QWidget* pai, const QString& nome, const QString& texto, bool visivel);
    void mostrarRomaneio();
    void executar(const QString& rotulo);

    bool mostrada_ = false;
    bool textoMotorista_ = false; // Pathfind: the header shows the driver's code
};
