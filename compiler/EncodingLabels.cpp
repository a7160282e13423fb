/*
 * Turns the encoding name a page declares into the encoding browsers would use for it. The label
 * is trimmed, lowered and looked up in a constant table of spellings; the Id found there is the
 * index of the encoding's row in a second constant table. Both tables are fixed at compile time,
 * so the lookups share no changing state and may come in any order. Callers get pointers or
 * references to rows of the table, so two labels of one encoding give the same address and nothing
 * has to be freed.
 */
#include "compiler/EncodingLabels.h"

#include "util/Text.h"

namespace tessarc {

namespace {

// The converters are glibc's, chosen where its plain names decode a
// stricter set than browsers: Shift_JIS is CP932 (NEC and IBM extensions,
// "\" and "~" kept as ASCII), GBK is GB18030, EUC-KR is CP949 (the unified
// Hangul code), Big5 is Big5-HKSCS, ISO-8859-8-I is ISO-8859-8, KOI8-U is
// KOI8-RU (with the Belarusian letters browsers show).
enum Id {
  // The order here must be the order of the rows in kEncodings, because an Id is used as the index
  // of its row. A new encoding needs its Id and its row at the same position, or the labels behind
  // it would get a neighbour's encoding. For example, "cp866" carries kIbm866, which is 1, and row
  // 1 is IBM866.
  kUtf8, kIbm866, kIso2, kIso3, kIso4, kIso5, kIso6, kIso7, kIso8, kIso8I, kIso10, kIso13, kIso14, kIso15,
  kIso16, kKoi8R, kKoi8U, kMacintosh, kWin874, kWin1250, kWin1251, kWin1252, kWin1253, kWin1254, kWin1255,
  kWin1256, kWin1257, kWin1258, kMacCyrillic, kGbk, kGb18030, kBig5, kEucJp, kIso2022Jp, kShiftJis, kEucKr,
  kReplacement, kUtf16Be, kUtf16Le, kUserDefined,
};

// Two rows may share a converter and still be different encodings: GBK and gb18030 both decode
// through GB18030, and ISO-8859-8 and ISO-8859-8-I both through ISO-8859-8, yet each keeps the
// name it is reported under.
constexpr Encoding kEncodings[] = {
    {"UTF-8", "", true},
    {"IBM866", "IBM866", true},
    {"ISO-8859-2", "ISO-8859-2", true},
    {"ISO-8859-3", "ISO-8859-3", true},
    {"ISO-8859-4", "ISO-8859-4", true},
    {"ISO-8859-5", "ISO-8859-5", true},
    {"ISO-8859-6", "ISO-8859-6", true},
    {"ISO-8859-7", "ISO-8859-7", true},
    {"ISO-8859-8", "ISO-8859-8", true},
    {"ISO-8859-8-I", "ISO-8859-8", true},
    {"ISO-8859-10", "ISO-8859-10", true},
    {"ISO-8859-13", "ISO-8859-13", true},
    {"ISO-8859-14", "ISO-8859-14", true},
    {"ISO-8859-15", "ISO-8859-15", true},
    {"ISO-8859-16", "ISO-8859-16", true},
    {"KOI8-R", "KOI8-R", true},
    {"KOI8-U", "KOI8-RU", true},
    {"macintosh", "MACINTOSH", true},
    {"windows-874", "CP874", true},
    {"windows-1250", "CP1250", true},
    {"windows-1251", "CP1251", true},
    {"windows-1252", "", true},
    {"windows-1253", "CP1253", true},
    {"windows-1254", "CP1254", true},
    {"windows-1255", "CP1255", true},
    {"windows-1256", "CP1256", true},
    {"windows-1257", "CP1257", true},
    {"windows-1258", "CP1258", true},
    {"x-mac-cyrillic", "MAC-CYRILLIC", true},
    {"GBK", "GB18030", true},
    {"gb18030", "GB18030", true},
    {"Big5", "BIG5-HKSCS", true},
    {"EUC-JP", "EUC-JP", true},
    {"ISO-2022-JP", "ISO-2022-JP", true},
    {"Shift_JIS", "CP932", true},
    {"EUC-KR", "CP949", true},
    {"replacement", "", false},
    {"UTF-16BE", "UTF-16BE", false},
    {"UTF-16LE", "UTF-16LE", false},
    {"x-user-defined", "", true},
};

// Ties one spelling to its encoding. The spelling has to be in lower case because the search
// compares it with a lowered copy of the input; an entry with a capital letter could never match.
struct Label {
  std::string_view label;  // in lower case
  Id encoding;
};

// Every label browsers accept, grouped by encoding.
constexpr Label kLabels[] = {
    {"unicode-1-1-utf-8", kUtf8}, {"unicode11utf8", kUtf8}, {"unicode20utf8", kUtf8}, {"utf-8", kUtf8},
    {"utf8", kUtf8}, {"x-unicode20utf8", kUtf8},
    {"866", kIbm866}, {"cp866", kIbm866}, {"csibm866", kIbm866}, {"ibm866", kIbm866},
    {"csisolatin2", kIso2}, {"iso-8859-2", kIso2}, {"iso-ir-101", kIso2}, {"iso8859-2", kIso2},
    {"iso88592", kIso2}, {"iso_8859-2", kIso2}, {"iso_8859-2:1987", kIso2}, {"l2", kIso2}, {"latin2", kIso2},
    {"csisolatin3", kIso3}, {"iso-8859-3", kIso3}, {"iso-ir-109", kIso3}, {"iso8859-3", kIso3},
    {"iso88593", kIso3}, {"iso_8859-3", kIso3}, {"iso_8859-3:1988", kIso3}, {"l3", kIso3}, {"latin3", kIso3},
    {"csisolatin4", kIso4}, {"iso-8859-4", kIso4}, {"iso-ir-110", kIso4}, {"iso8859-4", kIso4},
    {"iso88594", kIso4}, {"iso_8859-4", kIso4}, {"iso_8859-4:1988", kIso4}, {"l4", kIso4}, {"latin4", kIso4},
    {"csisolatincyrillic", kIso5}, {"cyrillic", kIso5}, {"iso-8859-5", kIso5}, {"iso-ir-144", kIso5},
    {"iso8859-5", kIso5}, {"iso88595", kIso5}, {"iso_8859-5", kIso5}, {"iso_8859-5:1988", kIso5},
    {"arabic", kIso6}, {"asmo-708", kIso6}, {"csiso88596e", kIso6}, {"csiso88596i", kIso6},
    {"csisolatinarabic", kIso6}, {"ecma-114", kIso6}, {"iso-8859-6", kIso6}, {"iso-8859-6-e", kIso6},
    {"iso-8859-6-i", kIso6}, {"iso-ir-127", kIso6}, {"iso8859-6", kIso6}, {"iso88596", kIso6},
    {"iso_8859-6", kIso6}, {"iso_8859-6:1987", kIso6},
    {"csisolatingreek", kIso7}, {"ecma-118", kIso7}, {"elot_928", kIso7}, {"greek", kIso7}, {"greek8", kIso7},
    {"iso-8859-7", kIso7}, {"iso-ir-126", kIso7}, {"iso8859-7", kIso7}, {"iso88597", kIso7},
    {"iso_8859-7", kIso7}, {"iso_8859-7:1987", kIso7}, {"sun_eu_greek", kIso7},
    {"csiso88598e", kIso8}, {"csisolatinhebrew", kIso8}, {"hebrew", kIso8}, {"iso-8859-8", kIso8},
    {"iso-8859-8-e", kIso8}, {"iso-ir-138", kIso8}, {"iso8859-8", kIso8}, {"iso88598", kIso8},
    {"iso_8859-8", kIso8}, {"iso_8859-8:1988", kIso8}, {"visual", kIso8},
    {"csiso88598i", kIso8I}, {"iso-8859-8-i", kIso8I}, {"logical", kIso8I},
    {"csisolatin6", kIso10}, {"iso-8859-10", kIso10}, {"iso-ir-157", kIso10}, {"iso8859-10", kIso10},
    {"iso885910", kIso10}, {"l6", kIso10}, {"latin6", kIso10},
    {"iso-8859-13", kIso13}, {"iso8859-13", kIso13}, {"iso885913", kIso13},
    {"iso-8859-14", kIso14}, {"iso8859-14", kIso14}, {"iso885914", kIso14},
    {"csisolatin9", kIso15}, {"iso-8859-15", kIso15}, {"iso8859-15", kIso15}, {"iso885915", kIso15},
    {"iso_8859-15", kIso15}, {"l9", kIso15},
    {"iso-8859-16", kIso16},
    {"cskoi8r", kKoi8R}, {"koi", kKoi8R}, {"koi8", kKoi8R}, {"koi8-r", kKoi8R}, {"koi8_r", kKoi8R},
    {"koi8-ru", kKoi8U}, {"koi8-u", kKoi8U},
    {"csmacintosh", kMacintosh}, {"mac", kMacintosh}, {"macintosh", kMacintosh}, {"x-mac-roman", kMacintosh},
    {"dos-874", kWin874}, {"iso-8859-11", kWin874}, {"iso8859-11", kWin874}, {"iso885911", kWin874},
    {"tis-620", kWin874}, {"windows-874", kWin874},
    {"cp1250", kWin1250}, {"windows-1250", kWin1250}, {"x-cp1250", kWin1250},
    {"cp1251", kWin1251}, {"windows-1251", kWin1251}, {"x-cp1251", kWin1251},
    {"ansi_x3.4-1968", kWin1252}, {"ascii", kWin1252}, {"cp1252", kWin1252}, {"cp819", kWin1252},
    {"csisolatin1", kWin1252}, {"ibm819", kWin1252}, {"iso-8859-1", kWin1252}, {"iso-ir-100", kWin1252},
    {"iso8859-1", kWin1252}, {"iso88591", kWin1252}, {"iso_8859-1", kWin1252}, {"iso_8859-1:1987", kWin1252},
    {"l1", kWin1252}, {"latin1", kWin1252}, {"us-ascii", kWin1252}, {"windows-1252", kWin1252},
    {"x-cp1252", kWin1252},
    {"cp1253", kWin1253}, {"windows-1253", kWin1253}, {"x-cp1253", kWin1253},
    {"cp1254", kWin1254}, {"csisolatin5", kWin1254}, {"iso-8859-9", kWin1254}, {"iso-ir-148", kWin1254},
    {"iso8859-9", kWin1254}, {"iso88599", kWin1254}, {"iso_8859-9", kWin1254}, {"iso_8859-9:1989", kWin1254},
    {"l5", kWin1254}, {"latin5", kWin1254}, {"windows-1254", kWin1254}, {"x-cp1254", kWin1254},
    {"cp1255", kWin1255}, {"windows-1255", kWin1255}, {"x-cp1255", kWin1255},
    {"cp1256", kWin1256}, {"windows-1256", kWin1256}, {"x-cp1256", kWin1256},
    {"cp1257", kWin1257}, {"windows-1257", kWin1257}, {"x-cp1257", kWin1257},
    {"cp1258", kWin1258}, {"windows-1258", kWin1258}, {"x-cp1258", kWin1258},
    {"x-mac-cyrillic", kMacCyrillic}, {"x-mac-ukrainian", kMacCyrillic},
    {"chinese", kGbk}, {"csgb2312", kGbk}, {"csiso58gb231280", kGbk}, {"gb2312", kGbk}, {"gb_2312", kGbk},
    {"gb_2312-80", kGbk}, {"gbk", kGbk}, {"iso-ir-58", kGbk}, {"x-gbk", kGbk},
    {"gb18030", kGb18030},
    {"big5", kBig5}, {"big5-hkscs", kBig5}, {"cn-big5", kBig5}, {"csbig5", kBig5}, {"x-x-big5", kBig5},
    {"cseucpkdfmtjapanese", kEucJp}, {"euc-jp", kEucJp}, {"x-euc-jp", kEucJp},
    {"csiso2022jp", kIso2022Jp}, {"iso-2022-jp", kIso2022Jp},
    {"csshiftjis", kShiftJis}, {"ms932", kShiftJis}, {"ms_kanji", kShiftJis}, {"shift-jis", kShiftJis},
    {"shift_jis", kShiftJis}, {"sjis", kShiftJis}, {"windows-31j", kShiftJis}, {"x-sjis", kShiftJis},
    {"cseuckr", kEucKr}, {"csksc56011987", kEucKr}, {"euc-kr", kEucKr}, {"iso-ir-149", kEucKr},
    {"korean", kEucKr}, {"ks_c_5601-1987", kEucKr}, {"ks_c_5601-1989", kEucKr}, {"ksc5601", kEucKr},
    {"ksc_5601", kEucKr}, {"windows-949", kEucKr},
    {"csiso2022kr", kReplacement}, {"hz-gb-2312", kReplacement}, {"iso-2022-cn", kReplacement},
    {"iso-2022-cn-ext", kReplacement}, {"iso-2022-kr", kReplacement}, {"replacement", kReplacement},
    {"unicodefffe", kUtf16Be}, {"utf-16be", kUtf16Be},
    {"csunicode", kUtf16Le}, {"iso-10646-ucs-2", kUtf16Le}, {"ucs-2", kUtf16Le}, {"unicode", kUtf16Le},
    {"unicodefeff", kUtf16Le}, {"utf-16", kUtf16Le}, {"utf-16le", kUtf16Le},
    {"x-user-defined", kUserDefined},
};

// The five characters that HTML counts as white space. std::isspace would also take the vertical
// tab and depends on the locale.
bool IsLabelSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

}  // namespace

// Trimming only narrows the view and copies nothing; each loop tests for empty first, since
// front() and back() need a character. A label of nothing but white space ends up empty and gives
// null. For example, "\tLatin1 " is cut to "Latin1", lowered to "latin1", found with kWin1252 and
// answered with the windows-1252 row.
const Encoding* EncodingForLabel(std::string_view label) {
  while (!label.empty() && IsLabelSpace(label.front())) label.remove_prefix(1);
  while (!label.empty() && IsLabelSpace(label.back())) label.remove_suffix(1);
  // The longest spelling in the table, "cseucpkdfmtjapanese", has 19 characters, so the limit of
  // 32 turns away only labels that could not match, and does so before a long one is copied. A
  // table entry longer than that would need a higher limit.
  if (label.empty() || label.size() > 32) return nullptr;
  // The view belongs to the caller, so the lowering needs a copy; after it a plain comparison is
  // enough.
  const std::string lower = lumevra::AsciiLower(label);
  // The spellings are all different, so the first match is the only one and the order of the
  // groups does not affect the result.
  for (const Label& entry : kLabels)
    if (entry.label == lower) return &kEncodings[entry.encoding];
  // An unknown label is left for the caller to deal with. It is not the same as the label
  // "replacement", which is known and has a row of its own.
  return nullptr;
}

// Reads the row by its Id without a search, so there is no null to test for. It is the same object
// that EncodingForLabel("utf8") points to.
const Encoding& Utf8Encoding() { return kEncodings[kUtf8]; }
// This row also answers "latin1", "ascii" and "iso-8859-1", whose entries carry the same Id.
const Encoding& Windows1252Encoding() { return kEncodings[kWin1252]; }

}  // namespace tessarc
