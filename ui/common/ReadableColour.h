#pragma once

#include <QColor>

// Colours a window names itself (a red status, black titles) kept readable
// on whatever ground the desktop's palette gives, light or dark.

// The contrast of two colours as the web's accessibility guidelines reckon
// it, from 1 (none) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// The guidelines' least contrast for text, and for large text (14 pt bold
// and up).
constexpr double kTextContrast = 4.5;
constexpr double kLargeTextContrast = 3.0;

// wanted itself where it reads on ground (at least minimum : 1); otherwise
// the same hue made lighter or darker until it does.
QColor readableOn(const QColor& wanted, const QColor& ground, double minimum = kTextContrast);
