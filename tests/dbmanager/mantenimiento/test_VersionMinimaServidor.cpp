// The oldest engine the maintenance routines accept is the one the
// connection check accepts: a 10.4 server is refused by both.
#include <gtest/gtest.h>

#include "ValidacionConexion.h"
#include "VersionMinimaServidor.h"

namespace {

TEST(VersionMinimaServidor, LaMismaParaElMantenimientoYLaConexion) {
  const struct {
    const char* version;
    bool servidor;
    bool suficiente;
  } casos[] = {
      {"10.3.39-MariaDB", true, false},
      {"10.4.34-MariaDB-1:10.4.34+maria~deb11", true, false},
      {"10.5.0-MariaDB", true, true},
      {"10.11.6-MariaDB-0+deb12u1", true, true},
      {"11.0.2-MariaDB", true, true},
      {"9.9.9", true, false},
      {"", true, false},
      {"MariaDB", true, false},
      {"3.7.17", false, false},
      {"3.8.0", false, true},
      {"3.40.1", false, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.version);
    EXPECT_EQ(VersionMinimaServidor::Suficiente(QString::fromLatin1(c.version), c.servidor), c.suficiente);
  }
  // Built from the connection check's own constants, so moving that limit alone breaks this line
  // or the table above, which has 10.5 written out.
  EXPECT_EQ(VersionMinimaServidor::Nombre(true),
            QStringLiteral("MariaDB %1.%2")
                .arg(ValidacionConexion::kVersionMinimaMayor)
                .arg(ValidacionConexion::kVersionMinimaMenor));
  EXPECT_EQ(VersionMinimaServidor::Nombre(false), QStringLiteral("SQLite 3.8"));
}

}  // namespace
