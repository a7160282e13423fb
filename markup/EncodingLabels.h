// The names pages give their character encodings ("labels") and the
// encodings they stand for, as web browsers read them: "latin1" and
// "iso-8859-1" are windows-1252, "gb2312" is GBK, "ks_c_5601-1987" is
// EUC-KR (windows-949), "shift_jis" is windows-31j. One table holds every
// label; nothing else in the compiler names encodings.
#pragma once

#include <string_view>

namespace tessarc {

struct Encoding {
  std::string_view name;  // the encoding's standard name ("Shift_JIS")
  // The glibc converter that decodes it as browsers do; empty for the
  // encodings decoded by our own code (UTF-8, windows-1252,
  // x-user-defined, replacement).
  std::string_view converter;
  // False for the encodings in which ASCII bytes do not stand for ASCII
  // characters (UTF-16) or stand for nothing (replacement).
  bool keepsAscii = true;
};

// The encoding a label names, ignoring ASCII case and the white space
// around it; null for a label browsers do not know.
const Encoding* EncodingForLabel(std::string_view label);

// The encodings decoded by our own code.
const Encoding& Utf8Encoding();
const Encoding& Windows1252Encoding();

}  // namespace tessarc
