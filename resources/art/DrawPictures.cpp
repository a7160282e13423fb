// Draws the wizard's pictures: the eight sidebar pictures, the welcome
// picture, the default cover, the About pictures and the Reader icon, and the
// program's icon at the sizes of the desktop's icon theme. Run it once with
// the two output folders after changing a drawing:
//   cmake --build build --target draw_pictures &&
//     build/bin/draw_pictures resources/images resources/icons
// The JPEG and PNG files it writes are committed; the build compiles the
// pictures in and installs the icons.
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <cstdio>
#include <functional>
#include <initializer_list>

namespace {

// The shared palette: each colour appears in more than one picture, so changing one means looking
// at several outputs again.
const QColor kSky(201, 223, 245);
const QColor kDeep(34, 72, 128);
const QColor kInk(24, 40, 72);
const QColor kPaper(250, 247, 238);
const QColor kAccent(232, 160, 64);

// Paints with fillRect only, so the painter's pen and brush stay as they were. The glow's radius
// follows the width: on a 105 x 265 sidebar it is centred near (21, 40) and ends 126 pixels away,
// leaving the bottom of the picture to the plain gradient.
void Backdrop(QPainter& p, const QSize& size, const QColor& top, const QColor& bottom) {
  QLinearGradient gradient(0, 0, 0, size.height());
  gradient.setColorAt(0, top);
  gradient.setColorAt(1, bottom);
  p.fillRect(QRect(QPoint(0, 0), size), gradient);
  // A soft light from the upper left.
  QRadialGradient glow(size.width() * 0.2, size.height() * 0.15, size.width() * 1.2);
  glow.setColorAt(0, QColor(255, 255, 255, 90));
  glow.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillRect(QRect(QPoint(0, 0), size), glow);
}

// The origin moves to the centre of `r` before turning, so the book tilts in place; a positive
// `tilt`, in degrees, turns clockwise. From then on `r` is relative to that centre. The save and
// restore pair keeps the transform, pen and brush from leaking into the next shape.
void Book(QPainter& p, QRectF r, const QColor& cover, double tilt = 0) {
  p.save();
  p.translate(r.center());
  p.rotate(tilt);
  r.moveCenter(QPointF(0, 0));
  p.setPen(QPen(kInk, 1.2));
  p.setBrush(cover);
  p.drawRoundedRect(r, 2, 2);
  p.setBrush(kPaper);
  // A paper strip just inside the right edge stands for the closed pages.
  p.drawRect(QRectF(r.right() - 4, r.top() + 2, 3, r.height() - 4));
  p.setPen(QPen(cover.lighter(160), 1));
  // Two lines in a lighter shade of the cover suggest a title. Their insets are fixed: on a book
  // 16 wide the first runs from -4 to 0, while the second has both ends at -4.
  p.drawLine(QPointF(r.left() + 4, r.top() + r.height() * 0.3), QPointF(r.right() - 8, r.top() + r.height() * 0.3));
  p.drawLine(QPointF(r.left() + 4, r.top() + r.height() * 0.36), QPointF(r.right() - 12, r.top() + r.height() * 0.36));
  p.restore();
}

// Tilts about its centre in the same way as Book. With `lines` at 0 the loop is skipped and the
// sheet stays blank, ready for the caller's own drawing.
void Page(QPainter& p, QRectF r, int lines, double tilt = 0) {
  p.save();
  p.translate(r.center());
  p.rotate(tilt);
  r.moveCenter(QPointF(0, 0));
  p.setPen(QPen(kInk, 1));
  p.setBrush(kPaper);
  QPainterPath sheet;
  sheet.moveTo(r.topLeft());
  // The outline cuts the top right corner diagonally, 8 units each way, like a trimmed sheet.
  sheet.lineTo(r.right() - 8, r.top());
  sheet.lineTo(r.right(), r.top() + 8);
  sheet.lineTo(r.bottomRight());
  sheet.lineTo(r.bottomLeft());
  sheet.closeSubpath();
  p.drawPath(sheet);
  p.setPen(QPen(QColor(120, 140, 170), 1));
  for (int i = 0; i < lines; ++i) {
    // Spreads the lines over the height less 18 units of margin: a sheet 84 high with 6 lines gets
    // one every (84 - 18) / 6 = 11 units.
    const double y = r.top() + 12 + i * (r.height() - 18) / lines;
    // Varies the right ends like ragged text without random numbers: the first lines are shortened
    // by 0, 7, 3, 10, 6 and 2 units.
    const double right = r.right() - 6 - ((i * 7) % 11);
    p.drawLine(QPointF(r.left() + 6, y), QPointF(right, y));
  }
  p.restore();
}

void Frame(QPainter& p, const QSize& size) {
  p.setPen(QPen(kDeep.darker(130), 1));
  p.setBrush(Qt::NoBrush);
  // One less each way, because drawRect puts the right and bottom edges at x + width and y +
  // height; at full size they would lie just past the last pixels.
  p.drawRect(QRect(0, 0, size.width() - 1, size.height() - 1));
}

// A lighthouse's light: from the lamp at `lamp`, fading out over `reach`,
// through each ray, a polygon from the lamp outwards.
void Beams(QPainter& p, QPointF lamp, double reach, int alpha, std::initializer_list<QPolygonF> rays) {
  // The current pen also outlines the rays, so callers set Qt::NoPen first. The gradient stays
  // behind as the brush, so a shape drawn afterwards needs its own setBrush.
  QRadialGradient beam(lamp, reach);
  beam.setColorAt(0, QColor(255, 250, 200, alpha));
  // Past `reach` the gradient keeps this last, fully transparent colour, so a ray's polygon can
  // extend further without showing a hard end.
  beam.setColorAt(1, QColor(255, 250, 200, 0));
  p.setBrush(beam);
  for (const QPolygonF& ray : rays) p.drawPolygon(ray);
}

// Gives `draw` an antialiasing painter on an opaque image; the format has no alpha channel, which
// suits JPEG.
QImage Draw(const QSize& size, const std::function<void(QPainter&, const QSize&)>& draw) {
  QImage image(size, QImage::Format_RGB32);
  // A new QImage holds uninitialised pixels, so it is filled before anything is drawn.
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  draw(p, size);
  return image;
}

// The frame comes last so that it stays on top of a motif that reaches the edge. `motif` works in
// the picture's own pixels and may change the painter's state, which is restored after it.
void Sidebar(QPainter& p, const QSize& s, const QColor& top, const std::function<void(QPainter&)>& motif) {
  Backdrop(p, s, top, kDeep);
  p.save();
  motif(p);
  p.restore();
  Frame(p, s);
}

// The program's icon, `size` pixels square on a transparent ground: a
// lighthouse standing on an open book, its beam across a dusk sky, as in the
// welcome and About pictures. Drawn on a 256-unit grid.
QImage DrawIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // All later coordinates and pen widths are in grid units and shrink with the icon: at 16 pixels
  // the factor is 1/16, so the book's outline of 7 units is under half a pixel wide.
  p.scale(size / 256.0, size / 256.0);

  QPainterPath tile;
  tile.addRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
  QLinearGradient sky(0, 8, 0, 248);
  sky.setColorAt(0, QColor(250, 200, 140));
  sky.setColorAt(0.6, QColor(110, 140, 190));
  sky.setColorAt(1, kDeep);
  p.setPen(Qt::NoPen);
  p.setBrush(sky);
  p.drawPath(tile);
  // The clip stays on for the rest of the drawing. It trims the beams, whose polygons run out to x
  // = 0 and 256, to the rounded tile.
  p.setClipPath(tile);

  // Drawn before the tower so that the lantern covers the point where the rays meet. With a reach
  // of 150 the light is still visible at the tile's side, 120 units away: 230 * (1 - 120 / 150) =
  // 46 alpha.
  Beams(p, QPointF(128, 86), 150, 230,
        {QPolygonF({QPointF(128, 86), QPointF(256, 36), QPointF(256, 126)}),
         QPolygonF({QPointF(128, 86), QPointF(0, 46), QPointF(0, 116)})});

  // The tower: white with red bands, the lantern and its roof.
  p.setBrush(kPaper);
  p.drawPolygon(QPolygonF({QPointF(104, 196), QPointF(152, 196), QPointF(142, 104), QPointF(114, 104)}));
  p.setBrush(QColor(190, 50, 40));
  // The band corners follow the tower's sloping sides, which move out 10 units over a drop of 92.
  // For the band at 120 the left side goes from 114 - 16 * 10 / 92, about 112.3, to about 110.5 at
  // its lower edge, 136.
  for (const double y : {120.0, 150.0})
    p.drawPolygon(
        QPolygonF({QPointF(114 - (y - 104) * 10 / 92, y), QPointF(142 + (y - 104) * 10 / 92, y),
                   QPointF(142 + (y + 16 - 104) * 10 / 92, y + 16), QPointF(114 - (y + 16 - 104) * 10 / 92, y + 16)}));
  p.setBrush(kInk);
  // The lantern's bottom edge, 72 + 32 = 104, meets the top of the tower, and the roof's base at
  // 74 overlaps the lantern by 2 units so no gap shows.
  p.drawRect(QRectF(110, 72, 36, 32));
  p.drawPolygon(QPolygonF({QPointF(102, 74), QPointF(154, 74), QPointF(128, 46)}));
  p.setBrush(QColor(255, 235, 140));
  p.drawEllipse(QPointF(128, 88), 11, 11);

  // The open book it stands on.
  p.setPen(QPen(kInk, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(kPaper);
  QPainterPath left;
  // The left page starts and ends on the spine at x = 128, with its outer edge at x = 26.
  left.moveTo(128, 196);
  left.cubicTo(100, 180, 60, 178, 26, 188);
  left.lineTo(26, 236);
  left.cubicTo(60, 226, 100, 228, 128, 244);
  left.closeSubpath();
  p.drawPath(left);
  // Mirrors the left page with x' = 256 - x: the outer edge goes from 26 to 230 and the spine
  // stays at 128, so both halves join whatever the curve's shape.
  p.drawPath(QTransform(-1, 0, 0, 1, 256, 0).map(left));
  p.setPen(QPen(QColor(120, 140, 170), 5, Qt::SolidLine, Qt::RoundCap));
  // The text lines are mirrored by hand with the same rule, 44 and 110 becoming 212 and 146, and
  // drop 6 units towards the spine.
  for (const double y : {202.0, 216.0}) {
    p.drawLine(QPointF(44, y), QPointF(110, y + 6));
    p.drawLine(QPointF(146, y + 6), QPointF(212, y));
  }
  return image;
}

// Returns false after reporting a failed write, for instance when the folder does not exist, since
// saving does not create it.
bool Save(const QImage& image, const QString& folder, const char* name, int quality = 88) {
  const QString path = folder + QLatin1Char('/') + QLatin1String(name);
  // The name's ending alone picks the format: ".png" in lower case gives PNG, and other names give
  // JPEG.
  const char* format = QLatin1String(name).endsWith(QLatin1String(".png")) ? "PNG" : "JPEG";
  if (!image.save(path, format, quality)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s %dx%d\n", qPrintable(path), image.width(), image.height());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Created before the arguments are counted, because Qt takes the options it knows, such as
  // -platform, out of argc and argv.
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: draw_pictures <pictures folder> <icons folder>\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  const QString icons = QString::fromLocal8Bit(argv[2]);
  // The motifs below use fixed coordinates for this size, so changing it would resize the backdrop
  // and frame but not move the drawings.
  const QSize sidebar(105, 265);
  // The results are gathered with &=, which still calls Save after a failure, so one unwritable
  // file does not stop the rest.
  bool ok = true;

  // Source: a shelf of books.
  ok &= Save(Draw(sidebar,
                  [](QPainter& p, const QSize& s) {
                    Sidebar(p, s, QColor(120, 170, 220), [](QPainter& q) {
                      q.setPen(QPen(kInk, 2));
                      q.drawLine(10, 200, 95, 200);
                      const QColor covers[] = {QColor(180, 60, 50), QColor(60, 120, 80), kAccent, QColor(90, 80, 160)};
                      // Odd books are 8 taller and start 8 higher, so all four stand on the shelf
                      // line: 120 + 80 = 200 and 112 + 88 = 200.
                      for (int i = 0; i < 4; ++i)
                        Book(q, QRectF(16 + i * 18, 120 - (i % 2) * 8, 16, 80 + (i % 2) * 8), covers[i]);
                      Book(q, QRectF(30, 60, 50, 14), QColor(40, 90, 150), -8);
                    });
                  }),
             out, "sidebar_books.jpg");

  // Title and author: a quill over a page.
  ok &= Save(Draw(sidebar,
                  [](QPainter& p, const QSize& s) {
                    Sidebar(p, s, QColor(150, 190, 230), [](QPainter& q) {
                      Page(q, QRectF(18, 90, 70, 96), 7, -4);
                      QPainterPath quill;
                      quill.moveTo(78, 60);
                      quill.cubicTo(95, 80, 70, 130, 44, 170);
                      // The second curve returns to the starting point, closing the feather; the
                      // short line drawn after it extends the tip at (44, 170) into a nib.
                      quill.cubicTo(60, 120, 70, 90, 78, 60);
                      q.setPen(QPen(kInk, 1));
                      q.setBrush(QColor(255, 255, 255, 230));
                      q.drawPath(quill);
                      q.drawLine(QPointF(44, 170), QPointF(40, 180));
                    });
                  }),
             out, "sidebar_author.jpg");

  // Documents: a stack of pages.
  ok &= Save(Draw(sidebar,
                  [](QPainter& p, const QSize& s) {
                    Sidebar(p, s, QColor(140, 200, 210), [](QPainter& q) {
                      // Drawn from back to front, each sheet partly covering the one before.
                      Page(q, QRectF(14, 70, 62, 84), 6, -10);
                      Page(q, QRectF(24, 90, 62, 84), 6, 4);
                      Page(q, QRectF(30, 115, 62, 84), 6, -2);
                    });
                  }),
             out, "sidebar_documents.jpg");

  // Table of contents: a numbered list.
  ok &= Save(Draw(sidebar,
                  [](QPainter& p, const QSize& s) {
                    Sidebar(p, s, QColor(170, 200, 240), [](QPainter& q) {
                      // Zero lines give a blank sheet, on which the bullets and entries are then
                      // drawn at a shared spacing of 20.
                      Page(q, QRectF(14, 60, 78, 140), 0);
                      q.setPen(QPen(kAccent, 1));
                      q.setBrush(kAccent);
                      for (int i = 0; i < 6; ++i) q.drawEllipse(QPointF(24, 78 + i * 20), 3, 3);
                      q.setPen(QPen(kInk, 1.5));
                      for (int i = 0; i < 6; ++i) q.drawLine(32, 78 + i * 20, 80 - (i % 3) * 8, 78 + i * 20);
                    });
                  }),
             out, "sidebar_toc.jpg");

  // Cover: a framed portrait.
  ok &= Save(Draw(sidebar,
                  [](QPainter& p, const QSize& s) {
                    Sidebar(p, s, QColor(200, 180, 150), [](QPainter& q) {
                      q.setPen(QPen(QColor(120, 80, 30), 5));
                      q.setBrush(QColor(60, 80, 110));
                      q.drawRect(16, 60, 73, 100);
                      q.setPen(Qt::NoPen);
                      q.setBrush(QColor(240, 210, 170));
                      q.drawEllipse(QPointF(52, 98), 14, 17);
                      q.setBrush(QColor(40, 40, 60));
                      // Qt counts these angles in sixteenths of a degree, from three o'clock
                      // counter-clockwise, so this is the upper half of the ellipse: shoulders
                      // with a flat base at y = 143, inside the frame.
                      q.drawChord(QRectF(30, 118, 44, 50), 0, 180 * 16);
                    });
                  }),
             out, "sidebar_cover.jpg");

  // Publish: a book taking flight.
  ok &= Save(Draw(sidebar,
                  [](QPainter& p, const QSize& s) {
                    Sidebar(p, s, QColor(180, 210, 250), [](QPainter& q) {
                      Book(q, QRectF(28, 120, 50, 66), QColor(60, 120, 180), 12);
                      q.setPen(QPen(QColor(255, 255, 255, 200), 2));
                      // Three arcs from 30 to 130 degrees, each 8 further right and 10 lower than
                      // the last, trace the movement above the book.
                      for (int i = 0; i < 3; ++i) q.drawArc(QRectF(10 + i * 8, 70 + i * 10, 80, 60), 30 * 16, 100 * 16);
                    });
                  }),
             out, "sidebar_publish.jpg");

  // Finished: an open book with a check mark.
  ok &= Save(Draw(sidebar,
                  [](QPainter& p, const QSize& s) {
                    Sidebar(p, s, QColor(160, 215, 180), [](QPainter& q) {
                      // Opposite tilts spread the tops of the two sheets apart, and their
                      // rectangles overlap by 2 pixels in the middle, so they read as one open
                      // book.
                      Page(q, QRectF(12, 110, 42, 70), 5, -6);
                      Page(q, QRectF(52, 110, 42, 70), 5, 6);
                      q.setPen(QPen(QColor(40, 140, 60), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                      q.drawPolyline(QPolygonF({QPointF(30, 70), QPointF(48, 88), QPointF(82, 46)}));
                    });
                  }),
             out, "sidebar_finished.jpg");

  // Errors: a page with a warning sign.
  ok &= Save(Draw(sidebar,
                  [](QPainter& p, const QSize& s) {
                    Sidebar(p, s, QColor(230, 190, 170), [](QPainter& q) {
                      Page(q, QRectF(18, 110, 70, 90), 6, 3);
                      q.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                      q.setBrush(QColor(240, 190, 40));
                      q.drawPolygon(QPolygonF({QPointF(52, 40), QPointF(88, 100), QPointF(16, 100)}));
                      q.setPen(QPen(kInk, 5, Qt::SolidLine, Qt::RoundCap));
                      q.drawLine(52, 60, 52, 80);
                      // With the round cap of the 5-wide pen, a single point becomes the dot of
                      // the exclamation mark.
                      q.drawPoint(52, 91);
                    });
                  }),
             out, "sidebar_error.jpg");

  // Welcome: a tall picture of a lighthouse over the sea; also saved into
  // every published ebook as the created-with page's picture.
  ok &= Save(Draw(QSize(157, 306),
                  [](QPainter& p, const QSize& s) {
                    Backdrop(p, s, QColor(250, 200, 140), QColor(70, 110, 170));
                    p.setPen(Qt::NoPen);
                    p.setBrush(QColor(40, 80, 140));
                    p.drawRect(0, 220, s.width(), s.height() - 220);
                    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
                    // The remainders scatter the ends of the waves in a repeatable way: the first,
                    // at y = 228, runs from 8 + 7 = 15 to 60 + 21 = 81.
                    for (int y = 228; y < s.height(); y += 9) p.drawLine(8 + (y % 17), y, 60 + (y % 23), y);
                    // The wave pen has to be switched off again, or the rock, the tower and the
                    // beams would get pale outlines.
                    p.setPen(Qt::NoPen);
                    p.setBrush(QColor(70, 60, 60));
                    p.drawPolygon(QPolygon({QPoint(40, 230), QPoint(120, 230), QPoint(105, 212), QPoint(55, 212)}));
                    p.setBrush(kPaper);
                    p.drawPolygon(QPolygon({QPoint(66, 212), QPoint(94, 212), QPoint(88, 96), QPoint(72, 96)}));
                    p.setBrush(QColor(190, 50, 40));
                    // Bands at 120, 150 and 180, each a pixel wider on both sides than the one
                    // above, to keep up with the widening tower.
                    for (int i = 0; i < 3; ++i) {
                      const int y = 120 + i * 30;
                      p.drawPolygon(QPolygon(
                          {QPoint(70 - i, y), QPoint(90 + i, y), QPoint(91 + i, y + 12), QPoint(69 - i, y + 12)}));
                    }
                    p.setBrush(kInk);
                    p.drawRect(70, 82, 20, 14);
                    p.setBrush(QColor(255, 240, 150));
                    p.drawEllipse(QPointF(80, 89), 5, 5);
                    // The light fades out 70 pixels from the lamp, before the picture's sides at
                    // 80 and 77, so the rays show no cut edge there.
                    Beams(p, QPointF(80, 89), 70, 160,
                          {QPolygonF({QPointF(80, 89), QPointF(157, 60), QPointF(157, 110)}),
                           QPolygonF({QPointF(80, 89), QPointF(0, 66), QPointF(0, 104)})});
                    p.setBrush(kInk);
                    p.drawPolygon(QPolygon({QPoint(66, 82), QPoint(94, 82), QPoint(80, 68)}));
                  }),
             out, "welcome.jpg", 90);

  // Default cover: a plain dark cloth texture.
  ok &= Save(Draw(QSize(75, 100),
                  [](QPainter& p, const QSize& s) {
                    p.fillRect(QRect(QPoint(0, 0), s), QColor(46, 52, 70));
                    // The fixed seed gives the same noise on each run, so the texture does not
                    // change by itself when the pictures are drawn again.
                    QRandomGenerator noise(7);
                    for (int y = 0; y < s.height(); ++y)
                      for (int x = 0; x < s.width(); ++x) {
                        // Noise from 0 to 17, plus 6 on every third diagonal for the weave, gives
                        // at most 23; the brightest colour is therefore (69, 75, 93), well within
                        // range.
                        const int shade = int(noise.bounded(18)) + ((x + y) % 3 == 0 ? 6 : 0);
                        p.setPen(QColor(46 + shade, 52 + shade, 70 + shade));
                        p.drawPoint(x, y);
                      }
                    p.setPen(QPen(QColor(190, 170, 110), 1));
                    p.setBrush(Qt::NoBrush);
                    // Subtracting 13 leaves equal margins: the right edge falls at 6 + 62 = 68,
                    // six short of the last column, 74.
                    p.drawRect(6, 6, s.width() - 13, s.height() - 13);
                  }),
             out, "default_cover.jpg");

  // About box: the lighthouse's beam on a narrow night sky.
  ok &= Save(
      Draw(QSize(100, 191),
           [](QPainter& p, const QSize& s) {
             Backdrop(p, s, QColor(30, 50, 100), QColor(10, 20, 50));
             p.setPen(Qt::NoPen);
             QRandomGenerator stars(11);
             p.setBrush(QColor(255, 255, 230));
             // The seeded stars fall in x 0 to 99 and y 0 to 109, and the tower, drawn later,
             // covers those behind it.
             for (int i = 0; i < 30; ++i) p.drawEllipse(QPointF(stars.bounded(100), stars.bounded(110)), 0.8, 0.8);
             p.setBrush(kPaper);
             p.drawPolygon(QPolygon({QPoint(40, 191), QPoint(60, 191), QPoint(56, 110), QPoint(44, 110)}));
             p.setBrush(QColor(255, 240, 150));
             // Centred at 104 with radius 6, the lamp rests on the tower's top at 110.
             p.drawEllipse(QPointF(50, 104), 6, 6);
             Beams(p, QPointF(50, 104), 60, 170, {QPolygonF({QPointF(50, 104), QPointF(100, 80), QPointF(100, 118)})});
           }),
      out, "about.jpg");

  // The small About picture in the wizard's header.
  ok &= Save(Draw(QSize(32, 32),
                  [](QPainter& p, const QSize& s) {
                    p.fillRect(QRect(QPoint(0, 0), s), kSky);
                    p.setPen(QPen(kDeep, 1.5));
                    p.setBrush(Qt::white);
                    p.drawEllipse(QRectF(3, 3, 26, 26));
                    p.setPen(Qt::NoPen);
                    p.setBrush(kDeep);
                    // The dot and the bar below it, both centred on x = 16, form a letter "i" in
                    // the circle.
                    p.drawEllipse(QPointF(16, 10), 2.2, 2.2);
                    p.drawRoundedRect(QRectF(14, 14, 4, 11), 1.5, 1.5);
                  }),
             out, "about_small.jpg", 95);

  // Reader icon on the finished page: an open book.
  ok &= Save(Draw(QSize(32, 32),
                  [](QPainter& p, const QSize& s) {
                    p.fillRect(QRect(QPoint(0, 0), s), kSky);
                    p.setPen(QPen(kInk, 1));
                    p.setBrush(kPaper);
                    p.drawPolygon(QPolygonF({QPointF(3, 8), QPointF(16, 11), QPointF(16, 27), QPointF(3, 24)}));
                    // The left page mirrored about the spine at x = 16, with 3 becoming 29; the
                    // text lines below pair up the same way and slope down towards the spine.
                    p.drawPolygon(QPolygonF({QPointF(29, 8), QPointF(16, 11), QPointF(16, 27), QPointF(29, 24)}));
                    p.setPen(QPen(QColor(34, 72, 128), 1));
                    for (int i = 0; i < 3; ++i) {
                      p.drawLine(QPointF(6, 13 + i * 4), QPointF(13, 15 + i * 4));
                      p.drawLine(QPointF(19, 15 + i * 4), QPointF(26, 13 + i * 4));
                    }
                  }),
             out, "reader.jpg", 95);

  // The program's icon at the sizes of the desktop's icon theme.
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    // The ".png" ending makes Save write PNG, which keeps the icon's transparency. The named
    // QByteArray keeps the characters alive that constData points to during the call.
    const QByteArray name = "lumevra-" + QByteArray::number(size) + ".png";
    ok &= Save(DrawIcon(size), icons, name.constData(), -1);
  }

  // The exit status is 1 if a picture could not be written, distinct from the 2 for wrong
  // arguments.
  return ok ? 0 : 1;
}
