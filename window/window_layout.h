#pragma once

// Where everything sits in the window's 610 x 424 client area, in logical
// pixels. The display areas and key regions must stay registered with the
// terminal picture, so nothing here is derived from fonts or styles.

#include "key_set.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

namespace telvora::ui::layout {

inline constexpr QSize clientSize{610, 424};

inline constexpr QRect picture{352, 16, 249, 407};
inline constexpr QSize pictureImage{245, 405};
inline constexpr QRect infoIcon{14, 6, 39, 36};
inline constexpr QRect handIcon{14, 341, 41, 38};
inline constexpr QSize iconImage{32, 32};

inline constexpr QRect lcdPlate{386, 50, 179, 57};
inline constexpr QRect lcdText{389, 55, 171, 46};
inline constexpr QRect instructionBox{13, 45, 324, 288};
inline constexpr QRect promptBox{66, 341, 188, 72};
inline constexpr QRect contractNr{461, 55, 16, 20};
inline constexpr QRect contractSymbol{471, 53, 17, 20};
inline constexpr QRect doubletBox{490, 55, 14, 22};
inline constexpr QRect resultaat{505, 55, 40, 20};
inline constexpr QRect infoBox{9, 5, 601, 419};

inline constexpr QRect verderButton{266, 339, 70, 26};
inline constexpr QRect boxOKButton{511, 389, 94, 28};

/// The screen's first character cell inside `lcdText`: the overlays' left
/// edges then fall in the cells of columns 8, 9, 11 and 12.
inline constexpr QPoint lcdFirstCell{1, 0};

inline constexpr QColor green{0, 128, 0};
inline constexpr QColor red{255, 0, 0};
inline constexpr QColor white{255, 255, 255};
inline constexpr QColor maroon{128, 0, 0};
inline constexpr QColor navy{0, 0, 128};

struct KeyRegionPlace {
    KeyCode key;
    QRect rect; ///< in window coordinates
};

/// The key regions in creation order, which is also their stacking order:
/// where two overlap, the later one lies on top.
inline constexpr std::array<KeyRegionPlace, 25> keyRegions{{
    {KeyCode::ClubButton, {384, 197, 37, 37}},
    {KeyCode::DiamondButton, {421, 197, 35, 38}},
    {KeyCode::HeartButton, {456, 197, 37, 37}},
    {KeyCode::SpadeButton, {493, 197, 34, 37}},
    {KeyCode::SansButton, {527, 197, 36, 37}},
    {KeyCode::OneButton, {387, 233, 34, 36}},
    {KeyCode::TwoButton, {421, 232, 34, 35}},
    {KeyCode::ThreeButton, {458, 232, 35, 35}},
    {KeyCode::PlusButton, {493, 233, 34, 36}},
    {KeyCode::MinusButton, {528, 234, 37, 35}},
    {KeyCode::FourButton, {386, 269, 35, 34}},
    {KeyCode::FiveButton, {423, 267, 35, 38}},
    {KeyCode::SixButton, {457, 269, 36, 35}},
    {KeyCode::PassButton, {494, 269, 35, 37}},
    {KeyCode::ContractButton, {529, 267, 34, 38}},
    {KeyCode::SevenButton, {387, 303, 34, 35}},
    {KeyCode::EightButton, {422, 302, 35, 39}},
    {KeyCode::NineButton, {457, 304, 36, 35}},
    {KeyCode::RedoubletButton, {493, 304, 36, 34}},
    {KeyCode::DoubletButton, {528, 303, 37, 38}},
    {KeyCode::NZButton, {386, 338, 37, 40}},
    {KeyCode::ZeroButton, {422, 338, 36, 40}},
    {KeyCode::OWButton, {457, 339, 36, 40}},
    {KeyCode::CancelButton, {493, 339, 34, 39}},
    {KeyCode::ConfirmButton, {528, 337, 37, 40}},
}};

} // namespace telvora::ui::layout
