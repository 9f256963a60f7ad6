/*
 * Checks ApplyEmailLoadRules, which bounds each numeric code read from an email.ini and, for
 * method 0, forces a plain port 25. Each case builds its input and its expected result with With,
 * runs the rules on a copy of the input and compares eight fields.
 */
#include <gtest/gtest.h>

#include "delivery/email_settings.h"

namespace qarix {
namespace {

// What the load step makes of the numbers an email.ini holds.
struct RuleCase {
  const char* what;
  EmailSettings in;
  EmailSettings out;
};

// Captureless lambdas convert to this function pointer; method 1 is set before the change is
// applied, so a case can still override it.
EmailSettings With(void (*change)(EmailSettings&)) {
  EmailSettings e;
  e.method = 1;  // keeps the method-0 rule out of the cases that are not about it
  change(e);
  return e;
}

TEST(EmailLoadRules, BoundsEachCode) {
  // Out-of-range codes: method 3 becomes 0 and then meets the method-0 rule; priority 4 or -1
  // falls back to the default; auth 5 becomes 2 even though 4 is kept; maxsize, encoding and
  // maxfiles are capped at 10, 22 and 500, and an all-ones value counts as too large.
  const RuleCase cases[] = {
      {"method 3", With([](EmailSettings& e) { e.method = 3; }),
       With([](EmailSettings& e) { e.method = 0, e.port = 25, e.ssl = 0, e.auth = 0; })},
      {"method 2 kept", With([](EmailSettings& e) { e.method = 2, e.port = 587; }),
       With([](EmailSettings& e) { e.method = 2, e.port = 587; })},
      {"priority 4", With([](EmailSettings& e) { e.priority = 4; }), With([](EmailSettings&) {})},
      {"priority -1", With([](EmailSettings& e) { e.priority = -1; }),
       With([](EmailSettings&) {})},
      {"priority 3 kept", With([](EmailSettings& e) { e.priority = 3; }),
       With([](EmailSettings& e) { e.priority = 3; })},
      {"auth 5", With([](EmailSettings& e) { e.auth = 5; }),
       With([](EmailSettings& e) { e.auth = 2; })},
      {"auth 4 kept", With([](EmailSettings& e) { e.auth = 4; }),
       With([](EmailSettings& e) { e.auth = 4; })},
      {"maxsize 11", With([](EmailSettings& e) { e.maxsize = 11; }),
       With([](EmailSettings& e) { e.maxsize = 10; })},
      {"maxsize -1", With([](EmailSettings& e) { e.maxsize = 0xFFFFFFFF; }),
       With([](EmailSettings& e) { e.maxsize = 10; })},
      {"encoding 23", With([](EmailSettings& e) { e.encoding = 23; }),
       With([](EmailSettings& e) { e.encoding = 22; })},
      {"encoding -1", With([](EmailSettings& e) { e.encoding = 0xFFFFFFFF; }),
       With([](EmailSettings& e) { e.encoding = 22; })},
      {"maxfiles 501", With([](EmailSettings& e) { e.maxfiles = 501; }),
       With([](EmailSettings& e) { e.maxfiles = 500; })},
      {"maxfiles 500 kept", With([](EmailSettings& e) { e.maxfiles = 500; }),
       With([](EmailSettings& e) { e.maxfiles = 500; })},
  };
  for (const auto& c : cases) {
    EmailSettings e = c.in;
    ApplyEmailLoadRules(e);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(e.method, c.out.method);
    EXPECT_EQ(e.port, c.out.port);
    EXPECT_EQ(e.ssl, c.out.ssl);
    EXPECT_EQ(e.auth, c.out.auth);
    EXPECT_EQ(e.priority, c.out.priority);
    EXPECT_EQ(e.maxsize, c.out.maxsize);
    EXPECT_EQ(e.encoding, c.out.encoding);
    EXPECT_EQ(e.maxfiles, c.out.maxfiles);
  }
}

TEST(EmailLoadRules, MethodZeroWithAutomaticSettingsForcesPlainPort25) {
  EmailSettings e;
  e.method = 0;
  e.port = 587;
  e.ssl = 1;
  e.auth = 9;  // first bounded to 2, then forced to 0
  ApplyEmailLoadRules(e);
  EXPECT_EQ(e.port, 25);
  EXPECT_EQ(e.ssl, 0);
  EXPECT_EQ(e.auth, 0);

  // Fresh defaults with method left at its default; with mxautosettings 0 the forcing does not
  // happen, so port 587, SSL 1 and auth 3 stay as given.
  e = EmailSettings{};
  e.port = 587;
  e.ssl = 1;
  e.auth = 3;
  e.mxautosettings = 0;
  ApplyEmailLoadRules(e);
  EXPECT_EQ(e.port, 587);
  EXPECT_EQ(e.ssl, 1);
  EXPECT_EQ(e.auth, 3);
}

}  // namespace
}  // namespace qarix
