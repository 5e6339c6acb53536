/*
 * Builds modal Qt dialogs from templates laid out in Windows dialog units. The constructor finds
 * the template by number and Build does the rest in a fixed order: font, colours, unit size,
 * window size, then one widget for each control. Controls with an id of their own are entered in
 * controls_, and callers reach them through typed lookups by id. Key presses are handled here too,
 * so that Enter and Escape act as they do in a Windows dialog.
 */
#include "app/template_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/icon.h"
#include "base/fatal_error.h"

namespace valtoria {

namespace {

QColor ToQColor(ColorRef c) {
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

// Black text on the screen colour for the dialog, buttons and statics; edits black on white.
QPalette ScreenPalette(const QPalette& base, ColorRef background) {
  QPalette p = base;
  const QColor screen = ToQColor(background);
  // The Disabled group keeps its base colours, so controls that are switched off still look
  // different.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(group, QPalette::Window, screen);
    p.setColor(group, QPalette::WindowText, Qt::black);
    p.setColor(group, QPalette::Button, screen);
    p.setColor(group, QPalette::ButtonText, Qt::black);
    p.setColor(group, QPalette::Base, Qt::white);
    p.setColor(group, QPalette::Text, Qt::black);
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
  // Points times 4/3 gives pixels at 96 dots per inch, rounded to the nearest, and one more pixel
  // is added. For 14 points: 57 / 3 = 19, plus 1 makes 20.
  font.setPixelSize((points * 4 + 1) / 3 + 1);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

TemplateDialog::TemplateDialog(int template_id, QWidget* parent, std::optional<ColorRef> background)
    : QDialog(parent), template_(FindDialogTemplate(template_id)) {
  // Build reads through template_ straight away, so an unknown number has to be stopped here.
  if (template_ == nullptr) ReportFatalError("ERROR TemplateDialog-1 unknown dialog template");
  Build(background);
}

void TemplateDialog::Build(std::optional<ColorRef> background) {
  setObjectName(QString::number(template_->id));
  setWindowTitle(
      QString::fromUtf8(template_->caption.data(), static_cast<int>(template_->caption.size())));
  setModal(true);
  // Must precede the measuring below, since the dialog units come from this font. The child
  // widgets inherit it as well.
  setFont(DialogFont(template_->font_points));
  if (background) {
    setPalette(ScreenPalette(palette(), *background));
    setAutoFillBackground(true);
  }

  // Windows' dialog base units: average width of the letters, and the font height.
  const QFontMetrics fm(font());
  const int letters =
      fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // Half the width of a letter pair, rounded up, as there are 52 letters. A total of 390 pixels
  // gives 390 / 26 = 15, then 16 / 2 = 8. The lower bound of 1 keeps a font without metrics from
  // shrinking every control to nothing.
  base_x_ = std::max(1, (letters / 26 + 1) / 2);
  base_y_ = std::max(1, fm.height());

  const QRect client = MapDialogRect(0, 0, template_->width, template_->height);
  // With a sizing border the template's size is only the starting size; without one the user
  // cannot change it.
  if (template_->sizing_border) {
    resize(client.size());
  } else {
    setFixedSize(client.size());
  }

  for (const ControlTemplate& c : template_->controls) {
    const QString text = QString::fromUtf8(c.text.data(), static_cast<int>(c.text.size()));
    const QRect rect = MapDialogRect(c.x, c.y, c.width, c.height);
    QWidget* widget = nullptr;
    switch (c.kind) {
      case ControlKind::Label:
      case ControlKind::CentredLabel: {
        // Like the other widgets made here, it has the dialog as parent, and Qt deletes it
        // together with the dialog.
        auto* label = new QLabel(text, this);
        label->setAlignment(
            (c.kind == ControlKind::CentredLabel ? Qt::AlignHCenter : Qt::AlignLeft) |
            Qt::AlignTop);
        widget = label;
        break;
      }
      case ControlKind::GroupBox:
        widget = new QGroupBox(text, this);
        break;
      case ControlKind::PushButton:
      case ControlKind::DefPushButton: {
        auto* button = new QPushButton(text, this);
        // Qt makes buttons in a dialog auto-default, which would let the focused button take over
        // as default. Turning it off leaves that role to the template's DefPushButton.
        button->setAutoDefault(false);
        if (c.kind == ControlKind::DefPushButton) {
          button->setDefault(true);
          default_button_ = button;
        }
        // Only IDOK and IDCANCEL are connected here; a button with another id does nothing until
        // the dialog's own code connects it.
        if (c.id == IDOK) connect(button, &QPushButton::clicked, this, [this] { OnIdOk(); });
        if (c.id == IDCANCEL) {
          connect(button, &QPushButton::clicked, this, [this] { OnIdCancel(); });
        }
        widget = button;
        break;
      }
      case ControlKind::CheckBox:
        widget = new QCheckBox(text, this);
        break;
      case ControlKind::Edit:
        // The style decides the widget class, and with it whether LineEdit or MultiLineEdit can
        // find the control.
        if (c.style & kMultiLine) {
          auto* edit = new QPlainTextEdit(this);
          edit->setReadOnly(c.style & kReadOnly);
          edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
          edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
          // Otherwise Tab would type a tab character and keyboard users could not leave the field.
          edit->setTabChangesFocus(true);
          widget = edit;
        } else {
          auto* edit = new QLineEdit(this);
          edit->setReadOnly(c.style & kReadOnly);
          widget = edit;
        }
        break;
      case ControlKind::ListBox: {
        auto* list = new QListWidget(this);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Rows stay in the order they are added, so row numbers can be relied on.
        list->setSortingEnabled(false);
        list->setUniformItemSizes(true);
        widget = list;
        break;
      }
      case ControlKind::Icon: {
        auto* label = new QLabel(this);
        label->setPixmap(ApplicationIcon().pixmap(rect.size()));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        widget = label;
        break;
      }
    }
    // Text that the substituted font draws wider than the template allows grows rightwards
    // rather than being cut.
    QRect placed = rect;
    // Centred labels keep their width, because growing only to the right would shift their centre.
    if (c.kind == ControlKind::Label || c.kind == ControlKind::CheckBox) {
      placed.setWidth(std::max(rect.width(), widget->sizeHint().width()));
    }
    widget->setGeometry(placed);
    // An explicit hide lasts when the dialog is shown; the other children appear with it.
    if (c.style & kHidden) widget->hide();
    // IDC_STATIC marks controls that are not looked up by id, so they stay out of controls_.
    if (c.id != IDC_STATIC) {
      widget->setObjectName(QString::number(c.id));
      controls_.insert(c.id, widget);
    }
  }
}

QRect TemplateDialog::MapDialogRect(int x, int y, int width, int height) const {
  auto mx = [this](int v) { return (v * base_x_ + 2) / 4; };
  auto my = [this](int v) { return (v * base_y_ + 4) / 8; };
  const int left = mx(x);
  const int top = my(y);
  // Both edges are converted and then subtracted, so neighbours meet without gaps. With base_x_ 7,
  // x 3 and width 3, the edges are 23 / 4 = 5 and 44 / 4 = 11, giving width 6; converting the
  // width alone would give 5.
  return QRect(left, top, mx(x + width) - left, my(y + height) - top);
}

int TemplateDialog::DoModal() {
  // Blocks in its own event loop until the dialog is closed, then returns the dialog's result
  // code.
  return exec();
}

QPushButton* TemplateDialog::Button(int id) const {
  // The cast yields null when the control is of another kind; the lookups below work the same way.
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
  // An id without a check box reads as 0, the same as an unticked box.
  return box != nullptr && box->isChecked() ? 1 : 0;
}

void TemplateDialog::SetCheck(int id, int checked) {
  // Only 1 ticks the box; any other value clears it. setChecked does not emit clicked, so handlers
  // on that signal do not run again.
  if (QCheckBox* box = CheckBox(id)) box->setChecked(checked == 1);
}

void TemplateDialog::keyPressEvent(QKeyEvent* event) {
  // The keypad's Enter arrives with KeypadModifier. Combinations with Shift, Ctrl or Alt go on to
  // QDialog.
  if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
    switch (event->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        // Enter presses the default button; without one it is the IDOK command.
        if (default_button_ != nullptr) {
          // A hidden or disabled default button still uses up the key: nothing is pressed, and
          // OnIdOk is not called in its place.
          if (default_button_->isVisible() && default_button_->isEnabled()) {
            default_button_->click();
          }
        } else {
          OnIdOk();
        }
        return;
      case Qt::Key_Escape:
        OnIdCancel();
        return;
      default:
        break;
    }
  }
  QDialog::keyPressEvent(event);
}

}  // namespace valtoria
