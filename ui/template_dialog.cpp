// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/template_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "data/fatal_error.h"
#include "ui/icon.h"

namespace valtoria {

namespace {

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
    // Etched: a dark line with a light one inside it.
    p.setPen(window.darker(170));
    p.drawRect(frame.adjusted(0, 0, -1, -1));
    p.setPen(window.lighter(130));
    p.drawRect(frame.adjusted(1, 1, 0, 0));
    if (title().isEmpty()) return;
    const int indent = fm.averageCharWidth();
    const QRect text(indent, 0, fm.horizontalAdvance(title()) + indent, fm.height());
    p.fillRect(text, window);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(text, Qt::AlignCenter, title());
  }
};

// The mark around the control that has the keyboard focus: a solid line a little outside it,
// above every other control, so it shows on any colour and any kind of control.
class FocusRing : public QWidget {
 public:
  static constexpr int kMargin = 3;
  static constexpr int kWidth = 2;

  explicit FocusRing(QWidget* dialog) : QWidget(dialog) {
    setObjectName(QStringLiteral("focus_ring"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QPen pen(Qt::black, kWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.drawRect(QRectF(rect()).adjusted(kWidth / 2.0, kWidth / 2.0, -kWidth / 2.0, -kWidth / 2.0));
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
// inside a screen of another colour.
QPalette ToolkitPalette() {
  QPalette p = QApplication::palette();
  for (int group = 0; group < QPalette::NColorGroups; ++group) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const auto g = static_cast<QPalette::ColorGroup>(group);
      const auto r = static_cast<QPalette::ColorRole>(role);
      p.setBrush(g, r, p.brush(g, r));
    }
  }
  return p;
}

}  // namespace

QFont DialogFont(int points) {
  // Sized in pixels, as the Windows dialog fonts are at 96 dots per inch (a 14 point dialog
  // font is 24 pixels high): the screens paint into rectangles given in pixels next to
  // controls placed in dialog units, and this keeps the two in the relation they were laid
  // out in on every screen.
  QFont font(kDialogFace);
  font.setPixelSize((points * 4 + 1) / 3 + 1);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

TemplateDialog::TemplateDialog(int template_id, QWidget* parent, DialogColouring colouring)
    : QDialog(parent), template_(FindDialogTemplate(template_id)) {
  if (template_ == nullptr) ReportFatalError("ERROR TemplateDialog-1 unknown dialog template");
  Build(colouring);
}

void TemplateDialog::Build(DialogColouring colouring) {
  setObjectName(QString::number(template_->id));
  setWindowTitle(
      QString::fromUtf8(template_->caption.data(), static_cast<int>(template_->caption.size())));
  setModal(true);
  setFont(DialogFont(template_->font_points));
  if (colouring != DialogColouring::kToolkit) {
    setPalette(ScreenPalette(palette(), colouring));
    setAutoFillBackground(true);
  }

  // Windows' dialog base units: average width of the letters, and the font height.
  const QFontMetrics fm(font());
  const int letters =
      fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  base_x_ = std::max(1, (letters / 26 + 1) / 2);
  base_y_ = std::max(1, fm.height());

  const QRect client = MapDialogRect(0, 0, template_->width, template_->height);
  if (template_->sizing_border) {
    resize(client.size());
  } else {
    setFixedSize(client.size());
  }

  for (const ControlTemplate& c : template_->controls) {
    const QString text = QString::fromUtf8(c.text.data(), static_cast<int>(c.text.size()));
    const QRect rect = MapDialogRect(c.x, c.y, c.width, c.height);
    QWidget* widget = MakeControl(c, text, rect);
    PlaceFitted(widget, c.kind, rect);
    if (c.style & kHidden) widget->hide();
    if (!c.name.empty()) {
      widget->setAccessibleName(
          QString::fromUtf8(c.name.data(), static_cast<qsizetype>(c.name.size())));
    }
    if (c.id != IDC_STATIC) {
      widget->setObjectName(QString::number(c.id));
      controls_.insert(c.id, widget);
      template_rects_.insert(c.id, rect);
    }
  }

  focus_ring_ = new FocusRing(this);
  focus_watch_ = connect(qApp, &QApplication::focusChanged, this, [this] { MoveFocusRing(); });
}

TemplateDialog::~TemplateDialog() {
  disconnect(focus_watch_);
}

QWidget* TemplateDialog::MakeControl(const ControlTemplate& c, const QString& text,
                                     const QRect& rect) {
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
      list->setPalette(ToolkitPalette());
      return list;
    }
    case ControlKind::Icon: {
      auto* label = new QLabel(this);
      label->setPixmap(ApplicationIcon().pixmap(rect.size()));
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return label;
    }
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
                         kind == ControlKind::CheckBox;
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
      if (leftwards.left() >= 0 && !CrossesAnotherControl(leftwards, rect)) placed = leftwards;
    }
    // A label's text hangs from its top; a taller one grows downwards.
    if ((kind == ControlKind::Label || kind == ControlKind::CentredLabel) &&
        needed.height() > rect.height()) {
      placed.setHeight(needed.height());
    }
    // Kept inside the dialog: pushed left from its right edge, never past its left.
    if (placed.right() > width() - 1) placed.moveRight(width() - 1);
    if (placed.left() < 0) placed.moveLeft(0);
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
  QString taken;
  for (auto it = controls_.cbegin(); it != controls_.cend(); ++it) {
    const auto* other = qobject_cast<const QPushButton*>(it.value());
    if (it.key() == id || other == nullptr) continue;
    const QChar letter = MnemonicOf(other->text());
    if (!letter.isNull()) taken += letter;
  }
  qsizetype pick = -1;
  for (const bool word_starts_only : {true, false}) {
    for (qsizetype i = 0; i < caption.size() && pick < 0; ++i) {
      const QChar c = caption[i];
      const bool starts_word = i == 0 || !caption[i - 1].isLetterOrNumber();
      if (!c.isLetter() || (word_starts_only && !starts_word) || taken.contains(c.toLower())) {
        continue;
      }
      pick = i;
    }
  }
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
  // The control of this dialog that holds the focus, or contains what does.
  QWidget* focused = QApplication::focusWidget();
  while (focused != nullptr && focused->parentWidget() != this) focused = focused->parentWidget();
  if (focused == nullptr || focused == focus_ring_ || !focused->isVisible()) {
    focus_ring_->hide();
    return;
  }
  focus_ring_->setGeometry(focused->geometry().marginsAdded(
      QMargins(FocusRing::kMargin, FocusRing::kMargin, FocusRing::kMargin, FocusRing::kMargin)));
  focus_ring_->show();
  focus_ring_->raise();
}

QRect TemplateDialog::MapDialogRect(int x, int y, int width, int height) const {
  auto mx = [this](int v) { return (v * base_x_ + 2) / 4; };
  auto my = [this](int v) { return (v * base_y_ + 4) / 8; };
  const int left = mx(x);
  const int top = my(y);
  return QRect(left, top, mx(x + width) - left, my(y + height) - top);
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
