/*
 * Draws arrows, numbers and circles over a picture at places given in the world. A Sheet projects
 * each mark through the view and collects it as SVG shapes on a page of fixed width. DrawMarks
 * then turns that page into an image of the picture's width and blends it over the pixels. Shapes
 * are written in the order of the marks, so later ones cover earlier ones.
 */
#include "playtest/marks.h"

#include <fmt/core.h>

namespace tide {
namespace {

// Marks are laid out on a sheet this wide, whatever the picture's size.
constexpr float kSheetWidth = 640;
constexpr float kLineWidth = 6, kEdgeWidth = 11, kHeadLength = 20, kDiscRadius = 19;
constexpr const char* kCoral = "#F75A48";

// Pen strokes in a box 12 wide and 20 high.
constexpr const char* kDigits[] = {
    "M6 0C-2 0-2 20 6 20C14 20 14 0 6 0Z",
    "M2 4L7 0V20",
    "M1 4C3-2 12-1 11 6C10 11 1 15 1 20H12",
    "M1 2C8-3 16 7 5 9C17 10 10 25 0 18",
    "M9 20V0L0 14H13",
    "M11 0H2L1 9C15 3 15 26 0 18",
    "M10 1C-2-3-3 20 6 20C14 20 14 4 1 11",
    "M0 0H12L4 20",
    "M6 9C-2 7 1 0 6 0C11 0 14 7 6 9C-3 11 0 20 6 20C12 20 15 11 6 9Z",
    "M2 19C14 23 15 0 6 0C-2 0-2 16 11 9",
};

class Sheet {
public:
    Sheet(const View& view, float aspect)
        : mView(view), mSize(kSheetWidth, kSheetWidth / aspect), mToClip(view.WorldToClip(aspect)) {}

    void Add(const Mark& mark) {
        // A mark needs at least one point, and an arrow at least two, since its head takes its
        // direction from the last two.
        const Vec2 at = Project(mark.points.front());
        if (mark.kind == Mark::Kind::Arrow) return AddArrow(mark.points);
        // The sign and the fraction are dropped, so -3.7 is drawn as 3 and AddNumber gets nothing
        // but digits to index kDigits with.
        if (mark.kind == Mark::Kind::Number) return AddNumber(at, std::to_string(std::abs(int(mark.value))));
        // The value is a radius in world units. A second point that far along the view's up axis
        // is projected too, and the distance between the two on the sheet is the radius drawn, so
        // circles shrink with distance.
        const float radius = glm::distance(at, Project(mark.points.front() + mView.rotation * kUp * mark.value));
        AddStroke(fmt::format("circle cx='{}' cy='{}' r='{}'", at.x, at.y, radius));
    }

    std::string Svg() const {
        return fmt::format(
            "<svg viewBox='0 0 {0} {1}' width='{0}' height='{1}'><g fill='none' stroke-linecap='round' "
            "stroke-linejoin='round'>{2}</g></svg>",
            mSize.x, mSize.y, mShapes);
    }

private:
    Vec2 Project(Vec3 point) const {
        const Vec4 clip = mToClip * Vec4(point, 1);
        // After the division the visible range is -1 to 1, which is moved to 0 to 1 and scaled:
        // the centre of a 640 by 360 sheet is 320, 180. Y is negated because SVG counts downwards.
        // The lower limit on w prevents a division by zero or by a negative depth.
        return (Vec2(clip.x, -clip.y) / std::max(clip.w, 0.01f) + 1.0f) / 2.0f * mSize;
    }

    // Edged in white, so that it shows on any ground.
    void AddStroke(std::string_view shape) {
        // The wide white stroke comes first and the narrower coral one on top, which leaves 2.5
        // units of white on each side.
        mShapes += fmt::format("<{0} stroke='#FFF' stroke-width='{1}'/><{0} stroke='{2}' stroke-width='{3}'/>", shape,
                               kEdgeWidth, kCoral, kLineWidth);
    }

    void AddArrow(const std::vector<Vec3>& points) {
        std::string path;
        for (const Vec3 point : points)
            path += fmt::format("{}{} {}", path.empty() ? 'M' : 'L', Project(point).x, Project(point).y);
        const Vec2 tip = Project(points.back());
        // This runs 16 units back from the tip along the last segment, and side is 11.2 units
        // across it, so each stroke of the head is about 19.5 long.
        const Vec2 back = Vec2(Normalized({Project(points[points.size() - 2]) - tip, 0})) * kHeadLength * 0.8f;
        const Vec2 side = Vec2(-back.y, back.x) * 0.7f, left = tip + back + side, right = tip + back - side;
        AddStroke(fmt::format("path d='{}M{} {}L{} {}L{} {}'", path, left.x, left.y, tip.x, tip.y, right.x, right.y));
    }

    void AddNumber(Vec2 at, const std::string& digits) {
        constexpr float kAdvance = 16;
        const float scale = digits.size() > 1 ? 0.8f : 1;
        mShapes += fmt::format("<circle cx='{}' cy='{}' r='{}' fill='{}' stroke='#FFF' stroke-width='3'/>", at.x, at.y,
                               kDiscRadius, kCoral);
        for (std::size_t i = 0; i < digits.size(); ++i) {
            // Centres the row of digits, 6 being half a digit's width. For two digits the left
            // edges are -14 and 2, scaled by 0.8 to -11.2 and 1.6, so the row spans -11.2 to 11.2.
            const float left = (float(i) - float(digits.size() - 1) / 2) * kAdvance - 6;
            mShapes +=
                fmt::format("<path d='{}' stroke='#FFF' stroke-width='4' transform='translate({} {}) scale({})'/>",
                            kDigits[digits[i] - '0'], at.x + left * scale, at.y - 10 * scale, scale);
        }
    }

    View mView;
    Vec2 mSize;
    Mat4 mToClip;
    std::string mShapes;
};

}  // namespace

void DrawMarks(Image& picture, const View& view, const std::vector<Mark>& marks) {
    Sheet sheet(view, float(picture.width) / float(picture.height));
    for (const Mark& mark : marks) sheet.Add(mark);
    const Image ink = Image::FromSvg(sheet.Svg(), picture.width, 0);
    // The loops cover only pixels that both images have, whatever height the ink came out with.
    for (int y = 0; y < std::min(ink.height, picture.height); ++y) {
        for (int x = 0; x < std::min(ink.width, picture.width); ++x) {
            const Pixel over = ink.At(x, y);
            Pixel& under = picture.At(x, y);
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a}) {
                // The ink's colour is added as it is, which takes it to be already multiplied by
                // its alpha. An ink of 128 with alpha 128 over 200 gives 128 + 99 = 227, and clear
                // ink leaves the picture unchanged.
                under.*channel = std::uint8_t(over.*channel + under.*channel * (255 - over.a) / 255);
            }
        }
    }
}

}  // namespace tide
