/*
 * Checks the drawn pictures by their pixels: exact sizes, opaque coloured tiles, grey twins
 * without colour, and an icon with a red middle and a dark corner. Two small scans reduce a
 * picture to a count or a yes or no, so no stored reference images are needed. A tile added to the
 * enum joins the comparisons here only once it is also listed in kTiles.
 */
#include "ui/common/Pictures.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

using namespace Pictures;

const Tile kTiles[] = {Tile::Add, Tile::Remove, Tile::Convert, Tile::Stop, Tile::Up, Tile::Down, Tile::Exit};

// Counts pixels with an HSV saturation above 80 (of 255) that are not fully transparent. The
// threshold lets tinted greys pass as colourless: pure red has 255 and counts, a plain grey has 0
// and does not.
int colourfulPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, y)).hsvSaturation() > 80 && qAlpha(image.pixel(x, y)) > 0)
                ++n;
    return n;
}

bool opaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 255)
                return false;
    return true;
}

TEST(PicturesTest, EveryPictureHasItsSize)
{
    const struct {
        const char* name;
        QPixmap picture;
        QSize size;
    } cases[] = {
        {"tile", toolbarTile(Tile::Add), {67, 63}},
        {"grey tile", toolbarTile(Tile::Stop, true), {67, 63}},
        {"small button", smallButton(SmallButton::SelectFolder), {91, 36}},
        {"header strip", headerStrip(), {173, 19}},
        {"toolbar left", toolbarLeft(), {60, 76}},
        {"toolbar middle", toolbarMiddle(), {51, 76}},
        {"toolbar right", toolbarRight(), {30, 76}},
        {"separator", toolbarSeparator(), {22, 76}},
        {"icon", programIcon().pixmap(32, 32), {32, 32}},
        {"splash", splash(), {424, 222}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.picture.size(), c.size) << c.name;
}

// Each tile is drawn in colour; its grey twin has no colour and hides it
// completely when laid over it.
TEST(PicturesTest, GreyTilesAreGreyOpaqueAndDifferent)
{
    for (Tile tile : kTiles) {
        SCOPED_TRACE(static_cast<int>(tile));
        const QImage colour = toolbarTile(tile).toImage();
        const QImage grey = toolbarTile(tile, true).toImage();
        EXPECT_GT(colourfulPixels(colour), 150);
        EXPECT_EQ(colourfulPixels(grey), 0);
        EXPECT_TRUE(opaque(grey));
        EXPECT_TRUE(opaque(colour));
    }
    // Tiles differ from each other (no copy-and-paste picture).
    for (Tile a : kTiles) {
        for (Tile b : kTiles) {
            if (a != b) {
                EXPECT_NE(toolbarTile(a).toImage(), toolbarTile(b).toImage());
            }
        }
    }
}

TEST(PicturesTest, TheIconIsARedBallOnADarkSquare)
{
    const QImage icon = programIconPixmap(32).toImage();
    const QColor corner(icon.pixel(1, 1));
    // Slightly below the middle of the 32 by 32 icon, whose exact middle is (16, 16).
    const QColor centre(icon.pixel(16, 18));
    EXPECT_LT(corner.value(), 90);
    EXPECT_GT(centre.red(), 150);
    EXPECT_LT(centre.green(), 80);
    EXPECT_TRUE(opaque(icon));
}

} // namespace
