/*
 * Checks how values are read from the registry and how the system information tool is found there
 * and started. The fixture writes a small registry file and points the platform layer at it before
 * GetKeyValue() or StartSysInfo() is called. The programs to start are shell scripts that note
 * their own path in a marker file, and messages go to a recording prompt, so both outcomes can be
 * compared without a person at the screen.
 */
#include "platform/Registry.h"
#include "ui/dialogs/SysInfo.h"
#include "ui/dialogs/frmAbout.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Shown {
    QString text;
    QString caption;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
};

// Serves two suites through the aliases below. Its members are new for every test, but the
// registry file is a setting of the platform layer that outlives them.
class RegistryFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
#ifdef _WIN32
        // These tests hand the registry's Linux stand-in a file of their own;
        // on Windows the program reads the real registry (the platform suite
        // reads it under Wine).
        GTEST_SKIP() << "the registry's file stand-in is Linux's";
#endif
        ASSERT_TRUE(m_dir.isValid());
    }
    // gtest also calls this after a skipped or failed test, so the path of a file in a removed
    // folder does not stay set.
    void TearDown() override { platform::setRegistryFile(std::string()); }

    QString path(const QString& name) const { return QDir(m_dir.path()).filePath(name); }

    // Overwrites the same file each time, so one test can go through several registries. The file
    // is closed before its path is set, which leaves no content waiting in a buffer.
    void writeRegistry(const QString& content)
    {
        QFile f(path("registry"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content.toUtf8());
        f.close();
        platform::setRegistryFile(QFile::encodeName(path("registry")).toStdString());
    }

    // A program that appends its own name to the marker file when started.
    QString writeProgram(const QString& folder, const QString& name)
    {
        QDir().mkpath(path(folder));
        const QString program = QDir(path(folder)).filePath(name);
        QFile f(program);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has
        // to give one.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // $0 is the path the script was started by, so each line in the marker file tells which
        // program ran. Appending keeps a second start visible.
        f.write(QStringLiteral("#!/bin/sh\necho \"$0\" >> '%1'\n").arg(path("started")).toUtf8());
        // Closed before it is run: Linux refuses to execute a file that is still open for writing.
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return program;
    }

    QStringList started() const
    {
        QFile f(path("started"));
        // Without a marker file nothing has been started yet, which is an ordinary answer here and
        // not an error.
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    // Answers Ok at once, where a real message box would block the test until someone clicked.
    Prompt recordingPrompt()
    {
        return [this](const QString& text, const QString& caption, QMessageBox::Icon icon,
                      QMessageBox::StandardButtons buttons) {
            m_shown.push_back({text, caption, icon, buttons});
            return QMessageBox::Ok;
        };
    }

    QTemporaryDir m_dir;
    std::vector<Shown> m_shown;
};

using GetKeyValueTest = RegistryFixture;

TEST_F(GetKeyValueTest, ReadsTextsAndNumbersAndFailsOnMissingOrOversizedValues)
{
    const QString exact(1023, QLatin1Char('e')); // 1023 characters and the NUL: 1024 bytes
    const QString oversized(1024, QLatin1Char('o')); // 1025 bytes with the NUL
    // hex(1) gives a text as raw bytes: 2f,75,73,72 is "/usr". No 00 follows in "WithoutNul", so
    // its end has to come from the stored length. "Other" lies under a second root with the same
    // key path, to show that the root counts.
    writeRegistry(QStringLiteral(
        "; a test registry\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tools\\Info]\n"
        "\"WithNul\"=\"C:\\\\Program Files\\\\info \\\"x\\\".exe\"\n"
        "\"WithoutNul\"=hex(1):2f,75,73,72,2f,62,69,6e\n"
        "\"Number\"=dword:0000002a\n"
        "\"Largest\"=dword:ffffffff\n"
        "\"Empty\"=hex(1):\n"
        "\"Exact\"=\"%1\"\n"
        "\"Oversized\"=\"%2\"\n"
        "\"Bytes\"=hex:01,02,03\n"
        "@=\"unnamed\"\n"
        "not a value line\n"
        "[HKEY_CURRENT_USER\\SOFTWARE\\Tools\\Info]\n"
        "\"Other\"=\"user\"\n")
                      .arg(exact, oversized));

    // Numbers come out as unsigned decimal text: 0000002a gives 42, and ffffffff gives 4294967295,
    // not -1. The third row repeats the second in other letter case, as registry names ignore
    // case.
    const struct {
        const char* key;
        const char* value;
        bool read;
        QString expected;
    } cases[] = {
        {"SOFTWARE\\Tools\\Info", "WithNul", true, "C:\\Program Files\\info \"x\".exe"},
        {"SOFTWARE\\Tools\\Info", "WithoutNul", true, "/usr/bin"},
        {"software\\TOOLS\\info", "withoutnul", true, "/usr/bin"},
        {"SOFTWARE\\Tools\\Info", "Number", true, "42"},
        {"SOFTWARE\\Tools\\Info", "Largest", true, "4294967295"},
        {"SOFTWARE\\Tools\\Info", "Empty", true, ""},
        {"SOFTWARE\\Tools\\Info", "Exact", true, exact},
        {"SOFTWARE\\Tools\\Info", "Oversized", false, ""},
        {"SOFTWARE\\Tools\\Info", "Bytes", true, "as before"}, // other types leave the text alone
        {"SOFTWARE\\Tools\\Info", "", true, "unnamed"},
        {"SOFTWARE\\Tools\\Info", "Missing", false, ""},
        {"SOFTWARE\\Tools\\Info", "Other", false, ""}, // lives under another root
        {"SOFTWARE\\Tools\\Missing", "WithNul", false, ""},
        {"SOFTWARE\\Tools", "WithNul", false, ""}, // the key above exists but has no such value
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " / " + c.value);
        // A preset text tells a value that was cleared from one that was not touched: a failed
        // read leaves it empty, while "Bytes" counts as read and keeps it.
        QString value = QStringLiteral("as before");
        EXPECT_EQ(GetKeyValue(platform::kRegistryLocalMachine, c.key, c.value, value), c.read);
        EXPECT_EQ(value, c.expected);
    }
}

TEST_F(GetKeyValueTest, AMissingRegistryFileReadsNothing)
{
    platform::setRegistryFile(QFile::encodeName(path("none")).toStdString());
    QString value = QStringLiteral("as before");
    EXPECT_FALSE(GetKeyValue(platform::kRegistryLocalMachine, kSysInfoPathKey, kSysInfoPathValue, value));
    EXPECT_EQ(value, QString());
}

TEST_F(GetKeyValueTest, EveryKeyItOpensIsClosedAgain)
{
    writeRegistry(QStringLiteral("[HKEY_LOCAL_MACHINE\\A]\n\"V\"=\"x\"\n\"Big\"=\"%1\"\n")
                      .arg(QString(2000, QLatin1Char('b'))));
    QString value;
    // Takes the three ways a read can end once its key is open: a value, one too long for the 1024
    // bytes, and none. Each has to close the key.
    for (const char* name : {"V", "Big", "Missing"})
        GetKeyValue(platform::kRegistryLocalMachine, "A", name, value);
    // Keys are numbered as they are opened: the next one shows how many were
    // handed out, and every one of them must be closed.
    platform::RegistryKey probe = 0;
    ASSERT_EQ(platform::openRegistryKey(platform::kRegistryLocalMachine, "A", probe), platform::kRegistryOk);
    // If the probe got number 10, the three reads had 7, 8 and 9. Closing those again must report
    // an invalid handle; kRegistryOk would mean that a read had left its key open.
    for (platform::RegistryKey k = probe - 3; k < probe; ++k)
        EXPECT_EQ(platform::closeRegistryKey(k), platform::kRegistryInvalidHandle) << k;
    EXPECT_EQ(platform::closeRegistryKey(probe), platform::kRegistryOk);
}

TEST_F(GetKeyValueTest, TheShippedExampleReadsAsItSays)
{
    platform::setRegistryFile(REGISTRY_EXAMPLE);
    QString value;
    EXPECT_TRUE(GetKeyValue(platform::kRegistryLocalMachine, kSysInfoPathKey, kSysInfoPathValue, value));
    EXPECT_EQ(value, QStringLiteral("/usr/bin/hardinfo"));
    // The example sets only the first of the two places, so the second must read as missing.
    EXPECT_FALSE(GetKeyValue(platform::kRegistryLocalMachine, kSysInfoFolderKey, kSysInfoFolderValue, value));
}

using StartSysInfoTest = RegistryFixture;

TEST_F(StartSysInfoTest, StartsTheToolOrSaysItIsUnavailable)
{
    const QString atLocation1 = writeProgram("one", "info-tool");
    writeProgram("two", kSysInfoProgramName);
    const QString atLocation2 = QDir(path("two")).filePath(kSysInfoProgramName);
    writeProgram("three", "something-else");

    // The first location names the program itself, the second only its folder, to which
    // kSysInfoProgramName is added.
    const QString location1 = QStringLiteral("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\n"
                                             "\"PATH\"=\"%1\"\n");
    const QString location2 = QStringLiteral("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools Location]\n"
                                             "\"MSINFO\"=\"%1\"\n");
    // A first location that exists but is of no use does not lead on to the second: the rows with
    // a program that cannot start and with an empty text both hold a working second location and
    // still expect the message. path("registry") is the registry file itself, which exists but was
    // never made executable.
    const struct {
        const char* name;
        QString registry;
        QString startedProgram; // empty: the message instead
    } cases[] = {
        {"location 1 is started, location 2 is not read",
         location1.arg(atLocation1) + location2.arg(path("two")), atLocation1},
        {"location 2 with the program in its folder", location2.arg(path("two")), atLocation2},
        {"location 2 without the program", location2.arg(path("three")), QString()},
        {"location 1 names a program that cannot start",
         location1.arg(path("one/not-there")) + location2.arg(path("two")), QString()},
        {"location 1 names a file that is not a program", location1.arg(path("registry")), QString()},
        {"location 1 holds an empty text", location1.arg(QString()) + location2.arg(path("two")), QString()},
        {"neither location", QStringLiteral("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft]\n"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The marker file and the messages are carried over from row to row, so both are cleared
        // or an earlier start would count again.
        QFile::remove(path("started"));
        m_shown.clear();
        writeRegistry(c.registry);

        StartSysInfo(recordingPrompt());

        if (c.startedProgram.isEmpty()) {
            ASSERT_EQ(m_shown.size(), 1u);
            EXPECT_EQ(m_shown[0].text, QStringLiteral("System Information Is Unavailable At This Time"));
            EXPECT_EQ(m_shown[0].caption, QStringLiteral("Norvale Video Converter"));
            EXPECT_EQ(m_shown[0].icon, QMessageBox::NoIcon);
            EXPECT_EQ(m_shown[0].buttons, QMessageBox::Ok);
        } else {
            EXPECT_TRUE(m_shown.empty());
            // The tool runs as a process of its own, so its line may appear only some time after
            // StartSysInfo() has returned.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !started().isEmpty(); }, 10000));
        }
        // Give a wrongly started second program the chance to show itself.
        QTest::qWait(200);
        // Compares the whole list, so a second start fails the row even if it is the right program
        // again.
        EXPECT_EQ(started(), c.startedProgram.isEmpty() ? QStringList() : QStringList{c.startedProgram});
    }
}

TEST_F(StartSysInfoTest, TheAboutWindowsButtonAsksAndTheWindowStaysOpen)
{
    writeRegistry(QString());
    frmAbout about;
    // Set before the click, as a real message box would be modal and hold up the test.
    about.setPrompt(recordingPrompt());
    about.show();
    QTest::mouseClick(about.cmdSysInfo, Qt::LeftButton);
    ASSERT_EQ(m_shown.size(), 1u);
    EXPECT_EQ(m_shown[0].text, QString::fromLatin1(kSysInfoUnavailable));
    EXPECT_TRUE(about.isVisible());
}

TEST(AboutWindowTest, EnterAndEscCloseIt)
{
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        // A new window for each key, since the first key has already closed the one before.
        frmAbout about;
        about.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
        QTest::keyClick(&about, key);
        EXPECT_FALSE(about.isVisible());
    }
}

} // namespace
