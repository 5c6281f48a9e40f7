// Leaving the translation window and entering it again: unsaved changes are asked about before
// they are dropped, and every entry starts as the first one did.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "files/fileneve.h"
#include "files/kereses.h"
#include "translation/ford_elott.h"
#include "translation/workspace.h"

namespace {

using translation::TForditas;
using translation_test::kTwoEntries;
using translation_test::Workspace;
namespace field = dataset::translation_field;
using Lines = std::vector<std::string>;

// Each value is one way Leave takes out of the window: the Bfvissza button, the BfKilepes button,
// or a close request sent to the window itself.
enum class Exit { kVissza, kKilepes, kCloseBox };
// Which button AnswerQuestion clicks in the Kiszoveg question box.
enum class Answer { kIgen, kNem, kMegsem };

// Two SubRip entries (index, time range, text, blank line). "Egy" is the first translation text,
// which the tests change and then look for in the saved file.
constexpr std::string_view kTranslation =
    "1\n00:00:01,000 --> 00:00:02,000\nEgy\n\n2\n00:00:03,000 --> 00:00:04,000\nKettő\n";

void Leave(Workspace& w, Exit exit) {
  switch (exit) {
    case Exit::kVissza:
      w.driver.Click(w.f().Bfvissza);
      break;
    case Exit::kKilepes:
      w.driver.Click(w.f().BfKilepes);
      break;
    case Exit::kCloseBox:
      // The close box goes through the driver's close request rather than a control click, so the
      // window's own close handling decides whether it may close.
      w.driver.RequestClose(w.f());
      break;
  }
}

void AnswerQuestion(Workspace& w, Answer answer) {
  // The handler is registered ahead of the click that brings up the Kiszoveg box. Callers must
  // therefore call this before Leave or Open.
  w.driver.OnModal("Kiszoveg", [&w, answer] {
    shell::TKiszoveg& box = *w.program.Kiszoveg;
    // The casts give all three branches the common type ui::Control&, which the conditional
    // expression needs.
    w.driver.Click(answer == Answer::kIgen  ? static_cast<ui::Control&>(box.Bigen)
                   : answer == Answer::kNem ? static_cast<ui::Control&>(box.Bnem)
                                            : static_cast<ui::Control&>(box.Bmegsem));
  });
}

// The row is selected first, then edited, set and posted. This way the table records the change as
// a user's edit would.
void ChangeText(dataset::RowTable& table, int row, std::string_view text) {
  table.SetRecNo(row);
  table.Edit();
  table.SetValue(field::kSzoveg, text);
  table.Post();
}

// Mégsem must keep the window and its edits. Igen writes every changed side's file. Nem closes
// without writing. When nothing changed, nothing is asked and the window closes.
TEST(TranslationLeaving, UnsavedChangesAreAskedAboutOnEveryExit) {
  struct Case {
    const char* name;
    Exit exit;
    bool change_source;
    bool change_translation;
    Answer answer;
    // The question asked (empty: none), whether the window closed, the files written.
    std::string question;
    bool closed;
    bool saved;
  };
  // The question's title and body depend on which side changed. A change on both sides gets one
  // combined question, not two.
  const std::string kSourceChanged =
      "message: A felirat mentése! | Az eredeti felirat módosítva lett! | Elmenti?";
  const std::string kTranslationChanged =
      "message: A felirat mentése! | A fordított felirat módosítva lett! | Elmenti?";
  const std::string kBothChanged =
      "message: A feliratok mentése! | Mindkét felirat módosítva lett! | Elmenti?";
  const std::vector<Case> cases = {
      {"nothing changed", Exit::kVissza, false, false, Answer::kMegsem, "", true, false},
      {"translation, Vissza, Igen", Exit::kVissza, false, true, Answer::kIgen, kTranslationChanged,
       true, true},
      {"translation, Vissza, Nem", Exit::kVissza, false, true, Answer::kNem, kTranslationChanged,
       true, false},
      {"translation, Vissza, Mégsem", Exit::kVissza, false, true, Answer::kMegsem,
       kTranslationChanged, false, false},
      {"source, close box, Mégsem", Exit::kCloseBox, true, false, Answer::kMegsem, kSourceChanged,
       false, false},
      {"source, close box, Igen", Exit::kCloseBox, true, false, Answer::kIgen, kSourceChanged, true,
       true},
      {"both, Kilépés, Nem", Exit::kKilepes, true, true, Answer::kNem, kBothChanged, true, false},
      {"both, Kilépés, Igen", Exit::kKilepes, true, true, Answer::kIgen, kBothChanged, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh Workspace per case keeps one case's files, log and table state out of the next.
    Workspace w;
    w.program.FoForm->Hide();
    w.LoadSource(kTwoEntries);
    w.LoadTranslation(kTranslation);
    if (c.change_source)
      ChangeText(w.f().cdsE, 3, "Two changed");
    if (c.change_translation)
      ChangeText(w.f().cdsF, 1, "Egy átírva");
    // The log is cleared so that only the messages caused by leaving are compared below.
    w.driver.ClearLog();
    if (!c.question.empty())
      AnswerQuestion(w, c.answer);
    // One acknowledgement is queued for each side that will be saved. This matches the one
    // "Mentés" message per saved file expected below.
    if (c.saved) {
      for (bool side : {c.change_source, c.change_translation}) {
        if (side)
          w.AnswerOk();
      }
    }
    Leave(w, c.exit);

    // The expected log is built in order: the question first, then one save message per changed
    // side.
    Lines messages;
    if (!c.question.empty())
      messages.push_back(c.question);
    if (c.saved) {
      for (bool side : {c.change_source, c.change_translation}) {
        if (side)
          messages.push_back("message: Mentés | A Feliratot elmentettem |");
      }
    }
    EXPECT_EQ(w.driver.LogLines("message: "), messages);
    // The window counts as closed exactly when it is no longer visible.
    EXPECT_EQ(w.f().Visible(), !c.closed);
    if (!c.closed) {
      // Mégsem: the window stays as it was, edits and all.
      EXPECT_EQ(shell::Word(w.program.state.StartState), "For");
      EXPECT_TRUE(w.f().cdsE.Active());
      EXPECT_EQ(Workspace::Texts(w.f().cdsF)[0], c.change_translation ? "Egy átírva" : "Egy");
    }
    // The files on disk are the proof of saving. A changed text appears in a file only when the
    // case saved and that side had changed.
    const std::string source_file = desktop_test::ReadBytes(w.folder.path() / "source.txt");
    const std::string translation_file =
        desktop_test::ReadBytes(w.folder.path() / "translation.txt");
    EXPECT_EQ(source_file.find("Two changed") != std::string::npos, c.saved && c.change_source);
    EXPECT_EQ(translation_file.find("Egy átírva") != std::string::npos,
              c.saved && c.change_translation);
  }
}

TEST(TranslationLeaving, ASaveThatDoesNotHappenKeepsTheWindow) {
  Workspace w;
  w.program.FoForm->Hide();
  // With BuildEmptyTranslation set, loading the source also builds an empty translation side.
  w.program.state.BuildEmptyTranslation = true;
  w.Load(&TForditas::LoadSourceWithTranslation, "source.txt", kTwoEntries);
  // The empty translation has no file: the save asks for a name, and none is given.
  ChangeText(w.f().cdsF, 1, "Egy");
  AnswerQuestion(w, Answer::kIgen);
  // The Fileneve window is closed through Button1, so no file name comes back and the save does
  // not happen. The window must then stay open with the edit kept.
  w.driver.OnModal("Fileneve", [&w] { w.driver.Click(w.program.Fileneve->Button1); });
  w.driver.Click(w.f().Bfvissza);
  EXPECT_TRUE(w.f().Visible());
  EXPECT_EQ(Workspace::Texts(w.f().cdsF)[0], "Egy");

  // A change undone is no change: nothing is asked.
  ChangeText(w.f().cdsF, 1, "");
  // The edit posted back to the empty text is expected to leave no pending change. Bfvissza then
  // closes at once with no message.
  w.driver.ClearLog();
  w.driver.Click(w.f().Bfvissza);
  EXPECT_FALSE(w.f().Visible());
  EXPECT_TRUE(w.driver.LogLines("message: ").empty());
}

TEST(TranslationLeaving, ASavedChangeIsNotAskedAboutAgain) {
  Workspace w;
  w.program.FoForm->Hide();
  w.LoadSource(kTwoEntries);
  ChangeText(w.f().cdsE, 1, "Uj");
  // One acknowledgement is queued for the message that EsaveClick's save shows.
  w.AnswerOk();
  w.f().EsaveClick();
  w.driver.ClearLog();
  // After the explicit save, the source side no longer counts as changed, so leaving asks nothing.
  w.driver.Click(w.f().Bfvissza);
  EXPECT_FALSE(w.f().Visible());
  EXPECT_TRUE(w.driver.LogLines("message: ").empty());
}

// ---- Opening a file into a side ---------------------------------------------------------------

enum class Opening { kSourceFile, kTranslationFile, kPair };

// "Eredeti felirat megnyitása" / "Fordított felirat megnyitása" with `name` picked in the open
// window, or "Új project megnyitás" with the source and `name` as the translation, then
// "Betöltés".
void Open(Workspace& w, Opening opening, const std::string& name) {
  TForditas& f = w.f();
  // A pair goes through the FordElott dialog. Its handler fills both path fields and their editors
  // before clicking BFetovabb. The dialog itself is brought up by choosing the jprojectmegnyits1
  // menu item.
  if (opening == Opening::kPair) {
    translation::TFordElott& dialog = *w.program.FordElott;
    w.driver.OnModal("FordElott", [&w, &dialog, name] {
      dialog.SourcePath = formats::ShownPath(w.folder.path() / "source.txt");
      dialog.Eef.SetText(dialog.SourcePath.Text());
      dialog.TranslationPath = formats::ShownPath(w.folder.path() / name);
      dialog.Eff.SetText(dialog.TranslationPath.Text());
      w.driver.Click(dialog.BFetovabb);
    });
    w.driver.ChooseMenuItem(f.jprojectmegnyits1);
    return;
  }
  files::TKereses& open = *w.program.Kereses;
  // The lambda returns void, so a failing ASSERT_NE returns from the handler only, not from the
  // test. The file is then simply not opened.
  w.driver.OnModal("Kereses", [&w, &open, name] {
    const text::LineList& items = open.filelistbox.Items();
    const auto it = std::find(items.begin(), items.end(), name);
    ASSERT_NE(it, items.end());
    w.driver.ClickItem(open.filelistbox, static_cast<int>(it - items.begin()));
    w.driver.Click(open.megnyitas);
  });
  // The current directory is set to the workspace folder, where the test wrote other.srt, before
  // the open window is brought up.
  w.program.state.CurrentDirectory = formats::ShownPath(w.folder.path());
  // BitBtn2 opens into the source side and BitBtn4 into the translation side.
  w.driver.Click(opening == Opening::kSourceFile ? f.BitBtn2 : f.BitBtn4);
}

// A side with typed text or a style change is replaced only after the question that leaving
// the window asks: "Igen" saves it first, "Nem" drops it, "Mégsem" opens nothing.
TEST(TranslationOpening, AFileOpenedIntoAChangedSideAsksFirstAsLeavingDoes) {
  struct Case {
    const char* name;
    Opening opening;
    bool change_source;
    bool change_translation;
    Answer answer;
    // The question asked (empty: none), whether the file was loaded, whether the changed side
    // was saved to its file.
    std::string question;
    bool loaded;
    bool saved;
  };
  const std::string kSourceChanged =
      "message: A felirat mentése! | Az eredeti felirat módosítva lett! | Elmenti?";
  const std::string kTranslationChanged =
      "message: A felirat mentése! | A fordított felirat módosítva lett! | Elmenti?";
  const std::string kBothChanged =
      "message: A feliratok mentése! | Mindkét felirat módosítva lett! | Elmenti?";
  // "Styled" cases change the translation with the Dőlt command, not by typing. The last case
  // shows that a pair load asks only about the translation when only the translation changed.
  const std::vector<Case> cases = {
      {"source typed, source opened, Mégsem", Opening::kSourceFile, true, false, Answer::kMegsem,
       kSourceChanged, false, false},
      {"source typed, source opened, Nem", Opening::kSourceFile, true, false, Answer::kNem,
       kSourceChanged, true, false},
      {"source typed, source opened, Igen", Opening::kSourceFile, true, false, Answer::kIgen,
       kSourceChanged, true, true},
      {"translation styled, translation opened, Mégsem", Opening::kTranslationFile, false, true,
       Answer::kMegsem, kTranslationChanged, false, false},
      {"translation styled, translation opened, Igen", Opening::kTranslationFile, false, true,
       Answer::kIgen, kTranslationChanged, true, true},
      {"translation styled, source opened: the translation stays, nothing asked",
       Opening::kSourceFile, false, true, Answer::kMegsem, "", true, false},
      {"nothing changed, translation opened", Opening::kTranslationFile, false, false,
       Answer::kMegsem, "", true, false},
      {"both changed, a pair loaded, Mégsem", Opening::kPair, true, true, Answer::kMegsem,
       kBothChanged, false, false},
      {"both changed, a pair loaded, Nem", Opening::kPair, true, true, Answer::kNem, kBothChanged,
       true, false},
      {"translation styled, a pair loaded, Igen", Opening::kPair, false, true, Answer::kIgen,
       kTranslationChanged, true, true},
  };
  // The replacement file, written into the folder so that both the open window and the pair dialog
  // can pick it.
  constexpr std::string_view kOther =
      "1\n00:00:05,000 --> 00:00:06,000\nMás\n\n2\n00:00:07,000 --> 00:00:08,000\nMég más\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Workspace w;
    TForditas& f = w.f();
    w.LoadSource(kTwoEntries);
    w.LoadTranslation(kTranslation);
    desktop_test::WriteBytes(w.folder.path() / "other.srt", kOther);
    if (c.change_source)
      ChangeText(f.cdsE, 3, "Two changed");
    // DoltFClick italicises row 1, so the translation text becomes "<i>Egy</i>". The test expects
    // a style change to count as a change just as typing does.
    if (c.change_translation) {
      f.cdsF.SetRecNo(1);
      f.DoltFClick();
    }
    w.driver.ClearLog();
    if (!c.question.empty())
      AnswerQuestion(w, c.answer);
    // One save per changed side, and only when the answer saves. For example, both sides changed
    // with Igen would give 1 + 1 = 2. The last case, with the translation styled only, gives 1.
    const int saves = c.saved ? static_cast<int>(c.change_source) + c.change_translation : 0;
    for (int i = 0; i < saves; ++i)
      w.AnswerOk();

    Open(w, c.opening, "other.srt");

    EXPECT_EQ(w.driver.Verify(), "");
    Lines messages;
    if (!c.question.empty())
      messages.push_back(c.question);
    for (int i = 0; i < saves; ++i)
      messages.push_back("message: Mentés | A Feliratot elmentettem |");
    EXPECT_EQ(w.driver.LogLines("message: "), messages);
    const bool into_source = c.opening == Opening::kSourceFile;
    // A pair load fills the translation side with other.srt, so it counts as opening into the
    // translation.
    const bool into_translation = c.opening != Opening::kSourceFile;
    const Lines source_texts = Workspace::Texts(f.cdsE);
    const Lines translation_texts = Workspace::Texts(f.cdsF);
    if (into_source) {
      EXPECT_EQ(source_texts.front(), c.loaded ? "Más" : "One");
    } else {
      // The source's last row keeps "Two changed" only while nothing was loaded. With Nem on a
      // pair, the source is reloaded from its unsaved file and reads "Two" again.
      EXPECT_EQ(source_texts.back(), c.change_source && !c.loaded ? "Two changed" : "Two");
    }
    if (into_translation) {
      // Unless the load went ahead, the translation keeps the italic text it had. Only the cases
      // that open into the translation are checked here.
      EXPECT_EQ(translation_texts.front(), c.loaded ? "Más" : "<i>Egy</i>");
    } else {
      // Opening a source file leaves the translation as it was, styled or not, and asks nothing
      // about it.
      EXPECT_EQ(translation_texts.front(), c.change_translation ? "<i>Egy</i>" : "Egy");
    }
    const std::string source_file = desktop_test::ReadBytes(w.folder.path() / "source.txt");
    const std::string translation_file =
        desktop_test::ReadBytes(w.folder.path() / "translation.txt");
    EXPECT_EQ(source_file.find("Two changed") != std::string::npos, c.saved && c.change_source);
    EXPECT_EQ(translation_file.find("<i>Egy</i>") != std::string::npos,
              c.saved && c.change_translation);
  }
}

// ---- A second visit ---------------------------------------------------------------------------

TEST(TranslationVisits, EverySecondEntryStartsAsTheFirstWithNothingOfferedOverEmptyTables) {
  Workspace w;
  TForditas& f = w.f();
  // The first entry uses an empty translation, so both sides' editors and checks are on before
  // leaving.
  w.program.state.BuildEmptyTranslation = true;
  w.Load(&TForditas::LoadSourceWithTranslation, "source.txt", kTwoEntries);
  ASSERT_TRUE(f.Edit0.Visible());
  ASSERT_TRUE(f.Edit6.Visible());
  ASSERT_TRUE(f.BFell.Enabled());
  w.driver.Click(f.Bfvissza);
  ASSERT_FALSE(f.Visible());

  // "Fordítás" again.
  w.program.state.StartState = shell::start_state::kFor;
  w.program.Forditas->ResetForNewTranslation();
  f.Show();
  // After the reset, every line editor and row button is hidden. The check and save commands and
  // the cut and copy menu items are all disabled, as on a first entry.
  for (const ui::Edit* editor : {&f.Edit0, &f.Edit1, &f.Edit2, &f.Edit4, &f.Edit5, &f.Edit6})
    EXPECT_FALSE(editor->Visible()) << editor->Name();
  for (const ui::Control* button :
       std::initializer_list<const ui::Control*>{&f.Button1, &f.Button2, &f.Button4, &f.Button5})
    EXPECT_FALSE(button->Visible()) << button->Name();
  for (const ui::Control* command :
       std::initializer_list<const ui::Control*>{&f.BEell, &f.BFell, &f.Esave, &f.Fsave})
    EXPECT_FALSE(command->Enabled()) << command->Name();
  for (const ui::MenuItem* item : {&f.KivagasE, &f.MasolasE, &f.KivagasF, &f.MasolasF})
    EXPECT_FALSE(item->Enabled()) << item->Name();

  // The check of a side that holds nothing says nothing and shows nothing.
  w.driver.ClearLog();
  // The check commands are called directly because their buttons are disabled. Over empty tables
  // they must neither report nor show an editor.
  f.BFellClick();
  f.BEellClick();
  EXPECT_TRUE(w.driver.LogLines("message: ").empty());
  EXPECT_FALSE(f.Edit6.Visible());

  // A source loaded alone offers the source's editors and check only.
  w.LoadSource(kTwoEntries);
  EXPECT_TRUE(f.Edit2.Visible());
  EXPECT_TRUE(f.BEell.Enabled());
  EXPECT_FALSE(f.Edit6.Visible());
  EXPECT_FALSE(f.BFell.Enabled());
  // The translation check is still inert while only the source holds rows.
  f.BFellClick();
  EXPECT_FALSE(f.Edit6.Visible());
  EXPECT_TRUE(w.driver.LogLines("message: ").empty());
}

TEST(TranslationVisits, ARefusedTranslationOffersNoLineEditors) {
  Workspace w;
  TForditas& f = w.f();
  w.LoadSource(kTwoEntries);
  w.LoadTranslation(kTranslation);
  ASSERT_TRUE(f.Edit6.Visible());
  // The acknowledgement the second translation load needs is queued before it runs.
  w.AnswerOk();
  w.LoadTranslation("no subtitle here\n");
  // Text with no subtitle entries leaves the translation table empty. Its line editors and check
  // go away, while the source side keeps its editors.
  EXPECT_TRUE(f.cdsF.IsEmpty());
  for (const ui::Edit* editor : {&f.Edit4, &f.Edit5, &f.Edit6})
    EXPECT_FALSE(editor->Visible()) << editor->Name();
  EXPECT_FALSE(f.BFell.Enabled());
  EXPECT_TRUE(f.Edit2.Visible());
}

}  // namespace
