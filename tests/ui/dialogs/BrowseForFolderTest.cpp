/*
 * Checks the function that asks for a folder, once with Qt's dialog and once with a replaced
 * picker. The dialog blocks in its modal loop, so a timer set up beforehand finds and answers it
 * from inside. Either way the result has native separators and no trailing one, except at the
 * root.
 */
#include "ui/main/modBrowseInfo.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Answers the picker once it is up, from inside its modal loop.
void answerPicker(std::function<void(QFileDialog*)> answer, QString* title)
{
    // Has to be started before the blocking call; ticks that find no file dialog up do nothing.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, answer, title] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before answering, so that no later tick answers twice. deleteLater() is needed
        // because the timer is still sending its own signal.
        timer->stop();
        timer->deleteLater();
        *title = dialog->windowTitle();
        EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
        answer(dialog);
    });
    timer->start(10);
}

TEST(BrowseForFolderTest, GivesTheChosenFolderOrEmptyWhenCancelled)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString chosen = QDir(dir.path()).canonicalPath() + "/Videos";
    ASSERT_TRUE(QDir().mkpath(chosen));

    QString title;
    answerPicker([&](QFileDialog* d) {
        d->setDirectory(chosen);
        d->selectFile(chosen);
        QMetaObject::invokeMethod(d, "accept");
    }, &title);
    EXPECT_EQ(BrowseForFolder(nullptr, "Save Video Files to..."), QDir::toNativeSeparators(chosen));
    EXPECT_EQ(title, QStringLiteral("Save Video Files to..."));

    answerPicker([](QFileDialog* d) { d->reject(); }, &title);
    EXPECT_EQ(BrowseForFolder(nullptr, "Save Video Files to..."), QString());
}

TEST(BrowseForFolderTest, AReplacedPickerIsAskedAndTheRootKeepsItsSeparator)
{
    QString askedTitle;
    QString answer;
    setFolderPicker([&](QWidget*, const QString& t) {
        askedTitle = t;
        return answer;
    });
    const struct {
        QString answer, expected;
    } cases[] = {{"/", "/"}, {"/srv/media/", "/srv/media"}, {"", ""}};
    for (const auto& c : cases) {
        answer = c.answer;
        EXPECT_EQ(BrowseForFolder(nullptr, "Title"), QDir::toNativeSeparators(c.expected)) << c.answer.toStdString();
    }
    EXPECT_EQ(askedTitle, QStringLiteral("Title"));
    // The picker refers to locals of this test and must not stay set after it.
    setFolderPicker(nullptr);
}

} // namespace
