#include "framework/assets/ABInfo.h"

namespace rt {

void ABInfo::SetAwake(std::string name, std::shared_ptr<Bundle> bundle) {
    Name = std::move(name);
    bundle_ = std::move(bundle);
    RefCount = 1;
}

void ABInfo::Dispose() {
    bundle_.reset();
    RefCount = 0;
    Name.clear();
}

}  // namespace rt
