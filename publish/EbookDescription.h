// The description of a new ebook as the wizard's pages collect it, and the
// rules by which those control texts become package metadata.
//
// The window copies its controls' texts into an EbookDescription when it
// publishes; everything below works on plain strings, so the rules can be
// used and tested without a window.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumevra {

// The scheme text meaning "no identifier of my own" (compared exactly).
inline constexpr std::string_view kNoIdentifierScheme = "I don't have one.";
// The scheme written for a generated identifier.
inline constexpr std::string_view kGeneratedIdentifierScheme = "Lumevra";

struct EbookDescription {
  std::string title;
  std::string authorFirstName;
  std::string authorLastName;
  std::string fileName;               // the ebook's file name, without extension
  std::string docType;                // the type combo's text, e.g. "Manuscript.Novel"
  std::string language;               // the language combo's text, e.g. "English [en]"
  std::string identifierScheme;       // the scheme combo's text
  std::string identifierValue;        // the value edit's text, even while it is disabled
  std::vector<std::string> subjects;  // the checked subjects, in list order
  std::string description;
  std::string coverage;
};

// The characters a file name cannot hold: \\ / : * ? " < > |
inline constexpr std::string_view kFileNameRefusedCharacters = "\\/:*?\"<>|";

// The file name the wizard proposes: the first name, a blank, the last name,
// " - " and the title, joined as they stand. Each character a file name
// cannot hold becomes a blank, and the blanks around it collapse into that
// one ("Manual: Edition 5.2" gives "Manual Edition 5.2"); one left at the
// very end goes.
std::string DefaultFileName(std::string_view firstName, std::string_view lastName, std::string_view title);

// The language code inside a language combo text: the characters between the
// first "[" and the first "]". Empty when that span has no characters or is
// negative (no brackets, or "]" before "["); with a "]" but no "[", the text
// before the "]".
std::string LanguageCode(std::string_view languageText);

// Appends 24 decimal digits, each uniformly distributed, to `value`. Every
// call draws from a freshly seeded generator whose seed mixes the system's
// entropy source, the clock and a call counter, so two calls within the same
// clock tick still give different digits.
void MakeRandomId(std::string& value);

// The package's unique identifier.
struct PackageIdentifier {
  std::string scheme;
  std::string value;
  // The package's unique-identifier: scheme and value without separator.
  std::string Uid() const { return scheme + value; }
};

// The identifier for the scheme and value texts as typed. With the scheme
// "I don't have one." the scheme becomes "Lumevra" and 24 random digits are
// appended to whatever the value text holds; otherwise both are kept.
PackageIdentifier ResolveIdentifier(std::string_view schemeText, std::string_view valueText);

}  // namespace lumevra
