# SPDX-License-Identifier: GPL-3.0-or-later
""""Enregistrer les données…" under real X, as a teacher's hands use it.

Called by drive_through_atspi.py's real-X run, from the start window and
back to it. In the 200-dice window: the right-click menu opened by Shift+F10,
its entry picked by its access key E, the real save dialog (Qt's, as the
desktop has no other here): Escape writes nothing; a name typed without
".csv" and Return write the game's table there, as a French spreadsheet reads
it; a folder that does not exist gets the French message, Return closes it
and the game is as it was. After each dialog the window has the keys at
once: Space and the remote's PageDown throw.
"""

import os
import tempfile

import drive_through_atspi as drive

TITLE = "Enregistrer les données"
BOM = b"\xef\xbb\xbf"


def find_where(node, test):
    """The first descendant for which test(node) holds, breadth first."""
    queue = [node]
    while queue:
        current = queue.pop(0)
        if test(current):
            return current
        queue.extend(child for child in drive.children(current) if child is not None)
    return None


def text_of(node):
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def check(pyatspi, app, hands):
    start = drive.wait_for("the start window", lambda: drive.find(app(), "frame", drive.START_CAPTION))
    drive.wait_for("the start window active", lambda: hands.active_window()[0] == drive.START_CAPTION)
    hands.click(drive.find(start, "push button", drive.DECAY_BUTTON))
    window = drive.Window(pyatspi, app, next(s for s in drive.STUDIES if s.caption == drive.BOARD_CAPTION))
    caption = window.study.caption
    drive.wait_for(repr(caption) + " active", lambda: hands.active_window()[0] == caption)

    def alone(what):
        try:
            drive.wait_for(what, lambda: hands.shown() == [caption] and hands.active_window()[0] == caption)
        except drive.Failure as failure:
            raise drive.Failure(f"{failure}; on the screen: {drive.on_screen(hands, window)}") from None

    def throws_once(what, key):
        drive.press_key(window, hands, what, key, 1)

    def open_save_dialog():
        hands.key("shift+F10")
        drive.wait_for("the right-click menu", lambda: len(hands.shown()) == 2)
        hands.key("e")
        dialog = drive.wait_for("the save dialog", lambda: drive.top_level(app(), TITLE))
        drive.wait_for("the save dialog active", lambda: hands.active_window()[0] == TITLE)
        return dialog

    def give_name(path):
        # The name field has the keys, with the name proposed in it.
        hands.key("ctrl+a")
        hands.xdotool("type", "--delay", "5", path)
        hands.key("Return")

    for key in ("space", "space"):
        throws_once(f"{key} before saving", key)

    with tempfile.TemporaryDirectory(prefix="kubalia-enregistrer.") as folder:
        dialog = open_save_dialog()
        proposed = drive.wait_for("the name proposed", lambda: find_where(
            dialog, lambda n: n.getRoleName() in ("text", "entry") and text_of(n) == "kubalia-200-des.csv"))
        if not proposed.getState().contains(pyatspi.STATE_FOCUSED):
            raise drive.Failure("the save dialog's name field does not have the keys")
        hands.key("Escape")
        alone("Escape to close the save dialog")
        throws_once("space right after the save dialog closed by Escape", "space")
        throws_once("PageDown right after the save dialog closed by Escape", "Next")

        throws = window.throws()
        open_save_dialog()
        give_name(os.path.join(folder, "partie"))
        alone("Return to close the save dialog")
        saved = os.path.join(folder, "partie.csv")
        if os.listdir(folder) != ["partie.csv"]:
            raise drive.Failure(f"the save dialog wrote {os.listdir(folder)}, not partie.csv")
        with open(saved, "rb") as file:
            data = file.read()
        if not data.startswith(BOM):
            raise drive.Failure(f"{saved} does not start with UTF-8's byte-order mark: {data[:20]!r}")
        rows = data[len(BOM):].decode("utf-8").split("\r\n")
        if (rows[0] != "Lancer;Dés restants;Nombre de 6 à ce lancer" or rows[1] != "0;200;0" or rows[-1] != ""
                or len(rows) != throws + 3 or not rows[-2].startswith(f"{throws};")):
            raise drive.Failure(f"after {throws} throws the file holds {rows!r}")
        throws_once("space right after saving", "space")
        throws_once("PageDown right after saving", "Next")
        print(f"{caption}: the save dialog proposed kubalia-200-des.csv, Escape wrote nothing, "
              f"a name and Return wrote the {throws} throws; Space and PageDown threw after each")

        before = window.snapshot()
        open_save_dialog()
        give_name("/kubalia-absent/partie.csv")
        message = drive.wait_for("the French message", lambda: find_where(
            app(), lambda n: n.getRoleName() == "label"
            and n.name.startswith("Les données n'ont pas été enregistrées dans « /kubalia-absent/partie.csv »")))
        if "n'existe pas" not in message.name or "Rien n'est perdu" not in message.name:
            raise drive.Failure(f"the message for a folder that does not exist says {message.name!r}")
        drive.wait_for("the message active", lambda: hands.active_window()[0] == TITLE)
        hands.key("Return")
        alone("Return to close the message")
        if window.snapshot() != before:
            raise drive.Failure("a name that could not be written changed the game")
        throws_once("space right after the message", "space")
        print(f"{caption}: a folder that does not exist was said in French; the game stayed and went on")

    window.quit(hands, app)
