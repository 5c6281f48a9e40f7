// Memory of a large text or table that the system may back with huge pages (2 MiB on x86-64
// Linux): a page fault then brings in a huge page, not each 4 KiB of it, so that a large file is
// read and held with a fraction of the faults. Elsewhere, and where huge pages are not to be had,
// the memory keeps ordinary pages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace base {

inline constexpr std::size_t kLargePageBytes = std::size_t{2} << 20;
// Memory from this size on is worth huge pages: below it, clearing a huge page that is partly used
// costs about what the faults it saves cost.
inline constexpr std::size_t kLargeMemoryBytes = 2 * kLargePageBytes;

// A size or an address rounded up to a huge page's edge.
inline std::uintptr_t UpToLargePage(std::uintptr_t value) {
  return (value + kLargePageBytes - 1) & ~(kLargePageBytes - 1);
}

// Asks for huge pages in the huge pages that lie whole in [begin, begin + size), before they are
// first written.
inline void AdviseLargePages([[maybe_unused]] void* begin, [[maybe_unused]] std::size_t size) {
#if defined(MADV_HUGEPAGE)
  const auto start = reinterpret_cast<std::uintptr_t>(begin);
  const std::uintptr_t first = UpToLargePage(start);
  const std::uintptr_t last = (start + size) & ~(kLargePageBytes - 1);
  if (last > first)
    ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
}

// Memory for `bytes`, freed by FreeMaybeLarge with the same size. From kLargeMemoryBytes on it is
// mapped on its own, in whole huge pages asked to be huge, and given back to the system whole when
// freed; below, it comes from the C allocator.
inline void* AllocateMaybeLarge(std::size_t bytes) {
#if defined(MADV_HUGEPAGE)
  if (bytes >= kLargeMemoryBytes) {
    // Mapped with room to begin at a huge page's edge; what lies outside goes back at once.
    const std::size_t whole = UpToLargePage(bytes);
    const std::size_t mapped = whole + kLargePageBytes;
    void* const map =
        ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (map == MAP_FAILED)
      throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(map);
    const std::uintptr_t begin = UpToLargePage(start);
    if (begin > start)
      ::munmap(map, begin - start);
    if (start + mapped > begin + whole)
      ::munmap(reinterpret_cast<void*>(begin + whole), start + mapped - (begin + whole));
    AdviseLargePages(reinterpret_cast<void*>(begin), whole);
    return reinterpret_cast<void*>(begin);
  }
#endif
  void* const memory = std::malloc(bytes == 0 ? 1 : bytes);
  if (memory == nullptr)
    throw std::bad_alloc();
  return memory;
}

inline void FreeMaybeLarge(void* memory, std::size_t bytes) noexcept {
  if (memory == nullptr)
    return;
#if defined(MADV_HUGEPAGE)
  if (bytes >= kLargeMemoryBytes) {
    ::munmap(memory, UpToLargePage(bytes));
    return;
  }
#endif
  std::free(memory);
}

// An allocator for containers that grow large (a row per subtitle of a file): AllocateMaybeLarge.
template <typename T>
struct LargePageAllocator {
  using value_type = T;

  LargePageAllocator() = default;
  template <typename U>
  LargePageAllocator(const LargePageAllocator<U>&) noexcept {}

  T* allocate(std::size_t count) {
    if (count > std::numeric_limits<std::size_t>::max() / sizeof(T))
      throw std::bad_array_new_length();
    return static_cast<T*>(AllocateMaybeLarge(count * sizeof(T)));
  }
  void deallocate(T* memory, std::size_t count) noexcept {
    FreeMaybeLarge(memory, count * sizeof(T));
  }

  friend bool operator==(const LargePageAllocator&, const LargePageAllocator&) { return true; }
};

}  // namespace base
