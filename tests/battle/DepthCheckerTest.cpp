// The current depth the camera's x reads as: cut to a whole number, and never below the lane's
// start, where the camera looks after a death and at a run's start.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "battle/DepthChecker.h"

namespace {

using solvane::DepthChecker;

TEST(DepthChecker, TheCurrentDepthIsTheCameraXCutToAWholeNumberNeverBelowZero) {
    struct Case {
        float x;
        int32_t depth;
    };
    for (const Case& c :
         {Case{-1.5f, 0}, Case{-0.2f, 0}, Case{0.0f, 0}, Case{0.99f, 0}, Case{1.0f, 1},
          Case{7.6f, 7}, Case{29.999f, 29}, Case{-std::numeric_limits<float>::infinity(), 0},
          Case{std::nanf(""), 0}, Case{3e9f, std::numeric_limits<int32_t>::max()},
          Case{std::numeric_limits<float>::infinity(), std::numeric_limits<int32_t>::max()}}) {
        EXPECT_EQ(DepthChecker::CurrentDepthAt(c.x), c.depth) << c.x;
    }
}

}  // namespace
