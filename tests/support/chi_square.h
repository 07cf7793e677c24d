// SPDX-License-Identifier: GPL-3.0-or-later
// The chi-square law's upper tail, for the statistical tests of every folder,
// from Boost.Math (header only; a test that includes this links
// kubalia_boost_math, cmake/Boost.cmake).
#pragma once

#include <boost/math/distributions/chi_squared.hpp>

#include <stdexcept>

namespace kubalia::stats {

// P(X >= x) for X following the chi-square law with `degrees` degrees of freedom.
inline double chiSquareSurvival(double x, int degrees)
{
    if (degrees <= 0)
        throw std::invalid_argument("chi-square needs at least one degree of freedom");
    if (x <= 0)
        return 1.0;
    return boost::math::cdf(boost::math::complement(boost::math::chi_squared_distribution<double>(degrees), x));
}

} // namespace kubalia::stats
