#include "compiler/lit/Sealing.h"

#include "compiler/LitSha1.h"

namespace tessarc {

namespace {

// Any text will do; readers only hash it.
constexpr std::string_view kSourceText = "Tessarc";

void AppendPaddedTo64(std::string& out, std::string_view bytes) {
  out.append(bytes);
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

}  // namespace

DesKey SealKey(std::string_view meta, std::string_view drmSource) {
  std::string hashed(2, '\0');
  AppendPaddedTo64(hashed, meta);
  AppendPaddedTo64(hashed, drmSource);
  const LitSha1Digest digest = LitSha1(hashed);
  DesKey key{};
  for (size_t i = 0; i < digest.size(); ++i) key[i % key.size()] ^= digest[i];
  return key;
}

SealStreams SealBook(std::string_view meta, const BookKey& bookKey) {
  SealStreams streams;
  streams.source = Utf16Terminated(kSourceText);
  std::string plain(1, '\0');
  plain.append(bookKey.begin(), bookKey.end());
  plain.append(7, '\0');
  streams.sealed = LitDes(SealKey(meta, streams.source)).Encrypt(plain);
  return streams;
}

}  // namespace tessarc
