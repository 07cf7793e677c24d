# SPDX-License-Identifier: GPL-3.0-or-later
"""The ln N view of the 200-dice window under real X, as a teacher turns it on.

From the start window: the 200-dice window, a right click on its chart,
"Échelle logarithmique (ln N)" chosen by its access key in the menu that
opens, then throws
with the remote's PageDown. A screen reader must then read the fit and the
law ("ln N = ... × n", "λ mesuré : ... ; théorie : ln(6/5) = 0,182") as
labels of the window, and hear them after the throw; R.A.Z. hides them and
the entry clicked again gives the design's axis back. Back to the start
window at the end. `drive` is drive_through_atspi, whose helpers this uses.
"""

import time


def ln_view(pyatspi, app, hands, drive):
    start = drive.wait_for("the start window", lambda: drive.find(app(), "frame", drive.START_CAPTION))
    drive.wait_for("the start window active", lambda: hands.active_window()[0] == drive.START_CAPTION)
    hands.click(drive.find(start, "push button", drive.DECAY_BUTTON))
    study = next(s for s in drive.STUDIES if s.caption == drive.BOARD_CAPTION)
    window = drive.Window(pyatspi, app, study)
    caption = study.caption
    drive.wait_for(f"{caption!r} active", lambda: hands.active_window()[0] == caption)

    def labels():
        return [name for role, name, shown, enabled in window.controls() if role == "label" and shown and name]

    # Found while the axis has its design's title, which chart_spots reads.
    spot = drive.chart_spots(window, count=1)[0]

    def choose():
        hands.click_at(*spot, button=3)
        drive.wait_for("the right-click menu", lambda: len(hands.shown()) == 2)
        hands.key("l")  # the entry's access key: "Échelle &logarithmique (ln N)"
        drive.wait_for(f"{caption!r} active again", lambda: hands.active_window()[0] == caption
                       and hands.shown() == [caption])

    choose()
    drive.wait_for("the axis in ln N", lambda: "ln N (dés restants)" in labels())
    for n in range(1, 6):
        drive.press_key(window, hands, f"PageDown {n} in the ln N view", "Next", 1)
    fit = drive.wait_for("the fit's text", lambda: next((t for t in labels() if t.startswith("ln N = ")), None))
    law = drive.wait_for("the law's text", lambda: next((t for t in labels() if t.startswith("λ mesuré : ")), None))
    # The separator is the user's: the stage's session has no French locale.
    if not fit.endswith(" × n") or not law.endswith(("théorie : ln(6/5) = 0,182", "théorie : ln(6/5) = 0.182")):
        raise drive.Failure(f"the ln N view reads {fit!r} and {law!r}")
    told = window.canvas.description
    if fit not in told or law not in told:
        raise drive.Failure(f"after the throw a screen reader hears {told!r}, without {fit!r} and {law!r}")

    hands.click(window.button("R.A.Z."))
    drive.wait_for("no fit after R.A.Z.", lambda: not any(t.startswith(("ln N = ", "λ mesuré")) for t in labels()))
    choose()
    drive.wait_for("the design's axis again", lambda: "Nombre de dés restants" in labels()
                   and "ln N (dés restants)" not in labels())
    print(f"ln N view under real X: right click, entry, {n} throws on PageDown: {fit!r}; {law!r}")
    window.quit(hands, app)
    time.sleep(0.5)
