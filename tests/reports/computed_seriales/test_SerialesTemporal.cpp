// The serial rows of a sale's document lines on each engine, written
// through a workstation's connection (on MariaDB the daily login the
// program creates): exact rows, runs of two stations apart, codes with
// quotes taken literally, failures that leave nothing, and the report
// service's fill for the sale documents.
#include <gtest/gtest.h>

#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>

#include "AplicacionReportesDePrueba.h"
#include "EntornoTemporal.h"
#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "MensajesGuionados.h"
#include "RegistroServicios.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "computed/SerialesTemporal.h"
#include "computed/TablasTemporalesZel.h"
#include "computed/clsReporteTemporal.h"
#include "engine/clsZelReportes.h"

namespace {

// The tests seed sales through db(), run SerialesTemporal through puesto, a clsDB on a station's
// own connection, and read the rows back through db(), so they see what another connection would
// see. Each run gets its id from a clsReporteTemporal, and the rows last only as long as that
// object, which is why some tests hold it in a pointer they can reset. The last two tests go
// through the report service and through the sibling tables of the same family.
constexpr qint32 kVenta = 10;
// Its line has a serial too, so a run for kVenta that did not filter by sale would write an extra
// row.
constexpr qint32 kOtraVenta = 11;

class SerialesTemporalDB : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(
        QStringLiteral("INSERT INTO Departamentos (idDepartamento, Descripcion, RotuloSerial) VALUES "
                       "('DSER', 'Telefonos', 'IMEI'), ('DSIN', 'Sin rotulo', NULL)"));
    {
      // A label with a quote and a back-slash, bound as it is.
      QSqlQuery q(db());
      q.prepare(
          QStringLiteral("INSERT INTO Departamentos (idDepartamento, Descripcion, RotuloSerial) VALUES (?, ?, ?)"));
      q.addBindValue(QStringLiteral("D'Q"));
      q.addBindValue(QStringLiteral("Comillas"));
      q.addBindValue(QStringLiteral("IM'EI\\"));
      ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
    sql(QStringLiteral("INSERT INTO Marcas (idMarca, Descripcion) VALUES ('MSER', 'Acme')"));
    sql(QStringLiteral("INSERT INTO Colores (idColor, Descripcion) VALUES ('FF0000', 'Rojo')"));
    // Only TEL has a factory reference, which is printed as the model. The other items have a
    // brand but no model, so their texts carry no header.
    sql(
        QStringLiteral("INSERT INTO Items (idItem, Descripcion, idMarca, idDepartamento, ReferenciaFabrica, Color, "
                       "RequiereSeriales, RequiereSerialesCompuesto) VALUES "
                       "('TEL', 'Telefono', 'MSER', 'DSER', 'X100', 'FF0000', 1, 0), "
                       "('CAB', 'Cable', 'MSER', 'DSIN', NULL, NULL, 0, 0), "
                       "('KIT', 'Combo', 'MSER', 'DSIN', NULL, NULL, 0, 1), "
                       "('C1', 'Parte uno', 'MSER', 'DSIN', NULL, NULL, 1, 0), "
                       "('C2', 'Parte dos', 'MSER', 'DSIN', NULL, NULL, 1, 0), "
                       "('TE''L', 'Comillas', 'MSER', 'D''Q', NULL, NULL, 1, 0)"));
    // The sale: a serialised phone with two serials, a cable without serials,
    // a phone line still without serials and a composite line with serials
    // of two components; another sale's phone.
    telefono = linea(kVenta, "TEL", 1, 0);
    cable = linea(kVenta, "CAB", 0, 0);
    sinSeriales = linea(kVenta, "TEL", 1, 0);
    combo = linea(kVenta, "KIT", 0, 1);
    otraVenta = linea(kOtraVenta, "TEL", 1, 0);
    // Serials are added in reverse, here and for the composite, while the expected texts have A1
    // before A2 and K1 before K2. The order must therefore not depend on insertion.
    serial(telefono, "A2", "TEL");
    serial(telefono, "A1", "TEL", "0A1");
    serial(combo, "K2", "C2");
    serial(combo, "K1", "C1");
    serial(otraVenta, "Z9", "TEL");
    // Captions are looked up by the serial itself. Only A2 has any, so only its text ends with
    // Capacidad: 64GB.
    sql(QStringLiteral("INSERT INTO InfoSeriales (Serial, Formato, T01, V01) VALUES ('A2', 0, 'Capacidad', '64GB')"));

    QSqlDatabase estacion;
    QString error;
    // Opened after the data is in place. A failure stops here, before puesto is given an unusable
    // connection.
    ASSERT_TRUE(estacion_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("seriales"), estacion, error))
        << error.toStdString();
    puesto.Conexion(estacion);
  }
  void TearDown() override {
    // Both clsDB objects let go of their connections before the station is closed, and the base
    // class comes last because Cerrar still needs db(). otroPuesto is cleared even in tests that
    // never connected it.
    otroPuesto.Conexion(QSqlDatabase());
    puesto.Conexion(QSqlDatabase());
    estacion_.Cerrar(db());
    PruebaConEsquema::TearDown();
  }

  // The assertion only leaves this helper. The calling test carries on, with the failure recorded.
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // Returns the generated key, which the tests use to find the line's row. The two flags are
  // stored on the line itself, and a line with both at 0, like the cable, gets no row. EXPECT is
  // used because ASSERT cannot be used in a function that returns a value.
  qint32 linea(qint32 venta, const char* item, int requiere, int requiereCompuesto) {
    QSqlQuery q(db());
    q.prepare(
        QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idVenta, Cant, RequiereSeriales, "
                       "RequiereSerialesCompuesto) VALUES (2, ?, ?, 1, ?, ?)"));
    q.addBindValue(QString::fromUtf8(item));
    q.addBindValue(venta);
    q.addBindValue(requiere);
    q.addBindValue(requiereCompuesto);
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    return q.lastInsertId().toInt();
  }
  void serial(qint32 movimiento, const char* s, const char* item, const char* hex = nullptr) {
    QSqlQuery q(db());
    q.prepare(
        QStringLiteral("INSERT INTO MovimientoInventario_Seriales_A (idMovimientoInventario, Serial, Hex, "
                       "idItemCompuesto) VALUES (?, ?, ?, ?)"));
    q.addBindValue(movimiento);
    q.addBindValue(QString::fromUtf8(s));
    // Without a hexadecimal form the column gets a real NULL, not an empty string.
    q.addBindValue(hex ? QVariant(QString::fromUtf8(hex)) : QVariant(QMetaType(QMetaType::QString)));
    q.addBindValue(QString::fromUtf8(item));
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  // The run's rows: line -> text ("<NULL>" for a NULL text).
  QMap<qint32, QString> filas(const QString& id) {
    // Keyed by line, so the order of the rows does not matter, but two rows for one line would
    // collapse into one. The total from todas() covers that case.
    QMap<qint32, QString> r;
    QSqlQuery q(db());
    q.prepare(
        QStringLiteral("SELECT idMovimientoInventario, DesgloseSerial FROM RptTemporal_Seriales "
                       "WHERE idInstancia = ?"));
    q.addBindValue(id);
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    while (q.next()) r.insert(q.value(0).toInt(), q.isNull(1) ? QStringLiteral("<NULL>") : q.value(1).toString());
    return r;
  }
  int todas() {
    QSqlQuery q(db());
    // A failed query gives -1, so it cannot pass for an empty table.
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM RptTemporal_Seriales")) && q.next() ? q.value(0).toInt() : -1;
  }
  // The next insert of that line's row fails, as a full disk would make it.
  void fallarAlInsertar(qint32 movimiento) {
    // The engines need different trigger syntax: SQLite aborts with RAISE, MariaDB raises a
    // user-defined error with SIGNAL. The line number is put into the text because a trigger
    // definition takes no bound values. The trigger stays until it is dropped.
    if (motor() == MotorPrueba::SQLite)
      sql(QStringLiteral("CREATE TRIGGER falla_seriales BEFORE INSERT ON RptTemporal_Seriales "
                         "WHEN NEW.idMovimientoInventario = %1 BEGIN SELECT RAISE(ABORT, 'falla'); END")
              .arg(movimiento));
    else
      sql(QStringLiteral("CREATE TRIGGER falla_seriales BEFORE INSERT ON RptTemporal_Seriales FOR EACH ROW BEGIN "
                         "IF NEW.idMovimientoInventario = %1 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = "
                         "'falla'; END IF; END")
              .arg(movimiento));
  }
  // The rows a run for kVenta must give. In the hexadecimal layout A1 becomes 0A1, A2 has no such
  // form and stays as it is, and its caption disappears. The composite reads the same in both
  // because its serials have no hexadecimal form.
  QMap<qint32, QString> esperadas(bool soloHexadecimal = false) const {
    return {{telefono, soloHexadecimal ? QStringLiteral("MARCA: Acme, MODELO: X100, COLOR: ROJO, IMEI: 0A1, IMEI: A2.")
                                       : QStringLiteral("MARCA: Acme, MODELO: X100, COLOR: ROJO, IMEI: A1 (0A1), "
                                                        "IMEI: A2 Capacidad: 64GB.")},
            {sinSeriales, QString()},
            {combo, QStringLiteral("S/N:C1: K1, S/N:C2: K2.")}};
  }

  // Declared before the clsDB objects, so it is destroyed after them.
  EstacionDiaria estacion_;
  MensajesGuionados mensajes;
  clsDB puesto;
  clsDB otroPuesto;
  // Keys of the lines made in SetUp, which serve as the keys of the expected maps.
  qint32 telefono = 0, cable = 0, sinSeriales = 0, combo = 0, otraVenta = 0;
};

TEST_P(SerialesTemporalDB, ASalesSerialLinesGetExactRowsUnderARegisteredId) {
  // Held by pointer so that it can be destroyed halfway through the test, while filas can still
  // look for its rows.
  auto temporal = std::make_unique<clsReporteTemporal>(puesto);
  const QString id = SerialesTemporal(puesto, *temporal, 0).rTemp_MovimientoInventarioSeriales(kVenta);
  ASSERT_EQ(id.size(), 38);
  // One run is registered, although it wrote three rows.
  EXPECT_EQ(temporal->NumeroRegistros(), 1);
  // The line without serials has an empty text, not a NULL one; the cable
  // and the other sale have no row.
  EXPECT_EQ(filas(id), esperadas());
  // Counts the whole table, so rows under another id would show as well.
  EXPECT_EQ(todas(), 3);
  EXPECT_TRUE(mensajes.preguntas().empty());
  // Destroying the object deletes the rows of its run.
  temporal.reset();
  EXPECT_TRUE(filas(id).isEmpty());
}

TEST_P(SerialesTemporalDB, TheHexadecimalLayoutAndASaleWithoutSerials) {
  clsReporteTemporal temporal(puesto);
  // Both runs share one temporal object, and each gets its own id.
  const QString hex = SerialesTemporal(puesto, temporal, 1).rTemp_MovimientoInventarioSeriales(kVenta);
  EXPECT_EQ(filas(hex), esperadas(true));
  // A sale with no serial lines still gets its id, with no rows.
  const QString vacia = SerialesTemporal(puesto, temporal, 0).rTemp_MovimientoInventarioSeriales(999);
  // An empty id is kept for failures, so a sale with nothing to print must still return a full
  // one.
  EXPECT_EQ(vacia.size(), 38);
  EXPECT_TRUE(filas(vacia).isEmpty());
}

TEST_P(SerialesTemporalDB, TwoStationsRunsAreDisjoint) {
  QSqlDatabase otra;
  QString nombre, error;
  // A second connection to the same database, so both stations write to the same table and only
  // the id keeps their rows apart.
  ASSERT_TRUE(estacion_.Conectar(otra, nombre, error)) << error.toStdString();
  otroPuesto.Conexion(otra);
  auto primera = std::make_unique<clsReporteTemporal>(puesto);
  clsReporteTemporal segunda(otroPuesto);
  const QString a = SerialesTemporal(puesto, *primera, 0).rTemp_MovimientoInventarioSeriales(kVenta);
  const QString b = SerialesTemporal(otroPuesto, segunda, 0).rTemp_MovimientoInventarioSeriales(kVenta);
  ASSERT_FALSE(a.isEmpty());
  ASSERT_FALSE(b.isEmpty());
  ASSERT_NE(a, b);
  EXPECT_EQ(filas(a), esperadas());
  EXPECT_EQ(filas(b), esperadas());
  // Ending the first station's run must remove its own rows and leave those of the second.
  primera.reset();
  EXPECT_TRUE(filas(a).isEmpty());
  EXPECT_EQ(filas(b), esperadas());
}

TEST_P(SerialesTemporalDB, QuotesInCodesAreTakenLiterally) {
  // A separate sale, number 15, so that the lines from SetUp do not appear in the result.
  const qint32 m = linea(kVenta + 5, "TE'L", 1, 0);
  // The serial is A'1 followed by one back-slash. At the end of a quoted literal, MariaDB would by
  // default read that back-slash as escaping the closing quote.
  serial(m, "A'1\\", "TE'L");
  clsReporteTemporal temporal(puesto);
  const QString id = SerialesTemporal(puesto, temporal, 0).rTemp_MovimientoInventarioSeriales(kVenta + 5);
  // The label from the department, the item code and the serial all have a quote, and the label
  // and serial keep their back-slashes as well.
  EXPECT_EQ(filas(id), (QMap<qint32, QString>{{m, QStringLiteral("IM'EI\\: A'1\\.")}}));
}

TEST_P(SerialesTemporalDB, AFailedReadOrWriteLeavesNoRowsAndGivesEmpty) {
  const struct {
    const char* nombre;
    // The write case fails on the composite's line, after two rows have gone in, so an empty table
    // shows that those were undone too.
    bool lectura;  // the serials cannot be read; else the third row cannot be written
  } casos[] = {{"read", true}, {"write", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Cleared in each case, so that the count of one message below belongs to this case alone.
    mensajes.limpiar();
    if (c.lectura)
      sql(QStringLiteral("ALTER TABLE InfoSeriales RENAME TO InfoSerialesFuera"));
    else
      fallarAlInsertar(combo);
    clsReporteTemporal temporal(puesto);
    EXPECT_TRUE(SerialesTemporal(puesto, temporal, 0).rTemp_MovimientoInventarioSeriales(kVenta).isEmpty());
    EXPECT_EQ(todas(), 0);
    // The failed run must not leave a transaction open on the station's connection, where later
    // work would end up inside it.
    EXPECT_EQ(puesto.NivelTransaccion(), 0);
    // The database error is told once, after the transaction has ended.
    EXPECT_EQ(mensajes.preguntas().size(), 1u);
    // The fault is undone before the next case, which would otherwise fail for the wrong reason.
    if (c.lectura)
      sql(QStringLiteral("ALTER TABLE InfoSerialesFuera RENAME TO InfoSeriales"));
    else
      sql(QStringLiteral("DROP TRIGGER falla_seriales"));
  }
  // The same sale fills again once the fault is gone.
  clsReporteTemporal temporal(puesto);
  EXPECT_EQ(filas(SerialesTemporal(puesto, temporal, 0).rTemp_MovimientoInventarioSeriales(kVenta)), esperadas());
}

TEST_P(SerialesTemporalDB, TheReportServiceFillsTheSaleDocumentsSerialsInItsLayout) {
  // Any existing value is removed first, so that exactly one row sets the layout. The 1 stored
  // next is why the hexadecimal texts are expected below.
  sql(QStringLiteral("DELETE FROM Valores WHERE idVariable = 'DOCMODOSER'"));
  sql(QStringLiteral("INSERT INTO Valores (idVariable, Tipo, ValorLargo) VALUES ('DOCMODOSER', 0, 1)"));
  EntornoTemporal entorno;
  // Declared before the connector and the services, which work through its address, so it outlives
  // them.
  AplicacionReportesDePrueba app{&puesto};
  auto conector = std::make_shared<ConectorReportesDePrueba>(&app);
  QString id;
  {
    // Until the computed tables are installed the service writes nothing.
    clsZelReportes sinTablas(conector);
    EXPECT_TRUE(sinTablas.rTemp_MovimientoInventarioSeriales(kVenta).isEmpty());
    EXPECT_EQ(todas(), 0);
  }
  auto tablas = std::make_shared<TablasTemporalesZel>();
  // Registered under the interface type, which is how the service finds it. The next service
  // object is created only after this.
  RegistroServicios::Instalar<TablasTemporalesReporte>(tablas);
  {
    // The inner block ends the service's life before the final check, and the rows are compared
    // while it still exists.
    clsZelReportes r(conector);
    id = r.rTemp_MovimientoInventarioSeriales(kVenta);
    ASSERT_EQ(id.size(), 38);
    EXPECT_EQ(filas(id), esperadas(true));
  }
  // The registry outlives the test, so the tables are withdrawn here to keep them out of later
  // tests.
  RegistroServicios::RetirarSiEs<TablasTemporalesReporte>(tablas.get());
  // The service object took the rows with it.
  EXPECT_TRUE(filas(id).isEmpty());
}

TEST_P(SerialesTemporalDB, TheFamilysOtherTablesNumberAndStampTheirRows) {
  // Written through the station, naming their columns, as their fillers do.
  const QString a = clsReporteTemporal::NuevoGUID(), b = clsReporteTemporal::NuevoGUID();
  // Two runs, each with one row in both tables. The inserts leave out idRenglon and Creado, so the
  // tables themselves must fill them.
  for (const QString& id : {a, b}) {
    ASSERT_TRUE(puesto.EjecutarSQLParam(
        QStringLiteral("INSERT INTO RptTemporal_SerialesCategorias (idInstancia, idItem, Serial, CostoEntrada, "
                       "CodigoEntrada, CostoSalida, CodigoSalida, EnMismaCategoria, DiferenciaCosto) "
                       "VALUES (?, 'TEL', 'A1', 100, '7', 120, 'Sal: 12', 1, -20)"),
        nullptr, {id}));
    ASSERT_TRUE(puesto.EjecutarSQLParam(
        QStringLiteral("INSERT INTO RptTemporal_Etiquetas (cpoALICUOTAIMPUESTO, cpoDESCRIPCION, "
                       "cpoPRECIOCONIMPUESTO, cpoDESCUENTOALICUOTA, idInstancia, Renglon) "
                       "VALUES (0.12345678, 'Telefono', 1234.5678, 0.15, ?, 1)"),
        nullptr, {id}));
  }
  QSqlQuery q(db());
  // Two distinct idRenglon values mean each row got its own number, and COUNT(Creado) skips NULLs,
  // so 2 means both rows were stamped. Contador is not named in the insert either and must start
  // at 1.
  ASSERT_TRUE(
      q.exec(QStringLiteral("SELECT COUNT(DISTINCT idRenglon), COUNT(Creado), MIN(CodigoSalida), "
                            "MIN(DiferenciaCosto), MIN(Contador) FROM RptTemporal_SerialesCategorias")));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 2);
  EXPECT_EQ(q.value(1).toInt(), 2);
  EXPECT_EQ(q.value(2).toString(), QStringLiteral("Sal: 12"));
  // Read as text and then converted, so the result does not depend on how each driver returns a
  // decimal.
  EXPECT_EQ(q.value(3).toString().toDouble(), -20.0);
  EXPECT_EQ(q.value(4).toInt(), 1);
  // Both labels were written with Renglon 1, so the distinct numbers can only come from idRenglon.
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(DISTINCT idRenglon), COUNT(Creado) FROM RptTemporal_Etiquetas")));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 2);
  EXPECT_EQ(q.value(1).toInt(), 2);
  // A rate keeps its eight decimals, an amount its four.
  clsRecordset rs;
  ASSERT_TRUE(
      puesto.AbrirRsParam(rs,
                          QStringLiteral("SELECT cpoALICUOTAIMPUESTO, cpoPRECIOCONIMPUESTO, cpoDESCUENTOALICUOTA "
                                         "FROM RptTemporal_Etiquetas WHERE idInstancia = ?"),
                          {a}));
  ASSERT_FALSE(rs.Eof());
  // Compared as text to catch rounding: with four decimals it would read 0.1235.
  EXPECT_EQ(rs.Texto(QStringLiteral("cpoALICUOTAIMPUESTO")).toStdString(), "0.12345678");
  // The amount is built from ten-thousandths: 12345678 / 10000 = 1234.5678.
  EXPECT_EQ(rs.MontoCampo(QStringLiteral("cpoPRECIOCONIMPUESTO")), Monto::desdeDiezmilesimas(12345678));
  // Compared as a number, because the text may carry trailing zeros.
  EXPECT_EQ(rs.Texto(QStringLiteral("cpoDESCUENTOALICUOTA")).toDouble(), 0.15);
}

VELMORA_EN_CADA_MOTOR(SerialesTemporalDB);

}  // namespace
