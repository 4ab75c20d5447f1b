// Orders and sales of the service put into the goods-entry lines, on each
// engine: the line table in fixed point (2.5 x 4 = 10, the whole-number
// quantity half to even), the first size pattern of a line (its cells
// "01C" to "36C" written with the first digit escaped, as a well-formed
// document must), serials only
// where sent, the charges as the pseudo-lines -1 and -2, the document's
// numbers cut to their last 24 characters, the selling company as the
// supplier (an existing local one never overwritten), the warehouse asked
// before any transaction (unattended: cancelled, nothing written), and a
// sale downloaded once: refused while its response waits for the service
// and for good once an entry was saved from it, but not blocked by a
// download that was only cancelled.
#include <gtest/gtest.h>

#include "PruebaDocumentos.h"

namespace {

// Each test composes the service's answer as XML text with the static helpers, runs it through
// correr as type 6 (an order) or 1001 (a sale), and checks the line collection, the log and the
// database. The collection is new for each case, but the database lasts for the whole test. Cases
// about sales therefore either use a new sale number each time or depend on what the earlier cases
// left behind. correr also checks after each run that no transaction stays open.
class DescargaDocumentos : public PruebaDocumentos {
 protected:
  // Builds one order line. An empty capa is sent as an empty element, and the tests expect it to
  // end as lot DEF in the collection.
  static QString linea(const char* mi, const char* cantidad, const char* costo, const char* item, bool seriales,
                       bool exento, const char* deposito = "DEF", const char* capa = "") {
    return QStringLiteral("<r><idMovimientoInventario>%1</idMovimientoInventario><ptoDiferencia>%2</ptoDiferencia>"
                          "<CostoUnitario>%3</CostoUnitario><idItem>%4</idItem><RequiereSeriales>%5</RequiereSeriales>"
                          "<Exento>%6</Exento><idDeposito>%7</idDeposito><ItemCapaCodigo>%8</ItemCapaCodigo></r>")
        .arg(QLatin1String(mi), QLatin1String(cantidad), QLatin1String(costo), QLatin1String(item),
             seriales ? QStringLiteral("1") : QStringLiteral("0"), exento ? QStringLiteral("1") : QStringLiteral("0"),
             QLatin1String(deposito), QLatin1String(capa));
  }
  // The header of an order: its two charges must reach the collection apart from the lines, and
  // 555 must become IngresoVWEB.
  static QString encabezadoPedido() {
    return QStringLiteral("<Encabezado><IngresoMercancia><idProveedor>PRV-9</idProveedor><idIngreso>555</idIngreso>"
                          "<Documento>D-1</Documento><NumeroControl>C-1</NumeroControl><CargosImponibles>10.5"
                          "</CargosImponibles><CargosNoImponibles>2</CargosNoImponibles></IngresoMercancia>"
                          "</Encabezado>");
  }
  // A sale of the service: number idVenta, one line of 3 of A at 10 less
  // 1.5, its documents and company as given.
  static QString venta(qint32 idVenta, const QString& documentos, const QString& compania) {
    // The line names no warehouse, so the one found later in the collection must come from the
    // answer to the question. The sale number is filled in before the other parts are appended, so
    // a percent sign in those parts is not taken as a placeholder.
    return QStringLiteral("<Encabezado><Venta><idVenta>%1</idVenta></Venta></Encabezado><Renglones><r>"
                          "<idMovimientoInventario>21</idMovimientoInventario><Cant>3</Cant><PrecioUnitario>10"
                          "</PrecioUnitario><DescuentoUnitario>1.5</DescuentoUnitario><idItem>A</idItem>"
                          "<ItemCapaCodigo>L7</ItemCapaCodigo><RequiereSeriales>0</RequiereSeriales><Exento>0</Exento>"
                          "</r></Renglones>")
               .arg(idVenta) +
           documentos + compania;
  }
  // The second document, 999, is there to be ignored: the expected numbers come from the first one
  // only.
  static QString documentos(const QString& prefijo, const char* numero, const QString& prefijoControl,
                            const char* control) {
    return QStringLiteral("<Documentos><d><Numero>%1</Numero><PrefijoNumero>%2</PrefijoNumero><NumeroControl>%3"
                          "</NumeroControl><PrefijoNumeroControl>%4</PrefijoNumeroControl></d><d><Numero>999</Numero>"
                          "</d></Documentos>")
        .arg(QLatin1String(numero), prefijo, QLatin1String(control), prefijoControl);
  }
  static QString compania(const QString& hijos) {
    // Two nested elements share the name; hijos holds the fields of the inner one.
    return QStringLiteral("<Compania><Compania>") + hijos + QStringLiteral("</Compania></Compania>");
  }
  qint64 respuestasDeVenta(qint32 idVenta) {
    // Counts the successful responses stored for a sale. Such a row is also what makes a second
    // download of the same sale be refused.
    return numero(QStringLiteral("SELECT COUNT(*) FROM ecRespuestaTransaccion WHERE Tipo = '0' AND CodigoLargo = %1 "
                                 "AND Resultado = 1")
                      .arg(idVenta));
  }
};

TEST_P(DescargaDocumentos, UnPedidoLlenaLosRenglonesConSuTabla) {
  // An XML name cannot start with a digit, so _x0030_ stands for 0 and _x0033_ for 3, and
  // _x0033_6C names cell 36C. Movement 12 has two patterns, of which only TALLA may be kept.
  // Serial S-X belongs to movement 99, which is no line here, and it sits between the two serials
  // of 13, so they must be matched by movement and not by position.
  const QString cuerpo =
      QStringLiteral("<Renglones>") + linea("11", "2.5", "4", "A", false, true, "DEF", "L1") +
      linea("12", "3", "2", "P", false, false) + linea("13", "2", "7", "S", true, false) +
      linea("14", "1", "7", "S", true, false) + linea("15", "1", "1", "A", false, false) +
      QStringLiteral("</Renglones><Patrones><p><idMovimientoInventario>12</idMovimientoInventario><idPatron>TALLA"
                     "</idPatron><_x0030_1C>1</_x0030_1C><_x0030_3C>2</_x0030_3C><_x0033_6C>4</_x0033_6C></p><p><idMovimientoInventario>12"
                     "</idMovimientoInventario><idPatron>OTRO</idPatron><_x0030_2C>9</_x0030_2C></p></Patrones><Seriales><s>"
                     "<idMovimientoInventario>13</idMovimientoInventario><Serial>S-1</Serial></s><s>"
                     "<idMovimientoInventario>99</idMovimientoInventario><Serial>S-X</Serial></s><s>"
                     "<idMovimientoInventario>13</idMovimientoInventario><Serial>S-2</Serial></s></Seriales>") +
      encabezadoPedido();
  // Must be set before the answer is applied; it is what makes the initial data load ask for
  // prices to be deleted.
  entorno_.soloListas = true;
  auto c = coleccion();
  const Corrida r = correr(QStringLiteral("6"), cuerpo, c.get());
  ASSERT_TRUE(r.procesada) << r.registro.toStdString();
  // The initial data with maintenance, prices deleted for a point that
  // takes only the service's lists.
  EXPECT_EQ(entorno_.precargas, 1);
  EXPECT_TRUE(entorno_.precargaMantenimiento);
  EXPECT_TRUE(entorno_.precargaBorrarPrecios);
  EXPECT_EQ(entorno_.capacidadesLeidas, 1);
  ASSERT_EQ(c->Renglones(), 5);

  const struct {
    const char* caso;
    const char* item;
    const char* cant;
    const char* costo;
    const char* total;
    // The quantity as a whole number, rounded half to even: 2.5 gives 2, where rounding half up
    // would give 3.
    qint32 entero;
    qint32 mi;
    bool exento;
    const char* capa;
    const char* patron;
    // A flat list of pairs: 1, 1, 3, 2, 36, 4 means cell 1 holds 1, cell 3 holds 2 and cell 36
    // holds 4. These add up to 7 while the line's quantity is 3, so the quantity is taken from the
    // line and not from the pattern.
    std::vector<int> celdas;  // cell number, quantity
    bool seriales;
    QStringList listaSeriales;
  } casos[] = {
      {"2.5 x 4, exempt, its own lot", "A", "2.5", "4", "10", 2, 11, true, "L1", "", {}, false, {}},
      {"the first pattern of its movement", "P", "3", "2", "6", 3, 12, false, "DEF", "TALLA", {1, 1, 3, 2, 36, 4},
       false, {}},
      {"its serials in order, none of another line", "S", "2", "7", "14", 2, 13, false, "DEF", "", {}, true,
       {"S-1", "S-2"}},
      {"serialised without serials sent", "S", "1", "7", "7", 1, 14, false, "DEF", "", {}, true, {}},
      {"no pattern for its movement", "A", "1", "1", "1", 1, 15, false, "DEF", "", {}, false, {}},
  };
  const QList<QStringList> seriales = c->SerialesPorRenglon();
  // Lines are numbered from 1, while the table of cases and the list of serials start at 0, hence
  // i - 1 for both.
  for (qint32 i = 1; i <= 5; ++i) {
    const auto& e = casos[i - 1];
    SCOPED_TRACE(e.caso);
    const LineaMovimientoInventario& l = c->Linea(i);
    EXPECT_EQ(l.idItem, QLatin1String(e.item));
    // The answer carries no description; this text comes from the item master, where the fixture
    // seeded it.
    EXPECT_EQ(l.Descripcion, QStringLiteral("ARTICULO ") + QLatin1String(e.item));
    EXPECT_EQ(l.Cant, M(e.cant));
    EXPECT_EQ(l.CostoUnitario, M(e.costo));
    EXPECT_EQ(l.CostoTotal, M(e.total));
    EXPECT_EQ(l.DescuentoUnitario, Monto());
    EXPECT_EQ(l.vwebCantidad, e.entero);
    EXPECT_EQ(l.vwebidMovimientoInventario, e.mi);
    EXPECT_EQ(l.Exento, e.exento);
    EXPECT_EQ(l.idDeposito, QStringLiteral("DEF"));
    // Four of the five lines were sent with an empty lot and must end as DEF; only the first keeps
    // its own, L1.
    EXPECT_EQ(l.ItemCapaCodigo, QLatin1String(e.capa));
    EXPECT_EQ(l.idLista, QStringLiteral("DEF"));
    EXPECT_EQ(l.idUnidad, QStringLiteral("DEF"));
    // The flag follows the line sent and not the serials received: movement 14 needs serials and
    // stays marked although none arrived.
    EXPECT_EQ(l.RequiereSeriales, e.seriales);
    EXPECT_EQ(l.Patron.idPatron, QLatin1String(e.patron));
    DatosPatron::Celdas celdas{};
    // Cell numbers start at 1 and the array at 0. The cells not named stay at zero, so the
    // comparison also fails if the second pattern's cell 2 leaked in.
    for (size_t k = 0; k + 1 < e.celdas.size(); k += 2) celdas[static_cast<size_t>(e.celdas[k] - 1)] = e.celdas[k + 1];
    EXPECT_EQ(l.Patron.C, celdas);
    // The list of serials may be shorter than the lines; a position past its end counts as a line
    // without serials.
    EXPECT_EQ(i - 1 < seriales.size() ? seriales[i - 1] : QStringList(), e.listaSeriales);
  }
  EXPECT_EQ(c->CargosImponibles(), M("10.5"));
  EXPECT_EQ(c->CargosNoImponibles(), M("2"));
  // The default rate is 16 %, so a zero here shows that the pseudo-line of the non-taxable charges
  // is really exempt.
  EXPECT_EQ(c->IVARenglon().TotalImpuestoPorRenglon(clsRenglonESInventario::kRenglonCargosNoImponibles), Monto());
  EXPECT_EQ(c->DocumentoVWEB, QStringLiteral("D-1"));
  EXPECT_EQ(c->ControlVWEB, QStringLiteral("C-1"));
  EXPECT_EQ(c->ProveedorVWEB, QStringLiteral("PRV-9"));
  EXPECT_EQ(c->IngresoVWEB, 555);
  // The two origins exclude each other: an order leaves VentaVWEB at 0, and a sale leaves
  // IngresoVWEB at 0.
  EXPECT_EQ(c->VentaVWEB, 0);
  EXPECT_TRUE(r.registro.contains(QStringLiteral("Agregando: A\n")));
  EXPECT_EQ(r.registro.count(QStringLiteral("   Agregando Seriales")), 2);
  // An order writes nothing of its own.
  EXPECT_EQ(numero("SELECT COUNT(*) FROM ecRespuestaTransaccion"), 0);
}

TEST_P(DescargaDocumentos, UnPedidoSinRenglonesSinColeccionOSinDatosFalla) {
  const QString renglones = QStringLiteral("<Renglones>") + linea("11", "1", "1", "A", false, false) +
                            QStringLiteral("</Renglones>") + encabezadoPedido();
  // Each case spoils one thing. The last two use a valid body, so only the absent collection or
  // the failed load can make them fail.
  const struct {
    const char* caso;
    QString cuerpo;
    bool conColeccion;
    bool precarga;
  } casos[] = {
      {"no line", QStringLiteral("<Renglones></Renglones>") + encabezadoPedido(), true, true},
      {"no Renglones", encabezadoPedido(), true, true},
      {"no collection", renglones, false, true},
      {"initial data failed", renglones, true, false},
  };
  for (const auto& e : casos) {
    SCOPED_TRACE(e.caso);
    entorno_.precargaOK = e.precarga;
    auto c = coleccion();
    EXPECT_FALSE(correr(QStringLiteral("6"), e.cuerpo, e.conColeccion ? c.get() : nullptr).procesada);
    // When the initial data fails, the valid line must not have been added either. In the case
    // without a collection, c was never handed over and simply stays empty.
    EXPECT_EQ(c->Renglones(), 0);
  }
}

TEST_P(DescargaDocumentos, UnaVentaTomaElDepositoLosNumerosYElProveedor) {
  // Ten characters longer than the 150 that the supplier's description is expected to keep.
  const QString largo = QString(160, QLatin1Char('x'));
  const struct {
    const char* caso;
    QString documentos, compania;
    const char* documento;
    const char* control;
    const char* proveedor;
    bool filaNueva;
  } casos[] = {
      {"FAC- and 123", documentos(QStringLiteral("FAC-"), "123", QString(), "45"),
       compania(QStringLiteral("<idCompania>EMP1</idCompania><Descripcion>") + largo +
                QStringLiteral("</Descripcion><Direccion>Calle 1</Direccion><RIF>J-123</RIF>")),
       "FAC-123", "45", "EMP1", true},
      {"prefix and number beyond 24", documentos(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUV"), "1234",
                                                 QStringLiteral("CTRL-0123456789012345678"), "9"),
       compania(QStringLiteral("<idCompania>EMP3</idCompania><Descripcion>Tres</Descripcion>")),
       "CDEFGHIJKLMNOPQRSTUV1234", "TRL-01234567890123456789", "EMP3", true},
      {"company without Descripcion", QString(), compania(QStringLiteral("<idCompania>EMP4</idCompania>")), "", "",
       "DEF", false},
      {"company without code", QString(),
       compania(QStringLiteral("<idCompania></idCompania><Descripcion>Sin</Descripcion>")), "", "", "DEF", false},
      {"no company at all", QString(), QString(), "", "", "DEF", false},
      {"an existing supplier is kept as it is", QString(),
       compania(QStringLiteral("<idCompania>EMP2</idCompania><Descripcion>NUEVA</Descripcion><RIF>J-NUEVO</RIF>")),
       "", "", "EMP2", false},
  };
  qint32 idVenta = 100;
  for (const auto& e : casos) {
    SCOPED_TRACE(e.caso);
    // Each case needs its own number, starting at 101, because a sale whose response is still
    // stored would be refused.
    ++idVenta;
    // Taken before the run, so that the check below sees whether this case alone added a supplier.
    const qint64 proveedores = numero("SELECT COUNT(*) FROM Proveedores");
    auto c = coleccion();
    deposito_ = QStringLiteral("DEF");
    const Corrida r = correr(QStringLiteral("1001"), venta(idVenta, e.documentos, e.compania), c.get());
    ASSERT_TRUE(r.procesada) << r.registro.toStdString();
    ASSERT_EQ(c->Renglones(), 1);
    const LineaMovimientoInventario& l = c->Linea(1);
    EXPECT_EQ(l.idDeposito, QStringLiteral("DEF"));
    EXPECT_EQ(l.CostoUnitario, M("10"));
    EXPECT_EQ(l.DescuentoUnitario, M("1.5"));
    // The discount is kept apart from the cost: 3 x 1.5 = 4.5 here, and the total below is the
    // gross 3 x 10 = 30, not 25.5.
    EXPECT_EQ(l.DescuentoTotal, M("4.5"));
    EXPECT_EQ(l.CostoTotal, M("30"));
    EXPECT_EQ(l.ItemCapaCodigo, QStringLiteral("L7"));
    EXPECT_EQ(l.Patron.idPatron, QString());
    // Prefix and number are joined first and then cut from the left. In the second case 22 letters
    // and 1234 make 26 characters, so AB is lost; the control number makes 25 and loses only its
    // C.
    EXPECT_EQ(c->DocumentoVWEB, QLatin1String(e.documento));
    EXPECT_EQ(c->ControlVWEB, QLatin1String(e.control));
    // A company is used only if it has both a code and a description; otherwise the supplier falls
    // back to DEF. That is why EMP4, which has a code alone, is neither used nor created.
    EXPECT_EQ(c->ProveedorVWEB, QLatin1String(e.proveedor));
    EXPECT_EQ(c->VentaVWEB, idVenta);
    EXPECT_EQ(c->IngresoVWEB, 0);
    // The log reports OK in the fallback cases too, so this text does not tell whether the
    // service's company was used.
    EXPECT_TRUE(r.registro.contains(QStringLiteral("Estableciendo Proveedor ...OK")));
    EXPECT_EQ(numero("SELECT COUNT(*) FROM Proveedores"), proveedores + (e.filaNueva ? 1 : 0));
    EXPECT_EQ(respuestasDeVenta(idVenta), 1);
  }
  // The new supplier: texts cut to their columns, not occasional.
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT Descripcion, RIF, Direccion, ProveedorOcasional FROM Proveedores WHERE "
                                    "idProveedor = 'EMP1'")) &&
              q.next());
  EXPECT_EQ(q.value(0).toString(), QString(150, QLatin1Char('x')));
  EXPECT_EQ(q.value(1).toString(), QStringLiteral("J-123"));
  EXPECT_EQ(q.value(2).toString(), QStringLiteral("Calle 1"));
  EXPECT_EQ(q.value(3).toInt(), 0);
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT Descripcion, RIF, Direccion FROM Proveedores WHERE idProveedor = 'EMP3'")) &&
              q.next());
  // Fields that the service did not send are stored as NULL, not as empty text.
  EXPECT_TRUE(q.value(1).isNull());
  EXPECT_TRUE(q.value(2).isNull());
  // The local supplier was not touched.
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT Descripcion, RIF FROM Proveedores WHERE idProveedor = 'EMP2'")) && q.next());
  // The answer for EMP2 carried NUEVA and J-NUEVO; finding the seeded values shows that an
  // existing row is linked to but not updated.
  EXPECT_EQ(q.value(0).toString(), QStringLiteral("LOCAL"));
  EXPECT_EQ(q.value(1).toString(), QStringLiteral("J-LOCAL"));
}

TEST_P(DescargaDocumentos, ElDepositoSePreguntaFueraDeLaTransaccionYSinVentanasSeCancela) {
  // All four cases share sale 300, and the accepted one comes last. If a cancelled case left a
  // response behind, the last one would be refused as already downloaded.
  const QString cuerpo = venta(300, documentos(QStringLiteral("F"), "1", QString(), "2"),
                               compania(QStringLiteral("<idCompania>EMP5</idCompania><Descripcion>Cinco</Descripcion>")));
  const struct {
    const char* caso;
    bool ventanas;
    bool coleccion;
    const char* deposito;
    int preguntas;
    bool procesada;
  } casos[] = {
      {"unattended: nobody is asked", false, true, "DEF", 0, false},
      {"nothing to receive into: nobody is asked", true, false, "DEF", 0, false},
      {"the user chooses none", true, true, "", 1, false},
      {"the user chooses DEF", true, true, "DEF", 1, true},
  };
  for (const auto& e : casos) {
    SCOPED_TRACE(e.caso);
    preguntas_ = 0;
    // A value that no real nesting level can have, so a level of 0 afterwards proves that the
    // question was really asked in this case.
    nivelAlPreguntar_ = -1;
    deposito_ = QLatin1String(e.deposito);
    auto c = coleccion();
    const Corrida r = correr(QStringLiteral("1001"), cuerpo, e.coleccion ? c.get() : nullptr, e.ventanas);
    EXPECT_EQ(r.procesada, e.procesada);
    EXPECT_EQ(preguntas_, e.preguntas);
    if (e.preguntas > 0) {
      // The user may take long to answer, and an open transaction would hold its locks for all
      // that time.
      EXPECT_EQ(nivelAlPreguntar_, 0) << "asked with a transaction open";
      EXPECT_EQ(inventarioPreguntado_, inventario_);
    }
    if (!e.procesada) {
      // With a collection, the message is logged even when nobody was asked, because running
      // unattended counts as choosing no warehouse. Without a collection the sale fails and this
      // message is not logged.
      EXPECT_EQ(r.registro.contains(QStringLiteral("Usuario no seleccionó depósito para recibir pedido")), e.coleccion);
      // Nothing was applied or written.
      EXPECT_EQ(entorno_.precargas, 0);
      EXPECT_EQ(c->Renglones(), 0);
      EXPECT_EQ(respuestasDeVenta(300), 0);
      EXPECT_EQ(numero("SELECT COUNT(*) FROM Proveedores WHERE idProveedor = 'EMP5'"), 0);
    }
  }
  // Exactly one response in the end, written by the accepted case alone.
  EXPECT_EQ(respuestasDeVenta(300), 1);
}

TEST_P(DescargaDocumentos, UnaVentaSeDescargaUnaSolaVez) {
  const QString cuerpo = venta(77, documentos(QStringLiteral("F"), "1", QString(), "2"),
                               compania(QStringLiteral("<idCompania>EMP6</idCompania><Descripcion>Seis</Descripcion>")));
  const QString ya = QStringLiteral("Esta transacción ya fue descargada con anterioridad.\nNo puede volver a descargarse.");
  // The cases are steps of one story and must keep their order: the second is refused because of
  // the response that the first one stored.
  const struct {
    const char* caso;
    // Before the download: the service confirmed (the pending response
    // deleted) and an entry was saved from the sale.
    bool confirmada;
    bool ingresada;
    bool procesada;
  } casos[] = {
      {"first download", false, false, true},
      {"again, its response pending", false, false, false},
      {"cancelled and confirmed by the service: downloadable", true, false, true},
      {"entered and confirmed by the service: never again", true, true, false},
  };
  for (const auto& e : casos) {
    SCOPED_TRACE(e.caso);
    // Stands for the service's confirmation. In the third case this alone makes the sale
    // downloadable again, and that download stores a new response, which the fourth case deletes
    // in turn.
    if (e.confirmada) sql("DELETE FROM ecRespuestaTransaccion");
    // With the responses gone, this row is the only thing left that can refuse the sale.
    if (e.ingresada) sql("INSERT INTO vwebVentasDescargadas (idVenta, idIngreso) VALUES (77, 5)");
    auto c = coleccion();
    const Corrida r = correr(QStringLiteral("1001"), cuerpo, c.get());
    EXPECT_EQ(r.procesada, e.procesada) << r.registro.toStdString();
    EXPECT_EQ(c->Renglones(), e.procesada ? 1 : 0);
    EXPECT_EQ(r.registro.contains(ya), !e.procesada);
    // One response after the first three cases, since a refusal adds none, and zero after the
    // last, where it was deleted and the download refused.
    EXPECT_LE(respuestasDeVenta(77), 1);
    // Removes the saved entry again, so that it affects no case but its own.
    if (e.ingresada) sql("DELETE FROM vwebVentasDescargadas");
  }
}

VELMORA_EN_CADA_MOTOR(DescargaDocumentos);

}  // namespace
