// The command line decides, before anything else exists, whether the
// program starts for a person or runs one job: every switch, the longer
// prefixes first, case counts, and paths (blanks, quotes) name the file
// that is really there.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "EntornoTemporal.h"
#include "arranque/EjecutorModosLote.h"
#include "arranque/LineaComandos.h"

namespace {
using A = AccionLineaComandos;
using M = ModoLote;

struct Caso {
  const char* linea;
  A accion;
  M modo;
  const char* parametro;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << '"' << c.linea << '"'; }

class Interruptores : public ::testing::TestWithParam<Caso> {};

TEST_P(Interruptores, GiveTheirModeAndParameter) {
  const Caso& c = GetParam();
  const LineaComandos l = LineaComandos::analizar(QString::fromUtf8(c.linea));
  EXPECT_EQ(l.accion(), c.accion);
  EXPECT_EQ(l.modoLote(), c.modo);
  EXPECT_EQ(l.parametroLote(), QString::fromUtf8(c.parametro));
  EXPECT_TRUE(l.archivo().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, Interruptores,
    ::testing::Values(
        Caso{"/shell", A::Shell, M::Ninguno, ""},
        Caso{"/reportartr", A::Lote, M::ReportarTR, ""},
        Caso{"/reportartr2", A::Lote, M::ReportarTR2, ""},
        Caso{"/tomarinventario", A::Lote, M::TomarInventario, ""},
        Caso{"/archivar", A::Lote, M::Archivar, ""},
        Caso{"/colafiscal", A::ColaFiscal, M::Ninguno, ""},
        Caso{"--colafiscal", A::ColaFiscal, M::Ninguno, ""},
        Caso{"/revisarseriales", A::Lote, M::RevisarSeriales, ""},
        Caso{"/actualizarlan", A::Lote, M::ActualizarLan, ""},
        Caso{"/actualizarprograma", A::Lote, M::ActualizarPrograma, ""},
        Caso{"/reportarventas3", A::Lote, M::ReportarVentas3, ""},
        Caso{"/actualizarmenuboard", A::Lote, M::ActualizarMenuBoard, ""},
        Caso{"/actualizarmenuboard2", A::Lote, M::ActualizarMenuBoard2, ""},
        Caso{"/e1", A::Lote, M::ExportarVentasE1, ""},
        // Blanks around the item and quotes anywhere do not count.
        Caso{"   /e1  ", A::Lote, M::ExportarVentasE1, ""},
        Caso{"\"/archivar\"", A::Lote, M::Archivar, ""},
        // Prefixes: the company code behind the sales report.
        Caso{"/reportarventas", A::Lote, M::ReportarVentas, ""},
        Caso{"/reportarventas EMP01", A::Lote, M::ReportarVentas, "EMP01"},
        Caso{"/reportarventas   EMP 02  ", A::Lote, M::ReportarVentas, "EMP 02"},
        Caso{"/reportarventasEMP01", A::Lote, M::ReportarVentas, "EMP01"},
        Caso{"/reportarventas2", A::Lote, M::ReportarVentas2, ""},
        Caso{"/reportarventas2 EMP01", A::Lote, M::ReportarVentas2, "EMP01"},
        Caso{"/reportarventas3 EMP01", A::Lote, M::ReportarVentas, "3 EMP01"},
        Caso{"/mantenimientodb", A::MantenimientoDB, M::Ninguno, ""},
        Caso{"/mantenimientodbX", A::MantenimientoDB, M::Ninguno, ""},
        Caso{"/mantenimientodb2", A::MantenimientoDBDesatendido, M::Ninguno, ""},
        Caso{"/actualizardb /no/existe/script.sql", A::ActualizarDB, M::Ninguno, ""},
        // Alone it runs unattended too: an installer has nobody to answer.
        Caso{"/actualizardb", A::ActualizarDB, M::Ninguno, ""},
        Caso{"/actualizardbX", A::Interactivo, M::Ninguno, ""},
        // Case counts; near misses and unknown switches start for a person.
        Caso{"/SHELL", A::Interactivo, M::Ninguno, ""},
        Caso{"/Reportarventas EMP01", A::Interactivo, M::Ninguno, ""},
        Caso{"/reportartr3", A::Interactivo, M::Ninguno, ""},
        Caso{"/shell2", A::Interactivo, M::Ninguno, ""},
        Caso{"/e1 x", A::Interactivo, M::Ninguno, ""},
        Caso{"-e1", A::Interactivo, M::Ninguno, ""},
        Caso{"/desconocido", A::Interactivo, M::Ninguno, ""},
        Caso{"", A::Interactivo, M::Ninguno, ""}));

TEST(LineaComandos, UnknownTextIsKeptButStartsInteractively) {
  const LineaComandos l = LineaComandos::analizar(QStringLiteral(" \"/SHELL\" "));
  EXPECT_EQ(l.texto(), QStringLiteral("/SHELL"));
  EXPECT_FALSE(l.esLote());
  EXPECT_TRUE(l.continuaArranque());
}

TEST(LineaComandos, ReportModeLooksAtTheLineAsReceived) {
  struct {
    const char* linea;
    bool reportar;
  } casos[] = {{"/reportarventas", true}, {"/reportartr2", true},   {"/reportar", true},
               {"/Reportarventas", false}, {" /reportarventas", false}, {"\"/reportarventas\"", false},
               {"/e1", false},              {"", false}};
  for (const auto& c : casos)
    EXPECT_EQ(LineaComandos::EsModoReportar(QString::fromUtf8(c.linea)), c.reportar) << c.linea;
}

TEST(LineaComandos, ArgumentsSplitByTheShellAreOneItemAgain) {
  const char* argv[] = {"Velmora", "/reportarventas", "EMP01"};
  const LineaComandos l = LineaComandos::analizar(LineaComandos::desdeArgv(3, argv));
  EXPECT_EQ(l.modoLote(), M::ReportarVentas);
  EXPECT_EQ(l.parametroLote(), QStringLiteral("EMP01"));
  EXPECT_TRUE(LineaComandos::desdeArgv(1, argv).isEmpty());
}

class ArchivosEnLinea : public PruebaConEntorno {
 protected:
  QString crear(const QString& relativa) {
    const QString ruta = entorno.ruta(relativa);
    QDir().mkpath(QFileInfo(ruta).path());
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x\n");
    return QFileInfo(ruta).canonicalFilePath();
  }
};

TEST_F(ArchivosEnLinea, PackageAndCommandFilesAreRecognisedWithBlanksAndQuotes) {
  const QString paquete = crear(QStringLiteral("mis paquetes/envío del lunes.velpak"));
  const QString comandos = crear(QStringLiteral("tareas programadas/respaldo diario.velcmd"));
  struct {
    QString linea;
    A accion;
    QString archivo;
  } casos[] = {
      {QLatin1Char('"') + paquete + QLatin1Char('"'), A::PaqueteTransporte, paquete},
      {paquete, A::PaqueteTransporte, paquete},
      {LineaComandos::unir(paquete.split(QLatin1Char(' '))), A::PaqueteTransporte, paquete},
      {QStringLiteral("  \"") + comandos + QStringLiteral("\"  "), A::ArchivoComandos, comandos},
  };
  for (const auto& c : casos) {
    const LineaComandos l = LineaComandos::analizar(c.linea);
    EXPECT_EQ(l.accion(), c.accion) << qPrintable(c.linea);
    EXPECT_EQ(l.archivo(), c.archivo) << qPrintable(c.linea);
  }
  EXPECT_TRUE(LineaComandos::analizar(paquete).continuaArranque());
  EXPECT_TRUE(LineaComandos::analizar(comandos).esLote());
}

TEST_F(ArchivosEnLinea, OtherFilesAndFoldersAreNoPackage) {
  const QString texto = crear(QStringLiteral("notas.txt"));
  const QString mayusculas = crear(QStringLiteral("ENVIO.VELPAK"));
  QDir().mkpath(entorno.ruta(QStringLiteral("carpeta.velpak")));
  const QString carpeta = entorno.ruta(QStringLiteral("carpeta.velpak"));
  const QString ausente = entorno.ruta(QStringLiteral("no está.velpak"));

  const LineaComandos deTexto = LineaComandos::analizar(texto);
  EXPECT_EQ(deTexto.accion(), A::Interactivo);
  EXPECT_TRUE(deTexto.texto().isEmpty());  // an existing file of no known kind is dropped
  EXPECT_EQ(LineaComandos::analizar(mayusculas).accion(), A::Interactivo);
  for (const QString& l : {carpeta, ausente}) {
    const LineaComandos r = LineaComandos::analizar(l);
    EXPECT_EQ(r.accion(), A::Interactivo) << qPrintable(l);
    EXPECT_TRUE(r.archivo().isEmpty());
    EXPECT_EQ(r.texto(), l);
  }
}

TEST_F(ArchivosEnLinea, DatabaseUpdateTakesTheScriptThatExists) {
  const QString script = crear(QStringLiteral("actualizaciones/script de versión.sql"));
  const LineaComandos l = LineaComandos::analizar(QStringLiteral("/actualizardb \"") + script + QLatin1Char('"'));
  EXPECT_EQ(l.accion(), A::ActualizarDB);
  EXPECT_EQ(l.archivo(), script);
  EXPECT_FALSE(l.continuaArranque());
  // A folder is no script.
  const LineaComandos carpeta =
      LineaComandos::analizar(QStringLiteral("/actualizardb ") + entorno.ruta(QStringLiteral("actualizaciones")));
  EXPECT_EQ(carpeta.accion(), A::ActualizarDB);
  EXPECT_TRUE(carpeta.archivo().isEmpty());
}

TEST(EjecutorModosLote, AJobNotInThisBuildFailsPlainly) {
  const EjecutorModosLote ejecutor;
  for (const char* linea : {"/tomarinventario", "/reportarventas2 EMP01", "/mantenimientodb2", "/actualizardb x"}) {
    const LineaComandos l = LineaComandos::analizar(QString::fromUtf8(linea));
    const ResultadoModoLote r = ejecutor.ejecutar(l);
    EXPECT_NE(r.codigoSalida, 0) << linea;
    EXPECT_TRUE(r.mensaje.contains(QStringLiteral("\"") + l.interruptor() + QStringLiteral("\""))) << linea;
    EXPECT_TRUE(r.mensaje.contains(QStringLiteral("no está disponible"))) << qPrintable(r.mensaje);
  }
}

TEST(EjecutorModosLote, AnInteractiveStartIsNoJob) {
  const EjecutorModosLote ejecutor;
  for (const char* linea : {"", "/shell", "/colafiscal", "/SHELL"}) {
    const ResultadoModoLote r = ejecutor.ejecutar(LineaComandos::analizar(QString::fromUtf8(linea)));
    EXPECT_EQ(r.codigoSalida, 0) << linea;
    EXPECT_TRUE(r.mensaje.isEmpty()) << linea;
  }
}

TEST(EjecutorModosLote, ARegisteredJobRunsUnderItsSwitch) {
  EjecutorModosLote ejecutor;
  QString recibido;
  ejecutor.registrar(QStringLiteral("/reportarventas"), [&](const LineaComandos& l) {
    recibido = l.parametroLote();
    return ResultadoModoLote{};
  });
  EXPECT_EQ(ejecutor.ejecutar(LineaComandos::analizar(QStringLiteral("/reportarventas EMP9"))).codigoSalida, 0);
  EXPECT_EQ(recibido, QStringLiteral("EMP9"));
  // Mode 7 is another job, not the one of mode 1.
  EXPECT_NE(ejecutor.ejecutar(LineaComandos::analizar(QStringLiteral("/reportarventas2 EMP9"))).codigoSalida, 0);
}
}  // namespace
