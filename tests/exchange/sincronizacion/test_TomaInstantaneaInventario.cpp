// The daily snapshot process on both engines: the day's snapshot with its
// quantities from each origin, the initial adjustment while unfiled rows
// are outstanding (kept whole or not at all), two stations at once, the
// registered body on its own thread, and the update block of the
// snapshot's key.
#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <thread>

#include "EjecutorAccionesSQL.h"
#include "EstacionEnHilo.h"
#include "PruebaReparacion.h"
#include "UbicacionScripts.h"
#include "sincronizacion/ArgumentosProceso.h"
#include "sincronizacion/ContextoProceso.h"
#include "sincronizacion/CuerposSincronizacion.h"
#include "sincronizacion/TomaInstantaneaInventario.h"
#include "stock/InstantaneaInventario.h"

namespace {

// Fixture for the snapshot tests. SetUp leaves 15 items on hand: A00 to A11 holding 0 to 11 units,
// SERV and NOINV with 5 each, and SINCAPA with 3. Only A00 is at zero, so a snapshot has 11 + 3 =
// 14 detail rows and two headers have 28. Adding or removing stock here changes those totals and
// the adjustment lists the tests expect.
class Instantanea : public PruebaReparacion {
 protected:
  void SetUp() override {
    PruebaReparacion::SetUp();
    // A skip or a fatal assertion in the base SetUp only returns from that function, so this one
    // must look for itself before it uses the database.
    if (IsSkipped() || HasFatalFailure()) return;
    // Stocked items with their unit and lot rows, and one item of each kind
    // the adjustment leaves out.
    for (int i = 0; i < 12; ++i) articulo(QStringLiteral("A%1").arg(i, 2, 10, QLatin1Char('0')), QString::number(i));
    articulo(QStringLiteral("SERV"), QStringLiteral("5"));
    sql(QStringLiteral("UPDATE Items SET TipoItem = 1 WHERE idItem = 'SERV'"));
    articulo(QStringLiteral("NOINV"), QStringLiteral("5"));
    sql(QStringLiteral("UPDATE Items SET Inventariar = 0 WHERE idItem = 'NOINV'"));
    // A lot without its row in the unit's lots.
    item(QStringLiteral("SINCAPA"));
    unidad(QStringLiteral("SINCAPA"), QStringLiteral("UND"), true, QStringLiteral("DEF"));
    existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("SINCAPA"), QStringLiteral("UND"),
               QStringLiteral("3"), QStringLiteral("L9"));
  }
  void articulo(const QString& id, const QString& cantidad) {
    item(id);
    unidad(id, QStringLiteral("UND"), true, QStringLiteral("DEF"));
    // This lot row is the one thing SINCAPA does not get, and it decides whether an item enters
    // the initial adjustment.
    sql(QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo) VALUES ('DEF', '%1', "
                       "'UND', 'DEF')")
            .arg(id));
    existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), id, QStringLiteral("UND"), cantidad);
  }
  // The headers as "Origen Mensual Archivo TotalPiezas", and whether Dia is
  // Fecha's day.
  QStringList cabeceras() {
    // A function that returns a value cannot use ASSERT, so a failed query is reported and gives
    // an empty list. As an example, "1 0 1 0 =" reads as origin 1, not monthly, filed, total 0,
    // and Dia on the same day as Fecha.
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT Origen, Mensual, Archivo, TotalPiezas, Dia, Fecha FROM "
                                      "InstantaneasInventario ORDER BY Codigo")));
    while (q.next())
      r << QStringLiteral("%1 %2 %3 %4 %5")
               .arg(q.value(0).toInt())
               .arg(q.value(1).toInt())
               .arg(q.value(2).toString())
               .arg(clsRecordset::MontoDe(q.value(3)).toString())
               .arg(q.value(4).toDate() == q.value(5).toDateTime().date() ? QStringLiteral("=") : QStringLiteral("!"));
    return r;
  }
  // Leaves one row unfiled (Archivo 0) and one already filed (Archivo 1). The pair lets a test see
  // both that the adjustment files the first row and that a failed one leaves it at 0. The days
  // lie in 2020, so they never meet the snapshot of the current day.
  void sinArchivar() {
    sql(QStringLiteral("INSERT INTO InstantaneasInventario (Dia, Fecha, Inv, Origen, Archivo) VALUES ('2020-01-01', "
                       "'2020-01-01 08:00:00', 'DEF', 1, '0')"));
    sql(QStringLiteral("INSERT INTO InstantaneasInventario (Dia, Fecha, Inv, Origen, Archivo) VALUES ('2020-01-02', "
                       "'2020-01-02 08:00:00', 'DEF', 1, '1')"));
  }
  // Builds a new process object for each call, so a second run knows of the first only through
  // what the database holds.
  bool tomar(clsDB& db, ProgresoReparacion& p, int origen = 1, bool mensual = false) {
    return TomaInstantaneaInventario(db, p, contexto()).InstantaneaInventario(origen, mensual);
  }
};

TEST_P(Instantanea, CadaOrigenTomaSuInstantaneaDelDiaConSusCantidades) {
  ASSERT_TRUE(tomar(local_, progreso_, 1, true));
  // The window's caption and process label; the progress label stays.
  EXPECT_EQ(progreso_.caption, QStringLiteral("Guardar Inventario"));
  EXPECT_EQ(progreso_.titulo, QStringLiteral("Guardando estado diario del Inventario, favor esperar"));
  EXPECT_EQ(progreso_.mensaje, QString());
  EXPECT_EQ(progreso_.lineas, QStringList{QStringLiteral("Guardando Transaccion ...OK")});
  // The batch run's snapshot stands beside the start-up's; a second one of
  // the same origin adds nothing.
  ASSERT_TRUE(tomar(local_, progreso_, 0, false));
  // A repeated snapshot is a success that does nothing: the call returns true and the header count
  // stays at two.
  ASSERT_TRUE(tomar(local_, progreso_, 1, false));
  EXPECT_EQ(cabeceras(), (QStringList{QStringLiteral("1 1 1 0 ="), QStringLiteral("0 0 1 0 =")}));
  // Every non-zero on-hand row of the inventory under each header.
  EXPECT_EQ(cuantos(QStringLiteral("InstantaneasInventario_Detalle")), 2 * 14);
  EXPECT_TRUE(ajustes().isEmpty());
  // The start-up's daily check looks for its own origin.
  InstantaneaInventario i(local_);
  // The day is read back from the stored header, so the check does not depend on the station's
  // clock agreeing with the database.
  const QDate hoy = valor(QStringLiteral("SELECT Dia FROM InstantaneasInventario")).toDate();
  EXPECT_TRUE(i.Existe(QStringLiteral("DEF"), hoy));
  sql(QStringLiteral("DELETE FROM InstantaneasInventario WHERE Origen = 1"));
  // Without an origin argument Existe looks for origin 1, so the header of origin 0 that is still
  // there does not count until the next call asks for it.
  EXPECT_FALSE(i.Existe(QStringLiteral("DEF"), hoy));
  EXPECT_TRUE(i.Existe(QStringLiteral("DEF"), hoy, nullptr, 0));
}

TEST_P(Instantanea, ConFilasSinArchivarHaceElAjusteInicialYLasArchiva) {
  sinArchivar();
  ASSERT_TRUE(tomar(local_, progreso_));
  EXPECT_EQ(progreso_.lineas, (QStringList{QStringLiteral("Insertar ajuste inicial de inventario ...OK"),
                                           QStringLiteral("Guardando Transaccion ...OK")}));
  // No header this time; every row filed.
  EXPECT_EQ(cabeceras(), (QStringList{QStringLiteral("1 0 1 0 ="), QStringLiteral("1 0 1 0 =")}));
  // Stocked items only, those of 0 too, all under one adjustment.
  QStringList esperados;
  // The two-digit padding keeps text order equal to numeric order, with A02 before A10. The list
  // runs from A00=0 to A11=11, so SERV, NOINV and SINCAPA must be absent from the result.
  for (int i = 0; i < 12; ++i) esperados << QStringLiteral("A%1/PRINCIPAL/DEF=%2").arg(i, 2, 10, QLatin1Char('0')).arg(i);
  EXPECT_EQ(ajustes(), esperados);
  EXPECT_EQ(ajustesDistintos(), 1);
  // The next run takes the day's snapshot.
  progreso_ = ProgresoReparacion();
  ASSERT_TRUE(tomar(local_, progreso_));
  // The two old headers plus the new one: once nothing is unfiled, the same call takes the
  // snapshot instead of the adjustment.
  EXPECT_EQ(cabeceras().size(), 3);
}

// The trigger counts the rows present before each insert, so nine go in and the tenth of the
// twelve is refused. That puts the failure in the middle of the work, where rows already written
// have to be undone as well.
TEST_P(Instantanea, UnFalloEnLaDecimaFilaDelAjusteNoDejaNada) {
  sinArchivar();
  // The tenth adjustment row is refused by the database.
  if (motor() == MotorPrueba::SQLite)
    sql(QStringLiteral("CREATE TRIGGER Falla10 BEFORE INSERT ON MovimientoInventario_A WHEN (SELECT COUNT(*) FROM "
                       "MovimientoInventario_A) >= 9 BEGIN SELECT RAISE(ABORT, 'fila 10'); END"));
  else
    sql(QStringLiteral("CREATE TRIGGER Falla10 BEFORE INSERT ON MovimientoInventario_A FOR EACH ROW BEGIN IF (SELECT "
                       "COUNT(*) FROM MovimientoInventario_A) >= 9 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = "
                       "'fila 10'; END IF; END"));
  // The refusal is expected here. Its text still has to reach the progress lines, which is checked
  // below.
  local_.ErroresSinMostrar(true);
  EXPECT_FALSE(tomar(local_, progreso_));
  EXPECT_EQ(progreso_.lineas.value(0), QStringLiteral("Insertar ajuste inicial de inventario ...ERROR"));
  EXPECT_EQ(progreso_.lineas.last(), QStringLiteral("Deshaciendo Transaccion ...OK"));
  EXPECT_TRUE(progreso_.lineas.join(QLatin1Char('\n')).contains(QStringLiteral("fila 10")));
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A")), 0);
  EXPECT_EQ(cuantos(QStringLiteral("AjusteInventario")), 0);
  // The first row is still at 0, so the adjustment remains outstanding and a later run will
  // attempt it again.
  EXPECT_EQ(cabeceras(), (QStringList{QStringLiteral("1 0 0 0 ="), QStringLiteral("1 0 1 0 =")}));
}

// With the view gone the quantities cannot be read. That must count as a failure and not as empty
// stock, or the rows would be filed with an adjustment that is missing its items.
TEST_P(Instantanea, CantidadesQueNoSeLeenDejanElAjustePendiente) {
  sinArchivar();
  sql(QStringLiteral("DROP VIEW VistaItemsUnidadesCapas"));
  local_.ErroresSinMostrar(true);
  EXPECT_FALSE(tomar(local_, progreso_));
  EXPECT_EQ(cabeceras(), (QStringList{QStringLiteral("1 0 0 0 ="), QStringLiteral("1 0 1 0 =")}));
  EXPECT_EQ(cuantos(QStringLiteral("AjusteInventario")), 0);
}

TEST_P(Instantanea, DosEstacionesALaVezUnaInstantaneaYUnAjuste) {
  // The first round has an adjustment outstanding, the second has none. In the first, one station
  // makes the adjustment and the other, finding nothing left to file, takes the day's snapshot. In
  // the second, one takes the snapshot and the other finds it done.
  for (const bool pendiente : {true, false}) {
    SCOPED_TRACE(pendiente ? "ajuste inicial" : "instantánea del día");
    sql(QStringLiteral("DELETE FROM InstantaneasInventario"));
    if (pendiente) sinArchivar();
    // Each thread writes only its own element and both are read after the joins, so no lock is
    // needed.
    bool ok[2] = {false, false};
    std::thread estaciones[2];
    for (int e = 0; e < 2; ++e)
      estaciones[e] = std::thread([&, e] {
        // A Qt database connection belongs to the thread that opened it, so each station opens its
        // own here and does not share local_.
        EnConexionPropia(
            [&](QSqlDatabase& c) {
              QString nombre, error;
              return estacion_.Conectar(c, nombre, error);
            },
            [&](clsDB& db) {
              db.ErroresSinMostrar(true);
              ProgresoReparacion p;
              ok[e] = tomar(db, p);
            });
      });
    for (auto& t : estaciones) t.join();
    EXPECT_TRUE(ok[0] && ok[1]);
    EXPECT_EQ(ajustesDistintos(), pendiente ? 1 : 0);
    // The date limit leaves out the two 2020 rows of sinArchivar, so in both rounds exactly one
    // header remains to be counted.
    EXPECT_EQ(cuantos(QStringLiteral("InstantaneasInventario WHERE Origen = 1 AND Dia > '2021-01-01'")),
              1);
    // Empties the adjustment tables so that the second round can expect 0 adjustments.
    sql(QStringLiteral("DELETE FROM MovimientoInventario_A"));
    sql(QStringLiteral("DELETE FROM AjusteInventario"));
  }
}

TEST_P(Instantanea, ElCuerpoRegistradoCorreEnSuPropioHilo) {
  CuerposSincronizacion::InstalarTodos();
  ArgumentosProceso args;
  args.Codigo = CodigoProceso::InstantaneaInventario;
  args.Origen = 0;
  // The second field is the external database, which a snapshot does not use, so it is null.
  ContextoProceso c{local_, nullptr, progreso_, {}, true};
  ASSERT_TRUE((*CuerposSincronizacion::Buscar(CodigoProceso::InstantaneaInventario))(c, args));
  EXPECT_EQ(cabeceras(), QStringList{QStringLiteral("0 0 1 0 =")});
  EXPECT_EQ(progreso_.lineas, QStringList{QStringLiteral("Guardando Transaccion ...OK")});
}

// The statements between the marker before the version and its own,
// written to a file of the folder.
QString bloque(const QTemporaryDir& carpeta, int version) {
  QFile f(UbicacionScripts::Carpeta() + QStringLiteral("updates.cm"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QString texto = QString::fromUtf8(f.readAll());
  const QRegularExpression marca(QStringLiteral("/\\*_+(\\d{3,})\\*/\\s*\\nGO\\s*\\n"));
  qsizetype desde = -1, hasta = -1;
  // Each earlier marker moves desde to just past its GO line, and the wanted one sets hasta to its
  // own start. For 76 the text therefore runs from after the marker before it up to marker 076,
  // with neither marker included.
  for (auto it = marca.globalMatch(texto); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (m.captured(1).toInt() == version) {
      hasta = m.capturedStart();
      break;
    }
    desde = m.capturedEnd();
  }
  // Covers both ways of not finding a block. If the version is the first marker, desde is still
  // -1; if it is missing, hasta is still -1 and so lies before desde.
  if (desde < 0 || hasta < desde) return {};
  const QString ruta = carpeta.filePath(QStringLiteral("bloque.cm"));
  QFile s(ruta);
  if (!s.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
  // The file object closes when the function returns, which flushes the text before the caller
  // opens the path.
  s.write(texto.mid(desde, hasta - desde).toUtf8());
  return ruta;
}

TEST_P(Instantanea, UnaBaseAnteriorRecibeLaClavePorOrigen) {
  // As a database made before it has the key.
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(motor() == MotorPrueba::SQLite
                         ? QStringLiteral("DROP INDEX UQ_InstantaneasInventario_InvDiaOrigen")
                         : QStringLiteral("DROP INDEX UQ_InstantaneasInventario_InvDiaOrigen ON InstantaneasInventario")));
  // The older key allows one snapshot per inventory and day, whatever its origin.
  sql(QStringLiteral("CREATE UNIQUE INDEX UQ_InstantaneasInventario_InvDia ON InstantaneasInventario (Inv, Dia)"));
  // The folder is deleted with this object, so it has to live until the script has run for the
  // last time.
  QTemporaryDir carpeta;
  const QString archivo = bloque(carpeta, 76);
  ASSERT_FALSE(archivo.isEmpty());
  // The second pass runs the block on a database that already has the new key, and it must succeed
  // there too.
  for (int vez = 0; vez < 2; ++vez) {
    EjecutorAccionesSQL e(db(), UbicacionScripts::Carpeta());
    if (motor() == MotorPrueba::MariaDB) e.NombreDB = db().databaseName();
    int version = -1;
    bool ejecutado = false;
    ASSERT_TRUE(e.EjecutarArchivoScript(archivo, false, false, version, ejecutado, false, false))
        << e.Log().toStdString();
  }
  // These two rows differ only in origin. The older key on inventory and day would refuse the
  // second, so both going in shows that it was replaced.
  sql(QStringLiteral("INSERT INTO InstantaneasInventario (Dia, Inv, Origen) VALUES ('2024-05-01', 'DEF', 0)"));
  sql(QStringLiteral("INSERT INTO InstantaneasInventario (Dia, Inv, Origen) VALUES ('2024-05-01', 'DEF', 1)"));
  // Repeats inventory, day and origin of the row before, which the new key must refuse. The query
  // is run directly because here failure is the expected result.
  EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO InstantaneasInventario (Dia, Inv, Origen) VALUES ('2024-05-01', "
                                     "'DEF', 1)")));
}

VELMORA_EN_CADA_MOTOR(Instantanea);

}  // namespace
