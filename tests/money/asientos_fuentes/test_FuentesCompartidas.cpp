// The shared line sources of the pre-entries on each engine: register
// movements grouped by payment form, terminal, target account, day and
// document; ledger movements with their documents and parties; the tax
// line of a document and its printer rounding; bank movements as the bank
// line of the caller's entry; and a failing query or line failing them.
#include <QSqlQuery>

#include <functional>

#include "FuentesDePrueba.h"
#include "numeros/TasaImpuesto.h"

namespace {

// The commission column as a rate, whatever text the engine gives for it.
std::vector<std::string> comoTasas(const std::vector<std::string>& v) {
  std::vector<std::string> r;
  for (const auto& t : v)
    r.push_back(t == "NULL" ? t
                            : TasaImpuesto::leerInvariante(QString::fromStdString(t))
                                  .value_or(TasaImpuesto::desdeEntero(-1))
                                  .toString()
                                  .toStdString());
  return r;
}

}  // namespace

class FuentesCompartidas : public PruebaFuentes {};

// One line per payment form, terminal, target account, day and (without a
// terminal) document, classified by how the money moved.
TEST_P(FuentesCompartidas, CajaAgrupaPorFormaTerminalCuentaDiaYDocumento) {
  // The first minute and the last second of a day are the same day.
  caja("EFECTIVO", nullptr, nullptr, nullptr, "60", 3, "1", "NULL", "00:00:00");
  caja("EFECTIVO", nullptr, nullptr, nullptr, "40", 3, "1", "NULL", "23:59:59");
  caja("EFECTIVO", nullptr, nullptr, nullptr, "5", 4, "1", "NULL", "00:00:01");
  caja("TCREDITO", "P1", nullptr, nullptr, "30", 3);
  // A terminal's document does not split its group.
  caja("TCREDITO", "P1", nullptr, "LOTE9", "20", 3);
  caja("TDEBITO", "P1", nullptr, nullptr, "10", 3);
  caja("EFECTIVO", nullptr, "0102-1", "555", "70", 3);
  caja("EFECTIVO", nullptr, "0102-1", "556", "30", 3);
  // A terminal with a target account too is a terminal's movement.
  caja("TDEBITO", "P2", "0102-1", nullptr, "7", 3);
  caja("EFECTIVO", nullptr, nullptr, nullptr, "99", 3, "2");

  struct Caso {
    const char* nombre;
    bool esPago;
    bool invertir;
    const char* concepto;
    Lineas esperadas;
    std::vector<std::string> comisiones;
  };
  const std::vector<Caso> casos = {
      {"collections as stored",
       false,
       false,
       "VENTA 1",
       {"1.1 CPC/EFE 0 100.0000 [EFECTIVO VENTA 1] -", "1.2 CPC/EFE 0 5.0000 [EFECTIVO VENTA 1] -",
        "1.3 CMB/DEF 0 70.0000 [CHEQUE 0102-1 VENTA 1] 14:555", "1.4 CMB/DEF 0 30.0000 [CHEQUE 0102-1 VENTA 1] 14:556",
        "1.5 CMEB/TDC 0 50.0000 [TDC P1 VENTA 1] -", "1.6 CMEB/TDE 0 10.0000 [TDE P1 VENTA 1] -",
        "1.7 CMEB/TDE 0 7.0000 [TDE P2 VENTA 1] -"},
       {"NULL", "NULL", "NULL", "NULL", "0.02512345", "0.02512345", "0.01"}},
      {"payments negated, without a concept and without commission",
       true,
       true,
       "",
       {"1.1 PPC/EFE 0 -100.0000 [EFECTIVO] -", "1.2 PPC/EFE 0 -5.0000 [EFECTIVO] -",
        "1.3 PMB/DEF 0 -70.0000 [CHEQUE 0102-1] 14:555", "1.4 PMB/DEF 0 -30.0000 [CHEQUE 0102-1] 14:556",
        "1.5 PMEB/TDC 0 -50.0000 [TDC P1] -", "1.6 PMEB/TDE 0 -10.0000 [TDE P1] -",
        "1.7 PMEB/TDE 0 -7.0000 [TDE P2] -"},
       {"NULL", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    limpiar();
    qint32 sub = 0;
    typeTipoHecho hecho{QStringLiteral("XX"), QStringLiteral("YY")};
    ASSERT_TRUE(generador_->AgregarMovimientosCaja(1, sub, QStringLiteral("M.idVenta=1"), hecho, c.invertir, false,
                                                   QStringLiteral("C1"), QString(), QString(), 0,
                                                   QString::fromUtf8(c.concepto), c.esPago))
        << generador_->Motivo().toStdString();
    EXPECT_EQ(sub, 7);
    EXPECT_EQ(lineas(), c.esperadas);
    EXPECT_EQ(hecho.idSubTipo, QStringLiteral("TDE"));
    EXPECT_EQ(columna("CuentaBancaria"),
              (std::vector<std::string>{"NULL", "NULL", "0102-1", "0102-1", "CB-P", "CB-P", "NULL"}));
    EXPECT_EQ(comoTasas(columna("TotalComisionBancaria")), c.comisiones);
    // Only a terminal with the whole withholding names the bank's concept.
    EXPECT_EQ(columna("RetencionISLRBancoConcepto"),
              (std::vector<std::string>{"NULL", "NULL", "NULL", "NULL", "XTDC", "XTDC", "NULL"}));
    EXPECT_EQ(columna("AuxCliente"), std::vector<std::string>(7, "C1"));
    EXPECT_EQ(columna("AuxProveedor"), std::vector<std::string>(7, "NULL"));
    EXPECT_EQ(columna("TipoFlujo"), std::vector<std::string>(7, "1"));
    // A cheque's document is dated with its group's day.
    clsRecordset rs;
    ASSERT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT FechaDocumento FROM PreAsientosContablesDetalleAsientos "
                                               "WHERE NumeroSubAsiento = 3")));
    EXPECT_EQ(rs.FechaHora(QStringLiteral("FechaDocumento")), QDateTime(QDate(2026, 5, 3), QTime(0, 0)));
  }

  // Nothing selected: nothing written, the counter as it was.
  limpiar();
  qint32 sub = 4;
  typeTipoHecho hecho;
  EXPECT_TRUE(generador_->AgregarMovimientosCaja(1, sub, QStringLiteral("M.idVenta=3"), hecho, false, false, {}, {},
                                                 {}, 0, {}, false));
  EXPECT_EQ(sub, 4);
  EXPECT_TRUE(lineas().empty());
}

// One line per ledger movement, with its document, its own parties before
// the caller's and the caller's prefix in front of its description.
TEST_P(FuentesCompartidas, CuentaEscribeCadaMovimientoConSuDocumento) {
  sql("INSERT INTO Documentos (idFactura, Tipo, Numero, PrefijoNumero, NumeroControl, PrefijoNumeroControl) VALUES "
      "(5, 1, 77, 'A-', 12, '00-')");
  sql("INSERT INTO MovimientoCuenta (idMovimientoCuenta, idCuenta, Fecha, Concepto, idCliente, Monto, CodigoOrigen, "
      "Doc1) VALUES (11, 'CXCOBRAR', '2026-05-04 09:00:00', 'Abono', 'C1', -500, 15, 5)");
  sql("INSERT INTO MovimientoCuenta (idMovimientoCuenta, idCuenta, Fecha, Concepto, idProveedor, Monto, "
      "CodigoOrigen) VALUES (12, 'CXPAGAR', '2026-05-05 09:00:00', 'Flete', 'PR1', -300, 15)");
  sql("INSERT INTO MovimientoCuenta (idMovimientoCuenta, idCuenta, Fecha, Concepto, idProveedor, Monto, "
      "CodigoOrigen) VALUES (13, 'CXPAGAR', '2026-05-05 09:00:00', 'Otro', 'PR1', -1, 16)");

  qint32 sub = 0;
  QString ultimo = QStringLiteral("antes");
  const typeTipoHecho hecho{QStringLiteral("CXPP"), QStringLiteral("DEF")};
  ASSERT_TRUE(generador_->AgregarMovimientosCuenta(2, sub, QStringLiteral("M.CodigoOrigen = 15"), hecho, true, false,
                                                   QStringLiteral("C2"), QString(), QStringLiteral("E1"), 1,
                                                   QStringLiteral("Compra 15"), ultimo))
      << generador_->Motivo().toStdString();
  EXPECT_EQ(sub, 2);
  EXPECT_EQ(ultimo, QStringLiteral("Compra 15 Flete"));
  EXPECT_EQ(lineas(), (Lineas{"2.1 CXPP/DEF 1 500.0000 [Compra 15 Abono] 1:A-00077",
                              "2.2 CXPP/DEF 1 300.0000 [Compra 15 Flete] -"}));
  EXPECT_EQ(columna("AuxCliente"), (std::vector<std::string>{"C1", "C2"}));
  EXPECT_EQ(columna("AuxProveedor"), (std::vector<std::string>{"NULL", "PR1"}));
  EXPECT_EQ(columna("AuxPersonal"), (std::vector<std::string>{"E1", "E1"}));
  EXPECT_EQ(columna("ControlDocumento"), (std::vector<std::string>{"00-00012", "NULL"}));

  // Nothing selected: the counter and the last description as they were.
  EXPECT_TRUE(generador_->AgregarMovimientosCuenta(2, sub, QStringLiteral("M.CodigoOrigen = 99"), hecho, false, false,
                                                   {}, {}, {}, 0, {}, ultimo));
  EXPECT_EQ(sub, 2);
  EXPECT_EQ(ultimo, QStringLiteral("Compra 15 Flete"));
}

// The tax line less the VAT withheld (a sale's the tax the printer
// printed, its rounding included; a purchase's, whose entry has no line
// that could take a rounding up, the tax before it) and, when the rounding
// changed the tax, the rounding line: what it took off on the credit side,
// what it added on the debit side, whichever side the tax stands on, so a
// purchase's two lines add up to the printed tax it owes; a negated
// document turns the sides round.
TEST_P(FuentesCompartidas, ImpuestosLineaDeImpuestoYDeRedondeo) {
  sql("DELETE FROM Impuestos");
  sql("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) VALUES ('IVA16', 'IVA', "
      "0.16, 'GENERAL', 0, 1)");
  sql("INSERT INTO Compras (idCompra, Descripcion) VALUES (7, 'CON IMPUESTOS')");
  sql("INSERT INTO Compras (idCompra, Descripcion) VALUES (8, 'SIN IMPUESTOS')");
  sql("INSERT INTO Compras_Impuestos (idCompra, idImpuesto, Impuesto, RedImpuesto, MontoRetencion) VALUES (7, "
      "'IVA16', 100, -0.01, 10)");
  sql("INSERT INTO Compras_Impuestos (idCompra, idImpuesto, Impuesto, RedImpuesto, MontoRetencion) VALUES (7, "
      "'IVA8', 60, 0, 6)");
  sql("INSERT INTO Ventas (idVenta) VALUES (3)");
  sql("INSERT INTO Ventas_Impuestos (idVenta, idImpuesto, Impuesto, RedImpuesto, MontoRetencion) VALUES (3, "
      "'IVA16', 50, 0.02, 0)");

  struct Caso {
    const char* nombre;
    bool venta;
    const char* condicion;
    bool invertir;
    qint32 lado;
    const char* concepto;
    Lineas esperadas;
    std::vector<std::string> retenido;
  };
  const std::vector<Caso> casos = {
      {"a purchase",
       false,
       "idCompra = 7",
       false,
       0,
       "Compra 7",
       {"1.1 ICF/DEF 0 144.0000 [IVA Compra 7] 1:F-1", "1.2 ARIF/IF 1 0.0100 [AJUSTE POR REDONDEO IMPRESORA FISCAL] 1:F-1"},
       {"16.0000", "NULL"}},
      {"the purchase negated",
       false,
       "idCompra = 7",
       true,
       0,
       "Compra 7",
       {"1.1 ICF/DEF 0 -144.0000 [IVA Compra 7] 1:F-1",
        "1.2 ARIF/IF 0 0.0100 [AJUSTE POR REDONDEO IMPRESORA FISCAL] 1:F-1"},
       {"-16.0000", "NULL"}},
      {"a sale rounded up",
       true,
       "idVenta = 3",
       false,
       1,
       "Venta 3",
       {"1.1 IDF/DEF 1 50.0200 [IVA Venta 3] 1:F-1", "1.2 ARIF/IF 0 0.0200 [AJUSTE POR REDONDEO IMPRESORA FISCAL] 1:F-1"},
       {"NULL", "NULL"}},
      {"a purchase without tax rows", false, "idCompra = 8", false, 0, "Compra 8",
       {"1.1 ICF/DEF 0 0.0000 [IVA Compra 8] 1:F-1"}, {"NULL"}},
  };
  typeDocumentoAsiento documento;
  documento.ConDocumento = true;
  documento.TipoDocumento = 1;
  documento.NumeroDocumento = QStringLiteral("F-1");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    limpiar();
    qint32 sub = 0;
    ASSERT_TRUE(generador_->AgregarImpuestos(c.venta, QDateTime(QDate(2026, 5, 6), QTime(11, 0)), 1, sub,
                                             QString::fromLatin1(c.condicion), c.invertir, false, c.lado,
                                             QString::fromUtf8(c.concepto), documento, QStringLiteral("C1"),
                                             QStringLiteral("PR1")))
        << generador_->Motivo().toStdString();
    EXPECT_EQ(sub, static_cast<qint32>(c.esperadas.size()));
    EXPECT_EQ(lineas(), c.esperadas);
    auto retenido = columna("TotalIVARetenido");
    for (auto& r : retenido)
      if (r != "NULL")
        r = clsRecordset::MontoDe(QVariant(QString::fromStdString(r))).toStringFijo().toStdString();
    EXPECT_EQ(retenido, c.retenido);
  }

  // The abbreviation the run gives stands before the table's.
  limpiar();
  generador_->EstablecerSiglasImpuesto(QStringLiteral("I.V.A."));
  qint32 sub = 0;
  ASSERT_TRUE(generador_->AgregarImpuestos(false, QDateTime(QDate(2026, 5, 6), QTime()), 1, sub,
                                           QStringLiteral("idCompra = 8"), false, false, 0, QStringLiteral("C"),
                                           typeDocumentoAsiento(), {}, {}));
  EXPECT_EQ(lineas(), (Lineas{"1.1 ICF/DEF 0 0.0000 [I.V.A. C] -"}));
}

// The bank line of the caller's entry, its event and document by the
// operation: a cheque before a transfer, anything else a deposit without
// document; a movement of nothing writes nothing.
TEST_P(FuentesCompartidas, BancosLineaDelAsientoPorOperacion) {
  sql("INSERT INTO OperacionBancos (idOperacionBanco, Descripcion) VALUES ('CHQTRA', 'CHEQUE Y TRANSFERENCIA')");
  auto banco = [this](const char* operacion, const char* monto, const char* documento) {
    sql(QStringLiteral("INSERT INTO MovimientoBancos (idCB, idOperacionBanco, Monto, Documento, Fecha, idCuenta) "
                       "VALUES ('CB-P', '%1', %2, '%3', '2026-05-08 15:20:00', 40)")
            .arg(QLatin1String(operacion), QLatin1String(monto), QLatin1String(documento)));
  };
  banco("CHQ", "100", "CH-1");
  banco("TRA", "50", "T-9");
  banco("POS", "20", "X");
  banco("CHQTRA", "10", "CT");
  banco("TRA", "0", "T-0");

  struct Caso {
    const char* nombre;
    bool esPago;
    bool invertir;
    Lineas esperadas;
  };
  const std::vector<Caso> casos = {
      {"payments negated",
       true,
       true,
       {"3.2 PMB/CHQ 1 -100.0000 [Pago 40] 14:CH-1", "3.3 PMEB/TRA 1 -50.0000 [Pago 40] 13:T-9",
        "3.4 PMB/DEPE 1 -20.0000 [Pago 40] -", "3.5 PMB/CHQ 1 -10.0000 [Pago 40] 14:CT"}},
      {"collections as stored",
       false,
       false,
       {"3.2 CMB/CHQ 1 100.0000 [Pago 40] 14:CH-1", "3.3 CMEB/TRA 1 50.0000 [Pago 40] 13:T-9",
        "3.4 CMB/DEPE 1 20.0000 [Pago 40] -", "3.5 CMB/CHQ 1 10.0000 [Pago 40] 14:CT"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    limpiar();
    qint32 asiento = 3, sub = 1;
    typeTipoHecho hecho;
    ASSERT_TRUE(generador_->AgregarMovimientosBancos(asiento, sub, QStringLiteral("M.idCuenta=40"), hecho,
                                                     c.invertir, false, QString(), QStringLiteral("PR1"), QString(),
                                                     1, QStringLiteral("Pago 40"), c.esPago, false))
        << generador_->Motivo().toStdString();
    EXPECT_EQ(asiento, 3);
    EXPECT_EQ(sub, 5);
    EXPECT_EQ(lineas(), c.esperadas);
    EXPECT_EQ(columna("CuentaBancaria"), std::vector<std::string>(4, "CB-P"));
    EXPECT_EQ(columna("AuxProveedor"), std::vector<std::string>(4, "PR1"));
    EXPECT_EQ(columna("AuxCliente"), std::vector<std::string>(4, "NULL"));
  }
}

// A query that cannot run or a line that cannot be stored fails the source
// with its reason; a query's failure writes nothing and leaves the
// counters alone.
TEST_P(FuentesCompartidas, UnaConsultaOUnaLineaFallidaFallaLaFuente) {
  caja("EFECTIVO", nullptr, nullptr, nullptr, "60", 3);
  sql("INSERT INTO MovimientoCuenta (idMovimientoCuenta, idCuenta, Fecha, Concepto, idCliente, Monto, CodigoOrigen) "
      "VALUES (11, 'CXCOBRAR', '2026-05-04 09:00:00', 'Abono', 'C1', -500, 15)");
  sql("INSERT INTO MovimientoBancos (idCB, idOperacionBanco, Monto, Fecha, idCuenta) VALUES ('CB-P', 'TRA', 5, "
      "'2026-05-08 15:20:00', 40)");
  sql("INSERT INTO Compras (idCompra, Descripcion) VALUES (7, 'CON IMPUESTOS')");

  using Fuente = std::function<bool(GeneradorPreAsientos&, qint32&, qint32&, const QString&)>;
  const Fuente cajaF = [](GeneradorPreAsientos& g, qint32& a, qint32& s, const QString& cond) {
    typeTipoHecho h;
    return g.AgregarMovimientosCaja(a, s, cond, h, false, false, {}, {}, {}, 0, {}, false);
  };
  const Fuente cuentaF = [](GeneradorPreAsientos& g, qint32& a, qint32& s, const QString& cond) {
    QString c;
    return g.AgregarMovimientosCuenta(a, s, cond, {}, false, false, {}, {}, {}, 0, {}, c);
  };
  const Fuente bancosF = [](GeneradorPreAsientos& g, qint32& a, qint32& s, const QString& cond) {
    typeTipoHecho h;
    return g.AgregarMovimientosBancos(a, s, cond, h, false, false, {}, {}, {}, 0, {}, false, false);
  };
  const Fuente impuestosF = [](GeneradorPreAsientos& g, qint32& a, qint32& s, const QString& cond) {
    return g.AgregarImpuestos(false, QDateTime(QDate(2026, 5, 6), QTime()), a, s, cond, false, false, 0, {}, {}, {},
                              {});
  };
  struct Caso {
    const char* nombre;
    Fuente fuente;
    const char* condicion;
    const char* romper;
  };
  const std::vector<Caso> casos = {
      {"cash: a column that is not there", cajaF, "M.NoExiste = 1", nullptr},
      {"cash: the entry cannot be stored", cajaF, "M.idVenta = 1", "DELETE FROM PreAsientosContables"},
      {"ledger: a column that is not there", cuentaF, "M.NoExiste = 1", nullptr},
      {"ledger: the entry cannot be stored", cuentaF, "M.CodigoOrigen = 15", "DELETE FROM PreAsientosContables"},
      {"bank: a column that is not there", bancosF, "M.NoExiste = 1", nullptr},
      {"bank: the entry cannot be stored", bancosF, "M.idCuenta = 40", "DELETE FROM PreAsientosContables"},
      {"taxes: the entry cannot be stored", impuestosF, "idCompra = 7", "DELETE FROM PreAsientosContables"},
      {"taxes: the table is missing", impuestosF, "idCompra = 7", "DROP TABLE Compras_Impuestos"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (c.romper) sql(c.romper);
    GeneradorPreAsientos g(db_, periodo_);
    g.EstablecerSiglasImpuesto(QStringLiteral("IVA"));
    qint32 asiento = 1, sub = 0;
    EXPECT_FALSE(c.fuente(g, asiento, sub, QString::fromLatin1(c.condicion)));
    EXPECT_FALSE(g.Motivo().isEmpty());
    EXPECT_EQ(asiento, 1);
    // A line that could not be stored has taken its number; a query that
    // could not run has taken none.
    EXPECT_EQ(sub, c.romper && QByteArray(c.romper).startsWith("DELETE") ? 1 : 0);
    EXPECT_TRUE(lineas().empty());
    if (c.romper && QByteArray(c.romper).startsWith("DELETE"))
      sql("INSERT INTO PreAsientosContables (idCompania, InstanciaDB, Anno, Mes, Quincena) VALUES ('DEF', "
          "'PRUEBA', 2026, 5, 1)");
  }
}

VELMORA_EN_CADA_MOTOR(FuentesCompartidas);
