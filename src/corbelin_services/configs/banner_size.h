#pragma once
// The size of a banner in points. Equal when both numbers are; hashes by
// the width alone. The mediation adapter keeps one per placement to know
// when a banner must be made again.

#include <cstddef>
#include <functional>

namespace corbelin {

struct BannerSize {
  BannerSize(int w, int h) : width(w), height(h) {}

  int width = 0;
  int height = 0;

  friend bool operator==(const BannerSize&, const BannerSize&) = default;
};

}  // namespace corbelin

template <>
struct std::hash<corbelin::BannerSize> {
  std::size_t operator()(const corbelin::BannerSize& size) const noexcept { return std::hash<int>{}(size.width); }
};
