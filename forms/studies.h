// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "menu_spec.h"
#include "window_ids.h"

#include <QString>

#include <vector>

namespace kubalia {

class Form;

// The three studies; a window's "&Nombre de dés" lists the windows of one of them.
enum class StudyFamily { randomness, decay, comparison };

// An entry of a "&Nombre de dés" menu: its objectName and its caption (UTF-8).
struct StudyEntryText {
    const char* name = nullptr;
    const char* caption = nullptr;
};

// A window that lists a study under a name or caption of its own.
struct StudyEntrySpelling {
    WindowId in;
    StudyEntryText entry;
};

// How a link names a study besides its design name, and the settings the
// window takes from a link (its addressParameters' keys). A study without
// settings needs neither.
struct StudyLink {
    const char* alias = nullptr; // ASCII letters and digits
    std::vector<const char*> keys = {};
};

// One row of the table of studies (studies.def), in the order of its fields there.
struct Study {
    WindowId id;
    const char* caption;   // the window's title (UTF-8)
    StudyFamily family;    // the study it belongs to
    StudyFamily numberOfDice; // whose windows its "&Nombre de dés" lists, itself left out
    const char* numberOfDiceName = "mnuNombreDes"; // that menu's objectName
    StudyEntryText entry = {}; // how the other windows of its family list it
    std::vector<StudyEntrySpelling> spelledIn = {};
    DialogId help;         // what "&Aide" opens
    const char* helpMention = nullptr; // how the decay help names it among the situations
    const char* dataFile = nullptr; // the name "Enregistrer les données…" proposes, without ".csv" (ASCII)
    StudyLink link = {};
};

// Every study, in the order "&Suite" walks them.
const std::vector<Study>& studies();
// The row of a study window; a window that is not a study is a fault of the
// program's wiring, thrown (std::logic_error).
const Study& studyOf(WindowId window);
QString captionOf(WindowId study);
// The menu bar of a study window, as its row and its family's rows give it:
// "&Fichier" with "&Suite" (Ctrl+S, to the next row's window; none in the
// last row) and "&Quitter" back to the start window, "&Nombre de dés" with
// the other windows of its family, "&?" with its help and the About window.
std::vector<MenuSpec> studyMenus(WindowId study);

// A new window of the study `id`. Each study window's own file defines it;
// registerAllWindows makes every row of the table reachable through it.
template<WindowId id>
Form* openStudy();

} // namespace kubalia
