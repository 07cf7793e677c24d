// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "choice_settings.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kubalia {

// What the "Dés au choix" window computes and checks, without a widget. Texts
// are UTF-8 and in French; `decimal` is the user's decimal separator.

// A value read from a field, or the French message that says why not.
template<typename T>
struct Reading {
    std::optional<T> value;
    std::string message; // empty when read
};

// A number typed by a person: digit groups (spaces, no-break spaces) allowed,
// `decimal` or '.' as the decimal point, nothing else. None for anything else.
std::optional<double> parseDecimal(const std::string& text, char decimal);

Reading<int> readDice(const std::string& text);
Reading<int> readFaces(const std::string& text);
// "Probabilité p": from 0,001 to 0,5 and within 0,5 % of 1/k for a whole k
// (a die has a whole number of faces); the value is that k.
Reading<int> readProbability(const std::string& text, char decimal);
Reading<double> readThrowDuration(const std::string& text, char decimal);

// p = 1/k, the probability that a die leaves at one throw.
double probabilityOf(int faces);
// The dice's half-life in throws, ln 2 / ln(k/(k−1)).
double halfLifeInThrows(int faces);

// One nucleus's preset: its name, half-life and unit, the faces its dice get
// and the duration of a throw that gives them that half-life.
struct NucleusPreset {
    Nucleus nucleus;
    const char* key;       // its value in a link ("c14")
    const char* name;      // "carbone 14"
    double halfLife;       // in `unit`
    TimeUnit unit;
    int faces;
    const char* halfLifeText; // "5 730 ans", with '.' for the decimal point
    double throwDuration() const; // in `unit`
};
const std::vector<NucleusPreset>& nucleusPresets();
const NucleusPreset& presetOf(Nucleus nucleus);
// How the list "Noyau" names it: "carbone 14 (5 730 ans)".
std::string nucleusCaption(const NucleusPreset& preset, char decimal);
// The settings with the nucleus's faces, duration and unit.
ChoiceSettings withNucleus(ChoiceSettings settings, Nucleus nucleus);

const char* unitKey(TimeUnit unit); // "s", "min", "h", "j", "a"; "" for none
std::optional<TimeUnit> unitFromKey(const std::string& key);
// The unit's French name, singular or plural ("seconde", "années").
std::string unitName(TimeUnit unit, bool plural);

// The age of a sample with `fraction` of its nuclei left: t = ln(1/f) / λ,
// λ = ln(k/(k−1)) per throw, in the settings' unit (throws with none).
double ageOf(const ChoiceSettings& settings, double fraction);
// "Âge : 11 460 ans", to four significant digits, in the settings' unit.
std::string ageText(const ChoiceSettings& settings, double fraction, char decimal);
// What the teacher typed in "Âge": a fraction ("0,25", "25 %", "1/4") or a
// count of dice left out of N0 ("250"); the value is the fraction, in (0 ; 1].
Reading<double> readRemaining(const std::string& text, int dice, char decimal);

// A whole number with digit groups from five digits on, as the charts write
// them ("1000", "10 000", "1 000 000"); `decimals` after `decimal`.
std::string groupedNumber(double value, int decimals, char decimal);
// A value to `significant` digits, grouped ("871,0", "190 000 000").
std::string significantNumber(double value, int significant, char decimal);

// The same with the zeros that end its decimals left out, as a field shows
// a value ("1", "0,167", "871").
std::string plainNumber(double value, int significant, char decimal);

// The chart's axes for N0 dice and the settings' half-life.
struct ChoiceAxes {
    std::string fullDice;  // Label4(1), the N0 tick
    std::string halfDice;  // Label4(2), N0/2
    double throwsAtReference = 40; // what the horizontal reference tick stands for, in throws
    // Label4(5) to (8): the reference, 3/4, 1/2 and 1/4 of it; Label4(9) is 0.
    std::vector<std::string> throwLabels;
    std::string throwsTitle; // Label4(4)
    int markerStride = 1;    // a cross every this many throws
};
// The horizontal reference is four steps of 1, 2 or 5 × 10^m (whole throws,
// or the unit's), the first at least two half-lives: the axis holds eight
// half-lives, where 1/256 of the dice is left. Six faces in throws give the
// design's 40 throws. A time axis counts in thousands, millions or billions
// of the unit when its step is that large.
ChoiceAxes choiceAxes(const ChoiceSettings& settings, char decimal);

} // namespace kubalia
