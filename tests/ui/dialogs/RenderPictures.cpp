// Writes every drawn picture as a PNG, the toolbar band put together as the
// main window lays it out, and the dialogs as drawn, for looking at them by eye:
//   render_pictures <folder>
#include "ui/common/Pictures.h"
#include "ui/dialogs/frmAbout.h"
#include "ui/dialogs/frmAddFile.h"
#include "ui/dialogs/frmSplash.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTimer>
#include <cstdio>

namespace {

// Reports a failure on stderr and returns false, so the caller can go on with the remaining
// pictures.
bool save(const QPixmap& pixmap, const QString& folder, const QString& name)
{
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (!pixmap.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// The toolbar band at its place in the window (twips / 15).
QPixmap toolbarPreview()
{
    using namespace Pictures;
    QPixmap canvas(653, 92);
    canvas.fill(QColor(0xef, 0xef, 0xef));
    QPainter p(&canvas);
    // Stretched to span x 40 to 635 and drawn first, so that the two ends cover its edges: the
    // left piece starts at 8 and the right one at 616.
    p.drawPixmap(QRect(40, 8, 595, 76), toolbarMiddle());
    p.drawPixmap(8, 8, toolbarLeft());
    p.drawPixmap(616, 8, toolbarRight());
    for (int left : {153, 314, 472})
        p.drawPixmap(left, 8, toolbarSeparator());
    const struct { Tile tile; int left; bool grey; } tiles[] = {
        {Tile::Add, 16, false},   {Tile::Remove, 88, false}, {Tile::Convert, 174, false},
        {Tile::Stop, 248, true},  {Tile::Up, 336, false},    {Tile::Down, 408, false},
        {Tile::Exit, 568, false},
    };
    // Drawn after the separators because they touch: the one at 153 is 22 wide and ends in column
    // 174, where the Convert tile begins.
    for (const auto& t : tiles)
        p.drawPixmap(t.left, 16, toolbarTile(t.tile, t.grey));
    return canvas;
}

} // namespace

int main(int argc, char** argv)
{
    // Must exist before the first QPixmap or widget. It also takes Qt's own options out of argv,
    // so the folder is looked for only afterwards.
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: render_pictures <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // Its result is not needed: a folder that cannot be made shows up as failed saves.
    QDir().mkpath(folder);

    using namespace Pictures;
    // Gathers the results with &=, which, unlike &&, still runs each save after an earlier one has
    // failed. One failure is enough for exit code 1; 2 is kept for a missing argument.
    bool ok = true;
    const struct { Tile tile; const char* name; } tiles[] = {
        {Tile::Add, "add"},   {Tile::Remove, "remove"}, {Tile::Convert, "convert"}, {Tile::Stop, "stop"},
        {Tile::Up, "up"},     {Tile::Down, "down"},     {Tile::Exit, "exit"},
    };
    for (const auto& t : tiles) {
        ok &= save(toolbarTile(t.tile), folder, QStringLiteral("tile-%1").arg(t.name));
        ok &= save(toolbarTile(t.tile, true), folder, QStringLiteral("tile-%1-grey").arg(t.name));
    }
    ok &= save(smallButton(SmallButton::OpenLocation), folder, QStringLiteral("button-open-location"));
    ok &= save(smallButton(SmallButton::SelectFolder), folder, QStringLiteral("button-select-folder"));
    ok &= save(smallButton(SmallButton::ConvertFiles), folder, QStringLiteral("button-convert-files"));
    ok &= save(headerStrip(), folder, QStringLiteral("header-strip"));
    ok &= save(toolbarLeft(), folder, QStringLiteral("toolbar-left"));
    ok &= save(toolbarMiddle(), folder, QStringLiteral("toolbar-middle"));
    ok &= save(toolbarRight(), folder, QStringLiteral("toolbar-right"));
    ok &= save(toolbarSeparator(), folder, QStringLiteral("toolbar-separator"));
    ok &= save(programIconPixmap(32), folder, QStringLiteral("icon-32"));
    ok &= save(programIconPixmap(64), folder, QStringLiteral("icon-64"));
    ok &= save(splash(), folder, QStringLiteral("splash"));
    ok &= save(toolbarPreview(), folder, QStringLiteral("toolbar-preview"));

    frmSplash splashWindow([] {});
    // Stopped so that the hand-over cannot fire. grab() renders a widget without its being shown,
    // so none of the three windows appears on screen.
    splashWindow.Timer1->stop();
    ok &= save(splashWindow.grab(), folder, QStringLiteral("window-splash"));
    frmAbout about;
    ok &= save(about.grab(), folder, QStringLiteral("window-about"));
    // The callback does nothing, as no file is chosen here.
    frmAddFile addFile([](const QString&, const QString&) {});
    ok &= save(addFile.grab(), folder, QStringLiteral("window-add-file"));
    return ok ? 0 : 1;
}
