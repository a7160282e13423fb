// Shared text helpers: the position-based substring search used on document
// and package text, white space, ASCII-only case folding, and line splitting
// and joining.
//
// Strings are std::string holding UTF-8 bytes. Text positions count from 1;
// position 0 means "not found".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumevra {

// Search modes of FindFrom.
inline constexpr int kIgnoreCase = 0;  // folds ASCII A-Z only
inline constexpr int kExactCase = 1;

// Returns the 1-based position of the first occurrence of `pattern` in
// `text` at or after `start`, or 0. A start beyond the last possible
// position is pulled back onto it; a start below 1 becomes 1. Any mode other
// than kIgnoreCase and kExactCase finds nothing.
long long FindFrom(std::string_view pattern, std::string_view text, long long start, int mode);

// White space as HTML and XML read it: blank, tab, line feed, form feed and
// carriage return (a form feed is never XML's, so one set serves both).
inline bool IsHtmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }
inline constexpr std::string_view kHtmlSpaces = " \t\n\f\r";
// White space as libxml2's parsers read it, in XML and HTML alike: blank,
// tab, line feed and carriage return. What stands between the parts of a
// tag must be read so to agree with them.
inline bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
inline constexpr std::string_view kXmlSpaces = " \t\n\r";

// The text without white space at either end.
std::string_view TrimmedView(std::string_view text);
std::string Trimmed(std::string_view text);
// Trimmed, each run of white space inside made one blank.
std::string Collapsed(std::string_view text);
// True when the text holds nothing but white space (or nothing).
bool IsBlank(std::string_view text);

// Where the first byte below `limit` (at most 0x80) is in `text` from
// `from` on, or text.size() when there is none. Eight bytes are tested at
// a time, for long texts that have few such bytes: controls in a page, the
// marks in a page's markup.
size_t FindByteBelow(std::string_view text, size_t from, unsigned char limit);

char AsciiLower(char c);
std::string AsciiLower(std::string_view s);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// Whether `text` starts with `prefix`, ignoring ASCII case.
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
// The same for the text from `at` on (false when `at` is past its end).
bool StartsWithIgnoreCase(std::string_view text, size_t at, std::string_view prefix);

// Splits a text at CR, LF or CR LF. A line break at the very end does not
// start another line, so "a\r\nb\r\n" gives {"a", "b"} and "" gives {}.
std::vector<std::string> SplitLines(std::string_view text);

// How many lines SplitLines makes of `text`.
size_t CountLines(std::string_view text);

// Joins lines with CR LF after every line, the last one included.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

// The extension of a file name: from its last "." to the end, provided no
// folder separator ("/" or "\") or drive colon follows that dot; otherwise
// empty. Case is kept.
std::string ExtensionOf(std::string_view name);

// The part after the last "/" or "\" (the whole text when there is none).
std::string FileNamePart(std::string_view path);

// The part up to and including the last "/" or "\" (empty when there is none).
std::string FolderPart(std::string_view path);

// Appends "/" unless the text already ends in a folder separator.
std::string WithTrailingSeparator(std::string_view folder);

// True when a name starts with a drive, a letter and a colon ("C:x").
bool StartsWithDrive(std::string_view name);

// True for a listed name that must be treated as a file that does not
// exist: empty, absolute ("/" or "\" first), holding a drive ("X:") or
// having a ".." part (split at both "/" and "\").
bool IsUnsafeListedName(std::string_view name);

}  // namespace lumevra
