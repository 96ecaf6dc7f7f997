#pragma once

#include <QDialog>
#include <QString>

class QAction;
class QMenu;
class QPlainTextEdit;
class QPushButton;

// The error form: shows the host's wording of every error no handler caught, keeping the
// technical text for copying. Errors of the online accounting ("CTB_ONLINE") open the list
// of accounting inconsistencies instead.
class TF_Erro : public QDialog {
    Q_OBJECT
  public:
    explicit TF_Erro(QWidget* parent = nullptr);

    void Translate(const QString& mensagem);

    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Copiarinformaestcnicas1 = nullptr;
    QAction* Fechar1 = nullptr;
    QString sMensagemTecnica;

    // The user-facing wording of an error text (the host's mensagem_erro).
    static QString mensagemUsuario(const QString& mensagemTecnica);
    // The five clipboard lines of the technical information.
    QString informacoesTecnicas() const;

  public slots:
    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();

  private:
    void processarContabilizacao();
};
