// The liquor book (131): the month's fiscal purchases of liquor, one row
// per purchase and kind, in the order of entry, on both engines.
#include <gtest/gtest.h>

#include <QDate>

#include "PruebaClinica.h"
#include "builders/RamaLibroLicores.h"

namespace clinica_prueba {
namespace {

// The kind of liquor, as the design names its column.
const QString kClase = QStringLiteral("cpoClaseLicor");
// Column order of the rows Fila writes; the two must change together.
const QStringList kColumnas{"cpoidCompra",         "cpoNumeroDocumento", "cpoFechaIngreso",   "cpoProveedorRIF",
                            "cpoLicoresProcedencia", kClase,             "ProduccionNacional", "cpoGrados",
                            "cpoLitrosNacional",   "cpoLitrosImportado", "cpoTotalLitros",    "cpoEncabezado1",
                            "cpoEncabezado2"};

// Text expected for the DEF branch: the company name comes from the scope set in
// CompaniaPredeterminada and L-77 from the branch's licence data in Datos.
const QString kEnc1 = QStringLiteral("ESTABLECIMIENTO DE EXPENDIO DE BEBIDAS ALCOHÓLICAS DE LA FIRMA MI EMPRESA, "
                                     "REGISTRO No. L-77");
const QString kEnc2 = QStringLiteral("ADSCRITO A LA ADMINISTRACIÓN DE HACIENDA REGION CAPITAL");

// Builds a station that sells liquor, one month of purchases and a scripted month dialog. Tests
// take a run from Corrida, pass it to Preparar and compare its rows with those of Fila.
class LibroLicores : public PruebaClinica {
 protected:
  // The legal classes and the licence data are kept by installations that
  // sell liquor: made here, before the station opens.
  void DatosPrevios() override {
    // The report depends on this table: SinLasClasesDeLicoresNoEstaDisponible drops it and expects
    // the report to be refused.
    sql("CREATE TABLE TablaIALClasificacion (idValor INT PRIMARY KEY, Descripcion VARCHAR(50), ProduccionNacional "
        "SMALLINT)");
    sql("ALTER TABLE CompaniasSede ADD LicoresRegistroExpendio VARCHAR(50) NULL");
    sql("ALTER TABLE CompaniasSede ADD LicoresRegionHacienda VARCHAR(50) NULL");
  }
  void CompaniaPredeterminada() override {
    // The base goes first, so that the name set next is the one that stays. Both the scoped and
    // the unscoped headings print it.
    PruebaClinica::CompaniaPredeterminada();
    alcance.CompaniaNombre = QStringLiteral("MI EMPRESA");
  }
  void SetUp() override {
    PruebaClinica::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Datos();
    AgrupacionEstricta();
    // An ASSERT that fails inside AgrupacionEstricta returns from that function only, so SetUp has
    // to look for it.
    if (HasFatalFailure()) return;
    // What the dialog answers when it accepts. The descriptor comes back in capitals inside the
    // report's description, "DEL MES DE MARZO DE 2026".
    dialogos.desde = QDate(2026, 3, 1);
    dialogos.hasta = QDate(2026, 3, 31);
    dialogos.descriptor = QStringLiteral("Marzo de 2026");
  }

  // The register groups: on MariaDB its station's session groups as
  // strictly as ONLY_FULL_GROUP_BY makes it.
  void AgrupacionEstricta() {
    // The mode does not exist on other engines, so there is nothing to set there.
    if (motor() != MotorPrueba::MariaDB) return;
    // A session mode holds for the connection that sets it, so it must be this one and not a new
    // one.
    QSqlQuery q(conexion_);
    // Appended to the modes already in force, since a plain assignment would drop them. With it,
    // the server refuses a query that selects a column neither grouped nor aggregated.
    ASSERT_TRUE(q.exec(QStringLiteral("SET SESSION sql_mode = CONCAT(@@SESSION.sql_mode, ',ONLY_FULL_GROUP_BY')")))
        << q.lastError().text().toStdString();
    // Read back to prove the mode took hold; otherwise the tests would pass without checking the
    // grouping.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT @@SESSION.sql_mode")) && q.next());
    ASSERT_TRUE(q.value(0).toString().contains(QLatin1String("ONLY_FULL_GROUP_BY")));
  }

  // One purchase: its entry and invoice days, fiscal or not, its company.
  void Compra(int id, const char* creada, const char* factura, bool fiscal = true, const char* compania = "DEF") {
    // The id fills %1 twice, so purchase 10 has document F-10, and the company code serves as the
    // branch code too. The entry day, not the invoice day, decides the month.
    sql(QStringLiteral("INSERT INTO Compras (idCompra, Fiscal, idCompania, idSedeCompania, Inv, idProveedor, "
                       "FechaCreacion, FechaFactura, Documento) VALUES (%1, %2, '%3', '%3', 'DEF', 'P1', '%4', '%5', "
                       "'F-%1')")
            .arg(id)
            .arg(fiscal ? 1 : 0)
            .arg(QLatin1String(compania), QLatin1String(creada), QLatin1String(factura)));
  }
  // One entry of goods of a purchase (tipo: the purchase's line kind).
  void Ingreso(int compra, int ingreso, int tipo = 0) {
    // Amounts are zero because the book adds up litres, not money.
    sql(QStringLiteral("INSERT INTO IngresoMercancia (idIngreso, Inv, SubTotal, CargosImponibles, CargosNoImponibles, "
                       "OtroDescuento, Impuestos, GranTotal, FactorDeCambioUtilizado) VALUES (%1, 'DEF', 0, 0, 0, 0, "
                       "0, 0, 1)")
            .arg(ingreso));
    // Ties the purchase to the entry of goods: idMovimiento here holds the idIngreso inserted
    // above.
    sql(QStringLiteral("INSERT INTO ComprasInventario (idCompra, idMovimiento, Tipo) VALUES (%1, %2, %3)")
            .arg(compra)
            .arg(ingreso)
            .arg(tipo));
  }
  void Movimiento(int id, int ingreso, const char* item, const char* unidad, const char* cant, bool valido = true,
                  bool anulado = false) {
    // cant is pasted unquoted as a number, in the unit given, so "2" with CAJA means two boxes.
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, Inv, Tipo, idItem, idUnidad, "
                       "idIngreso, Cant, Valido, Anulado) VALUES (%1, 'DEF', 0, '%2', '%3', %4, %5, %6, %7)")
            .arg(id)
            .arg(QLatin1String(item), QLatin1String(unidad))
            .arg(ingreso)
            .arg(QLatin1String(cant))
            .arg(valido ? 1 : 0)
            .arg(anulado ? 1 : 0));
  }

  // Rum (national, 40°) in 0.75 l bottles sold also by the box of 12, and
  // in 1 l bottles; whisky (imported, 43°) in 0.75 l bottles; sweets (no
  // liquor) and a liquor department without a legal class. Every unit is
  // kept in both inventories.
  void Datos() {
    // The second inventory and company must exist before the rows below refer to them. An UPDATE
    // of a missing OTRA would change nothing and raise no error.
    Inventarios();
    OtraCompania();
    sql("UPDATE CompaniasSede SET LicoresRegistroExpendio = 'L-77', LicoresRegionHacienda = 'CAPITAL' WHERE "
        "idCompania = 'DEF'");
    // A licence different from DEF's, so that the unscoped run shows whether each heading takes
    // the data of its own purchase's branch.
    sql("UPDATE CompaniasSede SET LicoresRegistroExpendio = 'L-99', LicoresRegionHacienda = 'ANDES' WHERE "
        "idCompania = 'OTRA'");
    // The flag chooses the litres column: class 1 fills the national one and class 2 the imported
    // one, leaving the other NULL.
    sql("INSERT INTO TablaIALClasificacion VALUES (1, 'NACIONAL', 1), (2, 'IMPORTADO', 0)");
    // CHU has a valid class but is not marked as liquor, and SIN is marked but its class 9 is not
    // in the table. Each is left out for one reason alone.
    sql("INSERT INTO Departamentos (idDepartamento, Descripcion, SonLicores, LicoresClasificacion) VALUES ('RON', "
        "'RON', 1, 1), ('WHI', 'WHISKY', 1, 2), ('CHU', 'CHUCHERIAS', 0, 1), ('SIN', 'SIN CLASE', 1, 9)");
    sql("INSERT INTO Unidades (idUnidad, Descripcion) VALUES ('CAJA', 'Caja')");
    Item(QStringLiteral("RON1"), QStringLiteral("idDepartamento, GradoAlcoholico, Contenido"),
         QStringLiteral("'RON', 40, 0.75"));
    Item(QStringLiteral("RON2"), QStringLiteral("idDepartamento, GradoAlcoholico, Contenido"),
         QStringLiteral("'RON', 40, 1"));
    Item(QStringLiteral("WHI1"), QStringLiteral("idDepartamento, GradoAlcoholico, Contenido"),
         QStringLiteral("'WHI', 43, 0.75"));
    Item(QStringLiteral("CHU1"), QStringLiteral("idDepartamento, Contenido"), QStringLiteral("'CHU', 1"));
    Item(QStringLiteral("SIN1"), QStringLiteral("idDepartamento, Contenido"), QStringLiteral("'SIN', 1"));
    // A box holds 12 bottles, so one box of RON1 is 12 x 0.75 = 9 litres.
    sql("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal, Multiplicador) VALUES ('RON1', 'CAJA', 0, 12)");
    for (const char* inv : {"DEF", "INV2"}) {
      for (const char* item : {"RON1", "RON2", "WHI1", "CHU1", "SIN1"}) Costo(inv, item, "1");
      sql(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad, CostoActual) VALUES ('%1', 'RON1', "
                         "'CAJA', 1)")
              .arg(QLatin1String(inv)));
    }
    sql("INSERT INTO Proveedores (idProveedor, Descripcion, RIF, LicoresProcedencia) VALUES ('P1', 'LICORERA', "
        "'J-7', 'ARAGUA')");

    // Purchase 10, entered on the 10th (invoiced in February): two boxes
    // and three litre bottles of rum, four bottles of whisky, sweets, a
    // line without a class, an annulled and an invalid movement.
    Compra(10, "2026-03-10 09:00:00", "2026-02-25 00:00:00");
    Ingreso(10, 100);
    // 2 boxes x 12 x 0.75 l = 18 litres, which with the 3 litres of RON2 make the 21 of the
    // purchase's single rum row.
    Movimiento(1, 100, "RON1", "CAJA", "2");
    Movimiento(2, 100, "RON2", "DEF", "3");
    // 4 x 0.75 l = 3 litres, in a row of its own because the kind differs.
    Movimiento(3, 100, "WHI1", "DEF", "4");
    Movimiento(4, 100, "CHU1", "DEF", "5");
    Movimiento(5, 100, "SIN1", "DEF", "6");
    // The quantities of the annulled and the invalid movement are large on purpose of being seen:
    // counting them would turn 21 litres into 121 or 221.
    Movimiento(6, 100, "RON2", "DEF", "100", true, true);
    Movimiento(7, 100, "RON2", "DEF", "200", false, false);
    // Purchases 12 and 8 entered at the same moment of the 5th.
    Compra(12, "2026-03-05 09:00:00", "2026-03-05 00:00:00");
    Ingreso(12, 120);
    Movimiento(8, 120, "RON2", "DEF", "1");
    // Inserted after purchase 12 but expected before it, so at equal entry times the lower
    // purchase id goes first.
    Compra(8, "2026-03-05 09:00:00", "2026-03-04 00:00:00");
    Ingreso(8, 80);
    Movimiento(9, 80, "WHI1", "DEF", "2");
    // Entered on the last evening of the month.
    Compra(13, "2026-03-31 18:00:00", "2026-03-31 00:00:00");
    // The dialog's last day is a date without a time. This purchase at 18:00 is lost if the period
    // ends at that day's midnight.
    Ingreso(13, 130);
    Movimiento(10, 130, "RON2", "DEF", "2");
    // Not counted: not fiscal, entered in April, entered in February, and
    // an entry of another kind of line.
    Compra(14, "2026-03-12 09:00:00", "2026-03-12 00:00:00", false);
    // Purchases 14 to 17 bring 9 litres each, a figure found in no expected row, so one that slips
    // in is easy to spot.
    Ingreso(14, 140);
    Movimiento(11, 140, "RON2", "DEF", "9");
    // Entered on the first moment of April and invoiced in March: it falls out by the entry day,
    // and the limit itself is not included.
    Compra(15, "2026-04-01 00:00:00", "2026-03-30 00:00:00");
    Ingreso(15, 150);
    Movimiento(12, 150, "RON2", "DEF", "9");
    // The opposite case, entered a minute before March and invoiced in it.
    Compra(16, "2026-02-28 23:59:00", "2026-03-01 00:00:00");
    Ingreso(16, 160);
    Movimiento(13, 160, "RON2", "DEF", "9");
    Compra(17, "2026-03-11 09:00:00", "2026-03-11 00:00:00");
    // Everything else about this purchase qualifies; its line kind 1 alone keeps it out.
    Ingreso(17, 170, 1);
    Movimiento(14, 170, "RON2", "DEF", "9");
    // Another company's purchase.
    Compra(18, "2026-03-15 09:00:00", "2026-03-15 00:00:00", true, "OTRA");
    // Appears just in the unscoped run, dated between purchases 10 and 13 to show that companies
    // are ordered together.
    Ingreso(18, 180);
    Movimiento(15, 180, "RON2", "DEF", "7");
  }

  std::unique_ptr<ContextoCorridaReporte> Corrida(qint32 modo, bool sinAlcance = false) {
    return Contexto(RamaLibroLicores::kLibroLicores, modo, sinAlcance);
  }

  static QString Fila(int compra, const char* ingreso, const char* clase, int nacional, const char* grados,
                      const char* litrosNac, const char* litrosImp, const char* total, const QString& enc1 = kEnc1,
                      const QString& enc2 = kEnc2) {
    // Supplier tax id and origin are fixed, since every purchase comes from P1. Litres are passed
    // as text so that "NULL" can be expected.
    return QStringLiteral("%1|F-%1|%2|J-7|ARAGUA|%3|%4|%5|%6|%7|%8|")
               .arg(compra)
               .arg(QLatin1String(ingreso), QLatin1String(clase))
               .arg(nacional)
               .arg(QLatin1String(grados), QLatin1String(litrosNac), QLatin1String(litrosImp),
                    QLatin1String(total)) +
           enc1 + QLatin1Char('|') + enc2;
  }
};

// Rows go by entry time, then purchase, then kind: 8 and 12 share the moment of the 5th, and
// within purchase 10 RON comes before WHISKY.
TEST_P(LibroLicores, ElMesPorFechaDeIngresoYCompra) {
  const QStringList delMes{
      Fila(8, "2026-03-05 09:00", "WHISKY", 0, "43", "NULL", "1.5", "1.5"),
      Fila(12, "2026-03-05 09:00", "RON", 1, "40", "1", "NULL", "1"),
      // 2 boxes of 12 bottles of 0.75 l and 3 bottles of 1 l.
      Fila(10, "2026-03-10 09:00", "RON", 1, "40", "21", "NULL", "21"),
      Fila(10, "2026-03-10 09:00", "WHISKY", 0, "43", "NULL", "3", "3"),
  };
  // The heading names the company chosen for the reports, with the
  // licence of the purchase's branch.
  const QString otra = Fila(18, "2026-03-15 09:00", "RON", 1, "40", "7", "NULL", "7",
                            QStringLiteral("ESTABLECIMIENTO DE EXPENDIO DE BEBIDAS ALCOHÓLICAS DE LA FIRMA MI EMPRESA, "
                                           "REGISTRO No. L-99"),
                            QStringLiteral("ADSCRITO A LA ADMINISTRACIÓN DE HACIENDA REGION ANDES"));
  // Kept apart from delMes because the unscoped case puts the other company's purchase of the 15th
  // before it.
  const QString ultimo = Fila(13, "2026-03-31 18:00", "RON", 1, "40", "2", "NULL", "2");
  const struct {
    const char* que;
    bool sinAlcance;
    QStringList filas;
  } casos[] = {
      {"the company's purchases", false, delMes + QStringList{ultimo}},
      {"no company scope: every company's, in one order", true, delMes + QStringList{otra, ultimo}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.que);
    // Clears the codes but leaves the company name, which the heading still prints. The scope is
    // not set again, so this case has to be the last one.
    if (k.sinAlcance) {
      alcance.CompaniaCodigo.clear();
      alcance.CompaniaSede.clear();
      alcance.CompaniaInventario.clear();
    }
    for (qint32 modo : {1, 0}) {
      SCOPED_TRACE(modo);
      dialogos.campos.clear();
      dialogos.mensuales.clear();
      const auto diseno = NuevoDiseno(QStringLiteral("arpt1FiscalLibroLicores"));
      auto c = Corrida(modo);
      // Text mode runs without a design, yet Filas must read the same rows from it.
      if (modo == 1) c->Diseno = diseno.get();
      c->SQL = QStringLiteral("SELECT 1 AS Sobra UNION ");
      ASSERT_TRUE(Preparar(*c)) << c->Motivo.toStdString();
      // The period is asked once, on the entry date, and as a whole month, as the next check
      // shows.
      EXPECT_EQ(dialogos.campos, QStringList{"C.FechaCreacion"});
      EXPECT_EQ(dialogos.mensuales, QList<bool>{true});
      EXPECT_EQ(c->DescripcionFiltro,
                QStringLiteral("REGISTRO DE CONTROL DE INGRESOS DE BEBIDAS ALCOHÓLICAS DEL MES DE MARZO DE 2026"));
      EXPECT_EQ(Filas(*c, kColumnas), k.filas);
      if (modo == 1) {
        EXPECT_TRUE(c->DatosEnlazados);
        // Reads the rows again through the design, to prove that what was bound is what the run's
        // query gives.
        EXPECT_EQ(Enlazadas(diseno.get(), kColumnas), k.filas);
      } else {
        EXPECT_FALSE(c->DatosEnlazados);
      }
    }
  }
}

// Without a period Preparar fails before composing or binding anything.
TEST_P(LibroLicores, SinMesNoSeEnlazaNada) {
  const struct {
    const char* que;
    bool cancelar, expreso;
    int preguntas;
    bool conMotivo;
  } casos[] = {
      {"the month dialog cancelled", true, false, 1, false},
      {"an unattended run: no dialog, told why", false, true, 0, true},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.que);
    dialogos.campos.clear();
    // In the unattended case the dialog would accept, so the zero questions expected below prove
    // that it was never opened.
    dialogos.aceptarPeriodo = !k.cancelar;
    const auto diseno = NuevoDiseno(QStringLiteral("arpt1FiscalLibroLicores"));
    auto c = Corrida(1);
    c->Diseno = diseno.get();
    c->Expreso = k.expreso;
    EXPECT_FALSE(Preparar(*c));
    EXPECT_EQ(dialogos.campos.size(), k.preguntas);
    // A user who cancels knows why and gets no message; an unattended run has to leave a reason.
    EXPECT_EQ(c->Motivo.isEmpty(), !k.conMotivo) << c->Motivo.toStdString();
    EXPECT_TRUE(c->SQL.isEmpty());
    EXPECT_FALSE(c->DatosEnlazados);
    EXPECT_EQ(diseno->Datos(), nullptr);
  }
}

TEST_P(LibroLicores, SinLasClasesDeLicoresNoEstaDisponible) {
  // Leaves the station as in an installation without the legal classes. The run must find this out
  // before it asks for the month.
  sql("DROP TABLE TablaIALClasificacion");
  auto c = Corrida(1);
  EXPECT_FALSE(Preparar(*c));
  EXPECT_EQ(c->Motivo, QStringLiteral("El reporte REPORTES_131 (Fiscal - Libro de Licores) no está disponible en esta "
                                      "instalación."));
  EXPECT_TRUE(dialogos.campos.isEmpty()) << "nothing asked";
  EXPECT_TRUE(c->SQL.isEmpty());
}

TEST_P(LibroLicores, NoTomaValoresDelLlamador) {
  // The month comes from the dialog alone, so even a well-formed start date is refused when the
  // caller sends it.
  EsperarRechazados(*tercero, RamaLibroLicores::kLibroLicores,
                    {{"a period", [](ParametrosReporte& p) { p.Fecha("Desde", QDateTime(QDate(2026, 3, 1), {})); }},
                     {"a condition", [](ParametrosReporte& p) { p.Codigo("Condicion", "1=1"); }}});
}

// Runs the tests above on each engine; AgrupacionEstricta acts on the MariaDB round.
VELMORA_EN_CADA_MOTOR(LibroLicores);

}  // namespace
}  // namespace clinica_prueba
