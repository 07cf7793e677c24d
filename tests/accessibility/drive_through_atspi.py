#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the real Kubalia program the way a screen reader sees it.

Starts its own X server (Xvfb) and D-Bus session, starts the program with
Qt's AT-SPI bridge on, then, through AT-SPI only: presses the start
window's "2- Décroissance du nombre de dés", presses "lancer" a few times
and reads every die cell of the board and the counters beside it.

Usage: drive_through_atspi.py [EMULATOR...] PATH-TO-KUBALIA
(a cross-built program is started through its emulator, e.g. qemu-aarch64)
Exit status: 0 passed, 1 failed, 77 skipped (a tool is missing).
"""

import importlib.util
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
WAIT_SECONDS = 20
THROWS = 3
START_CAPTION = 'Bienvenue dans "Kubalia"'
DECAY_BUTTON = "2- Décroissance du nombre de dés"
BOARD_CAPTION = "Lancer des dés : avec 200 dés"
DICE = 200


class Failure(Exception):
    pass


def missing_tools():
    missing = [tool for tool in ("Xvfb", "dbus-daemon") if shutil.which(tool) is None]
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


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    emulator = sys.argv[1:-1]
    program = os.path.abspath(sys.argv[-1])
    missing = missing_tools()
    if missing:
        print("SKIP: cannot reach the program through AT-SPI without " + ", ".join(missing))
        return SKIP

    processes = []
    with tempfile.TemporaryDirectory(prefix="kubalia-atspi.") as scratch:
        try:
            server, display = start_x_server(scratch)
            processes.append(server)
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
            run(pyatspi, program)
            if kubalia.poll() is not None:
                raise Failure(f"Kubalia ended during the test (status {kubalia.returncode})")
            print("passed: the program was driven and read through AT-SPI")
            return 0
        except Failure as failure:
            print("FAILED: " + str(failure), file=sys.stderr)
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
