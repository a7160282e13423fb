// Sealing a book (security level 1), the form the platform's own generator
// always writes. The book key, which decrypts the encrypted sections, is
// stored encrypted with a seal key that anyone can derive from two streams
// of the same file: the metadata stream /meta and /DRMStorage/DRMSource.
// Sealing therefore hides nothing; it marks the file as a normal
// publication for readers that expect one.
#pragma once

#include <string>
#include <string_view>

#include "compiler/LitSha1.h"
#include "compiler/lit/LitDes.h"

namespace tessarc {

using BookKey = DesKey;

// The plain text of /DRMStorage/ValidationStream, which lies encrypted with
// the book key in the encrypted section, so that a reader can check the key.
inline constexpr std::string_view kValidationText = "MSReader";

struct SealStreams {
  std::string source;  // /DRMStorage/DRMSource
  std::string sealed;  // /DRMStorage/DRMSealed
};

// The seal key: the LIT SHA-1 digest of "\0\0" + meta and of drmSource, each
// padded with zeros to a multiple of 64 bytes, folded into 8 bytes by XOR.
// `meta` must be the final bytes of /meta.
DesKey SealKey(std::string_view meta, std::string_view drmSource);

// The two streams that seal `bookKey` for the book whose /meta is `meta`.
// DRMSealed is 00, the book key, seven zero bytes, encrypted with the seal
// key.
SealStreams SealBook(std::string_view meta, const BookKey& bookKey);

// Nothing depends on the book key or the package GUID being secret: the
// seal is open to every reader. Both are derived from the book's identifier
// and the digest of its content, so that the same package makes the same
// ebook, and another book gets another key.
BookKey BookKeyFor(std::string_view identifier, const LitSha1Digest& content);
// A GUID in braces and capitals ("{0A1B...}"), marked as version 8: made
// by rule of this program.
std::string PackageGuidFor(std::string_view identifier, const LitSha1Digest& content);

}  // namespace tessarc
