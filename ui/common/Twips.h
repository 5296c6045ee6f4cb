#pragma once

#include <QRect>

// Window layouts are given in twips: 15 to the pixel.
constexpr int twipsToPixels(int twips)
{
    return twips / 15;
}

inline QRect twipRect(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}
