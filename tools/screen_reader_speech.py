#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Valtoria team
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a blind student hears: drives Valtoria by keys under Orca, the screen reader of Debian's
desktops, and weighs every utterance against what the program told.

Usage: screen_reader_speech.py PROGRAM OUTDIR [PATH...]
PROGRAM is the desktop program, or the web page's site folder (build/web/site), which is then
opened in chromium by tests/web/speech_page.mjs and driven along the paths its keys share with
the desktop (all but the weights level, whose equation is filled in through the desktop's
accessibility tree).

Each path runs on a fresh Xvfb display in a D-Bus session of its own with the accessibility bus,
Orca (its debug log gives every "SPEECH OUTPUT:", with or without a synthesiser) and the program,
whose told lines are logged (the valtoria.told logging category); three paths run side by side
(VALTORIA_SPEECH_JOBS sets how many). After each measured key the
words Orca speaks, key echo aside, must be at most 1.5 times the words told, and every told line
must be among them. OUTDIR/<path>/spoken.txt has the utterances with the steps; OUTDIR/report.txt
the figures. A path that fails is run once more (a busy machine can delay speech past the next
key). Exits 1 when a step fails twice, 77 when Orca or the X tools are missing.

Needs: apt-get install orca xvfb xdotool dbus-x11 at-spi2-core (python3-pyatspi comes with Orca).
"""

import concurrent.futures
import os
import re
import shutil
import signal
import subprocess
import sys
import time

BUDGET = 1.5
STEP_PAUSE = 1.5  # seconds for Orca to speak after a key
KEY_ECHO = re.compile(r"^'[^']* ' ")  # Orca's echo of a key: its name and a blank

# A path is a list of steps: (mark, keys, text to type). A mark starting with "=" is measured.
COMMON = [("", "Return", ""), ("", "space", ""), ("", "alt+c", "")]  # Continue, college, Continue


def reactions(tabs):
    return COMMON + [
        ("", " ".join(["Tab"] * tabs + ["Return"]), ""),
        ("=generate", "alt+g", ""),
        ("=check equation", "alt+c", ""),
    ]


PATHS = {
    "naming_name_to_formula": COMMON + [
        ("", "Return", ""),  # Naming
        ("", "Return", ""),  # Name to Struct
        ("=generate", "Return", ""),
        ("", "", "Xq9"),
        ("=wrong answer", "Return", ""),
    ],
    "naming_formula_to_name": COMMON + [
        ("", "Return", ""),
        ("", "Tab Return", ""),  # Struct to Name
        ("=generate", "Return", ""),
        ("", "", "xx"),
        ("=wrong answer", "Return", ""),
    ],
    "naming_weak_spots": COMMON + [
        ("", "Return", ""),
        ("", "Return", ""),
        ("", "alt+w", ""),  # Weak spots first
        ("=generate", "alt+g", ""),
    ],
    "reactions_balance": reactions(1),
    "reactions_weak_spots": COMMON + [
        ("", "Tab Return", ""),  # Balance Eq
        ("", "alt+w", ""),
        ("=generate", "alt+g", ""),
    ],
    "reactions_products": reactions(2),
    "reactions_reactions": reactions(3),
    "reactions_weights": reactions(4) + [("fill equation", "", ""),
                                         ("=check weights", "alt+c", "")],
    "progress_clear": COMMON + [
        ("", "alt+o", ""),  # Progress
        ("", "alt+c", ""),  # Clear my record
        ("=clear", "alt+y", ""),
    ],
}


# The web page's paths: the same keys as on the desktop.
WEB_PATHS = [name for name in PATHS if name != "reactions_weights"]


def is_site(program):
    return os.path.isdir(program)


def words(text):
    """Words as a student hears them: runs of letters or digits, not the signs between them."""
    return re.findall(r"[A-Za-z0-9]+", text)


def mark(marks, name):
    with open(marks, "a") as f:
        f.write("%s - MARK %s\n" % (time.strftime("%H:%M:%S") + ".%06d" % (time.time() % 1 * 1e6),
                                     name))


def xdotool(*args):
    subprocess.run(["xdotool", *args], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def focus_program(pid, web=False):
    query = ["--class", "chromium"] if web else ["--pid", str(pid)]
    found = subprocess.run(["xdotool", "search", "--onlyvisible", *query],
                           capture_output=True, text=True).stdout.split()
    if found:
        xdotool("windowfocus", "--sync", found[-1])
    time.sleep(0.4)


def fill_equation(pid):
    """The weights level's equation answered right, through the accessibility bus: the display
    boxes show the answers, which are typed field by field as Return selects them."""
    import pyatspi

    app = None
    for _ in range(20):
        desktop = pyatspi.Registry.getDesktop(0)
        app = next((a for a in desktop if a is not None and a.get_process_id() == pid), None)
        if app is not None:
            break
        time.sleep(0.5)

    def find(pred):
        return pyatspi.utils.findAllDescendants(app, pred)

    for box in ("Coefficients", "Reactant Formula", "Product Formula"):
        for acc in find(lambda a: a.getRoleName() == "check box" and a.name.startswith(box)):
            action = acc.queryAction()
            action.doAction(0)
    time.sleep(0.5)
    # The answer cells are described "Reactant 1 coefficient answer, given".
    answers = {c.description.split(" answer")[0]: c.name.strip()
               for c in find(lambda a: " answer" in (a.description or ""))}
    ordinals = {"first reactant": "Reactant 1", "second reactant": "Reactant 2",
                "first product": "Product 1", "second product": "Product 2"}
    for _ in range(8):
        focus_program(pid)
        xdotool("key", "Return")
        time.sleep(0.4)
        entry = find(lambda a: a.name.startswith("Entry for the "))
        field = entry[0].name[len("Entry for the "):] if entry else ""
        for ordinal, compound in ordinals.items():
            field = field.replace(ordinal, compound)
        xdotool("type", "--delay", "60", answers.get(field, ""))
        time.sleep(0.3)
    xdotool("key", "Return")  # the equation checked: the weights are asked
    time.sleep(1)


def own_orca_only(out):
    """Orca runs once a user: a new one that finds another (by pgrep) stops, or with --replace
    kills it. Paths run side by side, so each Orca is shown only the Orcas of its own session,
    told apart by their runtime folder. Returns the folder of that pgrep."""
    folder = os.path.join(out, "bin")
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, "pgrep")
    with open(path, "w") as f:
        f.write("#!/bin/sh\n"
                "for pid in $(/usr/bin/pgrep \"$@\"); do\n"
                "  tr '\\0' '\\n' </proc/$pid/environ 2>/dev/null |\n"
                "    grep -qxF \"XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR\" && echo \"$pid\"\n"
                "done\n"
                "exit 0\n")
    os.chmod(path, 0o755)
    return folder


def run_path(program, name, out):
    """Inside the path's own D-Bus session."""
    home = os.path.join(out, "home")
    for d in ("home", "home/.config", "home/.local/share", "run"):
        os.makedirs(os.path.join(out, d), exist_ok=True)
    os.chmod(os.path.join(out, "run"), 0o700)
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/.config",
               XDG_DATA_HOME=home + "/.local/share", XDG_CACHE_HOME=home + "/.cache",
               XDG_RUNTIME_DIR=os.path.join(out, "run"),
               PATH=own_orca_only(out) + os.pathsep + os.environ.get("PATH", ""))
    marks = os.path.join(out, "marks.txt")
    open(marks, "w").close()
    rfd, wfd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(wfd), "-screen", "0", "1920x1200x24",
                             "-nolisten", "tcp"], pass_fds=[wfd], stderr=subprocess.DEVNULL)
    os.close(wfd)
    display = ":" + os.read(rfd, 16).decode().strip()
    env.update(DISPLAY=display, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    os.environ.update(env)
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                           env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(0.7)
    orca = subprocess.Popen(["orca", "--replace", "--debug-file=" + os.path.join(out, "orca.log")],
                            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(5)
    told_log = os.path.join(out, "told.log")
    told = open(told_log, "w")
    web = is_site(program)
    if web:
        driver = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web",
                              "speech_page.mjs")
        app = subprocess.Popen(["node", driver, program, told_log], env=env, cwd=out,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(8)
    else:
        app_env = dict(env, QT_LOGGING_RULES="valtoria.told.info=true",
                       QT_MESSAGE_PATTERN="%{time hh:mm:ss.zzz} - %{category}: %{message}")
        app = subprocess.Popen([program], env=app_env, cwd=out, stdout=subprocess.DEVNULL,
                               stderr=told)
        time.sleep(3)
    mark(marks, "start")
    for step, keys, text in PATHS[name]:
        if step == "fill equation":
            mark(marks, step)
            fill_equation(app.pid)
            continue
        focus_program(app.pid, web)
        if text:
            xdotool("type", "--delay", "120", text)
            time.sleep(0.8)
        if step:
            mark(marks, step)
        if keys:
            xdotool("key", "--delay", "200", *keys.split())
        time.sleep(STEP_PAUSE)
    time.sleep(2)
    mark(marks, "end")
    # Orca writes its log buffered: keys it echoes after the end push the last lines out, and a
    # quit lets it close the file.
    for _ in range(3):
        xdotool("key", "shift")
        time.sleep(0.3)
    app.terminate()
    time.sleep(3 if web else 1)
    # The shift keys above have pushed the log out; Orca 43 has no --quit and lets SIGTERM wait,
    # so it is given two seconds and then ended.
    orca.terminate()
    for _ in range(4):
        if orca.poll() is not None:
            break
        time.sleep(0.5)
    for p in (orca, app, bus, xvfb):
        if p.poll() is None:
            p.kill()
    told.close()


def timeline(out):
    """Orca's utterances, the marks and the told lines, in time order."""
    events = []
    with open(os.path.join(out, "orca.log"), errors="replace") as f:
        for line in f:
            m = re.match(r"^([0-9:.]+) - SPEECH OUTPUT: ('.*)$", line.rstrip("\n"))
            if m:
                # 'words'{voice settings}: the words alone.
                said = m.group(2).split("{'established'")[0].strip()
                events.append((m.group(1), "said", said[1:-1] if said.endswith("'") else said,
                               bool(KEY_ECHO.match(m.group(2)))))
    with open(os.path.join(out, "marks.txt")) as f:
        for line in f:
            t, _, name = line.rstrip("\n").partition(" - MARK ")
            events.append((t, "mark", name, False))
    with open(os.path.join(out, "told.log"), errors="replace") as f:
        for line in f:
            t, sep, text = line.rstrip("\n").partition(" - valtoria.told: ")
            if sep:
                events.append((t, "told", text, False))
    return sorted(events, key=lambda e: e[0])


def weigh(name, out):
    """Writes spoken.txt; returns the measured steps as (step, told, spoken, unheard, lines)."""
    steps = []
    current = None
    with open(os.path.join(out, "spoken.txt"), "w") as spoken:
        for _, kind, text, echo in timeline(out):
            if kind == "mark":
                spoken.write("=== %s\n" % text)
                current = {"step": text, "told": [], "said": []} if text.startswith("=") else None
                if current is not None:
                    steps.append(current)
            elif kind == "told":
                spoken.write("    (told) %s\n" % text)
                if current is not None:
                    current["told"].append(text)
            else:
                spoken.write("'%s'\n" % text)
                if current is not None and not echo:
                    current["said"].append(text)
    results = []
    for s in steps:
        said_words = [w.lower() for w in words(" ".join(s["said"]))]
        told_words = sum(len(words(t)) for t in s["told"])
        unheard = []
        heard = " " + " ".join(said_words) + " "
        for t in s["told"]:
            if " " + " ".join(w.lower() for w in words(t)) + " " not in heard:
                unheard.append(t)
        results.append((s["step"][1:], told_words, len(said_words), unheard, s["said"]))
    return results


def measure(program, name, out):
    """Runs the path and weighs it: the report's lines and how many steps failed."""
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    subprocess.run(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                    "--run-path", program, name, out], timeout=300,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    results = weigh(name, out)
    if not results:
        return ["FAIL %s: no step was measured (see %s)" % (name, out)], 1
    lines = []
    failed = 0
    for step, told, said, unheard, spoken in results:
        ratio = said / told if told else float("inf")
        ok = told > 0 and said <= BUDGET * told and not unheard
        failed += not ok
        lines.append("%s %s, %s: told %d words, spoken %d (%.2f times)%s" % (
            "ok  " if ok else "FAIL", name, step, told, said, ratio,
            "; not heard: " + " | ".join(unheard) if unheard else ""))
        lines.extend("        '%s'" % line for line in spoken)
    return lines, failed


def measure_twice(program, name, out):
    """A path whose speech a busy machine delayed past the next key is run once more; a fault of
    the program fails both runs alike. Returns the report's lines and the steps failed."""
    report = []
    for attempt in (1, 2):
        lines, failed = measure(program, name, os.path.join(out, name))
        if not failed:
            break
        if attempt == 1:
            report.append("again %s: its first run failed:" % name)
            report.extend("    " + line for line in lines)
    return report + lines, failed


def jobs():
    """Paths run side by side: each mostly waits on Orca and the clock, and has a display, a bus
    and a home of its own. VALTORIA_SPEECH_JOBS sets how many."""
    asked = os.environ.get("VALTORIA_SPEECH_JOBS", "")
    return int(asked) if asked.isdigit() and int(asked) > 0 else 3


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 64
    program, outdir = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    names = sys.argv[3:] or (WEB_PATHS if is_site(program) else list(PATHS))
    for tool in ("orca", "Xvfb", "xdotool", "dbus-run-session") + (
            ("node", "chromium") if is_site(program) else ()):
        if shutil.which(tool) is None:
            print("no %s: skipped" % tool)
            return 77
    os.makedirs(outdir, exist_ok=True)
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs()) as pool:
        results = list(pool.map(lambda name: measure_twice(program, name, outdir), names))
    report = [line for lines, _ in results for line in lines]
    failures = sum(failed for _, failed in results)
    with open(os.path.join(outdir, "report.txt"), "w") as f:
        f.write("\n".join(report) + "\n")
    print("\n".join(report))
    print("screen reader: %d steps within the budget, %d not" % (
        sum(1 for r in report if r.startswith("ok")), failures))
    return 1 if failures else 0


if __name__ == "__main__":
    if sys.argv[1:2] == ["--run-path"]:
        signal.signal(signal.SIGTERM, signal.SIG_DFL)
        run_path(sys.argv[2], sys.argv[3], sys.argv[4])
        sys.exit(0)
    sys.exit(main())
