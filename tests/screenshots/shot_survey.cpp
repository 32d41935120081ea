#include "tests/screenshots/screenshot_registry.h"
#include "model/survey.h"
#include "ui/main/frm_vesparo_main.h"
#include "ui/survey/frm_laekliste.h"
#include "ui/survey/leak_list_model.h"

#include <chrono>

// The leak list window with a site's name and four leaks, two of them with a duration (one
// as days, one from a start date), so that every column and the totals row show a figure.
static vesparo::screenshots::Registration laekliste("survey", [] {
  using namespace std::chrono;
  vesparo::frmVesparoMain* hoved = vesparo::screenshots::MainWindow();
  vesparo::LaeklisteModel* model = hoved->Laekliste();
  if (model->Raekker() == 0) {
    vesparo::Laekliste liste;
    liste.stedsnavn = "Nørregade 12, kælderen";
    const auto start = year_month_day(sys_days(model->IDag()) - days(41));
    liste.raekker = {
        {0, "Kælder, stophane", 15, 40, 4250, vesparo::Varighed::IDage(30)},
        {0, "Køkken, under vasken", 8, 40, 4250, vesparo::Varighed::Fra(start)},
        {0, "Målerkobling", 30, 40, 4250, vesparo::Varighed::Ukendt()},
        {0, "Udendørs hane", 333, 77, 1234, vesparo::Varighed::Ukendt()},
    };
    model->Erstat(liste);
  }
  return static_cast<QWidget*>(vesparo::VisLaekliste(hoved, model));
});
