// The Windows window in this process, on a real display (Wine on Xvfb here): menus,
// caption, size, display, ShowFile, the Open command through the real Open dialog, and
// the message boxes, which a watcher thread answers so that nothing waits for a human.
#include <richedit.h>
// After richedit.h, which brings the Windows headers it needs.
#include <dlgs.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cwctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "dump.h"
#include "dump_test_support.h"
#include "hex_dump_form.h"
#include "messages.h"
#include "owned_handles.h"
#include "shown_dump.h"

namespace quorvex::testing {
namespace {

using namespace std::chrono_literals;
using test::CountingBytes;

std::wstring TextOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// The characters of text that font draws as the missing-glyph box: drawn alone, each
// looks exactly like U+FFFF, which no font has. Drawing goes through the system's whole
// font lookup, font links and replacements included, as the windows' own drawing does.
std::wstring MissingGlyphs(HFONT font, std::wstring_view text) {
  constexpr int kSide = 64;
  BITMAPINFO info{};
  info.bmiHeader = {sizeof info.bmiHeader, kSide, -kSide, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  const Owned<HBITMAP, DeleteObject> bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  const Owned<HDC, DeleteDC> dc(CreateCompatibleDC(nullptr));
  SelectObject(dc.get(), bitmap.get());
  SelectObject(dc.get(), font != nullptr ? font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
  const auto draw = [&](wchar_t character) {
    const RECT all{0, 0, kSide, kSide};
    FillRect(dc.get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    TextOutW(dc.get(), 2, 2, &character, 1);
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    return std::vector<std::uint32_t>(pixels, pixels + std::ptrdiff_t{kSide} * kSide);
  };
  const auto box = draw(L'\xFFFF');
  std::wstring missing;
  for (const wchar_t character : text) {
    // Spaces and control characters draw no glyph of their own.
    if (std::iswspace(character) || character < L' ' || (character >= 0x7F && character <= 0x9F)) continue;
    if (missing.find(character) != std::wstring::npos) continue;
    if (draw(character) == box) missing += character;
  }
  return missing;
}

HFONT FontOf(HWND window) { return reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)); }

// The texts of window and its visible children, each with the characters its font lacks.
std::wstring MissingGlyphsOf(HWND window, HFONT captionFont) {
  std::wstring missing = MissingGlyphs(captionFont, TextOf(window));
  for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if (IsWindowVisible(child)) missing += MissingGlyphs(FontOf(child), TextOf(child));
  }
  return missing;
}

// The fonts the system draws captions and menus with.
struct SystemFonts {
  SystemFonts() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    caption.reset(CreateFontIndirectW(&metrics.lfCaptionFont));
    menu.reset(CreateFontIndirectW(&metrics.lfMenuFont));
  }
  OwnedFont caption, menu;
};

struct SeenBox {
  std::wstring title, text;
  HICON icon = nullptr;
  int buttons = 0;
  bool operator==(const SeenBox&) const = default;
};
using Boxes = std::vector<SeenBox>;
void PrintTo(const SeenBox& box, std::ostream* out) {
  *out << ::testing::PrintToString(box.title) << ", " << ::testing::PrintToString(box.text) << ", icon "
       << box.icon << ", " << box.buttons << " buttons";
}
SeenBox Warning(const std::u16string& text) { return {L"Quorvex", Wide(text), LoadIconW(nullptr, IDI_WARNING), 1}; }

// A message box's caption, text, icon and number of buttons as shown.
SeenBox Describe(HWND box, HWND text) {
  SeenBox seen{TextOf(box), TextOf(text)};
  for (HWND child = nullptr; (child = FindWindowExW(box, child, L"Button", nullptr)) != nullptr;) {
    seen.buttons += IsWindowVisible(child);
  }
  for (HWND child = nullptr; (child = FindWindowExW(box, child, L"Static", nullptr)) != nullptr;) {
    const auto icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
    const bool isIcon = (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
    if (isIcon && icon != nullptr && IsWindowVisible(child)) seen.icon = icon;
  }
  return seen;
}

struct Answers {
  Boxes boxes;
  std::vector<std::wstring> dialogs;  // each Open dialog's name box as it appeared
  std::wstring missingGlyphs;         // characters of their texts drawn as boxes
};

// Runs action on this thread while a watcher answers the modal windows it opens:
// message boxes with OK, recorded; each Open dialog by typing fileName and pressing
// Open, or with Cancel if fileName is empty. A window still there after 20 s is
// cancelled and the test fails, so that a stuck box fails fast instead of hanging.
Answers AnswerAll(const std::function<void()>& action, const std::wstring& fileName = {}) {
  Answers answers;
  std::atomic<bool> finished{false}, timedOut{false};
  const DWORD thread = GetCurrentThreadId();
  const auto giveUp = std::chrono::steady_clock::now() + 20s;
  const SystemFonts fonts;
  std::thread watcher([&] {
    for (; !finished; std::this_thread::sleep_for(30ms)) {
      // Dialogs and message boxes are of the class #32770.
      for (HWND window = nullptr; (window = FindWindowExW(nullptr, window, L"#32770", nullptr)) != nullptr;) {
        if (GetWindowThreadProcessId(window, nullptr) != thread || !IsWindowVisible(window)) continue;
        HWND name = GetDlgItem(window, cmb13) != nullptr ? GetDlgItem(window, cmb13) : GetDlgItem(window, edt1);
        HWND text = GetDlgItem(window, 0xFFFF);  // a message box's text
        WPARAM answer = IDOK;
        if (std::chrono::steady_clock::now() > giveUp) {
          timedOut = true;
          answer = IDCANCEL;
        } else if (name != nullptr) {
          std::this_thread::sleep_for(300ms);  // lets the dialog fill its list and name box
          answers.dialogs.push_back(TextOf(name));
          answers.missingGlyphs += MissingGlyphsOf(window, fonts.caption.get());
          if (fileName.empty()) answer = IDCANCEL;
          else SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(fileName.c_str()));
        } else if (text != nullptr) {
          answers.boxes.push_back(Describe(window, text));
          answers.missingGlyphs += MissingGlyphsOf(window, fonts.caption.get());
        } else {
          continue;
        }
        PostMessageW(window, WM_COMMAND, answer, 0);
        // One answer per window: wait until it has gone.
        while (IsWindowVisible(window) && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(20ms);
      }
    }
  });
  action();
  finished = true;
  watcher.join();
  EXPECT_FALSE(timedOut) << "a modal window was left open";
  EXPECT_EQ(answers.missingGlyphs, L"") << "drawn as empty boxes in a dialog or message box";
  return answers;
}

// What the window shows: its caption and the display's text.
using Screen = std::pair<std::wstring, std::wstring>;
Screen Showing(const std::wstring& title, const std::vector<std::uint8_t>& bytes) {
  return {L"Quorvex [" + title + L"]", Wide(test::ShownDump(bytes))};
}

class WindowsForm : public ::testing::Test {
 protected:
  void SetUp() override {
    ShowWindow(form.Handle(), SW_SHOWNORMAL);
    UpdateWindow(form.Handle());
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  }
  void Command(WORD id) { SendMessageW(form.Handle(), WM_COMMAND, id, 0); }
  Answers Open(const std::wstring& fileName = {}) {
    return AnswerAll([&] { Command(HexDumpForm::kFileOpenCommand); }, fileName);
  }
  // The display hands out its text with CR LF line ends.
  Screen Shown() const { return {TextOf(form.Handle()), TextOf(form.Display())}; }

  HexDumpForm form{GetModuleHandleW(nullptr), false};
  test::TempDir files;
};

// Each item of a menu: its text and command, -1 for one that opens a menu.
using Items = std::vector<std::pair<std::wstring, UINT>>;
Items ItemsOf(HMENU menu) {
  Items items;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    wchar_t text[64] = {};
    GetMenuStringW(menu, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
    items.emplace_back(text, GetMenuItemID(menu, i));
  }
  return items;
}

TEST_F(WindowsForm, ClassCaptionMenusAndShortcut) {
  wchar_t className[32] = {};
  GetClassNameW(form.Handle(), className, 32);
  EXPECT_STREQ(className, L"HexDumpForm");
  EXPECT_EQ(TextOf(form.Handle()), L"Quorvex");
  EXPECT_NE(GetClassLongPtrW(form.Handle(), GCLP_HICON), 0u) << "no icon";

  HMENU bar = GetMenu(form.Handle()), file = GetSubMenu(bar, 0);
  EXPECT_EQ(ItemsOf(bar), (Items{{L"文件(&F)", UINT(-1)}, {L"关于(&A)...", HexDumpForm::kAboutCommand}}));
  EXPECT_EQ(ItemsOf(file), (Items{{L"打开(&O)\tCtrl+O", HexDumpForm::kFileOpenCommand}, {L"", 0},
                                  {L"退出(&X)", HexDumpForm::kFileExitCommand}}));
  EXPECT_TRUE(GetMenuState(file, 1, MF_BYPOSITION) & MF_SEPARATOR);
  // Sinhala, which no font here has, shows the check at work.
  const SystemFonts fonts;
  ASSERT_EQ(MissingGlyphs(fonts.menu.get(), L"A\x0D9A"), L"\x0D9A");
  std::wstring missing;
  for (const auto& [text, command] : ItemsOf(bar)) missing += MissingGlyphs(fonts.menu.get(), text);
  for (const auto& [text, command] : ItemsOf(file)) missing += MissingGlyphs(fonts.menu.get(), text);
  EXPECT_EQ(missing, L"") << "menu characters drawn as empty boxes";

  ACCEL keys[2] = {};
  ASSERT_EQ(CopyAcceleratorTableW(form.Accelerators(), keys, 2), 1);
  EXPECT_EQ(std::tuple(keys[0].fVirt, keys[0].key, keys[0].cmd),
            std::tuple(BYTE{FVIRTKEY | FCONTROL}, WORD{'O'}, WORD{HexDumpForm::kFileOpenCommand}));
}

using Size = std::pair<LONG, LONG>;
Size ClientSize(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return {client.right, client.bottom};
}

LOGFONTW LogFont(HFONT font) {
  LOGFONTW described{};
  GetObjectW(font, sizeof described, &described);
  return described;
}

TEST_F(WindowsForm, StartsAt503By278AndTheDisplayFillsTheClientAreaAtEverySize) {
  const Owned<HDC, DeleteDC> screen(CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr));
  ASSERT_EQ(GetDeviceCaps(screen.get(), LOGPIXELSY), 96) << "the test display runs at 96 DPI";
  EXPECT_EQ(ClientSize(form.Handle()), Size(503, 278));
  RECT client{};
  for (const SIZE frame : {SIZE{200, 120}, SIZE{900, 640}, SIZE{330, 200}}) {
    SetWindowPos(form.Handle(), nullptr, 0, 0, frame.cx, frame.cy, SWP_NOMOVE | SWP_NOZORDER);
    GetClientRect(form.Handle(), &client);
    RECT display{};
    GetWindowRect(form.Display(), &display);
    MapWindowPoints(HWND_DESKTOP, form.Handle(), reinterpret_cast<POINT*>(&display), 2);
    EXPECT_TRUE(EqualRect(&display, &client)) << frame.cx << " x " << frame.cy;
  }
}

// The character format the display draws its text in: face, height in twips, weight,
// character set, and whether any of italic, underline, strike-out or bold is on.
using Format = std::tuple<std::wstring, LONG, LONG, BYTE, bool>;
Format FormatOf(HWND display) {
  CHARFORMAT2W format{};
  format.cbSize = sizeof format;
  SendMessageW(display, EM_SETSEL, 0, -1);
  SendMessageW(display, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  SendMessageW(display, EM_SETSEL, 0, 0);
  const DWORD styles = CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT | CFE_BOLD;
  return {format.szFaceName, format.yHeight, format.wWeight, format.bCharSet, (format.dwEffects & styles) != 0};
}

// Each file gets a display of its own: every one of them shows the font of the
// window's current DPI.
TEST_F(WindowsForm, DisplayIsReadOnlyPlainUnlimitedCourierNewScaledWithTheDpi) {
  const LONG style = GetWindowLongW(form.Display(), GWL_STYLE);
  EXPECT_TRUE(style & ES_READONLY);
  EXPECT_TRUE(style & ES_MULTILINE);
  EXPECT_EQ(SendMessageW(form.Display(), EM_GETTEXTMODE, 0, 0) & TM_PLAINTEXT, TM_PLAINTEXT);
  EXPECT_GE(SendMessageW(form.Display(), EM_GETLIMITTEXT, 0, 0), 400000);

  const auto fontHeight = [&] { return LogFont(form.DisplayFont()).lfHeight; };
  const auto path = files.Write(L"f.bin", CountingBytes(64));
  // The display measures twips with the screen's 96 DPI: 11 pixels are 8.25 pt, 17 are 12.75 pt.
  const Format at96{L"Courier New", 165, FW_NORMAL, 0, false}, at144{L"Courier New", 255, FW_NORMAL, 0, false};
  EXPECT_EQ(FormatOf(form.Display()), at96) << "at start";
  EXPECT_EQ(fontHeight(), -11) << "8.25 pt at 96 DPI";
  form.ShowFile(path.u16string(), u"f.bin");
  EXPECT_EQ(FormatOf(form.Display()), at96) << "after ShowFile";

  // Another scale factor rescales the font, and the window takes the suggested size.
  RECT suggested{10, 20, 10 + 760, 20 + 460};
  SendMessageW(form.Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
  EXPECT_EQ(fontHeight(), -17) << "8.25 pt at 144 DPI";
  EXPECT_EQ(FormatOf(form.Display()), at144) << "after the DPI change";
  form.ShowFile(path.u16string(), u"f.bin");
  EXPECT_EQ(FormatOf(form.Display()), at144) << "after ShowFile at 144 DPI";
  RECT frame{};
  GetWindowRect(form.Handle(), &frame);
  EXPECT_TRUE(EqualRect(&frame, &suggested));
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
    EXPECT_TRUE(AnswerAll([&] { form.ShowFile(path.u16string(), FromWide(name)); }).boxes.empty()) << size;
    EXPECT_EQ(Shown(), Showing(name, bytes)) << size << " bytes";
  }
  // The caption names a Chinese file; the last dump holds every byte value.
  EXPECT_EQ(MissingGlyphs(SystemFonts().caption.get(), Shown().first), L"") << "caption characters drawn as boxes";
  EXPECT_EQ(MissingGlyphs(form.DisplayFont(), Shown().second), L"") << "dump characters drawn as boxes";
}

// Shown bare, the seven widthless characters would leave five cells for a row's eight
// bytes. Their stand-in takes one cell of the display's font, as the other characters
// do: every row of a dump of all 256 bytes ends at the same place.
TEST_F(WindowsForm, WidthlessCharactersShowAsStandInsOneCellWide) {
  const auto rows = files.Write(L"w.bin", {0x41, 0x7F, 0x42, 0xAD, 0x43, 0x81, 0x44, 0x45, 0x8D, 0x8F, 0x90, 0x9D});
  form.ShowFile(rows.u16string(), u"w.bin");
  EXPECT_EQ(TextOf(form.Display()),
            L"     1: 41 7F 42 AD 43 81 44 45     A□B□C□DE\r\n     9: 8D 8F 90 9D                 □□□□\r\n");

  form.ShowFile(files.Write(L"all.bin", CountingBytes(256)).u16string(), u"all.bin");
  const auto rowEnd = [&](int row) {
    const auto start = SendMessageW(form.Display(), EM_LINEINDEX, static_cast<WPARAM>(row), 0);
    POINTL end{};
    SendMessageW(form.Display(), EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&end), start + 44);
    return end.x;
  };
  ASSERT_EQ(SendMessageW(form.Display(), EM_GETLINECOUNT, 0, 0), 33);
  for (int row = 1; row < 32; ++row) EXPECT_EQ(rowEnd(row), rowEnd(0)) << "row " << row;
}

TEST_F(WindowsForm, FilesThatCannotBeShownGiveTheWarningBoxAndTheWindowStays) {
  const auto shown = files.Write(L"shown.bin", CountingBytes(20));
  for (const auto& [path, failure, description] :
       {std::tuple{files.Write(L"空.bin", {}), kOutOfRange, "下标越界"},
        std::tuple{files.Write(L"big.bin", CountingBytes(32761)), kOverflow, "溢出"},
        std::tuple{files.Path(), kPathFileAccessError, "路径/文件访问错误"}}) {
    form.ShowFile(shown.u16string(), u"shown.bin");
    const std::wstring title = path.filename().wstring();
    const Answers answers = AnswerAll([&, &path = path] { form.ShowFile(path.u16string(), FromWide(title)); });
    EXPECT_EQ(answers.boxes, Boxes{Warning(ShowFailureText(path.u16string(), Failure(failure, description)))});
    EXPECT_TRUE(IsWindow(form.Handle()));
    EXPECT_EQ(Shown(), Showing(title, {})) << "the previous dump is gone";
  }
}

// Open starts in the program's folder; a choice is shown and remembered, and a cancel
// then leaves caption, display and the remembered file as they were.
TEST_F(WindowsForm, OpenShowsTheChosenFileAndACancelChangesNothing) {
  wchar_t program[MAX_PATH] = {};
  const std::wstring folder(program, GetModuleFileNameW(nullptr, program, MAX_PATH));
  EXPECT_EQ(Wide(form.Dialog().FileName()), folder.substr(0, folder.find_last_of(L'\\')) + L"\\*.*");

  const auto bytes = CountingBytes(100);
  const auto path = files.Write(L"选中.bin", bytes);
  for (const std::wstring& answer : {path.wstring(), std::wstring()}) {
    const Answers answers = Open(answer);
    EXPECT_EQ(answers.dialogs, std::vector<std::wstring>{answer.empty() ? L"选中.bin" : L"*.*"});
    EXPECT_TRUE(answers.boxes.empty());
    EXPECT_EQ(form.Dialog().Flags(), 0x201004);
    EXPECT_EQ(Shown(), Showing(L"选中.bin", bytes));
    EXPECT_EQ(Wide(form.Dialog().FileName()), path.wstring());
  }
}

// Folders made and removed through the literal prefix with Windows' own calls, deepest
// last and removed first: the MinGW runtime's filesystem calls fail on a prefixed tree
// this deep, which a temporary folder such as C:\Users\<name>\AppData\Local\Temp makes
// deeper still.
class DeepFolders {
 public:
  explicit DeepFolders(std::vector<std::wstring> folders) : folders_(std::move(folders)) {
    while (made_ < folders_.size() && CreateDirectoryW((L"\\\\?\\" + folders_[made_]).c_str(), nullptr) != 0) ++made_;
  }
  bool Made() const { return made_ == folders_.size(); }
  DeepFolders(const DeepFolders&) = delete;
  DeepFolders& operator=(const DeepFolders&) = delete;
  // Takes the files put in the deepest folder with it.
  ~DeepFolders() {
    for (const std::wstring& file : files_) DeleteFileW((L"\\\\?\\" + file).c_str());
    while (made_ > 0) RemoveDirectoryW((L"\\\\?\\" + folders_[--made_]).c_str());
  }
  std::wstring Write(const std::wstring& name, const std::vector<std::uint8_t>& bytes) {
    std::wstring path = folders_.back() + L"\\" + name;
    files_.push_back(path);
    std::ofstream(std::filesystem::path(L"\\\\?\\" + path), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
  }

 private:
  std::vector<std::wstring> folders_;
  std::size_t made_ = 0;
  std::vector<std::wstring> files_;
};

// Windows before 10 version 1607, or without long paths switched on, refuses such a path
// unless the reader gives it the literal prefix; Wine takes it either way. Wine's own
// Open dialog cannot take a name this long, so the path goes to ShowFile as the dialog
// hands it over.
TEST_F(WindowsForm, AnUnprefixedPathOfMoreThan260CharactersIsShown) {
  const std::wstring top = std::filesystem::absolute(files.Path()).lexically_normal().wstring() + L"\\长路径";
  const std::wstring middle = top + L"\\" + std::wstring(120, L'长');
  DeepFolders tree({top, middle, middle + L"\\" + std::wstring(120, L'x')});
  ASSERT_TRUE(tree.Made());
  const auto bytes = CountingBytes(30);
  // Only the program's own read goes without the prefix.
  const std::wstring path = tree.Write(L"长.bin", bytes);
  ASSERT_GT(path.size(), 260u);

  EXPECT_TRUE(AnswerAll([&] { form.ShowFile(FromWide(path), u"长.bin"); }).boxes.empty());
  EXPECT_EQ(Shown(), Showing(L"长.bin", bytes));
}

// A name buffer too small for the chosen path: the dialog itself fails with
// FNERR_BUFFERTOOSMALL and keeps its first name, which names no file for ShowFile.
TEST_F(WindowsForm, AFailingDialogIsReportedThenWhatItHoldsIsShown) {
  const std::u16string start = form.Dialog().FileName();
  form.Dialog().SetNameBufferSize(8);
  const Answers answers = Open(files.Write(L"long-enough-name.bin", CountingBytes(8)).wstring());
  const SeenBox dialogError{L"Quorvex", L"Error 12291 selecting file.\r\n文件名太长，缓冲区容纳不下。", nullptr, 1};
  EXPECT_EQ(answers.boxes, (Boxes{dialogError, Warning(ShowFailureText(start, Failure(kFileNotFound, "文件未找到")))}));
  EXPECT_EQ(Shown(), Showing(L"", {}));
}

TEST_F(WindowsForm, AboutNamesTheMakerAndChangesNothing) {
  const Answers answers = AnswerAll([&] { Command(HexDumpForm::kAboutCommand); });
  const std::wstring about =
      L"官方网站:Quorvex 开发组 https://quorvex.example.org\r\n电子邮件:support@quorvex.example.org";
  EXPECT_EQ(answers.boxes, (Boxes{{L"关于 Quorvex", about, LoadIconW(nullptr, IDI_INFORMATION), 1}}));
  EXPECT_EQ(Shown(), (Screen{L"Quorvex", L""}));
}

TEST_F(WindowsForm, QueuedOpenWaitsUntilTheFileIsShownAndExitCloses) {
  const auto path = files.Write(L"q.bin", CountingBytes(16));
  const Answers answers = AnswerAll([&] {
    PostMessageW(form.Handle(), WM_COMMAND, HexDumpForm::kFileOpenCommand, 0);
    form.ShowFile(path.u16string(), u"q.bin");
    EXPECT_EQ(Shown(), Showing(L"q.bin", CountingBytes(16))) << "ShowFile ran to its end";
    MSG queued;
    EXPECT_TRUE(PeekMessageW(&queued, form.Handle(), WM_COMMAND, WM_COMMAND, PM_REMOVE))
        << "the yield in ShowFile took the queued command";
  });
  EXPECT_TRUE(answers.dialogs.empty());

  const HWND window = form.Handle();
  Command(HexDumpForm::kFileExitCommand);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(form.Handle(), nullptr);
}

// Names of classes and files, which Windows compares without case.
std::wstring Lowercase(std::wstring text) {
  for (wchar_t& character : text) character = static_cast<wchar_t>(std::towlower(character));
  return text;
}

// Windows before 10 version 1607 lacks GetDpiForWindow, before 8.1 GetDpiForMonitor too,
// and 7 without its update SetDefaultDllDirectories. Wine has them all: here each is
// taken away or stands in with a DPI of its own, and the window still starts at the size
// and with the font of the DPI it is drawn at, its display a RichEdit.
TEST(WindowsFormOnOlderWindows, TakesItsDpiFromWhatThisWindowsHas) {
  const NewerWindowsFunctions found = FindNewerWindowsFunctions();
  ASSERT_TRUE(found.setDefaultDllDirectories && found.getDpiForWindow && found.getDpiForMonitor);
  const auto windowAt120 = +[](HWND) -> UINT { return 120; };
  const auto monitorAt144 = +[](HMONITOR, int, UINT* x, UINT* y) -> HRESULT { return *x = *y = 144, S_OK; };
  const auto monitorFails = +[](HMONITOR, int, UINT*, UINT*) -> HRESULT { return E_INVALIDARG; };
  const struct {
    const char* windows;
    NewerWindowsFunctions newer;
    Size client;
    LONG fontHeight;
  } cases[] = {
      // First, so that this process loads RichEdit without the newer search flags.
      {"7 SP1, none of them: the system's DPI", {}, {503, 278}, -11},
      {"the window's DPI before the monitor's", {nullptr, windowAt120, monitorAt144}, {629, 348}, -14},
      {"the monitor's DPI before the system's", {nullptr, nullptr, monitorAt144}, {755, 417}, -17},
      {"the system's DPI where the monitor's fails", {nullptr, nullptr, monitorFails}, {503, 278}, -11},
  };
  for (const auto& [windows, newer, client, fontHeight] : cases) {
    SCOPED_TRACE(windows);
    const HexDumpForm form(GetModuleHandleW(nullptr), false, newer);
    EXPECT_EQ(ClientSize(form.Handle()), client);
    const LOGFONTW font = LogFont(form.DisplayFont());
    EXPECT_EQ(std::pair(std::wstring(font.lfFaceName), font.lfHeight),
              std::pair(std::wstring(L"Courier New"), fontHeight));
    wchar_t className[32] = {};
    EXPECT_EQ(Lowercase({className, static_cast<std::size_t>(GetClassNameW(form.Display(), className, 32))}),
              L"richedit50w");
  }
}

// The window class and its icons belong to the form that registered them: they go
// with it, and the next form makes them anew.
TEST(WindowsFormClass, GoesWithTheFormThatRegisteredIt) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  for (int form = 1; form <= 2; ++form) {
    HICON icon = nullptr;
    {
      const HexDumpForm shown(instance, false);
      icon = reinterpret_cast<HICON>(GetClassLongPtrW(shown.Handle(), GCLP_HICON));
      ICONINFO info{};
      ASSERT_TRUE(GetIconInfo(icon, &info)) << "form " << form;
      DeleteObject(info.hbmColor);
      DeleteObject(info.hbmMask);
    }
    WNDCLASSEXW found{};
    found.cbSize = sizeof found;
    EXPECT_FALSE(GetClassInfoExW(instance, HexDumpForm::kClassName, &found)) << "the class outlived form " << form;
    ICONINFO info{};
    EXPECT_FALSE(GetIconInfo(icon, &info)) << "the class icon outlived form " << form;
  }
}

}  // namespace
}  // namespace quorvex::testing
