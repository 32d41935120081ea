// The leak list's figures.
#include "model/survey.h"

#include <QtTest>

class TestSurvey : public QObject {
  Q_OBJECT
};

QTEST_APPLESS_MAIN(TestSurvey)
#include "test_survey.moc"
