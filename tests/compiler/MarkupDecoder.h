// A strict decoder of binary markup for the tests: turns an encoded stream
// back into readable tag text, and throws on anything malformed, so that a
// test can check both what the encoder wrote and that it is well-formed.
//
// Output form: <tag name="string" number=60>text</tag>, an empty element as
// <tag/>, custom names as written; a reference to a manifest item shows as
// "id:<internal id>[#fragment]", a literal URL as "url:<URL>". Flags other
// than OPEN and CLOSE are shown after the tag name as "+block" and "+head".
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tessarc::testing {

class MalformedMarkup : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class MarkupTables { kHtml, kPackage };

std::string DecodeMarkup(std::string_view bytes, MarkupTables tables, bool showFlags = false);

}  // namespace tessarc::testing
