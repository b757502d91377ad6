"""The main window, the window of the passes and the help followed by ear: Orca 43
running on a silent sound device, its speech read from its debug log while the window
is driven by keys alone: the entries, the message, grid cells with their rows' and
columns' headers, the chart, the result, a passes cell and note, help lines and a
cancelled run.

Run inside a session bus of its own (dbus-run-session) on a display with a window
manager: orca-speech.py RGR FOLDER. Prints FAIL lines; the exit code is their count.
"""
import os
import re
import signal
import subprocess
import sys
import time

rgr, folder = sys.argv[1], sys.argv[2]
failures = 0
home = os.path.join(folder, "home")
settings_dir = os.path.join(folder, "orca")
log_path = os.path.join(folder, "orca.log")


def fail(name, why):
    global failures
    failures += 1
    print(f"FAIL {name}: {why}", flush=True)


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


# A silent sound device, or Orca hangs at its first word; speech in Russian through
# espeak-ng; no key echo or braille to mix into what is said; the log written line by line.
write(os.path.join(home, ".asoundrc"), "pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
write(os.path.join(home, ".config/speech-dispatcher/speechd.conf"),
      'AudioOutputMethod "alsa"\nAudioALSADevice "default"\nDefaultModule espeak-ng\n'
      'DefaultLanguage "ru"\nAddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n')
write(os.path.join(settings_dir, "user-settings.conf"),
      '{"general": {"enableKeyEcho": false, "enableBraille": false}, '
      '"pronunciations": {}, "keybindings": {}, "profiles": {"default": {"profile": ["Default", "default"], '
      '"enableKeyEcho": false, "enableBraille": false}}}\n')
write(os.path.join(settings_dir, "orca-customizations.py"),
      "import orca.debug as _d\n_d.debugFile.reconfigure(line_buffering=True)\n")

# Everything this run starts carries this mark, so that what is started on its behalf
# (speech-dispatcher, the registry) can be found and stopped by it.
mark = f"RGR_ORCA_RUN={os.getpid()}"
env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
           XDG_DATA_HOME=os.path.join(home, ".local/share"), XDG_RUNTIME_DIR=os.path.join(folder, "run"),
           RGR_ORCA_RUN=str(os.getpid()),
           # Orca's own words (roles, states) in English, and the program's decimal point.
           LC_ALL="C.UTF-8", LANGUAGE="")
os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
started = []


def start(args, **kw):
    p = subprocess.Popen(args, env=kw.pop("env", env), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **kw)
    started.append(p)
    return p


def owned(name):
    r = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                        "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", f"string:{name}"],
                       capture_output=True, text=True, env=env)
    return "boolean true" in r.stdout


def eventually(seconds, find):
    end = time.time() + seconds
    while time.time() < end:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    return None


def speech():
    try:
        with open(log_path, encoding="utf-8", errors="replace") as f:
            return [m.group(1) for m in re.finditer(r"SPEECH OUTPUT: '(.*)'\{", f.read())]
    except FileNotFoundError:
        return []


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=False)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "30", text], check=False)


heard = 0  # the speech before this index has been checked


def hear(name, keys, wanted, seconds=15):
    """Presses `keys` and waits until the speech that follows holds each of `wanted` in
    turn (each a text or a compiled pattern); what it heard is kept either way."""
    global heard
    if keys:
        key(*keys)
    def found():
        said = speech()[heard:]
        at = 0
        for w in wanted:
            while at < len(said) and not (w.search(said[at]) if hasattr(w, "search") else w in said[at]):
                at += 1
            if at == len(said):
                return None
            at += 1
        return at
    at = eventually(seconds, found)
    said = speech()[heard:]
    if at is None:
        fail(name, f"wanted {[getattr(w, 'pattern', w) for w in wanted]}, heard {said}")
        heard += len(said)
    else:
        heard += at
    return said


def stop_all():
    for p in reversed(started):
        if p.poll() is None:
            p.terminate()
    for p in reversed(started):
        try:
            p.wait(5)
        except subprocess.TimeoutExpired:
            p.kill()
    # What was started on this run's behalf, found by its mark.
    for pid in os.listdir("/proc"):
        if not pid.isdigit() or int(pid) == os.getpid():
            continue
        try:
            with open(f"/proc/{pid}/environ", "rb") as f:
                if mark.encode() in f.read().split(b"\0"):
                    os.kill(int(pid), signal.SIGTERM)
        except (OSError, ProcessLookupError):
            pass


try:
    start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    if not eventually(30, lambda: owned("org.a11y.Bus")):
        fail("setup", "no accessibility bus")
        sys.exit(failures)
    start(["orca", "-u", settings_dir, f"--debug-file={log_path}"])
    if not eventually(60, lambda: speech()):
        fail("setup", "Orca never spoke")
        sys.exit(failures)
    heard = len(speech())
    app_env = dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    start([rgr], env=app_env)
    hear("start", [], ["C= text"], 60)

    # Each entry, empty as Tab reaches it, is spoken with its label at once.
    labels = ["D=", "Погрешность Eps=", "Число циклов Km=", "Начальное Xn=", "Шаг Dx=",
              "Кол-во зн. арг. N=", "Начальное An=", "Конечное Ak=", "Шаг Da="]
    example = ["0", "1", "0.001", "20", "0.5", "0.5", "4", "1", "2", "0.5"]
    for value, label in zip(example, labels):
        typed(value)
        hear("entry " + label, ["Tab"], [label + " text"])
    typed(example[-1])
    hear("buttons", ["Tab", "Tab"], ["Очистить push button", "Выполнить push button"])
    hear("message", ["Return"], ["Интеграл найден за 6 итераций"], 60)
    hear("message closed", ["Return"], ["Выполнить push button"])

    # The grid: one table, its cells spoken with the column headers it shows as the
    # arrows cross its columns. Tab onto it lands on its current cell, whose row Orca
    # reads whole, as it reads a row an arrow enters, by default without its header.
    hear("grid", ["Tab", "Tab"], ["Закрыть push button", "Таблица значений функции:", "table with 19 rows 19 columns",
                                  "-0.349038", "-0.817317", "-1.4186"])
    hear("grid cell", ["Right"], ["A[2]=1.5 column header -0.817317"])
    hear("grid cell", ["Right"], ["A[3]=2 column header -1.4186"])
    hear("grid cell", ["Left"], ["A[2]=1.5 column header -0.817317"])
    hear("grid cell", ["Down", "Right"], ["0.951056", "A[3]=2 column header 0.689152"])
    # Read cell by cell (Orca+F11), as a spreadsheet is: a new row's cell with its row's
    # header, a new column's with its column's; then back to whole rows.
    hear("cell by cell", ["Insert+F11"], ["Speak cell"])
    hear("grid row header", ["Down"], ["X[3]=1.5 row header 1.91515"])
    hear("grid column header", ["Left"], ["A[2]=1.5 column header 2.199"])
    hear("grid both headers", ["Up", "Right"], ["X[2]=1 row header 0.789196", "A[3]=2 column header 0.689152"])
    hear("row by row", ["Insert+F11"], ["Speak row"])

    # The chart, reached from the grid's menu by Shift+F10: what it shows, in words.
    hear("menu", ["shift+F10", "Down"], ["Копировать"])
    hear("chart's actions", ["Down"] * 4, ["Сохранить как…", "Копировать график", "Сохранить график как…", "Что на графике"])
    hear("chart", ["Return"], [re.compile(r"График функции: A\[1\]: x от 0.5 до 2, y от -0.349 до 5.513; A\[2\]: .*; A\[3\]: x от ")])
    # Back in the grid, on the cell it was on: its row.
    hear("chart closed", ["Return"], ["0.951056", "0.789196", "0.689152"])
    hear("result", ["Tab"], ["Интеграл: text", "0.324920703"])

    # The passes: a cell with its column's header, a note, and the help, line by line.
    hear("passes", ["ctrl+i"], ["Проходы интеграла — C=0, D=1, Eps=0.001, Km=20", "Таблица проходов"])
    hear("passes cell", ["Down", "Right"], [re.compile(r"column header")])
    hear("passes note", ["Tab"], ["Точность Eps достигнута на проходе 6."])
    hear("help", ["F1"], ["Справка — Окно проходов", "Текст справки"])
    hear("help line", ["Down"] * 3, ["Открывается клавишами Ctrl+I"])
    hear("help closed", ["Escape", "Escape"], ["РГР: Вычисление таблицы значений функции", "Интеграл: text"])

    # A long run, cancelled: no box, but the screen reader is told.
    hear("to Eps", ["Tab"] * 3, ["Погрешность Eps= text"])
    typed("0")
    key("Tab")
    typed("30")
    key(*["Tab"] * 8)
    hear("progress", ["Return"], ["Отмена push button"], 30)
    hear("cancel", ["Return"], [re.compile(r"notification Вычисление отменено (после прохода \d+|до конца первого прохода)")], 60)
finally:
    stop_all()
sys.exit(failures)
