// The exchange's tables on each engine, in a new database and in one made
// before them and brought up by its update block (run twice): the lots'
// defaults, numbers never given twice and one open lot a branch; the
// answers owed; a package recorded once unless it may be applied again;
// the point's columns of a branch, their flags never null. Two stations
// under the program's own login claim one lot at once: exactly one of them
// gets it; two that open a branch's lot at once: one lot opens.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <atomic>
#include <barrier>
#include <thread>

#include "BloqueActualizacionEsquema.h"
#include "EjecutorAccionesSQL.h"
#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "UbicacionScripts.h"
#include "clsDB.h"

namespace {

// Runs the same checks of the exchange's tables against a schema made new and against one stripped
// of them and then upgraded, so both roads must lead to the same rules. The column lists here
// serve both to strip the branch table and to check it afterwards. Most checks use the fixture's
// own connection; the concurrent ones open two more through the station, each used by one thread.
// What decides those races is the database, through a conditional update or the rule of one open
// lot a branch, and the tests only line the stations up and count the winners.
const QStringList kBanderasPto = {
    "PtoCerrarLoteSiempreAntesDeTransmitir",  "PtoConectarDespuesDeEmitirDocumentoDeVenta",
    "PtoHomologadoVelmoraCloud",              "PtoSoloListasDePreciosVWEB",
    "PtoPerteneceAOrganizacion",              "PtoEnviaCompraProductos",
    "PtoEnviaPedidosInventario",              "PtoVelmoraEnviaReporteDiarioVentas",
    "PtoVelmoraEnviaReporteDiarioInventario", "PtoVelmoraEnviaInfoItems",
    "PtoVelmoraRecibeUnificacionCodigos",     "PtoVelmoraRecibeUnificacionSeguridad",
    "PtoVelmoraRecibeUnificacionMenuBoard",   "PtoVelmoraRecibeCompraProductos",
    "PtoVelmoraRecibePedidosInventario",      "PtoVelmoraEsLegacy"};
// Unlike the flags, these stay null in a branch that gives no value for them.
const QStringList kTextosPto = {"PtoNombre", "PtoCompania", "PtoSede", "PtoInv"};

// Helpers that use ASSERT return void, as GoogleTest requires, and a fatal failure leaves only the
// helper. Callers that cannot go on without its work ask HasFatalFailure.
class EsquemaIntercambio : public PruebaConEsquema {
 protected:
  // The station is closed through db(), so this has to come before the base class takes its part
  // down.
  void TearDown() override {
    estacion_.Cerrar(db());
    PruebaConEsquema::TearDown();
  }
  bool mariadb() const { return motor() == MotorPrueba::MariaDB; }
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // For statements that the schema is expected to refuse: a failure is returned and not reported.
  bool intentar(const QString& s) { return QSqlQuery(db()).exec(s); }
  // Reads the first column of the first row. A failed or empty query marks the test as failed and
  // yields 0, so the caller's own comparison may fail as well.
  qint64 numero(const QString& s) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(s) && q.next()) << s.toStdString() << ": " << q.lastError().text().toStdString();
    return q.value(0).toLongLong();
  }
  // Names are lowered so that lists can be compared on any engine, whatever case it reports. An
  // unknown table gives an empty list.
  QStringList columnas(const QString& tabla) {
    QStringList r;
    const QSqlRecord rec = db().record(tabla);
    for (int i = 0; i < rec.count(); ++i) r << rec.fieldName(i).toLower();
    return r;
  }

  // The database as it was before the exchange's tables: they and the
  // branch's point columns gone. Then the update block, twice.
  void comoAntesYActualizada() {
    for (const char* t : {"LoteTransporteSubida", "ecRespuestaTransaccion", "ArchivosTransporteXML"})
      sql(QStringLiteral("DROP TABLE %1").arg(QLatin1String(t)));
    sql(QStringLiteral("ALTER TABLE CompaniasSede DROP COLUMN NumeroConexionesVelmoraWeb"));
    for (const QString& c : kBanderasPto + kTextosPto) sql(QStringLiteral("ALTER TABLE CompaniasSede DROP COLUMN ") + c);
    // Proves that the columns really went; otherwise the update block could pass with nothing to
    // do.
    ASSERT_FALSE(columnas(QStringLiteral("CompaniasSede")).contains(QStringLiteral("ptoinv")));
    aplicarBloqueDosVeces(66);
  }

  // The shipped upgrade block of that version, run twice.
  void aplicarBloqueDosVeces(int numero) {
    // The folder is deleted with this object, so it has to live through both runs of the block.
    const QTemporaryDir carpeta;
    const QString bloque = BloqueActualizacionEsquema(numero, carpeta);
    ASSERT_FALSE(bloque.isEmpty());
    for (int vez = 0; vez < 2; ++vez) {
      // A new executor for each pass: the second run can rely only on what it finds in the
      // database.
      EjecutorAccionesSQL e(db(), UbicacionScripts::Carpeta());
      // On MariaDB the executor is also told the name of the database to work in.
      if (mariadb()) e.NombreDB = db().databaseName();
      int version = -1;
      bool ejecutado = false;
      ASSERT_TRUE(e.EjecutarArchivoScript(bloque, false, false, version, ejecutado, false, false))
          << e.Log().toStdString();
    }
  }

  // The steps build on one another and the first count has no branch filter, so the table must be
  // empty on entry. It leaves several lots behind, open and closed.
  void lotes() {
    // A new lot holds its branch alone: open and unprocessed.
    sql(QStringLiteral("INSERT INTO LoteTransporteSubida (idCompania, idSedeCompania) VALUES ('DEF', 'S1')"));
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM LoteTransporteSubida WHERE Cerrado = 0 AND Procesado = 0 "
                                    "AND FechaCierre IS NULL")),
              1);
    // One open lot a branch; another branch opens its own.
    EXPECT_FALSE(intentar(QStringLiteral(
        "INSERT INTO LoteTransporteSubida (idCompania, idSedeCompania) VALUES ('DEF', 'S1')")));
    EXPECT_FALSE(intentar(QStringLiteral(
        "INSERT INTO LoteTransporteSubida (idCompania, idSedeCompania) VALUES ('def', 's1')")))
        << "codes compare without regard to case";
    // The rule covers company and branch together: S2 of the same company and S1 of another can
    // each have an open lot beside DEF/S1.
    sql(QStringLiteral("INSERT INTO LoteTransporteSubida (idCompania, idSedeCompania) VALUES ('DEF', 'S2')"));
    sql(QStringLiteral("INSERT INTO LoteTransporteSubida (idCompania, idSedeCompania) VALUES ('OTRA', 'S1')"));
    // Closed, the branch opens the next, with a higher number.
    sql(QStringLiteral("UPDATE LoteTransporteSubida SET Cerrado = 1 WHERE idCompania = 'DEF' AND idSedeCompania = "
                       "'S1' AND Cerrado = 0"));
    const qint64 anterior = numero(QStringLiteral("SELECT MAX(idLoteTransporte) FROM LoteTransporteSubida"));
    sql(QStringLiteral("INSERT INTO LoteTransporteSubida (idCompania, idSedeCompania) VALUES ('DEF', 'S1')"));
    const qint64 ultimo = numero(QStringLiteral("SELECT MAX(idLoteTransporte) FROM LoteTransporteSubida"));
    // Only a higher number is asked for, not the next one, because MariaDB may use up numbers on
    // the refused inserts above.
    EXPECT_GT(ultimo, anterior);
    // The branch's open lot must be the one just added, not the one closed before it.
    EXPECT_EQ(numero(QStringLiteral("SELECT idLoteTransporte FROM LoteTransporteSubida WHERE idCompania = 'DEF' AND "
                                    "idSedeCompania = 'S1' AND Cerrado = 0")),
              ultimo);
    // A number is never given again, even after its row went.
    sql(QStringLiteral("DELETE FROM LoteTransporteSubida WHERE idLoteTransporte = %1").arg(ultimo));
    sql(QStringLiteral("INSERT INTO LoteTransporteSubida (idCompania, idSedeCompania) VALUES ('DEF', 'S1')"));
    // If the deleted lot was number 5 and the highest, numbering by maximum plus one would give 5
    // again; the new lot must be above it.
    EXPECT_GT(numero(QStringLiteral("SELECT MAX(idLoteTransporte) FROM LoteTransporteSubida")), ultimo);
    // The flags take no null.
    EXPECT_FALSE(intentar(QStringLiteral("UPDATE LoteTransporteSubida SET Procesado = NULL")));
    // The update names no row and touches all of them. It is refused only because lots exist; on
    // an empty table it would succeed.
    EXPECT_FALSE(intentar(QStringLiteral("UPDATE LoteTransporteSubida SET Cerrado = NULL")));
  }

  void respuestasYArchivos() {
    sql(QStringLiteral("INSERT INTO ecRespuestaTransaccion (idRespuesta, Tipo) VALUES ('{R1}', 'CRITEM')"));
    // Only the key and the type were given, so the other columns must have taken their zero
    // defaults.
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ecRespuestaTransaccion WHERE Resultado = 0 AND "
                                    "CodigoLargo = 0 AND Entregado = 0 AND Reintentos = 0")),
              1);
    // The same identifier with another type is still refused: the type is not part of what makes
    // an answer unique.
    EXPECT_FALSE(intentar(QStringLiteral("INSERT INTO ecRespuestaTransaccion (idRespuesta, Tipo) VALUES ('{R1}', '0')")));
    // A package once; one that may be applied again, as often as it comes.
    const QString paquete = QStringLiteral(
        "INSERT INTO ArchivosTransporteXML (Clase, Instancia, AbiertoPor, PermitirReaplicar) VALUES "
        "('RespuestaVelmoraCloud', '{P1}', 'DEF', %1)");
    sql(paquete.arg(0));
    EXPECT_FALSE(intentar(paquete.arg(0)));
    // The same package now goes in beside its first row, and then once more. Uniqueness binds only
    // the rows whose PermitirReaplicar is 0.
    sql(paquete.arg(1));
    sql(paquete.arg(1));
    // Another class may reuse the instance, and the omitted flag takes its default, read below as
    // 0.
    sql(QStringLiteral("INSERT INTO ArchivosTransporteXML (Clase, Instancia) VALUES ('OtraClase', '{P1}')"));
    // One plain row, two that may be applied again and one of the other class make 4; the refused
    // insert left nothing.
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ArchivosTransporteXML WHERE Instancia = '{P1}'")), 4);
    EXPECT_EQ(numero(QStringLiteral("SELECT PermitirReaplicar FROM ArchivosTransporteXML WHERE Clase = 'OtraClase'")),
              0);
  }

  // The new branch copies just its company and Inv from the branch DEF/DEF, so the other columns
  // show their defaults. That source row must exist, or nothing is inserted and the first query
  // finds no row.
  void puntoDeLaSede() {
    sql(QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv) SELECT idCompania, 'NUEVA', Inv "
                       "FROM CompaniasSede WHERE idCompania = 'DEF' AND idCompaniaSede = 'DEF'"));
    QStringList suma;
    for (const QString& c : kBanderasPto) suma << c;
    // One query covers all the flags and the number of connections: zero defaults add up to 0. A
    // null would make the whole sum null, which also reads as 0, so nulls in the flags are ruled
    // out by the refused updates further down.
    EXPECT_EQ(numero(QStringLiteral("SELECT %1 + NumeroConexionesVelmoraWeb FROM CompaniasSede WHERE idCompaniaSede = "
                                    "'NUEVA'")
                         .arg(suma.join(QStringLiteral(" + ")))),
              0);
    // One query a column, so that a failure names the column.
    for (const QString& c : kTextosPto)
      EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM CompaniasSede WHERE idCompaniaSede = 'NUEVA' AND %1 IS "
                                      "NULL")
                           .arg(c)),
                1)
          << c.toStdString();
    for (const QString& c : kBanderasPto)
      EXPECT_FALSE(intentar(QStringLiteral("UPDATE CompaniasSede SET %1 = NULL").arg(c))) << c.toStdString();
    sql(QStringLiteral("UPDATE CompaniasSede SET PtoCompania = 'NUBE', PtoPerteneceAOrganizacion = 1 WHERE "
                       "idCompaniaSede = 'NUEVA'"));
    EXPECT_EQ(numero(QStringLiteral("SELECT PtoPerteneceAOrganizacion FROM CompaniasSede WHERE idCompaniaSede = "
                                    "'NUEVA'")),
              1);
  }

  // Opened only by the tests with two stations, but TearDown closes it after every test, so
  // closing must also work when it was never opened.
  EstacionDiaria estacion_;
};

TEST_P(EsquemaIntercambio, LasTablasDeUnaBaseNueva) {
  lotes();
  respuestasYArchivos();
  puntoDeLaSede();
}

TEST_P(EsquemaIntercambio, LasTablasDeUnaBaseAnteriorActualizada) {
  comoAntesYActualizada();
  // A fatal failure inside the helper does not stop this test by itself, and the checks below
  // would only repeat it on a half-made schema.
  if (HasFatalFailure()) return;
  lotes();
  respuestasYArchivos();
  puntoDeLaSede();
}

// Looks only at the presence of columns, not their types. The expected names are in lower case
// because columnas() lowers what it reads.
TEST_P(EsquemaIntercambio, LasColumnasDelIntercambioDeLosDocumentosDeMercancia) {
  const struct {
    const char* tabla;
    QStringList columnas;
  } casos[] = {
      {"IngresoMercancia", {"vwebcodigomovimiento", "vwebcompleto", "idtrasladoorigen", "idlotetransporte"}},
      {"EgresoMercancia", {"vwebcodigomovimiento", "vwebcompleto", "idtrasladoorigen", "idlotetransporte"}},
      {"LoteTransporteSubida",
       {"idlotetransporte", "idcompania", "idsedecompania", "cerrado", "fechacierre", "procesado",
        "fechainicioproceso", "fechafinproceso"}},
      {"ecRespuestaTransaccion",
       {"idrespuesta", "tipo", "resultado", "codigolargo", "codigostring", "entregado", "fecha", "reintentos"}},
      {"ArchivosTransporteXML", {"idarchivo", "clase", "instancia", "abiertopor", "permitirreaplicar"}},
  };
  for (const auto& c : casos) {
    const QStringList hay = columnas(QString::fromLatin1(c.tabla));
    for (const QString& col : c.columnas) EXPECT_TRUE(hay.contains(col)) << c.tabla << "." << col.toStdString();
  }
}

// Two stations, each on its own connection under the program's daily login,
// run `cuerpo` at the same moment; what each one's body returned.
template <typename Cuerpo>
std::array<int, 2> dosEstaciones(EstacionDiaria& estacion, Cuerpo cuerpo) {
  // The starting value tells a station that never ran its body from the bodies' own results: -1
  // for no transaction and 0 for a lost race.
  std::array<int, 2> r{-2, -2};
  // Both stations log in first and then wait here, so that a slow login does not let one finish
  // before the other starts.
  std::barrier juntos(2);
  // The connection is opened, used and removed within one thread, because Qt allows a connection
  // to be used only from the thread that made it.
  const auto estacionEnHilo = [&](int i) {
    QString nombre, error;
    {
      QSqlDatabase q;
      if (!estacion.Conectar(q, nombre, error)) {
        ADD_FAILURE() << error.toStdString();
        // Leaves the barrier for good; otherwise the other station would wait for ever for a
        // partner that never comes.
        juntos.arrive_and_drop();
        return;
      }
      clsDB db;
      db.Conexion(q);
      juntos.arrive_and_wait();
      // Each thread writes only its own slot and the result is read after both joins, so no lock
      // is needed.
      r[static_cast<size_t>(i)] = cuerpo(db, i);
      db.Conexion(QSqlDatabase());
      q.close();
    }
    // Comes after the inner block because Qt wants every handle to a connection gone before it is
    // removed, and both q and the clsDB could hold one.
    QSqlDatabase::removeDatabase(nombre);
  };
  std::thread a(estacionEnHilo, 0), b(estacionEnHilo, 1);
  a.join();
  b.join();
  return r;
}

TEST_P(EsquemaIntercambio, DeDosEstacionesQueReclamanUnLoteALaVezSoloUnaLoObtiene) {
  QSqlDatabase principal;
  QString error;
  ASSERT_TRUE(estacion_.Abrir(db(), mariadb(), QStringLiteral("intercambio"), principal, error)) << error.toStdString();
  // The hold of vuelta % 3 times 30 gives 0, 30, 60, 0, 30 and 60 ms, by station 0 in even rounds
  // and station 1 in odd ones. The race is thus tried with and without overlap.
  for (int vuelta = 0; vuelta < 6; ++vuelta) {
    SCOPED_TRACE(vuelta);
    // Inserted already closed, so the lots of earlier rounds do not run into the rule of one open
    // lot a branch.
    sql(QStringLiteral("INSERT INTO LoteTransporteSubida (idCompania, idSedeCompania, Cerrado) VALUES ('DEF', "
                       "'DEF', 1)"));
    const qint64 lote = numero(QStringLiteral("SELECT MAX(idLoteTransporte) FROM LoteTransporteSubida"));
    const auto r = dosEstaciones(estacion_, [&](clsDB& db, int i) {
      if (!db.vBeginTrans()) return -1;
      // The condition Procesado = 0 decides the race: whoever comes second matches no row and
      // reports 0. Losing may also show as an error, so warnings are turned off and a failure
      // counts as 0 too.
      qint32 filas = -1;
      const bool ok = db.EjecutarSQLParam(
          QStringLiteral("UPDATE LoteTransporteSubida SET Procesado = 1 WHERE idLoteTransporte = ? AND Procesado = 0"),
          &filas, {lote}, {.avisarError = false});
      // The first holds its claim a while, at each turn the other station.
      if ((vuelta + i) % 2 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(30 * (vuelta % 3)));
      if (!ok) {
        db.vRollBackTrans();
        return 0;
      }
      // A claim counts only once it is committed.
      if (!db.vCommitTrans(false)) return 0;
      return filas;
    });
    EXPECT_EQ(r[0] + r[1], 1) << r[0] << " " << r[1];
    // The sum alone would also accept 2 and -1; this demands that exactly one station changed
    // exactly one row.
    EXPECT_TRUE((r[0] == 1) != (r[1] == 1));
    EXPECT_EQ(numero(QStringLiteral("SELECT Procesado FROM LoteTransporteSubida WHERE idLoteTransporte = %1").arg(lote)),
              1);
  }
}

TEST_P(EsquemaIntercambio, DeDosEstacionesQueAbrenElLoteDeUnaSedeALaVezSeAbreUno) {
  QSqlDatabase principal;
  QString error;
  ASSERT_TRUE(estacion_.Abrir(db(), mariadb(), QStringLiteral("intercambio"), principal, error)) << error.toStdString();
  for (int vuelta = 0; vuelta < 4; ++vuelta) {
    SCOPED_TRACE(vuelta);
    // A branch of its own for each round, S0 to S3. The lot opened in an earlier round is still
    // open and would make both stations lose.
    const QString sede = QStringLiteral("S%1").arg(vuelta);
    const auto r = dosEstaciones(estacion_, [&](clsDB& db, int) {
      if (!db.vBeginTrans()) return -1;
      qint32 filas = 0;
      const bool ok = db.EjecutarSQLParam(
          QStringLiteral("INSERT INTO LoteTransporteSubida (idCompania, idSedeCompania) VALUES (?, ?)"), &filas,
          {QStringLiteral("DEF"), sede}, {.avisarError = false});
      // Both keep their transaction open for a moment, so the second insert is likely to meet the
      // first before it is committed.
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      if (!ok) {
        db.vRollBackTrans();
        return 0;
      }
      return db.vCommitTrans(false) ? 1 : 0;
    });
    EXPECT_EQ(r[0] + r[1], 1) << r[0] << " " << r[1];
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM LoteTransporteSubida WHERE idSedeCompania = '%1' AND "
                                    "Cerrado = 0")
                         .arg(sede)),
              1);
  }
}

// The test below still belongs to the suite: GoogleTest pairs tests with their parameters when the
// run starts, not where this line stands.
VELMORA_EN_CADA_MOTOR(EsquemaIntercambio);

// The staging table of the service's rights, the mark of the groups it made
// and the exit board's lines reach a database made before them, and the
// block runs again without harm.
TEST_P(EsquemaIntercambio, LosPerfilesYElTableroDeSalidaLleganAUnaBaseAnterior) {
  for (const char* t : {"PermisosTemp", "SalidaBotones"}) sql(QStringLiteral("DROP TABLE %1").arg(QLatin1String(t)));
  sql(QStringLiteral("ALTER TABLE Grupos DROP COLUMN b2bGrupoSeguridad"));
  aplicarBloqueDosVeces(70);
  if (HasFatalFailure()) return;
  EXPECT_TRUE(columnas(QStringLiteral("Grupos")).contains(QStringLiteral("b2bgruposeguridad")));
  sql(QStringLiteral("INSERT INTO PermisosTemp (idGrupo, Permiso, idModulo) VALUES ('ADMIN', 5, 'VELMORA')"));
  // GrupoCliente was not given, so the row is found only if the column's default filled it in.
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM PermisosTemp WHERE GrupoCliente = 'DEF'")), 1);
  EXPECT_FALSE(intentar(QStringLiteral("INSERT INTO PermisosTemp (idGrupo, Permiso, idModulo) VALUES ('ADMIN', 5, "
                                       "'VELMORA')")))
      << "one staged row a right";
  sql(QStringLiteral("INSERT INTO SalidaBotones (idCategoria, idItem) VALUES (7, 'A')"));
  // The three defaults must add up to 1. A null in any of them would make the sum null, which
  // reads as 0 and fails.
  EXPECT_EQ(numero(QStringLiteral("SELECT Padre + PunteroImagen + Activo FROM SalidaBotones WHERE idCategoria = 7")),
            1);
}

}  // namespace
