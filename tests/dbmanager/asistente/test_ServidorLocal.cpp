// The root helper as the program runs it: what it refuses before doing
// anything, what it reports, and that only fixed arguments reach it.
#include <gtest/gtest.h>

#include <QProcess>

#include "EntornoTemporal.h"
#include "EstadoDBCnxManager.h"
#include "ServidorLocal.h"
#include "ServidorLocalDePrueba.h"
#include "clsZelDBCnxManager.h"

class AyudanteServidor : public PruebaConEntorno {
 protected:
  void SetUp() override { manejador.DatosCompania(QStringLiteral("Velmora Systems"), QStringLiteral("Velmora")); }
  clsZelDBCnxManager manejador;
};

TEST_F(AyudanteServidor, WithoutTheServerPackageItSaysWhatToInstallAndTouchesNothing) {
  ServidorLocalDePrueba ayudante;
  ayudante.sinServidorInstalado();
  const ServidorLocal::Informe comprobado = ServidorLocal::DetectarInstanciaLocal();
  EXPECT_FALSE(comprobado.instalado);
  EXPECT_EQ(comprobado.paquetesFaltantes, QStringLiteral("mariadb-server mariadb-client"));
  const ServidorLocal::Informe preparado =
      ServidorLocal::PrepararServidor(QStringLiteral("VelmoraSQL"), QStringLiteral("caja"), QStringLiteral("x"));
  EXPECT_EQ(preparado.codigo, 3);
  EXPECT_TRUE(ServidorLocal::TextoResultado(preparado).contains(QStringLiteral("sudo apt install mariadb-server")));
  EXPECT_TRUE(ayudante.dropIn().isEmpty());
  EXPECT_TRUE(ayudante.reinicios().isEmpty());
}

TEST_F(AyudanteServidor, NamesAndPasswordsThatCouldCarryCommandsAreRefusedOnBothSides) {
  ServidorLocalDePrueba ayudante;
  struct Caso {
    const char* nombre;
    const char* base;
    const char* usuario;
    const char* clave;
  };
  const Caso casos[] = {
      {"a back-tick in the database", "Velmora`; DROP DATABASE mysql; --", "caja", "x"},
      {"a quote in the login", "VelmoraSQL", "caja'@'%", "x"},
      {"an option as the database", "--init-file=/etc/shadow", "caja", "x"},
      {"the administrator as the daily login", "VelmoraSQL", "root", "x"},
      {"a line break in the password", "VelmoraSQL", "caja", "x\ny"},
      {"no password", "VelmoraSQL", "caja", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The helper itself, as pkexec would start it with whatever it is given.
    QProcess p;
    p.start(ServidorLocalDePrueba::ayudante(),
            {QStringLiteral("--preparar"), QStringLiteral("--base"), QString::fromUtf8(c.base),
             QStringLiteral("--usuario"), QString::fromUtf8(c.usuario)});
    ASSERT_TRUE(p.waitForStarted());
    p.write(QByteArray(c.clave) + '\n');
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished());
    EXPECT_EQ(p.exitCode(), 64) << p.readAllStandardOutput().toStdString();
  }
  for (const QStringList& argumentos :
       {QStringList{QStringLiteral("--preparar")}, QStringList{QStringLiteral("--base"), QStringLiteral("x")},
        QStringList{QStringLiteral("--preparar"), QStringLiteral("--usuario"), QStringLiteral("caja"),
                    QStringLiteral("--base"), QStringLiteral("x")}}) {
    SCOPED_TRACE(argumentos.join(u' ').toStdString());
    EXPECT_EQ(QProcess::execute(ServidorLocalDePrueba::ayudante(), argumentos), 64);
  }
  EXPECT_TRUE(ayudante.dropIn().isEmpty());
  EXPECT_TRUE(ayudante.reinicios().isEmpty());
  // The program does not even ask for elevation with such names.
  const auto informe = ServidorLocal::PrepararServidor(QStringLiteral("Velmora`x"), QStringLiteral("caja"),
                                                       QStringLiteral("x"));
  EXPECT_FALSE(informe.ok());
  EXPECT_TRUE(ayudante.argumentosPkexec().isEmpty());
}
