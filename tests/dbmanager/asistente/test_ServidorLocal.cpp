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

// A server the program cannot run on, as the helper reads it (the test
// build is told what such a server would say): too old, it keeps its
// settings; still folding no table names after the restart (another
// settings file fixes it), it gets no database and no accounts. Each is
// told with what to do.
TEST_F(AyudanteServidor, AServerTheProgramCannotRunOnGetsNoDatabaseAndSaysWhy) {
  VELMORA_REQUIERE_MARIADB();
  struct Caso {
    const char* nombre;
    const char* variable;
    const char* valor;
    int codigo;
    bool ajustado;  // its settings written and restarted
    QStringList dice;
  };
  const Caso casos[] = {
      {"MariaDB 10.3", "VELMORA_PRUEBA_VERSION", "10.3.39-MariaDB", 5, false,
       {QStringLiteral("10.3.39-MariaDB"), QStringLiteral("MariaDB 10.5 o posterior"), QStringLiteral("no se cambió nada")}},
      {"MySQL", "VELMORA_PRUEBA_VERSION", "8.0.36", 5, false, {QStringLiteral("8.0.36"), QStringLiteral("MariaDB 10.5")}},
      {"lower_case_table_names still 0", "VELMORA_PRUEBA_MINUSCULAS", "0", 4, true,
       {QStringLiteral("lower_case_table_names = 0"), QStringLiteral("no se creó la base de datos"),
        QStringLiteral("otro archivo de configuración")}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ServidorLocalDePrueba ayudante;
    AdministracionDePrueba admin;
    const QString base = ServidorLocalDePrueba::loginNuevo(QStringLiteral("req_"));
    const QString login = ServidorLocalDePrueba::loginNuevo(QStringLiteral("caja_"));
    admin.olvidarAlFinal(login);
    qputenv(c.variable, c.valor);
    const ServidorLocal::Informe informe = ServidorLocal::PrepararServidor(base, login, QStringLiteral("x"));
    qunsetenv(c.variable);
    EXPECT_EQ(informe.codigo, c.codigo);
    const QString texto = ServidorLocal::TextoResultado(informe);
    for (const QString& parte : c.dice) EXPECT_TRUE(texto.contains(parte)) << texto.toStdString();
    EXPECT_EQ(ayudante.dropIn().isEmpty(), !c.ajustado);
    EXPECT_EQ(ayudante.reinicios().isEmpty(), !c.ajustado);
    QSqlQuery q(admin.db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = '") +
                       base + QStringLiteral("') + (SELECT COUNT(*) FROM mysql.user WHERE User LIKE '") + login +
                       QStringLiteral("%')")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0) << "no database, no account";
    if (q.value(0).toInt() != 0) admin.exec(QStringLiteral("DROP DATABASE IF EXISTS `") + base + u'`');
  }
}
