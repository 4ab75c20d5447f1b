// The one-field changes of an order's header, its named state with its
// history, event and mail, and its events: what each writes, what it
// refuses, and two stations changing one order.
#include <functional>

#include "PruebaOrdenesServicio.h"
#include "renglones/IEditorInsumosServicio.h"
#include "renglones/clsRenglonServicio.h"

namespace {

class CambiosServicio : public PruebaOrdenesServicio {};

// The cases run one after another on the same order and nothing is reset between them, so their
// sequence matters: the empty description clears the text stored by the first case, and the last
// case clears the number G-1 stored just before it.
TEST_P(CambiosServicio, CadaCampoDelEncabezadoSeGuardaYSeConfirma) {
  // columnas is a select list and fila the row expected from it, in the format of filas: two
  // columns give "1|G-1", a NULL gives the word NULL.
  struct Caso {
    const char* nombre;
    std::function<bool(basServicios&, VentanaPrueba&)> cambiar;
    const char* columnas;
    const char* fila;
    const char* confirmacion;
  };
  // Also handed to the case without a visit, to show that a date and a technician given together
  // with a 0 are dropped and not stored.
  const QDateTime visita(QDate(2026, 5, 6), QTime(8, 30));
  const Caso casos[] = {
      {"descripcion en varias lineas",
       [](basServicios& s, VentanaPrueba& v) {
         // Each control character becomes one dot: the pair \r\n gives two and \t gives one, hence
         // "Pantalla..rota.ya". The observation further down shows that percent signs, quotes and
         // underscores are stored as typed.
         return s.ActualizarDescripcionServicio(v, QStringLiteral("Pantalla\r\nrota\tya"));
       },
       "Descripcion", "Pantalla..rota.ya", "Descripción actualizada con éxito"},
      {"descripcion vacia",
       [](basServicios& s, VentanaPrueba& v) { return s.ActualizarDescripcionServicio(v, QString()); }, "Descripcion",
       "NULL", "Descripción actualizada con éxito"},
      {"observaciones",
       [](basServicios& s, VentanaPrueba& v) { return s.ActualizarObservacionesServicio(v, QStringLiteral("50% '_'\n")); },
       "Observaciones", "50% '_'.", "Observación actualizada con éxito"},
      {"visita", [&](basServicios& s, VentanaPrueba& v) { return s.ActualizarVisitaDomicilio(v, 2, visita, "TEC1"); },
       "ADomicilio, ServidorAsignadoVisitaDomicilio", "2|TEC1", "Datos de servicio a domicilio actualizados con éxito"},
      {"sin visita borra fecha y servidor",
       [&](basServicios& s, VentanaPrueba& v) { return s.ActualizarVisitaDomicilio(v, 0, visita, "TEC1"); },
       "ADomicilio, FechaVisitaADomicilio, ServidorAsignadoVisitaDomicilio", "0|NULL|NULL",
       "Datos de servicio a domicilio actualizados con éxito"},
      {"paciente", [](basServicios& s, VentanaPrueba& v) { return s.ActualizarPacienteServicio(v, "PAC2"); },
       "idPaciente", "PAC2", "Datos actualizados con éxito"},
      {"garantia", [](basServicios& s, VentanaPrueba& v) { return s.ActualizarGarantiaServicio(v, true, "G-1"); },
       "EsGarantia, NumeroGarantia", "1|G-1", "Datos de garantía actualizados con éxito"},
      {"sin garantia borra el numero",
       [](basServicios& s, VentanaPrueba& v) { return s.ActualizarGarantiaServicio(v, false, "G-2"); },
       "EsGarantia, NumeroGarantia", "0|NULL", "Datos de garantía actualizados con éxito"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Opened anew in each turn, so that it starts from the stamp the previous case left.
    auto v = ventana(db_);
    basServicios s = operaciones(db_);
    // Emptied so that the size check below counts only the messages of this change.
    mensajes_.limpiar();
    const qint64 sello = columna("RWVS").toLongLong();
    ASSERT_TRUE(c.cambiar(s, *v));
    EXPECT_EQ(filas(QStringLiteral("SELECT %1 FROM OrdenServicios WHERE idOrden = %2")
                        .arg(QLatin1String(c.columnas))
                        .arg(idOrden_)),
              QStringList{QString::fromUtf8(c.fila)});
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    EXPECT_EQ(mensajes_.ultima().texto, QString::fromUtf8(c.confirmacion));
    EXPECT_EQ(mensajes_.ultima().titulo, "Velmora");
    EXPECT_GT(columna("RWVS").toLongLong(), sello);
    EXPECT_EQ(columna("ModificadoPor").toString(), "ana");
    // The window must come out holding the new stamp; with the old one its next change would be
    // refused as stale.
    EXPECT_EQ(v->datos.Sello.Sello(), columna("RWVS"));
  }
  // The last visit case stored a 0 and a NULL date, and the loader has to give that back as an
  // invalid QDateTime.
  typeDatosServicio d;
  ASSERT_TRUE(CargarServicio(db_, idOrden_, d));
  EXPECT_FALSE(d.FechaVisitaADomicilio.isValid());
}

// A header change on a stale window, or on an order another station has
// deleted, writes nothing and never says "con éxito".
TEST_P(CambiosServicio, UnCampoDesdeUnaVentanaAtrasadaNoSeEscribe) {
  // Both windows are opened before the first save, so they hold the same stamp. The save through a
  // then makes b the stale one.
  auto a = ventana(db_);
  auto b = ventana(estacion_);
  basServicios sa = operaciones(db_);
  basServicios sb = operaciones(estacion_);
  ASSERT_TRUE(sa.ActualizarDescripcionServicio(*a, QStringLiteral("A")));
  mensajes_.limpiar();
  EXPECT_FALSE(sb.ActualizarDescripcionServicio(*b, QStringLiteral("B")));
  EXPECT_EQ(columna("Descripcion").toString(), "A");
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, basServicios::TextoReintentar());
  EXPECT_EQ(mensajes_.ultima().titulo, basServicios::TituloReintentar());
  // The refusal has also reloaded b: it shows the text stored by a and holds the stamp that goes
  // with it.
  EXPECT_EQ(b->datos.Descripcion, "A");
  // Reloaded, b's next try goes through.
  EXPECT_TRUE(sb.ActualizarDescripcionServicio(*b, QStringLiteral("B")));
  EXPECT_EQ(columna("Descripcion").toString(), "B");

  // Deleted directly in the table, so neither window knows. The refusal for a missing order uses
  // the same retry text as the one for a stale stamp.
  sql(QStringLiteral("DELETE FROM OrdenServicios WHERE idOrden = %1").arg(idOrden_));
  mensajes_.limpiar();
  EXPECT_FALSE(sa.ActualizarGarantiaServicio(*a, true, QStringLiteral("G")));
  EXPECT_FALSE(dicho(QStringLiteral("Datos de garantía actualizados con éxito")));
  EXPECT_TRUE(dicho(basServicios::TextoReintentar()));
  // An order never read with a stamp is not written either.
  VentanaPrueba sinSello(db_);
  // Abrir was never called, so the header has an order number but no captured stamp.
  sinSello.datos.idOrden = idOrden_;
  EXPECT_FALSE(sa.ActualizarPacienteServicio(sinSello, QStringLiteral("X")));
}

// The second argument is the count of billable lines. With 0 the amount is asked for and 150 is
// stored; with 2 nothing is asked and the stored 150 is cleared to NULL. A negative answer such as
// -5 is accepted, but leaves the column NULL.
TEST_P(CambiosServicio, ElMontoEstimadoSoloSePideSinRenglonesFacturables) {
  class Entorno : public EntornoOrdenesPrueba {
   public:
    int pedidos = 0;
    Monto respuesta;
    // The prompt is always accepted here; pedidos shows whether the operation asked at all.
    bool PedirMonto(const QString&, Monto& m) override {
      ++pedidos;
      m = respuesta;
      return true;
    }
  };
  auto e = std::make_shared<Entorno>();
  e->respuesta = Monto(150);
  // Built by hand instead of with operaciones(), which would pass the fixture's entorno_ and not
  // this one.
  basServicios s(db_, e);
  auto v = ventana(db_);
  ASSERT_TRUE(s.EstablecerMontoEstimado(*v, 0));
  EXPECT_EQ(s.MontoEstimadoServicio(idOrden_), Monto(150));
  EXPECT_EQ(e->pedidos, 1);
  ASSERT_TRUE(s.EstablecerMontoEstimado(*v, 2));
  // Still 1: with two billable lines the operation went through without a prompt.
  EXPECT_EQ(e->pedidos, 1);
  EXPECT_TRUE(columna("MontoEstimado").isNull());
  e->respuesta = Monto(-5);
  ASSERT_TRUE(s.EstablecerMontoEstimado(*v, 0));
  EXPECT_TRUE(columna("MontoEstimado").isNull());
  // No order has this number. The answer is a default Monto, not an error.
  EXPECT_EQ(s.MontoEstimadoServicio(idOrden_ + 50), Monto());
}

// Adds two states to the fixture: 1 does not ask for the customer to be notified, 2 does, and
// carries characters that HTML needs escaped. SinEstadosRegistradosLoDiceYOfreceRegistrarlos
// belongs to the other suite because it starts from an empty table.
class EstadosServicio : public PruebaOrdenesServicio {
 protected:
  void SetUp() override {
    PruebaOrdenesServicio::SetUp();
    // The check is repeated here because the early return in PruebaOrdenesServicio::SetUp only
    // leaves that function, and control comes back to this one.
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO OrdenServiciosStatus (idEstado, Titulo, Explicacion, RequiereNotificarCliente) VALUES (1, "
        "'RECIBIDO', NULL, 0)");
    sql("INSERT INTO OrdenServiciosStatus (idEstado, Titulo, Explicacion, RequiereNotificarCliente) VALUES (2, "
        "'LISTO <ya>', 'Pase & retire', 1)");
  }
};

// Goes through the states 1, 2 and 2 again. Every change leaves one history row and one event,
// while the mail depends on RequiereNotificarCliente of the state chosen.
TEST_P(EstadosServicio, ElCambioDeEstadoGuardaHistorialEventoYAvisa) {
  auto v = ventana(db_);
  basServicios s = operaciones(db_);
  entorno_->estadoElegido = 1;
  ASSERT_EQ(s.CambiarEstadoServicio(*v), basServicios::Resultado::Hecho);
  EXPECT_TRUE(entorno_->correos.empty());
  EXPECT_EQ(v->datos.TituloEstadoActual, "RECIBIDO");
  entorno_->estadoElegido = 2;
  ASSERT_EQ(s.CambiarEstadoServicio(*v), basServicios::Resultado::Hecho);
  // The same state again still leaves its trace.
  ASSERT_EQ(s.CambiarEstadoServicio(*v), basServicios::Resultado::Hecho);
  EXPECT_EQ(columna("ServicioAbiertoEstadoActual").toInt(), 2);
  // The history keeps the user as UsuarioActual gives it, "ana", whereas the events checked next
  // carry it in capitals.
  EXPECT_EQ(filas(QStringLiteral("SELECT idEstado, RealizadoPor FROM OrdenServiciosStatusHistorial ORDER BY 1, "
                                 "idHistorial")),
            QStringList({"1|ana", "2|ana", "2|ana"}));
  // The event stores the title as it is, with <ya> unescaped; escaping takes place only where the
  // mail is put together.
  EXPECT_EQ(filas(QStringLiteral("SELECT Tipo, Descripcion, RealizadoPor FROM OrdenServiciosEventos ORDER BY "
                                 "idOrdenServiciosEventos")),
            QStringList({"0|Estado cambiado a: RECIBIDO|ANA", "0|Estado cambiado a: LISTO <ya>|ANA",
                         "0|Estado cambiado a: LISTO <ya>|ANA"}));
  // Three changes but two mails: state 1 asks for no notice, and repeating state 2 notifies the
  // customer again.
  ASSERT_EQ(entorno_->correos.size(), 2u);
  const AvisoCorreoServicio& a = entorno_->correos.front();
  EXPECT_EQ(a.idCliente, "CLI1");
  EXPECT_TRUE(a.Parrafos.contains("<b>Paciente:</b> PAC1"));
  EXPECT_TRUE(a.Parrafos.contains("<b>Nuevo estado: </b> LISTO &lt;ya&gt;"));
  EXPECT_TRUE(a.Parrafos.contains("<b>Explicación: </b> Pase &amp; retire"));

  // Cancelled, or closed: nothing.
  const QStringList antes = huella();
  entorno_->estadoElegido = 0;
  EXPECT_EQ(s.CambiarEstadoServicio(*v), basServicios::Resultado::Cancelado);
  // Closed directly in the table, which moves the stamp. The window is therefore reloaded before
  // the next try, so that the refusal comes from the closed order and not from a stale window.
  sql(QStringLiteral("UPDATE OrdenServicios SET Cerrado = 1 WHERE idOrden = %1").arg(idOrden_));
  const QStringList cerrada = huella();
  v->ReAbrir();
  // A valid pick is scripted, so Cancelado cannot come from a cancelled list.
  entorno_->estadoElegido = 1;
  mensajes_.limpiar();
  EXPECT_EQ(s.CambiarEstadoServicio(*v), basServicios::Resultado::Cancelado);
  EXPECT_TRUE(dicho(QStringLiteral("Este servicio se encuentra cerrado")));
  EXPECT_EQ(huella(), cerrada);
  (void)antes;
}

// A shop that has named no state yet is told so, and where they are kept,
// instead of an empty pick list; it may keep them there now and go on.
TEST_P(CambiosServicio, SinEstadosRegistradosLoDiceYOfreceRegistrarlos) {
  const QString pregunta = basServicios::TextoSinEstados();
  EXPECT_TRUE(pregunta.contains(QStringLiteral("\"Estados de Servicio\"")));
  struct Caso {
    const char* nombre;
    int respuesta;
    bool registraUno;  // the person saves a state in the card
    basServicios::Resultado resultado;
  };
  const Caso casos[] = {
      {"not now", vb::No, false, basServicios::Resultado::Cancelado},
      {"card closed without a state", vb::Yes, false, basServicios::Resultado::Cancelado},
      {"a state kept in the card", vb::Yes, true, basServicios::Resultado::Hecho},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Each case has to start without states, or the question would not be asked.
    sql("DELETE FROM OrdenServiciosStatus");
    auto v = ventana(db_);
    basServicios s = operaciones(db_);
    // Plays the person at the card. It runs inside AbrirFicha, so a state saved here exists by the
    // time the operation goes on to the pick list.
    v->alAbrirFicha = [&](const ArgumentosAbrirFicha&) {
      if (c.registraUno) sql("INSERT INTO OrdenServiciosStatus (idEstado, Titulo) VALUES (1, 'EN TALLER')");
    };
    // Scripted in each case, so a Cancelado cannot be put down to a cancelled pick.
    entorno_->estadoElegido = 1;
    // entorno_ lives through the whole loop, so its counter has to start again in each turn.
    entorno_->listasPedidas = 0;
    mensajes_.limpiar();
    mensajes_.responder(c.respuesta);
    // The table of states is not among those huella reads, so the comparison covers the order and
    // its traces, not the catalogue.
    const QStringList antes = huella();
    EXPECT_EQ(s.CambiarEstadoServicio(*v), c.resultado);
    ASSERT_FALSE(mensajes_.preguntas().empty());
    EXPECT_EQ(mensajes_.preguntas().front().texto, pregunta);
    EXPECT_EQ(mensajes_.preguntas().front().titulo, QStringLiteral("Velmora"));
    ASSERT_EQ(v->fichas.size(), c.respuesta == vb::Yes ? 1u : 0u);
    if (!v->fichas.empty()) {
      EXPECT_EQ(v->fichas[0].Ficha, 97);
    }
    // The pick list is offered only once there is a state to pick.
    EXPECT_EQ(entorno_->listasPedidas, c.registraUno ? 1 : 0);
    if (c.registraUno) {
      EXPECT_EQ(columna("ServicioAbiertoEstadoActual").toInt(), 1);
      EXPECT_EQ(v->datos.TituloEstadoActual, "EN TALLER");
    } else {
      EXPECT_EQ(huella(), antes);
    }
  }
}

// The state, its history and its event are one: a failure at any of them
// or a stale window leaves none, and no mail goes out.
TEST_P(EstadosServicio, EstadoHistorialYEventoVanJuntos) {
  entorno_->estadoElegido = 2;
  // Each turn makes one step fail on a window opened anew. With Confirmar it is the commit that
  // fails, and what was written before it must be gone as well.
  for (basServicios::Paso falla : {basServicios::Paso::Sello, basServicios::Paso::Historial, basServicios::Paso::Evento,
                                   basServicios::Paso::Confirmar}) {
    SCOPED_TRACE(static_cast<int>(falla));
    auto v = ventana(db_);
    const QStringList antes = huella();
    basServicios s = operaciones(db_);
    // The hook returns true to let a step go on and false to make it fail, so only the step named
    // by falla fails.
    s.fallar = [&](basServicios::Paso p) { return p != falla; };
    EXPECT_EQ(s.CambiarEstadoServicio(*v), basServicios::Resultado::Fallo);
    EXPECT_EQ(huella(), antes);
  }
  EXPECT_TRUE(entorno_->correos.empty());

  auto a = ventana(db_);
  auto b = ventana(estacion_);
  basServicios sa = operaciones(db_);
  basServicios sb = operaciones(estacion_);
  // State 1 sends no mail of its own. The list of mails must therefore still be empty at the end,
  // and a mail for the refused state 2 would show.
  entorno_->estadoElegido = 1;
  ASSERT_EQ(sa.CambiarEstadoServicio(*a), basServicios::Resultado::Hecho);
  const QStringList despues = huella();
  entorno_->estadoElegido = 2;
  // A stale stamp is answered with Conflicto, apart from the Fallo of a step that could not be
  // written.
  EXPECT_EQ(sb.CambiarEstadoServicio(*b), basServicios::Resultado::Conflicto);
  EXPECT_EQ(huella(), despues);
  EXPECT_TRUE(entorno_->correos.empty());
  // The refused window was reloaded and now shows the state set by the other station.
  EXPECT_EQ(b->datos.ServicioAbiertoEstadoActual, 1);
}

// The fourth argument marks the text as the system's. Such a text needs no right and keeps its 300
// characters, while a typed note needs the right and a confirmation and is cut to 250.
TEST_P(CambiosServicio, LosEventosDelUsuarioYLosDelSistema) {
  auto v = ventana(db_);
  basServicios s = operaciones(db_);
  // The system's own texts are kept whole, with or without the right.
  v->permisos.RegistrarEventos = false;
  QString texto(300, u'x');
  EXPECT_EQ(s.RegistrarEventoServicio(*v, texto, 2, true), basServicios::Resultado::Hecho);
  // Needs neither a filter nor an order, because this is the only event stored so far.
  EXPECT_EQ(valor("SELECT Descripcion FROM OrdenServiciosEventos").toString().size(), 300);
  EXPECT_EQ(valor("SELECT RealizadoPor FROM OrdenServiciosEventos").toString(), "ANA");
  EXPECT_EQ(valor("SELECT Fecha FROM OrdenServiciosEventos").toDateTime(), entorno_->ahora);
  EXPECT_EQ(v->repintados, 1);
  // A note the user types needs the right.
  QString vacio;
  mensajes_.limpiar();
  // textoTecleado is still empty, so a cancelled prompt would give the same result; it is the
  // message that shows the missing right as the cause.
  EXPECT_EQ(s.RegistrarEventoServicio(*v, vacio, 0, false), basServicios::Resultado::Cancelado);
  EXPECT_TRUE(dicho(QStringLiteral("No tiene permiso para registrar eventos")));
  v->permisos.RegistrarEventos = true;
  // Typed, confirmed: cut to 250 and stamped on the order.
  entorno_->textoTecleado = QString(300, u'n');
  mensajes_.responder(vb::OK);
  const qint64 sello = columna("RWVS").toLongLong();
  EXPECT_EQ(s.RegistrarEventoServicio(*v, vacio, 0, false), basServicios::Resultado::Hecho);
  // The text is passed by reference and comes back as it was stored: 300 characters typed, 250
  // kept.
  EXPECT_EQ(vacio.size(), 250);
  EXPECT_EQ(eventos(), 2);
  EXPECT_GT(columna("RWVS").toLongLong(), sello);
  // Not confirmed: nothing, the text stays for the caller.
  QString otra;
  mensajes_.responder(vb::Cancel);
  entorno_->textoTecleado = QStringLiteral("nota");
  EXPECT_EQ(s.RegistrarEventoServicio(*v, otra, 0, false), basServicios::Resultado::Cancelado);
  EXPECT_EQ(otra, "nota");
  // Still 2, the system's text and the confirmed note. The later checks compare with the same
  // number to show that nothing was added.
  EXPECT_EQ(eventos(), 2);
  // A new order has no events.
  v->nueva = true;
  QString t = QStringLiteral("x");
  // Refused even though the text is the system's, which would otherwise pass without the right.
  EXPECT_EQ(s.RegistrarEventoServicio(*v, t, 0, true), basServicios::Resultado::Cancelado);
  EXPECT_EQ(eventos(), 2);
  // A typed note from a stale window is not written.
  v->nueva = false;
  auto b = ventana(estacion_);
  basServicios sb = operaciones(estacion_);
  // Changed with plain SQL after b was opened. The stamp moves all the same, and that is what
  // makes b stale.
  sql(QStringLiteral("UPDATE OrdenServicios SET Descripcion = 'otra estacion' WHERE idOrden = %1").arg(idOrden_));
  QString nota;
  entorno_->textoTecleado = QStringLiteral("desde b");
  mensajes_.responder(vb::OK);
  EXPECT_EQ(sb.RegistrarEventoServicio(*b, nota, 0, false), basServicios::Resultado::Conflicto);
  EXPECT_EQ(eventos(), 2);
}

// The supplies editor opens only for consumed supplies of an order that is
// neither closed nor changed elsewhere, on the one service line or the one
// picked.
TEST_P(CambiosServicio, ElEditorDeInsumosSoloSobreUnServicioDeUnaOrdenAbierta) {
  // Its own selection stub: elegir at 0 means the user gives up, and a positive number is the line
  // picked.
  class Entorno : public EntornoOrdenesPrueba {
   public:
    int selecciones = 0;
    qint32 elegir = 0;
    bool SeleccionarRenglonServicio(const std::vector<qint32>& indices, qint32& elegido) override {
      ++selecciones;
      // Lines are counted from 1. The first one is a supply for sale, so the two services are at 2
      // and 3.
      EXPECT_EQ(indices, std::vector<qint32>({2, 3}));
      elegido = elegir;
      return elegir > 0;
    }
  };
  auto e = std::make_shared<Entorno>();
  basServicios s(db_, e);
  // The lines the operation looks at are those added to this object, not the ones stored with the
  // order.
  clsRenglonServicio c(db_, e);
  auto linea = [](qint32 tipo) {
    typeLineaServicio l;
    l.Tipo = tipo;
    l.idItem = QStringLiteral("REPARA");
    l.Cant = Monto(1);
    return l;
  };
  c.AgregarT(linea(typeLineaServicio::kSuministrosVenta));
  c.AgregarT(linea(typeLineaServicio::kServicios));
  auto v = ventana(db_);
  bool recalcular = true;
  mensajes_.limpiar();
  // An empty optional means the editor was not reached. For this kind of line that happens without
  // a message.
  EXPECT_FALSE(s.EditarInsumosServicio(c, typeLineaServicio::kSuministrosVenta, *v, recalcular).has_value());
  EXPECT_TRUE(mensajes_.preguntas().empty());
  // The only service line goes to the editor, which is not installed yet.
  const auto r = s.EditarInsumosServicio(c, typeLineaServicio::kInsumos, *v, recalcular);
  // A value means the line was found and the editor tried; the false inside goes with the notice
  // that it is not available.
  ASSERT_TRUE(r.has_value());
  EXPECT_FALSE(*r);
  EXPECT_TRUE(dicho(IEditorInsumosServicio::TextoNoDisponible()));
  // Two service lines: the user picks, or gives up.
  c.AgregarT(linea(typeLineaServicio::kServicios));
  // elegir is still 0, so the user is asked and gives up. The same call with 3 then goes on to the
  // editor.
  EXPECT_FALSE(s.EditarInsumosServicio(c, typeLineaServicio::kInsumos, *v, recalcular).has_value());
  e->elegir = 3;
  EXPECT_TRUE(s.EditarInsumosServicio(c, typeLineaServicio::kInsumos, *v, recalcular).has_value());
  // Only the two calls with two service lines asked; the single line was taken without a question.
  EXPECT_EQ(e->selecciones, 2);
  // Closed, or changed by another station: nothing.
  sql(QStringLiteral("UPDATE OrdenServicios SET Cerrado = 1 WHERE idOrden = %1").arg(idOrden_));
  mensajes_.limpiar();
  EXPECT_FALSE(s.EditarInsumosServicio(c, typeLineaServicio::kInsumos, *v, recalcular).has_value());
  EXPECT_TRUE(dicho(basServicios::TextoReintentar()));
  mensajes_.limpiar();
  EXPECT_FALSE(s.EditarInsumosServicio(c, typeLineaServicio::kInsumos, *v, recalcular).has_value());
  EXPECT_TRUE(dicho(QStringLiteral("Este servicio se encuentra cerrado")));
  // Unchanged, so both refusals come before the user is asked to pick a line.
  EXPECT_EQ(e->selecciones, 2);
}

// A TEST_P suite runs only when it is instantiated, so each new suite needs its own line here.
VELMORA_EN_CADA_MOTOR(CambiosServicio);
VELMORA_EN_CADA_MOTOR(EstadosServicio);

}  // namespace
