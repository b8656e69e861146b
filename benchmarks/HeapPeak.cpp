/*
 * Replaces global new and delete to keep a running total of live bytes and its peak, which are
 * read as differences from the total at the last reset.
 */
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#include "BenchmarkGame.h"

// Every allocation through new is counted, so that a benchmark can tell the most it held at once.

namespace {

std::atomic<std::size_t> g_Live;
std::atomic<std::size_t> g_Peak;
std::atomic<std::size_t> g_Base;

void* Allocate(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block)
        throw std::bad_alloc();
    // Counts the usable size, not the requested one, because Release can look up the same figure.
    const std::size_t live = g_Live += malloc_usable_size(block);
    std::size_t peak = g_Peak;
    // A failed exchange reloads peak, so the loop ends once another thread has stored a higher
    // one.
    while (live > peak && !g_Peak.compare_exchange_weak(peak, live)) {
    }
    return block;
}

void Release(void* block) noexcept {
    if (!block)
        return;
    g_Live -= malloc_usable_size(block);
    std::free(block);
}

} // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}

void* operator new[](std::size_t size) {
    return Allocate(size);
}

void operator delete(void* block) noexcept {
    Release(block);
}

void operator delete[](void* block) noexcept {
    Release(block);
}

void operator delete(void* block, std::size_t) noexcept {
    Release(block);
}

void operator delete[](void* block, std::size_t) noexcept {
    Release(block);
}

namespace GameLogic {

void ResetHeapCount() {
    g_Base = g_Live.load();
    g_Peak = g_Base.load();
}

double HeapPeakMegabytes() {
    return static_cast<double>(g_Peak - g_Base) / 1e6;
}

double HeapHeldMegabytes() {
    // Converted before subtracting, as the total can fall below the base: 5 MB at the reset and 3
    // MB now give -2.
    return (static_cast<double>(g_Live) - static_cast<double>(g_Base)) / 1e6;
}

} // namespace GameLogic
