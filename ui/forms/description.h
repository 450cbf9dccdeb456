#pragma once
// A stored window description: the window's own properties and its controls,
// front-most first, each with its place, size, caption, font, colour, tab
// index and picture. Positions and sizes are in twips, relative to the client
// area of the control's container.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace forms {

enum class ControlClass { PictureBox, OptionButton, CommandButton, Label };

enum class Alignment { Left = 0, Right = 1, Center = 2 };

struct FontDescription {
    std::string_view name = {};
    double points = 8.25;
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};

// Colours are 0x00BBGGRR, or 0x800000nn for the system colour nn.
using Color = std::uint32_t;
inline constexpr Color SystemColorFlag = 0x80000000u;
inline constexpr Color WindowTextColor = SystemColorFlag | 8u;

inline constexpr int CenterScreen = 2;  // StartUpPosition: centred on the screen

struct ControlDescription {
    ControlClass cls;
    std::string_view name = {};
    std::string_view container = {};  // empty: the window itself; else a PictureBox's name
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string_view caption = {};
    std::optional<FontDescription> font = {};
    std::optional<Color> foreColor = {};
    Alignment alignment = Alignment::Left;
    int tabIndex = 0;
    std::string_view picture = {};  // resource path of the stored picture, or empty
};

struct WindowDescription {
    std::string_view name = {};
    std::string_view caption = {};
    int clientWidth = 0;   // twips
    int clientHeight = 0;  // twips
    int startUpPosition = CenterScreen;
    std::vector<ControlDescription> controls = {};  // front-most first
};

}  // namespace forms
