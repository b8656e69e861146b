/*
 * Converts keyframe lists between JSON arrays and Keys. ReadKeys checks the shape and order and
 * leaves the value to its callback; the codec passes the plain read and writes the three-element
 * form that ReadKeys accepts.
 */
#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Keys.h"

namespace Engine {

/// Reads a list of keys, each value through `readValue`.
template <class ReadValue>
auto ReadKeys(const Reader& reader, ReadValue readValue) {
    Keys<decltype(readValue(reader))> keys;
    for (std::size_t i = 0; i < reader.size(); ++i) {
        const Reader key = reader[i];
        if (!key.isArray() || key.size() < 2 || key.size() > 3)
            key.Fail("A key is [time, value] or [time, value, \"ease\"]");
        const float time = key[0].AsFloat();
        // Only a step back fails: times 0, 1, 1 load, and 0, 1, 0.5 don't.
        if (!keys.empty() && time < keys.back().time)
            key.Fail("Keys must be in order of time");
        keys.push_back({time, readValue(key[1]), key.size() == 3 ? key[2].Read<Ease>() : Ease::Linear});
    }
    return keys;
}

template <class T>
struct Codec<Keys<T>> {
    static void Read(Keys<T>& keys, const Reader& reader) {
        keys = ReadKeys(reader, [](const Reader& value) { return value.Read<T>(); });
    }
    static void Write(const Keys<T>& keys, const Writer& writer) {
        // Makes an empty list come out as [] and not as null.
        writer.MakeArray();
        for (const Keyframe<T>& key : keys) {
            const Writer entry = writer.Append();
            entry.MakeArray();
            entry.Append().Write(key.time);
            entry.Append().Write(key.value);
            entry.Append().Write(key.ease);
        }
    }
};

} // namespace Engine
