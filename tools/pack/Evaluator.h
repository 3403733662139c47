#pragma once

#include "pack/Pictures.h"

namespace rt::pack {

/// Evaluates the Jsonnet files of a content folder. Jsonnet is slow, so a result is kept until the file, something
/// that it imports or the measures of a picture that it asked about change. Safe to share between threads.
class Evaluator {
public:
    Evaluator(fs::path contentFolder, Pictures& pictures, const Cache& cache)
        : contentFolder_(std::move(contentFolder)), pictures_(pictures), cache_(cache) {}

    /// `file` is relative to the content folder. Throws Jsonnet's own message.
    Json Evaluate(const std::string& file) const;

private:
    bool StillHolds(const Json& inputs) const;

    fs::path contentFolder_;
    Pictures& pictures_;
    const Cache& cache_;
};

}  // namespace rt::pack
