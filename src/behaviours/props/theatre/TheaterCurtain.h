#pragma once

#include <array>
#include <string>
#include <vector>

#include "behaviours/props/theatre/SceneItem.h"
#include "engine/core/Task.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

class MouseEvent;

/// The theatre's stage: a curtain and five set braces. Choosing a brace drops the curtain, changes the stage set
/// behind it and raises it again; a tap on the curtain only lowers or raises it.
class TheaterCurtain final : public BaseBehaviour {
public:
    /// The live theatre; never cleared, so it is tested before use.
    static inline Ref<TheaterCurtain> Inst;

    static constexpr int kSetCount = 4;
    static constexpr int kBraceCount = 5;  ///< The last brace has no set: it clears the stage.
    /// The set texts of the room definitions bundle, in the order of the braces.
    static constexpr std::array<const char*, kSetCount> kSetKeys{"剧院布景城市", "剧院布景宇宙", "剧院布景1城堡",
                                                                 "剧院布景森林"};

    Ref<Object> curtain;
    std::array<Ref<Object>, kBraceCount> braceArr;
    float curtainBottomY = -7;                   ///< The lowered curtain's local height.
    float curtainY = 0;                          ///< The raised one's.
    float braceBottomY = 0.32f, braceY = 0.32f;  ///< The chosen brace's local height, and the others'.
    bool isBottom = false;                       ///< The curtain is down.
    int idx = 4;                                 ///< The chosen brace; one without a set shows none.
    std::vector<std::vector<SceneItem>> listData;
    /// Beside `listData`: the unit built for each line, empty until it is built.
    std::vector<std::vector<Ref<Object>>> listInfo;

    void Fields(FieldVisitor& field) override;

    /// Lets go of every set: what the sets made is removed, a borrowed character stays where it stands and is shown,
    /// and whatever lay on a removed piece is put down in the room. Every slot is empty afterwards.
    void Reset();
    /// Reads the four sets from the room definitions; a line that holds no set line is skipped.
    void ReadSets(const class NamedReferences& definitions);

    void OnUpBrace(Object& brace);
    /// Behind the lowered curtain: builds or shows the chosen set, and hides the others.
    void OnBrace();
    void OnChangeBrace(Object& curtain);

private:
    static constexpr float kMoveSeconds = 0.5f;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Task<> LoadSets();
    /// The unit of one line, made or borrowed, placed on the stage.
    static Ref<Object> BuildLine(const SceneItem& line);
    static void SetDrawOrder(Object& piece);
    /// The stage in front of what stands on and behind its front, and behind what stands before it.
    void BringToFront();

    std::vector<Ref<MouseEvent>> relays_;
};

}  // namespace rt
