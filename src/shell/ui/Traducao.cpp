#include "shell/ui/Traducao.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>

namespace shell {

QString traduzir(const QString& texto) {
    if (texto.isEmpty())
        return texto;
    return QCoreApplication::translate("korva", texto.toUtf8().constData());
}

namespace {

void traduzirCabecalhos(QTableView* table) {
    QAbstractItemModel* model = table->model();
    if (!model)
        return;
    for (int c = 0; c < model->columnCount(); ++c) {
        const QString caption = model->headerData(c, Qt::Horizontal).toString();
        const QString translated = traduzir(caption);
        if (translated != caption)
            model->setHeaderData(c, Qt::Horizontal, translated);
    }
}

} // namespace

void traduzirJanela(QWidget* janela) {
    janela->setWindowTitle(traduzir(janela->windowTitle()));
    for (QWidget* w : janela->findChildren<QWidget*>()) {
        w->setToolTip(traduzir(w->toolTip()));
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            button->setText(traduzir(button->text()));
        else if (auto* label = qobject_cast<QLabel*>(w))
            label->setText(traduzir(label->text()));
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            group->setTitle(traduzir(group->title()));
        else if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                tabs->setTabText(i, traduzir(tabs->tabText(i)));
        else if (auto* table = qobject_cast<QTableView*>(w))
            traduzirCabecalhos(table);
    }
    for (QAction* action : janela->findChildren<QAction*>())
        action->setText(traduzir(action->text()));
}

} // namespace shell
