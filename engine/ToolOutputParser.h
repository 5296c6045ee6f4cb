#pragma once

#include <cstddef>
#include <deque>
#include <string>

// Picks the tool's status lines out of its output as it arrives, in pieces of
// any size: the latest "progress N" (N the whole percentage), the reason of
// an "error: REASON" line, the reason of a "problem: REASON" line (a
// conversion that put its file in place with problems, such as a source
// cut off) and the text of the "log: TEXT" lines, the last
// kMaxLogLines of them, each cut at kMaxLogLineBytes. Every other line is
// ignored. Only whole lines count
// (the end of the output ends the last one), so a line cut between two reads is
// never taken by halves. What is kept of one line is bounded: an over-long
// reason is cut, an over-long progress line is no figure.
class ToolOutputParser {
public:
    static constexpr std::size_t kMaxLineBytes = 4096;
    // A chatty tool cannot make a run's log grow without end: it is kept
    // with the queue, for every entry.
    static constexpr std::size_t kMaxLogLines = 300;
    static constexpr std::size_t kMaxLogLineBytes = 1024;

    void reset();
    void feed(const char* data, std::size_t size);
    // The output has ended: an unfinished last line is taken as it is.
    void finish();

    // The latest figure, 0 to 100; -1 while the tool has given none.
    int progress() const { return m_progress; }
    // The latest reason; empty while the tool has given none.
    const std::string& reason() const { return m_reason; }
    // The latest problem; empty while the tool has told none.
    const std::string& problem() const { return m_problem; }
    // The latest log lines, oldest first, and how many earlier ones were let go.
    const std::deque<std::string>& log() const { return m_log; }
    std::size_t logLinesDropped() const { return m_logDropped; }

private:
    void takeLine();
    void takeLogLine();
    void takeReason(std::string& reason, std::size_t prefixLength);

    std::string m_line;
    bool m_lineCut = false;
    int m_progress = -1;
    std::string m_reason;
    std::string m_problem;
    std::deque<std::string> m_log;
    std::size_t m_logDropped = 0;
};
