// The lines of a payment on account and the amount of one line: keeping,
// painting and totalling them, the payment's concept, the proposal and
// validation of the amount against the balance and a limit, and the
// prompt-payment discount; on each engine the lines made from the ledger,
// the automatic distribution over the oldest debts and the movement query.
#include <QSqlQuery>
#include <QSqlError>
#include <QSqlRecord>

#include "PruebaPagoCuenta.h"
#include "cuentas/IDescuentoProntoPagoMovimiento.h"
#include "cuentas/MontoAPagarMovimiento.h"

namespace {

// Builds a line whose net payment, amount to pay and balance are the same figure, so a test
// changes just the fields it is about. The two tax-withholding fields get 5 on purpose: the list
// is expected to clear them, and a value of nothing here would leave that untested.
typeRenglonPagoACuenta linea(qint32 id, double monto, const char* descripcion = "X", double retencion = 0) {
  typeRenglonPagoACuenta l;
  l.idMovimientoCuenta = id;
  l.Descripcion = QString::fromUtf8(descripcion);
  l.PagoSinImpuestos = l.MontoAPagar = l.Saldo = M(monto);
  l.Retencion = M(retencion);
  l.BaseRetencionImpuesto = l.RetencionImpuesto = M(5);
  return l;
}

// Positions start at 1, which frees 0 to mean "not found" in BuscarMovimiento. Three lines go in
// (11, 12, 13); removing place 2 closes the gap, so movement 13 moves from place 3 to place 2.
TEST(LineasPagoCuenta, AgregarQuitarYEditarMantienenElOrden) {
  clsRenglonPagoACuenta l;
  EXPECT_TRUE(l.EliminarItem(1)) << "an empty list removes nothing and says so";
  l.Agregar(linea(11, 10));
  l.Agregar(linea(12, 20));
  l.Agregar(linea(13, 30));
  // With three lines, 0 and 4 are the nearest positions outside the range; both are refused and
  // the count stays at 3.
  EXPECT_FALSE(l.EliminarItem(0));
  EXPECT_FALSE(l.EliminarItem(4));
  EXPECT_EQ(l.Renglones(), 3);
  EXPECT_TRUE(l.EliminarItem(2));
  ASSERT_EQ(l.Renglones(), 2);
  EXPECT_EQ(l.Linea(2)->idMovimientoCuenta, 13);
  EXPECT_EQ(l.BuscarMovimiento(13), 2);
  EXPECT_EQ(l.BuscarMovimiento(12), 0);
  // Two lines are left, so place 3 does not exist. Editar refuses it and does not append the line
  // instead.
  EXPECT_FALSE(l.Editar(3, linea(14, 1)));
  EXPECT_TRUE(l.Editar(1, linea(14, 1)));
  EXPECT_EQ(l.Linea(1)->idMovimientoCuenta, 14);
  // The tax withholding of a line is never kept.
  EXPECT_EQ(l.Linea(1)->RetencionImpuesto, Monto());
  EXPECT_EQ(l.Linea(2)->BaseRetencionImpuesto, Monto());
  typeRenglonPagoACuenta fuera;
  // The line is handed out through the second argument and the return value tells whether there
  // was one; position 0 has none.
  EXPECT_FALSE(l.DevolverLineaPagoACuenta(0, fuera));
  EXPECT_TRUE(l.DevolverLineaPagoACuenta(2, fuera));
  EXPECT_EQ(fuera.MontoAPagar, M(30));
}

// Totals are sums over the lines, and an empty list gives amounts of nothing. The second half
// shows that one actor code is read as customer, supplier or employee according to the account
// set.
TEST(LineasPagoCuenta, TotalesYParteDeCadaCuenta) {
  clsRenglonPagoACuenta l;
  auto t = l.Totales();
  EXPECT_EQ(t.PagoSinImpuestos, Monto());
  EXPECT_EQ(l.TotalPagoSinImpuestos(), Monto());
  typeRenglonPagoACuenta a = linea(1, 100, "A", 3);
  // The 100 of this line is split into 80 net and 20 of tax, so the two totals can be told apart:
  // net is 80 + 50 = 130 and tax stays at 20, because the second line has no tax part.
  a.PagoSinImpuestos = M(80);
  a.PagoImpuestos = M(20);
  l.Agregar(a);
  l.Agregar(linea(2, 50, "B", 1.5));
  t = l.Totales();
  EXPECT_EQ(t.PagoSinImpuestos, M(130));
  EXPECT_EQ(t.PagoImpuestos, M(20));
  EXPECT_EQ(t.RetencionesMonto, M(4.5));
  // Both lines were built with a tax withholding of 5, yet the total is nothing and not 10,
  // because the list drops it as the lines go in.
  EXPECT_EQ(t.RetencionesImpuesto, Monto());
  l.SetidActor(QStringLiteral("P1"));
  struct Caso {
    const char* cuenta;
    const char* cliente;
    const char* proveedor;
    const char* personal;
  };
  // The same actor P1 answers through one accessor per account, and the other two give empty text.
  // The last case shows that the account code is compared with its capitals: "cxpagar" matches
  // none of the three, so all the accessors come back empty.
  for (const Caso& c : {Caso{"CXCOBRAR", "P1", "", ""}, Caso{"CXPAGAR", "", "P1", ""}, Caso{"PERSONAL", "", "", "P1"},
                        Caso{"cxpagar", "", "", ""}}) {
    l.SetCuenta(QString::fromLatin1(c.cuenta));
    EXPECT_EQ(l.idCliente(), QString::fromLatin1(c.cliente)) << c.cuenta;
    EXPECT_EQ(l.idProveedor(), QString::fromLatin1(c.proveedor)) << c.cuenta;
    EXPECT_EQ(l.idPersonal(), QString::fromLatin1(c.personal)) << c.cuenta;
  }
}

// One line lends its own description to the concept; from two lines on the word turns plural and
// the descriptions are left out. The cancellation mode changes just the word, and it can be
// switched back on the same list.
TEST(LineasPagoCuenta, ElConceptoDelPagoSegunSusLineasYSuModo) {
  clsRenglonPagoACuenta l;
  l.SetidActor(QStringLiteral("CLI-1"));
  l.Agregar(linea(1, 10, "FACTURA 12"));
  EXPECT_EQ(l.Concepto(), QStringLiteral("PAGO (CLI-1): FACTURA 12"));
  l.SetModoAnulacion(true);
  EXPECT_EQ(l.Concepto(), QStringLiteral("ANULACION (CLI-1): FACTURA 12"));
  l.Agregar(linea(2, 10));
  EXPECT_EQ(l.Concepto(), QStringLiteral("ANULACIONES (CLI-1)"));
  l.SetModoAnulacion(false);
  EXPECT_EQ(l.Concepto(), QStringLiteral("PAGOS (CLI-1)"));
}

// Two ways of counting meet here: the keys follow the line's position from 1 ("_1"), while the
// selected index counts items from 0. After painting two lines the selection is 1, the second
// item.
TEST(LineasPagoCuenta, PintarConClavesPorPosicionYColumnasElegidas) {
  clsRenglonPagoACuenta l;
  l.Agregar(linea(11, 1234.5, "UNO", 2));
  l.Agregar(linea(12, 20, "DOS"));
  std::vector<clsRenglonPagoACuenta::ItemLV> lista;
  // The movement's number is the item's own text, and the other fields go to the subitem numbered
  // with their column. Withholdings get column 0 and are therefore not painted, although the first
  // line carries one of 2.
  clsRenglonPagoACuenta::ColumnasLV c{.Movimiento = 0, .Descripcion = 1, .Saldo = 2, .APagar = 3, .Retenciones = 0};
  // Starts at a value that no expected selection has, so a call that left it untouched would be
  // noticed.
  int sel = -2;
  l.PintarLV(lista, c, 0, true, sel);
  ASSERT_EQ(lista.size(), 2u);
  EXPECT_EQ(lista[0].Clave, QStringLiteral("_1"));
  EXPECT_EQ(lista[1].Clave, QStringLiteral("_2"));
  EXPECT_EQ(lista[0].Texto, QStringLiteral("11"));
  EXPECT_EQ(lista[0].SubItems.count(0), 0u) << "a column of 0 is left out";
  EXPECT_EQ(lista[0].SubItems.count(4), 0u);
  EXPECT_EQ(lista[0].SubItems[1], QStringLiteral("UNO"));
  EXPECT_FALSE(lista[0].SubItems[3].isEmpty());
  EXPECT_EQ(sel, 1);
  // A line appended adds one item; a line repainted keeps its place.
  l.Agregar(linea(13, 30, "TRES"));
  l.PintarLV(lista, c, 0, false, sel);
  ASSERT_EQ(lista.size(), 3u);
  EXPECT_EQ(lista[2].Clave, QStringLiteral("_3"));
  EXPECT_EQ(sel, 2);
  l.Editar(1, linea(11, 5, "CAMBIADO"));
  l.PintarLV(lista, c, 1, false, sel);
  EXPECT_EQ(lista[0].SubItems[1], QStringLiteral("CAMBIADO"));
  EXPECT_EQ(sel, 0);
  // After a removal the keys run again from "_1" on a full repaint.
  l.EliminarItem(1);
  l.PintarLV(lista, c, 0, true, sel);
  ASSERT_EQ(lista.size(), 2u);
  EXPECT_EQ(lista[0].Clave, QStringLiteral("_1"));
  EXPECT_EQ(lista[0].SubItems[1], QStringLiteral("DOS"));
}

// The proposal is the smaller of balance and limit. Each case reads it before accepting, then
// accepts and checks that the amount exceeds neither.
TEST(MontoAPagar, PropuestaConLimiteYValidacionContraElSaldo) {
  struct Caso {
    const char* nombre;
    double saldo;
    std::optional<double> maximo;
    double propuesta;
  };
  // The third and fourth rows are the delicate ones. A balance of 399.995 under a limit of 400 is
  // proposed as it is, not raised to 400. A limit of 399.995 is cut to 399.99; rounding it would
  // give 400.00, which is more than the limit allows.
  const Caso casos[] = {
      {"the whole balance", 1000, std::nullopt, 1000},
      {"the limit below the balance", 1000, 400, 400},
      {"a limit a hair above the balance keeps the balance", 399.995, 400, 399.995},
      {"a limit with more decimals than the currency is cut down", 1000, 399.995, 399.99},
      {"a limit above the balance", 50, 400, 50},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    MontoAPagarMovimiento m(2);
    // The movement's amount goes in negative, as a debt is kept in the ledger, and Saldo answers
    // it as a positive figure.
    m.SetMonto(M(-c.saldo));
    if (c.maximo) {
      m.SetUsarMontoMaximoAPagar(true);
      m.SetMontoMaximoAPagar(M(*c.maximo));
    }
    EXPECT_EQ(m.Saldo(), M(c.saldo)) << "the balance is never raised to the limit";
    EXPECT_EQ(m.APagar(), M(c.propuesta));
    // What stays open is the balance less the proposal: 1000 with a limit of 400 leaves 600, and
    // the rows that propose the whole balance leave nothing.
    EXPECT_EQ(m.Resta(), M(c.saldo) - M(c.propuesta));
    m.Aceptar();
    EXPECT_TRUE(m.Aceptado());
    EXPECT_FALSE(m.Saldo() < m.APagar()) << "never more than is open";
    if (c.maximo) {
      EXPECT_FALSE(M(*c.maximo) < m.APagar()) << "never more than the limit";
    }
  }
}

// Typed amounts are checked against zero and the balance. The limit of 400 plays no part in that
// check; it acts on the first proposal and again on accepting.
TEST(MontoAPagar, LoTecleadoSeAceptaOSeRehusaConSuAviso) {
  MontoAPagarMovimiento m(2);
  m.SetMonto(M(1000));
  m.SetUsarMontoMaximoAPagar(true);
  m.SetMontoMaximoAPagar(M(400));
  QString aviso;
  using V = MontoAPagarMovimiento::Validacion;
  EXPECT_EQ(m.FijarAPagar(M(0), aviso), V::NoPositiva);
  EXPECT_TRUE(aviso.startsWith(QStringLiteral("Monto debe ser mayor que "))) << aviso.toStdString();
  EXPECT_EQ(m.APagar(), M(400)) << "a refused amount keeps the previous one";
  // One cent above the balance of 1000 is refused, while the 1000.005 tried next is less than a
  // cent above and is taken as 1000 exactly.
  EXPECT_EQ(m.FijarAPagar(M(1000.01), aviso), V::MayorQueSaldo);
  EXPECT_TRUE(aviso.startsWith(QStringLiteral("Monto debe ser menor o igual a "))) << aviso.toStdString();
  EXPECT_EQ(m.FijarAPagar(M(1000.005), aviso), V::Aceptada) << "within the currency's minimum it is the balance";
  EXPECT_EQ(m.APagar(), M(1000));
  // 700 is above the limit of 400 and is still taken here, leaving 300 open; Aceptar is what
  // brings it down to 400.
  EXPECT_EQ(m.FijarAPagar(M(700), aviso), V::Aceptada);
  EXPECT_EQ(m.Resta(), M(300));
  m.Aceptar();
  EXPECT_EQ(m.APagar(), M(400)) << "accepting cuts the amount to the limit";
  MontoAPagarMovimiento t(2);
  t.SetMonto(M(10));
  // The text form of FijarAPagar has an outcome of its own for something that is no amount, apart
  // from the refusals of a readable figure.
  EXPECT_EQ(t.FijarAPagar(QStringLiteral("abc"), aviso), V::NoEsMonto);
  EXPECT_EQ(aviso, MontoAPagarMovimiento::TextoNoEsMonto());
}

// Rates are given in hundred-millionths: 5000000 is 5 %, so 1000 becomes 950 with 50 left open.
TEST(MontoAPagar, ElDescuentoProntoPagoRebajaElSaldo) {
  MontoAPagarMovimiento m(2);
  m.SetMonto(M(1000));
  m.AplicarDescuento(TasaImpuesto::desdeCienMillonesimas(5000000));
  EXPECT_EQ(m.APagar(), M(950));
  EXPECT_EQ(m.Resta(), M(50));
  // The new rate is taken on the full 1000, not on the 950 left by the first discount: 0.333333 %
  // is 3.33333, the reduction is 3.33 and 996.67 remains. Applied on top of the other it would
  // give about 946.83.
  m.AplicarDescuento(TasaImpuesto::desdeCienMillonesimas(333333));  // 0.333333 %
  EXPECT_EQ(m.APagar(), M(996.67));
  m.QuitarDescuento();
  EXPECT_EQ(m.APagar(), M(1000));
  m.AplicarDescuento(TasaImpuesto());
  EXPECT_EQ(m.APagar(), M(1000));
}

// Two things are needed for the discount: the right that belongs to the account's kind, and a rule
// that gives a rate. The right comes first, so without it the rule is not consulted.
TEST(MontoAPagar, ElProntoPagoPideElDerechoDeCreditoDeLaCuentaYUnaRegla) {
  // Stands in for the rule selection, answering the rate of the current case and counting how
  // often it is asked.
  struct Regla : IDescuentoProntoPagoMovimiento {
    TasaImpuesto tasa;
    int veces = 0;
    TasaImpuesto SeleccionarDescuentoProntoPago(QWidget*, qint32) override {
      ++veces;
      return tasa;
    }
  };
  auto regla = std::make_shared<Regla>();
  // The registry is shared by the whole program, so the last line of the test takes this rule out
  // again; left there, it would answer in later tests too.
  RegistroServicios::Instalar<IDescuentoProntoPagoMovimiento>(regla);
  clsDB db;
  DerechosPagoGrabados derechos(db);
  struct Caso {
    const char* nombre;
    ClaseCuenta clase;
    std::set<qint32> propios;
    qint64 tasa;
    bool aplica;
    const char* aviso;
  };
  // The supplier row holds the customer's right and the employee's but not 560, which shows that a
  // right for another kind of account does not serve. The last row has the right but a rate of 0,
  // and gets a different notice.
  const Caso casos[] = {
      {"customer with 25031", ClaseCuenta::Cobrar, {25031}, 5000000, true, ""},
      {"supplier without 560", ClaseCuenta::Pagar, {25031, 565}, 5000000, false, "No tiene permiso"},
      {"staff with 565", ClaseCuenta::Personal, {565}, 5000000, true, ""},
      {"no rule", ClaseCuenta::Cobrar, {25031}, 0, false, "No se encuentran descuentos Pronto Pago"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    derechos.propios = c.propios;
    regla->tasa = TasaImpuesto::desdeCienMillonesimas(c.tasa);
    regla->veces = 0;
    MontoAPagarMovimiento m(2);
    m.SetMonto(M(1000));
    QString aviso;
    EXPECT_EQ(m.SolicitarDescuentoProntoPago(c.clase, nullptr, aviso), c.aplica);
    EXPECT_EQ(m.APagar(), c.aplica ? M(950) : M(1000));
    if (c.aplica) {
      EXPECT_TRUE(aviso.isEmpty()) << aviso.toStdString();
    } else {
      EXPECT_TRUE(aviso.startsWith(QString::fromUtf8(c.aviso))) << aviso.toStdString();
    }
    if (!c.aplica && c.tasa != 0) {
      EXPECT_EQ(regla->veces, 0) << "without the right the rules are not offered";
    }
  }
  RegistroServicios::Retirar<IDescuentoProntoPagoMovimiento>();
}

// Adds nothing to its base; it gives these tests a suite name of their own, which the macro at the
// end runs on each engine.
class LineasDelLibro : public PruebaPagoCuenta {};

// Three debts of 300, 500 and 400 in order of date, spread anew in each case. The distribution
// fills the list and leaves the debts open, so each row starts from the same ledger.
TEST_P(LineasDelLibro, LaDistribucionVaDeLaDeudaMasViejaYNoDejaLineasDeCero) {
  const qint32 primera = cargo(300, "2026-03-01 10:00:00");
  const qint32 segunda = cargo(500, "2026-03-10 10:00:00");
  const qint32 tercera = cargo(400, "2026-03-20 10:00:00");
  // Another customer's debt, older than the other three. If the party were not filtered it would
  // come first and take part of the amount.
  movimiento("CXCOBRAR", "idCliente", "CLI-2", -100, "2026-01-01 10:00:00");
  struct Caso {
    const char* nombre;
    double monto;
    bool limite;
    std::vector<std::pair<qint32, double>> lineas;
  };
  // 600 pays the 300 and leaves 300 for the second debt, so the third gets no line. Without the
  // limit, 350 still decides how far to go: 50 remain after the first debt, the second is visited,
  // and it goes in whole at 500.
  const Caso casos[] = {
      {"600 over 300, 500, 400", 600, true, {{primera, 300}, {segunda, 300}}},
      {"more than every debt", 5000, true, {{primera, 300}, {segunda, 500}, {tercera, 400}}},
      {"nothing to spread: no line of 0", 0, true, {}},
      {"without the limit each visited movement whole", 350, false, {{primera, 300}, {segunda, 500}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    clsRenglonPagoACuenta l = lineasCliente();
    l.AutoAgregarPago(db_, sesion_, c.limite, M(c.monto), 0);
    ASSERT_EQ(l.Renglones(), static_cast<qint32>(c.lineas.size()));
    for (size_t i = 0; i < c.lineas.size(); ++i) {
      EXPECT_EQ(l.Linea(static_cast<qint32>(i + 1))->idMovimientoCuenta, c.lineas[i].first);
      EXPECT_EQ(l.Linea(static_cast<qint32>(i + 1))->MontoAPagar, M(c.lineas[i].second));
    }
  }
  // Lines already there count against the amount and are not repeated.
  clsRenglonPagoACuenta l = lineasCliente();
  // 200 of the 500 is already placed on the second debt, which leaves 300, just what the oldest
  // debt needs. Its line is added after the existing one, although its date is earlier.
  pagar(db_, l, segunda, 200);
  l.AutoAgregarPago(db_, sesion_, true, M(500), 0);
  ASSERT_EQ(l.Renglones(), 2);
  EXPECT_EQ(l.Linea(2)->idMovimientoCuenta, primera);
  EXPECT_EQ(l.Linea(2)->MontoAPagar, M(300));
  // One movement only when it is named.
  clsRenglonPagoACuenta una = lineasCliente();
  // The last argument names a movement, where 0 leaves them all open to the distribution. 1000 is
  // offered, but the line stops at the 400 that this debt owes.
  una.AutoAgregarPago(db_, sesion_, true, M(1000), tercera);
  ASSERT_EQ(una.Renglones(), 1);
  EXPECT_EQ(una.Linea(1)->MontoAPagar, M(400));
}

// One debt and one credit belong to the party; the other rows each break one condition of the
// query: another customer, another company, and a row marked invalid. Each mode must return one
// row and no more.
TEST_P(LineasDelLibro, LaConsultaOfreceDeudasOCreditosDeLaParteConSaldoPositivoParaLaDeuda) {
  const qint32 deuda = cargo(120.5, "2026-03-05 10:00:00");
  const qint32 credito = anticipo(30, "2026-03-01 10:00:00");
  // The apostrophe in the concept puts a quote into the data that both forms of the query read.
  sql("UPDATE MovimientoCuenta SET Concepto = 'O''Brien' WHERE idMovimientoCuenta = " + QString::number(deuda));
  movimiento("CXCOBRAR", "idCliente", "CLI-2", -10);
  movimiento("CXCOBRAR", "idCliente", "CLI-1", -10, "2026-01-01 10:00:00", "VENTA", "OTRA");
  sql("INSERT INTO MovimientoCuenta (idCuenta, idCliente, Monto, Cancelado, Valido, idCompania, idSedeCompania) "
      "VALUES ('CXCOBRAR', 'CLI-1', -10, 0, 0, 'DEF', 'DEF')");
  for (bool creditos : {false, true}) {
    SCOPED_TRACE(creditos);
    clsRenglonPagoACuenta l = lineasCliente();
    l.SetUtilizarCredito(creditos);
    const auto c = l.ConsultaMovimientos(db_, sesion_);
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(c.sql)) << c.sql.toStdString();
    for (const QVariant& v : c.valores) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << c.sql.toStdString();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), creditos ? credito : deuda);
    // The balance is read as the last column, wherever the others stand. A debt gives a positive
    // 120.5 and a credit a negative 30, so the sign tells them apart.
    const Monto saldo = Monto::desdeVariant(q.value(q.record().count() - 1)).value_or(Monto());
    EXPECT_EQ(saldo, creditos ? M(-30) : M(120.5));
    EXPECT_FALSE(q.next()) << "another party's, another company's or invalid rows are not offered";
    // The same query as one text for the search window, its values
    // written as literals.
    QSqlQuery t(db());
    // Run without bound values, the text must find the same movement as the prepared query, and
    // again just that one.
    ASSERT_TRUE(t.exec(clsRenglonPagoACuenta::TextoConsulta(db_, c))) << t.lastError().text().toStdString();
    ASSERT_TRUE(t.next());
    EXPECT_EQ(t.value(0).toInt(), creditos ? credito : deuda);
    EXPECT_FALSE(t.next());
  }
  // A party code with a quote stays a value.
  clsRenglonPagoACuenta raro = lineasDe("CXCOBRAR", "idCliente", "X' OR '1'='1");
  QSqlQuery t(db());
  ASSERT_TRUE(t.exec(clsRenglonPagoACuenta::TextoConsulta(db_, raro.ConsultaMovimientos(db_, sesion_))));
  EXPECT_FALSE(t.next());
}

// Three different ways to end up without a new line, each with its own answer, so that the caller
// can tell a repeated movement from a limit that leaves nothing and from a search that finds
// nothing.
TEST_P(LineasDelLibro, UnMovimientoSinSaldoOYaEnLaListaNoAgregaLinea) {
  const qint32 deuda = cargo(100);
  clsRenglonPagoACuenta l = lineasCliente();
  pagar(db_, l, deuda, 40);
  using A = clsRenglonPagoACuenta::Agregado;
  EXPECT_EQ(l.FormAgregarPago(db_, sesion_, nullptr, false, Monto(), deuda, true), A::Rechazado);
  EXPECT_EQ(l.Renglones(), 1);
  // A limit of 0 gives no line.
  clsRenglonPagoACuenta cero = lineasCliente();
  // The limit is switched on with an amount of nothing, so nothing can be paid on a debt that does
  // have a balance of 100.
  EXPECT_EQ(cero.FormAgregarPago(db_, sesion_, nullptr, true, Monto(), deuda, true), A::NoAplicable);
  EXPECT_EQ(cero.Renglones(), 0);
  // Credit mode does not offer a debt.
  clsRenglonPagoACuenta creditos = lineasCliente();
  creditos.SetUtilizarCredito(true);
  EXPECT_EQ(creditos.FormAgregarPago(db_, sesion_, nullptr, false, Monto(), deuda, true), A::SinEleccion);
}

// A supplier's payment line leads to its purchase through the movement's CodigoOrigen. With one
// purchase the single fields are filled; with more, the lists are.
TEST_P(LineasDelLibro, LasComprasDeUnPagoAProveedor) {
  sql("INSERT INTO Compras (idCompra, idProveedor, Documento, NumeroControl, FechaFactura) VALUES (501, 'PRV-1', "
      "'F-1', 'C-1', '2026-03-03 00:00:00')");
  sql("INSERT INTO Compras (idCompra, idProveedor, Documento, NumeroControl, FechaFactura) VALUES (502, 'PRV-1', "
      "'F-2', NULL, '2026-03-04 00:00:00')");
  const qint32 a = movimiento("CXPAGAR", "idProveedor", "PRV-1", -10, "2026-04-01 10:00:00", "COMPRA");
  const qint32 b = movimiento("CXPAGAR", "idProveedor", "PRV-1", -20, "2026-04-02 10:00:00", "COMPRA");
  sql(QStringLiteral("UPDATE MovimientoCuenta SET CodigoOrigen = 501 WHERE idMovimientoCuenta = %1").arg(a));
  sql(QStringLiteral("UPDATE MovimientoCuenta SET CodigoOrigen = 502 WHERE idMovimientoCuenta = %1").arg(b));
  clsRenglonPagoACuenta l = lineasDe("CXPAGAR", "idProveedor", "PRV-1");
  pagar(db_, l, a);
  QString factura, control, facturas, controles;
  QDate fecha;
  ASSERT_TRUE(l.FacturaControlCompraUnicaOK(db_, factura, control, fecha, facturas, controles));
  EXPECT_EQ(factura, QStringLiteral("F-1"));
  EXPECT_EQ(control, QStringLiteral("C-1"));
  EXPECT_EQ(fecha, QDate(2026, 3, 3));
  pagar(db_, l, b);
  // With two purchases the single invoice and control number are emptied, since neither stands for
  // both. The second purchase has no control number, so that list is "C-1" alone, with no comma
  // left over, and the date is the 4th, the later of the two.
  ASSERT_TRUE(l.FacturaControlCompraUnicaOK(db_, factura, control, fecha, facturas, controles));
  EXPECT_TRUE(factura.isEmpty());
  EXPECT_TRUE(control.isEmpty());
  EXPECT_EQ(facturas, QStringLiteral("F-1, F-2"));
  EXPECT_EQ(controles, QStringLiteral("C-1"));
  EXPECT_EQ(fecha, QDate(2026, 3, 4));
  clsRenglonPagoACuenta cliente = lineasCliente();
  pagar(db_, cliente, cargo(5));
  // The same variables still hold "F-1, F-2" from the supplier's payment. The call succeeds for a
  // customer and must clear them, or the earlier purchases would seem to belong to this payment.
  ASSERT_TRUE(cliente.FacturaControlCompraUnicaOK(db_, factura, control, fecha, facturas, controles));
  EXPECT_TRUE(facturas.isEmpty());
}

}  // namespace

// Gives the suite its engines. GoogleTest does not run a TEST_P that has not been instantiated, so
// without this line the ledger tests above would not run.
VELMORA_EN_CADA_MOTOR(LineasDelLibro);
