// The actions on a loaded order on each engine: the price of a service
// line (each refusal before anything is written, the order in which the
// refusals come, two stations), the exchange of a line's server, the
// clone's question and header, and the printing conditions (what is
// offered, what is stored, what is not written at all).
#include "BusquedaDePrueba.h"
#include "PruebaBuscador.h"
#include "mensajes/ServicioMensajes.h"
#include "ordenes/AccionesOrdenServicio.h"
#include "ordenes/basServicios.h"

namespace {

// Gives orders A (neither open nor closed), C (closed) and D (closed and invoiced) the same single
// line, then opens the second station. Most tests follow one pattern: load a window, take a
// fingerprint of the tables, run the action with queued answers, and compare tables, prompts,
// messages and stamp.
class AccionesOrden : public PruebaBuscador {
 protected:
  void SetUp() override {
    PruebaBuscador::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO Items (idItem, Descripcion) VALUES ('PULIDO', 'MANO DE OBRA PULIDO')");
    sql("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) "
        "VALUES ('IVA_16.0', 'IVA', 0.16, 'ALICUOTA GENERAL', 0, 1)");
    // Lines are saved here through the same collection the actions use, so the orders' stamps may
    // already have moved. For that reason tests read the stamp first and expect it plus one, not a
    // literal number.
    for (const char* o : {"A", "C", "D"}) {
      ejecutar(QStringLiteral("UPDATE OrdenServicios SET idPaciente = NULL WHERE idOrden = ?"), {id(o)});
      guardarLinea(id(o));
    }
    abrirEstacion();
  }

  // One exempt service of 80 costing 20, with two servers.
  static typeLineaServicio servicio() {
    // Being exempt, the line's total with tax equals its price, so an adjustment to 120 can be
    // checked as a stored 120. The cost of 20 is the floor that a lower answer runs into.
    typeLineaServicio l;
    l.Tipo = typeLineaServicio::kServicios;
    l.idItem = QStringLiteral("PULIDO");
    l.Descripcion = QStringLiteral("MANO DE OBRA PULIDO");
    l.idLista = QStringLiteral("DEF");
    l.Cant = Monto(1);
    l.PrecioUnitario = Monto(80);
    l.CostoUnitario = Monto(20);
    l.Exento = true;
    l.Servidores = {QStringLiteral("TEC1"), QStringLiteral("TEC2")};
    // Roles runs parallel to Servidores: TEC1 is JEFE and TEC2 has no role.
    l.Roles = {QStringLiteral("JEFE"), QString()};
    l.Financiamiento.Exento = true;
    l.Financiamiento.MontoTotal = Monto(80);
    return l;
  }
  // Saves one line the way a window would: added in memory, written inside a transaction, and
  // marked as confirmed only after the commit. If the transaction does not commit, the assertion
  // leaves before that mark, and razon carries the cause.
  void guardarLinea(qint32 orden) {
    clsRenglonServicio c(db_, entorno_);
    ASSERT_GT(c.AgregarT(servicio()), 0);
    QString razon;
    ASSERT_EQ(db_.EjecutarTransaccion([&] { return c.AgregarRenglones(db_, orden, 0, QString(), razon); }),
              clsDB::FinTransaccion::Confirmada)
        << razon.toStdString();
    c.RenglonesConfirmados();
  }
  // The connection passed in decides which station the window belongs to, both for its first load
  // and for later reloads.
  std::unique_ptr<VentanaBuscador> ventana(clsDB& db, const char* orden) {
    auto v = std::make_unique<VentanaBuscador>(db, entorno_);
    EXPECT_TRUE(v->Abrir(id(orden)));
    return v;
  }
  // Returns a new object on each call. A test that needs to set something on it, such as a failure
  // hook, has to keep it in a variable.
  AccionesOrdenServicio acciones(clsDB& db) { return AccionesOrdenServicio(db, entorno_); }

  // Read from the table through the fixture's connection, so it tells what is stored and not what
  // a window believes.
  qint64 sello(const char* orden) { return columna(id(orden), "RWVS").toLongLong(); }
  // Going through a double drops the engine's decimal format, so the result reads "120" whatever
  // trailing zeros the column returns. One line per order makes the first row enough.
  QString precio(const char* orden) {
    return QString::number(valor(QStringLiteral("SELECT MasImpuesto FROM OrdenServiciosDetalle WHERE idOrden = %1")
                                     .arg(id(orden)))
                               .toDouble());
  }
  // Sorted by code and not by position in the line, so a replaced first server may move in this
  // list without having moved in the order.
  QStringList servidores(const char* orden) {
    return filas(QStringLiteral("SELECT P.idPersonal, P.idRol FROM OrdenServiciosDetallePersonal P INNER JOIN "
                                "OrdenServiciosDetalle D ON D.idOrdenServicioDetalle = P.idOrdenServicioDetalle "
                                "WHERE D.idOrden = %1 ORDER BY P.idPersonal")
                     .arg(id(orden)));
  }
  // The event id gives the order in which the events were written.
  QStringList eventos(const char* orden) {
    return filas(QStringLiteral("SELECT Tipo, Descripcion FROM OrdenServiciosEventos WHERE idOrden = %1 ORDER BY "
                                "idOrdenServiciosEventos")
                     .arg(id(orden)));
  }
  // Every row the orders and their lines own.
  QStringList huella() {
    // Each table's name is followed by its rows with all their columns. Equal fingerprints before
    // and after an action therefore rule out changed stamps as well as added, removed or edited
    // rows in these tables.
    QStringList r;
    for (const char* t : {"OrdenServicios", "OrdenServiciosDetalle", "OrdenServiciosDetalleCuotas",
                          "OrdenServiciosDetallePersonal", "OrdenServiciosEventos"})
      r << QString::fromLatin1(t) << filas(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(t)));
    return r;
  }
  // Forgets what was recorded, but not the answers still queued nor the permission flags; those
  // have to be reset by the test itself.
  void olvidarPreguntas() {
    mensajes_.limpiar();
    entorno_->preguntas.clear();
    entorno_->permisosPedidos.clear();
    bitacora_->eventos.clear();
  }
  const QString promptPrecio = QStringLiteral("Introduzca el nuevo precio total neto, con impuesto incluido");
};

TEST_P(AccionesOrden, AjustarPrecioRehusaSinEscribirNada) {
  // One refusal: the state it starts from, the answer queued, and then how far the action may get,
  // seen in the permissions asked for, the prompt and the message.
  struct Caso {
    const char* nombre;
    const char* orden;
    bool nueva, permiso;
    std::optional<int> monto;  // none: the prompt is cancelled
    std::vector<qint32> permisos;
    bool preguntaMonto;
    QString mensaje;  // empty: none
  };
  // The rows also fix the order of the checks. An invoiced order and a new one stop with no
  // permission requested, although 120 is queued. A missing permission stops before the prompt.
  // Only then is the amount judged: 80 equals the current price, and 10 lies under the cost of 20.
  // The new order, the missing permission and the cancel end without a message from the action.
  const Caso casos[] = {
      {"facturada: antes de pedir el permiso", "D", false, true, 120, {}, false,
       AccionesOrdenServicio::TextoFacturadoSinCambioPrecio()},
      {"sin el permiso", "A", false, false, 120, {524}, false, {}},
      {"monto cancelado", "A", false, true, {}, {524}, true, {}},
      {"el mismo monto", "A", false, true, 80, {524}, true, clsRenglonServicio::TextoMontosIguales()},
      {"bajo el costo", "A", false, true, 10, {524}, true, clsRenglonServicio::TextoMontoMinimo(Monto(20))},
      {"orden nueva", "A", true, true, 120, {}, false, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto v = ventana(db_, c.orden);
    // Set after loading, so the new-order case still has a line and can only be refused for the
    // flag.
    v->nueva = c.nueva;
    entorno_->permisoPrecio = c.permiso;
    // An answer left over from the previous case would otherwise be taken by this one; an empty
    // queue is the cancel.
    entorno_->montos.clear();
    if (c.monto) entorno_->montos.push_back(Monto(*c.monto));
    olvidarPreguntas();
    // Taken after the window has loaded, so that the comparison covers the action alone.
    const QStringList antes = huella();
    EXPECT_FALSE(acciones(db_).AjustarPrecioRenglon(*v, *v->renglones, 1));
    EXPECT_EQ(huella(), antes);
    EXPECT_EQ(entorno_->permisosPedidos, c.permisos);
    EXPECT_EQ(entorno_->preguntas.size(), c.preguntaMonto ? 1u : 0u);
    if (c.mensaje.isEmpty()) {
      EXPECT_TRUE(mensajes_.preguntas().empty());
    } else {
      ASSERT_EQ(mensajes_.preguntas().size(), 1u);
      EXPECT_EQ(mensajes_.ultima().texto, c.mensaje);
    }
    // A refused adjustment must not reach the business log either.
    EXPECT_TRUE(bitacora_->eventos.empty());
  }
}

// Follows one successful adjustment from prompt to log, then repeats it to show that the window
// was left usable.
TEST_P(AccionesOrden, AjustarPrecioGuardaYRecargaLaOrden) {
  auto v = ventana(db_, "A");
  entorno_->montos = {Monto(120)};
  const qint64 s0 = sello("A");
  ASSERT_TRUE(acciones(db_).AjustarPrecioRenglon(*v, *v->renglones, 1));
  // The prompt opens with 0, not with the current price of 80.
  EXPECT_EQ(entorno_->preguntas, std::vector<QString>{promptPrecio + QStringLiteral("=0")});
  EXPECT_EQ(precio("A"), QStringLiteral("120"));
  // Header and line are saved as one change, so the stamp moves by exactly one.
  EXPECT_EQ(sello("A"), s0 + 1);
  // The window shows the stored order again, with the stamp it holds now.
  EXPECT_EQ(v->datos.Sello.Sello().toLongLong(), s0 + 1);
  // Comes from the window's collection, so it holds only if the lines were reloaded together with
  // the header.
  EXPECT_EQ(v->renglones->DevolverLineaServicioT(1).CAL_Importe, Monto(120));
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Precio ajustado con éxito"));
  // The mask keeps the icon bits of the message style, so the buttons do not matter here.
  EXPECT_EQ(mensajes_.ultima().estilo & 0x70, vb::Information);
  EXPECT_EQ(bitacora_->eventos, std::vector<QString>{"33|SCP"});
  // A second adjustment from the same window needs no reload of its own.
  olvidarPreguntas();
  entorno_->montos = {Monto(130)};
  // Succeeds only if the window took over the new stamp; with the old one it would be turned away
  // as stale.
  ASSERT_TRUE(acciones(db_).AjustarPrecioRenglon(*v, *v->renglones, 1));
  EXPECT_EQ(precio("A"), QStringLiteral("130"));
}

// A line store that fails at any step writes nothing and is told; the
// window stays as it was, and the collection keeps its own failure hook.
TEST_P(AccionesOrden, AjustarPrecioQueFallaAlGuardar) {
  using P = clsRenglonServicio::Paso;
  // Makes each step of the save fail in turn. The other steps pass, so whatever they have already
  // written must be rolled back for the fingerprint to match.
  for (const P paso : {P::Orden, P::Renglon, P::Cuotas, P::Personal}) {
    SCOPED_TRACE(static_cast<int>(paso));
    auto v = ventana(db_, "A");
    // Counts the calls to the hook, proving that the failure came from the save and not from an
    // earlier refusal.
    int pedidos = 0;
    v->renglones->fallar = [&](P p) {
      ++pedidos;
      return p != paso;
    };
    // Refilled in each round, since the prompt uses up the amount before the save fails.
    entorno_->montos = {Monto(120)};
    olvidarPreguntas();
    const QStringList antes = huella();
    const int recargas = v->recargas;
    EXPECT_FALSE(acciones(db_).AjustarPrecioRenglon(*v, *v->renglones, 1));
    EXPECT_EQ(huella(), antes);
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("No se pudo guardar el renglón de servicio."));
    // A failed save does not reload: the window keeps the price of 80 and the count it had.
    EXPECT_EQ(v->recargas, recargas);
    EXPECT_EQ(v->renglones->DevolverLineaServicioT(1).CAL_Importe, Monto(80));
    EXPECT_TRUE(bitacora_->eventos.empty());
    EXPECT_GT(pedidos, 0);
    // The test's own hook must still be installed afterwards; calling it with paso gives false
    // only if it is the same one.
    ASSERT_TRUE(v->renglones->fallar);
    EXPECT_FALSE(v->renglones->fallar(paso));
  }
}

// Of two stations only one adjusts: the stale one is stopped by the early
// check, or, when the other writes between that check and its own write,
// by the stamp of its write; it writes nothing, reloads and is told.
TEST_P(AccionesOrden, DosEstacionesAjustanElMismoPrecio) {
  // The first round lets the other station finish before b starts, the second lets it write while
  // b is already past its early check.
  for (const bool entreLaComprobacionYLaEscritura : {false, true}) {
    SCOPED_TRACE(entreLaComprobacionYLaEscritura);
    // Both windows load before either adjusts, so they hold the same stamp.
    auto a = ventana(db_, "A");
    auto b = ventana(estacion_, "A");
    olvidarPreguntas();
    // The price carries over between rounds: the first starts at 80 and ends at 120, the second
    // starts at 120 and ends at 160.
    const QString base = precio("A");
    const qint64 s0 = sello("A");
    if (entreLaComprobacionYLaEscritura) {
      // The order of the amounts matters. b is prompted first and takes 150; the hook then runs
      // a's adjustment, which takes the second amount.
      entorno_->montos = {Monto(150), Monto(base.toInt() + 40)};
      // Fires when b reads the server clock. The adjustment inside reads that clock too, but by
      // then the hook has been cleared.
      entorno_->antesDeEscribir = [&] { EXPECT_TRUE(acciones(db_).AjustarPrecioRenglon(*a, *a->renglones, 1)); };
    } else {
      entorno_->montos = {Monto(base.toInt() + 40)};
      ASSERT_TRUE(acciones(db_).AjustarPrecioRenglon(*a, *a->renglones, 1));
      // Queued for b whether or not it gets as far as the prompt; the next round replaces the
      // queue.
      entorno_->montos = {Monto(150)};
    }
    const int recargas = b->recargas;
    EXPECT_FALSE(acciones(estacion_).AjustarPrecioRenglon(*b, *b->renglones, 1));
    EXPECT_EQ(precio("A"), QString::number(base.toInt() + 40));
    // One step only, so b's attempt left no trace on the stamp.
    EXPECT_EQ(sello("A"), s0 + 1);
    // Searches all the messages, because a's success message was shown during the same round.
    EXPECT_TRUE(dicho(basServicios::TextoReintentar()));
    EXPECT_GT(b->recargas, recargas);
    // After the reload b holds the current stamp and could try again.
    EXPECT_EQ(b->datos.Sello.Sello().toLongLong(), sello("A"));
    // Only the adjustment that was stored is logged.
    EXPECT_EQ(bitacora_->eventos, std::vector<QString>{"33|SCP"});
  }
}

TEST_P(AccionesOrden, IntercambiarServidorRehusaSinEscribirNada) {
  using E = EntornoBuscadorPrueba::Eleccion;
  const QString sinPermiso = QStringLiteral("No tiene permiso para intercambiar servidores");
  // eleccion is what the user would pick; elige tells whether the pick may be offered at all.
  struct Caso {
    const char* nombre;
    const char* orden;
    bool nueva, permiso;
    std::optional<E> eleccion;
    bool elige;  // the pick was offered
    QString mensaje;
  };
  // A new order and a missing right give the same message, and a closed order has its own; all
  // three stop before the pick. Afterwards, position 0 with "tec1" and JEFE is the server already
  // there, since case is ignored, and ends silently. Position 1 with the same pair would duplicate
  // position 0, so it is refused with a message.
  const Caso casos[] = {
      {"orden nueva", "A", true, true, E{1, "TEC9", ""}, false, sinPermiso},
      {"sin el permiso", "A", false, false, E{1, "TEC9", ""}, false, sinPermiso},
      {"cerrada", "C", false, true, E{1, "TEC9", ""}, false, QStringLiteral("Este servicio se encuentra cerrado")},
      {"elección cancelada", "A", false, true, {}, true, {}},
      {"el mismo servidor en el mismo rol", "A", false, true, E{0, "tec1", "JEFE"}, true, {}},
      {"una combinación que ya está", "A", false, true, E{1, "TEC1", "JEFE"}, true,
       clsRenglonServicio::TextoCombinacionAsignada(QStringLiteral("TEC1"), QStringLiteral("JEFE"))},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto v = ventana(db_, c.orden);
    v->nueva = c.nueva;
    // This right comes from the window's own permissions and is not asked of the environment,
    // unlike the one for the price.
    v->permisos.IntercambiarServidores = c.permiso;
    entorno_->servidores.clear();
    // Queued even where the pick must not be offered, so that a wrong offer would go through and
    // show in the tables.
    if (c.eleccion) entorno_->servidores.push_back(*c.eleccion);
    olvidarPreguntas();
    const QStringList antes = huella();
    EXPECT_FALSE(acciones(db_).IntercambiarServidorRenglon(*v, *v->renglones, 1));
    EXPECT_EQ(huella(), antes);
    EXPECT_EQ(entorno_->preguntas.size(), c.elige ? 1u : 0u);
    if (c.mensaje.isEmpty()) {
      EXPECT_TRUE(mensajes_.preguntas().empty());
    } else {
      ASSERT_EQ(mensajes_.preguntas().size(), 1u);
      EXPECT_EQ(mensajes_.ultima().texto, c.mensaje);
    }
  }
}

TEST_P(AccionesOrden, IntercambiarYCambiarServidores) {
  // The simplified window: one server exchanged, its own event.
  auto v = ventana(db_, "A");
  // Position 1 replaces TEC2 and leaves TEC1 with its role.
  entorno_->servidores = {{1, QStringLiteral("TEC9"), QStringLiteral("AYUDANTE")}};
  const qint64 s0 = sello("A");
  ASSERT_TRUE(acciones(db_).IntercambiarServidorRenglon(*v, *v->renglones, 1));
  EXPECT_EQ(entorno_->preguntas, std::vector<QString>{"servidores=TEC1,TEC2"});
  EXPECT_EQ(servidores("A"), (QStringList{"TEC1|JEFE", "TEC9|AYUDANTE"}));
  // Type 0 names the old server, the new one and the role.
  EXPECT_EQ(eventos("A"), QStringList{"0|Cambio de servidor de TEC2 a TEC9(AYUDANTE)"});
  EXPECT_EQ(sello("A"), s0 + 1);
  EXPECT_EQ(v->datos.Sello.Sello().toLongLong(), s0 + 1);
  // The new server takes the place of the old one in the line, so the other positions do not
  // shift.
  EXPECT_EQ(v->renglones->DevolverLineaServicioT(1).Servidores, (QStringList{"TEC1", "TEC9"}));
  // Unlike the price adjustment, a successful exchange shows no message.
  EXPECT_TRUE(mensajes_.preguntas().empty());

  // The full window: the first server replaced, the line's number in the
  // event; silent without the right.
  olvidarPreguntas();
  // Replaces the first server and gives no role, which is stored as Null.
  entorno_->servidores = {{0, QStringLiteral("TEC5"), QString()}};
  v->permisos.IntercambiarServidores = false;
  // The refused call must leave the queued pick alone, because the allowed call below uses it.
  EXPECT_FALSE(acciones(db_).CambiarServidoresRenglon(*v, *v->renglones, 1));
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_TRUE(entorno_->preguntas.empty());
  v->permisos.IntercambiarServidores = true;
  ASSERT_TRUE(acciones(db_).CambiarServidoresRenglon(*v, *v->renglones, 1));
  EXPECT_EQ(servidores("A"), (QStringList{"TEC5|NULL", "TEC9|AYUDANTE"}));
  // The first event stays, and the second has type 1 and names the line instead of the servers.
  EXPECT_EQ(eventos("A"), (QStringList{"0|Cambio de servidor de TEC2 a TEC9(AYUDANTE)",
                                       "1|Cambio de Servidores renglón: 1"}));
  EXPECT_EQ(v->datos.Sello.Sello().toLongLong(), sello("A"));

  // A closed order is refused with its message before anything is asked.
  auto c = ventana(db_, "C");
  // Clears the records of the calls above, so that the checks below see only what the closed order
  // caused.
  olvidarPreguntas();
  entorno_->servidores = {{0, QStringLiteral("TEC5"), QString()}};
  const QStringList antes = huella();
  EXPECT_FALSE(acciones(db_).CambiarServidoresRenglon(*c, *c->renglones, 1));
  EXPECT_EQ(huella(), antes);
  EXPECT_TRUE(dicho(QStringLiteral("Este servicio se encuentra cerrado")));
  EXPECT_TRUE(entorno_->preguntas.empty());
}

// Both windows load the same stamp, a exchanges first, and b must then write nothing and show what
// a stored.
TEST_P(AccionesOrden, DosEstacionesCambianElMismoServidor) {
  auto a = ventana(db_, "A");
  auto b = ventana(estacion_, "A");
  // The first pick is a's. The second is there for b in case it is asked before its stale stamp is
  // noticed.
  entorno_->servidores = {{1, QStringLiteral("TEC9"), QString()}, {1, QStringLiteral("TEC7"), QString()}};
  ASSERT_TRUE(acciones(db_).IntercambiarServidorRenglon(*a, *a->renglones, 1));
  const QStringList antes = huella();
  EXPECT_FALSE(acciones(estacion_).IntercambiarServidorRenglon(*b, *b->renglones, 1));
  EXPECT_EQ(huella(), antes);
  EXPECT_TRUE(dicho(basServicios::TextoReintentar()));
  // TEC9 comes from a's change, so b has reloaded; TEC7 was never stored.
  EXPECT_EQ(b->renglones->DevolverLineaServicioT(1).Servidores, (QStringList{"TEC1", "TEC9"}));
}

TEST_P(AccionesOrden, ConfirmarClon) {
  // Written the way the environment records a question: title, colon, text.
  const QString pregunta = QStringLiteral("Clonar Servicio:") + AccionesOrdenServicio::TextoPreguntaClonar();
  struct Caso {
    const char* nombre;
    bool nueva, permiso, respuesta;
    bool resultado;
    std::vector<qint32> permisos;
    std::vector<QString> preguntas;
  };
  // Each row gets one step further: a new order stops before the permission, a missing permission
  // before the question, and then the answer itself decides.
  const Caso casos[] = {
      {"orden nueva", true, true, true, false, {}, {}},
      {"sin el permiso", false, false, true, false, {538}, {}},
      {"responde que no", false, true, false, false, {538}, {pregunta}},
      {"responde que sí", false, true, true, true, {538}, {pregunta}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto v = ventana(db_, "A");
    v->nueva = c.nueva;
    entorno_->permisoClonar = c.permiso;
    entorno_->respuestaClonar = c.respuesta;
    olvidarPreguntas();
    const QStringList antes = huella();
    EXPECT_EQ(acciones(db_).ConfirmarClonServicio(*v), c.resultado);
    EXPECT_EQ(entorno_->permisosPedidos, c.permisos);
    EXPECT_EQ(entorno_->preguntas, c.preguntas);
    EXPECT_TRUE(mensajes_.preguntas().empty());
    // Confirming is only a question; even a yes writes nothing.
    EXPECT_EQ(huella(), antes);
  }
}

// A closed, invoiced order becomes a new one that is neither: everything
// else of its header stays, nothing is written.
TEST_P(AccionesOrden, ElEncabezadoDelClon) {
  // Values are chosen so that a kept field can be told from a reset one: FacturarSimple and
  // PuedeReAbrir are set to the opposite of what the clone must have, and the texts are not empty.
  ejecutar(QStringLiteral("UPDATE OrdenServicios SET FacturarSimple = 1, PuedeReAbrir = 0, PctAbono = 0.4, "
                          "TiempoDeEntrega = 'UNA SEMANA', PieDocumento = 'NOTAS', Descripcion = 'PANTALLA' WHERE "
                          "idOrden = ?"),
           {id("D")});
  auto v = ventana(db_, "D");
  // A copy, because the window's header is the reference and the preparation changes its argument
  // in place.
  const typeDatosServicio antes = v->datos;
  // Checks that what the clone has to clear is really set beforehand; otherwise the zeros expected
  // below would prove nothing.
  ASSERT_TRUE(antes.Cerrado && antes.EstaFacturado && antes.Valido && antes.Abierto && antes.Sello.Capturado());
  const QStringList filasAntes = huella();
  typeDatosServicio d = antes;
  AccionesOrdenServicio::PrepararClonServicio(d);
  EXPECT_EQ(huella(), filasAntes);
  // antes only serves the failure message; the comparison is between despues and esperado.
  struct Campo {
    const char* nombre;
    QString antes, despues, esperado;
  };
  auto b = [](bool x) { return x ? QStringLiteral("1") : QStringLiteral("0"); };
  // Identity, invoice, closing, validity, stamp and correlative are reset, and reopening is
  // allowed again. Abierto is kept as it was even though Cerrado is cleared. CodigoDia and the
  // creation date are still those of order D, the fourth one: 4 and the fourth of May.
  const Campo campos[] = {
      {"idOrden", QString::number(antes.idOrden), QString::number(d.idOrden), "0"},
      {"idVenta", QString::number(antes.idVenta), QString::number(d.idVenta), "0"},
      {"Cerrado", b(antes.Cerrado), b(d.Cerrado), "0"},
      {"EstaFacturado", b(antes.EstaFacturado), b(d.EstaFacturado), "0"},
      {"FacturarSimple", b(antes.FacturarSimple), b(d.FacturarSimple), "0"},
      {"Valido", b(antes.Valido), b(d.Valido), "0"},
      {"SePuedeReAbrir", b(antes.SePuedeReAbrir), b(d.SePuedeReAbrir), "1"},
      {"Sello", b(antes.Sello.Capturado()), b(d.Sello.Capturado()), "0"},
      {"Correlativo", antes.Correlativo, d.Correlativo, ""},
      {"Abierto", b(antes.Abierto), b(d.Abierto), b(antes.Abierto)},
      {"idCliente", antes.idCliente, d.idCliente, antes.idCliente},
      {"idPaciente", antes.idPaciente, d.idPaciente, antes.idPaciente},
      {"ADomicilio", QString::number(antes.ADomicilio), QString::number(d.ADomicilio), "2"},
      {"CodigoDia", QString::number(antes.CodigoDia), QString::number(d.CodigoDia), "4"},
      {"PctAbono", antes.PctAbono.toString(), d.PctAbono.toString(), "0.4"},
      {"TiempoDeEntrega", antes.TiempoDeEntrega, d.TiempoDeEntrega, "UNA SEMANA"},
      {"PieDocumento", antes.PieDocumento, d.PieDocumento, "NOTAS"},
      {"Descripcion", antes.Descripcion, d.Descripcion, "PANTALLA"},
      {"FechaCreacion", antes.FechaCreacion.toString(Qt::ISODate), d.FechaCreacion.toString(Qt::ISODate),
       "2026-05-04T09:00:00"},
  };
  for (const Campo& c : campos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(c.despues, c.esperado) << "antes: " << c.antes.toStdString();
  }
}

TEST_P(AccionesOrden, LasCondicionesDeImpresion) {
  // Longer than the 255 characters kept of a text, so that the cut can be seen.
  const QString largo(300, u'x');
  const QString pctPrompt = QStringLiteral("Favor indique el porcentaje (%) de inicial que el cliente debe abonar");
  const QString tiempoPrompt = QStringLiteral("Favor Introduzca el Tiempo de Entrega:");
  const QString notasPrompt = QStringLiteral("Notas acerca del servicio:");
  struct Caso {
    const char* nombre;
    const char* pctGuardado;
    const char* tiempoGuardado;  // null: Null
    std::optional<int> respuesta;
    std::vector<QString> textos;  // fewer than two: a prompt cancelled
    bool resultado;
    const char* ofrecido;
    // PctAbono|TiempoDeEntrega|PieDocumento stored afterwards.
    QString fila;
    bool escribe;
  };
  // The stored share is a fraction and the prompt a percentage: 0.25 is offered as 25, and an
  // answer of 40 is stored as 0.4. A stored 0, negative or over 1 is offered as 70, and accepting
  // that 70 unchanged writes nothing, so the odd value stays. Answers of 0, -5 and 150 all become
  // 100 percent, stored as 1. For the texts, a difference in case alone is no change, and a text
  // emptied by the user becomes Null.
  const Caso casos[] = {
      {"0 ofrece 70, sin cambios no escribe", "0", "DOS DIAS", 70, {"DOS DIAS", ""}, true, "70",
       "0|DOS DIAS|NULL", false},
      {"negativo ofrece 70", "-0.5", nullptr, 70, {"", ""}, true, "70", "-0.5|NULL|NULL", false},
      {"sobre 1 ofrece 70", "1.5", nullptr, 70, {"", ""}, true, "70", "1.5|NULL|NULL", false},
      {"válido se ofrece tal cual", "0.25", nullptr, 25, {"", ""}, true, "25", "0.25|NULL|NULL", false},
      {"respuesta 0 es 100 %", "0.25", nullptr, 0, {"", ""}, true, "25", "1|NULL|NULL", true},
      {"respuesta negativa es 100 %", "0.25", nullptr, -5, {"", ""}, true, "25", "1|NULL|NULL", true},
      {"respuesta sobre 100 es 100 %", "0.25", nullptr, 150, {"", ""}, true, "25", "1|NULL|NULL", true},
      {"otro porcentaje", "0.25", nullptr, 40, {"", ""}, true, "25", "0.4|NULL|NULL", true},
      {"sólo mayúsculas no es cambio", "0.25", "dos dias", 25, {"DOS DIAS", ""}, true, "25",
       "0.25|dos dias|NULL", false},
      {"texto largo cortado a 255", "0.25", nullptr, 25, {largo, "NOTAS"}, true, "25",
       "0.25|" + largo.left(255) + "|NOTAS", true},
      {"texto vaciado es Null", "0.25", "DOS DIAS", 25, {"", "NOTAS"}, true, "25", "0.25|NULL|NOTAS", true},
      {"porcentaje cancelado", "0.25", nullptr, {}, {"X", "Y"}, false, "25", "0.25|NULL|NULL", false},
      {"tiempo cancelado", "0.25", nullptr, 40, {}, false, "25", "0.25|NULL|NULL", false},
      {"notas canceladas", "0.25", nullptr, 40, {"X"}, false, "25", "0.25|NULL|NULL", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Puts the row into the state of the case, whatever the previous one left. PieDocumento always
    // starts as Null.
    ejecutar(QStringLiteral("UPDATE OrdenServicios SET PctAbono = ?, TiempoDeEntrega = ?, PieDocumento = NULL WHERE "
                            "idOrden = ?"),
             {QString::fromLatin1(c.pctGuardado),
              c.tiempoGuardado ? QVariant(QString::fromLatin1(c.tiempoGuardado)) : QVariant(QMetaType::fromType<QString>()),
              id("A")});
    auto v = ventana(db_, "A");
    const typeDatosServicio antes = v->datos;
    const int recargas = v->recargas;
    // Read after the update above, so only the action's own write can move it.
    const qint64 s0 = sello("A");
    olvidarPreguntas();
    entorno_->montos.clear();
    // Leaving the queue empty is what cancels the percentage.
    if (c.respuesta) entorno_->montos.push_back(Monto(*c.respuesta));
    entorno_->textos.assign(c.textos.begin(), c.textos.end());
    // A second copy of the header: the action puts the answers here, while the window keeps its
    // own.
    typeDatosServicio datos = v->datos;
    EXPECT_EQ(acciones(db_).PedirCondicionesServicio(*v, datos), c.resultado);
    ASSERT_FALSE(entorno_->preguntas.empty());
    EXPECT_EQ(entorno_->preguntas[0], pctPrompt + u'=' + QString::fromLatin1(c.ofrecido));
    // Cancelling the percentage ends the sequence, so the texts are not asked for.
    if (!c.respuesta) {
      EXPECT_EQ(entorno_->preguntas.size(), 1u);
    }
    // How many prompts appear depends on where the case cancels, so the later ones are checked
    // only if they were reached.
    if (entorno_->preguntas.size() > 1) {
      EXPECT_EQ(entorno_->preguntas[1], tiempoPrompt + u'=' + antes.TiempoDeEntrega);
    }
    if (entorno_->preguntas.size() > 2) {
      EXPECT_EQ(entorno_->preguntas[2], notasPrompt + u'=' + antes.PieDocumento);
    }
    const QStringList fila = filas(QStringLiteral("SELECT PctAbono, TiempoDeEntrega, PieDocumento FROM OrdenServicios "
                                                  "WHERE idOrden = %1")
                                       .arg(id("A")));
    ASSERT_EQ(fila.size(), 1);
    QStringList partes = fila[0].split(u'|');
    // Brings the engine's number format to a single form, so that a value such as 0.2500 would
    // compare as 0.25.
    partes[0] = Monto::leerInvariante(partes[0])->toString();
    EXPECT_EQ(partes.join(u'|'), c.fila);
    // Accepting the values offered must not touch the row at all: no new stamp and, below, no
    // reload.
    EXPECT_EQ(sello("A"), c.escribe ? s0 + 1 : s0);
    EXPECT_EQ(v->recargas, c.escribe ? recargas + 1 : recargas);
    if (c.escribe) {
      EXPECT_EQ(columna(id("A"), "ModificadoPor").toString(), QStringLiteral("ana"));
      // The caller's header must hold the percentage that was stored, since it goes on with that
      // copy.
      EXPECT_EQ(datos.PctAbono.toString(), partes[0]);
    }
    // Cancelling at a later prompt also drops the earlier answers: with 40 given and the delivery
    // time cancelled, the header still has 0.25.
    if (!c.resultado) {
      EXPECT_EQ(datos.PctAbono, antes.PctAbono);
      EXPECT_EQ(datos.TiempoDeEntrega, antes.TiempoDeEntrega);
      EXPECT_EQ(datos.PieDocumento, antes.PieDocumento);
    }
    EXPECT_TRUE(mensajes_.preguntas().empty());
  }
}

// A new order keeps the answers in its header for its save; nothing is
// written, not even to another order with the number it would have.
TEST_P(AccionesOrden, UnaOrdenNuevaGuardaLasCondicionesEnSuEncabezado) {
  // The window is never opened, so its number is 0 and there is no row behind it.
  VentanaBuscador v(db_, entorno_);
  v.nueva = true;
  typeDatosServicio datos;
  datos.idCliente = QStringLiteral("CLI1");
  entorno_->montos = {Monto(30)};
  entorno_->textos = {QString(300, u't'), QStringLiteral("NOTAS")};
  const QStringList antes = huella();
  ASSERT_TRUE(acciones(db_).PedirCondicionesServicio(v, datos));
  EXPECT_EQ(huella(), antes);
  // With nothing stored there is nothing to reload.
  EXPECT_EQ(v.recargas, 0);
  // The same conversions as for a stored order: 30 becomes 0.3 and the text is cut to 255.
  EXPECT_EQ(datos.PctAbono.toString(), QStringLiteral("0.3"));
  EXPECT_EQ(datos.TiempoDeEntrega, QString(255, u't'));
  EXPECT_EQ(datos.PieDocumento, QStringLiteral("NOTAS"));
}

// The conditions of a stale window, or a write that fails, leave the row
// as it was.
TEST_P(AccionesOrden, CondicionesDeDosEstacionesYUnaFalla) {
  // Both windows load before the first write, so b's stamp is old once a has stored its
  // conditions.
  auto a = ventana(db_, "A");
  auto b = ventana(estacion_, "A");
  entorno_->montos = {Monto(40)};
  entorno_->textos = {QStringLiteral("UNO"), QStringLiteral("A")};
  typeDatosServicio da = a->datos;
  ASSERT_TRUE(acciones(db_).PedirCondicionesServicio(*a, da));
  const QStringList antes = huella();
  entorno_->montos = {Monto(60)};
  entorno_->textos = {QStringLiteral("DOS"), QStringLiteral("B")};
  // From here on, db is b's header and no longer the fixture's accessor for the connection.
  typeDatosServicio db = b->datos;
  EXPECT_FALSE(acciones(estacion_).PedirCondicionesServicio(*b, db));
  EXPECT_EQ(huella(), antes);
  EXPECT_TRUE(dicho(basServicios::TextoReintentar()));
  // b's window has reloaded and shows the text a stored.
  EXPECT_EQ(b->datos.TiempoDeEntrega, QStringLiteral("UNO"));

  olvidarPreguntas();
  // The queues are set anew, because the stale attempt may have used up its answers or not.
  entorno_->montos = {Monto(60)};
  entorno_->textos = {QStringLiteral("DOS"), QStringLiteral("B")};
  AccionesOrdenServicio acc = acciones(estacion_);
  // The hook belongs to this object, so the call must go through acc and not through a new one
  // from acciones.
  acc.fallar = [] { return false; };
  // Takes the reloaded header with its current stamp, so that only the simulated failure can stop
  // the write.
  db = b->datos;
  EXPECT_FALSE(acc.PedirCondicionesServicio(*b, db));
  EXPECT_EQ(huella(), antes);
  EXPECT_TRUE(dicho(QStringLiteral("Falla simulada.")));
  // The header passed in keeps its old values when the write fails, just as on a cancel.
  EXPECT_EQ(db.TiempoDeEntrega, QStringLiteral("UNO"));
}

// The installation's own pick of a line's server: which one (when there
// are several), the new one among the staff who serve, the role among the
// active ones (none: nothing is changed), each in the generic search window.
TEST_P(AccionesOrden, LaEleccionDelServidorEnLaVentanaDeBusqueda) {
  // Takes the existing staff out of service, so that the list holds only the rows added below and
  // their positions are known.
  sql("UPDATE Personal SET Estado_Servicio = 0");
  sql("INSERT INTO Personal (idPersonal, Descripcion, Estado_Servicio) VALUES ('TEC8', 'B TECNICO', 1)");
  // The descriptions run against the codes: A TECNICO is TEC9 and comes before TEC8. Row 0 is
  // therefore TEC9 and row 1 TEC8.
  sql("INSERT INTO Personal (idPersonal, Descripcion, Estado_Servicio) VALUES ('TEC9', 'A TECNICO', 1)");
  // Would sort first if it were listed, so a missing state filter would shift every pick.
  sql("INSERT INTO Personal (idPersonal, Descripcion, Estado_Servicio) VALUES ('TEC0', '0 INACTIVO', 2)");
  sql("UPDATE RolesServicio SET Activo = 0");
  sql("INSERT INTO RolesServicio (idRol, Descripcion, Activo) VALUES ('AYUDANTE', 'AYUDANTE', 1)");
  sql("INSERT INTO RolesServicio (idRol, Descripcion, Activo) VALUES ('JEFE', 'JEFE', 1)");
  typeLineaServicio l = servicio();
  // The quote in the code checks that the list of the line's servers can be built with it.
  l.Servidores = {QStringLiteral("O'TEC"), QStringLiteral("TEC2")};
  l.Roles = {QStringLiteral("JEFE"), QStringLiteral("VIEJO")};
  // The real environment and not the scripted one, since its own way of picking is under test.
  EntornoServicios instalacion;
  struct Caso {
    const char* nombre;
    int fila;           // row picked in every search; -1 closes them
    bool conRoles;
    int servidores;     // servers of the line
    bool resultado;
    const char* eleccion;  // posicion|idPersonal|idRol
    int busquedas;
  };
  // A full pick takes three searches: which server, the new one, the role. Row 1 throughout gives
  // position 1, TEC8 and JEFE. With a single server the first search is left out and position 0 is
  // assumed. Without active roles the third search is still made but yields nothing, so the whole
  // pick fails. Closing the first list ends it at once.
  const Caso casos[] = {
      {"el segundo de cada lista", 1, true, 2, true, "1|TEC8|JEFE", 3},
      {"el primero de cada lista", 0, true, 2, true, "0|TEC9|AYUDANTE", 3},
      {"sin roles no hay cambio", 1, false, 2, false, "", 3},
      {"un solo servidor no se elige", 0, true, 1, true, "0|TEC9|AYUDANTE", 2},
      {"cerrada la lista", -1, true, 2, false, "", 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Set for every case, because the case without roles would otherwise leave them inactive for
    // the ones after it.
    ejecutar(QStringLiteral("UPDATE RolesServicio SET Activo = ? WHERE idRol IN ('AYUDANTE', 'JEFE')"),
             {c.conRoles ? 1 : 0});
    typeLineaServicio linea = l;
    linea.Servidores = linea.Servidores.mid(0, c.servidores);
    // Created anew in each round, so its requests and rows belong to this case only.
    BusquedaDePrueba busqueda(&db_);
    busqueda.filaElegida = c.fila;
    qint32 posicion = -1;
    QString personal, rol;
    EXPECT_EQ(instalacion.ElegirServidorServicio(db_, linea, posicion, personal, rol), c.resultado);
    // After a failed pick the output values are not checked.
    if (c.resultado) {
      EXPECT_EQ(QString::number(posicion) + u'|' + personal + u'|' + rol, QString::fromUtf8(c.eleccion));
    }
    EXPECT_EQ(static_cast<int>(busqueda.peticiones.size()), c.busquedas);
    // With several servers, the first list must hold one row per position, whose key is the index
    // and not the code.
    if (c.servidores > 1) {
      ASSERT_FALSE(busqueda.filas.empty());
      EXPECT_EQ(busqueda.filas[0], (QStringList{"0", "1"}));
    }
  }
}

// The server pick lists the staff who serve and, whatever its state, the
// server being replaced (a code with a quote included); the role list the
// active roles. Titles as the user reads them.
TEST_P(AccionesOrden, SeleccionarServidorRolListaQuienesSirvenYElActual) {
  // As in the previous test, the existing staff and roles are switched off so that the lists are
  // fully known.
  sql("UPDATE Personal SET Estado_Servicio = 0");
  sql("INSERT INTO Personal (idPersonal, Descripcion, Estado_Servicio) VALUES ('TEC8', 'B TECNICO', 1)");
  // The doubled quote stores the code O'TEC, with state 2, so it can be listed only for being the
  // current server.
  sql("INSERT INTO Personal (idPersonal, Descripcion, Estado_Servicio) VALUES ('O''TEC', 'C INACTIVO', 2)");
  sql("UPDATE RolesServicio SET Activo = 0");
  sql("INSERT INTO RolesServicio (idRol, Descripcion, Activo) VALUES ('JEFE', 'JEFE', 1)");
  EntornoServicios instalacion;
  // With no current server only TEC8 is listed. With O'TEC as the current one it joins the list,
  // after TEC8 because its description sorts later.
  const struct {
    const char* actual;
    QStringList servidores;
  } casos[] = {{"", {"TEC8"}}, {"O'TEC", {"TEC8", "O'TEC"}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.actual);
    BusquedaDePrueba busqueda(&db_);
    // Row 0 is TEC8 in both cases, so the result is the same and only the lists differ.
    busqueda.filaElegida = 0;
    QString servidor, rol;
    ASSERT_TRUE(instalacion.SeleccionarServidorRol(db_, servidor, rol, QString::fromUtf8(c.actual)));
    ASSERT_EQ(busqueda.peticiones.size(), 2u);
    EXPECT_EQ(busqueda.peticiones[0].TituloVentana, QStringLiteral("Seleccionar Servidor"));
    EXPECT_EQ(busqueda.peticiones[1].TituloVentana, QStringLiteral("Seleccionar nuevo rol"));
    EXPECT_EQ(busqueda.filas[0], c.servidores);
    EXPECT_EQ(busqueda.filas[1], QStringList{"JEFE"});
    EXPECT_EQ(servidor, QStringLiteral("TEC8"));
    EXPECT_EQ(rol, QStringLiteral("JEFE"));
  }
}

// Bodies declared with TEST_P need an instantiation to run, so this line has to stay with the
// suite.
VELMORA_EN_CADA_MOTOR(AccionesOrden);

}  // namespace
