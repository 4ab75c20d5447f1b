/*
 * Stores sales through plain SQL and checks what LectorVentaFiscal reads back for a fiscal
 * printer: header, customer, lines, withholdings, rates and payment totals. SetUp inserts one
 * detailed sale and keeps its key in idVenta; tests that need another sale insert it and pick up
 * its key with MAX(idVenta) before storing anything else. The last sale test goes further: the
 * controller loads a stored sale, prints it on a recording printer and writes the rounding back,
 * which is then read from the database.
 */
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "EsquemaDePrueba.h"
#include "ImpresoraFiscalGrabadora.h"
#include "impresora/ControladorImpresoraFiscal.h"
#include "impresora/FabricaImpresorasFiscales.h"
#include "impresora/LectorVentaFiscal.h"

namespace {

// Dereferences the parse result directly, so the text must be a well-formed amount with a point as
// decimal separator, such as "300.5".
Monto M(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

// One stored sale with a removed line, a personal description, taxes with
// withholdings per class and cash movements of every kind.
class LectorVentaFiscalTest : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or fatal failure inside the base SetUp returns only from that function, so without
    // this check the inserts below would still run.
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO Clientes (idCliente, Descripcion, RIF, Direccion) VALUES ('C1', 'Comercial O''Brien', "
        "'J-1', 'Av. 1')");
    // The branch street differs from the customer's 'Av. 1', so the expected SedeCalle can only
    // come from this row. Its accents and lower case exercise the conversion to plain capitals.
    sql("INSERT INTO ClientesSedes (idCliente, idSede, Direccion) VALUES ('C1', 'S1', 'Calle Ñandú')");
    sql("INSERT INTO ClientesSedesDirecciones (idCliente, idSede, NombreEstado, NombrePais) "
        "VALUES ('C1', 'S1', 'Mérida', 'Venezuela')");
    sql("INSERT INTO Unidades (idUnidad, Descripcion, Abreviatura) VALUES ('CJ', 'CAJA', 'Cj.')");
    sql("INSERT INTO Items (idItem, Descripcion) VALUES ('A1', 'ARROZ')");
    sql("INSERT INTO Items (idItem, Descripcion) VALUES ('B2', 'HARINA')");
    // The register and kind the payments name.
    sql("INSERT INTO Cajas (idCaja, Descripcion) VALUES ('CAJA1', 'CAJA 1')");
    sql("INSERT INTO OperacionCaja (idOperacionCaja, Descripcion) VALUES ('OP1', 'OPERACION')");
    sql("INSERT INTO FormasDePago (idFormaDePago, Descripcion) VALUES ('ZELLE', 'ZELLE')");
    // The two taxes take class indexes 0 and 2. The gap at 1 makes a reader that fills the
    // per-class arrays in row order fail.
    sql("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, IndiceClase, Activo) VALUES ('ZG', 'G', 0.16, 0, 1)");
    sql("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, IndiceClase, Activo) VALUES ('ZL', 'L', 0.125, 2, 1)");
    // These amounts are deliberately not the sum of the lines (2 x 90 and -1.5 x 80.5 give 59.25,
    // not 300.5), so the test shows that the header is read as stored and not recomputed.
    sql("INSERT INTO Ventas (idCliente, idSede, idUsuario, SubTotal, Descuentos, OtroDescuento, GranTotal, "
        "DocumentoCompra, RetISLR_Monto) VALUES ('C1', 'S1', NULL, 300.5, 20, 18, 301.25, 'OC-9', 3)");
    idVenta = valor("SELECT MAX(idVenta) FROM Ventas").toInt();
    const QString v = QString::number(idVenta);
    sql("INSERT INTO MovimientoInventario_A (idItem, idUnidad, idVenta, Cant, PrecioUnitario, DescuentoUnitario, "
        "DescuentoPrP, AlicuotaImpuesto, Exento, RequiereSeriales) VALUES ('A1', 'CJ', " + v +
        ", 2, 100, 10, 0.5, 0.16, 0, 1)");
    // A removed line stays in Renglones with its flag set but does not count in
    // RenglonesNoQuitados: three lines read, two counted.
    sql("INSERT INTO MovimientoInventario_A (idItem, idUnidad, idVenta, Cant, PrecioUnitario, Quitado) "
        "VALUES ('B2', 'CJ', " + v + ", 1, 7, 1)");
    // The personal description must win over the item's 'HARINA', and the negative quantity must
    // keep its sign.
    sql("INSERT INTO MovimientoInventario_A (idItem, idUnidad, idVenta, Cant, PrecioUnitario, AlicuotaImpuesto, "
        "TieneDescripcionPersonal, DescripcionPersonal, Exento, TieneVariantes, SumarioVariantes) VALUES ('B2', "
        "'CJ', " + v + ", -1.5, 80.5, 0.125, 1, 'Harina especial', 0, 1, 'Talla M')");
    sql("INSERT INTO Ventas_Impuestos (idVenta, idImpuesto, MontoRetencion) VALUES (" + v + ", 'ZG', 4.5)");
    sql("INSERT INTO Ventas_Impuestos (idVenta, idImpuesto, MontoRetencion) VALUES (" + v + ", 'ZL', 1.25)");
    // Each text holds the form and its amount, in the column order of the insert. The two
    // spellings of cash must add up to 120, which requires matching without regard to case. ZELLE
    // has no total of its own and falls into Otros.
    for (const char* f : {"'EFECTIVO', 100", "'efectivo', 20", "'CHQ', 50", "'TDEBITO', 30", "'TCREDITO', 40",
                          "'VUE', -5", "'ZELLE', 61.25"})
      sql(QStringLiteral("INSERT INTO MovimientoCaja (idFormaDePago, Monto, idVenta, idCaja, idOperacionCaja) "
                         "VALUES (%1, %2, 'CAJA1', 'OP1')")
              .arg(QString::fromLatin1(f), v));
  }

  // ASSERT_TRUE returns only from this helper: a failed statement marks the test as failed, but
  // the caller goes on with its next line.
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // String literals land here, and UTF-8 keeps accents such as those in 'Ñandú'; statements joined
  // with a QString use the overload above.
  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  // Uses EXPECT because gtest's ASSERT macros need a void function. When the query fails or finds
  // no row, the result is an invalid QVariant, which toInt() turns into 0.
  QVariant valor(const char* s) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QString::fromLatin1(s)) && q.next()) << q.lastError().text().toStdString();
    return q.value(0);
  }

  // Key of the sale stored by SetUp, 0 until that insert has run.
  qint32 idVenta = 0;
};

TEST_P(LectorVentaFiscalTest, LeeLaVentaGuardadaComoLaImprimeElDocumentoFiscal) {
  LectorVentaFiscal lector(db_);
  QString error;
  auto v = lector.Leer(idVenta, &error);
  ASSERT_TRUE(v) << error.toStdString();
  EXPECT_EQ(v->Encabezado.idVenta, idVenta);
  EXPECT_EQ(v->Encabezado.SubTotal, M("300.5"));
  EXPECT_EQ(v->Encabezado.Descuentos, M("20"));
  EXPECT_EQ(v->Encabezado.OtroDescuento, M("18"));
  EXPECT_EQ(v->Encabezado.GranTotal, M("301.25"));
  EXPECT_EQ(v->Encabezado.DocumentoCompra, QStringLiteral("OC-9"));
  EXPECT_TRUE(v->RetencionISLR);
  EXPECT_EQ(v->MontoRetencionISLR, M("3"));

  EXPECT_EQ(v->ClienteNombre, QStringLiteral("Comercial O'Brien"));
  EXPECT_EQ(v->ClienteRIF, QStringLiteral("J-1"));
  // 'Calle Ñandú' becomes CALLE NANDU, with accents stripped and letters raised, while the
  // customer's name above keeps its own case.
  EXPECT_EQ(v->SedeCalle, QStringLiteral("CALLE NANDU"));
  EXPECT_EQ(v->SedeEstado, QStringLiteral("MERIDA"));
  EXPECT_EQ(v->SedePais, QStringLiteral("VENEZUELA"));

  // Fatal on purpose, since the checks below index the lines. They also rely on the lines coming
  // back in the order they were inserted.
  ASSERT_EQ(v->Renglones.size(), 3u);
  EXPECT_EQ(v->RenglonesNoQuitados(), 2);
  const auto& a = v->Renglones[0];
  EXPECT_EQ(a.Descripcion, QStringLiteral("ARROZ"));
  EXPECT_EQ(a.Cant, M("2"));
  EXPECT_EQ(a.Descuento, M("10"));
  EXPECT_EQ(a.DescuentoPrP, M("0.5"));
  // The rate is compared as a whole number of hundred-millionths: 0.16 x 100,000,000 = 16,000,000,
  // and 0.125 gives 12,500,000 further down.
  EXPECT_EQ(a.AlicuotaImpuesto.cienMillonesimas(), 16000000);
  EXPECT_EQ(a.Abreviatura, QStringLiteral("Cj."));
  EXPECT_TRUE(a.RequiereSerial);
  EXPECT_TRUE(v->Renglones[1].Quitado);
  const auto& c = v->Renglones[2];
  EXPECT_EQ(c.Descripcion, QStringLiteral("Harina especial"));
  EXPECT_TRUE(c.EsDescripcionAlternativa);
  EXPECT_EQ(c.Cant, M("-1.5"));
  EXPECT_EQ(c.AlicuotaImpuesto.cienMillonesimas(), 12500000);
  EXPECT_EQ(c.ResumenVariantes, QStringLiteral("Talla M"));

  EXPECT_EQ(v->RetencionIVAClase[0], M("4.5"));
  // No tax of the sale has class index 1, so its slot stays at zero instead of being skipped.
  EXPECT_EQ(v->RetencionIVAClase[1], M("0"));
  EXPECT_EQ(v->RetencionIVAClase[2], M("1.25"));
  EXPECT_FALSE(v->ImpuestoUnico);  // two taxes: no rounding is stored

  const auto& p = v->Pagos;
  EXPECT_TRUE(p.HayPagos);
  EXPECT_EQ(p.Efectivo, M("120"));
  EXPECT_EQ(p.Cheques, M("50"));
  EXPECT_EQ(p.TarjetasDebito, M("30"));
  EXPECT_EQ(p.TarjetasCredito, M("40"));
  // The change handed back is left out; the VAT withheld (4.5 + 1.25) is
  // paid like another form.
  EXPECT_EQ(p.Otros, M("67"));
}

TEST_P(LectorVentaFiscalTest, ElClientePredeterminadoNoImprimeDatosYUnaVentaSinPagosLoDice) {
  sql("INSERT INTO Ventas (idCliente) VALUES ('DEF')");
  const qint32 id = valor("SELECT MAX(idVenta) FROM Ventas").toInt();
  LectorVentaFiscal lector(db_);
  auto v = lector.Leer(id);
  ASSERT_TRUE(v);
  EXPECT_TRUE(v->ClienteNombre.isEmpty());
  EXPECT_FALSE(v->Pagos.HayPagos);
  EXPECT_FALSE(v->RetencionISLR);
  EXPECT_EQ(v->RenglonesNoQuitados(), 0);

  QString error;
  // The key comes from MAX(idVenta), so 1000 above it there is no sale. Leer then returns an empty
  // result and names the missing key in the error.
  EXPECT_FALSE(lector.Leer(id + 1000, &error));
  EXPECT_TRUE(error.contains(QString::number(id + 1000))) << error.toStdString();
}

TEST_P(LectorVentaFiscalTest, LasTasasActualesSonFraccionesPorClase) {
  // Leaves ZG and ZL as the only taxes that can be active, so a rate already present in the schema
  // cannot fill class 1 or compete for 0 and 2.
  sql("UPDATE Impuestos SET Activo = 0 WHERE idImpuesto NOT IN ('ZG', 'ZL')");
  LectorVentaFiscal lector(db_);
  const auto t = lector.TasasActuales();
  EXPECT_EQ(t[0].cienMillonesimas(), 16000000);
  EXPECT_TRUE(t[1].esCero());
  EXPECT_EQ(t[2].cienMillonesimas(), 12500000);
}

// A cash sale paid partly with the customer's credit balance tenders the
// printer the whole document: the drawer's cash and the balance it used.
// A credit sale's own receivable pays nothing.
TEST_P(LectorVentaFiscalTest, ElSaldoAFavorUsadoPagaLaVentaAnteLaImpresora) {
  struct Caso {
    const char* nombre;
    bool aCredito;
    const char* otros;
  };
  // Both passes store the same rows and differ only in VentaACredito. For the cash sale, 60 in
  // cash plus 40 of balance cover the 100; for the credit sale the same 40 is the debt itself, so
  // Otros is 0. Counting the annulled 9 would give 49 and 9 instead.
  for (const Caso& c : {Caso{"contado", false, "40"}, Caso{"credito", true, "0"}}) {
    SCOPED_TRACE(c.nombre);
    sql(QStringLiteral("INSERT INTO Ventas (idCliente, SubTotal, GranTotal, VentaACredito) VALUES ('C1', 100, 100, %1)")
            .arg(c.aCredito ? 1 : 0));
    const QString id = valor("SELECT MAX(idVenta) FROM Ventas").toString();
    sql("INSERT INTO MovimientoCaja (idFormaDePago, Monto, idVenta, idCaja, idOperacionCaja) "
        "VALUES ('EFECTIVO', 60, " + id + ", 'CAJA1', 'OP1')");
    sql("INSERT INTO MovimientoCuenta (idCuenta, idCliente, idOrigenMovimientoCuenta, CodigoOrigen, Monto, "
        "Cancelado, Valido, Anulado) VALUES ('CXCOBRAR', 'C1', 'VENTA', " + id + ", 40, 40, 1, 0)");
    // An annulled movement of the same sale pays nothing.
    sql("INSERT INTO MovimientoCuenta (idCuenta, idCliente, idOrigenMovimientoCuenta, CodigoOrigen, Monto, "
        "Cancelado, Valido, Anulado) VALUES ('CXCOBRAR', 'C1', 'VENTA', " + id + ", 9, 9, 1, 1)");
    LectorVentaFiscal lector(db_);
    QString error;
    TotalesPagoFiscal t;
    // Called without a previous Leer: the totals need just the sale's key.
    ASSERT_TRUE(lector.TotalesFormasDePago(id.toInt(), t, &error)) << error.toStdString();
    EXPECT_TRUE(t.HayPagos);
    EXPECT_EQ(t.Efectivo, M("60"));
    EXPECT_EQ(t.Otros, M(c.otros));
  }
}

TEST_P(LectorVentaFiscalTest, UnaVentaGuardadaSeImprimePorSuTotal) {
  // 2 x (100 - 10) at 16 % less the document's 18 (10 % of 180): 162 + 25.92.
  sql("INSERT INTO Ventas (idCliente, SubTotal, Descuentos, OtroDescuento, GranTotal) "
      "VALUES ('C1', 200, 20, 18, 187.92)");
  const QString id = valor("SELECT MAX(idVenta) FROM Ventas").toString();
  sql("INSERT INTO MovimientoInventario_A (idItem, idUnidad, idVenta, Cant, PrecioUnitario, DescuentoUnitario, "
      "AlicuotaImpuesto) VALUES ('A1', 'CJ', " + id + ", 2, 100, 10, 0.16)");
  // A removed line worth 7 must not reach the paper; if it were printed, the total would no longer
  // be 187.92.
  sql("INSERT INTO MovimientoInventario_A (idItem, idUnidad, idVenta, Cant, PrecioUnitario, Quitado) "
      "VALUES ('B2', 'CJ', " + id + ", 1, 7, 1)");
  // The stored tax is two cents off what the printer computes.
  sql("INSERT INTO Ventas_Impuestos (idVenta, idImpuesto, BaseImponible, Impuesto, Alicuota) VALUES (" + id +
      ", 'ZG', 162, 25.9, 0.16)");
  // Shared by the test, the factory's function and the clock, so what was printed can still be
  // read once the printer object is gone.
  auto papel = std::make_shared<PapelFiscal>();
  FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kBMC,
                                       [papel] { return std::make_unique<ImpresoraFiscalGrabadora>(papel); });
  ConfiguracionImpresionFiscal cfg;
  cfg.Habilitada = true;
  cfg.Tipo = TipoImpresoraFiscal::kBMC;
  ControladorImpresoraFiscal c(cfg);
  // The controller takes the server's time from the paper's own date, so the two clocks agree
  // whatever day the test runs.
  c.EstablecerRelojServidor([papel] { return papel->fecha; });
  QString error;
  ASSERT_TRUE(c.CargarVenta(db_, id.toInt(), &error)) << error.toStdString();
  const bool ok = c.ImprimirFiscal();
  // The registration is static and would outlive this test. It is undone before the result is
  // asserted, because a failing ASSERT returns at once and would leave the recording printer in
  // place for later tests.
  FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kBMC, {});
  ASSERT_TRUE(ok) << c.Log().toStdString();
  ASSERT_EQ(papel->documentos.size(), 1u);
  EXPECT_EQ(papel->documentos[0], M("187.92"));
  EXPECT_EQ(c.NumeroCF, 101);

  // The printer's figures become the stored rounding of the sale's one tax.
  ASSERT_TRUE(c.RegistrarRedondeo(db_));
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec("SELECT RedBI, RedImpuesto FROM Ventas_Impuestos WHERE idVenta = " + id) && q.next());
  // Rounding is the printer's figure minus the stored one: base 162 - 162 = 0, tax 25.92 - 25.9 =
  // 0.02.
  EXPECT_EQ(Monto::desdeVariant(q.value(0)), M("0"));
  EXPECT_EQ(Monto::desdeVariant(q.value(1)), M("0.02"));
}

// TEST_P bodies run only for a suite that has been instantiated, which this line does for the
// fixture.
VELMORA_EN_CADA_MOTOR(LectorVentaFiscalTest);

}  // namespace
