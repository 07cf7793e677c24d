// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <algorithm>

namespace kubalia {
namespace {

// Turns the desktop program's arguments into a run, help or refused outcome, and builds the usage
// text from the same kind of study table. Arguments are read from left to right, and the first
// help request or error ends the reading, so whatever follows it is not looked at. The text given
// for a study goes through readStudyAddress, whose refusal is passed on word for word.
CommandLine refusedLine(std::string reason)
{
    return {.kind = CommandLine::Kind::refused, .refusal = std::move(reason)};
}

// An option is repeated in the refusal only when it is short printable
// ASCII: a terminal shows it as typed.
std::string shown(const std::string& argument)
{
    // Bytes of an accented letter are negative or above 0x7F, depending on whether char is signed;
    // both fail the test, so such an option is refused without being repeated.
    const bool plain = argument.size() <= 40 &&
                       std::all_of(argument.begin(), argument.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
    return plain ? " « " + argument + " »" : "";
}

} // namespace

CommandLine readCommandLine(const std::vector<std::string>& arguments, const std::vector<AddressableStudy>& studies)
{
    CommandLine line;
    bool studyGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h")
            return {.kind = CommandLine::Kind::help};
        std::string address;
        if (argument == "--etude") {
            if (i + 1 == arguments.size())
                return refusedLine("L'option --etude demande le nom d'une étude.");
            // Advancing `i` here keeps the study's text from being read as an option on the next
            // turn; even "--help" is taken as a study's name in this place.
            address = arguments[++i];
        } else if (argument.starts_with("--etude=")) {
            address = argument.substr(8);
        } else {
            return refusedLine("Kubalia ne connaît pas l'option" + shown(argument) + ".");
        }
        if (studyGiven)
            return refusedLine("L'option --etude ne se donne qu'une fois.");
        studyGiven = true;
        const AddressReading reading = readStudyAddress(address, studies);
        // Both "--etude=" and "--etude #" end here; let through, they would open the start window
        // as if no option had been given.
        if (reading.kind == AddressReading::Kind::empty)
            return refusedLine("L'option --etude demande le nom d'une étude.");
        if (reading.kind == AddressReading::Kind::refused)
            return refusedLine(reading.refusal);
        line.study = reading.address;
    }
    return line;
}

std::string usageText(const std::vector<AddressableStudy>& studies)
{
    std::string names;
    for (const AddressableStudy& study : studies) {
        // The break goes before each entry, so the list starts under its heading and the single
        // break added at the end closes the text.
        names += "\n  " + study.name;
        if (!study.alias.empty())
            names += " (ou " + study.alias + ")";
        if (!study.keys.empty()) {
            names += ", réglages :";
            for (const std::string& key : study.keys)
                names += " " + key;
        }
    }
    return "Usage : kubalia [--etude ÉTUDE[?réglage=valeur&…]]\n"
           "Ouvre la fenêtre de départ, ou l'étude nommée, écrite comme dans un lien de la page après son "
           "« # » (par exemple : kubalia --etude frm1Mdes).\n"
           "  --etude ÉTUDE  ouvre cette étude\n"
           "  --help         affiche cette aide\n"
           "Les études :" +
           names + "\n";
}

} // namespace kubalia
