/*
 * Turns fields into bytes and back: the writer appends to one growing string, while the reader
 * cuts pieces off the front of a view through Take, whose failure flag stays up once raised.
 */
#include "core/save/binary.h"

namespace tide {
namespace {

constexpr int kGroupBits = 7;
constexpr unsigned kMoreGroups = 1u << kGroupBits;
constexpr int kMostGroups = 5;  // Enough for 32 bits.

}  // namespace

void BinaryWriter::Write(const std::string& text) {
    std::size_t length = text.size();
    // A byte with more to follow has its top bit set: 300 is written as 172 and then 2.
    for (; length >= kMoreGroups; length >>= kGroupBits) WriteBits(length | kMoreGroups, 1);
    WriteBits(length, 1);
    mBytes += text;
}

void BinaryWriter::WriteBits(std::uint64_t bits, int byteCount) {
    for (int i = 0; i < byteCount; ++i) mBytes.push_back(char(bits >> 8 * i));
}

void BinaryReader::Read(std::string& text) {
    std::uint64_t length = 0;
    for (int i = 0; i < kMostGroups; ++i) {
        const std::uint64_t group = ReadBits(1);
        length |= (group % kMoreGroups) << kGroupBits * i;
        if (group < kMoreGroups) {
            text = Take(length);
            return;
        }
    }
    mFailed = true;
}

std::string_view BinaryReader::Take(std::uint64_t byteCount) {
    // Checked before cutting, so a huge length from a damaged file fails here instead of reaching
    // past the view.
    if (byteCount > mRest.size()) mFailed = true;
    if (mFailed) return {};
    const std::string_view taken = mRest.substr(0, byteCount);
    mRest.remove_prefix(byteCount);
    return taken;
}

std::uint64_t BinaryReader::ReadBits(int byteCount) {
    const std::string_view bytes = Take(byteCount);
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) bits |= std::uint64_t(std::uint8_t(bytes[i])) << 8 * i;
    return bits;
}

}  // namespace tide
