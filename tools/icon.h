#pragma once
// The program's icon: a window drawn at a slant, with a white client area, a
// cyan title bar, a black outline and a grey shadow at its lower right, in
// three images: 32 x 32 in black and white, 32 x 32 and 16 x 16 in 16 colours.

#include <cstdint>
#include <vector>

namespace picture_generator {

// The bytes of the icon file: its directory, then each image as a bitmap
// information header, a palette, the colour bits and the transparency mask.
std::vector<std::uint8_t> iconBytes();

}  // namespace picture_generator
