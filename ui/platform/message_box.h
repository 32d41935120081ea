// The program's message box: a text, a title (the program title unless another is named),
// an OK button only, the exclamation icon or none. Modal to the whole application and, on
// the desktop, blocking until the user closes it. A web browser cannot wait inside a call:
// there the box opens and the call returns at once. A line feed and a carriage return followed by a line
// feed each make one line break.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace vesparo {

enum class BeskedIkon { Ingen, Udraabstegn };

// The object name of the box, so that tests and accessibility tools can find it.
inline constexpr const char* kBeskedObjektnavn = "VesparoBesked";

void VisBesked(QWidget* owner, const QString& tekst, const QString& titel = QString(),
               BeskedIkon ikon = BeskedIkon::Ingen);

// A question with the buttons Ja and Nej (Ja the default, Esc Nej), modal to the whole
// application like the message box: vedJa runs when the user answers Ja, nothing when Nej.
// On the desktop before the call returns; in a web browser once the user has answered.
void SpoergJaNej(QWidget* owner, const QString& tekst, const QString& titel,
                 std::function<void()> vedJa);

// The text as the box shows it: "\r\n" and a lone "\n" both become one "\n".
QString NormaliserLinjeskift(const QString& tekst);

}  // namespace vesparo
