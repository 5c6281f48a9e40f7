#include "platform/base/large_pages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Small memory comes from the C allocator; large memory begins at a huge page's edge. Every byte
// asked for can be written, and the memory goes back as it came.
TEST(LargePages, MemoryOfEverySizeIsWholeAndLargeMemoryBeginsAtAHugePageEdge) {
  constexpr std::size_t kHuge = base::kLargePageBytes;
  constexpr std::size_t kLarge = base::kLargeMemoryBytes;
  for (const std::size_t bytes : {std::size_t{0}, std::size_t{1}, std::size_t{4096}, kHuge,
                                  kLarge - 1, kLarge, kLarge + 1, 3 * kHuge + 12345}) {
    SCOPED_TRACE(bytes);
    void* const memory = base::AllocateMaybeLarge(bytes);
    ASSERT_NE(memory, nullptr);
    if (bytes >= kLarge) {
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(memory) % kHuge, 0u);
    }
    std::memset(memory, 0x5A, bytes);
    if (bytes > 0) {
      EXPECT_EQ(static_cast<unsigned char*>(memory)[0], 0x5A);
      EXPECT_EQ(static_cast<unsigned char*>(memory)[bytes - 1], 0x5A);
    }
    base::FreeMaybeLarge(memory, bytes);
  }
}

// A container grows through small and large memory and keeps its elements on the way.
TEST(LargePages, AContainerKeepsItsElementsAsItGrowsIntoLargeMemory) {
  std::vector<std::uint64_t, base::LargePageAllocator<std::uint64_t>> values;
  for (std::uint64_t i = 0; i < 1'000'000; ++i)
    values.push_back(i * 7);
  for (std::uint64_t i = 0; i < values.size(); i += 999)
    ASSERT_EQ(values[i], i * 7);
  values.resize(10);
  values.shrink_to_fit();
  EXPECT_EQ(values.back(), 63u);
}

}  // namespace
