/*
 * Compares what the command line asked for with what the plan holds and words a note for each
 * difference in sample rate or channel count. The plan's argument list is the source of truth, so
 * the notes follow what is really passed to FFmpeg.
 */
#include "WrittenOtherwise.h"

#include <algorithm>

namespace {

// The value after an option in FFmpeg's argument list; empty without one.
std::string valueAfter(const std::vector<std::string>& options, const char* option)
{
    const auto at = std::find(options.begin(), options.end(), option);
    // Guards against an option at the very end of the list, where at[1] would lie outside it.
    return at == options.end() || at + 1 == options.end() ? std::string() : at[1];
}

} // namespace

std::vector<std::string> writtenOtherwise(const DialectOptions& options, const OutputPlan& plan)
{
    std::vector<std::string> notes;
    const std::string rate = valueAfter(plan.options, "-ar");
    // Compared as text. Without a requested rate there is nothing to differ from, so no note is
    // made.
    if (!options.sampleRate.empty() && !rate.empty() && rate != options.sampleRate)
        notes.push_back("sound written at " + rate + " Hz instead of " + options.sampleRate
                        + " Hz: the file type plays " + options.sampleRate + " Hz at another speed");
    const std::string channels = valueAfter(plan.options, "-ac");
    // Asked for "2" and planned "1" gives the first note. The second covers a count the plan set
    // unasked.
    if (!channels.empty() && channels != options.channels && !options.channels.empty())
        notes.push_back("sound written with " + channels + (channels == "1" ? " channel" : " channels")
                        + " instead of " + options.channels + ": the file type reads it back so");
    else if (!channels.empty() && options.channels.empty())
        notes.push_back("sound written with " + channels + (channels == "1" ? " channel" : " channels")
                        + ": the file type reads it back so");
    return notes;
}
