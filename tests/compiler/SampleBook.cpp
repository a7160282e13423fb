/*
 * Writes small, complete books to disk for the tests to compile. Each Write method saves the
 * documents and pictures, has WizardPackage build the package text around its manifest, spine and
 * guide lines, and returns the package's path. File names are appended straight to the folder
 * argument, so it has to end in a slash. MaintGuideBook differs in that it copies pages already
 * installed on the machine, so Installed has to be asked first.
 */
#include "compiler/SampleBook.h"

#include <filesystem>
#include <regex>

#include "compiler/SampleImages.h"
#include "util/Files.h"
#include "util/Text.h"

namespace tessarc::testing {

namespace {

// Creates the folder part first, since a name such as images/Logo.GIF lies in a subfolder that may
// not exist yet.
void Save(const std::string& path, std::string_view bytes) {
  lumevra::CreateFolder(lumevra::FolderPart(path));
  lumevra::WriteFileBytes(path, bytes);
}

const std::string kMaintGuide = "/usr/share/doc/maint-guide/html/";

}  // namespace

// The index page stands for the whole guide. Write begins its walk at that page, and its copy
// throws if the source folder is missing.
bool MaintGuideBook::Installed() { return lumevra::FileExists(kMaintGuide + "index.en.html"); }

std::string MaintGuideBook::Write(const std::string& folder, size_t& pages) {
  // Without an overwrite option the copy throws on a file that already exists, so the target must
  // not hold an earlier copy.
  std::filesystem::copy(kMaintGuide, folder, std::filesystem::copy_options::recursive);
  std::vector<std::string> manifest, spine;
  // Matches just this order of attributes with double quotes; group 1 is the address of the
  // following page.
  const std::regex next("<link rel=\"next\" href=\"([^\"]+)\"");
  // Follows the "next" links to get the reading order. The walk ends at a page without such a
  // link, or at 100 pages, which also stops links that run in a circle.
  for (std::string page = "index.en.html"; !page.empty() && spine.size() < 100;) {
    manifest.push_back("<item id=\"" + page + "\" href=\"" + page + "\" media-type=\"text/html\" />");
    spine.push_back("<itemref idref=\"" + page + "\" />");
    const std::string html = lumevra::ReadFileBytes(folder + page);
    // The matches point into html, so it has to be a named string that outlives them; str() copies
    // the address out before html goes away.
    std::smatch found;
    page = std::regex_search(html, found, next) ? found[1].str() : "";
  }
  // The walk finds pages alone, so the stylesheet and the pictures are added to the manifest by
  // hand.
  manifest.push_back("<item id=\"debian.css\" href=\"debian.css\" media-type=\"text/css\" />");
  for (const auto& entry : std::filesystem::directory_iterator(folder + "images")) {
    const std::string href = "images/" + entry.path().filename().string();
    manifest.push_back("<item id=\"" + href + "\" href=\"" + href + "\" media-type=\"image/png\" />");
  }
  // Counts the spine, so the stylesheet and pictures are not part of the number.
  pages = spine.size();
  const std::string package = folder + "Guide.opf";
  Save(package, WizardPackage("Guide", manifest, spine, {}));
  return package;
}

std::string InlineSvgBook::Write(const std::string& folder) {
  Save(folder + "pic.png", std::string(kPng));
  // Places SVG in the middle of a sentence, directly inside a list, and in paragraphs of its own.
  // The list's drawing carries a link to more.htm#m, a picture file and a script. The last drawing
  // uses the symbol "dot", which is defined in a different, zero-sized svg element, so it cannot
  // be drawn from its own markup alone.
  Save(folder + "svg.htm",
       std::string("<html><body><h1>Pictures</h1>\n<p>Before ") + kRedSquare + " after " + kRedSquare +
           "</p>\n"
           "<ul><li>x</li><svg viewBox=\"0 0 20 10\" aria-label=\"To more\"><a xlink:href=\"more.htm#m\">"
           "<title>More</title><image href=\"pic.png\" width=\"20\" height=\"10\"/></a>"
           "<script>go()</script></svg></ul>\n"
           "<p><svg width=\"10\" height=\"10\"><path d=\"M0 0h10v10\" stroke=\"blue\" "
           "paint-order=\"stroke\"/></svg></p>\n"
           "<p><svg width=\"0\" height=\"0\"><symbol id=\"dot\" viewBox=\"0 0 2 2\"><circle cx=\"1\" cy=\"1\" r=\"1\"/>"
           "</symbol></svg><svg width=\"8\" height=\"8\" aria-label=\"Dot\"><use href=\"#dot\"/></svg></p>\n"
           "</body></html>");
  Save(folder + "more.htm", std::string("<p id=\"m\">") + kRedSquare + "</p>");
  Save(folder + "Svg.opf", WizardPackage("Svg",
                                         {"<item id=\"s\" href=\"svg.htm\" media-type=\"text/html\" />",
                                          "<item id=\"m\" href=\"more.htm\" media-type=\"text/html\" />",
                                          "<item id=\"p\" href=\"pic.png\" media-type=\"image/png\" />"},
                                         {"<itemref idref=\"s\" />", "<itemref idref=\"m\" />"}, {}));
  return folder + "Svg.opf";
}

// Puts the caller's lines into a fixed frame without escaping anything, so the title and the lines
// must already be valid XML, with "&amp;" for an ampersand.
std::string WizardPackage(const std::string& title, const std::vector<std::string>& manifest,
                          const std::vector<std::string>& spine, const std::vector<std::string>& guide) {
  std::vector<std::string> lines = {
      "<package unique-identifier=\"Lumevra123456789012345678901234\">",
      "  <metadata>",
      "    <dc-metadata xmlns:dc=\"http://purl.org/metadata/dublin_core\" "
      "xmlns:oebpackage=\"http://openebook.org/namespaces/oeb-package/1.0/\">",
      "      <dc:Contributor file-as=\"Lumevra\" role=\"bkp\">Lumevra</dc:Contributor>",
      "      <dc:Contributor file-as=\"Austen, Jane\" role=\"aut\">Jane Austen</dc:Contributor>",
      "      <dc:Creator file-as=\"Austen, Jane\" role=\"aut\">Jane Austen</dc:Creator>",
      "      <dc:Coverage>England</dc:Coverage>",
      "      <dc:Date event=\"publication\">2026-12-16</dc:Date>",
      "      <dc:Description>Tea &amp; cake</dc:Description>",
      "      <dc:Format>text/html</dc:Format>",
      "      <dc:Type>Text.Manuscript.Novel</dc:Type>",
      "      <dc:Identifier id=\"Lumevra123456789012345678901234\" scheme=\"Lumevra\">123456789012345678901234"
      "</dc:Identifier>",
      "      <dc:Language>en-us</dc:Language>",
      "      <dc:Publisher>Jane Austen</dc:Publisher>",
      "      <dc:Subject>Fantasy</dc:Subject>",
      "      <dc:Rights>Copyright 2026, Jane Austen.</dc:Rights>",
      "      <dc:Title>" + title + "</dc:Title>",
      "    </dc-metadata>",
      "    <x-metadata>",
      "    </x-metadata>",
      "  </metadata>",
      "",
      "  <manifest>"};
  for (const std::string& line : manifest) lines.push_back("    " + line);
  lines.insert(lines.end(), {"  </manifest>", "", "  <spine>"});
  for (const std::string& line : spine) lines.push_back("    " + line);
  lines.insert(lines.end(), {"  </spine>", "", "  <guide>"});
  for (const std::string& line : guide) lines.push_back("    " + line);
  lines.insert(lines.end(), {"  </guide>", "", "  <tours>", "  </tours>", "", "", "</package>"});
  return lumevra::JoinLinesCrLf(lines);
}

// One word for each of the five readable documents that Write saves, so a test can tell which
// texts reached the book. The list has to be kept in step with those texts.
const std::vector<std::string>& SampleBook::Markers() {
  static const std::vector<std::string> markers = {"MARKER-TOC", "MARKER-CH1", "MARKER-CH2", "MARKER-TXT",
                                                   "MARKER-LINKED"};
  return markers;
}

std::string SampleBook::Write(const std::string& folder) {
  Save(folder + "toc.htm",
       "<html><head><title>Contents</title></head><body><h1>Contents MARKER-TOC</h1>\r\n"
       "<p><a href=\"ch1.htm\">Chapter one</a></p>\r\n<p><a href=\"ch2.htm#part2\">Part two</a></p>\r\n"
       "</body></html>\r\n");
  // The link to linked.htm spells its fragment "s%C3%A9ance", the percent-encoded UTF-8 form of
  // the id that linked.htm holds as raw bytes.
  Save(folder + "ch1.htm",
       "<html><head><title>One</title><link rel=\"stylesheet\" href=\"style.css\"></head>\r\n"
       "<body><h1 id=\"top\">Chapter one MARKER-CH1</h1>\r\n"
       "<p>Read on in <a href=\"ch2.htm#part2\">part two</a>.</p>\r\n"
       "<p><img src=\"pic.png\" alt=\"png\"> <img src=\"images/Logo.GIF\" alt=\"gif\"></p>\r\n"
       "<p>See also <a href=\"linked.htm#s%C3%A9ance\">the extra page</a>.</p>\r\n"
       "</body></html>\r\n");
  Save(folder + "ch2.htm",
       "<html><head><title>Two</title><link rel=\"stylesheet\" href=\"style.css\"></head>\r\n"
       "<body><h1>Chapter two MARKER-CH2</h1>\r\n<p>Some text.</p>\r\n"
       "<h2><a name=\"part2\">Part two</a></h2>\r\n<p>Back to <a href=\"ch1.htm#top\">the start</a>.</p>\r\n"
       "</body></html>\r\n");
  // The literal is split because a hex escape takes in all the hex digits that follow: the "a" of
  // "ance" would otherwise become part of \xA9. This page is in the manifest but not in the spine,
  // and is reached by the link in chapter one.
  Save(folder + "linked.htm",
       "<html><body><p id=\"s\xC3\xA9"
       "ance\">An extra page MARKER-LINKED</p></body></html>\r\n");
  // The bare "<three>" and "&" are text here and would be markup in HTML, yet the manifest gives
  // this file the type text/html.
  Save(folder + "notes.txt", "Notes MARKER-TXT with <three> & more\r\nsecond line\r\n\r\nnext paragraph\r\n");
  Save(folder + "style.css", "h1 { color: #336699; }\r\n");
  Save(folder + "pic.png", kPng);
  // Covers a subfolder and capital letters in both the name and the extension.
  Save(folder + "images/Logo.GIF", kGif);
  Save(folder + "cover_image.jpg", kJpeg);
  Save(folder + "PocketPC_cover_image.jpg", kJpeg);

  // Some ids contain spaces, so an idref has to be matched as a whole string. The spine sets the
  // order contents, chapter one, chapter two, notes, which differs from the order of the manifest.
  const std::string package = WizardPackage(
      "Caf\xC3\xA9 &amp; Cr\xC3\xA8me",
      {"<item id=\"ch1.htm\" href=\"ch1.htm\" media-type=\"text/html\" />",
       "<item id=\"ch2.htm\" href=\"ch2.htm\" media-type=\"text/html\" />",
       "<item id=\"images/Logo.GIF\" href=\"images/Logo.GIF\" media-type=\"image/gif\" />",
       "<item id=\"linked.htm\" href=\"linked.htm\" media-type=\"text/html\" />",
       "<item id=\"notes.txt\" href=\"notes.txt\" media-type=\"text/html\" />",
       "<item id=\"pic.png\" href=\"pic.png\" media-type=\"image/png\" />",
       "<item id=\"style.css\" href=\"style.css\" media-type=\"text/css\" />",
       "<item id=\"Table of Contents\" href=\"toc.htm\" media-type=\"text/html\" />",
       "<item id=\"Lumevra cover image\" href=\"cover_image.jpg\" media-type=\"image/jpeg\" />",
       "<item id=\"Lumevra Pocket PC cover image\" href=\"PocketPC_cover_image.jpg\" media-type=\"image/jpeg\" />"},
      {"<itemref idref=\"Table of Contents\" />", "<itemref idref=\"ch1.htm\" />", "<itemref idref=\"ch2.htm\" />",
       "<itemref idref=\"notes.txt\" />"},
      {"<reference type=\"other.ms-thumbimage-standard\" title=\"Lumevra cover image\" href=\"cover_image.jpg\" />",
       "<reference type=\"other.ms-thumbimage\" title=\"Lumevra Pocket PC cover image\" "
       "href=\"PocketPC_cover_image.jpg\" />",
       "<reference type=\"toc\" title=\"Table of Contents\" href=\"toc.htm\" />"});
  Save(folder + kPackageName, package);
  return folder + kPackageName;
}

}  // namespace tessarc::testing
