// The Windows store: the user's own part of the registry, the key
// HKEY_CURRENT_USER\Software\Vesparo\Indstillinger and its text value DiameterKalibrering,
// where Windows programs keep their settings. Every read asks the registry afresh; it keeps
// the key's values in memory, so a read is a few microseconds and needs no copy of ours.
// A write replaces the value in one registry call: a reader sees the old text or the new.
#include "settings/settings_store.h"

#include <QString>

#include <string>

#include <windows.h>

namespace vesparo {
namespace {

constexpr wchar_t kNoegleSti[] = L"Software\\Vesparo\\Indstillinger";
constexpr wchar_t kVaerdi[] = L"DiameterKalibrering";
// No value of ours comes near this; a larger one is not a calibration and is not read.
constexpr DWORD kStoersteVaerdi = 64 * 1024;

Laesning Standard(Filtilstand tilstand) {
  Laesning l;
  l.tekst = StandardKalibreringTekst();
  l.tilstand = tilstand;
  return l;
}

}  // namespace

QString KalibreringsFil() {
  return QStringLiteral("HKEY_CURRENT_USER\\%1, værdien %2")
      .arg(QString::fromWCharArray(kNoegleSti), QString::fromWCharArray(kVaerdi));
}

Laesning LaesKalibreringMedTilstand() {
  HKEY noegle = nullptr;
  LSTATUS r = RegOpenKeyExW(HKEY_CURRENT_USER, kNoegleSti, 0, KEY_QUERY_VALUE, &noegle);
  if (r == ERROR_FILE_NOT_FOUND) return Standard(Filtilstand::Ingen);
  if (r != ERROR_SUCCESS) return Standard(Filtilstand::Ulaeselig);

  // The value's size first, then its text; a writer in between can make it grow, so the
  // read is repeated with the new size.
  DWORD type = 0;
  std::wstring tekst;
  bool forStor = false;
  for (int forsoeg = 0; forsoeg < 3; ++forsoeg) {
    DWORD bytes = 0;
    r = RegQueryValueExW(noegle, kVaerdi, nullptr, &type, nullptr, &bytes);
    forStor = r == ERROR_SUCCESS && bytes > kStoersteVaerdi;
    if (r != ERROR_SUCCESS || forStor) break;
    tekst.assign(bytes / sizeof(wchar_t) + 1, L'\0');
    r = RegQueryValueExW(noegle, kVaerdi, nullptr, &type,
                         reinterpret_cast<BYTE*>(tekst.data()), &bytes);
    if (r == ERROR_MORE_DATA) continue;
    if (r == ERROR_SUCCESS) tekst.resize(bytes / sizeof(wchar_t));
    break;
  }
  RegCloseKey(noegle);

  if (r == ERROR_FILE_NOT_FOUND) return Standard(Filtilstand::Ingen);
  // A value that is no text (a number or binary data put there by hand) cannot be read as
  // the stored text; neither can one of a megabyte.
  if (r != ERROR_SUCCESS || forStor || (type != REG_SZ && type != REG_EXPAND_SZ))
    return Standard(Filtilstand::Ulaeselig);
  // A string value normally ends with its terminating zero, which is no part of the text.
  while (!tekst.empty() && tekst.back() == L'\0') tekst.pop_back();

  Laesning l;
  l.tekst = QString::fromStdWString(tekst);
  l.tilstand = Filtilstand::Laesbar;
  l.gemt = true;
  return l;
}

QString LaesKalibrering() { return LaesKalibreringMedTilstand().tekst; }

bool GemKalibrering(std::int16_t position) {
  const std::wstring tekst = std::to_wstring(int(position));
  HKEY noegle = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, kNoegleSti, 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_SET_VALUE, nullptr, &noegle, nullptr) != ERROR_SUCCESS)
    return false;
  const auto bytes = static_cast<DWORD>((tekst.size() + 1) * sizeof(wchar_t));
  const LSTATUS r = RegSetValueExW(noegle, kVaerdi, 0, REG_SZ,
                                   reinterpret_cast<const BYTE*>(tekst.c_str()), bytes);
  RegCloseKey(noegle);
  return r == ERROR_SUCCESS;
}

}  // namespace vesparo
