/*
 * Fits widgets to the text they show, starting from the geometry each was first seen with. That
 * geometry is kept as a property on the widget, and every resize is computed from it rather than
 * from the current size, so repeated calls do not add up and a shorter text shrinks the widget
 * back. laidOut must therefore first run before anything else moves the widget.
 */
#include "TextRoom.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QLabel>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int kGap = 4;
const char kLaidOut[] = "textRoomLaidOut";

QString shownText(QString text)
{
    // A doubled ampersand is parked as \x01 while the single mnemonic marks are removed: "Cut &&
    // &Paste" is measured as "Cut & Paste".
    return text.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

} // namespace

namespace TextRoom {

QRect laidOut(QWidget* widget)
{
    const QVariant kept = widget->property(kLaidOut);
    if (kept.isValid())
        return kept.toRect();
    widget->setProperty(kLaidOut, widget->geometry());
    return widget->geometry();
}

int neededWidth(QWidget* widget)
{
    const int laidWidth = laidOut(widget).width();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        const QMargins margins = label->contentsMargins();
        return label->fontMetrics().horizontalAdvance(label->text()) + margins.left() + margins.right()
            + 2 * label->margin();
    }
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (!button)
        return laidWidth;
    const int text = button->fontMetrics().horizontalAdvance(shownText(button->text()));
    QStyle* style = button->style();
    // A check box or an option button: what its text lacks of the room its
    // style leaves beside the mark at the width it was laid out with.
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    if (radio || qobject_cast<QCheckBox*>(button)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = QRect(QPoint(0, 0), QSize(laidWidth, button->height()));
        option.text = button->text();
        // Only the shortfall is added: laid out 100 wide with 80 of room, a text of 95 needs 115.
        const int room = style->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents,
                                               &option, button).width();
        return laidWidth + std::max(0, text - room);
    }
    // A push button whose text fits keeps its size; else it takes its margins too.
    return text <= laidWidth ? laidWidth : text + 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
}

void captionBeside(QWidget* caption, QWidget* field)
{
    const QRect captionPlace = laidOut(caption);
    const QRect fieldPlace = laidOut(field);
    const int width = std::max(captionPlace.width(), neededWidth(caption));
    caption->setGeometry(captionPlace.x(), captionPlace.y(), width, captionPlace.height());
    // With a caption at x 10 needing 80, a field laid out from 70 to 169 starts at 94 and is 76
    // wide.
    const int left = std::max(fieldPlace.left(), captionPlace.x() + width + kGap);
    field->setGeometry(left, fieldPlace.y(), std::max(1, fieldPlace.right() + 1 - left), fieldPlace.height());
}

int growLeft(QWidget* widget)
{
    const QRect place = laidOut(widget);
    const int width = std::max(place.width(), neededWidth(widget));
    // QRect::right() is x + width - 1, hence the + 1 to hold the right edge.
    widget->setGeometry(place.right() + 1 - width, place.y(), width, place.height());
    return widget->x();
}

void growRight(QWidget* widget, int right)
{
    const QRect place = laidOut(widget);
    // The upper bound is never below the laid-out width, as std::clamp requires; a text that needs
    // more than the limit does not get it.
    const int width = std::clamp(neededWidth(widget), place.width(), std::max(place.width(), right + 1 - place.x()));
    widget->setGeometry(place.x(), place.y(), width, place.height());
}

} // namespace TextRoom
