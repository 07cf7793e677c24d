# SPDX-License-Identifier: GPL-3.0-or-later
"""The randomness windows' law entries under real X input, read through AT-SPI.

From the start window: the hundred-dice window's "Fréquences" switched on
from the menu a right click opens (its access key pressed on the real
keyboard), then throws; then the sixes chart's "Loi binomiale" from the menu
key and "Intervalle de fluctuation à 95 %" from Shift+F10, then a series of
200. What shows is read through AT-SPI: the new labels, named as they read,
and the counters told with the throw buttons. Back to the start window.
"""

import re
import time

HUNDRED = "Lancer des dés : avec 100 dés"
SIXES = 'Lancer des dés : obtention d\'un "6" avec 100 dés'
RANDOMNESS_BUTTON = "1- Caractère aléatoire du lancer de dés"


def shown_labels(window):
    return [name for role, name, shown, enabled in window.controls() if role == "label" and shown and name]


def label_matching(window, pattern):
    """The first label shown whose name matches, as a match object, or None."""
    return next((m for m in (re.fullmatch(pattern, name) for name in shown_labels(window)) if m), None)


def decimal(text):
    """A figure as the window wrote it, whatever the separator."""
    return float(text.replace(",", "."))


def law_entries(pyatspi, app, kit, hands):
    """kit: the driver's module (its helpers: wait_for, find, Window, STUDIES, Failure...)."""
    Failure = kit.Failure
    study = {s.caption: s for s in kit.STUDIES}
    start = kit.wait_for("the start window", lambda: kit.find(app(), "frame", kit.START_CAPTION))
    kit.wait_for("the start window active", lambda: hands.active_window()[0] == kit.START_CAPTION)
    hands.click(kit.find(start, "push button", RANDOMNESS_BUTTON))
    kit.wait_for("the one-die window active", lambda: hands.active_window()[0] == "Lancer d'un seul dé")
    hands.key("ctrl+s")
    window = kit.Window(pyatspi, app, study[HUNDRED])
    kit.wait_for(repr(HUNDRED) + " active", lambda: hands.active_window()[0] == HUNDRED)

    def menu_entry(opening, key, what):
        """Opens the right-click menu (a click or a key), then presses an entry's access key."""
        if opening == "click":
            x, y, width, height = kit.extents(window.canvas)
            hands.click_at(x + width // 2, y + height // 4, button=3)
        else:
            hands.key(opening)
        kit.wait_for(f"the right-click menu opened by {opening}", lambda: len(hands.shown()) == 2)
        hands.key(key)
        kit.wait_for(f"{what} chosen and the menu closed",
                     lambda: len(hands.shown()) == 1 and hands.active_window()[0] == window.study.caption)

    menu_entry("click", "f", "Fréquences")
    lancer = window.button("lancer")
    for throws in (1, 2):
        hands.key("space")
        caption = rf"Fréquences sur {throws} lancers? \({100 * throws} dés\) ; probabilité de chaque face : 1/6 ≈ 0[,.]167"
        kit.wait_for(f"the frequencies over {throws} throws", lambda: label_matching(window, caption))
    figures = [decimal(name) for name in shown_labels(window) if re.fullmatch(r"[01][,.]\d{3}", name)]
    # Six frequencies, and 1/6's 0,167 in the caption is no label of its own.
    if len(figures) != 6 or abs(sum(figures) - 1) > 0.0035:
        raise Failure(f"the frequencies shown are {figures}, not six that sum to 1")
    lancer.clearCache()
    if "Fréquence de la face 6 :" not in lancer.description:
        raise Failure(f"\"lancer\" tells {lancer.description!r}, without the frequencies")
    print(f"{HUNDRED}: \"Fréquences\" from the right-click menu shows {figures} and is told with \"lancer\"")

    hands.key("ctrl+s")
    time.sleep(1.0)  # the window switch closes this window first
    window = kit.Window(pyatspi, app, study[SIXES])
    kit.wait_for(repr(SIXES) + " active", lambda: hands.active_window()[0] == SIXES)
    menu_entry("Menu", "l", "Loi binomiale")
    kit.wait_for("the binomial law's legend",
                 lambda: label_matching(window, r"Loi binomiale B\(100 ; 1/6\) : effectifs attendus"))
    menu_entry("shift+F10", "f", "Intervalle de fluctuation à 95 %")
    kit.wait_for("the interval's caption",
                 lambda: label_matching(window, r"Intervalle de fluctuation à 95 % : \[10 ; 24\], P = 0[,.]957"))
    hands.click(window.button("200 Lancers"))
    live = r"Séries dans l'intervalle : (\d+) sur 200 \((\d+[,.]\d) %\)"
    found = kit.wait_for("the series inside the interval", lambda: label_matching(window, live))
    inside, share = int(found.group(1)), decimal(found.group(2))
    # Inside [10 ; 24] with probability 0.957: 200 throws give fewer than 175 with probability 6e-7 (the binomial tail of B(200, 0.957)).
    if not 175 <= inside <= 200 or abs(share - inside / 2) > 0.051:
        raise Failure(f"after 200 throws the window reads {found.group(0)!r}")
    button = window.button("200 Lancers")
    kit.wait_for("the live line told with the throw buttons",
                 lambda: button.clearCache() or found.group(0) in button.description)
    print(f"{SIXES}: the law and the interval from the menu key and Shift+F10; {found.group(0)!r}, told")
    window.quit(hands, app)
