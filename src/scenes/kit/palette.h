#pragma once

#include "engine/math.h"

/// Toy planets at dusk.
namespace kit::palette {

using engine::Color;

inline constexpr Color indigo = Color::hex(0x2B2A6B), coral = Color::hex(0xFF8E72);  ///< The sky, top and bottom.
inline constexpr Color night = Color::hex(0x1B1745);  ///< Dims the scene, and outlines white text on it.
inline constexpr Color white = Color::hex(0xFFFFFF), cream = Color::hex(0xFFF4E0), sand = Color::hex(0xF3DDB9);

/// Text on cream: headings, body text, and what is switched off or matters less.
inline constexpr Color cocoa = Color::hex(0x74431F), brown = Color::hex(0xA36A42), faded = Color::hex(0xB99E91);

/// Deep enough to read on cream. Red is kept for danger and failure.
inline constexpr Color green = Color::hex(0x35A83F), orange = Color::hex(0xF27A12), blue = Color::hex(0x2688E8),
                       red = Color::hex(0xE8434F), purple = Color::hex(0x7B52E0);
/// For outlined numbers: coins and diamonds.
inline constexpr Color gold = Color::hex(0xFFD84A), ice = Color::hex(0x9FEBFF);

}  // namespace kit::palette
