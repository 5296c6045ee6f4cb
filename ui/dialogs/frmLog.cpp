#include "frmLog.h"

#include "batch/BatchStatistics.h"
#include "ui/common/Pictures.h"

#include <QClipboard>
#include <QDateTime>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextOption>
#include <QVBoxLayout>

namespace {

QString outcomeText(const RunRecord& record)
{
    QString word;
    switch (record.outcome) {
    case QueueMark::Converted: word = QStringLiteral("Converted"); break;
    case QueueMark::ConvertedWithProblems: word = QStringLiteral("Converted with problems"); break;
    case QueueMark::Failed: word = QStringLiteral("Failed"); break;
    case QueueMark::Stopped: word = QStringLiteral("Stopped"); break;
    case QueueMark::None:
    case QueueMark::Running: word = QStringLiteral("Not finished"); break;
    }
    return record.reason.isEmpty() ? word : word + QStringLiteral(": ") + record.reason;
}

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
    txtLog->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Paths and FFmpeg's lines run long: wrapped, the whole line is in view.
    txtLog->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtLog->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    txtLog->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    cmdCopy = new QPushButton(QStringLiteral("Copy"), this);
    cmdCopy->setObjectName(QStringLiteral("cmdCopy"));
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdCopy);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtLog);
    layout->addLayout(buttons);

    connect(cmdCopy, &QPushButton::clicked, this, &frmLog::cmdCopy_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    setAccessibleTexts();
}

void frmLog::showRecord(const QString& entryName, const RunRecord& record)
{
    setWindowTitle(QStringLiteral("Log - ") + entryName);
    txtLog->setPlainText(textOf(record));
}

QString frmLog::textOf(const RunRecord& record)
{
    QStringList lines;
    lines << QStringLiteral("Source: ") + record.source;
    lines << QStringLiteral("Destination: ") + record.destination;
    lines << QStringLiteral("Command line: ") + record.commandLine;
    lines << QStringLiteral("Outcome: ") + outcomeText(record);
    lines << QStringLiteral("Started: ") + timeText(record.started);
    lines << QStringLiteral("Time taken: ") + BatchStatistics::formatDuration(record.ended - record.started);
    lines << QString();
    if (record.logLinesDropped > 0)
        lines << QStringLiteral("(%1 earlier lines not kept)").arg(record.logLinesDropped);
    if (record.log.isEmpty() && record.logLinesDropped == 0)
        lines << QStringLiteral("(The conversion tool wrote no log.)");
    lines += record.log;
    return lines.join(QLatin1Char('\n'));
}

void frmLog::cmdCopy_Click()
{
    QGuiApplication::clipboard()->setText(txtLog->toPlainText());
}
