// "Velmora /actualizardb" as an installer or a script runs it after putting
// a new version in place: on a computer that has no database yet there is
// nobody to answer a question, so the built program says so and ends.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <vector>

namespace {
// The exit status of a batch run that found no database.
constexpr int kSinBaseDeDatos = 75;
}  // namespace

TEST(ActualizarDBSinBase, OnAComputerWithoutADatabaseItSaysSoAndEndsWithoutAWindow) {
  const std::vector<QStringList> lineas = {
      {QStringLiteral("/actualizardb")},
      {QStringLiteral("/actualizardb"), QStringLiteral("/no/existe/updates.cm")},
  };
  for (const QStringList& argumentos : lineas) {
    SCOPED_TRACE(argumentos.join(u' ').toStdString());
    QTemporaryDir casa;
    ASSERT_TRUE(casa.isValid());
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("VELMORA_HOME"), casa.path());
    // A window would open there and wait for a click nobody gives.
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess programa;
    programa.setProcessEnvironment(entorno);
    programa.start(QStringLiteral(VELMORA_PROGRAMA_CONSTRUIDO), argumentos);
    ASSERT_TRUE(programa.waitForStarted());
    if (!programa.waitForFinished(60000)) {
      programa.kill();
      programa.waitForFinished();
      FAIL() << "the program waited for somebody";
    }
    EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programa.exitCode(), kSinBaseDeDatos);
    const QString error = QString::fromLocal8Bit(programa.readAllStandardError());
    EXPECT_TRUE(error.contains(QStringLiteral("no hay nada que actualizar"))) << error.toStdString();
    // No database was made to have something to update.
    for (QDirIterator it(casa.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
      const QString f = it.next();
      EXPECT_FALSE(f.endsWith(QStringLiteral(".db")) || f.endsWith(QStringLiteral(".sqlite"))) << f.toStdString();
    }
  }
}
