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

// The lines of the wizard's package around the given manifest, spine and
// guide lines; every line ends with CR LF.
std::string WizardPackage(const std::string& title, const std::vector<std::string>& manifest,
                          const std::vector<std::string>& spine, const std::vector<std::string>& guide);

}  // namespace tessarc::testing
