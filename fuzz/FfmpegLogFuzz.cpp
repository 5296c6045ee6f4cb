// FFmpeg's log and progress output as the tool reads them: cut into lines the
// same way whatever pieces the pipe hands over, and whatever the lines say,
// the duration is unknown or a finite number of seconds and every percentage
// the tool reports lies between 0 and 100.
#include "FuzzCheck.h"

#include "FfmpegLog.h"
#include "LineSplitter.h"
#include "ProgressFeed.h"
#include "ProgressReporter.h"

#include <chrono>
#include <cmath>

namespace {

std::vector<std::string> lines(const char* data, std::size_t size, std::size_t piece)
{
    std::vector<std::string> lines;
    LineSplitter splitter([&](const std::string& line) { lines.push_back(line); });
    for (std::size_t at = 0; at < size; at += piece)
        splitter.feed(data + at, std::min(piece, size - at));
    splitter.finish();
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    // The first byte: the size of the pieces the pipe hands over.
    const std::size_t piece = data[0] + 1u;
    const char* text = reinterpret_cast<const char*>(data + 1);
    --size;

    const std::vector<std::string> whole = lines(text, size, size + 1);
    FUZZ_CHECK(lines(text, size, piece) == whole);
    FUZZ_CHECK(lines(text, size, 1) == whole);

    FfmpegLog log;
    ProgressFeed feed;
    ProgressReporter reporter;
    ProgressReporter::Clock::time_point now;
    for (const std::string& line : whole) {
        FUZZ_CHECK(!line.empty() && line.size() <= 4096);
        FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos);
        log.addLine(line);
        feed.addLine(line);
        const double duration = log.durationSeconds();
        FUZZ_CHECK(duration < 0.0 || std::isfinite(duration));
        FUZZ_CHECK(feed.outputMicroseconds() >= 0);
        now += std::chrono::seconds(2);
        if (const auto percent = reporter.update(feed.outputMicroseconds(), duration, now))
            FUZZ_CHECK(*percent >= 0 && *percent <= 100);
    }
    FUZZ_CHECK(log.failureReason().size() <= 300);
    FUZZ_CHECK(log.inputAudioStreams() >= 0 && log.inputVideoStreams() >= 0);
    log.hasErrorFrom("mp3");
    log.hasErrorAbout("file:/tmp/a.mp3");
    log.hasErrorMentioning("file:/tmp/a.mp3");
    return 0;
}
