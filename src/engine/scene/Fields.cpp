/*
 * Sends an int field through the 64-bit visit and refuses a result outside int, leaving the field
 * unchanged.
 */
#include "engine/scene/Fields.h"

#include <stdexcept>
#include <utility>

namespace rt {

void FieldVisitor::Refuse(const std::string& why) { throw std::runtime_error(why); }

void FieldVisitor::Visit(int& value) {
    std::int64_t wide = value;
    Visit(wide);
    if (!std::in_range<int>(wide)) Refuse("the number does not fit in 32 bits");
    value = static_cast<int>(wide);
}

}  // namespace rt
