#include "framework/gui/Listbox.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <deque>

#include "framework/core/RuntimeException.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/UnhandledException.h"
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

  void Publish() const { model->Publish(); }
  // Each column gets an equal part of the list's width; the last one
  // stretches over what the others leave, which is less than its part
  // while a vertical scroll bar takes room.
  void ShareWidth(int32_t width) const {
    const int columns = model->columns;
    if (columns <= 0) return;
    QHeaderView* header = view->horizontalHeader();
    const int each = std::max(header->minimumSectionSize(), width / columns);
    header->setStretchLastSection(false);
    for (int c = 0; c + 1 < columns; ++c) header->resizeSection(c, each);
    // The size the last column has when stretching starts is its least.
    header->resizeSection(columns - 1, header->minimumSectionSize());
    header->setStretchLastSection(true);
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
  view->viewport()->installEventFilter(Impl().events.get());
  view->viewport()->setMouseTracking(true);
  QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, view, [this] {
    Guarded(Describe("Change"), [this] {
      if (Change) Change();
    });
  });
}

Listbox::~Listbox() {
  if (Impl().widget) list_->view->viewport()->removeEventFilter(Impl().events.get());
}

int32_t Listbox::ColumnCount() const { return list_->model->columns; }

void Listbox::SetColumnCount(int32_t count) {
  count = std::max(0, count);
  list_->model->Reset([&] {
    list_->model->columns = count;
    list_->model->headings.resize(static_cast<size_t>(std::max(1, count)));
  });
  list_->ShareWidth(Width());
}

void Listbox::Resized() { list_->ShareWidth(Width()); }

std::string Listbox::Heading(int32_t column) const {
  const auto& headings = list_->model->headings;
  return column >= 0 && static_cast<size_t>(column) < headings.size() ? headings[static_cast<size_t>(column)] : "";
}

void Listbox::SetHeading(int32_t column, const std::string& text) {
  if (column < 0 || column >= list_->model->columns) throw OutOfBoundsException("Heading " + std::to_string(column));
  list_->model->headings[static_cast<size_t>(column)] = text;
  emit list_->model->headerDataChanged(Qt::Horizontal, column, column);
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
  lastIndex_ = -1;
}

void Listbox::RemoveRow(int32_t row) {
  list_->Checked(row, 0);
  list_->model->Remove(row);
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
