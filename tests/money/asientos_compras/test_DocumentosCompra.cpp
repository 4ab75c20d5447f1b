// The purchase documents of a fortnight as pre-entries: goods costs by
// department, the rest of the subtotal, the fiscal credit, the cash paid
// and the payables, for purchases and credit notes.
#include "FixtureAsientosCompras.h"
#include "ImpuestosDelPais.h"
#include "PaisDePrueba.h"
#include "compras/IImpuestosCompra.h"
#include "compras/PosteoCompra.h"
#include "numeros/TasaImpuesto.h"

#include <map>
#include <optional>

namespace {

// A document's taxes as the purchase window's engine gives them to the
// posting (a credit note's negated): one row of the general rate, what it
// withholds, and (rounded) the tax the supplier's document printed.
class ImpuestosCompraFijos : public IImpuestosCompra {
 public:
  Monto base, impuesto, retenido;
  // The exact tax of the base where it ends on a fraction of a cent: the
  // row keeps it and, as its rounding, what takes it to impuesto.
  std::optional<Monto> exacto;
  TasaImpuesto alicuota;
  Monto TotalImpuestoGlobal() const override { return impuesto; }
  Monto TotalRetenciones() const override { return retenido; }
  bool AgregarEnCompra(clsDB& db, qint32 idCompra) override {
    const Monto propio = exacto.value_or(impuesto);
    return db.EjecutarSQLParam(QStringLiteral("INSERT INTO Compras_Impuestos (idCompra, idImpuesto, BaseImponible, "
                                              "Impuesto, RedImpuesto, MontoRetencion, Alicuota) VALUES (?, 'IVA', ?, "
                                              "?, ?, ?, ?)"),
                               nullptr,
                               {idCompra, base.toStringFijo(), propio.toStringFijo(),
                                (impuesto - propio).toStringFijo(), retenido.toStringFijo(), alicuota.aVariant()});
  }
  bool AgregarEnMovimiento(clsDB&, qint32) override { return true; }
};

}  // namespace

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
  // Written as the posting writes them: the description first, then the
  // document; and one whose text only starts with the same letters.
  compra(5, "20", false, "COMPRA CON DESCUENTO");
  porPagar(5, "COMPRA", "-20", "COMPRA CON DESCUENTO Factura 1002");
  compra(6, "-30", false, "NC DEVOLUCION COMPRA");
  porPagar(6, "NCCOMPRA", "30", "nc devolucion compra NC 50");
  compra(7, "40", false, "COMPRA");
  porPagar(7, "COMPRA", "-40", "COMPRAS VARIAS");

  qint32 numero = 0;
  ASSERT_TRUE(generar(numero)) << motivo_.toStdString();
  EXPECT_EQ(numero, 7);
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
                          linea("5|1|CMP/MER|0|20.0000|COMPRA CON DESCUENTO"),
                          linea("5|2|CXPP/DEF|1|20.0000|COMPRA CON DESCUENTO Factura 1002"),
                          linea("6|1|CMP/MER|0R|30.0000|NC DEVOLUCION COMPRA"),
                          linea("6|2|CXPP/DEF|1R|30.0000|nc devolucion compra NC 50"),
                          linea("7|1|CMP/MER|0|40.0000|COMPRA"),
                          linea("7|2|CXPP/DEF|1|40.0000|COMPRA COMPRAS VARIAS"),
                      }));
}

// Every kind of supplier's document, posted as the purchase window posts
// it (its payable or the box's cash, its taxes, its discount on the total,
// its goods linked) for a company of each country with its wizard's rates,
// is one entry whose debits equal its credits: a discount on the total is
// a credit of its own under the purchase's classification; a credit note's
// returned goods, its cash brought back and its payable stand each once on
// the side they go to; goods that cost more than the document leave the
// rest on the other side; a printed tax's rounding takes the tax to what
// is owed; a tax that ends on a fraction of a cent is booked at its own
// cents, with no printer's rounding line.
TEST_P(DocumentosCompra, CadaDocumentoDeCompraCuadraEnCadaPais) {
  struct Documento {
    const char* descripcion;
    qint32 tipo;  // 0 invoice, 5 debit note, 6 credit note
    const char* subTotal;
    const char* descuento;
    bool efectivo;
    std::vector<std::pair<const char*, const char*>> entradas, salidas;
    bool redondeo = false;  // the document printed its tax 0.01 lower, and 75 % of it is withheld
    bool fraccion = false;  // its tax ends on a fraction of a cent, which no printer rounded
  };
  const std::vector<Documento> documentos = {
      {"FACTURA CON DESCUENTO", 0, "1000", "50", false, {{"ARROZ", "600"}, {"JABON", "400"}}, {}},
      {"SERVICIO CON DESCUENTO", 0, "200", "10", true, {}, {}},
      {"DEVOLUCION DE MERCANCIA", 6, "-100", "0", false, {}, {{"ARROZ", "100"}}},
      {"DEVOLUCION EN EFECTIVO", 6, "-50", "0", true, {}, {}},
      {"NOTA CON DESCUENTO", 6, "-250", "-10", false, {}, {{"ARROZ", "100"}}},
      {"NOTA DE DEBITO", 5, "30", "0", false, {}, {}},
      {"MERCANCIA CARA", 0, "1000", "0", false, {{"ARROZ", "1100"}}, {}},
      {"IMPUESTO REDONDEADO", 0, "1000", "0", false, {}, {}, true},
      {"IMPUESTO EN FRACCIONES", 0, "115.37", "0", true, {}, {}, false, true},
      {"NOTA EN FRACCIONES", 6, "-115.37", "0", true, {}, {}, false, true},
  };
  const auto M = [](const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); };
  PaisDePrueba compania;
  for (const QString& pais : impuestos_pais::Paises()) {
    SCOPED_TRACE(pais.toStdString());
    compania.pais = pais;
    for (const char* t : {"PreAsientosContablesDetalle", "MovimientoCaja", "MovimientoCuenta_Impuestos",
                          "MovimientoCuenta", "ComprasInventario", "MovimientoInventario_A", "IngresoMercancia",
                          "EgresoMercancia", "Compras_Impuestos", "Compras", "Impuestos"})
      sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    ASSERT_TRUE(impuestos_pais::RegistrarCompania(db_, pais));
    const TasaImpuesto tasa = impuestos_pais::Tasas(pais).at(0);
    const QString siglas =
        valor("SELECT Siglas FROM Impuestos WHERE IndiceClase = 0 AND Activo = 1 ORDER BY idImpuesto").toString();
    // The country's own word for the tax names its lines.
    const std::map<QString, QString> palabras{{"VE", "IVA"}, {"DO", "ITBIS"}, {"MX", "IVA"}, {"CO", "IVA"},
                                              {"PA", "ITBMS"}};
    EXPECT_EQ(siglas, palabras.at(pais));

    QStringList esperadas;
    qint32 idMercancia = 0;
    qint32 asiento = 0;
    for (const Documento& d : documentos) {
      SCOPED_TRACE(d.descripcion);
      ++asiento;
      const bool nota = d.tipo == 6;
      const Monto subTotal = M(d.subTotal), descuento = M(d.descuento);
      ImpuestosCompraFijos impuestos;
      impuestos.base = subTotal;
      impuestos.alicuota = tasa;
      impuestos.impuesto = *tasa.aplicar(subTotal, 2);
      if (d.fraccion) impuestos.exacto = *tasa.aplicar(subTotal);
      const Monto impresoMenos = d.redondeo ? Monto::desdeDiezmilesimas(100) : Monto();
      if (d.redondeo)
        impuestos.retenido = *TasaImpuesto::desdeMonto(Monto::desdeDiezmilesimas(7500)).aplicar(impuestos.impuesto, 2);
      RegistroCompra c;
      c.idProveedor = QStringLiteral("PRO-1");
      c.FechaCreacion = QDateTime(QDate(2026, 3, 5), QTime(10, 0));
      c.FechaFactura = QDateTime(QDate(2026, 3, 4), QTime(0, 0));
      c.Vencimiento = QDateTime(QDate(2026, 4, 4), QTime(0, 0));
      c.RealizadoPor = QStringLiteral("COMPRAS");
      c.Descripcion = QString::fromLatin1(d.descripcion);
      c.Documento = QStringLiteral("D-%1").arg(asiento);
      c.TipoDocumento = d.tipo;
      c.SubTotal = subTotal;
      c.AlicuotaImpuesto = tasa.aMonto();
      c.DescuentoAlTotal = descuento;
      // The goods it brought in or gave back, linked as the window links
      // them.
      if (!d.entradas.empty() || !d.salidas.empty()) {
        c.idEntrada = ++idMercancia;
        mercanciaSinEnlace(!d.salidas.empty(), idMercancia, d.salidas.empty() ? d.entradas : d.salidas);
      }
      PosteoCompra::Opciones o;
      o.sesion.idCompania = o.sesion.idSedeCompania = QStringLiteral("DEF");
      o.sesion.usuario = QStringLiteral("COMPRAS");
      o.sesion.ahora = [] { return QDateTime(QDate(2026, 3, 5), QTime(10, 0)); };
      o.sesion.loteAbierto = [](clsDB&) { return 0; };
      o.permiso = [](qint32) { return true; };
      o.cajaAbierta = [] { return true; };
      o.preguntarModo = [&d] { return d.efectivo ? PosteoCompra::Efectivo : PosteoCompra::CuentasPorPagar; };
      o.nombreTipoDocumento = [](qint32 t) {
        return t == 6 ? QStringLiteral("NC") : t == 5 ? QStringLiteral("ND") : QStringLiteral("FAC");
      };
      // The box's cash, as the payment lines write it: what leaves
      // negative, what comes back positive.
      o.pagarEfectivo = [](clsDB& db, qint32 id, const Monto& m, const QString&, bool, QString&) {
        return db.EjecutarSQLParam(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idFormaDePago, Entrada, Monto, "
                                                  "idCompra, idCompania, idSedeCompania, Fecha) VALUES ('C1', "
                                                  "'EFECTIVO', ?, ?, ?, 'DEF', 'DEF', '2026-03-05 10:00:00')"),
                                   nullptr, {m < Monto() ? 0 : 1, m.toStringFijo(), id});
      };
      // The supplier's printed tax, taken on as the tax engine's rounding.
      if (d.redondeo)
        o.redondear = [&](clsDB& db, qint32 id, const RegistroCompra& r, PosteoCompra::Opciones::Redondeo& x,
                          QString&) {
          x.cambiado = true;
          x.base = r.SubTotal;
          x.impuesto = impuestos.impuesto - impresoMenos;
          x.descuento = r.DescuentoAlTotal;
          return db.EjecutarSQLParam(QStringLiteral("UPDATE Compras_Impuestos SET RedImpuesto = ? WHERE idCompra = ?"),
                                     nullptr, {(-impresoMenos).toStringFijo(), id});
        };
      PosteoCompra posteo(db_, o);
      qint32 modo = 0, idMovimiento = 0;
      ASSERT_TRUE(posteo.ValidarCompra(c, &impuestos, true, true, true, modo, idMovimiento))
          << posteo.Motivo().toStdString();
      // The classification the window asks for before the run.
      sql(QStringLiteral("UPDATE Compras SET TipoHechoEconomicoCompra = 'CM', SubTipoHechoEconomicoCompra = 'DEF' "
                         "WHERE idCompra = %1")
              .arg(c.idCompra));

      // What the entry must hold: amounts as the listing shows them.
      const auto a = [](const Monto& m) { return (m.esNegativo() ? -m : m).toStringFijo(); };
      const QString n = QString::number(asiento) + u'|';
      const QString r = nota ? QStringLiteral("R") : QString();
      Monto mercancia;
      for (const auto& [item, costo] : d.entradas) mercancia += M(costo);
      for (const auto& [item, costo] : d.salidas) mercancia -= M(costo);
      const Monto resto = subTotal - mercancia;
      const Monto enSigno = nota ? -resto : resto;
      const QString descripcion = QString::fromLatin1(d.descripcion);
      if (!resto.esCero())
        esperadas << n + QStringLiteral("1|CM/DEF|") + (enSigno.esNegativo() ? u'1' : u'0') + r + u'|' + a(resto) +
                         u'|' + descripcion;
      qint32 l = 1;
      for (const auto& [item, costo] : d.entradas)
        esperadas << n + QString::number(++l) + QStringLiteral("|EIC/DEF|") + (nota ? u'1' : u'0') + r + u'|' +
                         a(M(costo)) + QStringLiteral("|ENTRADA INV ") +
                         (QLatin1String(item) == QLatin1String("ARROZ") ? QStringLiteral("01") : QStringLiteral("DEF"));
      for (const auto& [item, costo] : d.salidas)
        esperadas << n + QString::number(++l) + QStringLiteral("|EIC/DEF|") + (nota ? u'0' : u'1') + r + u'|' +
                         a(M(costo)) + QStringLiteral("|SALIDA INV 01");
      if (!descuento.esCero())
        esperadas << n + QString::number(++l) + QStringLiteral("|CM/DEF|1") + r + u'|' + a(descuento) +
                         QStringLiteral("|DESCUENTO ") + descripcion;
      const QString conceptoCompra = resto.esCero() ? QString() : u' ' + descripcion;
      esperadas << n + QString::number(++l) + QStringLiteral("|ICF/DEF|0") + r + u'|' +
                       a(impuestos.impuesto - impuestos.retenido) + u'|' + siglas + QStringLiteral(" CREDITO FISCAL") +
                       conceptoCompra;
      if (d.redondeo)
        esperadas << n + QString::number(++l) + QStringLiteral("|ARIF/IF|1|") + a(impresoMenos) +
                         QStringLiteral("|AJUSTE POR REDONDEO IMPRESORA FISCAL");
      const Monto debido = subTotal + impuestos.impuesto - impresoMenos - descuento - impuestos.retenido;
      const QString tipo = nota ? QStringLiteral("NC") : d.tipo == 5 ? QStringLiteral("ND") : QStringLiteral("FAC");
      if (d.efectivo)
        esperadas << n + QString::number(++l) + QStringLiteral("|PPC/EFE|1") + r + u'|' + a(debido) +
                         QStringLiteral("|EFECTIVO") + conceptoCompra;
      else
        esperadas << n + QString::number(++l) + QStringLiteral("|CXPP/DEF|1") + r + u'|' + a(debido) + u'|' +
                         descripcion + u' ' + tipo + QStringLiteral(" D-") + QString::number(asiento);
    }

    // The tax lines named by the company's own default tax.
    GeneradorPreAsientos g(db_, periodo_);
    qint32 numero = 0;
    ASSERT_TRUE(g.AgregarDocumentosCompra(numero)) << g.Motivo().toStdString();
    EXPECT_EQ(numero, static_cast<qint32>(documentos.size()));
    EXPECT_EQ(descuadres(), QStringList());
    EXPECT_EQ(lineas(), esperadas);
    // The discount is the one the line carries as applied.
    EXPECT_EQ(Monto::desdeVariant(valor("SELECT DescuentoAplicado FROM PreAsientosContablesDetalleAsientos WHERE "
                                        "NumeroAsiento = 1 AND NumeroSubAsiento = 4"))
                  .value_or(Monto())
                  .toStringFijo(),
              M("50").toStringFijo());
  }
}

VELMORA_EN_CADA_MOTOR(DocumentosCompra);
