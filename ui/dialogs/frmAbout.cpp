/*
 * Builds a fixed-size window whose controls are placed by hand from coordinates in twips, without
 * a layout. The constructor creates the controls, lets retranslateUi() fill in captions and fit
 * the two buttons to them, and centres the window last. A change of language comes in through
 * changeEvent() and repeats only the texts and the button fitting. The stored prompt is passed on
 * to StartSysInfo(), which uses it when no tool could be started.
 */
#include "frmAbout.h"

#include "ui/common/ReadableColour.h"

#include "SysInfo.h"
#include "ui/common/Pictures.h"
#include "ui/common/Twips.h"
#include "ui/common/TextRoom.h"

#include <algorithm>

#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

// A plain child widget paints no background of its own, so the fill has to be switched on for the
// palette's Window colour to show. The parent owns the line.
QWidget* solidLine(QWidget* parent, const QRect& rect, const QColor& colour)
{
    auto* line = new QWidget(parent);
    line->setGeometry(rect);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    return line;
}

// Works on a copy of the label's own palette, so that only the text colour changes and its
// background is the one the colour is matched against.
void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    // Black as laid out, but light where the desktop's palette is dark.
    palette.setColor(QPalette::WindowText, readableOn(colour, palette.color(QPalette::Window)));
    label->setPalette(palette);
}

} // namespace

// CustomizeWindowHint turns off the default title bar buttons; only the hints listed after it are
// asked for, so there is no minimize or maximize button.
frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
    , m_prompt(messageBoxPrompt(this))
{
    setObjectName(QStringLiteral("frmAbout"));
        setWindowIcon(Pictures::programIcon());
    setFixedSize(twipsToPixels(5730), twipsToPixels(2370));
    // The classic dialog font; the sizes below were laid out for it.
    QFont formFont(QStringLiteral("MS Sans Serif"));
    // Where the named font is not installed, the hint makes Qt look for another sans serif one.
    formFont.setStyleHint(QFont::SansSerif);
    formFont.setPointSizeF(8.25);
    setFont(formFont);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twipRect(120, 120, 540, 540));
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setPixmap(Pictures::programIconPixmap(32));

    lblTitle = new QLabel(QStringLiteral("Norvale Video Converter"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setGeometry(twipRect(840, 180, 4605, 480));
    QFont titleFont(QStringLiteral("Verdana"));
    titleFont.setStyleHint(QFont::SansSerif);
    titleFont.setPointSizeF(14.25);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    setTextColour(lblTitle, Qt::black);

    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setGeometry(twipRect(90, 780, 3885, 225));

    lblDescription = new QLabel(this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setGeometry(twipRect(90, 1125, 5565, 450));
    lblDescription->setWordWrap(true);
    setTextColour(lblDescription, Qt::black);

    // The etched separator: a grey line over a white one a pixel lower.
    Line1_0 = solidLine(this, QRect(twipsToPixels(105), twipsToPixels(1680), twipsToPixels(5654) - twipsToPixels(105) + 1, 2), Qt::white);
    Line1_0->setObjectName(QStringLiteral("Line1_0"));
    // Created after Line1_0 and so stacked above it: it hides the upper of the two white rows and
    // leaves the lower one in view. The + 1 in the width counts both end pixels.
    Line1_1 = solidLine(this, QRect(twipsToPixels(90), twipsToPixels(1680), twipsToPixels(5654) - twipsToPixels(90) + 1, 1), QColor(128, 128, 128));
    Line1_1->setObjectName(QStringLiteral("Line1_1"));

    Label1 = new QLabel(QStringLiteral("norvale.example"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twipRect(120, 2040, 1575, 255));

    cmdOK = new QPushButton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twipRect(3000, 1905, 1260, 345));
    cmdOK->setDefault(true);

    cmdSysInfo = new QPushButton(this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdSysInfo->setGeometry(twipRect(4380, 1920, 1245, 345));

    // Labels read from their top left corner, as laid out.
    for (QLabel* label : {lblTitle, lblVersion, lblDescription, Label1})
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Needs both buttons to exist with their geometry set, since it measures them and moves cmdOK.
    retranslateUi();
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
    cmdOK->setFocus();
    setAccessibleTexts();

    // Centred on the screen, not on the owner.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // The size is already fixed here, so the rectangle is final although the window has not
        // been shown. The available area leaves out task bars and the like.
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void frmAbout::retranslateUi()
{
    setWindowTitle(tr("About"));
    lblVersion->setText(tr("Version %1").arg(QStringLiteral("1.0")));
    lblDescription->setText(tr("This software uses libraries from the FFmpeg project under the LGPLv2.1"));
    cmdOK->setText(tr("OK"));
    cmdSysInfo->setText(tr("&System Info..."));
    // Longer captions grow to the left, the OK button moving with them.
    const int left = TextRoom::growLeft(cmdSysInfo);
    const QRect ok = TextRoom::laidOut(cmdOK);
    // The laid-out width is the minimum; a short caption never shrinks the button.
    const int okWidth = std::max(ok.width(), TextRoom::neededWidth(cmdOK));
    // QRect::right() is the last pixel inside, so 8 pixels stay free between the buttons. At 15
    // twips a pixel cmdOK covers 200 to 283; with left at 292 the limit is 283 and nothing moves.
    // With left at 272 the limit is 263, and an 84 pixel wide button starts at 263 + 1 - 84 = 180.
    const int okRight = std::min(ok.right(), left - 1 - 8);
    cmdOK->setGeometry(okRight + 1 - okWidth, ok.y(), okWidth, ok.height());
}

void frmAbout::changeEvent(QEvent* event)
{
    // The constructor's setFont() already raises a change event while the controls are still null,
    // so nothing may touch them before the type is tested.
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        setAccessibleTexts();
    }
    QDialog::changeEvent(event);
}

// An empty prompt is allowed: StartSysInfo() tests it before calling and then stays silent.
void frmAbout::setPrompt(Prompt prompt)
{
    m_prompt = std::move(prompt);
}

void frmAbout::cmdOK_Click()
{
    accept();
}

void frmAbout::cmdSysInfo_Click()
{
    StartSysInfo(m_prompt);
}
