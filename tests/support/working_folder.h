// Runs a part of a test in another working folder, as a program started from that folder would
// run, and goes back to the old one when the scope ends.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

namespace test_support {

class WorkingFolderScope {
 public:
  explicit WorkingFolderScope(const std::filesystem::path& folder)
      : saved_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  WorkingFolderScope(const WorkingFolderScope&) = delete;
  WorkingFolderScope& operator=(const WorkingFolderScope&) = delete;
  ~WorkingFolderScope() {
    std::error_code error;
    std::filesystem::current_path(saved_, error);
    EXPECT_FALSE(error) << "back to " << saved_;
  }

 private:
  std::filesystem::path saved_;
};

}  // namespace test_support
