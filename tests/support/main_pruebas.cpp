// Entry point of every test program: an offscreen widget application, and a
// private VELMORA_HOME for the whole run so nothing touches the machine's
// own settings even in a test that forgets its fixture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

#include <sys/stat.h>

#include "VigiaDelProceso.h"

namespace {
// Every temporary file of the program, and of the programs it starts, in a
// folder of its own that goes when the program ends, however it ends: a test
// that crashes or is killed leaves nothing in the machine's temporary folder.
void carpetaTemporalPropia() {
  QByteArray plantilla = QFile::encodeName(QDir::tempPath()) + "/velmora-prueba-XXXXXX";
  if (!::mkdtemp(plantilla.data())) return;
  // As a system's temporary folder is to other users: the private print
  // server runs its queues' devices as a user of its own, which must reach
  // the test's folders inside.
  ::chmod(plantilla.constData(), 0755);
  VigiaDelProceso::VigilarCarpeta(QFile::decodeName(plantilla));
  qputenv("TMPDIR", plantilla);
}
}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Texts and file names are UTF-8 whatever locale the machine runs in.
  qputenv("LANG", "C.UTF-8");
  qputenv("LC_ALL", "C.UTF-8");
  carpetaTemporalPropia();
  QTemporaryDir home;
  qputenv("VELMORA_HOME", home.path().toLocal8Bit());
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Velmora Systems"));
  QApplication::setApplicationName(QStringLiteral("Velmora"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
