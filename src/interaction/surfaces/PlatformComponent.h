#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/physics/Collider2D.h"
#include "framework/core/BaseBehaviour.h"
#include "framework/units/Unit.h"

namespace rt {

/// A surface: a collider on the layer "Platform" inside a unit, which accepts units by its rules and holds those
/// laid on it as its children.
class PlatformComponent final : public BaseBehaviour {
public:
    /// A test of a unit that ends with its owner.
    struct UnitCheck {
        Ref<Instance> owner;
        std::function<bool(Unit&)> check;

        explicit operator bool() const { return owner && check; }
    };

    bool isLine = false;  ///< Things stand on a line `linePos` above the collider's bottom.
    float linePos = 0;
    bool isTopLine = false;  ///< Things hang below a line `lineTopPos` under the collider's top.
    float lineTopPos = 0;
    int saveVolume = 0;  ///< "可放置体积"; no rule reads it.
    bool isCustomSize = false;
    int saveSize = 0;
    std::vector<int> types;             ///< "可放置类型": kinds always accepted.
    std::vector<std::int64_t> idArr;    ///< "可放置ID": templates always accepted.
    std::vector<int> deTypes;           ///< "不可放置类型": kinds refused.
    std::vector<std::int64_t> deIdArr;  ///< "不可放置ID": templates refused.
    bool defaultAll = true;             ///< "默认是否可放置": the answer when no rule decides.
    int defaulCount = -1;               ///< "最多可放置个数": at most this many units, when above 0.
    int type = 0;                       ///< "平台类型": the key of the angle at which a unit lies here.
    Ref<Object> SitPos;                 ///< "成人放置点": where a grown-up sits.
    Ref<Object> ChildSitPos;            ///< "小孩放置点": where a child sits.
    Ref<Object> TopPlacePos;            ///< "物品放置顶点": what hangs here hangs from it.
    Ref<Object> PlacePos;               ///< "物品放置点": what lies here lies on it.

    Ref<Unit> unit;  ///< The unit that offers this surface.
    Ref<Collider2D> collid;
    /// After every `Add`, given the unit and this surface.
    Event<Unit&, PlatformComponent&> AddCallBack;
    /// After every `Remove`, also of a unit that was not listed.
    Event<Unit&, PlatformComponent&> RemoveCallBack;
    /// Asked after the lists: true accepts.
    UnitCheck CheckFunc;
    /// Given the number of listed units whenever it changes.
    Callback<int> onCountChanged;

    void Fields(FieldVisitor& field) override;

    /// Finds the unit that offers this surface.
    void InitUnit();
    int Count() const { return static_cast<int>(units.size()); }
    /// A copy, in the order in which they were laid here.
    std::vector<Ref<Unit>> GetAll() const { return units; }

    /// May this unit be laid here.
    bool CheckUnit(Unit& candidate) const;
    bool CheckType(const Unit& candidate) const;
    bool CheckId(const Unit& candidate) const;
    bool CheckDeType(const Unit& candidate) const;
    bool CheckDeId(const Unit& candidate) const;
    /// Whether the unit is no wider than a line surface; any width fits another.
    bool CheckWidthLimit(Unit& candidate);
    /// How far the unit must go sideways to stand within this surface: negative is to the left.
    float CountWidthLimitOffset(Unit& candidate);
    /// The left and right of the collider in the world.
    float MinX();
    float MaxX();

    /// Lays a unit here: it becomes a child of this surface, a little in front of it.
    void Add(Ref<Unit> laid);
    /// Takes a unit off the list. Whoever takes it away moves it.
    void Remove(Ref<Unit> taken);
    /// Unlists, without telling the listeners, the units that have left this surface by a way that did not take
    /// them off it, such as going back to their pool.
    void ForgetDeparted();

private:
    /// How far in front of its surface a laid unit stands.
    static constexpr float kLaidZ = -1;

    void OnCreate() override;
    Collider2D& Collider();
    /// The children of this surface that are units and are switched on.
    int CountLaidChildren() const;
    /// On an owner with stay points, a unit laid here moves to a free one and holds it; with none free it stays
    /// where it is and holds nothing.
    void TakeStayPoint(Unit& laid);
    /// Gives back the stay point that a unit taken off holds, if any.
    void GiveBackStayPoint(Unit& taken);

    std::vector<Ref<Unit>> units;
};

}  // namespace rt
