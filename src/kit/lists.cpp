// The kinds that choose among rows or pages: popup menus, list boxes and
// the tab control.
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableWidget>

#include "kit/lists.h"
#include "kit/qt/controlhelpers.h"
#include "kit/qt/widgets.h"

namespace kit {

// ---------------------------------------------------------------- TabPanel
// The tab control is made at once (Window::create): the window's pages hang on
// it, so its readers find its widget made.

QWidget* TabPanel::makeWidget(QWidget* parent) { return new QTabWidget(parent); }

// Reads widget_ directly and never creates the widget; value, tabCount, caption and text all go
// through it.
const QTabWidget& TabPanel::tabs() const { return *static_cast<const QTabWidget*>(widget_); }
int TabPanel::value() const { return tabs().currentIndex(); }
void TabPanel::setValue(int index) { static_cast<QTabWidget*>(widget())->setCurrentIndex(index); }
int TabPanel::tabCount() const { return tabs().count(); }
// With no tabs currentIndex is -1 and the caption is empty, so text() is empty.
std::string TabPanel::caption(int index) const { return ss(tabs().tabText(index)); }
std::string TabPanel::text() const { return caption(value()); }

void TabPanel::apply(const LayoutEntry& e) {
  auto* tabs = static_cast<QTabWidget*>(widget());
  // Deleting a page takes its tab out of the QTabWidget, which is what ends the loop; each line
  // then becomes an empty page with that caption, and no index change is reported.
  if (entryKey(e.name) == entryKey("TabDefinition")) {
    const QSignalBlocker block(tabs);
    while (tabs->count() > 0) delete tabs->widget(0);
    for (const auto& caption : lines(textOf(e))) tabs->addTab(new QWidget, qs(caption));
  } else if (entryKey(e.name) == entryKey("Value")) {
    setValue(intOf(e));
  } else if (entryKey(e.name) == entryKey("SmallTabs")) {
    // one tab size on every platform
  } else {
    Control::apply(e);
  }

}

// ---------------------------------------------------------------- RowList

void RowList::addRow(const std::string& text) {
  // rows_ is the record of the rows; the widget only mirrors it, and a widget made later gets all
  // of rows_ in syncWidget.
  rows_.push_back(text);
  if (widget_) widgetAddRow(text);
}

// Change is raised only if a row was selected, and only after everything is empty, so a handler
// calling text() gets an empty string.
void RowList::deleteAllRows() {
  const bool hadSelection = listIndex_ >= 0;
  rows_.clear();
  if (widget_) widgetDeleteAllRows();
  listIndex_ = -1;
  if (hadSelection) raise(Event::Change);
}

std::string RowList::row(int index) const {
  // Any index out of range, -1 included, gives an empty string.
  if (index < 0 || index >= rowCount()) return {};
  return rows_[static_cast<size_t>(index)];
}

std::string RowList::text() const { return row(listIndex_); }

void RowList::setListIndex(int index) {
  // Valid indexes are -1 (none) to rowCount()-1; e.g. with 3 rows, 3 is ignored silently. Setting
  // the current index again raises nothing.
  if (index < -1 || index >= rowCount()) return;
  if (index == listIndex_) return;
  listIndex_ = index;
  if (widget_) showSelection();
  raise(Event::Change);
}

// The widget already shows the choice, so only the index is stored and Change raised.
void RowList::userSelected(int index) {
  if (index == listIndex_) return;
  listIndex_ = index;
  raise(Event::Change);
}

void RowList::apply(const LayoutEntry& e) {
  const std::uint32_t key = entryKey(e.name);
  // Each line becomes a row; then the index kept from ListIndex (0 unless set) is selected if no
  // row is selected yet. E.g. ListIndex 2 read before rows a, b, c selects c once they arrive;
  // ListIndex -1 selects none.
  if (key == entryKey("InitialValue")) {
    if (!textOf(e).empty())
      for (const auto& r : lines(textOf(e))) addRow(r);
    if (rowCount() > 0 && listIndex_ < 0 && initialIndex_ >= 0 && initialIndex_ < rowCount()) {
      listIndex_ = -1;
      setListIndex(initialIndex_);
    }
  } else if (key == entryKey("ListIndex")) {
    initialIndex_ = intOf(e);
    if (rowCount() > 0) setListIndex(initialIndex_);
  } else {
    Control::apply(e);
  }
}

// ---------------------------------------------------------------- PopupMenu

QWidget* PopupMenu::makeWidget(QWidget* parent) {
  auto* w = new QComboBox(parent);
  // Widget updates made by the code run under QSignalBlocker, so only the user's picks reach
  // userSelected.
  QObject::connect(w, &QComboBox::currentIndexChanged, w, [this](int i) { userSelected(i); });
  return w;
}

void PopupMenu::syncWidget() {
  Control::syncWidget();
  {
    auto* combo = static_cast<QComboBox*>(widget_);
    const QSignalBlocker block(combo);
    // Adding to an empty combo makes its first item current; showSelection then restores
    // listIndex_, which may be -1.
    for (const auto& r : rows_) combo->addItem(qs(r));
  }
  showSelection();
}

void PopupMenu::widgetAddRow(const std::string& text) {
  auto* combo = static_cast<QComboBox*>(widget_);
  const QSignalBlocker block(combo);
  combo->addItem(qs(text));
  // Undoes the combo's choice of its first added item, so an unselected list stays unselected.
  if (listIndex_ < 0) combo->setCurrentIndex(-1);
}

void PopupMenu::widgetDeleteAllRows() {
  auto* combo = static_cast<QComboBox*>(widget_);
  const QSignalBlocker block(combo);
  // The combo's move to index -1 goes unreported; deleteAllRows raises Change itself.
  combo->clear();
}

void PopupMenu::showSelection() {
  auto* combo = static_cast<QComboBox*>(widget_);
  const QSignalBlocker block(combo);
  combo->setCurrentIndex(listIndex_);
}

// ---------------------------------------------------------------- Listbox

namespace {

QTableWidgetItem* listItem(const std::string& text) {
  auto* item = new QTableWidgetItem(qs(text));
  // Without ItemIsEditable a row can be selected but not edited.
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

// On gives a scroll bar as needed, off gives none; a bar is never always shown.
Qt::ScrollBarPolicy scrollBar(bool on) { return on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff; }
QFrame::Shape frameShape(bool border) { return border ? QFrame::StyledPanel : QFrame::NoFrame; }

}  // namespace

QWidget* Listbox::makeWidget(QWidget* parent) {
  auto* w = new detail::ListWidget(parent);
  w->owner = this;
  QObject::connect(w, &QTableWidget::itemSelectionChanged, w, [this, w] {
    const auto rows = w->selectionModel()->selectedRows();
    userSelected(rows.isEmpty() ? -1 : rows.first().row());
  });
  return w;
}

void Listbox::syncWidget() {
  Control::syncWidget();
  {
    auto* table = static_cast<QTableWidget*>(widget_);
    const QSignalBlocker block(table);
    table->setRowCount(static_cast<int>(rows_.size()));
    for (size_t i = 0; i < rows_.size(); ++i) table->setItem(static_cast<int>(i), 0, listItem(rows_[i]));
    // An empty heading leaves the header item alone; whether the header shows depends on
    // hasHeading_ only.
    if (!heading_.empty()) table->setHorizontalHeaderItem(0, new QTableWidgetItem(qs(heading_)));
    table->horizontalHeader()->setVisible(hasHeading_);
    table->setVerticalScrollBarPolicy(scrollBar(verticalScroll_));
    table->setHorizontalScrollBarPolicy(scrollBar(horizontalScroll_));
    table->setFrameShape(frameShape(border_));
  }
  showSelection();
}

void Listbox::widgetAddRow(const std::string& text) {
  auto* table = static_cast<QTableWidget*>(widget_);
  const QSignalBlocker block(table);
  const int r = table->rowCount();
  table->insertRow(r);
  table->setItem(r, 0, listItem(text));
}

void Listbox::widgetDeleteAllRows() {
  auto* table = static_cast<QTableWidget*>(widget_);
  const QSignalBlocker block(table);
  // The table and its selection model are both silenced, so dropping the selected row reaches no
  // userSelected.
  const QSignalBlocker blockSelection(table->selectionModel());
  table->setRowCount(0);
}

void Listbox::showSelection() {
  auto* table = static_cast<QTableWidget*>(widget_);
  const QSignalBlocker block(table);
  const QSignalBlocker blockSelection(table->selectionModel());
  // Blocked selection-model signals also keep the view from repainting, hence the explicit update.
  if (listIndex_ < 0) table->clearSelection();
  else table->selectRow(listIndex_);
  table->viewport()->update();
}

DrawnText Listbox::drawing() {
  // Otherwise the cell delegate draws the selected row's text at column 0's current width.
  if (listIndex() < 0) return Control::drawing();
  auto* list = static_cast<detail::ListWidget*>(widget());
  return static_cast<detail::CellDelegate*>(list->itemDelegate())->drawnCell(qs(text()), list->columnWidth(0));
}

void Listbox::setHeading(int column, const std::string& text) {
  // Kept in heading_ so syncWidget sets it on a widget made later.
  if (column != 0) return;
  heading_ = text;
  if (widget_) static_cast<QTableWidget*>(widget_)->setHorizontalHeaderItem(0, new QTableWidgetItem(qs(text)));
}

void Listbox::themeColoursOfParts(bool ownText) {
  // The heading is drawn on the theme's button colour, in the theme's text
  // colour, also where the rows have colours of the program's own.
  QWidget* heading = static_cast<QTableWidget*>(widget_)->horizontalHeader();
  const QPalette theme = QApplication::palette(heading);
  const auto themed = [&](QPalette::ColorRole role) {
    // With ownText each role is pinned to the theme colour; otherwise each role gets nullopt.
    return ownText ? std::optional(colourOf(theme.color(role))) : std::nullopt;
  };
  setOwnColours(heading, {{QPalette::WindowText, themed(QPalette::WindowText)},
                          {QPalette::Text, themed(QPalette::Text)},
                          {QPalette::ButtonText, themed(QPalette::ButtonText)}});
}

void Listbox::applyFont() {
  Control::applyFont();
  if (auto* table = static_cast<QTableWidget*>(widget_)) {
    // Runs after Control::applyFont, so the metrics are the new font's; e.g. a 16-pixel font gives
    // 20-pixel rows.
    const int rowHeight = table->fontMetrics().height() + 4;
    table->verticalHeader()->setDefaultSectionSize(rowHeight);
  }
}

void Listbox::apply(const LayoutEntry& e) {
  auto* table = static_cast<QTableWidget*>(widget_);
  // entryKey serves as case labels, so it is constexpr. Each value is stored so syncWidget applies
  // it to a widget made later; other names go to RowList::apply.
  switch (entryKey(e.name)) {
    case entryKey("HasHeading"):
      hasHeading_ = boolOf(e);
      if (table) table->horizontalHeader()->setVisible(hasHeading_);
      break;
    case entryKey("ScrollBarVertical"):
      verticalScroll_ = boolOf(e);
      if (table) table->setVerticalScrollBarPolicy(scrollBar(verticalScroll_));
      break;
    case entryKey("ScrollbarHorizontal"):
      horizontalScroll_ = boolOf(e);
      if (table) table->setHorizontalScrollBarPolicy(scrollBar(horizontalScroll_));
      break;
    case entryKey("Border"):
      border_ = boolOf(e);
      if (table) table->setFrameShape(frameShape(border_));
      break;
    default: RowList::apply(e);
  }
}

}  // namespace kit
