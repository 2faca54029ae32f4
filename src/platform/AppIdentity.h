#pragma once

namespace rori {

// Caption of every message box that names no caption of its own.
inline constexpr char ApplicationTitle[] = "DU Vazavazuder Aror Erovidudad";
inline constexpr char WindowTitle[] = "DU Vazavazuder Aror Erovidudad v1.25";

} // namespace rori
