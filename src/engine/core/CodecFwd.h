#pragma once

// Enough to declare a type's codec beside the type; see Codec.h.

namespace Engine {

class Reader;
class Value;
class Writer;
template <class T>
struct Codec;

} // namespace Engine
