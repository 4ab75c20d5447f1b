// The subscriber lines of the subscriber program on each engine: what a
// sales window offers of a subscriber's unsold lines, and after a
// validation the lines a sale sold marked with it, those a return took
// back released, and nothing touched of other customers or sheets.
#include <gtest/gtest.h>

#include <QComboBox>

#include "PruebaItems.h"
#include "abonados/AbonadosVenta.h"
#include "abonados/ServiciosValidacionVentaAbonados.h"
#include "abonados/ui/CajaSerialesAbonado.h"

namespace {

class Abonados : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    const QString texto = QStringLiteral("VARCHAR(40)");
    // The subscriber program's table, with the columns the sales use.
    // This shape of the shared subscriber table stands in for the shipped one.
    sql(QStringLiteral("DROP TABLE IF EXISTS Abonados"));
    sql(QStringLiteral("CREATE TABLE Abonados (idLinea INT NOT NULL PRIMARY KEY, idAbonado VARCHAR(20), "
                       "idPlanilla INT, SerialEquipoDec %1, SerialEquipoHex %1, SerialEquipoViejoDec %1, "
                       "CodigosSim %1, FechaAdquisicionLinea DATETIME, RequiereFacturacion %2 NOT NULL, "
                       "velCodigoVenta INT)")
            .arg(texto, motor() == MotorPrueba::SQLite ? QStringLiteral("INTEGER") : QStringLiteral("BIT")));
    departamento(QStringLiteral("D1"));
    item(QStringLiteral("TEL"));
    for (const char* c : {"C1", "C2"})
      sql(QStringLiteral("INSERT INTO Clientes (idCliente) VALUES ('%1')").arg(QLatin1String(c)));
  }

  // The serial tables come with the shipped scripts.
  void serialesDisponibles() {
    ASSERT_TRUE(db_.ExisteTabla(QStringLiteral("MovimientoInventario_Seriales_A")));
    ASSERT_TRUE(db_.ExisteTabla(QStringLiteral("InfoSeriales")));
  }
  // A sale (or a return) of the customer with one movement line per serial.
  // The mark of a return linked by a typed number belongs to the returns;
  // the tests that need it give the sales table that column.
  // The schema keeps whether a return's affected sale was typed.
  void marcaTecleada() { conMarca_ = true; }
  void venta(qint32 id, const char* cliente, bool realizada, bool anulada, const QStringList& seriales,
             const QVariant& afectada = {}, const QVariant& noEnDB = {}) {
    sql(QStringLiteral("INSERT INTO Ventas (idVenta, idCliente, VentaRealizada, Anulado, idVentaAfectada%1) "
                       "VALUES (%2, '%3', %4, %5, %6%7)")
            .arg(conMarca_ ? QStringLiteral(", VentaAfectadaNoEnDB") : QString())
            .arg(id)
            .arg(QLatin1String(cliente))
            .arg(realizada ? 1 : 0)
            .arg(anulada ? 1 : 0)
            .arg(afectada.isNull() ? QStringLiteral("NULL") : afectada.toString(),
                 !conMarca_ ? QString() : noEnDB.isNull() ? QStringLiteral(", NULL") : QStringLiteral(", ") + noEnDB.toString()));
    for (const QString& s : seriales) {
      sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idVenta, idItem) VALUES (%1, 'TEL')").arg(id));
      const qint32 mov = valor(QStringLiteral("SELECT MAX(idMovimientoInventario) FROM MovimientoInventario_A")).toInt();
      sql(QStringLiteral("INSERT INTO MovimientoInventario_Seriales_A (idMovimientoInventario, Serial, "
                         "idItemCompuesto) VALUES (%1, '%2', 'TEL')")
              .arg(mov)
              .arg(s));
    }
  }
  void linea(qint32 id, const char* abonado, qint32 planilla, const char* dec, const char* hex, const char* viejo,
             const char* sim, const char* fecha, bool facturar = true, const QVariant& vendida = {}) {
    const auto t = [](const char* s) { return s ? QStringLiteral("'%1'").arg(QLatin1String(s)) : QStringLiteral("NULL"); };
    sql(QStringLiteral("INSERT INTO Abonados VALUES (%1, '%2', %3, %4, %5, %6, %7, '%8', %9, %10)")
            .arg(id)
            .arg(QLatin1String(abonado))
            .arg(planilla)
            .arg(t(dec), t(hex), t(viejo), t(sim), QLatin1String(fecha), facturar ? QStringLiteral("1") : QStringLiteral("0"),
                 vendida.isNull() ? QStringLiteral("NULL") : vendida.toString()));
  }
  // Each line's sale, in line order ("-" while unsold).
  QString vendidas() {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT velCodigoVenta FROM Abonados ORDER BY idLinea")));
    QStringList v;
    while (q.next()) v << (q.value(0).isNull() ? QStringLiteral("-") : q.value(0).toString());
    return v.join(QLatin1Char(' '));
  }
  bool conMarca_ = false;
};

TEST_P(Abonados, SeOfrecenLasLineasSinVenderDeLaMasAntigua) {
  linea(1, "C1", 10, "111", "AAA", nullptr, "SIM1", "2026-03-01");
  linea(2, "C1", 10, "  ", "BBB", nullptr, "SIM2", "2026-01-15");  // blank decimal: the hex one
  linea(3, "C1", 11, nullptr, nullptr, nullptr, "SIM3", "2026-02-10");
  linea(4, "C1", 11, nullptr, nullptr, nullptr, nullptr, "2025-12-01");  // nothing to offer
  linea(5, "C1", 10, "555", nullptr, nullptr, nullptr, "2025-01-01", true, 900);  // sold
  linea(6, "C2", 12, "666", nullptr, nullptr, nullptr, "2025-01-01", true, 901);  // a sheet all sold
  AbonadosVenta a(&db_);
  EXPECT_EQ(a.SerialesAbonado(QStringLiteral("C1"), 0), (QStringList{"BBB", "SIM3", "111"}));
  EXPECT_EQ(a.SerialesAbonado(QStringLiteral("C1"), 10), (QStringList{"BBB", "111"}));
  EXPECT_TRUE(a.SerialesAbonado(QStringLiteral("C2"), 12).isEmpty());
  EXPECT_TRUE(a.SerialesAbonado(QStringLiteral("C2"), 0).isEmpty());

  // The entry box: emptied, filled, its first entry selected; left empty
  // without an error when nothing is offered.
  QComboBox caja;
  caja.addItem(QStringLiteral("viejo"));
  CajaSerialesAbonado::LlenarSerialesAbonado(a, QStringLiteral("C1"), caja, 0);
  ASSERT_EQ(caja.count(), 3);
  EXPECT_EQ(caja.currentText(), QStringLiteral("BBB"));
  CajaSerialesAbonado::LlenarSerialesAbonado(a, QStringLiteral("C2"), caja, 12);
  EXPECT_EQ(caja.count(), 0);
  EXPECT_EQ(caja.currentIndex(), -1);
}

TEST_P(Abonados, UnaVentaMarcaLasLineasQueVendio) {
  serialesDisponibles();
  linea(1, "C1", 10, "111", nullptr, nullptr, nullptr, "2026-01-01");        // sold by serial
  linea(2, "C1", 10, nullptr, nullptr, "222", nullptr, "2026-01-01");        // by the previous serial
  linea(3, "C1", 11, nullptr, nullptr, nullptr, "SIM3", "2026-01-01");       // by SIM code
  linea(4, "C2", 12, "444", nullptr, nullptr, nullptr, "2026-01-01");        // another customer's serial
  linea(5, "C1", 13, "555", nullptr, nullptr, nullptr, "2026-01-01", true, 77);  // sold before
  linea(6, "C1", 14, "999", nullptr, nullptr, nullptr, "2026-01-01");        // not in this sale
  venta(100, "C1", true, false, {"111", "222", "SIM3", "444", "555"});
  AbonadosVenta a(&db_);
  EXPECT_TRUE(a.ActualizarAbonadosVenta(100, false, 0));
  EXPECT_EQ(vendidas(), QStringLiteral("100 100 100 - 77 -"));

  // Neither an open sale nor an annulled one links a serial.
  sql(QStringLiteral("UPDATE Abonados SET velCodigoVenta = NULL WHERE idLinea <> 5"));
  venta(101, "C1", false, false, {"111"});
  venta(102, "C1", true, true, {"222"});
  EXPECT_TRUE(a.ActualizarAbonadosVenta(101, false, 0));
  EXPECT_TRUE(a.ActualizarAbonadosVenta(102, false, 0));
  EXPECT_EQ(vendidas(), QStringLiteral("- - - - 77 -"));
}

TEST_P(Abonados, UnaVentaConPlanillaMarcaTodaLaPlanillaPorFacturar) {
  linea(1, "C1", 10, "111", nullptr, nullptr, nullptr, "2026-01-01");
  linea(2, "C2", 10, "222", nullptr, nullptr, nullptr, "2026-01-01");         // whatever its subscriber
  linea(3, "C1", 10, "333", nullptr, nullptr, nullptr, "2026-01-01", false);  // not to be invoiced
  linea(4, "C1", 10, "444", nullptr, nullptr, nullptr, "2026-01-01", true, 5);
  linea(5, "C1", 11, "555", nullptr, nullptr, nullptr, "2026-01-01");  // another sheet
  venta(100, "C1", true, false, {});
  // Without the serials area the sheet still links; nothing fails.
  EXPECT_TRUE(AbonadosVenta(&db_).ActualizarAbonadosVenta(100, false, 10));
  EXPECT_EQ(vendidas(), QStringLiteral("100 100 - 5 -"));
}

TEST_P(Abonados, UnaDevolucionLiberaLoQueVendioSuVentaAfectada) {
  serialesDisponibles();
  marcaTecleada();
  linea(1, "C1", 10, "111", nullptr, nullptr, nullptr, "2026-01-01", true, 50);
  linea(2, "C1", 10, "222", nullptr, nullptr, nullptr, "2026-01-01", true, 50);
  linea(3, "C1", 10, "333", nullptr, nullptr, nullptr, "2026-01-01", false, 50);  // not to be invoiced
  linea(4, "C1", 10, "444", nullptr, nullptr, nullptr, "2026-01-01", true, 51);   // another sale's
  venta(50, "C1", true, false, {});
  venta(51, "C1", true, false, {});
  sql(QStringLiteral("INSERT INTO InfoSeriales (Serial, Formato) VALUES ('111', 0), ('222', 1), ('999', 0)"));
  // A return linked by a typed number releases nothing.
  venta(200, "C1", true, false, {}, 50, 1);
  AbonadosVenta a(&db_);
  EXPECT_TRUE(a.ActualizarAbonadosVenta(200, true, 0));
  EXPECT_EQ(vendidas(), QStringLiteral("50 50 50 51"));
  // One linked by choosing its sale carries False: it names a sale of this
  // database and releases what that sale sold.
  venta(201, "C1", true, false, {}, 50, 0);
  EXPECT_TRUE(a.ActualizarAbonadosVenta(201, true, 0));
  EXPECT_EQ(vendidas(), QStringLiteral("- - 50 51"));

  venta(202, "C1", true, false, {"111"}, 50);
  EXPECT_TRUE(a.ActualizarAbonadosVenta(202, true, 0));
  EXPECT_EQ(vendidas(), QStringLiteral("- - 50 51"));
  // Only the returned serial's information of format 0 is forgotten.
  EXPECT_EQ(cuantos(QStringLiteral("InfoSeriales WHERE Serial = '111' AND Formato = 0")), 0);
  EXPECT_EQ(cuantos(QStringLiteral("InfoSeriales")), 2);
}

TEST_P(Abonados, SinLaMarcaDeNumeroTecleadoLaDevolucionLibera) {
  linea(1, "C1", 10, "111", nullptr, nullptr, nullptr, "2026-01-01", true, 50);
  venta(50, "C1", true, false, {});
  venta(202, "C1", true, false, {}, 50);
  venta(203, "C1", true, false, {});  // a return of no sale releases nothing
  linea(2, "C1", 10, "222", nullptr, nullptr, nullptr, "2026-01-01", true, 51);
  AbonadosVenta a(&db_);
  EXPECT_TRUE(a.ActualizarAbonadosVenta(203, true, 0));
  EXPECT_EQ(vendidas(), QStringLiteral("50 51"));
  EXPECT_TRUE(a.ActualizarAbonadosVenta(202, true, 0));
  EXPECT_EQ(vendidas(), QStringLiteral("- 51"));
}

TEST_P(Abonados, SinElProgramaDeAbonadosNoHayNadaQueHacer) {
  sql(QStringLiteral("DROP TABLE Abonados"));
  venta(100, "C1", true, false, {});
  AbonadosVenta a(&db_);
  mensajes_.limpiar();
  EXPECT_TRUE(a.SerialesAbonado(QStringLiteral("C1"), 0).isEmpty());
  EXPECT_TRUE(a.ActualizarAbonadosVenta(100, false, 10));
  EXPECT_TRUE(a.ActualizarAbonadosVenta(100, true, 0));
  EXPECT_TRUE(mensajes_.preguntas().empty()) << "an error was shown";

  // The validation's services mark through it and leave the rest to
  // those installed before.
  struct Anteriores : ServiciosValidacionVenta {
    int llamadas = 0;
    bool ActualizarAbonadosVenta(qint32, bool, qint32) override { return ++llamadas, false; }
    std::optional<bool> EstadoCaja() override { return ++llamadas, true; }
  };
  auto anteriores = std::make_shared<Anteriores>();
  ServiciosValidacionVentaAbonados s(anteriores, &db_);
  EXPECT_TRUE(s.ActualizarAbonadosVenta(100, false, 10));
  EXPECT_EQ(s.EstadoCaja(), std::optional<bool>(true));
  EXPECT_EQ(anteriores->llamadas, 1);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(Abonados);
