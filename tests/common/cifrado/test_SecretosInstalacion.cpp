// Sealed secrets: round trip, tampering, another installation's key.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "EntornoTemporal.h"
#include "cifrado/SecretosInstalacion.h"

class Secretos : public PruebaConEntorno {};

TEST_F(Secretos, RoundTripNeverShowsThePlainTextAndUsesAFreshNonce) {
  const QString clave = QStringLiteral("Server=db;Pwd=ñandú'\"; DROP--");
  const QString a = SecretosInstalacion::sellar(clave);
  const QString b = SecretosInstalacion::sellar(clave);
  ASSERT_TRUE(SecretosInstalacion::esSellado(a));
  EXPECT_NE(a, b);
  EXPECT_FALSE(a.contains(QStringLiteral("Pwd")));
  EXPECT_EQ(SecretosInstalacion::abrir(a).value_or(QString()), clave);
  EXPECT_EQ(SecretosInstalacion::abrir(SecretosInstalacion::sellar(QString())).value_or(QStringLiteral("x")),
            QString());
  const QFileInfo fi(SecretosInstalacion::rutaClave());
  EXPECT_FALSE(fi.permissions() & QFileDevice::ReadOther);
}

TEST_F(Secretos, AlteredTextPlainTextAndForeignKeyAreRefused) {
  QString s = SecretosInstalacion::sellar(QStringLiteral("secreto"));
  QString alterado = s;
  alterado[alterado.size() - 3] = alterado[alterado.size() - 3] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
  EXPECT_FALSE(SecretosInstalacion::abrir(alterado).has_value());
  EXPECT_FALSE(SecretosInstalacion::abrir(QStringLiteral("secreto")).has_value());
  EXPECT_FALSE(SecretosInstalacion::abrir(QStringLiteral("vsb1:")).has_value());
  // Another installation: a new key file.
  ASSERT_TRUE(QFile::remove(SecretosInstalacion::rutaClave()));
  EXPECT_FALSE(SecretosInstalacion::abrir(s).has_value());
}
