// How a document's bytes are read as text and written back: the encodings of the files
// people kept (UTF-8, UTF-16 with its byte order mark, Windows-1252 and the two Latin
// alphabets), each decoded to UTF-8 for the scanners and encoded back afterwards.
//
// Decoding then encoding gives back every byte sequence exactly, whatever it holds:
// Windows-1252's undefined bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) read as the C1 control of
// the same number, a UTF-16 surrogate without its pair as the three bytes UTF-8 would give
// it (as WTF-8 does), and an odd last byte of UTF-16 is kept aside by the caller.
// "Pag\xF3 1.000 ptas." in Windows-1252 → "Pagó 1.000 ptas." → "Pag\xF3 1.000 ptas."
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace monvirta {

enum class Encoding { kUtf8, kUtf16Le, kUtf16Be, kWindows1252, kIso8859_1, kIso8859_15 };

// How the encoding is named to the user and on the command line: "Windows-1252".
std::string_view EncodingName(Encoding encoding);

// The encoding a name given by the user means, in any case: "utf-8", "UTF-16LE",
// "windows-1252", "iso-8859-15"; nullopt for any other name.
std::optional<Encoding> EncodingNamed(std::string_view name);

// The encoding is decided on this much of the start of a document.
inline constexpr size_t kEncodingSample = 64 * 1024;

struct DetectedEncoding {
  Encoding encoding;
  size_t mark;  // the length of the byte order mark it starts with, 0 where none
};

// A UTF-8 or UTF-16 byte order mark names the encoding; else a sample that is valid UTF-8
// is UTF-8; else the text is Windows-1252, which Windows wrote and which holds Latin-1.
// `head` is the document's start (kEncodingSample bytes, or all of it where `ended`): a
// sequence cut at its end does not count against UTF-8 unless the document ends there.
// "\xEF\xBB\xBFImporte" → UTF-8, mark 3; "Pag\xF3" → Windows-1252, mark 0
DetectedEncoding DetectEncoding(std::string_view head, bool ended);

// The length of `encoding`'s own byte order mark at the start of `head`, 0 where none is.
size_t MarkLength(Encoding encoding, std::string_view head);

// Whether every character of the UTF-8 `text` exists in `encoding`: "€" does not in
// ISO-8859-1.
bool CanEncode(Encoding encoding, std::string_view text);

// Well-formed UTF-8 without NUL bytes, which no text holds.
// "Pagó 1.000 ptas." → true; "Pag\xF3 1.000 ptas." (Latin-1) → false
bool IsUtf8Text(std::string_view bytes);

// Bytes of `encoding` to UTF-8, in pieces of any size: a character cut between two pieces
// is held until the next one.
class TextDecoder {
 public:
  explicit TextDecoder(Encoding encoding) : encoding_(encoding) {}

  void Decode(std::string_view bytes, std::string& utf8);
  // The document has ended: a high surrogate still held is written as it stands; an odd
  // last byte of UTF-16, which is no character, is returned to be written back as it was.
  std::string Finish(std::string& utf8);

 private:
  Encoding encoding_;
  std::string held_;  // the start of a character not yet whole
  char16_t high_surrogate_ = 0;
};

// UTF-8 to bytes of `encoding`, in pieces of any size, the reverse of TextDecoder. A
// character the encoding lacks (which no decoded text holds) is written as "?".
class TextEncoder {
 public:
  explicit TextEncoder(Encoding encoding) : encoding_(encoding) {}

  void Encode(std::string_view utf8, std::string& bytes);
  void Finish(std::string& bytes);

 private:
  void Put(char32_t c, std::string& bytes) const;

  Encoding encoding_;
  std::string held_;
};

}  // namespace monvirta
