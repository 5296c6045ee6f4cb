// The main window from the keyboard alone: the order Tab goes in, the drawn
// buttons' covers, and the queue's own keys.
#include "frmMain.h"

#include "OptionButton.h"
#include "PictureButton.h"
#include "QueueKeys.h"
#include "QueueList.h"
#include "ui/marks/QueueEntrySpeech.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

void frmMain::setUpKeyboard()
{
    // A grey look over Convert or Stop takes its clicks: the keyboard cannot
    // press it meanwhile either.
    imgConvert->setCover(imgConvertDisabled);
    imgStop->setCover(imgStopDisabled);

    // Delete does what Remove does; Enter what "Show Log..." does, so an
    // entry that never ran shows nothing.
    new QueueKeys(lstFilename, [this] { imgRemove_Click(); }, [this] {
        updateQueueCommands();
        if (mmuShowLog->isEnabled())
            mmuShowLog_Click();
    });
    m_queueSpeech = new QueueEntrySpeech(lstFilename);

    setTabOrderThroughWindow();
    // The window opens with the queue in hand, not a toolbar button.
    lstFilename->setFocus();
}

void frmMain::setTabOrderThroughWindow()
{
    // The toolbar left to right, the queue, then the panels top to bottom
    // and left to right, as the eye reads the window.
    const QList<QWidget*> order{imgAdd, imgRemove, imgConvert, imgStop, imgUp, imgDown, imgExit,
                                lstFilename,
                                Combo1, txtOutput, imgOpenLocation, imgBrowse, imgConvertSmall,
                                Combo2, Combo3, Combo7, Combo8, Combo9,
                                Combo4, Combo5, Combo6, Option1, Option2};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}
