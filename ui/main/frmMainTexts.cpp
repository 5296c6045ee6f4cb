// The main window's texts, set once it is built and again whenever the
// language changes: the fixed captions here, the menus' parts beside their
// items, and what the window says at run time rebuilt from what it knows.
#include "frmMain.h"

#include "OptionButton.h"
#include "PictureButton.h"
#include "ui/common/Pictures.h"
#include "ui/common/TextRoom.h"
#include "ui/keptqueue/QueueKeeper.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>

namespace {

// A panel's title on its header strip. Where the font sets it wider than its
// label, it is condensed a little rather than cut off.
void setTitle(QLabel* label, const QString& text)
{
    QFont font = label->font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    const qreal over = QFontMetricsF(font).horizontalAdvance(text) - label->width();
    if (over > 0 && !text.isEmpty())
        font.setLetterSpacing(QFont::AbsoluteSpacing, -(over + 1.0) / text.size());
    label->setFont(font);
    label->setText(text);
}

} // namespace

void frmMain::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The drawn buttons carry their captions in their pictures.
        using Pictures::Tile;
        imgAdd->setPixmap(Pictures::toolbarTile(Tile::Add));
        imgRemove->setPixmap(Pictures::toolbarTile(Tile::Remove));
        imgConvert->setPixmap(Pictures::toolbarTile(Tile::Convert));
        imgConvertDisabled->setPixmap(Pictures::toolbarTile(Tile::Convert, true));
        imgStop->setPixmap(Pictures::toolbarTile(Tile::Stop));
        imgStopDisabled->setPixmap(Pictures::toolbarTile(Tile::Stop, true));
        imgUp->setPixmap(Pictures::toolbarTile(Tile::Up));
        imgDown->setPixmap(Pictures::toolbarTile(Tile::Down));
        imgExit->setPixmap(Pictures::toolbarTile(Tile::Exit));
        using Pictures::SmallButton;
        imgOpenLocation->setPixmap(Pictures::smallButton(SmallButton::OpenLocation));
        imgBrowse->setPixmap(Pictures::smallButton(SmallButton::SelectFolder));
        imgConvertSmall->setPixmap(Pictures::smallButton(SmallButton::ConvertFiles));
        retranslateUi();
        setAccessibleTexts();
    }
    QMainWindow::changeEvent(event);
}

void frmMain::retranslateUi()
{
    Frame3->setTitle(tr("Conversion Settings"));
    setTitle(Label11, tr("Conversion Settings"));
    Label13->setText(tr("Profile:"));

    Frame1->setTitle(tr("Video"));
    setTitle(Label3, tr("Video"));
    Label2->setText(tr("Codec"));
    Label1->setText(tr("Bitrate"));
    Label4->setText(tr("Framerate"));
    Label8->setText(tr("Size"));
    Label18->setText(tr("Extension"));
    Check1->setText(tr("Match Quality"));
    Check2->setText(tr("Remove Interlace"));

    Frame2->setTitle(tr("Audio"));
    setTitle(Label7, tr("Audio"));
    Label5->setText(tr("Codec"));
    Label6->setText(tr("Bitrate"));
    Label12->setText(tr("Samples"));
    Label16->setText(tr("Channels"));
    Option1->setText(tr("Mono"));
    Option2->setText(tr("Stereo"));

    Frame4->setTitle(tr("Statistics"));
    setTitle(Label15, tr("Statistics"));
    Label17->setText(tr("Path:"));
    Label20->setText(tr("Date:"));
    Label22->setText(tr("Status:"));
    prgSelected->setFormat(tr("Selected file: %p%"));

    mmuFile->setTitle(tr("&File"));
    mmuExit->setText(tr("&Exit"));
    mmuEdit->setTitle(tr("&Edit"));
    mmuClearAllFiles->setText(tr("&Clear All Files"));
    mmuShowLog->setText(tr("Show &Log..."));
    mmuConvertFailedAgain->setText(tr("Convert &Failed Again"));
    mmuTools->setTitle(tr("&Tools"));
    mmuOpenLocation->setText(tr("&Open Location..."));
    mmuSelectFolder->setText(tr("&Select Folder..."));
    mmuSimultaneous->setTitle(tr("Si&multaneous Conversions"));
    mmuThoroughCheck->setText(tr("&Check Converted Files Thoroughly"));
    mmuKeepFileDate->setText(tr("&Keep the Source's File Date"));
    mmuHelp->setTitle(tr("&Help"));
    mmuAbout->setText(tr("&About..."));
    retranslateDestinationMenus();
    retranslatePauseMenu();
    retranslatePowerMenus();
    retranslateLanguageMenu();
    giveTextsRoom();

    // What the window says at run time.
    if (m_statusText)
        Label9->setText(m_statusText());
    updateBatchProgress();
    if (!m_batch.running() && m_batch.ended() > 0)
        showSummary();
    showSelectedReason();
    if (m_queueKeeper)
        showKeptQueueTrouble(m_queueKeeper->trouble());
}

void frmMain::giveTextsRoom()
{
    using TextRoom::captionBeside;
    captionBeside(Label2, Combo2);
    captionBeside(Label1, Combo3);
    captionBeside(Label4, Combo7);
    captionBeside(Label8, Combo8);
    captionBeside(Label18, Combo9);
    captionBeside(Label5, Combo4);
    captionBeside(Label6, Combo5);
    captionBeside(Label12, Combo6);
    captionBeside(Label17, lblPath);
    captionBeside(Label20, lblDate);
    captionBeside(Label22, Label9);

    // The channels: the two choices after their caption on one line, or the
    // second below the first where the line cannot hold both.
    // Up to the panel's edge, or as far as the choice was laid out.
    const int right = std::max(Frame2->contentsRect().right(), TextRoom::laidOut(Option2).right());
    const QRect mono = TextRoom::laidOut(Option1);
    const QRect stereo = TextRoom::laidOut(Option2);
    const QRect caption = TextRoom::laidOut(Label16);
    Label16->resize(std::max(caption.width(), TextRoom::neededWidth(Label16)), caption.height());
    const int monoLeft = std::max(mono.x(), Label16->geometry().right() + 1 + 4);
    Option1->setGeometry(monoLeft, mono.y(), std::max(mono.width(), TextRoom::neededWidth(Option1)), mono.height());
    const int stereoWidth = std::max(stereo.width(), TextRoom::neededWidth(Option2));
    const int stereoLeft = std::max(stereo.x(), Option1->geometry().right() + 1 + 4);
    if (stereoLeft + stereoWidth - 1 <= right)
        Option2->setGeometry(stereoLeft, stereo.y(), stereoWidth, stereo.height());
    else
        Option2->setGeometry(monoLeft, mono.bottom() + 1 + 4, stereoWidth, stereo.height());
}
