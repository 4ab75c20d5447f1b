// Documents downloaded from the web and cloud service into goods entries,
// on each engine: a download becomes one entry with the kind, numbers and
// central line identities it came with; the same document downloaded again,
// also by a second station at the same moment, is refused with nothing
// written; a station killed while saving one leaves all or nothing; an order
// whose earlier entry waits for its confirmation cannot be downloaded; the
// confirmation marks only the entry the central service's answer names.
#include <gtest/gtest.h>

#include <barrier>

#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "PruebaWebMercancia.h"

namespace {

using Resultado = ServiciosIntercambioMercancia::Resultado;

// Adds two helpers to the shop: a picture of the tables a download writes to, for the tests that
// expect nothing to change, and an earlier order entry put straight into the table without passing
// through a download.
class DescargaPedidosWeb : public PruebaWebMercancia {
 protected:
  // Returns stock, entries and movements as one text. Each query is ordered, so equal rows give
  // equal text. Only the listed columns count: a change in any other column of these tables does
  // not show.
  QString foto() {
    QString t;
    for (const char* consulta :
         {"SELECT idItem, ItemCapaCodigo, Cantidad FROM Cantidades ORDER BY idItem, ItemCapaCodigo",
          "SELECT idIngreso, NumeroPedido, vwebTipoDescarga FROM IngresoMercancia ORDER BY idIngreso",
          "SELECT idItem, Cant, vwebidMovimientoInventario FROM MovimientoInventario_A ORDER BY "
          "idMovimientoInventario"}) {
      // Each query must return exactly three columns, because the loop below reads values 0 to 2.
      // A Null and an empty string both add nothing before the bar, so the picture does not tell
      // them apart.
      QSqlQuery q(db());
      EXPECT_TRUE(q.exec(QString::fromLatin1(consulta))) << consulta;
      while (q.next())
        for (int i = 0; i < 3; ++i) t += q.value(i).toString() + QLatin1Char('|');
      t += QStringLiteral("; ");
    }
    return t;
  }
  // A saved entry of order `numero` of CENTRAL, confirmed or not.
  qint32 entradaDePedido(const char* numero, bool completo, bool anulado = false) {
    // The kind is fixed at 2, the one an order download is saved with. The supplier stored is OTRO
    // while the downloaded document says CENTRAL, so a test that expects this entry to block a
    // download shows that the order number is matched without the supplier.
    sql(QStringLiteral("INSERT INTO IngresoMercancia (Inv, idProveedor, NumeroPedido, Documento, FechaValidacion, "
                       "MovimientoRealizado, Anulado, vwebCompleto, vwebTipoDescarga) VALUES ('DEF', 'OTRO', '%1', "
                       "'F-77', '2026-03-01 09:00:00', 1, %2, %3, 2)")
            .arg(QString::fromLatin1(numero))
            .arg(anulado ? 1 : 0)
            .arg(completo ? 1 : 0));
    // The highest id is the row just inserted only while no other station is adding entries, so
    // call this outside the tests' threads.
    return valor(QStringLiteral("SELECT MAX(idIngreso) FROM IngresoMercancia")).toInt();
  }
};

TEST_P(DescargaPedidosWeb, UnaFacturaDescargadaEsUnaEntrada) {
  QString error;
  qint32 id = 0;
  // Runs the two halves in turn, the download into a collection and then the saving, so the checks
  // below see what both left in the tables.
  ASSERT_TRUE(descargarYGuardar(db_, PedidosWebMercancia::kFacturaVenta, 1500, error, &id)) << error.toStdString();
  EXPECT_EQ(cuantos(QStringLiteral("IngresoMercancia")), 1);
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT idProveedor, NumeroPedido, Documento, NumeroControl, vwebTipoDescarga, "
                                    "vwebCodigoMovimiento, vwebCompleto, MovimientoRealizado FROM IngresoMercancia "
                                    "WHERE idIngreso = %1")
                         .arg(id)));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), QStringLiteral("CENTRAL"));
  EXPECT_EQ(q.value(1).toString(), QStringLiteral("1500"));
  // Empty document and control numbers are saved as "0".
  EXPECT_EQ(q.value(2).toString(), QStringLiteral("0"));
  EXPECT_EQ(q.value(3).toString(), QStringLiteral("0"));
  // 0 is the kind stored for a sales invoice. It is a real value and not a missing one, so it must
  // not be read as "not downloaded".
  EXPECT_EQ(q.value(4).toInt(), 0);
  // The invoice came without a central entry number, and that is kept as Null, not as 0.
  EXPECT_TRUE(q.value(5).isNull());
  // Saving posts the entry but does not confirm it: the confirmation is a step of its own.
  EXPECT_EQ(q.value(6).toInt(), 0);
  EXPECT_EQ(q.value(7).toInt(), 1);
  // 5 of A were on hand and 3 came in, which makes 8. B had none and gets 2.
  EXPECT_EQ(stock("A"), 8.0);
  EXPECT_EQ(stock("B"), 2.0);
  // The identity each line has at the central installation must stay with its own item: 901 with A
  // and 902 with B.
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idItem = 'A' AND vwebidMovimientoInventario = 901 "
                                   "AND vwebCantidad = 3")),
            1);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idItem = 'B' AND vwebidMovimientoInventario = 902")),
            1);
}

TEST_P(DescargaPedidosWeb, UnPedidoGuardaLaOrdenCentralYSusNumeros) {
  // These three fields are empty in the shop's default document. Filling them here shows that they
  // reach the entry, where the invoice test shows what is saved without them.
  intercambio_->documento.IngresoCentral = 4410;
  intercambio_->documento.Documento = QStringLiteral("F-9");
  intercambio_->documento.Control = QStringLiteral("00-12");
  QString error;
  qint32 id = 0;
  ASSERT_TRUE(descargarYGuardar(db_, PedidosWebMercancia::kPedido, 31, error, &id)) << error.toStdString();
  // One query, and of the order sort: the kind the user picks decides which call of the exchange
  // is made.
  EXPECT_EQ(intercambio_->consultas, QStringList{QStringLiteral("pedido 31")});
  EXPECT_EQ(valor(QStringLiteral("SELECT vwebCodigoMovimiento FROM IngresoMercancia WHERE idIngreso = %1").arg(id)).toInt(),
            4410);
  EXPECT_EQ(valor(QStringLiteral("SELECT Documento FROM IngresoMercancia WHERE idIngreso = %1").arg(id)).toString(),
            QStringLiteral("F-9"));
  EXPECT_EQ(valor(QStringLiteral("SELECT NumeroControl FROM IngresoMercancia WHERE idIngreso = %1").arg(id)).toString(),
            QStringLiteral("00-12"));
  // An order is stored as kind 2 and an invoice as 0, which is what keeps equal numbers of the two
  // apart.
  EXPECT_EQ(valor(QStringLiteral("SELECT vwebTipoDescarga FROM IngresoMercancia WHERE idIngreso = %1").arg(id)).toInt(),
            2);
}

TEST_P(DescargaPedidosWeb, LaSegundaDescargaDelMismoDocumentoSeRechaza) {
  QString error;
  ASSERT_TRUE(descargarYGuardar(db_, PedidosWebMercancia::kNotaEntrega, 77, error)) << error.toStdString();
  // Taken after the first saving, so the last check of the test can show that the second document
  // did add to the tables.
  const QString antes = foto();
  // Asked again: refused when it arrives, nothing added to the window.
  auto c = coleccion(db_);
  auto p = pedidos(db_);
  // The exchange would answer with a good document, so the refusal comes from the entry already
  // saved.
  EXPECT_FALSE(p->TraerPedidoVWEB(*c, pide(PedidosWebMercancia::kNotaEntrega, 77)));
  EXPECT_TRUE(ultimoMensaje().contains(QStringLiteral("ya fue descargado"))) << ultimoMensaje().toStdString();
  EXPECT_EQ(c->Renglones(), 0);
  // The same number as another kind of document is another document.
  EXPECT_TRUE(descargarYGuardar(db_, PedidosWebMercancia::kFacturaVenta, 77, error)) << error.toStdString();
  // Both entries have supplier CENTRAL and number 77 and differ in their kind, so the kind has to
  // be part of what makes a download unique.
  EXPECT_EQ(cuantos(QStringLiteral("IngresoMercancia")), 2);
  EXPECT_NE(foto(), antes);
}

TEST_P(DescargaPedidosWeb, DosDescargasAbiertasLaSegundaGuardadaLaRechazaLaClave) {
  // Both downloads are opened before either is saved, so the check made on arrival finds nothing
  // for either one. Only the saving can notice the repeat.
  auto c1 = coleccion(db_);
  auto c2 = coleccion(db_);
  auto p1 = pedidos(db_);
  auto p2 = pedidos(db_);
  ASSERT_TRUE(p1->TraerPedidoVWEB(*c1, pide(PedidosWebMercancia::kFacturaVenta, 1500)));
  ASSERT_TRUE(p2->TraerPedidoVWEB(*c2, pide(PedidosWebMercancia::kFacturaVenta, 1500)));
  PosteoEntradaSalida posteo(entorno());
  qint32 id = 0;
  QString error;
  ASSERT_TRUE(p1->GuardarDescarga(*c1, encabezado(), posteo, id, error)) << error.toStdString();
  const QString antes = foto();
  EXPECT_FALSE(p2->GuardarDescarga(*c2, encabezado(), posteo, id, error));
  EXPECT_TRUE(error.contains(QStringLiteral("ya fue descargado"))) << error.toStdString();
  // The second saving may get some way before it is refused; the equal picture shows that none of
  // it stayed, neither stock nor entry nor movements.
  EXPECT_EQ(foto(), antes);
}

// The key itself refuses the second entry even when no check ran before:
// the row is stamped with the kind inside the saving's transaction.
TEST_P(DescargaPedidosWeb, LaClaveDeLaBaseRechazaUnaDescargaRepetida) {
  QString error;
  ASSERT_TRUE(descargarYGuardar(db_, PedidosWebMercancia::kFacturaVenta, 1500, error)) << error.toStdString();
  QSqlQuery q(db());
  // Repeats inventory, supplier, number and kind of the saved entry, past every check the classes
  // make.
  EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO IngresoMercancia (Inv, idProveedor, NumeroPedido, vwebTipoDescarga) "
                                     "VALUES ('DEF', 'CENTRAL', '1500', 0)")));
}

// Races two stations for one invoice, three times over. Exactly one may win each round, and the
// totals at the end show that a loser left nothing behind.
TEST_P(DescargaPedidosWeb, DosEstacionesDescarganElMismoDocumentoGanaUna) {
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    SCOPED_TRACE(vuelta);
    // Each round has a number of its own, from 600 to 602; with the same number the later rounds
    // would be refused on arrival and race for nothing.
    const qint32 numero = 600 + vuelta;
    // Neither station saves until both have finished asking for the document. Both have then
    // passed the check on arrival, and the race falls on the saving.
    std::barrier juntos(2);
    bool ok[2] = {false, false};
    QString error[2];
    EstacionesALaVez(base(), 2, [&](int i, clsDB& otra) {
      auto c = coleccion(otra);
      auto p = pedidos(otra);
      const bool traido = p->TraerPedidoVWEB(*c, pide(PedidosWebMercancia::kFacturaVenta, numero));
      // This wait stands before the early return on purpose. A station that left without arriving
      // would keep the other one waiting for ever.
      juntos.arrive_and_wait();
      if (!traido) return;
      PosteoEntradaSalida posteo(entorno());
      qint32 id = 0;
      // Each thread writes only its own slot of ok and error, so the arrays need no lock; they are
      // read after the stations are done.
      ok[i] = p->GuardarDescarga(*c, encabezado(), posteo, id, error[i]);
    });
    EXPECT_EQ(int(ok[0]) + int(ok[1]), 1) << error[0].toStdString() << " / " << error[1].toStdString();
    EXPECT_EQ(cuantos(QStringLiteral("IngresoMercancia WHERE NumeroPedido = '%1'").arg(numero)), 1);
  }
  // Three documents, each once: 3 x 3 of A over the 5 on hand.
  EXPECT_EQ(stock("A"), 14.0);
  // Each document has two lines, so three savings make 6 movements. Any more would be lines left
  // by a losing station.
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A")), 6);
}

// Kills a station at one step after another while it saves an invoice. Before the commit nothing
// may remain; after it the entry must be whole.
TEST_P(DescargaPedidosWeb, EstacionMuertaAlGuardarUnaDescargaDejaTodoONada) {
  const QString antes = foto();
  const QString despues = QStringLiteral("tras el commit");
  QStringList pasos = PosteoEntradaSalida::Pasos();
  // The last name is not a step that the saving announces: the station's code below stops there
  // itself once the saving has returned true. It must stay last in the list, because the checks
  // that follow compare with a picture taken before anything was committed.
  pasos << QStringLiteral("descarga") << despues;
  qint32 numero = 700;
  for (const QString& paso : pasos) {
    SCOPED_TRACE(paso.toStdString());
    // A station stops only where a step is announced, so these two steps of the posting are left
    // out of the walk.
    if (paso == QStringLiteral("costo") || paso == QStringLiteral("opuesto")) continue;
    // A number for each step. After the loop it holds the number of the last step, the only one
    // whose saving was committed, and the check on NumeroPedido below relies on that.
    ++numero;
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      QString error;
      const bool ok = descargarYGuardar(db, PedidosWebMercancia::kFacturaVenta, numero, error, nullptr,
                                        [&](const QString& p) {
                                          // The same hook goes to the download and to the posting,
                                          // so steps of both are seen here. It returns true to let
                                          // the saving go on.
                                          if (p == paso) detenerse();
                                          return true;
                                        });
      if (ok && paso == despues) detenerse();
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    if (paso != despues) {
      // The picture stays valid for every step because none of the earlier kills may have left a
      // row.
      EXPECT_EQ(foto(), antes);
    }
  }
  EXPECT_EQ(cuantos(QStringLiteral("IngresoMercancia")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("IngresoMercancia WHERE vwebTipoDescarga = 0 AND NumeroPedido = '%1'").arg(numero)),
            1);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE vwebidMovimientoInventario IN (901, 902)")), 2);
  // 5 on hand plus the 3 of the one committed invoice. Stock left by a killed station would raise
  // it above 8.
  EXPECT_EQ(stock("A"), 8.0);
}

TEST_P(DescargaPedidosWeb, UnPedidoConEntradaSinConfirmarNoSeDescarga) {
  struct Caso {
    const char* nombre;
    qint32 tipo;
    bool completo;
    bool anulado;
    bool descarga;
  };
  // Only an order is held back, and only by an entry that is neither confirmed nor annulled. An
  // invoice or a delivery note that happens to have the same number passes.
  const Caso casos[] = {
      // vwebCompleto false is "not confirmed" though it is not Null.
      {"pedido con entrada sin confirmar", PedidosWebMercancia::kPedido, false, false, false},
      {"pedido con entrada confirmada", PedidosWebMercancia::kPedido, true, false, true},
      {"pedido con entrada anulada", PedidosWebMercancia::kPedido, false, true, true},
      {"factura del mismo número", PedidosWebMercancia::kFacturaVenta, false, false, true},
      {"nota del mismo número", PedidosWebMercancia::kNotaEntrega, false, false, true},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    // Each case must meet only its own earlier entry. If the unconfirmed one of the first case
    // stayed, it would refuse the order of the cases after it.
    sql(QStringLiteral("DELETE FROM MovimientoInventario_A"));
    sql(QStringLiteral("DELETE FROM IngresoMercancia"));
    const qint32 previa = entradaDePedido("88", k.completo, k.anulado);
    mensajes_.limpiar();
    auto c = coleccion(db_);
    auto p = pedidos(db_);
    EXPECT_EQ(p->TraerPedidoVWEB(*c, pide(k.tipo, 88)), k.descarga);
    if (!k.descarga) {
      // The message names the waiting entry by its id and document, so that the user can find it
      // and confirm it.
      EXPECT_TRUE(ultimoMensaje().contains(QStringLiteral("Código Ingreso: ") + QString::number(previa)));
      EXPECT_TRUE(ultimoMensaje().contains(QStringLiteral("Numero Documento: F-77")));
      // Refused before the central service is asked: no query was sent.
      EXPECT_TRUE(intercambio_->consultas.isEmpty());
    }
    // The fake keeps its list from case to case, so it is emptied here for the check of the next
    // one.
    intercambio_->consultas.clear();
  }
}

TEST_P(DescargaPedidosWeb, RespuestasDelServicioYCancelaciones) {
  struct Caso {
    const char* nombre;
    qint32 numero;
    bool acepta;
    Resultado resultado;
    const char* mensaje;  // nullptr: none
  };
  // A number 0 and a cancelled dialog both mean that the user gave up, so they end without a
  // message. A wrong number and a lost connection are told apart by their texts.
  const Caso casos[] = {
      {"número 0", 0, true, Resultado::Exito, nullptr},
      {"diálogo cancelado", 5, false, Resultado::Exito, nullptr},
      {"número equivocado", 5, true, Resultado::Rechazada, "Verifique que haya introducido el número correcto"},
      {"sin conexión", 5, true, Resultado::SinConexion, "Favor compruebe su conexión a Internet"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    // Without this the last message of an earlier case could satisfy, or spoil, the check of this
    // one.
    mensajes_.limpiar();
    intercambio_->resultado = k.resultado;
    auto c = coleccion(db_);
    auto p = pedidos(db_);
    EXPECT_FALSE(p->TraerPedidoVWEB(*c, pide(PedidosWebMercancia::kFacturaVenta, k.numero, k.acepta)));
    EXPECT_EQ(c->Renglones(), 0);
    if (k.mensaje) {
      EXPECT_TRUE(ultimoMensaje().contains(QString::fromUtf8(k.mensaje))) << ultimoMensaje().toStdString();
    } else {
      EXPECT_TRUE(mensajes_.preguntas().empty());
    }
  }
  EXPECT_EQ(cuantos(QStringLiteral("IngresoMercancia")), 0);
}

// Once a download is in the window, the collection takes no other lines, so what is saved is what
// the document brought.
TEST_P(DescargaPedidosWeb, LaDescargaQuedaRestringidaALasLineasRecibidas) {
  auto c = coleccion(db_);
  auto p = pedidos(db_);
  ASSERT_TRUE(p->TraerPedidoVWEB(*c, pide(PedidosWebMercancia::kFacturaVenta, 1500)));
  EXPECT_TRUE(c->RestringidoVWEB);
  EXPECT_EQ(c->ProveedorVWEB, QStringLiteral("CENTRAL"));
  EXPECT_EQ(c->PedidoVWEB, QStringLiteral("1500"));
  ASSERT_EQ(c->Renglones(), 2);
  EXPECT_EQ(c->Linea(1).vwebidMovimientoInventario, 901);
  // 3 of A at 10 each.
  EXPECT_EQ(c->Linea(1).CostoTotal, Mp("30"));
  DatosLineaMercancia otra = linea("A", "1", "1", "0", true);
  bool condensar = false;
  // Agregar answers 0 when it takes no line. The item itself is a good one, so the refusal comes
  // from the restriction.
  EXPECT_EQ(c->Agregar(otra, condensar), 0);
  EXPECT_EQ(c->Renglones(), 2);
}

TEST_P(DescargaPedidosWeb, LineasSinDepositoVanAlQueElijaElUsuario) {
  // The shop's lines come with PRINCIPAL. Clearing it leaves the warehouse to the user's answer.
  for (RenglonDescargadoVWEB& r : intercambio_->documento.Renglones) r.idDeposito.clear();
  auto c = coleccion(db_);
  auto p = pedidos(db_);
  PedidosWebMercancia::Preguntas sinElegir = pide(PedidosWebMercancia::kFacturaVenta, 1500);
  // An empty answer is the user closing the choice; it ends the download and is not replaced by a
  // default.
  sinElegir.ElegirDeposito = [](const QStringList&) { return QString(); };
  EXPECT_FALSE(p->TraerPedidoVWEB(*c, sinElegir));
  EXPECT_EQ(ultimoMensaje(), QStringLiteral("Usuario no seleccionó depósito para recibir pedido"));
  // DEF is there but not one of the user's warehouses.
  PedidosWebMercancia::Preguntas ajeno = pide(PedidosWebMercancia::kFacturaVenta, 1500);
  ajeno.ElegirDeposito = [](const QStringList&) { return QStringLiteral("DEF"); };
  // The answer is checked again, not trusted because it came from the prompt.
  EXPECT_FALSE(p->TraerPedidoVWEB(*c, ajeno));
  QStringList ofrecidos;
  PedidosWebMercancia::Preguntas elige = pide(PedidosWebMercancia::kFacturaVenta, 1500);
  elige.ElegirDeposito = [&](const QStringList& d) {
    ofrecidos = d;
    return QStringLiteral("PRINCIPAL");
  };
  ASSERT_TRUE(p->TraerPedidoVWEB(*c, elige));
  // TIENDA is not offered although ALMACEN may use it, since it belongs to INV2 and this download
  // goes into DEF.
  EXPECT_EQ(ofrecidos, QStringList{QStringLiteral("PRINCIPAL")});
  // The one answer holds for every line without a warehouse, here checked on the second.
  EXPECT_EQ(c->Linea(2).idDeposito, QStringLiteral("PRINCIPAL"));
}

TEST_P(DescargaPedidosWeb, GuardarSinPermisoDeRecepcionNoEscribeNada) {
  seguridadWeb_.negados.insert(1604);
  QString error;
  EXPECT_FALSE(descargarYGuardar(db_, PedidosWebMercancia::kFacturaVenta, 1500, error));
  EXPECT_EQ(cuantos(QStringLiteral("IngresoMercancia")), 0);
  // The 5 of A on hand before the try, with nothing of the invoice added.
  EXPECT_EQ(stock("A"), 5.0);
}

// Follows one download through the rights and the serials that decide whether it is saved at once
// or left open. The steps build on each other, since the set of denied rights carries over.
TEST_P(DescargaPedidosWeb, SeGuardaAlDescargarSoloSinRevisionPendiente) {
  auto c = coleccion(db_);
  auto p = pedidos(db_);
  ASSERT_TRUE(p->TraerPedidoVWEB(*c, pide(PedidosWebMercancia::kFacturaVenta, 1500)));
  // A user with the right to review the download keeps it open.
  EXPECT_FALSE(p->GuardarAlDescargar(*c, false));
  // Without the right to review there is nobody to keep the download open for, so it can be saved
  // at once.
  seguridadWeb_.negados.insert(1606);
  EXPECT_TRUE(p->GuardarAlDescargar(*c, false));
  // Nor is it saved at once for a user who may not validate received
  // entries: it stays open, with no refusal shown.
  seguridadWeb_.negados.insert(1604);
  // The number of messages before the two calls, to show below that they added none.
  const size_t mensajes = mensajes_.preguntas().size();
  EXPECT_FALSE(p->GuardarAlDescargar(*c, false));
  EXPECT_FALSE(p->GuardarAlDescargar(*c, true));
  EXPECT_EQ(mensajes_.preguntas().size(), mensajes);
  // Given back for the serial cases, which would otherwise be false because of the right and prove
  // nothing. 1606 stays denied.
  seguridadWeb_.negados.remove(1604);
  // Serialised lines: saved at once only when they are complete.
  sql(QStringLiteral("UPDATE Items SET RequiereSeriales = 1 WHERE idItem = 'B'"));
  for (RenglonDescargadoVWEB& r : intercambio_->documento.Renglones) r.idDeposito = QStringLiteral("PRINCIPAL");
  auto s = coleccion(db_);
  // B now requires serials, and its line picks that up when the document is downloaded; the first
  // collection was filled before the change. The number asked for is also another one.
  ASSERT_TRUE(p->TraerPedidoVWEB(*s, pide(PedidosWebMercancia::kFacturaVenta, 1501)));
  EXPECT_TRUE(s->Linea(2).RequiereSeriales);
  // The second argument says whether the serials are complete. Nothing else differs between this
  // call and the next, so it alone decides the result.
  EXPECT_FALSE(p->GuardarAlDescargar(*s, false));
  EXPECT_TRUE(p->GuardarAlDescargar(*s, true));
}

TEST_P(DescargaPedidosWeb, UnArticuloQueNoExisteAquiRechazaLaDescarga) {
  // The first line is still good, so a download that added lines as it went would leave A behind.
  intercambio_->documento.Renglones[1].idItem = QStringLiteral("NOHAY");
  auto c = coleccion(db_);
  DatosLineaMercancia previa = linea("A", "1", "1", "0", true);
  bool condensar = false;
  c->Agregar(previa, condensar);
  auto p = pedidos(db_);
  EXPECT_FALSE(p->TraerPedidoVWEB(*c, pide(PedidosWebMercancia::kFacturaVenta, 1500)));
  EXPECT_TRUE(ultimoMensaje().contains(QStringLiteral("NOHAY"))) << ultimoMensaje().toStdString();
  // The window keeps what it had.
  EXPECT_EQ(c->Renglones(), 1);
  // A refused download must not leave the restriction on, or the user could add no more lines to
  // the document being typed.
  EXPECT_FALSE(c->RestringidoVWEB);
}

// Takes one order entry through a wrong answer, a lost connection and a good answer, with a second
// unconfirmed entry beside it that must never be marked.
TEST_P(DescargaPedidosWeb, LaConfirmacionMarcaSoloLaEntradaEnviada) {
  QString error;
  qint32 id = 0;
  ASSERT_TRUE(descargarYGuardar(db_, PedidosWebMercancia::kPedido, 40, error, &id)) << error.toStdString();
  // Gives the wrong answer below a real entry to name, one that could be marked by mistake.
  const qint32 otra = entradaDePedido("41", false);
  auto p = pedidos(db_);
  EXPECT_TRUE(p->EntradaPorConfirmar(id));

  // The answer names another entry: neither is marked.
  intercambio_->respuestaEnvio = otra;
  EXPECT_FALSE(p->ConfirmarEntrada(id, error));
  EXPECT_TRUE(error.startsWith(QStringLiteral("Error al registrar la operación en servidor central")));
  EXPECT_EQ(cuantos(QStringLiteral("IngresoMercancia WHERE vwebCompleto = 1")), 0);
  // The failure is logged under the entry that was sent, not under the one the answer named.
  EXPECT_TRUE(seguridadWeb_.eventos.contains(QStringLiteral("EARER:%1").arg(id)));

  // A refused report leaves it unconfirmed; opening it tries again.
  intercambio_->respuestaEnvio = -1;
  intercambio_->resultadoEnvio = Resultado::SinConexion;
  // The same call serves for opening an entry: it sends the report again when the entry is
  // unconfirmed, and false says that it is still waiting.
  EXPECT_FALSE(p->ChequearEntregadoVWEB(id));
  EXPECT_TRUE(p->EntradaPorConfirmar(id));

  intercambio_->resultadoEnvio = Resultado::Exito;
  EXPECT_TRUE(p->ChequearEntregadoVWEB(id));
  // The mark is read from the table for both entries, so a statement that marked too many rows
  // would show.
  EXPECT_EQ(valor(QStringLiteral("SELECT vwebCompleto FROM IngresoMercancia WHERE idIngreso = %1").arg(id)).toInt(), 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT vwebCompleto FROM IngresoMercancia WHERE idIngreso = %1").arg(otra)).toInt(),
            0);
  EXPECT_TRUE(seguridadWeb_.eventos.contains(QStringLiteral("EAROK:%1").arg(id)));
  // Taken is type 13, not taken type 17.
  ASSERT_EQ(seguridadWeb_.tipos.size(), seguridadWeb_.eventos.size());
  // Saving the download may log events of its own, so only those whose short code begins with EAR
  // are counted. eventos and tipos are filled together, so one index serves both.
  int reportes = 0;
  for (qsizetype i = 0; i < seguridadWeb_.eventos.size(); ++i) {
    const QString& e = seguridadWeb_.eventos[i];
    if (!e.startsWith(QStringLiteral("EAR"))) continue;
    ++reportes;
    EXPECT_EQ(seguridadWeb_.tipos[i], e.startsWith(QStringLiteral("EAROK")) ? 13 : 17) << e.toStdString();
  }
  // At least one failure and one success were logged. Without this count the loop would pass if it
  // met no report at all.
  EXPECT_GE(reportes, 2);
  EXPECT_FALSE(p->EntradaPorConfirmar(id));
  // Confirmed: opening it again sends nothing.
  const qsizetype enviados = intercambio_->enviados.size();
  EXPECT_TRUE(p->ChequearEntregadoVWEB(id));
  // The call still answers true, but the list of reports sent has not grown.
  EXPECT_EQ(intercambio_->enviados.size(), enviados);
}

// Two stations confirm one entry at the same moment. Both may have sent their report before either
// marks the entry, so the marking itself has to settle it.
TEST_P(DescargaPedidosWeb, DosEstacionesConfirmanLaMismaEntradaUnaVez) {
  QString error;
  qint32 id = 0;
  ASSERT_TRUE(descargarYGuardar(db_, PedidosWebMercancia::kPedido, 40, error, &id)) << error.toStdString();
  std::barrier juntos(2);
  bool ok[2] = {false, false};
  QString motivo[2];
  EstacionesALaVez(base(), 2, [&](int i, clsDB& otra) {
    // Each station has its own object and connection, but both share the one exchange fake, which
    // is why its lists are filled under a lock.
    auto p = pedidos(otra);
    juntos.arrive_and_wait();
    ok[i] = p->ConfirmarEntrada(id, motivo[i]);
  });
  // One marks it; the other finds it marked (or was refused before it
  // sent): it is confirmed once and nobody is told of a failure that was
  // not one.
  EXPECT_TRUE(ok[0] || ok[1]) << motivo[0].toStdString() << " / " << motivo[1].toStdString();
  for (int i = 0; i < 2; ++i) {
    // A station may lose only because the other was first. Any other reason would tell the user of
    // a failure although the entry is confirmed.
    if (!ok[i]) {
      EXPECT_TRUE(motivo[i].contains(QStringLiteral("ya fue confirmada"))) << motivo[i].toStdString();
    }
  }
  EXPECT_EQ(cuantos(QStringLiteral("IngresoMercancia WHERE vwebCompleto = 1")), 1);
}

TEST_P(DescargaPedidosWeb, UnaSalidaNiDescargaNiConfirma) {
  // The false makes this the object of an exit document. The exchange client is lent as usual, so
  // the refusals below come from the direction alone.
  auto p = pedidos(db_, false);
  auto c = coleccion(db_);
  EXPECT_FALSE(p->RecepcionVWEBHabilitado());
  EXPECT_FALSE(p->TraerPedidoVWEB(*c, pide(PedidosWebMercancia::kFacturaVenta, 1500)));
  EXPECT_TRUE(intercambio_->consultas.isEmpty());
  const qint32 id = entradaDePedido("50", false);
  // True means that nothing is pending for this document, not that something was confirmed: the
  // entry is unconfirmed in the table and no report is sent.
  EXPECT_TRUE(p->ChequearEntregadoVWEB(id));
  EXPECT_TRUE(intercambio_->enviados.isEmpty());
}

TEST_P(DescargaPedidosWeb, SinClienteDeIntercambioNadaSeDescarga) {
  // Built by hand because pedidos() would lend it the exchange client.
  auto p = std::make_unique<PedidosWebMercancia>(db_, true, QStringLiteral("ALMACEN"), QStringLiteral("DEF"));
  auto c = coleccion(db_);
  EXPECT_FALSE(p->RecepcionVWEBHabilitado());
  EXPECT_FALSE(p->TraerPedidoVWEB(*c, pide(PedidosWebMercancia::kFacturaVenta, 1500)));
  EXPECT_TRUE(ultimoMensaje().endsWith(QStringLiteral("no está disponible en esta instalación.")));
  QString error;
  // No entry 1 was made here, yet the reason given is the missing client, so that is checked
  // before the entry is.
  EXPECT_FALSE(p->ConfirmarEntrada(1, error));
  EXPECT_TRUE(error.endsWith(QStringLiteral("no está disponible en esta instalación.")));
}

}  // namespace

// Runs every test of the suite once on each engine; the key and the race tests depend on how the
// engine itself behaves.
VELMORA_EN_CADA_MOTOR(DescargaPedidosWeb);
