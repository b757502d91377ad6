"""The teacher's window on a real display, read as a screen reader reads it (AT-SPI).

Run inside a session bus of its own (dbus-run-session) on a display with a window
manager: teacher-window.py RGR FOLDER, FOLDER holding class.csv and variants.csv (what
--make-variants 5 --seed 7 writes). Starts the accessibility bus and the program as its
menu entry does with a file, reads the checked class's table and tally, hands out five
variants from seed 7 in the dialog, reads them back and saves them as CSV through the
file dialog, the dialog then telling where until it is closed, and opens a row's
variant in the main window with a double click. Prints FAIL lines; the exit code is their count.
"""
import os
import subprocess
import sys
import time

import pyatspi

rgr, folder = sys.argv[1], sys.argv[2]
failures = 0


def fail(name, why):
    global failures
    failures += 1
    print(f"FAIL {name}: {why}", flush=True)


def eventually(seconds, find):
    """What `find` returns once it is not None, or None after `seconds`."""
    end = time.time() + seconds
    while time.time() < end:
        try:
            found = find()
        except Exception:  # the tree changes under a search
            found = None
        if found is not None:
            return found
        time.sleep(0.2)
    return None


def app():
    for a in pyatspi.Registry.getDesktop(0):
        if a is not None and a.name == "rgr":
            return a
    return None


def walk(acc):
    yield acc
    if acc.getRoleName() == "table":
        return  # its cells are read through the table interface
    for child in acc:
        if child is not None:
            yield from walk(child)


def named(root, role, name=None, starts=None):
    for acc in walk(root):
        if acc.getRoleName() == role and (name is None or acc.name == name) and (
                starts is None or acc.name.startswith(starts)):
            return acc
    return None


def frame(starts):
    a = app()
    return None if a is None else next((w for w in a if w is not None and w.name.startswith(starts)), None)


def cells(table):
    t = table.queryTable()
    return [[t.getAccessibleAt(r, c).name for c in range(t.nColumns)] for r in range(t.nRows)]


def click(acc, times=1):
    """A click at the middle of `acc`, as the mouse gives it: an action through AT-SPI
    would wait for its answer until a modal dialog it opens has closed."""
    e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(e.x + e.width // 2), str(e.y + e.height // 2),
                    "click", "--repeat", str(times), "--delay", "80", "1"], check=False)


bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="ru_RU.UTF-8",
           XDG_CONFIG_HOME=os.path.join(folder, "config"))
program = subprocess.Popen([rgr, "--teacher", os.path.join(folder, "class.csv")], env=env)
try:
    window = eventually(60, lambda: frame("Проверка работ — class.csv"))
    if window is None:
        fail("window", "no window \"Проверка работ — class.csv\"")
        sys.exit(failures)

    # The class, checked as soon as the window is up, with its tally above it.
    tally = eventually(30, lambda: named(window, "label", starts="верно"))
    if tally is None or tally.name != "верно 4 из 6":
        fail("tally", f"read {None if tally is None else tally.name!r}")
    table = named(window, "table", "Работы класса")
    rows = cells(table) if table else []
    verdicts = [row[4] for row in rows]
    if verdicts != ["верно", "верно", "неверно", "верно", "неверно", "верно"]:
        fail("verdicts", f"read {rows}")
    if rows and rows[2][:2] != ["3", "Сидоров В."]:
        fail("rows", f"the third row reads {rows[2]}")

    # Five variants from seed 7, as the command line makes them.
    click(named(window, "push button", "Раздать варианты…"))
    dialog = eventually(30, lambda: frame("Раздать варианты"))
    if dialog is None:
        fail("hand-out", "no dialog \"Раздать варианты\"")
    else:
        named(dialog, "spin button", "Сколько вариантов").queryValue().currentValue = 5
        named(dialog, "text", "Зерно").queryEditableText().setTextContents("7")
        expected = [line.split(";") for line in open(os.path.join(folder, "variants.csv"), encoding="utf-8").read().splitlines()[1:]]
        shown = eventually(10, lambda: (lambda r: r if r == expected else None)(cells(named(dialog, "table", "Варианты"))))
        if shown is None:
            fail("hand-out", f"shows {cells(named(dialog, 'table', 'Варианты'))}, wanted {expected}")
        # Saved as CSV through the file dialog, a name typed with its extension.
        click(named(dialog, "push button", "Сохранить…"))
        chooser = eventually(30, lambda: frame("Сохранить как"))
        saved = os.path.join(folder, "variants-from-the-window.csv")
        if chooser is None:
            fail("hand-out", "no file dialog")
        else:
            name = next(t for t in walk(chooser) if t.getRoleName() == "text" and
                        t.queryText().getText(0, -1).startswith("Варианты"))
            name.queryEditableText().setTextContents(saved)
            click(named(chooser, "push button", "Сохранить") or named(chooser, "push button", "Save"))
            # The dialog stays open, saying where, for the same set in another form.
            if eventually(30, lambda: named(dialog, "label", "Сохранено: " + saved)) is None:
                fail("hand-out", "the dialog does not say where it saved: " +
                     str([t.name for t in walk(dialog) if t.getRoleName() == "label"]))
            text = open(saved, encoding="utf-8-sig").read().replace("\r\n", "\n") if os.path.exists(saved) else ""
            if text != open(os.path.join(folder, "variants.csv"), encoding="utf-8").read():
                fail("hand-out", f"saved {text!r}")
        click(named(dialog, "push button", "Закрыть"))
        if eventually(30, lambda: None if frame("Раздать варианты") else True) is None:
            fail("hand-out", "the dialog stays open after «Закрыть»")

    # A double click on a row opens its variant in the main window, entries filled in.
    table = named(window, "table", "Работы класса")
    click(table.queryTable().getAccessibleAt(1, 1), times=2)
    main = eventually(30, lambda: next((w for w in app() if w is not None and not w.name.startswith("Проверка работ")), None))
    if main is None:
        fail("open-variant", "no main window after a double click: " + str([w.name for w in app()]))
    else:
        texts = [t.queryText().getText(0, -1) for t in walk(main) if t.getRoleName() == "text"]
        if "2,3" not in texts or "0,001" not in texts:
            fail("open-variant", f"the main window's fields read {texts}")
finally:
    program.terminate()
    program.wait(timeout=30)
    bus.terminate()
sys.exit(failures)
