#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Routine.h"
#include "framework/assets/NamedReferences.h"
#include "framework/core/BaseBehaviour.h"
#include "framework/units/Unit.h"

namespace rt {

class MouseEvent;

/// The character drawer: the pull-out strip at the bottom of every room that holds each character not standing in
/// the room. One button opens and closes it, another steps through the groups of characters, and the open strip is
/// dragged sideways and flung. It is the unit of template 20; the room load fills it and the save takes it away.
class AddPlayerViewComponent final : public BaseBehaviour {
public:
    /// Everybody, then children at school age, grown-ups at work, grandparents and toddlers.
    static constexpr int kGroupCount = 5;
    static constexpr int kEverybody = 0;

    /// The drawer of the room being played.
    static inline Ref<AddPlayerViewComponent> Inst;

    Ref<Object> dragContent;         ///< Takes the presses and drags on the strip.
    Ref<Object> trContent;           ///< The strip's content: the characters hang below it.
    Ref<SpriteRenderer> sprContent;  ///< The strip's tiled background, whose box collider follows its size.
    Ref<Object> goShowAdd;           ///< The open and close button.
    Ref<Object> goChangeAdd;         ///< The group button.
    Ref<Object> goDragContent;       ///< The strip's rim.
    Ref<SpriteRenderer> sprShowAdd, sprChangeAdd;
    Ref<Sprite> spShowAddOpen, spShowAddClose;
    Ref<NamedReferences> rcPlayer;
    std::vector<Ref<Sprite>> spChangeAdds;  ///< One picture a group, each showing who is in it.

    bool isDrag = false;     ///< The strip is being dragged.
    bool isShowAdd = false;  ///< Opened by the button.
    int playerTypeIdx = kEverybody;
    std::map<int, std::vector<std::int64_t>> roleIdTeam;  ///< Each group's character templates.
    float posXShowAdd = 5.92f;    ///< The open button's local x, where the group button hides when closed.
    float posXChangeAdd = 4.62f;  ///< The group button's local x while open.
    float dragWolrdX = 0;         ///< The pointer's world x at the last drag step.
    float limit = 0;              ///< Half the width that the screen shows, in world units.
    float speed = 6;              ///< How far a fling carries, for each unit of the last drag step.
    float inertia = 1;            ///< The fling of the last drag step.
    Callback<> dragDown, dragUp;  ///< When the strip is pressed and let go.
    std::vector<Ref<Unit>> listPlayer;
    /// Open, with the room's camera lowered to show it; only then does a character dropped on it stay there.
    bool isOpen = false;

    void Fields(FieldVisitor& field) override;

    /// Hangs a character below the strip's content, keeping its world pose.
    void AddContent(Object& character);
    /// Shows the drawer closed, with an empty strip; its characters stay as they are.
    void Reset();

    /// The buttons' and the strip's handlers, for their pointer relays.
    void OnUpShowAdd(Object&);
    void OnUpChangeAdd(Object&);
    void OnDownContent(Object&);
    void OnUpContent(Object&);
    /// The room does not pan while the strip holds the finger.
    void OnDragDown();
    void OnDragUp();

    /// Lays out the current group's characters off the strip's ends, and lowers the camera.
    void AddPlayers();
    /// Hides everything on the strip, and raises the camera again.
    void RemovePlayers();
    void OnAddPlayers();
    void OnRemovePlayers();
    /// The characters slide in to their places, or out past the strip's ends; done when they are there.
    Task<> PlayAddAction();
    Task<> PlayRemoveAction();
    /// The buttons turn over to show their other picture.
    void PlaySwitchShow();
    void PlaySwitchChange();
    void ChangeShowSp();
    void ChangeSp();

    /// How wide the strip is, in world units, for so many characters: they stand a slot apart, and the strip reaches
    /// a slot past the outermost on either side, so that a drag can bring each one onto the screen.
    float StripWidth(int characters) const;
    /// How far the strip's content may go either way.
    float DragBound() const { return width_ / 2 - limit; }

private:
    static constexpr float kButtonY = 1.8f;
    static constexpr float kShowButtonZ = -0.1f;  ///< In front of the group button.
    static constexpr float kFlipSeconds = 0.2f;
    static constexpr float kButtonSlideSeconds = 0.1f;
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kCameraSeconds = 0.2f;
    static constexpr float kOpenCameraY = -2;
    static constexpr float kNarrowestStrip = 138;
    static constexpr float kStripHeight = 2.2f;
    static constexpr float kSlot = 2;  ///< Between two characters on the strip.
    static constexpr float kCharacterY = -0.5f;
    static constexpr Vec3 kContentAt{0, 0, -1};
    static constexpr float kStillBeforeNoFling = 0.1f;

    void OnCreate() override;
    /// The buttons' relays, once; the strip's relay is there only while the drawer is enabled.
    void AddButtonRelays();
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { RemovePlayers(); }
    void OnFixedUpdate() override;

    Routine Close();
    Routine Open();
    Routine ChangeGroup();
    /// Starts a button's routine; one cut short by a quicker finger stops where it is.
    void Run(Routine (AddPlayerViewComponent::*flow)());

    /// The characters under the strip's content that are switched on, in hierarchy order.
    std::vector<Ref<Object>> ActiveCharacters() const;
    /// Moves each of them to its own x, all together; done when they are there.
    Task<> Slide(std::function<float(int index, int half)> toX, const char* logText);
    void SetStripWidth(float width);
    void SetContentHit(bool on);
    void KeepWithinBounds();
    /// Turns a button edgeways, shows its other picture and turns it back, ending any turn that it was in.
    void Flip(Object& button, Sequence& flip, Callback<> showOtherPicture);

    float width_ = 0;
    float stillSeconds_ = 0;  ///< How long the finger on the strip has not moved.
    Routine flow_;
    Sequence slide_, showFlip_, changeFlip_;
    Ref<MouseEvent> contentRelay_;
};

}  // namespace rt
