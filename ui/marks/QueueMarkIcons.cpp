#include "QueueMarkIcons.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int kSize = 16;
const QColor kRunningSign(0x2f, 0x7d, 0xe1);

QColor discColour(QueueMark mark)
{
    switch (mark) {
    case QueueMark::Running:
        return QColor(0xf4, 0xf4, 0xf4); // light: the running entry is mostly on the selection's blue
    case QueueMark::Converted:
    case QueueMark::ConvertedWithProblems:
        return QColor(0x2e, 0xa0, 0x3c);
    case QueueMark::Failed:
        return QColor(0xd9, 0x2b, 0x2b);
    case QueueMark::Stopped:
        return QColor(0xc8, 0x78, 0x00); // deep amber: its white square must read on it
    case QueueMark::Skipped:
        return QColor(0x8a, 0x93, 0x9c); // grey: nothing was done, nothing went wrong
    case QueueMark::None:
        break;
    }
    return Qt::transparent;
}

// The white sign on the disc, in a 16 x 16 square.
void drawSign(QPainter& p, QueueMark mark)
{
    QPen pen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (mark) {
    case QueueMark::Running: {
        QPainterPath arrow;
        arrow.moveTo(6.0, 4.5);
        arrow.lineTo(12.0, 8.0);
        arrow.lineTo(6.0, 11.5);
        arrow.closeSubpath();
        p.fillPath(arrow, kRunningSign);
        break;
    }
    case QueueMark::Converted:
        p.setPen(pen);
        p.drawPolyline(QPolygonF({QPointF(4.5, 8.3), QPointF(7.0, 10.8), QPointF(11.7, 5.3)}));
        break;
    case QueueMark::Failed:
        p.setPen(pen);
        p.drawLine(QPointF(5.3, 5.3), QPointF(10.7, 10.7));
        p.drawLine(QPointF(10.7, 5.3), QPointF(5.3, 10.7));
        break;
    case QueueMark::Stopped:
        p.fillRect(QRectF(5.0, 5.0, 6.0, 6.0), Qt::white);
        break;
    case QueueMark::ConvertedWithProblems: {
        // The converted tick, and a warning sign over its lower right: the
        // file is there, but something is wrong with it.
        p.setPen(pen);
        p.drawPolyline(QPolygonF({QPointF(3.0, 7.0), QPointF(5.2, 9.2), QPointF(9.6, 3.9)}));
        QPainterPath triangle;
        triangle.moveTo(11.5, 6.0);
        triangle.lineTo(16.0, 15.5);
        triangle.lineTo(7.0, 15.5);
        triangle.closeSubpath();
        p.setPen(QPen(QColor(0x8a, 0x5a, 0x00), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(0xf5, 0xb8, 0x00));
        p.drawPath(triangle);
        p.setPen(QPen(QColor(0x30, 0x20, 0x00), 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(11.5, 9.2), QPointF(11.5, 11.8));
        p.drawPoint(QPointF(11.5, 13.8));
        break;
    }
    case QueueMark::Skipped: // passed over: a double chevron
        p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(4.3, 4.8), QPointF(7.5, 8.0), QPointF(4.3, 11.2)}));
        p.drawPolyline(QPolygonF({QPointF(8.5, 4.8), QPointF(11.7, 8.0), QPointF(8.5, 11.2)}));
        break;
    case QueueMark::None:
        break;
    }
}

// Drawn with ratio device pixels to each of the 16, for sharp marks on
// scaled screens.
QPixmap markPixmap(QueueMark mark, qreal ratio, bool paused = false)
{
    QImage image(qRound(kSize * ratio), qRound(kSize * ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    if (mark != QueueMark::None) {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor colour = discColour(mark);
        // A light rim round a dark edge: the disc stands out on the queue's
        // dark ground, on the selection's colour and on a light ground alike.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf8, 0xf8, 0xf8));
        p.drawEllipse(QRectF(0, 0, kSize, kSize));
        p.setPen(QPen(colour.darker(mark == QueueMark::Running ? 170 : 160), 1));
        p.setBrush(colour);
        p.drawEllipse(QRectF(1.5, 1.5, kSize - 3, kSize - 3));
        if (paused) {
            p.fillRect(QRectF(5.0, 4.5, 2.2, 7.0), kRunningSign);
            p.fillRect(QRectF(8.8, 4.5, 2.2, 7.0), kRunningSign);
        } else {
            drawSign(p, mark);
        }
    }
    return QPixmap::fromImage(image);
}

} // namespace

namespace {

QIcon markIcon(QueueMark mark, bool paused)
{
    QIcon icon;
    for (qreal ratio : {1.0, 1.5, 2.0, 3.0}) {
        const QPixmap pixmap = markPixmap(mark, ratio, paused);
        icon.addPixmap(pixmap);
        // Not tinted with the selection's colour: the rim keeps it apart.
        icon.addPixmap(pixmap, QIcon::Selected);
    }
    return icon;
}

} // namespace

QIcon queueMarkIcon(QueueMark mark)
{
    return markIcon(mark, false);
}

QIcon queuePausedIcon()
{
    return markIcon(QueueMark::Running, true);
}
