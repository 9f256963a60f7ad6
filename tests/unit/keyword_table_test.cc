/*
 * Checks the keyword table that maps import keywords to handlers, the lookup that matches typed
 * keywords against it, and what the handlers write into PrinterSettings. FindKeyword returns a row
 * pointer and writes an index, which for %d rows is the typed number less one and otherwise the
 * row's own position. Each handler takes a Run that points at the settings it writes, plus the
 * index and the value text. The recent-list helpers decide which entries a list-valued setting
 * keeps.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/text.h"
#include "cli/keyword_table.h"
#include "platform/unicode.h"
#include "settings/printer_settings.h"

namespace qarix {
namespace {

TEST(KeywordTable, HoldsTheRowsInTheirOrder) {
  const auto table = KeywordTable();
  ASSERT_EQ(table.size(), 152u);
  const struct {
    std::size_t row;  // 1-based, as the rows are numbered
    const char16_t* keyword;
  } spots[] = {
      {1, u"printer.8.dmPaperSize"}, {8, u"printer.8.dmOrientation"},
      {9, u"save.folder"},           {14, u"image.fileformat"},
      {33, u"jpeg.qfactor"},         {45, u"general.stsdlgtransparency"},
      {56, u"general.sentineltemplate"}, {89, u"copy.ini"},
      {107, u"message.msgname"},     {108, u"email.enable"},
      {130, u"watermark.watermark_%d.type"}, {148, u"printerredirection.printer_%d.name"},
      {152, u"gpd.orientation"},
  };
  for (const auto& s : spots) EXPECT_EQ(TextView(table[s.row - 1].keyword), s.keyword) << s.row;

  // Every row needs a handler, and no keyword may appear twice, since the lookup returns a single
  // row.
  std::set<std::u16string> keywords;
  for (const auto& row : table) {
    EXPECT_NE(row.handler, nullptr) << Utf16ToUtf8(row.keyword);
    EXPECT_TRUE(keywords.insert(row.keyword).second) << Utf16ToUtf8(row.keyword);
  }
}

TEST(KeywordTable, Matching) {
  // Matching ignores letter case, accepts aliases such as general.opacity, and for %d rows takes
  // only 1 to 10 written without a leading zero: 11, 0, 01, -1 and a literal %d all fail, and so
  // does a prefix or an extension of a real keyword.
  const struct {
    const char16_t* typed;
    const char16_t* row;  // nullptr: no row matches
    int index;            // -1: the row's position
  } cases[] = {
      {u"save.folder", u"save.folder", -1},
      {u"SAVE.FOLDER", u"save.folder", -1},
      {u"general.opacity", u"general.stsdlgtransparency", -1},
      {u"GENERAL.OPACITY", u"general.stsdlgtransparency", -1},
      {u"general.startdocfilename", u"general.bStartDocFolder", -1},
      {u"general.bstartdocfolder", u"general.bStartDocFolder", -1},
      {u"general.zip", u"general.zip", -1},
      {u"watermark.watermark_1.type", u"watermark.watermark_%d.type", 0},
      {u"Watermark.Watermark_10.Type", u"watermark.watermark_%d.type", 9},
      {u"printerredirection.printer_3.name", u"printerredirection.printer_%d.name", 2},
      {u"watermark.watermark_11.type", nullptr, 0},
      {u"watermark.watermark_0.type", nullptr, 0},
      {u"watermark.watermark_01.type", nullptr, 0},
      {u"watermark.watermark_-1.type", nullptr, 0},
      {u"watermark.watermark_%d.type", nullptr, 0},
      {u"printerredirection.printer_%d.enable", nullptr, 0},
      {u"save.folde", nullptr, 0},
      {u"save.folder.x", nullptr, 0},
      {u"", nullptr, 0},
  };
  const auto table = KeywordTable();
  for (const auto& c : cases) {
    // Starting from -7 shows whether FindKeyword wrote the index at all.
    int index = -7;
    const KeywordRow* row = FindKeyword(c.typed, &index);
    if (!c.row) {
      EXPECT_EQ(row, nullptr) << Utf16ToUtf8(c.typed);
      continue;
    }
    ASSERT_NE(row, nullptr) << Utf16ToUtf8(c.typed);
    EXPECT_EQ(TextView(row->keyword), c.row) << Utf16ToUtf8(c.typed);
    // For rows without %d the index must equal this offset of the returned row from the table's
    // first element.
    const int position = static_cast<int>(row - table.data());
    EXPECT_EQ(index, c.index < 0 ? position : c.index) << Utf16ToUtf8(c.typed);
  }
}

// The record kinds change only the record; run.printer is never touched.
struct KindCase {
  const char16_t* keyword;
  const char16_t* value;
  // Reads the stored field back as a double so one float comparison covers integer, flag and
  // floating fields.
  double (*get)(const PrinterSettings&);
  double expected;
};

// Values are parsed from their leading number: blanks are skipped, trailing text is ignored, a
// comma ends the number and text with no number gives 0. Out-of-range qfactor and threshold values
// keep their value modulo 256 (300 gives 44, -1 gives 255, 513 gives 1). Aliases such as
// tiff.qfactor or jpeg.fileformat write the same field as image.qfactor or image.fileformat.
const KindCase kKinds[] = {
    {u"save.filenameindex", u"  -3xyz", [](const PrinterSettings& s) -> double {
       // Read through int32_t so the stored -3 comes back as -3.
       return static_cast<std::int32_t>(s.save.filenameindex); }, -3},
    {u"save.popupdialog", u"abc", [](const PrinterSettings& s) -> double { return s.save.popupdialog; }, 0},
    {u"image.qfactor", u"300", [](const PrinterSettings& s) -> double { return s.image.qfactor; }, 44},
    {u"tiff.qfactor", u"-1", [](const PrinterSettings& s) -> double { return s.image.qfactor; }, 255},
    {u"image.color2bwthreshold", u"513", [](const PrinterSettings& s) -> double {
       return s.image.color2bwthreshold; }, 1},
    {u"general.opacity", u"50", [](const PrinterSettings& s) -> double { return s.general.opacity; }, 50},
    {u"general.stsdlgtransparency", u"51", [](const PrinterSettings& s) -> double {
       return s.general.opacity; }, 51},
    {u"image.fileformat", u"2", [](const PrinterSettings& s) -> double { return s.image.fileformat; }, 5},
    {u"jpeg.fileformat", u"5", [](const PrinterSettings& s) -> double { return s.image.fileformat; }, 2},
    {u"bmp.fileformat", u"9", [](const PrinterSettings& s) -> double { return s.image.fileformat; }, 1},
    {u"scaling.horizontal", u"1,5", [](const PrinterSettings& s) -> double { return s.scale.horizontal; }, 1},
    {u"scaling.vertical", u" 2.25x", [](const PrinterSettings& s) -> double { return s.scale.vertical; }, 2.25},
    {u"scaling.vertical", u"abc", [](const PrinterSettings& s) -> double { return s.scale.vertical; }, 0},
    {u"rotate.angle", u"45", [](const PrinterSettings& s) -> double { return s.rotate.angle; }, 45},
    {u"landscape.angle", u"270", [](const PrinterSettings& s) -> double { return s.landscape.angle; }, 270},
    {u"crop.dimy", u"12", [](const PrinterSettings& s) -> double { return s.crop.dimy; }, 12},
    {u"transpose.enable", u"1", [](const PrinterSettings& s) -> double { return s.transpose.enable; }, 1},
    {u"invert.enable", u"1", [](const PrinterSettings& s) -> double { return s.invert.enable; }, 1},
    {u"tiff-fax.lineheight", u"99", [](const PrinterSettings& s) -> double { return s.tiffFax.lineheight; }, 99},
    {u"general.startdocfilename", u"1", [](const PrinterSettings& s) -> double {
       return s.general.startdocfilename; }, 1},
};

TEST(KeywordTable, RecordKindsStoreTheirValue) {
  for (const auto& c : kKinds) {
    // Fresh settings for each case, so no case sees another's write.
    PrinterSettings settings;
    qarix::Run run{u"", false, &settings};
    int index = 0;
    const KeywordRow* row = FindKeyword(c.keyword, &index);
    ASSERT_NE(row, nullptr) << Utf16ToUtf8(c.keyword);
    // The handler reports success even when the text holds no number.
    EXPECT_TRUE(row->handler(run, index, c.value)) << Utf16ToUtf8(c.keyword);
    EXPECT_FLOAT_EQ(c.get(settings), c.expected) << Utf16ToUtf8(c.keyword);
  }
}

TEST(KeywordTable, TextAndFrontKinds) {
  PrinterSettings settings;
  qarix::Run run{u"", false, &settings};
  // Looks the keyword up and runs its handler on the shared settings, so the steps below build on
  // each other.
  const auto set = [&](const char16_t* keyword, const Text& value) {
    int index = 0;
    const KeywordRow* row = FindKeyword(keyword, &index);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->handler(run, index, value));
  };
  set(u"app.name", Text(300, u'n'));
  EXPECT_EQ(settings.application.name, Text(259, u'n'));  // the save cuts it to 255
  set(u"text.file", u"D:\\Out\\");
  EXPECT_EQ(settings.text.file, u"D:\\Out\\");
  set(u"tiff-fax.software", u"scanner 1.0");
  EXPECT_EQ(settings.tiffFax.software, u"scanner 1.0");

  // Seeds the folder list; a value equal apart from letter case then keeps the stored spelling, an
  // empty value leaves the list as it was, and a new folder goes to the front.
  SetRecentString(settings.save.folder, kTextCapacity, u"D:\\Temp\\");
  set(u"save.folder", u"d:\\temp\\");
  EXPECT_EQ(settings.save.folder.First(), u"D:\\Temp\\");
  set(u"save.folder", u"");
  EXPECT_EQ(settings.save.folder.First(), u"D:\\Temp\\");
  set(u"save.folder", u"E:\\Out");
  EXPECT_EQ(settings.save.folder.entries, (std::vector<Text>{u"E:\\Out", u"D:\\Temp\\"}));
  set(u"save.basefilename", u"scan");
  EXPECT_EQ(settings.save.basefilename.First(), u"scan");

  // copy.ini is accepted but changes neither the save nor the image settings.
  const PrinterSettings before = settings;
  set(u"copy.ini", u"anything");
  EXPECT_EQ(settings.save, before.save);
  EXPECT_EQ(settings.image, before.image);
}

TEST(RecentList, PushKeepsMostRecentFirstWithinTheCapacity) {
  RecentList list;
  // Entries are trimmed, and a blank-only entry is not added.
  PushRecentString(list, 20, u"  a  ");
  EXPECT_EQ(list.entries, std::vector<Text>{u"a"});
  PushRecentString(list, 20, u"   ");
  EXPECT_EQ(list.entries, std::vector<Text>{u"a"});
  PushRecentString(list, 20, u"bbbb");
  PushRecentString(list, 20, u"cccc");
  EXPECT_EQ(list.entries, (std::vector<Text>{u"cccc", u"bbbb", u"a"}));
  PushRecentString(list, 20, u"A");  // found further down: moves to the front as typed
  EXPECT_EQ(list.entries, (std::vector<Text>{u"A", u"cccc", u"bbbb"}));
  // Each entry costs its length plus one; dropping the oldest, bbbb, brings the total down to 16.
  PushRecentString(list, 20, u"dddddddd");  // 9 + 2 + 5 + 5 > 20: the oldest goes
  EXPECT_EQ(list.entries, (std::vector<Text>{u"dddddddd", u"A", u"cccc"}));
  // A 30-character entry is cut to 19 so that, with its extra one, it fills all 20 and pushes out
  // every older entry.
  PushRecentString(list, 20, Text(30, u'e'));
  EXPECT_EQ(list.entries, std::vector<Text>{Text(19, u'e')});
}

}  // namespace
}  // namespace qarix
