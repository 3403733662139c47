/*
 * Defines the node types as plain data: each holds its settings and port values and names them in
 * `Declare`, which `AbstractNode` calls after the shared fields and a condition's branches. The
 * marks given there make a field an input port, an output port or a plain setting. Templates carry
 * the fields that several types share, and the final structs made from them are types of their own
 * rather than aliases, so that the catalogue can tell them apart by type id. Nothing here computes
 * a result.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "nodegraph/AbstractNode.h"

// The fields of every node type. Titles and menu paths are in Catalogue.cpp.
namespace rt::nodegraph {

enum class LogicalOperator { kAnd, kOr };
// Not numbered like `ObjectStateType`: `kDown` is 2 here and 1 there, because `kDefault` takes 0.
// Convert by name, not by a cast.
enum class EventType { kDefault, kNone, kDown, kUp, kDragBegin, kDrag, kDragEnd };
// The order is tied to the name table behind `DisplayName`; a new enumerator needs its name at the
// same position.
enum class RelationalOperationType { kGreater, kEqual, kLesser, kGreaterEqual, kLesserEqual, kUnEqual };
enum class OperationType { kAdd, kSubtract, kMultiply, kDivision };

EnumAttribute DisplayName(RelationalOperationType type);
EnumAttribute DisplayName(OperationType type);

// Values

/// A constant.
template <class T>
struct InputValueNode : ActionNode {
    T value{};
    // The constant is itself the output port, and without a hidden mark it stays visible for
    // editing.
    void Declare(NodeFields& field) override { field("value", value, kOut); }
};
struct InputBoolNode final : InputValueNode<bool> {};
struct InputDoubleNode final : InputValueNode<double> {};
struct InputFloatNode final : InputValueNode<float> {};
struct InputIntNode final : InputValueNode<int> {};
struct InputStringNode final : InputValueNode<std::string> {};

/// One of several pictures, by index.
struct InputSpriteNode final : ActionNode {
    int index = 0;
    Ref<Sprite> result;
    std::vector<Ref<Sprite>> sprites;
    void Declare(NodeFields& field) override {
        // An input port rather than a plain setting, so a link can choose the picture.
        field("index", index, kIn);
        // Hiding concerns the inspector alone: the field still goes to the visitor with the
        // others.
        field("result", result, kOut, kHidden);
        field("sprites", sprites);
    }
};

/// Reads or writes the value kept under a key.
template <class T, auto... marks>
struct KeyValueNode : ActionNode {
    // The marks come as template arguments and apply to `value` only, so they set the direction:
    // `kOut` makes a node that reads a key, `kIn` one that writes it. `key` is a plain setting in
    // both.
    std::string key;
    T value{};
    void Declare(NodeFields& field) override {
        field("key", key);
        field("value", value, marks...);
    }
};
// Expands to `field("value", value, kOut, kHidden)`.
struct GetBoolNode final : KeyValueNode<bool, kOut, kHidden> {};
struct GetFloatNode final : KeyValueNode<float, kOut> {};
struct GetIntNode final : KeyValueNode<int, kOut> {};
struct GetStringNode final : KeyValueNode<std::string, kOut> {};
struct SetBoolNode final : KeyValueNode<bool, kIn> {};
struct SetFloatNode final : KeyValueNode<float, kIn> {};
struct SetIntNode final : KeyValueNode<int, kIn> {};
struct SetStringNode final : KeyValueNode<std::string, kIn> {};

// Arithmetic

template <class T>
struct ArithmeticNode : ActionNode {
    T value{}, value2{}, result{};
    OperationType operationType = OperationType::kAdd;
    void Declare(NodeFields& field) override {
        field("value", value, kIn);
        field("value2", value2, kIn);
        // An output port that is hidden, since it holds an outcome and not something to enter.
        field("result", result, kOut, kHidden);
        field("operationType", operationType, EnumAttribute{"操作类型"});
    }
};
struct DoubleOperationNode final : ArithmeticNode<double> {};
struct FloatOperationNode final : ArithmeticNode<float> {};
struct IntOperationNode final : ArithmeticNode<int> {};

/// Takes two numbers and has no result port.
struct Operation final : ActionNode {
    double value = 0, value2 = 0;
    void Declare(NodeFields& field) override {
        // For a `double` field this comes to the same as `kIn`: an input port of type `double`
        // with one link.
        const PortAttribute number{.type = typeid(double), .isInput = true, .isMulti = false};
        field("value", value, number);
        field("value2", value2, number);
    }
};

// Conditions

template <class T>
struct BinaryConditionNode : ConditionNode {
    T value{}, value2{};
    void Declare(NodeFields& field) override {
        field("value", value, kIn);
        field("value2", value2, kIn);
    }
};
struct StringConditionNode final : BinaryConditionNode<std::string> {};

struct BooleanNode final : BinaryConditionNode<bool> {
    LogicalOperator logicalOperator = LogicalOperator::kAnd;
    void Declare(NodeFields& field) override {
        // Overriding replaces the base's `Declare`, so without this call the two operands would be
        // neither listed nor stored.
        BinaryConditionNode::Declare(field);
        field("logicalOperator", logicalOperator);
    }
};

template <class T>
struct ComparisonNode : BinaryConditionNode<T> {
    RelationalOperationType conditionOperationType = RelationalOperationType::kGreater;
    void Declare(NodeFields& field) override {
        // The base depends on `T`, so its template argument has to be spelled out here, unlike in
        // `BooleanNode`.
        BinaryConditionNode<T>::Declare(field);
        field("conditionOperationType", conditionOperationType, EnumAttribute{"关系操作类型"});
    }
};
struct FloatConditionNode final : ComparisonNode<float> {};
struct IntConditionNode final : ComparisonNode<int> {};

/// Asks which touch event set the graph off.
struct EventNode final : ConditionNode {
    EventType eventType = EventType::kDefault;
    // Declares a setting and no input of its own; the two outgoing branches come from
    // `ConditionNode`.
    void Declare(NodeFields& field) override { field("eventType", eventType); }
};

// Actions

struct CreateUnitNode final : ActionNode {
    int assetId = 0;
    std::string targetPos;
    void Declare(NodeFields& field) override {
        field("assetId", assetId);
        // The marks are applied from left to right to the same field: the first flags the string
        // as a child's name, the second gives it a heading.
        field("targetPos", targetPos, kChildName, HeaderAttribute{"生成的目标点"});
    }
};

struct PlayEffects final : ActionNode {
    Ref<Object> effect;
    std::string targetPos;
    void Declare(NodeFields& field) override {
        field("effect", effect, kIn);
        field("targetPos", targetPos);
    }
};

struct PlayMusicNode final : ActionNode {
    float volume = 1;
    bool isLoop = false, isOneShot = false;
    Ref<AudioClip> audioClip;
    void Declare(NodeFields& field) override {
        field("volume", volume);
        field("isLoop", isLoop);
        field("isOneShot", isOneShot);
        // The clip can arrive over a link, while the settings above it belong to the node alone.
        field("audioClip", audioClip, kIn);
    }
};

struct LogNode final : ActionNode {
    std::string value;
    void Declare(NodeFields& field) override { field("value", value, kIn); }
};

struct ReplaceSpriteNode final : ActionNode {
    std::string gameObjectName;
    Ref<Sprite> sprite;
    void Declare(NodeFields& field) override {
        // The name is marked as a child of the unit that runs the graph; the picture comes in
        // through a port.
        field("gameObjectName", gameObjectName, kChildName);
        field("sprite", sprite, kIn);
    }
};

// Animations

struct AnimationNode : ActionNode {
    std::string gameObjectName;
    void Declare(NodeFields& field) override { field("gameObjectName", gameObjectName); }
};
// Needs no more than the object's name, so the inherited `Declare` is enough.
struct StopAnimationNode final : AnimationNode {};

struct NamedAnimationNode : AnimationNode {
    std::string animationName;
    void Declare(NodeFields& field) override {
        // Calling the base first lists `gameObjectName` ahead of `animationName`. Types derived
        // from this one inherit both.
        AnimationNode::Declare(field);
        field("animationName", animationName);
    }
};
struct PlayAnimationNode final : NamedAnimationNode {};
/// Plays an animation backwards.
struct PlayBackAnimationNode final : NamedAnimationNode {};

struct SetSpeedAnimationNode final : AnimationNode {
    float speed = 0;
    void Declare(NodeFields& field) override {
        // Each level adds its own field after the base's; leaving this out would drop
        // `gameObjectName` from the stored node.
        AnimationNode::Declare(field);
        field("speed", speed);
    }
};

}  // namespace rt::nodegraph
