// A printer description damaged by hand: a change that would lose part of it is refused.
#include <gtest/gtest.h>

#include <string>

#include "harness.h"

namespace e2e {
namespace {

// A stray "{" leaves the resolution block open to the end of the file: regenerating it
// would drop every line after it.
TEST(GpdDamaged, FeatureBlockThatNeverClosesRefusesTheChangeAndKeepsTheFile) {
  Machine m;
  const std::string gpdPath = m.AddProductPrinter("P", "gpd/small.gpd");
  std::string gpd = DataFile("gpd/small.gpd");
  const auto block = gpd.find("*Feature: Resolution");
  ASSERT_NE(block, std::string::npos);
  gpd.insert(gpd.find('\n', block) + 1, "    *Option: Stray {\r\n");
  m.Write(gpdPath, gpd);

  Result r = m.Cfg({"P", "gpd.dpi=200"});
  EXPECT_EQ(r.out, "Failed: key=gpd.dpi, value=200\n");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(m.Read(gpdPath), gpd);

  // The other blocks still close: restricting them works as before.
  r = m.Cfg({"P", "gpd.color=bw"});
  EXPECT_EQ(r.exitCode, 0) << r.out;
  const auto after = m.Read(gpdPath).value_or("");
  EXPECT_NE(after.find("*Option: Stray {\r\n"), std::string::npos);
  EXPECT_NE(after, gpd);
}

}  // namespace
}  // namespace e2e
