/*
 * Gathers bytes across feed() calls and hands on each line that is not empty.
 */
#include "LineSplitter.h"

void LineSplitter::feed(const char* data, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i) {
        const char c = data[i];
        if (c == '\n' || c == '\r') {
            // After "\r\n" the "\n" finds nothing pending and is skipped.
            if (!m_pending.empty())
                m_onLine(m_pending);
            m_pending.clear();
        } else if (m_pending.size() < 4096) {
            // Bytes past 4096 in a line are dropped.
            m_pending += c;
        }
    }
}

void LineSplitter::finish()
{
    if (!m_pending.empty())
        m_onLine(m_pending);
    m_pending.clear();
}
