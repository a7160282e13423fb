/*
 * Derives a book's key and package GUID from its identifier and content digest, and seals the key.
 * The derivations use no random input, so the same book gives the same values each time. SealBook
 * encrypts the book key under a key that SealKey computes from the metadata and the source stream,
 * so the metadata must be final before it is called.
 */
#include "compiler/lit/Sealing.h"

#include <algorithm>
#include <cstdio>

#include "compiler/LitSha1.h"

namespace tessarc {

namespace {

// Any text will do; readers only hash it.
constexpr std::string_view kSourceText = "Tessarc";

void AppendPaddedTo64(std::string& out, std::string_view bytes) {
  out.append(bytes);
  // Pads the whole buffer, not just the new part: with two bytes in front, 100 bytes of meta reach
  // 102 and are filled to 128.
  out.resize((out.size() + 63) / 64 * 64, '\0');
}

// UTF-16LE with a terminating U+0000; the text is ASCII.
std::string Utf16Terminated(std::string_view ascii) {
  std::string out;
  for (char c : ascii) {
    out.push_back(c);
    out.push_back('\0');
  }
  out.append(2, '\0');
  return out;
}

// The digest of what names one book, salted by what it is for.
LitSha1Digest BookDigest(std::string_view purpose, std::string_view identifier, const LitSha1Digest& content) {
  std::string basis(purpose);
  basis.push_back('\0');
  basis.append(identifier);
  basis.push_back('\0');
  basis.append(content.begin(), content.end());
  return LitSha1(basis);
}

}  // namespace

BookKey BookKeyFor(std::string_view identifier, const LitSha1Digest& content) {
  const LitSha1Digest digest = BookDigest("book key", identifier, content);
  BookKey key;
  std::copy_n(digest.begin(), key.size(), key.begin());
  return key;
}

std::string PackageGuidFor(std::string_view identifier, const LitSha1Digest& content) {
  const LitSha1Digest digest = BookDigest("package guid", identifier, content);
  uint8_t b[16];
  std::copy_n(digest.begin(), 16, b);
  b[6] = static_cast<uint8_t>((b[6] & 0x0F) | 0x80);  // version 8: by this program's rule
  b[8] = static_cast<uint8_t>((b[8] & 0x3F) | 0x80);  // the standard variant
  // The text takes 38 characters and a terminator.
  char text[40];
  std::snprintf(text, sizeof text, "{%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X}", b[0], b[1],
                b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
  return text;
}

DesKey SealKey(std::string_view meta, std::string_view drmSource) {
  std::string hashed(2, '\0');
  AppendPaddedTo64(hashed, meta);
  AppendPaddedTo64(hashed, drmSource);
  const LitSha1Digest digest = LitSha1(hashed);
  DesKey key{};
  // Folds the longer digest into the key: bytes 0 and 8, for instance, are both XORed into key
  // byte 0.
  for (size_t i = 0; i < digest.size(); ++i) key[i % key.size()] ^= digest[i];
  return key;
}

SealStreams SealBook(std::string_view meta, const BookKey& bookKey) {
  SealStreams streams;
  streams.source = Utf16Terminated(kSourceText);
  std::string plain(1, '\0');
  plain.append(bookKey.begin(), bookKey.end());
  // One byte before and seven after bring an 8-byte key to 16, the whole blocks that Encrypt
  // demands.
  plain.append(7, '\0');
  streams.sealed = LitDes(SealKey(meta, streams.source)).Encrypt(plain);
  return streams;
}

}  // namespace tessarc
