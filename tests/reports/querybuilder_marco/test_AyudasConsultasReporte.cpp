// The pieces the report branches share, on each engine's schema: the
// fragments with their values bound, the document number, the last detail
// of each payment found without rewriting anything, the questions asked
// only when they matter, and the company columns.
#include <QDateTime>

#include <stdexcept>

#include "PruebaMarco.h"
#include "clsSQLSyntaxEngine.h"
#include "dialogs/FiltroItems.h"
#include "querybuilder/AyudasConsultasReporte.h"

namespace {

// Checks the shared query helpers by using their output as a report would. Fragments are joined
// into a small SELECT, run with their bound values through the station's database, and compared by
// the rows that come back. Questions to the user are scripted beforehand in mensajes, and windows
// and company data in app, so a test can count what was asked as well as what was returned. Names
// that have to be written into the SQL are tried with malformed text and must throw. The last test
// needs no database and calls static functions only.
class AyudasConsultas : public PruebaMarco {
 protected:
  // A new helper is built on every call, so nothing it might hold itself carries over from one
  // expectation to the next.
  AyudasConsultasReporte Ayudas() { return AyudasConsultasReporte(Reportes()); }
  // The literal for false comes from the engine in use, which lets one expected SQL text serve on
  // each of them.
  QString Falso() { return app.clsSQLSyntaxEngine()->sFalse(); }

  // Three sales: 1 paid at C1, 2 whose only C1 movement was annulled, 3
  // paid at C2; sale 4 at none.
  void VentasConCaja() {
    sql("INSERT INTO Cajas (idCaja, Descripcion) VALUES ('C1', 'CAJA 1')");
    sql("INSERT INTO Cajas (idCaja, Descripcion) VALUES ('C2', 'CAJA 2')");
    // Sale 4 gets no movement below, so it must not appear under any register.
    for (int v = 1; v <= 4; ++v) sql(QStringLiteral("INSERT INTO Ventas (idVenta) VALUES (%1)").arg(v));
    sql("INSERT INTO MovimientoCaja (idCaja, idVenta, Monto, Anulado) VALUES ('C1', 1, 10, 0)");
    sql("INSERT INTO MovimientoCaja (idCaja, idVenta, Monto, Anulado) VALUES ('C1', 2, 10, 1)");
    sql("INSERT INTO MovimientoCaja (idCaja, idVenta, Monto, Anulado) VALUES ('C2', 3, 10, 0)");
  }
};

TEST_P(AyudasConsultas, LasVentasDeUnaCajaSonLasDeUnMovimientoNoAnuladoEnElla) {
  VentasConCaja();
  // An empty register code yields an empty fragment, which a caller can append without restricting
  // anything.
  EXPECT_TRUE(Ayudas().CondicionCajaVentas(QString(), QStringLiteral("MI.idVenta")).Vacio());
  const FragmentoConsultaReporte f = Ayudas().CondicionCajaVentas(QStringLiteral("C1"), QStringLiteral("MI.idVenta"));
  // The spaces at both ends are part of the contract. The fragment follows an existing condition,
  // hence its leading AND, and the query below puts ORDER BY straight after it with no space of
  // its own.
  EXPECT_EQ(f.SQL, QStringLiteral(" AND MI.idVenta IN (SELECT MCV.idVenta FROM MovimientoCaja MCV WHERE MCV.Anulado = ") +
                       Falso() + QStringLiteral(" AND MCV.idCaja = ?) "));
  const struct {
    const char* caja;
    QStringList ventas;
  } casos[] = {
      {"C1", {"1"}},
      {"C2", {"3"}},
      {"c1", {"1"}},               // codes compare without case
      {"C9", {}},
      {"C1' OR '1'='1", {}},       // a quote is a value, never SQL
      {"C1) OR (1=1", {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caja);
    const FragmentoConsultaReporte g =
        Ayudas().CondicionCajaVentas(QString::fromUtf8(c.caja), QStringLiteral("Ventas.idVenta"));
    // The condition on idVenta > 0 is there only to give the fragment's AND something to follow.
    EXPECT_EQ(filas(QStringLiteral("SELECT Ventas.idVenta FROM Ventas WHERE Ventas.idVenta > 0") + g.SQL +
                        QStringLiteral("ORDER BY Ventas.idVenta"),
                    g.Valores),
              c.ventas);
  }
  // The three movements are still there after the codes that contain quotes and parentheses have
  // been run.
  EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MovimientoCaja")), QStringList{"3"});
  // A column name cannot be bound like the register code, so it is written into the SQL. Text that
  // is more than a column name has to be refused with an exception.
  EXPECT_THROW(Ayudas().CondicionCajaVentas(QStringLiteral("C1"), QStringLiteral("idVenta) OR (1=1")),
               std::invalid_argument);
}

TEST_P(AyudasConsultas, ElRangoDeItemsSoloAcotaLosExtremosElegidos) {
  sql("INSERT INTO Items (idItem, Descripcion, idDepartamento) VALUES ('A1', 'A', 'DEF')");
  sql("INSERT INTO Items (idItem, Descripcion, idDepartamento) VALUES ('B2', 'B', 'DEF')");
  sql("INSERT INTO Items (idItem, Descripcion, idDepartamento) VALUES ('C3', 'C', 'DEF')");
  sql("INSERT INTO Items (idItem, Descripcion, idDepartamento) VALUES ('D4', 'D', 'DEF')");
  const struct {
    const char* que;
    // This flag outranks the code beside it: with the flag true, "A1" is present in desde and yet
    // no lower limit is written. The upper end works the same way with its own flag.
    bool desdePrimero;
    const char* desde;
    bool hastaUltimo;
    const char* hasta;
    const char* sql;
    // The connector as the helper leaves it. It goes in as WHERE, stays so when no limit was
    // written, and becomes AND after the first one, so the caller can go on adding conditions.
    const char* conector;
    QStringList items;
  } casos[] = {
      {"whole list", true, "A1", true, "D4", "", "WHERE", {"A1", "B2", "C3", "D4"}},
      {"from only", false, "B2", true, "D4", "WHERE (I.idItem >= ?) ", "AND", {"B2", "C3", "D4"}},
      {"to only", true, "A1", false, "b2", "WHERE (I.idItem <= ?) ", "AND", {"A1", "B2"}},
      {"both", false, "B2", false, "C3", "WHERE (I.idItem >= ?) AND (I.idItem <= ?) ", "AND", {"B2", "C3"}},
      {"a quote is a code", false, "B2' OR '1'='1", true, "D4", "WHERE (I.idItem >= ?) ", "AND", {"C3", "D4"}},
      {"a blank end restricts nothing", false, "  ", false, "C3", "WHERE (I.idItem <= ?) ", "AND", {"A1", "B2", "C3"}},
  };
  // The limits are compared as the database orders text, without case: "b2" as the upper end still
  // includes B2. The code with a quote is one long value that sorts after B2, so only C3 and D4
  // remain.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    FiltroItems filtro;
    filtro.desdeEsPrimero = c.desdePrimero;
    filtro.desde = QString::fromUtf8(c.desde);
    filtro.hastaEsUltimo = c.hastaUltimo;
    filtro.hasta = QString::fromUtf8(c.hasta);
    // A caller that opens its WHERE with the first piece.
    FragmentoConsultaReporte condicion;
    QString enlace = QStringLiteral("WHERE");
    Ayudas().CondicionRangoItems(filtro, condicion, enlace, QStringLiteral("I"));
    EXPECT_EQ(condicion.SQL, QString::fromLatin1(c.sql));
    EXPECT_EQ(enlace, QString::fromLatin1(c.conector));
    // The fragment brings its own WHERE, so the test's restriction to its four items has to sit
    // outside, in a query around it. Without that, other items in the database would appear in the
    // unrestricted case.
    EXPECT_EQ(filas(QStringLiteral("SELECT X.idItem FROM (SELECT I.idItem FROM Items I ") + condicion.SQL +
                        QStringLiteral(") X WHERE X.idItem IN ('A1', 'B2', 'C3', 'D4') ORDER BY X.idItem"),
                    condicion.Valores),
              c.items);
  }
  FiltroItems filtro;
  FragmentoConsultaReporte condicion;
  QString enlace;
  // The alias is written into the SQL as it stands, so anything other than a plain name must
  // throw.
  EXPECT_THROW(Ayudas().CondicionRangoItems(filtro, condicion, enlace, QStringLiteral("I; DROP")),
               std::invalid_argument);
}

TEST_P(AyudasConsultas, ElNumeroDeUnDocumentoEsSuPrefijoYSuNumero) {
  for (int v = 1; v <= 3; ++v) sql(QStringLiteral("INSERT INTO Ventas (idVenta) VALUES (%1)").arg(v));
  sql("INSERT INTO Documentos (idVenta, Tipo, Numero, PrefijoNumero) VALUES (1, 0, 12, 'A-')");
  sql("INSERT INTO Documentos (idVenta, Tipo, Numero, PrefijoNumero) VALUES (1, 0, 99, 'Z-')");  // a later one
  sql("INSERT INTO Documentos (idVenta, Tipo, Numero, PrefijoNumero) VALUES (2, 0, 7, NULL)");
  sql("INSERT INTO Documentos (idVenta, Tipo, Numero, PrefijoNumero) VALUES (3, 6, 5, 'NC')");
  // The number is padded to five digits after the prefix: 12 with "A-" gives "A-00012", and 7 with
  // a null prefix gives "00007". Of sale 1's two documents the first counts, not number 99. Sale 3
  // has only a type 6 document, so type 0 gives an empty text, as does sale 4, which does not
  // exist.
  const struct {
    qint64 venta;
    qint32 tipo;
    const char* numero;
  } casos[] = {{1, 0, "A-00012"}, {2, 0, "00007"}, {3, 0, ""}, {3, 6, "NC00005"}, {4, 0, ""}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.venta);
    EXPECT_EQ(Ayudas().NumeroDocumentoVenta(c.venta, c.tipo), QString::fromLatin1(c.numero));
  }
}

TEST_P(AyudasConsultas, ElUltimoDetalleDeCadaPagoSeHallaSinEscribir) {
  sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'CLIENTE 1')");
  // All the detail lines below point to this one movement and carry the same amount, so they
  // differ only in their own id and their payment.
  sql("INSERT INTO MovimientoCuenta (idMovimientoCuenta, idCuenta, idCliente, Monto) VALUES (1, 'CXCOBRAR', 'C1', 10)");
  sql("INSERT INTO PagosCuenta (idPagoCuenta, idCliente, Monto, Valido) VALUES (1, 'C1', 10, 1)");
  sql("INSERT INTO PagosCuenta (idPagoCuenta, idCliente, Monto, Valido) VALUES (2, 'C1', 10, 1)");
  // Payment 1 with lines 5, 9 and 12, payment 2 with one line.
  for (const char* d : {"5, 1", "9, 1", "12, 1", "20, 2"})
    sql(QStringLiteral("INSERT INTO PagosCuenta_Detalle (idPagosCuenta_Detalle, idPagoCuenta, idMovimientoCuenta, "
                       "MontoAPagar) VALUES (") +
        QLatin1String(d) + QStringLiteral(", 1, 5)"));
  // Reads the whole table in a fixed order. Comparing it before and after shows that finding the
  // last line changed no row.
  const auto estado = [&] { return filas(QStringLiteral("SELECT * FROM PagosCuenta_Detalle ORDER BY 1")); };
  const QStringList antes = estado();
  // The last line is the one with the highest id, compared as a number: 12 wins over 9 for payment
  // 1, although "9" sorts after "12" as text. The alias passed in must be the one used in the
  // FROM.
  EXPECT_EQ(filas(QStringLiteral("SELECT PCD.idPagosCuenta_Detalle FROM PagosCuenta_Detalle PCD WHERE ") +
                  AyudasConsultasReporte::CondicionUltimoDetallePago(QStringLiteral("PCD")) +
                  QStringLiteral(" ORDER BY PCD.idPagosCuenta_Detalle")),
            (QStringList{"12", "20"}));
  EXPECT_EQ(estado(), antes) << "nothing is written";
  EXPECT_THROW(AyudasConsultasReporte::CondicionUltimoDetallePago(QStringLiteral("PCD.x")), std::invalid_argument);
}

TEST_P(AyudasConsultas, LosSerialesCompletosSoloSeOfrecenConElDerecho337) {
  const struct {
    bool derecho;
    int respuesta;
    bool completos;
    // Without the right, the scripted Yes must have no effect: the answer is false and no question
    // is shown. With it, exactly one question is asked and its answer is returned.
    size_t preguntas;
  } casos[] = {{false, vb::Yes, false, 0}, {true, vb::No, false, 1}, {true, vb::Yes, true, 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.derecho << c.respuesta);
    // Closing the service first keeps the helper from going on with one opened under the previous
    // pass's right.
    CerrarServicio();
    app.Conceder(337, c.derecho);
    mensajes.limpiar();
    mensajes.responder(c.respuesta);
    EXPECT_EQ(Ayudas().PreguntarSerialesFaltantesCompletos(), c.completos);
    EXPECT_EQ(mensajes.preguntas().size(), c.preguntas);
    if (c.preguntas) {
      EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("¿Mostrar los seriales faltantes completos?"));
    }
  }
}

TEST_P(AyudasConsultas, LosDatosDeLaCompaniaSonColumnasConstantes) {
  app.compania.Descripcion = QStringLiteral("ALMACÉN O'NEIL, C.A.");
  // The quote in the name and the backslash here must come back unchanged. Engines differ on
  // whether a backslash escapes inside a literal, so a text that passes on one could be altered on
  // another.
  app.compania.Direccion = QStringLiteral("Av. Bolívar \\ 12");
  app.compania.NombreComercial = QStringLiteral("O'NEIL");
  app.compania.RIF = QStringLiteral("J-123");
  app.compania.EncabezadoDoc = {QStringLiteral("LINEA\r\nUNO"), QString(), QStringLiteral("TRES\tFIN")};
  // The foot is set through Compania_(), not through the compania record that holds the other
  // fields.
  app.Compania_().PieDocumento = QStringLiteral("GRACIAS\r\nVUELVA");
  app.etiquetaRif = QStringLiteral("RIF:");
  // The field list ends in a comma so that a report can put its own columns after it, and the
  // constant column closes the SELECT here. If the query returns no row, value(0) gives an empty
  // text and the comparison fails without a crash.
  const auto consulta = [&]() {
    const QString f = Ayudas().CamposDatosCompania();
    EXPECT_TRUE(f.endsWith(QStringLiteral(", ")));
    return filas(QStringLiteral("SELECT ") + f + QStringLiteral("1 AS cpoFIN")).value(0);
  };
  // Line breaks are treated differently by field. In the foot, CR and LF each become a blank,
  // hence the two blanks; in the heading lines they become dots, as the tab does. Empty fields
  // come back as NULL, and the tax number is shown after its label.
  EXPECT_EQ(consulta(), QStringLiteral("ALMACÉN O'NEIL, C.A.|Av. Bolívar \\ 12|GRACIAS  VUELVA|O'NEIL|NULL|RIF: J-123|"
                                       "LINEA..UNO|NULL|TRES.FIN|RIF:|1"));
  // A company with telephones shows them after "TEL: ".
  app.compania.Telefonos = QStringLiteral("0212-5551234");
  EXPECT_TRUE(consulta().contains(QStringLiteral("|TEL: 0212-5551234|")));
  const QString f = Ayudas().CamposDatosCompania();
  // The check includes the blank before and the comma after each alias. Without the comma,
  // cpoDATOSCOMPANIA_NOMBRE would also be found inside cpoDATOSCOMPANIA_NOMBRECOMERCIAL.
  for (const char* alias : {"cpoDATOSCOMPANIA_NOMBRE", "cpoDATOSCOMPANIA_DIRECCION", "cpoDATOSCOMPANIA_PIEDOCUMENTO",
                            "cpoDATOSCOMPANIA_NOMBRECOMERCIAL", "cpoDATOSCOMPANIA_TELEFONOS", "cpoDATOSCOMPANIA_RIF",
                            "cpoDATOSCOMPANIA_ENCL1", "cpoDATOSCOMPANIA_ENCL2", "cpoDATOSCOMPANIA_ENCL3",
                            "cpoCOMPANIA_ETIQUETA_RIF"})
    EXPECT_TRUE(f.contains(QStringLiteral(" ") + QLatin1String(alias) + QStringLiteral(", "))) << alias;
}

TEST_P(AyudasConsultas, ElRedondeoFiscalSoloSePreguntaSiAlgunaVentaLoTiene) {
  for (int v = 1; v <= 3; ++v) sql(QStringLiteral("INSERT INTO Ventas (idVenta) VALUES (%1)").arg(v));
  sql("INSERT INTO Ventas_Impuestos (idVenta, idImpuesto, BaseImponible, Impuesto, RedBI, RedImpuesto) "
      "VALUES (1, 'IVA', 100, 16, 0, 0)");
  // The tax of 16 is already in whole cents, so a rounding of 0.01 takes it to 16.01. That is a
  // real change, and the only one here that should lead to the question.
  sql("INSERT INTO Ventas_Impuestos (idVenta, idImpuesto, BaseImponible, Impuesto, RedBI, RedImpuesto) "
      "VALUES (2, 'IVA', 100, 16, 0, 0.01)");
  // Two classes whose taxes end on parts of a cent, each taken to its own
  // cents by its rounding: no printer changed them.
  sql("INSERT INTO Ventas_Impuestos (idVenta, idImpuesto, BaseImponible, Impuesto, RedBI, RedImpuesto) "
      "VALUES (3, 'IVA', 10.03, 1.6048, 0, -0.0048)");
  // Here 0.6216 less 0.0016 is 0.62, and the other class goes from 1.6048 to 1.60. Both only drop
  // their parts of a cent, so sale 3 must not cause the question.
  sql("INSERT INTO Ventas_Impuestos (idVenta, idImpuesto, BaseImponible, Impuesto, RedBI, RedImpuesto) "
      "VALUES (3, 'RED', 7.77, 0.6216, 0, -0.0016)");
  // The condition that covers sales 1 to 3 expects a single question, not one per sale. An empty
  // condition takes in every sale and so reaches sale 2. A condition that fails in the database
  // gives false without asking about rounding.
  const struct {
    const char* que;
    FragmentoConsultaReporte condicion;
    int respuesta;
    bool resultado;
    size_t preguntas;
  } casos[] = {
      {"only a sale without rounding", {QStringLiteral("Ventas.idVenta = ?"), {1}}, vb::Yes, false, 0},
      {"only the classes' own cents", {QStringLiteral("Ventas.idVenta IN (?, ?)"), {1, 3}}, vb::Yes, false, 0},
      {"a sale with rounding, Yes", {QStringLiteral("Ventas.idVenta >= ?"), {1}}, vb::Yes, true, 1},
      {"a sale with rounding, No", {QStringLiteral("Ventas.idVenta = ?"), {2}}, vb::No, false, 1},
      {"no condition", {}, vb::Yes, true, 1},
      {"a broken condition", {QStringLiteral("Ventas.NoExiste = ?"), {2}}, vb::Yes, false, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    mensajes.limpiar();
    mensajes.responder(vb::OK);  // the database's error, when there is one
    // Replaces the scripted OK with the case's answer only where the question is due; in the other
    // cases the script holds just the reply to a possible error message.
    if (c.preguntas) {
      mensajes.limpiar();
      mensajes.responder(c.respuesta);
    }
    EXPECT_EQ(Ayudas().PreguntarRedondeosImpresoraFiscal(c.condicion), c.resultado);
    // Only messages with the fiscal printer's title are counted, since the broken condition may
    // also leave a database error among them.
    size_t preguntas = 0;
    for (const auto& p : mensajes.preguntas())
      if (p.titulo == QStringLiteral("Impresora fiscal")) {
        ++preguntas;
        EXPECT_EQ(p.texto, QStringLiteral("¿Desea tomar en cuenta los redondeos causados por la impresora fiscal?"));
      }
    EXPECT_EQ(preguntas, c.preguntas);
  }
}

TEST_P(AyudasConsultas, LaListaDePreciosSeEligeEntreLasNoVirtuales) {
  sql("INSERT INTO ListaDePrecios (idLista, Descripcion, Virtual) VALUES ('L1', 'DETAL', 0)");
  sql("INSERT INTO ListaDePrecios (idLista, Descripcion, Virtual) VALUES ('LV', 'VIRTUAL', 1)");
  app.elemento = QStringLiteral("L1");
  EXPECT_EQ(Ayudas().SeleccionarListaPrecios(), QStringLiteral("L1"));
  ASSERT_EQ(app.listasPedidas.size(), 1);
  // Runs the very query that was handed to the choice window, with an ORDER BY added, so that
  // query must not end in one of its own. Since filas joins columns with "|", finding exactly "L1"
  // also requires it to return a single column.
  const QStringList ofrecidas = filas(app.listasPedidas.front() + QStringLiteral(" ORDER BY idLista"));
  EXPECT_TRUE(ofrecidas.contains(QStringLiteral("L1")));
  EXPECT_FALSE(ofrecidas.contains(QStringLiteral("LV")));
  // With no scripted element the window answers as cancelled, and the result must be an empty
  // code.
  app.elemento.reset();
  EXPECT_EQ(Ayudas().SeleccionarListaPrecios(), QString());
}

VELMORA_EN_CADA_MOTOR(AyudasConsultas);

// This suite has its own name because googletest does not allow a plain TEST in a suite that uses
// a fixture. It runs once, without an engine.
TEST(AyudasConsultasReporte, ElTituloDeUnDocumentoVieneDelPais) {
  struct Pais : IInfoFiscalCliente {
    QString TituloDocumentoFactura() const override { return QStringLiteral("FACTURA"); }
    QString TituloDocumentoNE() const override { return QStringLiteral("NOTA DE ENTREGA"); }
    QString TituloDocumentoPresupuesto() const override { return QStringLiteral("PRESUPUESTO"); }
    QString TituloDocumentoPedido() const override { return QStringLiteral("PEDIDO"); }
    QString TituloDocumentoNotaDebito() const override { return QStringLiteral("NOTA DE DEBITO"); }
    QString TituloDocumentoNotaCredito() const override { return QStringLiteral("NOTA DE CREDITO"); }
  } pais;
  // Types 7 and 8 share the titles of 5 and 6. Type 3 and numbers outside the list, such as 9 and
  // -1, get the fixed "Nota de Venta", which does not come from the country object.
  const struct {
    qint32 tipo;
    const char* titulo;
  } casos[] = {{0, "FACTURA"},        {1, "NOTA DE ENTREGA"}, {2, "PRESUPUESTO"},     {3, "Nota de Venta"},
               {4, "PEDIDO"},         {5, "NOTA DE DEBITO"},  {6, "NOTA DE CREDITO"}, {7, "NOTA DE DEBITO"},
               {8, "NOTA DE CREDITO"}, {9, "Nota de Venta"},  {-1, "Nota de Venta"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo);
    EXPECT_EQ(AyudasConsultasReporte::TituloDocumentoVenta(c.tipo, &pais), QString::fromLatin1(c.titulo));
  }
  // A null country is accepted for type 3, whose title does not depend on it.
  EXPECT_EQ(AyudasConsultasReporte::TituloDocumentoVenta(3, nullptr), QStringLiteral("Nota de Venta"));
  QString tabla, sufijo;
  EXPECT_TRUE(AyudasConsultasReporte::UbicarTablaRenglones(QStringLiteral("TrasladoMercancia"),
                                                           QStringLiteral("idTraslado"), 7, tabla, sufijo));
  // The table name already carries the suffix, so a caller must not append sufijo to it again.
  EXPECT_EQ(tabla, QStringLiteral("MovimientoInventario_A"));
  EXPECT_EQ(sufijo, QStringLiteral("_A"));
}

}  // namespace
