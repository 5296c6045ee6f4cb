// What the main window's controls tell assistive tools: a name for each, and
// a description where what it does is not plain from its name.
#include "frmMain.h"

#include "OptionButton.h"
#include "PictureButton.h"
#include "QueueList.h"
#include "ui/marks/QueueEntrySpeech.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QRadioButton>

namespace {

// Writes both texts on each call, so a control given no description has any earlier one cleared
// rather than kept.
void speak(QWidget* widget, const QString& name, const QString& description = QString())
{
    widget->setAccessibleName(name);
    widget->setAccessibleDescription(description);
}

} // namespace

// Each text is translated as this runs, so a change of language reaches the spoken texts only when
// it is called again; a repeated call simply overwrites. The controls are used without a null
// check and must all have been made before.
void frmMain::setAccessibleTexts()
{
    speak(imgAdd, tr("Add"), tr("Adds a file to the queue"));
    speak(imgRemove, tr("Remove"), tr("Removes the selected file from the queue"));
    speak(imgConvert, tr("Convert"), tr("Converts the queued files with the chosen profile"));
    // The disabled picture is shown by showConvertingLook and hidden by showIdleLook. It keeps the
    // name "Convert", so the button seems the same one and only its description tells why it
    // cannot be used.
    speak(imgConvertDisabled, tr("Convert"), tr("Not available while a conversion runs"));
    speak(imgStop, tr("Stop"), tr("Stops the conversion that is running"));
    // The other way round from Convert: this picture is shown while idle and hidden while
    // converting.
    speak(imgStopDisabled, tr("Stop"), tr("Not available while no conversion runs"));
    speak(imgUp, tr("Up"), tr("Selects the file above"));
    speak(imgDown, tr("Down"), tr("Selects the file below"));
    speak(imgExit, tr("Exit"), tr("Ends the program"));

    speak(lstFilename, tr("Queue"),
          tr("The files to convert, each with how its latest conversion went. Delete removes the selected "
             "file, Enter shows its log."));

    speak(Combo1, tr("Profile"), tr("The device or format the files are converted for"));
    speak(txtOutput, tr("Output Directory"), tr("Where the converted files go"));
    speak(imgOpenLocation, tr("Open Location"), tr("Shows the output folder"));
    speak(imgBrowse, tr("Select Folder..."), tr("Chooses the output folder"));
    speak(imgConvertSmall, tr("Convert Files"), tr("Converts the queued files with the chosen profile"));

    // Translated once and shared by the seven lists that matter only with that profile; the
    // extension has a sentence of its own.
    const QString custom = tr("Used with the profile \"Custom Format\"");
    speak(Combo2, tr("Video codec"), custom);
    speak(Combo3, tr("Video bitrate"), custom);
    speak(Combo7, tr("Frame rate"), custom);
    speak(Combo8, tr("Frame size"), custom);
    speak(Combo9, tr("Extension"), tr("The converted files' extension, with \"Custom Format\""));
    speak(Combo4, tr("Audio codec"), custom);
    speak(Combo5, tr("Audio bitrate"), custom);
    speak(Combo6, tr("Sample rate"), custom);
    // The two names give only the choice, so the description has to say that it is about channels.
    speak(Option1, tr("Mono"), tr("Channels, with \"Custom Format\""));
    speak(Option2, tr("Stereo"), tr("Channels, with \"Custom Format\""));

    // The value labels speak their own texts; what each holds is said here.
    lblPath->setAccessibleDescription(tr("The folder of the selected file"));
    lblDate->setAccessibleDescription(tr("Today's date"));
    Label9->setAccessibleDescription(tr("The conversion's status"));
    lblReason->setAccessibleDescription(tr("How the selected file's conversion went"));
    lblSummary->setAccessibleDescription(tr("How the latest batch went"));
    speak(prgFile, tr("Progress"));
    speak(prgSelected, tr("Selected file's progress"));

    menuBar()->setAccessibleName(tr("Menu bar"));

    // The queue's entries have spoken texts of their own, which must follow the language too; the
    // step is passed over while nothing is there to make them.
    if (m_queueSpeech)
        m_queueSpeech->updateAll();
}

