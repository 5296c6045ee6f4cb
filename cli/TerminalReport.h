/*
 * Keeps a block of progress lines at the bottom of the terminal. Each change sends one string that
 * erases the old block, adds any lasting text and draws the block again. The erasing relies on
 * m_drawn matching the rows on the screen, so it is updated only after the old block's erase
 * sequence has been built.
 */
#pragma once

#include "BatchReport.h"

#include "ConsoleText.h"

#include <QFileInfo>
#include <QMap>

#include <algorithm>

// A terminal: a line with a bar for each running file, kept below the lines
// of the files that have ended, redrawn in place.
class TerminalReport : public BatchReport {
public:
    void started(int index, const QString& source) override
    {
        m_running.insert(index, Running{QFileInfo(source).fileName(), -1});
        redraw();
    }
    void progress(int index, int percent) override
    {
        auto found = m_running.find(index);
        if (found == m_running.end() || found->percent == percent)
            return;
        found->percent = percent;
        redraw();
    }
    void ended(const EndedFile& file) override
    {
        // Removed first so that block() leaves the file out, while clearBlock() still counts its
        // row through m_drawn.
        m_running.remove(file.index);
        ConsoleText::out(clearBlock() + endedLine(file, true) + block());
        m_drawn = int(m_running.size());
    }
    void stopping() override
    {
        // The set of running files is unchanged here, so m_drawn stays right.
        ConsoleText::out(clearBlock() + BatchReport::tr("Stopping: every running file is being stopped.") + QLatin1Char('\n')
                         + block());
    }
    void finished(const BatchEnd& end) override
    {
        QString text = clearBlock();
        m_drawn = 0;
        if (end.notStarted > 0)
            text += notStartedLine(end.notStarted, true);
        ConsoleText::out(text + end.summary + QLatin1Char('\n'));
    }

private:
    struct Running {
        QString name;
        int percent;
    };

    void redraw()
    {
        ConsoleText::out(clearBlock() + block());
        m_drawn = int(m_running.size());
    }

    // Back to the first running line, and everything below it gone.
    QString clearBlock() const
    {
        // Needed because terminals take a count of 0 as 1, which would erase the line above.
        if (m_drawn == 0)
            return QString();
        // With three rows drawn: up three lines to the first column, then erase to the end of the
        // screen.
        return QStringLiteral("\x1b[%1F\x1b[J").arg(m_drawn);
    }

    QString block() const
    {
        // One column stays free so that a full line does not wrap and upset the row count.
        const int width = std::max(40, ConsoleText::columns()) - 1;
        const int barWidth = 20;
        QString text;
        for (const Running& file : m_running) {
            const int percent = std::clamp(file.percent, 0, 100);
            // 45 percent fills 45 * 20 / 100 = 9 of the 20 cells; an unknown percentage fills
            // none.
            const int filled = file.percent < 0 ? 0 : percent * barWidth / 100;
            QString line = QStringLiteral("%1 [%2%3] ")
                               .arg(file.percent < 0 ? QStringLiteral("   ?") : QStringLiteral("%1%").arg(percent, 3))
                               .arg(QString(filled, QLatin1Char('#')), QString(barWidth - filled, QLatin1Char('.')));
            QString name = file.name;
            // The part before the name takes 28 characters, so 80 columns leave 79 - 28 = 51; a
            // longer name keeps 48 and gets three dots.
            const int room = width - int(line.size());
            if (name.size() > room)
                name = name.left(std::max(0, room - 3)) + QLatin1String("...");
            text += line + name + QLatin1Char('\n');
        }
        return text;
    }

    QMap<int, Running> m_running; // by index: the batch's order
    int m_drawn = 0;              // running lines on the screen now
};
