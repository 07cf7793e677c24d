# SPDX-License-Identifier: GPL-3.0-or-later
""""Répéter l'expérience…" under real X, as a teacher's hands use it.

Called by drive_through_atspi.py's real-X run, from the start window and
back to it. In the 200-dice window, after two throws: the right-click menu
opened by Shift+F10, its entry picked by its access key R, the dialog
active; a click on "1 000" and on "Lancer les parties" play the games while
the dialog answers, then the mean and deviation of the half-lives and the
slope show in French; "10 000" then "Annuler" in the middle stop the run at
once; Escape closes the dialog, the window has the keys again and its game
is as it was: Space throws the third throw.
"""

import re
import time

import drive_through_atspi as drive

TITLE = "Répéter l'expérience"
# The decimals follow the locale the program runs in (a point in the C locale).
SPREAD = re.compile(r"^1 000 parties de 200 dés\. Moyenne : \d[,.]\d\d lancers ; écart type : 0[,.]\d\d$")
SLOPE = re.compile(r"^Pente mesurée : −0[,.]\d\d ; 1/√N₀ prédit −0[,.]5 ")


def label_where(node, test):
    queue = [node]
    while queue:
        current = queue.pop(0)
        if current.getRoleName() == "label" and test(current.name or ""):
            return current
        queue.extend(child for child in drive.children(current) if child is not None)
    return None


def check(pyatspi, app, hands):
    start = drive.wait_for("the start window", lambda: drive.find(app(), "frame", drive.START_CAPTION))
    drive.wait_for("the start window active", lambda: hands.active_window()[0] == drive.START_CAPTION)
    hands.click(drive.find(start, "push button", drive.DECAY_BUTTON))
    window = drive.Window(pyatspi, app, next(s for s in drive.STUDIES if s.caption == drive.BOARD_CAPTION))
    caption = window.study.caption
    drive.wait_for(repr(caption) + " active", lambda: hands.active_window()[0] == caption)
    for key in ("space", "space"):
        drive.press_key(window, hands, f"{key} before repeating", key, 1)
    before = window.snapshot()

    hands.key("shift+F10")
    drive.wait_for("the right-click menu", lambda: len(hands.shown()) == 2)
    hands.key("r")
    dialog = drive.wait_for("the dialog", lambda: drive.top_level(app(), TITLE))
    drive.wait_for("the dialog active", lambda: hands.active_window()[0] == TITLE)

    def button(name, role="push button"):
        found = drive.find(dialog, role, name)
        if found is None:
            raise drive.Failure(f"no {role} {name!r} in the dialog")
        return found

    def progress(test):
        dialog.clearCache()
        return label_where(dialog, test)

    hands.click(button("1 000", "radio button"))
    hands.click(button("Lancer les parties"))
    # While the games run, the dialog is drawn and read: the progress moves.
    seen = set()
    began = time.monotonic()
    while time.monotonic() - began < 120:
        shown = progress(lambda n: n.startswith("Parties jouées : "))
        if shown is not None:
            seen.add(shown.name)
            if shown.name == "Parties jouées : 6 000 sur 6 000":
                break
        time.sleep(0.05)
    else:
        raise drive.Failure(f"the 6 000 games did not end within 120 s; seen {sorted(seen)}")
    try:
        spread = drive.wait_for("the mean and deviation", lambda: progress(lambda n: bool(SPREAD.match(n))))
    except drive.Failure:
        raise drive.Failure("the mean and deviation are not shown; the dialog's labels say "
                            f"{[n.name for n in drive.children(dialog) if n is not None]}") from None
    slope = drive.wait_for("the slope", lambda: progress(lambda n: bool(SLOPE.match(n))))
    print(f"{TITLE}: {len(seen)} progress texts read while playing; {spread.name!r}; {slope.name!r}")

    hands.click(button("10 000", "radio button"))
    hands.click(button("Lancer les parties"))
    drive.wait_for("games under way", lambda: progress(
        lambda n: n.startswith("Parties jouées : ") and not n.startswith("Parties jouées : 0 ")
        and n != "Parties jouées : 60 000 sur 60 000"))
    hands.click(button("Annuler"))
    cancelled = drive.wait_for("the run cancelled", lambda: progress(lambda n: n.startswith("Annulé après ")))
    said = cancelled.name
    time.sleep(0.5)
    if progress(lambda n: n.startswith("Annulé après ")).name != said:
        raise drive.Failure(f"the games went on after Annuler: {said!r}, then more")
    if progress(lambda n: n.startswith("10 000 parties") or n.startswith("1 000 parties")) is not None:
        raise drive.Failure("a cancelled run still shows a mean")
    print(f"{TITLE}: Annuler in the middle said {said!r}, and nothing more was played")

    hands.key("Escape")
    drive.wait_for("the dialog closed and the window active",
                   lambda: hands.shown() == [caption] and hands.active_window()[0] == caption)
    if window.snapshot() != before:
        raise drive.Failure("the repeated games changed the window's game")
    drive.press_key(window, hands, "space right after the dialog", "space", 1)
    print(f"{caption}: the game was as it was, and Space threw at once after the dialog")
    window.quit(hands, app)
