// The layer both windows share: texts of captions and message boxes, the dialog's first
// file name, the Open command's sequence, and the UTF-8 / UTF-16 conversions under them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "caption.h"
#include "dump.h"
#include "initial_file_name.h"
#include "messages.h"
#include "open_command.h"
#include "utf16.h"

namespace quorvex {
namespace {

TEST(ViewerTexts, CaptionAndFirstFileName) {
  EXPECT_EQ(FileCaption(u"data.bin"), u"Quorvex [data.bin]");
  EXPECT_EQ(FileCaption(u"数据 [1].bin"), u"Quorvex [数据 [1].bin]");
  EXPECT_EQ(FileCaption(u""), u"Quorvex []");

  EXPECT_EQ(InitialFileName(u"C:\\Program Files\\Quorvex", u'\\'), u"C:\\Program Files\\Quorvex\\*.*");
  EXPECT_EQ(InitialFileName(u"/opt/quorvex", u'/'), u"/opt/quorvex/*.*");
  // A root already ends with a separator; the second one stays.
  EXPECT_EQ(InitialFileName(u"C:\\", u'\\'), u"C:\\\\*.*");
}

TEST(ViewerTexts, MessageBoxes) {
  EXPECT_EQ(AboutText(), u"官方网站:Quorvex 开发组 https://quorvex.example.org\r\n电子邮件:support@quorvex.example.org");

  EXPECT_EQ(DialogErrorText(7, u"Bad thing"), u"Error 7 selecting file.\r\nBad thing");
  EXPECT_EQ(DialogErrorText(12290, u""), u"Error 12290 selecting file.\r\n");
  EXPECT_EQ(DialogErrorText(-5, u"x"), u"Error-5 selecting file.\r\nx");

  const std::u16string limit = u"\r\nQuorvex 只能显示 1 到 32,760 字节的文件。";
  EXPECT_EQ(ShowFailureText(u"C:\\a\\空.bin", kOutOfRange, u"下标越界"),
            u"无法显示文件“C:\\a\\空.bin”。\r\n错误 9：下标越界" + limit);
  EXPECT_EQ(ShowFailureText(u"/big", kOverflow, u"溢出"), u"无法显示文件“/big”。\r\n错误 6：溢出" + limit);
  EXPECT_EQ(ShowFailureText(u"/gone", kFileNotFound, u"文件未找到"), u"无法显示文件“/gone”。\r\n错误 53：文件未找到");
}

TEST(Utf16, ConvertsBothWaysAndReplacesWhatIsMalformed) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
  };
  const std::vector<Case> wellFormed = {
      {"", u""},
      {"Error 7", u"Error 7"},
      {"\xC2\xBF", u"\u00BF"},
      {"文件未找到", u"文件未找到"},
      {"\xF0\x9F\x98\x80!", u"\U0001F600!"},  // outside the BMP: a surrogate pair
  };
  for (const Case& c : wellFormed) {
    EXPECT_EQ(Utf16FromUtf8(c.utf8), c.utf16) << c.utf8;
    EXPECT_EQ(Utf8FromUtf16(c.utf16), c.utf8) << c.utf8;
  }
  const std::vector<Case> malformed = {
      {"a\x80z", u"a\uFFFDz"},          // stray continuation byte
      {"a\xE6\x96", u"a\uFFFD"},         // cut off at the end
      {"\xE6\x96z", u"\uFFFDz"},         // cut off before an ASCII byte, which is kept
      {"\xC0\xAF", u"\uFFFD"},           // overlong "/"
      {"\xED\xA0\x80", u"\uFFFD"},       // an encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD"},   // above U+10FFFF
      {"\xFF", u"\uFFFD"},
  };
  for (const Case& c : malformed) EXPECT_EQ(Utf16FromUtf8(c.utf8), c.utf16) << testing::PrintToString(c.utf8);
  EXPECT_EQ(Utf8FromUtf16(std::u16string(1, u'\xD800') + u"x"), "\xEF\xBF\xBDx");  // lone surrogate
  EXPECT_EQ(DecimalText(-32768), u"-32768");
}

// The Open command, with a dialog whose showing does what each case says.
TEST(OpenCommand, CancelEndsOtherFailuresAreReportedThenTheFileIsShown) {
  struct Case {
    const char* name;
    int failure;  // 0: a file is chosen
    std::vector<std::u16string> reported;
    int shows;
  };
  const Case cases[] = {
      {"choice", 0, {}, 1},
      {"cancel", kDialogCancelled, {}, 0},
      {"buffer too small", 12291, {u"Error 12291 selecting file.\r\n缓冲区太小"}, 1},
      {"negative", -1, {u"Error-1 selecting file.\r\n缓冲区太小"}, 1},
  };
  for (const Case& c : cases) {
    std::vector<std::u16string> reported;
    int shows = 0;
    RunOpenCommand({
        .showOpen = [&] { if (c.failure != 0) throw Failure(c.failure, "缓冲区太小"); },
        .reportDialogError = [&](const std::u16string& text) { reported.push_back(text); },
        .showChosenFile = [&] { ++shows; },
    });
    EXPECT_EQ(reported, c.reported) << c.name;
    EXPECT_EQ(shows, c.shows) << c.name;
  }
}

TEST(OpenCommand, FailuresOfShowingTheFilePassToTheCaller) {
  const OpenCommandSteps steps{
      .showOpen = [] {},
      .reportDialogError = [](const std::u16string&) { FAIL() << "no dialog failure here"; },
      .showChosenFile = [] { throw Failure(kFileNotFound, "文件未找到"); },
  };
  EXPECT_THROW(RunOpenCommand(steps), Failure);
  // Anything but a Failure from the dialog is not the dialog's to report.
  EXPECT_THROW(RunOpenCommand({.showOpen = [] { throw std::bad_alloc(); },
                               .reportDialogError = steps.reportDialogError,
                               .showChosenFile = [] {}}),
               std::bad_alloc);
}

}  // namespace
}  // namespace quorvex
