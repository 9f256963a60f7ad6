/*
 * Checks two helpers for redirection settings: the clamp on a copy count, and the clearing of
 * entries whose printer is not installed.
 */
#include <gtest/gtest.h>

#include "delivery/redirection_settings.h"

namespace qarix {
namespace {

TEST(RedirectionSettings, CopiesBounds) {
  // Copy counts are held between 1 and 50: 0 becomes 1, and 75 or the largest 32-bit value becomes
  // 50.
  const std::pair<std::uint32_t, std::uint32_t> cases[] = {
      {0, 1}, {1, 1}, {49, 49}, {50, 50}, {75, 50}, {0xFFFFFFFF, 50}};
  for (const auto& [in, out] : cases) EXPECT_EQ(BoundRedirectionCopies(in), out) << in;
}

TEST(RedirectionSettings, UninstalledTargetsAreClearedCaseIgnored) {
  RedirectionSettings s;
  for (auto& p : s.printers) p.copies = 3, p.fit = 0;
  s.printers[0] = {u"Laser Office", 3, 0, 1};
  s.printers[1] = {u"Gone Printer", 3, 0, 1};
  s.printers[2] = {u"LASER office", 3, 0, 1};
  // Names match ignoring case, so LASER office is kept because Laser Office is installed.
  ClearUninstalledTargets(s, {u"Laser Office", u"Other"});
  EXPECT_EQ(s.printers[0].name, u"Laser Office");
  EXPECT_EQ(s.printers[0].enable, 1);
  EXPECT_EQ(s.printers[1].name, u"");
  EXPECT_EQ(s.printers[1].enable, 0);
  // A cleared entry keeps the section-wide values.
  EXPECT_EQ(s.printers[1].copies, 3u);
  EXPECT_EQ(s.printers[1].fit, 0);
  EXPECT_EQ(s.printers[2].name, u"LASER office");
}

}  // namespace
}  // namespace qarix
