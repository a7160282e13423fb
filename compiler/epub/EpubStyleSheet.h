// A style sheet as the EPUB holds it: its references lead to the files'
// names in the EPUB.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "compiler/Book.h"
#include "compiler/Warnings.h"

namespace tessarc {

// The style sheet `item` (its text `css`) with each url() leading to its
// file's name in the EPUB (`names`: internal id -> path in the book's
// folder), or, for a file the book does not hold, replaced by "none" with a
// warning.
std::string EpubStyleSheet(const BookItem& item, std::string_view css, const Book& book,
                           const std::map<std::string, std::string>& names, Warnings& warnings);

}  // namespace tessarc
