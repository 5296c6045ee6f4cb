#include "SampleRates.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

namespace {

// The rates sources come with. Where an encoder takes any rate up to a
// limit, these stand for "any": a source at one of them keeps its rate.
const std::vector<int> commonRates = {
    5512, 6000, 7350, 8000, 11025, 12000, 16000, 18900, 22050, 24000, 32000, 37800, 44056, 44100, 47250, 48000,
    50000, 50400, 64000, 88200, 96000, 176400, 192000, 352800, 384000,
};

std::vector<int> commonRatesUpTo(int limit)
{
    std::vector<int> rates;
    std::copy_if(commonRates.begin(), commonRates.end(), std::back_inserter(rates),
                 [limit](int rate) { return rate <= limit; });
    return rates;
}

// Measured on FFmpeg 5.1: each encoder, and each encoder in each format the
// tool knows, written from sources at 5512 to 96000 Hz and read back.
const std::map<std::string, std::vector<int>>& encoderRates()
{
    static const std::map<std::string, std::vector<int>> rates = {
        {"wmav1", commonRatesUpTo(48000)}, // "sample rate is too high" above 48 kHz
        {"wmav2", commonRatesUpTo(48000)},
        {"adpcm_swf", {11025, 22050, 44100}},
        {"g726", {8000}},
    };
    return rates;
}

const std::map<std::pair<std::string, std::string>, std::vector<int>>& formatRates()
{
    static const std::vector<int> flashRates = {5512, 11025, 22050, 44100};
    static const std::map<std::pair<std::string, std::string>, std::vector<int>> rates = {
        // Flash video knows four rates (MP3 also 48 kHz, stored as 44.1 kHz);
        // PCM at another rate is read back at 5512 Hz, G.711 always at 8 kHz.
        {{"flv", "libmp3lame"}, {11025, 22050, 44100, 48000}},
        {{"flv", "pcm_s16le"}, flashRates},
        {{"flv", "pcm_u8"}, flashRates},
        {{"flv", "adpcm_swf"}, flashRates},
        {{"flv", "pcm_alaw"}, {8000}},
        {{"flv", "pcm_mulaw"}, {8000}},
        {{"swf", "libmp3lame"}, {11025, 22050, 44100}},
    };
    return rates;
}

// Rates a format writes without complaint whatever the encoder, some of which
// it then reads back as another (Flash video stores only four rate codes).
const std::map<std::string, std::vector<int>>& formatWrittenRates()
{
    static const std::map<std::string, std::vector<int>> rates = {
        {"flv", {5512, 8000, 11025, 16000, 22050, 44100}},
    };
    return rates;
}

// The lowest rate of the list that keeps all the sound asked for, else the highest.
int atLeast(const std::vector<int>& rates, int rate)
{
    const auto above = std::lower_bound(rates.begin(), rates.end(), rate);
    return above == rates.end() ? rates.back() : *above;
}

} // namespace

std::string fittedSampleRate(const std::string& asked, const std::string& audioEncoder, const std::string& muxer)
{
    const auto written = formatWrittenRates().find(muxer);
    if (written == formatWrittenRates().end())
        return asked;
    const std::vector<int> readBack = sampleRatesFor(audioEncoder, muxer);
    const int rate = std::atoi(asked.c_str());
    if (readBack.empty() || std::to_string(rate) != asked
        || std::find(written->second.begin(), written->second.end(), rate) == written->second.end()
        || std::find(readBack.begin(), readBack.end(), rate) != readBack.end())
        return asked;
    return std::to_string(atLeast(readBack, rate));
}

std::vector<int> sampleRatesFor(const std::string& audioEncoder, const std::string& muxer)
{
    const auto byEncoder = encoderRates().find(audioEncoder);
    const auto byFormat = formatRates().find({muxer, audioEncoder});
    if (byFormat == formatRates().end())
        return byEncoder == encoderRates().end() ? std::vector<int>() : byEncoder->second;
    if (byEncoder == encoderRates().end())
        return byFormat->second;
    std::vector<int> both;
    std::set_intersection(byEncoder->second.begin(), byEncoder->second.end(), byFormat->second.begin(),
                          byFormat->second.end(), std::back_inserter(both));
    return both;
}

std::vector<std::string> sampleRateOptions(const OutputPlan& plan)
{
    if (!plan.audio || plan.sampleRateFixed)
        return {};
    const std::vector<int> rates = sampleRatesFor(plan.audioEncoder, plan.muxer);
    if (rates.empty())
        return {};
    // FFmpeg picks the rate of the list nearest to the source's, as it does
    // for the rates an encoder names itself.
    std::string list;
    for (int rate : rates)
        list += (list.empty() ? "" : "|") + std::to_string(rate);
    return {"-af", "aformat=sample_rates=" + list};
}
