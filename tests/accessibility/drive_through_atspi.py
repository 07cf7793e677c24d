#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the real Kubalia program the way a screen reader sees it.

Starts its own X server (Xvfb) and D-Bus session, starts the program with
Qt's AT-SPI bridge on, then, through AT-SPI only: presses the start
window's "2- Décroissance du nombre de dés", presses "lancer" a few times
and reads every die cell of the board and the counters beside it.

With --real-x, a window manager (openbox) runs too and the program is
driven as a teacher's hands and presenter remote drive it: real X key
presses and mouse clicks (xdotool), with the focus moving as on a desktop.
Every study window is played through a whole game and past its end, and
its counters are read through AT-SPI after each step. First, in the 200-dice
window, a careless hand: Space and Return after a menu opened by a click and
closed by Escape, Space and the remote's PageDown right after a dialog
closes, clicks beside an open dialog. Then what a screen reader hears of a
game of 200 dice (AT-SPI events: no focus hop during a throw, the counters
told with "lancer", the end announced as a notification, the focus at rest
on the window named after it). Then full screen for the lesson: after F5
every study window opened next opens full screen, until Escape. Then
"Enregistrer les données…" through the real save dialog (save_data_real_x.py),
and "Répéter l'expérience…" with its games and Annuler (repeat_real_x.py).

Usage: drive_through_atspi.py [--real-x] [EMULATOR...] PATH-TO-KUBALIA
(a cross-built program is started through its emulator, e.g. qemu-aarch64)
Exit status: 0 passed, 1 failed, 77 skipped (a tool is missing; with
--real-x a missing tool is a failure).
"""

import importlib.util
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import repeat_real_x
import save_data_real_x
import dialog_screens

SKIP = 77
WAIT_SECONDS = 20
# How long a key that must change nothing (or throw once) is watched for a late effect.
SETTLE_SECONDS = 0.4
THROWS = 3
START_CAPTION = 'Bienvenue dans "Kubalia"'
DECAY_BUTTON = "2- Décroissance du nombre de dés"
BOARD_CAPTION = "Lancer des dés : avec 200 dés"
DICE = 200


class Failure(Exception):
    pass


def missing_tools(real_x):
    tools = ("Xvfb", "dbus-daemon") + (("openbox", "xdotool") if real_x else ())
    missing = [tool for tool in tools if shutil.which(tool) is None]
    if importlib.util.find_spec("pyatspi") is None:
        missing.append("pyatspi (Debian: python3-pyatspi) for " + sys.executable)
    if not os.path.exists("/usr/share/dbus-1/services/org.a11y.Bus.service"):
        missing.append("the AT-SPI bus (Debian: at-spi2-core)")
    return missing


def start_x_server(scratch):
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=open(os.path.join(scratch, "xvfb.log"), "w"))
    os.close(write_end)
    with os.fdopen(read_end) as reader:
        display = reader.readline().strip()
    if not display:
        server.kill()
        raise Failure("Xvfb did not start")
    return server, ":" + display


def start_session_bus(scratch):
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                           stdout=subprocess.PIPE, stderr=open(os.path.join(scratch, "dbus.log"), "w"), text=True)
    address = bus.stdout.readline().strip()
    if not address:
        bus.kill()
        raise Failure("dbus-daemon did not start")
    return bus, address


def wait_for(what, probe):
    """Polls probe() until it returns something true, for WAIT_SECONDS at most.

    An object that vanishes while probe() walks the tree (a window closing as
    the next one opens; slow under an emulator) only means: not yet.
    """
    from gi.repository import GLib

    deadline = time.monotonic() + WAIT_SECONDS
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


def stays(failure, probe, seconds=SETTLE_SECONDS):
    """Polls probe() for `seconds`: a key that should leave the game as it is
    (or throw once) shows it wrong as soon as probe() turns false, and the
    run stops there with `failure`, naming what went wrong.

    A key's effect comes after the X server has passed it on, which nothing
    the program exposes marks; a throw or a change shows well within this time.
    """
    from gi.repository import GLib

    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            held = probe()
        except GLib.GError:
            held = True  # an object vanished while probe() walked the tree: look again
        if not held:
            raise Failure(failure)
        time.sleep(0.02)


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def find(node, role, name):
    """The first descendant with this role name and accessible name, breadth first."""
    queue = [node]
    while queue:
        current = queue.pop(0)
        if current.getRoleName() == role and current.name == name:
            return current
        queue.extend(child for child in children(current) if child is not None)
    return None


def counter_after(caption):
    """The next label with a text after a caption: the value a screen reader reads next."""
    siblings = children(caption.parent)
    index = siblings.index(caption)
    for sibling in siblings[index + 1:]:
        if sibling.getRoleName() == "label" and sibling.name:
            return sibling.name
    raise Failure("no value after " + repr(caption.name))


def press(button):
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise Failure(f"{button.name!r} offers no Press action ({names})")
    action.doAction(names.index("Press"))


def start_window_manager(scratch, display):
    manager = subprocess.Popen(["openbox", "--sm-disable"], env=dict(os.environ, DISPLAY=display),
                               stdout=subprocess.DEVNULL, stderr=open(os.path.join(scratch, "openbox.log"), "w"))
    # Up once it answers the desktop questions a window manager answers.
    deadline = time.monotonic() + WAIT_SECONDS
    while subprocess.run(["xdotool", "get_num_desktops"], env=dict(os.environ, DISPLAY=display),
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode != 0:
        if manager.poll() is not None or time.monotonic() > deadline:
            raise Failure("openbox did not start")
        time.sleep(0.1)
    return manager


def run(pyatspi, program):
    def application():
        desktop = pyatspi.Registry.getDesktop(0)
        return next((app for app in children(desktop) if app is not None and app.name == "Kubalia"), None)

    app = wait_for("Kubalia on the accessibility bus", application)
    start = wait_for("the start window", lambda: find(app, "frame", START_CAPTION))
    decay = find(start, "push button", DECAY_BUTTON)
    if decay is None:
        raise Failure(f"no button named {DECAY_BUTTON!r} in the start window")
    press(decay)

    board_window = wait_for("the 200-dice window", lambda: find(application(), "frame", BOARD_CAPTION))
    wait_for("the start window to close", lambda: find(application(), "frame", START_CAPTION) is None)
    # A slow build (sanitizers) may publish the frame before its controls.
    throw = wait_for("the \"lancer\" button", lambda: find(board_window, "push button", "lancer"))
    board = wait_for("the board of dice", lambda: find(board_window, "list", "dés"))
    if board.childCount != DICE:
        raise Failure(f"the board exposes {board.childCount} cells, not {DICE}")
    throws_caption = find(board_window, "label", " Nombre de lancers :")
    sixes_caption = find(board_window, "label", " Nombre de 6 :")
    left_caption = find(board_window, "label", " Nombre de dés encore en jeu :")

    for throw_number in range(1, THROWS + 1):
        press(throw)
        wait_for(f"throw {throw_number} to be counted",
                 lambda: board_window.clearCache() or counter_after(throws_caption) == str(throw_number))
        faces = [cell.name for cell in children(board)]
        roles = {cell.getRoleName() for cell in children(board)}
        if roles != {"list item"}:
            raise Failure(f"the board's cells are {roles}, not list items")
        if any(face not in {"1", "2", "3", "4", "5", "6"} for face in faces):
            raise Failure(f"after throw {throw_number} the cells read {sorted(set(faces))}")
        sixes = faces.count("6")
        shown_sixes = counter_after(sixes_caption)
        shown_left = counter_after(left_caption)
        if shown_sixes != str(sixes) or shown_left != str(DICE - sixes):
            raise Failure(f"after throw {throw_number}: {sixes} cells read \"6\" but the counters read "
                          f"{shown_sixes} sixes and {shown_left} dice left")
        print(f"throw {throw_number}: {sixes} sixes on the board, counters {shown_sixes} and {shown_left}")

SCREEN = (1280, 800)


class Study:
    """One study window, as the real-X run plays it.

    count: where the throw counter is read: ("after", caption), ("before",
    caption), ("prefix", text) or None (the window counts nothing: its board
    of dice tells a throw). end: what says the game is over, any of
    ("label", text) shown, ("throws", n) reached, ("over", n) passed,
    ("disabled", button); none for a window without an end. mark: a label
    only this window has (two windows share a caption).
    """

    def __init__(self, caption, count, end, mark, end_button=None, confirm=False, reopens=False, rests=True):
        self.caption = caption
        self.count = count
        self.end = end
        self.mark = mark
        self.end_button = end_button  # clicked before playing on to the end
        self.confirm = confirm        # R.A.Z. asks "R.A.Z ?"
        self.reopens = reopens        # R.A.Z. opens the window afresh
        self.rests = rests            # at the end the focus rests on the window (no button left to press)


# In the order "&Suite" (Ctrl+S) goes through them.
OVER = ("label", "Il n'y a plus de dés !")
STUDIES = [
    Study("Lancer d'un seul dé", ("prefix", "nombre de lancers = "), [("over", 300)], "Quel est le résultat ?",
          end_button="10 lancers rapides", rests=False),
    Study("Lancer des dés : avec 100 dés", None, [], "total = 100"),
    Study('Lancer des dés : obtention d\'un "6" avec 100 dés', ("after", "Nombre de lancers : "),
          [("disabled", "1 Lancer")], "Moyenne =", end_button="200 Lancers", reopens=True),
    Study("Lancer des dés : avec 200 dés", ("after", " Nombre de lancers :"), [OVER], " Nombre de 6 :"),
    Study("Lancer des dés : avec 1000 dés", ("after", " Nombre de lancers :"), [OVER], " Nombre de 6 :"),
    # A game of a million dice stops at throw 100 if some are left (rare).
    Study("Lancer des dés : avec 1 million de dés", ("after", "Lancer n° :"), [OVER, ("throws", 100)],
          " Nombre de dés avant le lancer :", confirm=True),
    Study("Lancer des dés : avec 1 million de dés", ("before", "Nombre de lancers : "), [("throws", 100)],
          "Dés à 10 faces"),
]


class Hands:
    """Real X input to whatever window has the focus, through xdotool."""

    def __init__(self, display):
        self.environment = dict(os.environ, DISPLAY=display)

    def xdotool(self, *arguments):
        done = subprocess.run(["xdotool", *arguments], env=self.environment, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, text=True)
        if done.returncode != 0:
            raise Failure("xdotool " + " ".join(arguments) + " failed")
        return done.stdout

    def key(self, key, times=1):
        self.xdotool("key", "--delay", "5", "--repeat", str(times), key)

    def hold(self, key, seconds):
        self.xdotool("keydown", key)
        time.sleep(seconds)
        self.xdotool("keyup", key)

    def click(self, accessible, button=1):
        x, y, width, height = extents(accessible)
        self.click_at(x + width // 2, y + height // 2, button)

    def click_at(self, x, y, button=1):
        self.xdotool("mousemove", "--sync", str(x), str(y), "click", str(button))

    def shown(self):
        """The titles of the program's windows on the screen, sorted; an open menu is one, named "Kubalia"."""
        try:
            found = self.xdotool("search", "--onlyvisible", "--class", "kubalia").split()
        except Failure:  # none
            return []
        titles = []
        for window in found:
            try:
                titles.append(self.xdotool("getwindowname", window).strip())
            except Failure:  # gone in between
                pass
        return sorted(titles)

    def active_window(self):
        """The active window's title and size."""
        try:
            out = self.xdotool("getactivewindow", "getwindowname", "getactivewindow", "getwindowgeometry", "--shell")
        except Failure:
            return None, None
        lines = out.splitlines()
        fields = dict(line.split("=", 1) for line in lines[1:] if "=" in line)
        return lines[0], (int(fields.get("WIDTH", 0)), int(fields.get("HEIGHT", 0)))


def extents(accessible):
    """x, y, width, height on the screen."""
    import pyatspi
    return accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def on_screen(hands, window):
    """What shows, for a failure's message: the program's windows, the open menus of the bar, the active one."""
    from gi.repository import GLib
    try:
        menus = window.open_menus()
    except GLib.GError:
        menus = "?"
    return f"windows {hands.shown()}, open menus of the bar {menus}, active {hands.active_window()[0]!r}"


class Window:
    """A study window seen through AT-SPI."""

    def __init__(self, pyatspi, app, study):
        self.pyatspi = pyatspi
        self.study = study
        self.frame = wait_for(repr(study.caption), lambda: find(app(), "frame", study.caption))
        self.canvas = wait_for("the controls of " + repr(study.caption), lambda: self.find_canvas())

    def find_canvas(self):
        queue = [self.frame]
        while queue:
            node = queue.pop(0)
            kids = [child for child in children(node) if child is not None]
            if any(child.getRoleName() == "label" and child.name == self.study.mark for child in kids):
                return node
            queue.extend(child for child in kids if child.getRoleName() != "list")
        return None

    def controls(self):
        """(role, name, shown, enabled) of each control, in the window's order."""
        self.canvas.clearCache()
        seen = []
        for child in children(self.canvas):
            if child is None:
                continue
            states = child.getState()
            seen.append((child.getRoleName(), child.name, states.contains(self.pyatspi.STATE_SHOWING),
                         states.contains(self.pyatspi.STATE_ENABLED)))
        return seen

    def board(self):
        board = find(self.canvas, "list", "dés")
        return tuple(cell.name for cell in children(board)) if board is not None else ()

    def snapshot(self):
        """What a person sees: the labels and buttons, and for the hundred dice their board."""
        return (self.controls(), self.board() if self.study.count is None else ())

    def throws(self, snapshot=None):
        controls = (snapshot or self.snapshot())[0]
        labels = [name for role, name, shown, enabled in controls if role == "label" and name]
        kind, text = self.study.count
        if kind == "prefix":
            found = [name for name in labels if name.startswith(text)]
            return int(found[0][len(text):])
        if text not in labels:
            raise Failure(f"{self.study.caption!r} lost its counter {text!r}: the window was closed or replaced")
        index = labels.index(text)
        return int(labels[index + 1] if kind == "after" else labels[index - 1])

    def menu(self, title):
        """A menu of the bar, as its title and the menu it opens."""
        title_item = find(self.frame, "menu item", title)
        if title_item is None or title_item.childCount != 1:
            raise Failure(f"no menu {title!r} in the bar of {self.study.caption!r}")
        return title_item, title_item.getChildAtIndex(0)

    def open_menus(self):
        """The titles of the bar's menus that are open."""
        self.frame.clearCache()
        bar = find(self.frame, "menu bar", "")
        return [title.name for title in (children(bar) if bar is not None else [])
                if title.childCount and title.getChildAtIndex(0).getState().contains(self.pyatspi.STATE_SHOWING)]

    def quit(self, hands, app):
        """Fichier, then Quitter, with the mouse; returns the start window it leads back to."""
        title_item, menu = self.menu("Fichier")
        hands.click(title_item)
        wait_for("the menu 'Fichier' open", lambda: self.open_menus() == ["Fichier"])
        hands.click(find(menu, "menu item", "Quitter"))
        return wait_for("the start window again", lambda: find(app(), "frame", START_CAPTION))

    def button(self, name):
        found = find(self.canvas, "push button", name)
        if found is None:
            raise Failure(f"no button {name!r} in {self.study.caption!r}")
        return found

    def over(self, snapshot=None):
        controls = (snapshot or self.snapshot())[0]
        for kind, value in self.study.end:
            # The end of a game is a notification, which a screen reader reads as it shows.
            if kind == "label" and any(role in ("label", "notification") and name == value and shown
                                       for role, name, shown, enabled in controls):
                return True
            if kind == "disabled" and any(role == "push button" and name == value and not enabled
                                          for role, name, shown, enabled in controls):
                return True
            if kind in ("throws", "over"):
                throws = self.throws((controls, ()))
                if throws > value or (kind == "throws" and throws == value):
                    return True
        return False


def press_key(window, hands, what, key, expected_change):
    """Presses a key; expected_change: how much the counter grows (a throw or not)."""
    caption = window.study.caption
    before = window.snapshot()
    hands.key(key)
    if expected_change:
        if window.study.count is not None:
            target = window.throws(before) + expected_change
            thrown = lambda: window.throws() == target
        else:
            thrown = lambda: window.snapshot()[1] != before[1]
        try:
            wait_for(f"{what} to throw ({caption})", thrown)
        except Failure as failure:
            raise Failure(f"{failure}; on the screen: {on_screen(hands, window)}") from None
        # Settled: no second throw follows.
        if window.study.count is not None:
            stays(f"{what} threw more than once in {caption!r}", lambda: window.throws() == target)
    else:
        stays(f"{what} changed {caption!r}", lambda: window.snapshot() == before)


def play(pyatspi, app, hands, study):
    window = Window(pyatspi, app, study)
    caption = study.caption
    wait_for(repr(caption) + " active", lambda: hands.active_window()[0] == caption)

    def step(what, key, expected_change):
        press_key(window, hands, what, key, expected_change)

    # The window opens with the focus on its throw button.
    step("Space at opening", "space", 1)
    for key in ("Next", "Right", "Down"):
        step(key, key, 1)
    for key in ("Prior", "Left", "Up", "period", "b"):
        step(key, key, 0)
    step("Space after the remote's other keys", "space", 1)
    step("Return", "Return", 1)

    # Full screen and back, nothing lost.
    for enter in ("F5", "shift+F5"):
        before = window.snapshot()
        hands.key(enter)
        wait_for(f"{enter} to go full screen", lambda: hands.active_window()[1] == SCREEN)
        hands.key("Escape")
        wait_for("Escape to leave full screen", lambda: hands.active_window()[1] not in (None, SCREEN))
        if window.snapshot() != before:
            raise Failure(f"full screen changed {caption!r}")

    if not study.end:
        step("PageDown", "Next", 1)
        print(f"{caption}: remote and full-screen keys passed; the window has no end")
        return window

    # A held Return goes on throwing (the X server repeats it; how often
    # depends on when the repeats come), it never lands on R.A.Z.
    before = window.throws()
    hands.hold("Return", 1.0)
    time.sleep(0.5)
    if window.throws() <= before:
        raise Failure(f"a held Return went from {before} to {window.throws()} throws in {caption!r}")

    # On to the end: the remote's "next" presses the throw button used last.
    if study.end_button:
        before = window.throws()
        hands.click(window.button(study.end_button))
        wait_for(study.end_button, lambda: window.throws() > before)
    key = "Next" if study.end_button else "Return"
    presses = 0
    while not window.over():
        before = window.throws()
        hands.key(key)
        wait_for(f"press {presses} to count ({caption})", lambda: window.throws() != before or window.over())
        presses += 1
        if presses > 400:
            raise Failure(f"{caption!r} never ended")
    finished = window.snapshot()
    throws = window.throws(finished)
    if window.canvas.name != caption:
        raise Failure(f"the client area of {caption!r} is named {window.canvas.name!r}")
    if study.rests and not wait_for(f"the focus to rest on {caption!r}", lambda: window.canvas.clearCache()
                                    or window.canvas.getState().contains(pyatspi.STATE_FOCUSED)):
        raise Failure(f"at the end of {caption!r} the focus is not on the window")

    # Past the end nothing wipes it: Space, Return, 300 quick Returns, the remote.
    for keys, times in (("space", 1), ("Return", 1), ("Return", 300), ("Next", 3), ("Right", 1)):
        hands.key(keys, times)
    hands.hold("Return", 1.0)
    time.sleep(1.0)
    if top_level(app(), "R.A.Z ?") is not None:
        raise Failure(f"a key after the end of {caption!r} asked for a reset")
    if window.snapshot() != finished:
        raise Failure(f"keys after the end changed {caption!r} (throws {throws} -> {window.throws()})")

    # A deliberate R.A.Z. (the mouse), then the next Space throws.
    hands.click(window.button("R.A.Z."))
    if study.confirm:
        wait_for("the reset confirmation", lambda: top_level(app(), "R.A.Z ?"))
        wait_for("the confirmation active", lambda: hands.active_window()[0] == "R.A.Z ?")
        hands.key("Return")  # its focus is on "oui"
        wait_for("the confirmation to close", lambda: top_level(app(), "R.A.Z ?") is None)
    if study.reopens:
        time.sleep(1.0)  # the old window closes as the new one opens
        window = Window(pyatspi, app, study)
    wait_for(f"R.A.Z. to start {caption!r} afresh", lambda: window.throws() == 0)
    wait_for(repr(caption) + " active", lambda: hands.active_window()[0] == caption)
    step("Space after R.A.Z.", "space", 1)
    print(f"{caption}: played to the end ({throws} throws, {presses} presses), kept it past the end, reset")
    return window


def chart_spots(window, beside=None, count=5):
    """Points on the chart of a decay window, well clear of its labels and buttons and of `beside` (a
    dialog's x, y, width, height, its title bar above it).

    The chart runs from under its vertical axis's title to above its
    horizontal axis's title, and to that title's right-hand end.
    """
    x, y, width, height = extents(find(window.canvas, "label", "Nombre de dés restants"))
    left, top = x, y + height
    x, bottom, width, height = extents(find(window.canvas, "label", "Nombre de lancers"))
    right = x + width
    taken = [extents(child) for child in children(window.canvas)
             if child is not None and child.getState().contains(window.pyatspi.STATE_SHOWING)]
    taken += [beside] if beside else []
    margin = 30

    def free(px, py):
        return not any(x - margin <= px <= x + width + margin and y - margin <= py <= y + height + margin
                       for x, y, width, height in taken)

    spots = [(int(left + (right - left) * column), int(top + (bottom - top) * row))
             for row in (0.9, 0.6, 0.3) for column in (0.1, 0.3, 0.5, 0.7, 0.9)]
    spots = [spot for spot in spots if free(*spot)]
    if len(spots) < count:
        raise Failure(f"the chart of {window.study.caption!r} has {len(spots)} free spots, not {count}")
    return spots[:count]


def careless_hand(pyatspi, app, hands):
    """Keys and clicks that once lost the 200-dice game or its keys, from the start window and back to it.

    A menu of the bar opened by a click and closed by Escape left the bar
    with the keys: Space opened the menu again and Return then picked its
    first entry ("Suite", the 1000-dice window). After a dialog closes, the
    window under it must have the keys at once; clicks beside an open dialog
    must leave the game alone and the dialog with the keys.
    """
    start = wait_for("the start window", lambda: find(app(), "frame", START_CAPTION))
    wait_for("the start window active", lambda: hands.active_window()[0] == START_CAPTION)
    hands.click(find(start, "push button", DECAY_BUTTON))
    window = Window(pyatspi, app, next(study for study in STUDIES if study.caption == BOARD_CAPTION))
    caption = window.study.caption

    def alone(what):
        """The window alone on the screen, no menu, no dialog, and with the keys."""
        try:
            wait_for(what, lambda: hands.shown() == [caption] and hands.active_window()[0] == caption)
        except Failure as failure:
            raise Failure(f"{failure}; on the screen: {on_screen(hands, window)}") from None

    def throws_once(what, key):
        press_key(window, hands, what, key, 1)
        if hands.shown() != [caption] or hands.active_window()[0] != caption:
            raise Failure(f"{what} threw, and then: {on_screen(hands, window)}")

    def open_menu(title):
        title_item, menu = window.menu(title)
        hands.click(title_item)
        wait_for(f"the menu {title!r} open", lambda: window.open_menus() == [title])
        return menu

    def open_dialog(entry):
        hands.click(find(open_menu("?"), "menu item", entry))
        dialog = wait_for(f"{entry!r} open", lambda: next(
            (child for child in children(app()) if child is not None and child.getRoleName() == "dialog"), None))
        wait_for(f"{entry!r} active", lambda: hands.active_window()[0] == dialog.name)
        return dialog

    wait_for(repr(caption) + " active", lambda: hands.active_window()[0] == caption)
    hands.click(window.button("lancer"))
    wait_for("a click on \"lancer\" to throw", lambda: window.throws() == 1)

    for title in ("Fichier", "?"):
        open_menu(title)
        hands.key("Escape")
        alone(f"Escape to close {title!r}")
        for key in ("space", "Return"):
            throws_once(f"{key} after {title!r} opened by a click and closed by Escape", key)
    hands.click_at(*chart_spots(window, count=1)[0], button=3)
    wait_for("the right-click menu", lambda: len(hands.shown()) == 2)
    hands.key("Escape")
    alone("Escape to close the right-click menu")
    throws_once("space after the right-click menu closed by Escape", "space")
    print(f"{caption}: Space and Return after a menu opened by a click and closed by Escape threw")

    for entry, close in (("Aide", "Escape"), ("A Propos", "OK")):
        dialog = open_dialog(entry)
        if close == "OK":
            hands.click(find(dialog, "push button", "OK"))
        else:
            hands.key(close)
        alone(f"{entry!r} closed by {close}")
        # At once, no click to give the window its keys; Next is the
        # presenter remote's PageDown.
        for key in ("space", "Next"):
            throws_once(f"{key} right after {entry!r} closed by {close}", key)
    print(f"{caption}: Space and PageDown right after a dialog closed threw")

    dialog = open_dialog("Aide")
    before = window.snapshot()
    for spot in chart_spots(window, beside=extents(dialog)):
        hands.click_at(*spot)
    time.sleep(0.4)
    if top_level(app(), dialog.name) is None:
        raise Failure(f"clicks beside {dialog.name!r} closed it; on the screen: {on_screen(hands, window)}")
    try:
        wait_for(f"{dialog.name!r} to keep the keys", lambda: hands.active_window()[0] == dialog.name)
    except Failure as failure:
        raise Failure(f"{failure} after clicks beside it; on the screen: {on_screen(hands, window)}") from None
    hands.key("Escape")
    alone(f"Escape to close {dialog.name!r} after clicks beside it")
    if window.snapshot() != before:
        raise Failure(f"clicks beside {dialog.name!r} changed the game (throws {window.throws(before)} -> "
                      f"{window.throws()})")
    throws_once("space after clicks beside a dialog", "space")
    print(f"{caption}: clicks beside an open dialog changed nothing")

    hands.click(find(open_menu("Fichier"), "menu item", "Quitter"))
    wait_for("the start window again", lambda: find(app(), "frame", START_CAPTION))


class Ears:
    """What a screen reader hears from the program: the AT-SPI events Orca acts on, kept in order.

    pyatspi delivers events only while GLib's main loop turns: listen()
    turns it for a while, collecting what came.
    """

    KINDS = ("focus:", "object:state-changed:focused", "object:state-changed:showing",
             "object:property-change:accessible-description")

    def __init__(self, pyatspi):
        self.pyatspi = pyatspi
        self.heard = []
        for kind in self.KINDS:
            pyatspi.Registry.registerEventListener(self.hear, kind)

    def hear(self, event):
        try:
            source = event.source
            self.heard.append((event.type, source.getRoleName(), source.name, event.detail1,
                               source.description if "description" in event.type else ""))
        except Exception as error:  # the object went away meanwhile
            self.heard.append((event.type, "?", str(error), 0, ""))

    def listen(self, seconds):
        from gi.repository import GLib
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while context.iteration(False):
                pass
            time.sleep(0.02)

    def until(self, what, probe):
        """Listens until probe() is true, as wait_for does."""
        def listened():
            self.listen(0.05)
            return probe()
        return wait_for(what, listened)

    def stop(self):
        for kind in self.KINDS:
            self.pyatspi.Registry.deregisterEventListener(self.hear, kind)


def screen_reader(pyatspi, app, hands):
    """What a screen reader hears in the 200-dice window, from the start window and back to it.

    The window's client area is named after the window. A throw, by Space
    or by the remote's PageDown, leaves the focus on "lancer" (before, Qt
    moved it to an unnamed "filler" and back at every throw, and Orca said
    both) and tells its counters as the description of the focused button.
    At the end of the game "Il n'y a plus de dés !" appears as a
    notification, which Orca reads as it shows, and the focus rests on the
    client area, which reads as the window with the same news.
    """
    study = next(study for study in STUDIES if study.caption == BOARD_CAPTION)
    start = wait_for("the start window", lambda: find(app(), "frame", START_CAPTION))
    wait_for("the start window active", lambda: hands.active_window()[0] == START_CAPTION)
    hands.click(find(start, "push button", DECAY_BUTTON))
    window = Window(pyatspi, app, study)
    wait_for(repr(BOARD_CAPTION) + " active", lambda: hands.active_window()[0] == BOARD_CAPTION)
    if window.canvas.name != BOARD_CAPTION:
        raise Failure(f"the client area of {BOARD_CAPTION!r} is named {window.canvas.name!r}")

    ears = Ears(pyatspi)
    try:
        ears.listen(0.5)
        for throw, key in enumerate(("space", "Next", "Return"), start=1):
            ears.heard.clear()
            hands.key(key)
            ears.until(f"{key} to throw", lambda: window.throws() == throw)
            told = f"Nombre de lancers : {throw} ;"
            ears.until(f"throw {throw} told", lambda: any(
                kind.endswith("description") and role == "push button" and name == "lancer" and told in text
                for kind, role, name, detail, text in ears.heard))
            ears.listen(0.3)
            hops = [event for event in ears.heard if event[0].startswith(("focus", "object:state-changed:focused"))]
            if hops:
                raise Failure(f"{key} moved the focus during throw {throw}: {hops}")
        news = next(text for kind, role, name, detail, text in ears.heard if kind.endswith("description"))
        print(f"{BOARD_CAPTION}: three throws kept the focus on \"lancer\", which told {news!r}")

        ears.heard.clear()
        while not window.over():
            before = window.throws()
            hands.key("Return")
            try:
                ears.until("a throw towards the end", lambda: window.throws() != before or window.over())
            except Failure as failure:
                raise Failure(f"{failure} (throw {before}); on the screen: {on_screen(hands, window)}; "
                              f"heard {ears.heard[-5:]}") from None
        over = OVER[1]
        ears.until("the end announced", lambda: any(
            kind == "object:state-changed:showing" and role == "notification" and name == over and detail == 1
            for kind, role, name, detail, text in ears.heard))
        rest = ears.until("the focus to rest", lambda: [
            (role, name) for kind, role, name, detail, text in ears.heard
            if kind == "object:state-changed:focused" and detail == 1])
        if rest[-1] != ("filler", BOARD_CAPTION):
            raise Failure(f"at the end of the game the focus rests on {rest[-1]}, not the window")
        window.canvas.clearCache()
        if over not in window.canvas.description:
            raise Failure(f"the window at rest tells {window.canvas.description!r}, not {over!r}")
        print(f"{BOARD_CAPTION}: the end of the game was announced as a notification; the focus rests on "
              f"the window, which tells {window.canvas.description!r}")
    finally:
        ears.stop()
    window.quit(hands, app)


def lesson_full_screen(pyatspi, app, hands):
    """Full screen belongs to the lesson, not to one window: from the start window and back to it.

    After F5 in the 200-dice window, every study window opened next opens
    full screen and still throws on the remote's PageDown: those "Suite"
    (Ctrl+S) opens, one opened from the start window in between (which
    keeps its own size), and the sixes window that R.A.Z. opens afresh.
    Escape leaves full screen for the rest of the lesson: the window "Suite"
    opens next is maximised as before F5.
    """
    start = wait_for("the start window", lambda: find(app(), "frame", START_CAPTION))
    wait_for("the start window active", lambda: hands.active_window()[0] == START_CAPTION)
    start_size = hands.active_window()[1]
    hands.click(find(start, "push button", DECAY_BUTTON))
    window = Window(pyatspi, app, next(study for study in STUDIES if study.caption == BOARD_CAPTION))
    wait_for(repr(BOARD_CAPTION) + " active", lambda: hands.active_window()[0] == BOARD_CAPTION)
    maximised = hands.active_window()[1]
    if maximised in (None, SCREEN):
        raise Failure(f"{BOARD_CAPTION!r} opened at {maximised}, not maximised")

    def full_screen(what, window):
        caption = window.study.caption
        try:
            wait_for(f"{caption!r} full screen {what}", lambda: hands.active_window() == (caption, SCREEN))
        except Failure as failure:
            raise Failure(f"{failure} (active {hands.active_window()}); on the screen: {on_screen(hands, window)}") \
                from None
        press_key(window, hands, f"PageDown full screen {what}", "Next", 1)

    def suite(window):
        """The window Ctrl+S opens after this one."""
        hands.key("ctrl+s")  # "&Suite"
        time.sleep(1.0)  # the window switch closes this window first
        return Window(pyatspi, app, STUDIES[STUDIES.index(window.study) + 1])

    hands.key("F5")
    full_screen("after F5", window)
    walked = [window.study.caption]
    while window.study is not STUDIES[-1]:
        window = suite(window)
        full_screen("opened by Suite", window)
        walked.append(window.study.caption)
    print(f"full screen from F5 carried through Suite: {' -> '.join(walked)}; PageDown threw in each")

    # The last study has no "Suite": on through the start window.
    start = window.quit(hands, app)
    wait_for("the start window active", lambda: hands.active_window()[0] == START_CAPTION)
    time.sleep(0.5)  # a late switch to full screen would show by now
    if hands.active_window()[1] != start_size:
        raise Failure(f"the start window came back at {hands.active_window()[1]}, not its own {start_size}")
    hands.click(find(start, "push button", "1- Caractère aléatoire du lancer de dés"))
    window = Window(pyatspi, app, STUDIES[0])
    full_screen("opened from the start window", window)
    walked = [window.study.caption]
    while not window.study.reopens:
        window = suite(window)
        full_screen("opened by Suite", window)
        walked.append(window.study.caption)
    sixes = window.study
    hands.click(window.button("R.A.Z."))
    time.sleep(1.0)  # the old window closes as the new one opens
    window = Window(pyatspi, app, sixes)
    full_screen("opened afresh by R.A.Z.", window)
    print(f"the start window kept its size {start_size}; full screen went on: {' -> '.join(walked)}, "
          "and R.A.Z. there; PageDown threw in each")

    hands.key("Escape")
    try:
        wait_for(f"Escape to leave full screen in {sixes.caption!r}",
                 lambda: hands.active_window() == (sixes.caption, maximised))
    except Failure as failure:
        raise Failure(f"{failure} (active {hands.active_window()}, maximised is {maximised})") from None
    press_key(window, hands, "PageDown after Escape", "Next", 1)
    window = suite(window)
    caption = window.study.caption
    wait_for(repr(caption) + " active", lambda: hands.active_window()[0] == caption)
    time.sleep(0.5)  # a late switch to full screen would show by now
    if hands.active_window() != (caption, maximised):
        raise Failure(f"after Escape, Suite opened {hands.active_window()}, not maximised at {maximised}")
    press_key(window, hands, "PageDown after Escape and Suite", "Next", 1)
    print(f"Escape left full screen for the lesson: {sixes.caption!r} back to {maximised}, "
          f"and Suite opened {caption!r} maximised")

    window.quit(hands, app)

def kept_games(pyatspi, app, hands):
    """"Garder les parties" from the right-click menu, in the 200-dice window and in the million-dice one.

    With the entry on, each R.A.Z. (in the million-dice window, "oui" in its
    confirmation) keeps the game just played: its half-life shows in the
    window's table, as a screen reader finds it, and the kept games stay
    through the next ones; a window opened afresh keeps none.
    """
    start = wait_for("the start window", lambda: find(app(), "frame", START_CAPTION))
    wait_for("the start window active", lambda: hands.active_window()[0] == START_CAPTION)
    hands.click(find(start, "push button", DECAY_BUTTON))
    board = next(study for study in STUDIES if study.caption == BOARD_CAPTION)
    million = next(study for study in STUDIES if study.confirm)
    window = Window(pyatspi, app, board)
    wait_for(repr(BOARD_CAPTION) + " active", lambda: hands.active_window()[0] == BOARD_CAPTION)

    def labels(window):
        return [name for role, name, shown, enabled in window.controls() if role == "label" and shown and name]

    def kept(window):
        """The kept games' lines: a column of the table is one text, a game a line of it."""
        return [line for name in labels(window) if name.startswith("Partie ") for line in name.split("\n")]

    def keep_games(window):
        """A right click on the chart, then the entry's access key (Qt shows the chart's menu to
        AT-SPI as no window, so the keys pick in it, as a teacher at the keyboard would)."""
        caption = window.study.caption
        hands.click_at(*chart_spots(window, count=1)[0], button=3)
        wait_for("the right-click menu", lambda: len(hands.shown()) == 2)
        hands.key("g")  # "&Garder les parties"
        wait_for(f"the right-click menu closed in {caption!r}", lambda: hands.shown() == [caption])

    def game(window, throws, reset):
        for _ in range(throws):
            before = window.throws()
            hands.click(window.button("lancer"))
            wait_for("a click on \"lancer\" to throw", lambda: window.throws() == before + 1)
        count = len(kept(window))
        reset()
        wait_for(f"game {count + 1} kept in {window.study.caption!r}", lambda: len(kept(window)) == count + 1)
        games = kept(window)
        if not all(re.fullmatch(r"Partie \d+ : \d+[,.]\d+", line) for line in games):
            raise Failure(f"a kept game without its half-life: {games}")
        if not any(name.startswith("Moyenne : ") for name in labels(window)):
            raise Failure(f"no mean under the kept games: {labels(window)}")
        return games

    keep_games(window)
    game(window, 5, lambda: hands.click(window.button("R.A.Z.")))
    games = game(window, 5, lambda: hands.click(window.button("R.A.Z.")))
    print(f"{BOARD_CAPTION}: R.A.Z. kept two games: {games}")

    title_item, menu = window.menu("Nombre de dés")
    hands.click(title_item)
    wait_for("the menu 'Nombre de dés' open", lambda: window.open_menus() == ["Nombre de dés"])
    hands.click(find(menu, "menu item", "Passer à 1 million de dés"))
    time.sleep(1.0)  # the window switch closes this window first
    window = Window(pyatspi, app, million)
    wait_for(repr(million.caption) + " active", lambda: hands.active_window()[0] == million.caption)
    if kept(window):
        raise Failure(f"{million.caption!r} opened with kept games: {kept(window)}")
    keep_games(window)

    def confirmed():
        hands.click(window.button("R.A.Z."))
        dialog = wait_for("\"R.A.Z ?\"", lambda: top_level(app(), "R.A.Z ?"))
        wait_for("\"R.A.Z ?\" active", lambda: hands.active_window()[0] == "R.A.Z ?")
        hands.click(find(dialog, "push button", "oui"))
        wait_for("\"R.A.Z ?\" closed", lambda: hands.shown() == [million.caption])

    game(window, 5, confirmed)  # a million dice reach half at 3.8 throws
    games = game(window, 5, confirmed)
    print(f"{million.caption}: \"oui\" kept two games: {games}")
    window.quit(hands, app)


def top_level(app, name):
    """A window of the program by its title, whatever its role (frame or dialog)."""
    return next((child for child in children(app) if child is not None and child.name == name), None)


def run_real_x(pyatspi, hands):
    def application():
        desktop = pyatspi.Registry.getDesktop(0)
        return next((app for app in children(desktop) if app is not None and app.name == "Kubalia"), None)

    wait_for("Kubalia on the accessibility bus", application)
    dialog_screens.dialogs_within_big_screens(pyatspi, sys.argv[2:])  # a 4K screen, full HD at scale 2
    importlib.import_module("real_keyboards").run(pyatspi, application, hands)
    careless_hand(pyatspi, application, hands)
    screen_reader(pyatspi, application, hands)
    lesson_full_screen(pyatspi, application, hands)
    save_data_real_x.check(pyatspi, application, hands)
    __import__("law_real_x").law_entries(pyatspi, application, sys.modules[__name__], hands)
    kept_games(pyatspi, application, hands)
    __import__("lesson_real_x").ln_view(pyatspi, application, hands, sys.modules[__name__])
    repeat_real_x.check(pyatspi, application, hands)
    __import__("choice_real_x").check(pyatspi, application, hands)
    start = wait_for("the start window", lambda: find(application(), "frame", START_CAPTION))
    wait_for("the start window active", lambda: hands.active_window()[0] == START_CAPTION)
    hands.click(find(start, "push button", "1- Caractère aléatoire du lancer de dés"))
    for index, study in enumerate(STUDIES):
        play(pyatspi, application, hands, study)
        if index + 1 < len(STUDIES):
            hands.key("ctrl+s")  # "&Suite"
            time.sleep(1.0)  # the window switch closes this window first


def main():
    arguments = sys.argv[1:]
    real_x = arguments[:1] == ["--real-x"]
    if real_x:
        arguments = arguments[1:]
    if not arguments:
        print(__doc__, file=sys.stderr)
        return 2
    emulator = arguments[:-1]
    program = os.path.abspath(arguments[-1])
    missing = missing_tools(real_x)
    if missing:
        if real_x:
            print("FAILED: cannot drive the program with real X input without " + ", ".join(missing),
                  file=sys.stderr)
            return 1
        print("SKIP: cannot reach the program through AT-SPI without " + ", ".join(missing))
        return SKIP

    processes = []
    with tempfile.TemporaryDirectory(prefix="kubalia-atspi.") as scratch:
        try:
            server, display = start_x_server(scratch)
            processes.append(server)
            if real_x:
                processes.append(start_window_manager(scratch, display))
            bus, address = start_session_bus(scratch)
            processes.append(bus)
            runtime = os.path.join(scratch, "runtime")
            os.mkdir(runtime, 0o700)
            # pyatspi finds the accessibility bus from these when it is imported.
            os.environ.update(DISPLAY=display, DBUS_SESSION_BUS_ADDRESS=address, XDG_RUNTIME_DIR=runtime)
            import pyatspi

            environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
            kubalia = subprocess.Popen(emulator + [program], env=environment)
            processes.append(kubalia)
            if real_x:
                run_real_x(pyatspi, Hands(display))
            else:
                run(pyatspi, program)
            if kubalia.poll() is not None:
                raise Failure(f"Kubalia ended during the test (status {kubalia.returncode})")
            print("passed: the program was driven " + ("with real X input and " if real_x else "")
                  + "read through AT-SPI")
            return 0
        except Failure as failure:
            print("FAILED: " + str(failure), file=sys.stderr)
            return 1
        except Exception as error:  # a window gone under AT-SPI's feet, among others
            print(f"FAILED: {type(error).__name__}: {error}", file=sys.stderr)
            return 1
        finally:
            # The program first, then the bus (the accessibility bus it
            # started follows it), then the X server.
            for process in reversed(processes):
                if process.poll() is None:
                    process.terminate()
                    try:
                        process.wait(timeout=5)
                    except subprocess.TimeoutExpired:
                        process.kill()
                        process.wait()


if __name__ == "__main__":
    sys.exit(main())
