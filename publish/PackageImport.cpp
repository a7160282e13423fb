/*
 * Reads an existing OEB package with libxml2 and decides whether it can be published. One walk
 * over the tree gathers the title, the manifest items and the contents page named by the guide;
 * the checks then run on these gathered values. Each href is turned into a file name by ListedName
 * and tried against the source folder, as written and then decoded. The first check that fails
 * fills in the failure message and ends the reading.
 */
#include "publish/PackageImport.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <memory>
#include <optional>

#include "markup/Xml.h"
#include "publish/LinkedFiles.h"
#include "util/ConfinedFolder.h"
#include "util/EbookFiles.h"
#include "util/Text.h"
#include "util/Translatable.h"
#include "util/Urls.h"

namespace lumevra {

namespace {

// The node kind is tested first, so the name test is reached only for elements, not for text or
// comments.
bool IsElementNamed(const xmlNode* node, std::string_view name) {
  return tessarc::IsElement(node) && tessarc::LocalNameIs(node, name);
}

// A missing attribute gives nullopt and an empty one gives "". The href check relies on this
// difference. Names match in any case, and the first match in document order wins.
std::optional<std::string> Attribute(const xmlNode* element, std::string_view name) {
  for (const xmlAttr* a = element->properties; a != nullptr; a = a->next) {
    if (!EqualsIgnoreCase(reinterpret_cast<const char*>(a->name), name)) continue;
    // libxml2 allocates this string, so it is copied and then freed with xmlFree. A null result
    // reads as empty text, which still counts as an attribute that is present.
    xmlChar* value = xmlNodeListGetString(element->doc, a->children, 1);
    std::string text = value != nullptr ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
  }
  return std::nullopt;
}

// Joins the text of the node and everything inside it, then trims both ends.
std::string TextOf(const xmlNode* node) {
  xmlChar* value = xmlNodeGetContent(node);
  std::string text = value != nullptr ? reinterpret_cast<const char*>(value) : "";
  xmlFree(value);
  const size_t begin = text.find_first_not_of(" \t\r\n");
  // Text of white space alone has no first character to start from, so it ends here as an empty
  // string.
  if (begin == std::string::npos) return {};
  return text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
}

// "name1" CR LF "name2" CR LF, an empty line, then the sentence.
std::string NamesThen(const std::vector<std::string>& names, std::string_view sentence) {
  std::string message;
  for (const auto& name : names) message += "\"" + name + "\"\r\n";
  return message + "\r\n" + std::string(sentence);
}

// A version that is missing or not a number counts as 0, which puts the package under the stricter
// OEB 1 check. std::stod reports bad text by throwing, hence the catch.
double VersionOf(const xmlNode* root) {
  const std::optional<std::string> version = Attribute(root, "version");
  if (!version) return 0;
  try {
    return std::stod(*version);
  } catch (const std::exception&) {
    return 0;
  }
}

// A manifest href as a name in the package folder; nullopt for a web address.
std::optional<std::string> ListedName(const std::string& href) {
  // The empty referrer makes the href relative to the package folder itself.
  const ResolvedReference resolved = ResolveReference("", href);
  if (resolved.kind == ResolvedReference::Kind::kFile) return resolved.name;
  // Names that lead outside are kept as written: the existence check names them.
  if (resolved.kind == ResolvedReference::Kind::kOutside) return href;
  const std::string_view trimmed = href;
  if (trimmed.find(':') != std::string_view::npos && trimmed.find(':') > 1) return std::nullopt;
  return href;
}

}  // namespace

// "books/a.opf" splits into "books/", "a.opf" and "a". The last four characters are cut without
// looking at them; IsPackageFileName is the test for the extension.
PackageLocation LocatePackage(std::string_view packagePath) {
  const std::string name = FileNamePart(packagePath);
  return {FolderPart(packagePath), name, name.size() > 4 ? name.substr(0, name.size() - 4) : ""};
}

bool IsPackageFileName(std::string_view name) {
  // The length test comes first because size() - 4 would wrap around for a shorter name and make
  // substr throw. It also means ".opf" alone is not a package name.
  return name.size() > 4 && EqualsIgnoreCase(name.substr(name.size() - 4), ".opf");
}

// The title starts as the package name and the file list may already be filled when a later check
// fails, so a caller must look at Passed() before using the list.
ImportedPackage ReadPackageForImport(std::string_view packageBytes, const std::string& packageName,
                                     const std::string& sourceFolder) {
  ImportedPackage package;
  package.title = packageName;
  // xmlReadMemory takes its size as an int, so the INT_MAX test keeps the cast below from changing
  // the value. In the message, the shift by 20 turns bytes into whole megabytes: 3145728 gives 3.
  if (packageBytes.size() > kLargestPackageFile || packageBytes.size() > static_cast<size_t>(INT_MAX)) {
    package.failure =
        "The package file is larger than a package can be (" + std::to_string(kLargestPackageFile >> 20) + " MB).";
    return package;
  }
  // No DTD is loaded, no entity expanded, nothing fetched; the encoding is
  // the package's own (UTF-8, UTF-16, or what its declaration names).
  const tessarc::XmlDocument document(xmlReadMemory(packageBytes.data(), static_cast<int>(packageBytes.size()),
                                                    "package.opf", nullptr,
                                                    XML_PARSE_RECOVER | XML_PARSE_NONET | XML_PARSE_NOERROR |
                                                        XML_PARSE_NOWARNING | XML_PARSE_NOCDATA | XML_PARSE_BIG_LINES));
  // Recovery mode can still yield a tree from malformed markup, so failure is judged by the lack
  // of a root element, not by parse errors.
  const xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr;
  if (root == nullptr) {
    package.failure = LUMEVRA_TRANSLATABLE("Core", "The package file could not be read: it is not an XML file.");
    return package;
  }

  struct Item {
    // Stays nullopt when the item has no href; the id and line below then tell the user which item
    // it is.
    std::optional<std::string> href;
    std::string id;
    long line;
  };
  std::vector<Item> items;
  std::optional<std::string> tocPage;
  bool titleFound = false;
  const auto visit = [&](const xmlNode* element) {
    // A title inside a head element belongs to an embedded HTML page, not to the metadata, so it
    // is passed over. The flag lets the first remaining title win.
    if (!titleFound && IsElementNamed(element, "title") && element->parent != nullptr &&
        !IsElementNamed(element->parent, "head")) {
      package.title = TextOf(element);
      titleFound = true;
    } else if (IsElementNamed(element, "item") && element->parent != nullptr &&
               IsElementNamed(element->parent, "manifest")) {
      items.push_back({Attribute(element, "href"), Attribute(element, "id").value_or(""),
                       static_cast<long>(xmlGetLineNo(element))});
    } else if (!tocPage && IsElementNamed(element, "reference") && element->parent != nullptr &&
               IsElementNamed(element->parent, "guide")) {
      // Only the first toc reference counts. One without an href yields "", which still sets
      // `tocPage` and so still has to pass the contents page check.
      if (EqualsIgnoreCase(Attribute(element, "type").value_or(""), "toc"))
        tocPage = Attribute(element, "href").value_or("");
    }
  };
  // The root's parent is the document node, not an element, so the item and reference cases cannot
  // match here.
  visit(root);
  tessarc::ForEachDescendantElement(root, visit);
  // Puts the last manifest item first. The file list and the names in the messages keep this
  // order.
  std::reverse(items.begin(), items.end());

  if (items.empty()) {
    package.failure = LUMEVRA_TRANSLATABLE("Core", "The manifest lists no files.");
    return package;
  }

  std::vector<std::string> withoutHref;
  std::vector<std::string> hrefs;
  for (const auto& item : items) {
    if (item.href)
      hrefs.push_back(*item.href);
    else
      withoutHref.push_back("<item id=\"" + item.id + "\"> on line " + std::to_string(item.line));
  }
  // The loop has gone through all items by now, so one message names every item without an href.
  if (!withoutHref.empty()) {
    package.failure = NamesThen(withoutHref, "These manifest items do not give their file name (href=\"...\").");
    return package;
  }

  // The files, as the source folder names them.
  const ConfinedFolder source(sourceFolder);
  std::vector<std::string> missing;
  for (const auto& href : hrefs) {
    std::optional<std::string> name = ListedName(href);
    if (!name) continue;  // a web address
    // The name as written wins when the folder holds it, so a file with a real percent sign is
    // found. Otherwise "my%20page.htm" becomes "my page.htm" if that exists; if neither does, the
    // written form stays and is reported as missing below.
    if (!source.Holds(*name) && name->find('%') != std::string::npos) {
      const std::string decoded = PercentDecoded(*name);
      // Decoding can bring out separators, ".." or a zero byte that the escapes hid, so the
      // decoded name is tested afresh before the folder is asked.
      if (!IsUnsafeListedName(decoded) && decoded.find('\0') == std::string::npos && source.Holds(decoded))
        name = decoded;
    }
    package.fileList.push_back(*name);
  }
  const auto& files = package.fileList;
  // Reached when the manifest has items but all of them are web addresses.
  if (files.empty()) {
    package.failure = LUMEVRA_TRANSLATABLE("Core", "The manifest lists no files.");
    return package;
  }

  if (tocPage) {
    const std::optional<std::string> wanted = ListedName(*tocPage);
    // Compares with the hrefs, not with `files`, whose names may already be decoded. Decoding both
    // sides lets "toc%20page.htm" in the guide match "TOC page.htm" in the manifest.
    const bool listed = wanted && std::any_of(hrefs.begin(), hrefs.end(), [&](const std::string& href) {
                          const std::optional<std::string> name = ListedName(href);
                          return name && (EqualsIgnoreCase(*name, *wanted) ||
                                          EqualsIgnoreCase(PercentDecoded(*name), PercentDecoded(*wanted)));
                        });
    if (!listed) {
      package.failure =
          "The Table of Contents page named \"" + (wanted ? *wanted : *tocPage) + "\" could not be found.";
      return package;
    }
  }

  // A version of "1.2" or none at all is checked; "2.0" skips the check.
  if (VersionOf(root) < 2) {
    std::vector<std::string> refused;
    std::copy_if(files.begin(), files.end(), std::back_inserter(refused),
                 [](const std::string& name) { return !IsPackageableFile(name); });
    if (!refused.empty()) {
      package.failure = NamesThen(refused,
                                  "Only htm, html, txt, css, xml, gif, jpg, jpeg, and png files may "
                                  "be listed in the manifest.");
      return package;
    }
  }

  // The names were settled in the loop above, so this only collects those the folder holds under
  // neither spelling, including names that lead outside.
  std::copy_if(files.begin(), files.end(), std::back_inserter(missing),
               [&](const std::string& name) { return !source.Holds(name); });
  if (!missing.empty())
    package.failure = NamesThen(missing,
                                "Files listed in the manifest could not be found in the source "
                                "folder.");
  return package;
}

}  // namespace lumevra
