#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace rt {

/// Bulk data that stays in its bundle until it is needed. It may be read from any thread, and throws on failure.
using Payload = std::function<std::string()>;

/// What a `Ref` field can hold.
struct RefType {
    const std::type_info& type;
    bool (*accepts)(const Instance*);
};

/// Walks the authored fields of a component, an asset or a record: `field("speed", speed);`. Loading, copying and
/// the packer's checks are all visitors.
///
/// A field is a bool, a number, a string, a vector, a colour, a `Ref`, a `Payload`, an enum, a record (a struct with
/// its own `Fields`), or a `std::vector` or string-keyed `std::map` of those. An enum is stored as its number, or by
/// name when `std::span<const std::string_view> EnumNames(TheEnum)` is declared beside it.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    template <class T>
    void operator()(std::string_view name, T& value) {
        if (!EnterField(name)) return;
        Visit(value);
        Leave();
    }

    /// Visits the fields of a record, a component or an asset.
    template <class T>
    void Record(T& record) {
        BeginRecord();
        record.Fields(*this);
        EndRecord();
    }

protected:
    /// False leaves the field as it is.
    virtual bool EnterField(std::string_view) { return true; }
    virtual void EnterItem(std::size_t) {}
    virtual void Leave() {}
    virtual void BeginRecord() {}
    virtual void EndRecord() {}

    virtual void Visit(bool& value) = 0;
    virtual void Visit(std::int64_t& value) = 0;
    virtual void Visit(std::string& value) = 0;
    virtual void Visit(float& value) = 0;
    virtual void Visit(double& value) = 0;
    virtual void Visit(Color& value) = 0;
    virtual void Visit(Payload& value) = 0;
    virtual void VisitFloats(std::span<float> values) = 0;
    virtual void VisitChoice(std::int64_t& index, std::span<const std::string_view> names) = 0;
    virtual void VisitRef(Ref<Instance>& target, const RefType& type) = 0;
    virtual void VisitListSize(std::size_t& size) = 0;
    virtual void VisitMapKeys(std::vector<std::string>& keys) = 0;
    /// Refuses the value being visited.
    [[noreturn]] virtual void Refuse(const std::string& why);

private:
    void Visit(int& value);
    void Visit(Vec2& value) { VisitFloats({&value.x, 2}); }
    void Visit(Vec3& value) { VisitFloats({&value.x, 3}); }

    template <class T>
    void Visit(Ref<T>& ref) {
        Ref<Instance> target = ref;
        VisitRef(target, {typeid(T), [](const Instance* it) { return dynamic_cast<const T*>(it) != nullptr; }});
        ref = static_cast<T*>(target.Get());
    }

    template <class T>
    void Visit(std::vector<T>& list) {
        std::size_t size = list.size();
        VisitListSize(size);
        list.resize(size);
        for (std::size_t i = 0; i < size; ++i) {
            EnterItem(i);
            Visit(list[i]);
            Leave();
        }
    }

    template <class T, class Less>
    void Visit(std::map<std::string, T, Less>& map) {
        std::vector<std::string> keys;
        for (const auto& entry : map) keys.push_back(entry.first);
        VisitMapKeys(keys);
        BeginRecord();
        for (const std::string& key : keys) (*this)(key, map[key]);
        EndRecord();
    }

    template <class T>
    void Visit(T& value) {
        if constexpr (std::is_enum_v<T>) {
            auto number = static_cast<std::int64_t>(value);
            if constexpr (requires { EnumNames(value); }) {
                VisitChoice(number, EnumNames(value));
            } else {
                Visit(number);
            }
            value = static_cast<T>(number);
        } else {
            Record(value);
        }
    }
};

}  // namespace rt
