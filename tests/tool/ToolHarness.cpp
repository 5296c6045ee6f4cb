/*
 * Runs programs for the tests and makes and inspects the media files they work on. Every program
 * goes through spawnWithPipe, which joins its output and errors in one pipe; finishProgram then
 * collects the text and the exit status, and runProgram does both steps in one call. A process
 * from startProgram must be handed to finishProgram, which closes the pipe and reaps the child.
 * Source clips are made by FFmpeg on first use and kept in CLIP_DIR, which test processes share,
 * so each new file is built under a private name and renamed into place. Two environment variables
 * switch the tool under test to a Windows build started through a runner.
 */
#include "ToolHarness.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <poll.h>
#include <sstream>
#include <spawn.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The map is keyed by the text before "=", so an entry in extra replaces the inherited one instead
// of standing beside it: "PATH=/tmp/x" leaves a single PATH. The result comes out sorted by name.
std::vector<std::string> mergedEnvironment(const std::vector<std::string>& extra)
{
    std::map<std::string, std::string> values;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        values[entry.substr(0, entry.find('='))] = entry;
    }
    for (const std::string& entry : extra)
        values[entry.substr(0, entry.find('='))] = entry;
    std::vector<std::string> merged;
    for (const auto& value : values)
        merged.push_back(value.second);
    return merged;
}

// A Windows build of the tool under test, with the program that runs it
// (Wine): the tool's path and the files it is given are then Windows paths.
const char* windowsTool()
{
    return std::getenv("REELSHIFT_WINDOWS_TOOL");
}

// Wine shows the root of the file system as drive Z:, so "/tmp/a.avi" becomes "Z:\tmp\a.avi".
std::string windowsPath(const std::string& path)
{
    std::string converted = "Z:" + path;
    std::replace(converted.begin(), converted.end(), '/', '\\');
    return converted;
}

// Starts argv[0] with no input and with both output streams in one pipe. The caller owns the
// returned pid and read end. With ownGroup the child leads a new process group, so a signal to
// -pid also reaches the programs it starts. Throws when the pipe or the process cannot be made,
// with nothing left open.
StartedProcess spawnWithPipe(std::vector<std::string> argv, const std::vector<std::string>& extraEnvironment,
                             bool ownGroup)
{
    // The comparison is with the exact string from toolPath(), so FFmpeg, FFprobe and the shell
    // still start directly when the tool is a Windows build. This must come before args is filled,
    // because args points into the strings of argv.
    if (windowsTool() && !argv.empty() && argv.front() == toolPath()) {
        const char* runner = std::getenv("REELSHIFT_WINDOWS_RUNNER");
        argv.insert(argv.begin(), runner ? runner : "wine");
    }
    int fds[2];
    // Close-on-exec keeps both pipe ends out of the child, and the copies made below as 1 and 2 do
    // not inherit the flag. A child that kept the read end would never see its output pipe break.
    if (pipe2(fds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // env holds pointers into these strings, so the vector has to live until posix_spawn has
    // returned.
    const std::vector<std::string> environment = mergedEnvironment(extraEnvironment);
    std::vector<char*> env;
    for (const std::string& e : environment)
        env.push_back(const_cast<char*>(e.c_str()));
    env.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Reading from /dev/null gives an immediate end of input, so a program that asks a question
    // cannot hang the test.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (ownGroup) {
        // Group 0 means a group whose number is the child's own pid.
        posix_spawnattr_setpgroup(&attributes, 0);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    }
    pid_t pid = -1;
    const int result = posix_spawn(&pid, argv[0].c_str(), &actions, &attributes, args.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // The parent must drop its copy of the write end, or reading would never reach the end of the
    // output.
    close(fds[1]);
    // posix_spawn returns the error number itself, which is why strerror gets result and not
    // errno.
    if (result != 0) {
        close(fds[0]);
        throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(result));
    }
    return {pid, fds[0]};
}

std::string findOnPath(const std::string& name)
{
    const std::string found = programPath(name);
    if (found.empty())
        throw std::runtime_error(name + " not found on PATH");
    return found;
}

void runOrThrow(const std::vector<std::string>& argv)
{
    const ProcessResult result = runProgram(argv);
    if (result.exitCode != 0)
        throw std::runtime_error("failed: " + argv[0] + ": " + result.output);
}

double toDouble(const std::string& text)
{
    return std::strtod(text.c_str(), nullptr);
}

} // namespace

StartedProcess startProgram(const std::vector<std::string>& argv)
{
    return spawnWithPipe(argv, {}, true);
}

// Reads until the output ends or the process has ended, whichever is first,
// then takes what is left in the pipe. Not simply until the end of the
// output: under Wine, a background program (the desktop process) that Wine
// starts on behalf of a Windows program inherits its output and can hold the
// pipe open for half a minute after the program itself has ended.
ProcessResult finishProgram(StartedProcess& process)
{
    ProcessResult result;
    char buffer[4096];
    int status = 0;
    bool reaped = false;
    // Reads one chunk and returns true, or returns false at the end of the output. It blocks while
    // the pipe is empty, until the descriptor is made non-blocking below; from then on an empty
    // pipe also gives false.
    const auto readSome = [&]() {
        for (;;) {
            const ssize_t got = read(process.outputFd, buffer, sizeof buffer);
            if (got > 0) {
                result.output.append(buffer, static_cast<std::size_t>(got));
                return true;
            }
            if (got < 0 && errno == EINTR)
                continue;
            return false; // end of output, or nothing more for now
        }
    };
    for (;;) {
        pollfd ready{process.outputFd, POLLIN, 0};
        const int polled = poll(&ready, 1, 100);
        // A closed pipe wakes poll as well; the read then returns nothing and the loop ends.
        if (polled > 0 && !readSome())
            break;
        if (polled < 0 && errno != EINTR)
            break;
        // The process is checked only after 100 ms without output, so a program that is still
        // writing is read first.
        if (polled == 0 && waitpid(process.pid, &status, WNOHANG) == process.pid) {
            reaped = true;
            // Whatever the process wrote is in the pipe now.
            fcntl(process.outputFd, F_SETFL, fcntl(process.outputFd, F_GETFL) | O_NONBLOCK);
            // Non-blocking reads end once the pipe is empty, even if a background program still
            // holds the write end.
            while (readSome()) {
            }
            break;
        }
    }
    close(process.outputFd);
    process.outputFd = -1;
    // Reached unreaped when the output ended first: a program may close its output and go on
    // running, so this waits for its real end. A wait cut short by a signal is repeated.
    while (!reaped && waitpid(process.pid, &status, 0) < 0 && errno == EINTR) {
    }
    process.pid = -1;
    // A process killed by a signal has no exit status and is reported as -1, which no normal exit
    // can give.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

ProcessResult runProgram(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnvironment)
{
    StartedProcess process = spawnWithPipe(argv, extraEnvironment, false);
    return finishProgram(process);
}

int runWithBrokenOutput(const std::vector<std::string>& argv)
{
    StartedProcess process = spawnWithPipe(argv, {}, false);
    // With the read end gone, the program's first write meets a broken pipe. Nothing is collected,
    // so only the exit status is left to return.
    close(process.outputFd);
    int status = 0;
    while (waitpid(process.pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Returns the first executable match in PATH order, or an empty string when there is none. Empty
// entries, which a shell would take as the current folder, are skipped.
std::string programPath(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::stringstream entries(path ? path : "/usr/bin:/bin");
    std::string entry;
    while (std::getline(entries, entry, ':')) {
        const std::string candidate = entry + "/" + name;
        if (!entry.empty() && access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::string();
}

std::string toolPath()
{
    if (const char* tool = windowsTool())
        return windowsPath(tool);
    return TOOL_PATH;
}

std::string toolSidePath(const std::string& path)
{
    return windowsTool() ? windowsPath(path) : path;
}

std::string ffmpegPath()
{
    // Looked up once per process. If the search throws, the static stays unset and the next call
    // searches again.
    static const std::string path = findOnPath("ffmpeg");
    return path;
}

std::string ffprobePath()
{
    static const std::string path = findOnPath("ffprobe");
    return path;
}

TempFolder::TempFolder()
{
    // mkdtemp writes the unique letters over the X's in place, so the string itself becomes the
    // folder's path.
    std::string pattern = std::filesystem::temp_directory_path().string() + "/tooltest-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

TempFolder::~TempFolder()
{
    // The error_code form is used because a removal that fails must not throw out of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::vector<std::string> TempFolder::entries() const
{
    return entriesOf(m_path);
}

namespace {

// Really creates a file and deletes it again, since the permission bits alone do not tell: root
// can write where they forbid it.
bool canCreateFileIn(const std::string& folder)
{
    std::string pattern = folder + "/.probe-XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(pattern.c_str());
    return true;
}

} // namespace

// Returns a folder that refuses new files, or an empty string when none is found. Mode 0555 is
// enough for an ordinary user, and own is then left in that mode. For root it has no effect, so
// own gets 0755 back and the kernel's /sys folders are tried.
std::string unwritableFolder(const std::string& own)
{
    ::mkdir(own.c_str(), 0755);
    ::chmod(own.c_str(), 0555);
    if (!canCreateFileIn(own))
        return own;
    ::chmod(own.c_str(), 0755);
    for (const char* folder : {"/sys/kernel", "/sys"}) {
        struct stat info {};
        if (::stat(folder, &info) == 0 && S_ISDIR(info.st_mode) && !canCreateFileIn(folder))
            return folder;
    }
    return {};
}

// Sorted because the order of a directory listing is unspecified and tests compare whole lists. A
// folder that cannot be opened gives an empty list.
std::vector<std::string> entriesOf(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

const std::vector<std::pair<std::string, std::string>> kPhoneClipTags = {
    {"title", "Beach walk"}, {"artist", "Ann Example"}, {"album", "Summer 2021"},
    {"track", "7"},          {"date", "2021"},          {"comment", "Shot on a phone"},
};
const char* const kPhoneClipCreated = "2021-06-05T14:03:02.000000Z";

// Returns the path of a ready clip, making it first if needed. Each recipe names its format with
// -f because the file is written under a name ending like ".tmp1234", from which FFmpeg could not
// tell the format.
std::string clipPath(Clip clip)
{
    const std::string folder = CLIP_DIR;
    std::filesystem::create_directories(folder);
    std::string name;
    std::vector<std::string> args = {ffmpegPath(), "-nostdin", "-v", "error", "-y"};
    switch (clip) {
    case Clip::VideoAndAudio:
        name = "video-audio.avi";
        args.insert(args.end(), {"-f", "lavfi", "-i", "testsrc=size=400x300:rate=25:duration=1.5",
                                 "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=1.5",
                                 "-c:v", "mpeg4", "-q:v", "3", "-c:a", "pcm_s16le", "-ac", "1", "-f", "avi"});
        break;
    case Clip::Interlaced:
        name = "interlaced.mpg";
        args.insert(args.end(), {"-f", "lavfi", "-i", "testsrc=size=352x288:rate=25:duration=1.5",
                                 "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=1.5",
                                 "-vf", "setfield=tff", "-c:v", "mpeg2video", "-flags", "+ilme+ildct", "-top", "1",
                                 "-q:v", "3", "-c:a", "mp2", "-ac", "2", "-f", "mpeg"});
        break;
    case Clip::AudioOnly:
        name = "audio.wav";
        // 22050 samples of 2 channels and 2 bytes for 2 seconds make 176400 bytes of sound; the
        // small-disk test relies on this being more than the room it leaves.
        args.insert(args.end(), {"-f", "lavfi", "-i", "sine=frequency=330:sample_rate=22050:duration=2",
                                 "-ac", "2", "-c:a", "pcm_s16le", "-f", "wav"});
        break;
    case Clip::Phone:
        name = "phone.mp4";
        // The third input is a single picture, mapped as a second video stream and marked
        // attached_pic, so probe() counts it as a cover and not as video.
        args.insert(args.end(), {"-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=1.5",
                                 "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=1.5",
                                 "-f", "lavfi", "-i", "testsrc=size=96x96:rate=1:duration=1",
                                 "-map", "0:v", "-map", "1:a", "-map", "2:v", "-c:v:0", "libx264", "-pix_fmt",
                                 "yuv420p", "-c:v:1", "mjpeg", "-frames:v:1", "1", "-disposition:v:1", "attached_pic",
                                 "-c:a", "aac", "-ac", "2", "-metadata", std::string("creation_time=") + kPhoneClipCreated});
        // Each tag travels as one argument, so the space in "title=Beach walk" needs no quoting.
        for (const auto& tag : kPhoneClipTags)
            args.insert(args.end(), {"-metadata", tag.first + "=" + tag.second});
        args.insert(args.end(), {"-f", "mp4"});
        break;
    }
    const std::string path = folder + "/" + name;
    // An existing clip is reused as it is, so a changed recipe takes effect only after the old
    // file is deleted.
    if (access(path.c_str(), R_OK) == 0)
        return path;
    // Several test processes may get here at once: each writes its own file
    // and renames it into place.
    const std::string partial = path + ".tmp" + std::to_string(getpid());
    args.push_back(partial);
    runOrThrow(args);
    if (clip == Clip::Phone) {
        // The turn as a phone marks it: FFmpeg writes the display matrix from
        // this tag only when it copies the picture.
        const std::string turned = partial + ".turned";
        // Without -map 0 FFmpeg would pick one stream of each type and drop the cover.
        runOrThrow({ffmpegPath(), "-nostdin", "-v", "error", "-y", "-i", partial, "-map", "0", "-c", "copy",
                    "-map_metadata", "0", "-metadata:s:v:0", "rotate=90", "-f", "mp4", turned});
        std::rename(turned.c_str(), partial.c_str());
    }
    // A rename within one folder replaces the name in a single step, so another process sees
    // either no clip or a finished one.
    std::rename(partial.c_str(), path.c_str());
    return path;
}

// Must agree with the duration= values in the recipes of clipPath().
double clipDuration(Clip clip)
{
    return clip == Clip::AudioOnly ? 2.0 : 1.5;
}

// Runs a bash recipe once and keeps its result under name. The recipe starts in a private folder,
// uses $ffmpeg unquoted so that it splits into the program and its options, and must write its
// result to $out. With -e the first failing command ends it.
std::string madeSource(const std::string& name, const std::string& recipe)
{
    const std::string folder = std::string(CLIP_DIR) + "/sources";
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/" + name;
    if (access(path.c_str(), R_OK) == 0)
        return path;
    // Several test processes may get here at once: each makes its own in a
    // folder of its own and renames it into place.
    const std::string own = folder + "/." + name + "." + std::to_string(getpid());
    std::filesystem::create_directories(own);
    const std::string made = own + "/" + name;
    const ProcessResult result = runProgram({"/bin/bash", "-e", "-c", "cd \"$1\"; " + recipe, "recipe", own},
                                            {"ffmpeg=" + ffmpegPath() + " -nostdin -v error -y", "out=" + made});
    // A recipe that exits with 0 but leaves no readable file has failed too.
    if (result.exitCode != 0 || access(made.c_str(), R_OK) != 0) {
        std::filesystem::remove_all(own);
        throw std::runtime_error("cannot make " + name + ": " + result.output);
    }
    std::rename(made.c_str(), path.c_str());
    // Removes whatever else the recipe left beside its result.
    std::filesystem::remove_all(own);
    return path;
}

Decoded decodedLength(const std::string& path)
{
    Decoded decoded;
    TempFolder folder;
    // The sound as 8000 Hz mono 16-bit samples: its length is the size.
    const std::string pcm = folder.file("sound.raw");
    // 8000 samples of 2 bytes are 16000 bytes per second, so 32000 bytes mean 2.0 seconds. Without
    // a sound stream the mapping fails and soundSeconds keeps its initial value.
    if (runProgram({ffmpegPath(), "-nostdin", "-v", "error", "-i", path, "-map", "0:a:0", "-ac", "1", "-ar", "8000",
                    "-f", "s16le", pcm}).exitCode == 0)
        decoded.soundSeconds = static_cast<double>(std::filesystem::file_size(pcm)) / 16000.0;
    // The capital V leaves out attached pictures, so a cover is not measured as the video.
    const ProcessResult pictures = runProgram({ffmpegPath(), "-nostdin", "-v", "error", "-nostats", "-i", path,
                                               "-map", "0:V:0", "-f", "null", "-progress", "pipe:1", "-"});
    for (const std::string& line : linesOf(pictures.output)) {
        // FFmpeg reports its progress repeatedly, and the last report wins. The value starts at
        // index 12, after "out_time_us="; one beginning with N is "N/A" and is skipped.
        // "out_time_us=1500000" gives 1.5 seconds.
        if (pictures.exitCode == 0 && line.rfind("out_time_us=", 0) == 0 && line.size() > 12 && line[12] != 'N')
            decoded.pictureSeconds = std::atof(line.c_str() + 12) / 1e6;
    }
    return decoded;
}

// Reads FFprobe's key=value lines, gathering the fields of a stream until its closing line. When
// FFprobe fails, the result is returned before ok is set.
Probe probe(const std::string& path)
{
    const ProcessResult result = runProgram({ffprobePath(), "-v", "error", "-show_entries",
                                             "format=format_name,duration:format_tags:"
                                             "stream=codec_type,codec_name,width,height,r_frame_rate,"
                                             "sample_aspect_ratio,sample_rate,channels:"
                                             "stream_disposition=attached_pic:stream_side_data=rotation",
                                             "-of", "default=noprint_wrappers=0", path});
    Probe probed;
    if (result.exitCode != 0)
        return probed;
    probed.ok = true;
    ProbedStream stream;
    std::string type;
    bool attached = false;
    bool inStream = false;
    for (const std::string& line : linesOf(result.output)) {
        const std::size_t eq = line.find('=');
        if (line == "[STREAM]")
            inStream = true;
        if (line == "[/STREAM]") {
            // Sorting waits for the closing line because the type and the attached_pic mark are
            // separate lines, and both must be known to tell a cover from a video.
            if (type == "video")
                (attached ? probed.covers : probed.video).push_back(stream);
            else if (type == "audio")
                probed.audio.push_back(stream);
            else
                ++probed.otherStreams;
            // Start afresh, or a field missing from the next stream would keep this one's value.
            // The emptied type also lets a later "duration" line count as the file's own.
            stream = ProbedStream();
            type.clear();
            attached = false;
            inStream = false;
            continue;
        }
        if (eq == std::string::npos)
            continue;
        const std::string key = line.substr(0, eq);
        // Split at the first "=", so a tag value may itself contain one.
        const std::string value = line.substr(eq + 1);
        if (key == "codec_type") type = value;
        else if (key == "codec_name") stream.codec = value;
        else if (key == "width") stream.width = std::atoi(value.c_str());
        else if (key == "height") stream.height = std::atoi(value.c_str());
        else if (key == "r_frame_rate") stream.frameRate = value;
        else if (key == "sample_aspect_ratio") stream.sampleAspect = value;
        else if (key == "sample_rate") stream.sampleRate = std::atoi(value.c_str());
        else if (key == "channels") stream.channels = std::atoi(value.c_str());
        else if (key == "format_name") probed.formatName = value;
        else if (key == "duration" && type.empty()) probed.duration = toDouble(value);
        else if (key == "rotation") stream.rotation = std::atoi(value.c_str());
        else if (key == "DISPOSITION:attached_pic") attached = value == "1";
        else if (key == "TAG:major_brand" && !inStream) probed.majorBrand = value;
        // Tags outside a stream block belong to the whole file. Their names are stored in lower
        // case, so a test finds "title" however the container spells it.
        if (key.rfind("TAG:", 0) == 0 && !inStream) {
            std::string name = key.substr(4);
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            probed.tags[name] = value;
        }
    }
    return probed;
}

// Decodes the whole file to nowhere and returns what FFmpeg complained about; an empty string
// means no complaint and exit status 0. A failure without any message is turned into text so that
// it cannot pass for success.
std::string decodeErrors(const std::string& path)
{
    const ProcessResult result = runProgram({ffmpegPath(), "-nostdin", "-v", "error", "-i", path, "-f", "null", "-"});
    if (result.exitCode != 0 && result.output.empty())
        return "ffmpeg exited with " + std::to_string(result.exitCode);
    return result.output;
}

// A file that cannot be opened reads as an empty string.
std::string readWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

void writeWholeFile(const std::string& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary);
    out << content;
}

// A final line break adds no empty line: "a\nb\n" gives two lines, which the tests that count
// lines depend on.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::stringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}
