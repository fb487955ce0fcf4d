/*
 * Turns a document's bytes into UTF-8 and back through two tables, one for the 0x80 to 0x9F range
 * of Windows-1252 and one for the places where ISO-8859-15 departs from ISO-8859-1. Detection
 * looks for a byte order mark first, then for well-formed UTF-8, and falls back to Windows-1252.
 * TextDecoder and TextEncoder keep an unfinished character between calls, so pieces must be given
 * in document order and Finish called after the last. Neither class removes a byte order mark:
 * MarkLength reports it, and a mark given to the decoder is decoded like other characters.
 */
#include "documents/text_encoding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace monvirta {
namespace {

// Windows-1252's characters from 0x80 to 0x9F; its five undefined bytes read as the C1
// control of the same number, so that they come back as they were.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Where ISO-8859-15 differs from ISO-8859-1.
struct Replaced {
  unsigned char byte;
  char16_t character;
};
// Every character here lies above 0xFF, so none can be mistaken for one of the replaced bytes when
// SingleByte tests both columns in one pass.
constexpr std::array<Replaced, 8> kLatin9 = {{{0xA4, 0x20AC},
                                              {0xA6, 0x0160},
                                              {0xA8, 0x0161},
                                              {0xB4, 0x017D},
                                              {0xB8, 0x017E},
                                              {0xBC, 0x0152},
                                              {0xBD, 0x0153},
                                              {0xBE, 0x0178}}};

struct Named {
  Encoding encoding;
  std::string_view name;   // as shown
  std::string_view alias;  // also accepted, beside the name in any case
};
// Read in both directions, by EncodingName and EncodingNamed: an encoding without a row has an
// empty name and cannot be chosen by name.
constexpr std::array<Named, 6> kNames = {{
    {Encoding::kUtf8, "UTF-8", "utf8"},
    {Encoding::kUtf16Le, "UTF-16LE", "utf-16-le"},
    {Encoding::kUtf16Be, "UTF-16BE", "utf-16-be"},
    {Encoding::kWindows1252, "Windows-1252", "cp1252"},
    {Encoding::kIso8859_1, "ISO-8859-1", "latin1"},
    {Encoding::kIso8859_15, "ISO-8859-15", "latin9"},
}};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters of `b` as `a` has.
  // Both sides are lowered, as the table's own names hold capitals; only ASCII letters change.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
           return lower(x) == lower(y);
         });
}

// The length of the UTF-8 sequence a lead byte starts, 0 for a byte no sequence starts.
size_t SequenceLength(unsigned char lead) {
  // 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only start overlong forms of ASCII,
  // and 0xF5 upwards would pass U+10FFFF.
  return lead < 0x80                   ? 1
         : lead >= 0xC2 && lead <= 0xDF ? 2
         : lead >= 0xE0 && lead <= 0xEF ? 3
         : lead >= 0xF0 && lead <= 0xF4 ? 4
                                        : 0;
}

// Where the well-formed UTF-8 at the start of `bytes` ends; a sequence cut by the end is
// not well formed.
size_t WellFormedUtf8(std::string_view bytes) {
  size_t at = 0;
  while (at < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    const size_t length = SequenceLength(lead);
    // This test comes before any later byte is read, so the reads below stay inside `bytes`.
    if (length == 0 || at + length > bytes.size()) return at;
    if (length > 1) {
      const auto second = static_cast<unsigned char>(bytes[at + 1]);
      // The second byte's range excludes overlong forms, surrogates and code points past
      // U+10FFFF.
      const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
      // ED A0 80, which would be U+D800, stops here, although AppendUtf8 can write it and
      // ReadCharacter reads it back.
      const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
      if (second < low || second > high) return at;
      for (size_t i = 2; i < length; ++i) {
        if ((static_cast<unsigned char>(bytes[at + i]) & 0xC0) != 0x80) return at;
      }
    }
    at += length;
  }
  return at;
}

// Surrogates are not refused: the decoder relies on this to keep one without its pair, 0xD83D
// becoming ED A0 BD. An ordinary case is U+20AC, which becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

char32_t SingleByteCharacter(Encoding encoding, unsigned char byte) {
  if (byte < 0x80) return byte;
  // Byte 0x80 takes entry 0, U+20AC; in the two ISO encodings the same byte falls through and
  // stays U+0080.
  if (encoding == Encoding::kWindows1252 && byte < 0xA0) return kWindows1252High[byte - 0x80];
  if (encoding == Encoding::kIso8859_15) {
    for (const Replaced& replaced : kLatin9) {
      if (replaced.byte == byte) return replaced.character;
    }
  }
  return byte;
}

// The byte that writes `c` in a single-byte encoding, or nullopt where it has none.
std::optional<unsigned char> SingleByte(Encoding encoding, char32_t c) {
  if (c < 0x80) return static_cast<unsigned char>(c);
  if (encoding == Encoding::kWindows1252) {
    // From 0xA0 up the byte and the character have the same number. U+0080 to U+009F must go
    // through the table instead: U+0081 is found there, but U+0080 is not, since byte 0x80 means
    // U+20AC.
    if (c >= 0xA0 && c <= 0xFF) return static_cast<unsigned char>(c);
    for (size_t i = 0; i < kWindows1252High.size(); ++i) {
      if (kWindows1252High[i] == c) return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
  }
  if (encoding == Encoding::kIso8859_15) {
    for (const Replaced& replaced : kLatin9) {
      if (replaced.character == c) return replaced.byte;
      // U+00A4 has no byte in ISO-8859-15, because 0xA4 is taken by U+20AC; without this line it
      // would be written as 0xA4 and read back as another character.
      if (replaced.byte == c) return std::nullopt;
    }
  }
  if (c <= 0xFF) return static_cast<unsigned char>(c);
  return std::nullopt;
}

bool IsSingleByte(Encoding encoding) {
  // Defined by exclusion: an encoding added to the enum counts as single-byte until it is named
  // here.
  return encoding != Encoding::kUtf8 && encoding != Encoding::kUtf16Le &&
         encoding != Encoding::kUtf16Be;
}

// The character at the start of the UTF-8 `text` (surrogates accepted, as the decoder
// writes them) and its length; length 0 where the text ends inside it, and the lead byte
// alone, length 1, where the sequence is broken.
struct Read {
  char32_t c;
  size_t length;
  bool broken;
};
// `text` must not be empty, as its first byte is read at once.
Read ReadCharacter(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {lead, 1, false};
  const size_t length = lead >= 0xC0 && lead <= 0xDF   ? 2
                        : lead >= 0xE0 && lead <= 0xEF ? 3
                        : lead >= 0xF0 && lead <= 0xF7 ? 4
                                                       : 0;
  if (length == 0) return {lead, 1, true};
  // Keeps the lead byte's payload bits: for length 3 the mask is 0x7F >> 3 = 0x0F, so E2 gives 2.
  char32_t c = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    // Bytes are checked in order, so E2 82 at the end of the text is cut, while E2 41 is already
    // broken.
    if (i >= text.size()) return {0, 0, false};
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return {lead, 1, true};
    c = (c << 6) | (next & 0x3F);
  }
  return {c, length, false};
}

void PutUnit(char16_t unit, bool little_endian, std::string& out) {
  const char low = static_cast<char>(unit & 0xFF);
  const char high = static_cast<char>(unit >> 8);
  if (little_endian) {
    out += low;
    out += high;
  } else {
    out += high;
    out += low;
  }
}

}  // namespace

std::string_view EncodingName(Encoding encoding) {
  for (const Named& named : kNames) {
    if (named.encoding == encoding) return named.name;
  }
  return {};
}

std::optional<Encoding> EncodingNamed(std::string_view name) {
  for (const Named& named : kNames) {
    if (SameIgnoringCase(name, named.name) || SameIgnoringCase(name, named.alias))
      return named.encoding;
  }
  return std::nullopt;
}

// Only the mark of the encoding asked for counts: FF FE gives 2 for UTF-16LE and 0 for UTF-16BE. A
// `head` shorter than the mark gives 0.
size_t MarkLength(Encoding encoding, std::string_view head) {
  switch (encoding) {
    case Encoding::kUtf8:
      return head.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    case Encoding::kUtf16Le:
      return head.starts_with("\xFF\xFE") ? 2 : 0;
    case Encoding::kUtf16Be:
      return head.starts_with("\xFE\xFF") ? 2 : 0;
    default:
      return 0;
  }
}

DetectedEncoding DetectEncoding(std::string_view head, bool ended) {
  // No mark is the start of another, so the order of the three does not matter. UTF-16 is
  // recognised by its mark alone.
  for (const Encoding marked : {Encoding::kUtf8, Encoding::kUtf16Le, Encoding::kUtf16Be}) {
    if (const size_t mark = MarkLength(marked, head); mark > 0) return {marked, mark};
  }
  const size_t well_formed = WellFormedUtf8(head);
  // A sequence cut where the sample ends may go on after it.
  const std::string_view rest = head.substr(well_formed);
  const bool cut = !ended && !rest.empty() && rest.size() < SequenceLength(rest[0]) &&
                   WellFormedUtf8(std::string(rest) + "\x80\x80\x80") > 0;
  return {well_formed == head.size() || cut ? Encoding::kUtf8 : Encoding::kWindows1252, 0};
}

bool CanEncode(Encoding encoding, std::string_view text) {
  // The Unicode encodings return true without a look at `text`, even where it is malformed.
  if (!IsSingleByte(encoding)) return true;
  for (size_t at = 0; at < text.size();) {
    const Read read = ReadCharacter(text.substr(at));
    // A cut or broken sequence counts as not encodable. So does a character for which TextEncoder
    // would write "?".
    if (read.length == 0 || read.broken || !SingleByte(encoding, read.c)) return false;
    at += read.length;
  }
  return true;
}

bool IsUtf8Text(std::string_view bytes) {
  // WellFormedUtf8 accepts NUL as a one-byte character, hence the separate search. Empty input is
  // text.
  return bytes.find('\0') == std::string_view::npos && WellFormedUtf8(bytes) == bytes.size();
}

void TextDecoder::Decode(std::string_view bytes, std::string& utf8) {
  if (encoding_ == Encoding::kUtf8) {
    // Copied unchecked, so malformed bytes also come back as they were.
    utf8 += bytes;
    return;
  }
  if (IsSingleByte(encoding_)) {
    for (const char byte : bytes) {
      AppendUtf8(utf8, SingleByteCharacter(encoding_, static_cast<unsigned char>(byte)));
    }
    return;
  }
  const bool little_endian = encoding_ == Encoding::kUtf16Le;
  for (const char byte : bytes) {
    held_ += byte;
    // At most one byte waits here between calls, the first half of a unit whose second half comes
    // in the next piece.
    if (held_.size() < 2) continue;
    const auto first = static_cast<unsigned char>(held_[0]);
    const auto second = static_cast<unsigned char>(held_[1]);
    held_.clear();
    const char16_t unit = little_endian ? char16_t(first | (second << 8))
                                        : char16_t((first << 8) | second);
    if (high_surrogate_ != 0) {
      if (unit >= 0xDC00 && unit <= 0xDFFF) {
        // D83D then DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
        AppendUtf8(utf8, 0x10000 + ((char32_t(high_surrogate_) - 0xD800) << 10) + (unit - 0xDC00));
        high_surrogate_ = 0;
        continue;
      }
      // The held surrogate got no partner, so it is written alone before `unit`, which is then
      // handled afresh: it may itself be a high surrogate. A low surrogate on its own takes the
      // ordinary path below.
      AppendUtf8(utf8, high_surrogate_);
      high_surrogate_ = 0;
    }
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      high_surrogate_ = unit;
    } else {
      AppendUtf8(utf8, unit);
    }
  }
}

std::string TextDecoder::Finish(std::string& utf8) {
  if (high_surrogate_ != 0) AppendUtf8(utf8, high_surrogate_);
  high_surrogate_ = 0;
  // The exchange also empties `held_`. For the encodings that are not UTF-16 the result is empty,
  // as they never hold a byte.
  return std::exchange(held_, {});
}

void TextEncoder::Put(char32_t c, std::string& bytes) const {
  switch (encoding_) {
    case Encoding::kUtf8:
      AppendUtf8(bytes, c);
      return;
    case Encoding::kUtf16Le:
    case Encoding::kUtf16Be:
      // The reverse of the decoder's sum: U+1F600 less 0x10000 is 0xF600, whose upper bits give
      // D83D and lower ten bits DE00. A lone surrogate is below 0x10000 and goes out as one unit.
      if (c >= 0x10000) {
        PutUnit(char16_t(0xD800 + ((c - 0x10000) >> 10)), encoding_ == Encoding::kUtf16Le, bytes);
        PutUnit(char16_t(0xDC00 + ((c - 0x10000) & 0x3FF)), encoding_ == Encoding::kUtf16Le,
                bytes);
      } else {
        PutUnit(char16_t(c), encoding_ == Encoding::kUtf16Le, bytes);
      }
      return;
    default:
      bytes += static_cast<char>(SingleByte(encoding_, c).value_or('?'));
  }
}

void TextEncoder::Encode(std::string_view utf8, std::string& bytes) {
  if (encoding_ == Encoding::kUtf8) {
    bytes += utf8;
    return;
  }
  std::string joined;
  if (!held_.empty()) {
    // The held bytes go in front of the new piece so that the character is read whole. `utf8` then
    // views `joined`, which therefore has to live until the end of the call.
    joined = std::exchange(held_, {});
    joined += utf8;
    utf8 = joined;
  }
  size_t at = 0;
  while (at < utf8.size()) {
    const Read read = ReadCharacter(utf8.substr(at));
    if (read.length == 0) {
      // At most three bytes are held, since a four-byte sequence is the longest ReadCharacter
      // reads.
      held_.assign(utf8.substr(at));
      return;
    }
    if (read.broken) {
      // No decoded text holds one; a single-byte encoding keeps the byte as it is.
      if (IsSingleByte(encoding_)) {
        bytes += utf8[at];
      } else {
        // UTF-16 has no place for a stray byte, so it becomes the unit of the same number: 0xF3 is
        // written as U+00F3.
        Put(static_cast<unsigned char>(utf8[at]), bytes);
      }
    } else {
      Put(read.c, bytes);
    }
    at += read.length;
  }
}

void TextEncoder::Finish(std::string& bytes) {
  const std::string held = std::exchange(held_, {});
  // What is left is a character that never got its last bytes; each byte is written as Encode
  // writes a broken one. For UTF-8 nothing is ever held, so nothing is added.
  for (const char byte : held) {
    if (IsSingleByte(encoding_)) {
      bytes += byte;
    } else {
      Put(static_cast<unsigned char>(byte), bytes);
    }
  }
}

}  // namespace monvirta
