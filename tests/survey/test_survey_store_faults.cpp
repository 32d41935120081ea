// The leak list's files when the machine is against them: a read-only folder or file and a
// full disk when saving (the old file whole, no leftovers, the change kept in memory), a
// copy of the program killed with SIGKILL while it writes the kept list, and two copies
// adding rows to one kept list at the same time.
#include "survey/survey_file.h"

#include "survey_test_data.h"
#include "tests/support/fail.h"
#include "tests/support/full_disk.h"
#include "tests/support/read_only.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <memory>
#include <set>

using namespace vesparo;
using namespace vesparo::test;

namespace {

// The test program doubles as another copy of Vesparo: started with VESPARO_SURVEY_CHILD
// set, it does one job on a kept list before main() and exits.
//   add:<count>:<prefix>:<path>  adds <count> leaks placed "<prefix><n>"; status 0 when every
//                                change was written
//   loop:<path>                  adds leaks until killed (or 5000 of them)
const int kChild = [] {
  const QByteArray job = qgetenv("VESPARO_SURVEY_CHILD");
  if (job.isEmpty()) return 0;
  const QList<QByteArray> part = job.split(':');
  const bool loop = part.value(0) == "loop";
  const QString path = QString::fromUtf8(job).section(':', loop ? 1 : 3);
  const int count = loop ? 5000 : part.value(1).toInt();
  const std::string prefix = loop ? "loop " : part.value(2).toStdString();
  GemtListe kept(path);
  const QString read = kept.Indlaes(IDag());
  int status = read.isEmpty() ? 0 : 2;
  for (int i = 0; i < count && status == 0; ++i) {
    const QString m = kept.Tilfoej(Leak(prefix + std::to_string(i), 35, 40, 4250, Varighed::IDage(i)));
    if (!m.isEmpty()) {
      std::fprintf(stderr, "%s\n", m.toUtf8().constData());
      status = 1;
    }
  }
  std::fflush(stderr);
  std::_Exit(status);
}();

QProcess* StartChild(const QByteArray& job, QObject* parent) {
  auto* child = new QProcess(parent);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("VESPARO_SURVEY_CHILD", QString::fromUtf8(job));
  child->setProcessEnvironment(env);
  child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child->start(QCoreApplication::applicationFilePath(), {});
  return child;
}

// The kept list as a fresh copy of the program reads it; fails the test when it cannot.
Laekliste ReadKept(const QString& path, bool* ok) {
  GemtListe fresh(path);
  const QString m = fresh.Indlaes(IDag());
  *ok = m.isEmpty();
  if (!*ok) qWarning("%s", qPrintable(m));
  return fresh.Liste();
}

}  // namespace

class TestSurveyStoreFaults : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dir_;
  QStringList madeReadOnly_;

  QString Folder() const { return dir_->path() + "/data"; }
  QString Kept() const { return Folder() + "/laekliste.laekliste"; }

  // A list large enough that no write of it fits under the full disk's limit.
  static Laekliste Big() {
    Laekliste l = SampleList();
    for (int i = 0; i < 40; ++i) l.raekker.push_back(Leak("Række " + std::to_string(i), 35, 40, 4250, {}, 1000 + i));
    return l;
  }

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QVERIFY(QDir().mkpath(Folder()));
  }

  void cleanup() {
    for (const QString& p : std::as_const(madeReadOnly_)) MakeWritable(p, QFileInfo(p).isDir());
    madeReadOnly_.clear();
    dir_.reset();
  }

  // ---- saves that cannot be done: the old file whole, nothing left behind

  void failedSaveLeavesTheOldFileWhole_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("what");  // "save", "csv" or "kept"
    QTest::addColumn<QString>("reason");
    for (const char* what : {"save", "csv", "kept"}) {
      QTest::addRow("%s, read-only folder", what) << "rofolder" << what << "Du har ikke lov til at skrive her";
      QTest::addRow("%s, read-only file", what) << "rofile" << what << "Du har ikke lov til at skrive her";
      QTest::addRow("%s, full disk", what) << "full" << what << "Der er ikke plads nok på drevet.";
    }
  }

  void failedSaveLeavesTheOldFileWhole() {
    QFETCH(QString, how);
    QFETCH(QString, what);
    QFETCH(QString, reason);
    const QString path = what == "kept" ? Kept() : Folder() + (what == "csv" ? "/liste.csv" : "/liste.laekliste");
    const QByteArray before = ListeSomTekst(SampleList(), 5);
    QVERIFY(Write(path, before));
    GemtListe kept(path);
    if (what == "kept") QCOMPARE(kept.Indlaes(TestDay()), QString());

    if (how != "full") {
      const QString target = how == "rofolder" ? Folder() : path;
      if (!MakeReadOnly(target, how == "rofolder"))
        VESPARO_SKIP_OR_FAIL_IN_CI("cannot make anything read-only here (no permission bits for root and no "
                                   "immutable flag on this file system)",
                                   kToMakeReadOnly);
      madeReadOnly_ << target;
    }
    QString shown;
    {
      std::unique_ptr<FullDisk> full;
      if (how == "full") {
        full = std::make_unique<FullDisk>(1024);  // room for the lock file, not for the list
        QVERIFY(full->ok());
      }
      if (what == "save") shown = GemListe(path, Big());
      if (what == "csv") shown = EksporterCsv(path, Big(), TestDay(), DanskeSeparatorer());
      if (what == "kept") shown = kept.Erstat(Big());
    }
    QVERIFY2(shown.contains(reason), qPrintable(shown));
    QVERIFY2(shown.contains(QDir::toNativeSeparators(path)), qPrintable(shown));
    QCOMPARE(Read(path), before);
    QCOMPARE(Entries(Folder()), QStringList{QFileInfo(path).fileName()});
    if (what != "kept") return;

    // The change stays in the list, and goes to disk with the next change that can be written.
    QVERIFY2(shown.contains("Ændringen er med i listen her, men ikke gemt"), qPrintable(shown));
    QVERIFY(kept.Liste() == Big());
    for (const QString& p : std::as_const(madeReadOnly_)) MakeWritable(p, QFileInfo(p).isDir());
    madeReadOnly_.clear();
    QCOMPARE(kept.SaetStedsnavn("Nørregade 14"), QString());
    bool ok = false;
    const Laekliste onDisk = ReadKept(path, &ok);
    QVERIFY(ok);
    Laekliste expected = Big();
    expected.stedsnavn = "Nørregade 14";
    QVERIFY(onDisk == expected);
    QCOMPARE(Entries(Folder()), QStringList{QFileInfo(path).fileName()});
  }

  // The kept list's folder cannot even be made: the change is kept in memory and said so.
  void keptListWhoseFolderCannotBeMadeKeepsTheChange() {
    QVERIFY(Write(dir_->path() + "/blocker", "x"));
    GemtListe kept(dir_->path() + "/blocker/Vesparo/laekliste.laekliste");
    QCOMPARE(kept.Indlaes(TestDay()), QString());
    const QString shown = kept.Tilfoej(Leak("Kælder", 35, 40, 4250));
    QVERIFY2(shown.contains("Mappen kunne ikke oprettes."), qPrintable(shown));
    QCOMPARE(kept.Liste().raekker.size(), std::size_t{1});
    QCOMPARE(Read(dir_->path() + "/blocker"), QByteArray("x"));
  }

  // ---- a copy killed while it writes

  // A copy adds leak after leak and is killed with SIGKILL at a random moment, five times.
  // Every read meanwhile, and the file after each kill, is a whole list that has every row
  // seen before; then a new copy takes over the lock the killed one left and writes.
  void killedWriterLeavesAWholeList() {
    int seen = 0;
    for (int round = 0; round < 5; ++round) {
      QProcess* child = StartChild("loop:" + Kept().toUtf8(), this);
      QVERIFY(child->waitForStarted(10000));
      const int target = seen + 3 + QRandomGenerator::global()->bounded(10);
      QElapsedTimer waited;
      waited.start();
      int reads = 0;
      while (child->state() == QProcess::Running && waited.elapsed() < 60000) {
        if (QFileInfo::exists(Kept())) {
          const LaesteListe r = ListeFraTekst(Read(Kept()), IDag());
          QVERIFY2(r.liste, qPrintable(r.fejl));
          QVERIFY(r.liste->raekker.size() >= static_cast<std::size_t>(seen));
          seen = static_cast<int>(r.liste->raekker.size());
          ++reads;
          if (seen >= target) break;
        }
        QTest::qSleep(2);
      }
      QTest::qSleep(QRandomGenerator::global()->bounded(15));
      child->kill();  // SIGKILL
      QVERIFY(child->waitForFinished(10000));
      QCOMPARE(child->exitStatus(), QProcess::CrashExit);
      QVERIFY(reads > 0);
      bool ok = false;
      const Laekliste after = ReadKept(Kept(), &ok);
      QVERIFY(ok);
      QVERIFY(after.raekker.size() >= static_cast<std::size_t>(seen));
      seen = static_cast<int>(after.raekker.size());
      delete child;
    }
    // The lock the last one may have held is stale; a new copy writes at once.
    GemtListe next(Kept());
    QCOMPARE(next.Indlaes(IDag()), QString());
    QElapsedTimer took;
    took.start();
    QCOMPARE(next.Tilfoej(Leak("efter", 1, 1, 1)), QString());
    QVERIFY2(took.elapsed() < 5000, qPrintable(QString::number(took.elapsed())));
    bool ok = false;
    QCOMPARE(ReadKept(Kept(), &ok).raekker.size(), static_cast<std::size_t>(seen) + 1);
    QVERIFY(ok);
    // No lock is left; at most the new files of writes cut short, which a later write
    // clears once they are old.
    for (const QString& name : Entries(Folder()))
      QVERIFY2(name == "laekliste.laekliste" || (name.startsWith(".laekliste.laekliste.") && name.endsWith(".tmp")),
               qPrintable(name));
  }

  // A copy killed between making the lock file and writing its name into it leaves it empty;
  // the next write takes it over at once rather than after the stale time.
  void emptyLockOfAKilledCopyIsTakenOver() {
    QFile lock(Kept() + ".lock");
    QVERIFY(lock.open(QIODevice::WriteOnly));
    QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-5), QFileDevice::FileModificationTime));
    lock.close();
    GemtListe kept(Kept());
    QCOMPARE(kept.Indlaes(TestDay()), QString());
    QElapsedTimer took;
    took.start();
    QCOMPARE(kept.Tilfoej(Leak("Kælder", 35, 40, 4250)), QString());
    QVERIFY2(took.elapsed() < 4000, qPrintable(QString::number(took.elapsed())));
    QCOMPARE(Entries(Folder()), QStringList{"laekliste.laekliste"});
  }

  // ---- two copies at once

  void twoCopiesAddingAtOnceKeepEveryRow() {
    QVERIFY(Write(Kept(), ListeSomTekst(SampleList(), 1)));
    const QByteArray path = Kept().toUtf8();
    QProcess* a = StartChild("add:100:A:" + path, this);
    QProcess* b = StartChild("add:100:B:" + path, this);
    for (QProcess* p : {a, b}) {
      QVERIFY(p->waitForFinished(120000));
      QCOMPARE(p->exitStatus(), QProcess::NormalExit);
      QCOMPARE(p->exitCode(), 0);
    }
    bool ok = false;
    const Laekliste after = ReadKept(Kept(), &ok);
    QVERIFY(ok);
    QCOMPARE(after.raekker.size(), SampleList().raekker.size() + 200);
    std::set<std::string> places;
    std::set<std::uint64_t> ids;
    for (const Laekage& l : after.raekker) {
      places.insert(l.sted);
      ids.insert(l.id);
    }
    for (const char* prefix : {"A", "B"})
      for (int i = 0; i < 100; ++i)
        QVERIFY2(places.contains(prefix + std::to_string(i)), qPrintable(QString("%1%2 lost").arg(prefix).arg(i)));
    for (const Laekage& l : SampleList().raekker) QVERIFY(places.contains(l.sted));
    QCOMPARE(ids.size(), after.raekker.size());
    QCOMPARE(Entries(Folder()), QStringList{"laekliste.laekliste"});
  }
};

VESPARO_TEST_MAIN(TestSurveyStoreFaults)
#include "test_survey_store_faults.moc"
