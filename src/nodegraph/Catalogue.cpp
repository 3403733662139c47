/*
 * Keeps the table of node types and finds rows in it by name or by a node's dynamic type. A row
 * joins texts written by hand with what the C++ type itself yields: its id, its bare name, whether
 * it is a condition, and functions that create and copy it. The table is built at the first call
 * and stays unchanged after that.
 */
#include "nodegraph/Catalogue.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "nodegraph/Nodes.h"

namespace rt::nodegraph {
namespace {

// Builds the row for `T`. The texts are kept as views, so they must outlive the table, as string
// literals do. `copy` casts without a check: hand it only a node whose type is exactly `T`, as
// when the row was found from that node.
template <class T>
NodeClass Describe(std::string_view title, std::string_view menu = {}, std::string_view entry = {}) {
    using Node = std::shared_ptr<AbstractNode>;
    const std::string name = TypeName(typeid(T));
    // Keeps what follows the last colon: "rt::nodegraph::LogNode" becomes "LogNode". With no
    // colon, `npos + 1` wraps to 0 and the whole name stays.
    return {.id = typeid(T),
            .name = name.substr(name.rfind(':') + 1),
            .title = title,
            .menu = {{menu, entry}},
            .type = std::is_base_of_v<ConditionNode, T> ? NodeType::kCondition : NodeType::kAction,
            .make = [] { return Node(std::make_shared<T>()); },
            .copy = [](const AbstractNode& node) { return Node(std::make_shared<T>(static_cast<const T&>(node))); }};
}

/// The root comes first.
std::span<const NodeClass> AllClasses() {
    // A node type without a row here is not found by either lookup, and its `title()` is empty.
    static const NodeClass classes[] = {
        Describe<Root>("根节点"),
        Describe<CreateUnitNode>("创建单位", "动作", "创建单位"),
        Describe<GetBoolNode>("获取布尔键值", "获取", "布尔键值"),
        Describe<GetFloatNode>("获取浮点键值", "获取", "浮点键值"),
        Describe<GetIntNode>("获取整数键值", "获取", "整数键值"),
        Describe<GetStringNode>("获取字符串键值", "获取", "字符串键值"),
        Describe<InputBoolNode>("输入布尔值", "输入", "布尔值"),
        Describe<InputDoubleNode>("输入双精度浮点数", "输入", "双精度浮点数"),
        Describe<InputFloatNode>("输入浮点数", "输入", "浮点数"),
        Describe<InputIntNode>("输入整数", "输入", "整数"),
        Describe<InputSpriteNode>("输入图片", "输入", "图片"),
        Describe<InputStringNode>("输入字符串", "输入", "字符串"),
        Describe<PlayEffects>("播放特效", "动作", "播放特效"),
        Describe<PlayMusicNode>("播放音乐", "动作", "播放音乐"),
        Describe<LogNode>("输出信息", "动作", "输出"),
        Describe<Operation>("数学运算", "动作", "运算"),
        Describe<PlayAnimationNode>("播放动画", "动画", "播放"),
        Describe<PlayBackAnimationNode>("倒播动画", "动画", "倒播"),
        Describe<ReplaceSpriteNode>("替换图片", "动作", "替换图片"),
        Describe<SetBoolNode>("设置布尔键值", "设置", "布尔键值"),
        Describe<SetFloatNode>("设置浮点数键值", "设置", "浮点数键值"),
        Describe<SetIntNode>("设置整数键值", "设置", "整数键值"),
        Describe<SetStringNode>("设置字符串键值", "设置", "字符串键值"),
        Describe<SetSpeedAnimationNode>("设置动画速度", "动画", "设置速度"),
        Describe<StopAnimationNode>("暂停动画", "动画", "暂停"),
        Describe<BooleanNode>("布尔判断", "条件", "布尔"),
        Describe<EventNode>("触发的事件", "条件", "事件"),
        Describe<FloatConditionNode>("浮点数判断", "条件", "浮点数判断"),
        Describe<IntConditionNode>("整数判断", "条件", "整数判断"),
        Describe<StringConditionNode>("字符串相等判断", "条件", "字符串判断"),
        Describe<DoubleOperationNode>("双精度运算", "运算", "双精度运算"),
        Describe<FloatOperationNode>("浮点运算", "运算", "浮点运算"),
        Describe<IntOperationNode>("整数运算", "运算", "整数运算"),
    };
    return classes;
}

template <class Key, class Member>
const NodeClass* Find(const Key& key, Member member) {
    // Compares the key with the given member of each row in turn; the first match wins.
    const auto found = std::ranges::find(AllClasses(), key, member);
    return found == AllClasses().end() ? nullptr : &*found;
}

}  // namespace

// Drops the first row, which is why the root must stay at the top.
std::span<const NodeClass> Catalogue() { return AllClasses().subspan(1); }

const NodeClass* FindNodeClass(std::string_view name) { return Find(name, &NodeClass::name); }
// `typeid` of a polymorphic reference gives the object's own type, so a base class's row never
// answers for a derived node.
const NodeClass* FindNodeClass(const AbstractNode& node) { return Find(std::type_index(typeid(node)), &NodeClass::id); }

EnumAttribute DisplayName(RelationalOperationType type) {
    // Must follow the enumerators' order: `kLesserEqual` is 4 and picks "小于等于". A value past the
    // end makes `at` throw.
    static constexpr std::array kNames{"大于", "等于", "小于", "大于等于", "小于等于", "不等于"};
    return {kNames.at(static_cast<std::size_t>(type))};
}

EnumAttribute DisplayName(OperationType type) {
    static constexpr std::array kNames{"加", "减", "乘", "除"};
    return {kNames.at(static_cast<std::size_t>(type))};
}

}  // namespace rt::nodegraph
