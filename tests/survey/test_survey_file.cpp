// The survey file, the kept list and the CSV export.
#include "survey/survey_file.h"

#include "tests/support/test_main.h"

#include <QtTest>

class TestSurveyFile : public QObject {
  Q_OBJECT
};

VESPARO_TEST_MAIN(TestSurveyFile)
#include "test_survey_file.moc"
