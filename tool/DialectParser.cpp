/*
 * Turns the argument list into a DialectOptions, or throws ToolError with ExitBadArguments. Two
 * tables tie option names to members of DialectOptions, one for options with a value and one for
 * switches, so the loop in parseDialect fills fields without naming them. The same tables show it
 * where a value is missing, since a known option name is not taken as a table option's value.
 * Values stay text and are not checked here.
 */
#include "DialectParser.h"

#include "ToolError.h"

#include <cstddef>
#include <map>

namespace {

using Member = std::string DialectOptions::*;

const std::map<std::string, Member>& valueOptions()
{
    // Built once and returned by reference: parseDialect calls this separately for find() and for
    // end(), and those iterators can be compared only because both come from the same map.
    static const std::map<std::string, Member> options = {
        {"-b", &DialectOptions::videoBitrate},
        {"-r", &DialectOptions::frameRate},
        {"-s", &DialectOptions::size},
        {"-vcodec", &DialectOptions::videoCodec},
        {"-vtag", &DialectOptions::videoTag},
        {"-aspect", &DialectOptions::aspect},
        {"-bt", &DialectOptions::bitrateTolerance},
        {"-f", &DialectOptions::format},
        {"-target", &DialectOptions::target},
        {"-bufsize", &DialectOptions::bufferSize},
        {"-g", &DialectOptions::gopSize},
        {"-qscale", &DialectOptions::quantiser},
        {"-maxrate", &DialectOptions::maxRate},
        {"-acodec", &DialectOptions::audioCodec},
        {"-atag", &DialectOptions::audioTag},
        {"-ab", &DialectOptions::audioBitrate},
        {"-ar", &DialectOptions::sampleRate},
        {"-ac", &DialectOptions::channels},
    };
    return options;
}

const std::map<std::string, bool DialectOptions::*>& switchOptions()
{
    static const std::map<std::string, bool DialectOptions::*> options = {
        {"-y", &DialectOptions::overwrite},
        {"-deinterlace", &DialectOptions::deinterlace},
        {"-sameq", &DialectOptions::sameQuality},
        {"-fullcheck", &DialectOptions::fullCheck},
        {"-keepdate", &DialectOptions::keepDate},
    };
    return options;
}

} // namespace

// Matches whole names only, so "-5" is no option name and can stand as a value.
bool isDialectOptionName(const std::string& argument)
{
    return argument == "-i" || valueOptions().count(argument) || switchOptions().count(argument);
}

DialectOptions parseDialect(const std::vector<std::string>& arguments)
{
    // Also guards what follows: on an empty list back() would be undefined and size() - 1 would
    // wrap round.
    if (arguments.size() < 2)
        throw ToolError(ExitBadArguments, "usage: avcodec.dll -i SOURCE [options] DESTINATION");

    DialectOptions options;
    options.destination = arguments.back();
    if (isDialectOptionName(options.destination))
        throw ToolError(ExitBadArguments, "no destination file given");

    bool sourceGiven = false;
    const std::size_t end = arguments.size() - 1; // the destination is not an option
    for (std::size_t i = 0; i < end; ++i) {
        const std::string& token = arguments[i];
        if (token == "-i") {
            // Keeps the destination from serving as the source: for "-i out.avi", end is 1 and i +
            // 1 is 1, so this throws.
            if (i + 1 >= end)
                throw ToolError(ExitBadArguments, "no source file given after -i");
            options.source = arguments[++i];
            sourceGiven = true;
            continue;
        }
        if (auto s = switchOptions().find(token); s != switchOptions().end()) {
            options.*(s->second) = true;
            continue;
        }
        // With "-i a.avi -b -r 25 out.avi", end is 5: -b meets -r and is left empty, then -r takes
        // "25" and the loop skips it. A repeated option overwrites the earlier value, or clears it
        // when the repeat has none.
        if (auto v = valueOptions().find(token); v != valueOptions().end()) {
            // A blank value splits into nothing: the option then stands alone.
            if (i + 1 < end && !isDialectOptionName(arguments[i + 1]))
                options.*(v->second) = arguments[++i];
            else
                (options.*(v->second)).clear();
            continue;
        }
        if (!token.empty() && token[0] == '-')
            throw ToolError(ExitBadArguments, "unknown option " + token);
        throw ToolError(ExitBadArguments, "unexpected argument '" + token + "'");
    }

    if (!sourceGiven || options.source.empty())
        throw ToolError(ExitBadArguments, "no source file given");
    if (options.destination.empty())
        throw ToolError(ExitBadArguments, "no destination file given");
    return options;
}
