// InputField.h -- a one-line text entry: focus by tap, typed text, backspace, return ends the edit.
#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {


// Fields in asset files: those of Selectable, "textComponent", "placeholder" (node paths), "characterLimit", "text".
class InputField : public Selectable, public IPointerClickHandler {
public:
    Event<const std::string&> onValueChanged, onEndEdit;
    int characterLimit = 0;  // characters (not bytes); 0 = no limit

    const std::string& text() const { return text_; }
    void SetText(const std::string& t);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void Deserialize(const FieldReader& r) override;
    void OnDisable() override;
    void Update() override;
    void OnPointerClick(const PointerEventData& e) override;

private:
    void show();
    std::string text_;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    bool focused_ = false;
};

}  // namespace engine
