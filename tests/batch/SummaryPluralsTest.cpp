// The summary line's counts take each language's plural forms: Russian and
// Polish have three (1, 2, 5), which the translations must fill. Skipped while
// a language's file still has unfinished entries; its English stays as ever.
#include "batch/BatchStatistics.h"
#include "languages/Languages.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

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

bool finished(const QString& code)
{
    QFile file(QStringLiteral(TRANSLATIONS_DIR "/reelshift_%1.ts").arg(code));
    return file.open(QIODevice::ReadOnly) && !file.readAll().contains("type=\"unfinished\"");
}

struct English : ::testing::Test {
    void TearDown() override { Languages::apply(Languages::kEnglish); }
};

TEST_F(English, SummaryStaysAsItWas)
{
    Languages::apply(Languages::kEnglish);
    EXPECT_EQ(summaryOf(1, 2).toStdString(), "1 converted, 2 failed, 0 stopped in 0:42");
    EXPECT_EQ(summaryOf(5, 0).toStdString(), "5 converted, 0 failed, 0 stopped in 0:42");
}

class SummaryPlurals : public English, public ::testing::WithParamInterface<const char*> {};

TEST_P(SummaryPlurals, OneTwoAndFiveTakeTheirOwnForms)
{
    const QString code = QString::fromLatin1(GetParam());
    if (!finished(code))
        GTEST_SKIP() << "reelshift_" << GetParam() << ".ts is not finished yet";
    Languages::apply(code);
    QStringList forms;
    for (const int count : {1, 2, 5}) {
        const QString line = summaryOf(count, count);
        EXPECT_TRUE(line.contains(QString::number(count))) << line.toStdString();
        // The words around the counts, numbers taken out.
        forms << QString(line).remove(QRegularExpression(QStringLiteral("[0-9]")));
    }
    EXPECT_NE(forms[0], forms[1]) << forms.join(QLatin1String(" | ")).toStdString();
    EXPECT_NE(forms[1], forms[2]) << forms.join(QLatin1String(" | ")).toStdString();
    EXPECT_NE(forms[0], forms[2]) << forms.join(QLatin1String(" | ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, SummaryPlurals, ::testing::Values("ru", "pl"));

} // namespace
