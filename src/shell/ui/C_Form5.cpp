#include "shell/ui/C_Form5.h"

#include "shell/Guard.h"
#include "shell/ui/Traducao.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QTableView>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TF_Global_Form5::TF_Global_Form5(QWidget* parent) : QDialog(parent) {
    setWindowTitle("<Inserir um Título>");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* strip = new QWidget(this);
    strip->setObjectName("pnlToolBar");
    strip->setAutoFillBackground(true);
    strip->setStyleSheet("#pnlToolBar { background: white; border-bottom: 3px solid #d0d0d0; }");
    strip->setFixedHeight(37);
    auto* stripLayout = new QVBoxLayout(strip);
    stripLayout->setContentsMargins(0, 5, 0, 3);
    ToolBar1 = new QToolBar(strip);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setFixedHeight(30);
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    stripLayout->addWidget(ToolBar1);
    outer->addWidget(strip);

    content_ = new QVBoxLayout;
    content_->setContentsMargins(4, 4, 4, 4);
    outer->addLayout(content_, 1);
}

QToolButton* TF_Global_Form5::addToolButton(const QString& name, const QString& caption,
                                            const QString& hint) {
    auto* button = new QToolButton(ToolBar1);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setMinimumSize(70, 26);
    ToolBar1->addWidget(button);
    return button;
}

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent) {
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    B_Sair = addToolButton("B_Sair", "&Sair", "Fechar a tela");
    connect(B_Sair, &QToolButton::clicked, this, shell::guard(this, &TF_Single_Form5::B_SairClick));

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName("PopupMenu3");
    Sair1 = PopupMenu3->addAction("&Sair");
    Sair1->setObjectName("Sair1");
    Sair1->setShortcut(Qt::Key_Escape);
    Sair1->setShortcutContext(Qt::WindowShortcut);
    addAction(Sair1);
    connect(Sair1, &QAction::triggered, this, shell::guard(this, &TF_Single_Form5::Sair1Click));
    // A right-click anywhere a control does not take it offers "&Sair".
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu3->popup(mapToGlobal(at)); });

    qApp->installEventFilter(this);
}

TF_Single_Form5::~TF_Single_Form5() {
    qApp->removeEventFilter(this);
}

// Pending painting and timers run while the window is made; the person's clicks and keys wait
// until it is (one could otherwise start another action of the window that opens this one).
void TF_Single_Form5::FormCreate() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
void TF_Single_Form5::FormShow() {}
void TF_Single_Form5::FormDestroy() {}

void TF_Single_Form5::B_SairClick() {
    close();
}

void TF_Single_Form5::Sair1Click() {
    B_Sair->click();
}

void TF_Single_Form5::showEvent(QShowEvent* event) {
    TF_Global_Form5::showEvent(event);
    if (event->spontaneous()) // the window system's own (restored from minimised, ...)
        return;
    // Translated before the window's own show handler and again after it, for the texts
    // that handler sets.
    shell::traduzirJanela(this);
    shell::guarded([this] { FormShow(); });
    shell::traduzirJanela(this);
}

bool TF_Single_Form5::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    // A key the focused widget ignores travels on to its parents: see it only once.
    auto* widget = qobject_cast<QWidget*>(watched);
    QWidget* focused = QApplication::focusWidget();
    if (!widget || widget->window() != this || !isActiveWindow() ||
        widget != (focused ? focused : this))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
        Sair1->trigger();
        return true;
    }
    return FormKeyPress(focused, key->key());
}

namespace {

// A classic data grid is a bare table view, not the system's data grid (whose table view
// lives inside a widgets::DataGrid).
bool isClassicGrid(QWidget* w) {
    auto* table = qobject_cast<QTableView*>(w);
    return table && !table->property("korvaDataGrid").toBool();
}

} // namespace

bool TF_Single_Form5::FormKeyPress(QWidget* focused, int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    if (!focused)
        return false;
    if (qobject_cast<QPlainTextEdit*>(focused) || qobject_cast<QTextEdit*>(focused))
        return false;
    if (isClassicGrid(focused)) {
        auto* table = static_cast<QTableView*>(focused);
        const QModelIndex current = table->currentIndex();
        const int columns = table->model() ? table->model()->columnCount() : 0;
        if (columns > 0) {
            const int next = current.isValid() ? (current.column() + 1) % columns : 0;
            table->setCurrentIndex(table->model()->index(qMax(current.row(), 0), next));
        }
        return false;
    }
    focusNextChild();
    return true;
}
