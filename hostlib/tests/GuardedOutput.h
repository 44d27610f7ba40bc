#pragma once
// An out-parameter with guard bytes on both sides: a routine that writes wider than the host's
// type, or before it, overwrites a guard.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

template <typename T>
class GuardedOutput
{
public:
    explicit GuardedOutput(T initial = T{})
    {
        fBytes.fill(kGuardByte);
        std::memcpy(fBytes.data() + kGuardSize, &initial, sizeof(T));
    }

    T* get() { return reinterpret_cast<T*>(fBytes.data() + kGuardSize); }
    T value() const
    {
        T out;
        std::memcpy(&out, fBytes.data() + kGuardSize, sizeof(T));
        return out;
    }
    bool GuardsIntact() const
    {
        const auto intact = [](auto first, auto last) {
            return std::all_of(first, last, [](unsigned char b) { return b == kGuardByte; });
        };
        return intact(fBytes.begin(), fBytes.begin() + kGuardSize) &&
               intact(fBytes.end() - kGuardSize, fBytes.end());
    }

private:
    static constexpr size_t kGuardSize = 16;
    static constexpr unsigned char kGuardByte = 0xA5;
    alignas(kGuardSize) std::array<unsigned char, kGuardSize + sizeof(T) + kGuardSize> fBytes;
};
