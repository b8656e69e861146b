/*
 * Puts the application's alerts on screen, each in its own copy of a template. A button only
 * reports its index to the application, and the dialog goes away when the application announces
 * that the alert is closed.
 */
#include "engine/ui/AlertDialog.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Service.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace Engine {

void AlertDialog::Describe(TypeBuilder<AlertDialog>& type) {
    type.Field("title", &AlertDialog::m_Title);
    type.Field("message", &AlertDialog::m_Message);
    type.Field("firstButton", &AlertDialog::m_FirstButton);
    type.Field("button", &AlertDialog::m_Button);
}

// Call it once: a second call would add a second listener, and each alert would get two dialogs.
void AlertDialog::PresentAlerts() {
    Service<Application>().onAlertShown.Add([](const Alert& alert) {
        const Ref<GameObject> dialog = Service<AssetStore>().Load<GameObject>("Alert");
        GameObject::Instantiate(*dialog)->GetComponent<AlertDialog>()->Show(alert);
    });
}

void AlertDialog::Show(const Alert& alert) {
    m_IsOpen = true;
    Service<Application>().onAlertClosed.Add(this, [this] {
        // Cleared before the object is destroyed, so the `Dismiss` in `OnDestroyed` does not
        // answer an alert that is already closed.
        m_IsOpen = false;
        gameObject().Destroy();
    });

    m_Title->setText(alert.title);
    m_Message->setText(alert.message);
    for (int index = 0; index < std::ssize(alert.buttons); ++index) {
        const GameObject& model = index == 0 ? *m_FirstButton : *m_Button;
        const Handle<GameObject> button = GameObject::Instantiate(model, model.parent());
        button->setName(alert.buttons[index].label);
        button->GetComponentInChildren<Text>()->setText(alert.buttons[index].label);
        button->GetComponent<Button>()->onClick.Add(this, [index] { Service<Application>().AnswerAlert(index); });
        // Copies of the inactive models start inactive, and are shown once their label and
        // listener are in place.
        button->SetActive(true);
    }
}

void AlertDialog::LateUpdate() {
    // "Cancel" may be what opens the alert. One press must not both open and close it, in either order.
    if (!std::exchange(m_IsFirstFrame, false) && Service<Input>().WasButtonPressed("Cancel"))
        Dismiss();
}

void AlertDialog::Dismiss() {
    if (m_IsOpen)
        Service<Application>().AnswerAlert(Alert::NO_BUTTON);
}

} // namespace Engine
