/*
 * Implements four linked file-picking controls: a drive box of backend places, a folder list, a
 * file list and a filter box, plus the mask matching the file list uses. The drive box pushes a
 * chosen place into the folder list. Each accepted SetDirectory rebuilds the folder list, hands
 * the folder to the file list and asks the drive box to select the place holding it. The filter
 * box splits a "description|mask" string and passes the selected mask to the file list, which
 * re-reads its folder on each folder or mask change. Names are shown converted to Windows-1250 and
 * sorted with Hungarian capitals folded, while the lists keep the native paths in item order
 * beside them.
 */
#include "platform/ui/file_controls.h"

#include <algorithm>
#include <system_error>

#include "platform/text/text.h"
#include "platform/ui/application.h"

namespace ui {

namespace fs = std::filesystem;

namespace {

// '*' and '?' over bytes already folded to one letter case.
bool GlobMatch(std::string_view name, std::string_view pattern) {
  // Backtracking matcher: `star` remembers the last '*' seen and `resume` the name position it was
  // tried from, and on a mismatch the star swallows one more byte. For "abc" against "a*c", 'a'
  // matches, '*' sets star=1 and resume=1, 'c' fails on 'b', so n becomes 2 and p becomes 2, and
  // then 'c' matches.
  size_t n = 0;
  size_t p = 0;
  size_t star = std::string_view::npos;
  size_t resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  // Trailing stars match the empty rest, so "abc" matches "abc*".
  while (p < pattern.size() && pattern[p] == '*')
    ++p;
  return p == pattern.size();
}

// Strips only ' ' characters, so " *.srt " gives "*.srt" while tabs stay.
std::string Trim(std::string_view s) {
  size_t b = 0;
  size_t e = s.size();
  while (b < e && s[b] == ' ')
    ++b;
  while (e > b && s[e - 1] == ' ')
    --e;
  return std::string(s.substr(b, e - b));
}

std::string Shown(const fs::path& name) {
  // Items display the native name converted by text::Utf8ToCp1250, while the lists keep the native
  // path beside each item for file access.
  return text::Utf8ToCp1250(name.string());
}

// Orders by the folded form first and compares raw bytes only when the folded forms tie, so names
// differing only in case still get a fixed, strict order.
bool LessIgnoringCase(const std::string& a, const std::string& b) {
  std::string fa = text::FoldHungarianCapitals(a);
  std::string fb = text::FoldHungarianCapitals(b);
  if (fa != fb)
    return fa < fb;
  return a < b;
}

// Falls back to the path as given when fs::absolute fails. After normalisation a trailing
// separator leaves an empty filename, so "/home/x/" becomes "/home/x", while the root "/" has no
// relative path and is kept.
fs::path Normal(const fs::path& folder) {
  std::error_code ec;
  fs::path p = fs::absolute(folder, ec);
  if (ec)
    p = folder;
  p = p.lexically_normal();
  if (p.has_relative_path() && !p.has_filename())
    p = p.parent_path();
  return p;
}

// Whether `folder` lies in `place` (component by component).
bool Within(const fs::path& folder, const fs::path& place) {
  // Every element of `place` must equal the element of `folder` at the same position, and `folder`
  // may go on further, so "/" contains "/home/x".
  auto f = folder.begin();
  for (auto p = place.begin(); p != place.end(); ++p, ++f) {
    if (p->empty())
      continue;
    if (f == folder.end() || *f != *p)
      return false;
  }
  return true;
}

}  // namespace

// The name is folded once and each pattern before matching, so case is ignored on both sides.
// Empty and blank pieces are skipped. For mask "*.srt; *.sub" and "A.SUB", "*.srt" fails and
// "*.sub" matches. A mask such as ";;" has no pattern at all and matches everything.
bool MatchesMask(std::string_view name, std::string_view mask) {
  std::string folded = text::FoldHungarianCapitals(name);
  bool any_pattern = false;
  size_t start = 0;
  while (start <= mask.size()) {
    size_t end = mask.find(';', start);
    if (end == std::string_view::npos)
      end = mask.size();
    std::string pattern = Trim(mask.substr(start, end - start));
    start = end + 1;
    if (pattern.empty())
      continue;
    any_pattern = true;
    // Literal "*.*" matches every name, including names without a dot, which GlobMatch would
    // reject.
    if (pattern == "*.*")
      return true;
    if (GlobMatch(folded, text::FoldHungarianCapitals(pattern)))
      return true;
  }
  return !any_pattern;
}

// ---- Drive box
// -----------------------------------------------------------------------------------

DriveComboBox::DriveComboBox(Control& parent, std::string name, Rect bounds)
    : ComboBox(parent, std::move(name), bounds) {
  SetStyle(ComboStyle::kDropDownList);
  // Starts with the places the backend reports; SetPlaces selects the first one, if any.
  SetPlaces(GetBackend().Places());
}

// Items mirror places_ one to one, so an item index is also an index into places_, which Drive
// relies on.
void DriveComboBox::SetPlaces(std::vector<desktop::Place> places) {
  places_ = std::move(places);
  std::vector<std::string> names;
  for (const desktop::Place& p : places_)
    names.push_back(p.name);
  SetItems(std::move(names));
  SetItemIndex(places_.empty() ? -1 : 0);
}

// Out-of-range indexes are ignored. Removing the selected place falls back to the first one, and
// removing one above the selection shifts the index down. With the third place selected, removing
// the first leaves index 1 selected, which is still the same place.
void DriveComboBox::RemovePlace(int index) {
  if (index < 0 || index >= static_cast<int>(places_.size()))
    return;
  fs::path selected = Drive() != nullptr ? Drive()->path : fs::path();
  int keep = ItemIndex();
  places_.erase(places_.begin() + index);
  std::vector<std::string> names;
  for (const desktop::Place& p : places_)
    names.push_back(p.name);
  SetItems(std::move(names));
  if (keep == index) {
    SetItemIndex(places_.empty() ? -1 : 0);
  } else {
    SetItemIndex(keep > index ? keep - 1 : keep);
  }
}

void DriveComboBox::RemovePlacesOfType(std::initializer_list<desktop::PlaceType> types) {
  // Walks backwards so each removal leaves the indexes still to visit unchanged.
  for (int i = static_cast<int>(places_.size()) - 1; i >= 0; --i) {
    if (std::find(types.begin(), types.end(), places_[i].type) != types.end())
      RemovePlace(i);
  }
}

const desktop::Place* DriveComboBox::Drive() const {
  int i = ItemIndex();
  return i >= 0 && i < static_cast<int>(places_.size()) ? &places_[i] : nullptr;
}

void DriveComboBox::SetDirList(DirectoryListBox* list) {
  dir_list_ = list;
  if (list != nullptr)
    list->SetDriveBox(this);
}

// Picks the containing place with the longest native path, so with "/" and "/home" both listed,
// "/home/x" selects "/home". The selection stays as it was when no place contains the folder.
void DriveComboBox::FollowFolder(const fs::path& folder) {
  int best = -1;
  size_t best_length = 0;
  for (size_t i = 0; i < places_.size(); ++i) {
    size_t length = places_[i].path.native().size();
    if (Within(folder, places_[i].path) && (best < 0 || length > best_length)) {
      best = static_cast<int>(i);
      best_length = length;
    }
  }
  if (best >= 0)
    SetItemIndex(best);
}

void DriveComboBox::SelectionChanged() {
  // Moving the folder list calls FollowFolder back on this box, which reselects the place holding
  // the new folder.
  if (dir_list_ != nullptr && Drive() != nullptr)
    dir_list_->SetDirectory(Drive()->path);
}

// ---- Folder list
// ---------------------------------------------------------------------------------

DirectoryListBox::DirectoryListBox(Control& parent, std::string name, Rect bounds)
    : ListBox(parent, std::move(name), bounds) {}

// Refuses anything that is not an existing directory and leaves the lists as they were. Otherwise
// it rebuilds even when the folder is unchanged, so calling it again re-reads the subfolders, and
// it then moves the file list and the drive box along. OnChange runs last, and only when the
// normal path differs.
bool DirectoryListBox::SetDirectory(const fs::path& folder) {
  fs::path p = Normal(folder);
  std::error_code ec;
  if (!fs::is_directory(p, ec))
    return false;
  bool changed = p != directory_;
  directory_ = p;
  Rebuild();
  if (file_list_ != nullptr)
    file_list_->SetDirectory(directory_);
  if (drive_box_ != nullptr)
    drive_box_->FollowFolder(directory_);
  if (changed && OnChange)
    OnChange();
  return true;
}

void DirectoryListBox::Update() {
  Rebuild();
}

// The first entries are the ancestors from the root down to the folder itself, each mapped in
// paths_ to the path built so far. For "/home/x" the items start "/", "home", "x", and "x" at
// index 2 becomes the selection. Sorted subfolders follow, with dot-names and non-directories left
// out.
void DirectoryListBox::Rebuild() {
  std::vector<std::string> items;
  paths_.clear();
  fs::path walked;
  for (const fs::path& part : directory_) {
    walked /= part;
    if (part.empty())
      continue;
    items.push_back(Shown(part));
    paths_.push_back(walked);
  }
  const int current = static_cast<int>(paths_.size()) - 1;
  std::vector<std::pair<std::string, fs::path>> subfolders;
  std::error_code ec;
  // Iteration stops at the first error, so an unreadable folder lists only the chain of ancestors;
  // an entry whose kind cannot be read is dropped.
  for (fs::directory_iterator it(directory_, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.')
      continue;
    std::error_code kind_error;
    if (!it->is_directory(kind_error))
      continue;
    subfolders.emplace_back(Shown(it->path().filename()), it->path());
  }
  std::sort(subfolders.begin(), subfolders.end(),
            [](const auto& a, const auto& b) { return LessIgnoringCase(a.first, b.first); });
  for (auto& [shown, path] : subfolders) {
    items.push_back(shown);
    paths_.push_back(path);
  }
  SetItems(std::move(items));
  SetItemIndex(current);
}

fs::path DirectoryListBox::ItemPath(int index) const {
  if (index < 0 || index >= static_cast<int>(paths_.size()))
    return {};
  return paths_[index];
}

void DirectoryListBox::OpenSelected() {
  // Opening goes through SetDirectory, so picking an ancestor or subfolder rebuilds this list and
  // moves the file list.
  fs::path p = ItemPath(ItemIndex());
  if (!p.empty())
    SetDirectory(p);
}

bool DirectoryListBox::WantsKey(Key key, ShiftState) const {
  // Only Return is claimed; DefaultChar opens the entry on the matching '\r'.
  return key == keys::kReturn;
}

void DirectoryListBox::DefaultChar(char ch) {
  if (ch == '\r')
    OpenSelected();
}

void DirectoryListBox::DefaultDblClick(int, int) {
  OpenSelected();
}

// ---- File list
// -----------------------------------------------------------------------------------

FileListBox::FileListBox(Control& parent, std::string name, Rect bounds)
    : ListBox(parent, std::move(name), bounds) {}

void FileListBox::SetDirectory(const fs::path& folder) {
  // Stores the normal form without checking that it exists; Update then lists nothing for a
  // missing folder.
  directory_ = Normal(folder);
  Update();
}

void FileListBox::SetMask(std::string_view mask) {
  mask_ = std::string(mask);
  Update();
}

// Lists regular files whose displayed name matches mask_, leaving out dot-names, subfolders and
// entries whose kind cannot be read. An empty directory_ skips the scan and clears the list.
void FileListBox::Update() {
  std::vector<std::pair<std::string, fs::path>> files;
  std::error_code ec;
  if (!directory_.empty()) {
    for (fs::directory_iterator it(directory_, ec), end; !ec && it != end; it.increment(ec)) {
      fs::path name = it->path().filename();
      std::string native = name.string();
      if (native.empty() || native[0] == '.')
        continue;
      std::error_code kind_error;
      if (!it->is_regular_file(kind_error))
        continue;
      std::string shown = Shown(name);
      if (!MatchesMask(shown, mask_))
        continue;
      files.emplace_back(std::move(shown), std::move(name));
    }
  }
  std::sort(files.begin(), files.end(),
            [](const auto& a, const auto& b) { return LessIgnoringCase(a.first, b.first); });
  std::vector<std::string> items;
  names_.clear();
  // names_ keeps the native filename at the same index as its item, which FileName joins with
  // directory_.
  for (auto& [shown, name] : files) {
    items.push_back(std::move(shown));
    names_.push_back(std::move(name));
  }
  SetItems(std::move(items));
}

fs::path FileListBox::FileName() const {
  int i = ItemIndex();
  if (i < 0 || i >= static_cast<int>(names_.size()))
    return {};
  return directory_ / names_[i];
}

void FileListBox::UserSelected() {
  RunOnClick();
  if (OnChange)
    OnChange();
}

void FileListBox::DefaultWheel(int steps) {
  if (Count() == 0 || steps == 0)
    return;
  // Positive steps move up the list: from index 5, steps 2 selects 3. With nothing selected it
  // starts at the top, and the result is clamped to the list. UserSelect applies it as a user's
  // choice.
  int target = std::clamp(ItemIndex() < 0 ? 0 : ItemIndex() - steps, 0, Count() - 1);
  if (target != ItemIndex())
    UserSelect(target);
}

// ---- Filter box
// ----------------------------------------------------------------------------------

FilterComboBox::FilterComboBox(Control& parent, std::string name, Rect bounds)
    : ComboBox(parent, std::move(name), bounds) {
  SetStyle(ComboStyle::kDropDownList);
  // Starts with a single entry whose mask is "*.*".
  SetFilter("All files (*.*)|*.*");
}

// Splits on every '|', keeping empty pieces, then pairs them as description and mask, so
// "Text|*.txt|All|*.*" gives two entries. An odd last piece becomes an entry with an empty mask,
// which matches everything. A trailing empty piece, as in "Text|*.txt|", adds nothing.
void FilterComboBox::SetFilter(std::string_view filter) {
  filter_ = std::string(filter);
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= filter.size()) {
    size_t end = filter.find('|', start);
    if (end == std::string_view::npos)
      end = filter.size();
    parts.emplace_back(filter.substr(start, end - start));
    start = end + 1;
  }
  std::vector<std::string> descriptions;
  masks_.clear();
  for (size_t i = 0; i + 1 < parts.size() || (i < parts.size() && !parts[i].empty()); i += 2) {
    descriptions.push_back(parts[i]);
    masks_.push_back(i + 1 < parts.size() ? parts[i + 1] : std::string());
  }
  SetItems(std::move(descriptions));
  SetItemIndex(masks_.empty() ? -1 : 0);
  // With no entries the file list keeps its old mask.
  if (file_list_ != nullptr && ItemIndex() >= 0)
    file_list_->SetMask(Mask());
}

std::string FilterComboBox::Mask() const {
  int i = ItemIndex();
  return i >= 0 && i < static_cast<int>(masks_.size()) ? masks_[i] : std::string();
}

void FilterComboBox::SetFileList(FileListBox* list) {
  file_list_ = list;
  if (file_list_ != nullptr && ItemIndex() >= 0)
    file_list_->SetMask(Mask());
}

void FilterComboBox::SelectionChanged() {
  // Passes "" when nothing is selected, and an empty mask shows every file.
  if (file_list_ != nullptr)
    file_list_->SetMask(Mask());
}

}  // namespace ui
