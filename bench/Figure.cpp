#include "Figure.h"

namespace rt::bench {

std::vector<Figure>& Figures() {
    static std::vector<Figure> figures;
    return figures;
}

}  // namespace rt::bench
