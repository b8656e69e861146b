#pragma once

#include <string>

namespace Engine {

enum class SystemLanguage { English, Japanese, ChineseSimplified, ChineseTraditional, Other };

/// What the host knows of the machine; it fills this in before the game starts. Use `Service<Device>()`.
struct Device {
    SystemLanguage language = SystemLanguage::English;
    std::string model = "Simulated";
    int processorFrequency = 3000; ///< MHz; 0 when unknown.
    int graphicsMemorySize = 2048; ///< MB.
    bool isEarphoneOn = false;     ///< A desktop cannot tell, and says no.
    bool isOnline = true;          ///< A desktop does not ask, and leaves that to the browser.
};

} // namespace Engine
