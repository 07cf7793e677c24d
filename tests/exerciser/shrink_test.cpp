// SPDX-License-Identifier: GPL-3.0-or-later
// A failure report is only useful when the replayed list is short: the
// shrinking must find the few steps that matter among many.
#include "shrink.h"
#include "user_action.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

using namespace kubalia::exerciser;

namespace {

// Checks the shrinking on plain numbers instead of real windows, then the text form in which
// actions are saved and replayed. Each list counts up from 0, so a step's value is also its
// position, and the predicates count their calls to show how much of the budget was spent.
std::vector<int> range(int n)
{
    std::vector<int> v(static_cast<std::size_t>(n));
    std::iota(v.begin(), v.end(), 0);
    return v;
}

// `name` becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct ShrinkCase {
    const char* name;
    int length;
    std::vector<int> culprits; // fails when all of them are present, in order
};
// GoogleTest finds this by argument type and shows the name instead of the raw bytes of the case.
void PrintTo(const ShrinkCase& c, std::ostream* os) { *os << c.name; }

class Shrink : public testing::TestWithParam<ShrinkCase> {};

TEST_P(Shrink, KeepsOnlyTheStepsThatMatter)
{
    const ShrinkCase& c = GetParam();
    int calls = 0;
    // Looks for the culprits as a subsequence. `at` stays on the step just matched, so the
    // culprits of a case must differ from each other.
    const std::function<bool(const std::vector<int>&)> fails = [&c, &calls](const std::vector<int>& steps) {
        ++calls;
        auto at = steps.begin();
        for (int culprit : c.culprits) {
            at = std::find(at, steps.end(), culprit);
            if (at == steps.end())
                return false;
        }
        return true;
    };
    const std::vector<int> shrunk = shrinkFailure(range(c.length), fails, 2000);
    EXPECT_EQ(shrunk, c.culprits);
    // Staying under the budget shows that the search ended by itself. The six-step case needs 24
    // calls: 4 with two parts, 8 with four and 12 with six.
    EXPECT_LT(calls, 2000);
}

// With 3 and 998 neither half fails alone; at four parts, leaving out steps 250 to 499 still
// fails, which exercises the second pass.
INSTANTIATE_TEST_SUITE_P(Exerciser, Shrink,
                         testing::Values(ShrinkCase{"one_step_of_one", 1, {0}}, ShrinkCase{"one_step_of_1000", 1000, {731}},
                                         ShrinkCase{"two_far_apart", 1000, {3, 998}},
                                         ShrinkCase{"three_in_order", 500, {10, 11, 400}},
                                         ShrinkCase{"every_step", 6, {0, 1, 2, 3, 4, 5}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Shrink, StopsAtItsBudget)
{
    int calls = 0;
    const std::function<bool(const std::vector<int>&)> fails = [&calls](const std::vector<int>& steps) {
        ++calls;
        return std::find(steps.begin(), steps.end(), 500) != steps.end();
    };
    const std::vector<int> shrunk = shrinkFailure(range(1000), fails, 5);
    // Call 1 tries 0 to 499 and misses; calls 2 to 5 each keep a part that starts at 500, leaving
    // 500 to 561 when the budget is gone.
    EXPECT_EQ(calls, 5);
    // A search cut short must still return a list that fails, even if not the shortest.
    EXPECT_NE(std::find(shrunk.begin(), shrunk.end(), 500), shrunk.end());
}

// The printed list is what a developer replays: every kind reads back as written.
TEST(UserActionText, ReadsBackWhatItWrites)
{
    using Kind = UserAction::Kind;
    // The last entry has spaces and a percent sign in its names, which must not be confused with
    // the text's own separators.
    const UserAction actions[] = {
        {Kind::Click, "frm200des", "Command1", 0},  {Kind::Burst, "frm200des", "Command1", 3},
        {Kind::Menu, "frm200des", "mnuSuite", 0},   {Kind::Accel, "frmalea1de", "mnuAideApropos", 0},
        {Kind::Shortcut, "frm200des", "Ctrl+S", 0}, {Kind::Key, "frmDepart", "Space", 0},
        {Kind::Close, "frmConfirm", "", 0},         {Kind::CloseUnder, "frm1Mdes", "", 0},
        {Kind::Tick, "frmalea1de", "", 4},          {Kind::Wait, "", "", 35},
        {Kind::Resize, "frm1000des", "1x1", 0},     {Kind::Maximise, "frmDepart", "", 0},
        {Kind::Restore, "frmDepart", "", 0},        {Kind::Click, "a window", "100% sure", 0},
    };
    for (const UserAction& a : actions) {
        const auto back = UserAction::fromText(a.toText());
        ASSERT_TRUE(back) << qPrintable(a.toText());
        EXPECT_EQ(*back, a) << qPrintable(a.toText());
    }
    // In turn: nothing at all, an unknown verb, a click without its control, a count that is no
    // number, and a negative wait.
    for (const char* bad : {"", "jump frmDepart", "click frmDepart", "tick frmalea1de x", "wait -3"})
        EXPECT_FALSE(UserAction::fromText(QString::fromLatin1(bad))) << bad;
}

} // namespace
