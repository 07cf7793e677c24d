// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kubalia {

// The line break of the texts the dialogs build when they load: one carriage
// return, no line feed; two in a row leave an empty line.
inline constexpr char kLineBreak = '\r';

// frmIntroduction: the design text of Label1, and both labels as built at load.
inline constexpr std::string_view kIntroductionLabel1Design =
    "Ce logiciel est destiné à illustrer une partie du programme de sciences physiques de terminale S.";
struct IntroductionTexts {
    std::string label1;
    std::string label2;
};
IntroductionTexts introductionTexts();

// frmApropos: the design text of Label5(0), and the texts built at load
// around the download address.
inline constexpr std::string_view kAboutLabel5Design =
    "Ce logiciel est destiné à visualiser l'évolution d'une population dont la probabilité de disparition est "
    "constante.";
struct AboutTexts {
    std::string label5_0; // Label5(0)
    std::string label5_1; // Label5(1)
    std::string text1;    // Text1: the address to copy
};
AboutTexts aboutTexts(std::string_view address);
// The contact text of frmApropos's Label3, around a postal address.
std::string aboutContactText(std::string_view postalAddress);

// The About window's version line, "version 1-8-1     octobre 2006": the
// version written with dashes, as the program always has, then its date.
std::string aboutVersionLine(std::string_view dottedVersion);
// The same line for the version this program was built as (the build's one
// version number, also on the packages, the installer and the page).
std::string aboutVersionLine();
// The distributor's download page and postal address, fixed when the program
// is built.
std::string_view downloadAddress();
std::string_view postalAddress();

// frmAide: the text of Label4, the situations the decay windows study, each
// as the help names it ("avec 200 dés"), in the order of the windows.
std::string decaySituationsText(const std::vector<std::string_view>& situations);

// frmAidealea: the text of Label4, built at load.
std::string randomnessHelpText();

} // namespace kubalia
