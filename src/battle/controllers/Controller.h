#pragma once

#include <string>

#include "battle/controllers/ControllerConfig.h"
#include "engine/core/Type.h"
#include "foundation/Singleton.h"
#include "foundation/utils/AssetsUtils.h"

// Named buttons on physical devices. Battles don't use this layer: their keys arrive as touches.

namespace GameLogic {

enum class ButtonState { Down, Up, Stay };

/// Counts the keys of a named button that went down in this frame, went up in it, or are held.
class IControlable {
public:
    virtual ~IControlable() = default;

    /// `path` names the settings asset.
    virtual void Init(const std::string& path) = 0;
    virtual int GetButtonDownCount(std::string_view buttonName) const = 0;
    virtual int GetButtonUpCount(std::string_view buttonName) const = 0;
    virtual int GetButtonCount(std::string_view buttonName) const = 0;
    int GetButtonCount(std::string_view buttonName, ButtonState buttonState) const;
};

template <std::derived_from<ControllerConfig> Config>
class Controller : public IControlable {
public:
    void Init(const std::string& path) override {
        LoadAssets(path);
        OnInit();
    }

    Ref<Config> configs;

protected:
    virtual void LoadAssets(const std::string& fileName) {
        configs = AssetsUtils::LoadNamed(fileName, TypeOf<Config>()).template As<Config>();
    }
    virtual void OnInit() {}
};

/// The keyboard. An unknown button is logged as an error and counts 0.
class StandloneController : public Controller<StandloneCtrlConfig> {
public:
    using IControlable::GetButtonCount;

    int GetButtonDownCount(std::string_view buttonName) const override;
    int GetButtonUpCount(std::string_view buttonName) const override;
    int GetButtonCount(std::string_view buttonName) const override;
};

namespace GameCore {

/// Answers button queries through the controller that it holds. Without one, no button is ever pressed.
class InputManager : public Singleton<InputManager> {
public:
    void setController(Ref<IControlable> controller) { m_Controller = std::move(controller); }
    /// Has the controller load its settings, unless the name is empty.
    void InitNewController(const std::string& fileName) const;

    bool GetButton(std::string_view buttonName, ButtonState buttonState = ButtonState::Stay) const;
    bool GetButtonDown(std::string_view buttonName) const { return GetButton(buttonName, ButtonState::Down); }
    bool GetButtonUp(std::string_view buttonName) const { return GetButton(buttonName, ButtonState::Up); }

private:
    Ref<IControlable> m_Controller;
};

} // namespace GameCore
} // namespace GameLogic
