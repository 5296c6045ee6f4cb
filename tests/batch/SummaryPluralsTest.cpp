// Counts take each language's plural forms: Russian and Polish have three
// (1, 2, 5), which the translations must fill. Skipped while a language's file
// still has unfinished entries; the summary's English stays as ever.
#include "batch/BatchStatistics.h"
#include "languages/Languages.h"

#include <QFile>
#include <QCoreApplication>
#include <QXmlStreamReader>

#include <utility>

#include <gtest/gtest.h>

namespace {

// Every file starts and ends at 0, so the run time comes from finish() alone: 42000 ms reads as
// 0:42. The first files count as converted, the rest as failed.
QString summaryOf(int converted, int failed)
{
    BatchStatistics batch;
    batch.start(0);
    for (int i = 0; i < converted + failed; ++i) {
        batch.fileStarted(0);
        batch.fileEnded(0, i < converted ? QueueMark::Converted : QueueMark::Failed);
    }
    batch.finish(42000);
    return batch.summary();
}

// A file that can't be opened counts as unfinished too, so its language is skipped, not failed.
// One unfinished entry anywhere in the file is enough.
bool finished(const QString& code)
{
    QFile file(QStringLiteral(TRANSLATIONS_DIR "/reelshift_%1.ts").arg(code));
    return file.open(QIODevice::ReadOnly) && !file.readAll().contains("type=\"unfinished\"");
}

struct English : ::testing::Test {
    // The applied language outlasts the test that set it. TearDown also runs after a skip or a
    // failed ASSERT, so the next test starts in English.
    void TearDown() override { Languages::apply(Languages::kEnglish); }
};

TEST_F(English, SummaryStaysAsItWas)
{
    Languages::apply(Languages::kEnglish);
    EXPECT_EQ(summaryOf(1, 2).toStdString(), "1 converted, 2 failed, 0 stopped in 0:42");
    EXPECT_EQ(summaryOf(5, 0).toStdString(), "5 converted, 0 failed, 0 stopped in 0:42");
}

// Every text with a count, as Qt picks its form: Russian and Polish have
// three (1 file, 2 files, 5 files), which the file's language must give.
class Plurals : public English, public ::testing::WithParamInterface<const char*> {};

TEST_P(Plurals, EachCountTakesTheFormOfItsLanguage)
{
    const QString code = QString::fromLatin1(GetParam());
    if (!finished(code))
        GTEST_SKIP() << "reelshift_" << GetParam() << ".ts is not finished yet";
    Languages::apply(code);
    for (const int count : {1, 2, 5}) {
        const QString line = summaryOf(count, count);
        EXPECT_TRUE(line.contains(QString::number(count))) << line.toStdString();
    }

    QFile file(QStringLiteral(TRANSLATIONS_DIR "/reelshift_%1.ts").arg(code));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QByteArray context, source, comment;
    QStringList forms;
    int checked = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            // A context's name comes once, ahead of its messages, so it is kept from one message
            // to the next, while the other fields are cleared at each message's start.
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText().toUtf8();
            else if (xml.name() == QLatin1String("message"))
                source.clear(), comment.clear(), forms.clear();
            else if (xml.name() == QLatin1String("source"))
                source = xml.readElementText().toUtf8();
            else if (xml.name() == QLatin1String("comment"))
                comment = xml.readElementText().toUtf8();
            else if (xml.name() == QLatin1String("numerusform"))
                forms << xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message") && !forms.isEmpty()) {
            // Messages without plural forms leave the list empty and are passed over.
            ASSERT_EQ(forms.size(), 3) << source.constData();
            // one: 1; few: 2-4; many: 5-20.
            for (const auto& [count, form] : {std::pair{1, 0}, std::pair{2, 1}, std::pair{5, 2}}) {
                // The comment is part of the key a text is looked up by, so it must be handed on,
                // with null standing for none.
                const QString shown = QCoreApplication::translate(
                    context.constData(), source.constData(), comment.isEmpty() ? nullptr : comment.constData(), count);
                // translate() fills in %n itself, so the form read from the file needs the same
                // replacement: count 2 compares with forms[1], its %n turned into 2.
                EXPECT_EQ(shown.toStdString(),
                          QString(forms[form]).replace(QLatin1String("%n"), QString::number(count)).toStdString())
                    << context.constData() << ": " << source.constData();
            }
            ++checked;
        }
    }
    // Malformed XML also ends the loop, as atEnd() is true after an error.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // Without this, a file with no plural messages would pass with nothing compared. At least 11
    // must be found.
    EXPECT_GT(checked, 10);
}

INSTANTIATE_TEST_SUITE_P(Languages, Plurals, ::testing::Values("ru", "pl"));

} // namespace
