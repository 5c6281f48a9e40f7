// Searches in short byte texts (a row's text, a line of a file) that look at sixteen places at a
// time where the processor can. This is the program's one place for such block tricks; every
// other search uses std::string_view::find or memchr. Each search gives what its plain
// counterpart, named beside it, gives.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace text {

// Two neighbouring bytes, the first one first.
struct BytePair {
  char first;
  char second;
};

// The first place at or after `from` where `pattern` stands in `s`; npos when there is none.
// The same as s.find(pattern, from); a pattern of two bytes or more is looked for by its first
// two bytes.
std::size_t FindPattern(std::string_view s, std::string_view pattern, std::size_t from);

// The first place at or after `from` where one of `pairs` stands in `s`; npos when none does.
// The same as the least of s.find(pair, from) over the pairs.
std::size_t FindAnyPair(std::string_view s, std::size_t from, std::span<const BytePair> pairs);

// The first CR at or after `from` that no LF follows (a line end of an old Mac file, or a CR
// inside a line); npos when there is none. The same as the first place i with s[i] == '\r' and
// s.substr(i + 1, 1) != "\n".
std::size_t FindCrWithoutLf(std::string_view s, std::size_t from);

}  // namespace text
