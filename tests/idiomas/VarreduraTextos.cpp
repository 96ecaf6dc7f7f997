/*
 * Gathers the non-blank texts of a window, its descendant widgets and its actions into one map.
 * textosVisiveis drives a single Coleta: the window's title and own texts first, then the widgets
 * below it, then the actions. Each text goes through anotar, which drops blanks and builds the key
 * from the object's path in the parent tree.
 */
#include "VarreduraTextos.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QCalendarWidget>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>

namespace testsupport {

namespace {

// Counts only the unnamed siblings of the same class that come before the object, so a named
// sibling or one of another class leaves the number alone. The second of two unnamed QLabel
// children gives "QLabel#1"; an unnamed object without a parent ends in "#0".
QString nomeNoPai(const QObject* objeto) {
    if (!objeto->objectName().isEmpty())
        return objeto->objectName();
    const char* classe = objeto->metaObject()->className();
    int posicao = 0;
    if (const QObject* pai = objeto->parent())
        for (const QObject* irmao : pai->children()) {
            if (irmao == objeto)
                break;
            if (irmao->objectName().isEmpty() &&
                qstrcmp(irmao->metaObject()->className(), classe) == 0)
                ++posicao;
        }
    return QString("%1#%2").arg(classe).arg(posicao);
}

// Climbs to the root of the parent chain, not just to the scanned window, so a window that has a
// parent carries that parent's name at the front of its keys.
QString caminho(const QObject* objeto) {
    QStringList partes;
    for (const QObject* o = objeto; o; o = o->parent())
        partes.prepend(nomeNoPai(o));
    return partes.join('/');
}

// The month and day names of a date field's calendar come from the interface language's locale
// (a test of their own checks it), not from the translation files.
bool dentroDeCalendario(const QObject* objeto) {
    for (const QObject* o = objeto; o; o = o->parent())
        if (qobject_cast<const QCalendarWidget*>(o))
            return true;
    return false;
}

class Coleta {
  public:
    QMap<QString, QString> textos;

    // Trimming only decides whether the text is blank; the text is stored as it came. A second
    // text with the same path and kind replaces the first, as with two siblings that share an
    // objectName.
    void anotar(const QObject* objeto, const QString& tipo, const QString& texto) {
        if (!texto.trimmed().isEmpty())
            textos.insert(caminho(objeto) + ":" + tipo, texto);
    }

    void controle(QWidget* w) {
        anotar(w, "dica", w->toolTip());
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            anotar(w, "texto", b->text());
        else if (auto* l = qobject_cast<QLabel*>(w))
            anotar(w, "texto", l->text());
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            anotar(w, "texto", g->title());
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            anotar(w, "exemplo", e->placeholderText());
        else if (auto* m = qobject_cast<QMenu*>(w))
            anotar(w, "texto", m->title());
        else if (auto* t = qobject_cast<QTabWidget*>(w))
            abas(t);
        else if (auto* h = qobject_cast<QHeaderView*>(w))
            cabecalhos(h);
    }

    void abas(QTabWidget* t) {
        for (int i = 0; i < t->count(); ++i) {
            anotar(t, QString("aba%1").arg(i), t->tabText(i));
            anotar(t, QString("dicaAba%1").arg(i), t->tabToolTip(i));
        }
    }

    // Shown sections only: hidden columns of a grid are fields nobody reads.
    void cabecalhos(QHeaderView* h) {
        const QAbstractItemModel* model = h->model();
        if (!model)
            return;
        // s is the logical index that isSectionHidden and headerData expect, so moving a column on
        // screen does not change its key.
        for (int s = 0; s < h->count(); ++s)
            if (!h->isSectionHidden(s))
                anotar(h, QString("secao%1").arg(s),
                       model->headerData(s, h->orientation()).toString());
    }
};

} // namespace

QMap<QString, QString> textosVisiveis(QWidget* janela) {
    Coleta coleta;
    coleta.anotar(janela, "titulo", janela->windowTitle());
    coleta.controle(janela);
    // findChildren descends through all levels but leaves out the window itself, hence the
    // separate call for it above.
    for (QWidget* w : janela->findChildren<QWidget*>())
        if (!dentroDeCalendario(w))
            coleta.controle(w);
    for (QAction* a : janela->findChildren<QAction*>()) {
        if (a->isSeparator() || dentroDeCalendario(a))
            continue;
        coleta.anotar(a, "texto", a->text());
        // QAction::toolTip falls back on the action's text when no hint was set, so "dica" can
        // repeat "texto".
        coleta.anotar(a, "dica", a->toolTip());
    }
    return coleta.textos;
}

} // namespace testsupport
