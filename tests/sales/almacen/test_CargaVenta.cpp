// Opening a stored sale on each engine: the header as stored, the
// customer's name, one slot per issued document kind, the lines and the
// stamp; a sale that cannot be read leaves what the window held.
#include "PruebaVentaGuardada.h"

#include "almacen/CargaVenta.h"
#include "cambios/clsRegTS.h"

namespace {

// Stores one full sale before each test: the header from the base fixture with its columns filled
// in, several documents, and the three lines of llenar.
class CargaVentaPrueba : public PruebaVentaGuardada {
 protected:
  void SetUp() override {
    PruebaVentaGuardada::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // FechaValidacion and the withholding's correlative are not set here, so that the load also
    // meets columns without a value.
    sql(QStringLiteral("UPDATE Ventas SET idVentaAfectada = 9, PacientePredeterminado = 'PAC1', idSede = 'DEF', "
                       "FechaCreacion = '2026-03-14 09:15:00', SubTotal = 25.75, Descuentos = 1.5, "
                       "OtroDescuento = 0.25, Impuestos = 3.88, GranTotal = 29.38, VentaRealizada = 1, CotizarEn = 1, "
                       "MonedaExtranjeraUtilizada = 'USD', FactorDeCambioUtilizado = 36.5, ModoMostrarDivisa = 2, "
                       "Mesa = 'M4', Ambiente = 'SALON', ComprobanteRetencion = '2026030001', "
                       "RetISLR_idRetencion = 'H01', RetISLR_PersoneriaBeneficiario = 1, "
                       "RetISLR_DomicilioBeneficiario = 0, RetISLR_Base = 20, RetISLR_Monto = 0.6 "
                       "WHERE idVenta = %1")
            .arg(idVenta_));
    // Type 0 is the invoice and type 6 the credit note. The last row has the sale's number plus
    // 1000, so it belongs to another sale and must not fill a slot of this one.
    for (const QString& s :
         {QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, PrefijoNumero, Serie, Fecha, "
                         "SerialImpresoraFiscal, Z, TieneControl, NumeroControl, PrefijoNumeroControl) VALUES "
                         "(%1, 0, 123, 'A-', 'S1', '2026-03-14 10:40:00', 'ZPF0001', 7, 1, 55, '00-')"),
          // Its control number is not read: the row says it has none.
          QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, TieneControl, NumeroControl) VALUES "
                         "(%1, 6, 4, 0, 99)"),
          // A return and an account's note are no slots of a sale.
          QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero) VALUES (%1, 3, 8)"),
          QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero) VALUES (%1, 8, 2)"),
          QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero) VALUES (%1 + 1000, 1, 5)")})
      sql(s.arg(idVenta_));
    clsRenglonFactura lineas{tasas_};
    llenar(lineas);
    // Fatal, since without stored lines no test of this fixture would mean anything.
    ASSERT_TRUE(guardar(lineas, idVenta_));
  }
};

TEST_P(CargaVentaPrueba, FillsHeaderCustomerDocumentsLinesAndStamp) {
  EncabezadoVenta e;
  clsRenglonFactura lineas{tasas_};
  clsRegTS sello;
  CargaVenta c(db_);
  ASSERT_TRUE(c.CargarVenta(idVenta_, e, lineas, sello, true)) << c.Motivo().toStdString();
  EXPECT_EQ(e.idVenta, idVenta_);
  EXPECT_EQ(e.idVentaAfectada, 9);
  EXPECT_EQ(e.idCliente, "DEF");
  // The name is not in the sale's row, which holds just the code DEF; it has to come from the
  // customer's own record.
  EXPECT_EQ(e.DescripcionCliente, "CONSUMIDOR FINAL");
  EXPECT_EQ(e.PacientePredeterminado, "PAC1");
  EXPECT_EQ(e.FechaCreacion, QDateTime(QDate(2026, 3, 14), QTime(9, 15)));
  // A date without a value loads as an invalid QDateTime, not as some default day.
  EXPECT_FALSE(e.FechaValidacion.isValid());
  EXPECT_EQ(e.SubTotal, M("25.75"));
  EXPECT_EQ(e.Descuentos, M("1.5"));
  EXPECT_EQ(e.OtroDescuento, M("0.25"));
  EXPECT_EQ(e.Impuestos, M("3.88"));
  EXPECT_EQ(e.GranTotal, M("29.38"));
  EXPECT_TRUE(e.VentaRealizada);
  EXPECT_FALSE(e.Anulado);
  EXPECT_EQ(e.MonedaExtranjeraUtilizada, "USD");
  EXPECT_EQ(e.FactorDeCambioUtilizado, M("36.5"));
  EXPECT_EQ(e.ModoMostrarDivisa, 2);
  EXPECT_EQ(e.Mesa, "M4");
  EXPECT_EQ(e.Ambiente, "SALON");
  // The fixture's UPDATE names neither this flag nor AplicaRetISLR, just the voucher number and
  // the withholding columns that go with them.
  EXPECT_TRUE(e.TieneComprobanteRetencion);
  EXPECT_TRUE(e.RetencionISLR.AplicaRetISLR);
  EXPECT_EQ(e.RetencionISLR.RetISLR_Monto, M("0.6"));
  EXPECT_EQ(e.RetencionISLR.RetISLR_CorrelativoString, QString());

  const DatosDocumento& f = e.Documentos[EncabezadoVenta::DocFactura];
  EXPECT_TRUE(f.Existe);
  // The number is stored as 123 and comes back as text; the same goes for Z and for the control
  // number.
  EXPECT_EQ(f.Numero, "123");
  EXPECT_EQ(f.PrefijoNumero, "A-");
  EXPECT_EQ(f.Serie, "S1");
  EXPECT_EQ(f.Fecha, QDateTime(QDate(2026, 3, 14), QTime(10, 40)));
  // The invoice row carries a fiscal printer's serial and the credit note has none, which is why
  // only the first is fiscal.
  EXPECT_TRUE(f.EsFiscal);
  EXPECT_EQ(f.Z, "7");
  EXPECT_TRUE(f.TieneControl);
  EXPECT_EQ(f.NumeroControl, "55");
  EXPECT_EQ(f.PrefijoNumeroControl, "00-");
  const DatosDocumento& nc = e.Documentos[EncabezadoVenta::DocNotaCredito];
  EXPECT_TRUE(nc.Existe);
  EXPECT_FALSE(nc.EsFiscal);
  // The row holds 99, but with TieneControl at 0 the number must stay out.
  EXPECT_EQ(nc.NumeroControl, QString());
  // These slots stay empty although the table holds documents of types 3 and 8 for this sale and
  // one of type 1 for another.
  for (int s : {EncabezadoVenta::DocNotaEntrega, EncabezadoVenta::DocPedido, EncabezadoVenta::DocPresupuesto,
                EncabezadoVenta::DocNotaDebito})
    EXPECT_FALSE(e.Documentos[static_cast<size_t>(s)].Existe) << s;

  ASSERT_EQ(lineas.Renglones(), 3);
  for (qint32 i = 1; i <= 3; ++i) EXPECT_TRUE(lineas.Linea(i).SoloLectura) << i;
  EXPECT_TRUE(sello.Capturado());
}

TEST_P(CargaVentaPrueba, ASaleThatCannotBeReadLeavesWhatTheWindowHeld) {
  struct Caso {
    const char* nombre;
    int venta;  // 0: the sale of the fixture
    // A statement that spoils one table before the load; null leaves the tables as they are.
    const char* romper;
  };
  for (const Caso& caso : {Caso{"unknown sale", 999999, nullptr},
                           Caso{"lines unreadable", 0, "DROP TABLE MovimientoInventario_A_Variantes"},
                           Caso{"documents unreadable", 0, "ALTER TABLE Documentos RENAME TO DocumentosAparte"}}) {
    SCOPED_TRACE(caso.nombre);
    if (caso.romper) sql(QString::fromLatin1(caso.romper));
    EncabezadoVenta e;
    // Marks of what was on screen. The stored header has 'PRUEBA' in Notas, so a header filled by
    // mistake would show.
    e.idVenta = 77;
    e.Notas = QStringLiteral("EN PANTALLA");
    // Its own tax object, because tasas_ already served the lines that SetUp saved.
    auto propias = std::make_shared<ImpuestoLineasPorClase>(M("0.16"), M("0.08"), M("0.31"));
    clsRenglonFactura lineas{propias};
    bool no = false;
    // One line with quantity 7, unlike the stored sale, which has three lines with quantities 2, 1
    // and 1.
    lineas.AgregarLinea(linea("A1", "ARROZ", "7", "2"), no);
    clsRegTS sello;
    CargaVenta c(db_);
    EXPECT_FALSE(c.CargarVenta(caso.venta ? caso.venta : idVenta_, e, lineas, sello, false));
    // A refusal must come with a reason, whichever part of the sale could not be read.
    EXPECT_FALSE(c.Motivo().isEmpty());
    EXPECT_EQ(e.idVenta, 77);
    EXPECT_EQ(e.Notas, "EN PANTALLA");
    ASSERT_EQ(lineas.Renglones(), 1);
    EXPECT_EQ(lineas.Linea(1).Cant, M("7"));
    // The stamp belongs to a sale that was loaded, so a failed load must leave it uncaptured.
    EXPECT_FALSE(sello.Capturado());
  }
}

// Runs each test above once per engine.
VELMORA_EN_CADA_MOTOR(CargaVentaPrueba);

}  // namespace
