#pragma once

class QWidget;

// The fixed layouts were made for English; a longer text takes the room it
// needs and what stands beside it gives way. Each widget keeps the place it
// was laid out at and comes back to it when its text fits there again.
#include <QRect>

namespace TextRoom {

// Where the widget was laid out (its geometry the first time it is asked).
QRect laidOut(QWidget* widget);
// The width its text needs: a label's text, a button's mark and text.
int neededWidth(QWidget* widget);

// A caption before its field: as wide as its text (at least its own width),
// the field's left edge moved right past it, its right edge kept.
void captionBeside(QWidget* caption, QWidget* field);
// A widget as wide as its text needs (at least its own width), its right
// edge kept: it grows to the left. Returns its left edge.
int growLeft(QWidget* widget);
// As wide as its text needs (at least its own width), at most up to right.
void growRight(QWidget* widget, int right);

} // namespace TextRoom
