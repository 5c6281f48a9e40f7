/*
 * Validates typed time codes and frame numbers and returns a Check that carries the error notice
 * to show. The time-code checks rely on IsTimeCodeShape for the layout, then read the two-digit
 * fields by position. The frame-number checks test emptiness, then a leading zero, then digits
 * only, so the first rule that fails picks the message. The two-value variants test both values
 * together before each one alone at every stage, so the message names the faulty one or both.
 */
#include "timecode/checks.h"

#include "timecode/timecode.h"

namespace timecode {
namespace {

constexpr std::string_view kTimeExample = "Helyes megadás pl: 01:10:34,567";
constexpr std::string_view kTypeANumber = "Üss be egy számot!";
constexpr std::string_view kNoLeadingZero = "0-val nem kezdődhet az érték!";
constexpr std::string_view kTooLarge = "Túl nagy időt ütött be!";

// All failures share the same first two Notice fields; only the two message lines differ.
Check Fail(std::string_view line1, std::string_view line2) {
  return Check{false, text::Notice{"Hiba!", "hiba", std::string(line1), std::string(line2)}};
}

bool HasLeadingZero(std::string_view s) {
  // A lone "0" passes, while "07" fails because it is longer than one character and starts with
  // '0'.
  return s.size() > 1 && s.front() == '0';
}

// The empty text gives true; every caller rejects empty input before calling this.
bool IsAllDigits(std::string_view s) {
  for (char c : s) {
    if (c < '0' || c > '9') {
      return false;
    }
  }
  return true;
}

}  // namespace

Check ValidateTimeCode(std::string_view text) {
  if (!IsTimeCodeShape(text)) {
    return Fail("Hiba az /egyik/ intervallumban!", kTimeExample);
  }
  // Reads the two digits at index and index+1. For "01:10:34,567", field(0) is 1, field(3) is 10
  // and field(6) is 34. The shape check above guarantees digits at these places.
  auto field = [&](int index) { return (text[index] - '0') * 10 + (text[index + 1] - '0'); };
  // Hours of 24 and above fail, so 23:59:59,999 is the largest time accepted. The three
  // millisecond digits need no range check.
  if (field(0) >= 24) {
    return Fail(kTooLarge, "Az óra kisebb legyen mint 24!");
  }
  if (field(3) >= 60) {
    return Fail(kTooLarge, "A perc időintervalluma: 0-59!");
  }
  if (field(6) > 59) {
    return Fail(kTooLarge, "A másodperc időintervalluma: 0-59!");
  }
  return Check{};
}

Check ValidateTwoTimeCodes(std::string_view a, std::string_view b) {
  // Only the shape is tested, so "99:99:99,999" passes here.
  if (!IsTimeCodeShape(a) || !IsTimeCodeShape(b)) {
    return Fail("Hiba az egyik intervallumban!", kTimeExample);
  }
  return Check{};
}

Check ValidateFrameNumber(std::string_view text) {
  if (text.empty()) {
    return Fail("Hiba az értékben! Nem ütött be semmit!", kTypeANumber);
  }
  if (HasLeadingZero(text)) {
    return Fail("Hiba az értékben!", kNoLeadingZero);
  }
  // A pasted text passes the key filter; refuse anything but digits.
  if (!IsAllDigits(text)) {
    return Fail("Hiba az értékben!", kTypeANumber);
  }
  return Check{};
}

Check ValidateTwoFrameNumbers(std::string_view a, std::string_view b) {
  // With both values empty, the message names both rather than only the first.
  if (a.empty() && b.empty()) {
    return Fail("Hiba mindkét intervallumban! Nem ütött be semmit!", kTypeANumber);
  }
  if (a.empty()) {
    return Fail("Hiba az első értékben! Nem ütött be semmit!", kTypeANumber);
  }
  if (b.empty()) {
    return Fail("Hiba a második értékben! Nem ütött be semmit!", kTypeANumber);
  }
  // The leading-zero test comes before the digit test, so "0a" is reported as a leading zero, not
  // as a non-digit.
  if (HasLeadingZero(a) && HasLeadingZero(b)) {
    return Fail("Hiba mindkét értékben!", kNoLeadingZero);
  }
  if (HasLeadingZero(a)) {
    return Fail("Hiba az első értékben!", kNoLeadingZero);
  }
  if (HasLeadingZero(b)) {
    return Fail("Hiba a második értékben!", kNoLeadingZero);
  }
  // Both results are computed once and used to choose among the three messages.
  const bool a_digits = IsAllDigits(a);
  const bool b_digits = IsAllDigits(b);
  if (!a_digits && !b_digits) {
    return Fail("Hiba mindkét értékben!", kTypeANumber);
  }
  if (!a_digits) {
    return Fail("Hiba az első értékben!", kTypeANumber);
  }
  if (!b_digits) {
    return Fail("Hiba a második értékben!", kTypeANumber);
  }
  return Check{};
}

}  // namespace timecode
