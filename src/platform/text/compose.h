// Unicode text composed (NFC) before it becomes Windows-1250 text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/text.h"

namespace text {

// Unicode text handed over a character at a time, as Windows-1250 text: each letter is first
// composed with the combining marks after it (Unicode NFC: "e" U+0301 becomes "é", "o" U+030B
// "ő"), then taken by DecodedText::AppendCharacter. Only characters from U+0300 on take part in
// composing, so text without them costs no more than the mapping.
//
// A run of combining marks is composed in pieces of at most kMostMarksComposed marks, as Unicode's
// stream-safe text format cuts one: the letter with the first marks, then each further piece on its
// own. No real text holds such a run, and the work per character stays bounded, so that a line of
// a great many marks is read in time linear in its length.
class ComposingDecoder {
 public:
  static constexpr std::size_t kMostMarksComposed = 30;

  void Character(char32_t code_point);
  // Characters below U+0080, one byte each.
  void AsciiCharacters(std::string_view ascii);
  // A byte taken as the Windows-1250 letter it is (DecodedText::AppendRawByte, noted as `kind`);
  // nothing before it composes with anything after it.
  void RawByte(unsigned char byte, Substitution::Kind kind = Substitution::Kind::kRawByte);
  // UTF-8 text: each well-formed sequence as its character, a byte that starts none as RawByte
  // (the bytes after it may start sequences of their own).
  void Utf8Text(std::string_view utf8);
  // The text so far; the decoder is left empty.
  DecodedText Take();
  void Reserve(std::size_t bytes) { decoded_.text.reserve(bytes); }

 private:
  // The waiting characters composed (with the last letter taken, when there is one) and taken.
  void Flush();

  DecodedText decoded_;
  // The last character taken is below U+0300 (`letter_`): characters after it may compose with
  // it. The sizes of the decoded text before it was taken.
  bool letter_taken_ = false;
  char32_t letter_ = 0;
  std::size_t text_before_ = 0;
  std::size_t substitutions_before_ = 0;
  // The characters from U+0300 on since, waiting to be composed, and how many combining marks
  // (characters of a non-zero combining class) stand at their end.
  std::u32string waiting_;
  std::size_t marks_at_end_ = 0;
  // Scratch room of the composition.
  std::string utf8_;
  std::vector<std::int32_t> composed_;
};

}  // namespace text
