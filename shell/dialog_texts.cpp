// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_texts.h"

#include <iterator>

#if !defined(KUBALIA_SITE) || !defined(KUBALIA_CONTACT) || !defined(KUBALIA_VERSION)
#error "KUBALIA_SITE, KUBALIA_CONTACT and KUBALIA_VERSION are set by the build (see shell/CMakeLists.txt)"
#endif

namespace kubalia {
namespace {

// Appends a paragraph after `breaks` line breaks.
void append(std::string& text, int breaks, std::string_view paragraph)
{
    // One break starts a new line, two leave an empty line between paragraphs. `breaks` must not
    // be negative: the cast would turn it into an enormous count.
    text.append(static_cast<std::size_t>(breaks), kLineBreak);
    text.append(paragraph);
}

} // namespace

// Both labels are built up in reading order, since append only adds at the end; the first one
// starts from its design text.
IntroductionTexts introductionTexts()
{
    IntroductionTexts t;
    t.label1 = kIntroductionLabel1Design;
    append(t.label1, 2, "Dans une premiére partie, on peut étudier l'équiprobabilité du résultat du lancer d'un dé.");
    append(t.label1, 1,
           "Dans les parties suivantes, on visualise l'évolution d'une population de dés au cours de lancers "
           "successifs. Lors de chaque lancer, un dé qui \"fait 6\" est sorti du jeu.");
    t.label2 = "Ce logiciel a été concu pour fonctionner sous Windows 95-98 avec une résolution d'écran de 800x600 "
               "en 65536 couleurs (16 bits).";
    append(t.label2, 2,
           "Si la résolution de votre écran est inférieure à ces valeurs, modifiez vos réglages en cliquant sur "
           "l'image ci-contre pour ouvrir la boite de dialogue de Windows.");
    append(t.label2, 2,
           "Dans certains cas on peut utiliser d'autres réglages, notament passer à une résolution de 1024x768.");
    return t;
}

// `address` is shown as given, in a field of its own, apart from the sentences that tell the
// reader to copy it.
AboutTexts aboutTexts(std::string_view address)
{
    AboutTexts t;
    t.label5_0 = kAboutLabel5Design;
    append(t.label5_0, 2,
           "Ce logiciel a été créé pour illustrer une partie du programme de sciences physiques de la classe de "
           "terminale S");
    // With the two breaks of the next call this puts four in a row, so three empty lines show
    // between the paragraphs.
    append(t.label5_0, 2, ""); // the terms of distribution: an empty paragraph
    append(t.label5_0, 2,
           "Pour obtenir les mises à jour de Kubalia, consultez la page de téléchargement du site de diffusion "
           "du logiciel :");
    t.label5_1 = "Sélectionner l'adresse ci-dessous, puis faire un copier-coller vers votre navigateur Internet";
    t.text1 = address;
    return t;
}

// An empty `contact` selects the development wording and returns early, so the line that
// introduces a contact is never written with nothing after it.
std::string aboutContactText(std::string_view contact)
{
    std::string text = "Pour toute information, ou pour proposer une modification du logiciel, vous pouvez "
                       "contacter l'auteur.";
    if (contact.empty()) {
        // Nobody answers at the example addresses: a developer's build says
        // so rather than send a teacher to them.
        append(text, 1, "Version de développement : l'adresse ci-dessus n'est qu'un exemple.");
        append(text, 1, "Une version publiée donne ici l'adresse de son diffuseur.");
        return text;
    }
    // An '@' anywhere marks the contact as an e-mail address; without one it is introduced as a
    // postal address.
    append(text, 1, contact.find('@') != std::string_view::npos ? "Courriel : " : "Adresse postale : ");
    text.append(contact);
    append(text, 1, "Tout contact, par courrier ou par courriel, passe par le site Internet indiqué ci-dessus.");
    return text;
}

// Dots become dashes, so "2.1.0" gives "version 2-1-0" followed by the date, which is fixed text
// and does not follow the version.
std::string aboutVersionLine(std::string_view dottedVersion)
{
    std::string line = "version ";
    for (const char c : dottedVersion)
        line += c == '.' ? '-' : c;
    line += "     octobre 2006";
    return line;
}

std::string aboutVersionLine()
{
    return aboutVersionLine(KUBALIA_VERSION);
}

// Either value may be empty: downloadAddress then falls back to the example address, and
// aboutContactText has its own wording for a missing contact.
Distribution builtDistribution()
{
    return {KUBALIA_SITE, KUBALIA_CONTACT};
}

// The page name is added with its own slash, so the site is expected without one at its end.
std::string downloadAddress(const Distribution& distribution)
{
    if (distribution.site.empty())
        return std::string(kExampleDownloadAddress);
    return std::string(distribution.site) + "/telechargements.html";
}

std::string downloadAddress()
{
    return downloadAddress(builtDistribution());
}

std::string_view contactAddress()
{
    return KUBALIA_CONTACT;
}

// Derives the address from the page's own URL by keeping everything up to its last folder, so a
// copy served from another place names that place.
std::string pageDownloadAddress(std::string_view pageUrl, std::string_view builtAddress)
{
    // A page opened in another way, from a local file for instance, has no web address to offer,
    // and the built one is used.
    if (!pageUrl.starts_with("https://") && !pageUrl.starts_with("http://"))
        return std::string(builtAddress);
    // The query and fragment go first, because a slash inside them would be taken for the last one
    // of the path.
    std::string_view address = pageUrl.substr(0, pageUrl.find_first_of("?#"));
    const std::size_t host = address.find("//") + 2;
    const std::size_t slash = address.rfind('/');
    if (slash == std::string_view::npos || slash < host)
        return std::string(address) + "/";
    // The slash itself is kept: a path "/jeux/index.html" becomes "/jeux/", and one already ending
    // in a slash is unchanged.
    return std::string(address.substr(0, slash + 1));
}

// Joins the names as a French sentence does: three of them, a, b and c, give "trois situations :
// a, b et c", and two are joined by "et" alone.
std::string decaySituationsText(const std::vector<std::string_view>& situations)
{
    static constexpr std::string_view kCounts[] = {"aucune", "une", "deux", "trois", "quatre",
                                                   "cinq",   "six", "sept", "huit",  "neuf"};
    const std::size_t count = situations.size();
    std::string text = "On peut étudier ";
    // The count is the index into the table, so the words must stay in order from zero; from 10
    // on, digits are written.
    text += count < std::size(kCounts) ? std::string(kCounts[count]) : std::to_string(count);
    // French takes the plural from two on, so zero and one both use the singular.
    text += count > 1 ? " situations : " : " situation : ";
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            text += i + 1 == count ? " et " : ", ";
        text += situations[i];
    }
    text += " lancés simultanement.";
    return text;
}

// The first item is set off from the introduction by an empty line; the other two follow on the
// next line.
std::string randomnessHelpText()
{
    std::string text = "On peut successivement étudier le lancer d'un seul dé pour montrer l'équiprobabilité des "
                       "divers résultats puis faire de même avec 100 dés.";
    append(text, 2,
           "- Lors du lancer d'un seul dé, la représentation graphique qui est tracée représente le nombre "
           "(effectif) de chaque résultat possible (valeur du caractére) : 1 ; 2 ; 3 ; 4 ; 5 ou 6.");
    append(text, 1,
           "- Lors du lancer de 100 dés, on s'interresse aux nombre de dés qui affichent le même résultat. "
           "Statistiquement, la probabilité d'obtenir l'un des six résultats possibles est 1/6 soit environ 16,67%.");
    append(text, 1,
           "- Lors du tracé du \"diagramme en batons\", on trace la fréquence d'obtention d'un certain nombre de "
           "\"6\" en fonction du nombre de \"6\" obtenus lors de lancers, successifs et indépendants, de 100 dés.");
    return text;
}

} // namespace kubalia
