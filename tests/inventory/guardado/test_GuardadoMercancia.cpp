// Saving a goods document on each engine: every refusal before the posting,
// with its message and field, leaves the database and the lines as they
// were; a save moves the stock; a posting that fails at any step keeps
// nothing and hands the window its lines back untouched.
#include <gtest/gtest.h>

#include "PruebaGuardado.h"
#include "mercancia/PosteoSesionMercancia.h"
#include "mercancia/SerialesMercancia.h"

namespace {

// A window's document and its line collection go through Validar, which decides without writing,
// then ConstruirDocumento, which turns them into the document to post, and then the posting;
// Guardar runs the whole path. The tests take these stages apart: some call Validar or
// ConstruirDocumento alone with no posting object, others save and read the tables back. Expected
// stocks rest on the fixture's start of 5 units of A and none of B. The rights in permisos_ belong
// to the fixture, so a test sets them before the check that needs them.
class GuardadoMercanciaPrueba : public PruebaGuardado {};

TEST_P(GuardadoMercanciaPrueba, CadaRechazoDiceQueYDondeSinGuardarNada) {
  // This row takes order number 42 for supplier P01, so the web order cases have something to
  // collide with. It is also the one row counted at the end.
  sql(QStringLiteral("INSERT INTO IngresoMercancia (idProveedor, NumeroPedido, Inv, vwebPuntoDestino) VALUES "
                     "('P01', '42', 'DEF', 'PTO1')"));
  using O = OrigenGuardadoMercancia;
  using E = ResultadoGuardadoMercancia;
  // One change to the standard entry, the rights held, and the result expected. Guardado as the
  // expected state means here that Validar lets the document pass; nothing is stored.
  struct Caso {
    const char* caso;
    std::function<void(DocumentoMercanciaEnVentana&)> ajuste;
    QSet<qint32> permisos;
    bool comoOrden;
    O origen;
    E::Estado estado;
    CampoMercancia campo;
    const char* mensaje;
  };
  // With these two rights a missing number is no reason to refuse, so the cases that use the set
  // are decided by the rule they are named after.
  const QSet<qint32> sinNumeros{PermisosMercancia::kEntradaSinDocumento, PermisosMercancia::kEntradaSinControl};
  const QSet<qint32> recepcion{PermisosMercancia::kEntradaSinDocumento, PermisosMercancia::kEntradaSinControl,
                               PermisosMercancia::kValidarRecepcionWeb};
  // Builds the change that turns the entry into a web order. The returned lambda copies the two
  // pointers, which is enough because the callers pass string literals that live for the whole
  // run.
  const auto web = [](const char* pedido, const char* punto = "PTO1") {
    return [=](DocumentoMercanciaEnVentana& v) {
      v.ModoVelmoraWeb = true;
      v.NumeroPedido = QString::fromUtf8(pedido);
      v.PuntoDestino = QString::fromLatin1(punto);
    };
  };
  // An empty message goes with Detenido, where the save stops without telling the user anything,
  // and with Guardado. The order number is compared as a number but quoted as typed: 0042 collides
  // with the stored 42, and the message still says 0042. Text such as 4A, a blank or a quoted
  // condition is turned down as not numeric.
  const Caso casos[] = {
      {"posted document", [](auto& v) { v.DocumentoRealizado = true; }, sinNumeros, false, O::Ventana, E::Detenido,
       CampoMercancia::Ninguno, ""},
      {"annulled document", [](auto& v) { v.DocumentoAnulado = true; }, sinNumeros, false, O::Ventana, E::Detenido,
       CampoMercancia::Ninguno, ""},
      {"no document number without the right", [](auto& v) { v.Documento = QStringLiteral("   "); }, {}, false,
       O::Ventana, E::Rechazado, CampoMercancia::Documento, "Debe ingresar un valor en el campo Documento"},
      {"no control number without the right", [](auto& v) { v.NumeroControl.clear(); },
       {PermisosMercancia::kEntradaSinDocumento}, false, O::Ventana, E::Rechazado, CampoMercancia::Control,
       "Debe ingresar un valor en el campo Control"},
      {"received entry needs its number despite the right",
       [](auto& v) {
         // The rights of this case include going without a document number, so the refusal shows
         // that a received entry overrides that right.
         v.RecepcionVWEB = true;
         v.Documento.clear();
       },
       recepcion, false, O::Ventana, E::Rechazado, CampoMercancia::Documento,
       "Debe ingresar un valor en el campo Documento"},
      {"received entry from the card without 1604", [](auto& v) { v.RecepcionVWEB = true; }, sinNumeros, false,
       O::Ventana, E::Rechazado, CampoMercancia::Ninguno,
       "No tiene permiso para validar la recepción de mercancía enviada por el Servicio VelmoraCloud."},
      {"received entry from the hub's exit dialog without 1604", [](auto& v) { v.RecepcionVWEB = true; }, sinNumeros,
       false, O::SalidaHub, E::Rechazado, CampoMercancia::Ninguno,
       "No tiene permiso para validar la recepción de mercancía enviada por el Servicio VelmoraCloud."},
      {"download auto-save without 1604", [](auto&) {}, sinNumeros, false, O::DescargaWeb, E::Rechazado,
       CampoMercancia::Ninguno,
       "No tiene permiso para validar la recepción de mercancía enviada por el Servicio VelmoraCloud."},
      {"download auto-save with 1604", [](auto&) {}, recepcion, false, O::DescargaWeb, E::Guardado,
       CampoMercancia::Ninguno, ""},
      {"purchase order without the right", [](auto&) {}, sinNumeros, true, O::Ventana, E::Rechazado,
       CampoMercancia::Ninguno, "No tiene permiso para guardar órdenes de compra."},
      {"purchase order needs no numbers",
       [](auto& v) {
         // Neither right to leave the numbers out is given here, so passing shows that an order
         // skips both number checks.
         v.Documento.clear();
         v.NumeroControl.clear();
       },
       {PermisosMercancia::kGuardarOrdenCompra}, true, O::Ventana, E::Guardado, CampoMercancia::Ninguno, ""},
      {"web order without a point", web("43", ""), sinNumeros, false, O::Ventana, E::Rechazado,
       CampoMercancia::PuntoDestino, "Favor elija un punto de destino"},
      {"web order number not numeric", web("4A"), sinNumeros, false, O::Ventana, E::Rechazado, CampoMercancia::Pedido,
       "Debe colocar un valor numérico en el campo Pedidos"},
      {"web order number empty", web(" "), sinNumeros, false, O::Ventana, E::Rechazado, CampoMercancia::Pedido,
       "Debe colocar un valor numérico en el campo Pedidos"},
      {"web order number taken", web("42"), sinNumeros, false, O::Ventana, E::Rechazado, CampoMercancia::Pedido,
       "Ya existe otro movimiento cuyo número de pedido es 42\r\nFavor coloque un numero único de pedido según el "
       "proveedor"},
      {"web order number taken with leading zeros", web("0042"), sinNumeros, false, O::Ventana, E::Rechazado,
       CampoMercancia::Pedido,
       "Ya existe otro movimiento cuyo número de pedido es 0042\r\nFavor coloque un numero único de pedido según el "
       "proveedor"},
      {"web order number of another supplier",
       [&](auto& v) {
         // Reuses the taken number 42 and changes just the supplier. It passes, so an order number
         // has to be unique per supplier and not over the whole table.
         web("42")(v);
         v.idProveedor = QStringLiteral("P02");
       },
       sinNumeros, false, O::Ventana, E::Guardado, CampoMercancia::Ninguno, ""},
      {"hostile order number is only a number", web("42' OR '1'='1"), sinNumeros, false, O::Ventana, E::Rechazado,
       CampoMercancia::Pedido, "Debe colocar un valor numérico en el campo Pedidos"},
      {"external line in a closed warehouse",
       [](auto& v) { v.RenglonesExternos = true; }, sinNumeros, false, O::Ventana, E::Rechazado,
       CampoMercancia::Deposito,
       "El depósito CERRADO no está disponible para entradas de este usuario en el inventario DEF. Corrija los "
       "renglones antes de validar."},
      {"batch line in a closed warehouse",
       [](auto& v) { v.idIngresoProductosOrigen = 9; }, sinNumeros, false, O::Ventana, E::Rechazado,
       CampoMercancia::Deposito,
       "El depósito CERRADO no está disponible para entradas de este usuario en el inventario DEF. Corrija los "
       "renglones antes de validar."},
      {"typed line in a closed warehouse goes", [](auto&) {}, sinNumeros, false, O::Ventana, E::Guardado,
       CampoMercancia::Ninguno, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    permisos_ = c.permisos;
    clsRenglonESInventario lineas;
    // The line sits in the closed warehouse in every case, not just in the warehouse ones.
    // External and batch lines are refused for it, while a typed line passes, so the other cases
    // also show that the warehouse does not get in their way.
    agregar(lineas, linea("B", "2", true, "10", "CERRADO"));
    DocumentoMercanciaEnVentana v = ventana(true);
    c.ajuste(v);
    // No posting object is needed, because Validar comes to its answer before anything would be
    // posted.
    GuardadoMercancia g(db_, entornoGuardado(nullptr));
    const ResultadoGuardadoMercancia r = g.Validar(v, &lineas, c.comoOrden, c.origen);
    EXPECT_EQ(r.estado, c.estado) << r.mensaje.toStdString();
    EXPECT_EQ(r.campo, c.campo);
    EXPECT_EQ(r.mensaje, QString::fromUtf8(c.mensaje));
    // The balloon goes with a field the user has to fill in or retype: document, control, or an
    // order number that is not numeric. The message for a number already taken also names the
    // order field but starts with Ya existe, so it must come without a balloon.
    EXPECT_EQ(r.globo, c.campo == CampoMercancia::Documento || c.campo == CampoMercancia::Control ||
                           (c.campo == CampoMercancia::Pedido && r.mensaje.startsWith(QStringLiteral("Debe"))));
    EXPECT_EQ(lineas.Renglones(), 1);
  }
  // Still the row inserted at the top and no other, although several cases ended as Guardado.
  EXPECT_EQ(cuantos(QStringLiteral("IngresoMercancia")), 1);
  EXPECT_TRUE(QSqlQuery(db()).exec(QStringLiteral("SELECT 1 FROM IngresoMercancia")));
}

// The card opened from the menu does not know yet that the point receives
// its entries from the web service: the engine asks the installation.
TEST_P(GuardadoMercanciaPrueba, LaFichaDelMenuTambienPideElPermisoDeRecepcion) {
  // The right to validate web receptions is left out on purpose; it is added further down to turn
  // the refusal into a pass.
  permisos_ = {PermisosMercancia::kEntradaSinDocumento, PermisosMercancia::kEntradaSinControl};
  clsRenglonESInventario lineas;
  agregar(lineas, linea("A", "1", true));
  GuardadoMercancia::Entorno e = entornoGuardado(nullptr);
  // The document itself is not marked as received from the web, so this answer alone makes the
  // right necessary.
  e.RecibeEntradasWeb = [] { return true; };
  GuardadoMercancia g(db_, e);
  const DocumentoMercanciaEnVentana v = ventana(true);
  ResultadoGuardadoMercancia r = g.Validar(v, &lineas, false, OrigenGuardadoMercancia::Ventana);
  EXPECT_EQ(r.estado, ResultadoGuardadoMercancia::Rechazado);
  EXPECT_EQ(r.mensaje,
            QStringLiteral("No tiene permiso para validar la recepción de mercancía enviada por el Servicio VelmoraCloud."));
  // An exit of that point asks nothing of the kind.
  EXPECT_TRUE(g.Validar(ventana(false), nullptr, false, OrigenGuardadoMercancia::Ventana).ok());
  // The save object already exists at this point, so the right has to be looked up at each check;
  // a set copied when the object was built would still refuse.
  permisos_ << PermisosMercancia::kValidarRecepcionWeb;
  EXPECT_TRUE(g.Validar(v, &lineas, false, OrigenGuardadoMercancia::Ventana).ok());
  DocumentoMercanciaEnVentana sinNumero = v;
  sinNumero.Documento.clear();
  // The right to go without a document number is held, yet the field is demanded, because the
  // installation's answer makes this a received entry. The origin is now the hub's exit dialog,
  // which follows the same rule.
  r = g.Validar(sinNumero, &lineas, false, OrigenGuardadoMercancia::SalidaHub);
  EXPECT_EQ(r.campo, CampoMercancia::Documento);
}

// An exit that puts raw material back makes an entry companion: it is no
// purchase's, even when the exit is tied to one (the exit alone is linked,
// as an exit).
TEST_P(GuardadoMercanciaPrueba, LaEntradaCompaneraNoRegistraCompra) {
  sql(QStringLiteral("INSERT INTO Compras (idProveedor, Documento) VALUES ('P01', 'FC-9')"));
  const qint32 compra = valor(QStringLiteral("SELECT MAX(idCompra) FROM Compras")).toInt();
  clsRenglonESInventario lineas;
  // The document is an exit, so this line takes 1 unit of A out, while the next one, marked as an
  // entry, puts 2 of B in and so calls for the companion.
  agregar(lineas, linea("A", "1", false));
  agregar(lineas, linea("B", "2", true));
  PosteoEntradaSalida posteo(entornoPosteo());
  GuardadoMercancia g(db_, entornoGuardado(&posteo));
  DocumentoMercanciaEnVentana v = ventana(false);
  v.idCompraOrigen = compra;
  const ResultadoGuardadoMercancia r = g.Guardar(v, lineas, false, false, OrigenGuardadoMercancia::Ventana);
  ASSERT_TRUE(r.ok()) << r.mensaje.toStdString();
  // The exit keeps the id of its companion entry in idMovProd; zero or null here would mean none
  // was made.
  const qint32 companera = valor(QStringLiteral("SELECT idMovProd FROM EgresoMercancia WHERE idEgreso = %1").arg(r.id)).toInt();
  ASSERT_GT(companera, 0);
  EXPECT_EQ(valor(QStringLiteral("SELECT TipoEntrada FROM IngresoMercancia WHERE idIngreso = %1").arg(companera)).toInt(),
            1);
  // Two counts are needed: the first shows there is a single link in all, the second that it
  // belongs to the exit, with Tipo 1. A link for the companion would raise the first to 2.
  EXPECT_EQ(cuantos(QStringLiteral("ComprasInventario")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("ComprasInventario WHERE Tipo = 1 AND idMovimiento = %1").arg(r.id)), 1);
  EXPECT_EQ(stock("B"), 2);
  // From 5 down to 4, while B went from 0 to 2 in the same save.
  EXPECT_EQ(stock("A"), 4);
}

// Kind 0 stands for orders and entries that belong to a purchase, kind 1 for the rest. Each case
// is asked twice, of the static function and of the document built, so the two cannot drift apart.
TEST_P(GuardadoMercanciaPrueba, ElTipoDeEntradaSegunElDocumento) {
  struct Caso {
    const char* caso;
    std::function<void(DocumentoMercanciaEnVentana&)> ajuste;
    bool comoOrden;
    qint32 tipo;
  };
  const Caso casos[] = {
      {"ordinary", [](auto&) {}, false, 1},
      {"purchase order", [](auto&) {}, true, 0},
      {"web order", [](auto& v) { v.ModoVelmoraWeb = true; }, false, 0},
      {"exit in web mode is no web order",
       [](auto& v) {
         // The web mode counts for entries alone: with the same flag the case above gives 0, and
         // the exit gives 1.
         v.ModoVelmoraWeb = true;
         v.EsEntrada = false;
       },
       false, 1},
      {"tied to a purchase", [](auto& v) { v.idCompraOrigen = 5; }, false, 0},
      {"import generating the supplier's purchase",
       [](auto& v) {
         // Both flags are needed for kind 0; the next case sets the import flag alone and stays at
         // 1.
         v.EsModoImportado = true;
         v.GeneraCompraProveedor = true;
       },
       false, 0},
      {"import without it", [](auto& v) { v.EsModoImportado = true; }, false, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    DocumentoMercanciaEnVentana v = ventana(true);
    c.ajuste(v);
    EXPECT_EQ(GuardadoMercancia::TipoEntrada(v, c.comoOrden), c.tipo);
    clsRenglonESInventario lineas;
    // The line's direction is taken from the document after the change, because one of the cases
    // turns it into an exit.
    agregar(lineas, linea("A", "1", v.EsEntrada));
    GuardadoMercancia g(db_, entornoGuardado(nullptr));
    const DocumentoEntradaSalida d = g.ConstruirDocumento(v, lineas, c.comoOrden);
    EXPECT_EQ(d.TipoEntrada, c.tipo);
    // A document of kind 0 and a receipt keep their own due date; an exit
    // of kind 1 falls due on its date.
    EXPECT_EQ(d.Vence, c.tipo == 0 || v.EsEntrada ? v.Vence : v.FechaDoc);
    EXPECT_EQ(d.Renglones.size(), 1);
  }
}

// The serials a line's serial step left go with the document the window
// posts, each line with its own; serials the caller brings replace them.
TEST_P(GuardadoMercanciaPrueba, ElDocumentoLlevaLosSerialesDeSusRenglones) {
  clsRenglonESInventario lineas;
  auto seriales = std::make_shared<SerialesMercancia>();
  // The serial store is shared by pointer, so serials added to it after the lines are in still
  // reach the document.
  lineas.EstablecerSeriales(seriales);
  agregar(lineas, linea("A", "1", true));
  agregar(lineas, linea("B", "2", true));
  ASSERT_TRUE(seriales->AgregarRenglon(QStringLiteral("B"), 2, QStringLiteral("B"), 2, QStringLiteral("DEF"),
                                       QString(), false));
  // The 2 is the line's number, counted from 1, while the built document counts from 0: these
  // serials are expected in Renglones[1].
  seriales->InsertarSerial(2, QStringLiteral("S1"), QStringLiteral("DEF"));
  seriales->InsertarSerial(2, QStringLiteral("S2"), QStringLiteral("DEF"));
  GuardadoMercancia g(db_, entornoGuardado(nullptr));
  DocumentoMercanciaEnVentana v = ventana(true);
  DocumentoEntradaSalida d = g.ConstruirDocumento(v, lineas, false);
  ASSERT_EQ(d.Renglones.size(), 2);
  // The first line has no serials of its own and must not pick up those of the second.
  EXPECT_TRUE(d.Renglones[0].Seriales.isEmpty());
  EXPECT_EQ(d.Renglones[1].Seriales, (QStringList{QStringLiteral("S1"), QStringLiteral("S2")}));
  // One list per line, matched by position: empty for the first, X9 for the second. The result is
  // X9 alone, so the lists take the place of S1 and S2 and are not added to them.
  v.Seriales = {QStringList(), QStringList{QStringLiteral("X9")}};
  d = g.ConstruirDocumento(v, lineas, false);
  EXPECT_EQ(d.Renglones[1].Seriales, QStringList{QStringLiteral("X9")});
}

// The customs agent's bill the import step kept travels with an import
// entry only: not with an order, a web order, an exit or a national entry.
TEST_P(GuardadoMercanciaPrueba, LaFacturaDelAgenteViajaSoloConLaEntradaImportada) {
  struct Caso {
    const char* caso;
    std::function<void(DocumentoMercanciaEnVentana&)> ajuste;
    bool comoOrden;
    bool conFactura;
  };
  const Caso casos[] = {
      {"import entry", [](auto&) {}, false, true},
      {"purchase order", [](auto&) {}, true, false},
      {"web order", [](auto& v) { v.ModoVelmoraWeb = true; }, false, false},
      {"national entry", [](auto& v) { v.EsModoImportado = false; }, false, false},
      {"agent's purchase not asked", [](auto& v) { v.GeneraCompraAduana = false; }, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    DocumentoMercanciaEnVentana v = ventana(true);
    // The starting document meets every condition for the agent's bill. Each later case takes one
    // of them away or turns the entry into an order, so a missing bill points to that one
    // condition.
    v.EsModoImportado = true;
    v.GeneraCompraProveedor = true;
    v.GeneraCompraAduana = true;
    v.FacturaAduana = QStringLiteral(" AG-9 ");
    v.ControlAduana = QStringLiteral("00-1");
    v.FechaFacturaAduana = QDateTime(QDate(2026, 2, 1), QTime(0, 0));
    c.ajuste(v);
    clsRenglonESInventario lineas;
    agregar(lineas, linea("A", "1", true));
    GuardadoMercancia g(db_, entornoGuardado(nullptr));
    const DocumentoEntradaSalida d = g.ConstruirDocumento(v, lineas, c.comoOrden);
    // The spaces around the number are trimmed on the way. Where no bill is due the fields must be
    // empty and, below, the date invalid, so nothing typed at the import step remains on the
    // document.
    EXPECT_EQ(d.FacturaAgente, c.conFactura ? QStringLiteral("AG-9") : QString());
    EXPECT_EQ(d.ControlAgente, c.conFactura ? QStringLiteral("00-1") : QString());
    EXPECT_EQ(d.FechaFacturaAgente.isValid(), c.conFactura);
  }
}

TEST_P(GuardadoMercanciaPrueba, GuardarEntradaYSalidaMueveLaExistencia) {
  // A goes from 5 to 8 and B from 0 to 2.5, which also covers a quantity with decimals.
  const qint32 entrada = guardar(true, {linea("A", "3", true), linea("B", "2.5", true)});
  ASSERT_GT(entrada, 0);
  EXPECT_EQ(stock("A"), 8);
  EXPECT_EQ(stock("B"), 2.5);
  EXPECT_EQ(valor(QStringLiteral("SELECT Documento FROM IngresoMercancia WHERE idIngreso = %1").arg(entrada)),
            QStringLiteral("F-100"));
  EXPECT_EQ(valor(QStringLiteral("SELECT MovimientoRealizado FROM IngresoMercancia WHERE idIngreso = %1").arg(entrada))
                .toInt(),
            1);
  // Takes out exactly what is there, so the stock ends at 0: an exit equal to the stock is
  // allowed.
  const qint32 salida = guardar(false, {linea("A", "8", false)});
  ASSERT_GT(salida, 0);
  EXPECT_EQ(stock("A"), 0);
  // In the movement table an exit has Tipo 1 and carries its own id in idEgreso.
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Tipo = 1 AND idEgreso = %1").arg(salida)), 1);
}

TEST_P(GuardadoMercanciaPrueba, UnaPreguntaCanceladaOUnPasoRechazadoNoGuardanNada) {
  const QString antes = foto();
  struct Caso {
    const char* caso;
    GuardadoMercancia::Pasos pasos;
    QString pregunta;
  };
  QStringList preguntas;
  GuardadoMercancia::Pasos no;
  // Answering no has to end the save as Detenido with no message, since the user already knows why
  // it stopped.
  no.Confirmar = [&](const QString& p) {
    preguntas << p;
    return false;
  };
  GuardadoMercancia::Pasos seriales;
  seriales.ValidarSeriales = [](clsRenglonESInventario&) { return false; };
  GuardadoMercancia::Pasos importacion;
  importacion.ValidarImportacion = [](DocumentoEntradaSalida&) { return false; };
  // Each set of steps has a single callback filled in and the others empty, so each round is
  // stopped by that one; an empty callback does not stop a save.
  for (const GuardadoMercancia::Pasos& p : {no, seriales, importacion}) {
    clsRenglonESInventario lineas;
    agregar(lineas, linea("A", "1", true));
    PosteoEntradaSalida posteo(entornoPosteo());
    GuardadoMercancia g(db_, entornoGuardado(&posteo));
    // The third argument asks for the confirmation. It is on in all three rounds, but just the
    // first has a callback that notes the question, hence the single entry expected in the list.
    const ResultadoGuardadoMercancia r =
        g.Guardar(ventana(true), lineas, true, false, OrigenGuardadoMercancia::Ventana, p);
    EXPECT_EQ(r.estado, ResultadoGuardadoMercancia::Detenido);
    EXPECT_TRUE(r.mensaje.isEmpty());
  }
  EXPECT_EQ(preguntas, QStringList{QStringLiteral("¿Seguro desea validar esta transacción?")});
  EXPECT_EQ(foto(), antes);
}

TEST_P(GuardadoMercanciaPrueba, UnFalloEnCualquierPasoDelPosteoDejaTodoComoEstaba) {
  const QString antes = foto();
  // Runs one save per step the posting lists. A listed step that this document did not reach would
  // let its save succeed and fail the test, so a new step must also be reached by a mixed exit
  // like this one.
  for (const QString& paso : PosteoEntradaSalida::Pasos()) {
    SCOPED_TRACE(paso.toStdString());
    clsRenglonESInventario lineas;
    // One line out and one line in, so the posting has to make the companion entry as well, and a
    // failure there must undo the exit too.
    agregar(lineas, linea("A", "2", false));
    agregar(lineas, linea("B", "1", true));
    // A copy taken before the save, to compare the line with afterwards; a reference would follow
    // any change made to it.
    const LineaMovimientoInventario primera = lineas.Renglon(1);
    // The hook returns false at the chosen step and true at the others, which makes the posting
    // fail at that point.
    PosteoEntradaSalida posteo(entornoPosteo([&](const QString& p) { return p != paso; }));
    GuardadoMercancia g(db_, entornoGuardado(&posteo));
    const ResultadoGuardadoMercancia r =
        g.Guardar(ventana(false), lineas, false, false, OrigenGuardadoMercancia::Ventana);
    EXPECT_EQ(r.estado, ResultadoGuardadoMercancia::Fallido);
    EXPECT_FALSE(r.mensaje.isEmpty());
    EXPECT_EQ(foto(), antes);
    // The window keeps its document to correct and try again.
    ASSERT_EQ(lineas.Renglones(), 2);
    EXPECT_EQ(lineas.Renglon(1).Cant, primera.Cant);
    EXPECT_EQ(lineas.Renglon(1).idDeposito, primera.idDeposito);
  }
}

TEST_P(GuardadoMercanciaPrueba, UnaOrdenDeCompraSeGuardaSinMoverYSeValidaLuego) {
  clsRenglonESInventario lineas;
  agregar(lineas, linea("A", "4", true));
  PosteoEntradaSalida posteo(entornoPosteo());
  GuardadoMercancia g(db_, entornoGuardado(&posteo));
  DocumentoMercanciaEnVentana v = ventana(true);
  // An order may be stored without document and control numbers, so both are blanked before the
  // first save.
  v.Documento.clear();
  v.NumeroControl.clear();
  ResultadoGuardadoMercancia r = g.Guardar(v, lineas, false, true, OrigenGuardadoMercancia::Ventana);
  ASSERT_TRUE(r.ok()) << r.mensaje.toStdString();
  const qint32 id = r.id;
  // Storing the order leaves A at 5; the 4 units come in when it is validated below.
  EXPECT_EQ(stock("A"), 5);
  EXPECT_EQ(valor(QStringLiteral("SELECT Borrador FROM IngresoMercancia WHERE idIngreso = %1").arg(id)).toInt(), 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT TipoEntrada FROM IngresoMercancia WHERE idIngreso = %1").arg(id)).toInt(), 0);
  // Its due date is the window's, not the document's.
  EXPECT_EQ(valor(QStringLiteral("SELECT Vence FROM IngresoMercancia WHERE idIngreso = %1").arg(id)).toDateTime().date(),
            QDate(2026, 4, 10));
  // Read before the other station's change, so this stamp is one behind the row by the time it is
  // used.
  const qint32 leido = valor(QStringLiteral("SELECT RWVS FROM IngresoMercancia WHERE idIngreso = %1").arg(id)).toInt();
  // Another station touched the draft after it was loaded here.
  sql(QStringLiteral("UPDATE IngresoMercancia SET RWVS = RWVS + 1 WHERE idIngreso = %1").arg(id));
  DocumentoMercanciaEnVentana w = ventana(true);
  // The new window document points at the stored draft. The lines are the same collection for all
  // three saves, so neither the stored order nor the failed attempt may empty or alter them.
  w.NumeroCC = id;
  w.RWVSBorrador = leido;
  const QString antes = foto();
  r = g.Guardar(w, lineas, false, false, OrigenGuardadoMercancia::Ventana);
  EXPECT_EQ(r.estado, ResultadoGuardadoMercancia::Fallido);
  EXPECT_TRUE(r.mensaje.startsWith(QStringLiteral("Conflicto de concurrencia"))) << r.mensaje.toStdString();
  EXPECT_EQ(foto(), antes);
  // The stamp the row has now, as if the draft had been loaded again. Nothing else differs from
  // the refused attempt, so the stamp alone decides.
  w.RWVSBorrador = leido + 1;
  r = g.Guardar(w, lineas, false, false, OrigenGuardadoMercancia::Ventana);
  ASSERT_TRUE(r.ok()) << r.mensaje.toStdString();
  EXPECT_EQ(r.id, id);
  EXPECT_EQ(stock("A"), 9);
  EXPECT_EQ(valor(QStringLiteral("SELECT Borrador FROM IngresoMercancia WHERE idIngreso = %1").arg(id)).toInt(), 0);
  // The draft became the entry: same id, Borrador back to 0, stock 5 + 4 = 9 and still one row.
  EXPECT_EQ(cuantos(QStringLiteral("IngresoMercancia")), 1);
}

TEST_P(GuardadoMercanciaPrueba, ElEncabezadoGuardaNumerosCargosYDescuento) {
  clsRenglonESInventario lineas;
  agregar(lineas, linea("A", "2", true, "50"));
  PosteoEntradaSalida posteo(entornoPosteo());
  GuardadoMercancia g(db_, entornoGuardado(&posteo));
  DocumentoMercanciaEnVentana v = ventana(true);
  // The spaces are there to show that the control number is stored trimmed.
  v.NumeroControl = QStringLiteral(" 00-7 ");
  v.CargosNoImponibles = Mp("15");
  v.OtroDescuento = Mp("5");
  const ResultadoGuardadoMercancia r = g.Guardar(v, lineas, false, false, OrigenGuardadoMercancia::Ventana);
  ASSERT_TRUE(r.ok()) << r.mensaje.toStdString();
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT NumeroControl, CargosNoImponibles, OtroDescuento, GranTotal, TipoEntrada "
                                    "FROM IngresoMercancia WHERE idIngreso = %1")
                         .arg(r.id)));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), QStringLiteral("00-7"));
  // The amounts are compared as Monto, not as text, so the number of decimals a column returns
  // does not matter.
  EXPECT_EQ(Monto::desdeVariant(q.value(1)), Mp("15"));
  EXPECT_EQ(Monto::desdeVariant(q.value(2)), Mp("5"));
  // 100 of goods, less the discount, plus the untaxed charges.
  EXPECT_EQ(Monto::desdeVariant(q.value(3)), Mp("110"));
  EXPECT_EQ(q.value(4).toInt(), 1);
}

TEST_P(GuardadoMercanciaPrueba, UnaEntradaDeUnaCompraQuedaEnlazada) {
  sql(QStringLiteral("INSERT INTO Compras (idProveedor, Documento) VALUES ('P01', 'FC-9')"));
  // The purchase was inserted just above, so the highest id is its own.
  const qint32 compra = valor(QStringLiteral("SELECT MAX(idCompra) FROM Compras")).toInt();
  clsRenglonESInventario lineas;
  agregar(lineas, linea("A", "1", true));
  PosteoEntradaSalida posteo(entornoPosteo());
  GuardadoMercancia g(db_, entornoGuardado(&posteo));
  DocumentoMercanciaEnVentana v = ventana(true);
  v.idCompraOrigen = compra;
  const ResultadoGuardadoMercancia r = g.Guardar(v, lineas, false, false, OrigenGuardadoMercancia::Ventana);
  ASSERT_TRUE(r.ok()) << r.mensaje.toStdString();
  // The link of an entry has Tipo 0, where that of an exit has 1. The type is part of the
  // condition because entries and exits are numbered in separate tables and could share an id.
  EXPECT_EQ(cuantos(QStringLiteral("ComprasInventario WHERE idCompra = %1 AND idMovimiento = %2 AND Tipo = 0")
                        .arg(compra)
                        .arg(r.id)),
            1);
  // The tie to the purchase is what makes it kind 0; the same entry without it would be kind 1.
  EXPECT_EQ(valor(QStringLiteral("SELECT TipoEntrada FROM IngresoMercancia WHERE idIngreso = %1").arg(r.id)).toInt(), 0);
}

// The session's posting of the goods window lets an exit take a row below
// zero unless the installation turned that off; a plain posting stops at
// the stock when the installation says nothing.
TEST_P(GuardadoMercanciaPrueba, LaSalidaDeMercanciaPasaDeCeroSalvoQueLaInstalacionLoImpida) {
  // Brings A to 6, so the exit of 100 below is far beyond the stock.
  ASSERT_GT(guardar(true, {linea("A", "1", true)}), 0);
  const double antes = stock("A");
  // Takes the posting by its common base, so the same exit runs through both kinds and a different
  // result can come only from the posting or the setting. The environment keeps a plain pointer,
  // so the posting has to outlive the save, as it does in these calls.
  const auto salir = [&](ServiciosEntradaSalidaInventario& posteo) {
    clsRenglonESInventario c;
    agregar(c, linea("A", "100", false));
    GuardadoMercancia::Entorno e = entornoGuardado(nullptr);
    e.Posteo = &posteo;
    GuardadoMercancia g(db_, e);
    return g.Guardar(ventana(false), c, false, false, OrigenGuardadoMercancia::Ventana).ok();
  };
  PosteoEntradaSalida comun(entornoPosteo());
  EXPECT_FALSE(salir(comun));
  EXPECT_EQ(stock("A"), antes);

  PosteoSesionMercancia::Opciones o;
  // The same environment as the plain posting, so leave to go below zero comes from
  // PosteoSesionMercancia itself.
  o.Entorno = entornoPosteo();
  PosteoSesionMercancia sesion(o);
  EXPECT_TRUE(salir(sesion));
  // 6 - 100 leaves A at -94.
  EXPECT_EQ(stock("A"), antes - 100);

  // A stored 0 turns the leave off. A new session posting is built after the row is written, so
  // the result does not depend on whether the setting is read when it is built or when it posts.
  sql(QStringLiteral("INSERT INTO Valores (idVariable, Tipo, ValorLargo) VALUES ('ESBAJOCERO', 1, 0)"));
  PosteoSesionMercancia apagada(o);
  EXPECT_FALSE(salir(apagada));
  // Still -94: the refused exit took nothing more, even from a row already below zero.
  EXPECT_EQ(stock("A"), antes - 100);
}

// TEST_P bodies run only when the suite is instantiated; this line does so for each engine and has
// to name the fixture class used above.
VELMORA_EN_CADA_MOTOR(GuardadoMercanciaPrueba);

}  // namespace
