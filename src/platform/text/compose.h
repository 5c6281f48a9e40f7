// Unicode text composed (NFC) before it becomes Windows-1250 text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/text/text.h"

namespace text {

// Unicode text handed over a character at a time, as Windows-1250 text: each letter is first
// composed with the combining marks after it (Unicode NFC: "e" U+0301 becomes "é", "o" U+030B
// "ő"), then taken by DecodedText::AppendCharacter. Only characters from U+0300 on take part in
// composing, so text without them costs no more than the mapping.
class ComposingDecoder {
 public:
  void Character(char32_t code_point);
  // A byte taken as the Windows-1250 letter it is (DecodedText::AppendRawByte); nothing before it
  // composes with anything after it.
  void RawByte(unsigned char byte);
  // The text so far; the decoder is left empty.
  DecodedText Take();
  void Reserve(std::size_t bytes) { decoded_.text.reserve(bytes); }

 private:
  void Flush();

  DecodedText decoded_;
  // The last character below U+0300 (already taken, when `first_taken_`) and the characters from
  // U+0300 on after it, waiting to be composed.
  std::u32string run_;
  bool first_taken_ = false;
  // The sizes of the decoded text before the run's first character was taken.
  std::size_t text_before_ = 0;
  std::size_t substitutions_before_ = 0;
  // Scratch room of the composition.
  std::string utf8_;
  std::vector<std::int32_t> composed_;
};

}  // namespace text
