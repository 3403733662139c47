/*
 * Evaluates a Jsonnet file to JSON and keeps the result with a record of what the evaluation took
 * from outside. A Run owns one VM, whose import callback and native functions note what is
 * imported, drawn and measured. When the same path and source come again, StillHolds checks that
 * record, and a new Run starts only if there is none or something differs. A failed evaluation
 * throws before anything is stored.
 */
#include "pack/Evaluator.h"

#include <fmt/format.h>

extern "C" {
#include <libjsonnet.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

namespace rt::pack {
namespace {

// The picture's pivot is a fraction of its size with y counted from the bottom, while the result
// counts from the top: a height of 200 and a y pivot of 0.25 give pivotY 150.
Json Measures(const Picture& picture) {
    return {{"width", picture.width},
            {"height", picture.height},
            {"pivotX", picture.pivot[0] * picture.width},
            {"pivotY", (1 - picture.pivot[1]) * picture.height}};
}

/// Where an import leads: beside the importing file, else below the content folder. Empty when nowhere.
std::string FindImport(const fs::path& contentFolder, const std::string& base, const std::string& path) {
    for (const fs::path& candidate : {fs::path(base) / path, fs::path(path)}) {
        // From the base "rooms/", the path "../lib/a.libsonnet" comes back as "lib/a.libsonnet",
        // so a file has one name whichever way it was reached.
        if (fs::is_regular_file(contentFolder / candidate)) return candidate.lexically_normal().generic_string();
    }
    return "";
}

// Mixes each channel by itself: half way from #000000 to #ff8000 gives 127.5, 64 and 0, which
// round to #804000. A share outside 0 to 1 extrapolates, and the clamp keeps each channel at two
// digits.
std::string Mix(const std::string& from, const std::string& to, double share) {
    const auto channels = [](const std::string& colour) {
        if (colour.size() != 7 || colour[0] != '#') throw std::runtime_error("not a #rrggbb colour: " + colour);
        return std::stoi(colour.substr(1), nullptr, 16);
    };
    std::string mixed = "#";
    for (const int shift : {16, 8, 0}) {
        const double value = std::lerp(channels(from) >> shift & 255, channels(to) >> shift & 255, share);
        mixed += fmt::format("{:02x}", std::clamp(std::lround(value), 0L, 255L));
    }
    return mixed;
}

/// One evaluation, which notes everything that it takes from outside.
class Run {
public:
    Run(const fs::path& contentFolder, Pictures& pictures) : contentFolder_(contentFolder), pictures_(pictures) {
        jsonnet_max_stack(vm_, 2000);
        jsonnet_max_trace(vm_, 12);
        jsonnet_gc_min_objects(vm_, 200000);
        jsonnet_import_callback(vm_, Import, this);
        AddNative<&Run::MeasurePicture>("measure", {"picture", nullptr});
        AddNative<&Run::DrawPicture>("draw", {"svg", nullptr});
        AddNative<&Run::NamePicture>("name", {"picture", nullptr});
        AddNative<&Run::MixColours>("mix", {"from", "to", "share", nullptr});
    }
    ~Run() { jsonnet_destroy(vm_); }
    // The VM's callbacks hold this object's address, and a copy would also destroy the same VM
    // twice.
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    std::string Evaluate(const std::string& file, const std::string& source) {
        int failed = 0;
        char* output = jsonnet_evaluate_snippet(vm_, file.c_str(), source.c_str(), &failed);
        // On failure the output is the error message instead of JSON. Either way the buffer is the
        // VM's, so it is copied before the realloc to 0 frees it.
        const std::string text = output;
        jsonnet_realloc(vm_, output, 0);
        if (failed) throw std::runtime_error(text.substr(0, text.find_last_not_of("\n\t") + 1));
        return text;
    }

    Json Inputs() const { return {{"imports", imports_}, {"drawn", drawn_}, {"measured", measured_}}; }

private:
    using Arguments = const JsonnetJsonValue* const*;

    template <JsonnetJsonValue* (Run::*Function)(Arguments)>
    void AddNative(const char* name, std::initializer_list<const char*> parameters) {
        const auto call = [](void* context, Arguments arguments, int* succeeded) {
            Run& run = *static_cast<Run*>(context);
            *succeeded = 1;
            // No exception may pass through Jsonnet's C interface, so it becomes a Jsonnet error
            // with the same message.
            try {
                return (run.*Function)(arguments);
            } catch (const std::exception& failure) {
                *succeeded = 0;
                return jsonnet_json_make_string(run.vm_, failure.what());
            }
        };
        jsonnet_native_callback(vm_, name, call, this, parameters.begin());
    }

    static char* Import(void* context, const char* base, const char* path, char** foundHere, int* succeeded) {
        Run& run = *static_cast<Run*>(context);
        *succeeded = 0;
        try {
            const std::string found = FindImport(run.contentFolder_, base, path);
            if (found.empty()) return run.Copy("there is no such file");
            const std::string text = ReadFile(run.contentFolder_ / found);
            // The path found is noted beside the digest, so that a file later put next to the
            // importer, where it would win, also counts as a change.
            run.imports_.insert(Json::array({base, path, found, Md5(text)}));
            *foundHere = run.Copy(found);
            *succeeded = 1;
            return run.Copy(text);
        } catch (const std::exception& failure) {
            return run.Copy(failure.what());
        }
    }

    // Jsonnet takes over the buffers that the import callback returns, so they must come from its
    // own allocator.
    char* Copy(const std::string& text) {
        return std::strcpy(jsonnet_realloc(vm_, nullptr, text.size() + 1), text.c_str());
    }

    std::string Text(const JsonnetJsonValue* value) {
        const char* text = jsonnet_json_extract_string(vm_, value);
        if (!text) throw std::runtime_error("a string was expected");
        return text;
    }

    JsonnetJsonValue* MeasurePicture(Arguments arguments) {
        const std::string name = Text(arguments[0]);
        const Json& measures = measured_[name] = Measures(pictures_.Get(name));
        JsonnetJsonValue* result = jsonnet_json_make_object(vm_);
        for (const auto& [key, value] : measures.items()) {
            jsonnet_json_object_append(vm_, result, key.c_str(), jsonnet_json_make_number(vm_, value));
        }
        return result;
    }

    JsonnetJsonValue* DrawPicture(Arguments arguments) {
        const std::string svg = Text(arguments[0]);
        // The whole SVG is noted, not the name it gets, because StillHolds must hand it to the
        // pictures again when the evaluation is skipped.
        drawn_.insert(svg);
        return jsonnet_json_make_string(vm_, pictures_.AddDrawn(svg).c_str());
    }

    JsonnetJsonValue* NamePicture(Arguments arguments) {
        return jsonnet_json_make_string(vm_, BareName(Text(arguments[0])).c_str());
    }

    JsonnetJsonValue* MixColours(Arguments arguments) {
        double share = 0;
        if (!jsonnet_json_extract_number(vm_, arguments[2], &share)) throw std::runtime_error("a number was expected");
        return jsonnet_json_make_string(vm_, Mix(Text(arguments[0]), Text(arguments[1]), share).c_str());
    }

    const fs::path& contentFolder_;
    Pictures& pictures_;
    JsonnetVm* vm_ = jsonnet_make();
    std::set<Json> imports_;
    std::set<std::string> drawn_;
    std::map<std::string, Json> measured_;
};

}  // namespace

Json Evaluator::Evaluate(const std::string& file) const {
    const std::string source = ReadFile(contentFolder_ / file);
    // The path is part of the key because imports are looked up beside the file first, so equal
    // sources in two folders can evaluate differently.
    const std::string recipe = fmt::format("jsonnet 1 {}\n{}", file, source);
    if (const auto kept = cache_.Find(recipe)) {
        Json record = Json::parse(*kept);
        if (StillHolds(record["inputs"])) return std::move(record["value"]);
    }
    Run run(contentFolder_, pictures_);
    Json record = {{"value", Json::parse(run.Evaluate(file, source))}};
    record["inputs"] = run.Inputs();
    cache_.Store(recipe, record.dump());
    return std::move(record["value"]);
}

bool Evaluator::StillHolds(const Json& inputs) const try {
    for (const Json& import : inputs["imports"]) {
        const std::string found = FindImport(contentFolder_, import[0], import[1]);
        if (found != import[2] || Md5(ReadFile(contentFolder_ / found)) != import[3]) return false;
    }
    // Comes before the measures, since a measured picture may be one of these drawings, which a
    // skipped evaluation would not have added.
    for (const Json& svg : inputs["drawn"]) pictures_.AddDrawn(svg);
    for (const auto& [name, measures] : inputs["measured"].items()) {
        if (Measures(pictures_.Get(name)) != measures) return false;
    }
    return true;
} catch (const std::exception&) {
    return false;  // Evaluating again reports it with the line that asked.
}

}  // namespace rt::pack
