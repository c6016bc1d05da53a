/*
 * Turns arbitrary bytes into text for a log line. printableText walks the input once and asks
 * validSequence at each position how many bytes can be copied as they are. An answer of 0 makes it
 * escape a single byte and try again at the next one, so each step advances.
 */
#include "platform/support/printable.h"

namespace plat {

namespace {

// The length of the valid UTF-8 sequence at text[i] that is not a control character, or 0.
size_t validSequence(std::string_view text, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  // A backslash counts as unprintable so that a literal \x in the input cannot be mistaken for an
  // escape.
  if (lead >= 0x20 && lead < 0x7F) return lead == '\\' ? 0 : 1;
  size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    if (lead == 0xC2) low = 0xA0;  // C2 80 .. C2 9F are the C1 controls
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  // Only the second byte has a narrowed range; later ones take the full 80 .. BF.
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (size_t k = 2; k < length; ++k) {
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  }
  return length;
}

}  // namespace

std::string printableText(std::string_view text, size_t longest) {
  static const char kHex[] = "0123456789abcdef";
  const bool cut = text.size() > longest;
  // The cut counts input bytes and may split a sequence: C3 A9 cut after one byte is shown as
  // \xc3.
  if (cut) text = text.substr(0, longest);
  std::string out;
  out.reserve(text.size() + 3);
  for (size_t i = 0; i < text.size();) {
    const size_t length = validSequence(text, i);
    if (length > 0) {
      out.append(text.substr(i, length));
      i += length;
    } else {
      const auto c = static_cast<unsigned char>(text[i]);
      out += "\\x";
      // High half first: byte 1B gives 1, then b.
      out += kHex[c >> 4];
      out += kHex[c & 15];
      ++i;
    }
  }
  if (cut) out += "...";
  return out;
}

}  // namespace plat
