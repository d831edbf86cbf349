// The table of every sprite the game draws. Each routine lives with its kind of art.
#include "backend/desktop/art/Art.h"

namespace backend::art {

namespace {

void DrawCoin(const Pen& pen) {
    pen.Circle(0, 0, 10, {200, 140, 20, 255});
    pen.Circle(0, 1, 8, {250, 200, 50, 255});
}

}  // namespace

const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries = {
        {"Coin", DrawCoin, 22, 22},
    };
    return entries;
}

}  // namespace backend::art
