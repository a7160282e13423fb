// Pictures the compiler makes: data: URLs stored as pictures, SVG files and
// inline SVG drawn as PNG within their budget.
#include "compiler/CompilerFixture.h"
#include "compiler/ZipReader.h"

namespace tessarc {
namespace {

using namespace compiler_test;

class CompilerPictures : public CompilerTest {};

std::string Base64(std::string_view bytes) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    uint32_t bits = static_cast<uint8_t>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) bits |= static_cast<uint8_t>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) bits |= static_cast<uint8_t>(bytes[i + 2]);
    out += kDigits[bits >> 18];
    out += kDigits[(bits >> 12) & 63];
    out += i + 1 < bytes.size() ? kDigits[(bits >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kDigits[bits & 63] : '=';
  }
  return out;
}

// Pictures written into pages as data: URLs become pictures of the ebook,
// each distinct one once; what is no picture stays as written, with a word.
TEST_F(CompilerPictures, StoresDataUrlPicturesAsPicturesOfTheEbook) {
  const std::string png = "data:image/png;base64," + Base64(testing::kPng);
  const std::string gif = "data:image/gif;base64,\n" + Base64(testing::kGif);  // a line break inside
  folders_.Write(folders_.work() + "a.htm", "<p><img src=\"" + png + "\">\n<img src=\"" + gif +
                                                "\"></p>\n"
                                                "<p><img src=\"data:image/svg+xml,%3Csvg%3E%3C/svg%3E\"></p>");
  folders_.Write(folders_.work() + "b.htm", "<p><img src=\"" + png + "\"></p>");
  const std::vector<std::string> lines = CompilePagesAAndB();
  ASSERT_EQ(lines.size(), 6u) << log_.Text();
  // The pictures stored are notes, listed after the warning about what stayed as written.
  EXPECT_EQ(lines[2],
            "1 warning, 2 notes: 1 problem in a document's markup, 2 pictures stored in a form LIT readers "
            "show.");
  EXPECT_EQ(lines[3],
            "Warning: a.htm, line 4: a data: URL (\"data:image/svg+xml,%3Csvg%3E%3C/svg%3E\") was kept as "
            "written: it holds a file of type \"image/svg+xml\", which an ebook cannot show as a picture.");
  EXPECT_EQ(lines[4],
            "Note: a.htm, line 1: a picture written into the page as a data: URL was stored in the ebook "
            "as \"data-picture-1.png\".");
  EXPECT_EQ(lines[5],
            "Note: a.htm, line 3: a picture written into the page as a data: URL was stored in the ebook "
            "as \"data-picture-2.gif\".");
  const LitFile lit = testing::ReadLitFile(folders_.work() + "Book.lit");
  EXPECT_EQ(lit.Stream("/data/d0001"), testing::kPng);
  EXPECT_EQ(lit.Stream("/data/d0002"), testing::kGif);
  const auto groups = ReadManifest(lit.Stream("/manifest"));
  EXPECT_EQ(IdOf(groups, "data-picture-1.png"), "d0001");
  EXPECT_EQ(IdOf(groups, "data-picture-2.gif"), "d0002");
  for (const char* stream : {"/data/i0000/content", "/data/i0001/content"})
    EXPECT_THAT(DecodeMarkup(lit.Stream(stream), MarkupTables::kHtml), HasSubstr("src=\"id:d0001\"")) << stream;
}

// The width and height a PNG's header gives.
std::pair<uint32_t, uint32_t> PngSize(std::string_view png) {
  auto be32 = [&](size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(png[at]) << 24 | static_cast<uint8_t>(png[at + 1]) << 16 |
                                 static_cast<uint8_t>(png[at + 2]) << 8 | static_cast<uint8_t>(png[at + 3]));
  };
  if (png.size() < 24 || !png.starts_with("\x89PNG")) return {0, 0};
  return {be32(16), be32(20)};
}

TEST_F(CompilerPictures, DrawsSvgPicturesAsPngAtTheirOwnSize) {
  const std::string rect = "<rect width=\"10\" height=\"10\" fill=\"red\"/></svg>";
  folders_.Write(folders_.work() + "sized.svg",
                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\">" + rect);
  folders_.Write(folders_.work() + "boxed.svg",
                 "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 40 30\">" + rect);
  folders_.Write(folders_.work() + "huge.svg",
                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100000\" height=\"50000\">" + rect);
  folders_.Write(folders_.work() + "broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect");
  // Drawing every one of many elements would cost the drawing library a
  // few kilobytes each: a picture of too many is left out before it starts.
  std::string crowded = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">";
  for (size_t i = 0; i < kMaxDrawnElements; ++i) crowded += "<path d=\"M0 0h1\"/>";
  folders_.Write(folders_.work() + "crowded.svg", crowded + "</svg>");
  folders_.Write(folders_.work() + "page.htm",
                 "<p><img src=\"sized.svg\"><img src=\"boxed.svg\"><img src=\"huge.svg\">\n"
                 "<img src=\"broken.svg\"><img src=\"crowded.svg\"></p>");
  Compile(WritePackage({"<item id=\"p\" href=\"page.htm\" media-type=\"text/html\" />",
                        "<item id=\"a\" href=\"sized.svg\" media-type=\"image/svg+xml\" />",
                        "<item id=\"b\" href=\"boxed.svg\" media-type=\"image/svg+xml\" />",
                        "<item id=\"c\" href=\"huge.svg\" media-type=\"image/svg+xml\" />",
                        "<item id=\"d\" href=\"broken.svg\" media-type=\"image/svg+xml\" />",
                        "<item id=\"e\" href=\"crowded.svg\" media-type=\"image/svg+xml\" />"},
                       {"<itemref idref=\"p\" />"}));
  ASSERT_EQ(log_.kind(), ErrorKind::kNone) << log_.Text();
  const std::string text = log_.Text();
  EXPECT_THAT(text,
              HasSubstr("\"sized.svg\" is an SVG picture, which LIT readers do not show; the ebook holds it drawn as a "
                        "PNG picture of 200 x 100 pixels."));
  EXPECT_THAT(text, HasSubstr("\"broken.svg\" is an SVG picture that could not be drawn ("));
  // Drawn once the pages are read, it is missed where they show it.
  EXPECT_THAT(text, HasSubstr("), so that its pages show no picture there (the first: \"page.htm\" at line 2); it was "
                              "left out."));
  EXPECT_THAT(text,
              HasSubstr("\"crowded.svg\" is an SVG picture that could not be drawn (it has more than 50000 elements"));
  const LitFile lit = testing::ReadLitFile(folders_.work() + "Book.lit");
  const auto groups = ReadManifest(lit.Stream("/manifest"));
  EXPECT_EQ(PngSize(lit.Stream("/data/" + IdOf(groups, "sized.svg.png"))), std::make_pair(200u, 100u));
  EXPECT_EQ(PngSize(lit.Stream("/data/" + IdOf(groups, "boxed.svg.png"))), std::make_pair(40u, 30u));
  EXPECT_EQ(PngSize(lit.Stream("/data/" + IdOf(groups, "huge.svg.png"))),
            std::make_pair(static_cast<uint32_t>(kMaxDrawnSide), static_cast<uint32_t>(kMaxDrawnSide / 2)));
  EXPECT_EQ(IdOf(groups, "broken.svg"), "");
  EXPECT_EQ(IdOf(groups, "crowded.svg"), "");
  const std::string page =
      DecodeMarkup(lit.Stream("/data/" + IdOf(groups, "page.htm") + "/content"), MarkupTables::kHtml);
  EXPECT_THAT(page, HasSubstr("src=\"id:" + IdOf(groups, "sized.svg.png") + "\""));
}

// LIT readers show no SVG: a picture that no page shows and the guide does
// not name is not drawn for the ebook at all. The EPUB holds it as it is,
// or drawn when EPUB readers cannot take its markup.
TEST_F(CompilerPictures, AnSvgPictureNoPageShowsIsLeftOutOfTheEbookUndrawnAndHeldByTheEpub) {
  const std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\"><rect width=\"5\" "
      "height=\"5\"/>";
  for (const char* name : {"shown.svg", "named.svg", "unused.svg"})
    folders_.Write(folders_.work() + name, svg + "</svg>");
  folders_.Write(folders_.work() + "scripted.svg", svg + "<script>x()</script></svg>");
  folders_.Write(folders_.work() + "page.htm", "<p><a href=\"shown.svg\">the picture</a></p>");
  const std::string package =
      WritePackage({"<item id=\"p\" href=\"page.htm\" media-type=\"text/html\" />",
                    "<item id=\"a\" href=\"shown.svg\" media-type=\"image/svg+xml\" />",
                    "<item id=\"b\" href=\"named.svg\" media-type=\"image/svg+xml\" />",
                    "<item id=\"c\" href=\"unused.svg\" media-type=\"image/svg+xml\" />",
                    "<item id=\"d\" href=\"scripted.svg\" media-type=\"image/svg+xml\" />"},
                   {"<itemref idref=\"p\" />"},
                   {"<reference type=\"other.ms-coverimage-standard\" title=\"Cover\" href=\"named.svg\" />"});
  CompilePackage(package, log_, EbookForm::kFull, true);
  ASSERT_EQ(log_.kind(), ErrorKind::kNone) << log_.Text();
  const std::string text = log_.Text();
  EXPECT_THAT(text,
              HasSubstr("\"unused.svg\" is an SVG picture that no page of the book shows; LIT readers do not show "
                        "SVG, so the ebook leaves it out undrawn (the EPUB edition holds it)."));
  EXPECT_THAT(text, HasSubstr("2 SVG pictures that no page shows, left out of the ebook"));
  EXPECT_THAT(text, HasSubstr("the EPUB holds the SVG picture \"scripted.svg\" drawn as PNG"));

  const LitFile lit = testing::ReadLitFile(folders_.work() + "Book.lit");
  const auto groups = ReadManifest(lit.Stream("/manifest"));
  for (const char* drawn : {"shown.svg.png", "named.svg.png"})
    EXPECT_EQ(PngSize(lit.Stream("/data/" + IdOf(groups, drawn))), std::make_pair(20u, 10u)) << drawn;
  for (const char* undrawn : {"unused.svg", "unused.svg.png", "scripted.svg", "scripted.svg.png"})
    EXPECT_EQ(IdOf(groups, undrawn), "") << undrawn;

  const auto files = testing::Files(testing::ReadZip(lumevra::ReadFileBytes(EpubPathFor(package))));
  EXPECT_THAT(files.at("OEBPS/unused.svg"), HasSubstr("<rect"));
  EXPECT_TRUE(files.at("OEBPS/scripted.svg.png").starts_with("\x89PNG"));
  EXPECT_THAT(files.at("OEBPS/content.opf"), HasSubstr("href=\"unused.svg\" media-type=\"image/svg+xml\""));
}

std::string Repeated(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// Twenty blurred rectangles, each blur drawing the picture's pixels again:
// drawn smaller, with the reason.
TEST_F(CompilerPictures, APictureOfManyBlursIsDrawnSmallerWithTheReason) {
  std::string svg = "<svg width=4096 height=4096><defs><filter id=b><feGaussianBlur stdDeviation=50/></filter></defs>";
  for (int i = 0; i < 20; ++i)
    svg += "<rect x=" + std::to_string(i * 100) + " width=2000 height=4000 filter=\"url(#b)\"/>";
  folders_.Write(folders_.work() + "a.htm", "<p>" + svg + "</svg></p>");
  folders_.Write(folders_.work() + "b.htm", "<p>b</p>");
  const std::vector<std::string> lines = CompilePagesAAndB();
  const auto drawn = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("was drawn as a PNG picture of ") != std::string::npos;
  });
  ASSERT_NE(drawn, lines.end()) << log_.Text();
  int width = 0, height = 0;
  std::sscanf(drawn->c_str() + drawn->find("picture of ") + 11, "%d x %d", &width, &height);
  // Within the work of a picture, give or take the rounding to whole pixels.
  EXPECT_LE(int64_t{width} * height * 21, kMaxDrawnWork + 21 * (width + height)) << *drawn;
  EXPECT_NE(drawn->find("(smaller than its own size: its 20 filtered elements (blurs, shadows) would take too long to "
                        "draw at its own size)"),
            std::string::npos)
      << *drawn;
}

// 500 small markups each claiming 4096 x 4096 pixels, on a page of a few
// kilobytes: the book's drawing budget draws some and leaves out the rest,
// each with a warning by page and line, instead of drawing for hours.
TEST_F(CompilerPictures, ManyLargeInlineSvgPicturesAreDrawnWithinTheBooksBudget) {
  std::string page;
  for (int i = 0; i < 500; ++i)
    page += "<p><svg width=4096 height=4096><rect width=" + std::to_string(i + 1) + " height=1/></svg></p>\n";
  folders_.Write(folders_.work() + "a.htm", page);
  folders_.Write(folders_.work() + "b.htm", "<p>b</p>");
  const std::vector<std::string> lines = CompilePagesAAndB();
  int drawn = 0, smaller = 0, leftOut = 0;
  int64_t pixels = 0;
  for (const std::string& line : lines) {
    if (line.find("was drawn as a PNG picture of ") != std::string::npos) {
      ++drawn;
      int width = 0, height = 0;
      std::sscanf(line.c_str() + line.find("picture of ") + 11, "%d x %d", &width, &height);
      pixels += int64_t{width} * height;
      if (line.find("(smaller than its own size: ") != std::string::npos) ++smaller;
    }
    if (line.find("could not be drawn (the book's SVG pictures have already taken") != std::string::npos) ++leftOut;
  }
  EXPECT_EQ(drawn, smaller) << "each larger than a picture is drawn";
  EXPECT_GE(drawn, 1);
  EXPECT_EQ(drawn + leftOut, 500) << log_.Text().substr(0, 2000);
  EXPECT_LE(pixels, kMaxBookDrawnPixels);
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.starts_with("Warning: a.htm, line 500: an SVG picture written into the page could not be drawn (");
  }));
}

// Inline SVG pictures, which LIT readers do not show, go in drawn as PNG at
// their own size, each distinct drawing once, with an <img> at their place;
// a file the picture refers to is never read, and a picture that cannot be
// drawn (here: nested deeper than the drawing library reads) is left out
// with a word.
TEST_F(CompilerPictures, DrawsInlineSvgPicturesAsPicturesOfTheEbook) {
  // A red square drawn through a gradient and a viewBox, which SVG writes
  // with capitals the HTML parser does not keep.
  const std::string square =
      "<svg width=\"40\" height=\"30\" viewBox=\"0 0 4 3\"><title>A red square</title>"
      "<linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"red\"/></linearGradient>"
      "<rect width=\"4\" height=\"3\" fill=\"url(#g)\"/></svg>";
  const std::string broken = "<svg>" + Repeated("<g>", 300) + Repeated("</g>", 300) + "</svg>";
  folders_.Write(folders_.work() + "secret.png", std::string(testing::kPng));
  folders_.Write(
      folders_.work() + "a.htm",
      "<p>Before " + square +
          " after</p>\n"
          "<p><svg viewBox=\"0 0 20 10\"><a href=\"b.htm\"><image href=\"secret.png\" width=\"20\" height=\"10\"/>"
          "</a></svg></p>\n"
          "<p>" +
          broken + "</p>\n<p>" + square + "</p>");
  folders_.Write(folders_.work() + "b.htm", "<p>" + square + "</p>");
  const std::vector<std::string> lines = CompilePagesAAndB();
  ASSERT_EQ(lines.size(), 6u) << log_.Text();
  // A picture drawn whole is a note; one that lost its links and a
  // reference, or could not be drawn, is a warning.
  EXPECT_EQ(lines[3],
            "Warning: a.htm, line 2: an SVG picture written into the page, which LIT readers do not show, "
            "was drawn as a PNG picture of 20 x 10 pixels and stored in the ebook as \"svg-picture-2.png\"; "
            "its links cannot be followed in a picture; its reference to \"secret.png\" was not drawn, as a picture in "
            "a page draws nothing outside itself.");
  EXPECT_THAT(lines[4],
              StartsWith("Warning: a.htm, line 3: an SVG picture written into the page could not be drawn ("));
  EXPECT_THAT(lines[4], EndsWith("); it was left out."));
  EXPECT_EQ(lines[5],
            "Note: a.htm, line 1: an SVG picture written into the page, which LIT readers do not show, "
            "was drawn as a PNG picture of 40 x 30 pixels and stored in the ebook as \"svg-picture-1.png\".");

  const LitFile lit = testing::ReadLitFile(folders_.work() + "Book.lit");
  const auto groups = ReadManifest(lit.Stream("/manifest"));
  EXPECT_EQ(IdOf(groups, "svg-picture-1.png"), "s0001");
  EXPECT_EQ(IdOf(groups, "svg-picture-2.png"), "s0002");
  EXPECT_EQ(groups[3].size(), 2u);
  std::string error;
  DrawingBudget budget;
  const std::string svgStart = "<svg xmlns=\"http://www.w3.org/2000/svg\" ";
  EXPECT_EQ(lit.Stream("/data/s0001"),
            DrawSvg(svgStart + "width=\"40\" height=\"30\"><rect width=\"40\" height=\"30\" fill=\"red\"/></svg>",
                    error, budget)
                .png);
  EXPECT_EQ(PngSize(lit.Stream("/data/s0001")), std::make_pair(40u, 30u));
  EXPECT_EQ(lit.Stream("/data/s0002"), DrawSvg(svgStart + "width=\"20\" height=\"10\"/>", error, budget).png);
  const std::string picture = "<img src=\"id:s0001\" width=40 height=30 alt=\"A red square\"/>";
  const std::string a = DecodeMarkup(lit.Stream("/data/i0000/content"), MarkupTables::kHtml);
  EXPECT_THAT(a, HasSubstr("<p>Before " + picture + " after</p>"));
  EXPECT_THAT(a, HasSubstr("<p><img src=\"id:s0002\" width=20 height=10 alt=\"\"/></p>"));
  EXPECT_THAT(a, HasSubstr("<p></p>"));
  EXPECT_THAT(a, Not(HasSubstr("secret")));
  const std::string b = DecodeMarkup(lit.Stream("/data/i0001/content"), MarkupTables::kHtml);
  EXPECT_THAT(b, HasSubstr("<p>" + picture + "</p>"));
}

}  // namespace
}  // namespace tessarc
