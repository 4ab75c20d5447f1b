// The check the connection manager makes before it publishes an installer:
// the workstations' own signature check, against the installation's key.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "EntornoTemporal.h"
#include "actualizacion/ClavePublicador.h"
#include "actualizacion/VerificadorFirma.h"
#include "actualizacion/VerificadorPublicacionNucleo.h"
#include "clsZelVuzazir.h"

namespace {

TEST(VerificadorPublicacion, SoloPasaLoFirmadoConLaClaveDelPublicador) {
  EntornoTemporal entorno;
  QByteArray publica, secreta, otraPublica, otraSecreta;
  ASSERT_TRUE(VerificadorFirma::GenerarParClaves(publica, secreta));
  ASSERT_TRUE(VerificadorFirma::GenerarParClaves(otraPublica, otraSecreta));
  const clsZelVuzazir zel;
  // Verificar takes no key as an argument, so the verifier has to find this one in the setting,
  // which must therefore be stored before the first check.
  ASSERT_TRUE(zel.Registro_SetValor(QString(), ClavePublicador::kValorRegistro, QString::fromLatin1(publica.toBase64()),
                                    eCadena));
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("setup.exe"));
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("instalador");
  // f lives until the end of the test, so without this the bytes could still be in its buffer when
  // Verificar reads the file.
  f.close();

  VerificadorPublicacionNucleo v;
  QString motivo;
  EXPECT_TRUE(v.Verificar(ruta, VerificadorFirma::Firmar("instalador", secreta), motivo));
  EXPECT_FALSE(v.Verificar(ruta, VerificadorFirma::Firmar("instalador", otraSecreta), motivo));
  // Looked at after the first refusal, since the later calls reuse motivo and could still be
  // showing the older text.
  EXPECT_FALSE(motivo.isEmpty());
  EXPECT_FALSE(v.Verificar(ruta, VerificadorFirma::Firmar("otro", secreta), motivo));
  EXPECT_FALSE(v.Verificar(ruta, QByteArray(), motivo));
}

}  // namespace
