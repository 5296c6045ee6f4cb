/*
 * Cuts the tool's output into lines and keeps what the known prefixes announce. feed gathers bytes
 * in m_line until a newline arrives, takeLine sorts the finished line by its prefix, and finish
 * hands over a last line that had no newline. m_lineCut travels with m_line and marks a line that
 * lost bytes to the size limit. One parser can serve several runs if reset comes before each.
 */
#include "ToolOutputParser.h"

#include <cstring>

namespace {

constexpr char kProgressPrefix[] = "progress ";
constexpr char kErrorPrefix[] = "error:";
constexpr char kLogPrefix[] = "log:";
constexpr char kProblemPrefix[] = "problem:";

bool startsWith(const std::string& text, const char* prefix)
{
    // compare clips the range to the text's length, so a text shorter than the prefix is simply
    // unequal.
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

std::string trimmed(const std::string& text, std::size_t from)
{
    const char* blanks = " \t";
    const std::size_t first = text.find_first_not_of(blanks, from);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// "0" to "100" and nothing else; -1 otherwise.
int percentOf(const std::string& text)
{
    // Three digits at most also keep value below 1000, so the sum cannot overflow.
    if (text.empty() || text.size() > 3)
        return -1;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value <= 100 ? value : -1;
}

// Drops a UTF-8 sequence that the cut left incomplete at the end.
void dropCutCharacter(std::string& text)
{
    std::size_t lead = text.size();
    // Looks at the last four bytes at most, the longest UTF-8 sequence; if all are continuation
    // bytes, the text stays as it is.
    while (lead > 0 && text.size() - lead < 4) {
        --lead;
        const auto byte = static_cast<unsigned char>(text[lead]);
        if ((byte & 0xC0) == 0x80)
            continue; // a continuation byte: the lead is further back
        std::size_t length = 1;
        if ((byte & 0xE0) == 0xC0)
            length = 2;
        else if ((byte & 0xF0) == 0xE0)
            length = 3;
        else if ((byte & 0xF8) == 0xF0)
            length = 4;
        // With E2 82 at the end, the lead E2 asks for three bytes and only two are there, so both
        // go.
        if (lead + length > text.size())
            text.resize(lead);
        return;
    }
}

} // namespace

void ToolOutputParser::reset()
{
    m_line.clear();
    m_lineCut = false;
    m_progress = -1;
    m_reason.clear();
    m_problem.clear();
    m_log.clear();
    m_logDropped = 0;
}

void ToolOutputParser::feed(const char* data, std::size_t size)
{
    const char* end = data + size;
    while (data < end) {
        const auto* newline = static_cast<const char*>(std::memchr(data, '\n', std::size_t(end - data)));
        const char* pieceEnd = newline ? newline : end;
        const std::size_t piece = std::size_t(pieceEnd - data);
        // m_line never grows past kMaxLineBytes, so this cannot wrap; once it is full, further
        // bytes are dropped until the newline.
        const std::size_t room = kMaxLineBytes - m_line.size();
        m_line.append(data, piece < room ? piece : room);
        if (piece > room)
            m_lineCut = true;
        if (!newline)
            return;
        takeLine();
        data = newline + 1;
    }
}

void ToolOutputParser::finish()
{
    if (!m_line.empty())
        takeLine();
}

void ToolOutputParser::takeLine()
{
    // In a cut line the last byte kept comes from the middle of the line, so a carriage return
    // there is not part of the line end.
    if (!m_lineCut && !m_line.empty() && m_line.back() == '\r')
        m_line.pop_back();

    if (startsWith(m_line, kProgressPrefix)) {
        // A cut line or a bad figure leaves the previous progress standing.
        const int percent = m_lineCut ? -1 : percentOf(trimmed(m_line, std::strlen(kProgressPrefix)));
        if (percent >= 0)
            m_progress = percent;
    } else if (startsWith(m_line, kErrorPrefix)) {
        takeReason(m_reason, std::strlen(kErrorPrefix));
    } else if (startsWith(m_line, kProblemPrefix)) {
        takeReason(m_problem, std::strlen(kProblemPrefix));
    } else if (startsWith(m_line, kLogPrefix)) {
        takeLogLine();
    }
    m_line.clear();
    m_lineCut = false;
}

void ToolOutputParser::takeReason(std::string& reason, std::size_t prefixLength)
{
    if (m_lineCut)
        dropCutCharacter(m_line);
    std::string text = trimmed(m_line, prefixLength);
    // A blank reason does not erase an earlier one.
    if (!text.empty())
        reason = m_lineCut ? text + "..." : std::move(text);
}

void ToolOutputParser::takeLogLine()
{
    bool cut = m_lineCut;
    if (m_line.size() > kMaxLogLineBytes) {
        m_line.resize(kMaxLogLineBytes);
        cut = true;
    }
    if (cut)
        dropCutCharacter(m_line);
    std::string text = trimmed(m_line, std::strlen(kLogPrefix));
    if (cut)
        text += "...";
    if (m_log.size() == kMaxLogLines) {
        m_log.pop_front();
        ++m_logDropped;
    }
    m_log.push_back(std::move(text));
}
