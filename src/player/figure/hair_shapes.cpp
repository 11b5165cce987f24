/*
 * Models a figure's hair in the style its Look names, then adds the headwear. Most styles lay a
 * close cap over the skull and put tapered locks, balls or tubes on top, placed by azimuth and
 * polar angle through OnSkull. Hair that swings is made inside Swinging, which ties it to the hair
 * joints; the rest is tied to the head at the end. Random lengths and tones come from the builder,
 * so the order of calls affects the result.
 */
#include "engine/geometry/noise.h"
#include "player/figure/figure_shapes.h"

namespace tide {
namespace {

// Places on the skull are (azimuth, polar) in degrees.
struct Lock {
    Vec2 from, to;
    float width;
    float flick = 0;  // How far its tip stands off the head.
    float hang = 0;   // How far its tip falls below `to`.
};

// 1 at the back of the head, 0 from the ears forward.
float Behind(float azimuth) { return SmoothStep(80, 25, std::abs(azimuth - 180)); }

// A close cap of hair, and tapered locks over it.
class Hairdresser {
public:
    Hairdresser(SkinBuilder& skin, const Look& look)
        : mSkin(skin), mLook(look), mColor(look.hair.Rgb()), mShine(mColor * 1.14f + 0.05f) {}

    void Dress() {
        switch (mLook.hairStyle) {
            case HairStyle::Ponytail: return Ponytail();
            case HairStyle::Spiky: return Spiky();
            case HairStyle::Bob: return Curtain(0.055f);
            case HairStyle::Puff: return Puff();
            case HairStyle::Long: return Curtain(0.17f);
            case HairStyle::Braid: return Braid();
            case HairStyle::Cropped: return Cap(50, 0.008f);
            case HairStyle::Curls: return Curls();
            case HairStyle::Bun: return Bun();
            case HairStyle::Swept: return Swept();
            case HairStyle::Locs: return Locs();
            case HairStyle::Bald: return;
        }
    }

private:
    bool WearsHat() const { return mLook.headwear == Headwear::Cap || mLook.headwear == Headwear::SunHat; }
    Vec3 AnyTone() { return glm::mix(mColor, mShine, mSkin.random.Float(0, 0.6f)); }

    // The hairline runs from `brow` past the temples and over the ears to the nape.
    void Cap(float brow, float lift = 0.012f) {
        constexpr int kRows = 7;
        const auto point = [&](int ring, float angle) {
            const float side = std::abs(angle);
            // The edge is a polar angle that grows towards the back. With a brow of 50 it is 50
            // over the face, 90 beside the ears and 128 at the nape.
            const float edge = Lerp(brow, 90, SmoothStep(0.6f, 1.3f, side)) + 38 * SmoothStep(1.7f, 2.5f, side);
            // Rings 0 and 1 both lie on the hairline, and ring 7 is the crown. Ring 0 is sunk
            // below the skull, which tucks the cap's rim in so that no gap shows under it.
            const float polar = edge * std::min(1.0f, float(kRows - ring) / (kRows - 1));
            const float crown = 1 + 1.3f * SmoothStep(45, 10, polar);  // Fills the hollow where the locks begin.
            return OnSkull(angle * kRadiansToDegrees, polar, ring ? lift * crown : -0.01f);
        };
        mSkin.Rings(kRows, 24, point, Plain(mColor * 0.93f));
    }

    void Add(const Lock& lock) {
        constexpr float kSwell[] = {0.45f, 0.95f, 1, 0.74f, 0.02f};
        constexpr float kLift[] = {0.016f, 0.016f, 0.018f, 0.016f, 0.009f};
        std::vector<Knot> knots;
        for (int i = 0; i < 5; ++i) {
            const float t = float(i) / 4;
            // The square root makes a lock turn early and then fall: a quarter of the way along it
            // has made half its turn but only a quarter of its drop. A hat presses the whole lock
            // 0.004 closer.
            const Vec3 point = OnSkull(Lerp(lock.from.x, lock.to.x, std::sqrt(t)), Lerp(lock.from.y, lock.to.y, t),
                                       kLift[i] + lock.flick * t * t - (WearsHat() ? 0.004f : 0));
            // The cube keeps the hang to the tip: halfway along, a lock has dropped by only an
            // eighth of it.
            knots.push_back({point - kUp * (lock.hang * t * t * t), lock.width * kSwell[i], 0.013f * kSwell[i]});
        }
        const float tone = mSkin.random.Float(0.95f, 1.06f);
        const auto paint = [&](float t, float) {
            // A lighter band just past the second knot looks like a shine running round the head.
            // One tone for the whole lock sets it off from its neighbours.
            return (t > 1 && t < 1.5f ? glm::mix(mColor, mShine, 0.6f) : mColor) * tone;
        };
        // This direction is square to both the lock's first step and the line out from the skull,
        // so it points across the lock and the strand lies flat. The first two knots must
        // therefore differ.
        mSkin.Tube(knots, 2, 4, paint, glm::cross(knots[1].position - knots[0].position, knots[0].position));
    }

    // Parted on one side, with a strand before each ear.
    void Fringe() {
        constexpr Lock kLocks[] = {{{24, 14}, {-6, 72}, 0.03f},
                                   {{16, 12}, {-34, 76}, 0.036f},
                                   {{0, 10}, {-58, 88}, 0.036f},
                                   {{30, 14}, {42, 72}, 0.03f},
                                   {{40, 12}, {62, 90}, 0.032f},
                                   {{55, 22}, {72, 118}, 0.024f, 0.002f, 0.035f},
                                   {{-55, 22}, {-72, 118}, 0.024f, 0.002f, 0.035f}};
        for (const Lock& lock : kLocks) Add(lock);
    }

    void CombBack() {
        for (float azimuth = 88; azimuth < 280; azimuth += 23) {
            // Ends are drawn a quarter of the way to the back: 88 ends at 111. They stop at polar
            // 92 by the ears and reach 126 at the nape.
            Add({{azimuth, 4}, {Lerp(azimuth, 180, 0.25f), 92 + 34 * Behind(azimuth)}, 0.036f, -0.002f});
        }
    }

    void Scrunchie(Vec3 at, float radius) {
        mSkin.Tube({{at * 0.85f, radius}, {at * 1.03f, radius * 1.06f}, {at * 1.16f, radius * 0.75f}}, 1, 10,
                   Plain(mLook.accent.Rgb()));
    }

    // What was made so far stays with the head; what `shape` makes swings, more so the lower it hangs.
    void Swinging(float from, float share, const std::function<void()>& shape) {
        mSkin.Tie(Joint::Head);
        shape();
        // The root joint takes over from `from` downwards and the end joint from -0.08. A share
        // below 1 leaves part of the hold with the head, so a curtain at 0.45 moves less than a
        // ponytail.
        mSkin.Tie(Joint::Head, {{Joint::HairRoot, from, from - 0.08f, share}, {Joint::HairEnd, -0.08f, -0.2f, share}});
    }

    void Ponytail() {
        Cap(50);
        Fringe();
        CombBack();
        const Vec3 tie = OnSkull(180, 60, 0.03f);
        Scrunchie(tie, 0.034f);
        Swinging(0.1f, 1, [&] {
            for (int i = 0; i < 4; ++i) {
                // Strand 0 is the thick middle one. The other three stand round it 120 degrees
                // apart, thinner and of uneven length, so the tail ends raggedly.
                const Vec3 aside = i ? Heading(120.0f * float(i) + 180) * 0.024f : Vec3(0);
                const float size = i ? 0.7f : 1, reach = i ? mSkin.random.Float(0.72f, 0.95f) : 1.05f;
                mSkin.Tube({{tie, 0.02f * size},
                            {tie + Vec3(0, 0.028f, -0.05f) + aside * 0.6f, 0.04f * size},
                            {tie + Vec3(0, -0.045f, -0.085f) + aside, 0.048f * size},
                            {tie + Vec3(0, -0.17f, -0.075f) * reach + aside, 0.035f * size},
                            {tie + Vec3(0, -0.3f, -0.085f) * reach + aside * 1.4f, 0}},
                           2, 7, Plain(AnyTone()));
            }
        });
    }

    void Braid() {
        Cap(50);
        Fringe();
        CombBack();
        Swinging(0, 1, [&] {
            Vec3 at = OnSkull(180, 108, 0.02f);
            for (int i = 0; i < 7; ++i) {
                const float size = 0.036f - 0.002f * float(i);
                mSkin.Ball(at + kRight * (i % 2 ? 0.009f : -0.009f), {size, 0.036f, size * 0.85f}, AnyTone(), 4);
                // The first two steps also go back, to clear the neck, and the rest hang straight
                // down. `at` ends below the last ball, where the tie and the tuft go.
                at += Vec3(0, -0.036f, i < 2 ? -0.008f : 0);
            }
            mSkin.Ball(at, {0.018f, 0.012f, 0.018f}, mLook.accent.Rgb(), 4);
            mSkin.Tube({{at, 0.01f}, {at - kUp * 0.03f, 0.021f}, {at - kUp * 0.08f, 0}}, 2, 6, Plain(mColor));
        });
    }

    void Bun() {
        Cap(52);
        for (float side : {-1.0f, 1.0f}) {
            Add({{side * 4, 30}, {side * 66, 92}, 0.034f});
            Add({{side * 10, 12}, {side * 80, 86}, 0.036f});
        }
        CombBack();
        const Vec3 tie = OnSkull(180, 36, 0.022f);
        Scrunchie(tie, 0.046f);
        mSkin.Ball(tie * 1.42f, {0.06f, 0.052f, 0.056f}, AnyTone(), 8);
    }

    // Falls all round, to `length` below the jaw.
    void Curtain(float length) {
        Cap(50);
        Fringe();
        // A darker mass behind the locks, which grows with the length and fills the gaps between
        // them.
        mSkin.Ball({0, -0.05f - length * 0.2f, -0.04f}, {0.108f, 0.06f + length * 0.4f, 0.075f}, mColor * 0.8f);
        Swinging(0, 0.45f, [&] {
            for (float azimuth = 78; azimuth < 285; azimuth += 17) {
                // Only the back gets the full length. Long hair of 0.17 hangs 0.1 at the sides,
                // while a bob of 0.055 is below that limit and so even all round.
                Add({{azimuth, 4},
                     {azimuth, 118},
                     0.05f,
                     0.014f,
                     Lerp(std::min(length, 0.1f), length, Behind(azimuth))});
            }
        });
    }

    void ShortSides() {
        for (float azimuth = 72; azimuth < 300; azimuth += 24) {
            Add({{azimuth, 10}, {azimuth, 88 + 30 * Behind(azimuth)}, 0.035f, 0.004f});
        }
    }

    void Spiky() {
        Cap(50);
        ShortSides();
        for (float azimuth = -50; azimuth < 55; azimuth += 20) {
            Add({{azimuth / 2 + 25, 8}, {azimuth - 8, mSkin.random.Float(58, 68)}, 0.032f, 0.016f});
        }
        for (int i = 0; i < 12; ++i) {
            // Steps of about the golden angle keep the spikes from lining up as they work outward
            // from polar 8 to 45.
            const Vec3 root = OnSkull(float(i) * 137.5f, 8 + float(i) * 3.4f);
            const Vec3 sweep = Normalized(root) * 0.044f + Vec3(-0.022f, 0.014f, 0.02f);
            mSkin.Tube({{root - sweep * 0.3f, 0.036f}, {root + sweep * 0.5f, 0.027f}, {root + sweep * 1.3f, 0}}, 2, 5,
                       Plain(AnyTone()), kForward);
        }
    }

    void Swept() {
        Cap(48);
        ShortSides();
        for (float polar : {12.0f, 24.0f, 36.0f, 46.0f}) {
            // The nearer the crown a lock starts, the further over it goes: polar 12 ends at
            // azimuth -72, and 46 at -38. The ends fan out instead of piling up.
            Add({{48, polar}, {-38 - (46 - polar), 64 + (46 - polar) * 0.4f}, 0.036f, 0.012f});
        }
        Add({{44, 24}, {62, 82}, 0.028f});
    }

    // Small round curls, spread evenly over the top `reach` degrees of an ellipsoid.
    void Cluster(Vec3 centre, Vec3 radii, float reach, int count, float size) {
        mSkin.Ball(centre, radii, mColor * 0.9f);
        for (int i = 0; i < count; ++i) {
            // Equal steps in height cover equal areas of a sphere, so the curls are evenly spaced
            // before the radii stretch them. A reach above 90 goes on below the middle: 130 ends
            // at a height of -0.64.
            const float height = Lerp(1, CosDegrees(reach), (float(i) + 0.5f) / float(count));
            const Vec3 direction = Around(float(i) * kGoldenAngle) * std::sqrt(1 - height * height) + kUp * height;
            // At 0.92 of the radii each curl is partly sunk in the ball and none seems to float.
            mSkin.Ball(centre + direction * radii * 0.92f, Vec3(size * mSkin.random.Float(0.85f, 1.15f)), AnyTone(), 4);
        }
    }

    void Puff() {
        Cap(54);
        Cluster(OnSkull(180, 22, 0.055f), {0.08f, 0.066f, 0.074f}, 130, 36, 0.031f);
    }

    void Curls() {
        Cap(54);
        // Holds until the end of this method, so the cluster is tilted but the cap, made before
        // it, is not.
        const MeshBuilder::Scope tilted(mSkin, Turned(-32, kRight));
        Cluster({0, 0.05f, 0}, {0.118f, 0.092f, 0.115f}, 108, 48, 0.037f);
    }

    void Locs() {
        Cap(52);
        Swinging(0.02f, 0.6f, [&] {
            for (int i = 0; i < 22; ++i) {
                // Runs from 68 to 292, evenly about the back at 180. Every other loc stands
                // further out, which gives two layers.
                const float azimuth = 68 + float(i) * 224 / 21, lift = i % 2 ? 0.03f : 0.018f;
                const Vec3 edge = OnSkull(azimuth, 98, lift);
                const Vec3 end =
                    edge * Vec3(1.04f, 1, 1.1f) - kUp * (mSkin.random.Float(0.07f, 0.11f) + 0.05f * Behind(azimuth));
                // Roots at the sides are drawn up to 60 degrees towards the face, so 68 starts at
                // 8 and 292 at 352. At the back they stay in line with their ends.
                const float crown =
                    azimuth < 180 ? azimuth - 60 * (1 - Behind(azimuth)) : azimuth + 60 * (1 - Behind(azimuth));
                mSkin.Tube({{OnSkull(crown, i % 2 ? 6 : 34, 0.008f), 0.012f},
                            {OnSkull(azimuth, 52, lift), 0.016f},
                            {edge, 0.016f},
                            {end, 0.013f},
                            {end - kUp * 0.012f, 0}},
                           2, 4, Plain(AnyTone()), Heading(azimuth + 90));
            }
        });
    }

    SkinBuilder& mSkin;
    const Look& mLook;
    Vec3 mColor, mShine;
};

}  // namespace

void ShapeHair(SkinBuilder& skin, const Look& look) {
    BeginOnHead(skin);
    Hairdresser(skin, look).Dress();
    ShapeHeadwear(skin, look);
    // Holds the headwear and any hair not yet tied to the head. Swinging has tied its own hair by
    // now. A bald head adds no hair, but its headwear still comes through here.
    skin.Tie(Joint::Head);
}

}  // namespace tide
