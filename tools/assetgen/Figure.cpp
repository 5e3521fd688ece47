/*
 * Paints a front-view person into a box on the canvas, with every size taken from the box, the
 * Look and the Pose. drawFigure first has layout work out the shared key points in a Frame, then
 * hands that Frame and one outline width to helpers that paint the parts from back to front. Later
 * parts cover the seams and loose ends of earlier ones, so the calling order is part of the
 * drawing. Lean shifts the key points themselves, while stride and flutter are applied by the
 * helpers that need them.
 */
#include "Figure.h"

#include <algorithm>
#include <cmath>

#include "Shapes.h"

namespace orv::gen {

namespace {

// The key points of a figure in picture coordinates.
struct Frame {
    float cx, top, bottom, w, h;
    Point head;
    float headR;
    float shoulderY, waistY;
    float shoulderHalf, waistHalf;
    // Sideways shift of the shoulders from leaning. The waist takes half of it and the hips none,
    // so the body tilts over feet that stay put.
    float bodyShift;
    Point shoulderL, shoulderR, handL, handR;
};

// Stacks the figure from the top down. With h 100 and headShare 0.34 the shoulders lie 34 below y
// and the waist at 34 + 66 * 0.36, about 57.8. A headShare near 1 would leave no height for the
// body.
Frame layout(float x, float y, float w, float h, const Look& look, const Pose& pose) {
    Frame f{};
    f.cx = x + w / 2;
    f.top = y;
    f.bottom = y + h;
    f.w = w;
    f.h = h;
    const float headH = h * look.headShare;
    f.headR = headH / 2 * 0.96f;
    // The head shifts by a tenth of the width at full lean and the shoulders by 0.06, so the tilt
    // grows with height.
    f.head = {f.cx + pose.lean * w * 0.1f, y + f.headR + h * 0.01f};
    f.bodyShift = pose.lean * w * 0.06f;
    f.shoulderY = y + headH;
    f.waistY = f.shoulderY + (h - headH) * 0.36f;
    f.shoulderHalf = w * look.shoulders / 2;
    f.waistHalf = f.shoulderHalf * 0.72f;
    const float armR = std::max(1.0f, w * 0.07f);
    // Moved inward by the arm radius, so that an arm centred here stays within the shoulder width.
    f.shoulderL = {f.cx + f.bodyShift - f.shoulderHalf + armR, f.shoulderY + armR};
    f.shoulderR = {f.cx + f.bodyShift + f.shoulderHalf - armR, f.shoulderY + armR};
    // Raised hands ignore armSwing and are placed from the centre line, so leaning does not move
    // them.
    if (pose.armsRaised) {
        f.handL = {f.cx - w * 0.46f, f.shoulderY - headH * 0.45f};
        f.handR = {f.cx + w * 0.46f, f.shoulderY - headH * 0.45f};
    } else {
        // Hanging hands end slightly below the waist. With reach 20 and armSwing 1, swing is 7:
        // both hands rise by 2.1, then the left drops 7 and the right lifts 7, ending 24.9 and
        // 10.9 below the shoulder line.
        const float reach = (f.waistY - f.shoulderY) * 1.05f;
        const float swing = pose.armSwing * reach * 0.35f;
        f.handL = {f.shoulderL.x - w * 0.05f, f.shoulderY + reach - std::abs(swing) * 0.3f + swing};
        f.handR = {f.shoulderR.x + w * 0.05f, f.shoulderY + reach - std::abs(swing) * 0.3f - swing};
    }
    return f;
}

Rgb darker(Rgb c, float k = 0.75f) {
    return scaled(c, k);
}

// Paints the hair that belongs behind the body, so it must run before the torso and head. The
// upper points stay fixed to the head and only the lower ends take the drift.
void drawHairBack(Canvas& c, const Frame& f, const Look& look, const Pose& pose, float ow) {
    const Point h = f.head;
    const float r = f.headR;
    // Positive flutter blows to the left; the hems and sleeves use the same sign, so they all
    // stream the same way.
    const float drift = -pose.flutter * f.w * 0.12f;
    switch (look.hair) {
        case HairStyle::Long: {
            const float endY = f.shoulderY + (f.waistY - f.shoulderY) * 0.9f;
            fillOutlined(c,
                         polygon({{h.x - r * 1.05f, h.y},
                                  {h.x + r * 1.05f, h.y},
                                  {h.x + r * 1.0f + drift, endY},
                                  {h.x - r * 1.0f + drift, endY}}),
                         look.hairColour, look.outline, ow);
            break;
        }
        case HairStyle::Ponytail:
            fillOutlined(c,
                         capsule({h.x + r * 0.5f, h.y - r * 0.6f},
                                 {h.x + r * 0.9f + drift, f.waistY}, r * 0.35f, r * 0.15f),
                         look.hairColour, look.outline, ow);
            break;
        // The bun is centred on the top edge of the head, and the head painted later hides its
        // lower half.
        case HairStyle::Bun:
            fillOutlined(c, circle(h.x, h.y - r * 1.0f, r * 0.45f), look.hairColour, look.outline,
                         ow);
            break;
        // Short hair has nothing behind the head; drawHead paints all of it.
        case HairStyle::Short:
            break;
    }
}

// Paints legs, feet and lower garment. Its waist corners use the same shift and half width as the
// bottom of drawTorso, so a change to one must be made in the other or the clothes no longer meet.
void drawLower(Canvas& c, const Frame& f, const Look& look, const Pose& pose, float ow) {
    const float waistL = f.cx + f.bodyShift * 0.5f - f.waistHalf;
    const float waistR = f.cx + f.bodyShift * 0.5f + f.waistHalf;
    // Leaves room for the outline and one more pixel above the bottom of the box.
    const float feetY = f.bottom - 1 - ow;
    const float step = pose.stride * f.w * 0.12f;
    const float footR = std::max(1.0f, f.w * 0.07f);
    // The legs swing in opposite directions, and only one shortens to look lifted. With w 50 and
    // stride 0.5, step is 3: the left leg ends 3 to the right and 1.2 higher, the right leg 3 to
    // the left with no lift. A negative stride lifts the right leg instead.
    auto legs = [&](float fromY, Rgb colour) {
        const Point hipL{f.cx - f.waistHalf * 0.5f, fromY}, hipR{f.cx + f.waistHalf * 0.5f, fromY};
        const float legR = std::max(1.0f, f.w * 0.075f);
        fillOutlined(
            c, capsule(hipL, {hipL.x + step, feetY - footR - std::max(0.0f, step) * 0.4f}, legR),
            colour, look.outline, ow);
        fillOutlined(
            c, capsule(hipR, {hipR.x - step, feetY - footR - std::max(0.0f, -step) * 0.4f}, legR),
            colour, look.outline, ow);
    };
    // The spread is each foot's distance from the centre line at rest; the stride then moves the
    // feet sideways by the same step as the legs.
    auto feet = [&](float spread) {
        fillOutlined(
            c, ellipse(f.cx - spread + step, feetY - footR * 0.6f, footR * 1.3f, footR * 0.8f),
            rgb(240, 240, 235), look.outline, ow);
        fillOutlined(
            c, ellipse(f.cx + spread - step, feetY - footR * 0.6f, footR * 1.3f, footR * 0.8f),
            rgb(240, 240, 235), look.outline, ow);
    };
    switch (look.lowerWear) {
        case LowerWear::Hakama: {
            const float hemHalf = f.w * 0.4f;
            const float hemY = feetY - footR;
            // The feet come before the cloth so that the hem overlaps them: their tops lie 1.4
            // foot radii above feetY and the hem only 1.
            feet(hemHalf * 0.45f);
            // Flutter slides both hem corners the same way, while stride moves them against each
            // other. A step of 4 draws each side in by 1.2, and a step of -4 widens each side by
            // 1.2.
            const float sway = -pose.flutter * f.w * 0.06f;
            fillOutlined(c,
                         polygon({{waistL, f.waistY},
                                  {waistR, f.waistY},
                                  {f.cx + hemHalf + sway - step * 0.3f, hemY},
                                  {f.cx - hemHalf + sway + step * 0.3f, hemY}}),
                         look.lower, look.outline, ow);
            fill(c,
                 capsule({f.cx + f.bodyShift * 0.5f, f.waistY + 2}, {f.cx + sway, hemY - 1},
                         std::max(0.4f, f.w * 0.015f)),
                 darker(look.lower, 0.6f));
            break;
        }
        case LowerWear::Skirt: {
            const float kneeY = f.waistY + (feetY - f.waistY) * 0.55f;
            // The bare legs start 2 above the hem, so the skirt painted afterwards hides their
            // upper ends.
            legs(kneeY - 2, look.skin);
            feet(f.w * 0.13f);
            fillOutlined(c,
                         polygon({{waistL, f.waistY},
                                  {waistR, f.waistY},
                                  {f.cx + f.w * 0.36f, kneeY},
                                  {f.cx - f.w * 0.36f, kneeY}}),
                         look.lower, look.outline, ow);
            break;
        }
        case LowerWear::Trousers:
            // The round tops of the legs rise above the waist line and are covered later by the
            // torso.
            legs(f.waistY, look.lower);
            feet(f.waistHalf * 0.5f);
            break;
        // The robe reaches the ground line, so no legs or feet are painted. Its middle hem point
        // sits a little higher and takes half the sway, which bends the hem as it blows.
        case LowerWear::LongRobe: {
            const float sway = -pose.flutter * f.w * 0.12f;
            fillOutlined(c,
                         polygon({{waistL, f.waistY},
                                  {waistR, f.waistY},
                                  {f.cx + f.w * 0.46f + sway, feetY},
                                  {f.cx + sway * 0.5f, feetY - f.h * 0.02f},
                                  {f.cx - f.w * 0.46f + sway, feetY}}),
                         look.lower, look.outline, ow);
            break;
        }
    }
}

// Joins the leaning shoulders to the waist, which follows half as far. The body runs 1 past waistY
// to overlap the lower garment, and the sash painted last covers that seam.
void drawTorso(Canvas& c, const Frame& f, const Look& look, float ow) {
    const float sx = f.cx + f.bodyShift;
    const float wx = f.cx + f.bodyShift * 0.5f;
    const float shoulderR = std::max(1.0f, f.w * 0.07f);
    // The tapering body and the rounded shoulder bar are united before painting, so one outline
    // runs round both and no line shows between them.
    const Shape body =
        unite(polygon({{sx - f.shoulderHalf, f.shoulderY + shoulderR},
                       {sx + f.shoulderHalf, f.shoulderY + shoulderR},
                       {wx + f.waistHalf, f.waistY + 1},
                       {wx - f.waistHalf, f.waistY + 1}}),
              capsule({sx - f.shoulderHalf + shoulderR, f.shoulderY + shoulderR},
                      {sx + f.shoulderHalf - shoulderR, f.shoulderY + shoulderR}, shoulderR));
    fillOutlined(c, body, look.top, look.outline, ow);
    // Crossed collar.
    const float collar = std::max(0.6f, f.w * 0.03f);
    // Both collar bands end at this one point, a little over halfway from shoulders to waist, and
    // so form a V.
    const float depth = (f.waistY - f.shoulderY) * 0.55f;
    fill(c,
         capsule({sx - f.shoulderHalf * 0.35f, f.shoulderY + 0.5f}, {sx, f.shoulderY + depth},
                 collar),
         look.trim);
    fill(c,
         capsule({sx + f.shoulderHalf * 0.35f, f.shoulderY + 0.5f}, {sx, f.shoulderY + depth},
                 collar),
         look.trim);
    // Sash at the waist.
    fill(c,
         rect(wx - f.waistHalf, f.waistY - std::max(1.0f, f.h * 0.015f), wx + f.waistHalf,
              f.waistY + 1),
         darker(look.lower, 0.85f));
}

// Paints both arms with the same code: side is -1 for the left and 1 for the right, and
// multiplying an offset by it mirrors that offset.
void drawArms(Canvas& c, const Frame& f, const Look& look, const Pose& pose, float ow) {
    const float armR = std::max(1.0f, f.w * 0.065f);
    const float handR = std::max(1.0f, f.w * 0.06f);
    for (int side = -1; side <= 1; side += 2) {
        const Point shoulder = side < 0 ? f.shoulderL : f.shoulderR;
        const Point hand = side < 0 ? f.handL : f.handR;
        if (look.wideSleeves) {
            const float drop = f.h * 0.12f;
            // Wind is not multiplied by side, so both sleeves blow the same way instead of
            // mirroring each other.
            const float blow = -pose.flutter * f.w * 0.14f;
            const Point cuff{hand.x + side * f.w * 0.06f, hand.y};
            // The third and fourth points are the outer and lowest corners of the cuff. The cord
            // below repeats their formulas, so change both together or it comes away from the
            // edge.
            fillOutlined(c,
                         polygon({{shoulder.x - side * armR, shoulder.y - armR},
                                  {shoulder.x + side * armR * 1.6f, shoulder.y - armR * 0.5f},
                                  {cuff.x + side * armR + blow, cuff.y + drop * 0.3f},
                                  {cuff.x + blow * 1.4f, cuff.y + drop},
                                  {hand.x - side * armR * 1.5f + blow, hand.y + drop * 0.6f},
                                  {hand.x - side * armR * 1.2f, hand.y - armR}}),
                         look.sleeve, look.outline, ow);
            // Cord along the cuff.
            fill(c,
                 capsule({cuff.x + blow * 1.4f, cuff.y + drop},
                         {cuff.x + side * armR + blow, cuff.y + drop * 0.3f},
                         std::max(0.5f, f.w * 0.02f)),
                 look.trim);
        } else {
            fillOutlined(c, capsule(shoulder, hand, armR), look.sleeve, look.outline, ow);
        }
        // The hand follows its sleeve so that it stays visible on top of the cloth.
        fillOutlined(c, circle(hand.x, hand.y, handR), look.skin, look.outline, ow);
    }
}

// Builds the face in layers: skin, then hair over the crown, then the features. The crown is the
// head shape grown by the outline width, so the hair also covers the skin's outline, and it is cut
// off just above the head's centre to leave the face free.
void drawHead(Canvas& c, const Frame& f, const Look& look, const Pose& pose, float ow) {
    const Point h = f.head;
    const float r = f.headR;
    fillOutlined(c, ellipse(h.x, h.y, r * 0.92f, r), look.skin, look.outline, ow);
    // Fringe and the hair over the crown.
    const Shape crown = intersect(grown(ellipse(h.x, h.y, r * 0.92f, r), ow),
                                  rect(h.x - r * 2, h.y - r * 2, h.x + r * 2, h.y - r * 0.15f));
    Shape hair = crown;
    // Every style but Short gets two locks beside the face, joined to the crown so that they fill
    // as one shape.
    if (look.hair != HairStyle::Short) {
        hair = unite(hair, capsule({h.x - r * 0.85f, h.y - r * 0.3f},
                                   {h.x - r * 0.9f, h.y + r * 0.75f}, r * 0.2f));
        hair = unite(hair, capsule({h.x + r * 0.85f, h.y - r * 0.3f},
                                   {h.x + r * 0.9f, h.y + r * 0.75f}, r * 0.2f));
    }
    fill(c, hair, look.hairColour);
    // A faint darker line marks the fringe. It is taken from the crown and not from the joined
    // hair, so the locks get no line across them.
    fill(c, edge(intersect(crown, rect(h.x - r * 2, h.y - r * 0.3f, h.x + r * 2, h.y)), ow * 0.6f),
         darker(look.hairColour, 0.6f), 0.5f);
    // Eyes.
    const float eyeY = h.y + r * 0.22f;
    const float spread = r * 0.4f;
    // Eyes and mouth slide toward the lean, as if the head turned. With r 10 and lean 0.5 the
    // shift is 0.9, which puts the eyes at -3.1 and 4.9 from the head's centre.
    const float look_ = pose.lean * r * 0.18f;
    for (int side = -1; side <= 1; side += 2) {
        const float ex = h.x + side * spread + look_;
        // The lower limits keep the eyes visible on small heads: at r 5 the half width would be
        // 0.65 and is held at 0.7.
        fill(c, ellipse(ex, eyeY, std::max(0.7f, r * 0.13f), std::max(0.9f, r * 0.2f)),
             rgb(40, 20, 30));
        // Smaller heads skip the glint and the mouth, which would be less than a pixel high: at r
        // 9 the glint's radius is only 0.45.
        if (r > 9) fill(c, circle(ex + r * 0.04f, eyeY - r * 0.07f, r * 0.05f), rgb(255, 255, 255));
    }
    if (r > 9)
        fill(c, ellipse(h.x + look_, h.y + r * 0.62f, r * 0.1f, r * 0.04f), rgb(190, 80, 90));
}

// Runs last, on top of the hair. It needs no Pose, since the lean is already in the head's
// position.
void drawHeadwear(Canvas& c, const Frame& f, const Look& look, float ow) {
    const Point h = f.head;
    const float r = f.headR;
    switch (look.headwear) {
        case Headwear::Ribbon: {
            const Point knot{h.x, h.y - r * 0.95f};
            for (int side = -1; side <= 1; side += 2)
                fillOutlined(c,
                             polygon({knot,
                                      {knot.x + side * r * 0.95f, knot.y - r * 0.6f},
                                      {knot.x + side * r * 1.05f, knot.y + r * 0.25f}}),
                             look.accent, look.outline, ow);
            // The knot comes after both loops and hides the point where they meet.
            fillOutlined(c, circle(knot.x, knot.y, r * 0.2f), look.accent, look.outline, ow);
            break;
        }
        case Headwear::Helmet: {
            // The dome is cut slightly lower than the crown hair, so no fringe shows under its
            // rim.
            const Shape dome =
                intersect(grown(circle(h.x, h.y, r), r * 0.12f),
                          rect(h.x - r * 2, h.y - r * 2, h.x + r * 2, h.y - r * 0.1f));
            fillOutlined(c, dome, rgb(120, 125, 135), look.outline, ow);
            fillOutlined(c,
                         polygon({{h.x, h.y - r * 1.6f},
                                  {h.x - r * 0.25f, h.y - r * 0.9f},
                                  {h.x + r * 0.25f, h.y - r * 0.9f}}),
                         rgb(210, 170, 60), look.outline, ow);
            break;
        }
        // Cut higher than the crown hair, so a strip of fringe stays visible below the cloth.
        case Headwear::Kerchief:
            fillOutlined(c,
                         intersect(grown(circle(h.x, h.y, r), r * 0.1f),
                                   rect(h.x - r * 2, h.y - r * 2, h.x + r * 2, h.y - r * 0.35f)),
                         look.accent, look.outline, ow);
            break;
        // Each side is a main beam with two tines. They rise 2.4 r above the head's centre, which
        // lies little more than one r below the top of the box, so they reach out above it.
        case Headwear::Antlers:
            for (int side = -1; side <= 1; side += 2) {
                const Point base{h.x + side * r * 0.5f, h.y - r * 0.8f};
                const Point tip{h.x + side * r * 1.6f, h.y - r * 2.2f};
                const float br = std::max(1.0f, r * 0.12f);
                const Rgb wood = rgb(120, 85, 50);
                fillOutlined(c, capsule(base, tip, br * 1.3f, br * 0.7f), wood, look.outline, ow);
                fillOutlined(c,
                             capsule({base.x + side * r * 0.5f, base.y - r * 0.6f},
                                     {base.x + side * r * 0.2f, h.y - r * 2.4f}, br, br * 0.6f),
                             wood, look.outline, ow);
                fillOutlined(c,
                             capsule({tip.x - side * r * 0.3f, tip.y + r * 0.4f},
                                     {tip.x + side * r * 0.4f, tip.y + r * 0.1f}, br, br * 0.6f),
                             wood, look.outline, ow);
            }
            break;
        // Since this is painted after the head, the ring only looks as if it were behind: the head
        // shape with its outline is cut out of it.
        case Headwear::Halo:
            // A ring of light behind the head.
            fill(c,
                 subtract(ring(h.x, h.y - r * 0.1f, r * 1.3f, std::max(1.5f, r * 0.14f)),
                          grown(ellipse(h.x, h.y, r * 0.92f, r), ow)),
                 rgb(255, 215, 110));
            break;
        case Headwear::None:
            break;
    }
}

}  // namespace

void drawFigure(Canvas& c, float x, float y, float w, float h, const Look& look, const Pose& pose) {
    const Frame f = layout(x, y, w, h, look, pose);
    // The outline grows with the figure within limits: a height of 56 gives 1, 180 gives 2, and
    // from 225 upward it stays at 2.5.
    const float ow = std::clamp(h / 90, 1.0f, 2.5f);
    drawHairBack(c, f, look, pose, ow);
    drawLower(c, f, look, pose, ow);
    drawTorso(c, f, look, ow);
    drawArms(c, f, look, pose, ow);
    drawHead(c, f, look, pose, ow);
    drawHeadwear(c, f, look, ow);
}

}  // namespace orv::gen
