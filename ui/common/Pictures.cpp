// Every picture of the windows, drawn with QPainter: no image files to ship or lose.
#include "Pictures.h"

#include <QCoreApplication>

#include <QFont>
#include <QGuiApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QtMath>

namespace Pictures {
namespace {

// Shared by the band pieces, their edges and the gradient, so the pieces keep one height and fit
// side by side.
constexpr int kBandHeight = 76;
// The toolbar tiles sit 8 pixels below the top of the background band.
constexpr int kTileOffsetInBand = 8;

const QColor kBandBorder(0x1c, 0x1c, 0x1c);
const QColor kBandHighlight(0x8c, 0x8c, 0x8c);

// The screens' pixel ratio (the largest, where there are several): each
// picture is drawn at it, so it is sharp at 125, 150 or 200 % as at 100 %.
qreal pixelRatio()
{
    // Falls back to 1 while no application object exists, and does not go below 1.
    return qGuiApp ? qMax<qreal>(1.0, qGuiApp->devicePixelRatio()) : 1.0;
}

// An image of w x h pixels as the windows lay them out, with as many device
// pixels as the ratio asks; a painter on it works in the layout's pixels.
QImage canvas(int w, int h, QImage::Format format, qreal ratio = pixelRatio())
{
    // Rounded up so that the last fraction has a pixel to land on: 51 wide at a ratio of 1.25 is
    // 63.75, so 64 device pixels.
    QImage image(qCeil(w * ratio), qCeil(h * ratio), format);
    // Must be set before a painter opens on the image, because the painter takes its scale from
    // it.
    image.setDevicePixelRatio(ratio);
    return image;
}

// A new QImage holds uninitialised memory. Pictures that leave parts uncovered start here; those
// that call canvas() directly paint a full ground first.
QImage transparentImage(int w, int h)
{
    QImage image = canvas(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Render hints belong to the painter, not to the image, so each new painter that needs smooth
// edges has to be prepared again.
void prepare(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// The glossy dark grey of the toolbar band; yOffset is where the painted area
// starts inside the band, so pieces drawn apart still line up.
QLinearGradient bandGradient(int yOffset)
{
    // With an offset of 8 the gradient runs from -8 to 68, so the piece's own top row gets the
    // colour the band has at 8.
    QLinearGradient g(0, -yOffset, 0, kBandHeight - yOffset);
    g.setColorAt(0.00, QColor(0x80, 0x80, 0x80));
    g.setColorAt(0.03, QColor(0x6c, 0x6c, 0x6c));
    // The two stops lie about one and a half pixels apart in 76, which makes a nearly hard edge at
    // mid-height, the look of gloss.
    g.setColorAt(0.49, QColor(0x4b, 0x4b, 0x4b));
    g.setColorAt(0.51, QColor(0x3a, 0x3a, 0x3a));
    g.setColorAt(1.00, QColor(0x24, 0x24, 0x24));
    return g;
}

// Top and bottom edges of a band piece between x0 and x1.
void drawBandEdges(QPainter& p, qreal x0, qreal x1)
{
    // The half-pixel positions put each one-pixel line on the centre of a pixel row instead of on
    // the border between two. The highlight sits one row below the dark top edge.
    p.setPen(QPen(kBandBorder, 1));
    p.drawLine(QPointF(x0, 0.5), QPointF(x1, 0.5));
    p.drawLine(QPointF(x0, kBandHeight - 0.5), QPointF(x1, kBandHeight - 0.5));
    p.setPen(QPen(kBandHighlight, 1));
    p.drawLine(QPointF(x0, 1.5), QPointF(x1, 1.5));
}

// A plain piece of the toolbar band, to be drawn on or used as it is.
QImage bandPiece(int width)
{
    QImage image = canvas(width, kBandHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.fillRect(QRect(0, 0, width, kBandHeight), bandGradient(0));
    drawBandEdges(p, 0, width);
    return image;
}

// A band end with rounded corners on one side; the other side runs on
// seamlessly into the middle piece.
QPixmap bandEnd(int width, bool roundLeft)
{
    QImage image = transparentImage(width, kBandHeight);
    QPainter p(&image);
    prepare(p);
    const qreal radius = 8;
    // Gives 20. At a width of 60 the shape with round left corners reaches to 80.5, so its right
    // corners fall outside the picture and the edges run straight off it.
    const qreal over = 2 * radius + 4; // pushes the other corners out of sight
    const QRectF shape = roundLeft ? QRectF(0.5, 0.5, width + over, kBandHeight - 1)
                                   : QRectF(-over, 0.5, width + over - 0.5, kBandHeight - 1);
    QPainterPath path;
    path.addRoundedRect(shape, radius, radius);
    p.fillPath(path, bandGradient(0));
    p.setPen(QPen(kBandBorder, 1));
    p.drawPath(path);
    // The highlight stops one radius short of the rounded side, where the top edge begins to curve
    // away.
    p.setPen(QPen(kBandHighlight, 1));
    if (roundLeft)
        p.drawLine(QPointF(radius, 1.5), QPointF(width, 1.5));
    else
        p.drawLine(QPointF(0, 1.5), QPointF(width - radius, 1.5));
    return QPixmap::fromImage(image);
}

QFont captionFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    // Tells Qt to look for another sans-serif family where Arial is not installed.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The caption's font, smaller where a translation would not fit the width
// (English fits at the full size).
QFont fittedCaptionFont(int pixelSize, bool bold, const QString& text, qreal width)
{
    QFont font = captionFont(pixelSize, bold);
    // Shrinks one pixel at a time and stops at 6, even if the text is still too wide, so the loop
    // ends for a text of any length.
    while (font.pixelSize() > 6 && QFontMetricsF(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

// Text with a one-pixel shadow below right, for light text on dark ground.
void drawShadowedText(QPainter& p, const QRectF& rect, int flags, const QString& text,
                      const QColor& colour)
{
    // The shadow goes first, so that the text covers it. The painter's pen is left at the text
    // colour.
    p.setPen(QColor(0, 0, 0, 170));
    p.drawText(rect.translated(1, 1), flags, text);
    p.setPen(colour);
    p.drawText(rect, flags, text);
}

// Fill with a vertical light-to-dark gradient of one hue, a soft drop shadow
// and a dark outline: the look shared by all icon shapes.
void drawGlossyShape(QPainter& p, const QPainterPath& path, const QColor& base)
{
    const QRectF box = path.boundingRect();
    // The shadow grows with the shape, but by at least one pixel: a height of 38 gives about 1.6
    // down and 0.95 to the right.
    const qreal shadowOffset = qMax<qreal>(1.0, box.height() / 24.0);
    p.fillPath(path.translated(shadowOffset * 0.6, shadowOffset), QColor(0, 0, 0, 110));

    // Gradient coordinates are absolute, not relative to the path, so they are taken from the
    // shape's bounding box.
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0.0, base.lighter(175));
    fill.setColorAt(0.45, base);
    fill.setColorAt(1.0, base.darker(170));
    p.fillPath(path, fill);

    p.setPen(QPen(base.darker(240), qMax<qreal>(1.0, box.width() / 36.0)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);

    // Gloss on the upper half, clipped to the shape.
    p.save();
    // The clip would cut off whatever is drawn next, so it is set between save() and restore().
    // The pen and brush set above stay on the painter.
    p.setClipPath(path);
    QLinearGradient gloss(box.topLeft(), QPointF(box.left(), box.center().y()));
    gloss.setColorAt(0.0, QColor(255, 255, 255, 150));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 15));
    p.fillRect(QRectF(box.left(), box.top(), box.width(), box.height() * 0.48), gloss);
    p.restore();
}

// A glossy ball with a white symbol on it.
void drawBall(QPainter& p, const QRectF& box, const QColor& base)
{
    // The unit for all offsets and radii below, so the ball looks alike as a tile and as a small
    // badge. A square box is expected, since the height is not consulted.
    const qreal d = box.width();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawEllipse(box.translated(d / 40.0, d / 22.0));

    // The light centre is moved up and to the left by about 0.28 of the width. The far rim is then
    // about 0.78 away, which is the radius, so the darkest stop falls just there.
    QRadialGradient body(box.center() + QPointF(-d * 0.18, -d * 0.22), d * 0.78);
    body.setColorAt(0.0, base.lighter(165));
    body.setColorAt(0.55, base);
    body.setColorAt(1.0, base.darker(190));
    p.setBrush(body);
    p.setPen(QPen(base.darker(250), qMax<qreal>(1.0, d / 36.0)));
    p.drawEllipse(box);

    QLinearGradient gloss(box.topLeft(), QPointF(box.left(), box.top() + d * 0.5));
    gloss.setColorAt(0.0, QColor(255, 255, 255, 190));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    // Margins of 0.17 on both sides of a width of 0.66 centre the highlight near the top of the
    // ball.
    p.drawEllipse(QRectF(box.left() + d * 0.17, box.top() + d * 0.05, d * 0.66, d * 0.44));
}

// A plus sign of the given arm length and thickness, centred on c.
QPainterPath plusPath(const QPointF& c, qreal length, qreal thickness)
{
    QPainterPath horizontal;
    horizontal.addRoundedRect(QRectF(c.x() - length / 2, c.y() - thickness / 2, length, thickness),
                              thickness / 4, thickness / 4);
    QPainterPath vertical;
    vertical.addRoundedRect(QRectF(c.x() - thickness / 2, c.y() - length / 2, thickness, length),
                            thickness / 4, thickness / 4);
    // United into one path, so that an outline does not cross the middle and a translucent fill
    // does not darken where the bars overlap.
    return horizontal.united(vertical);
}

QPainterPath rotated(const QPainterPath& path, const QPointF& centre, qreal degrees)
{
    // The calls take effect on a point in reverse order: it is moved so that the centre is the
    // origin, turned, and moved back. With y pointing down, positive degrees turn clockwise.
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(degrees);
    t.translate(-centre.x(), -centre.y());
    return t.map(path);
}

void drawWhiteSymbol(QPainter& p, const QPainterPath& symbol)
{
    const qreal s = symbol.boundingRect().width();
    // The shadow is a translucent copy set off by a small part of the symbol's width, and it has
    // to lie under the white one.
    p.fillPath(symbol.translated(s / 40.0, s / 28.0), QColor(0, 0, 0, 90));
    p.fillPath(symbol, QColor(0xfa, 0xfa, 0xfa));
}

// An arc of about 290 degrees running clockwise, with an arrowhead at its end.
QPainterPath circularArrowPath(const QRectF& box)
{
    const QPointF c = box.center();
    const qreal r = box.width() * 0.33;
    const qreal w = box.width() * 0.17;
    // Angles grow clockwise here because y points down. The arc starts at the lower left (125),
    // passes the left side and the top, and ends at 400, the same direction as 40, at the lower
    // right.
    const qreal start = 125.0;
    const qreal end = start + 275.0;

    QPainterPath arc;
    // Steps of 5 degrees over 275 give 56 points, close enough together to look round. The small
    // tolerance keeps the end point in.
    for (qreal a = start; a <= end + 0.01; a += 5.0) {
        const QPointF pt(c.x() + r * qCos(qDegreesToRadians(a)), c.y() + r * qSin(qDegreesToRadians(a)));
        if (a == start)
            arc.moveTo(pt);
        else
            arc.lineTo(pt);
    }
    // Turns the bare line into a closed band of width w that can be filled and outlined like the
    // other shapes. Flat caps end it exactly where the arrowhead begins.
    QPainterPathStroker stroker;
    stroker.setWidth(w);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath band = stroker.createStroke(arc);

    const qreal ae = qDegreesToRadians(end);
    const QPointF base(c.x() + r * qCos(ae), c.y() + r * qSin(ae));
    const QPointF normal(qCos(ae), qSin(ae));
    // The direction in which the angle grows, at right angles to the normal, so the head points
    // along the clockwise run.
    const QPointF tangent(-qSin(ae), qCos(ae));
    QPolygonF head;
    // The head is 2.5 band widths across and 1.5 long. In a box of 38 the band is about 6.5 wide,
    // which gives a head of about 16 by 10.
    head << base + normal * (w * 1.25) << base - normal * (w * 1.25) << base + tangent * (w * 1.5);
    // addPolygon() does not close the path, so the first point is repeated; otherwise the outline
    // would lack one side.
    head << head.first();
    QPainterPath arrowHead;
    arrowHead.addPolygon(head);
    // Merging removes the edges inside the shape, which the outline pen would otherwise draw
    // across the joint.
    return band.united(arrowHead).simplified();
}

// A thick arrow pointing up inside box; other directions by rotation.
QPainterPath arrowPath(const QRectF& box, qreal degrees)
{
    const qreal x = box.left(), y = box.top(), w = box.width(), h = box.height();
    QPolygonF shape;
    // The points run clockwise from the tip and return to it, which closes the outline. They lie
    // evenly about the centre of the box, so a turn of 90 or 180 degrees leaves the arrow in its
    // place.
    shape << QPointF(x + w * 0.50, y + h * 0.06) << QPointF(x + w * 0.93, y + h * 0.50)
          << QPointF(x + w * 0.66, y + h * 0.50) << QPointF(x + w * 0.66, y + h * 0.94)
          << QPointF(x + w * 0.34, y + h * 0.94) << QPointF(x + w * 0.34, y + h * 0.50)
          << QPointF(x + w * 0.07, y + h * 0.50) << QPointF(x + w * 0.50, y + h * 0.06);
    QPainterPath path;
    path.addPolygon(shape);
    return rotated(path, box.center(), degrees);
}

QPainterPath crossPath(const QRectF& box)
{
    const QPointF c = box.center();
    // A bar's corner reaches at most (0.98 + 0.27) / 2 x 0.707, about 0.44 of the width, from the
    // centre along either axis, so the turned cross stays inside the box.
    return rotated(plusPath(c, box.width() * 0.98, box.width() * 0.27), c, 45);
}

const QColor kGreen(0x3c, 0xb0, 0x1e);
const QColor kRed(0xd8, 0x1c, 0x12);
const QColor kBlue(0x1e, 0x6c, 0xd8);

void drawTileIcon(QPainter& p, Tile tile, const QRectF& box)
{
    const QPointF c = box.center();
    switch (tile) {
    case Tile::Add:
        drawBall(p, box, kGreen);
        drawWhiteSymbol(p, plusPath(c, box.width() * 0.56, box.width() * 0.17));
        break;
    case Tile::Remove:
        drawBall(p, box, kRed);
        // The plus of the Add tile turned by 45 degrees makes the cross.
        drawWhiteSymbol(p, rotated(plusPath(c, box.width() * 0.58, box.width() * 0.17), c, 45));
        break;
    case Tile::Convert:
        drawGlossyShape(p, circularArrowPath(box), kBlue);
        break;
    case Tile::Stop:
        drawGlossyShape(p, crossPath(box.adjusted(3, 3, -3, -3)), kRed);
        break;
    case Tile::Up:
        drawGlossyShape(p, arrowPath(box.adjusted(1, 0, -1, 0), 0), kGreen);
        break;
    case Tile::Down:
        drawGlossyShape(p, arrowPath(box.adjusted(1, 0, -1, 0), 180), kGreen);
        break;
    case Tile::Exit:
        // The upward arrow turned by 90 degrees clockwise points to the right.
        drawGlossyShape(p, arrowPath(box.adjusted(0, 1, 0, -1), 90), kBlue);
        break;
    }
}

// Each text stands as a literal inside its translate() call, because Qt's translation tools
// collect strings that way. The lookup happens on every call, so it uses the translator installed
// at that moment.
QString tileCaption(Tile tile)
{
    switch (tile) {
    case Tile::Add: return QCoreApplication::translate("Pictures", "ADD");
    case Tile::Remove: return QCoreApplication::translate("Pictures", "REMOVE");
    case Tile::Convert: return QCoreApplication::translate("Pictures", "CONVERT");
    case Tile::Stop: return QCoreApplication::translate("Pictures", "STOP");
    case Tile::Up: return QCoreApplication::translate("Pictures", "UP");
    case Tile::Down: return QCoreApplication::translate("Pictures", "DOWN");
    case Tile::Exit: return QCoreApplication::translate("Pictures", "EXIT");
    }
    // Reached for a value outside the enumeration; the caption is then empty.
    return QString();
}

// Grey, flattened copy of an icon for the disabled looks.
QImage greyed(const QImage& icon)
{
    // Converted to plain ARGB, where colour and opacity are independent. In the premultiplied
    // format a new alpha would mean rescaling the colours too.
    QImage out = icon.convertToFormat(QImage::Format_ARGB32);
    // Width and height of a QImage count device pixels, so the loops cover the whole picture at
    // any pixel ratio.
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb px = line[x];
            const int alpha = qAlpha(px);
            if (alpha == 0)
                continue;
            // Luminance pulled towards a middle grey: less contrast, no colour.
            const int grey = 70 + qGray(px) * 55 / 100;
            // Grey runs from 70 for black to 210 for white (70 + 140). A fully opaque pixel ends
            // with an alpha of 204.
            line[x] = qRgba(grey, grey, grey, alpha * 80 / 100);
        }
    }
    return out;
}

// The back with its tab comes first and the slanted front covers its lower part. All corners are
// fractions of the box, so the folder scales with it.
void drawFolder(QPainter& p, const QRectF& box)
{
    const qreal x = box.left(), y = box.top(), w = box.width(), h = box.height();
    const QColor outline(0x9a, 0x6e, 0x12);

    QPainterPath back;
    back.moveTo(x + w * 0.04, y + h * 0.20);
    back.lineTo(x + w * 0.38, y + h * 0.20);
    back.lineTo(x + w * 0.46, y + h * 0.30);
    back.lineTo(x + w * 0.94, y + h * 0.30);
    back.lineTo(x + w * 0.94, y + h * 0.88);
    back.lineTo(x + w * 0.04, y + h * 0.88);
    back.closeSubpath();
    QLinearGradient backFill(box.topLeft(), box.bottomLeft());
    backFill.setColorAt(0, QColor(0xf0, 0xc4, 0x50));
    backFill.setColorAt(1, QColor(0xc8, 0x92, 0x20));
    p.fillPath(back, backFill);
    p.setPen(QPen(outline, 1));
    p.drawPath(back);

    QPainterPath front;
    front.moveTo(x + w * 0.04, y + h * 0.88);
    front.lineTo(x + w * 0.14, y + h * 0.42);
    front.lineTo(x + w * 0.99, y + h * 0.42);
    front.lineTo(x + w * 0.94, y + h * 0.88);
    front.closeSubpath();
    // Spans the front's own height, so that it shows its full range of colour instead of a part of
    // the back's.
    QLinearGradient frontFill(QPointF(x, y + h * 0.42), QPointF(x, y + h * 0.88));
    frontFill.setColorAt(0, QColor(0xff, 0xe8, 0x96));
    frontFill.setColorAt(1, QColor(0xec, 0xb8, 0x3c));
    p.fillPath(front, frontFill);
    // Still uses the outline pen set for the back; fillPath() does not change it.
    p.drawPath(front);
}

void drawSmallIcon(QPainter& p, SmallButton button, const QRectF& box)
{
    switch (button) {
    case SmallButton::OpenLocation:
        drawFolder(p, box);
        break;
    case SmallButton::SelectFolder: {
        drawFolder(p, box.adjusted(-1, -1, -1, -1));
        // The badge is 11 wide and starts 10.5 before the edge, so it hangs over the lower right
        // corner by half a pixel.
        const QRectF badge(box.right() - 10.5, box.bottom() - 10.5, 11, 11);
        drawBall(p, badge, kGreen);
        p.fillPath(plusPath(badge.center(), 7, 2.2), Qt::white);
        break;
    }
    case SmallButton::ConvertFiles:
        drawGlossyShape(p, circularArrowPath(box.adjusted(-1, -1, 1, 1)), kBlue);
        break;
    }
}

QString smallCaption(SmallButton button)
{
    switch (button) {
    case SmallButton::OpenLocation: return QCoreApplication::translate("Pictures", "Open Location");
    case SmallButton::SelectFolder: return QCoreApplication::translate("Pictures", "Select Folder...");
    case SmallButton::ConvertFiles: return QCoreApplication::translate("Pictures", "Convert Files");
    }
    return QString();
}

} // namespace

QPixmap toolbarTile(Tile tile, bool grey)
{
    // The icon takes the rows from 4 to 42 and the caption those from 45 to 59.
    constexpr int w = 67, h = 63;
    QImage image = canvas(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    prepare(p);
    // Opaque ground matching the band below, so a grey tile hides its
    // coloured twin completely.
    p.fillRect(QRect(0, 0, w, h), bandGradient(kTileOffsetInBand));

    // The icon gets a layer of its own, so that greyed() changes it without touching the ground.
    QImage icon = transparentImage(w, h);
    {
        // The inner block ends this painter before the finished icon is read below.
        QPainter ip(&icon);
        prepare(ip);
        // Centred by half its size: 33.5 - 19 puts the left edge at 14.5 and the right edge at
        // 52.5.
        drawTileIcon(ip, tile, QRectF(w / 2.0 - 19, 4, 38, 38));
    }
    p.drawImage(0, 0, grey ? greyed(icon) : icon);

    // Leaves one pixel free on each side, the right one for the caption's shadow.
    p.setFont(fittedCaptionFont(10, true, tileCaption(tile), w - 2));
    drawShadowedText(p, QRectF(0, 45, w, 14), Qt::AlignHCenter | Qt::AlignVCenter, tileCaption(tile),
                     grey ? QColor(0x98, 0x98, 0x98) : QColor(0xf2, 0xf2, 0xf2));
    return QPixmap::fromImage(image);
}

QPixmap smallButton(SmallButton button)
{
    // The icon takes the rows from 2 to 20 and the caption those from 20 to 34, so the two meet
    // without overlapping.
    constexpr int w = 91, h = 36;
    QImage image = transparentImage(w, h);
    QPainter p(&image);
    prepare(p);

    QPainterPath frame;
    // Set in by half a pixel, which keeps the one-pixel outline wholly inside the picture.
    frame.addRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 4, 4);
    QLinearGradient fill(0, 0, 0, h);
    fill.setColorAt(0.0, QColor(0xfe, 0xfe, 0xfe));
    fill.setColorAt(0.5, QColor(0xf0, 0xf0, 0xf0));
    fill.setColorAt(1.0, QColor(0xd8, 0xd8, 0xd8));
    p.fillPath(frame, fill);
    p.setPen(QPen(QColor(0x8e, 0x8e, 0x8e), 1));
    p.drawPath(frame);

    drawSmallIcon(p, button, QRectF(w / 2.0 - 9, 2, 18, 18));

    p.setFont(fittedCaptionFont(10, false, smallCaption(button), w - 2));
    p.setPen(QColor(0x1e, 0x1e, 0x1e));
    p.drawText(QRectF(0, 20, w, 14), Qt::AlignHCenter | Qt::AlignVCenter, smallCaption(button));
    return QPixmap::fromImage(image);
}

QPixmap headerStrip()
{
    constexpr int w = 173, h = 19;
    QImage image = canvas(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, h);
    // Dark enough at its top that the light titles on it read (4.5 : 1).
    g.setColorAt(0.0, QColor(0x62, 0x62, 0x62));
    g.setColorAt(0.5, QColor(0x4a, 0x4a, 0x4a));
    g.setColorAt(1.0, QColor(0x30, 0x30, 0x30));
    p.fillRect(QRect(0, 0, w, h), g);
    p.setPen(QColor(0x92, 0x92, 0x92));
    // The last column and row are w - 1 and h - 1, since drawLine() includes its end point.
    p.drawLine(0, 0, w - 1, 0);
    p.setPen(QColor(0x22, 0x22, 0x22));
    p.drawLine(0, h - 1, w - 1, h - 1);
    return QPixmap::fromImage(image);
}

QPixmap toolbarLeft()
{
    return bandEnd(60, true);
}

QPixmap toolbarMiddle()
{
    return QPixmap::fromImage(bandPiece(51));
}

QPixmap toolbarRight()
{
    return bandEnd(30, false);
}

QPixmap toolbarSeparator()
{
    // Starts from a plain piece of the band, so the separator joins its neighbours without a
    // visible seam.
    QImage image = bandPiece(22);
    QPainter p(&image);

    // The groove: a dark line beside a light one, fading out at both ends.
    auto fading = [](const QColor& colour) {
        // Runs from 10 to 66, the same rows as the two fills below. The full colour holds from
        // about 21 to 55 and fades out beyond.
        QLinearGradient g(0, 10, 0, kBandHeight - 10);
        QColor clear = colour;
        // The same colour with no opacity, so that the ends fade without changing hue.
        clear.setAlpha(0);
        g.setColorAt(0.0, clear);
        g.setColorAt(0.2, colour);
        g.setColorAt(0.8, colour);
        g.setColorAt(1.0, clear);
        return g;
    };
    // The two lines lie at 10 and 11, the middle of the 22 pixels.
    p.fillRect(QRect(10, 10, 1, kBandHeight - 20), fading(QColor(0x16, 0x16, 0x16)));
    p.fillRect(QRect(11, 10, 1, kBandHeight - 20), fading(QColor(0x8a, 0x8a, 0x8a)));
    return QPixmap::fromImage(image);
}

namespace {

// Takes the ratio from the caller, because a picture for the screen and the entries of an icon
// need different ones. All shapes are fractions of the size.
QPixmap iconPixmap(int size, qreal ratio)
{
    QImage image = canvas(size, size, QImage::Format_ARGB32_Premultiplied, ratio);
    QPainter p(&image);
    prepare(p);
    const qreal s = size;

    QLinearGradient ground(0, 0, 0, s);
    ground.setColorAt(0, QColor(0x3c, 0x3c, 0x3c));
    ground.setColorAt(1, QColor(0x0e, 0x0e, 0x0e));
    p.fillRect(QRectF(0, 0, s, s), ground);
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1));
    p.drawRect(QRectF(0.5, 0.5, s - 1, s - 1));

    const QRectF ball(s * 0.13, s * 0.12, s * 0.74, s * 0.74);
    // Soft shadow under the ball.
    QRadialGradient shadow(QPointF(s * 0.5, s * 0.88), s * 0.34);
    shadow.setColorAt(0, QColor(0, 0, 0, 200));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    // Drawn before the ball, which covers its upper part; the lower rim shows below the ball's
    // edge at 0.86.
    p.drawEllipse(QRectF(s * 0.16, s * 0.80, s * 0.68, s * 0.16));

    QRadialGradient body(ball.center() + QPointF(-s * 0.12, -s * 0.14), s * 0.52);
    body.setColorAt(0.0, QColor(0xff, 0x7a, 0x66));
    body.setColorAt(0.45, QColor(0xe2, 0x14, 0x0c));
    body.setColorAt(1.0, QColor(0x5c, 0x00, 0x00));
    p.setBrush(body);
    p.drawEllipse(ball);

    QLinearGradient gloss(0, ball.top(), 0, ball.top() + ball.height() * 0.45);
    gloss.setColorAt(0, QColor(255, 255, 255, 220));
    gloss.setColorAt(1, QColor(255, 255, 255, 20));
    p.setBrush(gloss);
    p.drawEllipse(QRectF(ball.left() + ball.width() * 0.2, ball.top() + ball.height() * 0.04,
                         ball.width() * 0.6, ball.height() * 0.42));
    // The ground covers the whole square, so the alpha channel carries nothing and can be dropped.
    return QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB32));
}

} // namespace

QPixmap programIconPixmap(int size)
{
    return iconPixmap(size, pixelRatio());
}

QIcon programIcon()
{
    // Every size drawn for itself; the icon picks the one a screen needs.
    QIcon icon;
    // With a ratio of 1 each entry has exactly as many device pixels as its name says. At 2 the
    // entry for 16 would hold 32.
    for (int size : {16, 24, 32, 48, 64, 96, 128, 256})
        icon.addPixmap(iconPixmap(size, 1.0));
    return icon;
}

QPixmap splash()
{
    constexpr int w = 424, h = 222;
    QImage image = canvas(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    prepare(p);

    QLinearGradient ground(0, 0, 0, h);
    ground.setColorAt(0, QColor(0x26, 0x26, 0x26));
    ground.setColorAt(1, QColor(0x0c, 0x0c, 0x0c));
    p.fillRect(QRect(0, 0, w, h), ground);
    QRadialGradient glow(QPointF(w * 0.3, h * 0.15), w * 0.6);
    glow.setColorAt(0, QColor(255, 255, 255, 22));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRect(0, 0, w, h), glow);

    // The band across the middle.
    const QRectF band(0, 70, w, 78);
    // The band runs from 70 to 148. The stops at 0.48 and 0.52 give it the same gloss edge at
    // mid-height as the toolbar.
    QLinearGradient bandFill(band.topLeft(), band.bottomLeft());
    bandFill.setColorAt(0.0, QColor(0x9a, 0x9a, 0x9a));
    bandFill.setColorAt(0.48, QColor(0x78, 0x78, 0x78));
    bandFill.setColorAt(0.52, QColor(0x68, 0x68, 0x68));
    bandFill.setColorAt(1.0, QColor(0x4e, 0x4e, 0x4e));
    p.fillRect(band, bandFill);
    p.setPen(QColor(0xc4, 0xc4, 0xc4));
    // The light line is the band's own first row. The dark ones lie just outside it, at 69.5 and
    // 148.5.
    p.drawLine(QPointF(0, band.top() + 0.5), QPointF(w, band.top() + 0.5));
    p.setPen(QColor(0x08, 0x08, 0x08));
    p.drawLine(QPointF(0, band.top() - 0.5), QPointF(w, band.top() - 0.5));
    p.drawLine(QPointF(0, band.bottom() + 0.5), QPointF(w, band.bottom() + 0.5));

    // The ball of the program icon at the left of the band, then the name.
    const QPixmap icon = programIconPixmap(48);
    // The source rectangle is in device pixels, 96 x 96 at a ratio of 2, while the target stays 48
    // in the layout. A margin of 15 above and below centres it in the band's 78.
    p.drawPixmap(QRectF(22, band.top() + 15, 48, 48), icon, QRectF(icon.rect()));

    QFont title(QStringLiteral("Verdana"));
    title.setStyleHint(QFont::SansSerif);
    title.setBold(true);
    // As large as fits: the family fontconfig picks sets the width.
    const qreal titleWidth = w - 96;
    // Tries 26 down to 13 against a width of 328. If none fits, the font is left at 13.
    for (int size = 26; size > 12; --size) {
        title.setPixelSize(size);
        if (QFontMetricsF(title).horizontalAdvance(QStringLiteral("Norvale Video Converter")) <= titleWidth)
            break;
    }
    p.setFont(title);
    drawShadowedText(p, QRectF(84, band.top() + 12, w - 96, 34), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Norvale Video Converter"), Qt::white);

    QFont subtitle(QStringLiteral("Verdana"));
    subtitle.setStyleHint(QFont::SansSerif);
    subtitle.setPixelSize(11);
    p.setFont(subtitle);
    drawShadowedText(p, QRectF(86, band.top() + 46, w - 96, 18), Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("Pictures", "Batch conversion for video and audio"), QColor(0xec, 0xec, 0xec));

    // The maker's logo at the lower right: a red ring with an N, and the name.
    const QRectF mark(w - 118, h - 44, 26, 26);
    p.setPen(QPen(QColor(0xd8, 0x1c, 0x12), 3));
    p.setBrush(Qt::NoBrush);
    // Set in by half the pen's width of 3, so that the ring stays inside its square.
    p.drawEllipse(mark.adjusted(1.5, 1.5, -1.5, -1.5));
    QFont letter(QStringLiteral("Arial"));
    letter.setStyleHint(QFont::SansSerif);
    letter.setPixelSize(14);
    letter.setBold(true);
    p.setFont(letter);
    p.setPen(QColor(0xf0, 0xf0, 0xf0));
    p.drawText(mark, Qt::AlignCenter, QStringLiteral("N"));

    QFont maker(QStringLiteral("Arial"));
    maker.setStyleHint(QFont::SansSerif);
    maker.setPixelSize(13);
    maker.setBold(true);
    maker.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    p.setFont(maker);
    p.setPen(QColor(0xe6, 0xe6, 0xe6));
    p.drawText(QRectF(mark.right() + 6, mark.top() - 1, 90, 16), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("NORVALE"));
    QFont soft(QStringLiteral("Arial"));
    soft.setStyleHint(QFont::SansSerif);
    soft.setPixelSize(9);
    soft.setLetterSpacing(QFont::AbsoluteSpacing, 2.2);
    p.setFont(soft);
    p.setPen(QColor(0x9c, 0x9c, 0x9c));
    p.drawText(QRectF(mark.right() + 6, mark.top() + 14, 90, 12), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("SOFTWARE"));
    return QPixmap::fromImage(image);
}

} // namespace Pictures
