// The calibration's registry value as a user with the registry editor, or another program,
// would set it: straight through the Win32 registry functions, past the store under test.
#pragma once

#include <QString>

#include <string>
#include <vector>

#include <windows.h>

namespace vesparo::test {

inline constexpr wchar_t kVesparoKey[] = L"Software\\Vesparo";
inline constexpr wchar_t kIndstillingerKey[] = L"Software\\Vesparo\\Indstillinger";
inline constexpr wchar_t kKalibreringValue[] = L"DiameterKalibrering";

// Removes HKCU\Software\Vesparo with everything below it: nothing stored.
inline void ForgetVesparoKey() { RegDeleteTreeW(HKEY_CURRENT_USER, kVesparoKey); }

// Sets the value to exactly these bytes with this type; the key is made as needed.
inline bool SetRawValue(DWORD type, const std::vector<BYTE>& bytes) {
  return RegSetKeyValueW(HKEY_CURRENT_USER, kIndstillingerKey, kKalibreringValue, type,
                         bytes.data(), static_cast<DWORD>(bytes.size())) == ERROR_SUCCESS;
}

// A text's UTF-16 bytes, with its terminating zero or without.
inline std::vector<BYTE> TextBytes(const QString& text, bool terminated = true) {
  std::wstring w = text.toStdWString();
  if (terminated) w.push_back(L'\0');
  const auto* p = reinterpret_cast<const BYTE*>(w.data());
  return std::vector<BYTE>(p, p + w.size() * sizeof(wchar_t));
}

// The value as the next run of the program, or `reg query`, would find it: its type and
// text; type 0 when there is none.
struct RawValue {
  DWORD type = 0;
  QString text;
};

inline RawValue ReadRawValue() {
  RawValue v;
  wchar_t buffer[512] = {};
  DWORD bytes = sizeof buffer - sizeof(wchar_t);
  if (RegGetValueW(HKEY_CURRENT_USER, kIndstillingerKey, kKalibreringValue,
                   RRF_RT_ANY | RRF_NOEXPAND, &v.type, buffer, &bytes) != ERROR_SUCCESS)
    return {};
  if (v.type == REG_SZ) v.text = QString::fromWCharArray(buffer);
  return v;
}

}  // namespace vesparo::test
