// Measures the engine and the game: one `name value unit` line a figure, each the median of several samples.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "Figure.h"
#include "engine/core/Log.h"

namespace rt::bench {
namespace {

constexpr int kDefaultRounds = 5;

struct Options {
    std::vector<std::string> names;
    int rounds = kDefaultRounds;
    bool list = false, showSamples = false;
};

double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    const std::size_t middle = samples.size() / 2;
    return samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

std::vector<const Figure*> Chosen(const std::vector<std::string>& names) {
    std::vector<const Figure*> chosen;
    for (const Figure& figure : Figures()) {
        if (names.empty() || std::ranges::find(names, figure.name) != names.end()) chosen.push_back(&figure);
    }
    for (const std::string& name : names) {
        if (std::ranges::find(chosen, name, &Figure::name) == chosen.end()) {
            throw std::invalid_argument("no figure is called " + name + "; --list names them");
        }
    }
    return chosen;
}

/// Round after round, every chosen figure takes one sample, so that a machine that slows down or speeds up in the
/// meantime weighs on all of them alike.
void Measure(const Options& options) {
    const std::vector<const Figure*> chosen = Chosen(options.names);
    std::vector<std::vector<double>> samples(chosen.size());
    for (int round = 0; round < options.rounds; ++round) {
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            samples[i].push_back(chosen[i]->measure());
            if (options.showSamples)
                std::fprintf(stderr, "%s sample %.3f\n", chosen[i]->name.c_str(), samples[i].back());
        }
    }
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        std::printf("%s %.3f %s\n", chosen[i]->name.c_str(), Median(samples[i]), chosen[i]->unit.c_str());
    }
}

}  // namespace
}  // namespace rt::bench

int main(int argc, char** argv) {
    CLI::App app("Measures the engine and the game: one 'name value unit' line a figure", "bench");
    rt::bench::Options options;
    app.add_option("names", options.names, "The figures to measure; all of them when none is named")->type_name("NAME");
    app.add_option("--rounds", options.rounds, "How many samples each figure takes; it prints their median")
        ->check(CLI::PositiveNumber);
    app.add_flag("--samples", options.showSamples, "Print every sample on the error stream as well");
    app.add_flag("--list", options.list, "Name the figures and measure none");
    CLI11_PARSE(app, argc, argv);
    try {
        if (options.list) {
            for (const rt::bench::Figure& figure : rt::bench::Figures()) std::cout << figure.name << '\n';
        } else {
            rt::bench::Measure(options);
        }
    } catch (...) {
        std::cerr << "bench: " << rt::log::Describe(std::current_exception()) << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
