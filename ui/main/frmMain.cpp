#include "frmMain.h"

#include "ui/keptqueue/QueueKeeper.h"
#include "QueueInsertion.h"
#include "QueueList.h"
#include "batch/BatchDriver.h"
#include "filedetails/FileDetailsQueue.h"
#include "ui/common/Pictures.h"
#include "ui/power/DoneNotifier.h"
#include "ui/power/KeepAwake.h"
#include "ui/power/PowerCountdown.h"
#include "ui/power/SystemPower.h"

#include <QCloseEvent>
#include <QDir>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QThread>
#include <QTimer>

frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent)
    , Timer1(new QTimer(this))
    , m_pollTimer(*Timer1)
    , m_profileConverter(*this)
    , m_prompt(messageBoxPrompt(this))
    , m_endProgram([] { QCoreApplication::exit(0); })
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(kApplicationTitle);
    setWindowIcon(Pictures::programIcon());
    // Fixed single border: minimize and close, no maximize, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    setFont(font);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(653, 577);
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    createQueue(client);
    m_driver = std::make_unique<BatchDriver>(*lstFilename->model(), *lstPath->model(), *this);
    m_insertion = std::make_unique<QueueInsertion>(lstFilename, lstPath, [](const QString& given) {
        // Qt hands over paths with '/', which the queue would not split on Windows.
        const QString path = QDir::toNativeSeparators(given);
        return QueueInsertion::Entry{GetFilePath(path), GetLongFileName(path), QString()};
    });
    connectDriver();
    createToolbar(client);
    createSettingsPanel(client);
    createStatisticsPanel(client);
    createVideoPanel(client);
    createAudioPanel(client);
    createMenus();
    createPowerMenus();
    connectFileDetails();
    m_queueKeeper = std::make_unique<QueueKeeper>(lstFilename, lstPath);
    retranslateUi();

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(500);

    connectHandlers();
    setUpKeyboard();
    setAccessibleTexts();
    connectPower();
    Form_Load();
    Timer2->start();
}

frmMain::~frmMain()
{
    // The kept queue's reading uses the keeper, which goes with the window.
    if (m_keptQueueReading) {
        m_keptQueueReading->wait();
        delete m_keptQueueReading;
    }
    // The converter borrows m_pollTimer: it must go first.
    AVC1.reset();
    // The lists go with the window's widgets, after this part: what they
    // signal as they empty must not reach it.
    lstFilename->model()->disconnect(this);
    lstFilename->disconnect(this);
    m_insertion.reset();
    m_details.reset();
    m_driver.reset();
}

QMessageBox::StandardButton frmMain::showPrompt(const QString& text, const QString& caption,
                                                QMessageBox::Icon icon, QMessageBox::StandardButtons buttons)
{
    if (!m_prompt)
        return QMessageBox::NoButton;
    return m_prompt(text, caption, icon, buttons);
}

void frmMain::setPrompt(Prompt prompt)
{
    m_prompt = std::move(prompt);
    m_promptReplaced = true;
}

void frmMain::setEndProgram(std::function<void()> endProgram)
{
    m_endProgram = std::move(endProgram);
}

QtPollTimer& frmMain::pollTimer()
{
    return m_pollTimer;
}

QueueKeeper& frmMain::queueKeeper()
{
    return *m_queueKeeper;
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // The close box asks nothing: settings are saved and the program ends.
    Form_Unload();
    event->accept();
}

void frmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_keptQueueOffered) {
        m_keptQueueOffered = true;
        // Asked over the window, once it is on the screen.
        QTimer::singleShot(0, this, &frmMain::offerKeptQueue);
    }
    if (m_centred)
        return;
    m_centred = true;
    if (QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}
