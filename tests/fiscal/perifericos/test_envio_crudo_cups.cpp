// The raw job through the workstation's printing library: a queue that
// does not exist (or no print server at all) refuses the job and says why.
#include <gtest/gtest.h>

#include "perifericos/EnvioCrudoCups.h"

TEST(EnvioCrudoCups, UnaColaQueNoExisteRechazaElTrabajo) {
  EnvioCrudoCups cups;
  for (const char* cola : {"velmora-cola-inexistente-7f3a", "   "}) {
    QString error;
    EXPECT_FALSE(cups.EnviarCrudo(QString::fromUtf8(cola), QStringLiteral("Gaveta"), QByteArray("\x1Bp\x00\x19\xFA", 5),
                                  &error))
        << cola;
    EXPECT_FALSE(error.isEmpty()) << cola;
  }
}
