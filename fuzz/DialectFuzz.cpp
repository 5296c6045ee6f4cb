// The tool's option dialect and its translation into FFmpeg's arguments: any
// argument list is either refused (ToolError) or gives an argument list in
// which the source and the output are exactly "file:" + the name given, every
// other argument is an option FFmpeg reads with its value, and so no name or
// value can be taken for another file, an option or a protocol.
#include "FuzzCheck.h"

#include "Conversion.h"
#include "DialectParser.h"
#include "ToolError.h"
#include "Translation.h"

#include "platform/TemporaryName.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>

namespace {

// The output options the translation may write, and whether each takes a value.
const std::map<std::string, bool>& outputOptions()
{
    static const std::map<std::string, bool> options = {
        {"-vn", false}, {"-an", false}, {"-sn", false}, {"-dn", false},
        {"-map", true}, {"-c:v", true}, {"-c:a", true}, {"-pix_fmt", true}, {"-vf", true}, {"-af", true},
        {"-r", true}, {"-q:v", true}, {"-crf", true}, {"-b:v", true}, {"-b:a", true}, {"-maxrate", true},
        {"-bufsize", true}, {"-bt", true}, {"-g", true}, {"-aspect", true}, {"-tag:v", true}, {"-tag:a", true},
        {"-ar", true}, {"-ac", true}, {"-f", true}, {"-target", true}, {"-map_metadata", true},
        {"-disposition:v", true},
    };
    return options;
}

bool isPlainNumber(const std::string& text)
{
    static const std::regex number(R"(\d+(\.\d+)?|\.\d+|\d+\.)");
    return std::regex_match(text, number);
}

void checkValue(const DialectOptions& o, const std::string& option, const std::string& value)
{
    if (option == "-vf") {
        static const std::regex chain(R"((yadif=deint=interlaced)?(,?scale=[1-9]\d*:[1-9]\d*,setsar=1)?)");
        FUZZ_CHECK(!value.empty() && std::regex_match(value, chain));
    } else if (option == "-q:v" && !o.quantiser.empty()) {
        // Clamped to 1..31 as a number, whatever its size.
        const double asked = std::round(std::strtod(o.quantiser.c_str(), nullptr));
        FUZZ_CHECK(value == std::to_string(static_cast<int>(std::clamp(asked, 1.0, 31.0))));
    } else if (option == "-crf" && !o.quantiser.empty()) {
        const double asked = std::round(std::strtod(o.quantiser.c_str(), nullptr));
        FUZZ_CHECK(value == std::to_string(static_cast<int>(std::clamp(asked, 0.0, 51.0))));
    } else if (option == "-bufsize" && isPlainNumber(o.bufferSize)) {
        // kByte to bits, the whole number written out.
        FUZZ_CHECK(!value.empty() && value.find_first_not_of("0123456789") == std::string::npos);
        const double asked = std::strtod(o.bufferSize.c_str(), nullptr) * 8.0 * 1024.0;
        const double given = std::strtod(value.c_str(), nullptr);
        FUZZ_CHECK(std::fabs(given - asked) <= 1.0 + asked * 1e-12);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> arguments = fuzz::texts(data, size);
    DialectOptions options;
    OutputPlan plan;
    try {
        options = parseDialect(arguments);
        plan = planOutput(options);
    } catch (const ToolError&) {
        return 0;
    }
    FUZZ_CHECK(!options.source.empty() && !options.destination.empty());
    FUZZ_CHECK(translateOutputOptions(options) == plan.options);

    const std::size_t nameStart = platform::fileNameStart(options.destination);
    const std::string output = options.destination.substr(0, nameStart)
        + platform::temporaryName(options.destination.substr(nameStart), 12345, "XXXXXX");
    const std::vector<std::string> args = ffmpegArguments(options.source, ffmpegOutputOptions(plan), output);

    // The fixed head, the input, then options up to the output.
    const auto input = std::find(args.begin(), args.end(), "-i");
    FUZZ_CHECK(input != args.end() && input + 1 != args.end());
    FUZZ_CHECK(std::count(args.begin(), input, "-y") == 1);
    FUZZ_CHECK(*(input + 1) == "file:" + options.source);
    FUZZ_CHECK(args.back() == "file:" + output);
    for (auto it = input + 2; it + 1 < args.end(); ++it) {
        const auto known = outputOptions().find(*it);
        if (known == outputOptions().end()) {
            std::fprintf(stderr, "not an option FFmpeg reads as one: '%s'\n", it->c_str());
            FUZZ_CHECK(!"an argument FFmpeg would take for an output file");
        }
        if (!known->second)
            continue;
        FUZZ_CHECK(it + 2 < args.end()); // a value, and still the output after it
        ++it;
        checkValue(options, known->first, *it);
    }
    return 0;
}
