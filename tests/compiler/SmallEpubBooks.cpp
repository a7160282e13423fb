/*
 * Writes small e-book packages to disk, each with one feature or oddity for a conversion to cope
 * with, and reads finished EPUB files back. A table pairs each book's name with the function that
 * writes it, and WriteSmallEpubBook looks the name up there. Most of these functions start from
 * the same three chapters, add a contents page or extra files, and let PackageOf put the package
 * text together; they return the path of Book.opf. Books with a special page overwrite a chapter
 * after the package is written, since writing the chapters later would undo that change.
 */
#include "compiler/SmallEpubBooks.h"

#include <filesystem>
#include <stdexcept>

#include "compiler/SampleImages.h"
#include "compiler/ZipReader.h"
#include "util/Files.h"
#include "util/Text.h"

namespace tessarc::testing {

namespace {

// The values go into the attributes as they stand, without escaping, so they must not hold quotes,
// "&" or "<". The id is what Ref names in the spine.
std::string Item(const std::string& id, const std::string& href, const std::string& type) {
  return "<item id=\"" + id + "\" href=\"" + href + "\" media-type=\"" + type + "\"/>";
}
std::string Page(const std::string& id, const std::string& href) { return Item(id, href, "text/html"); }
std::string Ref(const std::string& id) { return "<itemref idref=\"" + id + "\"/>"; }
std::string Guide(const std::string& type, const std::string& title, const std::string& href) {
  return "<reference type=\"" + type + "\" title=\"" + title + "\" href=\"" + href + "\"/>";
}

// Makes the folders of the path first, so a file such as "img/front.png" can be written into a
// folder that does not exist yet.
void Write(const std::string& path, std::string_view bytes) {
  std::filesystem::create_directories(lumevra::FolderPart(path));
  lumevra::WriteFileBytes(path, bytes);
}

// The body is markup and is not escaped. htmlAttributes follows the tag name directly, so it must
// begin with a space, as " dir=\"rtl\"" does.
std::string Html(const std::string& title, const std::string& body, const std::string& htmlAttributes = "") {
  return "<html" + htmlAttributes + "><head><title>" + title + "</title></head><body>" + body + "</body></html>";
}

// Three chapters with two sections each: the body of most books below.
std::vector<std::string> WriteChapters(const std::string& folder) {
  // The sections give the two ways to mark a link target: for chapter 2, "s2a" and "s2x" are ids
  // on the headings, while "s2b" is an <a name> inside its h2. The contents pages below link to
  // these names, so renaming one leaves dead links.
  for (int n = 1; n <= 3; ++n) {
    const std::string c = std::to_string(n);
    Write(folder + "ch" + c + ".htm",
          Html("Chapter " + c, "<h1>Chapter " + c + "</h1><p>Text " + c + ".</p><h2 id=\"s" + c + "a\">Section " + c +
                                   ".1</h2><p>More.</p><h3 id=\"s" + c + "x\">Subsection " + c +
                                   ".1.1</h3><p>Less.</p><h2>" + "<a name=\"s" + c + "b\"></a>Section " + c +
                                   ".2</h2><p>End.</p>"));
  }
  // Only the manifest lines are returned; the caller adds its own and must list the chapters in
  // the spine by the ids ch1, ch2 and ch3.
  return {Page("ch1", "ch1.htm"), Page("ch2", "ch2.htm"), Page("ch3", "ch3.htm")};
}

// The contents page comes last in the manifest but first in the spine, and the guide's "toc"
// reference is what marks it as the contents page.
std::string WithTocPage(const std::string& folder, const std::string& tocBody, const std::string& language = "en") {
  std::vector<std::string> manifest = WriteChapters(folder);
  Write(folder + "contents.htm", Html("Contents", tocBody));
  manifest.push_back(Page("toc", "contents.htm"));
  // Writing the chapters has already made the folder, so the package can be written without the
  // step that creates it.
  lumevra::WriteFileBytes(folder + "Book.opf",
                          PackageOf(language, manifest, {Ref("toc"), Ref("ch1"), Ref("ch2"), Ref("ch3")},
                                    {Guide("toc", "Contents", "contents.htm")}));
  return folder + "Book.opf";
}

// With the defaults the package has no guide and no contents page, which leaves the chapters'
// headings as the only outline. Files named in extraManifest are not written here; each caller
// writes its own, before or after this call.
std::string ChaptersOnly(const std::string& folder, const std::string& language,
                         const std::vector<std::string>& extraManifest = {}, const std::vector<std::string>& guide = {},
                         const std::vector<std::string>& metadata = {}) {
  std::vector<std::string> manifest = WriteChapters(folder);
  manifest.insert(manifest.end(), extraManifest.begin(), extraManifest.end());
  lumevra::WriteFileBytes(folder + "Book.opf",
                          PackageOf(language, manifest, {Ref("ch1"), Ref("ch2"), Ref("ch3")}, guide, metadata));
  return folder + "Book.opf";
}

// Links that are navigation and not contents. Their order, chapters 1, 3 and 2, and their labels
// would show up in a table of contents that took every link on the page.
constexpr const char* kNavigationBar =
    "<p><a href=\"ch1.htm\">Next</a> | <a href=\"ch3.htm\">Last</a> | <a href=\"ch2.htm\">Up</a></p>";

// The entries are plain links parted by <br />, so no nesting tells chapter from section; only the
// fragment in "ch1.htm#s1a" does. Chapter 3 is reached solely through its section "s3a". The cover
// is named by a guide reference and not by a metadata line, unlike in PackageCover.
std::string WizardToc(const std::string& folder) {
  std::vector<std::string> manifest = WriteChapters(folder);
  Write(folder + "toc.htm",
        Html("Table of Contents",
             "<a href=\"ch1.htm\">One</a><br /><a href=\"ch1.htm#s1a\">One A</a><br /><a href=\"ch1.htm#s1b\">One "
             "B</a><br /><a href=\"ch2.htm\">Two</a><br /><a href=\"ch3.htm#s3a\">Three A</a><br />"));
  Write(folder + "cover_image.jpg", kJpeg);
  manifest.push_back(Page("toc", "toc.htm"));
  manifest.push_back(Item("cover", "cover_image.jpg", "image/jpeg"));
  lumevra::WriteFileBytes(folder + "Book.opf",
                          PackageOf("en", manifest, {Ref("toc"), Ref("ch1"), Ref("ch2"), Ref("ch3")},
                                    {Guide("other.ms-thumbimage-standard", "Cover", "cover_image.jpg"),
                                     Guide("toc", "Table of Contents", "toc.htm")}));
  return folder + "Book.opf";
}

// One document and a contents page that links only to it, as the wizard
// writes that page for a document without <a name> anchors.
std::string OneDocument(const std::string& folder, const std::string& entryTitle, const std::string& body) {
  // The page's own title is fixed as "The Manual", while entryTitle is the text of the one link to
  // it, so the two can differ.
  Write(folder + "manual.htm", Html("The Manual", body));
  Write(folder + "toc.htm", Html("Table of Contents", "<a href=\"manual.htm\">" + entryTitle + "</a><br />"));
  lumevra::WriteFileBytes(folder + "Book.opf",
                          PackageOf("en", {Page("toc", "toc.htm"), Page("manual", "manual.htm")},
                                    {Ref("toc"), Ref("manual")}, {Guide("toc", "Table of Contents", "toc.htm")}));
  return folder + "Book.opf";
}

// The labels match no heading of the chapters, and chapter 2 is left out, so a table of contents
// shows whether it came from this file or from the headings. The second point lies inside the
// first. PackageOf writes the spine without a toc attribute, so the media type in the manifest is
// what marks the NCX.
std::string OwnNcx(const std::string& folder) {
  Write(folder + "book.ncx",
        "<?xml version=\"1.0\"?><ncx xmlns=\"http://www.daisy.org/z3986/2005/ncx/\" version=\"2005-1\"><head/>"
        "<docTitle><text>B</text></docTitle><navMap>"
        "<navPoint id=\"a\" playOrder=\"1\"><navLabel><text>First</text></navLabel><content src=\"ch1.htm\"/>"
        "<navPoint id=\"b\" playOrder=\"2\"><navLabel><text>First, inside</text></navLabel>"
        "<content src=\"ch1.htm#s1a\"/></navPoint></navPoint>"
        "<navPoint id=\"c\" playOrder=\"3\"><navLabel><text>Third</text></navLabel><content src=\"ch3.htm\"/>"
        "</navPoint></navMap></ncx>");
  return ChaptersOnly(folder, "en", {Item("ncx", "book.ncx", "application/x-dtbncx+xml")});
}

// Like the NCX book, it uses labels that no heading has, and it starts at chapter 2 with one entry
// nested below. The manifest line is spelled out because Item has no place for the properties
// attribute that declares the navigation document.
std::string OwnNavigation(const std::string& folder) {
  Write(folder + "nav.xhtml",
        "<?xml version=\"1.0\"?><html xmlns=\"http://www.w3.org/1999/xhtml\" "
        "xmlns:epub=\"http://www.idpf.org/2007/ops\"><head><title>N</title></head><body>"
        "<nav epub:type=\"toc\"><ol><li><a href=\"ch2.htm\">Second</a><ol><li><a href=\"ch2.htm#s2b\">Second, "
        "later</a></li></ol></li></ol></nav></body></html>");
  return ChaptersOnly(
      folder, "en", {"<item id=\"nav\" href=\"nav.xhtml\" media-type=\"application/xhtml+xml\" properties=\"nav\"/>"});
}

// The content of the cover line is a manifest id, not a path: "front" leads to the item and from
// there to img/front.png. The guide stays empty, so nothing else names the cover.
std::string PackageCover(const std::string& folder) {
  Write(folder + "img/front.png", kPng);
  return ChaptersOnly(folder, "en", {Item("front", "img/front.png", "image/png")}, {},
                      {"<meta name=\"cover\" content=\"front\"/>"});
}

// The package still says "en", so the right-to-left direction can be learned only from the pages'
// dir attribute; the "arabic" book is the reverse case, with the language alone. The new pages
// replace all three chapters, headings included.
std::string PagesRtl(const std::string& folder) {
  const std::string package = ChaptersOnly(folder, "en");
  for (int n = 1; n <= 3; ++n)
    Write(folder + "ch" + std::to_string(n) + ".htm", Html("Page", "<p>שלום</p>", " dir=\"rtl\""));
  return package;
}

std::string SvgFile(const std::string& folder) {
  // As a drawing program saves it: its own attributes and elements beside
  // the picture's.
  Write(folder + "drawing.svg",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:sodipodi=\"http://sodipodi.sourceforge.net/DTD/"
        "sodipodi-0.dtd\" xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" width=\"40\" "
        "height=\"30\" viewBox=\"0 0 4 3\" sodipodi:version=\"0.32\" inkscape:version=\"1.2\">"
        "<sodipodi:namedview pagecolor=\"#ffffff\" inkscape:zoom=\"2\"/>"
        "<title>A red box</title><rect width=\"4\" height=\"3\" fill=\"red\" inkscape:label=\"box\"/></svg>");
  const std::string package = ChaptersOnly(folder, "en", {Item("svg", "drawing.svg", "image/svg+xml")});
  // The picture is reached through an img element, so the SVG stays a file of its own instead of
  // markup within the page. This replaces the chapter that ChaptersOnly wrote.
  Write(folder + "ch1.htm", Html("Chapter 1", "<h1>Chapter 1</h1><p><img src=\"drawing.svg\" alt=\"A red box\"/></p>"));
  return package;
}

// A PNG named .jpg, a file that is no picture at all, and a data: URL
// whose bytes are not the GIF it claims.
std::string DisguisedPictures(const std::string& folder) {
  Write(folder + "photo.jpg", kPng);
  Write(folder + "broken.png", "this is no picture");
  // The manifest repeats what the file names claim, so neither the name nor the declared type
  // gives the mismatch away; only the bytes do.
  const std::string package =
      ChaptersOnly(folder, "en", {Item("photo", "photo.jpg", "image/jpeg"), Item("broken", "broken.png", "image/png")});
  Write(folder + "ch1.htm", Html("Chapter 1",
                                 "<h1>Chapter 1</h1><p><img src=\"photo.jpg\" alt=\"photo\"/>\n"
                                 "<img src=\"broken.png\" alt=\"broken\"/>\n"
                                 "<img src=\"data:image/gif;base64,aGVsbG8gd29ybGQ=\" alt=\"fake\"/></p>"));
  return package;
}

// Roles and aria-* attributes valid and not, and references to ids the
// page renames or lacks.
std::string Aria(const std::string& folder) {
  const std::string package = ChaptersOnly(folder, "en");
  // "t/1" holds a slash, which an XML id may not, and aria-labelledby gives two ids parted by a
  // space, of which "gone" exists nowhere. The heading role comes without a level, and "maybe" is
  // no value of aria-hidden, while aria-pressed="mixed" is a proper one.
  Write(folder + "ch1.htm",
        Html("Chapter 1",
             "<div role=\"navigation\" aria-label=\"main navigation\"><h1 id=\"t/1\">Chapter 1</h1></div>\n"
             "<form role=\"search\"><input aria-labelledby=\"t/1 gone\" aria-label=\"Quick search\" name=\"q\"/>"
             "<button aria-pressed=\"false\" aria-expanded=\"true\">Go</button></form>\n"
             "<p class=\"caption\" role=\"heading\">No level</p><nav role=\"main\">Wrong role</nav>\n"
             "<div role=\"note\" aria-hidden=\"maybe\" aria-describedby=\"t/1\">A note</div>"
             "<span role=\"button\" aria-pressed=\"mixed\">s</span><a href=\"ch2.htm\" role=\"doc-noteref\">1</a>\n"
             "<section epub:type=\"chapter my:own\"><p>Typed</p></section>"));
  return package;
}

// A sheet with what strict checkers reject, a fixed banner, and a web link
// whose host cannot be read.
std::string StrictStyle(const std::string& folder) {
  const std::string package = ChaptersOnly(folder, "en", {Item("css", "style.css", "text/css")});
  Write(folder + "style.css",
        "p { color: #222 }\na:has(> img) { border: 0 }\n:is(h1, h2) { color: #000 }\n[lang=\"en\" i] { x: y }\n"
        "p:not(.a, .b) { margin: 0 }\n.x { .y { color: red } }\nq { color: red;; }\nq { *zoom: 1 }\n} ;\n"
        "#banner { position: fixed; top: 0 }\n@media print { li:nth-child(2n+1 of .x) { color: red } }\n");
  // Written out in full because the head that Html makes holds a title and nothing more, while
  // this page needs the link to the sheet and a style element. Faulty rules thus occur both in a
  // file and within a page.
  Write(folder + "ch1.htm",
        "<html><head><title>Chapter 1</title><link rel=\"stylesheet\" href=\"style.css\"/>"
        "<style>:where(.a) { color: red }\np { color: red;; }\n.b { position: sticky }</style></head><body>"
        "<div id=\"banner\">Banner</div><h1>Chapter 1</h1><p>See <a href=\"https:/example.org/\">one slash</a>.</p>"
        "</body></html>");
  return package;
}

// Video and audio on the web and in files the book does not hold, with a
// poster, a text track and fallback text.
std::string Media(const std::string& folder) {
  // The poster is the one media file that is written and listed. "subs.vtt", "local.mp3" and
  // "clip.webm" are in neither the folder nor the manifest, and film.mp4 is used twice, once by a
  // video and once by an audio element.
  const std::string package = ChaptersOnly(folder, "en", {Item("poster", "poster.png", "image/png")});
  Write(folder + "poster.png", kPng);
  Write(folder + "ch1.htm",
        Html("Chapter 1",
             "<h1>Chapter 1</h1><video src=\"https://example.org/film.mp4\" controls width=\"320\" "
             "poster=\"poster.png\"><track src=\"subs.vtt\" kind=\"subtitles\"><p>No video.</p></video>\n"
             "<audio controls><source src=\"https://example.org/a.ogg\" type=\"audio/ogg\"><source src=\"local.mp3\">"
             "No audio.</audio>\n<video src=\"clip.webm\">A clip.</video>\n"
             "<p><audio src=\"https://example.org/film.mp4\">Again</audio></p>"));
  return package;
}

}  // namespace

// Each line is placed as given, in the caller's order and unescaped. The metadata lines go after
// dc-metadata but still inside metadata, where the cover line is looked for. The package's
// unique-identifier must equal the id of dc:Identifier, here "id". An empty list leaves an empty
// element, so the guide is present even when nothing is in it.
std::string PackageOf(const std::string& language, const std::vector<std::string>& manifest,
                      const std::vector<std::string>& spine, const std::vector<std::string>& guide,
                      const std::vector<std::string>& metadata) {
  std::string opf =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<package unique-identifier=\"id\">\n<metadata>\n"
      "<dc-metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n<dc:Title>Small Book</dc:Title>\n"
      "<dc:Identifier id=\"id\">urn:isbn:9780000000001</dc:Identifier>\n<dc:Language>" +
      language + "</dc:Language>\n</dc-metadata>\n";
  for (const std::string& line : metadata) opf += line + "\n";
  opf += "</metadata>\n<manifest>\n";
  for (const std::string& line : manifest) opf += line + "\n";
  opf += "</manifest>\n<spine>\n";
  for (const std::string& line : spine) opf += line + "\n";
  opf += "</spine>\n<guide>\n";
  for (const std::string& line : guide) opf += line + "\n";
  return opf + "</guide>\n</package>\n";
}

// The table is built on the first call and lives until the program ends, so the reference may be
// kept. Names must stay distinct, because the lookup takes the first match. "headings" and
// "no-cover" write the same book under two names.
const std::vector<SmallEpubBook>& SmallEpubBooks() {
  static const std::vector<SmallEpubBook> books = {
      {"wizard-toc", WizardToc},
      {"toc-page-lists",
       [](const std::string& folder) {
         // The bar stands before and after the list, so the real entries lie between two sets of
         // stray links. The list goes three levels deep: ch1.htm, then s1a, then s1x. Converting
         // the bar to std::string is needed, since two character pointers cannot be added.
         return WithTocPage(folder, std::string(kNavigationBar) +
                                        "<ul><li><a href=\"ch1.htm\">One</a><ul><li><a href=\"ch1.htm#s1a\">One "
                                        "A</a><ul><li><a href=\"ch1.htm#s1x\">One A x</a></li></ul></li></ul></li>"
                                        "<li><a href=\"ch2.htm\">Two</a></li><li><a href=\"ch3.htm\">Three</a></li>"
                                        "</ul>" +
                                        kNavigationBar);
       }},
      {"toc-page-definitions",
       [](const std::string& folder) {
         // Here the nesting comes from a dl inside a dd: "One A" belongs to the dt before that dd,
         // which is "One".
         return WithTocPage(folder,
                            "<dl><dt><a href=\"ch1.htm\">One</a></dt><dd><dl><dt><a href=\"ch1.htm#s1a\">One "
                            "A</a></dt></dl></dd><dt><a href=\"ch2.htm\">Two</a></dt><dt><a "
                            "href=\"ch3.htm\">Three</a></dt></dl>");
       }},
      {"headings", [](const std::string& folder) { return ChaptersOnly(folder, "en"); }},
      // A page whose list leads nowhere the book holds: the headings serve.
      {"toc-page-dead-links",
       [](const std::string& folder) {
         return WithTocPage(folder,
                            "<ul><li><a href=\"gone.htm\">Gone</a></li><li><a href=\"gone.htm#x\">Gone "
                            "too</a></li></ul>");
       }},
      // The document's headings under its entry, less the h1 that heads it all.
      {"one-document",
       [](const std::string& folder) {
         // The first h1 repeats the entry's text. "No anchor" has neither an id nor an <a name>,
         // so no link can lead to it as it stands, while "2 Definitions" is reached through the
         // name inside it.
         return OneDocument(folder, "Bash Reference Manual",
                            "<h1>Bash Reference Manual</h1><h1 id=\"top\">Bash Features</h1><p>Intro.</p>"
                            "<h2 id=\"intro\">1 Introduction</h2><h3 id=\"what\">1.1 What is Bash?</h3><p>A.</p>"
                            "<h2>No anchor</h2><p>B.</p><h2><a name=\"defs\"></a>2 Definitions</h2><p>C.</p>");
       }},
      // A first heading that says again what the entry says.
      {"one-document-titled",
       [](const std::string& folder) {
         // The entry has two spaces and a small m, so it equals the heading "The Manual" only once
         // spaces and case are evened out. The h1 "Appendix" after an h2 makes the levels go back
         // up.
         return OneDocument(folder, "The  manual",
                            "<h1 id=\"t\">The Manual</h1><h2 id=\"a\">Part A</h2><p>A.</p><h1 id=\"b\">Appendix</h1>"
                            "<p>B.</p>");
       }},
      // Two entries into one document: the page's own, as they stand.
      {"two-entries",
       [](const std::string& folder) {
         return WithTocPage(folder,
                            "<ul><li><a href=\"ch1.htm\">One</a></li><li><a href=\"ch1.htm#s1b\">One B</a></li>"
                            "<li><a href=\"ch2.htm\">Two</a></li><li><a href=\"ch3.htm\">Three</a></li></ul>");
       }},
      {"own-ncx", OwnNcx},
      {"own-navigation", OwnNavigation},
      {"out-of-order",
       [](const std::string& folder) {
         // Out of order in two ways: chapter 2 comes before chapter 1, and within chapter 3 "s3b"
         // comes before "s3a", which stands earlier on the page.
         return WithTocPage(folder,
                            "<ol><li><a href=\"ch2.htm\">Two</a></li><li><a href=\"ch1.htm\">One</a></li>"
                            "<li><a href=\"ch3.htm#s3b\">Three B</a></li><li><a href=\"ch3.htm#s3a\">Three "
                            "A</a></li></ol>");
       }},
      {"arabic", [](const std::string& folder) { return ChaptersOnly(folder, "ar"); }},
      {"pages-rtl", PagesRtl},
      {"german", [](const std::string& folder) { return ChaptersOnly(folder, "de-DE"); }},
      {"swedish", [](const std::string& folder) { return ChaptersOnly(folder, "sv"); }},
      {"package-cover", PackageCover},
      {"no-cover", [](const std::string& folder) { return ChaptersOnly(folder, "en"); }},
      {"svg-file", SvgFile},
      {"disguised-pictures", DisguisedPictures},
      {"aria", Aria},
      {"strict-style", StrictStyle},
      {"media", Media},
  };
  return books;
}

// Compares names exactly, in table order. An unknown name throws before anything is written, so a
// misspelled one cannot pass as an empty book.
std::string WriteSmallEpubBook(const std::string& name, const std::string& folder) {
  for (const SmallEpubBook& book : SmallEpubBooks())
    if (name == book.name) return book.write(folder);
  throw std::invalid_argument("no small book " + name);
}

// Reads the whole archive into memory before unpacking it, so the file at this path must be
// complete by then.
std::map<std::string, std::string> EpubFiles(const std::string& path) {
  return Files(ReadZip(lumevra::ReadFileBytes(path)));
}

}  // namespace tessarc::testing
