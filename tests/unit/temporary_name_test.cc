#include <gtest/gtest.h>

#include "platform/temporary_name.h"
#include "platform/unicode.h"

namespace qarix::platform {
namespace {

// A leftover is removed on the strength of this parse: a name of anything else must never
// be taken for a temporary.
TEST(TemporaryName, OnlyTheToolsOwnPatternNamesAWriter) {
  EXPECT_EQ(TemporaryName(u"email.ini", 4242, 7), u".email.ini.tmp.4242.7");
  EXPECT_EQ(TemporaryWriter(TemporaryName(u"a.tmp.1.2", 99, 0)), 99u);
  const struct {
    const char16_t* name;
    std::optional<unsigned long> writer;
  } cases[] = {
      {u".save.ini.tmp.123.0", 123},
      {u"save.ini.tmp.123.0", std::nullopt},   // not hidden
      {u".tmp.123.0", std::nullopt},           // no file name
      {u".save.ini.tmp.123", std::nullopt},    // no count
      {u".save.ini.tmp.12a.0", std::nullopt},
      {u".save.ini.tmp..0", std::nullopt},
      {u".save.ini.tmp.1.0.bak", std::nullopt},
      {u".save.ini.tmp.99999999999.0", std::nullopt},  // no process id is that long
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TemporaryWriter(c.name), c.writer) << Utf16ToUtf8(c.name);
  }
}

}  // namespace
}  // namespace qarix::platform
