/*
 * Turns the rows that describe puzzles into one common form. Each row constructor fills the list
 * for its kind and, where the row refers to objects or points, gathers these into `needs`; Add
 * then merges puzzles, which is how braced lists and RowOf grow into larger ones. Panels get extra
 * work: their number is read from the point's name and their button scripts are built in advance.
 */
#include "puzzles/script/puzzle.h"

#include <algorithm>
#include <charconv>

#include "puzzles/script/steps.h"

namespace tide::puzzles {
namespace {

constexpr std::size_t kPrefixLength = std::string_view("checkg").size();

// A rooted path is needed as an object, a bare name as a point. Names that begin with "checki" add
// no need.
Needs PointNeeds(const Path& point) {
    if (point.IsRooted()) return Objects(point);
    if (point.Name().starts_with("checki")) return {};
    return {Need{.kind = Need::Kind::Point, .name = point.Text()}};
}

// Reads the digits right after the six-letter prefix: "checkg07" gives 7, and "checkg" alone gives
// 0. The name must be at least as long as the prefix, or substr throws.
int NumberOf(const Path& point) {
    const std::string_view digits = point.Name().substr(kPrefixLength);
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

template <class Row>
void Append(std::vector<Row>& rows, const std::vector<Row>& more) {
    rows.insert(rows.end(), more.begin(), more.end());
}

}  // namespace

Puzzle::Puzzle(std::initializer_list<Puzzle> parts) {
    for (const Puzzle& part : parts) Add(part);
}

Puzzle::Puzzle(const CheckPoint& row)
    : points{row}, needs(PointNeeds(row.point) + Script{row.onExamine, row.onWait, row.onClose}.GetNeeds()) {}

Puzzle::Puzzle(const Zone& row) : zones{row}, needs(PointNeeds(row.point) + row.whileAt.GetNeeds()) {}

Puzzle::Puzzle(const Panel& row) {
    // The kind must be one that kPanelLayouts lists, as the result is dereferenced at once.
    const PanelLayout& layout = *std::ranges::find(kPanelLayouts, row.kind, &PanelLayout::kind);
    BuiltPanel& panel = panels.emplace_back(row, NumberOf(row.point), Numbered(layout.buttonCount, row.press));
    panel.press = nullptr;  // It refers to the locals of the function that built the puzzle.
    needs = PointNeeds(row.point) + Script(panel.buttons).GetNeeds() + row.whileUp.GetNeeds();
}

Puzzle::Puzzle(const Motion& row) : motions{row}, needs(row.step.GetNeeds()) {}

Puzzle::Puzzle(const EveryFrame& row) : everyFrame{row.step}, needs(row.step.GetNeeds()) {}

Puzzle::Puzzle(const Ride& row) : rides{row.step}, needs(row.step.GetNeeds()) {}

Puzzle::Puzzle(const WaterFill& row) : fills{row} {}

Puzzle::Puzzle(const Method& row) : methods{row}, needs(row.body.GetNeeds()) {}

Puzzle::Puzzle(const Restore& row) : restores{If(row.when, row.then)}, needs(row.then.GetNeeds()) {}

Puzzle::~Puzzle() = default;

// Rows go on the end in the order of the parts, which the restores rely on.
void Puzzle::Add(const Puzzle& part) {
    Append(points, part.points);
    Append(zones, part.zones);
    Append(panels, part.panels);
    Append(motions, part.motions);
    Append(everyFrame, part.everyFrame);
    Append(rides, part.rides);
    Append(restores, part.restores);
    Append(fills, part.fills);
    Append(methods, part.methods);
    needs.insert(part.needs.begin(), part.needs.end());
}

// Compares the last part of the path only, and the first match wins. The pointer goes stale once
// Add makes `points` grow.
const CheckPoint* Puzzle::FindPoint(std::string_view name) const {
    const auto found = std::ranges::find(points, name, [](const CheckPoint& row) { return row.point.Name(); });
    return found == points.end() ? nullptr : &*found;
}

Puzzle RowOf(int count, const std::function<Puzzle(int)>& part) {
    Puzzle row;
    for (int i = 0; i < count; ++i) row.Add(part(i));
    return row;
}

// Works on its own copy, so the puzzle passed in keeps its needs; the rows themselves stay.
Puzzle Spare(Puzzle puzzle) {
    puzzle.needs.clear();
    return puzzle;
}

}  // namespace tide::puzzles
