/*
 * Turns records into JSON text and sorts cases into groups. ToJson hands a FieldWriter to the
 * caller's visit; the writer keeps a stack of pointers into the growing JSON, where entering a
 * field or item pushes its place, a Visit writes at the top and Leave pops. Each entry needs its
 * matching Leave, or later values land in the wrong place.
 */
#include "functions/cases/FunctionDataSerialization.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/Json.h"

namespace rt {
namespace {

/// Writes the fields that it visits into one JSON value.
class FieldWriter final : public FieldVisitor {
public:
    Json written;

private:
    Json& Here() { return *places_.back(); }

    bool EnterField(std::string_view name) override {
        places_.push_back(&Here()[std::string(name)]);
        return true;
    }
    void EnterItem(std::size_t index) override { places_.push_back(&Here()[index]); }
    void Leave() override { places_.pop_back(); }
    void BeginRecord() override {
        // An existing object is kept, so fields already written survive a second call; a record
        // without fields still comes out as {} and not as null.
        if (!Here().is_object()) Here() = Json::object();
    }

    void Visit(bool& value) override { Here() = value; }
    void Visit(std::int64_t& value) override { Here() = value; }
    void Visit(std::string& value) override { Here() = value; }
    void Visit(float& value) override { Here() = value; }
    void Visit(double& value) override { Here() = value; }
    void Visit(Color& value) override { Here() = {value.r, value.g, value.b, value.a}; }
    void Visit(Payload&) override { Refuse("a file cannot be written as text"); }
    void VisitFloats(std::span<float> values) override {
        Here() = Json::array();
        for (const float value : values) Here().push_back(value);
    }
    void VisitChoice(std::int64_t& index, std::span<const std::string_view> names) override {
        Here() = std::string(names[static_cast<std::size_t>(index)]);
    }
    void VisitRef(Ref<Instance>&, const RefType&) override { Here() = nullptr; }
    void VisitListSize(std::size_t& size) override {
        // The nulls give the array its full length before the items are entered, and an empty list
        // comes out as [] rather than null.
        Here() = Json::array();
        for (std::size_t i = 0; i < size; ++i) Here().push_back(nullptr);
    }
    void VisitMapKeys(std::vector<std::string>&) override { BeginRecord(); }

    std::vector<Json*> places_{&written};
};

}  // namespace

std::array<int, 2> FunctionDataSerialization::GetTypeAndContent(int code) {
    int leadingScale = 1;
    // For 5003, `rest` runs through 500, 50 and 5, so the scale reaches 1000 and the division
    // gives 5, the remainder 3. A single digit keeps scale 1: 7 gives {7, 0}.
    for (int rest = code / 10; rest != 0; rest /= 10) leadingScale *= 10;
    return {code / leadingScale, code % leadingScale};
}

FunctionDataSerialization::CaseGroups FunctionDataSerialization::ChangeToDic(const std::vector<ColliderData>& data) {
    CaseGroups groups;
    for (const ColliderData& record : data) {
        auto group = std::ranges::find(groups, record.GameType, &CaseGroups::value_type::first);
        // The insertion may move the storage, so the iterator is taken anew from its result.
        if (group == groups.end()) group = groups.insert(groups.end(), {record.GameType, {}});
        group->second.push_back(record);
    }
    return groups;
}

std::string FunctionDataSerialization::ToJson(const std::function<void(FieldVisitor&)>& visit) {
    FieldWriter writer;
    visit(writer);
    return writer.written.dump();
}

}  // namespace rt
