/*
 * Checks that a document in any of six encodings passes through EncodedScanner with nothing
 * changed but the euro amounts added, and that encodings are detected and named. Converted builds
 * the scanner, feeds it the bytes in pieces and finishes it, gathering everything in one string.
 * The tests that use it compare whole outputs for several piece sizes, since a cut may fall inside
 * a character, a mark or an amount.
 */
#include "documents/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

#include "core/currency_conversion.h"
#include "documents/encoded_scanner.h"
#include "documents/text_scanner.h"

namespace monvirta {
namespace {

// The document through an EncodedScanner around a --text scanner, fed in pieces.
std::string Converted(std::string_view bytes, std::optional<Encoding> forced, size_t piece) {
  // Static, so it is built once, outlives each scanner made here and can be used in the lambda
  // without a capture.
  static const CurrencyConversion conversion(kPeseta, kEuro, std::nullopt);
  EncodedScanner scanner(forced, [](Encoding, std::string_view) {
    return std::make_unique<TextScanner>(conversion, SpanishNumberForm(), false);
  });
  std::string out;
  // substr shortens the last piece to what is left. `piece` must not be zero, or the loop would
  // never end.
  for (size_t at = 0; at < bytes.size(); at += piece) scanner.Feed(bytes.substr(at, piece), out);
  // Needed after the last Feed: the document may end in half a character or in an amount that more
  // text could still have extended.
  scanner.Finish(out);
  return out;
}

TEST(TextEncoding, EveryByteSequenceComesBackAsItWas) {
  std::string every_byte;
  // The counter is an int because an unsigned char would wrap before reaching 256.
  for (int b = 0; b < 256; ++b) every_byte += static_cast<char>(b);
  // A lone high and a lone low surrogate, a pair, and an odd last byte.
  const std::string utf16 = std::string("A\0\x00\xD8" "B\0\x00\xDC\x3D\xD8\x00\xDE\x7F", 13);
  for (const Encoding encoding :
       {Encoding::kUtf8, Encoding::kUtf16Le, Encoding::kUtf16Be, Encoding::kWindows1252,
        Encoding::kIso8859_1, Encoding::kIso8859_15}) {
    // Both texts run under every encoding, including those where they are malformed: the bytes
    // from 80 up aren't valid UTF-8 in this order, and 13 bytes leave half a UTF-16 unit.
    for (const std::string& bytes : {every_byte, utf16}) {
      for (const size_t piece : {size_t{1}, size_t{3}, bytes.size()}) {
        SCOPED_TRACE(std::string(EncodingName(encoding)) + " in pieces of " +
                     std::to_string(piece));
        EXPECT_EQ(Converted(bytes, encoding, piece), bytes);
      }
    }
  }
}

TEST(TextEncoding, TheAddedAmountIsWrittenInTheDocumentsEncoding) {
  struct Case {
    std::string in;
    std::string out;
  };
  // The UTF-16 strings carry explicit lengths because they contain zero bytes: 2 for the mark and
  // 12 for "5 ptas" make 14, and " (0,03 €)" adds 18 to make 32. The amount is 5 / 166.386 =
  // 0.030…
  const Case cases[] = {
      // Windows-1252: "ñ" and "€" one byte each.
      {"Se\xF1" "al 1.000 ptas", "Se\xF1" "al 1.000 ptas (6,01 \x80)"},
      // UTF-8 with its mark.
      {"\xEF\xBB\xBF" "1.000 ptas", "\xEF\xBB\xBF" "1.000 ptas (6,01 \xE2\x82\xAC)"},
      // UTF-16LE with its mark, "€" cut between two pieces when fed byte by byte.
      {std::string("\xFF\xFE" "5\0 \0p\0t\0a\0s\0", 14),
       std::string("\xFF\xFE" "5\0 \0p\0t\0a\0s\0 \0(\0" "0\0,\0" "0\0" "3\0 \0\xAC\x20)\0", 32)},
      {std::string("\xFE\xFF\0" "5\0 \0p\0t\0a\0s", 14),
       std::string("\xFE\xFF\0" "5\0 \0p\0t\0a\0s\0 \0(\0" "0\0,\0" "0\0" "3\0 \x20\xAC\0)", 32)},
  };
  for (const Case& c : cases) {
    // No encoding is forced, so it must be detected even when the first piece is a single byte.
    for (const size_t piece : {size_t{1}, c.in.size()}) {
      EXPECT_EQ(Converted(c.in, std::nullopt, piece), c.out) << c.in;
    }
  }
}

TEST(TextEncoding, DetectionAndNames) {
  struct Case {
    std::string_view head;
    // Whether the head is the whole document or only a sample of its start.
    bool ended;
    Encoding encoding;
    // Length in bytes of the byte order mark, 0 without one.
    size_t mark;
  };
  for (const Case& c : {
           Case{"\xEF\xBB\xBFImporte", true, Encoding::kUtf8, 3},
           Case{"\xFF\xFEI\0", true, Encoding::kUtf16Le, 2},
           Case{"\xFE\xFF\0I", true, Encoding::kUtf16Be, 2},
           Case{"Pag\xC3\xB3", true, Encoding::kUtf8, 0},
           Case{"Pag\xF3", true, Encoding::kWindows1252, 0},
           // A character cut where the sample ends, not where the document does.
           Case{"Pag\xC3", false, Encoding::kUtf8, 0},
           Case{"Pag\xC3", true, Encoding::kWindows1252, 0},
       }) {
    // The byte F3 could open a four-byte UTF-8 character, but the document ends there, so
    // "Pag\xF3" is taken as Windows-1252.
    const DetectedEncoding detected = DetectEncoding(c.head, c.ended);
    EXPECT_EQ(detected.encoding, c.encoding) << c.head;
    EXPECT_EQ(detected.mark, c.mark) << c.head;
  }
  EXPECT_EQ(EncodingNamed("WINDOWS-1252"), Encoding::kWindows1252);
  EXPECT_EQ(EncodingNamed("utf-16le"), Encoding::kUtf16Le);
  EXPECT_EQ(EncodingNamed("ebcdic"), std::nullopt);
  // The text to test is given in UTF-8. ISO 8859-15 has the euro sign and ISO 8859-1 doesn't.
  EXPECT_FALSE(CanEncode(Encoding::kIso8859_1, "\xE2\x82\xAC"));
  EXPECT_TRUE(CanEncode(Encoding::kIso8859_15, "\xE2\x82\xAC"));
}

}  // namespace
}  // namespace monvirta
