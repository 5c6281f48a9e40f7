// Tables of cases give the state words as the program's own texts: WordOf turns such a text
// back into its state word, so that a table reads as the words the program shows and compares.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "shell/state_words.h"

namespace shell::testing {

// The state word of kind `StateWord` whose text is `text` ("" gives the kind's empty word). A
// text that is none of the kind's words fails the test and gives the empty word.
template <class StateWord>
StateWord WordOf(std::string_view text) {
  constexpr int kMostWords = 16;  // more than any kind has
  for (int i = 0; i < kMostWords; ++i) {
    const auto word = static_cast<StateWord>(i);
    if (Word(word) == text && (i == 0 || !text.empty()))
      return word;
  }
  ADD_FAILURE() << "not a state word: \"" << std::string(text) << '"';
  return static_cast<StateWord>(0);
}

}  // namespace shell::testing
