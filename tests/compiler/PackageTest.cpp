/*
 * Checks the steps by which a book's package file is read: its bytes are decoded to UTF-8, its
 * markup is repaired, the result is read into a Package, and the hrefs are looked up on disk. The
 * decoding and repair tests work on strings alone and pin exact output bytes. The ReadPackage
 * tests feed whole documents through, so they also depend on the earlier steps. The lookup tests
 * build real files and links, because a path's text alone does not show where it leads.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "compiler/Package.h"
#include "compiler/PackageFolder.h"
#include "markup/TextDecoding.h"
#include "support/TestFolders.h"

namespace tessarc {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(TextDecoding, FollowsBomDeclarationThenUtf8ThenWindows1252) {
  EXPECT_EQ(DecodeToUtf8("caf\xC3\xA9", "").utf8, "caf\xC3\xA9");
  // E9, 80 and 81 do not form valid UTF-8 here, so the text is read as Windows-1252. There 80 is
  // the euro sign, while 81 has no character and is kept as U+0081.
  EXPECT_EQ(DecodeToUtf8("caf\xE9 \x80 \x81", "").utf8, "caf\xC3\xA9 \xE2\x82\xAC \xC2\x81");
  // Read as ISO-8859-1, C3 and A9 are two characters of their own, and each takes two bytes in
  // UTF-8.
  EXPECT_EQ(DecodeToUtf8("caf\xC3\xA9", "iso-8859-1").utf8, "caf\xC3\x83\xC2\xA9");  // declared wins
  // The byte order mark outranks the declared charset and is dropped from the result. The literal
  // is split because "a" is a hex digit and would otherwise be taken into the escape before it.
  EXPECT_EQ(DecodeToUtf8("\xEF\xBB\xBF"
                         "a",
                         "windows-1252")
                .utf8,
            "a");
  // The length is given because the text holds zero bytes, at which a plain C string would end.
  // After the mark FF FE come two little-endian UTF-16 units, 0x0061 and 0x00E9.
  EXPECT_EQ(DecodeToUtf8(std::string("\xFF\xFE"
                                     "a\0\xE9\0",
                                     6),
                         "")
                .utf8,
            "a\xC3\xA9");
  // Once UTF-8 is declared, a bad byte becomes U+FFFD; the text does not fall back to
  // Windows-1252.
  EXPECT_EQ(DecodeToUtf8("a\xFF", "utf-8").utf8, "a\xEF\xBF\xBD");
  EXPECT_EQ(DecodeToUtf8("a", "utf-16").utf8, "a");  // readable as ASCII: not UTF-16

  // A charset name that is not known is reported, and the text is decoded as if nothing had been
  // declared.
  const DecodedText unknown = DecodeToUtf8("caf\xE9", "no-such-charset");
  EXPECT_EQ(unknown.utf8, "caf\xC3\xA9");
  EXPECT_EQ(unknown.unknownCharset, "no-such-charset");
}

// glibc's converters read and write code points beyond U+10FFFF and the
// obsolete 5- and 6-byte forms; none of them may reach the ebook.
TEST(TextDecoding, ReplacesEveryByteThatIsNotPartOfValidUtf8) {
  // One U+FFFD stands for each bad byte, not for each sequence: the four bytes F4 90 80 80 give
  // four of them.
  const std::string r = "\xEF\xBF\xBD";
  const std::pair<std::string, std::string> cases[] = {
      {"\xEF\xBB\xBF"
       "a\xFC\x86\x86\x86\x86\x86",
       "a" + r + r + r + r + r + r},                       // 6-byte form after a BOM
      {"a\xF8\x88\x80\x80\x80", "a" + r + r + r + r + r},  // 5-byte form
      {"\xF4\x90\x80\x80", r + r + r + r},                 // U+110000
      {"\xED\xA0\x80", r + r + r},                         // a surrogate
      {"\xC0\x80", r + r},                                 // an overlong form
  };
  for (const auto& [bytes, expected] : cases) EXPECT_EQ(DecodeToUtf8(bytes, "utf-8").utf8, expected) << bytes;
  // A converter that would write code points beyond U+10FFFF reads ASCII
  // as other characters: it is not used.
  const DecodedText beyond = DecodeToUtf8(std::string("\x00\x00\x11\x00\x41\x00\x00\x00", 8), "wchar_t");
  // Read as little-endian 32-bit units, the eight bytes are 0x110000, one past the last code
  // point, and then "A". The refused name goes to unusableCharset, apart from names that are
  // unknown.
  EXPECT_TRUE(IsValidUtf8(beyond.utf8)) << beyond.utf8;
  EXPECT_EQ(beyond.unusableCharset, "wchar_t");
}

TEST(TextDecoding, FindsDeclaredCharsets) {
  EXPECT_EQ(XmlDeclaredEncoding("<?xml version=\"1.0\" encoding='windows-1252'?><package/>"), "windows-1252");
  EXPECT_EQ(XmlDeclaredEncoding("<package/>"), "");
  // Tag, attribute and charset names are matched whatever their case.
  EXPECT_EQ(
      HtmlDeclaredCharset("<HEAD><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=iso-8859-1\">").charset,
      "iso-8859-1");
  const CharsetDeclaration later = HtmlDeclaredCharset("<html>\n<meta name=\"x\"><meta charset=utf-8>");
  EXPECT_EQ(later.charset, "utf-8");
  // The offset is that of the "<" of the declaring tag: "<html>" and the line break take 7 bytes
  // and the first meta tag 15, which makes 22.
  EXPECT_EQ(later.offset, 22u);
  // Text that looks like a declaration does not count outside a meta tag.
  EXPECT_EQ(HtmlDeclaredCharset("<meta name=\"author\" content=\"x\"><p>charset=koi8-r</p>").charset, "");
}

// References XML can read stay as they are. Zero and surrogates are no XML characters, so the
// ampersand of such a reference is escaped. HTML names such as eacute become numbers, since XML
// predefines only five names. Comments, CDATA, processing instructions and the DOCTYPE must come
// through unchanged, because an ampersand is allowed there and escaping it would alter the
// content.
TEST(RepairMarkup, EscapesWhatALenientReaderTakesLiterally) {
  const std::pair<const char*, const char*> cases[] = {
      {"<a>Tom & Jerry</a>", "<a>Tom &amp; Jerry</a>"},
      {"<a>&amp; &lt; &#233; &#x20AC; &#0; &#xD800;</a>", "<a>&amp; &lt; &#233; &#x20AC; &amp;#0; &amp;#xD800;</a>"},
      {"<a>caf&eacute; &nbsp; &bogus;</a>", "<a>caf&#233; &#160; &amp;bogus;</a>"},
      {"<a>1 < 2 <= 3</a>", "<a>1 &lt; 2 &lt;= 3</a>"},
      {"<a t=\"x < y & z\"/>", "<a t=\"x &lt; y &amp; z\"/>"},
      {"<item id=a1 href=x.htm/>", "<item id=\"a1\" href=\"x.htm\"/>"},
      {"<!-- a & b --><![CDATA[ & ]]><?pi & ?>", "<!-- a & b --><![CDATA[ & ]]><?pi & ?>"},
      {"<!DOCTYPE p [<!ENTITY e \"&\">]><p/>", "<!DOCTYPE p [<!ENTITY e \"&\">]><p/>"},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(RepairMarkup(input), expected) << input;
}

// Combines several things a strict XML reader stumbles over: a bare ampersand, a Windows-1252 byte
// with no XML declaration, and ids holding spaces or slashes, which XML does not allow in names.
constexpr const char* kWizardPackage =
    "<package unique-identifier=\"Lumevra123\">\r\n"
    "  <metadata>\r\n"
    "    <dc-metadata xmlns:dc=\"http://purl.org/metadata/dublin_core\" "
    "xmlns:oebpackage=\"http://openebook.org/namespaces/oeb-package/1.0/\">\r\n"
    "      <dc:Description>Tom & Jerry</dc:Description>\r\n"
    "      <dc:Title>Caf\xE9 &amp; Bar</dc:Title>\r\n"
    "    </dc-metadata>\r\n"
    "  </metadata>\r\n"
    "  <manifest>\r\n"
    "    <item id=\"Table of Contents\" href=\"toc.htm\" media-type=\"text/html\" />\r\n"
    "    <item id=\"images/Logo.GIF\" href=\"images/Logo.GIF\" media-type=\"image/gif\" />\r\n"
    "  </manifest>\r\n"
    "  <spine>\r\n"
    "    <itemref idref=\"Table of Contents\" />\r\n"
    "    <itemref idref=\"images/Logo.GIF\" linear=\"no\" />\r\n"
    "  </spine>\r\n"
    "  <guide>\r\n"
    "    <reference type=\"toc\" title=\"Table of Contents\" href=\"toc.htm\" />\r\n"
    "  </guide>\r\n"
    "</package>\r\n";

TEST(ReadPackage, ReadsAWindows1252PackageWithABareAmpersand) {
  const Package package = ReadPackage(kWizardPackage);
  EXPECT_EQ(package.title, "Caf\xC3\xA9 & Bar");
  ASSERT_EQ(package.manifest.size(), 2u);
  EXPECT_EQ(package.manifest[0].id, "Table of Contents");
  EXPECT_EQ(package.manifest[1].href, "images/Logo.GIF");
  EXPECT_EQ(package.manifest[1].mediaType, "image/gif");
  ASSERT_EQ(package.spine.size(), 2u);
  // An itemref without a linear attribute counts as linear; only the second one says "no".
  EXPECT_TRUE(package.spine[0].linear);
  EXPECT_FALSE(package.spine[1].linear);
  ASSERT_EQ(package.guide.size(), 1u);
  EXPECT_EQ(package.guide[0].type, "toc");
  // This takes the root's first child, whichever node that is, so it shows only that the parsed
  // tree was kept and has content. The node belongs to package.tree and must not be used after the
  // package is gone.
  const xmlNode* description = xmlDocGetRootElement(package.tree.get())->children;
  EXPECT_NE(description, nullptr);
}

// Element names are matched in any case, and the title is found although the dc prefix is never
// declared.
TEST(ReadPackage, HonoursAnXmlDeclarationAndOtherSpellings) {
  const Package package = ReadPackage(
      "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n"
      "<PACKAGE xmlns=\"http://www.idpf.org/2007/opf\"><Metadata><dc:title>\xC9t\xE9</dc:title></Metadata>"
      "<Manifest><Item id=\"c\" href=\"c.htm\" media-type=\"application/xhtml+xml\"/></Manifest></PACKAGE>");
  EXPECT_EQ(package.title, "\xC3\x89t\xC3\xA9");
  ASSERT_EQ(package.manifest.size(), 1u);
  EXPECT_EQ(package.manifest[0].href, "c.htm");
}

TEST(ReadPackage, KeepsTheFirstThousandAttributesOfATag) {
  std::string many;
  // Every hundredth attribute ends in a line break, which puts 15 breaks inside the tag, some of
  // them after the thousandth attribute.
  for (int i = 0; i < 1500; ++i) many += " a" + std::to_string(i) + "=" + std::to_string(i) + (i % 100 ? "" : "\n");
  const Package package = ReadPackage("<package>\n<manifest>\n<item id=\"p\" href=\"p.htm\"" + many +
                                      " media-type=\"gone\"/>\n<item id=\"q\" href=\"q.htm\"/>\n</manifest></package>");
  ASSERT_EQ(package.manifest.size(), 2u);
  EXPECT_EQ(package.manifest[0].href, "p.htm");
  // The id, the href and a0 to a997 make up the thousand, so the media-type at the end of the tag
  // is dropped.
  EXPECT_EQ(package.manifest[0].mediaType, "");
  EXPECT_EQ(package.manifest[1].line, 19);  // the line breaks of what was dropped are kept
  ASSERT_EQ(package.cutTags.size(), 1u);
  EXPECT_EQ(package.cutTags[0].line, 3);
  // The count covers the whole tag as written: 1500 made-up attributes plus id, href and
  // media-type.
  EXPECT_EQ(package.cutTags[0].attributes, 1503u);
}

TEST(ReadPackage, RefusesWhatIsNoPackage) {
  // The strings are passed as C strings, so the last one ends at its first zero byte and only the
  // 8-byte PNG signature arrives.
  for (const char* bytes : {"", "hello", "<html><body>x</body></html>", "\x89PNG\r\n\x1A\n\0\0"})
    EXPECT_THROW(ReadPackage(bytes), NotAPackage) << bytes;
}

TEST(ReadPackage, NeverExpandsExternalEntities) {
  lumevra::testing::TestFolders folders;
  // The file really exists and can be read, so an entity that was expanded would show up in the
  // title.
  const std::string secret = folders.Write(folders.root() + "secret.txt", "TOP-SECRET");
  const Package package = ReadPackage("<!DOCTYPE package [<!ENTITY x SYSTEM \"file://" + secret +
                                      "\">]><package><metadata><dc:Title>&x;</dc:Title></metadata></package>");
  EXPECT_THAT(package.title, Not(HasSubstr("TOP-SECRET")));
}

TEST(FindPackageFile, StaysInsideThePackageFolder) {
  lumevra::testing::TestFolders folders;
  const std::string folder = folders.root() + "book/";
  folders.Write(folder + "ch1.htm", "x");
  folders.Write(folder + "my page.htm", "x");
  folders.Write(folder + "images/pic.png", "x");
  folders.Write(folders.root() + "outside.htm", "x");
  // Both link names look as if they lie inside the folder; only following them tells the one that
  // leads out from the one that stays.
  std::filesystem::create_symlink(folders.root() + "outside.htm", folder + "link-out.htm");
  std::filesystem::create_symlink(folder + "ch1.htm", folder + "link-in.htm");
  std::filesystem::create_directory(folder + "sub");
  // Folders linked on the way to a file: out of the package, and back into it.
  folders.Write(folders.root() + "elsewhere/away.htm", "x");
  std::filesystem::create_directory_symlink(folders.root() + "elsewhere", folder + "out");
  std::filesystem::create_directory_symlink(folder + "images", folder + "sub/pictures");

  using Status = FileLookup::Status;
  // Backslashes count as slashes, and percent escapes are decoded before the path is judged, so
  // "%2e%2e" is refused just like "..". The file outside.htm exists, so its refusals cannot be
  // confused with a missing file. In "images/../../outside.htm" the first ".." returns to the
  // package folder and the second leaves it. A folder is told apart from a missing file, and "./"
  // names nothing, just like an empty href.
  const std::pair<const char*, Status> cases[] = {
      {"ch1.htm", Status::kFound},
      {"./images/pic.png", Status::kFound},
      {"images\\pic.png", Status::kFound},
      {"my%20page.htm", Status::kFound},
      {"link-in.htm", Status::kFound},
      {"none.htm", Status::kMissing},
      {"../outside.htm", Status::kRefused},
      {"images/../../outside.htm", Status::kRefused},
      {"%2e%2e/outside.htm", Status::kRefused},
      {"/etc/passwd", Status::kRefused},
      {"C:\\book\\ch1.htm", Status::kRefused},
      {"http://example.com/a.htm", Status::kRefused},
      {"link-out.htm", Status::kRefused},
      {"out/away.htm", Status::kRefused},
      {"sub/pictures/pic.png", Status::kFound},
      {"sub", Status::kNotAFile},
      {"", Status::kNoName},
      {"./", Status::kNoName},
  };
  for (const auto& [href, expected] : cases) EXPECT_EQ(FindPackageFile(folder, href).status, expected) << href;
  // The wording is pinned exactly, so a change to these reasons must be made here too.
  EXPECT_EQ(FindPackageFile(folder, "link-out.htm").reason, "is a link to a file outside the package folder");
  EXPECT_EQ(FindPackageFile(folder, "").reason, "has an empty href, which names no file");
}

}  // namespace
}  // namespace tessarc
