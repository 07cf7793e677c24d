// SPDX-License-Identifier: GPL-3.0-or-later
#include "one_die_game.h"

namespace kubalia {

// Runs the one-die game as a small state machine. startThrow enters Rolling when controls offers
// the button, then tick counts up to its tenth call, which has LancerDe draw, tally and settle on
// Ready or Locked; reset returns to Initial. The throw count sits in the shared module, so the
// limit, the counter text and the offered buttons all depend on a value that other holders of the
// same Module1 can change. Both references must outlive the game.
OneDieGame::OneDieGame(Module1& shared, Random& rng)
    : shared_(shared)
    , rng_(rng)
{
}

void OneDieGame::reset(const ChartAnchors& axes)
{
    effectif_.fill(0);
    valeurDe_ = 0;
    shared_.NbLancer = 0;
    lancersRapides_ = false;
    nbTops_ = 0;
    state_ = OneDieState::Initial;
    axisLayout_ = layOutChart(oneDieChart(), axes);
}

bool OneDieGame::startThrow(bool rapid)
{
    // Asking controls keeps acceptance in step with display: ten throws are refused in Initial,
    // where that button is enabled but hidden, and both kinds are refused while Rolling.
    const OneDieControls offered = controls();
    const OneDieOffer button = rapid ? offered.throwTen : offered.throwOne;
    if (!button.shown || !button.enabled)
        return false;
    lancersRapides_ = rapid;
    nbTops_ = 0;
    state_ = OneDieState::Rolling;
    return true;
}

std::optional<OneDieTick> OneDieGame::tick()
{
    if (state_ != OneDieState::Rolling)
        return std::nullopt;
    ++nbTops_;
    // Animation faces decide nothing; the thrown face is drawn after a re-seed.
    OneDieTick result{rng_.nextFace(6), false};
    if (nbTops_ == kTicksPerThrow) {
        // Must run while the state is still Rolling, or it would draw nothing; it leaves that
        // state, so the next tick returns nullopt.
        LancerDe();
        result = {valeurDe_, true};
    }
    return result;
}

bool OneDieGame::LancerDe()
{
    if (state_ != OneDieState::Rolling)
        return false;
    const int throws = lancersRapides_ ? kRapidThrows : 1;
    // From 290, ten rapid throws give 300 and the game stays Ready; from 295 they give 305 and it
    // locks.
    shared_.NbLancer += throws;
    rng_.reseedFromClock();
    for (int i = 0; i < throws; ++i) {
        valeurDe_ = rng_.nextFace(6);
        // Faces 1 to 6 use cells 0 to 5.
        ++effectif_[static_cast<std::size_t>(valeurDe_ - 1)];
    }
    // The limit is tested after counting: 300 throws still allow one more of either kind.
    state_ = shared_.NbLancer > kThrowLimit ? OneDieState::Locked : OneDieState::Ready;
    return true;
}

std::string OneDieGame::counterText() const
{
    return "nombre de lancers = " + std::to_string(shared_.NbLancer);
}

OneDieControls OneDieGame::controls() const
{
    const bool thrown = shared_.NbLancer > 0;
    switch (state_) {
    case OneDieState::Initial:
        return {.throwOne = {true, true}, .throwTen = {false, true}, .reset = {false, true}};
    case OneDieState::Rolling:
        // The counter and R.A.Z. stay as they were: hidden during the first throw.
        return {.throwOne = {false, true}, .throwTen = {false, true}, .reset = {thrown, false}, .counter = thrown};
    case OneDieState::Ready:
        return {.throwOne = {true, true}, .throwTen = {true, true}, .reset = {true, true}, .counter = true};
    case OneDieState::Locked:
        return {.throwOne = {true, false}, .throwTen = {true, false}, .reset = {true, true}, .counter = true,
                .captureFocus = true};
    }
    return {};
}

OneDieFocus OneDieGame::focus() const
{
    switch (state_) {
    case OneDieState::Ready:
        return lancersRapides_ ? OneDieFocus::TenThrows : OneDieFocus::Throw;
    case OneDieState::Locked:
        return OneDieFocus::CaptureFocus;
    default:
        return OneDieFocus::ToolkitDefault;
    }
}

} // namespace kubalia
