#pragma once

namespace Engine {

namespace Detail {

void AtServiceShutdown(void (*destroy)());

template <class T>
inline T* serviceSlot = nullptr;

} // namespace Detail

/// The one `T` of this run of the game, made on first use. State that would otherwise be static lives here, so that
/// a process can start and shut down the game many times. `T`'s constructor must not ask for `Service<T>()`.
template <class T>
T& Service() {
    if (!Detail::serviceSlot<T>) [[unlikely]] {
        Detail::serviceSlot<T> = new T();
        Detail::AtServiceShutdown([] {
            T* service = Detail::serviceSlot<T>;
            Detail::serviceSlot<T> = nullptr;
            delete service;
        });
    }
    return *Detail::serviceSlot<T>;
}

/// The service if it exists; never makes one. For destructors.
template <class T>
T* PeekService() {
    return Detail::serviceSlot<T>;
}

/// Destroys every service, the newest first.
void DestroyServices();

} // namespace Engine
