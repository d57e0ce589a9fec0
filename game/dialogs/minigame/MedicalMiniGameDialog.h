// MedicalMiniGameDialog.h -- the full-screen treatment: entry and exit clips, colour buttons, progress and pause.
#pragma once
#include <functional>

#include "engine/core/Object.h"
#include "game/ui/BaseDialog.h"

namespace engine {
class Animation;
class Button;
class Image;
class ParticleSystem;
class Text;
struct PointerEventData;
}  // namespace engine
class MedicalMiniGame;
class MedicalMiniGameConfigContent;
class PointerHandleEvent;

using MiniGameCompleteHandle = std::function<void()>;
using MiniGameAnimEndHandle = std::function<void()>;

// Holds the screen's widgets, the MedicalMiniGame bound to one of its nodes, and the callbacks
// waiting for a clip or a treatment to end. StartMiniGame is the entry point for a job;
// OnCompleteThreatment and BreakeOffThreatment are the two ways out, with and without calling the
// job back.
class MedicalMiniGameDialog : public BaseDialog<MedicalMiniGameDialog> {
public:
    static constexpr const char* ANIM_NAME_IN = "UI_Medical_In";
    static constexpr const char* ANIM_NAME_OUT = "UI_Medical_Out";
    static constexpr const char* MINI_GAME_IN = "UI_Medical_MiniGame_In";
    static constexpr const char* MINI_GAME_OUT = "UI_Medical_MiniGame_Out";
    // The TXT_ values are ids in the language table; TXT_PROGRESS takes one argument, the
    // percentage as text.
    static constexpr int TXT_TREATING = 1013003;
    static constexpr int TXT_TREATED = 1013004;
    static constexpr int TXT_PROGRESS = 1013005;
    static constexpr int TXT_GUIDE_LOCK_PAUSE = 1027002;

    // Constructor and destructor are defaulted in the .cpp, where the types only declared above
    // are complete.
    MedicalMiniGameDialog();
    ~MedicalMiniGameDialog() override;

    // Opens the treatment for one patient; while already open only the record and the callback change.
    void StartMiniGame(const MedicalMiniGameConfigContent& content, MiniGameCompleteHandle completeHandle);
    // The mission failed: close without calling back.
    void BreakeOffThreatment();
    // Plays the clip and calls back at its end; an empty callback is allowed, and a hidden dialog
    // ignores the call.
    void PlayMiniGameIn(MiniGameAnimEndHandle onAnimEndHandle);
    void PlayMiniGameOut(MiniGameAnimEndHandle onAnimEndHandle);
    // Does nothing until the treatment reports itself complete, so an early call is harmless to
    // the job's callback.
    void OnCompleteThreatment();
    // Blocks only the pause button. The flag outlives hiding and showing, so whoever sets it must
    // also clear it.
    void SetGuideLockPause(bool isLock) { _guideLockPause = isLock; }

    void OnBtnYellowDown(const engine::PointerEventData& e);
    void OnBtnBlueDown(const engine::PointerEventData& e);
    void OnBtnClick(engine::Button* btn) override;

    void Init() override;
    void CanvasShowLogic() override;
    void CanvasHideLogic() override;
    void AfterShow() override;
    void AfterHide() override;
    void Update() override;

    MedicalMiniGame* MiniGame() const { return _miniGame.get(); }
    std::string StateText() const;
    std::string ProcTipsText() const;

private:
    void OnAnimInStart();
    void OnAnimInEnd();
    void OnAnimOutStart();
    // The pause dialog of the running mission's kind.
    void OpenPauseDialog();

    engine::Ref<engine::Button> _btnPause;
    engine::Ref<PointerHandleEvent> _btnYellowPointerHandle, _btnBluePointerHandle;
    engine::Ref<engine::Text> _txtState, _txtProcTips;
    engine::Ref<engine::Image> _imgProc;
    engine::Ref<MedicalMiniGame> _miniGame;
    engine::Ref<engine::ParticleSystem> _fxMedical;
    engine::Ref<engine::Animation> _anim;
    // Not owned: points at the record passed to StartMiniGame and is null before the first call.
    const MedicalMiniGameConfigContent* _configContent = nullptr;
    // Emptied just before it is called, so it runs at most once per StartMiniGame.
    MiniGameCompleteHandle _miniGameCompleteHandle;
    // Kept after they run; the next PlayMiniGameIn or PlayMiniGameOut on a visible dialog replaces
    // them.
    MiniGameAnimEndHandle _onMiniGameInEndHandle, _onMiniGameOutEndHandle;
    bool _guideLockPause = false;
};
