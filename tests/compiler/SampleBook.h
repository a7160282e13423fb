// A small book in the shape the wizard hands to the compiler: a toc page,
// two chapters with an anchor link between them, a text file declared as
// HTML, a style sheet, a PNG, a GIF and both cover JPEGs. Every document
// holds a marker ("MARKER-TOC", "MARKER-CH1", ...) to find it again.
#pragma once

#include <string>
#include <vector>

namespace tessarc::testing {

struct SampleBook {
  // Writes the book into `folder` (ends in "/"); returns the package path.
  static std::string Write(const std::string& folder);

  static constexpr const char* kPackageName = "Emma.opf";
  // The title as the package holds it, and as UTF-8 text.
  static constexpr const char* kTitle = "Caf\xC3\xA9 & Cr\xC3\xA8me";
  static constexpr const char* kAuthor = "Jane Austen";
  static constexpr const char* kPublisher = "Jane Austen";
  static const std::vector<std::string>& Markers();
};

// Two pages with inline SVG pictures: "svg.htm" holds twice a red
// rectangle titled "A red square" (40 x 30 pixels, its gradient's id
// given twice), in a list a picture that links to the other page, shows
// the book's "pic.png" and holds a script, a picture with an attribute of
// SVG 2 (paint-order), and a symbol defined in one picture and used in the
// next; "more.htm" the red rectangle again. Returns the package path.
struct InlineSvgBook {
  static std::string Write(const std::string& folder);
  static constexpr const char* kRedSquare =
      "<svg width=\"40\" height=\"30\" viewBox=\"0 0 4 3\"><title>A red square</title>"
      "<linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"red\"/></linearGradient>"
      "<rect width=\"4\" height=\"3\" fill=\"url(#g)\"/></svg>";
};

// The Debian New Maintainers' Guide in English (Debian package maint-guide,
// which scripts/setup installs) as a real book: its pages, style sheet and
// pictures copied into `folder` and listed in `folder` + "Guide.opf", the
// pages in the reading order of their links to the next page.
struct MaintGuideBook {
  static bool Installed();
  // Returns the package's path; `pages` is how many pages the spine lists.
  static std::string Write(const std::string& folder, size_t& pages);
};

// The lines of the wizard's package around the given manifest, spine and
// guide lines; every line ends with CR LF.
std::string WizardPackage(const std::string& title, const std::vector<std::string>& manifest,
                          const std::vector<std::string>& spine, const std::vector<std::string>& guide);

}  // namespace tessarc::testing
