/*
 * Builds the parts of an EPUB package document as plain values and writes them out as XML. The
 * functions for metadata, accessibility and the cover return elements for the caller to gather in
 * an OpfDocument, whose order WritePackageDocument keeps. Escaping is left to the writing step, so
 * the values hold plain text. Some ids are fixed on both sides and must stay in step: "book-id"
 * for the identifier, "nav" and "ncx" for the two navigation files.
 */
#include "compiler/epub/EpubPackageDocument.h"

#include "markup/Xml.h"

namespace tessarc {

namespace {

std::string Element(const OpfMeta& meta) {
  std::string out = "<" + meta.name;
  for (const auto& [name, value] : meta.attributes) out += XmlAttribute(name, value);
  // An element without text closes itself; CoverElement relies on this, as its content is all in
  // attributes.
  if (meta.text.empty()) return out + "/>";
  return out + ">" + EscapedXml(meta.text) + "</" + meta.name + ">";
}

// The caller's counter runs on across calls, so creators and contributors do not share ids. A
// first creator with the role "aut" becomes a dc:creator with id "person1", followed by a meta
// that refines "#person1".
void AddPeople(std::vector<OpfMeta>& out, const std::vector<EpubMetadata::Person>& people, const char* element,
               int& number) {
  for (const EpubMetadata::Person& person : people) {
    const std::string id = "person" + std::to_string(++number);
    out.push_back({element, person.name, {{"id", id}}});
    if (!person.fileAs.empty())
      out.push_back({"meta", person.fileAs, {{"refines", "#" + id}, {"property", "file-as"}}});
    if (!person.role.empty())
      out.push_back({"meta", person.role, {{"refines", "#" + id}, {"property", "role"}, {"scheme", "marc:relators"}}});
  }
}

void AddIfAny(std::vector<OpfMeta>& out, const char* element, const std::string& text) {
  if (!text.empty()) out.push_back({element, text, {}});
}

std::string ManifestLine(const OpfItem& item) {
  std::string line = "    <item" + XmlAttribute("id", item.id) + XmlAttribute("href", item.href) +
                     XmlAttribute("media-type", item.mediaType);
  // Left out when empty, so that no properties attribute without a value is written.
  if (!item.properties.empty()) line += XmlAttribute("properties", item.properties);
  return line + "/>\n";
}

std::string GuideSection(const std::vector<Landmark>& guide) {
  std::string out;
  for (const Landmark& landmark : guide) {
    const std::string type = GuideType(landmark.type);
    // A landmark the guide has no word for is dropped here, though the navigation document still
    // lists it.
    if (type.empty()) continue;
    out += "    <reference" + XmlAttribute("type", type) + XmlAttribute("title", landmark.title) +
           XmlAttribute("href", landmark.href) + "/>\n";
  }
  // A guide must hold at least one reference, so when no landmark could be mapped the element is
  // omitted altogether.
  return out.empty() ? "" : "  <guide>\n" + out + "  </guide>\n";
}

}  // namespace

std::vector<OpfMeta> MetadataElements(const EpubMetadata& m, const std::string& modified) {
  std::vector<OpfMeta> out;
  // The id must equal the unique-identifier that WritePackageDocument puts on the package element.
  // Identifier, title and language are written even when empty because EPUB requires them; the
  // optional fields go through AddIfAny.
  out.push_back({"dc:identifier", m.identifier, {{"id", "book-id"}}});
  out.push_back({"dc:title", m.title, {}});
  out.push_back({"dc:language", m.language, {}});
  // One counter for both calls, which keeps the person ids unique in the document.
  int personNumber = 0;
  AddPeople(out, m.creators, "dc:creator", personNumber);
  AddPeople(out, m.contributors, "dc:contributor", personNumber);
  for (const std::string& subject : m.subjects) out.push_back({"dc:subject", subject, {}});
  AddIfAny(out, "dc:description", m.description);
  AddIfAny(out, "dc:publisher", m.publisher);
  AddIfAny(out, "dc:rights", m.rights);
  AddIfAny(out, "dc:coverage", m.coverage);
  AddIfAny(out, "dc:source", m.source);
  AddIfAny(out, "dc:date", m.date);
  out.push_back({"meta", modified, {{"property", "dcterms:modified"}}});
  return out;
}

std::vector<OpfMeta> AccessibilityElements(const AccessibilityFacts& facts, const std::string& summary,
                                           const std::string& summaryLanguage) {
  std::vector<OpfMeta> out;
  const auto schema = [&](const char* property, const std::string& value) {
    out.push_back({"meta", value, {{"property", std::string("schema:") + property}}});
  };
  const bool pictures = facts.pictures > 0;
  schema("accessMode", "textual");
  if (pictures) schema("accessMode", "visual");
  // Text alone suffices when no picture lacks an alternative, which includes a book without
  // pictures. With 5 pictures, 2 of them without one, only "textual,visual" is stated as
  // sufficient.
  if (facts.picturesWithoutAlt == 0) schema("accessModeSufficient", "textual");
  if (pictures) schema("accessModeSufficient", "textual,visual");
  schema("accessibilityFeature", "tableOfContents");
  schema("accessibilityFeature", "readingOrder");
  if (facts.headings) schema("accessibilityFeature", "structuralNavigation");
  // Needs pictures as well, since a book without them also has a count of 0 and would claim
  // alternatives it does not contain.
  if (pictures && facts.picturesWithoutAlt == 0) schema("accessibilityFeature", "alternativeText");
  schema("accessibilityHazard", "none");
  schema("accessibilitySummary", summary);
  // Refers to the summary through out.back(), so no other element may be added between the two
  // lines.
  if (!summaryLanguage.empty()) out.back().attributes.push_back({"xml:lang", summaryLanguage});
  return out;
}

// Uses the older form of meta with name and content, which is why the text stays empty.
OpfMeta CoverElement(const std::string& id) { return {"meta", "", {{"name", "cover"}, {"content", id}}}; }

std::string GuideType(const std::string& landmarkType) {
  if (landmarkType == "bodymatter") return "text";
  if (landmarkType == "titlepage") return "title-page";
  // These names mean the same in both vocabularies and pass through unchanged. The comparison is
  // exact, so a type in other letter case gets no guide entry.
  for (const char* same : {"cover", "toc", "copyright-page", "preface", "foreword", "index", "glossary", "bibliography",
                           "acknowledgements", "dedication", "colophon", "epigraph", "loi", "lot"})
    if (landmarkType == same) return same;
  return "";
}

std::string WritePackageDocument(const OpfDocument& d) {
  std::string opf = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  opf += "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\" unique-identifier=\"book-id\"" +
         XmlAttribute("xml:lang", d.language) + (d.direction.empty() ? "" : XmlAttribute("dir", d.direction)) + ">\n";
  opf += "  <metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n";
  for (const OpfMeta& meta : d.metadata) opf += "    " + Element(meta) + "\n";
  opf += "  </metadata>\n  <manifest>\n";
  // The two navigation files are entered here and not by the caller; d.manifest must not list them
  // again or use the ids "nav" and "ncx", since ids in the document have to be unique.
  opf += "    <item id=\"nav\" href=\"nav.xhtml\" media-type=\"application/xhtml+xml\" properties=\"nav\"/>\n";
  opf += "    <item id=\"ncx\" href=\"toc.ncx\" media-type=\"application/x-dtbncx+xml\"/>\n";
  for (const OpfItem& item : d.manifest) opf += ManifestLine(item);
  // The toc attribute points to the manifest item with the id "ncx" above; EPUB 2 readers find the
  // NCX through it.
  opf += "  </manifest>\n  <spine toc=\"ncx\"" +
         (d.pageProgression.empty() ? std::string() : XmlAttribute("page-progression-direction", d.pageProgression)) +
         ">\n";
  // The order of d.spine is the reading order. The linear attribute is written only for "no", as
  // "yes" is what readers assume without it.
  for (const OpfItemRef& ref : d.spine)
    opf += "    <itemref" + XmlAttribute("idref", ref.idref) + (ref.linear ? "" : " linear=\"no\"") + "/>\n";
  opf += "  </spine>\n" + GuideSection(d.guide) + "</package>\n";
  return opf;
}

}  // namespace tessarc
