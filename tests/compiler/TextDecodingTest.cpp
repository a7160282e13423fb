#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "compiler/LiteralLinks.h"
#include "compiler/MarkupDecoder.h"
#include "compiler/lit/HtmlEncoder.h"
#include "markup/EncodingLabels.h"
#include "markup/TextDecoding.h"

namespace tessarc {
namespace {

using ::testing::HasSubstr;

struct LabelCase {
  const char* label;
  std::string bytes;
  std::string expected;
};

// Bytes of real text in each encoding, made with Python's codecs as browsers
// decode them (cp932 for Shift_JIS, gb18030 for GBK, cp949 for EUC-KR,
// cp1254 for ISO-8859-9, cp874 for TIS-620, cp1252 for ISO-8859-1, Big5-HKSCS
// for Big5), under the labels pages use.
TEST(TextDecoding, DecodesEachLabelAsBrowsersDo) {
  const LabelCase cases[] = {
      {"shift_jis",
       "~/gentoo \x5C \x87@\x87"
       "A\x87"
       "B \xEE\xE0 \xB1\xB2 \x81\xE6",
       "~/gentoo \x5C \xE2\x91\xA0\xE2\x91\xA1\xE2\x91\xA2 \xE9\xAB\x99 \xEF\xBD\xB1\xEF\xBD\xB2 "
       "\xE2\x88\xB5"},  // ~/gentoo \ ①②③ 髙 ｱｲ ∵, as cp932
      {"x-sjis", "C:\x5CUsers\x5C~ \x81_ \x81`",
       "C:\x5CUsers\x5C~ \xEF\xBC\xBC \xEF\xBD\x9E"},  // C:\Users\~ ＼ ～, as cp932
      {"ms932",
       "\x81` \x81"
       "a \x81|",
       "\xEF\xBD\x9E \xE2\x88\xA5 \xEF\xBC\x8D"},  // ～ ∥ －, as cp932
      {"gb2312",
       "\xE9"
       "F \x86\xB4 \x88\xD2 \xA1\xAA\xA1\xAA \xA1\xB6\xD6\xD0\xCE\xC4\xA1\xB7",
       "\xE9\x95\x95 \xE5\x96\x86 \xE5\xA0\x83 \xE2\x80\x94\xE2\x80\x94 "
       "\xE3\x80\x8A\xE4\xB8\xAD\xE6\x96\x87\xE3\x80\x8B"},         // 镕 喆 堃 —— 《中文》, as gb18030
      {"x-gbk", "\x86\xB4 \xA2\xE3", "\xE5\x96\x86 \xE2\x82\xAC"},  // 喆 €, as gb18030
      {"gb18030",
       "\x95"
       "2\x82"
       "6 \xA2\xE3 \xA8\xBF",
       "\xF0\xA0\x80\x80 \xE2\x82\xAC \xC7\xB9"},  // 𠀀 € ǹ, as gb18030
      {"euc-kr",
       "\x8C"
       "c \xC7\xD1\xB1\xB9\xBE\xEE \xA2\xDF",
       "\xEB\x98\xA0 \xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4 \xE3\x88\x9C"},  // 똠 한국어 ㈜, as cp949
      {"ks_c_5601-1987",
       "\x8C"
       "c\xB9\xE6\xB0\xA2\xC7\xCF",
       "\xEB\x98\xA0\xEB\xB0\xA9\xEA\xB0\x81\xED\x95\x98"},  // 똠방각하, as cp949
      {"iso-8859-9", "\x93G\xFCzel\x94 \x96 \x85 \xFE\xD0\xDD \x89",
       "\xE2\x80\x9CG\xC3\xBCzel\xE2\x80\x9D \xE2\x80\x93 \xE2\x80\xA6 \xC5\x9F\xC4\x9E\xC4\xB0 "
       "\xE2\x80\xB0"},  // “Güzel” – … şĞİ ‰, as cp1254
      {"latin5", "\x91\xFD\x92 \x95", "\xE2\x80\x98\xC4\xB1\xE2\x80\x99 \xE2\x80\xA2"},  // ‘ı’ •, as cp1254
      {"tis-620", "\x93\xC0\xD2\xC9\xD2\xE4\xB7\xC2\x94 \x96 \x85 \x80",
       "\xE2\x80\x9C\xE0\xB8\xA0\xE0\xB8\xB2\xE0\xB8\xA9\xE0\xB8\xB2\xE0\xB9\x84\xE0\xB8\x97\xE0\xB8\xA2"
       "\xE2\x80\x9D \xE2\x80\x93 \xE2\x80\xA6 \xE2\x82\xAC"},  // “ภาษาไทย” – … €, as cp874
      {"iso-8859-11", "\xC0\xD2\xC9\xD2\x85",
       "\xE0\xB8\xA0\xE0\xB8\xB2\xE0\xB8\xA9\xE0\xB8\xB2\xE2\x80\xA6"},  // ภาษา…, as cp874
      {"iso-8859-1",
       "\x93"
       "caf\xE9\x94 \x80 \x97",
       "\xE2\x80\x9C"
       "caf\xC3\xA9\xE2\x80\x9D \xE2\x82\xAC \xE2\x80\x94"},       // “café” € —, as cp1252
      {"us-ascii", "na\xEFve \x99", "na\xC3\xAFve \xE2\x84\xA2"},  // naïve ™, as cp1252
      {"big5",
       "\xA4\xA4\xA4\xE5 \xC1"
       "c\xC5\xE9 \xA1\x5C",
       "\xE4\xB8\xAD\xE6\x96\x87 \xE7\xB9\x81\xE9\xAB\x94 \xEF\xB9\x8F"},  // 中文 繁體 ﹏, as big5hkscs
      {"x-x-big5", "\xBBO\xC6W", "\xE8\x87\xBA\xE7\x81\xA3"},              // 臺灣, as big5hkscs
      {"x-euc-jp", "\xC6\xFC\xCB\xDC\xB8\xEC ~ \x5C",
       "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E ~ \x5C"},  // 日本語 ~ \, as euc_jp
      {"euc-jp", "\xB4\xC1\xBB\xFA \x8E\xB6\x8E\xC5",
       "\xE6\xBC\xA2\xE5\xAD\x97 \xEF\xBD\xB6\xEF\xBE\x85"},  // 漢字 ｶﾅ, as euc_jp
      {"iso-2022-jp",
       "\x1B$BF|K\x5C"
       "8l\x1B(B ASCII",
       "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E ASCII"},                            // 日本語 ASCII, as iso2022_jp
      {"iso-8859-8-i", "\xF9\xEC\xE5\xED", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"},  // שלום, as iso8859_8
      {"x-cp1251", "\xCF\xF0\xE8\xE2\xE5\xF2 \xAB\xEC\xE8\xF0\xBB",
       "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xC2\xAB\xD0\xBC\xD0\xB8\xD1\x80\xC2\xBB"},  // Привет
                                                                                                      // «мир»,
                                                                                                      // as
                                                                                                      // cp1251
      {"koi8-r", "\xF0\xD2\xC9\xD7\xC5\xD4", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"},  // Привет, as koi8_r
      {"koi8-u", "\xF5\xCB\xD2\xC1\xA7\xCE\xC1 \xAD",
       "\xD0\xA3\xD0\xBA\xD1\x80\xD0\xB0\xD1\x97\xD0\xBD\xD0\xB0 \xD2\x91"},  // Україна ґ, as koi8_u
      {"iso-8859-2", "\xAElu\xBBou\xE8k\xFD k\xF9\xF2",
       "\xC5\xBDlu\xC5\xA5ou\xC4\x8Dk\xC3\xBD k\xC5\xAF\xC5\x88"},  // Žluťoučký kůň, as iso8859_2
      {"windows-1250", "\x84\x8Elu\x9D\x93", "\xE2\x80\x9E\xC5\xBDlu\xC5\xA5\xE2\x80\x9C"},  // „Žluť“, as cp1250
      {"iso-8859-15", "\xA4 \xBD", "\xE2\x82\xAC \xC5\x93"},                                 // € œ, as iso8859_15
      {"iso-8859-7", "\xC5\xEB\xEB\xE7\xED\xE9\xEA\xDC",
       "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC"},  // Ελληνικά, as iso8859_7
      {"windows-1256", "\xC7\xE1\xDA\xD1\xC8\xED\xC9",
       "\xD8\xA7\xD9\x84\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A\xD8\xA9"},  // العربية, as cp1256
      {"ibm866", "\x8F\xE0\xA8\xA2\xA5\xE2", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"},  // Привет, as cp866
      {"macintosh", "caf\x8E \xB7", "caf\xC3\xA9 \xE2\x88\x91"},                        // café ∑, as mac_roman
      {"windows-1258", "\xD0\xF4 \xFE", "\xC4\x90\xC3\xB4 \xE2\x82\xAB"},               // Đô ₫, as cp1258
      {"unicode-1-1-utf-8", "na\xC3\xAFve \xE2\x98\x83", "na\xC3\xAFve \xE2\x98\x83"},  // naïve ☃, as utf-8
      {" UTF-8 ", "\xC3\x9F", "\xC3\x9F"},                                              // ß, as utf-8
      // GBK's single byte 0x80 is the euro sign
      {"gbk", "\x80 \xA1\xAA", "\xE2\x82\xAC \xE2\x80\x94"},
  };
  for (const LabelCase& c : cases) {
    const DecodedText decoded = DecodeToUtf8(c.bytes, c.label);
    EXPECT_EQ(decoded.utf8, c.expected) << c.label;
    EXPECT_EQ(decoded.undecodable, 0u) << c.label;
    EXPECT_TRUE(decoded.unknownCharset.empty() && decoded.unusableCharset.empty()) << c.label;
  }
}

TEST(TextDecoding, LabelTableNamesEachEncodingOnce) {
  EXPECT_EQ(EncodingForLabel(" Shift_JIS\t")->name, "Shift_JIS");
  EXPECT_EQ(EncodingForLabel("KS_C_5601-1987")->name, "EUC-KR");
  EXPECT_EQ(EncodingForLabel("gb2312")->name, "GBK");
  EXPECT_EQ(EncodingForLabel("iso-8859-9")->name, "windows-1254");
  EXPECT_EQ(EncodingForLabel("tis-620")->name, "windows-874");
  EXPECT_EQ(EncodingForLabel("latin1"), &Windows1252Encoding());
  EXPECT_EQ(EncodingForLabel("unicode")->name, "UTF-16LE");
  EXPECT_EQ(EncodingForLabel("utf16"), nullptr);  // a converter's name, not a browser's label
  EXPECT_EQ(EncodingForLabel("shift_jis2"), nullptr);
}

// A declaration that can itself be read as ASCII cannot be in an encoding
// that turns ASCII into other characters: such pages are read as their
// bytes say, and only the names browsers do not follow are warned about.
TEST(TextDecoding, NeverTurnsAsciiIntoOtherCharacters) {
  const std::string page = "<p>Hello, caf\xC3\xA9</p>";
  struct Case {
    const char* label;
    bool unusable;
    bool unknown;
  };
  const Case cases[] = {
      {"utf-16", false, false},    {"UNICODE", false, false},    {"utf-16be", false, false},  // browsers read UTF-8
      {"utf16", true, false},      {"UCS-4", true, false},       {"UTF-32", true, false},
      {"hz-gb-2312", true, false}, {"iso-2022-kr", true, false}, {"no-such-charset", false, true},
  };
  for (const Case& c : cases) {
    const DecodedText decoded = DecodeToUtf8(page, c.label);
    EXPECT_EQ(decoded.utf8, page) << c.label;
    EXPECT_EQ(decoded.unusableCharset.empty(), !c.unusable) << c.label;
    EXPECT_EQ(decoded.unknownCharset.empty(), !c.unknown) << c.label;
  }
  // A converter's own name that keeps ASCII is used.
  EXPECT_EQ(DecodeToUtf8("caf\xE9", "ISO_8859-9").utf8, "caf\xC3\xA9");
  EXPECT_EQ(DecodeToUtf8("\xFD", "LATIN-9").utf8, "\xC3\xBD");
  // A byte-order mark still wins over any declaration.
  EXPECT_EQ(DecodeToUtf8(std::string("\xFF\xFE"
                                     "A\0"
                                     "B\0",
                                     6),
                         "shift_jis")
                .utf8,
            "AB");
}

// One U+FFFD for each undecodable sequence, never swallowing the ASCII
// byte after it, and counted.
TEST(TextDecoding, ReplacesUndecodableBytesAndCountsThem) {
  const std::string r = "\xEF\xBF\xBD";
  struct Case {
    const char* label;
    std::string bytes;
    std::string expected;
    size_t count;
  };
  const Case cases[] = {
      {"utf-8",
       "a\xE2\x82"
       "b\xFF"
       "c",
       "a" + r + "b" + r + "c", 2},  // a truncated sequence is one
      {"utf-8", "\xF0\x9F\x98", r, 1},
      {"shift_jis",
       "\x85"
       "A\x81\x41",
       r + "A\xE3\x80\x81", 1},                                // an unassigned lead byte
      {"shift_jis", "\xA0\x82\xA0", r + "\xE3\x81\x82", 1},    // not a lead byte
      {"shift_jis", "\x82 \x82\xA0", r + " \xE3\x81\x82", 1},  // an ASCII trail stays
      {"gbk",
       "\xFF"
       "a",
       r + "a", 1},
      {"gb18030",
       "\x81\x30"
       "a",
       r + "0a", 1},  // a cut four-byte form
      {"euc-kr",
       "\xC9\xA1"
       "a",
       r + "a", 1},  // a user-defined pair
      {"euc-jp",
       "\xA1"
       "a",
       r + "a", 1},
      {"big5",
       "\xFF"
       "b",
       r + "b", 1},
  };
  for (const Case& c : cases) {
    const DecodedText decoded = DecodeToUtf8(c.bytes, c.label);
    EXPECT_EQ(decoded.utf8, c.expected) << c.label << " " << c.bytes;
    EXPECT_EQ(decoded.undecodable, c.count) << c.label << " " << c.bytes;
  }
  const DecodedText lines = DecodeToUtf8("one\ntwo\r\nthree \x85\x20 \x85\x20", "shift_jis");
  EXPECT_EQ(lines.undecodable, 2u);
  EXPECT_EQ(LineAt(lines.utf8, lines.firstUndecodable), 3);
}

// The declaration a browser follows, on the shapes pages take.
TEST(TextDecoding, FindsTheDeclarationAsBrowsersDo) {
  const std::string filler(1100, 'x');
  struct Case {
    std::string html;
    const char* charset;
  };
  const Case cases[] = {
      {"<!-- <meta charset=\"iso-8859-1\"> --><meta charset=\"utf-8\">", "utf-8"},
      {"<!--><meta charset=koi8-r>", "koi8-r"},  // "<!-->" is a whole comment
      {"<HEAD><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=iso-8859-1\">", "iso-8859-1"},
      {"<meta content='text/html; charset=\"euc-jp\"' http-equiv=content-type>", "euc-jp"},
      {"<meta content=\"text/html; charset=euc-jp\">", ""},  // no http-equiv: no declaration
      {"<meta http-equiv=\"refresh\" content=\"0; charset=big5\">", ""},
      {"<meta charset=\"no-such\"><meta charset=\"gbk\">", "gbk"},
      {"<meta name=\"author\" content=\"x\"><p>charset=koi8-r</p>", ""},
      {"<title>a <meta charset=big5> b</title>", "big5"},  // the prescan reads tags anywhere
      {"<img alt=\"<meta charset=big5>\"><meta charset=gbk>", "gbk"},
      {"<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><html>", "Shift_JIS"},
      {"<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><meta charset=euc-jp>", "euc-jp"},
      // a declaration after the first 1,024 bytes, outside scripts and comments
      {"<head><style>" + filler + "</style><meta charset=\"windows-1251\">", "windows-1251"},
      {"<head><script>" + filler + "'<meta charset=\"big5\">'</script><!--" + filler +
           "<meta charset=\"big5\">--><meta charset=\"euc-kr\">",
       "euc-kr"},
  };
  for (const Case& c : cases) EXPECT_EQ(HtmlDeclaredCharset(c.html).charset, c.charset) << c.html;
  const CharsetDeclaration later = HtmlDeclaredCharset("<html>\n<meta name=\"x\"><meta charset=utf-8>");
  EXPECT_EQ(later.offset, 22u);
  EXPECT_EQ(HtmlDeclaredCharset("<meta charset=\"no-such\">").unknown, "no-such");
}

std::string EncodedPage(const std::string& bytes, WarningList& warnings, std::string_view fallback = {}) {
  testing::LiteralLinks links;
  const EncodedHtml encoded = EncodeHtmlPage(bytes, "page.htm", links, warnings, nullptr, fallback);
  return testing::DecodeMarkup(encoded.content, testing::MarkupTables::kHtml);
}

TEST(TextDecoding, PagesSayUtf8AndWarnOncePerDocument) {
  WarningList warnings;
  const std::string page = EncodedPage(
      "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS\">\n"
      "<meta charset=\"shift_jis\"></head>\n<body><p>~/gentoo \\ \x82\xA0</p>\n<p>\x85 and \x85</p></body></html>",
      warnings);
  EXPECT_THAT(page, HasSubstr("content=\"text/html; charset=utf-8\""));
  EXPECT_THAT(page, HasSubstr("<meta charset=\"utf-8\"/>"));
  EXPECT_THAT(page, HasSubstr("<p>~/gentoo \\ \xE3\x81\x82</p>"));
  ASSERT_EQ(warnings.messages.size(), 1u);
  EXPECT_EQ(warnings.kinds[0], WarningKind::kDecoding);
  EXPECT_EQ(warnings.messages[0],
            "page.htm, line 4: 2 sequences of bytes are not valid Shift_JIS text (the first on this line); "
            "each became the replacement character U+FFFD.");

  WarningList declared;
  EncodedPage("<p>\n<meta charset=\"utf16\">Hello</p>", declared);
  ASSERT_EQ(declared.messages.size(), 1u);
  EXPECT_EQ(declared.messages[0],
            "page.htm, line 2: the page declares the character encoding \"utf16\", which would turn its plain "
            "ASCII text into other characters; it was read as UTF-8.");

  // Without a declaration the package's label is followed.
  WarningList fallback;
  EXPECT_THAT(EncodedPage("<p>\xC7\xE9</p>", fallback, "windows-1251"), HasSubstr("<p>\xD0\x97\xD0\xB9</p>"));
  EXPECT_TRUE(fallback.messages.empty());
}

// The scans pass eight bytes at a time, so each case puts its bytes at
// every character boundary in and across those steps, and at the end.
TEST(TextDecoding, TidiesAndChecksBytesWhereverTheyFall) {
  const std::string filler = "<p>a\xC3\xA9\t\nb</p>x\xD8\xB9y ";  // ASCII, two-byte letters, tab, line feed
  struct Case {
    std::string inserted;
    std::string tidied;  // what TidyText makes of it
    bool validUtf8 = true;
  };
  const Case cases[] = {
      {"\r\n", "\n"},
      {"\r", "\n"},
      {"\x01", ""},
      {"\x1F", ""},
      {"\x7F", "\x7F"},
      {"\t", "\t"},
      {"\xE2\x82\xAC", "\xE2\x82\xAC"},
      {"\xFF", "\xFF", false},
      {"\xC3", "\xC3", false},
      {"\xED\xA0\x80", "\xED\xA0\x80", false},  // a surrogate
  };
  for (const Case& c : cases) {
    for (size_t at = 0; at <= filler.size(); ++at) {
      if (at < filler.size() && (static_cast<unsigned char>(filler[at]) & 0xC0) == 0x80) continue;
      const std::string before = filler.substr(0, at);
      const std::string after = filler.substr(at);
      std::string text = before + c.inserted + after;
      EXPECT_EQ(IsValidUtf8(text), c.validUtf8) << ::testing::PrintToString(c.inserted) << " at " << at;
      // A character cut short by the end of the text is no UTF-8 either.
      if (c.validUtf8 && static_cast<unsigned char>(c.inserted[0]) >= 0x80) {
        EXPECT_FALSE(IsValidUtf8(before + c.inserted.substr(0, c.inserted.size() - 1))) << at;
      }
      // A carriage return before the filler's line feed ends one line with it.
      const std::string tidied = c.inserted == "\r" && after.starts_with('\n') ? "" : c.tidied;
      TidyText(text);
      EXPECT_EQ(text, before + tidied + after) << ::testing::PrintToString(c.inserted) << " at " << at;
    }
  }
}

}  // namespace
}  // namespace tessarc
