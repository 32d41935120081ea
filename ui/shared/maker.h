// The maker, whom the main window and the leak report both name: a company of our own
// invention, with a reserved example domain and a telephone number that is obviously not
// real.
#pragma once

namespace vesparo {

inline constexpr const char* kFirmanavn = "QN VAND ApS";
inline constexpr const char* kTelefon = "12 34 56 78";  // LblQN shows it after "Fon: "
inline constexpr const char* kWebAdresse = "https://www.example.com";
inline constexpr const char* kMailAdresse = "info@example.com";

}  // namespace vesparo
