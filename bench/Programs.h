#pragma once

#include <string>
#include <vector>

namespace rt::bench {

/// Runs a program that is built beside this one and reads the number that ends its output. Throws, with what the
/// program said, when it fails or ends with no number.
double RunForNumber(const std::string& program, const std::vector<std::string>& arguments = {});

}  // namespace rt::bench
