// The Windows window in this process, on a real display (Wine on Xvfb here): menus,
// caption, size, display, ShowFile, the Open command through the real Open dialog, and
// the message boxes, which the tests answer themselves.
#include <richedit.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dump.h"
#include "dump_test_support.h"
#include "hex_dump_form.h"
#include "messages.h"
#include "modal_answers.h"
#include "utf16.h"

namespace quorvex::testing {
namespace {

using test::CountingBytes;
using test::TempDir;

std::wstring Expected(const std::vector<std::uint8_t>& bytes) { return Wide(DumpText(ByteBuffer(bytes))); }

std::wstring TextOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// The display's text with CR LF line ends, as the control hands it out.
std::wstring Shown(HWND display) {
  GETTEXTLENGTHEX length{GTL_USECRLF | GTL_NUMCHARS, 1200};
  std::wstring text(static_cast<std::size_t>(SendMessageW(display, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0)) + 1, L'\0');
  GETTEXTEX get{static_cast<DWORD>(text.size() * sizeof(wchar_t)), GT_USECRLF, 1200, nullptr, nullptr};
  text.resize(static_cast<std::size_t>(
      SendMessageW(display, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&get), reinterpret_cast<LPARAM>(text.data()))));
  return text;
}

void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

class WindowsForm : public ::testing::Test {
 protected:
  void SetUp() override {
    ShowWindow(form.Handle(), SW_SHOWNORMAL);
    UpdateWindow(form.Handle());
    Pump();
  }
  void Command(WORD id) { SendMessageW(form.Handle(), WM_COMMAND, id, 0); }
  std::wstring Caption() const { return TextOf(form.Handle()); }
  std::wstring Display() const { return Shown(form.Display()); }

  HexDumpForm form{GetModuleHandleW(nullptr), false};
  TempDir files;
};

std::wstring MenuText(HMENU menu, int position) {
  wchar_t text[64] = {};
  GetMenuStringW(menu, static_cast<UINT>(position), text, 64, MF_BYPOSITION);
  return text;
}

TEST_F(WindowsForm, ClassCaptionMenusAndShortcut) {
  wchar_t className[32] = {};
  GetClassNameW(form.Handle(), className, 32);
  EXPECT_STREQ(className, L"HexDumpForm");
  EXPECT_EQ(Caption(), L"Quorvex");
  EXPECT_NE(GetClassLongPtrW(form.Handle(), GCLP_HICON), 0u) << "no icon";

  HMENU bar = GetMenu(form.Handle());
  ASSERT_EQ(GetMenuItemCount(bar), 2);
  EXPECT_EQ(MenuText(bar, 0), L"文件(&F)");
  EXPECT_EQ(MenuText(bar, 1), L"关于(A)...");
  EXPECT_EQ(GetSubMenu(bar, 1), nullptr) << "About is an item on the bar, not a menu";
  EXPECT_EQ(GetMenuItemID(bar, 1), HexDumpForm::kAboutCommand);

  HMENU file = GetSubMenu(bar, 0);
  ASSERT_EQ(GetMenuItemCount(file), 3);
  EXPECT_EQ(MenuText(file, 0), L"打开(&O)");
  EXPECT_EQ(GetMenuItemID(file, 0), HexDumpForm::kFileOpenCommand);
  EXPECT_EQ(GetMenuState(file, 1, MF_BYPOSITION) & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));
  EXPECT_EQ(MenuText(file, 2), L"退出(&X)");
  EXPECT_EQ(GetMenuItemID(file, 2), HexDumpForm::kFileExitCommand);

  ACCEL keys[4] = {};
  ASSERT_EQ(CopyAcceleratorTableW(form.Accelerators(), keys, 4), 1);
  EXPECT_EQ(keys[0].fVirt, FVIRTKEY | FCONTROL);
  EXPECT_EQ(keys[0].key, 'O');
  EXPECT_EQ(keys[0].cmd, HexDumpForm::kFileOpenCommand);
}

TEST_F(WindowsForm, StartsAt503By278AndTheDisplayFillsTheClientAreaAtEverySize) {
  ASSERT_EQ(GetDpiForWindow(form.Handle()), 96u) << "the test display runs at 96 DPI";
  RECT client{};
  GetClientRect(form.Handle(), &client);
  EXPECT_EQ(client.right, 503);
  EXPECT_EQ(client.bottom, 278);
  EXPECT_TRUE(Display().empty());

  for (const SIZE frame : {SIZE{200, 120}, SIZE{900, 640}, SIZE{330, 200}}) {
    SetWindowPos(form.Handle(), nullptr, 0, 0, frame.cx, frame.cy, SWP_NOMOVE | SWP_NOZORDER);
    GetClientRect(form.Handle(), &client);
    RECT display{};
    GetWindowRect(form.Display(), &display);
    MapWindowPoints(HWND_DESKTOP, form.Handle(), reinterpret_cast<POINT*>(&display), 2);
    EXPECT_EQ(display.left, 0);
    EXPECT_EQ(display.top, 0);
    EXPECT_EQ(display.right, client.right) << frame.cx;
    EXPECT_EQ(display.bottom, client.bottom) << frame.cy;
  }
}

TEST_F(WindowsForm, DisplayIsReadOnlyPlainUnlimitedCourierNew) {
  const LONG style = GetWindowLongW(form.Display(), GWL_STYLE);
  EXPECT_TRUE(style & ES_READONLY);
  EXPECT_TRUE(style & ES_MULTILINE);
  EXPECT_EQ(SendMessageW(form.Display(), EM_GETTEXTMODE, 0, 0) & TM_PLAINTEXT, TM_PLAINTEXT);
  EXPECT_GE(SendMessageW(form.Display(), EM_GETLIMITTEXT, 0, 0), 400000);

  CHARFORMAT2W format{};
  format.cbSize = sizeof format;
  SendMessageW(form.Display(), EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
  EXPECT_STREQ(format.szFaceName, L"Courier New");
  EXPECT_EQ(format.yHeight, 165) << "8.25 pt in twips";
  EXPECT_EQ(format.wWeight, FW_NORMAL);
  EXPECT_EQ(format.bCharSet, 0);
  EXPECT_EQ(format.dwEffects & (CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT | CFE_BOLD), 0u);
}

TEST_F(WindowsForm, AnotherScaleFactorScalesTheFontAndTakesTheSuggestedSize) {
  const auto fontHeight = [&] {
    LOGFONTW font{};
    GetObjectW(form.DisplayFont(), sizeof font, &font);
    return font.lfHeight;
  };
  EXPECT_EQ(fontHeight(), -11) << "8.25 pt at 96 DPI";
  RECT suggested{10, 20, 10 + 760, 20 + 460};
  SendMessageW(form.Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
  EXPECT_EQ(fontHeight(), -17) << "8.25 pt at 144 DPI";
  RECT frame{};
  GetWindowRect(form.Handle(), &frame);
  EXPECT_EQ(frame.right - frame.left, 760);
  EXPECT_EQ(frame.bottom - frame.top, 460);
}

TEST_F(WindowsForm, ActivatingTheWindowGivesTheDisplayTheKeys) {
  SetFocus(nullptr);
  SetActiveWindow(form.Handle());
  SetFocus(form.Handle());
  EXPECT_EQ(GetFocus(), form.Display());
}

TEST_F(WindowsForm, ShowFileShowsTheWholeDumpAndNamesTheFile) {
  for (const std::size_t size : {1u, 8u, 9u, 32760u}) {
    const auto bytes = CountingBytes(size);
    const std::wstring name = L"数据 " + std::to_wstring(size) + L".bin";
    const auto path = files.Write(name, bytes);
    const Answers answers = AnswerAll([&] { form.ShowFile(path.u16string(), FromWide(name)); });
    EXPECT_TRUE(answers.boxes.empty()) << size;
    EXPECT_EQ(Caption(), L"Quorvex [" + name + L"]");
    EXPECT_EQ(Display(), Expected(bytes)) << size << " bytes";
  }
}

TEST_F(WindowsForm, FilesThatCannotBeShownGiveTheWarningBoxAndTheWindowStays) {
  const auto shown = files.Write(L"shown.bin", CountingBytes(20));
  struct Case {
    std::filesystem::path path;
    int failure;
    const char* description;
  };
  const Case cases[] = {
      {files.Write(L"空.bin", {}), kOutOfRange, "下标越界"},
      {files.Write(L"big.bin", CountingBytes(32761)), kOverflow, "溢出"},
      {files.Path(), kPathFileAccessError, "路径/文件访问错误"},
  };
  for (const Case& c : cases) {
    form.ShowFile(shown.u16string(), u"shown.bin");
    const std::u16string title = c.path.filename().u16string();
    const Answers answers = AnswerAll([&] { form.ShowFile(c.path.u16string(), title); });
    ASSERT_EQ(answers.boxes.size(), 1u) << c.path;
    EXPECT_EQ(answers.boxes[0].title, L"Quorvex");
    EXPECT_EQ(answers.boxes[0].text, Wide(ShowFailureText(c.path.u16string(), c.failure, Utf16FromUtf8(c.description))));
    EXPECT_EQ(answers.boxes[0].icon, BoxIcon::kWarning);
    EXPECT_EQ(answers.boxes[0].buttons, 1);
    EXPECT_TRUE(IsWindow(form.Handle()));
    EXPECT_TRUE(Display().empty()) << "the previous dump is gone";
    EXPECT_EQ(Caption(), L"Quorvex [" + Wide(title) + L"]");
  }
}

TEST_F(WindowsForm, OpenStartsInTheProgramFolderAndShowsTheChosenFile) {
  wchar_t program[MAX_PATH] = {};
  std::wstring folder(program, GetModuleFileNameW(nullptr, program, MAX_PATH));
  folder.resize(folder.find_last_of(L'\\'));
  EXPECT_EQ(Wide(form.Dialog().FileName()), folder + L"\\*.*");

  const auto bytes = CountingBytes(100);
  const auto path = files.Write(L"选中.bin", bytes);
  const Answers answers = AnswerAll([&] { Command(HexDumpForm::kFileOpenCommand); }, path.wstring());
  EXPECT_EQ(answers.dialogs, 1);
  EXPECT_EQ(answers.dialogName, L"*.*");
  EXPECT_TRUE(answers.boxes.empty());
  EXPECT_FALSE(answers.timedOut);
  EXPECT_EQ(form.Dialog().Flags(), 0x201004);
  EXPECT_EQ(Caption(), L"Quorvex [选中.bin]");
  EXPECT_EQ(Display(), Expected(bytes));
  EXPECT_EQ(Wide(form.Dialog().FileName()), path.wstring());

  // A cancel leaves caption, display and the remembered file as they were.
  const Answers cancelled = AnswerAll([&] { Command(HexDumpForm::kFileOpenCommand); });
  EXPECT_EQ(cancelled.dialogs, 1);
  EXPECT_EQ(cancelled.dialogName, L"选中.bin");
  EXPECT_TRUE(cancelled.boxes.empty());
  EXPECT_EQ(Caption(), L"Quorvex [选中.bin]");
  EXPECT_EQ(Display(), Expected(bytes));
  EXPECT_EQ(Wide(form.Dialog().FileName()), path.wstring());
}

TEST_F(WindowsForm, AFailingDialogIsReportedThenWhatItHoldsIsShown) {
  // A name buffer too small for the chosen path: the dialog itself fails with
  // FNERR_BUFFERTOOSMALL and keeps its file name.
  const std::u16string start = form.Dialog().FileName();
  form.Dialog().SetNameBufferSize(8);
  const auto chosen = files.Write(L"long-enough-name.bin", CountingBytes(8));
  const Answers answers = AnswerAll([&] { Command(HexDumpForm::kFileOpenCommand); }, chosen.wstring());
  ASSERT_EQ(answers.boxes.size(), 2u);
  EXPECT_EQ(answers.boxes[0].title, L"Quorvex");
  EXPECT_EQ(answers.boxes[0].text, L"Error 12291 selecting file.\r\n文件名太长，缓冲区容纳不下。");
  EXPECT_EQ(answers.boxes[0].icon, BoxIcon::kNone);
  EXPECT_EQ(answers.boxes[0].buttons, 1);
  // Then ShowFile with what the dialog holds: its first name, which is no file, and no title.
  EXPECT_EQ(answers.boxes[1].text, Wide(ShowFailureText(start, kFileNotFound, u"文件未找到")));
  EXPECT_EQ(answers.boxes[1].icon, BoxIcon::kWarning);
  EXPECT_EQ(Caption(), L"Quorvex []");
  EXPECT_TRUE(Display().empty());
}

TEST_F(WindowsForm, AboutNamesTheMakerAndChangesNothing) {
  const Answers answers = AnswerAll([&] { Command(HexDumpForm::kAboutCommand); });
  ASSERT_EQ(answers.boxes.size(), 1u);
  EXPECT_EQ(answers.boxes[0].title, L"关于 Quorvex");
  EXPECT_EQ(answers.boxes[0].text, L"官方网站:Quorvex 开发组 https://quorvex.example.org\r\n电子邮件:support@quorvex.example.org");
  EXPECT_EQ(answers.boxes[0].icon, BoxIcon::kInformation);
  EXPECT_EQ(answers.boxes[0].buttons, 1);
  EXPECT_EQ(Caption(), L"Quorvex");
  EXPECT_TRUE(Display().empty());
}

TEST_F(WindowsForm, QueuedOpenWaitsUntilTheFileIsShownAndExitCloses) {
  const auto path = files.Write(L"q.bin", CountingBytes(16));
  const Answers answers = AnswerAll([&] {
    PostMessageW(form.Handle(), WM_COMMAND, HexDumpForm::kFileOpenCommand, 0);
    form.ShowFile(path.u16string(), u"q.bin");
    EXPECT_EQ(Display(), Expected(CountingBytes(16))) << "ShowFile ran to its end";
    MSG queued;
    EXPECT_TRUE(PeekMessageW(&queued, form.Handle(), WM_COMMAND, WM_COMMAND, PM_REMOVE))
        << "the yield in ShowFile took the queued command";
  });
  EXPECT_EQ(answers.dialogs, 0);

  const HWND window = form.Handle();
  Command(HexDumpForm::kFileExitCommand);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(form.Handle(), nullptr);
}

}  // namespace
}  // namespace quorvex::testing
