/*
 * Translates a window in place by walking its title, its descendant widgets and its actions. Each
 * text goes through traduzirTexto, which reads it with a getter, has traduzido find its source and
 * translation, and writes it back with a setter. The state between passes lives in dynamic
 * properties on the objects themselves, under a key that must be unique within one object. That is
 * what lets traduzirJanela run repeatedly on the same window without translating a translation.
 */
#include "shell/ui/Traducao.h"

#include "shell/DataModuleLibrary.h"
#include "shell/Textos.h"

#include <QAbstractButton>
#include <QAction>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>

namespace shell {

namespace {

// The translation of one text of an object. The object keeps the Portuguese source and the
// translation last given (properties "korvaFonte.<key>" and "korvaTraducao.<key>"): a text
// still equal to that translation is translated again from its source; any other text was
// set since the last pass and is a source itself.
QString traduzido(QObject* objeto, const QByteArray& chave, const QString& atual) {
    // An empty text leaves the stored source and translation as they were.
    if (atual.isEmpty())
        return atual;
    const QByteArray chaveFonte = "korvaFonte." + chave;
    const QByteArray chaveTraducao = "korvaTraducao." + chave;
    const QVariant anterior = objeto->property(chaveTraducao.constData());
    // For example, "Fechar" shown as "Close" is stored as that pair; the next pass reads "Close",
    // finds it equal to the stored translation and starts from "Fechar" again. If the code has set
    // "Sair" meanwhile, the comparison fails and "Sair" becomes the new source.
    const QString fonte = anterior.isValid() && anterior.toString() == atual
                              ? objeto->property(chaveFonte.constData()).toString()
                              : atual;
    const QString traducao = traduzir(fonte);
    objeto->setProperty(chaveFonte.constData(), fonte);
    objeto->setProperty(chaveTraducao.constData(), traducao);
    return traducao;
}

// The setter runs only when the text changes, so a pass that finds no translation leaves the
// control untouched.
template <class Get, class Set>
void traduzirTexto(QObject* objeto, const QByteArray& chave, Get get, Set set) {
    const QString atual = get();
    const QString traducao = traduzido(objeto, chave, atual);
    if (traducao != atual)
        set(traducao);
}

// The header texts of any item view (the data grid's model takes new texts too).
void traduzirCabecalhos(QHeaderView* header) {
    // The texts belong to the model, but their sources are stored on the header, one key per
    // section ("secao0", "secao1", ...). If a section gets another caption, it no longer equals
    // the stored translation and is taken as a new source.
    QAbstractItemModel* model = header->model();
    if (!model)
        return;
    const Qt::Orientation orientacao = header->orientation();
    const int secoes = orientacao == Qt::Horizontal ? model->columnCount() : model->rowCount();
    for (int s = 0; s < secoes; ++s)
        traduzirTexto(
            header, "secao" + QByteArray::number(s),
            [&] { return model->headerData(s, orientacao).toString(); },
            [&](const QString& t) { model->setHeaderData(s, orientacao, t); });
}

// Text and hint of a tab need separate keys ("aba0", "dicaAba0"), since both are stored on the one
// tab widget.
void traduzirAbas(QTabWidget* tabs) {
    for (int i = 0; i < tabs->count(); ++i) {
        const QByteArray n = QByteArray::number(i);
        traduzirTexto(
            tabs, "aba" + n, [&] { return tabs->tabText(i); },
            [&](const QString& t) { tabs->setTabText(i, t); });
        traduzirTexto(
            tabs, "dicaAba" + n, [&] { return tabs->tabToolTip(i); },
            [&](const QString& t) { tabs->setTabToolTip(i, t); });
    }
}

// The hint is handled for every widget, then the first matching type decides the rest. The key
// "texto" can serve several types because a widget takes only one branch and holds its own
// properties. For a line edit only the placeholder is translated; its content is data. A date
// editor has no caption to look up: its popup calendar takes month and day names from the locale,
// and the calendar is available only while calendarPopup is on.
void traduzirControle(QWidget* w) {
    traduzirTexto(
        w, "dica", [&] { return w->toolTip(); }, [&](const QString& t) { w->setToolTip(t); });
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        traduzirTexto(
            w, "texto", [&] { return button->text(); },
            [&](const QString& t) { button->setText(t); });
    else if (auto* label = qobject_cast<QLabel*>(w))
        traduzirTexto(
            w, "texto", [&] { return label->text(); },
            [&](const QString& t) { label->setText(t); });
    else if (auto* group = qobject_cast<QGroupBox*>(w))
        traduzirTexto(
            w, "texto", [&] { return group->title(); },
            [&](const QString& t) { group->setTitle(t); });
    else if (auto* tabs = qobject_cast<QTabWidget*>(w))
        traduzirAbas(tabs);
    else if (auto* header = qobject_cast<QHeaderView*>(w))
        traduzirCabecalhos(header);
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
        traduzirTexto(
            w, "exemplo", [&] { return edit->placeholderText(); },
            [&](const QString& t) { edit->setPlaceholderText(t); });
    else if (auto* menu = qobject_cast<QMenu*>(w))
        traduzirTexto(
            w, "texto", [&] { return menu->title(); },
            [&](const QString& t) { menu->setTitle(t); });
    else if (auto* data = qobject_cast<QDateTimeEdit*>(w); data && data->calendarPopup())
        data->calendarWidget()->setLocale(TDataModule_Library::localeInterface());
}

} // namespace

// findChildren searches all levels below the window but leaves out the window itself, so its title
// is handled first and separately.
void traduzirJanela(QWidget* janela) {
    traduzirTexto(
        janela, "titulo", [&] { return janela->windowTitle(); },
        [&](const QString& t) { janela->setWindowTitle(t); });
    for (QWidget* w : janela->findChildren<QWidget*>())
        traduzirControle(w);
    // Actions are not widgets, so the loop above does not reach them.
    for (QAction* action : janela->findChildren<QAction*>())
        traduzirTexto(
            action, "texto", [&] { return action->text(); },
            [&](const QString& t) { action->setText(t); });
}

} // namespace shell
