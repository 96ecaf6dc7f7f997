#include "GridFixture.h"

#include "shell/Erro.h"
#include "widgets/FilterBar.h"
#include "widgets/FooterBar.h"
#include "widgets/GridDelegate.h"
#include "widgets/GridView.h"
#include "widgets/GroupPanel.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTest>

using gridtest::GridFixture;
using widgets::GridSummary;

namespace {

using Rows = QVector<int>;

class DataGridColumns : public GridFixture {};

TEST_F(DataGridColumns, DeclaredColumnsShownRestHiddenHeadersCentred) {
    const widgets::GridModel& model = *grid.model();
    // The six shown columns and the two hidden ones make up the eight. The mark column has an
    // empty caption and comes first.
    EXPECT_EQ(model.columnCount(), 8);
    const QStringList captions = {"", "Pedido", "Razão Social", "Cidade", "Emissão", "Peso"};
    QStringList shown;
    for (int c : grid.visibleColumns())
        shown << model.headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(shown, captions);
    EXPECT_FALSE(grid.isColumnVisible("SITUACAO"));
    EXPECT_FALSE(grid.isColumnVisible("OBSERVACAO"));
    for (int c = 0; c < model.columnCount(); ++c)
        EXPECT_EQ(model.headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
                  int(Qt::AlignCenter));

    grid.setColumnVisible("SITUACAO", true);
    EXPECT_TRUE(grid.visibleColumns().contains(column("SITUACAO")));
    // An unknown field name throws instead of being ignored.
    EXPECT_THROW(grid.setColumnVisible("NAO_EXISTE", true), shell::Erro);
}

// A new header text (the window's translation pass gives one) reaches the header, the
// grouping choices and the filter box's hint.
TEST_F(DataGridColumns, HeaderTakesNewTextsEverywhereTheColumnIsNamed) {
    const int cidade = column("CIDADE");
    EXPECT_TRUE(grid.model()->setHeaderData(cidade, Qt::Horizontal, "City"));
    EXPECT_EQ(grid.model()->headerData(cidade, Qt::Horizontal).toString(), "City");
    EXPECT_EQ(grid.column("CIDADE").caption, "City");
    EXPECT_GE(grid.groupPanel()->combo()->findText("City"), 0);
    // findText gives -1 when nothing matches, so this pair shows the old choice was replaced and
    // not merely joined by a new one.
    EXPECT_EQ(grid.groupPanel()->combo()->findText("Cidade"), -1);
    EXPECT_TRUE(grid.filterBar()->editor(cidade)->toolTip().contains("City"));
    // Only the horizontal header takes new texts; for the vertical one the model answers false.
    EXPECT_FALSE(grid.model()->setHeaderData(cidade, Qt::Vertical, "x"));
}

TEST_F(DataGridColumns, CellsShowFormattedTextAndAreReadOnly) {
    EXPECT_EQ(grid.text(0, "TOTAL_PESO"), "1.234,50");
    EXPECT_EQ(grid.text(0, "DATA_EMISSAO"), "13/12/2024");
    // Row 3 is the record without a date; several later tests rely on it.
    EXPECT_EQ(grid.text(3, "DATA_EMISSAO"), "");
    // Formatting touches only the shown text; the value stays a plain number.
    EXPECT_EQ(grid.value(0, "TOTAL_PESO").toDouble(), 1234.5);

    // A column without a mask takes the dataset's display format.
    dataset.setDisplayFormat("OBSERVACAO", "");
    // The mask's point comes out as a decimal comma, so 101 reads "101,00".
    dataset.setDisplayFormat("SEQUENCIAL_PEDIDO", "##,##0.00");
    EXPECT_EQ(grid.text(0, "SEQUENCIAL_PEDIDO"), "101,00");

    widgets::GridModel& model = *grid.model();
    const QModelIndex razao = model.indexOfSourceRow(0, column("RAZAO_SOCIAL"));
    EXPECT_FALSE(model.flags(razao) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.setData(razao, "outro", Qt::EditRole));
    // Check states are refused here too, because this is not the mark column.
    EXPECT_FALSE(model.setData(razao, Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(dataset.value(0, "RAZAO_SOCIAL").toString(), "Mercado Árvore");
    // The role may also carry vertical alignment bits, so only the right-align bit is compared.
    EXPECT_EQ(
        model.data(model.indexOfSourceRow(0, column("TOTAL_PESO")), Qt::TextAlignmentRole).toInt() &
            Qt::AlignRight,
        Qt::AlignRight);
}

TEST_F(DataGridColumns, FitToWidthFillsTheViewKeepingProportions) {
    QVector<widgets::GridColumn> columns = {widgets::GridColumn::of("SEQUENCIAL_PEDIDO", "Pedido"),
                                            widgets::GridColumn::of("RAZAO_SOCIAL", "Razão")};
    columns[0].width = 100;
    columns[1].width = 300;
    grid.setColumns(columns);
    grid.setColumnsFitToWidth(true);
    // The layout settles through queued events: waited for, not for a fixed time (a loaded
    // machine, or one under the sanitizers, takes longer).
    const auto fitted = [this] {
        return grid.columnWidth(0) + grid.columnWidth(1) == grid.view()->viewport()->width();
    };
    grid.show();
    (void)QTest::qWaitFor(fitted, 5000);
    const int available = grid.view()->viewport()->width();
    EXPECT_EQ(grid.columnWidth(0) + grid.columnWidth(1), available);
    EXPECT_NEAR(grid.columnWidth(1), 3 * grid.columnWidth(0), 3);

    // Rows enough for a vertical scroll bar: the columns fit the narrower viewport.
    grid.resize(grid.width(), 120);
    for (int i = 0; i < 40; ++i)
        add(2000 + i, "R", "C", "A", QDate(2024, 1, 1), 1);
    (void)QTest::qWaitFor([&] { return grid.view()->verticalScrollBar()->isVisible() && fitted(); },
                          5000);
    ASSERT_TRUE(grid.view()->verticalScrollBar()->isVisible());
    EXPECT_EQ(grid.columnWidth(0) + grid.columnWidth(1), grid.view()->viewport()->width());
}

TEST_F(DataGridColumns, UnmovableColumnStaysMovedOnesChangeSheetOrder) {
    QVector<widgets::GridColumn> columns = {widgets::GridColumn::of("SEQUENCIAL_PEDIDO", "Pedido"),
                                            widgets::GridColumn::of("RAZAO_SOCIAL", "Razão"),
                                            widgets::GridColumn::of("CIDADE", "Cidade")};
    columns[0].movable = false;
    grid.setColumns(columns);
    QHeaderView* header = grid.view()->header();
    // moveSection works on visual positions, so the logical column is translated first. The grid
    // puts the unmovable column back, leaving it at position 0.
    header->moveSection(header->visualIndex(0), 2);
    EXPECT_EQ(header->visualIndex(0), 0);
    // Column 2 goes to position 1, between the other two. The sheet must follow this order on
    // screen, not the order in which the columns were declared.
    header->moveSection(header->visualIndex(2), 1);
    QStringList captions;
    for (const auto& c : grid.toSheet().columns)
        captions << c.caption;
    EXPECT_EQ(captions, QStringList({"Pedido", "Cidade", "Razão"}));
}

class DataGridSorting : public GridFixture {};

TEST_F(DataGridSorting, ByNumberDateAndTextInBothOrders) {
    struct Case {
        const char* field;
        Qt::SortOrder order;
        Rows expected;
    };
    const Case cases[] = {
        {"TOTAL_PESO", Qt::AscendingOrder, {3, 1, 4, 2, 0}},
        {"TOTAL_PESO", Qt::DescendingOrder, {0, 2, 4, 1, 3}},
        {"DATA_EMISSAO", Qt::AscendingOrder, {3, 4, 1, 0, 2}}, // empty first
        {"DATA_EMISSAO", Qt::DescendingOrder, {2, 0, 1, 4, 3}},
        // Portuguese order, ignoring case and accents' weight.
        {"RAZAO_SOCIAL", Qt::AscendingOrder, {4, 2, 1, 3, 0}},
        {"CIDADE", Qt::AscendingOrder, {0, 2, 1, 4, 3}}, // ties keep the source order
    };
    for (const Case& c : cases) {
        // No clearSort is needed between cases, because each sort replaces the last. Were the
        // preceding name order (4, 2, 1, 3, 0) still underneath, the CIDADE case would give 2, 0
        // for Curitiba and 4, 1 for Londrina instead of source order.
        grid.sortBy(c.field, c.order);
        EXPECT_EQ(grid.visibleRows(), c.expected) << c.field << " " << c.order;
    }
    // Without a sort the rows return to dataset order.
    grid.clearSort();
    EXPECT_EQ(grid.visibleRows(), Rows({0, 1, 2, 3, 4}));
}

TEST_F(DataGridSorting, HeaderClickSortsAscendingThenDescending) {
    grid.show();
    QHeaderView* header = grid.view()->header();
    const int peso = column("TOTAL_PESO");
    // A point five pixels inside the section's left edge, in the coordinates of the header's
    // viewport, which receives the click.
    const QPoint at(header->sectionViewportPosition(peso) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(grid.visibleRows(), Rows({3, 1, 4, 2, 0}));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(grid.visibleRows(), Rows({0, 2, 4, 1, 3}));
}

class DataGridFilter : public GridFixture {};

TEST_F(DataGridFilter, ContainsIgnoringCaseOnShownTextAllFiltersTogether) {
    grid.setFilterText("CIDADE", "CURI");
    EXPECT_EQ(grid.visibleRows(), Rows({0, 2}));
    // The city filter is still active, so a row has to satisfy both texts.
    grid.setFilterText("RAZAO_SOCIAL", "zeta");
    EXPECT_EQ(grid.visibleRows(), Rows({2}));
    grid.clearFilters();
    EXPECT_EQ(grid.visibleRows().size(), 5);

    grid.setFilterText("TOTAL_PESO", "1.234,5"); // the formatted text
    EXPECT_EQ(grid.visibleRows(), Rows({0}));
    // An empty text removes this column's filter. Left in place, it would hold the date check
    // below to row 0.
    grid.setFilterText("TOTAL_PESO", "");
    grid.setFilterText("DATA_EMISSAO", "/12/2024");
    // Row 3 has no date, so its shown text is empty and cannot contain the typed part.
    EXPECT_EQ(grid.visibleRows(), Rows({0, 1, 2, 4}));
    EXPECT_EQ(grid.filterText("DATA_EMISSAO"), "/12/2024");
}

TEST_F(DataGridFilter, MarkColumnIsNotFilterable) {
    grid.setFilterText("SELECIONADO", "1");
    // All records start unmarked, so a filter on "1" would have hidden every row. Five rows show
    // that the text was ignored.
    EXPECT_EQ(grid.visibleRows().size(), 5);
    EXPECT_FALSE(grid.filterBar()->editor(column("SELECIONADO"))->isEnabled());
}

TEST_F(DataGridFilter, FilterAndSortTogetherGiveDisplayOrder) {
    grid.sortBy("TOTAL_PESO", Qt::DescendingOrder);
    grid.setFilterText("RAZAO_SOCIAL", "a");
    grid.setFilterText("CIDADE", "n"); // Londrina, Maringá
    // By descending weight the rows run 0, 2, 4, 1, 3. Rows 0 and 2 are in Curitiba, which has no
    // "n", and drop out without disturbing the order of the rest.
    EXPECT_EQ(grid.visibleRows(), Rows({4, 1, 3}));
}

class DataGridMarks : public GridFixture {};

TEST_F(DataGridMarks, MarkAllWithAFilterMarksOnlyShownRowsAndFocusesTheLast) {
    grid.setFilterText("CIDADE", "londrina");
    grid.markVisibleRows(true);
    EXPECT_EQ(marks(), Rows({0, 1, 0, 0, 1}));
    EXPECT_EQ(grid.currentRow(), 4);
    EXPECT_EQ(dataset.recNo(), 4); // the focused row is the dataset's current record

    grid.clearFilters();
    grid.markVisibleRows(true);
    EXPECT_EQ(marks(), Rows({1, 1, 1, 1, 1}));
    grid.setFilterText("CIDADE", "curitiba");
    // Unmarking is also limited to the shown rows: 0 and 2 lose their marks while the hidden 1, 3
    // and 4 keep theirs.
    grid.markVisibleRows(false);
    EXPECT_EQ(marks(), Rows({0, 1, 0, 1, 1}));
}

TEST_F(DataGridMarks, InvertTwiceRestoresAndTouchesOnlyShownRows) {
    setMarks({1, 0, 1, 0, 0});
    grid.setFilterText("CIDADE", "curitiba");
    // Both Curitiba rows were marked, so the first inversion clears them and the second brings
    // them back.
    grid.invertVisibleMarks();
    EXPECT_EQ(marks(), Rows({0, 0, 0, 0, 0}));
    grid.invertVisibleMarks();
    EXPECT_EQ(marks(), Rows({1, 0, 1, 0, 0}));

    grid.clearFilters();
    dataset.setValue(3, "SELECIONADO", QVariant()); // an empty mark counts as unmarked
    grid.invertVisibleMarks();
    // Row 3's empty mark has become 1, just as a 0 would. The second inversion then takes it to 0.
    EXPECT_EQ(marks(), Rows({0, 1, 0, 1, 1}));
    grid.invertVisibleMarks();
    EXPECT_EQ(marks(), Rows({1, 0, 1, 0, 0}));
}

TEST_F(DataGridMarks, ClickAndSpaceWriteOneOrZeroAtOnce) {
    grid.show();
    widgets::GridView* view = grid.view();
    const int mark = column("SELECIONADO");
    const QPoint box = view->visualRect(grid.model()->indexOfSourceRow(2, mark)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, box);
    // The dataset is read straight after the click, with no wait or change of row in between, so
    // the mark must be written at once.
    EXPECT_EQ(dataset.value(2, "SELECIONADO"), QVariant(1));
    EXPECT_EQ(grid.model()->data(grid.model()->indexOfSourceRow(2, mark), Qt::CheckStateRole),
              QVariant(Qt::Checked));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, box);
    EXPECT_EQ(dataset.value(2, "SELECIONADO"), QVariant(0));

    const QPoint name =
        view->visualRect(grid.model()->indexOfSourceRow(3, column("RAZAO_SOCIAL"))).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, name);
    EXPECT_EQ(grid.currentRow(), 3);
    // A click outside the mark column moves the focus but leaves the marks alone.
    EXPECT_EQ(marks(), Rows({0, 0, 0, 0, 0}));
    // Space acts on the focused row even though the current cell is in the name column.
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_EQ(marks(), Rows({0, 0, 0, 1, 0}));
    // Down and Space mark row 4; Up and Space then clear row 3, which the first Space had marked.
    // Only row 4 stays marked.
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Space);
    QTest::keyClick(view, Qt::Key_Up);
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_EQ(marks(), Rows({0, 0, 0, 0, 1}));
}

class DataGridGrouping : public GridFixture {};

TEST_F(DataGridGrouping, GroupsInOrderRowsSortedInsideExpandAll) {
    EXPECT_FALSE(grid.isGroupingBoxVisible());
    grid.sortBy("TOTAL_PESO", Qt::DescendingOrder);
    grid.groupBy("CIDADE");
    widgets::GridModel& model = *grid.model();
    ASSERT_EQ(model.rowCount(), 3);
    // Groups come in city order whatever the row sort is; the number in brackets counts the
    // group's rows.
    EXPECT_EQ(model.data(model.groupIndex(0)).toString(), "Cidade: Curitiba (2)");
    EXPECT_EQ(model.data(model.groupIndex(2)).toString(), "Cidade: Maringá (1)");
    EXPECT_EQ(model.rowCount(model.groupIndex(1)), 2);
    // Groups start closed; the rows they hold still count, in display order.
    EXPECT_FALSE(grid.view()->isExpanded(model.groupIndex(0)));
    // Groups are laid end to end: 0, 2 for Curitiba, 4, 1 for Londrina, 3 for Maringá. With this
    // data that equals the plain descending weight order, so the same list is expected again once
    // grouping is off.
    EXPECT_EQ(grid.visibleRows(), Rows({0, 2, 4, 1, 3}));

    grid.expandAllGroups();
    for (int g = 0; g < 3; ++g)
        EXPECT_TRUE(grid.view()->isExpanded(model.groupIndex(g)));
    EXPECT_FALSE(grid.grab().isNull()); // group rows, check boxes and cells paint
    grid.setFilterText("RAZAO_SOCIAL", "zeta");
    // Top-level rows are groups while grouping is on, and groups left without rows vanish. Only
    // Curitiba, which holds row 2, remains.
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(grid.visibleRows(), Rows({2}));
    EXPECT_TRUE(grid.view()->isExpanded(model.groupIndex(0))); // kept across a refilter

    grid.clearFilters();
    // An empty field name ends grouping, so the top level counts records again; the weight sort
    // stays in force.
    grid.groupBy({});
    EXPECT_EQ(model.rowCount(), 5);
    EXPECT_EQ(grid.visibleRows(), Rows({0, 2, 4, 1, 3}));
}

TEST_F(DataGridGrouping, MarkingExpandsGroupsAndWalksEveryShownRow) {
    grid.groupBy("CIDADE");
    grid.setFilterText("RAZAO_SOCIAL", "ta"); // Atacado Zeta, Casa Beta
    const Rows shown = grid.visibleRows();
    EXPECT_EQ(shown, Rows({2, 3}));
    grid.markVisibleRows(true);
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(marks()[r], shown.contains(r) ? 1 : 0) << r;
    EXPECT_EQ(grid.currentRow(), shown.last());
    // Group 0 is Curitiba, which holds row 2, while the focus ended on row 3 in Maringá. An open
    // group 0 shows that marking expands more than the group of the last row.
    EXPECT_TRUE(grid.view()->isExpanded(grid.model()->groupIndex(0)));
}

TEST_F(DataGridGrouping, GroupingBoxChoosesTheColumn) {
    grid.setGroupingBoxVisible(true);
    EXPECT_TRUE(grid.isGroupingBoxVisible());
    QComboBox* combo = grid.groupPanel()->combo();
    const int item = combo->findText("Cidade");
    ASSERT_GE(item, 0);
    EXPECT_EQ(combo->findText(""), -1); // the mark is not offered
    // Qt emits activated only for a choice made by the user, so setting the index from code would
    // not reach the grid. The test emits the signal itself.
    emit combo->activated(item);
    EXPECT_EQ(grid.groupField(), "CIDADE");
    EXPECT_EQ(grid.model()->rowCount(), 3);
}

class DataGridLooks : public GridFixture {};

TEST_F(DataGridLooks, ColourRuleGivesFontColourButSelectedCellsKeepSelectionStyle) {
    // The rule receives a dataset row number, not a screen position, so it can read the record
    // directly.
    grid.setRowColorRule([this](int row) {
        return dataset.value(row, "SITUACAO").toString() == "C" ? QColor(Qt::red)
                                                                : QColor(Qt::black);
    });
    widgets::GridModel& model = *grid.model();
    const QModelIndex cancelled = model.indexOfSourceRow(1, column("RAZAO_SOCIAL"));
    EXPECT_EQ(model.data(cancelled, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(model.data(model.indexOfSourceRow(0, column("RAZAO_SOCIAL")), Qt::ForegroundRole)
                  .value<QColor>(),
              QColor(Qt::black));

    // initStyleOption is protected in the delegate; the using declaration makes it callable from
    // the test.
    struct Delegate : widgets::GridDelegate {
        using GridDelegate::GridDelegate;
        using GridDelegate::initStyleOption;
    } delegate;
    QStyleOptionViewItem option;
    // The highlight colour is set by hand so that the result does not depend on the platform's
    // palette.
    option.palette.setColor(QPalette::HighlightedText, Qt::white);
    delegate.initStyleOption(&option, cancelled);
    EXPECT_EQ(option.palette.color(QPalette::Text), QColor(Qt::red));
    QStyleOptionViewItem selected;
    selected.palette.setColor(QPalette::HighlightedText, Qt::white);
    selected.state |= QStyle::State_Selected;
    delegate.initStyleOption(&selected, cancelled);
    // The selected state wins over the rule: the text takes the palette's highlighted colour,
    // white, and not the row's red.
    EXPECT_EQ(selected.palette.color(QPalette::Text), QColor(Qt::white));
}

TEST_F(DataGridLooks, FooterCountsAndSumsFollowTheFilter) {
    grid.addSummary({"SEQUENCIAL_PEDIDO", GridSummary::Kind::Count, "Total:,0"});
    grid.addSummary({"TOTAL_PESO", GridSummary::Kind::Sum, "##,##0.00"});
    EXPECT_EQ(grid.summaryText("SEQUENCIAL_PEDIDO"), "Total:5");
    EXPECT_EQ(grid.summaryText("TOTAL_PESO"), "1.846,25");
    grid.setFilterText("CIDADE", "curi");
    EXPECT_EQ(grid.summaryText("SEQUENCIAL_PEDIDO"), "Total:2");
    EXPECT_EQ(grid.summaryText("TOTAL_PESO"), "1.734,50");
    EXPECT_EQ(grid.summaryText("CIDADE"), "");
    const auto rodape = [&] { return grid.footerBar()->text(column("TOTAL_PESO")); };
    (void)QTest::qWaitFor([&] { return rodape() == "1.734,50"; }, 5000);
    EXPECT_EQ(rodape(), "1.734,50");
    dataset.setValue(0, "TOTAL_PESO", 34.5); // a changed value reaches the footer
    (void)QTest::qWaitFor([&] { return rodape() == "534,50"; }, 5000);
    EXPECT_EQ(rodape(), "534,50");
}

class DataGridSheet : public GridFixture {};

TEST_F(DataGridSheet, ShownRowsVisibleColumnsNativeTypes) {
    using Type = shell::SheetColumn::Type;
    grid.sortBy("TOTAL_PESO", Qt::DescendingOrder);
    grid.setFilterText("CIDADE", "o"); // Londrina rows only
    grid.groupBy("CIDADE");
    const shell::SheetData sheet = grid.toSheet();
    ASSERT_EQ(sheet.columns.size(), 6);
    QStringList captions;
    for (const auto& c : sheet.columns)
        captions << c.caption;
    EXPECT_EQ(captions, QStringList({"", "Pedido", "Razão Social", "Cidade", "Emissão", "Peso"}));
    const QVector<Type> types = {Type::Number, Type::Number, Type::Text,
                                 Type::Text,   Type::Date,   Type::Number};
    // The types must follow the order of the shown columns, starting with the mark, which is
    // exported as a number.
    for (int c = 0; c < types.size(); ++c)
        EXPECT_EQ(sheet.columns[c].type, types[c]) << c;
    EXPECT_EQ(sheet.columns[5].numberFormat, "#,##0.00");

    ASSERT_EQ(sheet.rows.size(), 2); // the groups' rows, expanded
    // Londrina's rows are 4 and 1. Row 4 weighs more, so its order number, 105, comes first.
    EXPECT_EQ(sheet.rows[0][1], QVariant(105.0));
    EXPECT_EQ(sheet.rows[0][2].toString(), "alfa Comércio");
    EXPECT_EQ(sheet.rows[0][4], QVariant(QDate(2024, 12, 1)));
    EXPECT_EQ(sheet.rows[0][5].typeId(), QMetaType::Double);
    EXPECT_EQ(sheet.rows[0][5].toDouble(), 99.5);
    EXPECT_EQ(sheet.rows[1][1], QVariant(102.0));
}

TEST_F(DataGridSheet, EmptyDateStaysAnEmptyCellAndTimeMakesDateTime) {
    dataset.setValue(0, "DATA_EMISSAO", QDateTime(QDate(2024, 12, 13), QTime(8, 30)));
    // With the mask cleared and a time of 08:30 in row 0, the column is exported as DateTime,
    // where the test above had Date.
    grid.setColumnFormat("DATA_EMISSAO", "");
    const shell::SheetData sheet = grid.toSheet();
    EXPECT_EQ(sheet.columns[4].type, shell::SheetColumn::Type::DateTime);
    // Row 3 has no date. An invalid value and a null one both count as an empty cell; anything
    // else fails.
    EXPECT_FALSE(sheet.rows[3][4].isValid() && !sheet.rows[3][4].isNull());
}

class DataGridUpdates : public GridFixture {};

TEST_F(DataGridUpdates, AppendedRowsFollowTheCriteria) {
    add(106, "Nova", "Curitiba", "A", QDate(2024, 12, 2), 700);
    EXPECT_EQ(grid.visibleRows(), Rows({0, 1, 2, 3, 4, 5}));
    grid.sortBy("TOTAL_PESO", Qt::DescendingOrder);
    grid.setFilterText("CIDADE", "curi");
    add(107, "Outra", "Curitiba", "A", QDate(2024, 12, 2), 600);
    add(108, "Fora", "Londrina", "A", QDate(2024, 12, 2), 650);
    // By weight: 1234.5 (row 0), 700 (row 5), 600 (row 6), 500 (row 2). Row 7, in Londrina, is
    // held back by the filter although its 650 would sort between the new ones.
    EXPECT_EQ(grid.visibleRows(), Rows({0, 5, 6, 2}));
}

TEST_F(DataGridUpdates, ReopeningKeepsSortFilterAndColumnWidths) {
    grid.sortBy("TOTAL_PESO");
    grid.setFilterText("CIDADE", "londrina");
    grid.setCurrentRow(1);
    grid.view()->header()->resizeSection(column("CIDADE"), 222);
    // Opening again with the same fields empties the dataset, while the grid keeps its criteria,
    // widths and hidden columns.
    dataset.openEmpty(dataset.fieldNames());
    EXPECT_EQ(grid.columnWidth(column("CIDADE")), 222);
    EXPECT_FALSE(grid.visibleColumns().contains(column("SITUACAO")));
    EXPECT_TRUE(grid.visibleRows().isEmpty());
    // With no records there is no current row, shown as -1; the earlier focus on row 1 is not
    // kept.
    EXPECT_EQ(grid.currentRow(), -1);
    add(201, "Um", "Londrina", "A", QDate(), 9);
    add(202, "Dois", "Curitiba", "A", QDate(), 1);
    add(203, "Três", "Londrina", "A", QDate(), 3);
    // The earlier ascending sort and city filter apply to the new records: weight 3 (row 2) comes
    // before 9 (row 0), and Curitiba's row 1 stays out.
    EXPECT_EQ(grid.visibleRows(), Rows({2, 0}));
    EXPECT_EQ(grid.filterBar()->editor(column("CIDADE"))->text(), "londrina");
}

class DataGridKeyboard : public GridFixture {};

TEST_F(DataGridKeyboard, CtrlFGoesToTheFilterEnterAppliesEscClears) {
    grid.show();
    widgets::GridView* view = grid.view();
    view->setFocus();
    view->setCurrentIndex(grid.model()->indexOfSourceRow(0, column("CIDADE")));
    QTest::keyClick(view, Qt::Key_F, Qt::ControlModifier);
    QLineEdit* cidade = grid.filterBar()->editor(column("CIDADE"));
    // The window's focusWidget is asked because it does not depend on the window being active,
    // which a test run cannot count on.
    EXPECT_EQ(grid.window()->focusWidget(), cidade);

    QTest::keyClicks(cidade, "LOND");
    QTest::keyClick(cidade, Qt::Key_Return);
    // Enter applies the text at once; nothing here waits for the typing pause.
    EXPECT_EQ(grid.visibleRows(), Rows({1, 4}));
    EXPECT_EQ(grid.window()->focusWidget(), view);

    // The key goes straight to the editor, although Enter has moved the focus back to the view. It
    // clears both the text and the filter.
    QTest::keyClick(cidade, Qt::Key_Escape);
    EXPECT_EQ(cidade->text(), "");
    EXPECT_EQ(grid.visibleRows().size(), 5);

    // From the mark column (not filterable) Ctrl+F goes to the first filterable column.
    view->setCurrentIndex(grid.model()->indexOfSourceRow(0, column("SELECIONADO")));
    QTest::keyClick(view, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(grid.window()->focusWidget(), grid.filterBar()->editor(column("SEQUENCIAL_PEDIDO")));
}

TEST_F(DataGridKeyboard, TypingFiltersAfterAPause) {
    grid.show();
    QLineEdit* razao = grid.filterBar()->editor(column("RAZAO_SOCIAL"));
    QTest::keyClicks(razao, "beta");
    EXPECT_EQ(grid.visibleRows().size(), 5); // not yet
    (void)QTest::qWaitFor([&] { return grid.visibleRows() == Rows({3}); }, 5000);
    EXPECT_EQ(grid.visibleRows(), Rows({3}));
}

TEST(DataGridLarge, HundredThousandRowsFilterSortAndMark) {
    db::Dataset dataset;
    dataset.openEmpty({"SELECIONADO", "CODIGO", "CIDADE", "PESO"});
    const QStringList cities = {"Curitiba", "Londrina", "Maringá"};
    for (int i = 0; i < 100000; ++i)
        dataset.appendRow({{"SELECIONADO", 0},
                           {"CODIGO", i},
                           {"CIDADE", cities[i % 3]},
                           {"PESO", double((i * 7) % 1000)}});
    widgets::DataGrid grid;
    grid.setColumns({widgets::GridColumn::markOf("SELECIONADO"),
                     widgets::GridColumn::of("CODIGO", "Código"),
                     widgets::GridColumn::of("CIDADE", "Cidade"),
                     widgets::GridColumn::of("PESO", "Peso", "##,##0.00")});
    grid.setDataset(&dataset);
    grid.sortBy("PESO", Qt::DescendingOrder);
    grid.setFilterText("CIDADE", "londrina");
    const Rows rows = grid.visibleRows();
    // Londrina belongs to every i with i % 3 == 1, from 1 to 99997, which makes 33333 rows.
    ASSERT_EQ(rows.size(), 33333);
    // Weights repeat every thousand records, so neighbours may be equal and the order is checked
    // as not rising. ASSERT stops at the first break instead of reporting thousands.
    for (int i = 1; i < rows.size(); ++i)
        ASSERT_GE(dataset.value(rows[i - 1], "PESO").toDouble(),
                  dataset.value(rows[i], "PESO").toDouble());
    grid.markVisibleRows(true);
    int marked = 0;
    // The sum runs over all records, not just the shown ones, so a mark written to a hidden row
    // would push it past 33333.
    for (int r = 0; r < dataset.recordCount(); ++r)
        marked += dataset.value(r, "SELECIONADO").toInt();
    EXPECT_EQ(marked, 33333);
    // Cells are painted, not built as widgets; one widget per cell would not scale to this many
    // rows.
    EXPECT_EQ(grid.view()->indexWidget(grid.model()->index(0, 1)), nullptr);
    grid.resize(600, 400);
    EXPECT_FALSE(grid.grab().isNull());
}

} // namespace
