// The three toolbars: their buttons as data, what a click on each does, the
// right click that opens the option dialog of the tool chosen last, and the
// zoom buttons.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "app/editor_context.h"

namespace pelkor {

enum class ButtonStyle : uint8_t { Plain, Check, Group, Separator };

struct ToolbarButton {
    int16_t index;        // from 1, separators counted
    ButtonStyle style;
    int32_t helpContext;  // given to Image1 by a click
};

std::span<const ToolbarButton> ToolBar1Buttons();  // 19 buttons, top
std::span<const ToolbarButton> Toolbar2Buttons();  // 15 buttons, right: components
std::span<const ToolbarButton> Toolbar3Buttons();  // 19 buttons, bottom: drawing tools

// The button `index` of a toolbar, or null.
const ToolbarButton* FindButton(std::span<const ToolbarButton> buttons, int index);

// Applies a click's effect on the pressed states by the button's style:
// plain springs back, check toggles, group presses it and releases the rest
// of its group. Returns the pressed state after the click.
bool PresseBouton(ToolbarPressed& pressed, std::span<const ToolbarButton> buttons, int index);

// The click handlers, each after PresseBouton has run.
void ClicBarre1(EditorContext& ctx, int index);
void ClicBarre2(EditorContext& ctx, int index);
void ClicBarre3(EditorContext& ctx, int index);

// The option dialog a right click opens for the last button clicked on that
// toolbar; empty for none.
std::string_view DialogueBarre2(int dernierBouton);
std::string_view DialogueBarre3(int dernierBouton);
// Mouse-down on Toolbar2 / Toolbar3: acts for the right button (2) only.
void MouseDownBarre2(EditorContext& ctx, int button);
void MouseDownBarre3(EditorContext& ctx, int button);

// The zoom steps 0.5, 1, 2 ... 5; a zoom of 6 read from the settings stays
// on zoom in and becomes 5 on zoom out.
double ZoomAvant(double zoom);
double ZoomArriere(double zoom);
// The zoom read-out Text1: "1/2" at 0.5 and below, else the whole number.
std::string TexteZoom(double zoom);

}  // namespace pelkor
