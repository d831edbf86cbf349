#pragma once
// Fits a text into a box of layout pixels: as it is when it fits; too wide, it shrinks (to
// three quarters of its size at most); still too wide, it wraps at the box's width and shrinks
// further until its lines fit the height. Fitted layouts are cached by text, size, alignment
// and box.
#include <string>
#include <unordered_map>
#include <utility>

#include "renderer/scene/TextCache.h"

namespace renderer {

class LabelFitter {
  public:
    // Text smaller than this many pixels is not drawn at all.
    static constexpr int kMinPixelSize = 4;
    static constexpr int kMaxPixelSize = 200;
    // A too wide label shrinks down to this share of its size before it wraps.
    static constexpr float kMostShrink = 0.75f;

    explicit LabelFitter(TextCache& texts) : texts_(texts) {}

    // The text fitted into the box; the chosen size in pixelSize (asked for on the way in).
    const LabelLayout& Fit(const std::string& text, int& pixelSize, TextAlign align, float boxWidth,
                           float boxHeight);

    // The text at exactly this size, on one line or wrapped at the box's width, when it fits
    // the box so; else null (a column drawn at one size takes this first).
    const LabelLayout* AtSize(const std::string& text, int pixelSize, TextAlign align,
                              float boxWidth, float boxHeight);

    // The widest line (a wrapped layout reports the box's width as its own).
    static float Widest(const LabelLayout& layout);

  private:
    TextCache& texts_;
    std::unordered_map<std::string, std::pair<int, LabelLayout>> fits_;
};

}  // namespace renderer
