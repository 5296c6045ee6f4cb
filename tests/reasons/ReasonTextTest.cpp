// Reasons kept in English come back in the language of the moment with
// their names, times and counts in place; an unknown one as it is.
#include "reasons/ReasonText.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// A German translation of a few of the reasons, made into a .qm by lrelease.
const char kTs[] = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ReasonText</name>
    <message>
        <source>the source has no sound</source>
        <translation>die Quelle hat keinen Ton</translation>
    </message>
    <message>
        <source>the source ends at %1 of %2: it may be cut off</source>
        <translation>die Quelle endet bei %1 von %2: sie ist vielleicht abgeschnitten</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;: &quot;%2&quot; is already there</source>
        <translation>&quot;%2&quot; ist schon da: gespeichert als &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the output&apos;s sound has %1 instead of %2</source>
        <translation>der Ton der Ausgabe hat %1 statt %2</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 Kanal</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n Kanal</numerusform>
            <numerusform>%n Kanäle</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>the output folder is a file, not a folder</source>
        <translation>der Ausgabeordner ist eine Datei, kein Ordner</translation>
    </message>
</context>
</TS>
)";

class ReasonTextTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static QTemporaryDir folder;
        QFile ts(folder.filePath(QStringLiteral("reasons_de.ts")));
        ASSERT_TRUE(ts.open(QIODevice::WriteOnly));
        ts.write(kTs);
        ts.close();
        const QString qm = folder.filePath(QStringLiteral("reasons_de.qm"));
        ASSERT_EQ(QProcess::execute(QStringLiteral(LRELEASE), {QStringLiteral("-silent"), ts.fileName(), QStringLiteral("-qm"), qm}), 0);
        ASSERT_TRUE(translator().load(qm));
    }

    static QTranslator& translator()
    {
        static QTranslator german;
        return german;
    }

    void SetUp() override { QCoreApplication::installTranslator(&translator()); }
    void TearDown() override { QCoreApplication::removeTranslator(&translator()); }
};

TEST_F(ReasonTextTest, KnownReasonsComeTranslatedWithTheirPartsInPlace)
{
    const struct {
        const char* english;
        const char* shown;
    } cases[] = {
        {"the source has no sound", "die Quelle hat keinen Ton"},
        {"the source ends at 0:05.72 of 0:10.00: it may be cut off",
         "die Quelle endet bei 0:05.72 von 0:10.00: sie ist vielleicht abgeschnitten"},
        // Parts change places; a name with a % or a quote stays as it is.
        {"Saved as \"clip (2).mp3\": \"100% \"live\".mp3\" is already there",
         "\"100% \"live\".mp3\" ist schon da: gespeichert als \"clip (2).mp3\""},
        // A part that is a known phrase is translated in its place, a count
        // with its plural form.
        {"the output's sound has 1 channel instead of 2 channels", "der Ton der Ausgabe hat 1 Kanal statt 2 Kanäle"},
        // A fixed text is not taken for a pattern that would also match it.
        {"the output folder is a file, not a folder", "der Ausgabeordner ist eine Datei, kein Ordner"},
        {"/home/me/Videos is a file, not a folder", "/home/me/Videos ist eine Datei, kein Ordner"},
        // Each line on its own: a reason and a note.
        {"the source has no sound\n/x is a file, not a folder", "die Quelle hat keinen Ton\n/x ist eine Datei, kein Ordner"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReasonText::translated(QString::fromUtf8(c.english)).toStdString(), c.shown) << c.english;
}

TEST_F(ReasonTextTest, UnknownOrUntranslatedTextsPassAsTheyAre)
{
    for (const char* text : {"ffmpeg said: Invalid data found when processing input", "the source has no sound...",
                             "the disk is full", "", "The source has no sound"})
        EXPECT_EQ(ReasonText::translated(QString::fromUtf8(text)).toStdString(), text);
}

TEST(ReasonTextEnglish, WithoutATranslationEveryTextIsItsOwn)
{
    for (const char* text : {"the output holds 0:00.02 of 3:10", "Skipped: a.mp3 is already there",
                             "the output's sound has 1 channel instead of 2 channels"})
        EXPECT_EQ(ReasonText::translated(QString::fromUtf8(text)).toStdString(), text);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
