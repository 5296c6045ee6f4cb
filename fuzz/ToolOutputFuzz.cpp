// The tool's output as the converter reads it from the pipe: read in pieces of
// any size, cut anywhere (also exactly at the bound of a kept line), it gives
// what it gives read whole; the figure is one the tool can mean and a reason
// cut short is still whole characters.
#include "FuzzCheck.h"

#include "engine/ToolOutputParser.h"
#include "tests/support/Utf8Text.h"

#include <algorithm>
#include <cstring>

namespace {

struct Reading {
    int progress;
    std::string reason;
    bool operator==(const Reading& other) const { return progress == other.progress && reason == other.reason; }
};

Reading read(const char* data, std::size_t size, const std::vector<std::size_t>& cuts)
{
    ToolOutputParser parser;
    std::size_t from = 0;
    for (std::size_t cut : cuts) {
        cut = std::min(std::max(cut, from), size);
        parser.feed(data + from, cut - from);
        from = cut;
    }
    parser.feed(data + from, size - from);
    parser.finish();
    return {parser.progress(), parser.reason()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    // The first two bytes: where the one free cut falls.
    const std::size_t freeCut = (std::size_t(data[0]) << 8 | data[1]);
    const char* text = reinterpret_cast<const char*>(data + 2);
    size -= 2;

    const Reading whole = read(text, size, {});
    FUZZ_CHECK(whole.progress >= -1 && whole.progress <= 100);
    FUZZ_CHECK(whole.reason.size() <= ToolOutputParser::kMaxLineBytes + 3);
    if (isUtf8(std::string(text, size)))
        FUZZ_CHECK(isUtf8(whole.reason));

    FUZZ_CHECK(read(text, size, {freeCut}) == whole);
    // Around the bound of a kept line, counted from the start of each line.
    std::vector<std::size_t> atBound;
    for (std::size_t start = 0; start < size;) {
        atBound.push_back(start + ToolOutputParser::kMaxLineBytes);
        const void* end = std::memchr(text + start, '\n', size - start);
        start = end ? std::size_t(static_cast<const char*>(end) - text) + 1 : size;
    }
    for (std::size_t shift : {0, 1, 2}) {
        std::vector<std::size_t> cuts;
        for (std::size_t cut : atBound)
            cuts.push_back(cut - 1 + shift);
        std::sort(cuts.begin(), cuts.end());
        FUZZ_CHECK(read(text, size, cuts) == whole);
    }
    std::vector<std::size_t> everyByte;
    for (std::size_t at = 1; at < size; ++at)
        everyByte.push_back(at);
    FUZZ_CHECK(read(text, size, everyByte) == whole);
    return 0;
}
