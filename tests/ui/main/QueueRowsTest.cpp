// The queue's rows: one line each, all of one size, and the list as wide as
// its widest entry wherever that entry is.
#include "MainWindowFixture.h"

#include "ui/main/QueueList.h"
#include "ui/marks/QueueMarkDelegate.h"

#include <QListWidget>
#include <QScrollBar>
#include <QTest>

struct QueueRowsTest : MainWindowTest {
    std::unique_ptr<frmMain> shownWindow()
    {
        auto w = openWindow();
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        return w;
    }

    // Measuring and laying out happen between events.
    static void settle(frmMain& w)
    {
        EXPECT_TRUE(waitFor([&] { return w.lstFilename->allRowsMeasured(); }));
        QCoreApplication::processEvents();
    }

    static int rowHeight(frmMain& w, int row)
    {
        return w.lstFilename->visualItemRect(w.lstFilename->item(row)).height();
    }
};

TEST(QueueMarkDelegate, ShowsEachLineBreakOfANameAsOneSymbol)
{
    const struct {
        const char16_t* name;
        const char16_t* shown;
    } cases[] = {
        {u"clip.avi", u"clip.avi"},
        {u"two\nlines.avi", u"two⏎lines.avi"},
        {u"dos\r\nline.avi", u"dos⏎line.avi"},
        {u"old\rmac.avi", u"old⏎mac.avi"},
        {u"\n\nlead.avi\n", u"⏎⏎lead.avi⏎"},
        {u"tab\tand\u2028sep\u2029par\u0085nel.avi", u"tab\tand⏎sep⏎par⏎nel.avi"},
        {u"", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QueueMarkDelegate::oneLine(QString::fromUtf16(c.name)), QString::fromUtf16(c.shown))
            << QString::fromUtf16(c.name).toStdString();
}

TEST_F(QueueRowsTest, ANameWithLineBreaksHasARowOfOneLineAndKeepsItsName)
{
    int plainHeight = 0;
    {
        auto plain = shownWindow();
        queue(*plain, {"a.avi"});
        settle(*plain);
        plainHeight = rowHeight(*plain, 0);
    }
    ASSERT_GT(plainHeight, 0);

    auto w = shownWindow();
    const QStringList names = {"a.avi", "two\nlines.avi", "three\r\nlines\n.avi", "b.avi"};
    queue(*w, names);
    settle(*w);
    for (int row = 0; row < names.size(); ++row) {
        EXPECT_EQ(rowHeight(*w, row), plainHeight) << row;
        EXPECT_EQ(w->lstFilename->item(row)->text(), names[row]) << row;
    }
    // The file converted is the one with the exact name.
    w->lstFilename->setCurrentRow(1);
    EXPECT_EQ(w->selectedFileName(), "two\nlines.avi");
}

TEST_F(QueueRowsTest, TheListIsAsWideAsItsWidestEntryWhereverItIs)
{
    auto w = shownWindow();
    QStringList names;
    for (int i = 0; i < 300; ++i)
        names << QStringLiteral("clip %1.avi").arg(i);
    queue(*w, names);
    settle(*w);
    EXPECT_EQ(w->lstFilename->horizontalScrollBar()->maximum(), 0);
    const int plainHeight = rowHeight(*w, 0);

    // A long name in the middle of the queue, not its first or last entry.
    const QString longName = QString(200, QLatin1Char('x')) + QStringLiteral(".avi");
    w->lstFilename->item(150)->setText(longName);
    settle(*w);
    QScrollBar* across = w->lstFilename->horizontalScrollBar();
    EXPECT_GT(across->maximum(), 0);
    // Scrolled to the right end, the long name's end is in view.
    across->setValue(across->maximum());
    const QRect longRow = w->lstFilename->visualItemRect(w->lstFilename->item(150));
    EXPECT_GE(longRow.right() + 1, w->lstFilename->viewport()->width());
    EXPECT_EQ(longRow.height(), plainHeight);

    // With the long name gone the list is no wider than its view again.
    w->lstFilename->setCurrentRow(150);
    w->imgRemove_Click();
    settle(*w);
    EXPECT_EQ(w->lstFilename->horizontalScrollBar()->maximum(), 0);

    // A running entry's percentage widens its row too: the longest name
    // that still fits no longer does with its percentage after it.
    QListWidgetItem* running = w->lstFilename->item(10);
    int length = 1;
    for (;; ++length) {
        ASSERT_LT(length, 300);
        running->setText(QString(length, QLatin1Char('y')));
        settle(*w);
        if (across->maximum() > 0)
            break;
    }
    running->setText(QString(length - 1, QLatin1Char('y')));
    settle(*w);
    ASSERT_EQ(across->maximum(), 0);
    setQueueMark(running, QueueMark::Running);
    running->setData(QueueProgressRole, 100);
    settle(*w);
    EXPECT_GT(across->maximum(), 0);
}
