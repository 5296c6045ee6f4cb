/*
 * Measures contrast from the relative luminance of two colours and, where it is too low, blends
 * the wanted colour towards white or black. Components are linearised before they are weighted.
 * readableOn measures each blend against the ground again and stops at the first that passes.
 */
#include "ReadableColour.h"

#include <algorithm>
#include <cmath>

namespace {

double channel(double value)
{
    const double c = value;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour)
{
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // Black on white gives 1.05 / 0.05 = 21; the 0.05 also keeps the divisor above zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& wanted, const QColor& ground, double minimum)
{
    if (contrastRatio(wanted, ground) >= minimum)
        return wanted;
    // Towards white on a dark ground, towards black on a light one, keeping
    // the hue: a red status stays red.
    const bool darkGround = luminance(ground) < 0.18;
    const QColor target = darkGround ? QColor(Qt::white) : QColor(Qt::black);
    // Steps of 5 % from the wanted colour, so the first pass is the smallest change tried.
    for (int step = 1; step <= 20; ++step) {
        const double t = step / 20.0;
        const QColor mixed = QColor::fromRgbF(float(wanted.redF() + (target.redF() - wanted.redF()) * t),
                                              float(wanted.greenF() + (target.greenF() - wanted.greenF()) * t),
                                              float(wanted.blueF() + (target.blueF() - wanted.blueF()) * t));
        if (contrastRatio(mixed, ground) >= minimum)
            return mixed;
    }
    // Reached when even the pure target misses minimum.
    return target;
}
