// The EPUB edition: its container, the content documents made from pages,
// and the package and navigation documents, read back with a small ZIP
// reader of the test's own.
#include <gtest/gtest.h>
#include <zlib.h>

#include <map>

#include "compiler/Compiler.h"
#include "compiler/SampleBook.h"
#include "compiler/SampleImages.h"
#include "compiler/epub/EpubBook.h"
#include "compiler/epub/EpubPage.h"
#include "compiler/epub/EpubPagePresentation.h"
#include "compiler/epub/ZipWriter.h"
#include "compiler/lit/HtmlEncoder.h"
#include "support/TestFolders.h"
#include "util/Files.h"

namespace tessarc {
namespace {

using testing::SampleBook;
using testing::WizardPackage;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Reads two bytes, low one first, as ZIP stores its numbers: 50 4B gives 0x4B50. The casts keep a
// byte of 0x80 or more from turning negative and setting the upper bits of the result. The caller
// has to make sure that at + 1 lies inside the string.
uint32_t U16(const std::string& b, size_t at) {
  return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8;
}
// The low half comes first here too: the bytes 50 4B 03 04 give 0x4B50 | 0x0403 << 16 =
// 0x04034B50.
uint32_t U32(const std::string& b, size_t at) { return U16(b, at) | U16(b, at + 2) << 16; }

// Unpacks the raw deflate data of an entry in one call. The output has exactly the size the
// entry's header declares, so data that unpacks to more cannot reach the end of the stream and
// fails the check; data that unpacks to less leaves zero bytes at the end, which is left to the
// caller's CRC check.
std::string Inflated(const std::string& data, size_t size) {
  std::string out(size, '\0');
  z_stream stream{};
  // Negative window bits mean data without the zlib header and checksum, which ZIP entries do not
  // have.
  EXPECT_EQ(inflateInit2(&stream, -MAX_WBITS), Z_OK);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
  inflateEnd(&stream);
  return out;
}

// One file of the archive as the reader gives it back: method is 0 for stored and 8 for deflated,
// while data holds the unpacked bytes in either case.
struct ZipEntry {
  std::string name;
  uint32_t method = 0;
  std::string data;
};

// Reads the entries in the order of their local headers, checking each
// against its CRC and the central directory.
std::vector<ZipEntry> ReadZip(const std::string& zip) {
  std::vector<ZipEntry> entries;
  size_t at = 0;
  // A local header takes 30 bytes without its name, and the length test comes first so that U32
  // stays inside the string. The loop ends at the first signature of another kind, which leaves
  // "at" on the start of the central directory.
  while (at + 30 <= zip.size() && U32(zip, at) == 0x04034B50) {
    ZipEntry entry;
    entry.method = U16(zip, at + 8);
    EXPECT_EQ(U16(zip, at + 10), 0u);     // time
    // The date packs 1 for the day, 1 * 32 for the month and 0 for the years since 1980, which
    // makes 33 or 0x21. A fixed date and time let two archives of the same content match byte for
    // byte.
    EXPECT_EQ(U16(zip, at + 12), 0x21u);  // 1980-01-01
    // Sizes and CRC come from the local header and not from a record after the data, so the writer
    // has to fill them in there, for entries that came in pieces too. packed counts the bytes in
    // the archive, size those after unpacking.
    const uint32_t crc = U32(zip, at + 14), packed = U32(zip, at + 18), size = U32(zip, at + 22);
    const uint32_t nameLength = U16(zip, at + 26), extra = U16(zip, at + 28);
    entry.name = zip.substr(at + 30, nameLength);
    const std::string body = zip.substr(at + 30 + nameLength + extra, packed);
    entry.data = entry.method == 0 ? body : Inflated(body, size);
    EXPECT_EQ(crc32(0, reinterpret_cast<const Bytef*>(entry.data.data()), static_cast<uInt>(entry.data.size())), crc)
        << entry.name;
    // Steps over header, name, extra field and packed data to the next header. For the mimetype
    // entry below that is 30 + 8 + 0 + 20 = 58.
    at += 30 + nameLength + extra + packed;
    entries.push_back(std::move(entry));
  }
  EXPECT_EQ(U32(zip, at), 0x02014B50u) << "the central directory follows the entries";
  // The end record is 22 bytes long when the archive has no comment. Its entry count and its
  // offset of the central directory have to agree with what the walk over the local headers found.
  const size_t end = zip.size() - 22;
  EXPECT_EQ(U32(zip, end), 0x06054B50u);
  EXPECT_EQ(U16(zip, end + 10), entries.size());
  EXPECT_EQ(U32(zip, end + 16), at);
  return entries;
}

// Gives access by name and drops the order of the archive; of two entries with the same name the
// later one stays. Checks of the order have to use the vector.
std::map<std::string, std::string> Files(const std::vector<ZipEntry>& entries) {
  std::map<std::string, std::string> files;
  for (const ZipEntry& entry : entries) files[entry.name] = entry.data;
  return files;
}

// Makes the same archive twice and compares the bytes, which holds as long as nothing such as the
// current time goes in. The 5000 equal letters shrink and are deflated, method 8, while mimetype
// is stored because the call asks for it.
TEST(ZipWriterTest, WritesEntriesInOrderStoredOrDeflatedAndTheSameEveryTime) {
  const std::string text(5000, 'a');
  std::string first;
  for (int run = 0; run < 2; ++run) {
    std::FILE* file = std::tmpfile();
    ZipWriter zip(file);
    zip.Add("mimetype", "application/epub+zip", ZipWriter::Method::kStored);
    zip.Add("a/b.txt", text);
    zip.Add("tiny", "x");  // deflating would make it longer: stored
    zip.Finish();
    // Right after Finish the file position is the length of the archive. rewind then goes back to
    // the start, which C also requires between writing to a stream and reading from it.
    std::string bytes(static_cast<size_t>(std::ftell(file)), '\0');
    std::rewind(file);
    ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), file), bytes.size());
    std::fclose(file);
    // Readers find the type of the container at a fixed place.
    EXPECT_EQ(bytes.substr(30, 28), "mimetypeapplication/epub+zip");
    const std::vector<ZipEntry> entries = ReadZip(bytes);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].method, 0u);
    EXPECT_EQ(entries[1].method, 8u);
    EXPECT_EQ(entries[1].data, text);
    EXPECT_EQ(entries[2].method, 0u);
    if (run == 0)
      first = bytes;
    else
      EXPECT_EQ(bytes, first);
  }
}

// Entries handed over in pieces are gathered and deflated whole up to a
// limit, and deflated as they come beyond it; both read back the same.
TEST(ZipWriterTest, EntriesInPiecesReadBackWholeOnEitherSideOfTheGatheringLimit) {
  std::string line;
  // 7919 and 1000 have no common factor, so each number from 0 to 999 comes up four times, in a
  // scrambled order: 0, 919, 838, 757 and so on. With 11560 digits and 5 more bytes a word, line
  // is 31560 bytes long.
  for (int word = 0; word < 4000; ++word) line += "word" + std::to_string(word * 7919 % 1000) + ' ';
  // No piece at all, less than one line, the last size that is gathered whole, the first that is
  // not, and one well beyond the limit.
  const size_t sizes[] = {0, 100, ZipWriter::kWholeEntryBytes, ZipWriter::kWholeEntryBytes + 1,
                          ZipWriter::kWholeEntryBytes + 3 * line.size()};
  std::FILE* file = std::tmpfile();
  ZipWriter zip(file);
  std::vector<std::string> texts;
  for (const size_t size : sizes) {
    std::string text;
    while (text.size() < size) text += line;
    // Whole lines are added until the size is reached and the surplus is cut off: for 100, one
    // line of 31560 bytes is cut to 100.
    text.resize(size);
    // The lambda holds text by reference and text is moved away after the call, so the pieces have
    // to be handed over before AddInPieces returns. The names start at entry0 because texts grows
    // afterwards.
    zip.AddInPieces("entry" + std::to_string(texts.size()), [&](const ZipWriter::Pieces& pieces) {
      // The pieces are views into text, one line long; substr shortens the last one to what is
      // left, and an empty text gives none.
      for (size_t at = 0; at < text.size(); at += line.size()) pieces(std::string_view(text).substr(at, line.size()));
    });
    texts.push_back(std::move(text));
  }
  zip.Add("after", "the entry after the streamed ones");
  zip.Finish();
  std::string bytes(static_cast<size_t>(std::ftell(file)), '\0');
  std::rewind(file);
  ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), file), bytes.size());
  std::fclose(file);
  const std::vector<ZipEntry> entries = ReadZip(bytes);
  ASSERT_EQ(entries.size(), texts.size() + 1);
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(entries[i].name, "entry" + std::to_string(i));
    // Comparing with == inside EXPECT_TRUE makes a failure report the number and size instead of
    // printing both long texts.
    EXPECT_TRUE(entries[i].data == texts[i]) << "entry " << i << " of " << texts[i].size() << " bytes";
  }
  EXPECT_EQ(entries.back().data, "the entry after the streamed ones");
}

// In an attribute, quotes are escaped, and tab, CR and LF become character references, because an
// XML parser would turn them into blanks there. In text all of these stay as they are.
TEST(EscapedXmlTest, EscapesMarkupAndDropsWhatXmlCannotHold) {
  struct Case {
    // A std::string and not a pointer, since one text holds a NUL in its middle, at which a C
    // string would end.
    std::string text;
    bool attribute;
    std::string xml;
  };
  // U+FFFE and U+FFFF, which XML forbids, become U+FFFD, while U+FEFF, which starts with the same
  // byte EF, is kept. The text that ends in EF BF lacks the third byte of such a character and
  // passes through unchanged.
  const Case cases[] = {
      {"", false, ""},
      {"plain words", false, "plain words"},
      {"a<b & c>d \"q\"", false, "a&lt;b &amp; c&gt;d \"q\""},
      {"say \"hi\"", true, "say &quot;hi&quot;"},
      {"line\tone\r\ntwo", false, "line\tone\r\ntwo"},
      {"line\tone\r\ntwo", true, "line&#9;one&#13;&#10;two"},
      {std::string("bell\x07 nul") + '\0' + "end", false, "bell nulend"},
      {"\xEF\xBF\xBE\xEF\xBF\xBF\xEF\xBB\xBF", false, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBB\xBF"},
      {"ends in \xEF\xBF", false, "ends in \xEF\xBF"},
      {std::string(100, 'x') + "&" + std::string(100, 'y'), false,
       std::string(100, 'x') + "&amp;" + std::string(100, 'y')},
  };
  for (const Case& c : cases) EXPECT_EQ(EscapedXml(c.text, c.attribute), c.xml) << c.text;
}

// The language goes to lower case, a script of four letters gets one capital and a region of two
// letters goes to upper case. An underscore counts as a hyphen and blanks around the tag are
// dropped. Text that is no tag, such as two words or one that starts with a digit, gives an empty
// string.
TEST(LanguageTagTest, WritesTagsInTheirUsualCase) {
  const std::pair<const char*, const char*> cases[] = {
      {"en-us", "en-US"}, {"EN", "en"},         {"zh-hant-tw", "zh-Hant-TW"},
      {"de_DE", "de-DE"}, {" fr-ca ", "fr-CA"}, {"english language", ""},
      {"", ""},           {"1en", ""},          {"sr-latn", "sr-Latn"}};
  for (const auto& [text, tag] : cases) EXPECT_EQ(LanguageTag(text), tag) << text;
}

// The first argument is the file that holds the link, not its folder. Folders both paths share at
// the start are left out, and each further folder of the first path costs one "../": from d/x/ to
// d/y/b.png, d/ is shared and x/ is left, which gives ../y/b.png.
TEST(RelativeHrefTest, LeadsFromOneFileToAnother) {
  EXPECT_EQ(RelativeHref("a.xhtml", "b.xhtml"), "b.xhtml");
  EXPECT_EQ(RelativeHref("d/a.xhtml", "b.png"), "../b.png");
  EXPECT_EQ(RelativeHref("d/a.xhtml", "d/e/b.png"), "e/b.png");
  EXPECT_EQ(RelativeHref("d/x/a.xhtml", "d/y/b.png"), "../y/b.png");
}

// Links of a page whose book holds "ch2.htm" and "pic.png".
class SampleLinks : public LinkResolver {
 public:
  // A link into the book comes back as byte 02, the item's id and whatever followed the file name;
  // another link as byte 03 and the link unchanged. "ch2.htm#part" gives 02, i0001 and "#part",
  // because substr(7) skips the 7 characters of "ch2.htm". A bare "#x" belongs to the page itself,
  // i0000.
  std::string Resolve(std::string_view url, long) override {
    const std::string link(url);
    if (link.starts_with("ch2.htm")) return "\x02i0001" + link.substr(7);
    if (link.starts_with("#")) return "\x02i0000" + link;
    if (link == "pic.png") return "\x02i0002";
    return "\x03" + link;
  }
};

class PageTest : public ::testing::Test {
 protected:
  // The ids match those SampleLinks answers with. i0000 is the page that Convert turns into a
  // document.
  PageTest() {
    for (const auto& [id, href, kind] :
         {std::tuple{"i0000", "ch1.htm", ItemKind::kDocument}, std::tuple{"i0001", "ch2.htm", ItemKind::kDocument},
          std::tuple{"i0002", "pic.png", ItemKind::kImage}}) {
      BookItem item;
      item.internalId = id;
      item.href = href;
      item.kind = kind;
      book_.Add(item);
    }
  }

  // The page's document with every link written as "[target#anchor]".
  std::string Convert(const std::string& html, bool text = false) {
    // This list and facts_ are replaced at each call, so a test reads what the latest conversion
    // left.
    warnings_ = WarningList();
    EpubPage page(book_, *book_.FindByInternalId("i0000"), links_, warnings_, "en-US");
    // The encoder's own warnings go to this second list, which is not looked at, so warnings_
    // keeps to what was reported for the EPUB page.
    WarningList litWarnings;
    if (text)
      EncodeTextDocument(html, "notes.txt", nullptr, {}, &page);
    else
      EncodeHtmlPage(html, "ch1.htm", links_, litWarnings, nullptr, {}, &page);
    // The encoder has fed the page by now; Finish ends the document, and the facts and the text
    // are taken after it.
    page.Finish();
    facts_ = page.facts();
    std::string ids;
    // Link targets are filled in last, through the callback. Written this way they show which item
    // and anchor the page recorded: ch2.htm#part comes out as [i0001#part], a picture as [i0002#].
    return page.Resolved([&](const PageLink& link) { return "[" + link.targetId + "#" + link.anchor + "]"; });
  }

  Book book_;
  SampleLinks links_;
  WarningList warnings_;
  PageFacts facts_;
};

// The first document is compared whole: the open b and p get their end tags, the bare & is
// escaped, the language falls back to the en-US that Convert passes in and the title to ch1, from
// the file name. A lang on the html element wins over the language passed in, and runs of blanks
// in a title shrink to one.
TEST_F(PageTest, WritesAWellFormedDocumentWithLanguageAndTitle) {
  const std::string page = Convert("<p>Hello & <b>bye");
  EXPECT_EQ(page,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n"
            "<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"en-US\" xml:lang=\"en-US\"><head><title>ch1"
            "</title></head><body><p>Hello &amp; <b>bye</b></p></body></html>");
  EXPECT_TRUE(Has(Convert("<html lang=fr_ca><title> Le  titre </title><h1>Un</h1>"),
                  "<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"fr-CA\" xml:lang=\"fr-CA\"><head><title>Le titre"
                  "</title></head>"));
  // The first heading stands in for a missing title element, with its inline markup taken out.
  EXPECT_TRUE(Has(Convert("<body><h2>First <i>heading</i></h2><h2>Second</h2>"), "<title>First heading</title>"));
  EXPECT_EQ(facts_.firstHeading, "First heading");
  EXPECT_TRUE(facts_.hasHeadings);
}

// Without a <title> or a heading, a page is titled by its file name as
// people read it.
TEST(TitleFromFileNameTest, DecodesTheNameAndLeavesOutItsExtension) {
  // For sub/dir/caf%C3%A9.htm the folders and the extension go, and %C3%A9 becomes the two bytes
  // of one accented letter. archive.tar.gz loses just what follows its last dot.
  const std::pair<const char*, const char*> cases[] = {
      {"chapter%20one.html", "chapter one"}, {"sub/dir/caf%C3%A9.htm", "caf\xC3\xA9"}, {"notes", "notes"},
      {"archive.tar.gz", "archive.tar"},     {"bad%FFbyte.htm", "bad%FFbyte"},  // no UTF-8 text: the escape stays
      {"%20%20.htm", "%20%20.htm"},                                             // nothing but blanks: the name as it is
  };
  for (const auto& [href, title] : cases) EXPECT_EQ(TitleFromFileName(href), title) << href;
}

TEST_F(PageTest, EveryPageGetsOneRootWithOneBody) {
  const std::string empty =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n"
      "<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"en-US\" xml:lang=\"en-US\"><head><title>ch1"
      "</title></head><body></body></html>";
  // No text, an empty html element and bare blanks come to the same document; the blanks do not
  // make a paragraph.
  EXPECT_EQ(Convert(""), empty);
  EXPECT_EQ(Convert("<html></html>"), empty);
  EXPECT_EQ(Convert("   \n"), empty);
  // What follows the end of the html element, or of the body, still goes
  // into the body.
  EXPECT_TRUE(Has(Convert("<html><head><title>T</title></head></html><p>after</p>"),
                  "<head><title>T</title></head><body><p>after</p></body></html>"));
  // The loose text c after the end tags gets a paragraph of its own.
  EXPECT_TRUE(Has(Convert("<body><p>a</p></body></html><p>b</p>c"), "<body><p>a</p><p>b</p><p>c</p></body></html>"));
  // Elements of the head written after </head> still go into the head, and
  // the page's content stays.
  EXPECT_TRUE(Has(Convert("<html><head><title>T</title></head><style>p{}</style><script>x()</script><body><p>kept</p>"),
                  "<head><style type=\"text/css\">p{}</style><title>T</title></head><body><p>kept</p></body></html>"));
  EXPECT_TRUE(Has(Convert("<head><title>T</title></head><meta name=a content=b><p>kept</p>"),
                  "<head><meta name=\"a\" content=\"b\"/><title>T</title></head><body><p>kept</p></body>"));
}

// Presentation attributes turn into declarations placed in front of the element's own style, so
// that in CSS the page's own declarations win: align=RIGHT with margin:0 gives
// text-align:right;margin:0.
TEST_F(PageTest, MapsPresentationToStyleAndDropsWhatEpubDoesNotAllow) {
  // size=+4 counts from 3 and gives 7. It is written as xx-large followed by xxx-large, since a
  // reader that does not know the second value ignores that declaration and keeps the first. A
  // picture's width=20 stays an attribute, while height=50% moves into the style because the
  // attribute takes no percentage in EPUB's HTML.
  const std::pair<const char*, const char*> cases[] = {
      {"<center>c</center>", "<div style=\"text-align:center\">c</div>"},
      {"<font color=red face=\"Times New Roman, serif\" size=5>f</font>",
       "<span style=\"color:red;font-family:'Times New Roman',serif;font-size:x-large\">f</span>"},
      {"<font size=+4 color=chucknorris>f</font>",
       "<span style=\"font-size:xx-large;font-size:xxx-large;color:#c00000\">f</span>"},
      {"<p align=RIGHT style=\"margin:0\">p</p>", "<p style=\"text-align:right;margin:0\">p</p>"},
      {"<table border=2 bgcolor=ffcc00 cellpadding=3 width=50%><tr><td valign=top nowrap>x</td></tr></table>",
       "<table border=\"1\" style=\"background-color:#ffcc00;width:50%\"><tr><td "
       "style=\"vertical-align:top;white-space:nowrap\">x</td></tr></table>"},
      {"<tt>t</tt><big>b</big><strike>s</strike><acronym title=T>a</acronym>",
       "<span style=\"font-family:monospace\">t</span><span style=\"font-size:larger\">b</span><s>s</s><abbr "
       "title=\"T\">a</abbr>"},
      {"<p onclick=\"x()\" accesskey=k class=c>p</p>", "<p class=\"c\">p</p>"},
      {"<ul type=square><li>a</li></ul>", "<ul style=\"list-style-type:square\"><li>a</li></ul>"},
      {"<br clear=all>", "<br style=\"clear:both\"/>"},
      {"<img src=pic.png alt=\"A cat\" width=20 height=50% align=left>",
       "<img src=\"[i0002#]\" alt=\"A cat\" width=\"20\" style=\"height:50%;float:left\"/>"},
      {"<listing>a &amp;&lt; b</listing>", "<pre>a &amp;&lt; b</pre>"},
      {"<o:p>word</o:p>", "word"},
  };
  for (const auto& [html, xhtml] : cases) {
    const std::string page = Convert(std::string("<body>") + html);
    EXPECT_TRUE(Has(page, xhtml)) << html << "\n" << page;
  }
  EXPECT_TRUE(warnings_.messages.empty());
}

// <font size> and colours as browsers draw them, by HTML's legacy rules.
TEST(PresentationTest, FontSizesAndColoursFollowHtmlsLegacyRules) {
  // An unsigned number is the size itself, a signed one is added to 3, and the result is held
  // between 1 and 7: +2 gives 5, -5 gives -2 and so 1, +9 gives 12 and so 7. A blank in front and
  // letters behind do not matter, as in " 4pt". A number too large for an integer ends at 7, and
  // text without a digit gives no size.
  const std::pair<const char*, const char*> sizes[] = {{"1", "x-small"},
                                                       {"3", "medium"},
                                                       {"5", "x-large"},
                                                       {"7", "xxx-large"},
                                                       {"9", "xxx-large"},
                                                       {"0", "x-small"},
                                                       {"+2", "x-large"},
                                                       {"+1", "large"},
                                                       {"+9", "xxx-large"},
                                                       {"-1", "small"},
                                                       {"-5", "x-small"},
                                                       {" 4pt", "large"},
                                                       {"+0", "medium"},
                                                       {"", ""},
                                                       {"big", ""},
                                                       {"+", ""},
                                                       {"99999999999999999999", "xxx-large"}};
  for (const auto& [size, css] : sizes) EXPECT_EQ(epub_page::CssFontSize(size), css) << size;
  // In chucknorris each letter that is no hex digit becomes 0, which gives c00c0000000. One more 0
  // makes the length divisible by 3, the parts are c00c, 0000 and 0000, and their first two digits
  // make #c00000. abc without # splits into a, b and c, each led by a 0, while #abc is CSS already
  // and stays.
  const std::pair<const char*, const char*> colors[] = {{"red", "red"},
                                                        {"Navy", "navy"},
                                                        {"#FF0000", "#ff0000"},
                                                        {"ff0000", "#ff0000"},
                                                        {"#abc", "#abc"},
                                                        {"abc", "#0a0b0c"},
                                                        {"chucknorris", "#c00000"},
                                                        {"#12345", "#123450"},
                                                        {"transparent", ""},
                                                        {"", ""},
                                                        {"123456789abc", "#12569a"},
                                                        {"#1234567890123456789abcde", "#129078"},
                                                        {"fe\xC3\xA9", "#0f0e00"},
                                                        {"\xF0\x9F\x98\x80", "#000000"}};
  // Digits are counted by character and not by byte: in "fe" with an accented e behind it, that e
  // becomes a single 0, and fe0 gives #0f0e00. Counted by byte the digits would be fe00, padded to
  // fe0000, a different colour.
  for (const auto& [color, css] : colors) EXPECT_EQ(epub_page::CssColor(color), css) << color;
}

// The < inside the first script must not start a tag. noscript loses its tags and leaves its text.
// Two scripts on the page give one warning, which names the line of the first.
TEST_F(PageTest, LeavesOutScriptsWithAWarningAndKeepsWhatReadersWithoutThemShow) {
  const std::string page = Convert(
      "<head><script>var a = 1 < 2;</script></head><body><p>Kept</p>\n"
      "<script>more()</script><noscript>No script</noscript>");
  EXPECT_TRUE(Has(page, "<p>Kept</p>"));
  EXPECT_FALSE(Has(page, "var a")) << page;
  EXPECT_FALSE(Has(page, "more()")) << page;
  EXPECT_TRUE(Has(page, "No script"));
  ASSERT_EQ(warnings_.messages.size(), 1u);
  EXPECT_TRUE(warnings_.messages[0].starts_with("ch1.htm, line 1: the page holds a script")) << warnings_.messages[0];
}

// Nothing of a page is deleted: forms and their controls stay as EPUB 3
// allows them, without where the form sends itself and without scripts; a
// frame or object stays when it shows a file of the book, and otherwise,
// like a video or canvas, leaves the text it holds for readers that cannot
// show it in its place, with a warning.
TEST_F(PageTest, KeepsFormsFramesAndObjectsOrTheirText) {
  struct Case {
    const char* html;
    const char* xhtml;
    const char* warning;  // the start of the one warning, or none
  };
  // A control stays when one of its values has to go: type=bogus and cols=wide disappear. Text
  // between the options of a select is dropped, and an option outside one becomes a div. A label
  // loses a "for" that names no id of the page. A link inside a button turns into a span, since a
  // button may not hold a link. An image button whose picture is not in the book becomes a submit
  // button with its alt as the value.
  const Case cases[] = {
      {"<form action=\"/cgi-bin/q\" method=post onsubmit=\"check()\"><p>Form text</p>"
       "<input name=q type=TEXT size=20 onclick=\"x()\"><input type=bogus checked disabled></form>",
       "<form><p>Form text</p><input name=\"q\" type=\"text\" size=\"20\"/>"
       "<input checked=\"checked\" disabled=\"disabled\"/></form>",
       nullptr},
      // A page whose whole body stands in one form keeps it.
      {"<form id=form1 runat=server><div><h1>Title</h1><p>Body</p></div></form>",
       "<form id=\"form1\"><div><h1>Title</h1><p>Body</p></div></form>", nullptr},
      {"<select name=s multiple><option value=1 selected>One</option>stray<optgroup label=G><option>Two"
       "</option></optgroup></select>",
       "<select name=\"s\" multiple=\"multiple\"><option value=\"1\" selected=\"selected\">One</option><optgroup "
       "label=\"G\"><option>Two</option></optgroup></select>",
       nullptr},
      {"<option>Alone</option>", "<div>Alone</div>", nullptr},
      {"<textarea name=t rows=3 cols=wide placeholder=\"Say\">Some text</textarea>",
       "<textarea name=\"t\" rows=\"3\" placeholder=\"Say\">Some text</textarea>", nullptr},
      {"<label for=q>Search</label> <input id=q name=q><button type=SUBMIT onclick=\"go()\">Go <a "
       "href=\"ch2.htm\">on</a></button>",
       "<label for=\"q\">Search</label> <input id=\"q\" name=\"q\"/><button type=\"submit\">Go <span>on</span>"
       "</button>",
       nullptr},
      {"<label for=nowhere>Name</label>", "<label>Name</label>", nullptr},
      {"<p><a href=\"ch2.htm\">Next <input name=n> page</a></p>", "<p><a href=\"[i0001#]\">Next  page</a></p>",
       "ch1.htm, line 1: the page holds a form field inside a link"},
      {"<input type=image src=pic.png alt=Go><input type=image src=none.png alt=\"Look up\" value=x>",
       "<input src=\"[i0002#]\" type=\"image\" alt=\"Go\"/><input type=\"submit\" value=\"Look up\"/>", nullptr},
      {"<iframe src=\"ch2.htm#part\" title=\"Chapter two\">No frames</iframe>",
       "<iframe src=\"[i0001#part]\" title=\"Chapter two\"/>", nullptr},
      {"<iframe src=\"http://example.com/\">See <b>example.com</b></iframe>", "See <b>example.com</b>",
       "ch1.htm, line 1: the frame's page \"http://example.com/\" is not a page of the book"},
      {"<object data=pic.png type=image/png>A picture</object>", "<object data=\"[i0002#]\">A picture</object>",
       nullptr},
      {"<object data=movie.swf><param name=a value=b><p>Fallback</p></object>", "<p>Fallback</p>",
       "ch1.htm, line 1: the embedded object's file \"movie.swf\" is not a picture of the book"},
      {"<video src=film.mp4 controls><p>Your reader shows no video.</p></video>", "<p>Your reader shows no video.</p>",
       "ch1.htm, line 1: the page holds an embedded video element"},
      {"<canvas width=9>Canvas text</canvas><applet code=a.class>Applet text</applet>", "Canvas text",
       "ch1.htm, line 1: the page holds a canvas"},
      {"<map name=m><a href=\"ch2.htm\">Two</a><area href=ch2.htm alt=A></map>", "<a href=\"[i0001#]\">Two</a>",
       "ch1.htm, line 1: the page holds an image map"},
  };
  for (const Case& c : cases) {
    const std::string page = Convert(std::string("<body>") + c.html);
    EXPECT_TRUE(Has(page, c.xhtml)) << c.html << "\n" << page;
    if (c.warning == nullptr) {
      EXPECT_TRUE(warnings_.messages.empty()) << c.html << "\n" << warnings_.messages.front();
    } else {
      // The first warning is compared by its start, so a row may bring further ones, but there has
      // to be one before front() is read.
      ASSERT_FALSE(warnings_.messages.empty()) << c.html;
      EXPECT_TRUE(warnings_.messages.front().starts_with(c.warning)) << c.html << "\n" << warnings_.messages.front();
    }
  }
}

// A div inside a span becomes a span with display:block, followed by the style made from its own
// align. A paragraph directly in a ul gets an li without a bullet around it, and a dt or dd that
// stands alone gets an empty partner.
TEST_F(PageTest, GivesEveryElementAParentEpubAllows) {
  // A caption behind the rows turns into a row of its own with one cell. A link inside a link ends
  // the outer one first, as links may not nest. The number in width=10 becomes 10px because a CSS
  // length needs a unit.
  const std::pair<const char*, const char*> cases[] = {
      // Blocks inside inline elements become blocks of text.
      {"<span>a<div align=center>b</div></span>",
       "<span>a<span style=\"display:block;text-align:center\">b</span></span>"},
      {"<b><ul><li>x</li></ul></b>",
       "<b><span style=\"display:block\"><span style=\"display:block\">x</span></span></b>"},
      // Lists, definition lists and tables hold only their own parts.
      {"<ul><p>para</p><li>item</li></ul>",
       "<ul><li style=\"list-style-type:none\"><p>para</p></li><li>item</li></ul>"},
      {"<dl><dt>term</dt><dt>other</dt></dl>", "<dl><dt>term</dt><dt>other</dt><dd></dd></dl>"},
      {"<dl><dd>alone</dd></dl>", "<dl><dt></dt><dd>alone</dd></dl>"},
      {"<table><col width=10><tr><td>x</td></tr></table>",
       "<table><colgroup><col style=\"width:10px\"/></colgroup><tr><td>x</td></tr></table>"},
      {"<li>stray</li>", "<div>stray</div>"},
      // A caption and columns come first in a table.
      {"<table><tr><td>x</td></tr><caption>Late</caption><colgroup><col></colgroup></table>",
       "<table><tr><td>x</td></tr><tr><td><div>Late</div></td></tr></table>"},
      {"<table><colgroup><b>bold</b><col></colgroup></table>", "<table><colgroup><col/></colgroup></table>"},
      {"<a href=\"ch2.htm\">one <a href=\"#x\">two</a></a>",
       "<a href=\"[i0001#]\">one </a><a href=\"[i0000#x]\">two</a>"},
  };
  for (const auto& [html, xhtml] : cases) {
    const std::string page = Convert(std::string("<body>") + html);
    EXPECT_TRUE(Has(page, xhtml)) << html << "\n" << page;
  }
}

TEST(EpubPageIds, NamesBecomeIdsAndDuplicatesBecomeUnique) {
  Book book;
  BookItem item;
  item.internalId = "i0000";
  item.href = "a.htm";
  book.Add(item);
  class NoLinks : public LinkResolver {
    std::string Resolve(std::string_view url, long) override { return "\x03" + std::string(url); }
  } links;
  WarningList warnings;
  EpubPage page(book, *book.FindByInternalId("i0000"), links, warnings, "en");
  // The anchor's name takes the id top, so the paragraph's own id top becomes top_2. "2 b" gets
  // id_ in front because an XML name cannot begin with a digit, and its blank turns into an
  // underscore.
  EncodeHtmlPage("<a name=top>T</a><p id=top>dup</p><p id=\"2 b\">n</p><a id=x name=y>both</a>", "a.htm", links,
                 warnings, nullptr, {}, &page);
  page.Finish();
  const std::string xhtml = page.Resolved([](const PageLink&) { return ""; });
  EXPECT_TRUE(Has(xhtml, "<a id=\"top\">T</a><p id=\"top_2\">dup</p><p id=\"id_2_b\">n</p><a id=\"x\">both</a>"))
      << xhtml;
  // Links lead to the first element of a name, as in browsers.
  EXPECT_EQ(page.IdFor("top"), "top");
  // IdFor takes a name as the page wrote it and gives the id in the document. y is the name of the
  // element that kept its id x, so y leads to x, and an unknown name gives an empty string.
  EXPECT_EQ(page.IdFor("2 b"), "id_2_b");
  EXPECT_EQ(page.IdFor("y"), "x");
  EXPECT_EQ(page.IdFor("none"), "");
}

// A page that repeats one id, as generated pages do, gets a unique id for
// each repeat without its work growing with the square of their number (it
// took minutes at this size), and its links still lead to the first.
TEST_F(PageTest, ManyRepeatsOfAnIdEachBecomeUnique) {
  constexpr int kRepeats = 100000;
  // The page itself already uses same_3, so the numbering has to step over it: the repeats become
  // same, same_2, same_4, same_5 and so on.
  std::string html = "<body><p id=same_3>written</p>";
  for (int i = 0; i < kRepeats; ++i) html += "<p id=same><a href=\"#same\">x</a></p>\n";
  const std::string page = Convert(html);
  EXPECT_TRUE(Has(page, "<p id=\"same_3\">written</p><p id=\"same\">"));
  EXPECT_TRUE(Has(page, "<p id=\"same_2\"><a href=\"[i0000#same]\">x</a></p>\n<p id=\"same_4\">"));
  // From the third on, repeat n is called same_(n + 1), because same_3 was taken. The last of the
  // 100000 is therefore same_100001, and same_100002 must not exist.
  EXPECT_TRUE(Has(page, "<p id=\"same_" + std::to_string(kRepeats + 1) + "\">"));
  EXPECT_FALSE(Has(page, "<p id=\"same_" + std::to_string(kRepeats + 2) + "\">"));
}

TEST_F(PageTest, KeepsTheLayoutOfATextFile) {
  // The tab after the four letters of "line" runs to column 8 and becomes four blanks. The pre
  // element begins with one line break more than the file, since HTML parsers drop the one that
  // directly follows the tag. The title keeps the extension, unlike one taken from a page's file
  // name.
  const std::string page = Convert("\nline\tone < two\n\n  indented\n", true);
  EXPECT_TRUE(Has(page, "<title>notes.txt</title></head><body><pre>\n\nline    one &lt; two\n\n  indented\n</pre>"))
      << page;
}

TEST_F(PageTest, CountsPicturesAndWarnsOfOnesWithoutAlternativeText) {
  // An empty alt counts as given, since it marks a picture as decoration. missing.png is not in
  // the book and is not counted, which leaves two pictures, one of them without alt.
  Convert("<body><img src=pic.png alt=\"\">\n<img src=pic.png>\n<img src=missing.png alt=\"Gone\">");
  EXPECT_EQ(facts_.pictures, 2u);
  EXPECT_EQ(facts_.picturesWithoutAlt, 1u);
  ASSERT_EQ(warnings_.messages.size(), 1u);
  EXPECT_EQ(warnings_.messages[0],
            "ch1.htm, line 2: the picture \"pic.png\" has no alternative text (alt), so readers that speak the book "
            "cannot tell what it shows.");
  // A picture the book does not hold leaves its alternative text.
  EXPECT_TRUE(Has(Convert("<body><p><img src=missing.png alt=\"Gone\"></p>"), "<p>Gone</p>"));
}

// Compiles whole packages on disk and reads the EPUB back. work() is joined to file names without
// a separator, so it has to end in one.
class EpubCompileTest : public ::testing::Test {
 protected:
  // The last argument of CompilePackage asks for the EPUB beside the ebook. The places of the
  // first two entries are checked on the vector, since Files sorts the order away; at() throws
  // when the archive has fewer.
  std::map<std::string, std::string> CompileEpub(const std::string& package, EbookForm form = EbookForm::kFull) {
    log_ = CompileLog();
    CompilePackage(package, log_, form, true);
    EXPECT_EQ(log_.kind(), ErrorKind::kNone) << log_.Text();
    const std::string bytes = lumevra::ReadFileBytes(EpubPathFor(package));
    const std::vector<ZipEntry> entries = ReadZip(bytes);
    EXPECT_EQ(entries.at(0).name, "mimetype");
    EXPECT_EQ(entries.at(0).method, 0u);
    EXPECT_EQ(entries.at(1).name, "META-INF/container.xml");
    return Files(entries);
  }
  lumevra::testing::TestFolders folders_;
  CompileLog log_;
};

// The ebook's bytes less the time it was made, which the ITSF header holds
// to the second.
std::string WithoutMakingTime(std::string lit) {
  // Overwrites bytes 24 to 27 of the header with zeros in its own copy, so the length and the
  // other offsets stay. The size test leaves a cut-off header alone, and bytes without ITSF come
  // back unchanged.
  const size_t itsf = lit.find("ITSF");
  if (itsf != std::string::npos && itsf + 28 <= lit.size()) lit.replace(itsf + 24, 4, 4, '\0');
  return lit;
}

// Compiles one package three times: without an EPUB, with one, and with one again. The runs write
// to the same names, so a result is read into memory before the next run replaces it.
TEST_F(EpubCompileTest, WritesTheEpubBesideTheEbookAndLeavesTheEbookAsItWas) {
  const std::string package = SampleBook::Write(folders_.work());
  CompileLog plain;
  CompilePackage(package, plain, EbookForm::kPlain);
  const std::string litAlone = lumevra::ReadFileBytes(folders_.work() + "Emma.lit");
  EXPECT_FALSE(lumevra::FileExists(folders_.work() + "Emma.epub"));

  // Uses kPlain as the run above does, so the two ebooks are of the same form when they are
  // compared.
  const auto files = CompileEpub(package, EbookForm::kPlain);
  // Compared whole, the two would differ whenever a second passed between the runs.
  EXPECT_TRUE(WithoutMakingTime(lumevra::ReadFileBytes(folders_.work() + "Emma.lit")) == WithoutMakingTime(litAlone))
      << "the ebook made with its EPUB differs from the ebook made alone";
  EXPECT_EQ(log_.Lines()[1], "The ebook \"Caf\xC3\xA9 & Cr\xC3\xA8me\" was made: \"" + folders_.work() +
                                 "Emma.lit\", and its EPUB edition: \"" + folders_.work() + "Emma.epub\".");
  // The same package gives the same bytes.
  const std::string first = lumevra::ReadFileBytes(folders_.work() + "Emma.epub");
  // This run uses the form kFull, so equal bytes also show that the form of the ebook has no
  // bearing on the EPUB.
  CompileEpub(package);
  EXPECT_EQ(lumevra::ReadFileBytes(folders_.work() + "Emma.epub"), first);

  std::vector<std::string> names;
  for (const auto& [name, data] : files) names.push_back(name);
  // The map gives the names in byte order, capitals before small letters, so mimetype comes last
  // though it is first in the archive. Comparing the whole list finds a file too many as well as
  // one missing.
  EXPECT_EQ(names,
            (std::vector<std::string>{"META-INF/container.xml", "OEBPS/ch1.xhtml", "OEBPS/ch2.xhtml",
                                      "OEBPS/content.opf", "OEBPS/cover_image.jpg", "OEBPS/images/Logo.GIF",
                                      "OEBPS/linked.xhtml", "OEBPS/nav.xhtml", "OEBPS/notes.xhtml", "OEBPS/pic.png",
                                      "OEBPS/style.css", "OEBPS/toc.ncx", "OEBPS/toc.xhtml", "mimetype"}));
  EXPECT_EQ(files.at("OEBPS/pic.png"), lumevra::ReadFileBytes(folders_.work() + "pic.png"));

  const std::string& ch1 = files.at("OEBPS/ch1.xhtml");
  EXPECT_TRUE(Has(ch1, "<link rel=\"stylesheet\" type=\"text/css\" href=\"style.css\"/>"));
  EXPECT_TRUE(Has(ch1, "<a href=\"ch2.xhtml#part2\">part two</a>"));
  EXPECT_TRUE(Has(ch1, "<img src=\"images/Logo.GIF\" alt=\"gif\"/>"));
  // The anchor has to be spelled the same in the link and in the id it leads to, checked next; if
  // the two differed, the link would lead nowhere.
  EXPECT_TRUE(Has(ch1, "<a href=\"linked.xhtml#s__ance\">the extra page</a>")) << ch1;
  EXPECT_TRUE(Has(files.at("OEBPS/linked.xhtml"), "<p id=\"s__ance\">"));
  EXPECT_TRUE(Has(files.at("OEBPS/notes.xhtml"), "<pre>Notes MARKER-TXT with &lt;three&gt; &amp; more\nsecond line"));

  const std::string& opf = files.at("OEBPS/content.opf");
  // The parts are looked for one by one, so their order among themselves is free, but the spine is
  // a single part and fixes the order of its items. A person's details are separate meta elements
  // that refer back to the person's id. linear="no" marks a document outside the main reading
  // order.
  for (const char* part :
       {"<dc:identifier id=\"book-id\">123456789012345678901234</dc:identifier>",
        "<dc:title>Caf\xC3\xA9 &amp; Cr\xC3\xA8me</dc:title>", "<dc:language>en-US</dc:language>",
        "<dc:creator id=\"person1\">Jane Austen</dc:creator>",
        "<meta refines=\"#person1\" property=\"file-as\">Austen, Jane</meta>",
        "<meta refines=\"#person1\" property=\"role\" scheme=\"marc:relators\">aut</meta>",
        "<dc:contributor id=\"person2\">Lumevra</dc:contributor>", "<dc:subject>Fantasy</dc:subject>",
        "<dc:date>2026-12-16</dc:date>", "<dc:coverage>England</dc:coverage>",
        "<dc:description>Tea &amp; cake</dc:description>", "property=\"dcterms:modified\">",
        "<meta property=\"schema:accessMode\">visual</meta>",
        "<meta property=\"schema:accessibilityFeature\">alternativeText</meta>",
        "<meta property=\"schema:accessibilityHazard\">none</meta>",
        "href=\"cover_image.jpg\" media-type=\"image/jpeg\" properties=\"cover-image\"/>",
        "<spine toc=\"ncx\">\n    <itemref idref=\"i0007\"/>\n    <itemref idref=\"i0000\"/>\n    <itemref "
        "idref=\"i0001\"/>\n    <itemref idref=\"i0004\"/>\n    <itemref idref=\"i0003\" linear=\"no\"/>\n  </spine>"})
    EXPECT_TRUE(Has(opf, part)) << part << "\n" << opf;
  EXPECT_FALSE(Has(opf, "person3")) << "the author again as contributor";

  // The table of contents is the toc page's, with the role assistive
  // technology knows it by; the guide gives the landmarks.
  const std::string& nav = files.at("OEBPS/nav.xhtml");
  EXPECT_TRUE(Has(nav, "<nav epub:type=\"toc\" role=\"doc-toc\" id=\"toc\">")) << nav;
  EXPECT_TRUE(Has(nav,
                  "<ol>\n<li><a href=\"ch1.xhtml\">Chapter one</a></li>\n<li><a href=\"ch2.xhtml#part2\">Part "
                  "two</a></li>\n</ol>"))
      << nav;
  EXPECT_TRUE(Has(nav, "<a epub:type=\"toc\" href=\"toc.xhtml\">Table of Contents</a>"));
  // The NCX contents have to lead to the same place as the nav document, by the EPUB's file name.
  EXPECT_TRUE(Has(files.at("OEBPS/toc.ncx"), "<content src=\"ch2.xhtml#part2\"/>"));
}

TEST_F(EpubCompileTest, LinksToWhatTheBookDoesNotHoldKeepTheirTextAndLoseTheirLink) {
  folders_.Write(folders_.work() + "a.htm",
                 "<p><a href=\"b.htm#nowhere\">no anchor</a> <a href=\"gone.htm\">no file</a> "
                 "<a href=\"b.htm#here\">fine</a> <a href=\"http://example.org/\">web</a> "
                 "<a href=\"pic.png\">picture</a></p>\n"
                 "<p><a href=\"MAILTO:a@example.org\">mail</a> <a href=\"tel:+3212\">call</a> "
                 "<a href=\"chrome://net-internals/\">browser page</a> <a href=\"file:///etc/hosts\">local file</a> "
                 "<a href=\"ssh://example.org\">program</a> "
                 "<a href=\"http://example.org/man?q=a&amp;\n  s=9\">broken line</a></p>");
  // The anchor "here" makes one link to this page good, while the one to "nowhere" finds nothing.
  // The title B returns as the page's entry in the contents.
  folders_.Write(folders_.work() + "b.htm", "<title>B</title><h1 id=here>B</h1>");
  folders_.Write(folders_.work() + "pic.png", "not really a picture");
  const std::string package = folders_.Write(
      folders_.work() + "Book.opf", WizardPackage("Book",
                                                  {"<item id=\"a\" href=\"a.htm\" media-type=\"text/html\" />",
                                                   "<item id=\"b\" href=\"b.htm\" media-type=\"text/html\" />",
                                                   "<item id=\"p\" href=\"pic.png\" media-type=\"image/png\" />"},
                                                  {"<itemref idref=\"a\" />", "<itemref idref=\"b\" />"}, {}));
  const auto files = CompileEpub(package);
  // A link that loses its target stays as an a element without href, which HTML allows.
  EXPECT_TRUE(Has(files.at("OEBPS/a.xhtml"),
                  "<p><a>no anchor</a> <a>no file</a> <a href=\"b.xhtml#here\">fine</a> "
                  "<a href=\"http://example.org/\">web</a> <a>picture</a></p>"))
      << files.at("OEBPS/a.xhtml");
  // Addresses that EPUB readers do not open lose their link too.
  EXPECT_TRUE(Has(files.at("OEBPS/a.xhtml"),
                  "<p><a href=\"MAILTO:a@example.org\">mail</a> <a href=\"tel:+3212\">call</a> "
                  "<a>browser page</a> <a>local file</a> <a>program</a> "
                  // As browsers read it: the line break out, the spaces escaped.
                  "<a href=\"http://example.org/man?q=a&amp;%20%20s=9\">broken line</a></p>"))
      << files.at("OEBPS/a.xhtml");
  const std::string text = log_.Text();
  for (const char* url : {"chrome://net-internals/", "file:///etc/hosts", "ssh://example.org"})
    EXPECT_TRUE(
        Has(text, std::string("a.htm, line 2: the link to \"") + url + "\" is of a kind EPUB readers do not open"))
        << text;
  // Three reasons have three texts: the page is there but not the anchor, the file is missing, or
  // the file is there but is no page.
  EXPECT_TRUE(Has(text, "a.htm, line 1: the link \"b.htm#nowhere\" leads to an anchor")) << text;
  EXPECT_TRUE(Has(text, "a.htm, line 1: the link to \"gone.htm\" leads to a file")) << text;
  EXPECT_TRUE(Has(text, "a.htm, line 1: the link \"pic.png\" leads to a file that is not a page")) << text;
  // Without a table of contents page, one entry per document, by title.
  EXPECT_TRUE(
      Has(files.at("OEBPS/nav.xhtml"), "<li><a href=\"a.xhtml\">a</a></li>\n<li><a href=\"b.xhtml\">B</a></li>"));
}

TEST_F(EpubCompileTest, StyleSheetsLeadToTheBooksFilesAndNestedRulesAreWarnedOf) {
  // The sheet lies in css/, so ../img/a b.png leads to the picture the package lists. The url in
  // the comment and the data URL are there to be left alone.
  folders_.Write(folders_.work() + "css/main.css",
                 "/* url(gone.png) in a comment */\n@media screen { p { background: url( '../img/a b.png' ) } }\n"
                 "h1 { background: url(missing.png) no-repeat; }\nli { list-style: url(data:image/png;base64,AA==) }\n"
                 ".x { .y { color: red } }\n");
  folders_.Write(folders_.work() + "img/a b.png", std::string(testing::kPng));
  folders_.Write(folders_.work() + "p.htm", "<link rel=stylesheet href=css/main.css><p>x</p>");
  const std::string package = folders_.Write(
      folders_.work() + "Book.opf", WizardPackage("Book",
                                                  {"<item id=\"p\" href=\"p.htm\" media-type=\"text/html\" />",
                                                   "<item id=\"c\" href=\"css/main.css\" media-type=\"text/css\" />",
                                                   "<item id=\"i\" href=\"img/a b.png\" media-type=\"image/png\" />"},
                                                  {"<itemref idref=\"p\" />"}, {}));
  const auto files = CompileEpub(package);
  // The picture's name has an underscore for its blank in the EPUB, so the reference is rewritten
  // to match. For missing.png just the url() gives way to none, and no-repeat stays.
  EXPECT_EQ(files.at("OEBPS/css/main.css"),
            "/* url(gone.png) in a comment */\n@media screen { p { background: url(\"../img/a_b.png\") } }\n"
            "h1 { background: none no-repeat; }\nli { list-style: url(data:image/png;base64,AA==) }\n"
            ".x { .y { color: red } }\n");
  EXPECT_TRUE(Has(files.at("OEBPS/p.xhtml"), "<link rel=\"stylesheet\" type=\"text/css\" href=\"css/main.css\"/>"));
  const std::string text = log_.Text();
  EXPECT_TRUE(
      Has(text, "css/main.css, line 3: the style sheet refers to \"missing.png\", which the book does not hold"))
      << text;
  EXPECT_TRUE(Has(text, "css/main.css, line 5: the style sheet nests one rule inside another")) << text;
}

TEST_F(EpubCompileTest, PicturesInDataUrlsGoInAsFiles) {
  std::string base64;
  {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const std::string_view png = testing::kPng;
    // Takes three bytes as one number of 24 bits and writes it as four digits of 6 bits. The bytes
    // 89 50 4E, with which PNG files begin, make the digits 34, 21, 1 and 14, or iVBO.
    for (size_t i = 0; i < png.size(); i += 3) {
      uint32_t n = static_cast<uint8_t>(png[i]) << 16;
      if (i + 1 < png.size()) n |= static_cast<uint8_t>(png[i + 1]) << 8;
      if (i + 2 < png.size()) n |= static_cast<uint8_t>(png[i + 2]);
      base64 += kDigits[(n >> 18) & 63];
      base64 += kDigits[(n >> 12) & 63];
      // Missing bytes at the end count as zero bits, and an = stands for a digit made of nothing
      // else: one byte left over gives two digits and ==, two give three digits and one =.
      base64 += i + 1 < png.size() ? kDigits[(n >> 6) & 63] : '=';
      base64 += i + 2 < png.size() ? kDigits[n & 63] : '=';
    }
  }
  folders_.Write(folders_.work() + "p.htm", "<p><img src=\"data:image/png;base64," + base64 + "\" alt=\"dot\"></p>");
  // The package lists no picture, so the file found below has to come from the data URL.
  const std::string package = folders_.Write(
      folders_.work() + "Book.opf", WizardPackage("Book", {"<item id=\"p\" href=\"p.htm\" media-type=\"text/html\" />"},
                                                  {"<itemref idref=\"p\" />"}, {}));
  const auto files = CompileEpub(package);
  EXPECT_TRUE(Has(files.at("OEBPS/p.xhtml"), "<p><img src=\"data-picture-1.png\" alt=\"dot\"/></p>"))
      << files.at("OEBPS/p.xhtml");
  EXPECT_EQ(files.at("OEBPS/data-picture-1.png"), std::string(testing::kPng));
}

// EPUB readers show SVG: an inline picture stays SVG, its links and
// pictures leading to the EPUB's files and each id given once; a picture
// EPUB does not take as SVG shows the LIT's drawing of it.
TEST_F(EpubCompileTest, InlineSvgPicturesStaySvg) {
  const auto files = CompileEpub(testing::InlineSvgBook::Write(folders_.work()));
  const std::string page = files.at("OEBPS/svg.xhtml");
  const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"";
  const std::string square =
      " width=\"40\" height=\"30\" viewBox=\"0 0 4 3\"><title>A red square</title><linearGradient";
  // The square stands on the page twice. The first copy keeps id="g" and the second comes without
  // it, since an id may occur once in a document.
  EXPECT_TRUE(Has(page, "<p>Before " + svg + square +
                            " id=\"g\"><stop offset=\"0\" stop-color=\"red\"/>"
                            "</linearGradient><rect width=\"4\" height=\"3\" fill=\"url(#g)\"/></svg> after " +
                            svg + square + "><stop"))
      << page;
  // Like a paragraph there, a picture directly in a ul gets an li without a bullet around it. The
  // link inside it uses the EPUB's name of the page, more.xhtml.
  EXPECT_TRUE(Has(page, "<ul><li>x</li><li style=\"list-style-type:none\">" + svg +
                            " viewBox=\"0 0 20 10\" aria-label=\"To more\"><a xlink:href=\"more.xhtml#m\"><title>More"
                            "</title><image href=\"pic.png\" width=\"20\" height=\"10\"/></a></svg></li></ul>"))
      << page;
  EXPECT_TRUE(Has(page, "<p><img src=\"svg-picture-3.png\" width=\"10\" height=\"10\" alt=\"\"/></p>")) << page;
  EXPECT_FALSE(Has(page, "script")) << page;
  EXPECT_TRUE(Has(page, "<symbol id=\"dot\" viewBox=\"0 0 2 2\">")) << page;
  EXPECT_TRUE(Has(page, " aria-label=\"Dot\"><use href=\"#dot\"/></svg></p>")) << page;
  // EPUB wants the manifest to say which pages hold SVG, hence the item's properties="svg".
  EXPECT_TRUE(Has(files.at("OEBPS/content.opf"),
                  "<item id=\"i0000\" href=\"svg.xhtml\" media-type=\"application/xhtml+xml\" properties=\"svg\"/>"));
  // Only the drawing a page shows goes in.
  EXPECT_FALSE(files.contains("OEBPS/svg-picture-1.png"));
  EXPECT_FALSE(files.contains("OEBPS/svg-picture-2.png"));
  // The drawing keeps its number though 1 and 2 stay out, so the page's img and the file agree.
  EXPECT_EQ(files.count("OEBPS/svg-picture-3.png"), 1u);
  const std::string text = log_.Text();
  EXPECT_TRUE(Has(text, "svg.htm, line 3: the page holds a script inside an SVG picture; it was left out of the EPUB"))
      << text;
  EXPECT_TRUE(Has(text,
                  "svg.htm, line 4: an SVG picture written into the page uses the attribute paint-order (of "
                  "<path>); an EPUB cannot hold that as SVG, so it holds the picture drawn as a PNG picture, as "
                  "the ebook does."))
      << text;
  EXPECT_TRUE(Has(text, "svg.htm, line 4: an SVG picture written into the page has no title")) << text;
}

TEST_F(EpubCompileTest, RemovesTheTemporariesOfKilledRunsAndNothingElse) {
  const std::string package = SampleBook::Write(folders_.work());
  // The length 8 is given because the literal holds NUL bytes; without it the string would end at
  // the first one, after 5 bytes. The content begins like a ZIP file.
  folders_.Write(folders_.work() + "Emma.epub.part-a1B2c3", std::string("PK\x03\x04\x14\x00\x00\x08", 8));
  folders_.Write(folders_.work() + "Emma.epub.part-Zz9Yy8", "");
  // This name has six characters after "part-" like the two above, but the content is neither
  // empty nor the start of a ZIP file, so the file stays: the name alone does not decide.
  folders_.Write(folders_.work() + "Emma.epub.part-notes1", "my notes");
  CompileEpub(package);
  EXPECT_FALSE(lumevra::FileExists(folders_.work() + "Emma.epub.part-a1B2c3"));
  EXPECT_FALSE(lumevra::FileExists(folders_.work() + "Emma.epub.part-Zz9Yy8"));
  EXPECT_TRUE(lumevra::FileExists(folders_.work() + "Emma.epub.part-notes1"));
}

TEST_F(EpubCompileTest, AFailedEpubLeavesTheEbookMadeAndSaysWhy) {
  const std::string package = SampleBook::Write(folders_.work());
  // A folder where the EPUB should go: it cannot be replaced by a file.
  lumevra::CreateFolder(folders_.work() + "Emma.epub");
  // CompilePackage is called directly with a log of its own, because CompileEpub would go on to
  // read an EPUB that is not there.
  CompileLog log;
  CompilePackage(package, log, EbookForm::kFull, true);
  // A failed EPUB counts as a warning: the run still ends without an error kind, and the ebook is
  // in place.
  EXPECT_EQ(log.kind(), ErrorKind::kNone);
  EXPECT_TRUE(lumevra::FileExists(folders_.work() + "Emma.lit"));
  EXPECT_TRUE(Has(log.Text(), "its EPUB edition was not (see the warning)")) << log.Text();
  EXPECT_TRUE(Has(log.Text(), "Warning: Emma.opf: the EPUB could not be made: ")) << log.Text();
}

}  // namespace
}  // namespace tessarc
