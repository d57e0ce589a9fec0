// MedicalMiniGame.cpp -- progress on frame time, the pointer on the physics step, sweeps scheduled by delayed calls.
#include "game/minigame/MedicalMiniGame.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/config/LanguageManager.h"
#include "game/config/MedicalMiniGameConfigContent.h"
#include "game/core/TimerManager.h"
#include "game/dialogs/minigame/MedicalMiniGameDialog.h"
#include "game/minigame/MedicalGameSpot.h"
#include "game/minigame/MedicalGameSpotObj.h"

namespace {
// Runs one treatment as a bar that fills with frame time and is pushed up or down by sweeps.
// StartTreatment schedules a sweep through ReloadNextMiniGame; when the delay ends, DeploySpot
// lays out the arcs and the dialog's callback, OnMiniGameInEnd, sets IsStart. From then on
// FixedUpdate turns the pointer while CheckSpot takes presses, both working off the front of
// _queueSpot. At 180 degrees FixedUpdate gives the verdict and either completes the treatment or
// schedules the next sweep.
constexpr int kTxtCorrect = 1013001;
constexpr int kTxtError = 1013002;
}  // namespace

MedicalMiniGame* MedicalMiniGame::BuildBind(engine::Node& node) {
    if (MedicalMiniGame* existing = node.GetComponent<MedicalMiniGame>()) return existing;
    MedicalMiniGame* created = node.AddComponent<MedicalMiniGame>();
    created->Init();
    return created;
}

void MedicalMiniGame::Init() {
    auto find = [this](const char* path) {
        engine::Node* n = node()->Find(path);
        if (!n) throw engine::Error(std::string("MedicalMiniGame: ") + node()->name() + " has no child " + path);
        return n;
    };
    _pointer = find("Pointer");
    _spotContent = find("Spot");
    _txtCorrectTips = find("TxtCorrect")->GetComponent<engine::Text>();
    if (!_txtCorrectTips) throw engine::Error("MedicalMiniGame: TxtCorrect has no Text");
    IsStart = IsCorrect = IsLoadingMiniGame = false;
}

void MedicalMiniGame::StartTreatment(const MedicalMiniGameConfigContent& config, OnCompleteThreatmentHandle onCompleteThreatmentHandle) {
    // Only the address is kept and the delayed call reads it later, so the config must outlive the
    // treatment.
    _config = &config;
    _pointerRotaSpeed = config.PointerRotaSpeed;
    _threatmentTime = config.ThreatmentTime;
    _miniGameDelayMin = config.DelayMin;
    _miniGameDelayMax = config.DelayMax;
    _curThreatmentTime = 0;
    _sweepCount = _spoiledCount = 0;
    _isOpenthreatment = true;
    IsLoadingMiniGame = false;
    ReloadNextMiniGame();
    _onCompleteThreatmentHandle = std::move(onCompleteThreatmentHandle);
}

void MedicalMiniGame::IncreaseThreatmentProc() { AddThreatment(INCREASE_THREATMENT_PRECENT * _threatmentTime); }
void MedicalMiniGame::ReduceThreatmentProc() { AddThreatment(-REDUCE_THREATMENT_PRECENT * _threatmentTime); }
void MedicalMiniGame::AddThreatment(float seconds) {
    // Whatever passes either end is lost: in a 60 s treatment a good sweep adds 12 s, so a bar at
    // 55 stops at 60.
    _curThreatmentTime = std::clamp(_curThreatmentTime + seconds, 0.0f, _threatmentTime);
}

void MedicalMiniGame::Update() {
    if (!_isOpenthreatment) return;
    AddThreatment(engine::Time::deltaTime());
    // While a sweep runs or loads, a full bar waits for it to end.
    if (ThreatmentProc() >= 1 && !IsStart && !IsLoadingMiniGame) {
        // The handle is moved out and the treatment closed before the call, so a handle that
        // starts a new treatment does not have its new state wiped afterwards.
        OnCompleteThreatmentHandle handle = std::move(_onCompleteThreatmentHandle);
        _onCompleteThreatmentHandle = nullptr;
        _isOpenthreatment = false;
        if (handle) handle();
    }
}

void MedicalMiniGame::ReloadNextMiniGame() {
    if (_nextSweep) _nextSweep->ClearHandle();
    float wait = engine::Random::Range(_miniGameDelayMin, _miniGameDelayMax);
    engine::Ref<MedicalMiniGame> self(this);
    _nextSweep = TimerManager::Instance()->AddDelayInvoke(wait, [self] {
        MedicalMiniGame* game = self.get();
        // The treatment may have ended or the component gone during the wait; then no sweep starts
        // and nothing is rescheduled here.
        if (!game || !game->_isOpenthreatment || game->IsStart || game->IsLoadingMiniGame) return;
        game->DeploySpot(game->_config->SpotMaxCount, game->_config->MinSpotAngle, game->_config->MaxSpotAngle);
        // Raised before PlayMiniGameIn because its callback lowers it: raised afterwards, it would
        // stay up if the callback ran at once.
        game->IsLoadingMiniGame = true;
        MedicalMiniGameDialog::Instance().PlayMiniGameIn([self] {
            if (MedicalMiniGame* g = self.get()) g->OnMiniGameInEnd();
        });
    });
}

void MedicalMiniGame::OnMiniGameInEnd() {
    IsLoadingMiniGame = false;
    IsStart = true;
    IsCorrect = true;
}

std::vector<SpotConfig> MedicalMiniGame::RandomSpotConfig(int maxCount, int minAngle, int maxAngle) {
    std::vector<float> widths;
    for (int i = 0; i < maxCount; ++i) widths.push_back(static_cast<float>(engine::Random::Range(minAngle, maxAngle)) + MIN_SPOT_GAP);
    // From the last width to the first: one that no longer fits is dropped (its first equal in the list).
    float sum = 0;
    for (int i = static_cast<int>(widths.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(widths.size())) continue;
        float w = widths[i];
        // Arcs of 50 take 53.5 with their gap: two make 107, and a third would need 107 + 53.5 + 8
        // = 168.5 > 160, so it is dropped. The first equal width lies at i or before it, so widths
        // already summed stay in the list.
        if (sum + w + RIGHT_MIN_GAP > SPOT_TOAL_ANGLE_RANGE)
            widths.erase(std::find(widths.begin(), widths.end(), w));
        else
            sum += w;
    }
    std::vector<SpotConfig> configs;
    // The rest is handed out as random gaps, here 160 - 107 - 8 = 45. Each gap is taken off it, so
    // the last arc ends at 20 + 152 - 3.5 = 168.5 at most, short of the 180 border.
    float freeAngle = SPOT_TOAL_ANGLE_RANGE - sum - RIGHT_MIN_GAP;
    float position = MIN_START_ANGLE;
    for (float w : widths) {
        float gap = engine::Random::Range(0.0f, freeAngle);
        SpotConfig c;
        c.SpotType = MedicalGameSpot::RandomSpotType();
        c.Angle = position + gap;
        c.Range = w - MIN_SPOT_GAP;
        configs.push_back(c);
        freeAngle -= gap;
        position += gap + w;
    }
    return configs;
}

void MedicalMiniGame::DeploySpot(int maxCount, int minAngle, int maxAngle) {
    _listSpotConfigs = RandomSpotConfig(maxCount, minAngle, maxAngle);
    SetPointerAngle(0);
    // The queue holds raw pointers to the spots of these pooled objects, so both are emptied
    // before new ones are taken.
    RecyleSpotObj();
    _queueSpot.clear();
    for (const SpotConfig& c : _listSpotConfigs) {
        MedicalGameSpotObj* obj = MedicalGameSpotObj::New();
        engine::Node* n = obj->Obj();
        n->SetParent(_spotContent.get(), false);
        n->SetLocalPosition({0, 0, 0});
        n->SetLocalScale({1, 1, 1});
        obj->Spot()->SetConfig(c);
        n->SetActive(true);
        _listSpotObjs.push_back(obj);
        _queueSpot.push_back(obj->Spot());
    }
}

void MedicalMiniGame::RecyleSpotObj() {
    for (MedicalGameSpotObj* obj : _listSpotObjs) obj->CallPoolRecyle();
    _listSpotObjs.clear();
}

float MedicalMiniGame::PointerAngle() const {
    // A pointer turned by 30 has z = -30, which may read back as 330; Repeat maps both to 30.
    float a = engine::Mathf::Repeat(-_pointer->eulerAngles().z, 360.0f);
    // A hair below a full turn is float noise around the rest position, not the end of a sweep.
    return a >= 360.0f - ANGLE_NOISE ? 0.0f : a;
}

void MedicalMiniGame::SetPointerAngle(float angle) {
    float z = -angle;
    if (z < -POINTER_ANGLE_BORDER) z = -POINTER_ANGLE_BORDER;
    _pointer->SetLocalEulerAngles({0, 0, z});
}

void MedicalMiniGame::SpoilSweep(SpotTipsType first) {
    bool isFirst = true;
    while (!_queueSpot.empty()) {
        _queueSpot.front()->ShowTips(isFirst ? first : SpotTipsType::Disble);
        _queueSpot.pop_front();
        isFirst = false;
    }
    IsCorrect = false;
}

void MedicalMiniGame::FixedUpdate() {
    if (!_isOpenthreatment || !IsStart) return;
    SetPointerAngle(PointerAngle() + engine::Time::fixedDeltaTime() * _pointerRotaSpeed);
    // Runs before the border test: at 180 the left edge is at 176, past the 168.5 where the last
    // arc can end, so an arc nobody pressed is spoiled before the verdict is given.
    if (!_queueSpot.empty() && PointerLeftAngle() > _queueSpot.front()->MaxAngle() + ANGLE_NOISE) SpoilSweep(SpotTipsType::Error);
    if (PointerAngle() < POINTER_ANGLE_BORDER) return;

    _txtCorrectTips->SetText(LanguageManager::Instance().GetValue(IsCorrect ? kTxtCorrect : kTxtError));
    // The verdict reads in the colour the judged arcs took.
    _txtCorrectTips->color = IsCorrect ? MedicalGameSpot::ColorCorrect : MedicalGameSpot::ColorError;
    if (IsCorrect)
        IncreaseThreatmentProc();
    else
        ReduceThreatmentProc();
    IsStart = false;
    ++_sweepCount;
    if (!IsCorrect) ++_spoiledCount;
    engine::Ref<MedicalMiniGame> self(this);
    if (ThreatmentProc() >= 1 && !IsLoadingMiniGame) {
        // Completion now goes through the PlayMiniGameOut callback; dropping the handle keeps
        // Update from reporting it as well.
        _onCompleteThreatmentHandle = nullptr;
        MedicalMiniGameDialog::Instance().PlayMiniGameOut([] { MedicalMiniGameDialog::Instance().OnCompleteThreatment(); });
    } else {
        MedicalMiniGameDialog::Instance().PlayMiniGameOut([self] {
            if (MedicalMiniGame* g = self.get()) g->ReloadNextMiniGame();
        });
    }
}

void MedicalMiniGame::CheckSpot(SpotType type) {
    // Presses after the last arc has been judged are ignored, so they cannot spoil a good sweep.
    if (!IsStart || _queueSpot.empty()) return;
    MedicalGameSpot* spot = _queueSpot.front();
    _queueSpot.pop_front();
    // A press that comes too early is judged against the next arc too, and spoils the sweep. For
    // an arc from 60 to 90 the pointer may stand anywhere from 56 to 94.
    if (spot->CheckPointerIsCorrecct(PointerLeftAngle() - ANGLE_NOISE, PointerRightAngle() + ANGLE_NOISE, type)) {
        spot->ShowTips(SpotTipsType::Correct);
        return;
    }
    spot->ShowTips(SpotTipsType::Error);
    SpoilSweep(SpotTipsType::Disble);
}

void MedicalMiniGame::BreakOff() {
    // Dropped without a call: a treatment broken off does not report completion.
    _onCompleteThreatmentHandle = nullptr;
    _isOpenthreatment = IsStart = IsLoadingMiniGame = false;
    // A sweep still waiting to start belongs to this treatment, not to the next one.
    if (_nextSweep) _nextSweep->ClearHandle();
    _nextSweep.reset();
    RecyleSpotObj();
    _listSpotConfigs.clear();
    _queueSpot.clear();
}

std::string MedicalMiniGame::VerdictText() const { return _txtCorrectTips ? _txtCorrectTips->text() : std::string(); }
