// SPDX-License-Identifier: GPL-3.0-or-later
#include "binomial_law.h"

#include <boost/math/distributions/binomial.hpp>

#include <algorithm>
#include <vector>

namespace kubalia {

double binomialProbability(int trials, double p, int k)
{
    if (k < 0 || k > trials)
        return 0;
    return boost::math::pdf(boost::math::binomial_distribution<double>(trials, p), k);
}

FluctuationInterval narrowestInterval(int trials, double p, double level)
{
    // below[k]: the probability of fewer than k successes, so that an
    // interval's probability is one difference.
    std::vector<double> below(static_cast<std::size_t>(trials) + 2, 0.0);
    for (int k = 0; k <= trials; ++k)
        below[static_cast<std::size_t>(k) + 1] = below[static_cast<std::size_t>(k)] + binomialProbability(trials, p, k);
    // A sum of rounded terms may fall short of 1 by an ulp or two; the whole
    // range must still satisfy a level of 1.
    const double total = below.back();
    FluctuationInterval best{0, trials, total};
    for (int width = 0; width <= trials; ++width) {
        FluctuationInterval widest{};
        bool found = false;
        for (int low = 0; low + width <= trials; ++low) {
            const double held = below[static_cast<std::size_t>(low + width) + 1] - below[static_cast<std::size_t>(low)];
            // Rounding must not break a tie that exact sums make (B(4, 1/2)'s [0 ; 3] and [1 ; 4]).
            if (!found || held > widest.probability + 1e-12) {
                widest = {low, low + width, held};
                found = true;
            }
        }
        if (widest.probability >= std::min(level, total)) {
            best = widest;
            break;
        }
    }
    return best;
}

} // namespace kubalia
