/*
 * Shows a frameless picture for half a second, then hands over to the main window through the
 * callback given to the constructor. The timer starts in the constructor, so the time runs from
 * creation, not from show(), and needs a running event loop.
 */
#include "frmSplash.h"

#include "ui/common/Pictures.h"
#include "ui/common/Twips.h"

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QEvent>
#include <QTimer>

frmSplash::frmSplash(std::function<void()> showMainWindow, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_showMainWindow(std::move(showMainWindow))
{
    setObjectName(QStringLiteral("frmSplash"));
    // Twips / 15: 6360 x 3330.
    setFixedSize(424, 222);

    Picture = new QLabel(this);
    Picture->setGeometry(0, 0, 424, 222);
    Picture->setPixmap(Pictures::splash());

    // Created after Picture and therefore drawn on top of it.
    Label1 = new QLabel(QStringLiteral("Norvale Software \u00b7 www.norvale.example"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twipRect(60, 2910, 4335, 375));
    QFont font(QStringLiteral("Verdana"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(6.75);
    Label1->setFont(font);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::WindowText, QColor(224, 224, 224));
    Label1->setPalette(palette);

    setAccessibleTexts();

    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
    Timer1->start();

    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), size());
        // Centred on the whole screen, task bars included, unlike the About window.
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
}

void frmSplash::Timer1_Timer()
{
    // The main window's loading can take a while and spin the event loop;
    // the hand-over must still happen only once.
    Timer1->stop();
    if (m_handedOver)
        return;
    // Set before the callback runs, so that a call arriving from a nested event loop already finds
    // it true.
    m_handedOver = true;
    if (m_showMainWindow)
        m_showMainWindow();
    // Comes after the callback, so the splash stays up while the main window loads.
    close();
}

void frmSplash::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        Picture->setPixmap(Pictures::splash());
        setAccessibleTexts();
    }
    QWidget::changeEvent(event);
}
