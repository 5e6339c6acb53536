// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// A random monkey over the real program, in process and offscreen: from the main window it
// clicks visible enabled controls, presses keys, types texts and closes windows in whatever
// dialog is active, modal dialogs and menus included, so every screen reachable through the
// menus is driven without being named here. The program's own ends (Exit Pgm, the main window
// closed) start it again, as a student would, and the run goes on. A fatal path, a sanitizer
// report, a crash or an uncaught exception fails the run with the seed, the event number and
// the last events; the same seed replays the same run.
//
// Usage: valtoria_monkey [--seed S] [--events N] [--trace 1]
#include <unistd.h>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <exception>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/base/platform.h"
#include "core/base/text.h"
#include "core/course/course_file.h"
#include "core/reactions/reaction_entry.h"
#include "core/state/books.h"
#include "core/state/codes.h"
#include "core/state/program_state.h"
#include "desktop/app/course_files.h"
#include "desktop/app/navigation.h"
#include "desktop/app/qt_platform.h"
#include "desktop/app/shell.h"

extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace valtoria {
namespace {

// What one run is, and what it has done so far (carried over a restart).
struct Run {
  unsigned long long seed = 1;
  long events = 100000;
  long done = 0;
  long ends = 0;
  std::set<std::string> seen;
  // Actions that have ended the program: tried a tenth as often, so that runs go deep.
  std::set<std::string> enders;
  std::string workdir;
  std::string self;
  bool trace = false;  // every event to stderr as it happens
};

Run g_run;
std::deque<std::string> g_last;  // the last events, newest last
std::string g_action;            // the current action, as the enders know it

void Note(std::string event) {
  g_last.push_back(Joined({"#", std::to_string(g_run.done), " ", event}));
  if (g_run.trace) std::fprintf(stderr, "%s\n", g_last.back().c_str());
  if (g_last.size() > 40) g_last.pop_front();
}

void PrintFailure(const char* why) {
  std::fprintf(stderr, "\nMONKEY FAILURE at event %ld: %s\n", g_run.done, why);
  std::fprintf(stderr, "replay: valtoria_monkey --seed %llu --events %ld\nlast events:\n",
               g_run.seed, g_run.done);
  for (const std::string& event : g_last) std::fprintf(stderr, "  %s\n", event.c_str());
  std::fflush(stderr);
}

[[noreturn]] void Fail(const std::string& why) {
  PrintFailure(why.c_str());
  std::_Exit(3);
}

void OnSignal(int signal) {
  PrintFailure(strsignal(signal));
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void OnSanitizerDeath() {
  PrintFailure("sanitizer report (above)");
}

std::string Joined(const std::set<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ",") + name;
  return text;
}

// The program ended the way a student can end it: start it again and go on.
[[noreturn]] void Restart(const std::string& how) {
  ++g_run.ends;
  if (!g_action.empty()) g_run.enders.insert(g_action);
  const std::vector<std::string> args = {g_run.self,
                                         "--seed",
                                         std::to_string(g_run.seed),
                                         "--events",
                                         std::to_string(g_run.events),
                                         "--done",
                                         std::to_string(g_run.done),
                                         "--ends",
                                         std::to_string(g_run.ends),
                                         "--seen",
                                         Joined(g_run.seen),
                                         "--enders",
                                         Joined(g_run.enders),
                                         "--workdir",
                                         g_run.workdir,
                                         "--trace",
                                         g_run.trace ? "1" : "0"};
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  std::fflush(stdout);
  std::fflush(stderr);
  execv("/proc/self/exe", argv.data());
  Fail("could not start the program again after " + how + ": " + std::strerror(errno));
}

[[noreturn]] void Finish() {
  std::printf("monkey: seed %llu, %ld events, %ld program ends, no finding\nseen: %s\n", g_run.seed,
              g_run.done, g_run.ends, Joined(g_run.seen).c_str());
  std::fflush(stdout);
  QDir(QString::fromStdString(g_run.workdir)).removeRecursively();
  std::_Exit(0);
}

// The real Qt platform, watched: the crash report is a finding, an end starts again.
class MonkeyPlatform final : public Platform {
 public:
  void MessageBox(const std::string& text) override {
    Note("message box: " + text);
    qt_.MessageBox(text);
  }
  void Beep() override {}
  [[noreturn]] void Exit(int code) override {
    Note("program ended with code " + std::to_string(code));
    Restart("an end with code " + std::to_string(code));
  }
  std::int64_t CalendarTime() override { return 1'700'000'000; }  // a replay draws the same
  void OpenHelpWindow() override {
    if (State().eHelp_Data == HELP_ERROR_CRASH) Fail("fatal path: " + State().csErrorFromLoc);
    g_run.seen.insert("help-" + std::to_string(State().eHelp_Data));
    qt_.OpenHelpWindow();
  }

 private:
  QtPlatform qt_;
};

// Texts a student might type, some of them outside ASCII.
const char* const kPieces[] = {"a", "Z", "q", "7", "0", "_", "^", "(",  ")", "+",  "-",
                               " ", "é", "ñ", "Ü", "₂", "³", "→", "中", "😀", "%s", "\t"};

class Monkey {
 public:
  Monkey() {
    std::seed_seq seeds{g_run.seed & 0xFFFFFFFFu, g_run.seed >> 32,
                        static_cast<unsigned long long>(g_run.done)};
    random_.seed(seeds);
  }

  // One event; the next is queued first, so that a modal dialog this one opens runs it.
  void Step() {
    if (g_run.done >= g_run.events) Finish();
    ++g_run.done;
    QTimer::singleShot(0, [this] { Step(); });
    Act();
  }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  void Act() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      const int keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Return, Qt::Key_Escape};
      g_action.clear();
      Key(popup, keys[Pick(4)], {}, "popup");
      return;
    }
    QWidget* window = ActiveWindow();
    if (window == nullptr) return Note("no window");
    See(window);
    if (IsReactionsScreen(window) && Pick(20) == 0) return KnownAnswer(window);
    const int roll = Pick(100);
    if (roll < 55) return Click(window);
    if (roll < 85) return PressKey(window);
    if (roll < 94) return TypeText(window, 1 + Pick(12));
    if (roll < 97) return TypeText(window, 200 + Pick(3000));
    if (roll < 99) return ContextMenu(window);
    if (Discouraged("close " + Name(window))) return Click(window);
    g_action = "close " + Name(window);
    Note(g_action);
    window->close();
  }

  static QWidget* ActiveWindow() {
    QWidget* window = QApplication::activeModalWidget();
    return window != nullptr ? window : QApplication::activeWindow();
  }

  // Whether to leave out an action that ended the program before (nine times in ten).
  bool Discouraged(const std::string& action) {
    return g_run.enders.contains(action) && Pick(10) != 0;
  }

  static std::string Name(const QWidget* widget) {
    std::string name = widget->metaObject()->className();
    if (!widget->objectName().isEmpty()) {
      name += ' ';
      name += widget->objectName().toStdString();
    }
    return name;
  }

  void See(const QWidget* window) {
    std::string name = window->metaObject()->className();
    if (name == "valtoria::CScreen_4_1") {
      name += "-mode-" + std::to_string(State().eScn3_NameFormulaeSelection);
    }
    if (name == "valtoria::CScreen_4_2") {
      // Each level, and how far into a problem the run has gone at it.
      name += "-level-" + std::to_string(State().eReactionLevel);
      g_run.seen.insert(name + "-step-" + std::to_string(State().eReactionStep));
    }
    g_run.seen.insert(name);
  }

  static std::vector<QWidget*> Controls(QWidget* window) {
    std::vector<QWidget*> controls;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
      const bool control =
          qobject_cast<QAbstractButton*>(widget) || qobject_cast<QAbstractItemView*>(widget) ||
          qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<QLineEdit*>(widget);
      if (control && widget->isVisible() && widget->isEnabled()) controls.push_back(widget);
    }
    return controls;
  }

  void Click(QWidget* window) {
    const std::vector<QWidget*> controls = Controls(window);
    if (controls.empty()) return Note("no control in " + Name(window));
    QWidget* control = controls[Pick(static_cast<int>(controls.size()))];
    for (int again = 0; again < 3 && Discouraged("click " + Name(control)); ++again) {
      control = controls[Pick(static_cast<int>(controls.size()))];
    }
    ClickControl(window, control);
  }

  static bool IsReactionsScreen(const QWidget* window) {
    return std::string(window->metaObject()->className()) == "valtoria::CScreen_4_2";
  }

  // The right entry of a field, as the program state holds the reaction: the coefficient, the
  // formula, or the expected weight's digits (thousandths).
  static std::string RightEntry(const SelectBox& box) {
    const ProgramState& s = State();
    const int k = box.compound;
    if (IsCoefficientField(box.eEditField)) {
      return std::to_string(std::array{s.iCoef_1, s.iCoef_2, s.iCoef_3, s.iCoef_4}[k]);
    }
    if (IsFormulaField(box.eEditField)) return s.csReactionFormula[k];
    return std::to_string(s.sCompoundWeight[k].CalculWt);
  }

  // Now and then a student who knows the answer: a click on each shown select box, the entry
  // box's text replaced by that field's answer, then most times "Check", so that runs get past
  // the equation to the weights and their judging.
  void KnownAnswer(QWidget* window) {
    const QPointer<QWidget> alive = window;
    auto* entry = window->findChild<QPlainTextEdit*>();
    for (const SelectBox& box : kSelectBoxes) {
      QWidget* select = window->findChild<QWidget*>(QString::number(box.id));
      if (select == nullptr || !select->isVisible() || !select->isEnabled()) continue;
      // A select box has no label: the middle of it may miss its square, so click it as the
      // button it is.
      Note("click select box " + Name(select));
      if (auto* button = qobject_cast<QAbstractButton*>(select)) button->click();
      if (alive.isNull() || ActiveWindow() != window || entry == nullptr || !entry->isVisible()) {
        return;
      }
      entry->setFocus(Qt::MouseFocusReason);
      Key(entry, Qt::Key_A, Qt::ControlModifier, "Ctrl+A");
      if (alive.isNull()) return;
      const std::string answer = RightEntry(box);
      Key(entry, Qt::Key_unknown, {}, "known answer '" + answer + "'",
          QString::fromStdString(answer));
      if (alive.isNull() || ActiveWindow() != window) return;
    }
    g_action.clear();
    QWidget* check = window->findChild<QWidget*>(QStringLiteral("1075"));
    if (check != nullptr && check->isVisible() && check->isEnabled() && Pick(4) != 0) {
      ClickControl(window, check);
      if (!alive.isNull()) Note("step after the check: " + std::to_string(State().eReactionStep));
    }
  }

  void ClickControl(QWidget* window, QWidget* control) {
    g_action = "click " + Name(control);
    QWidget* target = control;
    QPoint at = control->rect().center();
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
      // Where a click ticks it: a box without a label is wider than its square.
      QStyleOptionButton option;
      option.initFrom(box);
      at = box->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, box).center();
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(control)) {
      target = view->viewport();
      at = QPoint(Pick(std::max(1, target->width())), Pick(std::max(1, target->height())));
    }
    Note(g_action + " in " + Name(window));
    if (control->focusPolicy() & Qt::ClickFocus) control->setFocus(Qt::MouseFocusReason);
    const QPointer<QWidget> alive = target;
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    if (alive.isNull()) return;
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
  }

  static QWidget* KeyTarget(QWidget* window) {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && focus->window() == window ? focus : window;
  }

  void Key(QWidget* target, int key, Qt::KeyboardModifiers modifiers, const std::string& what,
           const QString& text = QString()) {
    Note("key " + what + " to " + Name(target));
    const QPointer<QWidget> alive = target;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    if (alive.isNull()) return;
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(target, &release);
  }

  void PressKey(QWidget* window) {
    struct Named {
      int key;
      Qt::KeyboardModifiers modifiers;
      const char* name;
    };
    static const Named keys[] = {
        {Qt::Key_Return, {}, "Return"},
        {Qt::Key_Enter, {}, "Enter"},
        {Qt::Key_Escape, {}, "Escape"},
        {Qt::Key_Tab, {}, "Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
        {Qt::Key_Space, {}, "Space"},
        {Qt::Key_Backspace, {}, "Backspace"},
        {Qt::Key_Delete, {}, "Delete"},
        {Qt::Key_Left, {}, "Left"},
        {Qt::Key_Right, {}, "Right"},
        {Qt::Key_Up, {}, "Up"},
        {Qt::Key_Down, {}, "Down"},
        {Qt::Key_Home, {}, "Home"},
        {Qt::Key_End, {}, "End"},
        {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
        {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
    };
    QWidget* target = KeyTarget(window);
    if (Pick(2) == 0) {
      const Named* k = &keys[Pick(static_cast<int>(std::size(keys)))];
      for (int again = 0; again < 3 && Discouraged(Name(window) + " " + k->name); ++again) {
        k = &keys[Pick(static_cast<int>(std::size(keys)))];
      }
      g_action = Name(window) + " " + k->name;
      const QString text = k->key == Qt::Key_Space ? QStringLiteral(" ")
                           : k->key == Qt::Key_Return || k->key == Qt::Key_Enter
                               ? QStringLiteral("\r")
                               : QString();
      return Key(target, k->key, k->modifiers, k->name, text);
    }
    g_action.clear();
    const QString piece = QString::fromUtf8(kPieces[Pick(static_cast<int>(std::size(kPieces)))]);
    const int key = piece.size() == 1 && piece[0].unicode() < 128
                        ? static_cast<int>(piece[0].toUpper().unicode())
                        : static_cast<int>(Qt::Key_unknown);
    Key(target, key, {}, Joined({"'", piece.toStdString(), "'"}), piece);
  }

  // A text as one key event, as an input method commits it.
  void TypeText(QWidget* window, int length) {
    QString text;
    while (text.size() < length) {
      text += QString::fromUtf8(kPieces[Pick(static_cast<int>(std::size(kPieces)))]);
    }
    const std::string shown = length > 20 ? std::to_string(text.size()) + " characters"
                                          : Joined({"'", text.toStdString(), "'"});
    g_action.clear();
    Key(KeyTarget(window), Qt::Key_unknown, {}, "text " + shown, text);
  }

  void ContextMenu(QWidget* window) {
    g_action.clear();
    Note("context menu on " + Name(window));
    const QPoint at = window->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, window->mapToGlobal(at));
    QCoreApplication::sendEvent(window, &event);
  }

  std::mt19937_64 random_;
};

// The offscreen platform's notes on what it cannot do (raise, grab, size hints) are noise
// here; every other message goes through.
QtMessageHandler g_qt_handler = nullptr;

void FilterQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support"))) {
    return;
  }
  g_qt_handler(type, context, text);
}

bool ReadArguments(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const std::string value = argv[i + 1];
    if (name == "--seed") {
      g_run.seed = std::stoull(value);
    } else if (name == "--events") {
      g_run.events = std::stol(value);
    } else if (name == "--done") {
      g_run.done = std::stol(value);
    } else if (name == "--ends") {
      g_run.ends = std::stol(value);
    } else if (name == "--seen") {
      for (const QString& seen : QString::fromStdString(value).split(',', Qt::SkipEmptyParts)) {
        g_run.seen.insert(seen.toStdString());
      }
    } else if (name == "--enders") {
      for (const QString& ender : QString::fromStdString(value).split(',', Qt::SkipEmptyParts)) {
        g_run.enders.insert(ender.toStdString());
      }
    } else if (name == "--trace") {
      g_run.trace = value == "1";
    } else if (name == "--workdir") {
      g_run.workdir = value;
    } else {
      return false;
    }
  }
  return argc % 2 == 1;
}

// PRINT writes its report into the current directory: a scratch one, kept over restarts. The
// choices the main window remembers and the progress record go there too, never into the user's
// settings and data.
void EnterWorkDirectory() {
  if (g_run.workdir.empty()) {
    std::string pattern = QDir::tempPath().toStdString() + "/valtoria-monkey-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) Fail("no scratch directory");
    g_run.workdir = pattern;
  }
  if (chdir(g_run.workdir.c_str()) != 0) Fail("cannot enter " + g_run.workdir);
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(g_run.workdir));
  }
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(g_run.workdir + "/config"));
  qputenv("XDG_DATA_HOME", QByteArray::fromStdString(g_run.workdir + "/data"));
}

// The course file dialog would walk the whole file system; the monkey picks files of its own, in
// turn: a course (the college book's), a file that is no course, and none (the dialog cancelled).
void PickCourseFilesOfItsOwn() {
  const ProgramState before = State();
  State().eBook = BOOK_COLLEGE;
  InitializeChemicalData();
  const std::string course = CourseFileText(CourseOfTables(State()));
  State() = before;
  const QStringList files = {QStringLiteral("course.json"), QStringLiteral("broken.json"), {}};
  for (const auto& [name, text] : {std::pair{files[0], course}, {files[1], course.substr(0, 99)}}) {
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) < 0) {
      Fail("cannot write " + name.toStdString());
    }
  }
  SetCourseFilePicker([files, turn = 0](QWidget*) mutable { return files[turn++ % files.size()]; });
}

}  // namespace
}  // namespace valtoria

int main(int argc, char** argv) {
  using namespace valtoria;
  if (!ReadArguments(argc, argv)) {
    std::fprintf(stderr, "usage: valtoria_monkey [--seed S] [--events N] [--trace 1]\n");
    return 2;
  }
  g_run.self = argv[0];
  for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(signal, OnSignal);
  if (__sanitizer_set_death_callback != nullptr) __sanitizer_set_death_callback(OnSanitizerDeath);
  std::set_terminate([] {
    PrintFailure("uncaught exception");
    std::_Exit(3);
  });
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  EnterWorkDirectory();
  if (g_run.done == 0) std::printf("monkey: seed %llu, %ld events\n", g_run.seed, g_run.events);

  g_qt_handler = qInstallMessageHandler(FilterQtMessages);
  QApplication app(argc, argv);
  StartShell(app);
  MonkeyPlatform platform;
  InstallPlatform(&platform);
  PickCourseFilesOfItsOwn();
  Monkey monkey;
  CValtoriaDlg main_window;
  QTimer::singleShot(0, [&] { monkey.Step(); });
  main_window.DoModal();
  Note("main window closed");
  Restart("the main window closed");
}
