#pragma once

#include <QIcon>
#include <QPixmap>

// The pictures of the windows, drawn in code.
namespace Pictures {

enum class Tile { Add, Remove, Convert, Stop, Up, Down, Exit };
// A 67 x 63 toolbar tile: icon over a caption in capitals; greyed for the
// disabled looks.
QPixmap toolbarTile(Tile tile, bool greyed = false);

enum class SmallButton { OpenLocation, SelectFolder, ConvertFiles };
// A 91 x 36 button: icon over a caption.
QPixmap smallButton(SmallButton button);

QPixmap headerStrip();      // 173 x 19, dark grey gradient
QPixmap toolbarLeft();      // 60 x 76
QPixmap toolbarMiddle();    // 51 x 76, stretched
QPixmap toolbarRight();     // 30 x 76
QPixmap toolbarSeparator(); // 22 x 76
QIcon programIcon();        // 32 x 32 glossy red ball on a dark square
// The program icon drawn at one size (the icon holds 16, 32, 48 and 64).
QPixmap programIconPixmap(int size = 32);
QPixmap splash();           // 424 x 222

} // namespace Pictures
