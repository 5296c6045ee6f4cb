// The batch's figures: counts, run time, the estimate of the time left and
// the summary line. Times are handed in, so nothing here depends on a clock.
#include "batch/BatchStatistics.h"

#include <gtest/gtest.h>

namespace {

constexpr qint64 kSecond = 1000;

} // namespace

TEST(BatchStatisticsTest, NoEstimateUntilThereIsSomethingToGoBy)
{
    BatchStatistics batch;
    batch.start(0);
    batch.fileStarted(0);
    EXPECT_EQ(batch.timeLeft(5 * kSecond, -1, 3), std::nullopt);
    EXPECT_EQ(batch.timeLeft(5 * kSecond, 0, 3), std::nullopt) << "0 % is no pace yet";
}

TEST(BatchStatisticsTest, TheRunningFilesPercentageGivesThePaceBeforeAnyFileEnded)
{
    BatchStatistics batch;
    batch.start(0);
    batch.fileStarted(2 * kSecond);
    // 25 % after 10 s: 30 s more for this file, 40 s for each of the 2 after it.
    EXPECT_EQ(batch.timeLeft(12 * kSecond, 25, 2), 110 * kSecond);
    EXPECT_EQ(batch.timeLeft(12 * kSecond, 100, 0), 0);
}

TEST(BatchStatisticsTest, EndedFilesGiveThePaceOfTheFilesToCome)
{
    BatchStatistics batch;
    batch.start(0);
    batch.fileStarted(0);
    batch.fileEnded(20 * kSecond, QueueMark::Converted);
    batch.fileStarted(20 * kSecond);
    batch.fileEnded(60 * kSecond, QueueMark::Failed);
    batch.fileStarted(60 * kSecond);
    // 30 s a file so far. Without a percentage the running file is expected
    // to take as long; with one, its own pace counts for itself.
    EXPECT_EQ(batch.timeLeft(70 * kSecond, -1, 2), (20 + 60) * kSecond);
    EXPECT_EQ(batch.timeLeft(70 * kSecond, 50, 2), (10 + 60) * kSecond);
    EXPECT_EQ(batch.timeLeft(100 * kSecond, -1, 1), 30 * kSecond) << "overdue: never below zero";
}

TEST(BatchStatisticsTest, PausedTimeCountsNeitherAsRunTimeNorAsPace)
{
    BatchStatistics batch;
    batch.start(0);
    batch.fileStarted(0);
    batch.pause(10 * kSecond);
    // Standing still however long the pause lasts: 25 % after 10 s.
    for (const qint64 now : {10 * kSecond, 100 * kSecond}) {
        EXPECT_EQ(batch.elapsed(now), 10 * kSecond);
        EXPECT_EQ(batch.timeLeft(now, 25, 0), 30 * kSecond);
        EXPECT_EQ(batch.timeLeftAtPace(now, 0.25, 0.75), 30 * kSecond);
    }
    batch.pause(200 * kSecond); // a second pause while paused changes nothing
    batch.resume(300 * kSecond);
    EXPECT_FALSE(batch.paused());
    EXPECT_EQ(batch.elapsed(310 * kSecond), 20 * kSecond);
    batch.fileEnded(310 * kSecond, QueueMark::Converted);
    batch.fileStarted(310 * kSecond);
    EXPECT_EQ(batch.timeLeft(310 * kSecond, -1, 1), 40 * kSecond) << "20 s a file, not 310";
    batch.pause(320 * kSecond);
    batch.finish(400 * kSecond); // ended while paused
    EXPECT_EQ(batch.elapsed(500 * kSecond), 30 * kSecond);
    EXPECT_EQ(batch.summary(), QStringLiteral("1 converted, 0 failed, 0 stopped in 0:30"));
}

TEST(BatchStatisticsTest, CountsRunTimeAndSummary)
{
    BatchStatistics batch;
    batch.start(1000);
    EXPECT_TRUE(batch.running());
    for (const QueueMark outcome : {QueueMark::Converted, QueueMark::Converted, QueueMark::Failed, QueueMark::Stopped}) {
        batch.fileStarted(1000);
        batch.fileEnded(2000, outcome);
    }
    batch.fileEnded(3000, QueueMark::Converted); // no file was started: not counted
    EXPECT_EQ(batch.elapsed(43 * kSecond), 42 * kSecond);
    batch.finish(64 * kSecond + 1000);
    EXPECT_FALSE(batch.running());
    EXPECT_EQ(batch.elapsed(500 * kSecond), 64 * kSecond) << "an ended batch keeps its length";
    EXPECT_EQ(batch.summary(), "2 converted, 1 failed, 1 stopped in 1:04");

    batch.start(0);
    EXPECT_EQ(batch.ended(), 0);

    // Files converted with problems are counted apart, and named only then.
    batch.oneEnded(QueueMark::ConvertedWithProblems);
    batch.oneEnded(QueueMark::Converted);
    batch.finish(4 * kSecond);
    EXPECT_EQ(batch.ended(), 2);
    EXPECT_EQ(batch.summary(), "1 converted, 1 with problems, 0 failed, 0 stopped in 0:04");
}

TEST(BatchStatisticsTest, DurationsReadAsClockTimes)
{
    const struct {
        qint64 ms;
        const char* text;
    } rows[] = {{0, "0:00"}, {999, "0:00"}, {7 * kSecond, "0:07"}, {754 * kSecond, "12:34"},
                {3723 * kSecond, "1:02:03"}, {-5, "0:00"}};
    for (const auto& row : rows)
        EXPECT_EQ(BatchStatistics::formatDuration(row.ms), row.text) << row.ms;
}
