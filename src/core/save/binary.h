#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

// The save files' encoding: little-endian, with no padding. Both classes take any number of fields in one call, and
// arrays element by element, so that a layout is written down once and serves both ways.
namespace tide {

class BinaryWriter {
public:
    template <class... Fields>
    void operator()(const Fields&... fields) {
        (Write(fields), ...);
    }
    const std::string& Bytes() const { return mBytes; }

private:
    void Write(bool value) { WriteBits(value, 1); }
    void Write(std::int32_t value) { WriteBits(std::uint32_t(value), 4); }
    void Write(float value) { WriteBits(std::bit_cast<std::uint32_t>(value), 4); }
    void Write(double value) { WriteBits(std::bit_cast<std::uint64_t>(value), 8); }
    // Its length in groups of 7 bits, lowest first, and then its bytes.
    void Write(const std::string& text);
    template <class Range>
    void Write(const Range& values) {
        for (const auto& value : values) Write(value);
    }
    void WriteBits(std::uint64_t bits, int byteCount);

    std::string mBytes;
};

// Safe on any bytes: past the end it gives zeroes, and Failed() is true from then on.
class BinaryReader {
public:
    explicit BinaryReader(std::string_view bytes) : mRest(bytes) {}

    template <class... Fields>
    void operator()(Fields&&... fields) {
        (Read(fields), ...);
    }
    bool Failed() const { return mFailed; }

private:
    void Read(bool& value) { value = ReadBits(1) != 0; }
    void Read(std::int32_t& value) { value = std::int32_t(ReadBits(4)); }
    void Read(float& value) { value = std::bit_cast<float>(std::uint32_t(ReadBits(4))); }
    void Read(double& value) { value = std::bit_cast<double>(ReadBits(8)); }
    void Read(std::string& text);
    template <class Range>
    void Read(Range& values) {
        for (auto& value : values) Read(value);
    }
    std::string_view Take(std::uint64_t byteCount);
    std::uint64_t ReadBits(int byteCount);

    std::string_view mRest;
    bool mFailed = false;
};

// No counter in a sound save comes near this, and sums of values within it cannot overflow.
inline constexpr int kLargestStoredCount = 1'000'000;

// For a value read from a file: outside [min, max] it becomes `fallback`.
template <class T>
void KeepWithin(T& value, T min, T max, T fallback) {
    if (!(value >= min && value <= max)) value = fallback;  // Written so that it also catches a NaN.
}

}  // namespace tide
