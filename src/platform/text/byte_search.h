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

// The first place at or after `from` where `byte` stands in `s`; npos when there is none.
// The same as s.find(byte, from). Made for short lines, where a library call costs more than
// the search: their first bytes are looked at in place, the library's search takes the rest.
std::size_t FindByte(std::string_view s, std::size_t from, char byte);

// How many times `byte` stands in `s`: the same as std::count(s.begin(), s.end(), byte).
std::size_t CountByte(std::string_view s, char byte);

}  // namespace text
