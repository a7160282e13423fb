// A style sheet as the EPUB holds it: read by the CSS reader, its references
// lead to the files' names in the EPUB and the rules EPUB checkers cannot
// read are left out, each with a warning.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "compiler/Book.h"
#include "compiler/Warnings.h"
#include "markup/CssReader.h"

namespace tessarc {

// The style sheet `item` (its text `css`) with each url() and @import
// leading to its file's name in the EPUB (`names`: internal id -> path in
// the book's folder). A reference to a file the book does not hold is
// warned of and left out: a url() becomes "none", an @import goes. A rule
// EPUB checkers cannot read (a selector CSS does not allow, "ol.1", or
// one they do not read, ":is(h1, h2)"; a rule nested in another; an empty
// declaration) goes, with a warning naming its line, and so does a ";" or
// "}" outside any rule; the rest of the sheet stays as written.
// The file a reference of the style of `from` (a sheet or a page) names,
// when the book holds it and it is no page; null otherwise.
const BookItem* StyleTarget(const Book& book, const BookItem& from, std::string_view url);

// Where style comes from, for its warnings: the file, the line its text
// starts on and what they call it ("the style sheet", "the page's style").
struct StyleSource {
  std::string file;
  long firstLine = 1;
  std::string_view noun;
};
// The text that stands for a reference to a file the book holds, or none
// when it holds none.
using StyleReferenceText = std::function<std::optional<std::string>(const lumevra::CssReference&)>;
// The text written for the style's own text between the edits.
using StyleEscape = std::function<std::string(std::string_view)>;

// Style made checkable as EpubStyleSheet makes a sheet, for a sheet or a
// page's <style> element.
std::string CheckableStyle(std::string_view css, const StyleSource& source, Warnings& warnings,
                           const StyleReferenceText& reference, const StyleEscape& escape);

std::string EpubStyleSheet(const BookItem& item, std::string_view css, const Book& book,
                           const std::map<std::string, std::string>& names, Warnings& warnings);

}  // namespace tessarc
