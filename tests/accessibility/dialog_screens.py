# SPDX-License-Identifier: GPL-3.0-or-later
"""Every dialog of the real program on a 4K projector and on a full HD screen at scale 2.

Each screen is its own X server (Xvfb) with a window manager (openbox) and
a Kubalia of its own, reached through AT-SPI on the session's bus: the start
window, then each dialog opened as a teacher opens it (the start window's
buttons, the "?" menu of three study windows, "R.A.Z." of the million-dice
window). Every window must lie whole on the screen, its title bar and
borders included (the window manager's _NET_FRAME_EXTENTS); on the 4K screen
each is drawn 2.7 times its design size (2160 / 800), as a maximised window
grows, where it stayed at its design size, unreadable from the back of a
classroom. At scale 2 on 1920 x 1080 the About window was taller than the
screen, its title bar above the top, and the start window ran past the
bottom.
"""
import os
import subprocess
import time

WAIT_SECONDS = 20

START = 'Bienvenue dans "Kubalia"'
# Caption, client area of the design in pixels (twips / 15).
DESIGN = {
    START: (728, 546),
    "Informations de départ": (679, 479),
    "A propos du logiciel": (722, 560),
    "Quelques conseils": (632, 388),
    "Caractère aléatoire du lancer de dés.": (632, 457),
    "Quelques précisions sur la comparaison des divers types de dés": (632, 388),
    "R.A.Z ?": (679, 236),
}
SCREENS = (
    # width, height, QT_SCALE_FACTOR, the growth of a window at its own size
    (3840, 2160, None, 2160 / 800),
    (1920, 1080, "2", None),
)


class Failure(Exception):
    pass


def wait_for(what, probe, seconds=WAIT_SECONDS):
    from gi.repository import GLib

    deadline = time.monotonic() + seconds
    while True:
        try:
            found = probe()
        except GLib.GError:
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.1)


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def find(node, role, name):
    queue = [node]
    while queue:
        current = queue.pop(0)
        if current.getRoleName() == role and current.name == name:
            return current
        queue.extend(child for child in children(current) if child is not None)
    return None


def act(accessible, *names):
    """Runs the first of the named actions the object offers (a button's Press, a menu entry's)."""
    action = accessible.queryAction()
    offered = [action.getName(i) for i in range(action.nActions)]
    for name in names:
        if name in offered:
            action.doAction(offered.index(name))
            return
    raise Failure(f"{accessible.name!r} offers none of {names} ({offered})")


class Screen:
    """An X server of one size with openbox, and a Kubalia on it."""

    def __init__(self, scratch, width, height, scale):
        self.size = (width, height)
        self.processes = []
        read_end, write_end = os.pipe()
        self.processes.append(subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(scratch, f"xvfb-{width}x{height}.log"), "w")))
        os.close(write_end)
        with os.fdopen(read_end) as reader:
            display = reader.readline().strip()
        if not display:
            self.stop()
            raise Failure(f"Xvfb did not start at {width}x{height}")
        self.environment = dict(os.environ, DISPLAY=":" + display)
        self.processes.append(subprocess.Popen(
            ["openbox", "--sm-disable"], env=self.environment, stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(scratch, f"openbox-{width}x{height}.log"), "w")))
        wait_for("openbox", lambda: subprocess.run(["xdotool", "get_num_desktops"], env=self.environment,
                                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0)
        program = dict(self.environment, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        program.pop("QT_SCALE_FACTOR", None)
        if scale:
            program["QT_SCALE_FACTOR"] = scale
        self.kubalia = subprocess.Popen(self.command, env=program)
        self.processes.append(self.kubalia)

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()

    def run(self, *arguments):
        done = subprocess.run(list(arguments), env=self.environment, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, text=True)
        return done.stdout if done.returncode == 0 else None

    def frame(self, caption):
        """The window's frame on the screen (x, y, width, height), title bar and borders included."""
        found = self.run("xdotool", "search", "--onlyvisible", "--name", "^" + caption.replace(".", "\\.")
                         .replace("?", "\\?") + "$")
        if not found:
            return None
        window = found.split()[0]
        # xwininfo gives the client area's own place on the screen (xdotool's
        # is off by the frame once the window manager has framed it).
        geometry = self.run("xwininfo", "-id", window)
        extents = self.run("xprop", "-id", window, "_NET_FRAME_EXTENTS")
        if not geometry or not extents or "=" not in extents:
            return None
        fields = dict(line.strip().split(":", 1) for line in geometry.splitlines() if ":" in line)
        left, right, top, bottom = (int(value) for value in extents.split("=", 1)[1].split(","))
        x, y, width, height = (int(fields[key]) for key in ("Absolute upper-left X", "Absolute upper-left Y",
                                                            "Width", "Height"))
        return x - left, y - top, width + left + right, height + top + bottom, (width, height)


def check(screen, caption, growth, faults):
    """The window of this caption whole on the screen; on a large screen, grown with it."""
    width, height = screen.size
    # The window manager frames a window after it maps it, and the program
    # takes the frame's size into account once it knows it: a moment to settle.
    time.sleep(0.5)
    found = wait_for(f"{caption!r} framed on the {width}x{height} screen", lambda: screen.frame(caption))
    x, y, w, h, (client_width, client_height) = found
    where = f"{caption!r} on {width}x{height}" + (f" (scale {screen.scale})" if screen.scale else "")
    if x < 0 or y < 0 or x + w > width or y + h > height:
        faults.append(f"{where}: its frame {x},{y} {w}x{h} runs off the screen")
    design = DESIGN[caption]
    if growth and (client_width < design[0] * (growth - 0.05) or client_height < design[1] * (growth - 0.05)):
        faults.append(f"{where}: {client_width}x{client_height}, not {growth:.2f} times its design's "
                      f"{design[0]}x{design[1]}")
    print(f"{where}: {client_width}x{client_height} at {x},{y} with its frame {w}x{h}")


def dialogs_within_big_screens(pyatspi, command):
    """Opens every dialog of a Kubalia run by `command` on each screen of SCREENS; fails with the faults seen.

    To be run before any listener is registered with pyatspi: once one has
    been, the desktop no longer lists an application that starts afterwards.
    """
    import tempfile

    faults = []
    with tempfile.TemporaryDirectory(prefix="kubalia-screens.") as scratch:
        for width, height, scale, growth in SCREENS:
            Screen.command = command
            screen = Screen(scratch, width, height, scale)
            screen.scale = scale
            try:
                visit(pyatspi, screen, growth, faults)
                if screen.kubalia.poll() is not None:
                    raise Failure(f"Kubalia ended on the {width}x{height} screen (status {screen.kubalia.returncode})")
            finally:
                screen.stop()
    if faults:
        raise Failure("windows off the screen or not grown with it:\n  " + "\n  ".join(faults))
    print("every dialog and the start window lie whole on a 4K screen, 2.7 times their design size, "
          "and on full HD at scale 2")


def visit(pyatspi, screen, growth, faults):
    def application():
        """This screen's Kubalia on the bus: the stage's own runs beside it, and an application
        that does not answer (busy, or gone) is passed over, not taken for the lack of ours."""
        from gi.repository import GLib

        for app in children(pyatspi.Registry.getDesktop(0)):
            try:
                if app is not None and app.get_process_id() == screen.kubalia.pid:
                    return app
            except GLib.GError:
                continue
        return None

    def window(caption, role="frame"):
        def shown():
            app = application()
            return app is not None and find(app, role, caption)
        return wait_for(repr(caption), shown)

    def dialog(caption, close):
        found = window(caption, "dialog")
        check(screen, caption, growth, faults)
        act(wait_for(f"{close!r} in {caption!r}", lambda: find(found, "push button", close)), "Press")
        wait_for(f"{caption!r} closed", lambda: screen.frame(caption) is None)

    def study(button, caption):
        start = window(START)
        act(find(start, "push button", button), "Press")
        return window(caption)

    def help_of(frame, caption):
        act(wait_for("the entry Aide", lambda: find(frame, "menu item", "Aide")), "Press", "Toggle", "Click")
        dialog(caption, "OK")

    def back_to_start(frame):
        act(wait_for("the entry Quitter", lambda: find(frame, "menu item", "Quitter")), "Press", "Toggle", "Click")

    # A program starting on a busy machine, its accessibility bridge after it.
    wait_for(f"Kubalia on the {screen.size[0]}x{screen.size[1]} screen on the accessibility bus",
             lambda: screen.kubalia.poll() is None and application(), seconds=60)
    start = window(START)
    check(screen, START, growth, faults)
    act(find(start, "push button", "Informations et configuration"), "Press")
    dialog("Informations de départ", "O.K.")
    act(find(window(START), "push button", "À propos du logiciel"), "Press")
    dialog("A propos du logiciel", "OK")

    decay = study("2- Décroissance du nombre de dés", "Lancer des dés : avec 200 dés")
    help_of(decay, "Quelques conseils")
    act(wait_for("the entry for a million dice", lambda: find(decay, "menu item", "Passer à 1 million de dés")),
        "Press", "Toggle", "Click")
    million = window("Lancer des dés : avec 1 million de dés")
    act(wait_for("R.A.Z.", lambda: find(million, "push button", "R.A.Z.")), "Press")
    dialog("R.A.Z ?", "non")
    back_to_start(million)

    randomness = study("1- Caractère aléatoire du lancer de dés", "Lancer d'un seul dé")
    help_of(randomness, "Caractère aléatoire du lancer de dés.")
    back_to_start(randomness)

    comparison = study("3- Comparaison de divers dés", "Lancer des dés : avec 1 million de dés")
    help_of(comparison, "Quelques précisions sur la comparaison des divers types de dés")
    back_to_start(comparison)
    window(START)
