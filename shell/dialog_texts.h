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
// The contact text of frmApropos's Label3, around the distributor's contact:
// an e-mail address ("Courriel : ..."), else a postal address. With no
// contact (a developer's build) it says plainly that the build is a
// developer's and that its addresses are examples.
std::string aboutContactText(std::string_view contact);

// The About window's version line, "version 1-8-1     octobre 2006": the
// version written with dashes, as the program always has, then its date.
std::string aboutVersionLine(std::string_view dottedVersion);
// The same line for the version this program was built as (the build's one
// version number, also on the packages, the installer and the page).
std::string aboutVersionLine();
// Where a release is distributed from, fixed when it is built (tools/release
// --site URL --contact ADDRESS): the site's address, without a final "/",
// and the contact. Both are empty in a developer's build.
struct Distribution {
    std::string_view site;
    std::string_view contact;
};
Distribution builtDistribution();
// The example the About window shows in a developer's build.
inline constexpr std::string_view kExampleDownloadAddress = "https://kubalia.example.org/telechargements.html";
// The site's downloads page, where updates are; the example without a site.
std::string downloadAddress(const Distribution& distribution);
// The same for this build, and its contact ("" in a developer's build).
std::string downloadAddress();
std::string_view contactAddress();
// In the page: the address the page itself was opened from, where its
// updates come from (its folder, without the file name, query or fragment).
// A page opened from a disk (file:) has none of its own: then the address
// the build was given.
std::string pageDownloadAddress(std::string_view pageUrl, std::string_view builtAddress);

// frmAide: the text of Label4, the situations the decay windows study, each
// as the help names it ("avec 200 dés"), in the order of the windows.
std::string decaySituationsText(const std::vector<std::string_view>& situations);

// frmAidealea: the text of Label4, built at load.
std::string randomnessHelpText();

} // namespace kubalia
