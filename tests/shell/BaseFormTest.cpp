/*
 * Drives the base form with synthetic keys and events, through a small subclass that holds one
 * field of each kind that treats Enter differently. Each test builds its own form and activates it
 * before sending input, because focus and key handling depend on the active window. Closing is
 * observed through the form's visibility.
 */
#include "shell/ui/C_Form5.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

class Form : public TF_Single_Form5 {
  public:
    Form() {
        first = new QLineEdit(this);
        memo = new QPlainTextEdit(this);
        grid = new QTableView(this);
        model.setRowCount(2);
        model.setColumnCount(3);
        // The view doesn't own the model, which stays a member of the form.
        grid->setModel(&model);
        last = new QLineEdit(this);
        for (QWidget* w : {static_cast<QWidget*>(first), static_cast<QWidget*>(memo),
                           static_cast<QWidget*>(grid), static_cast<QWidget*>(last)})
            conteudo()->addWidget(w);
        // Runs last, when the four fields already exist and sit in the layout in the order Enter
        // is expected to follow.
        FormCreate();
    }
    QLineEdit* first;
    QPlainTextEdit* memo;
    QTableView* grid;
    QLineEdit* last;
    QStandardItemModel model;
};

void showActive(QWidget& w) {
    w.show();
    QApplication::setActiveWindow(&w);
    // A failed ASSERT leaves only this helper; the calling test goes on and fails at its own
    // checks.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

} // namespace

TEST(BaseFormTest, FrameHasSairWithHintAndEscCloses) {
    Form form;
    EXPECT_EQ(form.B_Sair->text(), "&Sair");
    EXPECT_EQ(form.B_Sair->toolTip(), "Fechar a tela");
    showActive(form);
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
}

// A right-click on the form opens its context menu, whose "&Sair" closes the form.
TEST(BaseFormTest, RightClickOffersSairWhichCloses) {
    Form form;
    showActive(form);
    const QPoint at(5, form.height() - 5);
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, form.mapToGlobal(at));
    // The event goes straight to the form, so no child under the point can take it first.
    QApplication::sendEvent(&form, &click);
    auto* menu = form.findChild<QMenu*>("PopupMenu3");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->text(), "&Sair");
    menu->actions()[0]->trigger();
    EXPECT_FALSE(form.isVisible());
}

TEST(BaseFormTest, EnterMovesToNextFieldButBreaksLinesInMemos) {
    Form form;
    showActive(form);
    form.first->setFocus();
    QTest::keyClick(form.first, Qt::Key_Return);
    EXPECT_TRUE(form.memo->hasFocus());
    QTest::keyClick(form.memo, Qt::Key_Return);
    EXPECT_TRUE(form.memo->hasFocus());
    // The memo started empty, so the single line break is the whole text: Enter was typed, not
    // used to move on.
    EXPECT_EQ(form.memo->toPlainText(), "\n");
}

TEST(BaseFormTest, EnterInClassicGridMovesColumnAndWraps) {
    Form form;
    showActive(form);
    form.grid->setFocus();
    // Column 1 leads to 2, the last of three, and the next Enter returns to column 0 of the same
    // row. Row 1 is also the last row, so the test says nothing about wrapping from a row above.
    form.grid->setCurrentIndex(form.model.index(1, 1));
    QTest::keyClick(form.grid, Qt::Key_Return);
    EXPECT_EQ(form.grid->currentIndex().column(), 2);
    QTest::keyClick(form.grid, Qt::Key_Return);
    EXPECT_EQ(form.grid->currentIndex().column(), 0);
    EXPECT_EQ(form.grid->currentIndex().row(), 1);
}
