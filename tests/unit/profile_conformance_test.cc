// Runs the shared table of INI cases against the emulated profile engine, which must give
// what Windows gives, also where Wine differs.
#include <gtest/gtest.h>

#include "conformance/profile_cases.h"
#include "platform/emulated/profile_engine.h"

namespace qarix::conformance {
namespace {

// Runs one case against the engine. The case's file is parsed, and a missing file reads as empty
// bytes. The call is dispatched by its kind, and the result is recorded as text. The file part of
// the observation changes only after a successful write, when it becomes the serialised document.
ProfileObservation Observe(const ProfileCase& c) {
  using Kind = ProfileCall::Kind;
  const ProfileCall& call = c.call;
  emulated::ProfileDocument document = emulated::ParseProfile(c.file.value_or(""));
  ProfileObservation seen{{}, c.file};
  switch (call.kind) {
    case Kind::SectionNames:
      seen.result = JoinedList(emulated::ProfileSectionNames(document, call.bufferChars));
      break;
    case Kind::Section:
      seen.result =
          JoinedList(emulated::ProfileSectionEntries(document, call.section, call.bufferChars));
      break;
    case Kind::String:
      seen.result =
          emulated::ProfileString(document, call.section, call.key, call.text, call.bufferChars);
      break;
    case Kind::Int: {
      const auto number = emulated::ProfileInt(document, call.section, call.key, call.fallback);
      const std::string digits = std::to_string(number);
      // to_string gives ASCII digits, so copying them one by one into UTF-16 text is exact.
      seen.result.assign(digits.begin(), digits.end());
      break;
    }
    case Kind::Write: {
      const bool ok = emulated::SetProfileString(document, call.section, call.key, call.text);
      seen.result = ok ? u"1" : u"0";
      if (ok) seen.file = emulated::SerializeProfile(document);
      break;
    }
  }
  return seen;
}

TEST(ProfileConformance, TheEngineAnswersEveryCaseAsWindowsDoes) {
  // CheckProfileCase returns an empty string when the observation matches for the engine target;
  // otherwise it returns the difference, reported here with the case name.
  for (const ProfileCase& c : ProfileCases())
    EXPECT_EQ(CheckProfileCase(c, Observe(c), Target::Engine), "") << c.name;
}

}  // namespace
}  // namespace qarix::conformance
