// The state words: each kind takes only its own words, and each word is the program's own text.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "shell/state.h"
#include "shell/state_words.h"
#include "shell/state_words_testing.h"

namespace shell {
namespace {

// A text, or a word of another kind, is no state word: such code does not compile.
static_assert(!std::is_assignable_v<StartStateWord&, std::string>);
static_assert(!std::is_assignable_v<StartStateWord&, const char*>);
static_assert(!std::is_assignable_v<StartStateWord&, OpenWindowResultWord>);
static_assert(!std::is_assignable_v<DialogReplyWord&, std::string_view>);
static_assert(!std::is_assignable_v<TextSlotWord&, int>);
static_assert(!std::is_assignable_v<ScreenLayoutWord&, std::string>);
static_assert(std::is_same_v<decltype(SharedState::StartState), StartStateWord>);
static_assert(std::is_same_v<decltype(SharedState::DialogReply), DialogReplyWord>);

TEST(StateWords, EachWordIsTheProgramsText) {
  struct Case {
    std::string_view shown;
    std::string_view word;
  };
  const std::vector<Case> cases = {
      {Word(start_state::kBe), "be"},
      {Word(start_state::kBe2), "be2"},
      {Word(start_state::kVissza), "vissza"},
      {Word(start_state::kKi), "ki"},
      {Word(start_state::kFor), "For"},
      {Word(start_state::kFelvitt), "felvitt"},
      {Word(open_mode::kMegnyitas), "megnyitas"},
      {Word(open_mode::kUj), "uj"},
      {Word(open_mode::kMas), "mas"},
      {Word(open_mode::k2cd1cd), "2cd1cd"},
      {Word(open_mode::k22), "22"},
      {Word(kLayout1280), "1280x1024"},
      {Word(kLayout1024), "1024x768"},
      {Word(kLayout800), "800x600"},
      {Word(kLayoutTooSmall), "kicsi"},
      {Word(kLayoutNone), ""},
      {Word(open_purpose::kFelirat), "Felirat"},
      {Word(open_purpose::kForditas1), "Forditas1"},
      {Word(open_purpose::kForditas2), "Forditas2"},
      {Word(open_purpose::kEredeti), "Eredeti"},
      {Word(open_purpose::kForditott), "Forditott"},
      {Word(open_window_result::kKi), "ki"},
      {Word(open_window_result::kMegnyit), "megnyit"},
      {Word(open_window_result::kVissza), "vissza"},
      {Word(dialog_reply::kSemmit), "semmit"},
      {Word(dialog_reply::kFelulir), "felulir"},
      {Word(dialog_reply::kFelbontas), "felbontas"},
      {Word(dialog_reply::kTorol), "torol"},
      {Word(dialog_reply::kHozzarendeles), "hozzarendeles"},
      {Word(dialog_reply::kMentes2), "mentes2"},
      {Word(dialog_reply::kIgen), "igen"},
      {Word(dialog_reply::kNem), "nem"},
      {Word(dialog_reply::kMentes3), "mentes3"},
      {Word(dialog_reply::kNemlepki), "nemlepki"},
      {Word(file_dialog_caller::kFelirat), "Felirat"},
      {Word(file_dialog_caller::kForditas), "Forditas"},
      {Word(file_dialog_caller::kDupla), "dupla"},
      {Word(file_dialog_caller::kMentesMaskent), "MentesMaskent"},
      {Word(text_slot::kMain), "1"},
      {Word(text_slot::kSecond), "2"},
      {Word(avi_purpose::kFps), "FPS"},
      {Word(avi_purpose::kMegnyitas), "megnyitas"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.shown, c.word);
}

// At start every state word is its empty word.
TEST(StateWords, EveryWordStartsEmpty) {
  const SharedState state;
  const std::vector<std::string_view> words = {
      Word(state.StartState),       Word(state.OpenMode),         Word(state.ScreenLayout),
      Word(state.OpenPurpose),      Word(state.OpenWindowResult), Word(state.DialogReply),
      Word(state.FileDialogCaller), Word(state.TextSlot),         Word(state.AviPurpose),
  };
  for (std::string_view word : words)
    EXPECT_EQ(word, "");
}

// The tests' tables give words as texts; each text finds its own word, also where two kinds
// share a text.
TEST(StateWords, TablesFindTheirWords) {
  EXPECT_EQ(testing::WordOf<StartStateWord>("felvitt"), start_state::kFelvitt);
  EXPECT_EQ(testing::WordOf<OpenWindowResultWord>("ki"), open_window_result::kKi);
  EXPECT_EQ(testing::WordOf<OpenModeWord>("megnyitas"), open_mode::kMegnyitas);
  EXPECT_EQ(testing::WordOf<AviPurposeWord>("megnyitas"), avi_purpose::kMegnyitas);
  EXPECT_EQ(testing::WordOf<ScreenLayoutWord>(""), kLayoutNone);
  EXPECT_EQ(testing::WordOf<TextSlotWord>("2"), text_slot::kSecond);
}

}  // namespace
}  // namespace shell
