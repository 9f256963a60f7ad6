// The mail server's password never shows, whatever the tool prints: the success and
// failure lines, the line for a keyword it does not know, the reason of a failure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"

namespace {

using e2e::Machine;
using e2e::Result;

const std::string kPrinter = "P";

class Secrets : public ::testing::Test {
 protected:
  void SetUp() override {
    m.AddProductPrinter(kPrinter);
    ASSERT_EQ(m.Cfg({kPrinter, "save.folder=C:\\kept"}).exitCode, 0);
  }

  // Runs the line and checks that no piece of the secret appears anywhere in what it printed.
  Result RunHiding(const std::vector<std::string>& args, const std::vector<std::string>& pieces) {
    m.SetEnv("QARIXCFG_DEBUG", "1");
    const Result r = m.Cfg(args);
    for (const std::string& piece : pieces) {
      EXPECT_EQ(r.out.find(piece), std::string::npos) << piece << " in\n" << r.out;
      EXPECT_EQ(r.err.find(piece), std::string::npos) << piece << " in\n" << r.err;
    }
    return r;
  }

  std::string ConfigFile(const std::string& name) const {
    return m.ConfigDir(kPrinter) + "\\" + name;
  }

  Machine m;
};

TEST_F(Secrets, NoLineShowsAPassword) {
  const struct {
    std::vector<std::string> args;
    std::vector<std::string> pieces;  // of the secret
    std::string out;
    int exitCode;
  } cases[] = {
      // The pair is split at the last "=", so the keyword holds the password's start.
      {{kPrinter, "email.password=S3cr=t.pass"},
       {"S3cr", "t.pass"},
       "Unknown key-value pair: key=email.password, value=********\n",
       2},
      {{kPrinter, "email.passwd=hunter2"},
       {"hunter2"},
       "Unknown key-value pair: key=email.passwd, value=********\n",
       2},
      {{kPrinter, "EMAIL.PASSWORD.old=hunter2"},
       {"hunter2"},
       "Unknown key-value pair: key=EMAIL.PASSWORD.old, value=********\n",
       2},
      {{kPrinter, "Email.Password=hunter2"},
       {"hunter2"},
       "Succeed: key=Email.Password, value=********\n",
       0},
      // A blank and a dot in the password move the keyword's start into it: the part
      // before is taken for the printer, which is not one, and the last printer is used.
      {{kPrinter, "email.password=x y.z=w7"},
       {"x y", "y.z", "w7"},
       "printer name=P\nUnknown key-value pair: key=********, value=********\n",
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[1]);
    const Result r = RunHiding(c.args, c.pieces);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.exitCode, c.exitCode);
  }
}

TEST_F(Secrets, APasswordThatCannotBeStoredStaysHidden) {
  m.Write(ConfigFile("readonly.ini"), "");
  ASSERT_EQ(m.Cfg({kPrinter, "email.port=25"}).exitCode, 0);
  m.SetReadOnly(ConfigFile("email.ini"), true);
  const Result r = RunHiding({kPrinter, "email.password=hunter2"}, {"hunter2"});
  EXPECT_EQ(r.out, "Failed: key=email.password, value=********\n");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err.rfind("qarixcfg: ", 0), 0u) << r.err;  // the reason, also free of it
}

}  // namespace
