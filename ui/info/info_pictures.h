// The compiled-in pictures of the information windows (resources/info.qrc). Their sources
// and the program that draws them are in resources/info/.
#pragma once

namespace vesparo {

inline constexpr const char* kSpoergsmaalstegnIkon = ":/info/question.ico";
inline constexpr const char* kUdraabstegnIkon = ":/info/exclamation.ico";
inline constexpr const char* kFluebenIkon = ":/info/tick.ico";
inline constexpr const char* kSoejlediagramIkon = ":/info/bar_chart.ico";
inline constexpr const char* kAdvarselIkon = ":/info/attention.ico";
inline constexpr const char* kReferenceside = ":/info/reference_page.png";

// The program icon, the main window's own.
inline constexpr const char* kProgramIkon = ":/main/vesparo.ico";

// What a pictogram means, the name a screen reader gives it: the question of a row, its
// answer, a note beside a text. The program icon in the About window only decorates and
// has no name.
inline constexpr const char* kSpoergsmaal = "Spørgsmål";
inline constexpr const char* kSvar = "Svar";
inline constexpr const char* kBemaerk = "Bemærk";

}  // namespace vesparo
