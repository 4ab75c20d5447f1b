// The update block that gives a database made before them the web-shop
// server's tables: run twice on a database that lacks them, on each engine,
// it leaves them as a new database has them, defaults and keys included.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "EjecutorAccionesSQL.h"
#include "PruebaServidorWeb.h"
#include "UbicacionScripts.h"
#include "UltimaVersionEsquema.h"

namespace {

// Default version for bloque() and the lowest schema version the last test accepts. The other
// tests pass their own numbers, 71 to 74, so changing this one moves only the last test.
constexpr int kVersion = 69;

// The statements between the marker before the version (whatever its
// number) and its own, written to a file of the folder.
QString bloque(const QTemporaryDir& carpeta, int version = kVersion) {
  // Any failure here gives an empty path, which each caller turns into a failed assertion before a
  // script is run.
  QFile f(UbicacionScripts::Carpeta() + QStringLiteral("updates.cm"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QString texto = QString::fromUtf8(f.readAll());
  // Matches a comment of underscores and at least three digits, followed by a line with GO. The
  // capture is the number alone, and toInt() reads it in base ten, so a marker ending in 069
  // compares equal to 69.
  const QRegularExpression marca(QStringLiteral("/\\*_+(\\d{3,})\\*/\\s*\\nGO\\s*\\n"));
  // Both stay at -1 until a marker sets them, so "not found" can be told from offset 0.
  qsizetype desde = -1, hasta = -1;
  for (auto it = marca.globalMatch(texto); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    // A version's marker stands after its statements, so the block ends where this marker starts
    // and the marker itself is left out.
    if (m.captured(1).toInt() == version) {
      hasta = m.capturedStart();
      break;
    }
    // Every marker passed on the way moves the start to just behind its GO. For version 72 the
    // value left is the end of the nearest marker before it, even if the numbers have a gap.
    desde = m.capturedEnd();
  }
  // If the version has no marker, hasta is still -1 and lies before desde. If it is the first
  // marker of the file, desde is still -1. Either way there is no block to return.
  if (desde < 0 || hasta < desde) return {};
  // The file lives in the caller's temporary folder, so that folder has to outlive the run of the
  // script.
  const QString ruta = carpeta.filePath(QStringLiteral("bloque.cm"));
  QFile s(ruta);
  if (!s.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
  s.write(texto.mid(desde, hasta - desde).toUtf8());
  // The QFile is destroyed on return, which flushes and closes it before the caller opens the
  // path.
  return ruta;
}

// Each test makes an older database by removing tables, a column or a row from a fresh one, then
// runs the version's block over it and looks at the result.
class ActualizacionServidorWeb : public PruebaServidorWeb {
 protected:
  // The second pass meets everything the first one created, so a block that is not written to be
  // repeated fails there. An ASSERT in this helper ends only the helper; the test that called it
  // goes on to its own checks.
  void aplicarDosVeces(const QString& archivo) {
    for (int vez = 0; vez < 2; ++vez) {
      // A new executor for each pass, so the second cannot lean on anything the first one
      // remembered.
      EjecutorAccionesSQL e(db(), UbicacionScripts::Carpeta());
      // Only MariaDB gets a database name, taken from the open test connection, so the script
      // works on the test's own database.
      if (motor() == MotorPrueba::MariaDB) e.NombreDB = db().databaseName();
      // These two are needed for the call but not looked at afterwards; the verdict is the return
      // value, with the log as the explanation.
      int version = -1;
      bool ejecutado = false;
      ASSERT_TRUE(e.EjecutarArchivoScript(archivo, false, false, version, ejecutado, false, false))
          << e.Log().toStdString();
    }
  }
};

TEST_P(ActualizacionServidorWeb, UnaBaseAnteriorRecibeElCatalogoDeItems) {
  // A lower bound and not an equality, so later versions of the schema do not break the test.
  EXPECT_GE(UltimaVersionEsquema(), 71);
  for (const char* t : {"DatosItemsB2B", "ItemContenidoVWEB"})
    sql(QStringLiteral("DROP TABLE %1").arg(QLatin1String(t)));
  // This block also has to add a column to a table that already exists, and its second run has to
  // accept that the column is there.
  sql(QStringLiteral("ALTER TABLE Items DROP COLUMN ecAvance"));
  const QTemporaryDir carpeta;
  const QString archivo = bloque(carpeta, 71);
  ASSERT_FALSE(archivo.isEmpty());
  aplicarDosVeces(archivo);
  // sql() asserts success, so these inserts already prove that the column and both tables are
  // back.
  sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, ecAvance) VALUES ('I', 'x', 'resumen')"));
  sql(QStringLiteral("INSERT INTO DatosItemsB2B (idItem, Orden, Etiqueta, Valor) VALUES ('I', 0, 'E', 'V')"));
  // The text is plain ASCII, so LENGTH gives 5000 whether an engine counts bytes or characters; a
  // shorter result would mean the column cut it.
  sql(QStringLiteral("INSERT INTO ItemContenidoVWEB (idItem, Orden, Contenido) VALUES ('I', 0, ?)"),
      {QString(5000, u'x')});
  // A query of its own, because sql() would report the refusals expected below as failures.
  QSqlQuery q(db());
  // One row a position of the item.
  EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO DatosItemsB2B (idItem, Orden, Etiqueta, Valor) VALUES ('I', 0, 'F', "
                                     "'W')")));
  EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO ItemContenidoVWEB (idItem, Orden) VALUES ('I', 0)")));
  EXPECT_EQ(filas(QStringLiteral("SELECT I.ecAvance, LENGTH(C.Contenido) FROM Items I INNER JOIN ItemContenidoVWEB C "
                                 "ON C.idItem = I.idItem")),
            QStringList({"resumen|5000"}));
}

TEST_P(ActualizacionServidorWeb, UnaBaseAnteriorRecibeLosPedidosDeLaTienda) {
  EXPECT_GE(UltimaVersionEsquema(), 72);
  for (const char* t : {"vwebCarritoPedidos", "vwebCarritoPedidosCarrito", "vwebCarritoPedidosPago",
                        "vwebCarritoPedidosVenta", "ecPedidos", "ecPagosPedidos"})
    sql(QStringLiteral("DROP TABLE %1").arg(QLatin1String(t)));
  const QTemporaryDir carpeta;
  const QString archivo = bloque(carpeta, 72);
  ASSERT_FALSE(archivo.isEmpty());
  aplicarDosVeces(archivo);
  // What the portal leaves unsaid comes out open, unconfirmed and dated.
  sql(QStringLiteral("INSERT INTO vwebCarritoPedidos (idPedido) VALUES (1)"));
  // Cantidad is left out on purpose: the insert has to succeed with the keys alone.
  sql(QStringLiteral("INSERT INTO vwebCarritoPedidosCarrito (idCarrito, idPedido, idItem, idUnidad, idLista) "
                     "VALUES (1, 1, 'I', 'U', 'L')"));
  sql(QStringLiteral("INSERT INTO vwebCarritoPedidosPago (idPago, idPedido) VALUES (1, 1)"));
  sql(QStringLiteral("INSERT INTO vwebCarritoPedidosVenta (idPedido, idVenta) VALUES (1, 5)"));
  // The order number here is text, unlike the integer idPedido of the vwebCarrito tables.
  sql(QStringLiteral("INSERT INTO ecPedidos (idPedido) VALUES ('W-1')"));
  sql(QStringLiteral("INSERT INTO ecPagosPedidos (idPedido, Monto) VALUES ('W-1', 2.5)"));
  // The creation time differs on each run, so it is reduced to 1 for present and 0 for Null.
  EXPECT_EQ(filas(QStringLiteral("SELECT Procesado, Finiquitado, Anulado, CASE WHEN FechaCreacion IS NULL THEN 0 "
                                 "ELSE 1 END FROM vwebCarritoPedidos")),
            QStringList({"0|0|0|1"}));
  // An unsaid Confirmado must come out as 0 and not as Null, which filas() would print as
  // "<null>".
  EXPECT_EQ(filas(QStringLiteral("SELECT Activo, Confirmado, CASE WHEN FechaCreacion IS NULL THEN 0 ELSE 1 END FROM "
                                 "vwebCarritoPedidosPago")),
            QStringList({"1|0|1"}));
  EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM vwebCarritoPedidosVenta WHERE FechaCreacion IS NOT NULL")),
            QStringList({"1"}));
  // Amounts are compared inside the database, so the check does not depend on how an engine prints
  // 2.5. The amount of ecPedidos was not given and has to be 0.
  EXPECT_EQ(filas(QStringLiteral("SELECT P.Valido, CASE WHEN P.Monto = 2.5 THEN 1 ELSE 0 END, E.Valido, CASE WHEN "
                                 "E.Monto = 0 THEN 1 ELSE 0 END FROM ecPagosPedidos P INNER JOIN ecPedidos E ON "
                                 "E.idPedido = P.idPedido")),
            QStringList({"1|1|1|1"}));
  QSqlQuery q(db());
  // One link a sale of an order, one row a payment number.
  EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO vwebCarritoPedidosVenta (idPedido, idVenta) VALUES (1, 5)")));
  // The order is a different one and only the payment number repeats, so the refusal shows that
  // idPago is unique by itself, not together with idPedido.
  EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO vwebCarritoPedidosPago (idPago, idPedido) VALUES (1, 2)")));
}

TEST_P(ActualizacionServidorWeb, UnaBaseAnteriorRecibeElRegistroDeLlamadas) {
  EXPECT_GE(UltimaVersionEsquema(), 73);
  sql(QStringLiteral("DROP TABLE vwebConexionesDesdePunto"));
  const QTemporaryDir carpeta;
  const QString archivo = bloque(carpeta, 73);
  ASSERT_FALSE(archivo.isEmpty());
  aplicarDosVeces(archivo);
  // Each call numbered by the database, dated now, without a lot and not
  // yet successful unless the service says so.
  for (int i = 0; i < 2; ++i) sql(QStringLiteral("INSERT INTO vwebConexionesDesdePunto (idPunto) VALUES ('P')"));
  // The table was made anew, so numbering starts at 1. A call without a lot carries -1, not Null.
  EXPECT_EQ(filas(QStringLiteral("SELECT idConexion, Lote, TodoOK, CASE WHEN Fecha IS NULL THEN 0 ELSE 1 END FROM "
                                 "vwebConexionesDesdePunto ORDER BY idConexion")),
            QStringList({"1|-1|0|1", "2|-1|0|1"}));
}

// This block adds a row to an existing table, so repeating it could duplicate the row instead of
// failing.
TEST_P(ActualizacionServidorWeb, UnaBaseAnteriorRecibeElDerechoDeLosArchivosDeTransporte) {
  EXPECT_GE(UltimaVersionEsquema(), 74);
  const QString derecho = QStringLiteral("SELECT Padre, Nombre FROM DetalleArbol WHERE idCategoria = 26190");
  // Checked first on the fresh database, so the row the block writes is later compared with the
  // one a new database has.
  EXPECT_EQ(filas(derecho), QStringList({"80100000|Abrir Archivo de Transporte"}));
  sql(QStringLiteral("DELETE FROM DetalleArbol WHERE idCategoria = 26190"));
  const QTemporaryDir carpeta;
  const QString archivo = bloque(carpeta, 74);
  ASSERT_FALSE(archivo.isEmpty());
  aplicarDosVeces(archivo);
  // The list must have exactly one element, so a second copy left by the second run would fail
  // here.
  EXPECT_EQ(filas(derecho), QStringList({"80100000|Abrir Archivo de Transporte"}));
}

TEST_P(ActualizacionServidorWeb, UnaBaseAnteriorRecibeLasTablas) {
  EXPECT_GE(UltimaVersionEsquema(), kVersion);
  // The version stored by the shipped scripts has to agree with the latest one the program knows.
  EXPECT_EQ(filas(QStringLiteral("SELECT ValorLargo FROM Valores WHERE idVariable = 'DBVERSION'")),
            QStringList({QString::number(UltimaVersionEsquema())}));
  for (const char* t : {"CandidatosPuntos", "PuntosSesiones", "vwebLotesRecibidos", "ItemModificadoPunto"})
    sql(QStringLiteral("DROP TABLE %1").arg(QLatin1String(t)));
  const QTemporaryDir carpeta;
  const QString archivo = bloque(carpeta);
  ASSERT_FALSE(archivo.isEmpty());
  // The same two passes as aplicarDosVeces(), but written in the test body, so a failed pass ends
  // the test at once.
  for (int vez = 0; vez < 2; ++vez) {
    EjecutorAccionesSQL e(db(), UbicacionScripts::Carpeta());
    if (motor() == MotorPrueba::MariaDB) e.NombreDB = db().databaseName();
    int version = -1;
    bool ejecutado = false;
    ASSERT_TRUE(e.EjecutarArchivoScript(archivo, false, false, version, ejecutado, false, false))
        << e.Log().toStdString();
  }
  // A mark with only its key comes out pending, dated now.
  sql(QStringLiteral("INSERT INTO ItemModificadoPunto (idItem, idPunto) VALUES ('I', 'P')"));
  EXPECT_EQ(filas(QStringLiteral("SELECT Activo, CASE WHEN FechaCreacion IS NULL THEN 0 ELSE 1 END FROM "
                                 "ItemModificadoPunto")),
            QStringList({"1|1"}));
  QSqlQuery q(db());
  EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO ItemModificadoPunto (idItem, idPunto) VALUES ('I', 'P')")));
  // Any number of unassigned connections, one connection a point.
  for (const char* i : {"A", "B"})
    sql(QStringLiteral("INSERT INTO CandidatosPuntos (InstanciaDB, CodigoCompania, CodigoSede) VALUES (?, 'C', 'S')"),
        {i});
  // Both connections start with a Null point, which a unique key allows any number of times. A
  // takes 'P' and the same value for B is then refused.
  sql(QStringLiteral("UPDATE CandidatosPuntos SET PuntoAsignado = 'P' WHERE InstanciaDB = 'A'"));
  EXPECT_FALSE(q.exec(QStringLiteral("UPDATE CandidatosPuntos SET PuntoAsignado = 'P' WHERE InstanciaDB = 'B'")));
  sql(QStringLiteral("INSERT INTO PuntosSesiones (idSesion, idPunto) VALUES ('S', 'P')"));
  // A session saved with only its keys has no calls yet and no expiry, shown here as 'nunca'.
  EXPECT_EQ(filas(QStringLiteral("SELECT Conexiones, CASE WHEN Expira IS NULL THEN 'nunca' ELSE 'vence' END FROM "
                                 "PuntosSesiones")),
            QStringList({"0|nunca"}));
  // Repeating the same lot of the same point and instance must be refused, so a lot cannot be
  // registered twice.
  sql(QStringLiteral("INSERT INTO vwebLotesRecibidos (idPunto, InstanciaDB, Lote) VALUES ('P', 'A', 1)"));
  EXPECT_FALSE(
      q.exec(QStringLiteral("INSERT INTO vwebLotesRecibidos (idPunto, InstanciaDB, Lote) VALUES ('P', 'A', 1)")));
}

VELMORA_EN_CADA_MOTOR(ActualizacionServidorWeb);

}  // namespace
