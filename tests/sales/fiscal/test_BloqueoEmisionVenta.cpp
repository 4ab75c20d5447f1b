#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "fiscal/BloqueoEmisionVenta.h"

namespace {

using Toma = BloqueoEmisionVenta::Toma;

class BloqueoEmisionVentaTest : public ::testing::Test {
 protected:
  QTemporaryDir dir_;
  BloqueoEmisionVenta Bloqueo(const char* base, qint32 idVenta, qint32 tipo) {
    return BloqueoEmisionVenta(QString::fromLatin1(base), idVenta, tipo, dir_.path());
  }
};

// Only the same document of the same database waits; the lock goes with
// its holder.
TEST_F(BloqueoEmisionVentaTest, SoloElMismoDocumentoDeLaMismaBaseEspera) {
  auto primero = std::make_unique<BloqueoEmisionVenta>(QStringLiteral("srv/velmora"), 10, 0, dir_.path());
  ASSERT_EQ(primero->Tomar(), Toma::Tomado);
  struct Caso {
    const char* base;
    qint32 idVenta;
    qint32 tipo;
    Toma esperado;
  };
  for (const Caso& c : {Caso{"srv/velmora", 10, 0, Toma::Ocupado}, Caso{"srv/velmora", 10, 6, Toma::Tomado},
                        Caso{"srv/velmora", 11, 0, Toma::Tomado}, Caso{"srv/otra", 10, 0, Toma::Tomado}}) {
    SCOPED_TRACE(::testing::Message() << c.base << " " << c.idVenta << " " << c.tipo);
    BloqueoEmisionVenta b = Bloqueo(c.base, c.idVenta, c.tipo);
    EXPECT_EQ(b.Tomar(), c.esperado);
  }
  // Taking it twice through the same holder is no wait.
  EXPECT_EQ(primero->Tomar(), Toma::Tomado);
  primero.reset();
  BloqueoEmisionVenta despues = Bloqueo("srv/velmora", 10, 0);
  EXPECT_EQ(despues.Tomar(), Toma::Tomado);
}

// A run of the program killed while it issued the sale leaves its lock
// file; the next issue takes it over instead of waiting for ever.
TEST_F(BloqueoEmisionVentaTest, ElBloqueoDeUnaEjecucionMuertaSeRetoma) {
  int tubo[2];
  ASSERT_EQ(pipe(tubo), 0);
  const pid_t hijo = fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    BloqueoEmisionVenta b(QStringLiteral("srv/velmora"), 20, 0, dir_.path());
    const char r = b.Tomar() == Toma::Tomado ? 'T' : 'N';
    (void)!write(tubo[1], &r, 1);
    pause();
    _exit(0);
  }
  char r = 0;
  ASSERT_EQ(read(tubo[0], &r, 1), 1);
  ASSERT_EQ(r, 'T');
  {
    BloqueoEmisionVenta mientras = Bloqueo("srv/velmora", 20, 0);
    EXPECT_EQ(mientras.Tomar(), Toma::Ocupado);
  }
  kill(hijo, SIGKILL);
  int estado = 0;
  waitpid(hijo, &estado, 0);
  close(tubo[0]);
  close(tubo[1]);
  BloqueoEmisionVenta despues = Bloqueo("srv/velmora", 20, 0);
  EXPECT_EQ(despues.Tomar(), Toma::Tomado);
}

// A machine folder that cannot be written does not stop the sale.
TEST_F(BloqueoEmisionVentaTest, SinCarpetaLaEmisionSigue) {
  BloqueoEmisionVenta b(QStringLiteral("srv/velmora"), 30, 0, QStringLiteral("/proc/no-se-puede"));
  EXPECT_EQ(b.Tomar(), Toma::SinCarpeta);
}

}  // namespace
