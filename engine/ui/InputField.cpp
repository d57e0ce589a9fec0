// InputField.cpp -- text entry from the input's typed text and keys.
#include "engine/ui/InputField.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
// Edits a line of text while focused. A click sets the focus, and Update feeds typed text and keys
// into SetText, which clips, stores, redraws and then tells listeners. A touch outside, return or
// disabling ends the edit through DeactivateInputField, which reports the final text once.
RD_REGISTER_COMPONENT(InputField);

namespace {
size_t utf8Length(const std::string& s) {
    size_t n = 0;
    // Counts the bytes that start a character; UTF-8 continuation bytes look like 10xxxxxx, so the
    // two bytes C3 A9 count as one.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
void popUtf8(std::string& s) {
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}
}  // namespace

void InputField::Deserialize(const FieldReader& r) {
    Selectable::Deserialize(r);
    if (Node* n = r.GetNode("textComponent")) textComponent_ = n->GetComponent<Text>();
    if (Node* n = r.GetNode("placeholder")) placeholder_ = n->GetComponent<Graphic>();
    // Read before the text, since SetText clips to it.
    r.Get("characterLimit", characterLimit);
    std::string t;
    r.Get("text", t);
    SetText(t);
}

void InputField::SetText(const std::string& t) {
    std::string clipped = t;
    while (characterLimit > 0 && utf8Length(clipped) > static_cast<size_t>(characterLimit)) popUtf8(clipped);
    // Unchanged text only refreshes the widgets, so a listener that sets the same text again
    // starts no loop.
    if (clipped == text_) {
        show();
        return;
    }
    text_ = clipped;
    show();
    onValueChanged.Invoke(text_);
}

void InputField::show() {
    if (textComponent_) textComponent_->SetText(text_);
    if (placeholder_) placeholder_->node()->SetActive(text_.empty());
}

void InputField::ActivateInputField() {
    if (IsInteractable()) focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared first, so a listener that calls back in finds the edit already ended.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::Update() {
    Selectable::Update();
    if (!focused_) return;
    // A touch anywhere else ends the edit.
    for (const Touch& t : Input::touches())
        if (t.phase == TouchPhase::Began) {
            auto* rt = GetComponent<RectTransform>();
            if (!rt || !rt->ContainsScreenPoint(t.position)) {
                DeactivateInputField();
                return;
            }
        }
    if (!Input::textInput().empty() || Input::GetKeyDown(Key::Backspace)) {
        std::string next = text_;
        next.append(Input::textInput());
        // Runs after the append, so it removes the last character typed this frame.
        if (Input::GetKeyDown(Key::Backspace)) popUtf8(next);
        SetText(next);
    }
    if (Input::GetKeyDown(Key::Return)) DeactivateInputField();
}

}  // namespace engine
