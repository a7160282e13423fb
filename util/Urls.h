// The facts about a URL that the scanner, the package reader and the
// compiler all need to agree on: whether it names a file at all, the bytes
// its percent escapes stand for, and the form a browser reads it in.
#pragma once

#include <string>
#include <string_view>

namespace lumevra {

// True for a URL with a scheme ("http:", "mailto:", "data:"): two or more
// characters before the colon. A single letter before it is a drive, which
// leads outside rather than to the web.
bool HasUrlScheme(std::string_view url);

// "%20" and the like decoded to their bytes; invalid escapes stay as written.
std::string PercentDecoded(std::string_view text);

// `url` as a browser reads it from a link: tabs and line breaks taken out,
// and spaces, other control characters, the characters a URL cannot hold
// ("<>^`{|}) and a "%" that starts no escape percent-encoded. Escapes
// already written stay.
std::string CleanUrl(std::string_view url);

}  // namespace lumevra
