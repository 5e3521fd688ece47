/*
 * Turns the platform calls recorded in one loop iteration into one line of JSON. writeTraceLine
 * opens the object and hands each list of the record to writeList, which calls an item writer for
 * every entry. The writers share nothing but the JsonWriter, so the order of the calls is the
 * order of the members in the output, and each key has to be followed by its one value.
 */
#include "shell/Trace.h"

#include "state/JsonWriter.h"

namespace orv {
namespace {

// With no default case, a compiler can warn when an Op is added without a name; a value outside
// the enum ends as the empty string.
const char* opName(DrawCall::Op op) {
    switch (op) {
        case DrawCall::Op::Image:
            return "image";
        case DrawCall::Op::Stretched:
            return "stretched";
        case DrawCall::Op::Rotated:
            return "rotated";
        case DrawCall::Op::Box:
            return "box";
        case DrawCall::Op::Text:
            return "text";
    }
    return "";
}

const char* opName(SoundCall::Op op) {
    switch (op) {
        case SoundCall::Op::Play:
            return "play";
        case SoundCall::Op::Loop:
            return "loop";
        case SoundCall::Op::Stop:
            return "stop";
        case SoundCall::Op::Volume:
            return "volume";
        case SoundCall::Op::Pause:
            return "pause";
        case SoundCall::Op::Resume:
            return "resume";
    }
    return "";
}

// A mode without a case here is written as "none" too.
const char* blendName(BlendMode mode) {
    switch (mode) {
        case BLEND_NONE:
            return "none";
        case BLEND_ALPHA:
            return "alpha";
        case BLEND_ADD:
            return "add";
    }
    return "none";
}

void writeInt(JsonWriter& json, const char* key, int value) {
    json.key(key);
    json.integer(value);
}

void writeBool(JsonWriter& json, const char* key, bool value) {
    json.key(key);
    json.boolean(value);
}

void writeColour(JsonWriter& json, Colour colour) {
    json.key("colour");
    json.beginArray();
    json.integer(colour.r);
    json.integer(colour.g);
    json.integer(colour.b);
    json.endArray();
}

void writeDraw(JsonWriter& json, const DrawCall& draw) {
    // These two groups overlap only in Stretched. Rotated has image and frame but no x2 and y2,
    // Box has x2 and y2 but no image, and Text has neither.
    const bool picture = draw.op == DrawCall::Op::Image || draw.op == DrawCall::Op::Stretched ||
                         draw.op == DrawCall::Op::Rotated;
    const bool corners = draw.op == DrawCall::Op::Stretched || draw.op == DrawCall::Op::Box;

    json.beginObject();
    json.key("op");
    json.string(opName(draw.op));
    if (picture) {
        json.key("image");
        json.string(draw.image);
        writeInt(json, "frame", draw.frame);
    }
    writeInt(json, "x", draw.x);
    writeInt(json, "y", draw.y);
    if (corners) {
        writeInt(json, "x2", draw.x2);
        writeInt(json, "y2", draw.y2);
    }
    if (draw.op == DrawCall::Op::Rotated) {
        json.key("scale");
        json.number(draw.scale);
        json.key("angle");
        json.number(draw.angle);
    }
    // Kept apart from the first picture block so that a rotated draw has its scale and angle
    // before this member.
    if (picture) writeBool(json, "transparent", draw.transparent);
    if (draw.op == DrawCall::Op::Rotated) writeBool(json, "mirrored", draw.mirrored);
    if (draw.op == DrawCall::Op::Box) {
        writeColour(json, draw.colour);
        writeBool(json, "filled", draw.filled);
    }
    if (draw.op == DrawCall::Op::Text) {
        json.key("text");
        json.string(draw.text);
        writeColour(json, draw.colour);
        writeInt(json, "fontSize", draw.fontSize);
    }
    json.key("blend");
    json.string(blendName(draw.blend));
    if (draw.blend != BLEND_NONE) writeInt(json, "param", draw.blendParam);
    json.endObject();
}

void writeSound(JsonWriter& json, const SoundCall& sound) {
    json.beginObject();
    json.key("op");
    json.string(opName(sound.op));
    json.key("sound");
    json.string(sound.sound);
    if (sound.op == SoundCall::Op::Volume) writeInt(json, "volume", sound.volume);
    json.endObject();
}

void writeRumble(JsonWriter& json, const RumbleCall& rumble) {
    json.beginObject();
    writeInt(json, "strength", rumble.strength);
    writeInt(json, "durationMs", rumble.durationMs);
    json.endObject();
}

// Being a template, it takes named writers and lambdas alike; writeItem must write exactly one
// value per item. The array is opened outside the loop, so an empty list still comes out as [].
void writeList(JsonWriter& json, const char* key, const auto& items, auto writeItem) {
    json.key(key);
    json.beginArray();
    for (const auto& item : items) writeItem(json, item);
    json.endArray();
}

}  // namespace

// The frame loop reads `scene` before it runs the frame, so an iteration that changes scene is
// traced under the one it began in. Loading iterations are traced and numbered as well.
void writeTraceLine(int frame, int scene, const FrameRecord& record, std::ostream& out) {
    JsonWriter json(out);
    json.beginObject();
    writeInt(json, "frame", frame);
    writeInt(json, "scene", scene);
    writeList(json, "draws", record.draws, writeDraw);
    writeList(json, "sounds", record.sounds, writeSound);
    // Plain values need a lambda because writeItem is called as a free function, while integer is
    // a member of the writer.
    writeList(json, "waits", record.waits, [](JsonWriter& j, int ms) { j.integer(ms); });
    writeList(json, "rumbles", record.rumbles, writeRumble);
    writeList(json, "windowModes", record.windowModes,
              [](JsonWriter& j, int mode) { j.integer(mode); });
    writeList(json, "movies", record.movies,
              [](JsonWriter& j, const std::string& path) { j.string(path); });
    json.endObject();
    out.put('\n');
}

}  // namespace orv
