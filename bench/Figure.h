#pragma once

#include <functional>
#include <string>
#include <vector>

namespace rt::bench {

/// One number that the benchmark program measures, printed as `name value unit`.
struct Figure {
    std::string name;
    std::string unit;
    /// One sample. The program takes several, alternating between figures, and prints their median.
    std::function<double()> measure;
};

/// Every figure, in the order of registration.
std::vector<Figure>& Figures();

/// Registers a figure before `main` starts: `const Registration crowd{{"crowd", "ms", MeasureCrowd}};`
struct Registration {
    explicit Registration(Figure figure) { Figures().push_back(std::move(figure)); }
};

}  // namespace rt::bench
