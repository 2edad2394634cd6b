// The main window: menus, caption, display settings, resizing, About, Load and Exit.
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "application.h"
#include "startup_environment.h"
#include "window_test_support.h"

namespace quorvex::testing {
namespace {

class MainWindow : public ::testing::Test {
 protected:
  FakeOpenDialog* dialog = new FakeOpenDialog;
  HexDumpForm form{std::unique_ptr<OpenDialog>(dialog)};
};

TEST_F(MainWindow, MenuBarHasFileMenuThenAboutItem) {
  const QList<QAction*> bar = form.menuBar()->actions();
  ASSERT_EQ(bar.size(), 2);
  EXPECT_EQ(bar[0]->text(), u"文件(&F)"_qs);
  ASSERT_NE(bar[0]->menu(), nullptr);
  EXPECT_EQ(bar[0]->menu()->objectName(), u"mnuFile"_qs);
  EXPECT_EQ(bar[1]->objectName(), u"mnuAbout"_qs);
  EXPECT_EQ(bar[1]->text(), u"关于(&A)..."_qs);
  EXPECT_EQ(bar[1]->menu(), nullptr) << "About is an item on the bar, not a menu";

  const QList<QAction*> file = bar[0]->menu()->actions();
  ASSERT_EQ(file.size(), 3);
  EXPECT_EQ(file[0]->objectName(), u"mnuFileOpen"_qs);
  EXPECT_EQ(file[0]->text(), u"打开(&O)"_qs);
  EXPECT_EQ(file[0]->shortcut(), QKeySequence(QKeySequence::Open));
  EXPECT_EQ(file[0]->shortcut(), QKeySequence(u"Ctrl+O"_qs));
  EXPECT_EQ(file[1]->objectName(), u"mnuFileSep"_qs);
  EXPECT_TRUE(file[1]->isSeparator());
  EXPECT_EQ(file[2]->objectName(), u"mnuFileExit"_qs);
  EXPECT_EQ(file[2]->text(), u"退出(&X)"_qs);
}

TEST_F(MainWindow, StartsTitledQuorvexWithAnEmptyReadOnlyMonospacedDisplay) {
  ASSERT_TRUE(ShowAndWait(form));
  EXPECT_EQ(Caption(form), u"Quorvex"_qs);
  QPlainTextEdit* display = Display(form);
  ASSERT_EQ(form.centralWidget(), display);
  EXPECT_EQ(display->size(), QSize(503, 278));
  EXPECT_TRUE(ShownText(form).empty());
  EXPECT_TRUE(display->isReadOnly());
  EXPECT_FALSE(display->isUndoRedoEnabled());
  EXPECT_EQ(display->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_TRUE(display->textInteractionFlags() & Qt::TextSelectableByMouse);

  const QFont font = display->font();
  EXPECT_EQ(font.family(), u"Courier New"_qs);
  EXPECT_DOUBLE_EQ(font.pointSizeF(), 8.25);
  EXPECT_EQ(font.weight(), QFont::Normal);
  EXPECT_FALSE(font.italic());
  EXPECT_EQ(font.styleHint(), QFont::TypeWriter);
  // Whatever face stands in for Courier New must still be monospaced.
  EXPECT_TRUE(QFontInfo(font).fixedPitch()) << QFontInfo(font).family().toStdString();
}

TEST_F(MainWindow, DisplayCoversTheClientAreaAtEverySize) {
  ASSERT_TRUE(ShowAndWait(form));
  for (const QSize size : {QSize(180, 90), QSize(900, 640), QSize(260, 120)}) {
    form.resize(size);
    QApplication::processEvents();
    const int top = form.menuBar()->geometry().bottom() + 1;
    EXPECT_EQ(Display(form)->geometry(), QRect(0, top, form.width(), form.height() - top))
        << size.width() << " x " << size.height();
  }
}

TEST_F(MainWindow, AboutBoxNamesTheMakerAndChangesNothing) {
  ASSERT_TRUE(ShowAndWait(form));
  const auto boxes = AnswerAll([&] { Action(form, "mnuAbout")->trigger(); }).boxes;
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, u"关于 Quorvex"_qs);
  // Two lines, with no CR left over to show as a glyph.
  EXPECT_EQ(boxes[0].text, u"官方网站:Quorvex 开发组 https://quorvex.example.org\n电子邮件:support@quorvex.example.org"_qs);
  EXPECT_EQ(boxes[0].icon, QMessageBox::Information);
  EXPECT_EQ(boxes[0].buttons, QMessageBox::Ok);
  EXPECT_EQ(boxes[0].buttonCount, 1);
  EXPECT_EQ(boxes[0].okText, u"确定"_qs);
  EXPECT_EQ(Caption(form), u"Quorvex"_qs);
  EXPECT_TRUE(ShownText(form).empty());
}

TEST_F(MainWindow, AltAOpensAbout) {
  ASSERT_TRUE(ShowAndWait(form));
  const auto boxes = AnswerAll([&] { QTest::keyClick(&form, Qt::Key_A, Qt::AltModifier); }).boxes;
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, u"关于 Quorvex"_qs);
}

TEST_F(MainWindow, LoadStartsTheDialogInTheProgramFolder) {
  EXPECT_EQ(dialog->fileName,
            QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) + QDir::separator() + u"*.*"_qs);
}

TEST_F(MainWindow, ExitClosesTheWindow) {
  ASSERT_TRUE(ShowAndWait(form));
  Action(form, "mnuFileExit")->trigger();
  EXPECT_FALSE(form.isVisible());
}

// Qt's own texts are Chinese too: the display's context menu here, the message box's
// button and the file dialog's caption in their own tests.
TEST_F(MainWindow, TheDisplaysContextMenuIsChinese) {
  const std::unique_ptr<QMenu> menu(Display(form)->createStandardContextMenu());
  QStringList items;
  for (const QAction* item : menu->actions()) items += item->text().section(u'\t', 0, 0);
  EXPECT_TRUE(items.contains(u"复制(&C)"_qs)) << items.join(u" | ").toStdString();
  EXPECT_TRUE(items.contains(u"全选"_qs)) << items.join(u" | ").toStdString();
}

TEST(Application, IsNamedVersionedAndHasItsIcon) {
  IdentifyApplication();
  EXPECT_EQ(QCoreApplication::applicationName(), u"Quorvex"_qs);
  EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral(QUORVEX_VERSION_TEXT));
  const QIcon icon = QuorvexIcon();
  EXPECT_TRUE(icon.availableSizes().contains(QSize(16, 16)));
  EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
  EXPECT_FALSE(icon.pixmap(32, 32).toImage().allGray());
}

// A variable of the environment, put back as it was however the test ends: a failed
// assertion must not leave the later tests without their display.
class SavedVariable {
 public:
  explicit SavedVariable(const char* name) : name_(name), value_(qgetenv(name)) {}
  SavedVariable(const SavedVariable&) = delete;
  SavedVariable& operator=(const SavedVariable&) = delete;
  ~SavedVariable() { value_.isNull() ? qunsetenv(name_) : qputenv(name_, value_); }

 private:
  const char* name_;
  QByteArray value_;
};

// A socket of the test's own, closed however the test ends.
struct UnixSocket {
  UnixSocket() = default;
  UnixSocket(const UnixSocket&) = delete;
  UnixSocket& operator=(const UnixSocket&) = delete;
  ~UnixSocket() {
    if (fd >= 0) close(fd);
  }
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
};

// D-Bus starts a session bus of its own (which outlives the program) when it finds none;
// a bus that is there is kept. (A bus published on an X display: the keyboard test.)
TEST(Application, KeepsDBusFromStartingABusOnlyWhereThereIsNone) {
  const SavedVariable address("DBUS_SESSION_BUS_ADDRESS"), runtime("XDG_RUNTIME_DIR"), display("DISPLAY");
  qunsetenv("DISPLAY");
  QTemporaryDir withBus, withFile, empty;
  const UnixSocket listener;
  sockaddr_un bus{.sun_family = AF_UNIX, .sun_path = {}};
  const QByteArray busPath = QFile::encodeName(withBus.filePath(u"bus"_qs));
  ASSERT_LT(busPath.size(), qsizetype(sizeof bus.sun_path));
  std::copy(busPath.begin(), busPath.end(), bus.sun_path);
  ASSERT_EQ(bind(listener.fd, reinterpret_cast<sockaddr*>(&bus), sizeof bus), 0);
  QFile(withFile.filePath(u"bus"_qs)).open(QIODevice::WriteOnly);
  // "-" for a variable that is not set.
  const struct {
    QByteArray address;
    QString runtime;
    QByteArray expected;
  } cases[] = {
      {"unix:path=/run/user/1000/bus", empty.path(), "unix:path=/run/user/1000/bus"},
      {"-", withBus.path(), "-"},
      {"-", withFile.path(), "disabled:"},
      {"-", empty.path(), "disabled:"},
      {"-", QString(), "disabled:"},
      {"", QString(), "disabled:"},
  };
  for (const auto& [given, runtimeDir, expected] : cases) {
    SCOPED_TRACE((given + " " + QFile::encodeName(runtimeDir)).toStdString());
    given != "-" ? qputenv("DBUS_SESSION_BUS_ADDRESS", given) : qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    runtimeDir.isNull() ? qunsetenv("XDG_RUNTIME_DIR") : qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir));
    KeepDBusFromStartingABus();
    EXPECT_EQ(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS") ? qgetenv("DBUS_SESSION_BUS_ADDRESS") : "-", expected);
  }
}

// ibus answers each key before the next unless the user chose otherwise, whatever they chose.
TEST(Application, HasIBusAnswerEachKeyUnlessTheUserChose) {
  for (const QByteArray chosen : {"0", "1", ""}) {
    qputenv("IBUS_ENABLE_SYNC_MODE", chosen);
    KeepKeysInOrderWithIBus();
    EXPECT_EQ(qgetenv("IBUS_ENABLE_SYNC_MODE"), chosen);
  }
  qunsetenv("IBUS_ENABLE_SYNC_MODE");
  KeepKeysInOrderWithIBus();
  EXPECT_EQ(qgetenv("IBUS_ENABLE_SYNC_MODE"), "1");
  qunsetenv("IBUS_ENABLE_SYNC_MODE");
}

}  // namespace
}  // namespace quorvex::testing
