// A tester's screen for the SDK, apart from the game: it lists the SDK's ids and consent answers, and each button
// row fires one SDK feature. Spawn the template "ui/sdk/sample" in an empty scene to use it.
#pragma once

#include "engine/base/event.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"

#include <string>

namespace Engine {
class Button;
class Label;
class TextInput;
} // namespace Engine

namespace ZephrinSDK::Samples::Scripts {

// One button row: its caption, an optional text input, and a click that names the row.
class Row : public Engine::Component {
public:
    Engine::Event<Row&> OnClick;

    void Describe(Engine::Fields& fields) override;

    // The caption; empty when the row has no label.
    std::string Text() const;
    bool HasLabel() const { return static_cast<bool>(_label); }
    void SetText(std::string text);
    std::string InputText() const;
    void Click() { OnClick(*this); }

private:
    void OnCreate() override;

    Engine::Ref<Engine::Label> _label;
    Engine::Ref<Engine::TextInput> _inputField;
    Engine::Ref<Engine::Button> _button;
};

class ZephrinExample : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void InsertLogRow(const std::string& message);
    // The game's calls of the SDK, one of each kind.
    static void CallSDKExample();

private:
    void OnStart() override;
    void OnClickRow(Row& row);

    Engine::Ref<Row> _testBridge, _consentStatus, _idfa, _alert, _forceUpdate, _privacyPopup, _cmp;
    Engine::Ref<Engine::Object> _logsParent;
    Engine::Template<> _logRowTemplate; // Its root carries a Label.
};

} // namespace ZephrinSDK::Samples::Scripts
