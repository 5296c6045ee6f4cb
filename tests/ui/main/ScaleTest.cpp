// The window at scale: a drop of ten thousand paths, and a batch of two
// hundred files through the real tool and FFmpeg.
#include "MainWindowFixture.h"

#include "ToolHarness.h"

#include "profiles/ProfileTable.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QUrl>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// The values of a profile setting; empty when the profile does not set it.
std::string settingOf(const ProfileEntry& entry, ProfileProperty property)
{
    // The first assignment of the property wins if a profile holds several.
    for (const ProfileAssignment& a : entry.settings) {
        if (a.property == property)
            return a.value;
    }
    return std::string();
}

// Reads four bytes, least significant first. There is no bounds check: the caller must make sure
// that at + 4 is within the string.
std::uint32_t little32(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    // Goes from the highest byte down, so 44 AC 00 00 (hex) builds up to 0xAC44, which is 44100.
    // The cast matters where char is signed: a byte of 0x80 or more would otherwise set all the
    // bits above it.
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + std::size_t(i)]);
    return value;
}

// The same order for two bytes, so 10 00 (hex) gives 16. The caller checks the range here too.
std::uint16_t little16(const std::string& bytes, std::size_t at)
{
    return std::uint16_t(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8);
}

// A WAV file read without FFmpeg, so two hundred of them cost nothing to
// check: its PCM format and the samples its data chunk holds.
struct WaveFile {
    // Becomes true only once a data chunk has been measured. The format fields may already be
    // filled while this is false, so test it first.
    bool ok = false;
    int format = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    // In seconds, from whole sample frames.
    double duration = 0.0;
};

// Walks the chunks from offset 12 and returns at the first data chunk that follows a format chunk.
// Any earlier return leaves ok false.
WaveFile readWave(const std::string& path)
{
    const std::string bytes = readWholeFile(path);
    WaveFile wave;
    // The length is tested first, so the reads after it stay in range. The RIFF size leaves out
    // its own first 8 bytes: a file of 3244 bytes must say 3236.
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0
        || little32(bytes, 4) != bytes.size() - 8)
        return wave;
    bool haveFormat = false;
    // A chunk header takes 8 bytes; a shorter remainder ends the walk.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::uint32_t size = little32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size())
            return wave; // a chunk cut short
        // The last field read ends at body + 16, hence the minimum. A longer format chunk is
        // accepted and its extra bytes are ignored.
        if (id == "fmt " && size >= 16) {
            wave.format = little16(bytes, body);
            wave.channels = little16(bytes, body + 2);
            wave.sampleRate = int(little32(bytes, body + 4));
            wave.bitsPerSample = little16(bytes, body + 14);
            haveFormat = true;
        } else if (id == "data" && haveFormat) {
            // One sample for each channel: mono at 16 bits gives 2 bytes, stereo gives 4.
            const int frameBytes = wave.channels * wave.bitsPerSample / 8;
            // The zero checks must come before the remainder, which would divide by zero. A data
            // chunk that ends inside a frame is refused.
            if (frameBytes <= 0 || wave.sampleRate <= 0 || size % std::uint32_t(frameBytes) != 0)
                return wave;
            // The inner division is exact after the check above. With 3200 bytes of 16-bit mono at
            // 8000 Hz, 1600 frames give 0.2 s.
            wave.duration = double(size / std::uint32_t(frameBytes)) / wave.sampleRate;
            wave.ok = true;
            return wave;
        }
        // RIFF pads a chunk of odd size with one byte that its size doesn't count, so a size of 5
        // moves on by 6.
        at = body + size + (size & 1);
    }
    return wave;
}

} // namespace

using ScaleTest = MainWindowTest;

TEST_F(ScaleTest, DropOfTenThousandPathsKeepsTheirOrderAndClearAllFilesEmptiesTheQueue)
{
    const int kPaths = 10000;
    const QString folders[] = {inputPath("Even Folder"), inputPath("Odd Folder")};
    for (const QString& f : folders)
        ASSERT_TRUE(QDir().mkpath(f));
    // Neighbouring numbers lie in different folders, so a name paired with the wrong directory
    // shows up. 7 gives "Clip 00007.avi" in "Odd Folder".
    const auto pathOf = [&](int i) {
        return folders[i % 2] + QStringLiteral("/Clip %1.avi").arg(i, 5, 10, QLatin1Char('0'));
    };
    // Each temporary QFile closes at the end of its statement, so ten thousand files are never
    // open at once.
    for (int i = 0; i < kPaths; ++i)
        ASSERT_TRUE(QFile(pathOf(i)).open(QIODevice::WriteOnly)) << i;

    // Dropped last to first, so the queue's order is the drop's and not a sort.
    QList<QUrl> urls;
    for (int i = kPaths - 1; i >= 0; --i)
        urls << QUrl::fromLocalFile(pathOf(i));
    QMimeData data;
    data.setUrls(urls);

    auto w = openWindow();
    w->AddQueueEntry("/earlier", "first.avi");
    QElapsedTimer clock;
    clock.start();
    dropOnQueue(*w, data);
    ASSERT_TRUE(waitForDrop(*w));
    // The time is recorded but not checked, so a slow machine doesn't fail the test.
    RecordProperty("drop_ms", int(clock.elapsed()));

    ASSERT_EQ(w->lstFilename->count(), kPaths + 1);
    ASSERT_EQ(w->lstPath->count(), kPaths + 1);
    EXPECT_EQ(w->lstFilename->item(0)->text(), "first.avi");
    EXPECT_EQ(w->lstPath->item(0)->text(), "/earlier");
    for (int row : {1, 2, 3, 5000, 5001, kPaths - 1, kPaths}) {
        // Row 0 holds the earlier entry, so row 1 has clip 9999, row 5000 has clip 5000 and row
        // 10000 has clip 0.
        const int i = kPaths - row; // the file dropped at this row
        EXPECT_EQ(w->lstFilename->item(row)->text(), QFileInfo(pathOf(i)).fileName()) << row;
        EXPECT_EQ(w->lstPath->item(row)->text(), folders[i % 2]) << row;
    }
    EXPECT_EQ(w->selectedPosition(), -1);

    // The last entry is as reachable as the first.
    w->lstFilename->setCurrentRow(kPaths);
    EXPECT_EQ(w->lstPath->currentRow(), kPaths);
    // The last row is clip 0, an even number, hence the first folder.
    EXPECT_EQ(w->lblPath->text(), folders[0]);

    clock.restart();
    w->mmuClearAllFiles->trigger();
    RecordProperty("clear_ms", int(clock.elapsed()));
    EXPECT_EQ(w->lstFilename->count(), 0);
    EXPECT_EQ(w->lstPath->count(), 0);
    EXPECT_EQ(w->selectedPosition(), -1);
    EXPECT_EQ(w->lstPath->currentRow(), -1);
}

TEST_F(ScaleTest, BatchOfTwoHundredTinyFilesConvertsEveryOne)
{
    if (ffmpegPath().empty() || ffprobePath().empty())
        GTEST_SKIP() << "ffmpeg is not installed";
    folder.installTool(REAL_TOOL_PATH);
    ASSERT_TRUE(QDir().mkpath(inputFolder()));

    const int kFiles = 200;
    const double kSeconds = 0.2;
    const std::string tiny = folder.file("tiny.wav");
    // FFmpeg makes one tone of 1600 mono samples, and the copies below save running it for each
    // source.
    const ProcessResult made =
        runProgram({ffmpegPath(), "-nostdin", "-v", "error", "-f", "lavfi", "-i",
                    "sine=frequency=440:sample_rate=8000:duration=" + std::to_string(kSeconds), "-ac", "1",
                    "-c:a", "pcm_s16le", tiny});
    ASSERT_EQ(made.exitCode, 0) << made.output;
    QStringList names;
    for (int i = 0; i < kFiles; ++i) {
        // Three digits make name order equal queue order, which the sorted folder listing below
        // relies on. Unpadded, "tiny 10" would sort before "tiny 2".
        names << QStringLiteral("tiny %1.wav").arg(i, 3, 10, QLatin1Char('0'));
        ASSERT_TRUE(QFile::copy(QString::fromStdString(tiny), inputPath(names.last())));
    }

    // An audio profile: the cheapest real conversion there is.
    const ProfileEntry* profile = findProfile("WAVE Sound (WAV)");
    ASSERT_NE(profile, nullptr);
    // The wanted values come from the profile itself. std::stoi throws on an empty string, so the
    // profile must set both properties.
    const int wantedRate = std::stoi(settingOf(*profile, ProfileProperty::AudioSamples));
    const int wantedChannels = std::stoi(settingOf(*profile, ProfileProperty::AudioChannels));

    auto w = openWindow();
    queue(*w, names);
    w->Combo1->setCurrentText(QString::fromStdString(profile->name));
    // A combo box that isn't editable ignores a text it doesn't have, so this catches a profile
    // missing from the list.
    ASSERT_EQ(w->Combo1->currentText().toStdString(), profile->name);

    QElapsedTimer clock;
    clock.start();
    w->imgConvert_Click();
    bool failed = false;
    ASSERT_TRUE(tickUntilBatchEnds(*w, failed, 600000));
    const qint64 elapsed = clock.elapsed();
    // Recorded before the results are checked, so the measurement is kept even if a check below
    // fails.
    RecordProperty("batch_ms", int(elapsed));
    std::printf("[ measured ] %d files in %.1f s, %.0f ms a file\n", kFiles, elapsed / 1000.0,
                double(elapsed) / kFiles);

    EXPECT_FALSE(failed);
    EXPECT_EQ(w->Label9->text(), "Done");
    EXPECT_TRUE(idleLook(*w));
    // The test selects no row itself; the batch has to leave the last one, 199, selected.
    EXPECT_EQ(w->selectedPosition(), kFiles - 1);
    EXPECT_EQ(w->lblPath->text(), inputFolder());

    const QDir output(w->txtOutput->text());
    QStringList outputs;
    for (const QString& name : names)
        outputs << name + QString::fromStdString(profile->extension);
    // The whole folder is compared, hidden files included, so a leftover partial file fails as
    // surely as a missing output. The extension is added to the full source name.
    EXPECT_EQ(output.entryList(QDir::Files | QDir::Hidden, QDir::Name), outputs);
    for (const QString& name : outputs) {
        const WaveFile wave = readWave(output.filePath(name).toStdString());
        ASSERT_TRUE(wave.ok) << name.toStdString();
        EXPECT_EQ(wave.format, 1) << name.toStdString(); // integer PCM
        EXPECT_EQ(wave.bitsPerSample, 16) << name.toStdString();
        EXPECT_EQ(wave.sampleRate, wantedRate) << name.toStdString();
        EXPECT_EQ(wave.channels, wantedChannels) << name.toStdString();
        // The tolerance accepts 0.15 to 0.25 s, which leaves room for resampling but not for an
        // empty or doubled clip.
        EXPECT_NEAR(wave.duration, kSeconds, 0.05) << name.toStdString();
    }
    // FFmpeg's own reading of the first and the last.
    for (const QString& name : {outputs.first(), outputs.last()}) {
        // A second reader, independent of readWave, confirms the container, the codec and the
        // absence of video.
        const Probe p = probe(output.filePath(name).toStdString());
        ASSERT_TRUE(p.ok) << name.toStdString();
        EXPECT_EQ(p.formatName, "wav");
        EXPECT_TRUE(p.video.empty());
        ASSERT_EQ(p.audio.size(), 1u);
        EXPECT_EQ(p.audio[0].codec, "pcm_s16le");
        EXPECT_EQ(p.audio[0].sampleRate, wantedRate);
        EXPECT_EQ(p.audio[0].channels, wantedChannels);
        EXPECT_NEAR(p.duration, kSeconds, 0.05);
    }
}
