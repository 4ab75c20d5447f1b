// The purchase documents of a fortnight as pre-entries: goods costs by
// department, the rest of the subtotal, the fiscal credit, the cash paid
// and the payables, for purchases and credit notes.
#include "FixtureAsientosCompras.h"

class DocumentosCompra : public PruebaAsientosCompras {
 protected:
  // The purchase paid partly in cash and the rest on account, with goods
  // in and out.
  void compraCompleta() {
    compra(1, "1000", true, "COMPRA DE MERCANCIA");
    mercancia(1, false, 1, {{"ARROZ", "100"}, {"ARROZ", "50"}, {"JABON", "30"}, {"VARIOS", "10"}, {"FLETE", "999"}});
    mercancia(1, true, 1, {{"ARROZ", "20"}});
    sql("INSERT INTO Compras_Impuestos (idCompra, idImpuesto, BaseImponible, Impuesto, Alicuota) VALUES (1, 'IVA', "
        "1000, 160, 0.16)");
    sql("INSERT INTO MovimientoCaja (idCaja, idFormaDePago, Monto, idCompra, idCompania, Fecha) VALUES ('C1', "
        "'EFECTIVO', -300, 1, 'DEF', '2026-03-05 11:00:00')");
    sql("INSERT INTO MovimientoCuenta (idCuenta, idProveedor, idOrigenMovimientoCuenta, CodigoOrigen, Monto, Valido, "
        "Fecha, Concepto, idCompania) VALUES ('CXPAGAR', 'PRO-1', 'COMPRA', 1, -860, 1, '2026-03-05 10:00:00', "
        "'FACTURA F-1', 'DEF')");
  }
  bool generar(qint32& numero) {
    GeneradorPreAsientos g(db_, periodo_);
    g.EstablecerSiglasImpuesto(QStringLiteral("IVA"));
    const bool ok = g.AgregarDocumentosCompra(numero);
    motivo_ = g.Motivo();
    return ok;
  }
  QString motivo_;
};

// Entries are debits and exits credits of their cost, on the side the
// listing shows them, also in a credit note whose lines all reverse; the
// total is the entries' cost less the exits'.
TEST_P(DocumentosCompra, CostoDeMercanciaPorDepartamentoConSigno) {
  struct Caso {
    const char* nombre;
    std::vector<std::pair<const char*, const char*>> entradas;
    std::vector<std::pair<const char*, const char*>> salidas;
    QStringList lineas;
    const char* total;
    bool notaCredito = false;
  };
  const std::vector<Caso> casos = {
      {"entrada 150 y salida 20",
       {{"ARROZ", "150"}},
       {{"ARROZ", "20"}},
       {linea("1|2|EIC/DEF|0|150.0000|ENTRADA INV 01"), linea("1|3|EIC/DEF|1|20.0000|SALIDA INV 01")},
       "130"},
      {"sin mercancía", {}, {}, {}, "0"},
      {"solo servicios", {{"FLETE", "80"}}, {}, {}, "0"},
      {"departamentos sin cuenta juntos",
       {{"JABON", "30"}, {"VARIOS", "10"}},
       {},
       {linea("4|2|EIC/DEF|0|40.0000|ENTRADA INV DEF")},
       "40"},
      {"costo que suma cero", {{"ARROZ", "10"}, {"ARROZ", "-10"}}, {}, {}, "0"},
      {"solo salidas", {}, {{"ARROZ", "60"}, {"JABON", "40"}}, {linea("6|2|EIC/DEF|1|60.0000|SALIDA INV 01"),
                                                             linea("6|3|EIC/DEF|1|40.0000|SALIDA INV DEF")},
       "-100"},
      // Reversing lines count their sides round: the returned goods are
      // still credits, a goods entry still a debit.
      {"nota de crédito",
       {{"JABON", "5"}},
       {{"ARROZ", "60"}},
       {linea("7|2|EIC/DEF|1R|5.0000|ENTRADA INV DEF"), linea("7|3|EIC/DEF|0R|60.0000|SALIDA INV 01")},
       "-55",
       true},
  };
  GeneradorPreAsientos g(db_, periodo_);
  typeDocumentoAsiento documento;
  qint32 id = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ++id;
    compra(id, "0", false, "COMPRA");
    if (!c.entradas.empty()) mercancia(id, false, id, c.entradas);
    if (!c.salidas.empty()) mercancia(id, true, id, c.salidas);
    const QStringList antes = lineas();
    qint32 sub = 1;
    Monto total(7);
    ASSERT_TRUE(g.AgregarCostoEntradasSalidas(id, sub, id, documento, QDateTime(QDate(2026, 3, 5), QTime(10, 0)),
                                              c.notaCredito, total))
        << g.Motivo().toStdString();
    EXPECT_EQ(total.toStringFijo(), fijo(c.total));
    EXPECT_EQ(sub, 1 + c.lineas.size());
    EXPECT_EQ(lineas().mid(antes.size()), c.lineas);
  }
  // Goods lines carry no party and the flow kind 0.
  EXPECT_EQ(columna(1, 2, "TipoFlujo"), QStringLiteral("0"));
  EXPECT_EQ(columna(1, 2, "AuxProveedor"), QStringLiteral("NULL"));
  EXPECT_EQ(columna(1, 2, "AuxDepartamento"), QStringLiteral("NULL"));
}

TEST_P(DocumentosCompra, CompraConMercanciaPagadaEnCajaYACuenta) {
  compraCompleta();
  // Goods for all of it: no purchase line, no document data.
  compra(2, "1000", false, "COMPRA SOLO MERCANCIA");
  mercancia(2, false, 2, {{"ARROZ", "1000"}});
  // Nothing to book: uses up its number, makes no entry.
  compra(3, "0", false, "COMPRA VACIA");
  // Another fortnight, another company.
  compra(4, "500", false, "COMPRA DEL 16", "2026-03-16 00:00:00");
  compra(5, "500", false, "COMPRA DE OTRA COMPANIA", "2026-03-05 10:00:00", "OTRA");

  const QStringList esperadas = {
      linea("1|1|CMP/MER|0|830.0000|COMPRA DE MERCANCIA"),
      linea("1|2|EIC/DEF|0|150.0000|ENTRADA INV 01"),
      linea("1|3|EIC/DEF|0|40.0000|ENTRADA INV DEF"),
      linea("1|4|EIC/DEF|1|20.0000|SALIDA INV 01"),
      linea("1|5|ICF/DEF|0|160.0000|IVA CREDITO FISCAL COMPRA DE MERCANCIA"),
      linea("1|6|PPC/EFE|1|300.0000|EFECTIVO COMPRA DE MERCANCIA"),
      linea("1|7|CXPP/DEF|1|860.0000|COMPRA DE MERCANCIA FACTURA F-1"),
      linea("2|2|EIC/DEF|0|1000.0000|ENTRADA INV 01"),
  };
  qint32 numero = 0;
  ASSERT_TRUE(generar(numero)) << motivo_.toStdString();
  EXPECT_EQ(numero, 3);
  EXPECT_EQ(lineas(), esperadas);
  EXPECT_EQ(asientos(), 2);

  // The purchase line names the supplier and carries the fiscal document.
  EXPECT_EQ(columna(1, 1, "AuxProveedor"), QStringLiteral("PRO-1"));
  EXPECT_EQ(columna(1, 1, "DescripcionAuxiliar"), QStringLiteral("PROVEEDOR UNO"));
  EXPECT_EQ(columna(1, 1, "AsignarCuentaContable"), QStringLiteral("1"));
  EXPECT_EQ(columna(1, 1, "TipoFlujo"), QStringLiteral("1"));
  EXPECT_EQ(columna(1, 1, "NumeroDocumento"), QStringLiteral("F-1"));
  EXPECT_EQ(columna(1, 1, "ControlDocumento"), QStringLiteral("C-1"));
  EXPECT_EQ(columna(1, 2, "NumeroDocumento"), QStringLiteral("F-1"));
  EXPECT_EQ(columna(2, 2, "NumeroDocumento"), QStringLiteral("NULL"));
  EXPECT_TRUE(columna(1, 1, "FechaDocumento").startsWith(QStringLiteral("2026-03-01")));
  // The entry is dated as the purchase.
  EXPECT_TRUE(valor("SELECT FechaAsiento FROM PreAsientosContablesDetalle WHERE NumeroAsiento = 1")
                  .toString()
                  .startsWith(QStringLiteral("2026-03-05")));

  // Generated again from the same data: the same lines.
  vaciar();
  numero = 0;
  ASSERT_TRUE(generar(numero)) << motivo_.toStdString();
  EXPECT_EQ(lineas(), esperadas);
}

// The bar of the step goes one position per purchase of the fortnight and
// is off when the step ends.
TEST_P(DocumentosCompra, ProgresoPorCompra) {
  struct Registro : IProgresoPreAsientos {
    void NotificarProgreso(bool, qint32 limite, qint32 progreso, const QString&) override {
      pasos << QStringLiteral("%1/%2").arg(progreso).arg(limite);
    }
    void ApagarProgreso() override { pasos << QStringLiteral("off"); }
    QStringList pasos;
  } registro;
  compra(1, "10", false, "UNA");
  compra(2, "20", false, "OTRA");
  GeneradorPreAsientos g(db_, periodo_);
  g.EstablecerProgreso(&registro);
  qint32 numero = 0;
  ASSERT_TRUE(g.AgregarDocumentosCompra(numero)) << g.Motivo().toStdString();
  EXPECT_EQ(registro.pasos, (QStringList{QStringLiteral("off"), QStringLiteral("1/2"), QStringLiteral("2/2"),
                                         QStringLiteral("off")}));
}

// A credit note is booked reversed with its payables of origin NCCOMPRA,
// also when its returned goods cover all of it.
TEST_P(DocumentosCompra, NotaDeCreditoConSalidas) {
  compra(10, "-250", true, "DEVOLUCION");
  mercancia(10, true, 10, {{"ARROZ", "100"}});
  sql("INSERT INTO Compras_Impuestos (idCompra, idImpuesto, BaseImponible, Impuesto, Alicuota) VALUES (10, 'IVA', "
      "-250, -40, 0.16)");
  compra(11, "-250", true, "DEVOLUCION TOTAL");
  mercancia(11, true, 11, {{"JABON", "250"}});
  sql("INSERT INTO Compras_Impuestos (idCompra, idImpuesto, BaseImponible, Impuesto, Alicuota) VALUES (11, 'IVA', "
      "-250, -40, 0.16)");
  for (const char* v : {"'NCCOMPRA', 10, 290, 'NOTA 10'", "'COMPRA', 10, -999, 'NO ES DE LA NOTA'",
                        "'NCCOMPRA', 11, 290, 'NOTA 11'"})
    sql(QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, idProveedor, idOrigenMovimientoCuenta, CodigoOrigen, "
                       "Monto, Concepto, Valido, Fecha, idCompania) VALUES ('CXPAGAR', 'PRO-1', %1, 1, "
                       "'2026-03-05 10:00:00', 'DEF')")
            .arg(QLatin1String(v)));
  qint32 numero = 0;
  ASSERT_TRUE(generar(numero)) << motivo_.toStdString();
  EXPECT_EQ(lineas(), (QStringList{
                          linea("1|1|CMP/MER|0R|150.0000|DEVOLUCION"),
                          linea("1|2|EIC/DEF|0R|100.0000|SALIDA INV 01"),
                          linea("1|3|ICF/DEF|0R|40.0000|IVA CREDITO FISCAL DEVOLUCION"),
                          linea("1|4|CXPP/DEF|1R|290.0000|DEVOLUCION NOTA 10"),
                          linea("2|2|EIC/DEF|0R|250.0000|SALIDA INV DEF"),
                          linea("2|3|ICF/DEF|0R|40.0000|IVA CREDITO FISCAL"),
                          linea("2|4|CXPP/DEF|1R|290.0000|NOTA 11"),
                      }));
}

// A purchase source that cannot be read fails the step, and a purchase
// whose goods cannot be read has nothing of it written.
TEST_P(DocumentosCompra, ConsultaFallidaFallaElPaso) {
  struct Caso {
    const char* nombre;
    const char* tabla;
    qint32 numeroDespues;
  };
  for (const Caso& c : {Caso{"las compras", "Proveedores", 5}, Caso{"las mercancías", "ComprasInventario", 6},
                        Caso{"las líneas", "PreAsientosContablesDetalleAsientos", 6}}) {
    SCOPED_TRACE(c.nombre);
    compraCompleta();
    sql(QStringLiteral("ALTER TABLE %1 RENAME TO Apartada").arg(QLatin1String(c.tabla)));
    qint32 numero = 5;
    EXPECT_FALSE(generar(numero));
    EXPECT_FALSE(motivo_.isEmpty());
    EXPECT_EQ(numero, c.numeroDespues);
    sql(QStringLiteral("ALTER TABLE Apartada RENAME TO %1").arg(QLatin1String(c.tabla)));
    EXPECT_EQ(lineas(), QStringList());
    sql("DELETE FROM MovimientoCuenta");
    sql("DELETE FROM MovimientoCaja");
    sql("DELETE FROM ComprasInventario");
    sql("DELETE FROM MovimientoInventario_A");
    sql("DELETE FROM IngresoMercancia");
    sql("DELETE FROM EgresoMercancia");
    sql("DELETE FROM Compras");
    vaciar();
  }
}

// A line that cannot be stored stops the step with false.
TEST_P(DocumentosCompra, LineaQueNoSeGuardaFallaElPaso) {
  compraCompleta();
  // Line 1 of entry 1 is taken: the purchase line collides with it.
  sql("INSERT INTO PreAsientosContablesDetalle (idCompania, InstanciaDB, Anno, Mes, Quincena, NumeroAsiento) VALUES "
      "('DEF', 'PRUEBA', 2026, 3, 1, 1)");
  sql("INSERT INTO PreAsientosContablesDetalleAsientos (idCompania, InstanciaDB, Anno, Mes, Quincena, NumeroAsiento, "
      "NumeroSubAsiento, Concepto) VALUES ('DEF', 'PRUEBA', 2026, 3, 1, 1, 1, 'OCUPADA')");
  qint32 numero = 0;
  EXPECT_FALSE(generar(numero));
  EXPECT_FALSE(motivo_.isEmpty());
}

// The cash and the payables of the fortnight's purchases are read together:
// each purchase takes only its own, a purchase with none takes nothing of
// its neighbours', and a credit note takes only the payables of a credit
// note (a purchase only those of a purchase).
TEST_P(DocumentosCompra, CadaCompraTomaSoloSuDineroYSusCuentas) {
  compra(1, "100", false, "COMPRA UNO");
  compra(2, "50", false, "COMPRA DOS");
  compra(3, "-40", false, "NOTA TRES");
  compra(4, "70", false, "COMPRA CUATRO");
  const auto cajaDe = [this](int idCompra, const char* monto, const char* fecha) {
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idFormaDePago, Monto, idCompra, idCompania, Fecha) VALUES "
                       "('C1', 'EFECTIVO', %1, %2, 'DEF', '%3')")
            .arg(QLatin1String(monto), QString::number(idCompra), QLatin1String(fecha)));
  };
  const auto porPagar = [this](int codigo, const char* origen, const char* monto, const char* concepto) {
    sql(QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, idProveedor, idOrigenMovimientoCuenta, CodigoOrigen, "
                       "Monto, Valido, Fecha, Concepto, idCompania) VALUES ('CXPAGAR', 'PRO-1', '%1', %2, %3, 1, "
                       "'2026-03-05 10:00:00', '%4', 'DEF')")
            .arg(QLatin1String(origen), QString::number(codigo), QLatin1String(monto), QLatin1String(concepto)));
  };
  cajaDe(1, "-60", "2026-03-05 11:00:00");
  cajaDe(4, "-40", "2026-03-06 11:00:00");
  cajaDe(4, "-30", "2026-03-05 11:00:00");
  porPagar(1, "COMPRA", "-100", "PAGAR UNO");
  porPagar(1, "NCCOMPRA", "-777", "NO ES DE LA COMPRA");
  porPagar(3, "COMPRA", "-999", "NO ES DE LA NOTA");
  porPagar(3, "NCCOMPRA", "40", "DEVOLUCION TRES");
  porPagar(4, "COMPRA", "-30", "PAGAR CUATRO A");
  porPagar(4, "COMPRA", "-10", "PAGAR CUATRO B");

  qint32 numero = 0;
  ASSERT_TRUE(generar(numero)) << motivo_.toStdString();
  EXPECT_EQ(numero, 4);
  EXPECT_EQ(lineas(), (QStringList{
                          linea("1|1|CMP/MER|0|100.0000|COMPRA UNO"),
                          linea("1|2|PPC/EFE|1|60.0000|EFECTIVO COMPRA UNO"),
                          linea("1|3|CXPP/DEF|1|100.0000|COMPRA UNO PAGAR UNO"),
                          linea("2|1|CMP/MER|0|50.0000|COMPRA DOS"),
                          linea("3|1|CMP/MER|0R|40.0000|NOTA TRES"),
                          linea("3|2|CXPP/DEF|1R|40.0000|NOTA TRES DEVOLUCION TRES"),
                          linea("4|1|CMP/MER|0|70.0000|COMPRA CUATRO"),
                          linea("4|2|PPC/EFE|1|30.0000|EFECTIVO COMPRA CUATRO"),
                          linea("4|3|PPC/EFE|1|40.0000|EFECTIVO COMPRA CUATRO"),
                          linea("4|4|CXPP/DEF|1|30.0000|COMPRA CUATRO PAGAR CUATRO A"),
                          linea("4|5|CXPP/DEF|1|10.0000|COMPRA CUATRO PAGAR CUATRO B"),
                      }));
}

VELMORA_EN_CADA_MOTOR(DocumentosCompra);
