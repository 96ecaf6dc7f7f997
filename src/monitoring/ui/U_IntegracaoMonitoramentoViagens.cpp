/*
 * Builds the trip-monitoring window in code and joins it to the exchange core it derives from. The
 * constructor creates the panels; the first show runs FormShow, which calls the core's own
 * FormShow and then fills the header from the romaneio's current row. A click travels from its
 * slot through executar to acionar, carrying an action label. Log lines arrive through the
 * mostrarLinha override and are appended to the text area.
 */
#include "monitoring/ui/U_IntegracaoMonitoramentoViagens.h"

#include "db/Dataset.h"
#include "shell/Guard.h"
#include "shell/ui/Traducao.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

using monitoring::Cor;

namespace {

QLabel* rotulo(QWidget* pai, const QString& texto) {
    auto* label = new QLabel(texto, pai);
    return label;
}

// The label starts without text; mostrarRomaneio fills it in. The colour goes into the WindowText
// role because that is the role QLabel draws its text with.
QLabel* dado(QWidget* pai, const QString& nome) {
    auto* label = new QLabel(pai);
    label->setObjectName(nome);
    QFont fonte("Tahoma", 9);
    fonte.setBold(true);
    label->setFont(fonte);
    QPalette paleta = label->palette();
    paleta.setColor(QPalette::WindowText, QColor(Qt::darkBlue));
    label->setPalette(paleta);
    return label;
}

// The switch has no default label, so a compiler can warn when Cor gains a value it does not
// handle. Preto leaves the switch and shares the final black with anything outside the enum.
// Destaque follows the given palette, while the other colours are fixed.
QColor corDoLog(Cor cor, const QPalette& paleta) {
    switch (cor) {
    case Cor::Vermelho:
        return Qt::red;
    case Cor::Verde:
        return QColor(0, 128, 0);
    case Cor::Destaque:
        return paleta.color(QPalette::Highlight);
    case Cor::Preto:
        break;
    }
    return Qt::black;
}

} // namespace

TF_IntegracaoMonitoramentoViagens::TF_IntegracaoMonitoramentoViagens(QWidget* parent)
    : QDialog(parent) {
    setObjectName("F_IntegracaoMonitoramentoViagens");
    setWindowTitle("Integração Monitoramento de Viagens");
    resize(809, 468);
    setFont(QFont("Tahoma", 8));
    QPalette fundo = palette();
    fundo.setColor(QPalette::Window, Qt::white);
    setPalette(fundo);
    setAutoFillBackground(true);
    criarControles();
}

TF_IntegracaoMonitoramentoViagens::~TF_IntegracaoMonitoramentoViagens() = default;

// The widgets made here and in the two panel methods get a parent at creation, so Qt deletes them
// with the window and the member pointers own nothing.
void TF_IntegracaoMonitoramentoViagens::criarControles() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(criarPainelRomaneio());
    pnlProgresso = new QWidget(this);
    pnlProgresso->setObjectName("pnlProgresso");
    gbProgresso = new QGroupBox(" Progresso ", pnlProgresso);
    gbProgresso->setObjectName("gbProgresso");
    QFont negrito = gbProgresso->font();
    negrito.setBold(true);
    gbProgresso->setFont(negrito);
    memoRetorno = new QTextEdit(gbProgresso);
    memoRetorno->setObjectName("memoRetorno");
    memoRetorno->setReadOnly(true);
    memoRetorno->setFrameStyle(QFrame::NoFrame);
    memoRetorno->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memoRetorno->setFont(QFont("Tahoma", 8));
    (new QVBoxLayout(gbProgresso))->addWidget(memoRetorno);
    (new QVBoxLayout(pnlProgresso))->addWidget(gbProgresso);
    // Only the log stretches, since the two other panels have fixed heights. At the opening height
    // it gets 468 - 87 - 71 = 310 pixels, less the layout's spacing.
    layout->addWidget(pnlProgresso, 1);
    layout->addWidget(criarPainelOperacoes());
}

QWidget* TF_IntegracaoMonitoramentoViagens::criarPainelRomaneio() {
    pnlRomaneio = new QWidget(this);
    pnlRomaneio->setObjectName("pnlRomaneio");
    pnlRomaneio->setFixedHeight(87);
    auto* grade = new QGridLayout(pnlRomaneio);
    dbRomaneio = dado(pnlRomaneio, "dbRomaneio");
    dbCodTransportador = dado(pnlRomaneio, "dbCodTransportador");
    dbTransportador = dado(pnlRomaneio, "dbTransportador");
    dbPlaca = dado(pnlRomaneio, "dbPlaca");
    grade->addWidget(rotulo(pnlRomaneio, "Romaneio:"), 0, 0);
    grade->addWidget(dbRomaneio, 0, 1, 1, 2);
    grade->addWidget(rotulo(pnlRomaneio, "Transportador:"), 1, 0);
    grade->addWidget(dbCodTransportador, 1, 1);
    grade->addWidget(dbTransportador, 1, 2);
    grade->addWidget(rotulo(pnlRomaneio, "Placa:"), 2, 0);
    grade->addWidget(dbPlaca, 2, 1, 1, 2);
    // Spare width goes to the third column, which holds the name, so the captions and the code
    // beside it stay together on the left.
    grade->setColumnStretch(2, 1);
    return pnlRomaneio;
}

QPushButton* TF_IntegracaoMonitoramentoViagens::botao(QWidget* pai, const QString& nome,
                                                      const QString& texto, bool visivel) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    // An explicit hide outlasts the showing of the window, so a button created with visivel false
    // stays out of sight, and out of the layout, until it is shown by name.
    b->setVisible(visivel);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // one of them and start an action.
    b->setAutoDefault(false);
    return b;
}

QWidget* TF_IntegracaoMonitoramentoViagens::criarPainelOperacoes() {
    pnlOperacoes = new QWidget(this);
    pnlOperacoes->setObjectName("pnlOperacoes");
    pnlOperacoes->setFixedHeight(71);
    auto* layout = new QVBoxLayout(pnlOperacoes);
    layout->setContentsMargins(8, 4, 8, 4);
    auto* titulo = new QLabel("Operações", pnlOperacoes);
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    layout->addWidget(titulo);
    // The row is created without a parent; addLayout below hands it to the panel's layout, which
    // owns it from then on.
    auto* linha = new QHBoxLayout;
    btn_Envia = botao(pnlOperacoes, "btn_Envia", "Envia", true);
    btnCorrige = botao(pnlOperacoes, "btnCorrige", "Resolve", true);
    btnCancela = botao(pnlOperacoes, "btnCancela", "Cancela", true);
    // The last four buttons start hidden but are connected like the others, so making one visible
    // is enough for it to work.
    btnEnviaCarga = botao(pnlOperacoes, "btnEnviaCarga", "Envia Carga", false);
    btnProcessaRetorno = botao(pnlOperacoes, "btnProcessaRetorno", "Processa Retorno", false);
    btnCancelaRota = botao(pnlOperacoes, "btnCancelaRota", "Cancelar Rotas", false);
    btnEnviaPedidos = botao(pnlOperacoes, "btnEnviaPedidos", "Envia Pedidos", false);
    for (QPushButton* b : {btn_Envia, btnCorrige, btnCancela, btnEnviaCarga, btnProcessaRetorno,
                           btnCancelaRota, btnEnviaPedidos})
        linha->addWidget(b);
    linha->addStretch(1);
    layout->addLayout(linha);
    using F = TF_IntegracaoMonitoramentoViagens;
    connect(btn_Envia, &QPushButton::clicked, this, &F::btn_EnviaClick);
    connect(btnCorrige, &QPushButton::clicked, this, &F::btnCorrigeClick);
    connect(btnCancela, &QPushButton::clicked, this, &F::btnCancelaClick);
    connect(btnEnviaCarga, &QPushButton::clicked, this, &F::btnEnviaCargaClick);
    connect(btnEnviaPedidos, &QPushButton::clicked, this, &F::btnEnviaPedidosClick);
    connect(btnProcessaRetorno, &QPushButton::clicked, this, &F::btnProcessaRetornoClick);
    connect(btnCancelaRota, &QPushButton::clicked, this, &F::btnCancelaRotaClick);
    return pnlOperacoes;
}

// Qt sends this event again when a hidden window is shown once more. The translation is repeated
// on each show, but FormShow runs only on the first.
void TF_IntegracaoMonitoramentoViagens::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    shell::traduzirJanela(this);
    if (mostrada_)
        return;
    // Set before FormShow runs, so a second show event arriving during it, or a failure inside it,
    // does not start it again.
    mostrada_ = true;
    shell::guarded([this] { FormShow(); });
    // A second pass, because FormShow has set header texts after the first one.
    shell::traduzirJanela(this);
}

void TF_IntegracaoMonitoramentoViagens::FormShow() {
    MonitoramentoViagens::FormShow();
    // Must be set before mostrarRomaneio, which chooses the field for the driver's code by this
    // flag.
    textoMotorista_ = layoutIntegracao() == "P";
    mostrarRomaneio();
}

// The header texts bound to the romaneio's current row (Pathfind shows the driver's code).
void TF_IntegracaoMonitoramentoViagens::mostrarRomaneio() {
    db::Dataset* r = Q_Romaneio();
    // Fields are read only from an open dataset with a row. Otherwise the header labels are set to
    // empty text, which also clears what an earlier row left there.
    const bool temLinha = r->isOpen() && !r->isEmpty();
    const auto campo = [&](const char* nome) {
        return temLinha ? r->field(nome).toString() : QString();
    };
    dbRomaneio->setText(campo("sequencial_romaneio"));
    dbCodTransportador->setText(
        campo(textoMotorista_ ? "codigo_motorista" : "id_entidade_motorista"));
    dbTransportador->setText(campo("nome"));
    dbPlaca->setText(campo("placa_veiculo"));
}

void TF_IntegracaoMonitoramentoViagens::mostrarLinha(const monitoring::LinhaLog& linha) {
    // textCursor returns a copy. Moving it to the end makes the line an append even if the user
    // has clicked or selected text elsewhere in the log.
    QTextCursor cursor = memoRetorno->textCursor();
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat formato;
    formato.setForeground(corDoLog(linha.cor, palette()));
    // The weight is set for black lines too, so their look does not depend on the font of the log
    // or of the line before.
    formato.setFontWeight(linha.cor == Cor::Preto ? QFont::Normal : QFont::Bold);
    // The break goes before a line, not after it, so the log neither opens nor ends with a blank
    // one: three lines give three blocks.
    if (!memoRetorno->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(linha.texto, formato);
    // Handing the cursor back drops the user's selection and puts the view's position at the end,
    // which the next call scrolls to.
    memoRetorno->setTextCursor(cursor);
    memoRetorno->ensureCursorVisible();
}

// Common path of the button slots. The label is captured by reference, so the lambda has to be
// called before this method returns.
void TF_IntegracaoMonitoramentoViagens::executar(const QString& rotulo) {
    shell::guarded([this, &rotulo] { acionar(rotulo); });
}

// The slots differ only in the constant they pass. The action is chosen by that constant and not
// by the button's caption, so translating the window does not change what a button does.
void TF_IntegracaoMonitoramentoViagens::btn_EnviaClick() {
    executar(monitoring::acao::Envia);
}
void TF_IntegracaoMonitoramentoViagens::btnCorrigeClick() {
    executar(monitoring::acao::Resolve);
}
void TF_IntegracaoMonitoramentoViagens::btnCancelaClick() {
    executar(monitoring::acao::Cancela);
}
// This slot and the three after it serve the buttons that start hidden.
void TF_IntegracaoMonitoramentoViagens::btnEnviaCargaClick() {
    executar(monitoring::acao::EnviaCarga);
}
void TF_IntegracaoMonitoramentoViagens::btnEnviaPedidosClick() {
    executar(monitoring::acao::EnviaPedido);
}
void TF_IntegracaoMonitoramentoViagens::btnProcessaRetornoClick() {
    executar(monitoring::acao::ProcessaRetorno);
}
void TF_IntegracaoMonitoramentoViagens::btnCancelaRotaClick() {
    executar(monitoring::acao::CancelaRota);
}
