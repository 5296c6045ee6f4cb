#pragma once

#include "batch/QueueMark.h"

#include <QIcon>

// The 16 x 16 mark drawn beside a queue entry's name: a blue arrow on white
// while it runs, a green tick, a red cross, an amber stop square, a
// grey double chevron when skipped. QueueMark::None gives
// a transparent picture of the same size, so every name starts at one place.
// Drawn on every call: callers keep what they use.
QIcon queueMarkIcon(QueueMark mark);
// The running mark of a paused entry: the same light disc with two blue bars.
QIcon queuePausedIcon();
