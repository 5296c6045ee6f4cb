// The window converting real clips with the real conversion tool and FFmpeg:
// one batch per profile family, every output probed against what its profile
// asks for; how each entry of a batch ended, as the queue and the panel tell.
#include "MainWindowFixture.h"

#include "ToolHarness.h"
#include "support/ChildProcesses.h"

#include "profiles/ProfileHost.h"
#include "profiles/ProfileTable.h"
#include "batch/BatchOutputNames.h"
#include "ui/main/OptionButton.h"
#include "ui/marks/QueueMarkDelegate.h"

#include <QComboBox>
#include <QDateTime>
#include <QMenu>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QtTest/QTest>

#include <optional>
#include <sys/stat.h>

namespace {

// What an output should hold, as the converter's settings say it; an empty
// value leaves the choice to the tool (the container's codec) or the source.
struct Wanted {
    // Written with its dot, as in ".avi", because it is both matched against kContainers and
    // appended to the source name.
    std::string extension;
    std::string videoSize;
    std::string frameRate;
    std::string videoCodec;
    std::string audioCodec;
    std::string audioSamples;
    std::string audioChannels;
};

// Picks out the settings a probe can be held against. If a property is listed twice, the later
// value wins; a property with no field in Wanted is passed over and so is not checked.
Wanted wantedOf(const std::string& extension, const std::vector<ProfileAssignment>& settings)
{
    Wanted wanted;
    wanted.extension = extension;
    for (const ProfileAssignment& a : settings) {
        switch (a.property) {
        case ProfileProperty::VideoSize: wanted.videoSize = a.value; break;
        case ProfileProperty::VideoFrameRate: wanted.frameRate = a.value; break;
        case ProfileProperty::VideoCodec: wanted.videoCodec = a.value; break;
        case ProfileProperty::AudioCodec: wanted.audioCodec = a.value; break;
        case ProfileProperty::AudioSamples: wanted.audioSamples = a.value; break;
        case ProfileProperty::AudioChannels: wanted.audioChannels = a.value; break;
        default: break;
        }
    }
    return wanted;
}

// The custom controls as a user sets them; the expectation is read from the
// same values, not from the window.
Wanted wantedOf(const CustomValues& custom)
{
    Wanted wanted;
    wanted.extension = custom.extension;
    wanted.videoSize = custom.videoSize;
    wanted.frameRate = custom.frameRate;
    wanted.videoCodec = custom.videoCodec;
    wanted.audioCodec = custom.audioCodec;
    wanted.audioSamples = custom.audioSamples;
    // The channel count as text, like the other settings. Mono is looked at first, and with
    // neither set the value stays empty, which means the source's own count.
    wanted.audioChannels = custom.mono ? "1" : custom.stereo ? "2" : "";
    return wanted;
}

// How ffprobe names what the tool writes into a container, and the codecs the
// tool picks there when the settings name none.
struct Container {
    const char* extension;
    // Compared as a whole with ffprobe's format name, which for MP4 is the full list of the family
    // and not just "mp4".
    const char* format;
    // True where a video stream of the source is expected to be dropped.
    bool audioOnly;
    const char* videoCodec;
    const char* audioCodec;
};

// Holds the extensions that the profiles in these tests write. A profile with another extension
// needs a row here, or containerOf finds nothing and its test stops at the null check.
const Container kContainers[] = {
    {".avi", "avi", false, "mpeg4", "mp3"},
    {".mp3", "mp3", true, "", "mp3"},
    {".mp4", "mov,mp4,m4a,3gp,3g2,mj2", false, "h264", "aac"},
};

const Container* containerOf(const std::string& extension)
{
    for (const Container& c : kContainers) {
        if (extension == c.extension)
            return &c;
    }
    return nullptr;
}

// ffprobe's name for what the tool encodes when asked for a codec.
std::string probedCodec(const std::string& asked)
{
    if (asked == "xvid")
        return "mpeg4"; // libxvid writes MPEG-4 part 2
    // Other codecs have the same name on both sides, so aac stays aac.
    return asked;
}

// ffprobe's r_frame_rate for a rate the tool was given.
std::string probedRate(const std::string& asked)
{
    // This rate is really a fraction, 30000/1001. The line below suits whole rates only: 15
    // becomes 15/1, while another fractional rate would need a case of its own.
    if (asked == "29.97")
        return "30000/1001";
    return asked + "/1";
}

struct Size {
    int width = 0;
    int height = 0;
};

// Reads "176x144" as 176 and 144. Text of another form leaves zeros, which match no real video
// stream, so a bad setting shows up as a failed check.
Size sizeOf(const std::string& text)
{
    Size size;
    std::sscanf(text.c_str(), "%dx%d", &size.width, &size.height);
    return size;
}

// When custom is set, the test works the window's controls with those values and expects the same;
// otherwise the expectation comes from the profile table.
struct Family {
    const char* name;
    const char* profile;
    std::optional<CustomValues> custom;
};

// The video codec differs from the h264 that the tool picks for .mp4 by itself, so a setting lost
// between the controls and the tool shows in the probe. The bit rates are set too, but Wanted has
// no field for them.
CustomValues customMp4()
{
    CustomValues v;
    v.extension = ".mp4";
    v.videoCodec = "mpeg4";
    v.videoBitrate = "500";
    v.frameRate = "15";
    v.videoSize = "176x144";
    v.audioCodec = "aac";
    v.audioBitrate = "64";
    v.audioSamples = "22050";
    v.mono = true;
    return v;
}

const Family kFamilies[] = {
    {"audio", "MP3 Sound (MP3)", std::nullopt},
    {"MPEG-4 AVI", "AVI (MPEG4-XviD-Compatible)", std::nullopt},
    {"H.264", "Sony PSP (PSP AVC)", std::nullopt},
    {"custom", kCustomProfileName, customMp4()},
};

// The order counts: queue rows, probed sources and expected outputs are all matched to this list
// by index.
const Clip kClips[] = {Clip::VideoAndAudio, Clip::Interlaced, Clip::AudioOnly};

QString nameOf(Clip clip)
{
    return QFileInfo(QString::fromStdString(clipPath(clip))).fileName();
}

// Picks an entry of the combo box's list, as a click in its popup does.
::testing::AssertionResult pick(QComboBox* box, const std::string& text)
{
    // Looking the text up first turns a missing entry into a failure that names it, instead of a
    // batch run with whatever was selected before.
    const int index = box->findText(QString::fromStdString(text));
    if (index < 0)
        return ::testing::AssertionFailure() << text << " is not in the list";
    box->setCurrentIndex(index);
    return ::testing::AssertionSuccess();
}

// Probes an output of the clip against what its profile asks for and what
// the source holds.
void expectOutputAsWanted(const std::string& path, Clip clip, const Probe& source, const Wanted& wanted,
                          const Container& container)
{
    SCOPED_TRACE(path);
    const Probe got = probe(path);
    // An ASSERT in here ends only this function, so the caller goes on to the next clip; the trace
    // above tells which output was at fault.
    ASSERT_TRUE(got.ok);
    EXPECT_EQ(got.formatName, container.format);
    // Encoders work in whole frames and may pad the ends, so the duration may differ by up to a
    // quarter of a second.
    EXPECT_NEAR(got.duration, clipDuration(clip), 0.25);
    EXPECT_EQ(got.otherStreams, 0);

    // Video is expected only when the container takes it and the source has it: the sound-only
    // clip gives an AVI without a video stream.
    if (container.audioOnly || source.video.empty()) {
        EXPECT_TRUE(got.video.empty());
    } else {
        ASSERT_EQ(got.video.size(), 1u);
        const ProbedStream& v = got.video[0];
        // A codec named by the settings is translated to ffprobe's name; with none named, the
        // container's usual codec is expected. Size and rate below fall back to the source
        // instead.
        EXPECT_EQ(v.codec, wanted.videoCodec.empty() ? container.videoCodec : probedCodec(wanted.videoCodec));
        const Size size = wanted.videoSize.empty() ? Size{source.video[0].width, source.video[0].height}
                                                   : sizeOf(wanted.videoSize);
        EXPECT_EQ(v.width, size.width);
        EXPECT_EQ(v.height, size.height);
        EXPECT_EQ(v.frameRate, wanted.frameRate.empty() ? source.video[0].frameRate : probedRate(wanted.frameRate));
    }

    // Exactly one sound stream is expected. The source needs one as well, because its first stream
    // supplies the sample rate and channels that the settings leave open.
    ASSERT_EQ(got.audio.size(), 1u);
    const ProbedStream& a = got.audio[0];
    EXPECT_EQ(a.codec, wanted.audioCodec.empty() ? container.audioCodec : probedCodec(wanted.audioCodec));
    EXPECT_EQ(a.sampleRate, wanted.audioSamples.empty() ? source.audio[0].sampleRate : std::stoi(wanted.audioSamples));
    EXPECT_EQ(a.channels, wanted.audioChannels.empty() ? source.audio[0].channels : std::stoi(wanted.audioChannels));
}

// Replaces the combo box's text by typing.
void type(QComboBox* box, const std::string& text)
{
    // Goes through key events, so the box reacts as it does to a user, and the text need not be in
    // its list, unlike with pick. The box must be editable, or it has no line edit.
    box->lineEdit()->selectAll();
    QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
    QTest::keyClicks(box->lineEdit(), QString::fromStdString(text));
}

} // namespace

using EndToEndTest = MainWindowTest;

TEST_F(EndToEndTest, EachProfileFamilyConvertsTheWholeQueue)
{
    if (ffmpegPath().empty() || ffprobePath().empty())
        GTEST_SKIP() << "ffmpeg is not installed";
    folder.installTool(REAL_TOOL_PATH);
    QDir().mkpath(inputFolder());
    QStringList names;
    std::vector<Probe> sources;
    for (Clip clip : kClips) {
        names << nameOf(clip);
        ASSERT_TRUE(QFile::copy(QString::fromStdString(clipPath(clip)), inputPath(names.last())));
        // Each source is probed once, before any batch, and the result serves for every family.
        sources.push_back(probe(clipPath(clip)));
        ASSERT_TRUE(sources.back().ok);
    }

    // One window and one queue serve all the families, so this also covers changing the profile
    // between batches with the entries left in place.
    auto w = openWindow();
    queue(*w, names);
    const QDir output(w->txtOutput->text());

    for (const Family& family : kFamilies) {
        SCOPED_TRACE(family.name);
        ASSERT_TRUE(pick(w->Combo1, family.profile));
        Wanted wanted;
        if (family.custom) {
            const CustomValues& v = *family.custom;
            // The controls follow the profile at the window's next Timer2 tick.
            ASSERT_TRUE(waitFor([&] { return w->Combo2->isEnabled(); }));
            ASSERT_TRUE(pick(w->Combo9, v.extension));
            ASSERT_TRUE(pick(w->Combo2, v.videoCodec));
            type(w->Combo3, v.videoBitrate);
            type(w->Combo7, v.frameRate);
            ASSERT_TRUE(pick(w->Combo8, v.videoSize));
            ASSERT_TRUE(pick(w->Combo4, v.audioCodec));
            ASSERT_TRUE(pick(w->Combo5, v.audioBitrate));
            ASSERT_TRUE(pick(w->Combo6, v.audioSamples));
            (v.mono ? w->Option1 : w->Option2)->click();
            wanted = wantedOf(v);
        } else {
            // A built-in profile's expectation is read from the same table the program has, so a
            // misspelled profile name stops here.
            const ProfileEntry* entry = findProfile(family.profile);
            ASSERT_NE(entry, nullptr);
            wanted = wantedOf(entry->extension, entry->settings);
        }
        const Container* container = containerOf(wanted.extension);
        ASSERT_NE(container, nullptr) << wanted.extension;

        w->imgConvert_Click();
        EXPECT_TRUE(convertingLook(*w));
        bool failed = false;
        ASSERT_TRUE(tickUntilBatchEnds(*w, failed, 120000));
        EXPECT_FALSE(failed);
        EXPECT_EQ(w->Label9->text(), "Done");
        EXPECT_TRUE(idleLook(*w));
        // The selection follows the entry being converted and stays on the last one, with the path
        // list on the same row.
        const int last = int(names.size()) - 1;
        EXPECT_EQ(w->selectedPosition(), last);
        EXPECT_EQ(w->lstPath->currentRow(), last);

        QStringList outputs;
        for (const QString& name : names)
            outputs << name + QString::fromStdString(wanted.extension);
        // Nothing else: no temporary file of the tool is left behind.
        QStringList sortedOutputs = outputs;
        // Sorted in a copy, because outputs must keep the order of kClips for the probes below,
        // while the folder listing comes sorted by name.
        sortedOutputs.sort();
        EXPECT_EQ(output.entryList(QDir::Files | QDir::Hidden, QDir::Name), sortedOutputs);

        for (std::size_t i = 0; i < std::size(kClips); ++i)
            expectOutputAsWanted(output.filePath(outputs[int(i)]).toStdString(), kClips[i], sources[i], wanted,
                                 *container);
        // The next family starts from an empty folder, so a file it fails to
        // write cannot pass on the strength of this one.
        for (const QString& name : outputs)
            QFile::remove(output.filePath(name));
    }
}

TEST_F(EndToEndTest, TwoAtATimeConvertTheWholeQueueAndTwoSourcesOfOneNameKeepTheirOwnOutputs)
{
    if (ffmpegPath().empty() || ffprobePath().empty())
        GTEST_SKIP() << "ffmpeg is not installed";
    folder.installTool(REAL_TOOL_PATH);
    const QString again = inputFolder() + "/again";
    QDir().mkpath(again);
    // The three clips, then the first one again from another folder.
    std::vector<Clip> clips(std::begin(kClips), std::end(kClips));
    // The fourth entry has the name of the first but lies in another folder, so both would claim
    // the same output name.
    clips.push_back(kClips[0]);
    std::vector<Probe> sources;
    auto w = openWindow();
    for (std::size_t i = 0; i < clips.size(); ++i) {
        const QString name = nameOf(clips[i]);
        const QString dir = i < std::size(kClips) ? inputFolder() : again;
        ASSERT_TRUE(QFile::copy(QString::fromStdString(clipPath(clips[i])), dir + "/" + name));
        sources.push_back(probe(clipPath(clips[i])));
        ASSERT_TRUE(sources.back().ok);
        // Added with its folder given, since the fourth entry does not lie in the input folder.
        w->AddQueueEntry(dir, name);
    }
    const char* profile = "AVI (MPEG4-XviD-Compatible)";
    ASSERT_TRUE(pick(w->Combo1, profile));
    const ProfileEntry* entry = findProfile(profile);
    ASSERT_NE(entry, nullptr);
    const Wanted wanted = wantedOf(entry->extension, entry->settings);
    const Container* container = containerOf(wanted.extension);
    ASSERT_NE(container, nullptr);
    w->setSimultaneousConversions(2);
    // A row chosen by the user must still be selected after the batch: with two running at once
    // the selection does not follow the conversions, as it does with one.
    w->lstFilename->setCurrentRow(2);

    w->imgConvert_Click();
    // Both conversions start within the click itself, before any tick.
    EXPECT_EQ(w->runningConversions(), 2);
    ASSERT_TRUE(tickUntil(*w, [&] { return !w->batchRunning(); }, 120000));
    EXPECT_EQ(w->Label9->text(), "Done");
    EXPECT_TRUE(idleLook(*w));
    EXPECT_EQ(w->selectedPosition(), 2);
    // The time varies and is left out of the comparison. With nothing skipped, the line has no
    // skipped count either.
    EXPECT_TRUE(w->lblSummary->text().startsWith("Last batch: 4 converted, 0 failed, 0 stopped in "))
        << w->lblSummary->text().toStdString();

    const QString extension = QString::fromStdString(wanted.extension);
    QStringList outputs;
    for (std::size_t i = 0; i < std::size(kClips); ++i)
        outputs << nameOf(clips[i]) + extension;
    // The first entry keeps the plain name and the fourth gets the number 2. Its tool tip must
    // give that name, as it is not the one the source suggests.
    outputs << BatchOutputNames::numbered(nameOf(clips.back()), extension, 2);
    EXPECT_TRUE(QueueMarkDelegate::toolTipOf(w->lstFilename->model()->index(3, 0)).contains(outputs.last()));
    const QDir output(w->txtOutput->text());
    QStringList sortedOutputs = outputs;
    sortedOutputs.sort();
    // Nothing else: no temporary file of the tool is left behind.
    EXPECT_EQ(output.entryList(QDir::Files | QDir::Hidden, QDir::Name), sortedOutputs);
    for (std::size_t i = 0; i < clips.size(); ++i) {
        EXPECT_EQ(markAt(*w, int(i)), QueueMark::Converted);
        expectOutputAsWanted(output.filePath(outputs[int(i)]).toStdString(), clips[i], sources[i], wanted, *container);
    }
}

TEST_F(EndToEndTest, TwoAtATimeARemovedRunningEntryAndStopLeaveNoFile)
{
    if (ffmpegPath().empty())
        GTEST_SKIP() << "ffmpeg is not installed";
    folder.installTool(REAL_TOOL_PATH);
    QDir().mkpath(inputFolder());
    // Nobody ever writes to them: FFmpeg waits on each until it is stopped.
    for (const char* name : {"one.wav", "two.wav", "three.wav"})
        ASSERT_EQ(::mkfifo(inputPath(name).toLocal8Bit().constData(), 0644), 0);

    auto w = openWindow();
    ASSERT_TRUE(pick(w->Combo1, "MP3 Sound (MP3)"));
    w->setSimultaneousConversions(2);
    // Two of the three start at once and hang on their pipes, so three.wav can start only when one
    // of them is taken away.
    queue(*w, {"one.wav", "two.wav", "three.wav"});
    const QDir output(w->txtOutput->text());
    // The tool's temporary file for the entry, once it is there.
    auto partOf = [&](const QString& name) {
        // The temporary name begins with a dot, as in .one.wav.part-*, so it is listed only when
        // hidden files are asked for.
        return !output.entryList({"." + name + ".part-*"}, QDir::Files | QDir::Hidden).isEmpty();
    };
    w->imgConvert_Click();
    ASSERT_EQ(w->runningConversions(), 2);
    // Both temporary files must exist before anything is removed, or the later check that they are
    // gone would prove nothing.
    ASSERT_TRUE(waitFor([&] { return partOf("one.wav") && partOf("two.wav"); }));

    w->lstFilename->setCurrentRow(0);
    w->imgRemove_Click();
    // Removing row 0 moves the others up: two.wav is now row 0 and three.wav row 1. So this waits
    // for three.wav to take the freed place.
    ASSERT_TRUE(tickUntil(*w, [&] { return markAt(*w, 1) == QueueMark::Running && partOf("three.wav"); }, 60000))
        << "three.wav follows";
    EXPECT_FALSE(partOf("one.wav"));
    w->imgStop_Click();
    ASSERT_TRUE(tickUntil(*w, [&] { return !w->batchRunning(); }, 60000));
    EXPECT_EQ(markAt(*w, 0), QueueMark::Stopped);
    EXPECT_EQ(markAt(*w, 1), QueueMark::Stopped);
    // A process still on its way out could still have its file in the folder, so the listing waits
    // until the children have ended.
    ASSERT_TRUE(waitUntilChildrenEnded());
    EXPECT_EQ(QDir(w->txtOutput->text()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(EndToEndTest, ConvertsAClipAndReportsAMissingOneAsFailed)
{
    if (ffmpegPath().empty())
        GTEST_SKIP() << "ffmpeg is not installed";
    folder.installTool(REAL_TOOL_PATH);

    QDir().mkpath(inputFolder());
    ASSERT_TRUE(QFile::copy(QString::fromStdString(clipPath(Clip::VideoAndAudio)), inputPath("clip.avi")));

    auto w = openWindow();
    // The second entry names a file that is not in the input folder; it is queued all the same and
    // has to fail when its turn comes.
    queue(*w, {"clip.avi", "missing.avi"});
    w->Combo1->setCurrentText("MP3 Sound (MP3)");
    w->imgConvert_Click();

    // The selection moves to row 1 when the first entry has ended, and until the second ends the
    // label still tells the first one's result. Checking later would find "Failed" instead.
    ASSERT_TRUE(tickUntil(*w, [&] { return w->selectedPosition() == 1; }));
    EXPECT_EQ(w->Label9->text(), "Done");
    // The field's text ends with a separator, so the name is appended directly.
    const QFileInfo output(w->txtOutput->text() + "clip.avi.mp3");
    EXPECT_TRUE(output.isFile());
    EXPECT_GT(output.size(), 0);

    ASSERT_TRUE(tickUntil(*w, [&] { return !w->Timer1->isActive(); }));
    EXPECT_EQ(w->Label9->text(), "Failed");
    EXPECT_TRUE(idleLook(*w));
    EXPECT_FALSE(QFileInfo::exists(w->txtOutput->text() + "missing.avi.mp3"));
}

// Tools > "Keep the Source's File Date": off by default, and then an output is
// dated when it was made; on, one at a time and several at once, each output
// carries its source's modification time. Kept with the settings.
TEST_F(EndToEndTest, KeepTheSourcesFileDate)
{
    if (ffmpegPath().empty())
        GTEST_SKIP() << "ffmpeg is not installed";
    folder.installTool(REAL_TOOL_PATH);
    QDir().mkpath(inputFolder());
    // Years back and in whole seconds, so it cannot be mistaken for the time of conversion and no
    // fraction of a second can be lost on the way. UTC keeps the local time zone out of it.
    const QDateTime sourceDate(QDate(2019, 7, 14), QTime(9, 30, 15), Qt::UTC);
    for (const QString name : {"a.wav", "b.wav", "c.wav"}) {
        ASSERT_TRUE(QFile::copy(QString::fromStdString(clipPath(Clip::AudioOnly)), inputPath(name)));
        QFile source(inputPath(name));
        // The date is set after copying and on an open file, as setFileTime needs an open one.
        ASSERT_TRUE(source.open(QIODevice::ReadWrite));
        ASSERT_TRUE(source.setFileTime(sourceDate, QFileDevice::FileModificationTime));
    }
    const auto outputDate = [](const frmMain& w, const QString& name) {
        return QFileInfo(w.txtOutput->text() + name + ".mp3").lastModified().toUTC();
    };
    {
        auto w = openWindow();
        EXPECT_EQ(w->mmuKeepFileDate->text().remove('&'), "Keep the Source's File Date");
        EXPECT_TRUE(w->mmuTools->actions().contains(w->mmuKeepFileDate));
        EXPECT_TRUE(w->mmuKeepFileDate->isCheckable());
        EXPECT_FALSE(w->keepFileDate());
        ASSERT_TRUE(pick(w->Combo1, "MP3 Sound (MP3)"));
        queue(*w, {"a.wav"});
        w->imgConvert_Click();
        ASSERT_TRUE(tickUntil(*w, [&] { return !w->batchRunning(); }));
        EXPECT_EQ(markAt(*w, 0), QueueMark::Converted);
        // Ten minutes leave ample room for the conversion, while the source's date of 2019 lies
        // far outside.
        EXPECT_GT(outputDate(*w, "a.wav"), QDateTime::currentDateTimeUtc().addSecs(-600));

        w->mmuKeepFileDate->trigger();
        EXPECT_TRUE(w->keepFileDate());
        w->setSimultaneousConversions(2);
        // These two join a.wav, which is still in the queue, so the second batch converts all
        // three and a.wav's output, dated today by the first batch, must now carry the source's
        // date.
        queue(*w, {"b.wav", "c.wav"});
        w->imgConvert_Click();
        ASSERT_TRUE(tickUntil(*w, [&] { return !w->batchRunning(); }));
        for (const QString name : {"a.wav", "b.wav", "c.wav"})
            EXPECT_EQ(outputDate(*w, name), sourceDate) << name.toStdString();
        w->close();
    }
    // The stored text is checked as well as the window that reads it, so a change in how the
    // setting is written does not go unnoticed.
    EXPECT_EQ(store()->value("KeepSourceFileDate").toString(), "True");
    EXPECT_TRUE(openWindow()->keepFileDate());
}

TEST_F(EndToEndTest, MarksAndSummaryTellHowAGoodAFailingAndAStoppedEntryEnded)
{
    if (ffmpegPath().empty())
        GTEST_SKIP() << "ffmpeg is not installed";
    folder.installTool(REAL_TOOL_PATH);
    QDir().mkpath(inputFolder());
    ASSERT_TRUE(QFile::copy(QString::fromStdString(clipPath(Clip::AudioOnly)), inputPath("good.wav")));
    // An ordinary text file, which exists but holds nothing FFmpeg can decode, so it fails through
    // the tool and not for want of a file.
    writeWholeFile(inputPath("notes.txt").toStdString(), "Shopping list\n- milk\n- bread\n");
    // Nobody ever writes to it: FFmpeg waits on it until Stop.
    ASSERT_EQ(::mkfifo(inputPath("stalled.wav").toLocal8Bit().constData(), 0644), 0);

    auto w = openWindow();
    ASSERT_TRUE(pick(w->Combo1, "MP3 Sound (MP3)"));
    queue(*w, {"good.wav", "notes.txt", "stalled.wav"});
    w->imgConvert_Click();
    // With one conversion at a time, reaching row 2 means that the first two entries have ended,
    // one well and one badly, and that the stalled one is running.
    ASSERT_TRUE(tickUntil(*w, [&] { return w->selectedPosition() == 2; }, 120000));
    EXPECT_EQ(markAt(*w, 2), QueueMark::Running);
    EXPECT_FALSE(w->prgFile->isHidden());
    EXPECT_EQ(w->lblFileCount->text(), "File 3 of 3");
    w->imgStop_Click();
    ASSERT_TRUE(tickUntil(*w, [&] { return !w->Timer1->isActive(); }, 120000));

    EXPECT_EQ(markAt(*w, 0), QueueMark::Converted);
    EXPECT_EQ(markAt(*w, 1), QueueMark::Failed);
    EXPECT_EQ(markAt(*w, 2), QueueMark::Stopped);
    EXPECT_EQ(w->Label9->text(), "Stopped");
    EXPECT_TRUE(w->prgFile->isHidden());
    // Only the minutes are fixed here, as the seconds depend on the machine.
    EXPECT_TRUE(w->lblSummary->text().startsWith("Last batch: 1 converted, 1 failed, 1 stopped in 0:"))
        << w->lblSummary->text().toStdString();

    // The tool's own words, not how it ended.
    const QString reason = reasonAt(*w, 1);
    // The reason has to come from what the tool printed. The tool tip gives it bare, while the
    // label under the queue puts "Failed: " before it.
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_FALSE(reason.startsWith("The conversion tool")) << reason.toStdString();
    EXPECT_EQ(QueueMarkDelegate::toolTipOf(w->lstFilename->model()->index(1, 0)), reason);
    w->lstFilename->setCurrentRow(1);
    EXPECT_FALSE(w->lblReason->isHidden());
    EXPECT_EQ(w->lblReason->text(), "Failed: " + reason);

    ASSERT_TRUE(waitUntilChildrenEnded());
    // Hidden files are listed too, so a temporary file left by the failed or the stopped entry
    // would show up beside the one good output.
    EXPECT_EQ(QDir(w->txtOutput->text()).entryList(QDir::Files | QDir::Hidden), QStringList{"good.wav.mp3"});
}
