#include "GridFixture.h"

#include "widgets/ColumnFit.h"
#include "widgets/GridView.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QStyle>
#include <QTest>
#include <QToolTip>
#include <memory>

using gridtest::GridFixture;

namespace {

const QString kLongName = "Padaria Pão Dourado Comércio de Alimentos, Bebidas e Conveniência Ltda";

// The room a cell leaves its text, as the grid's cells are painted.
int room(const widgets::DataGrid& grid, int column) {
    const int margin =
        grid.view()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid.view());
    return grid.columnWidth(column) - 2 * (margin + 1);
}

bool fits(const widgets::DataGrid& grid, int row, const QString& field) {
    const int column = grid.model()->columns().indexOf(field);
    return grid.view()->fontMetrics().horizontalAdvance(grid.text(row, field)) <=
           room(grid, column);
}

// The tooltip a person gets resting the pointer on the cell.
QString tooltipOf(widgets::DataGrid& grid, int row, const QString& field) {
    QToolTip::hideText();
    const QModelIndex index =
        grid.model()->indexOfSourceRow(row, grid.model()->columns().indexOf(field));
    const QPoint at = grid.view()->visualRect(index).center();
    QHelpEvent event(QEvent::ToolTip, at, grid.view()->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(grid.view()->viewport(), &event);
    return QToolTip::text();
}

class ColumnWidths : public GridFixture {
  protected:
    void SetUp() override {
        GridFixture::SetUp();
        add(106, kLongName, "São José dos Pinhais", "A", QDate(2024, 12, 15), 1234567.5);
        grid.setDataset(nullptr);
        grid.setDataset(&dataset);
    }
};

// Dates, numbers and short texts are whole; a long name is capped and shows whole as a
// tooltip; a caption wider than its values keeps the caption whole.
TEST_F(ColumnWidths, OpeningFitsValuesCapsLongTextsWithATooltip) {
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    for (int row = 0; row < dataset.recordCount(); ++row)
        for (const QString field : {"SEQUENCIAL_PEDIDO", "CIDADE", "DATA_EMISSAO", "TOTAL_PESO"})
            EXPECT_TRUE(fits(grid, row, field)) << field.toStdString() << " row " << row;
    EXPECT_TRUE(fits(grid, 0, "RAZAO_SOCIAL"));
    EXPECT_FALSE(fits(grid, 5, "RAZAO_SOCIAL"));
    const int razao = column("RAZAO_SOCIAL");
    EXPECT_LE(grid.columnWidth(razao),
              grid.view()->fontMetrics().averageCharWidth() * widgets::ColumnFit::kTextCapChars +
                  40);
    EXPECT_EQ(tooltipOf(grid, 0, "RAZAO_SOCIAL"), ""); // whole in its cell: no tooltip
    EXPECT_EQ(tooltipOf(grid, 5, "RAZAO_SOCIAL"), kLongName);
    const QFontMetrics header = grid.view()->header()->fontMetrics();
    EXPECT_GE(grid.columnWidth(column("SEQUENCIAL_PEDIDO")), header.horizontalAdvance("Pedido"));
}

// A long list is measured on a sample; the widest number and a date outside it still fit.
TEST(ColumnWidthsLarge, NumbersAndDatesOutsideTheSampleAreNotCut) {
    db::Dataset dataset;
    dataset.openEmpty({"CODIGO", "PESO", "ENTREGA", "NOME"});
    const int rows = 20 * widgets::ColumnFit::kSampleRows + 7;
    for (int i = 0; i < rows; ++i)
        dataset.appendRow(
            {{"CODIGO", i},
             {"PESO", i == 1501 ? 987654321.25 : -1.0},
             {"ENTREGA", i == 2503 ? QVariant(QDateTime(QDate(2024, 12, 28), QTime(0, 0)))
                                   : QVariant(QMetaType(QMetaType::QDateTime))},
             {"NOME", "x"}});
    widgets::DataGrid grid;
    grid.setColumns({widgets::GridColumn::of("CODIGO", "Cód"),
                     widgets::GridColumn::of("PESO", "Peso", "##,##0.00"),
                     widgets::GridColumn::of("ENTREGA", "Data", "dd/mm/yyyy hh:nn"),
                     widgets::GridColumn::of("NOME", "Nome")});
    grid.setDataset(&dataset);
    EXPECT_TRUE(fits(grid, 1501, "PESO"));
    EXPECT_TRUE(fits(grid, 2503, "ENTREGA"));
    EXPECT_TRUE(fits(grid, rows - 1, "CODIGO"));
}

// A row appended while the grid shows widens the columns its number or date would not fit.
TEST_F(ColumnWidths, ARowAppendedWhileShownWidensWhatItDoesNotFit) {
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    add(1051234567, "B", "C", "A", QDate(2024, 12, 15), 987654321.25);
    const int row = dataset.recordCount() - 1;
    grid.widenToFit(row);
    for (const QString field : {"SEQUENCIAL_PEDIDO", "TOTAL_PESO", "DATA_EMISSAO"})
        EXPECT_TRUE(fits(grid, row, field)) << field.toStdString();
}
// A window holding a named grid, as a person opens it again in a later session.
struct Janela {
    explicit Janela(db::Dataset& dataset, const QString& gridName = "cxGridTeste") {
        window.setObjectName("TF_Teste");
        grid = new widgets::DataGrid(&window);
        grid->setObjectName(gridName);
        grid->setColumns({widgets::GridColumn::of("SEQUENCIAL_PEDIDO", "Pedido"),
                          widgets::GridColumn::of("RAZAO_SOCIAL", "Razão Social"),
                          widgets::GridColumn::of("CIDADE", "Cidade")});
        grid->setDataset(&dataset);
    }
    int width(const QString& field) const {
        return grid->columnWidth(grid->model()->columns().indexOf(field));
    }
    void resize(const QString& field, int width) {
        grid->view()->header()->resizeSection(grid->model()->columns().indexOf(field), width);
    }
    QWidget window;
    widgets::DataGrid* grid;
};

TEST_F(ColumnWidths, AWidthSetByHandIsKeptPerGridAndColumnAcrossSessions) {
    int fitted = 0;
    {
        Janela first(dataset);
        fitted = first.width("RAZAO_SOCIAL");
        ASSERT_NE(fitted, 77);
        first.resize("RAZAO_SOCIAL", 77);
        dataset.openEmpty(dataset.fieldNames()); // the list read again
        EXPECT_EQ(first.width("RAZAO_SOCIAL"), 77);
        add(107, kLongName, "Curitiba", "A", QDate(2024, 12, 15), 1.0);
    }
    Janela again(dataset);
    EXPECT_EQ(again.width("RAZAO_SOCIAL"), 77);
    Janela other(dataset, "cxGridOutra");
    EXPECT_EQ(other.width("RAZAO_SOCIAL"), fitted);
    EXPECT_NE(again.width("CIDADE"), 77);
}

} // namespace
