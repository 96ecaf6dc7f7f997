#pragma once

#include <QMarginsF>
#include <QObject>
#include <QPageLayout>
#include <QPointer>
#include <QSizeF>
#include <functional>

class QPainter;
class QPrinter;
class QPrintPreviewDialog;
class QWidget;

namespace widgets {

class DataGrid;

// How a grid is laid on paper: A4 in the given orientation, margins and the distance of the
// page header and footer from the paper's edge in millimetres, grey header cells, columns
// fitted to the page width.
struct PrintSettings {
    QPageLayout::Orientation orientation = QPageLayout::Landscape;
    QMarginsF margins{12.7, 12.7, 12.7, 12.7};
    double headerMm = 6.35;
    double footerMm = 6.35;
    bool shading = true;
    bool fitToWidth = true;
    double fontPoints = 8;
    QString title; // written in the page header when not empty
};

// Prints what a grid shows (its visible columns and rows, groups expanded, footer summaries;
// never its filter row): in Qt's print preview, or straight to a PDF file.
class GridPrinter : public QObject {
    Q_OBJECT
  public:
    explicit GridPrinter(DataGrid* grid, QObject* parent = nullptr);

    PrintSettings& settings() { return settings_; }
    const PrintSettings& settings() const { return settings_; }

    // Opens the print preview maximised. Blocking waits until it closes and returns null;
    // otherwise returns the open dialog, which deletes itself when closed.
    QPrintPreviewDialog* preview(bool blocking, QWidget* parent = nullptr);
    // Writes the pages to a PDF file and returns their number. Throws shell::Erro when the
    // file cannot be written.
    int printToPdf(const QString& path) const;

    // Paper size, orientation and margins on a printer.
    void setUp(QPrinter* printer) const;
    int print(QPrinter* printer) const;
    // Paints the pages on any device: the paper's size in device pixels, the device's
    // resolution, and what starts the next page. Returns the number of pages.
    int render(QPainter& painter, const QSizeF& paper, double dpi,
               const std::function<void()>& newPage) const;

  private:
    QPointer<DataGrid> grid_;
    PrintSettings settings_;
};

} // namespace widgets
