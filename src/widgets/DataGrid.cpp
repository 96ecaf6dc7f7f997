/*
 * Joins a model, a tree view, a filter row, a footer and a grouping panel into one widget. Edits
 * in the filter row and choices in the panel go to the model; its signals come back here to lay
 * out the columns, refresh captions and recompute the footer. Column widths come from three
 * sources, a hand-set width, a declared one or a measured one, and a depth counter tells the
 * grid's own resizes from a person's. Footer and width work is mostly put off with zero-interval
 * timers, so a burst of changes costs one pass. Rows passed in and out are source rows of the
 * dataset, not display positions.
 */
#include "widgets/DataGrid.h"

#include "db/Dataset.h"
#include "shell/Erro.h"
#include "shell/Textos.h"
#include "widgets/ColumnFit.h"
#include "widgets/FilterBar.h"
#include "widgets/FooterBar.h"
#include "widgets/GridDelegate.h"
#include "widgets/GridSheet.h"
#include "widgets/GridView.h"
#include "widgets/GroupPanel.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

namespace widgets {

namespace {

// The grid sizes its own columns: those resizes are not a person's.
class OwnLayout {
  public:
    // A depth and not a flag, because the scopes nest: applyColumnLayout calls resetColumnWidths,
    // which may call fitColumns. The resizes stay marked as the grid's own until the outermost
    // scope ends.
    explicit OwnLayout(int& depth) : depth_(depth) { ++depth_; }
    ~OwnLayout() { --depth_; }
    OwnLayout(const OwnLayout&) = delete;
    OwnLayout& operator=(const OwnLayout&) = delete;

  private:
    int& depth_;
};

} // namespace

DataGrid::DataGrid(QWidget* parent)
    : QWidget(parent), model_(new GridModel(this)), view_(new GridView(this)),
      groupPanel_(new GroupPanel(this)) {
    view_->setItemDelegate(new GridDelegate(view_));
    view_->setModel(model_);
    filterBar_ = new FilterBar(view_, model_->columns(), this);
    footerBar_ = new FooterBar(view_, this);

    QHeaderView* header = view_->header();
    header->setDefaultAlignment(Qt::AlignCenter);
    header->setSectionsMovable(true);
    // Must come before sorting is enabled: setSortingEnabled sorts at once by the section the
    // indicator shows, and -1 leaves the rows in their own order.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    view_->setSortingEnabled(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(groupPanel_);
    layout->addWidget(filterBar_);
    layout->addWidget(view_, 1);
    layout->addWidget(footerBar_);
    groupPanel_->hide();
    footerBar_->hide();

    footerDelay_.setSingleShot(true);
    // With interval 0 the timer fires once control is back in the event loop, and starting it
    // again before then still gives one refresh.
    footerDelay_.setInterval(0);
    connect(&footerDelay_, &QTimer::timeout, this, &DataGrid::refreshFooter);
    fitDelay_.setSingleShot(true);
    fitDelay_.setInterval(0);
    // The mode is read when the timer fires, so a switch to fitted widths made after the start
    // cancels the measuring.
    connect(&fitDelay_, &QTimer::timeout, this, [this] {
        if (!fitToWidth_)
            resetColumnWidths();
    });

    // The header's state and the field list are saved before the reset and compared after it, so
    // both connections are needed to carry the column order over.
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, &DataGrid::saveHeader);
    connect(model_, &QAbstractItemModel::modelReset, this, &DataGrid::applyColumnLayout);
    connect(model_, &GridModel::arranged, this, &DataGrid::onArranged);
    connect(model_, &GridModel::contentChanged, &footerDelay_, qOverload<>(&QTimer::start));
    // The view gets its selection model from setModel, so this connection has to come after that
    // call.
    connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // A negative row means that no data row is focused, as on a group's heading. The
                // dataset then stays on its record, but listeners are still told.
                const int row = model_->sourceRow(current);
                if (row >= 0 && dataset())
                    dataset()->setRecNo(row);
                emit currentRowChanged(row);
            });
    connect(view_, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
        if (const int row = model_->sourceRow(index); row >= 0)
            emit rowActivated(row);
    });
    connect(view_, &GridView::toggleMarkRequested, this, &DataGrid::toggleCurrentMark);
    connect(view_, &GridView::filterRequested, this, [this] { focusFilter(); });
    connect(header, &QHeaderView::sectionMoved, this, &DataGrid::onSectionMoved);
    connect(header, &QHeaderView::sectionResized, this, &DataGrid::onSectionResized);
    connect(model_, &QAbstractItemModel::headerDataChanged, this, &DataGrid::refreshCaptions);
    connect(filterBar_, &FilterBar::filterEdited, model_, &GridModel::setFilter);
    connect(filterBar_, &FilterBar::leaveRequested, view_, [this] { view_->setFocus(); });
    connect(groupPanel_, &GroupPanel::groupColumnChosen, model_, &GridModel::setGroupColumn);
    connect(groupPanel_, &GroupPanel::expandAllRequested, this, &DataGrid::expandAllGroups);
    connect(groupPanel_, &GroupPanel::collapseAllRequested, this, &DataGrid::collapseAllGroups);
    // The view and its viewport are watched for resizes, the header's viewport for mouse presses;
    // eventFilter tells them apart.
    view_->installEventFilter(this);
    // The viewport narrows without the view when a vertical scroll bar appears.
    view_->viewport()->installEventFilter(this);
    header->viewport()->installEventFilter(this);
    // No reset has happened yet, so the bars and the header get their first layout from this
    // direct call.
    applyColumnLayout();
}

// The children outlive this part of the grid: the header reports resizes while the window
// system hides them, which must not reach a grid already gone.
DataGrid::~DataGrid() {
    disconnect(view_->header(), nullptr, this, nullptr);
}

void DataGrid::setDataset(db::Dataset* dataset) {
    model_->setDataset(dataset);
}

db::Dataset* DataGrid::dataset() const {
    return model_->dataset();
}

void DataGrid::setColumns(const QVector<GridColumn>& columns) {
    model_->setColumns(columns);
}

// The one lookup behind the methods that take a field name. It throws instead of returning -1, so
// callers can use the result as an index without testing it.
int DataGrid::requireColumn(const QString& field) const {
    const int column = model_->columns().indexOf(field);
    if (column < 0)
        throw shell::Erro(shell::tr("Coluna não encontrada no grid: %1").arg(field));
    return column;
}

GridColumn DataGrid::column(const QString& field) const {
    return model_->columns().at(requireColumn(field));
}

void DataGrid::setColumnVisible(const QString& field, bool visible) {
    const int c = requireColumn(field);
    // The change is made on a copy and handed back through setColumn. The model has to hold the
    // new visibility, because applyColumnLayout hides sections by it after each reset.
    GridColumn declaration = model_->columns().at(c);
    declaration.visible = visible;
    model_->setColumn(c, declaration);
    // Hiding or showing a section also reports a resize, which must not be stored as a width set
    // by hand.
    const OwnLayout own(ownLayout_);
    view_->header()->setSectionHidden(c, !visible);
    // Fitted columns share the space again at once. Otherwise the measuring waits, so a series of
    // visibility changes reads the rows once.
    if (fitToWidth_)
        fitColumns();
    else
        fitDelay_.start();
}

bool DataGrid::isColumnVisible(const QString& field) const {
    return model_->columns().at(requireColumn(field)).visible;
}

void DataGrid::setColumnCaption(const QString& field, const QString& caption) {
    const int c = requireColumn(field);
    GridColumn declaration = model_->columns().at(c);
    // The stored caption is the translated one, so the filter hints, the grouping choices and
    // baseWidth all work with the text on show.
    declaration.caption = shell::traduzir(caption);
    model_->setColumn(c, declaration);
}

void DataGrid::setColumnFormat(const QString& field, const QString& format) {
    const int c = requireColumn(field);
    GridColumn declaration = model_->columns().at(c);
    declaration.format = format;
    model_->setColumn(c, declaration);
    // A new mask changes the length of the shown texts and the summaries, so both are due again.
    // In fitted mode the second timer does nothing when it fires.
    footerDelay_.start();
    fitDelay_.start();
}

void DataGrid::setColumnsFitToWidth(bool fit) {
    // Set before the header is touched, so that resizes caused by turning stretching off are
    // already ignored by onSectionResized. Stretching the last section and fitting exclude each
    // other, since both would claim the leftover width.
    fitToWidth_ = fit;
    view_->header()->setStretchLastSection(!fit);
    if (fit)
        fitColumns();
}

QVector<int> DataGrid::visibleColumns() const {
    const QHeaderView* header = view_->header();
    QVector<int> columns;
    // Walks visual positions and maps each to its model column. With columns 0, 1, 2 dragged into
    // the order 2, 0, 1 and column 0 hidden, the result is 2, 1.
    for (int v = 0; v < header->count(); ++v)
        if (const int c = header->logicalIndex(v); !header->isSectionHidden(c))
            columns << c;
    return columns;
}

int DataGrid::columnWidth(int column) const {
    return view_->header()->sectionSize(column);
}

void DataGrid::widenToFit(int sourceRow) {
    // These widths depend on one row's text and must not be remembered as set by hand.
    const OwnLayout own(ownLayout_);
    const int margin = view_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view_);
    for (const int c : visibleColumns()) {
        const QString shown = text(sourceRow, model_->columns().at(c).field);
        // The padding is the focus margin plus one pixel on both sides, and 8 more. With a margin
        // of 2 that is 2 * 3 + 8 = 14, so a text of 90 pixels needs 104. Columns already that wide
        // are left alone.
        const int needed = view_->fontMetrics().horizontalAdvance(shown) + 2 * (margin + 1) + 8;
        if (needed > columnWidth(c))
            view_->header()->resizeSection(c, needed);
    }
}

// The width that needs no look at the rows, also used as the column's share in fitColumns. A
// declared width wins; otherwise a caption of 50 pixels gives 74, and one of 30 gives the minimum
// of 60.
int DataGrid::baseWidth(int column) const {
    const GridColumn& c = model_->columns().at(column);
    if (c.width > 0)
        return c.width;
    return std::max(60, view_->header()->fontMetrics().horizontalAdvance(c.caption) + 24);
}

namespace {

// The field names in model order, used to tell whether a saved header state belongs to the present
// columns.
QStringList fieldsOf(const ColumnSet& columns) {
    QStringList fields;
    for (int c = 0; c < columns.count(); ++c)
        fields << columns.at(c).field;
    return fields;
}

} // namespace

// The state refers to sections by number only, so it is stored along with the fields those numbers
// stood for.
void DataGrid::saveHeader() {
    savedHeader_ = view_->header()->saveState();
    savedFields_ = fieldsOf(model_->columns());
}

// A width set by hand, else the declared one, else the caption's and the widest value's.
int DataGrid::openingWidth(int column) const {
    const GridColumn& c = model_->columns().at(column);
    if (const auto hand = handWidths_.width(c.field))
        return *hand;
    // Only a shown column without a declared width is measured, and only when there is a dataset
    // to read from.
    if (c.width > 0 || !c.visible || !dataset())
        return baseWidth(column);
    const int margin = view_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view_);
    // The padding is the same as in widenToFit, so a text measured here is not widened again there
    // for its margins alone.
    const ColumnFit fit(model_->columns(), dataset()->recordCount(), view_->fontMetrics(),
                        2 * (margin + 1) + 8);
    return fit.width(column, baseWidth(column));
}

void DataGrid::resetColumnWidths() {
    const OwnLayout own(ownLayout_);
    // In fitted mode the base widths are only a starting point, which fitColumns then scales to
    // the view. Hand widths play no part in that mode.
    for (int c = 0; c < model_->columns().count(); ++c)
        view_->header()->resizeSection(c, fitToWidth_ ? baseWidth(c) : openingWidth(c));
    if (fitToWidth_)
        fitColumns();
}

// "TF_IntegracaoPedidosRoteirizacao/cxGridPendentes": the window's name (or class) and the
// grid's; empty for a grid without a name.
QString DataGrid::ownerName() const {
    if (objectName().isEmpty())
        return {};
    const QWidget* top = window();
    // A grid shown as its own window has no outer name to put in front.
    if (top == this)
        return objectName();
    QString name = top->objectName();
    // An unnamed window is known by its class without the namespace: "app::Orders" becomes
    // "Orders".
    if (name.isEmpty())
        name = QString::fromLatin1(top->metaObject()->className()).section("::", -1);
    return name + "/" + objectName();
}

// A width a person sets (dragging a divider, or anything outside the grid's own sizing) is
// kept; the last column's stretching to the view's edge is not a person's.
void DataGrid::onSectionResized(int column, int, int newSize) {
    QHeaderView* header = view_->header();
    // A new size of 0 comes from hiding a section. Storing it would bring the column back with no
    // width.
    if (ownLayout_ > 0 || fitToWidth_ || newSize <= 0 || header->isSectionHidden(column))
        return;
    const QVector<int> shown = visibleColumns();
    // The last shown column counts only while the mouse is down on the header; at other times its
    // change is taken as stretching.
    if (!headerPressed_ && header->stretchLastSection() && !shown.isEmpty() &&
        column == shown.last())
        return;
    // The owner is named again on each use, because the constructor lays out the columns before a
    // caller can give the grid a name or a window.
    handWidths_.setOwner(ownerName());
    handWidths_.set(model_->columns().at(column).field, newSize);
}

// After the model's reset: a reopened dataset with the same fields keeps the order the person
// gave the columns; other fields start from the declared layout. Widths set by hand stay; the
// other columns take the new rows' widths (or, fitted to the grid, keep their proportions).
void DataGrid::applyColumnLayout() {
    const OwnLayout own(ownLayout_);
    QHeaderView* header = view_->header();
    const ColumnSet& columns = model_->columns();
    handWidths_.setOwner(ownerName());
    // The comparison includes the order of the fields, since the saved sections are matched by
    // position. The state is restored only when the lists are equal.
    const bool sameFields = !savedHeader_.isEmpty() && savedFields_ == fieldsOf(columns);
    const bool restored = sameFields && header->restoreState(savedHeader_);
    // The restored state also brings back which sections were hidden, so the declared visibility
    // is applied after it.
    for (int c = 0; c < columns.count(); ++c)
        header->setSectionHidden(c, !columns.at(c).visible);
    // Restored widths are kept only in fitted mode. Otherwise the columns are measured again,
    // because the rows may have changed.
    if (!restored || !fitToWidth_)
        resetColumnWidths();
    // What the list's opener changes next (display formats, shown columns) is measured too.
    if (!fitToWidth_)
        fitDelay_.start();
    filterBar_->rebuild();
    // The texts are filled in from the model's filters. setText emits nothing, so the filters are
    // not applied a second time.
    for (int c = 0; c < columns.count(); ++c)
        filterBar_->setText(c, model_->filter(c));
    footerBar_->rebuild();
    // Has to follow the filter row's rebuild, because the hints are set on the boxes themselves.
    refreshCaptions();
    onArranged();
}

// The filter cells' hints and the grouping choices name the columns by their captions.
void DataGrid::refreshCaptions() {
    const ColumnSet& columns = model_->columns();
    filterBar_->refreshHints();
    QVector<QPair<int, QString>> groupable;
    for (int c = 0; c < columns.count(); ++c)
        if (columns.at(c).visible && !columns.at(c).mark)
            groupable.push_back({c, columns.at(c).caption});
    groupPanel_->setColumns(groupable);
    // Set after the list of choices, so the selection is looked up among the new columns.
    groupPanel_->setCurrentColumn(model_->criteria().groupColumn);
}

void DataGrid::fitColumns() {
    const OwnLayout own(ownLayout_);
    const QVector<int> columns = visibleColumns();
    int total = 0;
    for (int c : columns)
        total += baseWidth(c);
    const int available = view_->viewport()->width();
    // A view without width yet, or no shown columns, leaves nothing to share out and would make
    // the division below meaningless.
    if (total <= 0 || available <= 0)
        return;
    int used = 0;
    for (int i = 0; i < columns.size(); ++i) {
        // Integer division drops fractions, so the last column takes what is left. Base widths
        // 100, 60 and 60 in 500 pixels give 227, 136 and 500 - 363 = 137.
        const int width =
            i + 1 < columns.size() ? baseWidth(columns[i]) * available / total : available - used;
        // No column is asked to go below 16 pixels, so in a very narrow grid the columns may run
        // past the view's edge.
        view_->header()->resizeSection(columns[i], std::max(width, 16));
        used += width;
    }
}

void DataGrid::onSectionMoved(int logical, int oldVisual, int newVisual) {
    if (model_->columns().at(logical).movable)
        return;
    // Moving the section back would report another move and enter this method again, so the header
    // is silenced meanwhile.
    const QSignalBlocker block(view_->header());
    view_->header()->moveSection(newVisual, oldVisual);
}

void DataGrid::onArranged() {
    const bool grouped = model_->arrangement().grouped();
    view_->setRootIsDecorated(grouped);
    // Group headings are the top-level rows, and each spans the full width. The view keeps this
    // per row, so it is set again after each new arrangement.
    for (int g = 0; grouped && g < model_->arrangement().groups().size(); ++g)
        view_->setFirstColumnSpanned(g, {}, true);
    footerDelay_.start();
}

void DataGrid::refreshFooter() {
    footerBar_->setVisible(!summaries_.isEmpty());
    // A summary whose field is not among the present columns is skipped, so summaries may outlast
    // a change of columns.
    for (const GridSummary& s : summaries_)
        if (const int c = model_->columns().indexOf(s.field); c >= 0)
            footerBar_->setText(c, s.text(model_->columns(), c, visibleRows()));
}

void DataGrid::sortBy(const QString& field, Qt::SortOrder order) {
    // Sorting goes through the view and not straight to the model, so the header's indicator shows
    // the same column and order.
    view_->sortByColumn(requireColumn(field), order);
}

void DataGrid::clearSort() {
    view_->sortByColumn(-1, Qt::AscendingOrder);
}

void DataGrid::setFilterText(const QString& field, const QString& text) {
    const int c = requireColumn(field);
    // A column that cannot be filtered ignores the request silently, whereas an unknown field
    // throws.
    if (!model_->columns().at(c).filterable)
        return;
    // Filling the box emits nothing and drops an edit still waiting there, so the model is given
    // the text directly and without the typing delay.
    filterBar_->setText(c, text);
    model_->setFilter(c, text);
}

QString DataGrid::filterText(const QString& field) const {
    return model_->filter(requireColumn(field));
}

void DataGrid::clearFilters() {
    // Emptying the boxes first also discards edits still waiting for the delay, which would
    // otherwise bring a filter back afterwards.
    for (int c = 0; c < model_->columns().count(); ++c)
        filterBar_->setText(c, {});
    model_->clearFilters();
}

void DataGrid::setFilterBarVisible(bool visible) {
    filterBar_->setVisible(visible);
}

bool DataGrid::focusFilter(const QString& field) {
    if (filterBar_->isHidden())
        return false;
    // Without a field, the column of the focused cell is tried first; focusColumn falls back to
    // another box when that one cannot take the focus.
    const int column = field.isEmpty() ? view_->currentIndex().column() : requireColumn(field);
    return filterBar_->focusColumn(column);
}

void DataGrid::setGroupingBoxVisible(bool visible) {
    groupPanel_->setVisible(visible);
}

bool DataGrid::isGroupingBoxVisible() const {
    // Asks for the panel's own setting, which isVisible would report as false while the window is
    // not on screen.
    return !groupPanel_->isHidden();
}

void DataGrid::groupBy(const QString& field) {
    const int column = field.isEmpty() ? -1 : requireColumn(field);
    model_->setGroupColumn(column);
    // The panel is told too, so its choice agrees with a grouping made from code.
    groupPanel_->setCurrentColumn(column);
}

QString DataGrid::groupField() const {
    const int c = model_->criteria().groupColumn;
    return c < 0 ? QString() : model_->columns().at(c).field;
}

void DataGrid::expandAllGroups() {
    if (model_->arrangement().grouped())
        view_->expandAll();
}

void DataGrid::collapseAllGroups() {
    view_->collapseAll();
}

void DataGrid::setRowColorRule(GridModel::ColorRule rule) {
    model_->setColorRule(std::move(rule));
}

void DataGrid::addSummary(const GridSummary& summary) {
    summaries_ << summary;
    refreshFooter();
}

void DataGrid::clearSummaries() {
    summaries_.clear();
    // refreshFooter writes only to columns that have a summary and clears nothing, so the cells
    // are rebuilt first.
    footerBar_->rebuild();
    refreshFooter();
}

QString DataGrid::summaryText(const QString& field) const {
    return summaryTextOf(requireColumn(field));
}

// Computed from the rows at each call and not read from the footer, so it is right even while a
// footer refresh is still waiting.
QString DataGrid::summaryTextOf(int column) const {
    for (const GridSummary& s : summaries_)
        if (model_->columns().indexOf(s.field) == column)
            return s.text(model_->columns(), column, visibleRows());
    return {};
}

QVector<int> DataGrid::visibleRows() const {
    return model_->arrangement().rows();
}

int DataGrid::currentRow() const {
    return model_->sourceRow(view_->currentIndex());
}

bool DataGrid::setCurrentRow(int sourceRow) {
    const QVector<int> columns = visibleColumns();
    // Focus needs a cell, so the first shown column is used. A source row that is not among the
    // shown rows gives an invalid index, and the focus stays where it was.
    const QModelIndex index =
        model_->indexOfSourceRow(sourceRow, columns.isEmpty() ? 0 : columns.first());
    if (!index.isValid())
        return false;
    // The row's group is opened before the focus moves, so the row is on view when it is scrolled
    // to. Moving the focus also sets the dataset's record through the currentChanged connection.
    if (index.parent().isValid())
        view_->expand(index.parent());
    view_->setCurrentIndex(index);
    view_->scrollTo(index);
    return true;
}

QVariant DataGrid::value(int sourceRow, const QString& field) const {
    return model_->columns().value(sourceRow, requireColumn(field));
}

QString DataGrid::text(int sourceRow, const QString& field) const {
    return model_->columns().text(sourceRow, requireColumn(field));
}

bool DataGrid::isMarked(int sourceRow) const {
    return model_->columns().isMarked(sourceRow);
}

void DataGrid::setMarked(int sourceRow, bool marked) {
    model_->setMark(sourceRow, marked);
}

void DataGrid::toggleCurrentMark() {
    // On a group's heading, or with no focus, the row is negative and nothing is toggled.
    if (const int row = currentRow(); row >= 0)
        setMarked(row, !isMarked(row));
}

// The callback gets a row's present mark and returns the new one. Without a mark column nothing
// happens, not even the expanding.
void DataGrid::walkMarks(const std::function<bool(bool)>& next) {
    if (model_->columns().markColumn() < 0)
        return;
    expandAllGroups();
    // The list is taken before the first change, so the walk keeps to these rows in this order.
    const QVector<int> rows = visibleRows();
    beginUpdate();
    try {
        // The callback may throw. Painting must be turned on again before the exception leaves, or
        // the view would stay frozen.
        for (int row : rows)
            setMarked(row, next(isMarked(row)));
    } catch (...) {
        endUpdate();
        throw;
    }
    endUpdate();
    // Done after endUpdate, so the view can paint when it scrolls to the last row.
    if (!rows.isEmpty())
        setCurrentRow(rows.last());
}

void DataGrid::markVisibleRows(bool marked) {
    walkMarks([marked](bool) { return marked; });
}

void DataGrid::invertVisibleMarks() {
    walkMarks([](bool was) { return !was; });
}

shell::SheetData DataGrid::toSheet() const {
    QVector<int> widths;
    const QVector<int> columns = visibleColumns();
    // Collected in the same order as the columns, so each width stays beside its column.
    for (int c : columns)
        widths << columnWidth(c);
    return sheetOf(model_->columns(), columns, widths, visibleRows());
}

void DataGrid::beginUpdate() {
    // Only the outermost call stops the painting; the inner ones just count.
    if (updateDepth_++ == 0)
        view_->setUpdatesEnabled(false);
}

void DataGrid::endUpdate() {
    // A call without a matching beginUpdate is ignored, so the depth cannot go below zero. The
    // outermost one also brings the footer up to date at once.
    if (updateDepth_ > 0 && --updateDepth_ == 0) {
        view_->setUpdatesEnabled(true);
        refreshFooter();
    }
}

bool DataGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_->header()->viewport()) {
        if (event->type() == QEvent::MouseButtonPress)
            headerPressed_ = true;
        else if (event->type() == QEvent::MouseButtonRelease)
            headerPressed_ = false;
    }
    // The fitting waits for the event loop, so it reads the viewport's width after the resize is
    // done. The call is tied to this grid and is dropped if the grid is destroyed first. The event
    // itself is passed on.
    if ((watched == view_ || watched == view_->viewport()) && event->type() == QEvent::Resize &&
        fitToWidth_)
        QTimer::singleShot(0, this, &DataGrid::fitColumns);
    return QWidget::eventFilter(watched, event);
}

} // namespace widgets
