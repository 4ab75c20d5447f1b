// Deleting an order: whole with all that hangs on it, or not at all (a
// failure at each step, a payment, a stale window, no right); the day code
// a new order is offered; and the final-consumer rule.
#include "PruebaOrdenesServicio.h"

namespace {

// Seeds one order with a row in each table that hangs on it, then runs basServicios against that
// order and compares the stored rows before and after. A delete that must succeed is judged by
// huerfanos() reaching zero. A delete that must be refused is judged by huella() returning the
// same list as before the call, and by a window whose limpiezas counter stays at zero. The
// messages object, the environment and idOrden_ are shared by the steps of a test, so the order of
// its cases, its clean-ups and its scripted answers matters. The last tests also cover the
// proposed day code, the DEF customer check and the transaction level seen by each prompt.
class EliminarServicio : public PruebaOrdenesServicio {
 protected:
  void SetUp() override {
    PruebaOrdenesServicio::SetUp();
    // A skip or a fatal failure in the base set-up returns here normally, so without this check
    // the inserts below would run on a fixture that is not ready.
    if (IsSkipped() || HasFatalFailure()) return;
    // The base set-up has already stored a service line; its id is kept because the instalment row
    // is tied to the line and not to the order.
    detalle_ = valor(QStringLiteral("SELECT MAX(idOrdenServicioDetalle) FROM OrdenServiciosDetalle")).toInt();
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, MontoCuota) VALUES "
                       "(%1, 0, 50)")
            .arg(detalle_));
    sql(QStringLiteral("INSERT INTO OrdenServiciosEventos (idOrden, Fecha, Tipo, Descripcion) VALUES (%1, "
                       "'2026-05-04 09:00:00', 2, 'Nuevo renglón de Servicios')")
            .arg(idOrden_));
    sql(QStringLiteral("INSERT INTO ServiciosAvisosSMS (idServicio, NumeroTelefono) VALUES (%1, '04141234567')")
            .arg(idOrden_));
    sql(QStringLiteral("INSERT INTO AtencionClientePaciente (idCliente, idPaciente, idServicio) VALUES ('CLI1', "
                       "'PAC1', %1)")
            .arg(idOrden_));
  }
  // Counts what is left of the order, its own row included, so zero means that everything went.
  // Each entry is a table with its key column, completed to a text such as "OrdenServiciosEventos
  // WHERE idOrden = 12".
  int huerfanos() {
    int n = 0;
    for (const char* t : {"OrdenServiciosDetalle WHERE idOrden", "OrdenServiciosEventos WHERE idOrden",
                          "ServiciosAvisosSMS WHERE idServicio", "OrdenServicios WHERE idOrden"})
      n += cuantas(QStringLiteral("%1 = %2").arg(QLatin1String(t)).arg(idOrden_));
    // Instalments are looked up by the remembered line id. Reaching them through
    // OrdenServiciosDetalle would find nothing once the line is deleted, and would hide
    // instalments left behind.
    return n + cuantas(QStringLiteral("OrdenServiciosDetalleCuotas WHERE idOrdenServicioDetalle = %1").arg(detalle_));
  }
  qint32 detalle_ = 0;
};

TEST_P(EliminarServicio, LaOrdenSeVaConTodoLoSuyo) {
  auto v = ventana(db_);
  basServicios s = operaciones(db_);
  mensajes_.responder(vb::Yes);
  ASSERT_EQ(s.EliminarServicio(*v), basServicios::Resultado::Hecho);
  EXPECT_EQ(huerfanos(), 0);
  // The customer's attention row is not deleted with the order: it stays, and only its idServicio
  // is emptied.
  EXPECT_EQ(filas(QStringLiteral("SELECT idCliente, idServicio FROM AtencionClientePaciente")),
            QStringList{"CLI1|NULL"});
  // One arg() fills both %1 marks, since QString replaces each occurrence of the lowest numbered
  // one. For order 12 the row ends in "Servicio: 12|12", the id once in the text and once in
  // CodigoRegistroNumerico.
  EXPECT_EQ(filas(QStringLiteral("SELECT Tipo, PeligrosidadEvento, NombreCorto, Descripcion, CodigoRegistroNumerico "
                                 "FROM Eventos WHERE NombreCorto = 'EOS'")),
            QStringList{QStringLiteral("34|0|EOS|Cliente: CLI1, Paciente:PAC1, Servicio: %1|%1").arg(idOrden_)});
  EXPECT_EQ(v->limpiezas, 1);
  EXPECT_EQ(mensajes_.ultima().texto, "Servicio eliminado con éxito");
  EXPECT_EQ(mensajes_.preguntas().front().titulo, "Confirmar Eliminación");
  // The style is a combination of flags, so the bit is masked out rather than comparing the whole
  // value. It makes the second button the default of the confirmation.
  EXPECT_EQ(mensajes_.preguntas().front().estilo & vb::DefaultButton2, vb::DefaultButton2);
}

TEST_P(EliminarServicio, UnaFallaEnCadaPasoDejaLaOrdenEntera) {
  // The same order serves each round, which works only because the previous failed delete left it
  // whole.
  for (basServicios::Paso falla : {basServicios::Paso::Sello, basServicios::Paso::Desvincular,
                                   basServicios::Paso::Eliminar, basServicios::Paso::EventoNegocio,
                                   basServicios::Paso::Confirmar}) {
    SCOPED_TRACE(static_cast<int>(falla));
    auto v = ventana(db_);
    const QStringList antes = huella();
    basServicios s = operaciones(db_);
    // The hook answers true to let a step go on, so this one stops the delete at the chosen step
    // alone.
    s.fallar = [&](basServicios::Paso p) { return p != falla; };
    mensajes_.limpiar();
    mensajes_.responder(vb::Yes);
    EXPECT_EQ(s.EliminarServicio(*v), basServicios::Resultado::Fallo);
    EXPECT_EQ(huella(), antes);
    EXPECT_EQ(v->limpiezas, 0);
    EXPECT_FALSE(dicho(QStringLiteral("Servicio eliminado con éxito")));
    // A failed delete must also close its transaction; one left open would spill into the next
    // round.
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
  // And the business log refusing its row stops it just the same.
  class Entorno : public EntornoOrdenesPrueba {
   public:
    bool RegistrarEvento(clsDB&, qint32, const QString&, const QString&, qint32, qint32) override { return false; }
  };
  auto e = std::make_shared<Entorno>();
  basServicios s(db_, e);
  auto v = ventana(db_);
  const QStringList antes = huella();
  mensajes_.responder(vb::Yes);
  EXPECT_EQ(s.EliminarServicio(*v), basServicios::Resultado::Fallo);
  EXPECT_EQ(huella(), antes);
}

TEST_P(EliminarServicio, LoQueNoSeEliminaNoSeToca) {
  struct Caso {
    const char* nombre;
    const char* antes;  // SQL run first; empty for none
    int respuesta;
    bool permiso;
    bool nueva;
  };
  // The cases run in this order on one order, and the SQL of each undoes the one before. The
  // invoiced instalment first clears idMovimientoCuenta, and the last case clears the instalment's
  // idVenta, so that only the invoice on the order itself is left to stop the delete.
  const Caso casos[] = {
      {"nueva", "", vb::Yes, true, true},
      {"dice que no", "", vb::No, true, false},
      {"sin permiso", "", vb::Yes, false, false},
      {"cuota abonada", "UPDATE OrdenServiciosDetalleCuotas SET idMovimientoCuenta = 9", vb::Yes, true, false},
      {"cuota facturada", "UPDATE OrdenServiciosDetalleCuotas SET idMovimientoCuenta = NULL, idVenta = 9", vb::Yes,
       true, false},
      {"facturada entera", "UPDATE OrdenServiciosDetalleCuotas SET idVenta = NULL", vb::Yes, true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The window is opened before the case's SQL runs, so the payment or invoice is stored after
    // the window was loaded.
    auto v = ventana(db_);
    if (*c.antes) sql(QString::fromLatin1(c.antes));
    // This second statement needs the order's id, known only at run time, so it can't sit in the
    // table of constant strings.
    if (QByteArray(c.nombre) == "facturada entera")
      sql(QStringLiteral("UPDATE OrdenServicios SET idVenta = 77 WHERE idOrden = %1").arg(idOrden_));
    v->nueva = c.nueva;
    entorno_->permisoEliminar = c.permiso;
    // Taken after the case's own SQL, so that a difference can come only from the delete.
    const QStringList antes = huella();
    basServicios s = operaciones(db_);
    mensajes_.limpiar();
    mensajes_.responder(c.respuesta);
    // The refusals need not share one result code, so the test asks only that it is not Hecho.
    EXPECT_NE(s.EliminarServicio(*v), basServicios::Resultado::Hecho);
    EXPECT_EQ(huella(), antes);
    EXPECT_EQ(v->limpiezas, 0);
  }
  entorno_->permisoEliminar = true;
}

// A payment stored by another station after the reload, inside the
// delete's own transaction, is seen there and stops it.
TEST_P(EliminarServicio, UnPagoDeOtraEstacionDetieneLaEliminacion) {
  auto v = ventana(db_);
  // The window's header does not know of it: the stored rows decide.
  sql("UPDATE OrdenServiciosDetalleCuotas SET idMovimientoCuenta = 9");
  // Reloading brings the window up to date after the payment, so the expected result is Fallo with
  // the payment message and not Conflicto.
  v->ReAbrir();
  const QStringList antes = huella();
  basServicios s = operaciones(db_);
  mensajes_.responder(vb::Yes);
  EXPECT_EQ(s.EliminarServicio(*v), basServicios::Resultado::Fallo);
  EXPECT_EQ(huella(), antes);
  EXPECT_TRUE(dicho(QStringLiteral(
      "No se puede eliminar este servicio porque el mismo se encuentra facturado o tiene alguna cuota pagada")));
}

TEST_P(EliminarServicio, DosEstacionesEliminanLaMismaOrden) {
  // Both windows are opened before either delete, so the second still shows an order that the
  // first removes.
  auto a = ventana(db_);
  auto b = ventana(estacion_);
  basServicios sa = operaciones(db_);
  basServicios sb = operaciones(estacion_);
  mensajes_.responder(vb::Yes);
  ASSERT_EQ(sa.EliminarServicio(*a), basServicios::Resultado::Hecho);
  // Both stations speak through the same messages object. Without this, the first station's
  // success text would still be found by the check further down.
  mensajes_.limpiar();
  mensajes_.responder(vb::Yes);
  EXPECT_NE(sb.EliminarServicio(*b), basServicios::Resultado::Hecho);
  EXPECT_EQ(cuantas(QStringLiteral("Eventos WHERE NombreCorto = 'EOS'")), 1);
  EXPECT_FALSE(dicho(QStringLiteral("Servicio eliminado con éxito")));

  // Changed by another station after the delete's reload and questions,
  // before it writes: nothing is deleted, the window reloads, the user is
  // told.
  sql("INSERT INTO OrdenServicios (idCliente, Valido) VALUES ('CLI1', 1)");
  idOrden_ = valor("SELECT MAX(idOrden) FROM OrdenServicios").toInt();
  auto c = ventana(estacion_);
  class Entorno : public EntornoOrdenesPrueba {
   public:
    std::function<void()> alPrepararEvento;
    // The delete asks for this label while it builds the text of its log row, which gives the test
    // a point at which to change the order under it.
    QString ActorServicio() override {
      if (alPrepararEvento) alPrepararEvento();
      return QStringLiteral("Paciente:");
    }
  };
  auto e = std::make_shared<Entorno>();
  // The capture is by reference and idOrden_ is read when the call happens, so it names the new
  // order inserted above.
  e->alPrepararEvento = [&] {
    sql(QStringLiteral("UPDATE OrdenServicios SET Descripcion = 'cambiada' WHERE idOrden = %1").arg(idOrden_));
  };
  basServicios sc(estacion_, e);
  mensajes_.limpiar();
  mensajes_.responder(vb::Yes);
  EXPECT_EQ(sc.EliminarServicio(*c), basServicios::Resultado::Conflicto);
  EXPECT_EQ(cuantas(QStringLiteral("OrdenServicios WHERE idOrden = %1").arg(idOrden_)), 1);
  EXPECT_TRUE(dicho(basServicios::TextoReintentar()));
  // The text written by the other side is now in the window, which shows that the conflict
  // reloaded it.
  EXPECT_EQ(c->datos.Descripcion, "cambiada");
  EXPECT_EQ(c->limpiezas, 0);
}

TEST_P(EliminarServicio, ElCodigoDelDiaPropuesto) {
  basServicios s = operaciones(db_);
  EXPECT_EQ(s.SiguienteCodigoDia(), "1");
  // Code 57 belongs to the day before, so the proposal is still 1 and not 58.
  sql("UPDATE OrdenServicios SET CodigoDia = 57, DiaCreacion = '2026-05-03 00:00:00'");
  EXPECT_EQ(s.SiguienteCodigoDia(), "1");
  sql("INSERT INTO OrdenServicios (idCliente, CodigoDia, DiaCreacion) VALUES ('CLI1', 4, '2026-05-04 00:00:00')");
  sql("INSERT INTO OrdenServicios (idCliente, CodigoDia, DiaCreacion) VALUES ('CLI1', 0, NULL)");
  // Only the row of 2026-05-04 counts: its code 4 gives 5. The code 57 of another day and the row
  // with no day are left out.
  EXPECT_EQ(s.SiguienteCodigoDia(), "5");
}

TEST_P(EliminarServicio, ElConsumidorFinalSoloConSuPermiso) {
  struct Caso {
    const char* nombre;
    // True while the customer code is being typed, false when the order is saved. It decides which
    // of the two rights applies: IniciarServicioClienteDEF or ValidarServicioClienteDEF.
    bool iniciando;
    bool permisoIniciar, permisoValidar;
    const char* codigo;
    const char* elegido;  // what the customer search leaves in the box
    bool respuesta;
    bool aviso;
    int busquedas;
  };
  // DEF is matched in any case, and without the right for the moment a customer search opens.
  // Choosing CLI1 there gives true when saving but false while typing, with no warning in either.
  // Cancelling the search or choosing "Def" again gives false with the warning.
  const Caso casos[] = {
      {"otro cliente", true, false, false, "CLI1", "", true, false, 0},
      {"DEF con permiso al teclear", true, true, false, "DEF", "", true, false, 0},
      {"DEF con permiso al teclear, al guardar sin el otro", false, true, false, "def", "DEF", false, true, 1},
      {"DEF al guardar con permiso", false, false, true, "DEF", "", true, false, 0},
      {"elige otro al teclear", true, false, false, "def", "CLI1", false, false, 1},
      {"elige otro al guardar", false, false, false, "DEF", "CLI1", true, false, 1},
      {"busqueda cancelada al guardar", false, false, false, "DEF", "", false, true, 1},
      {"busqueda cancelada al teclear", true, false, false, "DEF", "", false, true, 1},
      {"vuelve a elegir DEF", true, false, false, "DEF", "Def", false, true, 1},
  };
  basServicios s = operaciones(db_);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    VentanaPrueba v(db_);
    v.permisos.IniciarServicioClienteDEF = c.permisoIniciar;
    v.permisos.ValidarServicioClienteDEF = c.permisoValidar;
    v.codigo = QString::fromLatin1(c.codigo);
    v.elegidoEnBusqueda = QString::fromLatin1(c.elegido);
    mensajes_.limpiar();
    EXPECT_EQ(s.ValidarClienteDEFServicio(c.iniciando, v), c.respuesta);
    EXPECT_EQ(dicho(QStringLiteral("Favor especifique un cliente diferente a \"DEF\" (Consumidor Final)")), c.aviso);
    EXPECT_EQ(v.busquedas, c.busquedas);
  }
}

// Nothing is asked and nothing is told while a transaction is open: the
// questions come before it, the messages after it (also after a failure
// or a conflict).
TEST_P(EliminarServicio, NadaSePreguntaNiSeDiceConLaTransaccionAbierta) {
  class Mensajes : public MensajesGuionados {
   public:
    clsDB* db = nullptr;
    std::vector<int> niveles;
    int MsgBox(const QString& texto, int estilo, const QString& titulo) override {
      // The level is noted before the base class answers, so it is the one in force when the
      // prompt appears.
      niveles.push_back(db->NivelTransaccion());
      return MensajesGuionados::MsgBox(texto, estilo, titulo);
    }
  };
  class Entorno : public EntornoOrdenesPrueba {
   public:
    clsDB* db = nullptr;
    std::vector<int> niveles;
    bool PedirElementoLista(const QString& s, const QString& t, const QString& m, qint32& clave) override {
      niveles.push_back(db->NivelTransaccion());
      return EntornoOrdenesPrueba::PedirElementoLista(s, t, m, clave);
    }
    bool PermisoAutorizado(qint32 p, QString& por) override {
      niveles.push_back(db->NivelTransaccion());
      return EntornoOrdenesPrueba::PermisoAutorizado(p, por);
    }
    void EnviarCorreo(const AvisoCorreoServicio& a) override {
      niveles.push_back(db->NivelTransaccion());
      EntornoOrdenesPrueba::EnviarCorreo(a);
    }
  };
  sql("INSERT INTO OrdenServiciosStatus (idEstado, Titulo, RequiereNotificarCliente) VALUES (1, 'LISTO', 1)");
  Mensajes mensajes;
  // The overrides use their db pointer without a null check, so both pointers must be set before
  // the first call on s.
  mensajes.db = &db_;
  auto e = std::make_shared<Entorno>();
  e->db = &db_;
  e->estadoElegido = 1;
  basServicios s(db_, e);
  auto v = ventana(db_);
  EXPECT_EQ(s.MarcarServicio(0, true, *v), basServicios::Resultado::Hecho);
  // The order is already open, so this second call is refused and adds one more message to the
  // record.
  EXPECT_EQ(s.MarcarServicio(0, true, *v), basServicios::Resultado::Cancelado);
  EXPECT_EQ(s.CambiarEstadoServicio(*v), basServicios::Resultado::Hecho);
  // Changes the row behind the window, so that the description update below meets a conflict.
  sql(QStringLiteral("UPDATE OrdenServicios SET Descripcion = 'otra' WHERE idOrden = %1").arg(idOrden_));
  EXPECT_FALSE(s.ActualizarDescripcionServicio(*v, QStringLiteral("mia")));
  s.fallar = [](basServicios::Paso p) { return p != basServicios::Paso::EventoNegocio; };
  mensajes.responder(vb::Yes);
  EXPECT_EQ(s.EliminarServicio(*v), basServicios::Resultado::Fallo);
  // An empty hook lets each step through again. The order survived the failed attempt, so the same
  // window can now delete it.
  s.fallar = nullptr;
  mensajes.responder(vb::Yes);
  EXPECT_EQ(s.EliminarServicio(*v), basServicios::Resultado::Hecho);
  // Without these minimum counts the loops below would pass on empty lists, proving nothing.
  EXPECT_GE(mensajes.niveles.size(), 7u);
  EXPECT_GE(e->niveles.size(), 4u);
  for (int n : mensajes.niveles) EXPECT_EQ(n, 0);
  for (int n : e->niveles) EXPECT_EQ(n, 0);
}

// TEST_P only defines test patterns; they run once they are instantiated with parameters.
VELMORA_EN_CADA_MOTOR(EliminarServicio);

}  // namespace
