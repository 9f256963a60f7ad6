#include <gtest/gtest.h>

#include "harness.h"

namespace {

TEST(Qarixenv, StartsEmpty) {
  e2e::Machine m;
  EXPECT_EQ(m.Env({"printers"}).out, "");
}

}  // namespace
