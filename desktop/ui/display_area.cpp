// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/ui/display_area.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "core/state/fatal_error.h"
#include "desktop/ui/template_dialog.h"

namespace valtoria {

namespace {

// Paints marked texts into named rectangles and keeps two records of them: the pixels in a backing
// image and the plain text, role and label in a list of cells. A painting runs the core painter
// against a surface on that image, asks for a repaint of the touched area, then updates the cells
// and tells screen readers what changed. The accessible classes read those same cells by id when
// they are queried. Rectangles must be named before they are painted. Layout units become widget
// pixels through one scale taken from the dialog, while the outline is drawn at paint time and
// never enters the image.
QRect ToQRect(const DeviceRect& r) {
  return QRect(r.left, r.top, r.Width(), r.Height());
}

// A rectangle of the layout at the display's scale: the smallest one of whole pixels holding it.
QRect Scaled(const QRect& r, double scale) {
  // Rounds outward: with x 3, width 5 and scale 1.5 the span 4.5 to 12 becomes 4 to 12, so a
  // repaint of it misses no partly covered pixel.
  return QRectF(r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale)
      .toAlignedRect();
}

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A font size in points as pixels at 96 dots per inch, as the dialog fonts are sized: the
// rectangles are given in pixels laid out for that, and a screen of another resolution or
// scale keeps texts, scripts and rectangles in proportion.
int PointsToPixels(double points) {
  // 9 points give 12 pixels. The floor of 1 is there because QFont does not accept a pixel size of
  // zero.
  return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0)));
}

// Carries a QFont through the core painter's font type. The surface casts back to this class
// without a check, so a font passed to it must be one it created, or null for the entry font.
class QtFont : public SurfaceFont {
 public:
  explicit QtFont(const QFont& f) : font(f) {}
  QFont font;
};

// Paints into the display's backing image for one call of the painter, and notes the area
// it touched so that only that is shown again.
class QtTextSurface : public TextSurface {
 public:
  QtTextSurface(QImage& image, const QFont& entry) : painter_(&image), entry_(entry) {
    painter_.setFont(entry_);
  }

  QRect Touched() const { return touched_; }

  std::optional<FontSize> SizeOf(const SurfaceFont* font) override {
    // Height and average width are the same pair that CreateFont takes, so a caller can read a
    // font's size, change it and ask for a font of the new one.
    const QFontMetrics fm(font != nullptr ? static_cast<const QtFont*>(font)->font : entry_);
    return FontSize{fm.height(), fm.averageCharWidth()};
  }

  std::unique_ptr<SurfaceFont> CreatePointFont(int tenths, std::string_view face) override {
    // No machine has the face the screens ask for; it resolves to the dialogs' face.
    QFont font(face == "New Font" ? QString::fromLatin1(kDialogFace) : ToQString(face));
    font.setStyleHint(QFont::SansSerif);
    // The size comes in tenths of a point: 90 is 9 points, hence 12 pixels.
    font.setPixelSize(PointsToPixels(tenths / 10.0));
    return std::make_unique<QtFont>(font);
  }

  std::unique_ptr<SurfaceFont> CreateFont(const SurfaceFont* base, const FontSize& size) override {
    // The base font's face at the pixel size that gives that cell height, stretched to the
    // average width if one is asked for.
    QFont font = base != nullptr ? static_cast<const QtFont*>(base)->font : entry_;
    // Cell height and pixel size differ by a factor that depends on the face, so it is measured on
    // a large probe, where rounding matters little. If 100 pixels give a cell of 120, the factor
    // is 1.2 and a wanted height of 18 needs 15 pixels.
    QFont probe = font;
    probe.setPixelSize(kProbePixels);
    const double cell_per_pixel = QFontMetricsF(probe).height() / kProbePixels;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size.height / cell_per_pixel))));
    if (size.width > 0) {
      // Measured after the pixel size is set, since the stretch is a percentage of the width at
      // that size: a natural average of 8 and a wanted 6 give 75. The clamp is the range QFont
      // accepts.
      const double natural = QFontMetricsF(font).averageCharWidth();
      if (natural > 0) {
        font.setStretch(
            std::clamp(static_cast<int>(std::lround(100.0 * size.width / natural)), 1, 4000));
      }
    }
    return std::make_unique<QtFont>(font);
  }

  void SelectFont(const SurfaceFont* font) override {
    painter_.setFont(font != nullptr ? static_cast<const QtFont*>(font)->font : entry_);
  }

  TextExtent MeasureText(std::string_view text) override {
    const QFontMetrics fm = painter_.fontMetrics();
    // The width is the advance, where the next run starts, and not the extent of the ink, which
    // may reach further.
    return {fm.horizontalAdvance(ToQString(text)), fm.height()};
  }

  void FillRect(const DeviceRect& rect, Backdrop backdrop) override {
    const QRect r = ToQRect(rect);
    // A clip set by an earlier DrawText stays on the painter and would cut this fill short.
    painter_.setClipping(false);
    painter_.fillRect(r, ToQColor(CurrentPalette().Back(backdrop)));
    touched_ |= r;
  }

  void DrawRule(const DeviceRect& bar, const RunStyle& style) override {
    QRect r = ToQRect(bar);
    // Clipped by cutting the rectangle itself, so the painter needs no clip and the touched area
    // comes out exact.
    if (style.clip) r &= ToQRect(*style.clip);
    painter_.setClipping(false);
    painter_.fillRect(r, ToQColor(CurrentPalette().Text(style.role, style.backdrop)));
    touched_ |= r;
  }

  void DrawText(int x, int y_bottom, std::string_view text, const RunStyle& style) override {
    const QString q = ToQString(text);
    const QFontMetrics fm = painter_.fontMetrics();
    // The caller gives the bottom of the text cell. With a height of 16 and y_bottom 100 the cell
    // starts at 84, and the margin below is 4 on each side.
    const QRect cell(x, y_bottom - fm.height(), fm.horizontalAdvance(q), fm.height());
    // Glyphs may reach outside their cell (italics, accents); count a margin as touched.
    QRect ink = cell.adjusted(-fm.height() / 4, -fm.height() / 4, fm.height() / 4, fm.height() / 4);
    if (style.clip) {
      const QRect clip = ToQRect(*style.clip);
      painter_.setClipRect(clip);
      ink &= clip;
    } else {
      painter_.setClipping(false);
    }
    painter_.setPen(ToQColor(CurrentPalette().Text(style.role, style.backdrop)));
    // Qt places text by its baseline, which lies the descent above the cell's bottom: y_bottom 100
    // and a descent of 3 draw at 97.
    painter_.drawText(QPoint(x, y_bottom - fm.descent()), q);
    touched_ |= ink;
  }

 private:
  static constexpr int kProbePixels = 100;
  QPainter painter_;
  QFont entry_;
  QRect touched_;
};

// What a text's role adds to its rectangle's label for a screen reader: the fact a colour
// shows, in words.
QString RoleWord(TextRole role) {
  switch (role) {
    case TextRole::kFault:
      return QStringLiteral("wrong");
    case TextRole::kGiven:
      return QStringLiteral("given");
    case TextRole::kNormal:
    case TextRole::kBlank:
      break;
  }
  return QString();
}

// The frame around the field being filled: its width, and its distance outside the rectangle.
constexpr int kOutlineWidth = 3;
constexpr int kOutlineGap = 1;

}  // namespace

// What a screen reader finds inside the display area: leaves without children, whose parent is
// the display area.
class DisplayLeafAccessible : public QAccessibleInterface {
 public:
  // Qt holds these interfaces by id, apart from the widget, so the display is kept in a QPointer
  // that turns null when it is destroyed.
  explicit DisplayLeafAccessible(DisplayArea* display) : display_(display) {}

  // A leaf has no QObject behind it, which is why SetRect registers it by hand and events for it
  // are sent through the interface.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return display_ != nullptr ? display_->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(display_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}

 protected:
  QPointer<DisplayArea> display_;
};

// One named rectangle as a screen reader sees it: static text whose name is what it shows.
class DisplayCellAccessible : public DisplayLeafAccessible {
 public:
  // Keeps the rectangle's id and not a pointer to its cell, because naming another rectangle can
  // move the cells in memory. Each query looks the cell up again.
  DisplayCellAccessible(DisplayArea* display, int rect_id)
      : DisplayLeafAccessible(display), id_(rect_id) {}

  bool isValid() const override { return display_ != nullptr && display_->FindCell(id_); }

  QString text(QAccessible::Text t) const override {
    const DisplayArea::Cell* cell = display_ != nullptr ? display_->FindCell(id_) : nullptr;
    if (cell == nullptr) return QString();
    switch (t) {
      case QAccessible::Name:
      case QAccessible::Value:
        return cell->text;
      case QAccessible::Description:
        return DisplayArea::DescriptionOf(*cell);
      default:
        return QString();
    }
  }

  QRect rect() const override {
    const DisplayArea::Cell* cell = display_ != nullptr ? display_->FindCell(id_) : nullptr;
    if (cell == nullptr) return QRect();
    const QRect r = display_->ToWidget(cell->rect);
    // Qt expects screen coordinates here; only the corner is mapped, as the size is already in
    // widget pixels.
    return QRect(display_->mapToGlobal(r.topLeft()), r.size());
  }
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.readOnly = true;
    s.invisible = display_ == nullptr || !display_->isVisible();
    return s;
  }

 private:
  int id_;
};

// The display area itself: a pane whose children are its rectangles.
class DisplayAreaAccessible : public QAccessibleWidget {
 public:
  explicit DisplayAreaAccessible(DisplayArea* display)
      : QAccessibleWidget(display, QAccessible::Pane) {}

  int childCount() const override { return static_cast<int>(Display()->cells_.size()); }
  QAccessibleInterface* child(int index) const override {
    const auto& cells = Display()->cells_;
    // Children are numbered in the order their rectangles were named; an index outside the list
    // gives null.
    if (index < 0 || index >= static_cast<int>(cells.size())) return nullptr;
    return QAccessible::accessibleInterface(cells[static_cast<std::size_t>(index)].accessible_id);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto& cells = Display()->cells_;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      // Comparing pointers works because Qt returns the same registered object for an id each
      // time.
      if (QAccessible::accessibleInterface(cells[i].accessible_id) == child) {
        return static_cast<int>(i);
      }
    }
    return -1;
  }
  // Takes screen coordinates, like the leaves' rect(). Where rectangles overlap, the one named
  // first wins.
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i) {
      QAccessibleInterface* c = child(i);
      if (c != nullptr && c->rect().contains(x, y)) return c;
    }
    return nullptr;
  }

 private:
  DisplayArea* Display() const { return static_cast<DisplayArea*>(widget()); }
};

namespace {

QAccessibleInterface* DisplayAreaFactory(const QString& class_name, QObject* object) {
  // Qt offers the factory other classes too; null leaves those to the other factories.
  if (class_name == QLatin1String(DisplayArea::staticMetaObject.className()) && object != nullptr &&
      object->isWidgetType()) {
    return new DisplayAreaAccessible(static_cast<DisplayArea*>(object));
  }
  return nullptr;
}

}  // namespace

DisplayArea::DisplayArea(QWidget* dialog) : QWidget(dialog), announcer_(new Announcer(this)) {
  if (const auto* shown_at = qobject_cast<const TemplateDialog*>(dialog)) {
    // 150 percent gives a scale of 1.5; under another kind of parent it stays 1. It must be set
    // before the image is made below, because the image's pixel ratio includes it.
    scale_ = shown_at->TextPercent() / 100.0;
  }
  // The static makes the installation run once in the process, with the first display.
  static const bool factory_installed = [] {
    QAccessible::installFactory(DisplayAreaFactory);
    return true;
  }();
  (void)factory_installed;

  setObjectName(QStringLiteral("display"));
  setAccessibleName(QStringLiteral("Display"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  if (dialog != nullptr) {
    setGeometry(dialog->rect());
    // No layout sizes this widget, so it watches the dialog's resize events and follows them in
    // eventFilter.
    dialog->installEventFilter(this);
  }
  // Qt holds back the resize event of a hidden widget until it is shown, and texts may be painted
  // before that, so the image is made here.
  EnsureImageCovers(size());
  lower();
}

DisplayArea::~DisplayArea() {
  // The interfaces were registered by hand in SetRect, so they have to be taken out of Qt's table
  // by hand as well.
  for (const Cell& cell : cells_) QAccessible::deleteAccessibleInterface(cell.accessible_id);
}

// Null for an id never named. The pointer holds only until SetRect adds another rectangle, which
// may move the cells.
DisplayArea::Cell* DisplayArea::FindCell(int rect_id) {
  for (Cell& cell : cells_) {
    if (cell.id == rect_id) return &cell;
  }
  return nullptr;
}

const DisplayArea::Cell* DisplayArea::FindCell(int rect_id) const {
  return const_cast<DisplayArea*>(this)->FindCell(rect_id);
}

void DisplayArea::SetRect(int rect_id, const DeviceRect& rect, const QString& label,
                          Telling telling) {
  // A known id keeps its text, role and accessible id, so a screen reader goes on with the same
  // object.
  if (Cell* cell = FindCell(rect_id)) {
    cell->rect = rect;
    cell->label = label;
    cell->telling = telling;
    return;
  }
  Cell cell;
  cell.id = rect_id;
  cell.rect = rect;
  cell.label = label;
  cell.telling = telling;
  cell.accessible_id =
      QAccessible::registerAccessibleInterface(new DisplayCellAccessible(this, rect_id));
  cells_.push_back(std::move(cell));
}

void DisplayArea::MoveRect(int rect_id, const DeviceRect& rect) {
  if (Cell* cell = FindCell(rect_id)) {
    // The frame's place follows from the cell's rectangle, so a framed one needs a repaint both
    // where the frame was and where it goes. Pixels already in the image do not move along.
    const bool framed = outline_ == rect_id;
    if (framed) update(OutlineRect());
    cell->rect = rect;
    if (framed) update(OutlineRect());
  }
}

QRect DisplayArea::OutlineRect() const {
  const Cell* cell = outline_ ? FindCell(*outline_) : nullptr;
  if (cell == nullptr) return QRect();
  // In widget pixels: the frame grows with the text size as the cells do.
  const int out = OutlineWidth() + static_cast<int>(std::lround(kOutlineGap * scale_));
  // At scale 1 the frame reaches 3 + 1 = 4 pixels out; at 1.5 it is 5 + 2 = 7, since both halves
  // round up.
  return ToWidget(cell->rect).adjusted(-out, -out, out, out);
}

int DisplayArea::OutlineWidth() const {
  return std::max(1, static_cast<int>(std::lround(kOutlineWidth * scale_)));
}

void DisplayArea::SetOutline(std::optional<int> rect_id) {
  if (rect_id == outline_) return;
  // Asked before the change, while OutlineRect still gives the old frame; the second call covers
  // the new one.
  update(OutlineRect());
  outline_ = rect_id;
  update(OutlineRect());
}

QString DisplayArea::DescriptionOf(const Cell& cell) {
  // An empty cell gets no role word, because wiping a cell clears its text but leaves its role. A
  // fault labelled "Answer" reads "Answer, wrong" until it is wiped, then "Answer".
  const QString word = cell.text.isEmpty() ? QString() : RoleWord(cell.role);
  return word.isEmpty() ? cell.label : cell.label + QStringLiteral(", ") + word;
}

QString DisplayArea::Label(int rect_id) const {
  const Cell* cell = FindCell(rect_id);
  return cell != nullptr ? cell->label : QString();
}

DeviceRect DisplayArea::Rect(int rect_id) const {
  const Cell* cell = FindCell(rect_id);
  return cell != nullptr ? cell->rect : DeviceRect{};
}

QRect DisplayArea::ToWidget(const DeviceRect& rect) const {
  return Scaled(ToQRect(rect), scale_);
}

// Expects a control placed in the dialog's coordinates, which are also the display's, as it covers
// the dialog from its origin. Only the position changes, along one axis.
void DisplayArea::KeepClear(QWidget* control) const {
  constexpr int kSpace = 4;
  const auto* template_dialog = qobject_cast<const TemplateDialog*>(parentWidget());
  const QRect dialog = template_dialog != nullptr  ? template_dialog->InnerRect()
                       : parentWidget() != nullptr ? parentWidget()->rect()
                                                   : rect();
  const QRect at = control->geometry();
  int right_of = -1;
  int below = -1;
  for (const Cell& cell : cells_) {
    const QRect r = ToWidget(cell.rect);
    if (!r.intersects(at)) continue;
    // QRect::right() is the last column inside, hence the 1. A cell at x 10 of width 50 ends at
    // 59, so the control goes to 64 and columns 60 to 63 stay free. The largest value counts, to
    // get past all the cells it overlaps.
    right_of = std::max(right_of, r.right() + 1 + kSpace);
    below = std::max(below, r.bottom() + 1 + kSpace);
  }
  if (right_of < 0) return;
  const QRect moved_right = at.translated(right_of - at.left(), 0);
  const QRect moved_down = at.translated(0, below - at.top());
  auto clear = [&](const QRect& place) {
    if (!dialog.contains(place)) return false;
    // Checked against all cells again, since the move may land the control on one it did not touch
    // before.
    for (const Cell& cell : cells_) {
      if (ToWidget(cell.rect).intersects(place)) return false;
    }
    return true;
  };
  if (clear(moved_right)) {
    control->setGeometry(moved_right);
  } else if (clear(moved_down)) {
    control->setGeometry(moved_down);
  }
}

QString DisplayArea::TextAt(int rect_id) const {
  const Cell* cell = FindCell(rect_id);
  return cell != nullptr ? cell->text : QString();
}

TextRole DisplayArea::RoleAt(int rect_id) const {
  const Cell* cell = FindCell(rect_id);
  return cell != nullptr ? cell->role : TextRole::kNormal;
}

ColorRef DisplayArea::ColorAt(int rect_id) const {
  const Cell* cell = FindCell(rect_id);
  const Palette& palette = CurrentPalette();
  // A wiped cell still holds its last role, so an empty text has to be caught before the role is
  // asked for a colour.
  if (cell == nullptr || cell->text.isEmpty()) return palette.normal;
  return palette.Text(cell->role, cell->backdrop);
}

std::vector<int> DisplayArea::RectIds() const {
  std::vector<int> ids;
  for (const Cell& cell : cells_) ids.push_back(cell.id);
  return ids;
}

void DisplayArea::SSTextOut(int rect_id, const std::string& text, int justification,
                            Backdrop background, int mode, const TextStyle& style) {
  const Cell* cell = FindCell(rect_id);
  // The code below uses the cell without a further test and so relies on this call not returning.
  if (cell == nullptr) ReportFatalErrorF("ERROR DisplayArea::SSTextOut rectangle %d", rect_id);
  const DeviceRect rect = cell->rect;

  // The entry font: the dialog's font, at the layout's size.
  QFont entry = font();
  // A font set in pixels reports a point size of -1 and keeps the pixel size it has.
  if (entry.pointSizeF() > 0) entry.setPixelSize(PointsToPixels(entry.pointSizeF()));
  // The image enlarges what is painted by the scale, and the dialog's font is divided by it first
  // so that it is not enlarged twice: 12 points are 16 pixels, which at scale 1.5 become 11 units.
  entry.setPixelSize(std::max(1, static_cast<int>(std::lround(entry.pixelSize() / scale_))));

  QRect touched;
  {
    // The braces end the surface's painter before the image is used again; the touched area has to
    // be read while the surface lives.
    QtTextSurface surface(image_, entry);
    valtoria::SSTextOut(surface, text, rect, justification, background, mode, style);
    touched = surface.Touched();
  }
  update(Scaled(touched, scale_));

  // The record: this rectangle's new text; a filled rectangle also wipes the ones inside it.
  std::vector<CellChange> changes;
  const QString visible = QString::fromStdString(SSVisibleText(text, mode));
  for (Cell& other : cells_) {
    // Only cells wholly inside are wiped from the record; one that merely overlaps keeps its text.
    const bool inside = other.rect.left >= rect.left && other.rect.top >= rect.top &&
                        other.rect.right <= rect.right && other.rect.bottom <= rect.bottom;
    const QString text_before = other.text;
    const QString description_before = DescriptionOf(other);
    if (other.id == rect_id) {
      other.role = style.role;
      other.backdrop = background;
      other.text = visible;
    } else if ((mode & SS_OPAQUE) && inside && !other.text.isEmpty()) {
      other.text.clear();
    } else {
      continue;
    }
    // Changes are noted by comparing before and after, so painting the same text in the same role
    // again sends no change event.
    const CellChange change{other.id, other.text != text_before,
                            DescriptionOf(other) != description_before};
    if (change.name || change.description) changes.push_back(change);
  }
  // Sent after the loop, when all the cells are up to date, because a screen reader may query any
  // of them in answer.
  if (!changes.empty()) TextsChanged(changes);
  const Cell* painted = FindCell(rect_id);
  // Unlike the change events, this does not depend on a difference: the same verdict painted twice
  // is told twice. Blank text has the colour of its backdrop and shows nothing, so it is not told.
  if (painted->telling == Telling::kAtOnce && style.role != TextRole::kBlank &&
      !visible.trimmed().isEmpty()) {
    Announce(*painted);
  }
}

void DisplayArea::TextsChanged(const std::vector<CellChange>& changes) {
  // Nothing is sent, nor made to be sent, while no assistive technology listens.
  if (!QAccessible::isActive()) return;
  for (const CellChange& change : changes) {
    // Uses the lookup without a test, so the ids must belong to named rectangles, as those
    // gathered by SSTextOut do.
    QAccessibleInterface* iface =
        QAccessible::accessibleInterface(FindCell(change.id)->accessible_id);
    if (iface == nullptr) continue;
    if (change.name) {
      QAccessibleEvent event(iface, QAccessible::NameChanged);
      QAccessible::updateAccessibility(&event);
    }
    if (change.description) {
      QAccessibleEvent event(iface, QAccessible::DescriptionChanged);
      QAccessible::updateAccessibility(&event);
    }
  }
}

void DisplayArea::Announce(const Cell& cell) {
  const QRect r = ToWidget(cell.rect);
  announcer_->Tell(cell.text, cell.role == TextRole::kFault,
                   QRect(mapToGlobal(r.topLeft()), r.size()));
}

void DisplayArea::Tell(const QString& text) {
  announcer_->Tell(text);
}

void DisplayArea::EnsureImageCovers(const QSize& size) {
  // The ratio is fixed with the first image. Later images reuse it, so that old pixels copy over
  // one to one and paintEvent finds them by the same factor.
  if (image_.isNull()) pixel_ratio_ = devicePixelRatioF();
  // At least one pixel, as a null image cannot be painted on. A widget of 600 by 400 at ratio 2
  // needs 1200 by 800.
  const QSize needed = (QSizeF(size) * pixel_ratio_).toSize().expandedTo(QSize(1, 1));
  if (!image_.isNull() && image_.width() >= needed.width() && image_.height() >= needed.height()) {
    return;
  }
  // Neither side ever shrinks, so a text cut off by a smaller window is there again when it grows.
  QImage grown(needed.expandedTo(image_.size()), QImage::Format_ARGB32_Premultiplied);
  // Painted in the layout's units: one of them is scale_ pixels of the widget.
  grown.setDevicePixelRatio(pixel_ratio_ * scale_);
  grown.fill(Qt::transparent);
  if (!image_.isNull()) {
    QPainter p(&grown);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // Both images have the same pixel ratio, so this copies without resampling.
    p.drawImage(QPoint(0, 0), image_);
  }
  image_ = std::move(grown);
}

void DisplayArea::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const QRect r = event->rect();
  const qreal ratio = pixel_ratio_;
  // The source rectangle is in the image's own pixels, so only the device ratio applies; the text
  // scale is already in what was painted.
  p.drawImage(QRectF(r), image_,
              QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
  const QRect frame = OutlineRect();
  if (!frame.isNull()) {
    const int width = OutlineWidth();
    QPen pen(ToQColor(CurrentPalette().outline), width);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // A pen is centred on its path. Moving the path in by half the width keeps the line inside
    // OutlineRect, the area the updates ask for; otherwise traces would stay behind when the frame
    // moves.
    const qreal half = width / 2.0;
    p.drawRect(QRectF(frame).adjusted(half, half, -half, -half));
  }
}

void DisplayArea::resizeEvent(QResizeEvent* event) {
  EnsureImageCovers(event->size());
  QWidget::resizeEvent(event);
}

bool DisplayArea::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) {
    // This leads to resizeEvent, which enlarges the image. The event itself is passed on, so the
    // dialog still handles its own resize.
    setGeometry(parentWidget()->rect());
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace valtoria
