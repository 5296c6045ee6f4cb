/*
 * Turns the record of one run into plain text and shows it in a read-only view. showRecord()
 * stores a copy of the record, not the finished text, so that retranslateUi() can build it again
 * through textOf() when the language changes. Copying takes the text from the view, so the
 * clipboard gets what is on display.
 */
#include "frmLog.h"

#include "batch/BatchStatistics.h"
#include "reasons/ReasonText.h"
#include "ui/common/Pictures.h"

#include <QEvent>
#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextOption>
#include <QVBoxLayout>

namespace {

// The literals in the switch are only marked for translation; the lookup happens at the call after
// it, in the language of that moment.
QString outcomeText(const RunRecord& record)
{
    const char* word = nullptr;
    switch (record.outcome) {
    case QueueMark::Converted: word = QT_TRANSLATE_NOOP("frmLog", "Converted"); break;
    case QueueMark::ConvertedWithProblems: word = QT_TRANSLATE_NOOP("frmLog", "Converted with problems"); break;
    case QueueMark::Failed: word = QT_TRANSLATE_NOOP("frmLog", "Failed"); break;
    case QueueMark::Stopped: word = QT_TRANSLATE_NOOP("frmLog", "Stopped"); break;
    case QueueMark::None:
    case QueueMark::Running: word = QT_TRANSLATE_NOOP("frmLog", "Not finished"); break;
    }
    const QString said = QCoreApplication::translate("frmLog", word);
    if (record.reason.isEmpty())
        return said;
    // Both values go into one arg() call, which fills the places in a single pass: a "%1" inside
    // the reason stays as it is. Chained calls would replace it.
    return QCoreApplication::translate("frmLog", "%1: %2", "outcome: reason").arg(said, ReasonText::translated(record.reason));
}

// Gives local time, in the same format for every language.
QString timeText(qint64 msecsSinceEpoch)
{
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

frmLog::frmLog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLog"));
    setWindowIcon(Pictures::programIcon());
    setModal(false);
    resize(640, 420);

    txtLog = new QPlainTextEdit(this);
    txtLog->setObjectName(QStringLiteral("txtLog"));
    txtLog->setReadOnly(true);
    // Has to follow setReadOnly(), which sets these flags itself and would leave out selection by
    // keyboard.
    txtLog->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Paths and FFmpeg's lines run long: wrapped, the whole line is in view.
    txtLog->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A long path may have no word boundary to break at, so breaking inside a word must be
    // allowed.
    txtLog->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    txtLog->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    cmdCopy = new QPushButton(this);
    cmdCopy->setObjectName(QStringLiteral("cmdCopy"));
    cmdClose = new QPushButton(this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setDefault(true);

    // Has no parent yet: addLayout() below hands it to the dialog's layout. The stretch comes
    // first to push the buttons to the far end.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdCopy);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtLog);
    layout->addLayout(buttons);

    retranslateUi();
    connect(cmdCopy, &QPushButton::clicked, this, &frmLog::cmdCopy_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    setAccessibleTexts();
}

void frmLog::showRecord(const QString& entryName, const RunRecord& record)
{
    m_entryName = entryName;
    m_record = record;
    retranslateUi();
}

void frmLog::retranslateUi()
{
    cmdCopy->setText(tr("&Copy"));
    cmdClose->setText(tr("C&lose"));
    // The constructor calls this before any run is known; only the button captions can be set
    // then.
    if (!m_record)
        return;
    setWindowTitle(tr("Log - %1").arg(m_entryName));
    // Replaces the whole document, so a selection made by the user is lost on a change of
    // language.
    txtLog->setPlainText(textOf(*m_record));
}

void frmLog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        setAccessibleTexts();
    }
    QDialog::changeEvent(event);
}

QString frmLog::textOf(const RunRecord& record)
{
    QStringList lines;
    lines << tr("Source: %1").arg(record.source);
    lines << tr("Destination: %1").arg(record.destination);
    lines << tr("Command line: %1").arg(record.commandLine);
    lines << tr("Outcome: %1").arg(outcomeText(record));
    lines << tr("Started: %1").arg(timeText(record.started));
    lines << tr("Time taken: %1").arg(BatchStatistics::formatDuration(record.ended - record.started));
    lines << QString();
    if (record.logLinesDropped > 0)
        lines << tr("(%n earlier lines not kept)", nullptr, record.logLinesDropped);
    // Said only when nothing was written at all. An empty log with 12 dropped lines gets just the
    // line above, with the count 12.
    if (record.log.isEmpty() && record.logLinesDropped == 0)
        lines << tr("(The conversion tool wrote no log.)");
    // FFmpeg's own words pass as they are; the tool's known lines are translated.
    for (const QString& line : record.log)
        lines << ReasonText::translated(line);
    return lines.join(QLatin1Char('\n'));
}

void frmLog::cmdCopy_Click()
{
    QGuiApplication::clipboard()->setText(txtLog->toPlainText());
}
