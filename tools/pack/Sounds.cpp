#include "pack/Sounds.h"

#include <fluidsynth.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>
#include <sstream>

namespace rt::pack {
namespace {

using Samples = std::vector<float>;  ///< Mono.

constexpr size_t kRate = 44100;
constexpr float kLoudnessDecibels = -20;
constexpr float kPeakDecibels = -3;     ///< Leaves room for the encoder's overshoot.
constexpr float kTailDecibels = -48;    ///< Below the peak: where a dying sound is over.
constexpr size_t kRingOut = 3 * kRate;  ///< How long instruments may sound after the last beat.
constexpr size_t kFadeOut = kRate / 100;
constexpr size_t kCrossFade = kRate / 5;
constexpr int kTicksPerBeat = 480;  ///< What abc2midi writes.

/// What a source asks for in its comments.
struct Directions {
    bool loop = false;
    float quieterDecibels = 0;
};

float Gain(float decibels) { return std::pow(10.0f, decibels / 20); }

float Peak(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream stream(line);
    return {std::istream_iterator<std::string>(stream), {}};
}

Directions ReadDirections(const std::string& source) {
    Directions directions;
    for (const std::string& line : Split(source, '\n')) {
        const auto words = Words(line);
        if (words.size() < 2 || (words[0] != "%" && words[0] != "#")) continue;
        if (words.size() == 2 && words[1] == "loop") directions.loop = true;
        if (words.size() == 3 && words[1] == "quieter")
            directions.quieterDecibels = float(ParseNumbers(words[2]).at(0));
    }
    return directions;
}

/// SoX's arguments for a file of raw samples.
std::vector<std::string> RawFile(const fs::path& path) {
    return {"-t", "f32", "-r", std::to_string(kRate), "-c", "1", path};
}

void RunSox(std::initializer_list<std::vector<std::string>> argumentGroups) {
    std::vector<std::string> arguments{"sox", "-R"};  // -R: the same noise and stream number every time.
    for (const auto& group : argumentGroups) arguments.insert(arguments.end(), group.begin(), group.end());
    RunProgram(arguments);
}

void TrimTail(Samples& samples) {
    const float threshold = Peak(samples) * Gain(kTailDecibels);
    while (!samples.empty() && std::abs(samples.back()) <= threshold) samples.pop_back();
    const size_t fade = std::min(kFadeOut, samples.size() / 4);
    for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= float(i) / float(fade);
}

/// Cuts the sound to `length` and lets what rang on beyond it sound over the start.
void WrapAround(Samples& samples, size_t length) {
    if (length == 0) throw std::runtime_error("too short to loop");
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

Samples PlayTune(const fs::path& path, const fs::path& soundFont, bool loop) {
    const ScratchFolder scratch;
    const fs::path midi = scratch / "tune.mid";
    const std::string printed = RunProgram({"abc2midi", path, "-o", midi});
    if (printed.find("Error") != std::string::npos || !fs::exists(midi)) throw std::runtime_error(printed);

    const std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(new_fluid_settings(),
                                                                                       delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kRate);
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);  // Unpacking all takes many seconds.
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings.get(), "player.reset-synth", 0);
    const std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth(new_fluid_synth(settings.get()),
                                                                              delete_fluid_synth);
    if (fluid_synth_sfload(synth.get(), soundFont.c_str(), 1) == FLUID_FAILED) {
        throw std::runtime_error("cannot load the sound font " + soundFont.string());
    }
    const std::unique_ptr<fluid_player_t, decltype(&delete_fluid_player)> player(new_fluid_player(synth.get()),
                                                                                 delete_fluid_player);
    fluid_player_add(player.get(), midi.c_str());
    fluid_player_play(player.get());

    Samples samples;
    const auto playBlock = [&] {
        constexpr int kBlock = 64;
        float left[kBlock], right[kBlock];
        fluid_synth_write_float(synth.get(), kBlock, left, 0, 1, right, 0, 1);
        for (int i = 0; i < kBlock; ++i) samples.push_back((left[i] + right[i]) / 2);
    };
    playBlock();  // The player reads its file with the first block.
    // abc2midi ends a track a little after its last note or rest; the tune itself ends on a quarter of a beat.
    constexpr int kStep = kTicksPerBeat / 4;
    const int lastTick = (fluid_player_get_total_ticks(player.get()) + kStep / 2) / kStep * kStep;
    while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING &&
           fluid_player_get_current_tick(player.get()) < lastTick) {
        playBlock();
    }
    const size_t length = samples.size();
    while (samples.size() < length + kRingOut) playBlock();
    if (loop) WrapAround(samples, length);
    return samples;
}

/// Each line of a recipe is a chain of SoX effects that makes one layer; the layers are mixed.
Samples FollowRecipe(const std::string& recipe, bool loop) {
    const ScratchFolder scratch;
    Samples mix;
    for (const std::string& line : Split(recipe, '\n')) {
        const auto effects = Words(line.substr(0, line.find('#')));
        if (effects.empty()) continue;
        // SoX takes its endless input for granted, so a chain without a length would fill the disk.
        RunSox({{"-r", std::to_string(kRate), "-n"}, RawFile(scratch / "layer"), effects, {"trim", "0", "120"}});
        const std::string bytes = ReadFile(scratch / "layer");
        Samples layer(bytes.size() / sizeof(float));
        std::copy(bytes.begin(), bytes.end(), reinterpret_cast<char*>(layer.data()));
        mix.resize(std::max(mix.size(), layer.size()));
        for (size_t i = 0; i < layer.size(); ++i) mix[i] += layer[i];
    }
    if (loop) {
        const size_t fade = std::min(kCrossFade, mix.size() / 4), length = mix.size() - fade;
        for (size_t i = 0; i < fade; ++i) {
            const float progress = float(i) / float(fade);
            mix[i] *= std::sqrt(progress);
            mix[length + i] *= std::sqrt(1 - progress);
        }
        WrapAround(mix, length);
    }
    return mix;
}

/// The root mean square of the twentieths of a second within 10 dB of the loudest, so that pauses and tails don't
/// count.
float Loudness(const Samples& samples) {
    constexpr size_t kWindow = kRate / 20;
    std::vector<double> powers((samples.size() + kWindow - 1) / kWindow);
    for (size_t i = 0; i < samples.size(); ++i) powers[i / kWindow] += double(samples[i]) * samples[i] / kWindow;
    const double gate = *std::ranges::max_element(powers) / 10;
    std::erase_if(powers, [&](double power) { return power < gate; });
    return float(std::sqrt(std::accumulate(powers.begin(), powers.end(), 0.0) / double(powers.size())));
}

void Normalise(Samples& samples, float quieterDecibels) {
    if (Peak(samples) < Gain(-80)) throw std::runtime_error("it is silent");
    const float gain = std::min(Gain(kLoudnessDecibels) / Loudness(samples), Gain(kPeakDecibels) / Peak(samples));
    for (float& sample : samples) sample *= gain * Gain(-std::abs(quieterDecibels));
}

std::string EncodeOgg(const Samples& samples) {
    const ScratchFolder scratch;
    WriteFile(scratch / "samples", {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    RunSox({RawFile(scratch / "samples"), {"-C", "4", "--comment", "", scratch / "sound.ogg"}});
    return ReadFile(scratch / "sound.ogg");
}

}  // namespace

Sound MakeSound(const fs::path& folder, const std::string& name, const fs::path& soundFont, const Cache& cache) {
    const fs::path tune = folder / (name + ".abc"), recipe = folder / (name + ".sox");
    const bool isTune = fs::exists(tune);
    if (!isTune && !fs::exists(recipe))
        throw std::runtime_error("missing sound: there is no sounds/" + name + ".abc or .sox");
    const std::string source = ReadFile(isTune ? tune : recipe);
    try {
        // Kept as the number of samples on one line, then the file.
        const std::string kept = cache.Get(fmt::format("sound 1 {} {}", isTune, source), [&] {
            const Directions directions = ReadDirections(source);
            Samples samples =
                isTune ? PlayTune(tune, soundFont, directions.loop) : FollowRecipe(source, directions.loop);
            if (!directions.loop) TrimTail(samples);
            Normalise(samples, directions.quieterDecibels);
            return fmt::format("{}\n{}", samples.size(), EncodeOgg(samples));
        });
        return {kept.substr(kept.find('\n') + 1), double(std::stoul(kept)) / kRate};
    } catch (const std::exception& failure) {
        throw std::runtime_error(fmt::format("sounds/{}.{}: {}", name, isTune ? "abc" : "sox", failure.what()));
    }
}

}  // namespace rt::pack
