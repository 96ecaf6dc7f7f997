#pragma once

#include <QDialog>

class QAction;
class QMenu;
class QToolBar;
class QToolButton;
class QVBoxLayout;

// Frame of the plug-in's windows: a white toolbar strip at the top (ToolBar1) above the
// window's own content (`conteudo()`).
class TF_Global_Form5 : public QDialog {
    Q_OBJECT
  public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);

    QToolBar* ToolBar1 = nullptr;
    // Adds a flat text button to the toolbar.
    QToolButton* addToolButton(const QString& name, const QString& caption, const QString& hint);

  protected:
    QVBoxLayout* conteudo() const { return content_; }

  private:
    QVBoxLayout* content_ = nullptr;
};

// The resizable window with "&Sair" (Esc) and Enter moving to the next field.
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
  public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);
    ~TF_Single_Form5() override;

    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu3 = nullptr;
    QAction* Sair1 = nullptr;

  public slots:
    virtual void B_SairClick();
    void Sair1Click();

  protected:
    // Derived windows call their FormCreate at the end of their constructor, and it calls the
    // inherited one (which lets pending window messages run).
    virtual void FormCreate();
    virtual void FormShow();
    virtual void FormDestroy();
    // The form sees every key first; true when the key was swallowed.
    bool FormKeyPress(QWidget* focused, int key);

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
