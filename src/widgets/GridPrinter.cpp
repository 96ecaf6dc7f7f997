/*
 * Turns the grid into a flat list of lines and paints it page by page. render is the core:
 * PagePainter works out the geometry in device pixels, which fixes the rows per page and so the
 * page count, known before the first page is drawn. print supplies a printer's size and resolution
 * to render but does not configure the printer, so printToPdf and preview call setUp beforehand.
 * Layout is redone on each render, so changed settings take effect on the next one.
 */
#include "widgets/GridPrinter.h"
#include "shell/TextosGrid.h"

#include "shell/Erro.h"
#include "shell/Textos.h"
#include "text/Formato.h"
#include "widgets/DataGrid.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <cmath>
#include <memory>

namespace widgets {

namespace {

// The kind decides which member counts: text for a Group, row (a source row, not a view row) for a
// Row, neither for a Summary, whose texts are asked from the grid while drawing.
struct Line {
    enum Kind { Group, Row, Summary };
    Kind kind = Row;
    int row = -1;
    QString text;
};

// What the grid shows, one printed line each: group headings, rows, the footer summaries.
QVector<Line> linesOf(const DataGrid& grid) {
    QVector<Line> lines;
    const GridModel* model = grid.model();
    const RowArrangement& arrangement = model->arrangement();
    if (arrangement.grouped()) {
        for (int g = 0; g < arrangement.groups().size(); ++g) {
            lines << Line{Line::Group, -1, model->data(model->groupIndex(g)).toString()};
            for (int row : arrangement.groups()[g].rows)
                lines << Line{Line::Row, row, {}};
        }
    } else {
        for (int row : arrangement.rows())
            lines << Line{Line::Row, row, {}};
    }
    // The summary is one line after all others, so it prints once, at the end of the last page.
    if (!grid.summaries().isEmpty())
        lines << Line{Line::Summary, -1, {}};
    return lines;
}

// Paints one page at a time: page header and footer, the grey column headings, the lines.
class PagePainter {
  public:
    PagePainter(QPainter& painter, const DataGrid& grid, const PrintSettings& settings,
                const QSizeF& paper, double dpi)
        : p_(painter), grid_(grid), s_(settings), paper_(paper), mm_(dpi / 25.4) {
        const QMarginsF& m = settings.margins;
        // Margins are millimetres while painting is in device pixels, and mm_ converts: at 600 dpi
        // it is about 23.62, making a 12.7 mm margin 300 pixels. Column layout reads this
        // rectangle, so it has to be set first.
        content_ =
            QRectF(m.left() * mm_, m.top() * mm_, paper.width() - (m.left() + m.right()) * mm_,
                   paper.height() - (m.top() + m.bottom()) * mm_);
        QFont font = p_.font();
        font.setPointSizeF(settings.fontPoints);
        p_.setFont(font);
        // Measuring against the paint device makes the height follow its resolution; the screen's
        // metrics would give rows far too low on a printer.
        rowHeight_ = QFontMetricsF(font, p_.device()).height() * 1.5;
        layColumns(dpi);
    }

    int rowsPerPage() const {
        // One row's height is set aside for the column headings: 4360 pixels of content with rows
        // of 200 leave 4160, or 20 whole rows. The minimum of 1 keeps render from dividing by zero
        // on very small paper.
        return std::max(1, int((content_.height() - rowHeight_) / rowHeight_));
    }

    void drawPage(const QVector<Line>& lines, int first, int page, int pages) {
        drawPageHeader();
        drawColumnHeadings();
        const int last = std::min<int>(lines.size(), first + rowsPerPage());
        // The + 1 skips the heading row, so the first line of each page sits one row below the top
        // of the content.
        for (int i = first; i < last; ++i)
            drawLine(lines[i], content_.top() + rowHeight_ * (i - first + 1));
        drawPageFooter(page, pages);
    }

  private:
    void layColumns(double dpi) {
        columns_ = grid_.visibleColumns();
        double total = 0;
        for (int c : columns_)
            total += grid_.columnWidth(c);
        // Fitted, grid widths totalling 1000 on 6400 pixels of content are scaled by 6.4.
        // Otherwise they count as 96 dpi pixels, so at 600 dpi the factor is 6.25 and a column of
        // 100 becomes 625. The test on total avoids dividing by zero when no column is visible.
        const double scale = s_.fitToWidth && total > 0 ? content_.width() / total : dpi / 96.0;
        // Holds one edge more than there are columns, so column i spans x_[i] to x_[i + 1], and
        // first and last exist even without columns.
        x_ = {content_.left()};
        for (int c : columns_)
            x_ << x_.last() + grid_.columnWidth(c) * scale;
    }

    QRectF cellRect(int i, double y) const { return {x_[i], y, x_[i + 1] - x_[i], rowHeight_}; }

    void drawText(const QRectF& rect, const QString& text, Qt::Alignment alignment) {
        const QRectF inner = rect.adjusted(mm_ * 0.8, 0, -mm_ * 0.8, 0);
        // Rounding the width down keeps the shortened text within the padded cell, so it does not
        // run into its neighbour.
        const QString shown =
            p_.fontMetrics().elidedText(text, Qt::ElideRight, int(std::floor(inner.width())));
        p_.drawText(inner, int(alignment | Qt::AlignVCenter), shown);
    }

    void drawColumnHeadings() {
        p_.save();
        QFont bold = p_.font();
        bold.setBold(true);
        p_.setFont(bold);
        p_.setPen(QPen(Qt::gray, 0));
        for (int i = 0; i < columns_.size(); ++i) {
            const QRectF rect = cellRect(i, content_.top());
            p_.setBrush(s_.shading ? QBrush(QColor(0xD3, 0xD3, 0xD3)) : QBrush(Qt::NoBrush));
            p_.drawRect(rect);
            p_.setPen(Qt::black);
            drawText(rect, grid_.model()->columns().at(columns_[i]).caption, Qt::AlignHCenter);
            // The text needed a black pen; grey is put back for the border of the next cell.
            p_.setPen(QPen(Qt::gray, 0));
        }
        p_.restore();
    }

    void drawLine(const Line& line, double y) {
        p_.save();
        p_.setPen(QPen(Qt::lightGray, 0));
        p_.drawLine(QPointF(x_.first(), y + rowHeight_), QPointF(x_.last(), y + rowHeight_));
        if (line.kind == Line::Group) {
            QFont bold = p_.font();
            bold.setBold(true);
            p_.setFont(bold);
            p_.setPen(Qt::black);
            drawText(QRectF(x_.first(), y, x_.last() - x_.first(), rowHeight_), line.text,
                     Qt::AlignLeft);
        } else {
            for (int i = 0; i < columns_.size(); ++i)
                drawCell(line, i, y);
        }
        p_.restore();
    }

    void drawCell(const Line& line, int i, double y) {
        const ColumnSet& columns = grid_.model()->columns();
        const int c = columns_[i];
        // This has to return before the code below, which needs a real source row while a summary
        // line carries -1.
        if (line.kind == Line::Summary) {
            p_.setPen(Qt::black);
            drawText(cellRect(i, y), grid_.summaryTextOf(c), Qt::AlignRight);
            return;
        }
        const QColor color = grid_.model()->rowColor(line.row);
        p_.setPen(color.isValid() ? color : QColor(Qt::black));
        const QString text = columns.at(c).mark ? (columns.isMarked(line.row) ? "X" : "")
                                                : columns.text(line.row, c);
        // drawText adds vertical centring itself, so only the horizontal part is passed on; a top
        // or bottom flag would conflict with it.
        drawText(cellRect(i, y), text, columns.alignment(line.row, c) & Qt::AlignHorizontal_Mask);
    }

    void drawPageHeader() {
        if (s_.title.isEmpty())
            return;
        const QRectF band(content_.left(), s_.headerMm * mm_, content_.width(),
                          content_.top() - s_.headerMm * mm_);
        p_.setPen(Qt::black);
        p_.drawText(band, int(Qt::AlignHCenter | Qt::AlignTop), s_.title);
    }

    void drawPageFooter(int page, int pages) {
        // The footer distance is measured from the paper's lower edge. With the default 12.7 mm
        // margin and 6.35 mm distance, the band is the upper 6.35 mm of the bottom margin, and its
        // text rests on the band's lower edge.
        const double bottom = paper_.height() - s_.footerMm * mm_;
        const QRectF band(content_.left(), content_.bottom(), content_.width(),
                          bottom - content_.bottom());
        p_.setPen(Qt::black);
        const QString printed =
            shell::formatDateTime("dd/mm/yyyy hh:nn", QDateTime::currentDateTime());
        p_.drawText(band, int(Qt::AlignLeft | Qt::AlignBottom), printed);
        p_.drawText(band, int(Qt::AlignRight | Qt::AlignBottom),
                    shell::textoGrid("Página %1 de %2").arg(page).arg(pages));
    }

    QPainter& p_;
    const DataGrid& grid_;
    const PrintSettings& s_;
    QSizeF paper_;
    double mm_;
    QRectF content_;
    double rowHeight_ = 0;
    QVector<int> columns_;
    QVector<double> x_;
};

} // namespace

GridPrinter::GridPrinter(DataGrid* grid, QObject* parent) : QObject(parent), grid_(grid) {}

int GridPrinter::render(QPainter& painter, const QSizeF& paper, double dpi,
                        const std::function<void()>& newPage) const {
    if (!grid_)
        return 0;
    PagePainter pages(painter, *grid_, settings_, paper, dpi);
    const QVector<Line> lines = linesOf(*grid_);
    const int perPage = pages.rowsPerPage();
    // Rounds up: 45 lines at 20 per page give (45 + 19) / 20 = 3 pages. An empty grid still gets
    // one page with its headings.
    const int count = std::max<int>(1, (lines.size() + perPage - 1) / perPage);
    for (int page = 0; page < count; ++page) {
        // The device already stands on its first page, so a new one is started only between pages.
        if (page > 0)
            newPage();
        pages.drawPage(lines, page * perPage, page + 1, count);
    }
    return count;
}

void GridPrinter::setUp(QPrinter* printer) const {
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(settings_.orientation);
    // Full page mode puts the painter's origin at the paper's corner. PagePainter adds the margins
    // itself, so without this they would be applied twice.
    printer->setFullPage(true);
    printer->setPageMargins(settings_.margins, QPageLayout::Millimeter);
}

int GridPrinter::print(QPrinter* printer) const {
    QPainter painter;
    if (!painter.begin(printer))
        throw shell::Erro(
            shell::tr("Não foi possível imprimir em %1").arg(printer->outputFileName()));
    const double dpi = printer->resolution();
    // The full paper rectangle, not the printable one, matches full page mode; it is taken at the
    // printer's own resolution so that size and dpi agree.
    const QSizeF paper = printer->pageLayout().fullRectPixels(int(dpi)).size();
    const int pages = render(painter, paper, dpi, [printer] { printer->newPage(); });
    painter.end();
    return pages;
}

int GridPrinter::printToPdf(const QString& path) const {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    setUp(&printer);
    return print(&printer);
}

QPrintPreviewDialog* GridPrinter::preview(bool blocking, QWidget* parent) {
    // The dialog keeps only a raw pointer to the printer. The lambda's copy of the shared pointer
    // keeps it alive after this method returns with the dialog still open.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    setUp(printer.get());
    auto* dialog = new QPrintPreviewDialog(printer.get(), parent);
    // The preview may outlive this object; the guarded pointer then turns a repaint request into
    // nothing.
    QPointer<GridPrinter> self(this);
    connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
            [self, printer](QPrinter* target) {
                if (self)
                    self->print(target);
            });
    if (blocking) {
        // exec shows the dialog itself, so the maximised state is set in advance.
        dialog->setWindowState(Qt::WindowMaximized);
        dialog->exec();
        delete dialog;
        return nullptr;
    }
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->showMaximized();
    return dialog;
}

} // namespace widgets
