// The serial cost differential of report 53: each serial that left stock in
// the period paired with the latest entry of its cycle that is not after
// the exit (a later entry never pairs), a customer's return counted as an
// entry, written only when the entry's cost is known and differs; the
// codes, documents and categories of both sides. One statement in one
// transaction: a fill that fails leaves none of its rows, and the report
// is told. The rows go with the report object. On each engine.
#include "PruebaDiario.h"
#include "RegistroServicios.h"
#include "computed/TablasTemporalesZel.h"
#include "engine/TablasTemporalesReporte.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/DiferencialCostosSeriales.h"

namespace diario_prueba {
namespace {

class DiferencialCostosSeriales_ : public PruebaDiario {
 protected:
  void SetUp() override {
    PruebaDiario::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    TablasTemporalesZel::Instalar();
    sql("INSERT INTO Items (idItem, Descripcion) VALUES ('TV', 'TELEVISOR'), ('RADIO', 'RADIO')");
    sql("INSERT INTO IngresoMercancia (idIngreso, Categoria, Documento) VALUES (1, 'NUEVO', 'FAC-77'), (2, 'USADO', "
        "'FAC-78'), (3, 'NUEVO', 'FAC-79')");
    sql("INSERT INTO EgresoMercancia (idEgreso, Categoria, Documento) VALUES (7, 'NUEVO', 'SAL-7')");
    for (const char* v : {"20, 'NUEVO'", "21, 'DEVOL'", "22, 'NUEVO'"})
      sql(QStringLiteral("INSERT INTO Ventas (idVenta, Categoria, idCompania, idSedeCompania, idCliente, idUsuario, "
                         "VentaRealizada, FechaCreacion) VALUES (%1, 'DEF', 'DEF', 'DEF', 'DEF', 1, "
                         "'2026-05-01 00:00:00')")
              .arg(QLatin1String(v)));
    // Sale 20's invoice has no prefix; 21's is A-12 (and a later one);
    // 22 has a delivery note only.
    documento(1, 20, 0, 30, "NULL");
    documento(2, 21, 0, 12, "'A-'");
    documento(3, 21, 0, 13, "'B-'");
    documento(4, 22, 1, 5, "NULL");

    // S1: entry at 100, sold at 120: a row.
    linea(101, 0, "2026-05-01 00:00:00", "TV", "1", "100", "S1", "'K1'");
    linea(102, 2, "2026-05-04 10:00:00", "TV", "20", "120", "S1", "'K1'", "1", "150", "10");
    // S2: entry and exit at the same cost: none.
    linea(103, 0, "2026-05-01 00:00:00", "TV", "1", "100", "S2", "'K2'");
    linea(104, 1, "2026-05-04 10:00:00", "TV", "7", "100", "S2", "'K2'");
    // S3: a goods entry, then a customer's return, then a goods exit: the
    // exit pairs with the return.
    linea(105, 0, "2026-04-01 00:00:00", "TV", "2", "80", "S3", "'K3'");
    linea(106, 2, "2026-05-02 00:00:00", "TV", "21", "90", "S3", "'K3'", "-1");
    linea(107, 1, "2026-05-04 00:00:00", "TV", "7", "95", "S3", "'K3'");
    // S4: an entry after the exit never pairs; the one before does.
    linea(108, 0, "2026-05-01 00:00:00", "TV", "1", "100", "S4", "'K4'");
    linea(109, 2, "2026-05-03 08:00:00", "TV", "22", "130", "S4", "'K4'");
    linea(110, 0, "2026-05-05 00:00:00", "TV", "3", "200", "S4", "'K4'");
    // S5: in twice in its cycle: the later entry.
    linea(111, 0, "2026-05-02 00:00:00", "TV", "3", "60", "S5", "'K5'");
    linea(112, 0, "2026-05-01 00:00:00", "TV", "1", "50", "S5", "'K5'");
    linea(113, 1, "2026-05-04 00:00:00", "TV", "7", "70", "S5", "'K5'");
    // S6: an exit without a cycle; S7: an item not serialised; S8: an entry
    // of no cost; S9: an annulled exit; S10: an exit after the period; S11:
    // an exit whose cycle had no entry.
    linea(114, 0, "2026-05-01 00:00:00", "TV", "1", "100", "S6", "'K6'");
    linea(115, 1, "2026-05-04 00:00:00", "TV", "7", "120", "S6", "NULL");
    linea(116, 0, "2026-05-01 00:00:00", "RADIO", "1", "100", "S7", "'K7'", "1", "0", "0", 0);
    linea(117, 1, "2026-05-04 00:00:00", "RADIO", "7", "120", "S7", "'K7'", "1", "0", "0", 0);
    linea(118, 0, "2026-05-01 00:00:00", "TV", "1", "0", "S8", "'K8'");
    linea(119, 1, "2026-05-04 00:00:00", "TV", "7", "120", "S8", "'K8'");
    linea(120, 0, "2026-05-01 00:00:00", "TV", "1", "100", "S9", "'K9'");
    linea(121, 1, "2026-05-04 00:00:00", "TV", "7", "120", "S9", "'K9'", "1", "0", "0", 1, 1);
    linea(122, 0, "2026-05-01 00:00:00", "TV", "1", "100", "S10", "'K10'");
    linea(123, 1, "2026-05-05 00:00:00", "TV", "7", "120", "S10", "'K10'");
    linea(124, 0, "2026-05-01 00:00:00", "TV", "1", "10", "S11", "'K11A'");
    linea(125, 1, "2026-05-04 00:00:00", "TV", "7", "120", "S11", "'K11B'");
    // S12: an entry and a return at the exit's own moment: the one posted
    // before the exit pairs, the one posted after it does not.
    linea(126, 0, "2026-05-04 10:00:00", "TV", "1", "40", "S12", "'K12'");
    linea(127, 1, "2026-05-04 10:00:00", "TV", "7", "45", "S12", "'K12'");
    linea(128, 2, "2026-05-04 10:00:00", "TV", "21", "99", "S12", "'K12'", "-1");
  }
  void documento(int id, int venta, int tipo, int numero, const char* prefijo) {
    sql(QStringLiteral("INSERT INTO Documentos (idFactura, idVenta, Tipo, Numero, PrefijoNumero, Dia, Fecha) VALUES "
                       "(%1, %2, %3, %4, %5, '2026-05-01', '2026-05-01')")
            .arg(id)
            .arg(venta)
            .arg(tipo)
            .arg(numero)
            .arg(QLatin1String(prefijo)));
  }
  // A movement line of kind tipo (0 entry, 1 exit, 2 sale) of document doc
  // with one serial.
  void linea(int id, int tipo, const char* fecha, const char* item, const char* doc, const char* costo,
             const char* serial, const char* ciclo, const char* cant = "1", const char* precio = "0",
             const char* descuento = "0", int requiere = 1, int anulado = 0) {
    const char* columna = tipo == 0 ? "idIngreso" : tipo == 1 ? "idEgreso" : "idVenta";
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, Tipo, Fecha, idItem, %1, "
                       "CostoUnitario, PrecioUnitario, DescuentoUnitario, Cant, RequiereSeriales, Valido, Anulado, "
                       "Quitado) VALUES (%2, %3, '%4', '%5', %6, %7, %8, %9, %10, %11, 1, %12, 0)")
            .arg(QLatin1String(columna))
            .arg(id)
            .arg(tipo)
            .arg(QLatin1String(fecha), QLatin1String(item), QLatin1String(doc), QLatin1String(costo),
                 QLatin1String(precio), QLatin1String(descuento), QLatin1String(cant))
            .arg(requiere)
            .arg(anulado));
    sql(QStringLiteral("INSERT INTO MovimientoInventario_Seriales_A (idMovimientoInventario, Serial, idItemCompuesto, "
                       "CodigoCiclo) VALUES (%1, '%2', '%3', %4)")
            .arg(id)
            .arg(QLatin1String(serial), QLatin1String(item), QLatin1String(ciclo)));
  }
  void TearDown() override {
    RegistroServicios::Retirar<TablasTemporalesReporte>();
    PruebaDiario::TearDown();
  }

  QStringList Pares(const QString& instancia) {
    ConsultaListadoReporte q;
    DiferencialCostosSeriales::ConsultaReporte(instancia, q);
    return Filas(q.SQL(), q.Valores(), columnas);
  }
  int RenglonesDe(const QString& instancia) {
    QSqlQuery q(db());
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM RptTemporal_SerialesCategorias WHERE idInstancia = ?"));
    q.addBindValue(instancia);
    EXPECT_TRUE(q.exec() && q.next()) << q.lastError().text().toStdString();
    return q.value(0).toInt();
  }
  QString Llenar(QString& filtro) {
    return DiferencialCostosSeriales::LlenarDiferencialCostosSeriales(
        Reportes(), QDateTime(QDate(2026, 5, 3), QTime(15, 0)), QDateTime(QDate(2026, 5, 4), QTime(9, 0)),
        QStringLiteral("Período del 03 al 04"), filtro);
  }

  const QStringList columnas{"EnMismaCategoria", "idItem",        "cpoDESCRIPCIONITEM", "Serial",       "FechaEntrada",
                             "CategoriaEntrada", "CodigoEntrada", "DocumentoEntrada",   "CostoEntrada", "FechaSalida",
                             "CategoriaSalida",  "CodigoSalida",  "DocumentoSalida",    "CostoSalida",  "PVPSalida",
                             "DiferenciaCosto",  "Contador"};
};

TEST_P(DiferencialCostosSeriales_, CadaSalidaConLaUltimaEntradaNoPosterior) {
  QString filtro = QStringLiteral("lo anterior");
  const QString id = Llenar(filtro);
  ASSERT_FALSE(id.isEmpty());
  EXPECT_EQ(filtro, QStringLiteral("Período del 03 al 04\r\n"));
  const QString tv = QStringLiteral("TV|TELEVISOR|");
  EXPECT_EQ(Pares(id),
            (QStringList{
                // Same categories first, by item and serial.
                "1|" + tv + "S1|2026-05-01 00:00|NUEVO|1|FAC-77|100|2026-05-04 10:00|NUEVO|20|00030|120|140|-20|1",
                "1|" + tv + "S12|2026-05-04 10:00|NUEVO|1|FAC-77|40|2026-05-04 10:00|NUEVO|Sal: 7||45|0|-5|1",
                "1|" + tv + "S4|2026-05-01 00:00|NUEVO|1|FAC-77|100|2026-05-03 08:00|NUEVO|22||130|0|-30|1",
                "1|" + tv + "S5|2026-05-02 00:00|NUEVO|3|FAC-79|60|2026-05-04 00:00|NUEVO|Sal: 7||70|0|-10|1",
                // The return's sale and its first invoice.
                "0|" + tv + "S3|2026-05-02 00:00|DEVOL|21|A-00012|90|2026-05-04 00:00|NUEVO|Sal: 7||95|0|-5|1",
            }));
  // A hostile instance id is only a value.
  EXPECT_TRUE(Pares(id + QStringLiteral("' OR '1'='1")).isEmpty());
}

TEST_P(DiferencialCostosSeriales_, CadaCorridaTieneSusRenglonesQueSeVanConElObjeto) {
  QString f1, f2;
  const QString a = Llenar(f1);
  const QString b = Llenar(f2);
  ASSERT_FALSE(a.isEmpty());
  ASSERT_FALSE(b.isEmpty());
  EXPECT_NE(a, b);
  EXPECT_EQ(RenglonesDe(a), 5);
  EXPECT_EQ(RenglonesDe(b), 5);
  // An empty period writes nothing and still has its id.
  QString f3;
  const QString c = DiferencialCostosSeriales::LlenarDiferencialCostosSeriales(
      Reportes(), QDateTime(QDate(2026, 6, 1), QTime(0, 0)), QDateTime(QDate(2026, 6, 1), QTime(0, 0)),
      QStringLiteral("Junio"), f3);
  EXPECT_FALSE(c.isEmpty());
  EXPECT_EQ(RenglonesDe(c), 0);
  SoltarReportes();
  EXPECT_EQ(RenglonesDe(a), 0);
  EXPECT_EQ(RenglonesDe(b), 0);
}

// A row that cannot be written takes its run's other rows with it: the
// report gets no id and does not print an empty list.
TEST_P(DiferencialCostosSeriales_, UnRenglonQueFallaNoDejaNingunoDeSuCorrida) {
  if (motor() == MotorPrueba::MariaDB)
    sql("CREATE TRIGGER falla_diferencial BEFORE INSERT ON RptTemporal_SerialesCategorias FOR EACH ROW BEGIN IF "
        "NEW.Serial = 'S4' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falla'; END IF; END");
  else
    sql("CREATE TRIGGER falla_diferencial BEFORE INSERT ON RptTemporal_SerialesCategorias WHEN NEW.Serial = 'S4' "
        "BEGIN SELECT RAISE(ABORT, 'falla'); END");
  const qint64 mostrados = db_.ErroresMostrados();
  QString filtro;
  EXPECT_TRUE(Llenar(filtro).isEmpty());
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM RptTemporal_SerialesCategorias")) && q.next());
  EXPECT_EQ(q.value(0).toInt(), 0);
  EXPECT_GT(db_.ErroresMostrados(), mostrados) << "the database error is shown";
  EXPECT_EQ(filtro, QStringLiteral("Período del 03 al 04\r\n"));
}

VELMORA_EN_CADA_MOTOR(DiferencialCostosSeriales_);

}  // namespace
}  // namespace diario_prueba
