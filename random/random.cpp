// SPDX-License-Identifier: GPL-3.0-or-later
#include "random.h"

#include "kernels.h"

#include <chrono>
#include <utility>

namespace kubalia {
namespace {

// Keeps eight generator lanes in one state array and serves their output through a sixteen-word
// buffer. Seeding rewrites the state and marks the buffer as spent, so the next draw has to step
// the lanes before it reads. Single and bulk draws advance the same state and read position, which
// is what holds them to one sequence.
constexpr int L = Random::kLanes;
static_assert(L == kernels::kLanes && Random::kDrawsPerStep == 2 * kernels::kLanes);

std::uint64_t splitmix64(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t systemClock()
{
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// A lane whose state is all zero would only ever produce zeros.
void repairZeroLanes(std::uint64_t* s)
{
    for (int lane = 0; lane < L; ++lane) {
        if ((s[lane] | s[L + lane] | s[2 * L + lane] | s[3 * L + lane]) == 0)
            s[lane] = 0x9e3779b97f4a7c15ULL + static_cast<std::uint64_t>(lane);
    }
}

} // namespace

Random::Random(std::uint64_t seedValue)
    : clock_(systemClock)
{
    setPath(fastestSimdPath());
    seed(seedValue);
}

void Random::setPath(SimdPath path)
{
    path_ = simdPathSupported(path) ? path : kScalarPath;
    kernels_ = &kernels::tableFor(path_);
}

void Random::seed(std::uint64_t seedValue)
{
    std::uint64_t x = seedValue;
    for (auto& word : state_)
        word = splitmix64(x);
    repairZeroLanes(state_.data());
    position_ = kDrawsPerStep;
    // A seed gives one state: no re-seed made before it may count after it.
    reseeds_ = 0;
}

void Random::reseedFromClock()
{
    ++reseeds_;
    // The counter has already been raised, so two re-seeds at one clock reading start the mixer
    // from different values.
    std::uint64_t x = clock_() ^ (reseeds_ * 0xd1b54a32d192ed03ULL);
    for (auto& word : state_)
        word ^= splitmix64(x);
    repairZeroLanes(state_.data());
    position_ = kDrawsPerStep;
}

void Random::setClock(Clock clock)
{
    // Calling an empty std::function throws, so an empty clock restores the system one.
    clock_ = clock ? std::move(clock) : Clock(systemClock);
}

void Random::refill()
{
    kernels_->stepLanes(state_.data(), buffer_.data(), 1);
    position_ = 0;
}

std::uint32_t Random::nextBits()
{
    if (position_ == kDrawsPerStep)
        refill();
    return buffer_[position_++];
}

void Random::fillBits(std::span<std::uint32_t> out)
{
    std::size_t done = 0;
    while (done < out.size() && position_ < kDrawsPerStep)
        out[done++] = buffer_[position_++];
    const std::size_t wholeSteps = (out.size() - done) / kDrawsPerStep;
    if (wholeSteps > 0) {
        // A step count above zero means the buffer is used up, so whole steps can go straight to
        // the caller. With position_ at 10 and 40 words asked for, 6 come from the buffer, 32 from
        // two steps here and 2 from a fresh buffer.
        kernels_->stepLanes(state_.data(), out.data() + done, static_cast<int>(wholeSteps));
        done += wholeSteps * kDrawsPerStep;
    }
    while (done < out.size())
        out[done++] = nextBits();
}

Random& sharedRandom()
{
    static Random generator;
    return generator;
}

} // namespace kubalia
