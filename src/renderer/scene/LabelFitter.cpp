#include "renderer/scene/LabelFitter.h"

#include <algorithm>
#include <cmath>

namespace renderer {

namespace {

constexpr std::size_t kMaxCachedFits = 4096;

}  // namespace

float LabelFitter::Widest(const LabelLayout& layout) {
    float w = 0.0f;
    for (const LaidLine& l : layout.lines) w = std::max(w, l.width);
    return layout.lines.empty() ? layout.width : w;
}

const LabelLayout* LabelFitter::AtSize(const std::string& text, int pixelSize, TextAlign align,
                                       float boxWidth, float boxHeight) {
    auto fits = [&](const LabelLayout& l) {
        return Widest(l) <= boxWidth + 0.01f && l.height <= boxHeight + 0.01f;
    };
    const LabelLayout& whole = texts_.LayoutOf(text, pixelSize, align, 0.0f);
    if (fits(whole)) return &whole;
    const LabelLayout& wrapped = texts_.LayoutOf(text, pixelSize, align, boxWidth);
    return fits(wrapped) ? &wrapped : nullptr;
}

const LabelLayout& LabelFitter::Fit(const std::string& text, int& pixelSize, TextAlign align,
                                    float boxWidth, float boxHeight) {
    std::string key = text;
    key += '\x1e';
    key += std::to_string(pixelSize);
    key += static_cast<char>('0' + static_cast<int>(align));
    key += std::to_string(static_cast<int>(boxWidth));
    key += 'x';
    key += std::to_string(static_cast<int>(boxHeight));
    if (auto it = fits_.find(key); it != fits_.end()) {
        pixelSize = it->second.first;
        return it->second.second;
    }
    if (fits_.size() >= kMaxCachedFits) fits_.clear();
    auto fits = [&](const LabelLayout& l) {
        return Widest(l) <= boxWidth + 0.01f && l.height <= boxHeight + 0.01f;
    };
    auto keep = [&](int size, const LabelLayout& l) -> const LabelLayout& {
        pixelSize = size;
        auto& slot = fits_[key];
        slot = {size, l};
        return slot.second;
    };
    // One line, as large as the box allows down to the most it may shrink.
    const int least = std::max(kMinPixelSize, static_cast<int>(std::ceil(pixelSize * kMostShrink)));
    const LabelLayout& whole = texts_.LayoutOf(text, pixelSize, align, 0.0f);
    if (fits(whole)) return keep(pixelSize, whole);
    const float widest = Widest(whole);
    // The size at which the one line would just fit (never above the size asked for).
    int size = widest > boxWidth && widest > 0.0f
                   ? static_cast<int>(
                         std::floor(std::clamp(static_cast<float>(pixelSize) * boxWidth / widest,
                                               0.0f, static_cast<float>(pixelSize))))
                   : pixelSize - 1;
    for (size = std::min(size, pixelSize - 1); size >= least; --size) {
        const LabelLayout& l = texts_.LayoutOf(text, size, align, 0.0f);
        if (fits(l)) return keep(size, l);
        // Too tall even on one line: wrapping cannot help at this size.
        if (Widest(l) <= boxWidth) break;
    }
    // Lines at the box's width, shrinking in small steps until they fit its height.
    int last = pixelSize;
    for (size = pixelSize; size >= kMinPixelSize;
         size = std::min(size - 1, static_cast<int>(static_cast<float>(size) * 0.94f))) {
        last = size;
        const LabelLayout& l = texts_.LayoutOf(text, size, align, boxWidth);
        if (fits(l)) return keep(size, l);
    }
    // Nothing fits (a box smaller than the smallest text): the smallest, as it is.
    return keep(last, texts_.LayoutOf(text, last, align, boxWidth));
}

}  // namespace renderer
