// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "module1.h"
#include "one_die_chart.h"
#include "random.h"

#include <array>
#include <optional>
#include <string>

namespace kubalia {

// Where the one-die window stands between its throws.
enum class OneDieState { Initial, Rolling, Ready, Locked };

// Where the keyboard focus goes once a throw has ended.
enum class OneDieFocus { ToolkitDefault, Throw, TenThrows, CaptureFocus };

struct OneDieOffer {
    bool shown = false;
    bool enabled = false;
    friend bool operator==(const OneDieOffer&, const OneDieOffer&) = default;
};

// What the window offers in the current state.
struct OneDieControls {
    OneDieOffer throwOne;      // Command1 "lancer"
    OneDieOffer throwTen;      // Command2 "10 lancers rapides"
    OneDieOffer reset;         // cmdRAZ
    bool counter = false;      // lblNbLancer
    bool captureFocus = false; // cmdCapteFocus
    friend bool operator==(const OneDieControls&, const OneDieControls&) = default;
};

// One animation tick: the face to show, and whether the throw step ran.
struct OneDieTick {
    int face = 0;
    bool threw = false;
};

// The one-die game: a throw rolls the die for ten ticks, then the throw
// step draws one face (or ten) after re-seeding, counts it and grows its bar.
// Past 300 throws both throw buttons lock until reset. NbLancer is shared.
class OneDieGame {
public:
    static constexpr int kTicksPerThrow = 10;
    static constexpr int kRapidThrows = 10;
    static constexpr int kThrowLimit = 300;

    OneDieGame(Module1& shared, Random& rng);

    // Counters to zero, back to Initial; reads the anchors from the axes.
    void reset(const ChartAnchors& axes);
    // Starts a throw of one die (or ten, "10 lancers rapides"). Refused, with
    // nothing changed, when that button is not offered.
    bool startThrow(bool rapid);
    // One animation tick: a fresh face without re-seeding; the tenth runs the
    // throw step. Nothing when no throw is under way.
    std::optional<OneDieTick> tick();
    // The throw step: re-seed once, draw one face or ten, count them.
    // Runs only during a throw.
    bool LancerDe();

    OneDieState state() const { return state_; }
    int NbLancer() const { return shared_.NbLancer; }
    // Effectif: how many throws gave face k, for k = 1 to 6.
    int effectif(int face) const { return effectif_[static_cast<std::size_t>(face - 1)]; }
    int ValeurDe() const { return valeurDe_; }
    int NbTops() const { return nbTops_; }
    bool LancersRapides() const { return lancersRapides_; }
    // Where the chart's ticks and labels stand since the last reset.
    const ChartLayout& axisLayout() const { return axisLayout_; }

    // The bar of face k from the current counters; none before its first throw.
    std::optional<TwipRect> bar(int face) const { return oneDieBar(axisLayout_.frame, face, effectif(face)); }
    // "nombre de lancers = " followed by the count.
    std::string counterText() const;
    OneDieControls controls() const;
    OneDieFocus focus() const;

private:
    Module1& shared_;
    Random& rng_;
    std::array<int, 6> effectif_{};
    int valeurDe_ = 0;
    int nbTops_ = 0;
    bool lancersRapides_ = false;
    OneDieState state_ = OneDieState::Initial;
    ChartLayout axisLayout_{};
};

} // namespace kubalia
