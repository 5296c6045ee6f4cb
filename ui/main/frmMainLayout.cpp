// Building the main window's controls at their places, sizes and looks.
#include "frmMain.h"

#include "OptionButton.h"
#include "PictureButton.h"
#include "QueueList.h"
#include "ui/marks/QueueMarkDelegate.h"
#include "settings/SettingsLists.h"

#include "ui/common/Pictures.h"
#include "ui/common/Twips.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QTimer>

namespace {

// Names and places a new widget and returns it with its own type, so a control can be made, placed
// and stored in one expression. The rectangle is in the parent's coordinates: for controls on a
// panel that means from the panel's corner, not the window's.
template <typename Widget>
Widget* place(Widget* widget, const char* name, const QRect& geometry)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

// Text starts at the top left rather than Qt's vertical middle, so a label taller than one line
// keeps its first line in place. Wrapping is off unless the caller turns it on.
QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    auto* l = place(new QLabel(text, parent), name, geometry);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// With stretched set the pixmap is scaled to fill the rectangle; without it the pixmap keeps its
// own size at the top left, and what goes past the rectangle is cut off.
QLabel* picture(QWidget* parent, const char* name, const QPixmap& pixmap, const QRect& geometry,
                bool stretched = false)
{
    auto* l = place(new QLabel(parent), name, geometry);
    l->setPixmap(pixmap);
    l->setScaledContents(stretched);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

PictureButton* pictureButton(QWidget* parent, const char* name, const QPixmap& pixmap, const QRect& geometry)
{
    auto* b = place(new PictureButton(parent), name, geometry);
    b->setPixmap(pixmap);
    return b;
}

// For values that may be typed as well as picked. Combo1, which takes only listed profiles, is
// made without this helper.
QComboBox* comboBox(QWidget* parent, const char* name, const QStringList& items, const QRect& geometry)
{
    auto* c = place(new QComboBox(parent), name, geometry);
    c->setEditable(true);
    // The lists are fixed: typed text is a value, never a new entry, and is
    // not completed from the list behind the user's back.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
    c->addItems(items);
    // Adding entries makes the first one current and shows its text. Only the text is cleared
    // here, so a filled list still has index 0: read the text, not the index, to learn whether a
    // value was given.
    c->setEditText(QString());
    return c;
}

// The size is a real number because sizes such as 8.25 and 11.25 are asked for, which
// setPointSize() could not take. Where the family is not installed, Qt picks a substitute.
QFont namedFont(const char* family, qreal pointSize, bool bold = false)
{
    QFont font{QString::fromLatin1(family)};
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

// A panel: a frame whose own caption lies under a stretched header strip with
// a light title label on it.
QGroupBox* panel(QWidget* parent, const char* name, const QString& title, const QRect& geometry)
{
    // The strip and the title label are not made here: each panel adds them itself, strip first,
    // since later children lie above earlier ones.
    auto* frame = place(new QGroupBox(title, parent), name, geometry);
    return frame;
}

// Only the text colour is changed, and the background is left unfilled so the header strip beneath
// shows through. Has to be made after that strip, or the strip would cover it.
QLabel* titleLabel(QWidget* panel, const char* name, const QString& text, const QRect& geometry)
{
    auto* l = label(panel, name, text, geometry);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, QColor(224, 224, 224));
    l->setPalette(palette);
    l->setAutoFillBackground(false);
    return l;
}

} // namespace

void frmMain::createQueue(QWidget* client)
{
    // A line one pixel wide at the left edge, drawn as a filled widget: the frame shape is off,
    // and the Window colour set below shows only because the background is filled automatically.
    Line1 = place(new QFrame(client), "Line1", QRect(0, 0, 1, twipsToPixels(5280) + 1));
    Line1->setFrameShape(QFrame::NoFrame);
    Line1->setAutoFillBackground(true);
    QPalette linePalette = Line1->palette();
    linePalette.setColor(QPalette::Window, QColor(128, 128, 255));
    Line1->setPalette(linePalette);

    // Hidden from the start; the list the user sees and works with is lstFilename.
    lstPath = place(new QListWidget(client), "lstPath", twipRect(1440, 1920, 8175, 1320));
    lstPath->hide();

    lstFilename = place(new QueueList(client), "lstFilename", twipRect(120, 1320, 9570, 2190));
    lstFilename->setFont(namedFont("Verdana", 11.25, true));
    QPalette listPalette = lstFilename->palette();
    // Base is the colour behind the entries and Text that of the entries themselves; both are set
    // together so the light text keeps its dark ground whatever the system's theme.
    listPalette.setColor(QPalette::Base, QColor(64, 64, 64));
    listPalette.setColor(QPalette::Text, QColor(224, 224, 224));
    lstFilename->setPalette(listPalette);
    // The view does not take ownership of its delegate; having the list as parent is what deletes
    // it along with the list.
    lstFilename->setItemDelegate(new QueueMarkDelegate(lstFilename));
    lstFilename->setIconSize(QSize(16, 16));
}

// Everything here is a child of the same widget, so the order of creation is the order of
// stacking: background, separators, buttons, then the disabled looks over their buttons. Moving a
// line up or down can hide a control or let clicks through.
void frmMain::createToolbar(QWidget* client)
{
    using Pictures::Tile;
    // Background pieces first: every button lies above them.
    Image2 = picture(client, "Image2", Pictures::toolbarMiddle(), twipRect(600, 120, 8925, 1140), true);
    // The end pieces lie over the stretched middle, so no gap shows: the middle runs from 600 to
    // 9525, the left piece from 120 to 1020 and the right one from 9240 to 9690.
    Image1 = picture(client, "Image1", Pictures::toolbarLeft(), twipRect(120, 120, 900, 1140));
    Image4 = picture(client, "Image4", Pictures::toolbarRight(), twipRect(9240, 120, 450, 1140));
    Image3 = picture(client, "Image3", Pictures::toolbarSeparator(), twipRect(2295, 120, 330, 1140));
    Image10 = picture(client, "Image10", Pictures::toolbarSeparator(), twipRect(4710, 120, 330, 1140));
    Image11 = picture(client, "Image11", Pictures::toolbarSeparator(), twipRect(7080, 120, 330, 1140));

    imgAdd = pictureButton(client, "imgAdd", Pictures::toolbarTile(Tile::Add), twipRect(240, 240, 1005, 945));
    imgRemove = pictureButton(client, "imgRemove", Pictures::toolbarTile(Tile::Remove),
                              twipRect(1320, 240, 1005, 945));
    imgConvert = pictureButton(client, "imgConvert", Pictures::toolbarTile(Tile::Convert),
                               twipRect(2610, 240, 1005, 945));
    // The disabled looks lie over their buttons and take their clicks.
    imgConvertDisabled = picture(client, "imgConvertDisabled", Pictures::toolbarTile(Tile::Convert, true),
                                 twipRect(2610, 240, 1005, 945), true);
    // Convert starts without its grey look, while the one over Stop is left in place below: at the
    // start there is nothing to stop. The two pictures must keep the exact rectangles of their
    // buttons, or an edge would still take clicks.
    imgConvertDisabled->hide();
    imgStop = pictureButton(client, "imgStop", Pictures::toolbarTile(Tile::Stop), twipRect(3720, 240, 1005, 945));
    imgStopDisabled = picture(client, "imgStopDisabled", Pictures::toolbarTile(Tile::Stop, true),
                              twipRect(3720, 240, 1005, 945), true);
    imgUp = pictureButton(client, "imgUp", Pictures::toolbarTile(Tile::Up), twipRect(5040, 240, 1005, 945));
    imgDown = pictureButton(client, "imgDown", Pictures::toolbarTile(Tile::Down), twipRect(6120, 240, 1005, 945));
    imgExit = pictureButton(client, "imgExit", Pictures::toolbarTile(Tile::Exit), twipRect(8520, 240, 1005, 945));
}

// The panel itself is placed in the client area, its controls within the panel. Captions are left
// empty, as in the other panels, so that text in the chosen language can be set without building
// the controls again.
void frmMain::createSettingsPanel(QWidget* client)
{
    using Pictures::SmallButton;
    Frame3 = panel(client, "Frame3", QString(), twipRect(120, 3600, 5970, 2415));
    Image5 = picture(Frame3, "Image5", Pictures::headerStrip(), twipRect(0, 0, 5955, 285), true);
    Label11 = titleLabel(Frame3, "Label11", QString(), twipRect(75, 30, 1455, 255));
    Label13 = label(Frame3, "Label13", QString(), twipRect(135, 360, 1335, 255));

    Combo1 = place(new QComboBox(Frame3), "Combo1", twipRect(120, 600, 5700, 330));
    Combo1->addItems(SettingsLists::profiles());
    // Adding the profiles selects the first; -1 takes that back, so no profile looks chosen before
    // one is.
    Combo1->setCurrentIndex(-1);

    Label10 = label(Frame3, "Label10", QString(), twipRect(120, 1080, 1335, 255));
    txtOutput = place(new QLineEdit(Frame3), "txtOutput", twipRect(120, 1320, 5655, 315));
    // The folder cannot be typed, so its text changes only through code; it can still be selected
    // and copied.
    txtOutput->setReadOnly(true);
    txtOutput->setFont(namedFont("MS Sans Serif", 8.25));

    imgOpenLocation = pictureButton(Frame3, "imgOpenLocation", Pictures::smallButton(SmallButton::OpenLocation),
                                    twipRect(120, 1755, 1365, 540));
    imgBrowse = pictureButton(Frame3, "imgBrowse", Pictures::smallButton(SmallButton::SelectFolder),
                              twipRect(1560, 1755, 1365, 540));
    // Its right edge meets that of txtOutput: 4410 + 1365 = 120 + 5655 = 5775. Change one and the
    // other has to follow.
    imgConvertSmall = pictureButton(Frame3, "imgConvertSmall", Pictures::smallButton(SmallButton::ConvertFiles),
                                    twipRect(4410, 1755, 1365, 540));
}

// Five rows, 360 twips apart from 480 to 1920. Each box is 330 high, which leaves 30 between rows,
// so another row would start at 2280 and end at 2610, past the panel's height of 2415.
void frmMain::createVideoPanel(QWidget* client)
{
    Frame1 = panel(client, "Frame1", QString(), twipRect(120, 6120, 2970, 2415));
    // Starts left of the panel, which cuts off the first 1680: what shows ends at -1680 + 4635 =
    // 2955, just inside the panel's width of 2970.
    Image6 = picture(Frame1, "Image6", Pictures::headerStrip(), twipRect(-1680, 0, 4635, 285), true);
    Label3 = titleLabel(Frame1, "Label3", QString(), twipRect(75, 30, 1455, 255));

    Label2 = label(Frame1, "Label2", QString(), twipRect(120, 480, 615, 255));
    Combo2 = comboBox(Frame1, "Combo2", SettingsLists::videoCodecs(), twipRect(1080, 480, 1695, 330));
    Label1 = label(Frame1, "Label1", QString(), twipRect(120, 840, 615, 255));
    // Starts with no entries, as does Combo7: unlike the other boxes, these two get no fixed list
    // here.
    Combo3 = comboBox(Frame1, "Combo3", {}, twipRect(1080, 840, 1695, 330));
    Label4 = label(Frame1, "Label4", QString(), twipRect(120, 1200, 855, 255));
    Combo7 = comboBox(Frame1, "Combo7", {}, twipRect(1080, 1200, 1695, 330));
    Label8 = label(Frame1, "Label8", QString(), twipRect(120, 1560, 615, 255));
    Combo8 = comboBox(Frame1, "Combo8", SettingsLists::videoSizes(), twipRect(1080, 1560, 1695, 330));
    Label18 = label(Frame1, "Label18", QString(), twipRect(120, 1920, 855, 255));
    Combo9 = comboBox(Frame1, "Combo9", SettingsLists::extensions(), twipRect(1080, 1920, 1695, 330));

    // Never shown: their values come only from the settings store.
    Check1 = place(new QCheckBox(Frame1), "Check1", twipRect(120, 2280, 1455, 210));
    Check1->hide();
    // Lies wholly below the panel's 2415, so showing it would take a new place as well.
    Check2 = place(new QCheckBox(Frame1), "Check2",
                   twipRect(240, 2640, 1695, 210));
    Check2->hide();
}

// Same size, rows and box column as the video panel beside it, so the two line up; a change to the
// row spacing belongs in both.
void frmMain::createAudioPanel(QWidget* client)
{
    Frame2 = panel(client, "Frame2", QString(), twipRect(3150, 6120, 2970, 2415));
    Image7 = picture(Frame2, "Image7", Pictures::headerStrip(), twipRect(-75, 0, 3030, 285), true);
    Label7 = titleLabel(Frame2, "Label7", QString(), twipRect(60, 30, 615, 255));

    Label5 = label(Frame2, "Label5", QString(), twipRect(120, 480, 855, 255));
    Combo4 = comboBox(Frame2, "Combo4", SettingsLists::audioCodecs(), twipRect(1080, 480, 1695, 330));
    Label6 = label(Frame2, "Label6", QString(), twipRect(120, 840, 855, 255));
    Combo5 = comboBox(Frame2, "Combo5", SettingsLists::audioBitrates(), twipRect(1080, 840, 1695, 330));
    Label12 = label(Frame2, "Label12", QString(), twipRect(120, 1200, 855, 255));
    Combo6 = comboBox(Frame2, "Combo6", SettingsLists::sampleRates(), twipRect(1080, 1200, 1695, 330));

    Label16 = label(Frame2, "Label16", QString(), twipRect(120, 1665, 855, 255));
    Option1 = place(new OptionButton(QString(), Frame2), "Option1", twipRect(1080, 1680, 855, 210));
    Option2 = place(new OptionButton(QString(), Frame2), "Option2", twipRect(2040, 1680, 855, 210));
    // Grouped before the first choice is made, with Option2 as the one in force until another is
    // set.
    OptionButton::makeGroup(Option1, Option2);
    Option2->setChecked(true);
}

// Stands to the right of the other panels and ends level with the lower two: 3600 + 4935 = 6120 +
// 2415 = 8535. The dashes stand where there is no value yet.
void frmMain::createStatisticsPanel(QWidget* client)
{
    Frame4 = panel(client, "Frame4", QString(), twipRect(6240, 3600, 3450, 4935));
    Image13 = picture(Frame4, "Image13", Pictures::headerStrip(), twipRect(-600, 15, 4035, 285), true);
    Label15 = titleLabel(Frame4, "Label15", QString(), twipRect(45, 30, 1455, 255));

    Label17 = label(Frame4, "Label17", QString(), twipRect(120, 480, 735, 255));
    lblPath = label(Frame4, "lblPath", QStringLiteral("--.--"), twipRect(960, 480, 2295, 375));
    lblPath->setWordWrap(true);
    Label20 = label(Frame4, "Label20", QString(), twipRect(120, 1200, 615, 255));
    lblDate = label(Frame4, "lblDate", QStringLiteral("--.--"), twipRect(960, 1200, 1335, 255));
    Label22 = label(Frame4, "Label22", QString(), twipRect(120, 1560, 615, 255));
    // Starts higher than its caption, at 1440 against 1560, to make room for the larger bold type,
    // and is tall enough for a status that wraps.
    Label9 = label(Frame4, "Label9", QStringLiteral("--.--"), twipRect(960, 1440, 2055, 855));
    Label9->setFont(namedFont("Verdana", 14.25, true));
    Label9->setWordWrap(true);

    createBatchFigures();
}

// Some of these share a place and must not be shown together: lblReason with prgSelected at 2340,
// and lblSummary with lblFileCount and prgFile from 3300 on. All start hidden, so whoever shows
// one has to hide its counterpart. Needs Frame4.
void frmMain::createBatchFigures()
{
    // The panel's lower part, below the status.
    lblReason = label(Frame4, "lblReason", QString(), twipRect(120, 2340, 3210, 900));
    lblReason->setWordWrap(true);
    // A label guesses the format by itself; plain text keeps a reason holding something like
    // <name> from being read as markup and losing that part.
    lblReason->setTextFormat(Qt::PlainText);
    lblReason->hide();

    lblFileCount = label(Frame4, "lblFileCount", QString(), twipRect(120, 3300, 3210, 255));
    prgFile = place(new QProgressBar(Frame4), "prgFile", twipRect(120, 3585, 3210, 270));
    prgFile->setRange(0, 100);
    lblElapsed = label(Frame4, "lblElapsed", QString(), twipRect(120, 3960, 3210, 255));
    lblTimeLeft = label(Frame4, "lblTimeLeft", QString(), twipRect(120, 4245, 3210, 255));
    for (QWidget* figure : {static_cast<QWidget*>(lblFileCount), static_cast<QWidget*>(prgFile),
                            static_cast<QWidget*>(lblElapsed), static_cast<QWidget*>(lblTimeLeft)})
        figure->hide();

    // Where a failure's reason goes: a running entry has none.
    prgSelected = place(new QProgressBar(Frame4), "prgSelected", twipRect(120, 2340, 3210, 270));
    prgSelected->hide();

    // Runs from 3300 to 3810 and so covers both the file count and the top of prgFile, which
    // starts at 3585.
    lblSummary = label(Frame4, "lblSummary", QString(), twipRect(120, 3300, 3210, 510));
    lblSummary->setWordWrap(true);
    lblSummary->hide();

    // The last strip of the panel: lblTimeLeft ends at 4500, this runs from 4515 to 4920, and the
    // panel is 4935 high.
    lblKeptQueue = label(Frame4, "lblKeptQueue", QString(), twipRect(120, 4515, 3210, 405));
    lblKeptQueue->setWordWrap(true);
    lblKeptQueue->setTextFormat(Qt::PlainText);
    lblKeptQueue->hide();
}

// The order of the calls is the order of the menus and entries on screen. It also matters to the
// helpers: the pause and priority entries go into mmuTools and the languages into mmuHelp, so
// those menus must exist first.
void frmMain::createMenus()
{
    auto addMenu = [this](const char* name, const QString& caption) {
        QMenu* menu = menuBar()->addMenu(caption);
        menu->setObjectName(QString::fromLatin1(name));
        return menu;
    };
    auto addItem = [](QMenu* menu, const char* name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    mmuFile = addMenu("mmuFile", QString());
    mmuExit = addItem(mmuFile, "mmuExit", QString());
    mmuEdit = addMenu("mmuEdit", QString());
    mmuClearAllFiles = addItem(mmuEdit, "mmuClearAllFiles", QString());
    mmuEdit->addSeparator();
    mmuShowLog = addItem(mmuEdit, "mmuShowLog", QString());
    mmuConvertFailedAgain = addItem(mmuEdit, "mmuConvertFailedAgain", QString());
    // Not on the menu bar: showQueueMenu() pops it up over the queue.
    mnuQueue = new QMenu(this);
    mnuQueue->setObjectName(QStringLiteral("mnuQueue"));
    // The very same action as in mmuEdit, not a copy, so enabling, caption and handler hold for
    // both menus at once.
    mnuQueue->addAction(mmuShowLog);
    mmuTools = addMenu("mmuTools", QString());
    mmuOpenLocation = addItem(mmuTools, "mmuOpenLocation", QString());
    mmuSelectFolder = addItem(mmuTools, "mmuSelectFolder", QString());
    createDestinationMenus();
    mmuSimultaneous = mmuTools->addMenu(QString());
    mmuSimultaneous->setObjectName(QStringLiteral("mmuSimultaneous"));
    mmuSimultaneousChoices = new QActionGroup(mmuSimultaneous);
    for (int count = 1; count <= maxSimultaneousConversions(); ++count) {
        QAction* choice = mmuSimultaneous->addAction(QString::number(count));
        choice->setObjectName(QStringLiteral("mmuSimultaneous%1").arg(count));
        choice->setCheckable(true);
        choice->setChecked(count == 1);
        // The number travels with the action: picking "3" hands 3 to setSimultaneousConversions()
        // in connectHandlers(), whatever the caption says.
        choice->setData(count);
        mmuSimultaneousChoices->addAction(choice);
    }
    mmuThoroughCheck = addItem(mmuTools, "mmuThoroughCheck", QString());
    mmuThoroughCheck->setCheckable(true);
    mmuKeepFileDate = addItem(mmuTools, "mmuKeepFileDate", QString());
    mmuKeepFileDate->setCheckable(true);
    createPauseMenu();
    createPriorityMenu();
    mmuHelp = addMenu("mmuHelp", QString());
    mmuAbout = addItem(mmuHelp, "mmuAbout", QString());
    createLanguageMenu();
}

// Runs once the queue, toolbar, panels, menus, Timer2 and m_driver exist, since it takes their
// pointers as they are. A second run would make each handler fire twice.
void frmMain::connectHandlers()
{
    connect(lstFilename, &QueueList::pathsDropped, this, &frmMain::lstFilename_OLEDragDrop);
    // Connected before connectQueueCommands() adds updateQueueCommands() to the same signal; Qt
    // calls slots in the order they were connected, so this one goes first.
    connect(lstFilename, &QListWidget::itemSelectionChanged, this, &frmMain::lstFilename_Click);

    connect(imgAdd, &PictureButton::clicked, this, &frmMain::imgAdd_Click);
    connect(imgRemove, &PictureButton::clicked, this, &frmMain::imgRemove_Click);
    connect(imgConvert, &PictureButton::clicked, this, &frmMain::imgConvert_Click);
    connect(imgStop, &PictureButton::clicked, this, &frmMain::imgStop_Click);
    connect(imgUp, &PictureButton::clicked, this, &frmMain::imgUp_Click);
    connect(imgDown, &PictureButton::clicked, this, &frmMain::imgDown_Click);
    connect(imgExit, &PictureButton::clicked, this, &frmMain::imgExit_Click);
    connect(imgOpenLocation, &PictureButton::clicked, this, &frmMain::imgOpenLocation_Click);
    connect(imgBrowse, &PictureButton::clicked, this, &frmMain::imgBrowse_Click);
    connect(imgConvertSmall, &PictureButton::clicked, this, &frmMain::imgConvertSmall_Click);

    connect(mmuExit, &QAction::triggered, this, &frmMain::mmuExit_Click);
    connect(mmuClearAllFiles, &QAction::triggered, this, &frmMain::mmuClearAllFiles_Click);
    connect(mmuOpenLocation, &QAction::triggered, this, &frmMain::mmuOpenLocation_Click);
    connect(mmuSelectFolder, &QAction::triggered, this, &frmMain::mmuSelectFolder_Click);
    connect(mmuAbout, &QAction::triggered, this, &frmMain::mmuAbout_Click);
    // One connection serves all the counts. The group reports picks only, so checking an entry
    // from code does not come through here.
    connect(mmuSimultaneousChoices, &QActionGroup::triggered, this,
            [this](QAction* choice) { setSimultaneousConversions(choice->data().toInt()); });

    connect(Timer2, &QTimer::timeout, this, &frmMain::Timer2_Timer);
    connectQueueCommands();
}
