// Blank pictures of the right sizes until the drawn ones land.
#include "Pictures.h"

namespace Pictures {
namespace {
QPixmap blank(int w, int h)
{
    QPixmap p(w, h);
    p.fill(Qt::darkGray);
    return p;
}
} // namespace

QPixmap toolbarTile(Tile, bool) { return blank(67, 63); }
QPixmap smallButton(SmallButton) { return blank(91, 36); }
QPixmap headerStrip() { return blank(173, 19); }
QPixmap toolbarLeft() { return blank(60, 76); }
QPixmap toolbarMiddle() { return blank(51, 76); }
QPixmap toolbarRight() { return blank(30, 76); }
QPixmap toolbarSeparator() { return blank(22, 76); }
QIcon programIcon() { return QIcon(blank(32, 32)); }
QPixmap splash() { return blank(424, 222); }

} // namespace Pictures
