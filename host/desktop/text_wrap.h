// SPDX-License-Identifier: MIT
// Line breaking for the host's dialogs and toasts: every line fits the width it is given, whatever
// the text (a long path without spaces is cut after a '/' where it can be, else between
// characters).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wardrova::desktop {

using MeasureText = std::function<float(std::string_view)>;

// Words stay whole unless one alone is too wide (a path is then cut after a '/' where it can be);
// '\n' always breaks; UTF-8 sequences are never cut.
std::vector<std::string> wrap_text(std::string_view text, float max_width,
                                   const MeasureText& measure);

}  // namespace wardrova::desktop
