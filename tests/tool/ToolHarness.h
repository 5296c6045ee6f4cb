#pragma once

#include <map>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

// Helpers for running the real tool and the real FFmpeg from tests.

struct ProcessResult {
    int exitCode = -1;  // -1 when a signal ended the process
    std::string output; // standard output and standard error together
};

// Runs a program (absolute path, no shell) with standard output and error on
// one pipe, as the converter does. extraEnvironment entries ("NAME=value")
// replace those of the test's environment.
ProcessResult runProgram(const std::vector<std::string>& argv,
                         const std::vector<std::string>& extraEnvironment = {});

// A started process in its own process group, output on a pipe.
struct StartedProcess {
    pid_t pid = -1;
    int outputFd = -1;
};
StartedProcess startProgram(const std::vector<std::string>& argv);
// Reads the rest of the output and reaps the process.
ProcessResult finishProgram(StartedProcess& process);

// Runs a program whose output pipe has no reader from the start, like a tool
// left running after the converter exited. Returns the exit code.
int runWithBrokenOutput(const std::vector<std::string>& argv);

// The built tool; with REELSHIFT_WINDOWS_TOOL set, that Windows build of it
// instead (a Linux path), which runProgram() and startProgram() then run
// through REELSHIFT_WINDOWS_RUNNER (by default "wine").
std::string toolPath();
// A path as the tool under test names it: a Windows tool reaches the Linux
// file system as drive Z:.
std::string toolSidePath(const std::string& path);

// The installed ffmpeg and ffprobe (absolute paths, found on PATH).
std::string ffmpegPath();
std::string ffprobePath();
// Another program on PATH; empty when there is none.
std::string programPath(const std::string& name);

// A fresh folder, removed with its content when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }
    // Names of the entries, hidden ones included, sorted.
    std::vector<std::string> entries() const;

private:
    std::string m_path;
};

// Names of the entries of a folder, hidden ones included, sorted; empty when
// it cannot be listed.
std::vector<std::string> entriesOf(const std::string& folder);

// A folder that refuses new files, made at `own` when permissions can do it.
// Taking away the write permission does not stop root; a folder of /sys, where
// nobody may create a file, serves then. Empty when there is none.
std::string unwritableFolder(const std::string& own);

// Test clips, made once with FFmpeg's generators and kept in the build tree.
enum class Clip {
    VideoAndAudio, // 400x300, 25 fps, MPEG-4 + PCM 44100 Hz mono, 1.5 s, .avi
    Interlaced,    // 352x288, 25 fps interlaced MPEG-2 + MP2 48000 Hz stereo, 1.5 s, .mpg
    AudioOnly,     // PCM 22050 Hz stereo, 2 s, .wav
    // A phone clip: 320x240 H.264 marked as turned a quarter (shown 240x320),
    // AAC 44100 Hz stereo, 1.5 s, .mp4, with the tags of kPhoneClipTags, a
    // creation time (kPhoneClipCreated) and a cover picture (96x96 JPEG).
    Phone
};
// The tags the phone clip carries, as ffprobe names them, with their values.
extern const std::vector<std::pair<std::string, std::string>> kPhoneClipTags;
extern const char* const kPhoneClipCreated;
std::string clipPath(Clip clip);
double clipDuration(Clip clip);

// A source a bash recipe makes, once, in the build tree: the recipe finds
// FFmpeg in $ffmpeg and writes $out (which names the file, extension
// included); the name must be unique to the recipe.
std::string madeSource(const std::string& name, const std::string& recipe);

// What FFmpeg decodes from a file: the seconds of its first sound stream
// (counted from that sound's own start), and how far its first picture
// stream goes; negative where it has none.
struct Decoded {
    double soundSeconds = -1.0;
    double pictureSeconds = -1.0;
};
Decoded decodedLength(const std::string& path);

struct ProbedStream {
    std::string codec;
    int width = 0;
    int height = 0;
    std::string frameRate;   // r_frame_rate
    std::string sampleAspect;
    int sampleRate = 0;
    int channels = 0;
    int rotation = 0; // of the display matrix, 0 without one
};

struct Probe {
    bool ok = false;
    std::string formatName;
    std::string majorBrand;
    double duration = 0.0;
    std::vector<ProbedStream> video;  // pictures attached to the sound not counted
    std::vector<ProbedStream> covers; // those pictures
    std::vector<ProbedStream> audio;
    std::map<std::string, std::string> tags; // the file's own, names in lower case
    int otherStreams = 0;
};
Probe probe(const std::string& path);

// Decodes every stream in full; empty when FFmpeg reported nothing.
std::string decodeErrors(const std::string& path);

std::string readWholeFile(const std::string& path);
void writeWholeFile(const std::string& path, const std::string& content);

// Lines of a text, without their ends.
std::vector<std::string> linesOf(const std::string& text);
