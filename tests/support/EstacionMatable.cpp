/*
 * Forks a child that works on its own database connection and reports one byte through a pipe:
 * kDetenida once its body stands, kTerminada when it ends without standing. Lanzar comes first;
 * MatarAlDetenerse then blocks on that byte, kills and reaps the child, and leaves the object
 * ready for another Lanzar.
 */
#include "EstacionMatable.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <QSqlDatabase>

#include "BaseDePruebas.h"
#include "clsDB.h"

namespace {
constexpr char kDetenida = 'y';
constexpr char kTerminada = 'n';
}  // namespace

EstacionMatable::~EstacionMatable() {
  if (hijo_ > 0) {
    kill(hijo_, SIGKILL);
    waitpid(hijo_, nullptr, 0);
  }
  if (lectura_ >= 0) close(lectura_);
}

::testing::AssertionResult EstacionMatable::Lanzar(BaseDePruebas& base, const Cuerpo& cuerpo) {
  if (hijo_ > 0) return ::testing::AssertionFailure() << "the station is already running";
  int tubo[2];
  if (pipe(tubo) != 0) return ::testing::AssertionFailure() << "no pipe for the station";
  const pid_t hijo = fork();
  if (hijo < 0) {
    close(tubo[0]);
    close(tubo[1]);
    return ::testing::AssertionFailure() << "the station's process could not start";
  }
  if (hijo == 0) {
    close(tubo[0]);
    const int escritura = tubo[1];
    auto decir = [escritura](char c) { (void)!write(escritura, &c, 1); };
    QSqlDatabase otra = base.abrirOtraConexion();
    if (otra.isOpen()) {
      clsDB db;
      db.Conexion(otra);
      cuerpo(db, [&] {
        decir(kDetenida);
        // pause() returns after a handled signal, so the loop keeps the child standing until
        // SIGKILL.
        for (;;) pause();
      });
    }
    // Also reached when the connection did not open.
    decir(kTerminada);
    // No destructors, no test framework teardown: the child only ends.
    _exit(0);
  }
  // With the parent's write end closed, a child that dies silently makes read() return 0 instead
  // of blocking forever.
  close(tubo[1]);
  hijo_ = hijo;
  lectura_ = tubo[0];
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult EstacionMatable::MatarAlDetenerse() {
  if (hijo_ <= 0) return ::testing::AssertionFailure() << "no station running";
  char c = 0;
  const bool leido = read(lectura_, &c, 1) == 1;
  close(lectura_);
  lectura_ = -1;
  kill(hijo_, SIGKILL);
  int estado = 0;
  waitpid(hijo_, &estado, 0);
  hijo_ = -1;
  if (!leido || c != kDetenida) return ::testing::AssertionFailure() << "the station ended without standing";
  if (!WIFSIGNALED(estado)) return ::testing::AssertionFailure() << "the station did not die of the signal";
  return ::testing::AssertionSuccess();
}
