// The kinds that choose among rows or pages: the tab control, popup menus
// and list boxes, and the graphics a list cell's background is painted with.
// kit/controls.h has the rules every kind follows; include that.
#pragma once

#include <string>
#include <vector>

#include "kit/control.h"

class QTabWidget;

namespace kit {

class TabPanel : public Control {
 public:
  // The selected tab, counted from 0.
  int value() const;
  void setValue(int index);
  int tabCount() const;
  std::string caption(int index) const;
  std::string text() const override;
  void apply(const LayoutEntry& entry) override;
  Surface textSurface() const override { return Surface::Button; }  // its tabs' captions

 private:
  using Control::Control;
  QWidget* makeWidget(QWidget* parent) override;
  const QTabWidget& tabs() const;
  friend class Window;
};

// PopupMenu and Listbox: rows of text, at most one selected. Each kind
// keeps its widget showing the rows and the selection.
class RowList : public Control {
 public:
  void addRow(const std::string& text);
  void deleteAllRows();
  int rowCount() const { return static_cast<int>(rows_.size()); }
  std::string row(int index) const;  // a popup's row, a list's cell of column 0
  std::string cell(int row, int column) const { return column == 0 ? this->row(row) : std::string(); }
  // The selected row, -1 for none.
  int listIndex() const { return listIndex_; }
  // Raises Change when the selection changes.
  void setListIndex(int index);
  std::string text() const override;
  void apply(const LayoutEntry& entry) override;

  // Framework use: the user selected a row.
  void userSelected(int index);

 protected:
  using Control::Control;
  // The widget's side of the rows and the selection: each shows the change
  // without telling anyone.
  virtual void widgetAddRow(const std::string& text) = 0;
  virtual void widgetDeleteAllRows() = 0;
  virtual void showSelection() = 0;

  std::vector<std::string> rows_;
  int listIndex_ = -1;

 private:
  int initialIndex_ = 0;
};

// A popup menu: its rows in a drop-down, the selected one shown.
class PopupMenu : public RowList {
 public:
  Surface textSurface() const override { return Surface::Button; }

 private:
  using RowList::RowList;
  QWidget* makeWidget(QWidget* parent) override;
  void syncWidget() override;
  void widgetAddRow(const std::string& text) override;
  void widgetDeleteAllRows() override;
  void showSelection() override;
  friend class Window;
};

// A list box: one column of rows under a heading, whose cell backgrounds
// the program may paint.
class Listbox : public RowList {
 public:
  // Draws its selected row as kit/fitting.h says.
  DrawnText drawing() override;
  void apply(const LayoutEntry& entry) override;

  // The heading of column 0.
  void setHeading(int column, const std::string& text);
  std::string heading() const { return heading_; }
  // Its rows: the program's own colours where it paints their backgrounds.
  Surface textSurface() const override { return onCellBackgroundPaint ? Surface::Own : Surface::Field; }

 private:
  using RowList::RowList;
  QWidget* makeWidget(QWidget* parent) override;
  void syncWidget() override;
  void applyFont() override;
  void themeColoursOfParts(bool ownText) override;
  void widgetAddRow(const std::string& text) override;
  void widgetDeleteAllRows() override;
  void showSelection() override;
  std::string heading_;
  bool hasHeading_ = true, verticalScroll_ = false, horizontalScroll_ = false, border_ = true;
  friend class Window;
};

// The graphics of one list cell, handed to a CellBackgroundPaint handler.
// Its origin is the cell's top-left corner.
class Graphics {
 public:
  virtual ~Graphics() = default;
  virtual void setForeColor(Colour c) = 0;
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual void fillRect(int x, int y, int width, int height) = 0;
  virtual void drawLine(int x1, int y1, int x2, int y2) = 0;
};

}  // namespace kit
