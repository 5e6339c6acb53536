// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/ui/template_dialog.h"

#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFocusFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <algorithm>

#include "core/state/fatal_error.h"
#include "desktop/ui/icon.h"
#include "desktop/ui/text_size.h"

namespace valtoria {

namespace {

// Every control keeps this many dialog units from the dialog's edges.
constexpr int kMarginUnits = 2;

// Selected text in the palette's colours, where it has its own.
void SetSelectionColours(QPalette& p, const Palette& colours) {
  if (colours.selection == COLOR_TOOLKIT) return;
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(group, QPalette::Highlight, ToQColor(colours.selection));
    p.setColor(group, QPalette::HighlightedText, ToQColor(colours.selected_text));
  }
}

// Normal text on the screen colour for the dialog, buttons and statics; edits normal text on
// the field colour.
QPalette ScreenPalette(const QPalette& base, DialogColouring colouring) {
  const Palette& colours = CurrentPalette();
  QPalette p = base;
  const QColor screen = ToQColor(colours.Dialog(colouring));
  const QColor text = ToQColor(colours.normal);
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(group, QPalette::Window, screen);
    p.setColor(group, QPalette::WindowText, text);
    p.setColor(group, QPalette::Button, screen);
    p.setColor(group, QPalette::ButtonText, text);
    p.setColor(group, QPalette::Base, ToQColor(colours.field));
    p.setColor(group, QPalette::Text, text);
  }
  SetSelectionColours(p, colours);
  return p;
}

// A group box drawn as a dialog's frame: one line around the box at the middle of the title's
// height, the title on the line, so the controls inside start below both.
class FrameBox : public QGroupBox {
 public:
  FrameBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QFontMetrics fm(font());
    const int middle = fm.height() / 2;
    const QColor window = palette().color(QPalette::Window);
    const QRect frame = rect().adjusted(0, middle, -1, -1);
    const ColorRef edge = CurrentPalette().edge;
    if (edge != COLOR_TOOLKIT) {
      p.setPen(ToQColor(edge));
      p.drawRect(frame.adjusted(0, 0, -1, -1));
    } else {
      // Etched: a dark line with a light one inside it.
      p.setPen(window.darker(170));
      p.drawRect(frame.adjusted(0, 0, -1, -1));
      p.setPen(window.lighter(130));
      p.drawRect(frame.adjusted(1, 1, 0, 0));
    }
    if (title().isEmpty()) return;
    const int indent = fm.averageCharWidth();
    const QRect text(indent, 0, fm.horizontalAdvance(title()) + indent, fm.height());
    p.fillRect(text, window);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(text, Qt::AlignCenter, title());
  }
};

// The mark around the control that has the keyboard focus: a solid line a little outside it,
// above every other control, so it shows on any colour and any kind of control. A focus frame
// is a decoration, not a control, so screen readers do not list it.
class FocusRing : public QFocusFrame {
 public:
  // At the normal text size; they grow with it.
  static constexpr int kMargin = 3;
  static constexpr int kWidth = 2;

  explicit FocusRing(QWidget* dialog) : QFocusFrame(dialog) {
    setObjectName(QStringLiteral("focus_ring"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const auto* dialog = static_cast<const TemplateDialog*>(parentWidget());
    const double width = std::max(1, (kWidth * dialog->TextPercent() + 50) / 100);
    QPainter p(this);
    QPen pen(ToQColor(CurrentPalette().outline), width);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.drawRect(QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2));
  }
};

// The letter an "&" marks in a caption, lower case; none when nothing is marked.
QChar MnemonicOf(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toLower();
    ++i;
  }
  return QChar();
}

// The toolkit's own colours, every one set, so that a list box and its scroll bars keep them
// inside a screen of another colour; selected rows in the palette's colours where it has them.
QPalette ToolkitPalette() {
  QPalette p = QApplication::palette();
  for (int group = 0; group < QPalette::NColorGroups; ++group) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const auto g = static_cast<QPalette::ColorGroup>(group);
      const auto r = static_cast<QPalette::ColorRole>(role);
      p.setBrush(g, r, p.brush(g, r));
    }
  }
  SetSelectionColours(p, CurrentPalette());
  return p;
}

// The screen a dialog shows on: its parent's, or where the pointer is for the first window.
QScreen* ScreenFor(const QWidget* dialog) {
  const QWidget* parent = dialog->parentWidget();
  if (parent != nullptr && parent->window()->screen() != nullptr) return parent->window()->screen();
  if (QScreen* at = QGuiApplication::screenAt(QCursor::pos())) return at;
  return QGuiApplication::primaryScreen();
}

}  // namespace

QFont DialogFont(int points, int percent) {
  // Sized in pixels, as the Windows dialog fonts are at 96 dots per inch (a 14 point dialog
  // font is 24 pixels high): the screens paint into rectangles given in pixels next to
  // controls placed in dialog units, and this keeps the two in the relation they were laid
  // out in on every screen.
  QFont font(kDialogFace);
  const int normal = (points * 4 + 1) / 3 + 1;
  font.setPixelSize(std::max(1, (normal * percent + 50) / 100));
  font.setStyleHint(QFont::SansSerif);
  return font;
}

TemplateDialog::TemplateDialog(int template_id, QWidget* parent, DialogColouring colouring)
    : QDialog(parent), template_(FindDialogTemplate(template_id)), colouring_(colouring) {
  if (template_ == nullptr) ReportFatalError("ERROR TemplateDialog-1 unknown dialog template");
  Build();
}

void TemplateDialog::Build() {
  setObjectName(QString::number(template_->id));
  setWindowTitle(
      QString::fromUtf8(template_->caption.data(), static_cast<int>(template_->caption.size())));
  setModal(true);

  // Windows' dialog base units: average width of the letters, and the font height, of the
  // dialog font at the normal text size; other sizes scale them exactly.
  const QFontMetrics fm(DialogFont(template_->font_points));
  const int letters =
      fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  base_x_ = std::max(1, (letters / 26 + 1) / 2);
  base_y_ = std::max(1, fm.height());

  for (const ControlTemplate& c : template_->controls) {
    const QString text = QString::fromUtf8(c.text.data(), static_cast<int>(c.text.size()));
    QWidget* widget = MakeControl(c, text);
    if (c.style & kHidden) widget->hide();
    if (!c.name.empty()) {
      widget->setAccessibleName(
          QString::fromUtf8(c.name.data(), static_cast<qsizetype>(c.name.size())));
    }
    if (c.id != IDC_STATIC) {
      widget->setObjectName(QString::number(c.id));
      controls_.insert(c.id, widget);
    }
    made_.emplace_back(&c, widget);
  }

  focus_ring_ = new FocusRing(this);
  focus_watch_ = connect(qApp, &QApplication::focusChanged, this, [this] { MoveFocusRing(); });
  Restyle();
}

TemplateDialog::~TemplateDialog() {
  disconnect(focus_watch_);
}

void TemplateDialog::Colour() {
  if (colouring_ != DialogColouring::kToolkit) {
    // From the toolkit's colours each time, so that a palette chosen before leaves nothing.
    setPalette(ScreenPalette(QApplication::palette(), colouring_));
    setAutoFillBackground(true);
  }
  for (const auto& [c, widget] : made_) {
    if (c->kind == ControlKind::ListBox || c->kind == ControlKind::Table) {
      widget->setPalette(ToolkitPalette());
    }
  }
  focus_ring_->update();
}

QSize TemplateDialog::ClientUnits() const {
  int width = template_->width;
  int height = template_->height;
  for (const ControlTemplate& c : template_->controls) {
    width = std::max(width, c.x + c.width + kMarginUnits);
    height = std::max(height, c.y + c.height + kMarginUnits);
  }
  return {width, height};
}

QSize TemplateDialog::RoomOnScreen() const {
  const QScreen* screen = ScreenFor(this);
  if (screen == nullptr) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
  return screen->availableGeometry().size() - kWindowFrameAllowance;
}

void TemplateDialog::Restyle() {
  Colour();
  const QSize units = ClientUnits();
  percent_ = FittedTextSize(TextSize(), RoomOnScreen(), [this, units](int percent) {
    percent_ = percent;
    return MapDialogRect(0, 0, units.width(), units.height()).size();
  });
  setFont(DialogFont(template_->font_points, percent_));

  const QSize client = MapDialogRect(0, 0, units.width(), units.height()).size();
  if (template_->sizing_border) {
    resize(client);
  } else {
    setFixedSize(client);
  }
  for (const auto& [c, widget] : made_) {
    const QRect rect = MapDialogRect(c->x, c->y, c->width, c->height);
    if (c->kind == ControlKind::Icon) {
      static_cast<QLabel*>(widget)->setPixmap(ApplicationIcon().pixmap(rect.size()));
    }
    PlaceFitted(widget, c->kind, rect);
    if (c->id != IDC_STATIC) template_rects_.insert(c->id, rect);
  }
  KeepOnScreen();
  MoveFocusRing();
}

void TemplateDialog::KeepOnScreen() {
  if (!isVisible()) return;  // a dialog is placed on its screen when it is shown
  const QScreen* screen = ScreenFor(this);
  if (screen == nullptr) return;
  const QRect room = screen->availableGeometry();
  QRect frame = frameGeometry();
  if (frame.right() > room.right()) frame.moveRight(room.right());
  if (frame.bottom() > room.bottom()) frame.moveBottom(room.bottom());
  if (frame.left() < room.left()) frame.moveLeft(room.left());
  if (frame.top() < room.top()) frame.moveTop(room.top());
  move(frame.topLeft());
}

QWidget* TemplateDialog::MakeControl(const ControlTemplate& c, const QString& text) {
  switch (c.kind) {
    case ControlKind::Label:
    case ControlKind::CentredLabel: {
      auto* label = new QLabel(text, this);
      label->setAlignment((c.kind == ControlKind::CentredLabel ? Qt::AlignHCenter : Qt::AlignLeft) |
                          Qt::AlignTop);
      return label;
    }
    case ControlKind::GroupBox:
      return new FrameBox(text, this);
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: {
      auto* button = new QPushButton(text, this);
      button->setAutoDefault(false);
      // Return on the button presses it (eventFilter), as Space does.
      button->installEventFilter(this);
      if (c.kind == ControlKind::DefPushButton) {
        button->setDefault(true);
        default_button_ = button;
      }
      if (c.id == IDOK) connect(button, &QPushButton::clicked, this, [this] { OnIdOk(); });
      if (c.id == IDCANCEL) connect(button, &QPushButton::clicked, this, [this] { OnIdCancel(); });
      return button;
    }
    case ControlKind::CheckBox:
      return new QCheckBox(text, this);
    case ControlKind::Edit:
      if (c.style & kMultiLine) {
        auto* edit = new QPlainTextEdit(this);
        edit->setReadOnly(c.style & kReadOnly);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setTabChangesFocus(true);
        return edit;
      } else {
        auto* edit = new QLineEdit(this);
        edit->setReadOnly(c.style & kReadOnly);
        return edit;
      }
    case ControlKind::ListBox: {
      auto* list = new QListWidget(this);
      list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      list->setSortingEnabled(false);
      list->setUniformItemSizes(true);
      return list;
    }
    case ControlKind::Table: {
      auto* table = new QTableWidget(this);
      table->setEditTriggers(QAbstractItemView::NoEditTriggers);
      table->setSelectionBehavior(QAbstractItemView::SelectRows);
      table->setSelectionMode(QAbstractItemView::SingleSelection);
      // Tab leaves the table; the arrows move inside it.
      table->setTabKeyNavigation(false);
      table->setWordWrap(true);
      table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      table->verticalHeader()->hide();
      return table;
    }
    case ControlKind::Custom:
      return new QWidget(this);
    case ControlKind::Icon: {
      auto* label = new QLabel(this);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return label;
    }
    case ControlKind::DropList:
      return new QComboBox(this);
  }
  ReportFatalError("ERROR TemplateDialog-2 unknown control kind");
}

bool TemplateDialog::CrossesAnotherControl(const QRect& grown, const QRect& own) const {
  for (const ControlTemplate& c : template_->controls) {
    if (c.kind == ControlKind::GroupBox) continue;
    const QRect other = MapDialogRect(c.x, c.y, c.width, c.height);
    if (other == own || own.intersects(other)) continue;
    if (grown.intersects(other)) return true;
  }
  return false;
}

void TemplateDialog::PlaceFitted(QWidget* widget, ControlKind kind, const QRect& rect) {
  const bool captioned = kind == ControlKind::Label || kind == ControlKind::CentredLabel ||
                         kind == ControlKind::PushButton || kind == ControlKind::DefPushButton ||
                         kind == ControlKind::CheckBox || kind == ControlKind::DropList;
  QRect placed = rect;
  if (captioned) {
    const QSize needed = widget->sizeHint();
    if (needed.width() > rect.width()) {
      // A centred label grows on both sides; everything else to the right.
      if (kind == ControlKind::CentredLabel)
        placed.moveLeft(rect.left() - (needed.width() - rect.width()) / 2);
      placed.setWidth(needed.width());
    }
    // Grown into a control that follows it on its row, it grows to the left instead, when
    // that side is free.
    if (kind != ControlKind::CentredLabel && placed.width() > rect.width() &&
        CrossesAnotherControl(placed, rect)) {
      QRect leftwards = placed;
      leftwards.moveRight(rect.right());
      if (leftwards.left() >= InnerRect().left() && !CrossesAnotherControl(leftwards, rect)) {
        placed = leftwards;
      }
    }
    // A label's text hangs from its top; a taller one grows downwards.
    if ((kind == ControlKind::Label || kind == ControlKind::CentredLabel) &&
        needed.height() > rect.height()) {
      placed.setHeight(needed.height());
    }
    // Kept inside the dialog's margin: pushed left from its right edge, never past its left.
    const QRect inner = InnerRect();
    if (placed.right() > inner.right()) placed.moveRight(inner.right());
    if (placed.left() < inner.left()) placed.moveLeft(inner.left());
    if (placed.bottom() > inner.bottom()) placed.moveBottom(inner.bottom());
  }
  widget->setGeometry(placed);
}

void TemplateDialog::SetCaption(int id, const QString& text) {
  QWidget* widget = Control(id);
  if (widget == nullptr) return;
  ControlKind kind = ControlKind::Label;
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    const bool lettered = mnemonics_given_ && qobject_cast<QPushButton*>(widget) != nullptr;
    button->setText(lettered ? WithMnemonic(id, text) : text);
    kind = qobject_cast<QCheckBox*>(widget) != nullptr ? ControlKind::CheckBox
                                                       : ControlKind::PushButton;
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(text);
    kind = label->alignment() & Qt::AlignHCenter ? ControlKind::CentredLabel : ControlKind::Label;
  } else {
    return;
  }
  PlaceFitted(widget, kind, template_rects_.value(id));
  MoveFocusRing();
}

QString TemplateDialog::Caption(int id) const {
  const QWidget* widget = Control(id);
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
    return WithoutMnemonic(button->text());
  }
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  return QString();
}

QString TemplateDialog::WithMnemonic(int id, const QString& caption) const {
  std::string taken;
  for (auto it = controls_.cbegin(); it != controls_.cend(); ++it) {
    const auto* other = qobject_cast<const QAbstractButton*>(it.value());
    if (it.key() == id || other == nullptr) continue;
    const QChar letter = MnemonicOf(other->text());
    if (!letter.isNull()) taken += letter.toLatin1();
  }
  const qsizetype pick = MnemonicIndex(caption.toStdString(), taken);
  QString marked;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (i == pick) marked += QLatin1Char('&');
    if (caption[i] == QLatin1Char('&')) marked += QLatin1Char('&');
    marked += caption[i];
  }
  return marked;
}

QString WithoutMnemonic(const QString& caption) {
  QString plain;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
    plain += caption[i];
  }
  return plain;
}

void TemplateDialog::OnReturnIn(QWidget* edit, std::function<void()> handler) {
  return_handlers_.insert(edit, std::move(handler));
  edit->installEventFilter(this);
}

void TemplateDialog::MoveFocusRing() {
  // The control of this dialog that holds the focus, or contains what does; none while the
  // focus is in another window, such as a dialog opened over this one (marked here, its place
  // would stay marked in this dialog after it closed).
  QWidget* focused = QApplication::focusWidget();
  if (focused != nullptr && focused->window() != this) focused = nullptr;
  while (focused != nullptr && focused->parentWidget() != this) focused = focused->parentWidget();
  if (focused == nullptr || focused == focus_ring_ || !focused->isVisible()) {
    focus_ring_->hide();
    return;
  }
  const int margin = (FocusRing::kMargin * percent_ + 50) / 100;
  focus_ring_->setGeometry(
      focused->geometry().marginsAdded(QMargins(margin, margin, margin, margin)));
  focus_ring_->show();
  focus_ring_->raise();
}

QRect TemplateDialog::MapDialogRect(int x, int y, int width, int height) const {
  // At the normal size (v * base + 2) / 4 and (v * base + 4) / 8, as Windows rounds them.
  auto mx = [this](int v) { return (v * base_x_ * percent_ + 200) / 400; };
  auto my = [this](int v) { return (v * base_y_ * percent_ + 400) / 800; };
  const int left = mx(x);
  const int top = my(y);
  return QRect(left, top, mx(x + width) - left, my(y + height) - top);
}

QRect TemplateDialog::InnerRect() const {
  const QRect margin = MapDialogRect(0, 0, kMarginUnits, kMarginUnits);
  return rect().adjusted(margin.width(), margin.height(), -margin.width(), -margin.height());
}

int TemplateDialog::DoModal() {
  return RunModal(*this);
}

int RunModal(QDialog& dialog) {
  QWidget* under = dialog.parentWidget() != nullptr ? dialog.parentWidget()->window()
                                                    : QApplication::activeWindow();
  const QPointer<QWidget> window = under;
  const QPointer<QWidget> focused = under != nullptr ? under->focusWidget() : nullptr;
  const int result = dialog.exec();
  if (window != nullptr && window->isVisible()) {
    window->activateWindow();
    if (focused != nullptr && focused->isVisible() && focused->isEnabled()) {
      focused->setFocus(Qt::OtherFocusReason);
    }
  }
  return result;
}

QPushButton* TemplateDialog::Button(int id) const {
  return qobject_cast<QPushButton*>(Control(id));
}
QCheckBox* TemplateDialog::CheckBox(int id) const {
  return qobject_cast<QCheckBox*>(Control(id));
}
QLineEdit* TemplateDialog::LineEdit(int id) const {
  return qobject_cast<QLineEdit*>(Control(id));
}
QPlainTextEdit* TemplateDialog::MultiLineEdit(int id) const {
  return qobject_cast<QPlainTextEdit*>(Control(id));
}
QListWidget* TemplateDialog::ListBox(int id) const {
  return qobject_cast<QListWidget*>(Control(id));
}
QComboBox* TemplateDialog::ComboBox(int id) const {
  return qobject_cast<QComboBox*>(Control(id));
}
QTableWidget* TemplateDialog::Table(int id) const {
  return qobject_cast<QTableWidget*>(Control(id));
}

int TemplateDialog::GetCheck(int id) const {
  const QCheckBox* box = CheckBox(id);
  return box != nullptr && box->isChecked() ? 1 : 0;
}

void TemplateDialog::SetCheck(int id, int checked) {
  if (QCheckBox* box = CheckBox(id)) box->setChecked(checked == 1);
}

void TemplateDialog::GiveMnemonics() {
  // The buttons shown first, in template order, then those the screen keeps for later: a
  // button listed first keeps the first letter of its caption, and one shown has the first pick.
  for (const bool shown : {true, false}) {
    for (const ControlTemplate& c : template_->controls) {
      QPushButton* button = Button(c.id);
      if (button == nullptr || button->isVisibleTo(this) != shown) continue;
      button->setText(WithMnemonic(c.id, button->text()));
    }
  }
  mnemonics_given_ = true;
}

void TemplateDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!mnemonics_given_) GiveMnemonics();
  if (focusWidget() != nullptr) return;
  for (const ControlTemplate& c : template_->controls) {
    QWidget* control = Control(c.id);
    if (control != nullptr && control->isVisibleTo(this) && control->isEnabled() &&
        (control->focusPolicy() & Qt::TabFocus)) {
      control->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

void TemplateDialog::keyPressEvent(QKeyEvent* event) {
  if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
    switch (event->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        // Here when no push button has the focus (eventFilter): Enter presses the default
        // button; without one it is the IDOK command.
        if (default_button_ != nullptr) {
          if (default_button_->isVisible() && default_button_->isEnabled()) {
            default_button_->click();
          }
        } else {
          OnIdOk();
        }
        return;
      case Qt::Key_Escape:
        OnEscape();
        return;
      default:
        break;
    }
  }
  QDialog::keyPressEvent(event);
}

bool TemplateDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) {
    return QDialog::eventFilter(watched, event);
  }
  // A key held down presses once.
  if (const auto handler = return_handlers_.constFind(watched);
      handler != return_handlers_.cend()) {
    if (!key->isAutoRepeat()) handler.value()();
    return true;
  }
  auto* button = qobject_cast<QPushButton*>(watched);
  const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
  if (button == nullptr || mods != Qt::NoModifier) return QDialog::eventFilter(watched, event);
  if (!key->isAutoRepeat() && button->isVisible() && button->isEnabled()) button->click();
  return true;
}

}  // namespace valtoria
