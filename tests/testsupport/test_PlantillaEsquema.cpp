// The template of fresh test databases lives in a folder every program of
// the run shares. Each program clears the templates of other builds from it,
// and must never touch what another program is making there meanwhile.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <atomic>
#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#include "PlantillaEsquema.h"

namespace {

class PlantillaCompartida : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(plantillas_.isValid());
    ASSERT_TRUE(scripts_.isValid());
    antes_ = qgetenv("VELMORA_PLANTILLAS");
    qputenv("VELMORA_PLANTILLAS", QFile::encodeName(plantillas_.path()));
    QFile script(scripts_.filePath(QStringLiteral("01_tablas.sql")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("CREATE TABLE Valores (id INT)");
  }
  void TearDown() override {
    if (antes_.isEmpty())
      qunsetenv("VELMORA_PLANTILLAS");
    else
      qputenv("VELMORA_PLANTILLAS", antes_);
  }

  // A fresh database of this program, given the template's tables (made
  // with `crear` when this program makes the template).
  bool aplicar(int n, const PlantillaEsquema::Creador& crear = {}, const QString& scripts = {}) {
    const QString nombre = QStringLiteral("plantilla_compartida_%1").arg(n);
    bool ok = false;
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
      db.setDatabaseName(bases_.filePath(QStringLiteral("base_%1.db").arg(n)));
      QString error;
      const PlantillaEsquema::Creador tablas = [](QSqlDatabase d, QString*) {
        return QSqlQuery(d).exec(QStringLiteral("CREATE TABLE Valores (id INT)"));
      };
      ok = db.open() &&
           PlantillaEsquema::Aplicar(db, MotorPrueba::SQLite, scripts.isEmpty() ? scripts_.path() : scripts,
                                     crear ? crear : tablas, &error) ==
               PlantillaEsquema::Resultado::Hecho;
      EXPECT_TRUE(ok) << error.toStdString();
      db.close();
    }
    QSqlDatabase::removeDatabase(nombre);
    return ok;
  }

  QString enPlantillas(const char* archivo) const { return plantillas_.filePath(QString::fromLatin1(archivo)); }

  static void fechar(const QString& archivo, int diasAtras) {
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    ASSERT_TRUE(f.flush());
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-diasAtras), QFileDevice::FileModificationTime));
  }

  QTemporaryDir plantillas_, scripts_, bases_;
  QByteArray antes_;
};

TEST_F(PlantillaCompartida, OnlyOldFilesOfOtherBuildsGo) {
  ASSERT_TRUE(aplicar(0));
  const QStringList propias = QDir(plantillas_.path()).entryList({QStringLiteral("esquema_*.db")}, QDir::Files);
  ASSERT_EQ(propias.size(), 1);
  const QString propia = plantillas_.filePath(propias.first());
  const struct {
    const char* caso;
    QString archivo;
    int diasAtras;
    bool queda;
  } casos[] = {
      {"another build's template of three days ago", enPlantillas("esquema_0123456789abcdef0123.db"), 3, false},
      {"another build's template of today", enPlantillas("esquema_fedcba9876543210fedc.db"), 0, true},
      {"the journal of a template another program is making",
       enPlantillas("haciendo_esquema_aaaa.db.77.tmp-journal"), 0, true},
      {"the unfinished template of a program killed last week", enPlantillas("haciendo_esquema_bbbb.db.78.tmp"), 7,
       false},
      {"the unfinished template of a program of an earlier build", enPlantillas("esquema_bbbb.db.79.tmp"), 7, false},
      {"this build's template, however old", propia, 5, true},
  };
  for (const auto& c : casos) fechar(c.archivo, c.diasAtras);
  ASSERT_TRUE(aplicar(1));
  for (const auto& c : casos) EXPECT_EQ(QFileInfo::exists(c.archivo), c.queda) << c.caso;
}

// Another program making its own template: SQLite writes a journal beside it
// for each statement and deletes it at the commit. A journal deleted under it
// fails its commit with a disk error. Each fresh database of this program
// meanwhile clears the folder; none of them may take a file that goes and
// comes back while the folder is read, whatever its name (here, as an earlier
// build named the templates it was making).
TEST_F(PlantillaCompartida, ClearingTheFolderNeverTakesTheJournalAnotherProgramIsWriting) {
  const QByteArray diario = QFile::encodeName(enPlantillas("esquema_cccc.db.4242.tmp-journal"));
  std::atomic<bool> fin{false};
  std::atomic<int> perdidos{0}, vueltas{0};
  std::thread otro([&] {
    while (!fin.load()) {
      const int fd = ::open(diario.constData(), O_CREAT | O_EXCL | O_WRONLY, 0600);
      if (fd < 0) continue;
      (void)!::write(fd, "d", 1);
      ::close(fd);
      if (::unlink(diario.constData()) != 0 && errno == ENOENT) ++perdidos;
      ++vueltas;
    }
  });
  for (int i = 0; i < 400 && perdidos.load() == 0; ++i)
    if (!aplicar(i)) break;
  fin = true;
  otro.join();
  EXPECT_GT(vueltas.load(), 0);
  EXPECT_EQ(perdidos.load(), 0) << "journals of the other program removed under it";
}

// A build's template left unused for days, then used again: another build
// that clears the folder meanwhile does not take it from under its programs
// (the first fresh database of each would fail to copy it).
TEST_F(PlantillaCompartida, ATemplateInUseIsNotAnOldOneToAnotherBuild) {
  ASSERT_TRUE(aplicar(0));
  const QStringList propias = QDir(plantillas_.path()).entryList({QStringLiteral("esquema_*.db")}, QDir::Files);
  ASSERT_EQ(propias.size(), 1);
  const QString propia = plantillas_.filePath(propias.first());
  {
    QFile f(propia);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime));
  }
  ASSERT_TRUE(aplicar(1));
  // Another build: other scripts, so a template of its own.
  QTemporaryDir otros;
  ASSERT_TRUE(otros.isValid());
  QFile script(otros.filePath(QStringLiteral("01_tablas.sql")));
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  script.write("CREATE TABLE Otros (id INT)");
  script.close();
  ASSERT_TRUE(aplicar(2, {}, otros.path()));
  EXPECT_EQ(QDir(plantillas_.path()).entryList({QStringLiteral("esquema_*.db")}, QDir::Files).size(), 2);
  EXPECT_TRUE(QFileInfo::exists(propia)) << "the template in use was cleared as an old one";
}

// The test programs of earlier builds, still run on the same machine, clear
// the folder their own way: every "esquema_*" file that is gone by the time
// its date is read is removed by name, and a journal SQLite deletes and makes
// again meanwhile is taken from under the program writing it (the disk error
// of the first fresh database of a program, the one that makes its template).
// Nothing that comes and goes while a template is made may be listed so.
TEST_F(PlantillaCompartida, AnEarlierBuildsClearingListsNothingOfATemplateBeingMade) {
  const QString carpeta = plantillas_.path();
  QStringList diarios, vistos;
  ASSERT_TRUE(aplicar(0, [&](QSqlDatabase d, QString*) {
    QSqlQuery q(d);
    // Inside a write transaction: its journal is beside the template now.
    const bool ok = q.exec(QStringLiteral("BEGIN")) && q.exec(QStringLiteral("CREATE TABLE Valores (id INT)")) &&
                    q.exec(QStringLiteral("INSERT INTO Valores VALUES (1)"));
    diarios = QDir(carpeta).entryList({QStringLiteral("*-journal")}, QDir::Files);
    vistos = QDir(carpeta).entryList({QStringLiteral("esquema_*")}, QDir::Files);
    return ok && q.exec(QStringLiteral("COMMIT"));
  }));
  ASSERT_EQ(diarios.size(), 1) << "no journal was written while the template was made";
  for (const QString& v : vistos) {
    EXPECT_FALSE(v.endsWith(QLatin1String("-journal"))) << v.toStdString();
    EXPECT_FALSE(v.contains(QLatin1String(".tmp"))) << v.toStdString();
  }
}

}  // namespace
