// The estimated output size against the real one, over every built-in
// profile, on clips made with FFmpeg's generators: a table for
// bench/README.md, and the figures the estimate is built on (the containers'
// share over the streams' bits, the bits per pixel at "-sameq"'s quality).
#include "filedetails/OutputEstimate.h"

#include "ProfileCommand.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// True only for a normal exit with code 0. The output is also filled when the program ends with an
// error, which lets the caller print what it said.
bool run(const QString& program, const QStringList& args, QByteArray* output = nullptr)
{
    QProcess process;
    // Puts standard error into the same stream, so one readAll returns both the results and the
    // messages.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    // False when the program did not start or is still running after 600,000 ms, ten minutes; the
    // output is then left as it was. QProcess kills a program still running when it is destroyed.
    if (!process.waitForFinished(600000))
        return false;
    if (output)
        *output = process.readAll();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

struct SourceClip {
    // Printed in the table, and its beginning also decides the source file's extension.
    const char* name;
    QStringList recipe; // ffmpeg's arguments before the output
};

} // namespace

// Makes each clip, probes it once, then converts it with every built-in profile and sets the
// estimate from the probe beside the size of the file written.
int main()
{
    QTemporaryDir folder;
    const QString tool = QStringLiteral(REAL_TOOL_PATH);
    // Moving pictures (testsrc2 scrolls and changes), a natural-looking
    // picture (mandelbrot zooms) and a sound alone.
    const SourceClip clips[] = {
        {"testsrc2 640x480 25 fps + tone, 10 s",
         {"-f", "lavfi", "-i", "testsrc2=s=640x480:r=25:d=10", "-f", "lavfi", "-i", "sine=f=440:d=10:r=44100", "-c:v",
          "mpeg4", "-q:v", "2", "-c:a", "pcm_s16le", "-ac", "2"}},
        {"mandelbrot 320x240 25 fps + noise, 10 s",
         {"-f", "lavfi", "-i", "mandelbrot=s=320x240:r=25", "-f", "lavfi", "-i", "anoisesrc=d=10:r=44100:a=0.1",
          "-t", "10", "-c:v", "mpeg4", "-q:v", "2", "-c:a", "pcm_s16le", "-ac", "2"}},
        {"tone 44100 Hz stereo, 30 s", {"-f", "lavfi", "-i", "sine=f=440:d=30:r=44100", "-ac", "2"}},
    };
    std::printf("| Clip | Profile | Estimated | Real | Ratio |\n|---|---|---:|---:|---:|\n");
    // Kept apart because the two kinds of estimate rest on different grounds, and one summary
    // would blur how far each is off.
    std::vector<double> bitrateRatios;
    std::vector<double> qualityRatios;
    int index = 0;
    for (const SourceClip& clip : clips) {
        // strstr returning the name itself means the name starts with that text. The sources
        // become clip0.avi, clip1.avi and clip2.wav, and FFmpeg chooses the container by the
        // extension.
        const QString source = folder.filePath(QStringLiteral("clip%1%2").arg(index++).arg(
            QString::fromLatin1(std::strstr(clip.name, "tone 44100") == clip.name ? ".wav" : ".avi")));
        // A missing source ends the whole run, as every row for the clip depends on it; a failed
        // conversion further down costs only its own row.
        if (!run(QStringLiteral("ffmpeg"),
                 QStringList{"-nostdin", "-v", "error", "-y"} + clip.recipe + QStringList{source})) {
            std::printf("could not make %s\n", clip.name);
            return 1;
        }
        QByteArray probed;
        const bool read = run(tool, {QStringLiteral("-probe"), source}, &probed);
        const MediaDetails details = MediaDetails::fromProbe(probed, read);
        for (const ProfileEntry& profile : profileTable()) {
            if (profile.custom)
                continue;
            const QString output = folder.filePath(QStringLiteral("out") + QString::fromStdString(profile.extension));
            // Profiles with the same extension share this name, so a file left by the previous one
            // must not be there to be measured.
            QFile::remove(output);
            QStringList args;
            const std::vector<std::string> command
                = profileCommand(profile, source.toStdString(), output.toStdString());
            // Starts at 1 to leave out the command's program name, since run takes the tool's path
            // separately.
            for (std::size_t i = 1; i < command.size(); ++i)
                args << QString::fromStdString(command[i]);
            QByteArray said;
            if (!run(tool, args, &said)) {
                // Line breaks in the tool's message become spaces, or they would split the table
                // row.
                std::printf("| %s | %s | | failed: %s | |\n", clip.name, profile.name.c_str(),
                            said.trimmed().replace('\n', ' ').constData());
                continue;
            }
            const OutputEstimate estimate = estimateOutput(details, profile, CustomProfile());
            const double real = double(QFileInfo(output).size());
            // Above 1 the estimate is too large: 1,100,000 bytes against a real 1,000,000 give
            // 1.10, printed as 1100 kB and 1000 kB.
            const double ratio = double(estimate.bytes) / real;
            (estimate.fromQuality ? qualityRatios : bitrateRatios).push_back(ratio);
            std::printf("| %s | %s | %s%.0f kB | %.0f kB | %.2f |\n", clip.name, profile.name.c_str(),
                        estimate.fromQuality ? "about " : "", estimate.bytes / 1000.0, real / 1000.0, ratio);
            std::fflush(stdout);
        }
    }
    const auto summary = [](const char* what, std::vector<double> ratios) {
        if (ratios.empty())
            return;
        // Sorted for the smallest, middle and largest; with an even count the upper middle is
        // taken, so 4 ratios give the third.
        std::sort(ratios.begin(), ratios.end());
        // Averaging logarithms weighs being twice too large and half too small alike: 2.0 and 0.5
        // give 1.00, where a plain mean gives 1.25. It needs ratios above 0, as a single 0 pulls
        // the result to 0.
        double logSum = 0;
        for (double r : ratios)
            logSum += std::log(r);
        std::printf("%s: %zu outputs, ratio min %.2f, median %.2f, max %.2f, geometric mean %.2f\n", what, ratios.size(),
                    ratios.front(), ratios[ratios.size() / 2], ratios.back(), std::exp(logSum / double(ratios.size())));
    };
    summary("bitrates x length", bitrateRatios);
    summary("from quality (about)", qualityRatios);
    return 0;
}
