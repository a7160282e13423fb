// The full form of the sample book: the streams beyond what readers need,
// as the platform's own files carry them, and the plain form beside it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "compiler/Compiler.h"
#include "compiler/LitReader.h"
#include "compiler/MarkupDecoder.h"
#include "compiler/SampleBook.h"
#include "compiler/lit/FormatLimits.h"
#include "compiler/lit/ReaderTables.h"
#include "support/TestFolders.h"

namespace tessarc {
namespace {

using ::testing::HasSubstr;
using testing::LitFile;
using ::testing::Not;
using testing::SampleBook;

// Reads a little-endian 32-bit number: the loop starts at the last of the four bytes, so 0A 00 00
// 00 gives 10. The cast to unsigned char keeps bytes from 0x80 up from being sign-extended and
// overwriting the higher bits. A read past the end throws from at() instead of returning garbage.
uint32_t U32At(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes.at(at + i));
  return value;
}

class FullFormTest : public ::testing::Test {
 protected:
  // Writes the sample package, compiles it in the given form and reads the result back. It also
  // fills the id, href and position maps from the manifest, so a test has to call it before
  // NamesByHref, Content or any lookup in those maps.
  LitFile CompileSample(EbookForm form) {
    const std::string package = SampleBook::Write(folders_.work());
    CompileLog log;
    CompilePackage(package, log, form);
    // EXPECT, because a gtest ASSERT can only be used in a function that returns void. After a
    // failed compile the code therefore still goes on to read the book.
    EXPECT_EQ(log.kind(), ErrorKind::kNone) << log.Text();
    LitFile lit = testing::ReadLitFile(folders_.work() + "Emma.lit");
    for (const auto& group : testing::ReadManifest(lit.Stream("/manifest")))
      for (const testing::ManifestRecord& record : group) {
        idOf_[record.href] = record.id;
        hrefOf_[record.id] = record.href;
        positionOf_[record.href] = record.offset;
      }
    return lit;
  }

  // The entry names with every internal id replaced by "[href]".
  std::set<std::string> NamesByHref(const LitFile& lit) const {
    std::set<std::string> names;
    for (const DirectoryEntry& entry : lit.entries()) {
      std::string name = entry.name;
      // Matches the id alone and leaves the rest as the suffix, so "/data/i0001/content" becomes
      // "/data/[ch1.htm]/content" if i0001 is ch1.htm. The bare "/data/" has no id and stays as it
      // is. An id that the manifest doesn't list makes hrefOf_.at throw.
      const std::regex data("^/data/(i[0-9]{4})");
      std::smatch id;
      if (std::regex_search(name, id, data)) name = "/data/[" + hrefOf_.at(id[1]) + "]" + id.suffix().str();
      names.insert(name);
    }
    return names;
  }

  std::string Content(const LitFile& lit, const std::string& href) const {
    return lit.Stream("/data/" + idOf_.at(href) + "/content");
  }

  lumevra::testing::TestFolders folders_;
  std::map<std::string, std::string> idOf_, hrefOf_;
  // Where each item's content starts in the numbering that runs through all documents. Subtracting
  // it turns a page break position into an index into one document's content.
  std::map<std::string, uint32_t> positionOf_;
};

// The names of the full form are those of calibre's own LIT writer for the
// same package, once ids are replaced by hrefs; calibre's only differences
// come from its rewriting of the book (chapters split, style sheets
// replaced, one of two identical covers dropped).
TEST_F(FullFormTest, HasTheStreamNamesOfThePlatformsOwnFiles) {
  const LitFile lit = CompileSample(EbookForm::kFull);
  const std::string lzx = "{0A9007C6-4076-11D3-8789-0000F8105754}", des = "{67F6E4A2-60BF-11D3-8540-00C04F58C3CF}";
  const std::string s = "::DataSpace/Storage/";
  std::set<std::string> expected = {"/",
                                    "/data/",
                                    "/DRMStorage/DRMSealed",
                                    "/DRMStorage/DRMSource",
                                    "/DRMStorage/ValidationStream",
                                    "/manifest",
                                    "/meta",
                                    "/pb1",
                                    "/pb2",
                                    "/pb3",
                                    "/Version",
                                    "::DataSpace/NameList",
                                    s + "EbEncryptDS/Content",
                                    s + "EbEncryptDS/ControlData",
                                    s + "EbEncryptDS/SpanInfo",
                                    s + "EbEncryptDS/Transform/List",
                                    s + "EbEncryptDS/Transform/" + lzx + "/InstanceData/",
                                    s + "EbEncryptDS/Transform/" + lzx + "/InstanceData/ResetTable",
                                    s + "EbEncryptDS/Transform/" + des + "/InstanceData/",
                                    s + "EbEncryptOnlyDS/Content",
                                    s + "EbEncryptOnlyDS/ControlData",
                                    s + "EbEncryptOnlyDS/SpanInfo",
                                    s + "EbEncryptOnlyDS/Transform/List",
                                    s + "EbEncryptOnlyDS/Transform/" + des + "/InstanceData/",
                                    s + "MSCompressed/Content",
                                    s + "MSCompressed/ControlData",
                                    s + "MSCompressed/SpanInfo",
                                    s + "MSCompressed/Transform/List",
                                    s + "MSCompressed/Transform/" + lzx + "/InstanceData/",
                                    s + "MSCompressed/Transform/" + lzx + "/InstanceData/ResetTable",
                                    "::Transform/" + lzx + "/",
                                    "::Transform/" + des + "/",
                                    "/data/[images/Logo.GIF]",
                                    "/data/[pic.png]",
                                    "/data/[style.css]",
                                    "/data/[cover_image.jpg]",
                                    "/data/[PocketPC_cover_image.jpg]"};
  // Each document is a directory with its own entry and three streams, while the images and the
  // style sheet above are single streams. A document added to the sample has to be added here and
  // to the lists in the page break and plain form tests.
  for (const char* document : {"toc.htm", "ch1.htm", "ch2.htm", "notes.txt", "linked.htm"})
    for (const char* part : {"/", "/ahc", "/aht", "/content"})
      expected.insert(std::string("/data/[") + document + "]" + part);
  // Comparing whole sets makes an extra stream fail the test just as a missing one does.
  EXPECT_EQ(NamesByHref(lit), expected);
  EXPECT_EQ(lit.Entry("/data/" + idOf_.at("ch1.htm") + "/content").section, kCompressedSection);
}

TEST_F(FullFormTest, IsSealedWithAKeyThatUnlocksTheValidationText) {
  const LitFile lit = CompileSample(EbookForm::kFull);
  EXPECT_NO_THROW(lit.UnsealedBookKey());
  EXPECT_EQ(lit.Stream("/DRMStorage/ValidationStream"), "MSReader");
  // The length is passed explicitly because the bytes contain zeros; read as a plain C string, the
  // text would end after the first byte.
  EXPECT_EQ(lit.Stream("/Version"), std::string("\x08\x00\x01\x00", 4));
  // The package carries the hidden attributes, the GUID in braces.
  const std::string meta = testing::DecodeMarkup(lit.Stream("/meta"), testing::MarkupTables::kPackage);
  // The pattern is anchored at the start, so the package tag must open the decoded text with its
  // attributes in exactly this order. The GUID groups have 8, 4, 4, 4 and 12 upper-case hex
  // digits.
  EXPECT_TRUE(
      std::regex_search(meta, std::regex("^<package unique-identifier=\"Lumevra[0-9]+\" %minimum_level=\"0\" "
                                         "%attr5=\"1\" %guid=\"\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}\">")))
      << meta.substr(0, 200);
}

TEST_F(FullFormTest, AnchorTablesPointAtTheTagsCarryingTheAnchors) {
  const LitFile lit = CompileSample(EbookForm::kFull);
  struct Case {
    const char* href;
    const char* anchor;
    int tag;
  };
  for (const Case& c : {Case{"ch1.htm", "top", 0x2A}, Case{"ch2.htm", "part2", 0x03}}) {
    const std::string table = lit.Stream("/data/" + idOf_.at(c.href) + "/ahc");
    const std::string name = c.anchor;
    // count 1, the name's length and text, the u32 offset
    ASSERT_EQ(table.substr(0, 2 + name.size()), std::string("\x01", 1) + static_cast<char>(name.size()) + name);
    // The offset follows the count byte, the length byte and the name, so it is at byte 5 for
    // "top" and byte 7 for "part2".
    const uint32_t offset = U32At(table, 2 + name.size());
    const std::string content = Content(lit, c.href);
    // A zero byte opens a tag in the content, and the tag's code comes two bytes after it. The
    // byte between them is not checked.
    EXPECT_EQ(content.at(offset), '\0') << c.href;
    EXPECT_EQ(content.at(offset + 2), static_cast<char>(c.tag)) << c.href;
    EXPECT_EQ(lit.Stream("/data/" + idOf_.at(c.href) + "/aht"), std::string(4, '\0'));
  }
  // A document without anchors still has a table: the count byte, zero, and nothing after it.
  EXPECT_EQ(lit.Stream("/data/" + idOf_.at("toc.htm") + "/ahc"), std::string(1, '\0'));
}

TEST_F(FullFormTest, PageBreaksStartEveryDocumentInsideItsBody) {
  const LitFile lit = CompileSample(EbookForm::kFull);
  const std::string pb1 = lit.Stream("/pb1"), pb2 = lit.Stream("/pb2"), pb3 = lit.Stream("/pb3");
  // Record i of pb1 is checked against entry i here, so this list must keep the order in which the
  // book lays out its documents.
  const std::vector<std::string> order = {"toc.htm", "ch1.htm", "ch2.htm", "notes.txt", "linked.htm"};
  // A record is two 32-bit numbers, and the sample has one break per document: five records, 40
  // bytes. With two flag bits per break, pb3 needs ten bits, which gives FF and then 11 padded
  // with six zeros, C0.
  ASSERT_EQ(pb1.size(), 8 * order.size());
  for (size_t i = 0; i < order.size(); ++i) {
    const uint32_t start = positionOf_.at(order[i]);
    const std::string content = Content(lit, order[i]);
    const uint32_t position = U32At(pb1, 8 * i);
    const uint32_t entry = U32At(pb1, 8 * i + 4);
    // Checked before the subtraction below, which is unsigned and would wrap to a huge number if
    // the break lay before its document.
    ASSERT_GE(position, start);
    ASSERT_LT(position - start, content.size());
    EXPECT_EQ(content.at(position - start), '\0') << order[i];
    // Every document's first page lies inside <html> and <body>.
    ASSERT_EQ(U32At(pb2, entry), 2u) << order[i];
    // After the count in pb2 come the positions of the enclosing elements, outermost first. They
    // use the same book-wide numbering as the break, hence the subtraction of start, and the added
    // 2 reaches the tag's code.
    EXPECT_EQ(content.at(U32At(pb2, entry + 4) - start + 2), '\x32') << order[i];
    EXPECT_EQ(content.at(U32At(pb2, entry + 8) - start + 2), '\x10') << order[i];
  }
  // Two bits per break, "11" for more than one enclosing element.
  EXPECT_EQ(pb3, std::string("\xFF\xC0", 2));
}

TEST(PageBreakIndex, PointsIntoItsElementListAndFlagsEachBreak) {
  // Each break is a position with the positions of the elements around it. The cases run from no
  // element to three, and the last one shares just its outer element with the break before.
  const PageBreakIndex index = IndexPageBreaks({{10, {}}, {20, {1}}, {30, {1, 2}}, {40, {1, 2, 3}}, {50, {1, 5}}});
  // pb1: position, then where the break's entry starts in pb2.
  const uint32_t pb1[] = {10, 0, 20, 4, 30, 12, 40, 24, 50, 40};
  // sizeof gives bytes, the unit of the stream's size: ten numbers make 40. It stops the test on a
  // mismatch, before the loop could read past the end.
  ASSERT_EQ(index.positions.size(), sizeof pb1);
  for (size_t i = 0; i < std::size(pb1); ++i) EXPECT_EQ(U32At(index.positions, 4 * i), pb1[i]) << i;
  const uint32_t pb2[] = {0, 1, 1, 2, 1, 2, 3, 1, 2, 3, 2, 1, 5};
  ASSERT_EQ(index.elements.size(), sizeof pb2);
  for (size_t i = 0; i < std::size(pb2); ++i) EXPECT_EQ(U32At(index.elements, 4 * i), pb2[i]) << i;
  // 01 01 11 11 | 11 and zero padding: the high bit says "more than one".
  EXPECT_EQ(index.flags, std::string("\x5F\xC0", 2));
}

// The format holds positions in the documents' content in 32 bits; one
// past them refuses the book rather than cutting the number.
TEST(FormatLimits, APositionPastFourGigabytesIsRefused) {
  // The 1 is widened before the shift, since shifting a 32-bit value by 32 is undefined. The
  // result, 4294967296, is one more than 32 bits can hold.
  constexpr uint64_t kPast = uint64_t{1} << 32;
  const std::string expected = BeyondFormatLimits().what();
  EXPECT_THAT(expected, HasSubstr("more than 4 GB"));
  // The largest value that fits, 4294967295, is still accepted, so the limit itself is not
  // refused.
  EXPECT_NO_THROW(IndexPageBreaks({{kPast - 1, {kPast - 2}}}));
  EXPECT_THROW(IndexPageBreaks({{kPast, {}}}), BeyondFormatLimits);
  // The break at 10 fits, so the refusal must come from the enclosing element's position.
  EXPECT_THROW(IndexPageBreaks({{10, {kPast + 5}}}), BeyondFormatLimits);
  EXPECT_THROW(AnchorTable({{"far", kPast}}), BeyondFormatLimits);

  // The manifest: the second document starts where the first, of 4 GB and
  // a byte, ends.
  Book book;
  for (const char* id : {"i0000", "i0001"}) {
    BookItem item;
    item.internalId = id;
    item.href = std::string(id) + ".htm";
    book.Add(item);
  }
  // The second document starts at 4294967295, which still fits. That it ends beyond 32 bits does
  // not matter, because the limit applies to where a document starts.
  EXPECT_NO_THROW(ManifestStream(book, {{"i0000", kPast - 1}, {"i0001", 10}}));
  EXPECT_THROW(ManifestStream(book, {{"i0000", kPast}, {"i0001", 10}}), BeyondFormatLimits);
}

TEST_F(FullFormTest, ThePlainFormHoldsOnlyWhatReadersNeed) {
  const LitFile lit = CompileSample(EbookForm::kPlain);
  // With a single section, no stream of the plain form can be in a compressed or encrypted one.
  EXPECT_EQ(lit.SectionNames(), std::vector<std::string>{"Uncompressed"});
  std::set<std::string> expected = {"/manifest",
                                    "/meta",
                                    "::DataSpace/NameList",
                                    "/data/[images/Logo.GIF]",
                                    "/data/[pic.png]",
                                    "/data/[style.css]",
                                    "/data/[cover_image.jpg]",
                                    "/data/[PocketPC_cover_image.jpg]"};
  for (const char* document : {"toc.htm", "ch1.htm", "ch2.htm", "notes.txt", "linked.htm"})
    expected.insert(std::string("/data/[") + document + "]/content");
  EXPECT_EQ(NamesByHref(lit), expected);
  // The decoder shows hidden attributes with a leading percent sign, as the full form's package
  // tag does, so its absence means that none were written. A percent sign in the book's own
  // metadata would fail this check too.
  EXPECT_THAT(testing::DecodeMarkup(lit.Stream("/meta"), testing::MarkupTables::kPackage), Not(HasSubstr("%")));
}

}  // namespace
}  // namespace tessarc
