// The special command on a CUPS server of the test's own: a queue that
// refuses jobs answers false and prints nothing; a stopped one keeps the
// job and prints it when it runs again.
#include <gtest/gtest.h>

#include "MensajesGuionados.h"
#include "ServidorCupsPrivado.h"
#include "clsJqdImpresoraTexto.h"

TEST(ServicioCups, LaColaDecideSiElComandoLlego) {
  ServidorCupsPrivado servidor;
  if (!servidor.Disponible()) GTEST_SKIP() << servidor.Razon().toStdString();
  ASSERT_TRUE(servidor.CrearCola(QStringLiteral("Caja")));
  MensajesGuionados mensajes;
  const QByteArray gaveta("\x1B\x70\x00\x3C\x78", 5);

  ASSERT_TRUE(servidor.Rechazar(QStringLiteral("Caja")));
  {
    clsJqdImpresoraTexto t;
    EXPECT_FALSE(t.ComandoEspecialImpresora(1, QStringLiteral("caja"), 3));
    EXPECT_FALSE(t.UltimoError().isEmpty());
  }
  EXPECT_TRUE(servidor.Trabajos(QStringLiteral("Caja")).isEmpty());

  ASSERT_TRUE(servidor.Aceptar(QStringLiteral("Caja")));
  ASSERT_TRUE(servidor.Detener(QStringLiteral("Caja")));
  {
    clsJqdImpresoraTexto t;
    EXPECT_TRUE(t.ComandoEspecialImpresora(1, QStringLiteral("Caja"), 3));
  }
  ASSERT_TRUE(servidor.Reanudar(QStringLiteral("Caja")));
  EXPECT_EQ(servidor.Trabajos(QStringLiteral("Caja")), QList<QByteArray>{gaveta});
  EXPECT_TRUE(mensajes.preguntas().empty());
}
