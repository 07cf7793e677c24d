// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace kubalia {

// Every main window of the program, by its design name: a switch names one of
// these, so that a misspelt window does not build. The start window, then
// every study of the table of studies (studies.def).
enum class WindowId {
    frmDepart,
#define KUBALIA_STUDY(id, ...) id,
#include "studies.def"
#undef KUBALIA_STUDY
};

// Every dialog, likewise.
enum class DialogId {
    frmIntroduction,
    frmApropos,
    frmAide,
    frmAidealea,
    frmAideDiversDes,
    frmConfirm,
};

// The design name, which is also the window's Qt objectName.
QString nameOf(WindowId window);
QString nameOf(DialogId dialog);

// The window or dialog a design name stands for, none for a name that is not
// one (for tests and tools that read names from a table or a trace).
std::optional<WindowId> windowNamed(QStringView name);
std::optional<DialogId> dialogNamed(QStringView name);

} // namespace kubalia
