// The value lists and initial texts of the content and description pages.
#pragma once

#include <string>
#include <vector>

namespace lumevra {

// Kinds of text ("Text." is put in front of the chosen one in the package).
const std::vector<std::string>& DocTypes();
// Languages, each with its code in square brackets.
const std::vector<std::string>& Languages();
// Identifier schemes; the first means "no identifier".
const std::vector<std::string>& IdentifierSchemes();
// Subjects the ebook can relate to.
const std::vector<std::string>& Subjects();

inline constexpr const char* kInitialDocType = "Manuscript.Novel";
inline constexpr const char* kInitialLanguage = "English - United States  [en-us]";

}  // namespace lumevra
