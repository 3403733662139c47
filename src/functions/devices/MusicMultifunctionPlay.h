#pragma once

#include <vector>

#include "framework/core/BaseBehaviour.h"

namespace rt {

/// The music device's lamps: one shade lit for each of its tunes, stepped on by its case; one step past the last
/// shade puts them all out, and the next lights the first again.
class MusicMultifunctionPlay final : public BaseBehaviour {
public:
    std::vector<Ref<Object>> shades;

    void Fields(FieldVisitor& field) override { field("shades", shades); }

    /// The lit shade; the number of shades when none is, and -1 before it was ever set.
    int Index() const { return _index; }
    /// Below 0 or past the number of shades it starts again at 0.
    void SetIndex(int index);
    void SwitchNext() { SetIndex(_index + 1); }

private:
    int _index = -1;
};

}  // namespace rt
