# SPDX-License-Identifier: GPL-3.0-or-later
"""Keys as real keyboards send them, under real X (part of drive_through_atspi.py --real-x).

The start window: the arrows and Tab walk its buttons and never stop on the
picture, where Space and Enter do nothing. The 200-dice window: with each
keyboard layout a French classroom may have (set with setxkbmap), "?" is
typed as that keyboard types it, with Shift on the key the layout puts it on
(read from the layout itself), and Alt+"?" opens the "?" menu with "Aide"
chosen, as Alt+F and Alt+N open theirs. The million-dice window's "R.A.Z ?":
its third Tab stop, the question, is named by its text.
"""

import re
import subprocess
import time

import drive_through_atspi as drive

LAYOUTS = ("fr", "us", "gb", "be", "ch")
START_BUTTONS = ("2- Décroissance du nombre de dés", "FIN", "Informations et configuration",
                 "À propos du logiciel", "3- Comparaison de divers dés", "1- Caractère aléatoire du lancer de dés")
QUESTION = "Etes-vous sur de vouloir revenir à zéro ?"


def focused(pyatspi, node):
    """(role, name) of the control with the focus under node, or None."""
    queue = [node]
    while queue:
        current = queue.pop(0)
        current.clearCache()
        if current.getState().contains(pyatspi.STATE_FOCUSED):
            return current.getRoleName(), current.name
        queue.extend(child for child in drive.children(current) if child is not None)
    return None


def start_window_keys(pyatspi, app, hands):
    start = drive.wait_for("the start window", lambda: drive.find(app(), "frame", drive.START_CAPTION))
    drive.wait_for("the start window active", lambda: hands.active_window()[0] == drive.START_CAPTION)
    drive.wait_for("the focus on the decay study",
                   lambda: focused(pyatspi, start) == ("push button", START_BUTTONS[0]))
    at = 0
    # Right and Down forward, Left and Up back, Tab and Shift+Tab: twice round.
    for key, step in [("Right", 1), ("Down", 1)] * 6 + [("Left", -1), ("Up", -1)] * 6 + [("Tab", 1)] * 7 + \
            [("shift+Tab", -1)] * 7:
        hands.key(key)
        at = (at + step) % len(START_BUTTONS)
        expected = ("push button", START_BUTTONS[at])
        try:
            drive.wait_for(f"{key} to reach {START_BUTTONS[at]!r}", lambda: focused(pyatspi, start) == expected)
        except drive.Failure:
            raise drive.Failure(f"{key} left the focus on {focused(pyatspi, start)}, not {expected}") from None
    print("start window: the arrows, Tab and Shift+Tab walk its six buttons, never the picture")


def question_key(hands):
    """The key that types "?" with Shift in the layout now set, by its keysym name."""
    keymap = subprocess.run(["xkbcomp", "-xkb", hands.environment["DISPLAY"], "-"], env=hands.environment,
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout
    found = re.search(r"\[\s*(\w+),\s*question\b", keymap)
    if found is None:
        raise drive.Failure("the keyboard layout has no key that types \"?\" with Shift")
    return found.group(1)


def access_keys(pyatspi, app, hands, window):
    try:
        for layout in LAYOUTS:
            if subprocess.run(["setxkbmap", layout], env=hands.environment).returncode != 0:
                raise drive.Failure(f"setxkbmap {layout} failed")
            key = question_key(hands)
            time.sleep(0.3)  # the program reads the new layout from the X server's notice
            for keys, title in ((f"alt+shift+{key}", "?"), ("alt+f", "Fichier"), ("alt+n", "Nombre de dés")):
                hands.key(keys)
                try:
                    drive.wait_for(f"{keys} to open {title!r}", lambda: window.open_menus() == [title])
                except drive.Failure as failure:
                    raise drive.Failure(f"layout {layout}: {failure}; on the screen: "
                                        f"{drive.on_screen(hands, window)}") from None
                if title == "?":
                    # "Aide" is chosen: Enter opens the help, Escape closes it.
                    hands.key("Return")
                    drive.wait_for(f"layout {layout}: Enter to open the help",
                                   lambda: drive.top_level(app(), "Quelques conseils"))
                    hands.key("Escape")
                    drive.wait_for("the help to close", lambda: drive.top_level(app(), "Quelques conseils") is None)
                else:
                    hands.key("Escape")
                    drive.wait_for(f"Escape to close {title!r}", lambda: window.open_menus() == [])
                drive.wait_for(repr(window.study.caption) + " active",
                               lambda: hands.active_window()[0] == window.study.caption)
            print(f"layout {layout}: Alt+Shift+{key} opened \"?\" with \"Aide\" chosen; Alt+F and Alt+N theirs")
    finally:
        subprocess.run(["setxkbmap", "us"], env=hands.environment)


def reset_question(pyatspi, app, hands, window):
    hands.click(window.button("R.A.Z."))
    dialog = drive.wait_for("the reset confirmation", lambda: drive.top_level(app(), "R.A.Z ?"))
    drive.wait_for("the confirmation active", lambda: hands.active_window()[0] == "R.A.Z ?")
    hands.key("Tab")
    hands.key("Tab")
    drive.wait_for("the question to take the focus, named by its text",
                   lambda: focused(pyatspi, dialog) == ("text", QUESTION))
    hands.key("Tab")
    drive.wait_for("Tab to go round to \"oui\"", lambda: focused(pyatspi, dialog) == ("push button", "oui"))
    hands.key("Tab")
    hands.key("Return")  # "non"
    drive.wait_for("the confirmation to close", lambda: drive.top_level(app(), "R.A.Z ?") is None)
    print("R.A.Z ?: its third Tab stop is the question, named by its text")


def run(pyatspi, app, hands):
    start_window_keys(pyatspi, app, hands)
    start = drive.find(app(), "frame", drive.START_CAPTION)
    hands.click(drive.find(start, "push button", drive.DECAY_BUTTON))
    window = drive.Window(pyatspi, app, drive.STUDIES[3])
    drive.wait_for(repr(window.study.caption) + " active", lambda: hands.active_window()[0] == window.study.caption)
    access_keys(pyatspi, app, hands, window)
    hands.key("alt+n")
    drive.wait_for("the menu 'Nombre de dés' open", lambda: window.open_menus() == ["Nombre de dés"])
    hands.key("m")  # "Passer à 1 &million de dés"
    time.sleep(1.0)  # the window switch closes this window first
    window = drive.Window(pyatspi, app, drive.STUDIES[5])
    drive.wait_for(repr(window.study.caption) + " active", lambda: hands.active_window()[0] == window.study.caption)
    reset_question(pyatspi, app, hands, window)
    window.quit(hands, app)
