// The emulated spooler's store: record file names, chains of names whose hash collides,
// escaping of the fields, and the reason each failing spooler call records.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "platform/emulated/devmode_bytes.h"
#include "platform/emulated/machine_root.h"
#include "platform/emulated/spooler_store.h"
#include "platform/emulated/store_lines.h"
#include "settings_test_machine.h"

namespace qarix {
namespace {

using emulated::PrinterRecordName;

class SpoolerStore : public testing_support::SettingsMachine {
 protected:
  static void SetUpTestSuite() {
    // The base suite's setup runs first. The final argument 0 to setenv means a lock wait already
    // set in the environment is kept, and the 200 ms applies only when none is set.
    SettingsMachine::SetUpTestSuite();
    // Read once a process: set before the first lock is asked for.
    setenv("QARIXCFG_LOCK_WAIT_MS", "200", 0);
  }

  // Slot 0 is the bare record name and a later slot carries a "-n" suffix, as the record-name test
  // checks, so each slot of one name's chain is a separate file under printers.
  static std::string RecordPath(const Text& name, int slot) {
    return emulated::MachineStoreFile("spooler") + "/printers/" + PrinterRecordName(name, slot);
  }
  // A record of `holder` in the file `name`'s chain would use, as a name whose hash is the
  // same would have left it.
  static void Plant(const Text& name, int slot, const Text& holder) {
    // Planting can come before any AddPrinter call, so the printers folder may not exist yet.
    std::filesystem::create_directories(emulated::MachineStoreFile("spooler") + "/printers");
    // The record has the same six-field shape as a printer record. Its second field holds the
    // encoded holder name, which the collision test reads back with TextOf.
    ASSERT_TRUE(emulated::WriteStore(
        RecordPath(name, slot), {{"printer", emulated::FieldOf(holder), "C:\\x.gpd", "1", "-", "-"}}));
  }
  // The file the store locks with flock around a change; the lock tests hold it, inspect it and
  // replace it.
  static std::string LockPath() { return emulated::MachineStoreFile("spooler.lock"); }
};

// The record name is 16 lowercase hex digits. Case folding reaches beyond ASCII (É and é give the
// same name), a trailing space gives a different name, so names are not trimmed, and slot 2
// appends "-2".
TEST(SpoolerRecordName, FoldsCaseAndNumbersFurtherSlots) {
  const std::string first = PrinterRecordName(u"Image Printer \u00C9", 0);
  EXPECT_EQ(first.size(), 16u);
  EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(PrinterRecordName(u"IMAGE printer \u00E9", 0), first);
  EXPECT_NE(PrinterRecordName(u"Image Printer E", 0), first);
  EXPECT_NE(PrinterRecordName(u"Image Printer \u00C9 ", 0), first);
  EXPECT_EQ(PrinterRecordName(u"image printer \u00E9", 2), first + "-2");
}

TEST(SpoolerStoreLines, FieldsKeepTabsLineEndsAndPercents) {
  const std::string path = emulated::MachineStoreFile("lines-test.txt");
  // The fields hold a tab, a CRLF, a literal percent, text that looks like an escape ("%41") and
  // an empty field. A one-field record sits beside a five-field one, so the record length must
  // round-trip too.
  const std::vector<emulated::Record> records = {
      {"a\tb", "c\r\nd", "100%", "%41", ""},
      {"single"},
  };
  ASSERT_TRUE(emulated::WriteStore(path, records));
  EXPECT_EQ(emulated::ReadStore(path), records);
  std::filesystem::remove(path);
}

TEST_F(SpoolerStore, ANameWhoseSlotIsTakenGoesToTheNextAndRemovalClosesTheGap) {
  const Text name = Printer();
  const Text before = name + u" first", after = name + u" third";
  // A record for another name in slot 0 stands in for a hash collision, so the real printer is
  // pushed into slot 1.
  Plant(name, 0, before);
  ASSERT_TRUE(platform::AddPrinter(name, u"C:\\drivers\\qdexel.gpd", true));
  EXPECT_TRUE(std::filesystem::exists(RecordPath(name, 1)));
  // Slot 2 now holds a third colliding name added after the real one, so the chain runs 0, 1, 2.
  Plant(name, 2, after);

  // The lookup goes by the name's content, which is rebuilt here through a UTF-8 round trip, and
  // must skip the foreign record in slot 0.
  const auto found = emulated::LoadPrinter(Utf8ToUtf16(Utf16ToUtf8(name)));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->dataFile, u"C:\\drivers\\qdexel.gpd");
  EXPECT_TRUE(found->devMode9.has_value());
  EXPECT_EQ(platform::GetPrinterDataFile(name), Text(u"C:\\drivers\\qdexel.gpd"));

  // Removing the middle record of the chain leaves slot 1 free while slot 2 is still filled.
  ASSERT_TRUE(platform::RemovePrinter(name));
  // The chain's last record moved into the freed slot: no gap stops a later walk early.
  EXPECT_FALSE(std::filesystem::exists(RecordPath(name, 2)));
  const auto moved = emulated::ReadStore(RecordPath(name, 1));
  ASSERT_EQ(moved.size(), 1u);
  // Field 1 is where Plant put the holder name, so this shows slot 1 now holds the third name.
  EXPECT_EQ(emulated::TextOf(moved[0][1]), after);
  EXPECT_FALSE(emulated::LoadPrinter(name));
  const auto listed = platform::EnumeratePrinters();
  ASSERT_TRUE(listed);
  EXPECT_EQ(std::find(listed->begin(), listed->end(), name), listed->end());
  // Slots 0 and 1 hold planted records that no API call removes, so the test deletes them itself
  // and leaves no chain for later tests.
  std::filesystem::remove(RecordPath(name, 0));
  std::filesystem::remove(RecordPath(name, 1));
}

TEST_F(SpoolerStore, EachFailingChangeRecordsItsReason) {
  const Text missing = Printer() + u" missing";
  // The block is built for the missing name, so the first case fails on the printer lookup and not
  // on the block.
  const std::string block = emulated::InitialDevMode(missing);
  struct Case {
    const char* what;
    bool (*call)(const Text&, const std::string&);
    TextView operation;
    TextView reason;
  };
  // Captureless lambdas convert to the plain function pointer in Case. The last case gets "short"
  // and still reports an invalid device mode for a printer that does not exist, so the block is
  // checked before the printer is opened.
  const Case cases[] = {
      {"set device mode", [](const Text& p, const std::string& b) { return platform::SetPrinterDevMode(p, 8, b); },
       u"open printer", u"no such printer"},
      {"read device mode", [](const Text& p, const std::string&) { return platform::GetPrinterDevMode(p, 9).has_value(); },
       u"open printer", u"no such printer"},
      {"add form", [](const Text& p, const std::string&) { return platform::AddPrinterForm(p, {u"F", 1, 1, 0, 0, 1, 1}); },
       u"open printer", u"no such printer"},
      {"delete form", [](const Text& p, const std::string&) { return platform::DeletePrinterForm(p, u"F"); },
       u"open printer", u"no such printer"},
      {"set default", [](const Text& p, const std::string&) { return platform::SetDefaultPrinter(p); },
       u"open printer", u"no such printer"},
      {"invalid device mode", [](const Text& p, const std::string&) { return platform::SetPrinterDevMode(p, 8, "short"); },
       u"set the device mode of", u"invalid device mode"},
  };
  for (const Case& c : cases) {
    // Clearing the failure first ensures the failure read below was recorded by this case's call
    // and not left over from an earlier one.
    platform::ClearLastFailure();
    EXPECT_FALSE(c.call(missing, block)) << c.what;
    const auto& failure = platform::LastFailure();
    ASSERT_TRUE(failure) << c.what;
    EXPECT_EQ(failure->operation, c.operation) << c.what;
    EXPECT_EQ(failure->object, missing) << c.what;
    EXPECT_EQ(failure->reason, c.reason) << c.what;
  }

  // This printer exists, so the level-9 read gets past opening the printer and must report the
  // later read step as its operation.
  ASSERT_TRUE(platform::AddPrinter(Printer(), u"C:\\drivers\\qdexel.gpd", false));
  platform::ClearLastFailure();
  EXPECT_FALSE(platform::GetPrinterDevMode(Printer(), 9));
  ASSERT_TRUE(platform::LastFailure());
  EXPECT_EQ(platform::LastFailure()->operation, u"read the device mode of");
  EXPECT_TRUE(platform::RemovePrinter(Printer()));
}

TEST_F(SpoolerStore, AChangeGivesUpOnALockHeldElsewhere) {
  ASSERT_TRUE(platform::AddPrinter(Printer(), u"C:\\drivers\\qdexel.gpd", true));
  // A second open file is a second holder, even within one process.
  const int held = ::open(LockPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  platform::ClearLastFailure();
  // The elapsed-time check allows a very loose bound. It only shows that the call gives up instead
  // of waiting on the held lock forever.
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(platform::SetDefaultPrinter(Printer()));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
  ASSERT_TRUE(platform::LastFailure());
  EXPECT_EQ(platform::LastFailure()->operation, u"set the default printer to");
  EXPECT_EQ(platform::LastFailure()->reason, u"in use by another process");
  ::close(held);
  // Closing the descriptor released its flock, so the same change now gets the lock and succeeds.
  EXPECT_TRUE(platform::SetDefaultPrinter(Printer()));
  EXPECT_TRUE(platform::RemovePrinter(Printer()));
}

TEST_F(SpoolerStore, TheLockFileIsOwnerOnlyAndNeverASymbolicLink) {
  // Removing the lock file first makes AddPrinter create it, so the mode checked below is the one
  // it is created with.
  std::filesystem::remove(LockPath());
  ASSERT_TRUE(platform::AddPrinter(Printer(), u"C:\\drivers\\qdexel.gpd", true));
  struct stat st {};
  ASSERT_EQ(::stat(LockPath().c_str(), &st), 0);
  // No group or other permission bits may be set on the lock file.
  EXPECT_EQ(st.st_mode & 077, 0u);

  const std::string target = LockPath() + ".elsewhere";
  std::filesystem::remove(LockPath());
  // The link points to a path that does not exist, so following it would create the target.
  std::filesystem::create_symlink(target, LockPath());
  platform::ClearLastFailure();
  EXPECT_FALSE(platform::RemovePrinter(Printer()));
  // The target still not existing shows that the store did not open the lock through the link.
  EXPECT_FALSE(std::filesystem::exists(target));
  ASSERT_TRUE(platform::LastFailure());
  EXPECT_EQ(platform::LastFailure()->reason, u"is a symbolic link");
  // Once the link is gone, the store can create a real lock file, and removing the printer cleans
  // up after the test.
  std::filesystem::remove(LockPath());
  EXPECT_TRUE(platform::RemovePrinter(Printer()));
}

}  // namespace
}  // namespace qarix
