// SPDX-License-Identifier: GPL-3.0-or-later
// A die of no sensible number of faces is the program's own fault: refused
// where it is made, caught nowhere.
#include "dice_tally.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(LeavingRule, RefusesADieOfNoSensibleFaces)
{
    for (int faces : {1, 0, -6, 40000})
        EXPECT_THROW(kubalia::LeavingRule::onFace(faces), std::invalid_argument) << faces;
}
