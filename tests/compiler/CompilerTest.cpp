// The compiler run on small packages: what goes into the ebook, what is
// left out and why, and what its log says.
#include "compiler/CompilerFixture.h"

namespace tessarc {
namespace {

using namespace compiler_test;

// Runs the whole path on the sample book: compile, read the ebook back, then compare the manifest,
// two decoded documents, a picture and the package markup with what went in.
TEST_F(CompilerTest, CompilesTheWizardsBook) {
  const std::string package = SampleBook::Write(folders_.work());
  // The exact text also shows that there were no warnings: a summary line would follow the second
  // line if there were any.
  EXPECT_EQ(Compile(package), "[ERROR_NONE]\r\nThe ebook \"Caf\xC3\xA9 & Cr\xC3\xA8me\" was made: \"" +
                                  folders_.work() + "Emma.lit\".\r\n");

  const LitFile lit = testing::ReadLitFile(folders_.work() + "Emma.lit");
  const auto groups = ReadManifest(lit.Stream("/manifest"));
  std::vector<std::string> reading;
  // Group 0 keeps the reading order, so the sequence matters here and not just the set of names.
  // linked.htm, outside that order, is alone in group 1.
  for (const ManifestRecord& record : groups[0]) reading.push_back(record.href);
  EXPECT_EQ(reading, (std::vector<std::string>{"toc.htm", "ch1.htm", "ch2.htm", "notes.txt"}));
  ASSERT_EQ(groups[1].size(), 1u);
  EXPECT_EQ(groups[1][0].href, "linked.htm");
  ASSERT_EQ(groups[2].size(), 1u);
  EXPECT_EQ(groups[2][0].type, "text/css");
  std::vector<std::string> images;
  for (const ManifestRecord& record : groups[3]) images.push_back(record.href + " " + record.type);
  EXPECT_EQ(images, (std::vector<std::string>{"images/Logo.GIF image/gif", "pic.png image/png",
                                              "cover_image.jpg image/jpeg", "PocketPC_cover_image.jpg image/jpeg"}));
  // Document offsets run through the content of the documents before.
  uint32_t expectedOffset = 0;
  // The sum carries on from group 0 into group 1: the first document is at 0, the second at the
  // size of the first one's content, and so on. Sizes are those of the streams as read back, not
  // of the source files.
  for (const auto& group : {groups[0], groups[1]})
    for (const ManifestRecord& record : group) {
      EXPECT_EQ(record.offset, expectedOffset) << record.href;
      expectedOffset += lit.Stream("/data/" + record.id + "/content").size();
    }
  for (const ManifestRecord& record : groups[3]) EXPECT_EQ(record.offset, 0u);

  // Links are stored by manifest id and not by file name, so the expected text is built from the
  // ids looked up in this same ebook.
  const std::string ch1 =
      DecodeMarkup(lit.Stream("/data/" + IdOf(groups, "ch1.htm") + "/content"), MarkupTables::kHtml);
  EXPECT_THAT(ch1, HasSubstr("<a href=\"id:" + IdOf(groups, "ch2.htm") + "#part2\">part two</a>"));
  EXPECT_THAT(ch1, HasSubstr("<img src=\"id:" + IdOf(groups, "images/Logo.GIF") + "\" alt=\"gif\"/>"));
  EXPECT_THAT(ch1, HasSubstr("<link rel=\"stylesheet\" href=\"id:" + IdOf(groups, "style.css") + "\"/>"));
  const std::string notes =
      DecodeMarkup(lit.Stream("/data/" + IdOf(groups, "notes.txt") + "/content"), MarkupTables::kHtml);
  // The text file is wrapped in a pre element, and its angle brackets and ampersand come back as
  // plain text, with its line breaks kept.
  EXPECT_THAT(notes, HasSubstr("<pre>Notes MARKER-TXT with <three> & more\nsecond line\n\nnext paragraph\n</pre>"));
  EXPECT_EQ(lit.Stream("/data/" + IdOf(groups, "pic.png")), lumevra::ReadFileBytes(folders_.work() + "pic.png"));

  const std::string meta = DecodeMarkup(lit.Stream("/meta"), MarkupTables::kPackage);
  EXPECT_THAT(meta, HasSubstr("<dc:Title>Caf\xC3\xA9 & Cr\xC3\xA8me</dc:Title>"));
  EXPECT_THAT(meta, HasSubstr("<dc-metadata xmlns:dc=\"http://purl.org/metadata/dublin_core\""));
  EXPECT_THAT(meta, HasSubstr("<item id=\"Table of Contents\" href=\"id:" + IdOf(groups, "toc.htm") +
                              "\" media-type=\"text/html\"/>"));
  EXPECT_THAT(meta, HasSubstr("<itemref idref=\"notes.txt\"/>"));
  EXPECT_THAT(meta,
              HasSubstr("<reference type=\"other.ms-coverimage-standard\" title=\"Lumevra cover image\" href=\"id:" +
                        IdOf(groups, "cover_image.jpg") + "\"/>"));
  EXPECT_THAT(meta,
              HasSubstr("<reference type=\"other.ms-coverimage\" title=\"Lumevra Pocket PC cover image\" href=\"id:" +
                        IdOf(groups, "PocketPC_cover_image.jpg") + "\"/>"));
  EXPECT_THAT(meta, HasSubstr("<x-metadata/>"));
  EXPECT_THAT(meta, HasSubstr("<tours/>"));
}

// Gathers many kinds of unusable file in one package, next to two good pages, and compares the
// whole log, so the wording, the counts, the line numbers and the order of the warnings are all
// fixed by this test.
TEST_F(CompilerTest, LeavesOutWhatItCannotHoldAndSaysWhy) {
  folders_.Write(folders_.work() + "ch1.htm",
                 "<html><body>\n<p>x</p>\n<img src=\"gone.png\">\n<img src=\"pic.bmp\">\n"
                 "<a href=\"nowhere.htm#a\">x</a></body></html>");
  folders_.Write(folders_.work() + "pic.bmp", "BM");
  folders_.Write(folders_.work() + "pic.png", "PNG");
  folders_.Write(folders_.work() + "data.xml", "<x/>");
  folders_.Write(folders_.work() + "letter.doc", "DOC");
  folders_.Write(folders_.work() + "odd.htm", "<title>x</title>\n<meta charset=\"x-unheard-of\"><p>caf\xE9</p>");
  folders_.Write(folders_.root() + "outside.htm", "<p>secret</p>");
  // Three sorts of symbolic link: one to an existing file outside the folder, one to itself, and
  // one to a path that does not exist. Each must get its own message, so they cannot be lumped
  // together as missing.
  std::filesystem::create_symlink(folders_.root() + "outside.htm", folders_.work() + "link.htm");
  std::filesystem::create_symlink("loop.htm", folders_.work() + "loop.htm");
  std::filesystem::create_symlink("moved/away.htm", folders_.work() + "dangling.htm");
  std::filesystem::create_directory(folders_.work() + "folder.htm");
  // Sparse files: large to the compiler, nothing on the disk.
  for (const auto& [name, size] :
       {std::pair{"huge.png", (64 << 20) + 1}, {"huge.css", (64 << 20) + 1}, {"huge.htm", (256 << 20) + 1}})
    std::filesystem::resize_file(folders_.Write(folders_.work() + name, ""), size);
  const std::string package =
      WritePackage({"<item id=\"ch1.htm\" href=\"ch1.htm\" media-type=\"text/html\" />",
                    "<item id=\"gone.png\" href=\"gone.png\" media-type=\"image/png\" />",
                    "<item id=\"pic.bmp\" href=\"pic.bmp\" media-type=\"image/x-bmp\" />",
                    "<item id=\"data.xml\" href=\"data.xml\" media-type=\"text/xml\" />",
                    "<item id=\"up\" href=\"../outside.htm\" media-type=\"text/html\" />",
                    "<item id=\"abs\" href=\"/etc/passwd\" media-type=\"text/html\" />",
                    "<item id=\"link.htm\" href=\"link.htm\" media-type=\"text/html\" />",
                    "<item id=\"loop.htm\" href=\"loop.htm\" media-type=\"text/html\" />",
                    "<item id=\"dangling.htm\" href=\"dangling.htm\" media-type=\"text/html\" />",
                    "<item id=\"folder.htm\" href=\"folder.htm\" media-type=\"text/html\" />",
                    "<item id=\"letter.doc\" href=\"letter.doc\" media-type=\"application/msword\" />",
                    "<item id=\"ch1.htm\" href=\"other.htm\" media-type=\"text/html\" />",
                    "<item id=\"odd.htm\" href=\"odd.htm\" media-type=\"text/html\" />",
                    "<item id=\"pic.png\" href=\"pic.png\" media-type=\"image/png\" />",
                    "<item id=\"huge.png\" href=\"huge.png\" media-type=\"image/png\" />",
                    "<item id=\"huge.css\" href=\"huge.css\" media-type=\"text/css\" />",
                    "<item id=\"huge.htm\" href=\"huge.htm\" media-type=\"text/html\" />"},
                   {"<itemref idref=\"ch1.htm\" />", "<itemref idref=\"up\" />", "<itemref idref=\"missing id\" />",
                    "<itemref idref=\"pic.png\" />", "<itemref idref=\"odd.htm\" />"});
  EXPECT_EQ(
      Compile(package),
      "[ERROR_NONE]\r\n"
      "The ebook \"Book\" was made: \"" +
          folders_.work() +
          "Book.lit\".\r\n"
          "20 warnings: 13 files left out of the ebook, 3 problems in the package, 3 files that links lead to but the "
          "ebook does not hold, 1 document whose text could not be fully decoded.\r\n"
          "Warning: Book.opf, line 35: the package lists the id \"ch1.htm\" twice; the second item (\"other.htm\") "
          "was left out.\r\n"
          "Warning: Book.opf, line 46: the reading order names \"missing id\", which the package's manifest does "
          "not list; it was skipped.\r\n"
          "Warning: Book.opf, line 47: the reading order names \"pic.png\", which is not a document; it was "
          "skipped.\r\n"
          "Warning: odd.htm, line 2: the page declares the character encoding \"x-unheard-of\", which is unknown; "
          "it was read as windows-1252.\r\n"
          "Warning: Book.opf, line 25: \"gone.png\" is listed but is not in the package folder; it was left out.\r\n"
          "Warning: Book.opf, line 26: \"pic.bmp\" is a BMP picture, which an ebook cannot hold; it was left out "
          "(save it as PNG, JPEG or GIF to include it).\r\n"
          "Warning: Book.opf, line 27: \"data.xml\" is an XML file, which an ebook cannot hold; it was left out.\r\n"
          "Warning: Book.opf, line 28: \"../outside.htm\" points outside the package folder; for safety it was left "
          "out.\r\n"
          "Warning: Book.opf, line 29: \"/etc/passwd\" points outside the package folder; for safety it was left "
          "out.\r\n"
          "Warning: Book.opf, line 30: \"link.htm\" is a link to a file outside the package folder; for safety it "
          "was left out.\r\n"
          "Warning: Book.opf, line 31: \"loop.htm\" is a symbolic link that leads round in a loop; it was left "
          "out.\r\n"
          "Warning: Book.opf, line 32: \"dangling.htm\" is a symbolic link to \"moved/away.htm\", which does not "
          "exist; it was left out.\r\n"
          "Warning: Book.opf, line 33: \"folder.htm\" is not an ordinary file; it was left out.\r\n"
          "Warning: Book.opf, line 34: \"letter.doc\" has the media type \"application/msword\", which an ebook "
          "cannot hold; it was left out.\r\n"
          "Warning: Book.opf, line 39: \"huge.css\" is larger than 64 MB, more than an ebook takes for one style "
          "sheet; it was left out.\r\n"
          "Warning: Book.opf, line 38: \"huge.png\" is larger than 64 MB, more than an ebook takes for one "
          "picture; it was left out.\r\n"
          "Warning: Book.opf, line 40: \"huge.htm\" is larger than 256 MB, more than an ebook takes for one "
          "document; it was left out.\r\n"
          "Warning: ch1.htm, line 3: the link to \"gone.png\" leads to a file that was left out of the ebook.\r\n"
          "Warning: ch1.htm, line 4: the link to \"pic.bmp\" leads to a file that was left out of the ebook.\r\n"
          "Warning: ch1.htm, line 5: the link to \"nowhere.htm\" leads to a file that is not part of the ebook.\r\n");
  const LitFile lit = testing::ReadLitFile(folders_.work() + "Book.lit");
  const std::string meta = DecodeMarkup(lit.Stream("/meta"), MarkupTables::kPackage);
  EXPECT_THAT(meta, Not(HasSubstr("secret")));
  EXPECT_THAT(meta, Not(HasSubstr("pic.bmp")));
  // Leaving a file out must also remove its entry in the reading order, or the entry would name an
  // item that the ebook does not have.
  EXPECT_THAT(meta, Not(HasSubstr("idref=\"up\"")));
}

// Links are checked against the anchors of the document they point to, and not against those of
// the whole book: an anchor defined elsewhere earns a warning that names the document which has
// it.
TEST_F(CompilerTest, ChecksLinksToAnchorsAndDecodesTheirNames) {
  folders_.Write(folders_.work() + "ch1.htm",
                 "<html><body>\n"
                 "<p><a href=\"ch2.htm#n4\">kept</a></p>\n"
                 "<p><a href=\"ch2.htm#gone\">nowhere</a></p>\n"
                 "<p><a href=\"#named%20anchor\">own</a></p>\n"
                 "<p><a href=\"ch2.htm#s%C3%A9c\">decoded</a></p>\n"
                 "<p><a name=\"named anchor\">x</a>"
                 "<span id=\"local\"><a href=\"ch2.htm#local\">wrong file</a></span></p>\n"
                 "<p><a href=\"ch2.htm#gone\">again</a><a href=\"ch2.htm#\">top</a></p>\n"
                 "</body></html>");
  // Links back to the page read before are checked once this one is read,
  // and are reported in their place among the others.
  folders_.Write(folders_.work() + "ch2.htm",
                 "<p id=\"n4\">four</p><h2 id=\"s\xC3\xA9"
                 "c\">section</h2>\n"
                 "<p><a href=\"ch1.htm#local\">back</a> <a href=\"ch1.htm#n4\">not there</a></p>");
  const std::string package = WritePackage({"<item id=\"a\" href=\"ch1.htm\" media-type=\"text/html\" />",
                                            "<item id=\"b\" href=\"ch2.htm\" media-type=\"text/html\" />"},
                                           {"<itemref idref=\"a\" />", "<itemref idref=\"b\" />"});
  EXPECT_EQ(Compile(package),
            "[ERROR_NONE]\r\nThe ebook \"Book\" was made: \"" + folders_.work() +
                "Book.lit\".\r\n"
                "3 warnings: 3 links to anchors that their documents do not define.\r\n"
                "Warning: ch1.htm, line 3: the link \"ch2.htm#gone\" leads to an anchor that no document defines.\r\n"
                "Warning: ch1.htm, line 6: the link \"ch2.htm#local\" leads to an anchor that ch2.htm does not define "
                "(ch1.htm does).\r\n"
                "Warning: ch2.htm, line 2: the link \"ch1.htm#n4\" leads to an anchor that ch1.htm does not define "
                "(ch2.htm does).\r\n");
  const LitFile lit = testing::ReadLitFile(folders_.work() + "Book.lit");
  const std::string ch1 = DecodeMarkup(lit.Stream("/data/i0000/content"), MarkupTables::kHtml);
  // Stored links hold the anchor's decoded name, so %20 becomes a space and %C3%A9 the two bytes
  // of the letter. The link within the page also gets its document's id in front, and the bare #
  // is kept.
  for (const char* link : {"id:i0001#n4", "id:i0000#named anchor",
                           "id:i0001#s\xC3\xA9"
                           "c",
                           "id:i0001#"})
    EXPECT_THAT(ch1, HasSubstr(std::string("href=\"") + link + "\"")) << link << "\n" << ch1;
}

// A manifest href is a URL and a page's link may be written plainly or
// encoded: both forms of a name lead to the same item.
TEST_F(CompilerTest, MatchesLinksAndHrefsInPlainAndEncodedForms) {
  struct Name {
    const char* file;    // on disk
    const char* listed;  // in the manifest
    const char* linked;  // in the page
  };
  // A % that two hex digits do not follow stands for itself, so 100%.htm and 50%off.htm work
  // unencoded. A # must be written %23, since a plain one starts an anchor; that link adds #top to
  // show both at once. A + is a plus in both forms and not a space.
  const Name names[] = {
      {"chapter one.htm", "chapter%20one.htm", "chapter one.htm"},
      {"two words.htm", "two words.htm", "two%20words.htm"},
      {"100%.htm", "100%25.htm", "100%.htm"},
      {"50%off.htm", "50%off.htm", "50%25off.htm"},
      {"a#b.htm", "a%23b.htm", "a%23b.htm#top"},
      {"c+d.htm", "c+d.htm", "c%2Bd.htm"},
      {"e+f.htm", "e%2Bf.htm", "e+f.htm"},
      {"caf\xC3\xA9.htm", "caf%C3%A9.htm", "caf\xC3\xA9.htm"},
      {"na\xC3\xAFve.htm", "na\xC3\xAFve.htm", "na%C3%AFve.htm"},
  };
  std::string page = "<body>\n";
  std::vector<std::string> manifest{"<item id=\"p\" href=\"page.htm\" media-type=\"text/html\" />"};
  int number = 0;
  for (const Name& name : names) {
    folders_.Write(folders_.work() + name.file, "<p id=\"top\">x</p>");
    manifest.push_back("<item id=\"n" + std::to_string(number++) + "\" href=\"" + name.listed +
                       "\" media-type=\"text/html\" />");
    page += "<p><a href=\"" + std::string(name.linked) + "\">x</a></p>\n";
  }
  folders_.Write(folders_.work() + "page.htm", page + "</body>");
  Compile(WritePackage(manifest, {"<itemref idref=\"p\" />"}));
  ASSERT_EQ(log_.kind(), ErrorKind::kNone) << log_.Text();
  EXPECT_EQ(log_.Lines().size(), 2u) << log_.Text();  // no warning
  const LitFile lit = testing::ReadLitFile(folders_.work() + "Book.lit");
  const std::string content = DecodeMarkup(lit.Stream("/data/i0000/content"), MarkupTables::kHtml);
  // page.htm takes i0000, so the nine files are i0001 to i0009 in the order of the table.
  for (int i = 1; i <= number; ++i) {
    char id[16];
    std::snprintf(id, sizeof id, "id:i%04d", i);
    // The closing quote is left out of the search because one href goes on with #top.
    EXPECT_THAT(content, HasSubstr(std::string("href=\"") + id)) << id << "\n" << content;
  }
}

// Hundreds of links to the same missing script or anchor make one warning
// each, and the broken anchor is listed however many other problems there
// are.
TEST_F(CompilerTest, LogsEachMissingFileOnceAndTheRareProblemsFirst) {
  std::vector<std::string> manifest, spine;
  for (int i = 0; i < 300; ++i) {
    char name[32];
    // Odd pages lie in a subfolder and write ../ before the shared targets, so the same file is
    // reached by two spellings and must still count as one.
    std::snprintf(name, sizeof name, "%sp%03d.htm", i % 2 ? "sub/" : "", i);
    const std::string up = i % 2 ? "../" : "";
    folders_.Write(folders_.work() + name, "<html><head>\n<link rel=\"stylesheet\" href=\"" + up +
                                               "_static/jquery.js\">\n"
                                               "</head><body><p><a href=\"" +
                                               up +
                                               "_static/jquery.js\">x</a>\n"
                                               "<a href=\"gone" +
                                               std::to_string(i) +
                                               "a.htm\">a</a>"
                                               "<a href=\"gone" +
                                               std::to_string(i) +
                                               "b.htm\">b</a>"
                                               "<a href=\"" +
                                               up + "p000.htm#nowhere\">c</a></p></body></html>");
    std::string id = "p";
    id += std::to_string(i);
    manifest.push_back("<item id=\"" + id + "\" href=\"" + name + "\" media-type=\"text/html\" />");
    spine.push_back("<itemref idref=\"" + id + "\" />");
  }
  Compile(WritePackage(manifest, spine));
  ASSERT_EQ(log_.kind(), ErrorKind::kNone) << log_.Text().substr(0, 2000);
  const std::vector<std::string> lines = log_.Lines();
  // Status, message and summary make 3 lines, then come the listed warnings and the line that
  // counts the rest.
  ASSERT_EQ(lines.size(), 3u + CompileLog::kMaxWarnings + 1u);
  // The 601 files are 2 for each of the 300 pages and the one they share; with the anchor that
  // makes 602.
  EXPECT_EQ(lines[2],
            "602 warnings: 601 files that links lead to but the ebook does not hold, 1 link to an anchor "
            "that its document does not define.");
  // The anchor comes first though its links stand last in each page, so a rare kind is not pushed
  // past the cap by a common one. The place named first is the first link in reading order, and
  // three more places are given.
  EXPECT_EQ(lines[3],
            "Warning: p000.htm, line 4: the link \"p000.htm#nowhere\" leads to an anchor that no document "
            "defines; 300 links in 300 documents lead there, also sub/p001.htm line 4, p002.htm line 4, "
            "sub/p003.htm line 4 and others.");
  EXPECT_EQ(lines[4],
            "Warning: p000.htm, line 2: the link to \"_static/jquery.js\" leads to a file that is not part "
            "of the ebook; 600 links in 300 documents lead there, also p000.htm line 3, sub/p001.htm line 2, "
            "sub/p001.htm line 3 and others.");
  EXPECT_EQ(lines[5],
            "Warning: p000.htm, line 4: the link to \"gone0a.htm\" leads to a file that is not part of the "
            "ebook.");
  // The literal 102 rests on the cap: 602 - 102 = 500 listed. Changing kMaxWarnings means changing
  // this line too.
  EXPECT_EQ(lines.back(), "There were 102 more warnings, not listed here.");
}

TEST_F(CompilerTest, NamesWhatAStyleSheetUsesThatReadersIgnore) {
  folders_.Write(folders_.work() + "page.htm", "<link rel=\"stylesheet\" href=\"s.css\"><p>x</p>");
  folders_.Write(folders_.work() + "s.css", "p { margin: 0 }\nbody { position: fixed }\n@media print { p {} }\n");
  // The plain sheet has nothing to report, so a warning about it would make the line count below
  // fail.
  folders_.Write(folders_.work() + "plain.css", "p { margin: 0 }\n");
  Compile(WritePackage({"<item id=\"p\" href=\"page.htm\" media-type=\"text/html\" />",
                        "<item id=\"s\" href=\"s.css\" media-type=\"text/css\" />",
                        "<item id=\"t\" href=\"plain.css\" media-type=\"text/css\" />"},
                       {"<itemref idref=\"p\" />"}));
  const std::vector<std::string> lines = log_.Lines();
  ASSERT_EQ(lines.size(), 4u) << log_.Text();
  EXPECT_EQ(lines[3],
            "Warning: s.css, line 2: the style sheet uses position: fixed and @media (the first on this "
            "line), which LIT readers ignore; it was kept as written.");
}

TEST_F(CompilerTest, QuotesAtMostAFewHundredCharactersOfALink) {
  // The megabyte name is too long to store as well as to quote, so it gives two warnings; the
  // accented one gives just the one about its missing file.
  const std::string longName = std::string(1 << 20, 'x') + ".htm";
  // After 201 one-byte characters each two-byte letter starts at an odd offset, so a cut at an
  // even length would split one.
  std::string accented(201, 'y');  // the cut falls inside a two-byte character
  for (int i = 0; i < 200; ++i) accented += "\xC3\xA9";
  folders_.Write(folders_.work() + "page.htm",
                 "<p><a href=\"" + longName + "\">x</a><a href=\"" + accented + "\">y</a></p>");
  Compile(WritePackage({"<item id=\"p\" href=\"page.htm\" media-type=\"text/html\" />"}, {"<itemref idref=\"p\" />"}));
  ASSERT_EQ(log_.kind(), ErrorKind::kNone) << log_.Text().substr(0, 2000);
  const std::vector<std::string> lines = log_.Lines();
  ASSERT_EQ(lines.size(), 6u);
  for (const std::string& line : lines) EXPECT_LT(line.size(), 500u) << line.substr(0, 600);
  EXPECT_EQ(lines[3], "Warning: page.htm, line 1: the link to \"" + std::string(kMaxQuotedLength, 'x') +
                          "...\" leads to a file that is not part of the ebook.");
  EXPECT_EQ(lines[5], "Warning: page.htm, line 1: the href attribute is too long for an ebook; it was left out.");
  // Cut where a character starts, never inside one.
  EXPECT_TRUE(IsValidUtf8(lines[4])) << lines[4];
  // The quote ends one byte before the limit, where the split letter would have begun.
  EXPECT_THAT(lines[4], HasSubstr("\"" + accented.substr(0, kMaxQuotedLength - 1) + "...\"")) << lines[5];
}

// A temporary is removed if its name is this ebook's prefix and six letters or digits, it is empty
// or starts like an ebook, it is an ordinary file, and its lock is free. Each file kept below
// fails one of these conditions.
TEST_F(CompilerTest, RemovesOnlyItsOwnStaleTemporaries) {
  folders_.Write(folders_.work() + "page.htm", "<p>x</p>");
  const std::string package =
      WritePackage({"<item id=\"p\" href=\"page.htm\" media-type=\"text/html\" />"}, {"<itemref idref=\"p\" />"});
  const std::string work = folders_.work();
  // The temporaries' names: a prefix for the final name, six letters.
  const std::string book = lumevra::FileNamePart(TemporaryPrefixFor(work + "Book.lit"));
  const std::string other = lumevra::FileNamePart(TemporaryPrefixFor(work + "Other.lit"));
  // Left by killed runs: before anything was written, and midway.
  folders_.Write(work + book + "a1B2c3", "");
  // The length 12 is given because the literal has zero bytes in it; without it the string would
  // end before the first of them.
  folders_.Write(work + book + "Zz9Yy8", std::string("ITOLITLS\x01\x00\x00\x00", 12));
  // Not ours, or not stale.
  const std::vector<std::string> kept = {book + "notes1", book + "x",      book + "toolong1",     other + "a1B2c3",
                                         book + "L1nk00", book + "Busy00", "Book.lit.part-a1B2c3"};
  // notes1 has six characters and the right prefix, so only its content marks it as not ours.
  folders_.Write(work + book + "notes1", "my notes");
  folders_.Write(work + book + "x", "");
  folders_.Write(work + book + "toolong1", "");
  folders_.Write(work + other + "a1B2c3", "");
  folders_.Write(work + "Book.lit.part-a1B2c3", "");
  folders_.Write(folders_.root() + "target", "");
  // The link has a fitting name and leads to an empty file, so following it would make it look
  // stale. Both the link and its target must survive.
  std::filesystem::create_symlink(folders_.root() + "target", work + book + "L1nk00");
  // A run still writing holds the lock of its temporary.
  const int busy = open(folders_.Write(work + book + "Busy00", "").c_str(), O_RDONLY);
  // A flock lock belongs to the open file and not to the process, so the compiler finds it taken
  // although it runs in this same process. LOCK_NB makes a failure show at once instead of
  // waiting.
  ASSERT_EQ(flock(busy, LOCK_EX | LOCK_NB), 0);

  Compile(package);
  // Closing releases the lock, so this has to wait until the compiler is done.
  close(busy);
  ASSERT_EQ(log_.kind(), ErrorKind::kNone) << log_.Text();
  // The two stale files are not in this list, so the comparison shows both that they went and that
  // nothing else did.
  std::vector<std::string> expected = kept;
  expected.insert(expected.end(), {"Book.lit", "Book.opf", "page.htm"});
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(FilesIn(work), expected);
  EXPECT_TRUE(lumevra::FileExists(folders_.root() + "target"));
}

TEST_F(CompilerTest, AddsCoverReferencesOnlyForCoversThereAre) {
  folders_.Write(folders_.work() + "page.htm", "<p>x</p>");
  folders_.Write(folders_.work() + "small.jpg", "JPEG");
  const std::vector<std::string> items = {"<item id=\"p\" href=\"page.htm\" media-type=\"text/html\" />",
                                          "<item id=\"s\" href=\"small.jpg\" media-type=\"image/jpeg\" />"};
  // small.jpg is the second item and has the id i0001. A thumbnail with no cover beside it gains a
  // cover reference with the same title and target; a reference to a file that the package does
  // not list is dropped and gains nothing. A package without references gives a single empty tag,
  // one whose reference was dropped an opening and a closing tag.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{}, "<guide/>"},
      {{"<reference type=\"toc\" title=\"T\" href=\"page.htm\" />"},
       "<guide><reference type=\"toc\" title=\"T\" href=\"id:i0000\"/></guide>"},
      {{"<reference type=\"other.ms-thumbimage\" title=\"Small\" href=\"small.jpg\" />"},
       "<guide><reference type=\"other.ms-thumbimage\" title=\"Small\" href=\"id:i0001\"/>"
       "<reference type=\"other.ms-coverimage\" title=\"Small\" href=\"id:i0001\"/></guide>"},
      {{"<reference type=\"other.ms-thumbimage-standard\" title=\"Gone\" href=\"gone.jpg\" />"}, "<guide></guide>"},
  };
  for (const auto& [guide, expected] : cases) {
    Compile(WritePackage(items, {"<itemref idref=\"p\" />"}, guide));
    ASSERT_EQ(log_.kind(), ErrorKind::kNone) << log_.Text();
    const std::string meta =
        DecodeMarkup(testing::ReadLitFile(folders_.work() + "Book.lit").Stream("/meta"), MarkupTables::kPackage);
    EXPECT_THAT(meta, HasSubstr(expected));
  }
}

TEST_F(CompilerTest, AnItemWithAnEmptyHrefIsLeftOutSayingSo) {
  folders_.Write(folders_.work() + "page.htm", "<p>x</p>");
  const std::string package = WritePackage({"<item id=\"p\" href=\"page.htm\" media-type=\"text/html\" />",
                                            "<item id=\"blank\" href=\"\" media-type=\"text/html\" />",
                                            "<item id=\"spaces\" href=\"  \" media-type=\"text/html\" />"},
                                           {"<itemref idref=\"p\" />"});
  // Spaces count as empty too. The message names the item by its id, as there is no file name to
  // show.
  const std::string log = Compile(package);
  EXPECT_THAT(log,
              HasSubstr("Warning: Book.opf, line 25: \"blank\" has an empty href, which names no file; it was left "
                        "out.\r\nWarning: Book.opf, line 26: \"spaces\" has an empty href, which names no file; it "
                        "was left out.\r\n"));
}

TEST_F(CompilerTest, FilesSwappedForLinksPipesOrDevicesWhileCompilingAreNeverRead) {
  const std::string secret = "OUTSIDE-SECRET-BYTES";
  const std::string outside = folders_.Write(folders_.root() + "private/letter.txt", secret);
  folders_.Write(folders_.work() + "ch1.htm", "<p>the page</p>");
  folders_.Write(folders_.work() + "pic.png", "PNG-OF-THE-BOOK");
  const std::string package = WritePackage({"<item id=\"ch1.htm\" href=\"ch1.htm\" media-type=\"text/html\" />",
                                            "<item id=\"pic.png\" href=\"pic.png\" media-type=\"image/png\" />"},
                                           {"<itemref idref=\"ch1.htm\" />"});
  const std::string ebook = folders_.work() + "Book.lit";
  int compiled = 0;
  {
    // While these live they keep putting something else in place of the page and the picture, so a
    // swap can fall between a check the compiler makes and its read. The block ends them before
    // the last checks.
    lumevra::testing::SwappingThread page(folders_.work() + "ch1.htm", outside, 3000);
    lumevra::testing::SwappingThread picture(folders_.work() + "pic.png", outside, 3000);
    // The test on compiled makes sure of one run even if both threads finish first.
    while (!page.Done() || !picture.Done() || compiled == 0) {
      // The plain form stores pictures and text uncompressed: a leak would show.
      Compile(package, EbookForm::kPlain);
      ++compiled;
      // A run may find the page gone and make no ebook, so the result of a single run is not
      // asserted.
      if (std::filesystem::exists(ebook)) {
        ASSERT_THAT(lumevra::ReadFileBytes(ebook), Not(HasSubstr(secret))) << "run " << compiled << "\n" << log_.Text();
      }
    }
  }
  EXPECT_GT(compiled, 0);
  EXPECT_EQ(lumevra::ReadFileBytes(outside), secret);
}

TEST_F(CompilerTest, FatalProblemsMakeNoEbook) {
  folders_.Write(folders_.work() + "page.htm", "<p>x</p>");
  // page.htm is there and listed, but the reading order names just the missing file, so there is
  // no content to make a book from.
  const std::string noContent = folders_.Write(
      folders_.work() + "NoContent.opf", WizardPackage("T",
                                                       {"<item id=\"a\" href=\"gone.htm\" media-type=\"text/html\" />",
                                                        "<item id=\"p\" href=\"page.htm\" media-type=\"text/html\" />"},
                                                       {"<itemref idref=\"a\" />"}, {}));
  const std::string emptySpine =
      folders_.Write(folders_.work() + "EmptySpine.opf",
                     WizardPackage("T", {"<item id=\"p\" href=\"page.htm\" media-type=\"text/html\" />"}, {}, {}));
  const std::string notPackage = folders_.Write(folders_.work() + "Letter.opf", "Dear Jane,\r\nthanks!\r\n");
  // The package is good; it fails because a folder stands at Blocked.lit, where the ebook should
  // go.
  const std::string blocked =
      folders_.Write(folders_.work() + "Blocked.opf",
                     WizardPackage("T", {"<item id=\"p\" href=\"page.htm\" media-type=\"text/html\" />"},
                                   {"<itemref idref=\"p\" />"}, {}));
  // 300 levels go past the limit of 256 that the message names.
  std::string nested;
  for (int level = 0; level < 300; ++level) nested = "<div>" + nested + "</div>";
  const std::string deep =
      folders_.Write(folders_.work() + "Deep.opf",
                     "<package><metadata>" + nested +
                         "</metadata><manifest><item id=\"p\" href=\"page.htm\" "
                         "media-type=\"text/html\" /></manifest><spine><itemref idref=\"p\" /></spine></package>");
  std::filesystem::create_directory(folders_.work() + "Blocked.lit");
  std::filesystem::create_directory(folders_.work() + "Folder.opf");
  // An older ebook at this package's output path shows that a failed run does not touch it.
  folders_.Write(folders_.work() + "NoContent.lit", "OLD");

  const std::pair<std::string, std::string> cases[] = {
      {folders_.work() + "Missing.opf", "[ERROR_PACKAGE]\r\nNo ebook was made. The package file \"" + folders_.work() +
                                            "Missing.opf\" does not exist.\r\n"},
      {folders_.work() + "Folder.opf", "[ERROR_PACKAGE]\r\nNo ebook was made. \"" + folders_.work() +
                                           "Folder.opf\" is not a package file: it is a folder, not a file.\r\n"},
      {notPackage, "[ERROR_PACKAGE]\r\nNo ebook was made. The file \"" + notPackage +
                       "\" is not an OEB package: it holds no <package> element.\r\n"},
      {noContent,
       "[ERROR_NO_CONTENT]\r\nNo ebook was made. None of the documents in the package's reading order could be "
       "read.\r\n1 warning: 1 file left out of the ebook.\r\nWarning: NoContent.opf, line 24: \"gone.htm\" is "
       "listed but is not in the package folder; it was left out.\r\n"},
      {emptySpine,
       "[ERROR_NO_CONTENT]\r\nNo ebook was made. None of the documents in the package's reading order could be "
       "read.\r\n"},
      {deep, "[ERROR_PACKAGE]\r\nNo ebook was made. The package file \"" + deep +
                 "\" is nested too deeply: its elements go more than 256 levels deep, more than it can be read.\r\n"},
      {blocked, "[ERROR_WRITE]\r\nNo ebook was made. The ebook file \"" + folders_.work() +
                    "Blocked.lit\" could not be written: Is a directory.\r\n"},
  };
  // Taken after the last file is set up, so a leftover of any case below shows as a difference.
  const std::vector<std::string> before = FilesIn(folders_.work());
  for (const auto& [package, log] : cases) EXPECT_EQ(Compile(package), log) << package;
  // Nothing was added: no ebook, no temporary file; the old ebook is kept.
  EXPECT_EQ(FilesIn(folders_.work()), before);
  EXPECT_EQ(lumevra::ReadFileBytes(folders_.work() + "NoContent.lit"), "OLD");
}

TEST_F(CompilerTest, ReadsBrokenPagesWithoutStopping) {
  std::string garbage;
  // 7919 is odd, so each run of 256 steps gives every byte value once, and the 4096 bytes hold
  // each value 16 times. The page is the same whenever the test runs.
  for (int i = 0; i < 4096; ++i) garbage.push_back(static_cast<char>((i * 7919) % 256));
  folders_.Write(folders_.work() + "bad.htm", garbage);
  folders_.Write(folders_.work() + "worse.htm", "<html><body><p><b><i>unclosed <table><tr><td>cell</p></div>&&&<<<");
  folders_.Write(folders_.work() + "empty.htm", "");
  const std::string package =
      WritePackage({"<item id=\"a\" href=\"bad.htm\" media-type=\"text/html\" />",
                    "<item id=\"b\" href=\"worse.htm\" media-type=\"text/html\" />",
                    "<item id=\"c\" href=\"empty.htm\" media-type=\"text/html\" />"},
                   {"<itemref idref=\"a\" />", "<itemref idref=\"b\" />", "<itemref idref=\"c\" />"});
  Compile(package);
  EXPECT_EQ(log_.kind(), ErrorKind::kNone) << log_.Text();
  const LitFile lit = testing::ReadLitFile(folders_.work() + "Book.lit");
  // Even the empty page must have a content stream that decodes.
  for (const char* id : {"i0000", "i0001", "i0002"})
    EXPECT_NO_THROW(DecodeMarkup(lit.Stream(std::string("/data/") + id + "/content"), MarkupTables::kHtml)) << id;
  EXPECT_THAT(DecodeMarkup(lit.Stream("/data/i0001/content"), MarkupTables::kHtml), HasSubstr("cell"));
}

TEST_F(CompilerTest, ABigBookSpreadsOverSeveralChunksAndWindows) {
  // 400 pages of about 1.3 KB: several directory chunks in both forms, and
  // four LZX windows in the full form.
  std::vector<std::string> manifest, spine;
  // 400 times 1300 bytes is 520,000 bytes of text before any tags.
  const std::string text(1300, 'x');
  for (int i = 0; i < 400; ++i) {
    const std::string name = "page" + std::to_string(i) + ".htm";
    folders_.Write(folders_.work() + name, "<p>Page " + std::to_string(i) + " " + text + "</p>");
    manifest.push_back("<item id=\"" + name + "\" href=\"" + name + "\" media-type=\"text/html\" />");
    spine.push_back("<itemref idref=\"" + name + "\" />");
  }
  const std::string package = WritePackage(manifest, spine);
  // The second form writes over the ebook of the first, so each must be read back within its own
  // round.
  for (const EbookForm form : {EbookForm::kFull, EbookForm::kPlain}) {
    Compile(package, form);
    ASSERT_EQ(log_.kind(), ErrorKind::kNone) << log_.Text();
    const LitFile lit = testing::ReadLitFile(folders_.work() + "Book.lit");
    const bool full = form == EbookForm::kFull;
    ASSERT_GE(lit.chunks().size(), full ? 5u : 3u);
    EXPECT_EQ(lit.chunks().back().tag, "AOLI");
    if (full) {
      // More than three windows of decoded data means that a fourth was begun.
      EXPECT_GT(lit.DecodedSection(kCompressedSection).size(), 3u * kLzxWindowSize);
    } else {
      // One entry for each of the 400 pages and three others.
      EXPECT_EQ(lit.entries().size(), 403u);
    }
    // The first, a middle and the last page: an error in position that grows along the book would
    // show in the later ones.
    for (const int page : {0, 199, 399}) {
      char stream[32];
      std::snprintf(stream, sizeof stream, "/data/i%04d/content", page);
      EXPECT_THAT(DecodeMarkup(lit.Stream(stream), MarkupTables::kHtml),
                  HasSubstr("Page " + std::to_string(page) + " "))
          << page;
    }
  }
}

}  // namespace
}  // namespace tessarc
