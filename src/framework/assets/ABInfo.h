#pragma once

#include <memory>
#include <string>

namespace rt {

class Bundle;

/// One loaded bundle and the number of references to it.
class ABInfo {
public:
    std::string Name;
    int RefCount = 0;

    void SetAwake(std::string name, std::shared_ptr<Bundle> bundle);
    /// Unloads the bundle with every asset that came from it.
    void Dispose();

private:
    std::shared_ptr<Bundle> bundle_;
};

}  // namespace rt
