# SPDX-License-Identifier: GPL-3.0-or-later
""""Dés au choix" under real X input, as a teacher's hands use it.

Called by drive_through_atspi.py's real-X run, from the start window and
back to it. From the 200-dice window's "Nombre de dés", "Autres dés…" by its
access keys; N0 = 5000 and k = 12 typed in their boxes with real keys, which
the game on the screen does not take until R.A.Z. (the window says so); a
value out of range and its French message; with the focus in a box, the
remote's PageDown throws and the box keeps what was typed; the game of 5000
twelve-face dice played to its end with the remote; then carbon 14 chosen in
"Noyau" with the keyboard, R.A.Z., a quarter of the nuclei typed in
"Noyaux restants :" and the age read. Everything is read through AT-SPI.
"""

import drive_through_atspi as drive

CHOICE = "Lancer des dés : dés au choix"
PENDING = "Les nouveaux réglages s'appliqueront au prochain R.A.Z."
STUDY = drive.Study(CHOICE, ("after", "Lancer n° :"), [drive.OVER], " Nombre de dés avant le lancer :")


def text_of(node):
    node.clearCache()
    return node.queryText().getText(0, -1)


def check(pyatspi, app, hands):
    start = drive.wait_for("the start window", lambda: drive.find(app(), "frame", drive.START_CAPTION))
    drive.wait_for("the start window active", lambda: hands.active_window()[0] == drive.START_CAPTION)
    hands.click(drive.find(start, "push button", drive.DECAY_BUTTON))
    drive.wait_for("the 200-dice window active", lambda: hands.active_window()[0] == drive.BOARD_CAPTION)
    hands.key("alt+n")
    drive.wait_for("the menu 'Nombre de dés' open", lambda: len(hands.shown()) == 2)
    hands.key("a")  # "&Autres dés…"
    drive.wait_for(repr(CHOICE) + " active", lambda: hands.active_window()[0] == CHOICE)
    window = drive.Window(pyatspi, app, STUDY)

    def shown(name):
        return any(n == name and s for role, n, s, e in window.controls())

    def box(caption, roles=("text", "entry")):
        """The box after its caption: a box is named by what it holds, as it shows."""
        window.canvas.clearCache()
        controls = [child for child in drive.children(window.canvas) if child is not None]
        names = [child.name for child in controls]
        if caption in names:
            found = next((child for child in controls[names.index(caption) + 1:] if child.getRoleName() in roles),
                         None)
            if found is not None:
                return found
        seen = [(child.getRoleName(), child.name) for child in controls]
        raise drive.Failure(f"no box after {caption!r} in {CHOICE!r}; its controls: {seen}")

    def type_in(name, typed):
        field = box(name)
        hands.click(field)
        drive.wait_for(f"the focus in {name!r}",
                       lambda: field.getState().contains(pyatspi.STATE_FOCUSED) or field.clearCache())
        hands.key("ctrl+a")
        hands.key("BackSpace")
        hands.xdotool("type", "--delay", "30", typed)
        drive.wait_for(f"{typed!r} in {name!r}", lambda: text_of(field) == typed)

    # Out of range: the message beside the box, and nothing waits for R.A.Z.
    type_in("Nombre de dés N0 :", "0")
    drive.wait_for("the message of N0 = 0",
                   lambda: shown("Le nombre de dés doit être un entier de 1 à 10 000 000."))
    if shown(PENDING):
        raise drive.Failure("a refused N0 waits for R.A.Z. as if accepted")

    # A game under way, then new dice typed: the game goes on.
    hands.click(window.button("lancer"))
    drive.wait_for("throw 1", lambda: window.throws() == 1)
    type_in("Nombre de dés N0 :", "5000")
    type_in("Nombre de faces k :", "12")
    drive.wait_for("the notice that R.A.Z. applies them", lambda: shown(PENDING))
    # PageDown with the focus in a box: a throw of the game on the screen;
    # the box keeps its text, and "lancer" takes the focus, as after any
    # press of the remote.
    drive.press_key(window, hands, "PageDown in the faces' box", "Next", 1)
    if text_of(box("Nombre de faces k :")) != "12" or window.throws() != 2:
        raise drive.Failure("PageDown in a box did not throw once and keep the box's text")
    lancer = window.button("lancer")
    drive.wait_for("the focus on lancer after PageDown", lambda: lancer.getState().contains(pyatspi.STATE_FOCUSED)
                   or lancer.clearCache())
    before = dict((n, s) for r, n, s, e in window.controls() if r == "label")
    if before.get(" Nombre de dés avant le lancer :") is None:
        raise drive.Failure("the counters are gone")

    hands.click(window.button("R.A.Z."))
    drive.wait_for("R.A.Z. applies the dice", lambda: window.throws() == 0 and not shown(PENDING))
    drive.wait_for("the game of 5000 dice", lambda: shown("5000"))
    # The remote plays the game to its end, a press at a time.
    lancer = window.button("lancer")
    drive.wait_for("the focus on lancer", lambda: lancer.getState().contains(pyatspi.STATE_FOCUSED)
                   or lancer.clearCache())
    throws = 0
    while not window.over():
        hands.key("Next", times=10)
        drive.wait_for("ten throws more", lambda: window.over() or window.throws() >= throws + 10)
        throws = window.throws()
        if throws > 1000:
            raise drive.Failure("5000 twelve-face dice still in play after 1000 throws")
    if not shown("Nombre de 12 lors du dernier lancer : "):
        raise drive.Failure("the last throw's caption does not name the twelve faces")
    print(f"{CHOICE}: 5000 twelve-face dice typed, applied at R.A.Z., over after {window.throws()} throws")

    # Carbon 14 from the keyboard, then an age.
    nuclei = box("Noyau :", ("combo box",))
    hands.click(nuclei)
    drive.wait_for("the list of nuclei open", lambda: len(hands.shown()) == 2)
    hands.key("Down")
    hands.key("Return")
    drive.wait_for("carbon 14 chosen", lambda: text_of(box("Durée d'un lancer :")) == "871")
    hands.click(window.button("R.A.Z."))
    drive.wait_for("the time axis of carbon 14", lambda: shown("Temps (milliers d'années)"))
    type_in("Noyaux restants :", "0.25")  # "." is read in every locale
    drive.wait_for("the age read", lambda: shown("Âge : 11 460 ans"))
    print(f"{CHOICE}: carbon 14 chosen from the keyboard, a quarter left reads \"Âge : 11 460 ans\"")
    window.quit(hands, app)
