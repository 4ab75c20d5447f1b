// The scheduled maintenance: its settings and working hours, the routines
// on each engine, and the run over the connection list.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "ConexionDePrueba.h"
#include "EjecutorAccionesSQL.h"
#include "EntornoTemporal.h"
#include "EstadoDBCnxManager.h"
#include "IApagadoFinDeJornada.h"
#include "InstalacionTemporal.h"
#include "MantenimientoBasesDatos.h"
#include "MensajesGuionados.h"
#include "OpcionesMantenimiento.h"
#include "PruebaConMotor.h"
#include "RespaldoDePrueba.h"
#include "RutinasMantenimiento.h"
#include "UbicacionScripts.h"

namespace {

// Checks the maintenance from the inside out: first the pure hour and settings arithmetic with
// fixed dates, then the settings row and the routines on a real database of each engine, and last
// the whole unattended run. The database tests share a fixture that makes the maintenance table
// from the shipped script, while backups and the shutdown go to doubles that count or fail on
// request. The unattended run also depends on process-wide state, namely the connection list and
// the exclusive hold on maintenance, which the test must release between runs.
QDateTime el(int dia, int hora) { return QDateTime(QDate(2026, 3, dia), QTime(hora, 0)); }

TEST(JornadaMantenimiento, DentroOFueraYElFinDeLaUltimaJornada) {
  struct Caso {
    int desde, hasta;
    QDateTime ahora;
    bool dentro;
    QDateTime referencia;
  } casos[] = {
      {8, 20, el(10, 12), true, el(10, 20)},
      // Before the day starts the last working day ended yesterday.
      {8, 20, el(10, 6), false, el(9, 20)},
      {8, 20, el(10, 21), false, el(10, 20)},
      // A working day from 20:00 to 02:00 crosses midnight.
      {20, 2, el(10, 23), true, el(10, 2)},
      {20, 2, el(10, 1), true, el(10, 2)},
      {20, 2, el(10, 12), false, el(10, 2)},
  };
  // Only the rows outside working hours have their reference compared; in the others it is just a
  // filler. For 20 to 2 at noon on the 10th, the last working day began on the 9th at 20:00 and
  // ended on the 10th at 02:00, which is the expected value.
  for (const Caso& c : casos) {
    const auto j = OpcionesMantenimiento::CalcularJornada(c.ahora, c.desde, c.hasta);
    EXPECT_EQ(j.dentro, c.dentro) << c.desde << "-" << c.hasta << " " << c.ahora.toString().toStdString();
    if (!c.dentro) {
      EXPECT_EQ(j.referencia, c.referencia) << c.ahora.toString().toStdString();
    }
  }
}

TEST(JornadaMantenimiento, LoGuardadoSeCorrigeAntes) {
  struct Caso {
    int desde, hasta, dias;
    std::array<QString, 3> carpetas;
    int desdeFinal, hastaFinal, diasFinal;
    std::array<QString, 3> carpetasFinal;
  } casos[] = {
      {23, 23, 3, {}, 22, 23, 3, {}},
      {10, 10, 0, {}, 10, 11, 1, {}},
      {8, 20, 5, {QString(), QStringLiteral(" "), QStringLiteral(" /r/c ")}, 8, 20, 5, {QStringLiteral("/r/c")}},
      {8, 20, 5, {QString(), QStringLiteral("/r/b"), QStringLiteral("/r/c")}, 8, 20, 5,
       {QStringLiteral("/r/b"), QStringLiteral("/r/c")}},
  };
  for (const Caso& c : casos) {
    OpcionesMantenimiento o;
    o.Desde = c.desde;
    o.Hasta = c.hasta;
    o.Dias = c.dias;
    o.Carpetas = c.carpetas;
    // Equal hours would leave an empty working day, so the end moves up one (10-10 becomes 10-11),
    // except at 23, where the start moves down instead (22-23). Zero days become 1. Folders are
    // trimmed and moved forward over blank ones, so " /r/c " in third place ends up first as
    // "/r/c".
    o.Normalizar();
    EXPECT_EQ(o.Desde, c.desdeFinal);
    EXPECT_EQ(o.Hasta, c.hastaFinal);
    EXPECT_EQ(o.Dias, c.diasFinal);
    EXPECT_EQ(o.Carpetas, c.carpetasFinal);
  }
  // Midnight is written as 00 and not 12, while noon keeps its 12 and turns to pm; from 13 on, 12
  // is taken off.
  EXPECT_EQ(OpcionesMantenimiento::TextoHora(0), QStringLiteral("00:00 am"));
  EXPECT_EQ(OpcionesMantenimiento::TextoHora(12), QStringLiteral("12:00 pm"));
  EXPECT_EQ(OpcionesMantenimiento::TextoHora(13), QStringLiteral("01:00 pm"));
  EXPECT_EQ(OpcionesMantenimiento::TextoHora(23), QStringLiteral("11:00 pm"));
}

// A database with the maintenance table of the shipped scripts and one
// table of data.
class MantenimientoConMotor : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    // A skip or a fatal failure in the base SetUp only returns from that function, so it has to be
    // asked about here before the connection is used.
    if (IsSkipped() || HasFatalFailure()) return;
    EstadoDBCnxManager::actual().NombreProducto = QStringLiteral("Velmora");
    EjecutorAccionesSQL e(db(), UbicacionScripts::Carpeta());
    int version = -1;
    bool ejecutado = false;
    // The table comes from the shipped script and not from a copy in the test, so the settings are
    // checked against the columns an installation really gets.
    ASSERT_TRUE(e.EjecutarArchivoScript(UbicacionScripts::Carpeta() + QStringLiteral("schema_50_mantenimiento.cm"), false,
                                        false, version, ejecutado, false, false))
        << e.Log().toStdString();
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE Clientes (Codigo VARCHAR(10) NOT NULL PRIMARY KEY)")));
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Clientes (Codigo) VALUES ('C1')")));
  }

  QString cadena() { return cadenaConexionDePrueba(motor(), db()).texto(); }
  // The steps without the rebuild of fragmented tables, which depends on
  // how the server laid the tables out.
  static QStringList principales(const RutinasMantenimiento& r) {
    QStringList l = r.Pasos();
    l.removeIf([](const QString& p) { return p.startsWith(QStringLiteral("Reconstruyendo")); });
    return l;
  }

  EntornoTemporal entorno_;
};

TEST_P(MantenimientoConMotor, LasOpcionesNuevasTraenLosValoresPredeterminadosYSeGuardanEnteras) {
  QSqlDatabase d = db();
  OpcionesMantenimiento o;
  ASSERT_TRUE(o.Leer(d, QStringLiteral("Tienda")));
  EXPECT_EQ(o.Desde, 8);
  EXPECT_EQ(o.Hasta, 20);
  EXPECT_EQ(o.Dias, 3);
  EXPECT_FALSE(o.ApagarAlTerminar);
  o.Desde = 7;
  o.Hasta = 19;
  // Out of range on purpose: it must come back as 1.
  o.Dias = 0;
  o.ApagarAlTerminar = true;
  // The folder sits in the middle slot to show that it is moved to the first, and its apostrophe
  // would break an SQL text put together without quoting or binding.
  o.Carpetas = {QString(), QStringLiteral("/r/o'brien"), QString()};
  ASSERT_TRUE(o.Guardar(d));
  // The time of the last full backup is recorded by a call of its own, apart from Guardar.
  ASSERT_TRUE(o.RegistrarRespaldoCompleto(d, el(10, 21)));

  OpcionesMantenimiento leida;
  ASSERT_TRUE(leida.Leer(d, QStringLiteral("Tienda")));
  EXPECT_EQ(leida.Desde, 7);
  EXPECT_EQ(leida.Hasta, 19);
  EXPECT_EQ(leida.Dias, 1);
  EXPECT_TRUE(leida.ApagarAlTerminar);
  EXPECT_EQ(leida.Carpetas[0], QStringLiteral("/r/o'brien"));
  EXPECT_EQ(leida.UltimoRespaldoCompleto, el(10, 21));
  QSqlQuery q(d);
  // An unused folder is stored as NULL, not as an empty text.
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM VelmoraMantenimiento WHERE Carpeta2 IS NULL")));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 1);
  // Another database's row is its own.
  OpcionesMantenimiento otra;
  ASSERT_TRUE(otra.Leer(d, QStringLiteral("Oficina")));
  // Still the default 8, not the 7 saved for Tienda.
  EXPECT_EQ(otra.Desde, 8);
}

TEST_P(MantenimientoConMotor, UnMantenimientoCompletoVerificaOptimizaYRespaldaEnCadaCarpeta) {
  RespaldoDePrueba respaldo;
  QTemporaryDir principal, espejo;
  // A backup of this database older than the days kept, one of another
  // database in the same folder, and a file that is no backup.
  for (const QString& n : {QStringLiteral("Respaldo_Tienda_SQLITE_viejo.zip"), QStringLiteral("Respaldo_Oficina_SQLITE_viejo.zip"),
                           QStringLiteral("nota.txt")}) {
    QFile f(QDir(espejo.path()).filePath(n));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    // The text must leave the buffer before the date is set: a write made later, on closing, would
    // bring the modification time back to now.
    f.flush();
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-5), QFileDevice::FileModificationTime));
  }
  EjecutorAccionesSQL e(db(), UbicacionScripts::Carpeta());
  e.Desatendido = true;
  RutinasMantenimiento r(e, cadena(), QString(), QStringLiteral("Tienda"));
  RutinasMantenimiento::Parametros p;
  p.HorasLimpieza = 48;
  // The first folder receives the backup, the second a copy of it, and the empty third is passed
  // over.
  p.Carpetas = {principal.path(), espejo.path(), QString()};
  ASSERT_TRUE(r.Realizar(p)) << e.Log().toStdString() << e.UltimoError().toStdString();
  const QStringList pasos = principales(r);
  ASSERT_EQ(pasos.size(), 3) << pasos.join(u'|').toStdString();
  EXPECT_TRUE(pasos[0].startsWith(QStringLiteral("Verificando integridad")));
  EXPECT_TRUE(pasos[1].startsWith(QStringLiteral("Optimizando")));
  EXPECT_TRUE(pasos[2].startsWith(QStringLiteral("Respaldo: Base de datos")));
  // One backup is taken however many folders there are; the second folder gets the same file under
  // the same name.
  ASSERT_EQ(respaldo.destinos.size(), 1);
  EXPECT_EQ(QFileInfo(respaldo.destinos[0]).absolutePath(), principal.path());
  EXPECT_TRUE(QFileInfo(respaldo.destinos[0]).fileName().startsWith(QStringLiteral("Respaldo_Tienda_")));
  EXPECT_TRUE(r.FinRespaldoCompleto().isValid());
  const QString copia = QDir(espejo.path()).filePath(QFileInfo(r.ArchivoRespaldo()).fileName());
  EXPECT_TRUE(QFileInfo::exists(r.ArchivoRespaldo()));
  EXPECT_TRUE(QFileInfo::exists(copia));
  // Cleaning reaches the mirror folder too, but removes only this database's old backup. The other
  // two files are just as old, so age alone is not enough to delete one.
  EXPECT_FALSE(QFileInfo::exists(QDir(espejo.path()).filePath(QStringLiteral("Respaldo_Tienda_SQLITE_viejo.zip"))));
  EXPECT_TRUE(QFileInfo::exists(QDir(espejo.path()).filePath(QStringLiteral("Respaldo_Oficina_SQLITE_viejo.zip"))));
  EXPECT_TRUE(QFileInfo::exists(QDir(espejo.path()).filePath(QStringLiteral("nota.txt"))));
}

TEST_P(MantenimientoConMotor, LoQueNoPuedeCorrerEsUnFalloYDentroDeJornadaNoSeHaceNada) {
  EjecutorAccionesSQL e(db(), UbicacionScripts::Carpeta());
  e.Desatendido = true;
  {
    // A backup that cannot be taken: not maintained.
    RespaldoDePrueba fallido;
    // The inner block ends this failing double before the working one below is made, so the two
    // never exist together.
    fallido.fallarRespaldo = true;
    RutinasMantenimiento r(e, cadena(), QString(), QStringLiteral("Tienda"));
    EXPECT_FALSE(r.Realizar({}));
    // The step is listed even though it failed, so the list shows how far the run got.
    EXPECT_TRUE(r.Pasos().last().startsWith(QStringLiteral("Respaldo:")));
  }
  RespaldoDePrueba respaldo;
  struct Caso {
    bool soloLog, omitir, forzar;
    int pasos;
  } casos[] = {{true, false, false, 0}, {false, true, false, 0}, {true, true, true, 3}};
  // Doing nothing is a success with no steps, whether for log only or for skipping the full run.
  // Forcing wins over both flags and gives the three main steps.
  for (const Caso& c : casos) {
    RutinasMantenimiento r(e, cadena(), QString(), QStringLiteral("Tienda"));
    RutinasMantenimiento::Parametros p;
    p.SoloLog = c.soloLog;
    p.OmitirCompleto = c.omitir;
    p.ForzarMantenimientoCompleto = c.forzar;
    EXPECT_TRUE(r.Realizar(p));
    EXPECT_EQ(principales(r).size(), c.pasos) << c.soloLog << c.omitir << c.forzar;
  }
}

// Takes the place of the real shutdown and counts the calls, so the run can be followed to its end
// without powering off the machine.
class Apagado : public IApagadoFinDeJornada {
 public:
  void Apagar() override { ++veces; }
  int veces = 0;

 private:
  InstalacionTemporal<IApagadoFinDeJornada> instalado_{*this};
};

TEST_P(MantenimientoConMotor, LaCorridaDesatendidaRespaldaAnotaElFinYApagaSiSePidio) {
  RespaldoDePrueba respaldo;
  Apagado apagado;
  MensajesGuionados mensajes;
  QSqlDatabase d = db();
  // The settings are kept under the database's own name.
  const QString nombre = motor() == MotorPrueba::MariaDB ? d.databaseName()
                                                         : QFileInfo(d.databaseName()).completeBaseName();
  OpcionesMantenimiento o;
  ASSERT_TRUE(o.Leer(d, nombre));
  // Working hours that never contain the moment of the test.
  const int ahora = QTime::currentTime().hour();
  // A one-hour working day that starts two hours on leaves room for the clock to pass the hour
  // while the test runs. The remainder keeps it within the day: at 23 it becomes 1 to 2.
  o.Desde = (ahora + 2) % 24;
  o.Hasta = (ahora + 3) % 24;
  o.ApagarAlTerminar = true;
  ASSERT_TRUE(o.Guardar(d));

  auto& lista = EstadoDBCnxManager::actual().Conexiones;
  const auto anterior = lista.Lista;
  typeConexion c;
  c.Nombre = QStringLiteral("Tienda");
  c.CadenaConexion = cadena();
  lista.Lista = {c};
  // Released first, in case something earlier in this process still holds it; otherwise the first
  // run would be the one turned away.
  MantenimientoBasesDatos::SoltarMantenimientoExclusivo();
  const bool ok = MantenimientoBasesDatos(false).Ejecutar();
  // The machine's one maintenance is still this process's: a second run
  // ends at once.
  const bool segunda = MantenimientoBasesDatos(false).Ejecutar();
  // Noted before the third run, so that a backup made by the second could not be mistaken for one
  // of the third.
  const int respaldosSegunda = respaldo.respaldos;
  MantenimientoBasesDatos::SoltarMantenimientoExclusivo();
  // The full backup of the day is made: the next run outside working hours
  // does not repeat it.
  const bool tercera = MantenimientoBasesDatos(false).Ejecutar();
  MantenimientoBasesDatos::SoltarMantenimientoExclusivo();
  // All the runs are over, so the shared list goes back before the checks, one of which can end
  // the test early.
  lista.Lista = anterior;

  EXPECT_TRUE(ok);
  // Two shutdowns for three runs: the second was turned away, while the third counts as finished
  // although it had no backup left to make.
  EXPECT_EQ(apagado.veces, 2);
  EXPECT_TRUE(mensajes.preguntas().empty());
  EXPECT_FALSE(segunda);
  EXPECT_EQ(respaldosSegunda, 1);
  EXPECT_TRUE(tercera);
  EXPECT_EQ(respaldo.respaldos, 1);
  OpcionesMantenimiento leida;
  ASSERT_TRUE(leida.Leer(d, nombre));
  // Read again from the database, because o was loaded before the runs and does not hold the time
  // they recorded.
  EXPECT_TRUE(leida.UltimoRespaldoCompleto.isValid());
}

VELMORA_EN_CADA_MOTOR(MantenimientoConMotor);

}  // namespace
