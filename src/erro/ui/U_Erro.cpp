#include "erro/ui/U_Erro.h"

#include "db/Dataset.h"
#include "erro/ui/U_ProcessarContabilizacaoInconsistencia.h"
#include "shell/InconsistenciasContabeis.h"
#include "shell/Interacao.h"
#include "shell/Textos.h"
#include "shell/ui/Traducao.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent) {
    setObjectName("F_Erro");
    setWindowTitle("Mensagem");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setStyleSheet("TF_Erro { background: white; border: 1px solid #a0a0a0; }");
    resize(479, 208);

    auto* symbol = new QLabel(this);
    symbol->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(40, 40));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    SpeedButton1 = new QPushButton("&OK", this);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setFlat(true);
    SpeedButton1->setDefault(true);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    Copiarinformaestcnicas1 = PopupMenu1->addAction("Copiar informações técnicas");
    Copiarinformaestcnicas1->setObjectName("Copiarinformaestcnicas1");
    Fechar1 = PopupMenu1->addAction("Fechar");
    Fechar1->setObjectName("Fechar1");
    Fechar1->setShortcut(Qt::Key_Return);

    auto* top = new QHBoxLayout;
    top->addWidget(symbol, 0, Qt::AlignTop);
    top->addWidget(Memo1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(SpeedButton1, 0, Qt::AlignRight);

    connect(SpeedButton1, &QPushButton::clicked, this, &TF_Erro::SpeedButton1Click);
    connect(Fechar1, &QAction::triggered, this, &TF_Erro::SpeedButton1Click);
    connect(Copiarinformaestcnicas1, &QAction::triggered, this,
            &TF_Erro::Copiarinformaestcnicas1Click);
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(Memo1->mapToGlobal(at)); });
}

QString TF_Erro::mensagemUsuario(const QString& mensagemTecnica) {
    return shell::mensagemUsuario(mensagemTecnica);
}

// When the wording itself cannot be had (no connection, the query fails) the technical text
// is shown as it is.
void TF_Erro::Translate(const QString& mensagem) {
    if (mensagem.contains("CTB_ONLINE", Qt::CaseSensitive)) {
        processarContabilizacao();
        return;
    }
    sMensagemTecnica = mensagem;
    QString texto;
    try {
        texto = mensagemUsuario(mensagem);
    } catch (const std::exception&) {
        texto = mensagem;
    }
    // A message of the plug-in's own (Portuguese) in the interface language.
    Memo1->setPlainText(shell::traduzir(texto));
    shell::traduzirJanela(this);
    shell::interacao().showModal(this);
}

void TF_Erro::SpeedButton1Click() {
    done(QDialog::Accepted);
}

QString TF_Erro::informacoesTecnicas() const {
    return QStringList{"****** Mensagem Exibida ******", Memo1->toPlainText(), "",
                       "****** Mensagem Técnica ******", sMensagemTecnica}
        .join("\n");
}

void TF_Erro::Copiarinformaestcnicas1Click() {
    QGuiApplication::clipboard()->setText(informacoesTecnicas());
}

// The host records the failed accounting's inconsistencies, the list shows them when there
// are any, and the table is emptied again whatever happened.
void TF_Erro::processarContabilizacao() {
    shell::gravarInconsistenciasContabeis();
    try {
        TF_ProcessarContabilizacaoInconsistencia form(this);
        if (!form.Q_Inconsistencia->isEmpty())
            shell::interacao().showModal(&form);
    } catch (...) {
        shell::zerarInconsistenciasContabeis();
        throw;
    }
    shell::zerarInconsistenciasContabeis();
}
