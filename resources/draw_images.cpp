// Draws every image of the editor's resources into a folder, each at the
// place of its resource path (":/images/icons/file-open.png" becomes
// DIR/images/icons/file-open.png):
//
//     draw_images DIR
//
// Every picture is our own flat drawing, so the whole set can be redrawn
// from this file alone. Small icons are drawn on a 32 x 32 grid and scaled;
// pictures with a shape of their own are drawn in their own units.

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QtMath>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

// ---- One palette for the whole set --------------------------------------

const QColor kPaper(0xff, 0xff, 0xff);
const QColor kPaperShade(0xd9, 0xe1, 0xea);
// Passed to outlined() as the edge of paper shapes. The edge derived from white would be a neutral
// grey of 170, since darker(150) divides the brightness by 1.5.
const QColor kPaperEdge(0x5f, 0x6b, 0x7d);
const QColor kTextLine(0x8e, 0x9a, 0xab);
const QColor kInk(0x2f, 0x3b, 0x4c);
const QColor kFolder(0xf4, 0xbe, 0x52);
const QColor kFolderBack(0xdc, 0x98, 0x2c);
const QColor kBlue(0x3b, 0x7d, 0xd8);
const QColor kDeepBlue(0x1f, 0x4e, 0x79);
const QColor kSky(0xc4, 0xe0, 0xf4);
const QColor kSea(0x4f, 0x93, 0xd2);
const QColor kGreen(0x3a, 0xa7, 0x57);
const QColor kRed(0xd9, 0x45, 0x3b);
const QColor kAmber(0xf0, 0x9a, 0x1a);
const QColor kSteel(0x9a, 0xa4, 0xb4);
const QColor kDarkSteel(0x3d, 0x48, 0x5a);
const QColor kTeal(0x23, 0x8d, 0xa3);
const QColor kGold(0xe8, 0xb8, 0x2a);
const QColor kSlate(0x4a, 0x6f, 0xa5);

// ---- Drawing helpers -----------------------------------------------------

QPen pen(const QColor &colour, qreal width = 1)
{
    // Round caps and joins let strokes that meet at a corner close without a notch.
    QPen p(colour, width);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

// The house style: a flat fill with an outline a shade darker (or given).
void outlined(QPainter &p, const QPainterPath &shape, const QColor &fill,
              const QColor &edge = QColor(), qreal width = 1)
{
    // An invalid edge, the default, asks for one derived from the fill. Pen and brush stay set on
    // the painter afterwards, so code that draws directly after this call has to set the ones it
    // needs.
    p.setPen(pen(edge.isValid() ? edge : fill.darker(150), width));
    p.setBrush(fill);
    p.drawPath(shape);
}

QPainterPath rectPath(const QRectF &r, qreal radius = 0)
{
    // A radius of 0 gives square corners, so plain and rounded boxes share this helper.
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

QPainterPath circlePath(const QPointF &centre, qreal radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath polygonPath(const QVector<QPointF> &points)
{
    // addPolygon leaves the outline open. Closing it gives the stroke its last side and a proper
    // join at the first point.
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

// Scales the painter so that `units` (32 x 32 for the icons) fill the image.
void useUnits(QPainter &p, const QSizeF &size, const QSizeF &units = QSizeF(32, 32))
{
    // The scale multiplies onto the painter's present transform, so it is called once, before
    // drawing. On the 32 grid a 128-pixel image gets a factor of 4, and a 1-unit outline becomes 4
    // pixels wide. Width and height scale separately: units with another aspect ratio than the
    // image would stretch the picture.
    p.scale(size.width() / units.width(), size.height() / units.height());
}

QFont sansFont(int pixels, bool bold)
{
    // The style hint lets Qt pick another sans-serif face where this family is missing. The pixel
    // size counts in the picture's units, because the painter's scale enlarges text too: 22 on the
    // 32 grid is 88 pixels in a 128-pixel image.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void drawText(QPainter &p, const QRectF &box, const QString &text, int pixels, bool bold,
              const QColor &colour, Qt::Alignment align = Qt::AlignCenter)
{
    p.setFont(sansFont(pixels, bold));
    // Text takes its colour from the pen; the brush plays no part.
    p.setPen(colour);
    p.drawText(box, int(align), text);
}

// A sheet of paper with its top-right corner folded down.
void drawSheet(QPainter &p, const QRectF &r, const QColor &paper = kPaper)
{
    // The fold is taken from the shorter side, so it fits wide and tall sheets alike: 5.76 units
    // on an 18 x 25 sheet. The first polygon leaves the corner out altogether, and the second lays
    // the flap inside the cut, so the background shows beyond the fold.
    const qreal fold = qMin(r.width(), r.height()) * 0.32;
    outlined(p, polygonPath({r.topLeft(), {r.right() - fold, r.top()}, {r.right(), r.top() + fold},
                             r.bottomRight(), r.bottomLeft()}),
             paper, kPaperEdge);
    outlined(p, polygonPath({{r.right() - fold, r.top()}, {r.right() - fold, r.top() + fold},
                             {r.right(), r.top() + fold}}),
             kPaperShade, kPaperEdge);
}

// Grey lines of text filling `area`, the last one shorter.
void drawTextLines(QPainter &p, const QRectF &area, int count, const QColor &colour = kTextLine,
                   qreal width = 1)
{
    p.setPen(pen(colour, width));
    // The first line lies on the top edge of the area and the last on its bottom edge: 5 lines in
    // a height of 12 are 3 apart. A single line has no gap to divide by and stays at the top.
    const qreal step = count > 1 ? area.height() / (count - 1) : 0;
    for (int i = 0; i < count; ++i) {
        const qreal y = area.top() + i * step;
        // A single line is also the last one, so it gets 60 percent of the width.
        const qreal end = i == count - 1 ? area.left() + area.width() * 0.6 : area.right();
        p.drawLine(QPointF(area.left(), y), QPointF(end, y));
    }
}

// The green "add" badge of the new-file and new-folder icons.
void drawPlusBadge(QPainter &p, const QPointF &centre, qreal radius)
{
    outlined(p, circlePath(centre, radius), kGreen);
    QPen cross(Qt::white, radius * 0.42);
    // Flat caps end the arms exactly at 0.58 of the radius. Round ones would add half the stroke's
    // width at both ends: 1.575 units on a badge of radius 7.5, whose arms are 4.35 long.
    cross.setCapStyle(Qt::FlatCap);
    p.setPen(cross);
    const qreal arm = radius * 0.58;
    p.drawLine(centre - QPointF(arm, 0), centre + QPointF(arm, 0));
    p.drawLine(centre - QPointF(0, arm), centre + QPointF(0, arm));
}

void drawArrow(QPainter &p, const QPointF &from, const QPointF &to, const QColor &colour,
               qreal width)
{
    const QLineF shaft(from, to);
    // The shaft stops where the head begins, or its thick round end would show beside the tip. In
    // fileRead the width of 3.5 gives a head of 8.4, which leaves 8.1 of the 16.5 units for the
    // shaft. The two points must lie further apart than the head is long, as a negative length
    // would turn the shaft around.
    const qreal head = width * 2.4;
    QLineF back = shaft;
    back.setLength(shaft.length() - head);
    p.setPen(pen(colour, width));
    p.drawLine(back);
    // The normal is used only for its direction and length: the difference of its ends is the step
    // from the shaft to a corner of the head. A head of 8.4 reaches 6.72 to either side.
    QLineF normal = back.normalVector();
    normal.setLength(head * 0.8);
    const QPointF side = normal.p2() - normal.p1();
    outlined(p, polygonPath({to, back.p2() + side, back.p2() - side}), colour);
}

// A folder: back with its tab, then (open) a sheet and a tilted front.
void drawFolder(QPainter &p, const QRectF &r, bool open)
{
    // The tab's height is the measure for the rest of the folder. At a height of 19 it is 3.04,
    // and the front of a closed folder starts 2.5 tabs, or 7.6 units, below the top.
    const qreal tab = r.height() * 0.16;
    const qreal tabEnd = r.left() + r.width() * 0.42;
    outlined(p, polygonPath({{r.left(), r.top()}, {tabEnd - tab, r.top()}, {tabEnd, r.top() + tab},
                             {r.right(), r.top() + tab}, r.bottomRight(), r.bottomLeft()}),
             kFolderBack);
    if (!open) {
        outlined(p, rectPath(QRectF(r.left(), r.top() + 2.5 * tab, r.width(), r.height() - 2.5 * tab)),
                 kFolder, kFolderBack.darker(130));
        return;
    }
    // Drawn between back and front, so that the front covers the sheet's lower part. An open
    // folder reaches outside `r`, 2 units above it with the sheet and 2.5 to the right with the
    // front, so callers leave that margin: fileOpen's right edge of 27.5 becomes 30 of the 32
    // units.
    drawSheet(p, QRectF(r.left() + 4, r.top() - 2, r.width() * 0.6, r.height() * 0.7));
    const qreal top = r.top() + 2.8 * tab;
    // The upper corners sit further right than the lower ones, which makes the front look tilted
    // towards the viewer.
    outlined(p, polygonPath({{r.left() + 5, top}, {r.right() + 2.5, top}, {r.right() - 2, r.bottom()},
                             r.bottomLeft()}),
             kFolder, kFolderBack.darker(130));
}

// A floppy disk: body with a cut corner, shutter, white label.
void drawDisk(QPainter &p, const QRectF &r)
{
    const qreal cut = r.width() * 0.18;
    outlined(p, polygonPath({r.topLeft(), {r.right() - cut, r.top()}, {r.right(), r.top() + cut},
                             r.bottomRight(), r.bottomLeft()}),
             kBlue);
    const QRectF shutter(r.left() + r.width() * 0.24, r.top(), r.width() * 0.5, r.height() * 0.34);
    outlined(p, rectPath(shutter), kPaperShade, kBlue.darker(150));
    // The slot starts 38 percent of the shutter's width from its right edge and is 20 percent
    // wide, so 18 percent remains beside it. fillRect uses neither pen nor brush, hence no
    // outline.
    p.fillRect(QRectF(shutter.right() - shutter.width() * 0.38, shutter.top() + shutter.height() * 0.2,
                      shutter.width() * 0.2, shutter.height() * 0.6),
               kBlue.darker(150));
    const QRectF label(r.left() + r.width() * 0.16, r.top() + r.height() * 0.52, r.width() * 0.68,
                       r.height() * 0.48);
    outlined(p, rectPath(label), kPaper, kBlue.darker(150));
    // These insets are units, not fractions of the label. On fileSave's disk of 23 units the label
    // is 11.04 high, so its two lines lie 5.04 apart; a much smaller disk would leave them no
    // height.
    drawTextLines(p, label.adjusted(2, 3, -2, -3), 2);
}

// A pencil whose tip is at `tip`, pointing down-left and rising at 45 degrees.
void drawPencil(QPainter &p, const QPointF &tip, qreal length, qreal width)
{
    // The pencil is built lying along the x axis with its tip at the origin, and the painter is
    // moved and turned to place it. Since y grows downwards, a turn of -45 raises the far end to
    // the right. Saving and restoring keeps this from the caller's later drawing.
    p.save();
    p.translate(tip);
    p.rotate(-45);
    const qreal half = width / 2;
    const qreal cone = width * 1.1;
    const qreal cap = width * 0.9;
    // The wood cone, the body and the end cap share the length: with length 20 and width 5.5 they
    // take 6.05, 9 and 4.95. The length must exceed twice the width, or no body is left.
    outlined(p, rectPath(QRectF(cone, -half, length - cone - cap, width)), kAmber);
    outlined(p, rectPath(QRectF(length - cap, -half, cap, width)), kRed);
    outlined(p, polygonPath({{0, 0}, {cone, -half}, {cone, half}}), QColor(0xf3, 0xd9, 0xae),
             kAmber.darker(150));
    // Both coordinates are 0.4 of the cone's, so the lead's sides run exactly along the cone's
    // sides.
    outlined(p, polygonPath({{0, 0}, {cone * 0.4, -half * 0.4}, {cone * 0.4, half * 0.4}}), kInk);
    p.restore();
}

// A gear of `teeth` teeth with a hole in the middle.
QPainterPath gearPath(const QPointF &centre, qreal radius, int teeth)
{
    const qreal inner = radius * 0.74;
    QPolygonF outline;
    // A tooth takes four corners, two on the outer radius and two on the inner, so teeth and gaps
    // span the same angle. With 8 teeth there are 32 corners, 11.25 degrees apart, and the half
    // step puts the first tooth's corners at 5.625 and 16.875 degrees.
    const int corners = teeth * 4;
    for (int i = 0; i < corners; ++i) {
        const qreal angle = (i + 0.5) * 2 * M_PI / corners;
        const qreal r = i % 4 < 2 ? radius : inner;
        outline << centre + QPointF(r * qCos(angle), r * qSin(angle));
    }
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    path.addEllipse(centre, radius * 0.32, radius * 0.32);
    // Under the odd-even rule the inner circle, lying inside two outlines, stays unfilled
    // whichever way they run, and what was drawn before shows through the hole.
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

// A fish facing left, in the unit square, tail included.
QPainterPath unitFish()
{
    // The outline starts at the nose, runs over the back, around the tail and returns along the
    // belly. The lower half mirrors the upper about y = 0.5, so a change to one curve needs its
    // twin changed as well. y grows downwards, as in the painter.
    QPainterPath fish;
    fish.moveTo(0.0, 0.5);
    fish.cubicTo(0.16, 0.06, 0.52, 0.02, 0.74, 0.44);
    fish.lineTo(0.98, 0.12);
    fish.quadTo(0.88, 0.5, 0.98, 0.88);
    fish.lineTo(0.74, 0.56);
    fish.cubicTo(0.52, 0.98, 0.16, 0.94, 0.0, 0.5);
    fish.closeSubpath();
    return fish;
}

// Maps the unit square onto `box`, mirrored when the fish faces right.
QTransform ontoBox(const QRectF &box, bool facingRight)
{
    // Points are scaled first and moved second, although the calls stand in the other order. For a
    // fish facing right the x scale is negative, so the nose at x = 0 lands on the box's right
    // edge and the tail to its left. Facing left in the box (10, 18, 180, 84), the nose (0, 0.5)
    // lands on (10, 60).
    QTransform t;
    if (facingRight)
        t.translate(box.right(), box.top()).scale(-box.width(), box.height());
    else
        t.translate(box.left(), box.top()).scale(box.width(), box.height());
    return t;
}

void drawEye(QPainter &p, const QPointF &centre, qreal radius)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(kInk);
    p.drawEllipse(centre, radius * 0.55, radius * 0.55);
}

void drawFish(QPainter &p, const QRectF &box, const QColor &body, bool facingRight = false)
{
    const QTransform t = ontoBox(box, facingRight);
    // The path is mapped rather than the painter scaled, because a scaled painter would stretch
    // the stroke along with the box. The outline is 6 percent of the box's height but at least 1
    // unit: a height of 24 gives 1.44, and 12.5 would give 0.75, so 1 is used.
    outlined(p, t.map(unitFish()), body, body.darker(150), qMax(1.0, box.height() * 0.06));
    // Only the eye's centre goes through the mapping, so it follows a mirrored fish while the eye
    // itself stays round.
    drawEye(p, t.map(QPointF(0.17, 0.42)), box.height() * 0.11);
}

void drawFishLine(QPainter &p, const QRectF &box, const QColor &colour, qreal width)
{
    const QTransform t = ontoBox(box, false);
    p.setPen(pen(colour, width));
    // Without a brush the fish is an outline only, so the background shows inside it. The brush
    // comes back below for the eye, a dot sized by the line width, not by the box.
    p.setBrush(Qt::NoBrush);
    p.drawPath(t.map(unitFish()));
    QPainterPath gill;
    gill.moveTo(0.32, 0.3);
    gill.quadTo(0.38, 0.5, 0.32, 0.7);
    p.drawPath(t.map(gill));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(t.map(QPointF(0.15, 0.42)), width * 0.8, width * 0.8);
}

// A band of sea with a wavy top, from `top` down to `bottom`.
QPainterPath seaPath(qreal left, qreal right, qreal top, qreal bottom, qreal wave)
{
    QPainterPath sea;
    sea.moveTo(left, top);
    // A crest and its trough span about six times `wave`, with at least two pairs across the band.
    // A width of 32 and a wave of 1.5 give 3 pairs, each about 10.7 wide. `wave` is a divisor here
    // and must be above 0.
    const int crests = qMax(2, int((right - left) / (wave * 6)));
    const qreal step = (right - left) / crests;
    for (int i = 0; i < crests; ++i) {
        const qreal x = left + i * step;
        // A quadratic curve rises only halfway to its control point, so a crest stands wave / 2
        // above `top`. Each half ends on `top` again, which lets neighbouring pairs join.
        sea.quadTo(x + step * 0.25, top - wave, x + step * 0.5, top);
        sea.quadTo(x + step * 0.75, top + wave, x + step, top);
    }
    sea.lineTo(right, bottom);
    sea.lineTo(left, bottom);
    sea.closeSubpath();
    return sea;
}

// A round, flat push button (run, pause, stop).
void drawRoundButton(QPainter &p, const QColor &face)
{
    // With half its outline the disc reaches 15 of the 16 units from the centre, so nothing is cut
    // off. The lighter disc of radius 12 leaves a rim of the face's own colour. Callers draw their
    // sign on top and set pen and brush anew.
    outlined(p, circlePath({16, 16}, 14.5), face, face.darker(140));
    p.setPen(Qt::NoPen);
    p.setBrush(face.lighter(115));
    p.drawEllipse(QPointF(16, 16), 12, 12);
}

// ---- Standard actions (32 x 32 grid) -------------------------------------

void fileNew(QPainter &p, const QSizeF &size)
{
    useUnits(p, size);
    drawSheet(p, QRectF(5.5, 2.5, 18, 25));
    // Drawn last, to lie over the sheet's corner. Centre, radius and half the outline add up to
    // 31, just inside the 32 units.
    drawPlusBadge(p, {23, 23}, 7.5);
}

void fileRead(QPainter &p, const QSizeF &size)
{
    useUnits(p, size);
    drawSheet(p, QRectF(3.5, 2.5, 18, 25));
    drawTextLines(p, QRectF(7, 11.5, 10, 12), 5);
    // The arrow starts on the sheet and its tip lies 9 units past the sheet's right edge of 21.5.
    drawArrow(p, {14, 20}, {30.5, 20}, kBlue, 3.5);
}

void fileOpen(QPainter &p, const QSizeF &size)
{
    useUnits(p, size);
    drawFolder(p, QRectF(2.5, 7.5, 25, 20), true);
}

void dirNew(QPainter &p, const QSizeF &size)
{
    useUnits(p, size);
    drawFolder(p, QRectF(2.5, 5.5, 25, 19), false);
    drawPlusBadge(p, {23.5, 23.5}, 7.5);
}

void fileSave(QPainter &p, const QSizeF &size)
{
    useUnits(p, size);
    drawDisk(p, QRectF(4.5, 4.5, 23, 23));
}

void fileSaveAs(QPainter &p, const QSizeF &size)
{
    useUnits(p, size);
    // The disk is smaller than in fileSave, which leaves room for the pencil. From its tip near
    // the bottom edge the pencil rises 20 units at 45 degrees and ends near (29.6, 15.4).
    drawDisk(p, QRectF(2.5, 2.5, 21, 21));
    drawPencil(p, {15.5, 29.5}, 20, 5.5);
}

void filePrint(QPainter &p, const QSizeF &size)
{
    useUnits(p, size);
    // The order from back to front makes the paper path: the printer body hides the lower end of
    // this feeding sheet, and the printed sheet comes last, starting at 19.5 inside the dark slot
    // that spans 19 to 21.
    drawSheet(p, QRectF(9.5, 2.5, 13, 11));
    outlined(p, rectPath(QRectF(3.5, 11.5, 25, 12), 2), kSteel, kDarkSteel);
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawEllipse(QPointF(24.5, 15.5), 1.6, 1.6);
    p.fillRect(QRectF(7, 19, 18, 2), kDarkSteel);
    outlined(p, rectPath(QRectF(8.5, 19.5, 15, 10)), kPaper, kPaperEdge);
    drawTextLines(p, QRectF(11, 23.5, 10, 3), 2);
}

void documentProperties(QPainter &p, const QSizeF &size)
{
    useUnits(p, size);
    drawSheet(p, QRectF(3.5, 2.5, 19, 25));
    for (int i = 0; i < 4; ++i) {
        const qreal y = 10.5 + i * 4;
        p.fillRect(QRectF(7, y - 1, 2, 2), kBlue);
        p.setPen(pen(kTextLine));
        // The last line ends at 14, because the gear drawn over the sheet reaches left to 15.
        p.drawLine(QPointF(11, y), QPointF(i == 3 ? 14 : 18, y));
    }
    outlined(p, gearPath({23, 23}, 8, 8), kSteel, kDarkSteel);
}

void documentFiles(QPainter &p, const QSizeF &size)
{
    useUnits(p, size);
    // Drawn from the rearmost sheet to the front one, each 4 units further left and down and a
    // shade lighter, so that a strip of the ones behind stays visible.
    drawSheet(p, QRectF(12.5, 1.5, 16, 21), kPaperShade);
    drawSheet(p, QRectF(8.5, 5.5, 16, 21), QColor(0xec, 0xf0, 0xf5));
    drawSheet(p, QRectF(4.5, 9.5, 16, 21));
    drawTextLines(p, QRectF(7.5, 17.5, 10, 9), 4);
}

void helpBrowser(QPainter &p, const QSizeF &size)
{
    useUnits(p, size);
    outlined(p, circlePath({16, 16}, 14.5), kBlue, kBlue.darker(150));
    p.setPen(pen(Qt::white, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(16, 16), 12.5, 12.5);
    drawText(p, QRectF(0, 0.5, 32, 32), QStringLiteral("?"), 22, true, Qt::white);
}

void papers(QPainter &p, const QSizeF &size)
{
    useUnits(p, size, QSizeF(64, 52));
    p.save();
    // The origin moves to the middle of the 64 x 52 units, and the sheets' coordinates count from
    // there, so they fan out around that point. The rotations add up: the sheets stand at -12, 0
    // and 10 degrees.
    p.translate(32, 26);
    p.rotate(-12);
    drawSheet(p, QRectF(-20.5, -22.5, 30, 40), kPaperShade);
    p.rotate(12);
    drawSheet(p, QRectF(-15.5, -23.5, 30, 40), QColor(0xec, 0xf0, 0xf5));
    p.rotate(10);
    drawSheet(p, QRectF(-9.5, -21.5, 30, 40));
    drawTextLines(p, QRectF(-5, -9, 20, 20), 6, kPaperEdge, 1.5);
    p.restore();
}

void bookWith(QPainter &p, const QSizeF &size, const QColor &cover,
              const std::function<void(QPainter &)> &mark)
{
    useUnits(p, size);
    outlined(p, rectPath(QRectF(8.5, 5.5, 18, 23), 1), kPaper, kPaperEdge);
    drawTextLines(p, QRectF(10, 26, 15, 1.5), 2, kPaperShade);
    // The cover lies 3 units left of and above the block of pages, so pages show along the right
    // and bottom edges.
    outlined(p, rectPath(QRectF(5.5, 2.5, 19, 23), 1.5), cover);
    p.fillRect(QRectF(6, 3, 3, 22), cover.darker(125));
    // The mark comes last, on top of the cover, and the painter is still in icon units, so its
    // coordinates are those of the 32 grid.
    mark(p);
}

void book(QPainter &p, const QSizeF &size)
{
    bookWith(p, size, kRed, [](QPainter &q) {
        outlined(q, rectPath(QRectF(11.5, 7.5, 10, 5)), QColor(0xfb, 0xe8, 0xd0), kRed.darker(150));
    });
}

void bookTech(QPainter &p, const QSizeF &size)
{
    bookWith(p, size, kSlate, [](QPainter &q) {
        outlined(q, gearPath({16.5, 13.5}, 6.5, 8), kPaperShade, kSlate.darker(160));
    });
}

void goButton(QPainter &p, const QSizeF &size)
{
    useUnits(p, size);
    drawRoundButton(p, kGreen);
    // The edge is white as well: its round joins soften the triangle's corners and widen it by
    // half a unit.
    outlined(p, polygonPath({{12, 8.5}, {24, 16}, {12, 23.5}}), Qt::white, Qt::white);
}

void pauseButton(QPainter &p, const QSizeF &size)
{
    useUnits(p, size);
    drawRoundButton(p, kAmber);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The two bars span 10 to 14.5 and 17.5 to 22, evenly about the centre at 16.
    p.drawRoundedRect(QRectF(10, 9, 4.5, 14), 1, 1);
    p.drawRoundedRect(QRectF(17.5, 9, 4.5, 14), 1, 1);
}

void stopButton(QPainter &p, const QSizeF &size)
{
    useUnits(p, size);
    drawRoundButton(p, kRed);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(10, 10, 12, 12), 1.5, 1.5);
}

// ---- Fish ------------------------------------------------------------------

void fishLineSchool(QPainter &p, const QSizeF &size)
{
    useUnits(p, size);
    const QColor ink = kTeal.darker(130);
    drawFishLine(p, QRectF(1.5, 1.5, 16, 9), ink, 1.4);
    drawFishLine(p, QRectF(14.5, 11.5, 16, 9), ink, 1.4);
    drawFishLine(p, QRectF(1.5, 21.5, 16, 9), ink, 1.4);
}

void fishSchool(QPainter &p, const QSizeF &size)
{
    useUnits(p, size, QSizeF(100, 64));
    drawFish(p, QRectF(8, 4, 46, 24), kAmber);
    drawFish(p, QRectF(4, 36, 42, 22), kSlate);
    // The largest fish is drawn last and overlaps the two behind it.
    drawFish(p, QRectF(40, 18, 56, 30), kTeal);
}

// The large fish of the about boxes: fins, belly, gill and scales.
void fishDrawing(QPainter &p, const QSizeF &size)
{
    useUnits(p, size, QSizeF(200, 120));
    // The box stays 18 units away from the top and bottom edges, because the fins are given in the
    // fish's unit square and leave it: the pelvic fin reaches y = 1.02, or about 103.7 of the 120
    // units.
    const QRectF box(10, 18, 180, 84);
    const QTransform t = ontoBox(box, false);
    const QColor back = kTeal;
    const QColor fin = kTeal.darker(125);

    QPainterPath dorsal;
    dorsal.moveTo(0.30, 0.16);
    dorsal.cubicTo(0.36, -0.12, 0.52, -0.12, 0.62, 0.26);
    dorsal.closeSubpath();
    // The dorsal and pelvic fins are drawn before the body, which then covers their inner edges.
    outlined(p, t.map(dorsal), fin, fin.darker(140), 2);
    QPainterPath pelvic;
    pelvic.moveTo(0.40, 0.86);
    pelvic.quadTo(0.46, 1.08, 0.56, 1.02);
    pelvic.quadTo(0.54, 0.92, 0.52, 0.84);
    pelvic.closeSubpath();
    outlined(p, t.map(pelvic), fin, fin.darker(140), 2);

    const QPainterPath body = t.map(unitFish());
    outlined(p, body, back, back.darker(150), 2.5);
    p.save();
    // The clip lets the belly be a rough shape that runs to the corners of the unit square: only
    // the part inside the body shows. The restore below ends the clip, so that the gill, the front
    // fin and the eye are drawn without it.
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xa9, 0xdc, 0xe4));
    QPainterPath belly;
    belly.moveTo(0.0, 0.56);
    belly.cubicTo(0.3, 0.5, 0.5, 0.62, 0.8, 0.56);
    belly.lineTo(0.8, 1.0);
    belly.lineTo(0.0, 1.0);
    belly.closeSubpath();
    p.drawPath(t.map(belly));
    p.setPen(pen(back.darker(125), 1.5));
    p.setBrush(Qt::NoBrush);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 6; ++col) {
            // Odd rows shift by 0.03, half the spacing of 0.06, so the scales of neighbouring rows
            // interlock.
            const QPointF c = t.map(QPointF(0.38 + col * 0.06 + (row % 2) * 0.03, 0.34 + row * 0.1));
            // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock. Starting
            // at 90 and spanning 180 draws the left half of the circle, a scale open towards the
            // tail.
            p.drawArc(QRectF(c - QPointF(6, 6), QSizeF(12, 12)), 90 * 16, 180 * 16);
        }
    p.restore();
    p.setPen(pen(back.darker(160), 2.5));
    QPainterPath gill;
    gill.moveTo(0.28, 0.2);
    gill.quadTo(0.36, 0.5, 0.28, 0.8);
    p.drawPath(t.map(gill));
    QPainterPath pectoral;
    pectoral.moveTo(0.32, 0.56);
    pectoral.quadTo(0.42, 0.52, 0.46, 0.68);
    pectoral.quadTo(0.38, 0.7, 0.32, 0.56);
    outlined(p, t.map(pectoral), fin, fin.darker(140), 1.5);
    drawEye(p, t.map(QPointF(0.14, 0.42)), 8);
}

// The product emblem: an orange fish swimming in a blue ring.
void productEmblem(QPainter &p, const QSizeF &size)
{
    useUnits(p, size);
    const QPainterPath disc = circlePath({16, 16}, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(kSky);
    p.drawPath(disc);
    p.save();
    // Keeps the sea inside the disc; it is drawn as a full-width band. The clip ends before the
    // fish and the ring.
    p.setClipPath(disc);
    p.setBrush(kSea);
    p.drawPath(seaPath(0, 32, 20, 32, 1.5));
    p.restore();
    drawFish(p, QRectF(5, 9.5, 22, 12.5), kAmber);
    p.setPen(pen(kDeepBlue, 3));
    p.setBrush(Qt::NoBrush);
    // Stroked last, the ring covers radii 12.5 to 15.5 and so hides the disc's rim and the ends of
    // the sea.
    p.drawPath(disc);
}

// ---- Boats and binoculars -------------------------------------------------

// A stern trawler on the sea, bow to the right, in 128 x 64 units; the sea
// reaches down to `seaBottom`.
void drawTrawler(QPainter &p, qreal seaBottom)
{
    // Everything is drawn from back to front: the gantry, its wires and the mast first, then the
    // wheelhouse, then the hull over their feet.
    p.setPen(pen(kInk, 3));
    p.drawLine(QPointF(12, 42), QPointF(21, 12));
    p.drawLine(QPointF(30, 42), QPointF(21, 12));
    p.setPen(pen(kInk, 1.2));
    p.drawLine(QPointF(21, 13), QPointF(2, 56));
    p.drawLine(QPointF(21, 13), QPointF(7, 56));
    p.setPen(pen(kInk, 3));
    p.drawLine(QPointF(84, 20), QPointF(84, 3));
    p.setPen(pen(kInk, 2));
    p.drawLine(QPointF(78, 9), QPointF(90, 9));

    outlined(p, rectPath(QRectF(64.5, 18.5, 32, 20), 1), kPaper, kInk, 1.5);
    outlined(p, rectPath(QRectF(62, 15.5, 37, 4.5), 1), kDeepBlue);
    for (int i = 0; i < 3; ++i)
        outlined(p, rectPath(QRectF(68.5 + i * 9, 23.5, 6, 6)), kSea, kDeepBlue);

    QPainterPath hull;
    hull.moveTo(6, 37);
    hull.lineTo(124, 31);
    hull.quadTo(118, 46, 110, 56);
    hull.lineTo(20, 56);
    hull.quadTo(9, 52, 6, 37);
    // The hull goes down to 56, but the sea drawn below starts at about 53 and covers its bottom,
    // so the boat seems to float.
    outlined(p, hull, kRed, kRed.darker(160), 1.5);
    p.setPen(pen(kPaper, 3));
    p.drawLine(QPointF(9, 41.5), QPointF(119, 36));

    p.setPen(Qt::NoPen);
    p.setBrush(kSea);
    p.drawPath(seaPath(0, 128, 53, seaBottom, 2.5));
}

void trawlerLarge(QPainter &p, const QSizeF &size)
{
    useUnits(p, size, QSizeF(128, 128));
    // Moves the boat down in the square picture. The sea's bottom of 68 comes to lie at 96 of 128,
    // and what is below stays transparent.
    p.translate(0, 28);
    drawTrawler(p, 68);
}

void trawlerCropped(QPainter &p, const QSizeF &size)
{
    useUnits(p, size, QSizeF(128, 64));
    // The sea ends at 64, the picture's own bottom edge, so no gap shows under it.
    drawTrawler(p, 64);
}

// Binoculars seen from the front, on the 32 grid.
void binocularsFront(QPainter &p, const QSizeF &size)
{
    useUnits(p, size);
    for (const bool right : {false, true}) {
        p.save();
        // Mirrors the second half about the middle: x becomes 32 - x, so the lens at 9.5 moves to
        // 22.5. The `true` combines this with the scale set by useUnits(); without it the scale
        // would be lost.
        if (right)
            p.setTransform(QTransform(-1, 0, 0, 1, 32, 0), true);
        outlined(p, rectPath(QRectF(7, 3.5, 6, 6), 1), kSteel, kDarkSteel);
        outlined(p, rectPath(QRectF(4.5, 8.5, 10, 13), 2), kDarkSteel, kInk);
        outlined(p, circlePath({9.5, 22.5}, 7), kDarkSteel, kInk);
        outlined(p, circlePath({9.5, 22.5}, 4.5), kSea, kInk);
        p.setPen(Qt::NoPen);
        p.setBrush(kSky);
        p.drawEllipse(QPointF(8, 21), 1.5, 1.5);
        p.restore();
    }
    // The bridge and the focus wheel are drawn once, after both halves, and cover the seam between
    // them.
    outlined(p, rectPath(QRectF(13.5, 10.5, 5, 8), 1), kSteel, kInk);
    outlined(p, rectPath(QRectF(14, 5, 4, 4.5), 1), kSteel, kInk);
}

// One barrel of the three-quarter binoculars: eyepiece at the right, the
// objective facing the viewer at the left.
void drawBarrel(QPainter &p, const QRectF &r)
{
    const qreal lens = r.height() * 0.55;
    // The eyepiece starts 4 units inside the barrel, which is drawn over that part, and reaches 8
    // units beyond the right edge of `r`; callers leave room for it.
    outlined(p, rectPath(QRectF(r.right() - 4, r.top() + r.height() * 0.22, 12, r.height() * 0.56), 2),
             kSteel, kInk, 1.5);
    // The barrel begins at the middle of the lens ellipse, whose left half then forms the rounded
    // end. Starting at the left edge instead, its corners would stick out behind the ellipse.
    outlined(p, rectPath(QRectF(r.left() + lens / 2, r.top(), r.width() - lens / 2, r.height()), 4),
             kDarkSteel, kInk, 1.5);
    const QRectF rim(r.left(), r.top(), lens, r.height());
    p.setPen(pen(kInk, 1.5));
    p.setBrush(kDarkSteel.lighter(130));
    p.drawEllipse(rim);
    p.setBrush(kSea);
    p.drawEllipse(rim.adjusted(lens * 0.18, r.height() * 0.14, -lens * 0.18, -r.height() * 0.14));
    p.setPen(Qt::NoPen);
    p.setBrush(kSky);
    p.drawEllipse(QRectF(rim.left() + lens * 0.3, rim.top() + r.height() * 0.26, lens * 0.22,
                         r.height() * 0.2));
}

void binocularsThreeQuarter(QPainter &p, const QSizeF &size)
{
    useUnits(p, size, QSizeF(100, 64));
    // Together the three calls turn the picture about its centre (50, 32), where a rotation alone
    // would turn it about the top-left corner. The negative angle raises the eyepieces at the
    // right.
    p.translate(50, 32);
    p.rotate(-10);
    p.translate(-50, -32);
    // The upper barrel lies further back, so it comes first, then the bridge, then the nearer and
    // slightly taller barrel over both.
    drawBarrel(p, QRectF(30, 6, 52, 22));
    outlined(p, rectPath(QRectF(52, 24, 12, 10), 2), kSteel, kInk, 1.5);
    drawBarrel(p, QRectF(18, 30, 52, 24));
}

// ---- Emblems and badges of other parties (neutral stand-ins) ----------------

// The modelling toolkit: a small graph of computations in a hexagon.
void drawModelEmblem(QPainter &p)
{
    QVector<QPointF> corners;
    for (int i = 0; i < 6; ++i) {
        // Starting at 30 degrees puts corners at the top and bottom and upright sides at left and
        // right.
        const qreal angle = M_PI / 6 + i * M_PI / 3;
        corners << QPointF(16 + 15 * qCos(angle), 16 + 15 * qSin(angle));
    }
    outlined(p, polygonPath(corners), kDeepBlue, kDeepBlue.darker(150));
    const QPointF top(16, 9), left(9.5, 21), right(22.5, 21);
    p.setPen(pen(Qt::white, 2));
    p.setBrush(Qt::NoBrush);
    // drawPolygon closes the triangle by itself. The discs that follow are centred on its corners
    // and hide the joins.
    p.drawPolygon(QPolygonF({top, left, right}));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(left, 3, 3);
    p.drawEllipse(right, 3, 3);
    p.setBrush(kAmber);
    p.drawEllipse(top, 3.4, 3.4);
}

void modelEmblem(QPainter &p, const QSizeF &size)
{
    useUnits(p, size);
    drawModelEmblem(p);
}

void modelEmblemTile(QPainter &p, const QSizeF &size)
{
    useUnits(p, size);
    outlined(p, rectPath(QRectF(0.5, 0.5, 31, 31), 6), QColor(0xe6, 0xee, 0xf7), kSlate);
    // Shrinks the emblem about the centre of the grid, so that its reach of 15 units becomes 13.2
    // and a border of the tile stays free. Nothing is restored, as render() uses a fresh painter
    // for each picture.
    p.translate(16, 16);
    p.scale(0.88, 0.88);
    p.translate(-16, -16);
    drawModelEmblem(p);
}

void modelBanner(QPainter &p, const QSizeF &size)
{
    useUnits(p, size, QSizeF(600, 100));
    p.save();
    p.translate(12, 10);
    // The 32-unit emblem becomes 80 high, with 10 units free above and below. The operand 80.0
    // matters: in whole numbers 80 / 32 would be 2 instead of 2.5. The restore brings back banner
    // units for the texts.
    p.scale(80.0 / 32, 80.0 / 32);
    drawModelEmblem(p);
    p.restore();
    drawText(p, QRectF(112, 8, 480, 56), QStringLiteral("ADMB"), 50, true, kDeepBlue,
             Qt::AlignLeft | Qt::AlignVCenter);
    p.setPen(pen(kAmber, 3));
    p.drawLine(QPointF(114, 66), QPointF(585, 66));
    drawText(p, QRectF(114, 68, 480, 28), QStringLiteral("nonlinear statistical modelling"), 20,
             false, kDarkSteel, Qt::AlignLeft | Qt::AlignVCenter);
}

// The organisation: a sun over waves in a round seal.
void drawOrganisationEmblem(QPainter &p)
{
    outlined(p, circlePath({16, 16}, 15), kDeepBlue, kDeepBlue.darker(150));
    const QPainterPath inner = circlePath({16, 16}, 11.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kSky);
    p.drawPath(inner);
    p.save();
    p.setClipPath(inner);
    p.setBrush(kGold);
    p.drawEllipse(QPointF(16, 15), 5, 5);
    // The sea starts near 17.5 and covers the lower part of the sun, which spans 10 to 20, so the
    // sun stands on the horizon.
    p.setBrush(kSea);
    p.drawPath(seaPath(0, 32, 17.5, 32, 1.4));
    p.setPen(pen(Qt::white, 1.5));
    p.setBrush(Qt::NoBrush);
    // Top and bottom are the same height here, so the band has no depth and is stroked rather than
    // filled.
    p.drawPath(seaPath(2, 30, 22.5, 22.5, 1.2));
    p.restore();
    p.setPen(pen(Qt::white, 1));
    p.setBrush(Qt::NoBrush);
    // Stroked after the clip has ended, this circle gives the seal a clean inner rim over the
    // edges of sky and sea.
    p.drawPath(inner);
}

void organisationEmblem(QPainter &p, const QSizeF &size)
{
    useUnits(p, size);
    drawOrganisationEmblem(p);
}

void organisationBanner(QPainter &p, const QSizeF &size)
{
    useUnits(p, size, QSizeF(400, 80));
    p.save();
    p.translate(6, 6);
    // A factor of 2.125 makes the emblem 68 high, which with 6 units above and below fills the
    // banner's 80.
    p.scale(68.0 / 32, 68.0 / 32);
    drawOrganisationEmblem(p);
    p.restore();
    drawText(p, QRectF(86, 6, 200, 40), QStringLiteral("RUVO"), 36, true, kDeepBlue,
             Qt::AlignLeft | Qt::AlignVCenter);
    drawText(p, QRectF(88, 44, 200, 30), QStringLiteral("Fisheries"), 24, false, kTeal,
             Qt::AlignLeft | Qt::AlignVCenter);
    drawFish(p, QRectF(262, 12, 92, 44), kTeal);
    drawFish(p, QRectF(344, 36, 48, 24), kAmber);
    p.setPen(pen(kSea, 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(seaPath(250, 396, 68, 68, 3));
}

// The GUI toolkit: a plain badge with its name.
void toolkitBadge(QPainter &p, const QSizeF &size)
{
    useUnits(p, size);
    outlined(p, rectPath(QRectF(2.5, 2.5, 27, 27), 6), kSlate, kSlate.darker(150));
    // The box is 31 high instead of 32, which lifts the centred text by half a unit.
    drawText(p, QRectF(0, 0, 32, 31), QStringLiteral("Qt"), 16, true, Qt::white);
}

// ---- Pictures (JPEG, drawn on their own background) --------------------------

// An award medal on its ribbon, standing for the developer's picture.
void awardMedal(QPainter &p, const QSizeF &size)
{
    useUnits(p, size, QSizeF(150, 150));
    // JPEG has no transparency, so the picture paints its whole area itself.
    p.fillRect(QRectF(0, 0, 150, 150), QColor(0xf5, 0xf2, 0xea));
    outlined(p, polygonPath({{52, 70}, {74, 78}, {60, 142}, {50, 130}, {36, 136}}), kRed);
    outlined(p, polygonPath({{98, 70}, {76, 78}, {90, 142}, {100, 130}, {114, 136}}), kBlue);
    // The medal follows the ribbons, so that its disc hides their upper ends.
    outlined(p, circlePath({75, 58}, 44), kGold, kGold.darker(150), 2);
    p.setPen(pen(kGold.darker(130), 2));
    p.setBrush(kGold.lighter(112));
    p.drawEllipse(QPointF(75, 58), 34, 34);
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        // Ten corners, 36 degrees apart, alternate between radius 24 and 10 and make a star of
        // five points. The first lies straight above the centre, at (75, 34).
        const qreal r = i % 2 == 0 ? 24 : 10;
        star << QPointF(75 + r * qCos(angle), 58 + r * qSin(angle));
    }
    QPainterPath starPath;
    starPath.addPolygon(star);
    starPath.closeSubpath();
    outlined(p, starPath, kGold.darker(118), kGold.darker(160), 1.5);
}

// A small picture of a program window showing a chart.
void programThumbnail(QPainter &p, const QSizeF &size)
{
    useUnits(p, size, QSizeF(200, 150));
    p.fillRect(QRectF(0, 0, 200, 150), QColor(0xdf, 0xe4, 0xea));
    outlined(p, rectPath(QRectF(6.5, 6.5, 187, 137), 2), kPaper, kPaperEdge);
    p.fillRect(QRectF(7, 7, 186, 13), kDeepBlue);
    for (int i = 0; i < 3; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(i == 0 ? kRed : i == 1 ? kGold : kGreen);
        p.drawEllipse(QPointF(170 + i * 8, 13.5), 2.5, 2.5);
    }
    // An area without height is enough for a single line, which comes out 36 units long.
    drawTextLines(p, QRectF(12, 25.5, 60, 0), 1, kTextLine, 2);
    p.fillRect(QRectF(11, 31, 38, 108), QColor(0xee, 0xf2, 0xf6));
    drawTextLines(p, QRectF(15, 38.5, 28, 60), 9, kTextLine, 1.5);

    const QRectF chart(62, 34, 124, 100);
    p.setPen(pen(QColor(0xe3, 0xe7, 0xec)));
    for (int i = 1; i <= 4; ++i)
        p.drawLine(QPointF(chart.left(), chart.bottom() - i * 22), QPointF(chart.right(), chart.bottom() - i * 22));
    const qreal bars[] = {30, 46, 62, 55, 72, 80, 68, 58};
    for (int i = 0; i < 8; ++i)
        outlined(p, rectPath(QRectF(chart.left() + 6 + i * 14.5, chart.bottom() - bars[i], 9, bars[i])),
                 kSea, kBlue.darker(130));
    QPolygonF trend;
    const qreal values[] = {78, 70, 60, 58, 44, 36, 40, 48};
    for (int i = 0; i < 8; ++i)
        trend << QPointF(chart.left() + 10.5 + i * 14.5, chart.top() + values[i] * 0.8);
    p.setPen(pen(kAmber, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(trend);
    p.setBrush(kAmber);
    for (const QPointF &point : trend)
        p.drawEllipse(point, 2.5, 2.5);
    p.setPen(pen(kInk, 1.5));
    p.drawLine(chart.bottomLeft(), chart.topLeft());
    p.drawLine(chart.bottomLeft(), chart.bottomRight());
}

// ---- The list of images ------------------------------------------------------

using Draw = std::function<void(QPainter &, const QSizeF &)>;

// One file to produce. The path gives both its place and, by its suffix, its format in encode();
// `draw` is told the size in pixels, so one function can serve several entries.
struct Picture
{
    QString path; // under the resource root, as in ":/<path>"
    QSize size;   // an .ico holds the emblem at every size of kIconSizes instead
    Draw draw;
};

// icoFile() writes its directory and its images in this order. A side may be at most 256, as the
// format keeps it in one byte.
const int kIconSizes[] = {256, 128, 64, 48, 32, 24, 16};

// The one place that ties file names to drawings: a new picture needs its function and an entry
// here. Functions recur where an image exists in several sizes, as helpBrowser does at 32 and 128.
// Paths are relative to the folder given to the program, and missing folders are made.
std::vector<Picture> pictures()
{
    auto square = [](int side) { return QSize(side, side); };
    return {
        {QStringLiteral("icons/Quorvel_icon_128.png"), square(128), productEmblem},
        {QStringLiteral("qv_icon.ico"), square(256), productEmblem},
        {QStringLiteral("icons/flat_go_button.png"), square(32), goButton},
        {QStringLiteral("icons/flat_pause_button.png"), square(32), pauseButton},
        {QStringLiteral("icons/flat_stop_button.png"), square(32), stopButton},
        {QStringLiteral("icons/book_32.png"), square(32), book},
        {QStringLiteral("icons/book_tech_32.png"), square(32), bookTech},
        {QStringLiteral("icons/multiple_line_no_background.png"), square(32), fishLineSchool},
        {QStringLiteral("images/icons/dir-new.png"), square(32), dirNew},
        {QStringLiteral("images/icons/file-open.png"), square(32), fileOpen},
        {QStringLiteral("images/icons/file-new.png"), square(32), fileNew},
        {QStringLiteral("images/icons/file-read.png"), square(32), fileRead},
        {QStringLiteral("images/icons/file-save.png"), square(32), fileSave},
        {QStringLiteral("images/icons/file-save-as.png"), square(32), fileSaveAs},
        {QStringLiteral("images/icons/file-print.png"), square(32), filePrint},
        {QStringLiteral("images/icons/document-properties.png"), square(32), documentProperties},
        {QStringLiteral("images/icons/document-files.png"), square(32), documentFiles},
        {QStringLiteral("images/icons/help-browser.png"), square(32), helpBrowser},
        {QStringLiteral("images/icons/help_icon_128.png"), square(128), helpBrowser},
        {QStringLiteral("images/icons/papers.png"), QSize(64, 52), papers},
        {QStringLiteral("images/icons/binoculars_64.png"), square(64), binocularsFront},
        {QStringLiteral("images/icons/trawler_RUVO_lg.png"), square(128), trawlerLarge},
        {QStringLiteral("images/icons/trawler_RUVO_cropped.png"), QSize(128, 64), trawlerCropped},
        {QStringLiteral("images/icons/admb_icon_128.png"), square(128), modelEmblemTile},
        {QStringLiteral("images/admb_icon_trans_64.png"), square(64), modelEmblem},
        {QStringLiteral("images/images/admb_icon_trans.png"), square(48), modelEmblem},
        {QStringLiteral("images/images/admb_banner_deep_transparent.png"), QSize(600, 100), modelBanner},
        {QStringLiteral("images/images/RUVO_circle_trans.png"), square(64), organisationEmblem},
        {QStringLiteral("images/images/RUVO_fisheries_banner_fish_trans.png"), QSize(400, 80),
         organisationBanner},
        {QStringLiteral("images/images/qt-logo.png"), square(64), toolkitBadge},
        {QStringLiteral("images/multiple_no_background.png"), QSize(100, 64), fishSchool},
        {QStringLiteral("images/images/image7_no_background.png"), QSize(200, 120), fishDrawing},
        {QStringLiteral("images/images/modern_binocular_3-4_view.png"), QSize(100, 64),
         binocularsThreeQuarter},
        {QStringLiteral("images/images/tollan_award_small.jpg"), square(150), awardMedal},
        {QStringLiteral("images/images/pln_thumbnail.jpg"), QSize(200, 150), programThumbnail},
    };
}

// ---- Writing -------------------------------------------------------------------

QImage render(const Picture &picture, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds whatever was in memory, so it is cleared first; pixels no drawing touches
    // stay transparent.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    picture.draw(p, QSizeF(size));
    // The painter lets go of the image before it is handed out.
    p.end();
    return image;
}

QByteArray png(const QImage &image)
{
    // A save that produces nothing leaves the array empty, which write() counts as a failure.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// An icon file holding one PNG per size (Qt's own writer keeps only one).
QByteArray icoFile(const Picture &picture)
{
    QVector<QByteArray> images;
    for (int side : kIconSizes)
        images << png(render(picture, QSize(side, side)));
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The icon format is little-endian, while QDataStream writes big-endian unless told otherwise.
    out.setByteOrder(QDataStream::LittleEndian);
    // The header takes 6 bytes: a reserved 0, type 1 for an icon, and the number of images.
    out << quint16(0) << quint16(1) << quint16(images.size());
    // Image data begins after the header and one 16-byte entry per image: with 7 images, at 6 +
    // 112 = 118.
    quint32 offset = 6 + 16 * quint32(images.size());
    for (int i = 0; i < images.size(); ++i) {
        const int side = kIconSizes[i];
        const quint8 stored = side >= 256 ? 0 : quint8(side); // 0 stands for 256
        // The fields are width, height, palette size (none), a reserved byte, colour planes, bits
        // per pixel, data length and data position. Their widths must add up to the 16 bytes
        // counted in `offset`, or the positions would be wrong.
        out << stored << stored << quint8(0) << quint8(0) << quint16(1) << quint16(32)
            << quint32(images[i].size()) << offset;
        offset += quint32(images[i].size());
    }
    for (const QByteArray &image : images)
        out.writeRawData(image.constData(), image.size());
    return bytes;
}

QByteArray encode(const Picture &picture)
{
    // The comparison is case-sensitive, and a suffix other than ico and jpg gives a PNG.
    const QString suffix = QFileInfo(picture.path).suffix();
    if (suffix == QLatin1String("ico"))
        return icoFile(picture);
    const QImage image = render(picture, picture.size);
    if (suffix != QLatin1String("jpg"))
        return png(image);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // RGB32 drops the alpha channel, which JPEG cannot hold. 92 is the quality on Qt's scale of 0
    // to 100.
    image.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPG", 92);
    return bytes;
}

bool write(const Picture &picture, const QDir &root)
{
    const QString path = root.filePath(picture.path);
    // Makes the missing parent folders too, and succeeds when the folder is already there.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    const QByteArray bytes = encode(picture);
    // QSaveFile writes to a temporary file and puts it in place only on commit(), so a failed or
    // short write leaves an earlier picture as it was.
    QSaveFile file(path);
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
           && file.commit();
}

} // namespace

int main(int argc, char **argv)
{
    // Text needs a platform's fonts; the offscreen one needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is chosen as this object is built, so the variable has to be set before it. It
    // must also exist before text is drawn, because fonts depend on it.
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    // The program's own name counts as the first argument, so 2 means exactly one folder.
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: draw_images RESOURCE_DIR\n");
        return 2;
    }
    const QDir root(args.at(1));
    int failures = 0;
    for (const Picture &picture : pictures()) {
        // A failed picture is reported and counted, and the others are still drawn.
        if (!write(picture, root)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(root.filePath(picture.path)));
            ++failures;
        }
    }
    // Exit codes: 0 when all pictures were written, 1 when at least one failed, 2 above for wrong
    // usage.
    return failures == 0 ? 0 : 1;
}
