/*
 * Builds small containers with LitWriter, reads their bytes back with LitFile and compares
 * streams, sections and directory with what went in. FullFormFile and Written make the bytes, and
 * LitFile gets nothing else, so sizes, offsets and the book key must all come out of the file
 * itself. Every writer is given the same kBookKey, which is also what the unsealed key is compared
 * with.
 */
#include <gtest/gtest.h>

#include "compiler/LitReader.h"
#include "compiler/lit/LitContainer.h"
#include "compiler/lzx/LzxFormat.h"

namespace tessarc {
namespace {

using testing::LitFile;

constexpr BookKey kBookKey = {0x5A, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0xA7};

// As 131 is odd, any 256 bytes in a row within a block of 512 hold 256 different values, and i >>
// 9 adds one more from block to block: byte 0 is 0, byte 1 is 131, byte 512 is 1. A block decoded
// at the wrong place therefore shows.
std::string Pattern(size_t length) {
  std::string bytes(length, '\0');
  for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>((i * 131 + (i >> 9)) & 0xFF);
  return bytes;
}

std::string Written(LitWriter& writer) {
  std::FILE* out = std::tmpfile();
  writer.WriteTo(out);
  // The position after WriteTo is taken as the file's size, which holds only while the writer
  // finishes at the end of its output.
  std::string bytes(static_cast<size_t>(std::ftell(out)), '\0');
  std::rewind(out);
  EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), out), bytes.size());
  std::fclose(out);
  return bytes;
}

// A book in the full form: /meta and the seal in section 0, one stream of
// `length` bytes in the compressed section, the validation text in the
// encrypted one.
std::string FullFormFile(size_t length, uint32_t section = kCompressedSection) {
  LitWriter writer(LitForm::kSealed);
  writer.SetBookKey(kBookKey);
  const std::string meta = "META";
  writer.AddStream("/meta", meta);
  // The seal must be made from the same bytes that went into /meta: the key that opens it is
  // derived from the meta stream and the source together, so other bytes there would unseal to a
  // wrong book key.
  const SealStreams seal = SealBook(meta, kBookKey);
  writer.AddStream("/DRMStorage/DRMSource", seal.source);
  writer.AddStream("/DRMStorage/DRMSealed", seal.sealed);
  writer.AddStream("/DRMStorage/ValidationStream", kValidationText, kEncryptedSection);
  writer.AddStream("/data/x/content", Pattern(length), section);
  return Written(writer);
}

// Reads eight bytes as a little-endian number, from the highest byte down: 01 00 02 and five zeros
// give 0x20001. The cast to unsigned char keeps bytes from 0x80 up from being sign-extended, and
// at() throws if the file's stream is too short.
uint64_t U64At(const std::string& bytes, size_t at) {
  uint64_t value = 0;
  for (int i = 7; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes.at(at + i));
  return value;
}

TEST(LzxSection, EveryLengthDecodesWindowByWindow) {
  // The section's decoded length: one byte more when it is a multiple of
  // the window, which the independent reader fails on.
  const std::pair<size_t, uint64_t> cases[] = {
      {1, 1},
      {0x7FFF, 0x7FFF},
      {0x8000, 0x8000},
      {0x8001, 0x8001},
      {0x1FFFF, 0x1FFFF},
      {0x20000, 0x20001},
      {0x20001, 0x20001},
      {0x20003, 0x20003},
      {0x40000, 0x40001},
      {0x50000, 0x50000},
  };
  // 0x8000 and 0x50000 keep their length while 0x20000 and 0x40000 gain a byte, so the window
  // meant above is 0x20000 bytes. The extra byte belongs to the section alone; the stream still
  // reads back at its own length.
  for (const auto& [length, sectionLength] : cases) {
    const LitFile lit(FullFormFile(length));
    EXPECT_EQ(lit.Stream("/data/x/content"), Pattern(length)) << length;
    EXPECT_EQ(lit.DecodedSection(kCompressedSection).size(), sectionLength) << length;
    const std::string storage = "::DataSpace/Storage/MSCompressed/";
    const std::string table = lit.Stream(storage + "Transform/" + kLzxTransformGuid + "/InstanceData/ResetTable");
    // The reset table holds the decoded length at byte 16 and the compressed length at byte 24;
    // both must agree with the section and its Content entry.
    EXPECT_EQ(U64At(table, 16), sectionLength);
    EXPECT_EQ(U64At(table, 24), lit.Entry(storage + "Content").length);
    EXPECT_EQ(U64At(lit.Stream(storage + "SpanInfo"), 0), sectionLength);
    // The pattern repeats every 512 bytes: compressed, it is a small part.
    EXPECT_LT(lit.Entry(storage + "Content").length, sectionLength / 8 + 200) << length;
  }
}

TEST(EncryptedSections, HoldTheValidationTextAndDecodeWithTheUnsealedKey) {
  const LitFile lit(FullFormFile(0x20005, kEncryptedCompressedSection));
  EXPECT_EQ(lit.UnsealedBookKey(), kBookKey);
  EXPECT_EQ(lit.Stream("/DRMStorage/ValidationStream"), "MSReader");
  EXPECT_EQ(lit.Entry("/DRMStorage/ValidationStream").section, kEncryptedSection);
  // The encrypted content is not the plain text.
  EXPECT_NE(lit.Stream("::DataSpace/Storage/EbEncryptOnlyDS/Content"), "MSReader");
  EXPECT_EQ(lit.Stream("/data/x/content"), Pattern(0x20005));
  // DES works on blocks of 8 bytes, so the compressed data has to be filled up to a multiple of 8
  // before it is encrypted.
  EXPECT_EQ(lit.Stream("::DataSpace/Storage/EbEncryptDS/Content").size() % 8, 0u);
}

TEST(FullForm, DescribesEverySectionAndItsTransforms) {
  LitWriter writer(LitForm::kSealed);
  writer.SetBookKey(kBookKey);
  writer.AddStream("/meta", "META");
  const LitFile lit(Written(writer));
  EXPECT_EQ(lit.SectionNames(),
            (std::vector<std::string>{"Uncompressed", "MSCompressed", "EbEncryptDS", "EbEncryptOnlyDS"}));
  std::vector<std::string> names;
  for (const DirectoryEntry& entry : lit.entries()) names.push_back(entry.name);
  const std::string lzx = kLzxTransformGuid, des = kDesTransformGuid;
  const std::string s = "::DataSpace/Storage/";
  // Compared in order, so this also fixes the order of the directory. Only the two sections that
  // use LZX have a ResetTable.
  EXPECT_EQ(names, (std::vector<std::string>{
                       "/",
                       "/meta",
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
                   }));
  // The root entry carries a GUID in its offset and length.
  EXPECT_EQ(lit.Entry("/").offset, 1284508585713721976u);
  EXPECT_EQ(lit.Entry("/").length, 4165955342166943123u);
  // The explicit length keeps the zero bytes; without it the string would end at the first one,
  // after a single byte.
  EXPECT_EQ(lit.Stream(s + "MSCompressed/ControlData"),
            std::string("\x07\0\0\0LZXC\x03\0\0\0\x04\0\0\0\x04\0\0\0\x02\0\0\0\0\0\0\0\0\0\0\0", 32));
  EXPECT_EQ(lit.Stream(s + "EbEncryptOnlyDS/ControlData"),
            std::string("\x03\0\0\0\x29\x17\0\0\x01\0\0\0\xA5\xA5\0\0", 16));
  // 48 is the 32 bytes of the LZX control data and the 16 of the DES one, as this section uses
  // both transforms.
  EXPECT_EQ(lit.Stream(s + "EbEncryptDS/ControlData").size(), 48u);
  EXPECT_EQ(lit.Stream(s + "EbEncryptDS/Content"), "");
}

}  // namespace
}  // namespace tessarc
