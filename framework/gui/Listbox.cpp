#include "framework/gui/Listbox.h"

#include <QAbstractTableModel>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <utility>

#include "framework/core/RuntimeException.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/UnhandledException.h"
#include "framework/gui/detail/ColumnNeeds.h"
#include "framework/gui/detail/ColumnShares.h"
#include "framework/gui/detail/ControlImpl.h"
#include "framework/gui/detail/Surface.h"

namespace fw {

namespace {

QString ToQ(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The rows live here; the view is told of added rows in one batch per turn of
// the event loop, so that a fill of a million rows does not pay for a million
// view updates.
class ListModel : public QAbstractTableModel {
 public:
  // A deque: appending never moves the rows already there, so a long fill has
  // no step that copies the whole list.
  std::deque<std::vector<std::string>> rows;
  std::vector<std::string> headings{""};
  int columns = 1;
  int published = 0;
  bool publishPending = false;
  // Told once rows were added to the view.
  std::function<void()> rowsPublished;

  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : published; }
  int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : columns; }

  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    const auto& row = rows[static_cast<size_t>(index.row())];
    const auto c = static_cast<size_t>(index.column());
    return c < row.size() ? QVariant(ToQ(row[c])) : QVariant();
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    const auto s = static_cast<size_t>(section);
    return s < headings.size() ? QVariant(ToQ(headings[s])) : QVariant();
  }

  void Publish() {
    publishPending = false;
    const int count = static_cast<int>(rows.size());
    if (published >= count) return;
    beginInsertRows(QModelIndex(), published, count - 1);
    published = count;
    endInsertRows();
    if (rowsPublished) rowsPublished();
  }

  void PublishSoon() {
    if (publishPending) return;
    publishPending = true;
    QTimer::singleShot(0, this, [this] { Publish(); });
  }

  void Remove(int row) {
    Publish();
    beginRemoveRows(QModelIndex(), row, row);
    rows.erase(rows.begin() + row);
    published -= 1;
    endRemoveRows();
  }

  void Reset(const std::function<void()>& change) {
    beginResetModel();
    change();
    published = static_cast<int>(rows.size());
    publishPending = false;
    endResetModel();
  }
};

// Tells when the room inside the view changes width: a vertical scroll bar
// came or went, or the view was resized.
class RoomWatch : public QObject {
 public:
  RoomWatch(std::function<void()> changed, QObject* parent) : QObject(parent), changed_(std::move(changed)) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) {
      const auto* resize = static_cast<const QResizeEvent*>(event);
      if (resize->size().width() != resize->oldSize().width()) changed_();
    }
    return false;
  }

 private:
  std::function<void()> changed_;
};

class CellDelegate : public QStyledItemDelegate {
 public:
  CellDelegate(Listbox& list, QObject* parent) : QStyledItemDelegate(parent), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (list_.CellBackgroundPaint) {
      detail::Surface surface;
      // At the screen's density, so what the handler draws is as sharp as the
      // text beside it.
      surface.image = detail::SurfaceImage(option.rect.width(), option.rect.height(),
                                           painter->device() ? painter->device()->devicePixelRatioF() : 1.0);
      Graphics g(surface);
      const bool painted = Guarded(
          list_.Name() + ".CellBackgroundPaint",
          [&] { return list_.CellBackgroundPaint(g, index.row(), index.column()); }, false);
      if (painted) {
        painter->drawImage(option.rect.topLeft(), surface.image);
        QStyleOptionViewItem text = option;
        text.state &= ~QStyle::State_Selected;
        QStyledItemDelegate::paint(painter, text, index);
        return;
      }
    }
    QStyledItemDelegate::paint(painter, option, index);
  }

 private:
  Listbox& list_;
};

}  // namespace

struct Listbox::State {
  QTableView* view = nullptr;
  ListModel* model = nullptr;
  // Owned by the view; the list removes it before it goes.
  RoomWatch* roomWatch = nullptr;
  detail::ColumnNeeds cellNeeds;
  // The rows whose cells `cellNeeds` has taken, from the first.
  size_t measuredRows = 0;
  // While true the list sizes its columns itself; a column resized
  // otherwise was resized by the user.
  bool sharing = false;
  // The user resized a column since the list got its columns: wider texts
  // then widen their columns alone, and the user's widths stay.
  bool userSized = false;
  bool fitPending = false;

  void Publish() const { model->Publish(); }

  // The room a cell's text has in its column: the style's margins beside
  // the text and the grid line.
  int CellRoom() const {
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    return 2 * margin + (view->showGrid() ? 1 : 0);
  }

  // Takes in the cells of the rows not measured yet (all of them again
  // after a change of font); true when a column's need grew.
  bool Measure() {
    if (!cellNeeds.MeasuresIn(view->font())) {
      cellNeeds.Reset(view->font(), CellRoom());
      measuredRows = 0;
    }
    bool grew = false;
    for (; measuredRows < model->rows.size(); ++measuredRows) {
      const auto& cells = model->rows[measuredRows];
      for (size_t c = 0; c < cells.size() && c < static_cast<size_t>(model->columns); ++c) {
        grew = cellNeeds.Take(c, cells[c]) || grew;
      }
    }
    return grew;
  }

  // What each column needs: its heading and its widest text whole.
  std::vector<int> Needs() const {
    QHeaderView* header = view->horizontalHeader();
    std::vector<int> result(static_cast<size_t>(model->columns));
    for (int c = 0; c < model->columns; ++c) {
      result[static_cast<size_t>(c)] = std::max({header->minimumSectionSize(), header->sectionSizeHint(c),
                                                 cellNeeds.Need(static_cast<size_t>(c))});
    }
    return result;
  }

  // The room the columns share: the view's inside, less the vertical scroll
  // bar while one shows. Worked out from the view's size, since the room
  // itself is laid out only once the view shows.
  int Room() const {
    int room = view->maximumViewportSize().width();
    const QScrollBar* bar = view->verticalScrollBar();
    if (bar->isVisibleTo(view)) room -= bar->sizeHint().width();
    return std::max(0, room);
  }

  // The last column stretches over what the others leave of the room; the
  // size it has when stretching starts is its least, so it never shrinks
  // below its need.
  void SetLastColumn(int need) {
    QHeaderView* header = view->horizontalHeader();
    header->setStretchLastSection(false);
    header->resizeSection(model->columns - 1, need);
    header->setStretchLastSection(true);
  }

  // Lays the columns out afresh by the sharing rule.
  void ShareWidth() {
    const int columns = model->columns;
    if (columns <= 0) return;
    Measure();
    const std::vector<int> need = Needs();
    const std::vector<int> widths = detail::ShareColumnWidths(need, Room());
    const bool was = std::exchange(sharing, true);
    QHeaderView* header = view->horizontalHeader();
    for (int c = 0; c + 1 < columns; ++c) header->resizeSection(c, widths[static_cast<size_t>(c)]);
    SetLastColumn(need.back());
    sharing = was;
  }

  // After wider texts came or the room changed: the columns are shared
  // afresh, unless the user sized them; then only a column now narrower
  // than its need widens.
  void Fit() {
    fitPending = false;
    if (!userSized) {
      ShareWidth();
      return;
    }
    Measure();
    const std::vector<int> need = Needs();
    const bool was = std::exchange(sharing, true);
    QHeaderView* header = view->horizontalHeader();
    for (int c = 0; c + 1 < model->columns; ++c) {
      const int n = need[static_cast<size_t>(c)];
      if (header->sectionSize(c) < n) header->resizeSection(c, n);
    }
    if (model->columns > 0) SetLastColumn(need.back());
    sharing = was;
  }

  // Once per turn of the event loop, however many texts changed in it.
  void FitSoon() {
    if (fitPending) return;
    fitPending = true;
    QTimer::singleShot(0, model, [this] {
      if (fitPending) Fit();
    });
  }

  size_t Checked(int32_t row, int32_t column) const {
    if (row < 0 || row >= static_cast<int32_t>(model->rows.size()) || column < 0 || column >= model->columns) {
      throw OutOfBoundsException("Cell " + std::to_string(row) + ", " + std::to_string(column));
    }
    return static_cast<size_t>(row);
  }
};

Listbox::Listbox() : Control(detail::MakeControlImpl<QTableView>()), list_(std::make_unique<State>()) {
  auto* view = Impl().As<QTableView>();
  list_->view = view;
  list_->model = new ListModel;
  list_->model->setParent(view);
  view->setModel(list_->model);
  view->setItemDelegate(new CellDelegate(*this, view));
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setWordWrap(false);
  view->setFocusPolicy(Qt::StrongFocus);
  view->verticalHeader()->hide();
  view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 4);
  view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  view->horizontalHeader()->setStretchLastSection(true);
  list_->model->rowsPublished = [this] {
    if (list_->Measure()) list_->Fit();
  };
  QObject::connect(view->horizontalHeader(), &QHeaderView::sectionResized, view, [this](int column) {
    // The stretching of the last column follows the view, not the user.
    if (!list_->sharing && column + 1 < list_->model->columns) list_->userSized = true;
  });
  view->viewport()->installEventFilter(Impl().events.get());
  // At once, so that the columns fit the room as soon as the scroll bar shows.
  list_->roomWatch = new RoomWatch([this] { list_->Fit(); }, view);
  view->viewport()->installEventFilter(list_->roomWatch);
  view->viewport()->setMouseTracking(true);
  QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, view, [this] {
    Guarded(Describe("Change"), [this] {
      if (Change) Change();
    });
  });
}

Listbox::~Listbox() {
  if (Impl().widget) {
    list_->view->viewport()->removeEventFilter(Impl().events.get());
    delete list_->roomWatch;
  }
}

int32_t Listbox::ColumnCount() const { return list_->model->columns; }

void Listbox::SetColumnCount(int32_t count) {
  count = std::max(0, count);
  // The same count keeps the columns, and the widths the user gave them.
  if (count == list_->model->columns) return;
  list_->model->Reset([&] {
    list_->model->columns = count;
    list_->model->headings.resize(static_cast<size_t>(std::max(1, count)));
  });
  // Cells beyond the old count count now, and those beyond the new one no more.
  list_->cellNeeds.Clear();
  list_->measuredRows = 0;
  list_->userSized = false;
  list_->ShareWidth();
}

void Listbox::Resized() { list_->Fit(); }

std::string Listbox::Heading(int32_t column) const {
  const auto& headings = list_->model->headings;
  return column >= 0 && static_cast<size_t>(column) < headings.size() ? headings[static_cast<size_t>(column)] : "";
}

void Listbox::SetHeading(int32_t column, const std::string& text) {
  if (column < 0 || column >= list_->model->columns) throw OutOfBoundsException("Heading " + std::to_string(column));
  list_->model->headings[static_cast<size_t>(column)] = text;
  emit list_->model->headerDataChanged(Qt::Horizontal, column, column);
  list_->FitSoon();
}

void Listbox::SetHasHeading(bool hasHeading) { list_->view->horizontalHeader()->setVisible(hasHeading); }

void Listbox::AddRow(const std::string& firstCell) { AddRow(std::vector<std::string>{firstCell}); }
void Listbox::AddRow(const Array<std::string>& cells) { AddRow(cells.Items()); }

void Listbox::AddRow(std::vector<std::string> cells) {
  cells.reserve(static_cast<size_t>(std::max(1, list_->model->columns)));
  list_->model->rows.push_back(std::move(cells));
  lastIndex_ = static_cast<int32_t>(list_->model->rows.size()) - 1;
  list_->model->PublishSoon();
}

void Listbox::DeleteAllRows() {
  list_->model->Reset([&] { list_->model->rows.clear(); });
  // The columns keep their widths; the texts to come widen them as needed.
  list_->cellNeeds.Clear();
  list_->measuredRows = 0;
  lastIndex_ = -1;
}

void Listbox::RemoveRow(int32_t row) {
  list_->Checked(row, 0);
  list_->model->Remove(row);
  if (static_cast<size_t>(row) < list_->measuredRows) --list_->measuredRows;
  lastIndex_ = std::min(lastIndex_, ListCount() - 1);
}

int32_t Listbox::ListCount() const { return static_cast<int32_t>(list_->model->rows.size()); }

std::string Listbox::Cell(int32_t row, int32_t column) const {
  const auto& cells = list_->model->rows[list_->Checked(row, column)];
  return static_cast<size_t>(column) < cells.size() ? cells[static_cast<size_t>(column)] : "";
}

void Listbox::SetCell(int32_t row, int32_t column, const std::string& text) {
  auto& cells = list_->model->rows[list_->Checked(row, column)];
  if (cells.size() <= static_cast<size_t>(column)) cells.resize(static_cast<size_t>(column) + 1);
  cells[static_cast<size_t>(column)] = text;
  // A row not measured yet is measured with the rest of its batch.
  if (static_cast<size_t>(row) < list_->measuredRows && list_->cellNeeds.Take(static_cast<size_t>(column), text)) {
    list_->FitSoon();
  }
  if (row < list_->model->published) {
    const QModelIndex index = list_->model->index(row, column);
    emit list_->model->dataChanged(index, index);
  }
}

int32_t Listbox::ListIndex() const {
  const auto rows = list_->view->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}

void Listbox::SetListIndex(int32_t row) {
  list_->Publish();
  if (row < 0 || row >= ListCount()) {
    list_->view->clearSelection();
    return;
  }
  list_->view->selectRow(row);
}

bool Listbox::Selected(int32_t row) const {
  return row >= 0 && row < list_->model->published && list_->view->selectionModel()->isRowSelected(row);
}

int32_t Listbox::ScrollPosition() const {
  const int row = list_->view->rowAt(0);
  return row < 0 ? 0 : row;
}

void Listbox::SetScrollPosition(int32_t row) {
  list_->Publish();
  if (row < 0 || row >= ListCount()) return;
  list_->view->doItemsLayout();  // the scroll range must know of rows added this turn
  list_->view->scrollTo(list_->model->index(row, 0), QAbstractItemView::PositionAtTop);
}

void Listbox::InvalidateCell(int32_t row, int32_t column) {
  QTableView* view = list_->view;
  if (row < 0 || column < 0) {
    view->viewport()->update();
  } else if (row < list_->model->published && column < list_->model->columns) {
    view->update(list_->model->index(row, column));
  }
}

int32_t Listbox::RowFromXY(int32_t x, int32_t y) const {
  list_->Publish();
  const QPoint p = list_->view->viewport()->mapFrom(list_->view, QPoint(x, y));
  const QModelIndex index = list_->view->indexAt(p);
  return index.isValid() ? index.row() : -1;
}

int32_t Listbox::ColumnFromXY(int32_t x, int32_t y) const {
  list_->Publish();
  const QPoint p = list_->view->viewport()->mapFrom(list_->view, QPoint(x, y));
  const QModelIndex index = list_->view->indexAt(p);
  return index.isValid() ? index.column() : -1;
}

bool Listbox::Event_MouseDown(int32_t x, int32_t y) {
  if (Control::Event_MouseDown(x, y)) return true;
  if (!CellClick) return false;
  const QPoint p = list_->view->viewport()->mapFrom(list_->view, QPoint(x, y));
  const QModelIndex index = list_->view->indexAt(p);
  if (!index.isValid()) return false;
  const QRect cell = list_->view->visualRect(index);
  return CellClick(index.row(), index.column(), p.x() - cell.x(), p.y() - cell.y());
}

}  // namespace fw
