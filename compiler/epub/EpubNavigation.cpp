/*
 * Writes one tree of contents entries twice, as nested XHTML lists and as NCX navigation points.
 * Both writers append to a single string and recurse into the children of each entry, so the order
 * of the entries is the reading order in both. The XHTML document also lists the landmarks, which
 * the NCX does not have.
 */
#include "compiler/epub/EpubNavigation.h"

#include <algorithm>

#include "markup/Xml.h"

namespace tessarc {

namespace {

std::string Element(std::string_view name, std::string_view text, std::string_view attributes = "") {
  // Only the text is escaped here. Name and attributes go in as they are, so the attributes must
  // come escaped and with a leading blank, as the results of XmlAttribute do.
  std::string element("<");
  element.append(name).append(attributes).append(">").append(EscapedXml(text)).append("</").append(name).append(">");
  return element;
}

std::string LanguageAttributes(const std::string& language) {
  // States the language twice because HTML processors read lang and XML processors read xml:lang.
  return XmlAttribute("lang", language) + XmlAttribute("xml:lang", language);
}

void AppendList(std::string& nav, const std::vector<NavEntry>& entries, int indent) {
  const std::string pad(static_cast<size_t>(indent), ' ');
  nav += pad + "<ol>\n";
  for (const NavEntry& entry : entries) {
    nav += pad + "<li>" + Element("a", entry.title, XmlAttribute("href", entry.href));
    // The nested list must stand inside the li, after its link, to belong to that entry. A leaf is
    // skipped, since the call would write an empty ol for it.
    if (!entry.children.empty()) {
      nav += "\n";
      AppendList(nav, entry.children, indent + 1);
      nav += pad;
    }
    nav += "</li>\n";
  }
  nav += pad + "</ol>\n";
}

// The number is shared by reference through the whole recursion, so ids stay unique and playOrder
// follows the document depth first: A with a child A1, then B, become 1, 2 and 3.
void AppendNavPoints(std::string& ncx, const std::vector<NavEntry>& entries, int& number) {
  for (const NavEntry& entry : entries) {
    ++number;
    ncx += "<navPoint id=\"point" + std::to_string(number) + "\" playOrder=\"" + std::to_string(number) + "\">" +
           "<navLabel>" + Element("text", entry.title) + "</navLabel><content" + XmlAttribute("src", entry.href) + "/>";
    if (!entry.children.empty()) {
      ncx += "\n";
      AppendNavPoints(ncx, entry.children, number);
    }
    ncx += "</navPoint>\n";
  }
}

std::string Heading(const std::string& text, const NavigationWords& words) {
  // The heading carries its own language only when the words are not in the book's, as when an
  // English heading stands in a book without words of its own; otherwise it inherits from the html
  // element.
  return Element("h1", text, words.wordsLanguage.empty() ? "" : LanguageAttributes(words.wordsLanguage));
}

}  // namespace

int Depth(const std::vector<NavEntry>& entries) {
  int deepest = 0;
  // An entry counts 1 plus the depth below it, and an empty list gives 0, which ends the
  // recursion. One entry with one child gives 2.
  for (const NavEntry& entry : entries) deepest = std::max(deepest, 1 + Depth(entry.children));
  return deepest;
}

std::string NavigationDocument(const NavigationBook& book, const std::vector<NavEntry>& contents,
                               const std::vector<Landmark>& landmarks, const NavigationWords& words) {
  std::string nav = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n";
  nav += "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:epub=\"http://www.idpf.org/2007/ops\"" +
         LanguageAttributes(book.language) + (book.direction.empty() ? "" : XmlAttribute("dir", book.direction)) +
         ">\n";
  nav += "<head>" + Element("title", book.title) + "</head>\n<body>\n";
  nav += "<nav epub:type=\"toc\" role=\"doc-toc\" id=\"toc\">\n" + Heading(words.contents, words) + "\n";
  AppendList(nav, contents, 0);
  nav += "</nav>\n";
  // The landmarks are hidden from display but remain for reading systems to use; without any, the
  // whole nav is left out instead of holding an empty list.
  if (!landmarks.empty()) {
    nav += "<nav epub:type=\"landmarks\" id=\"landmarks\" hidden=\"hidden\">\n" + Heading(words.landmarks, words) +
           "\n<ol>\n";
    for (const Landmark& landmark : landmarks)
      nav +=
          "<li>" +
          Element("a", landmark.title, " epub:type=\"" + landmark.type + "\"" + XmlAttribute("href", landmark.href)) +
          "</li>\n";
    nav += "</ol>\n</nav>\n";
  }
  nav += "</body>\n</html>\n";
  return nav;
}

std::string Ncx(const NavigationBook& book, const std::vector<NavEntry>& contents) {
  std::string ncx = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  ncx += "<ncx xmlns=\"http://www.daisy.org/z3986/2005/ncx/\" version=\"2005-1\"" +
         XmlAttribute("xml:lang", book.language) + ">\n<head>\n";
  // EPUB 2 readers expect the same value here as in the package's unique identifier, so the caller
  // must pass the same one to both.
  ncx += "<meta name=\"dtb:uid\"" + XmlAttribute("content", book.identifier) + "/>\n";
  // A book without entries has depth 0 and is written as 1.
  ncx += "<meta name=\"dtb:depth\" content=\"" + std::to_string(std::max(1, Depth(contents))) + "\"/>\n";
  ncx +=
      "<meta name=\"dtb:totalPageCount\" content=\"0\"/>\n"
      "<meta name=\"dtb:maxPageNumber\" content=\"0\"/>\n</head>\n";
  ncx += "<docTitle>" + Element("text", book.title) + "</docTitle>\n<navMap>\n";
  // Starts at 0 because AppendNavPoints counts up before it writes, making the first point 1.
  int number = 0;
  AppendNavPoints(ncx, contents, number);
  ncx += "</navMap>\n</ncx>\n";
  return ncx;
}

}  // namespace tessarc
