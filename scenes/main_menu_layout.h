#pragma once
// The main screen's side columns of round buttons, bottom up, in reference pixels from the
// bottom edge: the lowest row clears the bottom banner (50 dp at 3 px a dp), and each row
// clears the one below.
namespace scenes {

inline constexpr float kBottomBannerRoom = 150;
inline constexpr float kSideButtonHeight = 170;
inline constexpr float kSideRowGap = 30;
inline constexpr float kSideRow1 = kBottomBannerRoom + kSideButtonHeight / 2 + 10;
inline constexpr float kSideRow2 = kSideRow1 + kSideButtonHeight + kSideRowGap;
inline constexpr float kSideRow3 = kSideRow2 + kSideButtonHeight + kSideRowGap;

}  // namespace scenes
