/*
 * Implements the Qt widgets behind the program's controls, each reading its owner control's state
 * whenever it paints, so a change in the control only needs update() to show. The text field and
 * the list cells ask for a DrawnText. They keep the stock QLineEdit or delegate drawing when that
 * text is whole, at its own size and not narrow, and otherwise draw the fitted text in a font from
 * drawnFont. The list passes cell backgrounds to the owner's onCellBackgroundPaint handler through
 * paintCellBackground, which hands it a CellGraphics whose coordinates start at the cell's corner.
 */
#include "kit/qt/widgets.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

#include "kit/qt/fonts.h"
#include "kit/qt/internal.h"

namespace kit::detail {

namespace {

// The graphics of one cell: coordinates from the cell's top-left corner,
// drawing clipped to the cell.
class CellGraphics : public Graphics {
 public:
  // Holds the painter by reference, so it lives only for one handler call inside
  // paintCellBackground; drawing colour starts black until setForeColor.
  CellGraphics(QPainter& painter, const QRect& cell) : painter_(painter), cell_(cell) {}
  void setForeColor(Colour c) override { colour_ = qc(c); }
  int width() const override { return cell_.width(); }
  int height() const override { return cell_.height(); }
  // Shifts by the cell's origin, e.g. a cell at (0,40) and fillRect(2,3,10,5) fill from (2,43);
  // the clip is set by paintCellBackground.
  void fillRect(int x, int y, int w, int h) override {
    painter_.fillRect(QRect(cell_.x() + x, cell_.y() + y, w, h), colour_);
  }
  void drawLine(int x1, int y1, int x2, int y2) override {
    // The pen is set on each call, so a colour changed between lines takes effect.
    painter_.setPen(QPen(colour_, 1));
    painter_.drawLine(cell_.x() + x1, cell_.y() + y1, cell_.x() + x2, cell_.y() + y2);
  }

 private:
  QPainter& painter_;
  QRect cell_;
  QColor colour_ = Qt::black;
};

}  // namespace

// Checking this button leaves its sibling radio buttons as they are; nextCheckState makes a click
// only ever check it.
RadioWidget::RadioWidget(QWidget* parent) : QRadioButton(parent) { setAutoExclusive(false); }

FieldWidget::FieldWidget(QWidget* parent) : QLineEdit(parent) {}

QRect FieldWidget::textArea() const {
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  // One pixel in from each side of the contents, e.g. 100 pixels wide gives 98.
  return style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).adjusted(1, 0, -1, 0);
}

QRect FieldWidget::ownTextArea() const {
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
  // The line edit keeps two pixels free on each side of its text.
  constexpr int kTextMargin = 2;
  // Text margins first, then two pixels each side, e.g. 100 pixels with no margins gives 96.
  return contents.marginsRemoved(textMargins()).adjusted(kTextMargin, 0, -kTextMargin, 0);
}

void FieldWidget::paintEvent(QPaintEvent* event) {
  // A field without a control, one being edited, or one in password or no-echo mode keeps the
  // stock drawing with its own cursor.
  if (!owner || editing() || echoMode() != QLineEdit::Normal) return QLineEdit::paintEvent(event);
  const DrawnText& drawn = owner->drawn();
  // What fits the line edit's own text area it draws itself.
  if (drawn.whole && drawn.pixelSize == drawn.ownSize && !drawn.narrow &&
      fontMetrics().horizontalAdvance(text()) <= ownTextArea().width())
    return QLineEdit::paintEvent(event);
  // From here the style draws the frame and the text is drawn by hand in textArea, which is wider
  // than ownTextArea by one pixel and the text margins on each side.
  QPainter p(this);
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
  const QRect area = textArea();
  p.setFont(drawnFont(font(), drawn.pixelSize, drawn.narrow));
  p.setPen(palette().color(isEnabled() ? QPalette::Normal : QPalette::Disabled, QPalette::Text));
  p.setClipRect(area);
  const QString text = qs(drawn.text);
  // In a right-to-left layout a leading alignment becomes right; only the horizontal part is kept
  // and the text is always centred vertically.
  const Qt::Alignment horizontal = QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
  QRect bounds;
  // bounds receives where the text landed, which places the insertion point below.
  p.drawText(area, static_cast<int>(horizontal | Qt::AlignVCenter), text, &bounds);
  if (hasFocus()) {
    // The insertion point, where typing goes on: before or after the text.
    const int x = cursorPosition() == 0 ? bounds.left() : std::min(bounds.right() + 1, area.right());
    p.fillRect(QRect(x, bounds.top(), 1, bounds.height()), palette().color(QPalette::Text));
  }
}

void FieldWidget::focusInEvent(QFocusEvent* event) {
  // Gaining the focus counts as touched, so editing() holds until setTouched(false) is called.
  touched_ = true;
  QLineEdit::focusInEvent(event);
}

void FieldWidget::focusOutEvent(QFocusEvent* event) {
  // Repainted at once so the fitted drawing replaces the stock one.
  touched_ = false;
  QLineEdit::focusOutEvent(event);
  update();
}

void FieldWidget::keyPressEvent(QKeyEvent* event) {
  // Typing or clicking marks the field touched again even after code cleared it, and the repaint
  // switches to the stock drawing.
  touched_ = true;
  QLineEdit::keyPressEvent(event);
  update();
}

void FieldWidget::mousePressEvent(QMouseEvent* event) {
  touched_ = true;
  QLineEdit::mousePressEvent(event);
  update();
}

void LabelWidget::paintEvent(QPaintEvent* event) {
  // Runs on every paint before QLabel draws, so what showOn sets on the label shows in this same
  // paint.
  owner_.showOn(*this);
  QLabel::paintEvent(event);
}

void CanvasWidget::paintEvent(QPaintEvent*) {
  // backdrop() reads a requested picture on its first call, so the first paint loads it; without a
  // picture nothing is painted.
  if (!owner.backdrop()) return;
  QPainter p(this);
  p.drawImage(0, 0, owner.backdrop()->data().drawn());
}

void RectangleWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // A negative border width counts as 0. Bottom-right strips are drawn last and win at the other
  // two corners, e.g. w 10, h 6, b 1 colours (9,0) and (0,5) bottom-right.
  const int w = width(), h = height(), b = std::max(owner.borderWidth(), 0);
  const Rectangle::Colours colours = owner.drawnColours();
  p.fillRect(rect(), qc(colours.fill));
  if (b == 0) return;
  const QColor tl = qc(colours.topLeft), br = qc(colours.bottomRight);
  p.fillRect(QRect(0, 0, w, b), tl);
  p.fillRect(QRect(0, 0, b, h), tl);
  p.fillRect(QRect(0, h - b, w, b), br);
  p.fillRect(QRect(w - b, 0, b, h), br);
}

LineWidget::LineWidget(Line& owner, QWidget* parent) : OwnedWidget(owner, parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // A width of 0 or less is drawn 1 wide; flat caps end the line exactly at its end points.
  QPen pen(qc(owner.drawnColour()), std::max(owner.borderWidth(), 1));
  pen.setCapStyle(Qt::FlatCap);
  p.setPen(pen);
  // The pen is centred on the end points; half its width lies before them,
  // so the line moves in by that half to show whole inside its bounds.
  const int half = std::max(owner.borderWidth(), 1) / 2;
  // With width 3 half is 1, so an end point at the control's left edge is drawn at x 1 and its pen
  // covers x 0 to 2.
  const int ox = owner.left() - half, oy = owner.top() - half;
  p.drawLine(owner.x1() - ox, owner.y1() - oy, owner.x2() - ox, owner.y2() - oy);
}

void UpDownWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The lower half takes the odd row, e.g. height 21 gives 10 and 11.
  const int half = height() / 2;
  const QRect halves[2] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
  for (int i = 0; i < 2; ++i) {
    QStyleOptionButton button;
    button.initFrom(this);
    button.rect = halves[i];
    if ((i == 0 && pressed_ == 1) || (i == 1 && pressed_ == -1)) button.state |= QStyle::State_Sunken;
    else button.state |= QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &p, this);
    QStyleOption arrow;
    arrow.initFrom(this);
    arrow.rect = halves[i].adjusted(2, 2, -2, -2);
    style()->drawPrimitive(i == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, &arrow, &p, this);
  }
}

void UpDownWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // The same split as the painting, so the half that sinks is the half that was pressed.
  pressed_ = event->position().y() < height() / 2 ? 1 : -1;
  update();
}

void UpDownWidget::mouseReleaseEvent(QMouseEvent* event) {
  // The half chosen at the press decides the event wherever inside the widget the button is let
  // go; a release outside only clears the pressed look.
  const int which = pressed_;
  pressed_ = 0;
  update();
  if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
  if (which == 1) owner.pressUp();
  else if (which == -1) owner.pressDown();
}

ListWidget::ListWidget(QWidget* parent) : QTableWidget(0, 1, parent) {
  // The delegate is parented to the list, which deletes it.
  setItemDelegate(new CellDelegate(this));
  verticalHeader()->hide();
  horizontalHeader()->setStretchLastSection(true);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab moves the focus on to the next control, never along the rows.
  setTabKeyNavigation(false);
  setShowGrid(false);
  setWordWrap(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalHeaderItem(0, new QTableWidgetItem(QString()));
}

bool ListWidget::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip || !owner) return QTableWidget::viewportEvent(event);
  // A row drawn shortened shows its whole text as the tooltip.
  auto* help = static_cast<QHelpEvent*>(event);
  const QModelIndex index = indexAt(help->pos());
  // A whole cell, or none under the pointer, shows the control's own tooltip.
  std::string tip = owner->toolTip();
  if (index.isValid()) {
    const QString text = index.data().toString();
    if (!static_cast<CellDelegate*>(itemDelegate())->drawnCell(text, visualRect(index).width()).whole)
      tip = wholeTextTip(ss(text), tip);
  }
  showToolTip(tip, help->globalPos(), viewport());
  // Handled here in every case, so the view's own item tooltip never shows.
  return true;
}

void ListWidget::paintEvent(QPaintEvent* event) {
  QTableWidget::paintEvent(event);
  if (!owner || !owner->onCellBackgroundPaint) return;
  // The rows below the last item are striped like the others.
  const int rowHeight = verticalHeader()->defaultSectionSize();
  const int rows = rowCount();
  int y = rows > 0 ? rowViewportPosition(rows - 1) + this->rowHeight(rows - 1) : 0;
  QPainter p(viewport());
  for (int r = rows; y < viewport()->height(); ++r, y += rowHeight)
    paintCellBackground(*owner, p, QRect(0, y, viewport()->width(), rowHeight), r, 0);
}

CellDelegate::CellDelegate(ListWidget* list) : QStyledItemDelegate(list), list_(list) {}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  // The handler paints first; the stock delegate then draws selection and text over it.
  if (list_->owner) paintCellBackground(*list_->owner, *painter, option.rect, index.row(), index.column());
  QStyledItemDelegate::paint(painter, option, index);
}

DrawnText CellDelegate::drawnCell(const QString& text, int cellWidth) const {
  // The item view keeps a margin beside the text on each side.
  const int margin = list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1;
  const TextStyle style = list_->owner ? list_->owner->textStyle() : TextStyle{};
  return drawnLineOn(ss(text), cellWidth - 2 * margin, style, list_->viewport());
}

void CellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  // Empty text, no control or no width keep the stock text and font.
  if (!list_->owner || option->text.isEmpty() || option->rect.width() <= 0) return;
  const DrawnText drawn = drawnCell(option->text, option->rect.width());
  // Otherwise the fitted text and font replace them, so the stock painting draws the shortened or
  // smaller text.
  if (drawn.whole && drawn.pixelSize == drawn.ownSize && !drawn.narrow) return;
  option->text = qs(drawn.text);
  option->font = drawnFont(option->font, drawn.pixelSize, drawn.narrow);
}

bool paintCellBackground(Listbox& list, QPainter& painter, const QRect& cell, int row, int column) {
  if (!list.onCellBackgroundPaint) return false;
  // save and restore keep the clip and any pen the handler sets from reaching the rest of the
  // view.
  painter.save();
  painter.setClipRect(cell);
  CellGraphics g(painter, cell);
  const bool result = list.onCellBackgroundPaint(g, row, column);
  painter.restore();
  return result;
}

}  // namespace kit::detail
