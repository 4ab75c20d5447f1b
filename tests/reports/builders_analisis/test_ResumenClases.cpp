// Report 5, the daily sales summary, run through builder I with the
// program's branch of its department class section (101) in builder II:
// the summary prepares, and slot 10 holds the classes of the period and
// register the summary chose, with cost and profit only for a user with
// right 336. On each engine (on MariaDB refusing columns outside GROUP BY).
#include "../querybuilder_resumen/PruebaResumen.h"
#include "builders/ConstructorDatosReporte2.h"
#include "builders/RamasReporte2.h"
#include "builders/TablaPruebasReporte2.h"

namespace analisis_prueba {
namespace {

// Seeds sales on two registers over two days, runs the report three times and compares slot 10
// with rows worked out by hand. SetUp first swaps the second-stage builder in registro, then fills
// the tables through venta and linea. Each case then sets the right and the register on the shared
// app, makes a new service, calls Correr and reads the recordset left in the slot. Lines reach a
// class by way of item and department, so a class total tests that chain as well as the filters.
constexpr int kRanuraClases = 10;
const QStringList kColumnas{"cpoCODIGO", "EsDevolucion", "cpoCANT", "cpoNETO", "cpoIMPUESTOS", "cpoTOTALGENERAL"};

class ResumenClases : public resumen_prueba::PruebaResumen {
 protected:
  void SetUp() override {
    PruebaResumen::SetUp();
    // A skip or fatal failure in the base only returns from the base's SetUp, so it has to be
    // checked again before the database is touched.
    if (IsSkipped() || HasFatalFailure()) return;
    // Builder II with the program's branch of 101 in place of the stand-in.
    registro.Vaciar();
    auto ramas2 = std::make_shared<RamasReporte2>();
    const std::shared_ptr<RamaReporte1> rama =
        RamasReporte2::Global().Rama(TablaPruebasReporte2::PruebaDeClave(resumen_prueba::Clave(101)));
    ASSERT_NE(rama, nullptr);
    // The table built here holds 101 alone, but the branch itself comes from the process's own
    // table, so the test runs what the program registers.
    ASSERT_TRUE(ramas2->Registrar({101}, rama));
    registro.Registrar(RegistroConstructoresReporte::Etapa::II,
                       std::make_shared<ConstructorDatosReporte2>(ramas2, &registro));
    alcance.CompaniaCodigo = QStringLiteral("DEF");
    alcance.CompaniaSede = QStringLiteral("DEF");
    alcance.CompaniaInventario = QStringLiteral("DEF");
    if (motor() == MotorPrueba::MariaDB) {
      QSqlQuery q(conexion_);
      // Appending to the session's mode keeps the modes already set and affects this connection
      // only.
      ASSERT_TRUE(q.exec(QStringLiteral("SET SESSION sql_mode = CONCAT(@@SESSION.sql_mode, ',ONLY_FULL_GROUP_BY')")))
          << q.lastError().text().toStdString();
    }

    sql(QStringLiteral("INSERT INTO Cajas (idCaja, Descripcion) VALUES ('C1', 'UNO'), ('C2', 'DOS')"));
    sql(QStringLiteral("INSERT INTO ClasesDepartamentos (idClaseDepartamento, Descripcion) VALUES ('K1', 'UNO'), "
                       "('K2', 'DOS')"));
    sql(QStringLiteral("INSERT INTO Departamentos (idDepartamento, Descripcion, ClaseDepartamento) VALUES ('D1', "
                       "'UNO', 'K1'), ('D2', 'DOS', 'K2')"));
    for (const char* i : {"A1", "A2"})
      sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, idDepartamento) VALUES (?, ?, ?)"),
          {QString::fromLatin1(i), QString::fromLatin1(i), i[1] == '1' ? QStringLiteral("D1") : QStringLiteral("D2")});
    // 301 at C1: two A1; 302 at C2: one A2 and a returned A1; 303 the next day.
    venta(301, "2026-05-04 10:00:00", "C1");
    linea(1, 301, "A1", "2", "200", "16", "60");
    venta(302, "2026-05-04 11:00:00", "C2");
    linea(2, 302, "A2", "1", "50", "8", "20");
    linea(3, 302, "A1", "-1", "-50", "-8", "-30");
    venta(303, "2026-05-05 09:00:00", "C1");
    linea(4, 303, "A1", "5", "500", "0", "0");
  }
  // The register is written on the payment row alone, so a chosen register can narrow the sales
  // only through MovimientoCaja. The payment's amount is a fixed 1, unrelated to the lines, so it
  // cannot account for a class total.
  void venta(int id, const char* fecha, const char* caja) {
    sql(QStringLiteral("INSERT INTO Ventas (idVenta, idCompania, idSedeCompania, Inv, idCliente, idUsuario, "
                       "RealizadoPor, VentaRealizada, CobroAdelantado, Anulado, FechaCreacion, FechaValidacion) "
                       "VALUES (?, 'DEF', 'DEF', 'DEF', 'DEF', 'DEF', 'ANA', 1, 0, 0, ?, ?)"),
        {id, QString::fromLatin1(fecha), QString::fromLatin1(fecha)});
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idFormaDePago, Monto, Fecha, idVenta, "
                       "Anulado, idCompania, idSedeCompania) VALUES (?, 'EFECTIVO', 1, ?, ?, 0, 'DEF', 'DEF')"),
        {QString::fromLatin1(caja), QString::fromLatin1(fecha), id});
  }
  // A return is an ordinary line whose quantity, price, tax and cost are all negative.
  void linea(int id, int venta, const char* item, const char* cant, const char* precio, const char* impuesto,
             const char* costo) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, Inv, Tipo, idVenta, idItem, "
                       "idUnidad, idDeposito, Cant, PrecioTotalNeto, Impuesto, CostoTotalNeto, Valido, Anulado, "
                       "Quitado) VALUES (?, 'DEF', 2, ?, ?, 'DEF', 'DEF', ?, ?, ?, ?, 1, 0, 0)"),
        {id, venta, QString::fromLatin1(item), QString::fromLatin1(cant), QString::fromLatin1(precio),
         QString::fromLatin1(impuesto), QString::fromLatin1(costo)});
  }
};

TEST_P(ResumenClases, ElResumenPreparaSusClasesDelPeriodoYLaCaja) {
  struct Caso {
    const char* que;
    std::optional<QString> caja;  // the register chosen; nothing: closed
    bool costos;
    QStringList filas;  // the classes, then cost and profit when shown
  };
  // Total is net plus tax and profit is net less cost: 200 + 16 = 216 and 200 - 60 = 140; for the
  // returned A1, -50 - 8 = -58 and -50 + 30 = -20. The return keeps a K1 row of its own instead of
  // lowering the sale's 2 units to 1. Sale 303 would add 5 units and 500 to K1 if the period let
  // it in.
  const QList<Caso> casos{
      {"every register, with costs", std::nullopt, true,
       {"K1|0|-1|-50|-8|-58|-30|-20", "K1|1|2|200|16|216|60|140", "K2|1|1|50|8|58|20|30"}},
      {"register C1, with costs", QStringLiteral("C1"), true, {"K1|1|2|200|16|216|60|140"}},
      {"every register, without right 336", std::nullopt, false,
       {"K1|0|-1|-50|-8|-58", "K1|1|2|200|16|216", "K2|1|1|50|8|58"}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.que);
    // The app outlives each pass, so the third case must withdraw the right the first two gave and
    // clear the second's C1.
    app.Conceder(336, k.costos);
    NuevoServicio();
    app.caja = k.caja;
    const auto r = Correr();
    ASSERT_TRUE(r->hecho) << r->c.Motivo.toStdString();
    ASSERT_NE(Ranura(kRanuraClases), nullptr);
    const QStringList columnas = k.costos ? kColumnas + QStringList{"cpoCOSTO", "cpoUTILIDAD"} : kColumnas;
    EXPECT_EQ(Filas(kRanuraClases, columnas), k.filas);
    clsRecordset* rs = Ranura(kRanuraClases)->Datos();
    ASSERT_NE(rs, nullptr);
    // The presence of each field is checked by its index: without the right it must be missing
    // from the recordset, not merely empty.
    EXPECT_EQ(rs->IndiceCampo(QStringLiteral("cpoCOSTO")) >= 0, k.costos);
    EXPECT_EQ(rs->IndiceCampo(QStringLiteral("cpoUTILIDAD")) >= 0, k.costos);
  }
}

VELMORA_EN_CADA_MOTOR(ResumenClases);

}  // namespace
}  // namespace analisis_prueba
