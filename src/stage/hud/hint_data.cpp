// The hints of every area. Entries past a row's count are never offered.
#include "stage/hud/hint_table.h"

namespace tide {
namespace {

// The flags sit above the low 16 bits, so OR-ing them in leaves the number readable: 50|F|T gives
// Number() 50 and is both free and text only. A hint's number must therefore stay below 65536.
constexpr int F = HintEntry::kFree, T = HintEntry::kTextOnly, S = HintEntry::kSkip;

// A row is: gimmick (or a fixed test of hint_table.cpp), slot, value, count, hints.
// clang-format off
constexpr HintRow HIntDataST0[] = {  // Wreck Cove
    { 22,  1, 1, 2, {50|F|T,    51,      0}},
    { 20,  3, 1, 3, {40|F|T,    41|T,    42}},
    { 20,  2, 1, 3, {30|F,      31,      32|S}},
    { 20,  0, 1, 2, {20|F|T,    21,      0}},
    { -3,  0, 4, 3, {10|F,      11|T,    12}},
    { -1,  0, 0, 3, {0|F|T,     1|T,     2}},
};

// HintRow::Holds reads slot and value only when cond is 0 or more; a negative cond names a test
// that picks its own entries. Whenever test -12 holds, -11 holds too, so the stricter row has to
// stand above the looser one for a search from the top to reach it.
constexpr HintRow HIntDataST1[] = {  // Crumbling Causeway
    { 22,  1, 1, 1, {1060,      51,      0}},
    {-15,  2, 1, 2, {1050|F,    1051,    1042}},
    { 21,  2, 1, 1, {1040,      1041|T,  1042}},
    {-13,  2, 1, 3, {1030|F|T,  1031,    1032}},
    {-12,  0, 1, 3, {1020,      1021,    1022}},
    {-11,  6, 1, 2, {1010,      1011,    12}},
    { -1,  0, 0, 3, {1000,      1001,    1002|S}},
};

// The two rows on gimmick 0 need exactly 2 and exactly 1. The row for 1 offers 2001 and 2002,
// whose last digits put them in slots 1 and 2 and leave slot 0 to 2000 from the last row. That
// entry is a skip: it sets gimmick 0, slot 0 to 1, which makes the row for 1 hold.
constexpr HintRow HIntDataST2[] = {  // Boulder Gorge
    { 22,  1, 1, 1, {2080,      2071,    2072}},
    { 21,  2, 1, 3, {2070,      2071,    2072}},
    {-26,  2, 1, 1, {2060|F|T,  2051,    2032}},
    {-25,  1, 1, 2, {2050|T,    2051,    2032}},
    {  5,  0, 1, 2, {2040,      2041,    2032}},
    { 21,  1, 1, 1, {2030|F,    2031,    2032}},
    {-23,  1, 1, 3, {2020,      2021,    2022}},
    {  0,  0, 2, 2, {2010,      2011,    2012}},
    {  0,  0, 1, 2, {2001|F,    2002,    2000}},
    { -1,  0, 0, 1, {2000|S,    2001,    2002|S}},
};

// Skip 3002 in the last row sets gimmick 21, slot 38 to 1, and then the row above it, with 3010,
// holds.
constexpr HintRow HIntDataST3[] = {  // Mirror Heights
    {  1,  4, 2, 3, {3070,      3071,    3072|S}},
    {  1,  4, 1, 2, {3060,      3061,    3062}},
    { 21, 40, 1, 2, {3050|F,    3051,    3052}},
    { 20,  2, 1, 3, {3040,      3041|T,  3042}},
    { 20,  1, 1, 3, {3030,      3031|T,  3032}},
    { 21, 39, 1, 3, {3020,      3021|T,  3022}},
    { 21, 38, 1, 3, {3010,      3011,    3012}},
    { -1,  0, 0, 3, {3000|F,    3001,    3002|S}},
};

// Test -50 includes the condition of the row for gimmick 26, slot 1, so it must stay above that
// row.
constexpr HintRow HIntDataST5[] = {  // Sundial Lagoon
    { 28,  1, 1, 3, {5050|T,    5051,    5052}},
    { 27,  1, 1, 3, {5040,      5041,    5042|S}},
    { 27,  0, 1, 2, {5030|F|T,  5031,    0}},
    {-50,  1, 1, 3, {5020,      5021,    5022}},
    { 26,  1, 1, 2, {5010|F|T,  5011,    0}},
    { -1,  0, 0, 3, {5000|F,    5001,    5002}},
};

// Values are compared for equality: gimmick 12, slot 1 must be exactly 7, and 6 or 8 leaves that
// row out.
constexpr HintRow HIntDataST6[] = {  // Tower Reef
    { 26,  0, 1, 2, {6050|F|T,  6051,    6052}},
    { 24,  1, 1, 3, {6040|F,    6041,    6042}},
    {  9,  1, 2, 3, {6030,      6031,    6032}},
    { 12,  1, 7, 2, {6020|F|T,  6021,    6022}},
    { 23,  2, 1, 3, {6010,      6011|T,  6012}},
    { -1,  0, 0, 3, {6000|F,    6001,    6002}},
};

constexpr HintRow HIntDataST7[] = {  // Jungle Temple
    { 30,  1, 1, 1, {7130,      7111|T,  7112}},
    { 30,  0, 1, 3, {7120,      7121|T,  7122}},
    { 28,  0, 1, 3, {7110|F,    7111,    7112}},
    {  8,  0, 1, 3, {7100,      7101|T,  7102}},
    { 27,  3, 1, 2, {7090,      7091,    2072}},
    {  7,  0, 1, 2, {7080,      7081,    2072}},
    { 26,  2, 1, 3, {7070,      7071,    7072}},
    { 24,  2, 1, 1, {7060,      2051,    2032}},
    { 24,  1, 1, 2, {7050|F|T,  7051,    2032}},
    { 26,  0, 1, 3, {7040,      7041|T,  7042}},
    {-73,  1, 1, 2, {7030,      7031,    7022}},
    { 23,  2, 1, 2, {7020,      7021,    2012}},
    { 23,  0, 1, 1, {7010,      2001,    2002}},
    { -1,  0, 0, 1, {7000,      2001,    2002|S}},
};

constexpr HintRow HIntDataST8[] = {  // Sunset Dunes
    { 21, 10, 1, 2, {8070|T,    8071,    8002}},
    { 21,  8, 1, 2, {8060|T,    8061,    8002}},
    { 21,  5, 1, 3, {8050,      8051,    8052|S}},
    { 21, 12, 1, 3, {8040,      8041,    8042}},
    { 21,  4, 1, 2, {8030|T,    8031|T,  8002}},
    { 21,  2, 1, 3, {8020|F|T,  8021|T,  8022}},
    { 21,  0, 1, 2, {8010,      8011|T,  8002}},
    { -1,  0, 0, 3, {8000|F,    8001,    8002|T}},
};

// Test -90 implies the row for slot 34, and -91 implies the one for slot 37, so each must stay
// above it. Test -92 wants slot 37 at 0 and cannot hold together with the slot 37 row.
constexpr HintRow HIntDataST9[] = {  // The Last Harbour
    {-90, 27, 1, 1, {9160|T,    9001,    9002|T}},
    { 21, 35, 1, 2, {9150|T,    9151,    9002|T}},
    { 21, 34, 1, 1, {9140,      9001,    9002|T}},
    { 21, 32, 1, 3, {9130,      9131,    9132}},
    { 21, 31, 1, 2, {9120,      9121,    9002|T}},
    { 21, 30, 1, 3, {9110,      9111,    9112|T}},
    { 21, 29, 1, 1, {9100,      9101,    9102|T}},
    { 21, 26, 1, 2, {9090,      9091,    9002|T}},
    { 21, 25, 1, 1, {9080,      9001,    9002|T}},
    { 21, 23, 1, 2, {9070|T,    9071,    9002|T}},
    { 21, 21, 1, 3, {9060,      9061|T,  9062}},
    {-91, 17, 1, 2, {9170,      9030,    9002|T}},
    { 21, 37, 1, 3, {9020|F,    9021|T,  9022}},
    {-92, 15, 1, 3, {9010|F,    9011|T,  9012}},
    { -1,  0, 0, 2, {9000,      9001|S,  9002|T}},
};

// Each entry flagged S within its row's count has its number here, so a new skip needs a line in
// both places.
constexpr SkipEffect kSkips[] = {
    {  32, 28,  3, 1, "confirm_skip00"},
    {1002,  0,  6, 1, "confirm_skip01"},
    {2000,  0,  0, 1, ""},
    {3002, 21, 38, 1, "confirm_skip00"},
    {3072, 21, 38, 2, ""},
    {5042, 28,  2, 1, "confirm_skip00"},
    {8052, 21, 42, 1, "confirm_skip00"},
    {9001, 21, 43, 1, "confirm_skip00"},
};
// clang-format on

}  // namespace

// The spans view constant arrays and stay valid for the whole run. A stage without a case, such as
// 4, gets an empty span, so a caller must test for that before taking the last row.
std::span<const HintRow> HintTableOf(int stage) {
    switch (stage) {
        case 0: return HIntDataST0;
        case 1: return HIntDataST1;
        case 2: return HIntDataST2;
        case 3: return HIntDataST3;
        case 5: return HIntDataST5;
        case 6: return HIntDataST6;
        case 7: return HIntDataST7;
        case 8: return HIntDataST8;
        case 9: return HIntDataST9;
        default: return {};
    }
}

// Flags on the entry do not matter, since only the number is compared: 2000|S finds 2000. The
// result points into kSkips, or is null when the number has no effect listed.
const SkipEffect* FindSkip(HintEntry entry) {
    for (const SkipEffect& skip : kSkips) {
        if (skip.number == entry.Number()) return &skip;
    }
    return nullptr;
}

}  // namespace tide
