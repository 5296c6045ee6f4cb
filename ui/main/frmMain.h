#pragma once

#include "batch/BatchStatistics.h"
#include "batch/OutputDestination.h"
#include "ui/dialogs/frmLog.h"
#include "batch/QtPollTimer.h"
#include "batch/QueueMark.h"
#include "outputfolder/DefaultOutputFolder.h"
#include "ui/keptqueue/KeptEntry.h"
#include "ui/power/CountdownClock.h"
#include "ui/power/PowerAction.h"

#include "engine/AVC.h"
#include "filedetails/BatchFit.h"
#include "profiles/ProfileConverter.h"
#include "profiles/ProfileHost.h"
#include "ui/common/Prompt.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class FileDetailsQueue;
class QAction;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QProgressBar;
class QThread;
class QTimer;
class BatchDriver;
class DoneNotifier;
class KeepAwake;
class PowerCountdown;
class SystemPower;
class OptionButton;
class PictureButton;
class QueueInsertion;
class QueueList;
class QueueKeeper;
class QueueEntrySpeech;

// The main window: the queue, the settings panel and its persistence, the
// toolbar and the menus. It owns the converter AVC1 and lends it Timer1; its
// batch driver runs one at a time on them, several at once on slots of its
// own, and the window shows what the driver says.
class frmMain : public QMainWindow, public ProfileHost {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // Queue operations.
    void AddQueueEntry(const QString& directory, const QString& fileName);
    static QString GetFilePath(const QString& FileName);
    static QString GetLongFileName(const QString& path);
    static QString TrimAtNull(const QString& text);
    void StartConversion(bool FromStart);
    // Some of what was dropped is still being read or put in (a drop with
    // folders, or with many files, goes in a part at a time).
    bool entriesComing() const;
    // The selected position of lstFilename; -1 when nothing is selected.
    int selectedPosition() const;

    // How many entries a batch converts at once (Tools, "Simultaneous
    // Conversions"). 1: one after another, the selection following the batch.
    // More: that many at once, each with a converter of its own, the
    // selection left to the user. A running batch keeps the number it
    // started with.
    int simultaneousConversions() const;
    void setSimultaneousConversions(int count);
    // The menu's largest choice: the number of cores, and at least 4.
    static int maxSimultaneousConversions();
    // A batch runs, either way.
    bool batchRunning() const;
    // Tools running now for this window's batch.
    int runningConversions() const;

    // Enables the custom settings controls exactly while "Custom Format" is chosen.
    void UpdateCustomControls();

    // ProfileHost: what the profile table reads from the window.
    AVC* converter() override;
    std::string selectedFileName() const override;
    std::string selectedDirectory() const override;
    std::string outputFolder() const override;
    CustomValues customValues() const override;
    // Tools > "Check Converted Files Thoroughly", kept with the settings.
    bool thoroughCheck() const override;
    void setThoroughCheck(bool on);
    // Tools > "Keep the Source's File Date", kept with the settings.
    bool keepFileDate() const override;
    void setKeepFileDate(bool on);
    // Tools > "Conversion Priority": "Low" (true) or "Normal", kept with the
    // settings; read as each entry starts.
    bool lowPriority() const override;
    void setLowPriority(bool low);
    // Tools > "Keep Folder Structure", "Save Beside Each Source" and "If the
    // Output Exists", kept with the settings; read as each entry starts.
    DestinationRules destinationRules() const;
    void setDestinationRules(const DestinationRules& rules);
    // Tools > "Pause" / "Resume": the running batch's tools stand still.
    bool batchPaused() const;
    void showExclamation(const std::string& text, const std::string& caption) override;
    std::string outputFileName(const std::string& folder, const std::string& sourceName,
                               const std::string& extension) override;

    // Tools > "Notify When Done": a desktop notification with the summary at
    // the end of each batch. Kept with the settings, on by default.
    bool notifyWhenDone() const;
    void setNotifyWhenDone(bool on);
    // Tools > "When Done": what the computer does after a batch that was not
    // ended by Stop, after a countdown. For this run of the program only.
    PowerAction whenDone() const;
    void setWhenDone(PowerAction action);
    // Keeps the computer awake while a batch runs; a pause lets it go
    // (setPaused) and its end takes it back.
    KeepAwake& keepAwake();
    // The countdown after a batch, while it shows; null otherwise.
    PowerCountdown* powerCountdown() const;
    // Replaces the countdown's clock (tests step the seconds themselves).
    void setCountdownClock(std::function<std::unique_ptr<CountdownClock>()> makeClock);

    // Shows a modal message through the current prompt.
    QMessageBox::StandardButton showPrompt(const QString& text, const QString& caption,
                                           QMessageBox::Icon icon, QMessageBox::StandardButtons buttons);
    // Replaces how messages are shown (tests answer them themselves).
    void setPrompt(Prompt prompt);
    // Replaces what ending the program does (by default the application exits).
    void setEndProgram(std::function<void()> endProgram);
    // Replaces how Open Location hands the folder to the shell.
    void setOpenFolder(std::function<void(const QString& folder)> openFolder);

    // Replaces the question asked before a batch whose outputs may not fit
    // ("Convert Anyway" answers true), and where free space is read from.
    void setFitQuestion(std::function<bool(const QString& text)> ask);
    void setFreeSpaceSource(FreeSpaceSource freeSpace);
    // Reads the queued files' details in the background.
    FileDetailsQueue& fileDetails();

    // The converter's view of Timer1; tick() delivers a poll tick by hand.
    QtPollTimer& pollTimer();
    // Keeps the queue on disk between runs.
    QueueKeeper& queueKeeper();

    // The converter; created by the load handler, released by the unload handler.
    std::unique_ptr<AVC> AVC1;
    // Phase of the status animation, 0 to 3.
    short AnimationStep = 0;

    // Toolbar band.
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* Image4 = nullptr;
    QLabel* Image10 = nullptr;
    QLabel* Image11 = nullptr;
    PictureButton* imgAdd = nullptr;
    PictureButton* imgRemove = nullptr;
    PictureButton* imgConvert = nullptr;
    QLabel* imgConvertDisabled = nullptr;
    PictureButton* imgStop = nullptr;
    QLabel* imgStopDisabled = nullptr;
    PictureButton* imgUp = nullptr;
    PictureButton* imgDown = nullptr;
    PictureButton* imgExit = nullptr;

    // Queue and window-level controls.
    QueueList* lstFilename = nullptr;
    QListWidget* lstPath = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    QFrame* Line1 = nullptr;

    // "Conversion Settings" panel.
    QGroupBox* Frame3 = nullptr;
    QLabel* Image5 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label13 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLabel* Label10 = nullptr;
    QLineEdit* txtOutput = nullptr;
    PictureButton* imgOpenLocation = nullptr;
    PictureButton* imgBrowse = nullptr;
    PictureButton* imgConvertSmall = nullptr;

    // "Video" panel.
    QGroupBox* Frame1 = nullptr;
    QLabel* Image6 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* Combo2 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* Combo3 = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* Combo7 = nullptr;
    QLabel* Label8 = nullptr;
    QComboBox* Combo8 = nullptr;
    QLabel* Label18 = nullptr;
    QComboBox* Combo9 = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;

    // "Audio" panel.
    QGroupBox* Frame2 = nullptr;
    QLabel* Image7 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label5 = nullptr;
    QComboBox* Combo4 = nullptr;
    QLabel* Label6 = nullptr;
    QComboBox* Combo5 = nullptr;
    QLabel* Label12 = nullptr;
    QComboBox* Combo6 = nullptr;
    QLabel* Label16 = nullptr;
    OptionButton* Option1 = nullptr;
    OptionButton* Option2 = nullptr;

    // "Statistics" panel.
    QGroupBox* Frame4 = nullptr;
    QLabel* Image13 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* lblPath = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* lblDate = nullptr;
    QLabel* Label22 = nullptr;
    QLabel* Label9 = nullptr;
    // Below the status: the selected entry's failure reason; while a batch
    // runs, the running file's progress and the batch's times; after it, the
    // batch's summary.
    QLabel* lblReason = nullptr;
    QLabel* lblFileCount = nullptr;
    QProgressBar* prgFile = nullptr;
    QLabel* lblElapsed = nullptr;
    QLabel* lblTimeLeft = nullptr;
    QLabel* lblSummary = nullptr;
    // While several run at once: the selected entry's own progress.
    QProgressBar* prgSelected = nullptr;
    // Below the status, while no reason shows: the selected file's details
    // and its output's estimated size.
    QLabel* lblDetails = nullptr;
    // At the panel's foot, while the queue cannot be kept on disk: why.
    QLabel* lblKeptQueue = nullptr;

    // Menus.
    QMenu* mmuFile = nullptr;
    QAction* mmuExit = nullptr;
    QMenu* mmuEdit = nullptr;
    QAction* mmuClearAllFiles = nullptr;
    QAction* mmuShowLog = nullptr;           // "Show Log...": the selected entry's latest run
    QAction* mmuConvertFailedAgain = nullptr; // "Convert Failed Again": a batch of the failed and stopped
    QMenu* mnuQueue = nullptr;               // the queue's context menu
    QMenu* mmuTools = nullptr;
    QAction* mmuOpenLocation = nullptr;
    QAction* mmuSelectFolder = nullptr;
    QMenu* mmuSimultaneous = nullptr; // "Simultaneous Conversions": 1 .. maxSimultaneousConversions()
    QActionGroup* mmuSimultaneousChoices = nullptr;
    QAction* mmuThoroughCheck = nullptr; // "Check Converted Files Thoroughly", checkable
    QAction* mmuKeepFileDate = nullptr;  // "Keep the Source's File Date", checkable
    QAction* mmuNotifyWhenDone = nullptr; // "Notify When Done", checkable
    QMenu* mmuWhenDone = nullptr;         // "When Done": "Do Nothing", "Sleep", "Shut Down"
    QActionGroup* mmuWhenDoneChoices = nullptr;
    QAction* mmuPause = nullptr;         // "Pause" (Ctrl+P), "Resume" while paused; only while a batch runs
    QMenu* mmuPriority = nullptr;        // "Conversion Priority": "Normal", "Low"
    QActionGroup* mmuPriorityChoices = nullptr;
    QAction* mmuKeepFolderStructure = nullptr; // "Keep Folder Structure", checkable
    QAction* mmuSaveBesideSource = nullptr;    // "Save Beside Each Source", checkable
    QMenu* mmuIfOutputExists = nullptr;        // "If the Output Exists": "Replace", "Keep Both", "Skip"
    QActionGroup* mmuIfOutputExistsChoices = nullptr;
    QMenu* mmuHelp = nullptr;
    QAction* mmuAbout = nullptr;
    QMenu* mmuLanguage = nullptr; // "Language": "System Default", then each language in its own name
    QActionGroup* mmuLanguageChoices = nullptr;

public slots:
    // Queue and batch.
    void lstFilename_OLEDragDrop(const QStringList& paths);
    void lstFilename_Click();
    void imgRemove_Click();
    void imgUp_Click();
    void imgDown_Click();
    void mmuClearAllFiles_Click();
    void mmuShowLog_Click();
    void mmuConvertFailedAgain_Click();
    void imgConvert_Click();
    void imgConvertSmall_Click();
    void imgStop_Click();
    void mmuPause_Click();

    // Converter events.
    void AVC1_Converting();
    void AVC1_Complete();
    void AVC1_ErrorEvent(const QString& ErrorMessage);

    // Settings panel.
    void Timer2_Timer();

    // Commands of the toolbar and menus.
    void imgAdd_Click();
    void imgExit_Click();
    void mmuExit_Click();
    void imgOpenLocation_Click();
    void mmuOpenLocation_Click();
    void imgBrowse_Click();
    void mmuSelectFolder_Click();
    void mmuAbout_Click();

public:
    // The log window "Show Log..." opened last; null before.
    frmLog* logWindow() const { return m_logWindow; }

signals:
    // Once at the end of each batch, either way, after its summary shows.
    void batchEnded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createToolbar(QWidget* client);
    void createQueue(QWidget* client);
    void createSettingsPanel(QWidget* client);
    void createVideoPanel(QWidget* client);
    void createAudioPanel(QWidget* client);
    void createStatisticsPanel(QWidget* client);
    void createBatchFigures();
    void createMenus();
    // Tools' power items, and what the window does around a batch for them.
    void createPowerMenus();
    void connectPower();
    void batchEndedForPower();
    // The program ends: no countdown goes on, no lock stays.
    void endPower();
    void createPauseMenu();
    // Tools' items for where outputs go, their settings and the output
    // folder's look while they go beside their sources.
    void createDestinationMenus();
    void showOutputFolderUse();
    void createPriorityMenu();
    void createLanguageMenu();
    // Every text of the window again, in the language of the moment; the
    // menus' parts in their own files.
    void retranslateUi();
    void retranslateDestinationMenus();
    void retranslatePowerMenus();
    void retranslatePauseMenu();
    void retranslateLanguageMenu();
    // Captions longer than the English ones push their fields aside.
    void giveTextsRoom();
    void connectHandlers();
    // Names and descriptions for assistive tools, again on a change of language.
    void setAccessibleTexts();
    // Tab's order, the drawn buttons' covers, the queue's keys and what it speaks.
    void setUpKeyboard();
    void setTabOrderThroughWindow();

    void Form_Load();
    void Form_Unload();
    // Once the window shows: offers the queue an earlier run left, then keeps
    // the queue from then on.
    void offerKeptQueue();
    void askAboutKeptQueue(const KeptEntries& kept);
    // Puts the kept entries back from the one at from on, a part per turn.
    void restoreKeptQueue(const std::shared_ptr<const KeptEntries>& kept, qsizetype from);
    void showKeptQueueTrouble(const QString& trouble);
    void loadSettings();
    void saveSettings();

    // Sets the selected position from code; the selection handler runs.
    void selectQueuePosition(int position);
    bool conversionRunning() const;
    void showIdleLook();
    void showConvertingLook();
    // Before a batch: one message when the output folder cannot take files.
    bool outputFolderUsable();
    // The default folder in the user's Videos folder is made on first use.
    void makeOutputFolderWhenNeeded();

    void advanceStatusAnimation();
    // The status line, said again in the language of the moment when it changes.
    void showStatus(std::function<QString()> text);
    // "Paused" in the status line.
    void showPausedStatus();
    // "Done", "Failed" or "Stopped" in the status line for a run that ended.
    void showRunEnded(QueueMark mark);

    // The batch as the window shows it: its reactions to what the driver says.
    void connectDriver();
    // The files' details, the estimate, the fit before a batch and a full
    // disk during one (frmMainFileDetails.cpp).
    void connectFileDetails();
    void showSelectedDetails();
    bool batchFits();
    // One at a time: the run on AVC1 ended.
    void oneRunEnded(const QPersistentModelIndex& entry, QueueMark mark, const QString& reason, const QString& note);
    // Several at once.
    void startSeveral();
    void showBatchStarting();
    void severalEntryProgress(const QPersistentModelIndex& entry, int percent, bool lead);
    void severalEntryEnded(const QPersistentModelIndex& entry, QueueMark mark, const QString& reason,
                           const QString& note);
    void severalErrorEvent(const QPersistentModelIndex& entry, const QString& ErrorMessage);
    void endSeveral();
    void updateSeveralProgress(qint64 now);
    // A bar at a percentage (at most 100), or busy when it is negative.
    static void showPercent(QProgressBar* bar, int percent);
    // The panel's elapsed time and time left ("--" when unknown).
    void showBatchTimes(qint64 now, std::optional<qint64> left);

    // Marks and the "Statistics" panel's batch figures.
    void markEntry(const QPersistentModelIndex& entry, QueueMark mark, const QString& reason = QString());
    void setEntryProgress(const QPersistentModelIndex& entry, const QVariant& percent);
    // An entry's run ended: its mark, and its reason (or note, when it was
    // converted under another name).
    void entryEnded(const QPersistentModelIndex& entry, QueueMark mark, const QString& reason, const QString& note);
    // The entry that ran one at a time ended: its mark and the batch's figures.
    void runEnded(const QPersistentModelIndex& entry, QueueMark mark, const QString& reason, const QString& note);
    void beginBatch();
    void endBatch();
    void updateBatchProgress();
    // "Last batch: ..." for the batch that ended last.
    void showSummary();
    void showBatchRunning(bool running);
    void showSelectedReason();
    // Pause: the batch's clock, the menu item, the status, the running
    // entries' marks and the figures follow the driver, however it came to
    // pause or go on (the menu, Stop, Clear All Files, the batch's end).
    void followPause(bool paused);
    void showPaused(bool paused);
    // The batch ended: a pause ends with it.
    void endPause();

    // The entries' logs and converting the failed ones again.
    void connectQueueCommands();
    void updateQueueCommands();
    // The same, once the event loop is back: after a run of changes.
    void queueCommandsChanged();
    void showQueueMenu(int row, const QPoint& globalPos);

    QtPollTimer m_pollTimer;
    ProfileConverter m_profileConverter;
    Prompt m_prompt;
    bool m_promptReplaced = false;
    std::function<void(const QString& folder)> m_openFolder;
    std::function<void()> m_endProgram;
    int m_simultaneous = 1;
    // The batch that converts several at once; it also keeps the batch's
    // output names, either way.
    std::unique_ptr<BatchDriver> m_driver;
    std::unique_ptr<QueueInsertion> m_insertion;
    std::unique_ptr<FileDetailsQueue> m_details;
    std::function<bool(const QString& text)> m_askFits;
    FreeSpaceSource m_freeSpace;
    QString m_diskFullMessage; // told once the batch it stopped has ended
    QString m_severalError; // the error that ended the starting, shown to the end
    BatchStatistics m_batch;
    QElapsedTimer m_batchClock;
    bool m_unloaded = false;
    bool m_centred = false;
    std::function<QString()> m_statusText; // empty: the status line's placeholder
    bool m_pauseShown = false;              // Tools says "Resume"
    std::unique_ptr<QueueKeeper> m_queueKeeper;
    bool m_keptQueueOffered = false;
    QThread* m_keptQueueReading = nullptr; // while the kept queue is read
    DefaultOutputFolder m_defaultOutputFolder;
    std::unique_ptr<KeepAwake> m_keepAwake;
    std::unique_ptr<DoneNotifier> m_doneNotifier;
    std::unique_ptr<SystemPower> m_systemPower;
    std::function<std::unique_ptr<CountdownClock>()> m_makeCountdownClock;
    QPointer<PowerCountdown> m_countdown;
    QueueMark m_lastEndedMark = QueueMark::None; // of the running or latest batch
    QPointer<frmLog> m_logWindow;
    bool m_queueCommandsDue = false;
    QueueEntrySpeech* m_queueSpeech = nullptr;
};
