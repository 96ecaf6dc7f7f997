/*
 * Checks what GridPrinter puts on a page, in a PDF and in the preview dialog, and how
 * ProgressPanel keeps its label and position. For pages, render() paints onto a fake device whose
 * engine records strings and fill colours, so the tests search for text and colours and not
 * pixels. Grid tests start from the fixture's five orders, and some filter, group or extend them
 * before printing. The PDF test reads back a real file, and the preview test inspects the live Qt
 * dialog.
 */
#include "GridFixture.h"

#include "shell/Erro.h"
#include "widgets/GridPrinter.h"
#include "widgets/ProgressPanel.h"

#include <QFile>
#include <QLabel>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

using gridtest::GridFixture;

namespace {

// A paint device that keeps the texts drawn on it and the rectangles filled.
class RecordingEngine : public QPaintEngine {
  public:
    // Claiming all features keeps QPainter from emulating missing ones through other primitives,
    // which this engine discards.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override {
        // drawRects receives only geometry, so the current brush has to be remembered here for the
        // fill colour. The flags say what changed; other state changes leave the stored brush
        // alone.
        if (state.state() & QPaintEngine::DirtyBrush)
            brush = state.brush();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
    void drawRects(const QRectF*, int count) override {
        for (int i = 0; i < count; ++i)
            fills << brush.color();
    }
    Type type() const override { return QPaintEngine::User; }

    QStringList texts;
    QList<QColor> fills;
    QBrush brush;
};

class RecordingDevice : public QPaintDevice {
  public:
    QPaintEngine* paintEngine() const override { return &engine; }
    int metric(PaintDeviceMetric metric) const override {
        // Pixels, millimetres and dpi have to agree: 297 mm / 25.4 * 300 is about 3508, and 210 mm
        // gives 2480. render() passes the same size and resolution to the printer, so a change
        // here needs one there.
        switch (metric) {
        case PdmWidth:
            return 3508; // A4 landscape at 300 dpi
        case PdmHeight:
            return 2480;
        case PdmWidthMM:
            return 297;
        case PdmHeightMM:
            return 210;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 300;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt reads this ratio as an integer scaled by a fixed factor, so the factor itself
            // means 1.0.
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }
    // Mutable because paintEngine() is const yet returns a non-const pointer. The device owns the
    // engine, so recordings last as long as the device.
    mutable RecordingEngine engine;
};

// pages is the count the printer returns, while newPages counts its page-break callbacks, so tests
// can compare the two.
struct Rendered {
    QString text;
    int pages = 0;
    int newPages = 0;
    QList<QColor> fills;
};

// Joins the recorded texts with '|', so an expected string is found only if it was drawn as one
// text item. The painter is declared after the device and is therefore destroyed before it.
Rendered render(const widgets::GridPrinter& printer) {
    RecordingDevice device;
    QPainter painter(&device);
    Rendered r;
    r.pages = printer.render(painter, QSizeF(3508, 2480), 300, [&r] { ++r.newPages; });
    painter.end();
    r.text = device.engine.texts.join('|');
    r.fills = device.engine.fills;
    return r;
}

class GridPrinterTest : public GridFixture {};

TEST_F(GridPrinterTest, PrintsShownColumnsAndRowsWithGreyHeadings) {
    // Matches "Curitiba" regardless of case, leaving orders 101 and 103. The later search for
    // "curi" is case-sensitive, so the printed city names don't trip it.
    grid.setFilterText("CIDADE", "curi");
    // Sums only the filtered rows: 1234.5 + 500 prints as "1.734,50".
    grid.addSummary({"TOTAL_PESO", widgets::GridSummary::Kind::Sum, "##,##0.00"});
    widgets::GridPrinter printer(&grid);
    printer.settings().title = "Pedidos Inconsistentes";
    const Rendered r = render(printer);
    EXPECT_EQ(r.pages, 1);
    EXPECT_EQ(r.newPages, 0);
    for (const char* expected :
         {"Pedido", "Razão Social", "Emissão", "Peso", "Mercado Árvore", "Atacado Zeta", "1.234,50",
          "13/12/2024", "1.734,50", "Pedidos Inconsistentes", "Página 1 de 1"})
        EXPECT_TRUE(r.text.contains(QString::fromUtf8(expected))) << expected;
    // Hidden columns, filtered rows and the filter text are not printed.
    for (const char* absent : {"obs ", "Londrina", "banana", "curi"})
        EXPECT_FALSE(r.text.contains(QString::fromUtf8(absent))) << absent;
    EXPECT_TRUE(r.fills.contains(QColor(0xD3, 0xD3, 0xD3)));
}

TEST_F(GridPrinterTest, LongListsBreakIntoPagesWithHeadingsOnEach) {
    // With the fixture's five rows this makes 200, and the last one added is "Cliente 194".
    for (int i = 0; i < 195; ++i)
        add(1000 + i, QString("Cliente %1").arg(i), "Curitiba", "A", QDate(2024, 12, 1), 1);
    widgets::GridPrinter printer(&grid);
    printer.settings().shading = false;
    const Rendered r = render(printer);
    EXPECT_GT(r.pages, 1);
    // The painter already stands on the first page, so the callback runs only between pages.
    EXPECT_EQ(r.newPages, r.pages - 1);
    EXPECT_EQ(r.text.count("Razão Social"), r.pages);
    EXPECT_TRUE(r.text.contains("Cliente 194"));
    // arg() replaces both %1 markers with the same number, giving the footer of the last page.
    EXPECT_TRUE(r.text.contains(QString("Página %1 de %1").arg(r.pages)));
    EXPECT_FALSE(r.fills.contains(QColor(0xD3, 0xD3, 0xD3)));
}

TEST_F(GridPrinterTest, GroupedGridPrintsGroupHeadings) {
    grid.groupBy("CIDADE");
    widgets::GridPrinter printer(&grid);
    const Rendered r = render(printer);
    // Orders 102 and 105 are the two rows in Londrina.
    EXPECT_TRUE(r.text.contains("Cidade: Londrina (2)"));
    EXPECT_TRUE(r.text.contains("banana Ltda")); // groups printed open
}

TEST_F(GridPrinterTest, PdfFileIsWrittenAndAnUnwritablePathFails) {
    QTemporaryDir dir;
    widgets::GridPrinter printer(&grid);
    const QString path = dir.filePath("inconsistentes.pdf");
    EXPECT_EQ(printer.printToPdf(path), 1);
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_GT(pdf.size(), 500);
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    // The parent directories don't exist, so the file can't be created and the printer has to
    // report it by throwing.
    EXPECT_THROW(printer.printToPdf(dir.filePath("nao/existe/x.pdf")), shell::Erro);
}

TEST_F(GridPrinterTest, PreviewOpensMaximisedWithoutBlockingInA4) {
    widgets::GridPrinter printer(&grid);
    printer.settings().orientation = QPageLayout::Portrait;
    // QPointer turns null when the dialog is destroyed, which the last check of this test relies
    // on.
    QPointer<QPrintPreviewDialog> dialog = printer.preview(false);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(dialog->printer()->pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(dialog->printer()->pageLayout().orientation(), QPageLayout::Portrait);
    const QMarginsF margins = dialog->printer()->pageLayout().margins(QPageLayout::Millimeter);
    EXPECT_NEAR(margins.left(), 12.7, 0.1);
    dialog->close();
    QTest::qWait(10);
    // No main event loop runs here, so deferred deletions are delivered by hand; the null pointer
    // then shows that closing the dialog also deletes it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
}

TEST(ProgressPanel, StartsWithDotsNavyBoldCentredAndResets) {
    widgets::ProgressPanel panel;
    EXPECT_EQ(panel.labelText(), "...");
    EXPECT_TRUE(panel.label()->font().bold());
    EXPECT_EQ(panel.label()->alignment(), Qt::AlignCenter);
    EXPECT_EQ(panel.label()->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_EQ(panel.height(), 41);
    panel.setMaximum(10);
    panel.setPosition(4);
    panel.setLabel("Selecionando registros...");
    EXPECT_EQ(panel.bar()->value(), 4);
    // Beyond the maximum of 10, the position is held at 10. QProgressBar by itself ignores an
    // out-of-range value, which would leave the bar at 4.
    panel.setPosition(50);
    EXPECT_EQ(panel.position(), 10);
    // Reset empties the label; it doesn't bring back the initial dots.
    panel.reset();
    EXPECT_EQ(panel.position(), 0);
    EXPECT_EQ(panel.labelText(), "");
}

} // namespace
