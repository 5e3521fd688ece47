/*
 * Turns a painted canvas of floating-point pixels into blue, green, red bytes, keeping pure blue
 * free for pixels that are meant to vanish. finish walks the canvas row by row, and finishPixel
 * picks for each pixel between its colour weighted by alpha, its colour with alpha divided out,
 * and the key. For cut-out sprites a second pass then closes one-pixel gaps, which needs the whole
 * picture to exist first.
 */
#include "KeyColour.h"

#include <algorithm>
#include <cmath>

namespace orv::gen {

namespace {

struct Bgr {
    uint8_t b, g, r;
    bool operator==(const Bgr&) const = default;
};

constexpr Bgr kBlue{255, 0, 0};
constexpr Bgr kBlack{0, 0, 0};

uint8_t level(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

Bgr premultiplied(const Pixel& p) {
    return {level(p.b), level(p.g), level(p.r)};
}

Bgr straight(const Pixel& p) {
    // Canvas colours are already multiplied by alpha, so a stored 0.4 at alpha 0.5 becomes 0.8,
    // level 204. The floor prevents a division by zero.
    const float a = std::max(p.a, 1e-6f);
    return {level(p.b / a), level(p.g / a), level(p.r / a)};
}

// A visible pixel that came out as the key colour is moved one step off it.
Bgr offKey(Bgr c, Bgr key) {
    if (c == key) c.b = key.b == 255 ? 254 : 1;
    return c;
}

Bgr finishPixel(const Pixel& p, Finish how) {
    switch (how) {
        case Finish::Opaque:
            return offKey(premultiplied(p), kBlue);
        case Finish::BlueKeyed:
            return p.a >= 0.5f ? offKey(straight(p), kBlue) : kBlue;
        case Finish::BlueKeyedLight:
            // Alpha that rounds to at least 1 of 255 counts as touched, so faint light survives.
            return p.a * 255 >= 0.5f ? offKey(premultiplied(p), kBlue) : kBlue;
        case Finish::BlackKeyed:
            return offKey(premultiplied(p), kBlue);
    }
    return kBlue;
}

Bgr pixelOf(const BgrImage& image, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * image.width + x) * 3;
    return {image.bgr[i], image.bgr[i + 1], image.bgr[i + 2]};
}

// A single key pixel with every neighbour drawn would show as a pinhole in the sprite: it takes
// the mean colour of its neighbours instead.
void fillPinholes(BgrImage& image) {
    const BgrImage before = image;
    // The border is skipped because its pixels lack eight neighbours.
    for (int y = 1; y + 1 < image.height; ++y) {
        for (int x = 1; x + 1 < image.width; ++x) {
            if (!(pixelOf(before, x, y) == kBlue)) continue;
            int sum[3] = {0, 0, 0};
            bool enclosed = true;
            for (int dy = -1; dy <= 1 && enclosed; ++dy) {
                for (int dx = -1; dx <= 1 && enclosed; ++dx) {
                    if (dx == 0 && dy == 0) continue;
                    const Bgr n = pixelOf(before, x + dx, y + dy);
                    enclosed = !(n == kBlue);
                    sum[0] += n.b, sum[1] += n.g, sum[2] += n.r;
                }
            }
            if (!enclosed) continue;
            // Truncation can land on the key though no neighbour has it: four of (255, 1, 0) and
            // four of (255, 0, 1) average to (255, 0, 0), which offKey turns into (254, 0, 0).
            const Bgr mean =
                offKey({static_cast<uint8_t>(sum[0] / 8), static_cast<uint8_t>(sum[1] / 8),
                        static_cast<uint8_t>(sum[2] / 8)},
                       kBlue);
            const size_t i = (static_cast<size_t>(y) * image.width + x) * 3;
            image.bgr[i] = mean.b, image.bgr[i + 1] = mean.g, image.bgr[i + 2] = mean.r;
        }
    }
}

}  // namespace

BgrImage finish(const Canvas& canvas, Finish how) {
    BgrImage out{canvas.width(), canvas.height(), {}};
    out.bgr.reserve(static_cast<size_t>(out.width) * out.height * 3);
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const Bgr c = finishPixel(canvas.at(x, y), how);
            out.bgr.insert(out.bgr.end(), {c.b, c.g, c.r});
        }
    }
    if (how == Finish::BlueKeyed) fillPinholes(out);
    return out;
}

}  // namespace orv::gen
