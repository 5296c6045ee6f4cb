// The batch driver: starting, stopping and advancing the conversion of the queue.
#include "frmMain.h"

#include "batch/BatchDriver.h"

#include "outputfolder/OutputFolderCheck.h"
#include "QueueList.h"
#include "reasons/ReasonText.h"
#include "ui/common/ReadableColour.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {

void setStatusColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    // The status is large bold text; on a dark desktop black would vanish.
    palette.setColor(QPalette::WindowText,
                     readableOn(colour, palette.color(QPalette::Window), kLargeTextContrast));
    label->setPalette(palette);
}

const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

} // namespace

bool frmMain::conversionRunning() const
{
    // Only the converter enables its poll timer, and only while its tool runs.
    return AVC1 && Timer1->isActive();
}

void frmMain::showIdleLook()
{
    imgConvertDisabled->hide();
    imgStopDisabled->show();
}

void frmMain::showConvertingLook()
{
    imgConvertDisabled->show();
    imgStopDisabled->hide();
}

void frmMain::StartConversion(bool FromStart)
{
    m_driver->startSelected(FromStart);
}

bool frmMain::outputFolderUsable()
{
    // Beside each source, each source's folder is asked as its file starts.
    if (destinationRules().besideSource)
        return true;
    makeOutputFolderWhenNeeded();
    const QString folder = txtOutput->text();
    const OutputFolderProblem problem = outputFolderProblem(folder);
    if (problem == OutputFolderProblem::None)
        return true;
    showPrompt(outputFolderMessage(folder, problem), kApplicationTitle, QMessageBox::Warning, QMessageBox::Ok);
    return false;
}

void frmMain::imgConvert_Click()
{
    // Covered while a batch of several runs; a second one would take its entries.
    if (m_driver->severalRunning())
        return;
    // Every file would fail: say so once, and start nothing.
    if (!outputFolderUsable())
        return;
    // Outputs that may not fit are asked about once, before anything starts.
    if (!batchFits())
        return;
    if (m_simultaneous > 1)
        startSeveral();
    else
        StartConversion(true);
}

void frmMain::imgConvertSmall_Click()
{
    // The batch is already running; a second start would orphan its tool.
    if (conversionRunning() || m_driver->severalRunning())
        return;
    if (lstFilename->count() == 0) {
        showPrompt(tr("No files have been added"), kApplicationTitle, QMessageBox::NoIcon,
                   QMessageBox::Ok);
        return;
    }
    imgConvert_Click();
}

void frmMain::imgStop_Click()
{
    if (AVC1)
        AVC1->CancelConvert();
    // Stopping lets every paused tool go on to clean up.
    m_driver->stop();
}

void frmMain::showStatus(std::function<QString()> text)
{
    m_statusText = std::move(text);
    Label9->setText(m_statusText());
}

void frmMain::AVC1_Converting()
{
    updateBatchProgress();
    advanceStatusAnimation();
}

void frmMain::advanceStatusAnimation()
{
    switch (AnimationStep) {
    case 0:
        showStatus([this] { return tr("Converting") + QStringLiteral("."); });
        setStatusColour(Label9, kRed);
        AnimationStep = 1;
        break;
    case 1:
        showStatus([this] { return tr("Converting") + QStringLiteral(".."); });
        setStatusColour(Label9, kBlack);
        AnimationStep = 2;
        break;
    case 2:
        showStatus([this] { return tr("Converting") + QStringLiteral("..."); });
        setStatusColour(Label9, kRed);
        AnimationStep = 3;
        break;
    case 3:
        showStatus([this] { return tr("Converting"); });
        setStatusColour(Label9, kBlack);
        AnimationStep = 0;
        break;
    default:
        break;
    }
}

void frmMain::AVC1_Complete()
{
    const AVC::RunResult result = AVC1 ? AVC1->LastRunResult() : AVC::RunResult::None;
    m_driver->windowRunEnded(BatchDriver::markOfResult(result),
                             AVC1 ? QString::fromStdString(AVC1->RunReason()) : QString());
}

void frmMain::oneRunEnded(const QPersistentModelIndex& entry, QueueMark mark, const QString& reason,
                          const QString& note)
{
    runEnded(entry, mark, reason, note);
    showRunEnded(mark);
    showIdleLook();
    Timer1->stop();
    AnimationStep = 0;
}

void frmMain::showPausedStatus()
{
    // Still, in one colour, whatever step the animation was at.
    showStatus([this] { return tr("Paused"); });
    setStatusColour(Label9, kBlack);
    AnimationStep = 0;
}

void frmMain::showRunEnded(QueueMark mark)
{
    if (mark == QueueMark::Failed) {
        showStatus([this] { return tr("Failed"); });
        setStatusColour(Label9, kRed);
    } else if (mark == QueueMark::Stopped) {
        showStatus([this] { return tr("Stopped"); });
    } else if (mark == QueueMark::ConvertedWithProblems) {
        showStatus([this] { return tr("Done, with problems"); });
    } else if (mark == QueueMark::Skipped) {
        showStatus([this] { return tr("Skipped"); });
    } else {
        showStatus([this] { return tr("Done"); });
    }
}

void frmMain::AVC1_ErrorEvent(const QString& ErrorMessage)
{
    showStatus([ErrorMessage] { return ReasonText::translated(ErrorMessage); });
    Timer1->stop();
    imgConvertDisabled->hide();
    imgStopDisabled->hide();
    AnimationStep = 0;
    // The entry could not be converted, and the batch ends here.
    m_driver->windowErrorEvent(ErrorMessage);
}

std::string frmMain::outputFileName(const std::string& folder, const std::string& sourceName,
                                    const std::string& extension)
{
    return m_driver->takeWindowOutputName(folder, sourceName, extension);
}
