#pragma once

#include <QString>
#include <Qt>

namespace widgets {

// A column a window declares on a DataGrid. Dataset fields that no column names are present
// in the grid but hidden.
struct GridColumn {
    QString field;
    QString caption;
    bool visible = true;
    // Display mask ("##,##0.00", "##,##0", "dd/mm/yyyy"); empty takes the dataset's display
    // format of the field, else the default writing of the value.
    QString format;
    int width = 0; // pixels; 0 sizes the column from its caption
    bool filterable = true;
    bool movable = true;
    // A check box bound to the field: ticking writes 1, unticking 0, at once.
    bool mark = false;
    // Alignment of the cells; 0 puts numbers right and everything else left.
    Qt::Alignment alignment = {};

    static GridColumn of(const QString& field, const QString& caption, const QString& format = {}) {
        GridColumn c;
        c.field = field;
        c.caption = caption;
        c.format = format;
        return c;
    }
    static GridColumn markOf(const QString& field) {
        GridColumn c;
        c.field = field;
        c.mark = true;
        c.filterable = false;
        c.width = 28;
        return c;
    }
    static GridColumn hidden(const QString& field, const QString& caption = {}) {
        GridColumn c = of(field, caption);
        c.visible = false;
        return c;
    }
};

} // namespace widgets
