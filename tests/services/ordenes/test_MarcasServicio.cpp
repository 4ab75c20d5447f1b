// The open and closed marks: every move between none, open and open and
// closed, with and without its right, with the agenda kept by hand or by
// the program; the event and the customer's notices written with the mark
// or not at all; and two stations marking one order.
#include "PruebaOrdenesServicio.h"
#include "ServicioPrestado.h"
#include "opciones/AvisosSMSServicios.h"
#include "ordenes/IHistoriaPaciente.h"

namespace {

class MarcasServicio : public PruebaOrdenesServicio {
 protected:
  // The order as a case starts it, with one notice queued earlier.
  void preparar(const char* marcas) {
    // A message service reads the queue.
    ASSERT_TRUE(AvisosSMSServicios::Activar(db_, true));
    sql(QStringLiteral("UPDATE OrdenServicios SET AbiertoPor = NULL, FechaAbierto = NULL, CerradoPor = NULL, "
                       "FechaCerrado = NULL, Agenda = 0, AgendaFecha = NULL, AgendaFin = 0, AgendaFinFecha = NULL, %1 "
                       "WHERE idOrden = %2")
            .arg(QLatin1String(marcas))
            .arg(idOrden_));
    sql(QStringLiteral("DELETE FROM OrdenServiciosEventos"));
    sql(QStringLiteral("DELETE FROM ServiciosAvisosSMS"));
    sql(QStringLiteral("INSERT INTO ServiciosAvisosSMS (idServicio, NumeroTelefono) VALUES (%1, '04140000000')")
            .arg(idOrden_));
  }
  QString fecha(const char* col) {
    const QVariant v = columna(col);
    return v.isNull() ? QStringLiteral("NULL") : v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
  }
};

TEST_P(MarcasServicio, CadaTransicionConSuPermisoYSuAgenda) {
  using P = typePermisosServicio;
  struct Caso {
    const char* nombre;
    const char* inicial;
    qint32 marca;
    bool valor;
    bool P::*negado;  // null: every right granted
    bool agendaManual;
    QStringList mensajes;
    // Abierto|Cerrado|AbiertoPor|CerradoPor|Agenda|AgendaFin after the case.
    const char* fila;
    const char* fechas;  // FechaAbierto|FechaCerrado|AgendaFecha|AgendaFinFecha
    QStringList eventos;  // Tipo|Descripcion
    const char* avisos;   // the order's notices: phone|Listo, one by one
  };
  const QString hoy = QStringLiteral("2026-05-04 00:00");
  const QString sinPermiso = QStringLiteral("No dispone de permisos para realizar esta operación");
  const Caso casos[] = {
      {"abrir, agenda a mano", "Abierto = 0, Cerrado = 0", 0, true, nullptr, true, {"Servicio marcado como Abierto"},
       "1|0|ana|NULL|0|0", "F|NULL|NULL|NULL", {"11|Servicio marcado como Abierto"},
       "04140000000|0,04141234567|0"},
      {"abrir, agenda del programa", "Abierto = 0, Cerrado = 0", 0, true, nullptr, false,
       {"Servicio marcado como Abierto"}, "1|0|ana|NULL|1|0", "F|NULL|F|NULL", {"11|Servicio marcado como Abierto"},
       "04140000000|0,04141234567|0"},
      {"abrir sin permiso", "Abierto = 0, Cerrado = 0", 0, true, &P::MarcarAbiertos, false, {sinPermiso},
       "0|0|NULL|NULL|0|0", "NULL|NULL|NULL|NULL", {}, "04140000000|0"},
      {"abrir la ya abierta", "Abierto = 1, Cerrado = 0", 0, true, nullptr, true,
       {"Ya se encuentra marcado este servicio como Abierto"}, "1|0|NULL|NULL|0|0", "NULL|NULL|NULL|NULL", {},
       "04140000000|0"},
      {"cerrar", "Abierto = 1, Cerrado = 0", 1, true, nullptr, false, {"Servicio marcado como Cerrado"},
       "1|1|NULL|ana|0|1", "NULL|F|NULL|F",
       {"12|Servicio marcado como Cerrado", "0|Mensajes SMS enviados Listo: 1"}, "04140000000|1"},
      {"cerrar sin permiso", "Abierto = 1, Cerrado = 0", 1, true, &P::MarcarCerrados, true, {sinPermiso},
       "1|0|NULL|NULL|0|0", "NULL|NULL|NULL|NULL", {}, "04140000000|0"},
      {"cerrar la que no esta abierta", "Abierto = 0, Cerrado = 0", 1, true, nullptr, true,
       {"Debe marcar primero este servicio como abierto"}, "0|0|NULL|NULL|0|0", "NULL|NULL|NULL|NULL", {},
       "04140000000|0"},
      {"desabrir la cerrada", "Abierto = 1, Cerrado = 1", 0, false, nullptr, true,
       {"Debe desmarcar primero este servicio como cerrado"}, "1|1|NULL|NULL|0|0", "NULL|NULL|NULL|NULL", {},
       "04140000000|0"},
      {"desabrir", "Abierto = 1, Cerrado = 0, Agenda = 1", 0, false, nullptr, false,
       {"Servicio desmarcado como Abierto"}, "0|0|ana|NULL|0|0", "F|NULL|NULL|NULL",
       {"10|Servicio desmarcado como Abierto"}, "04140000000|0"},
      {"desabrir sin permiso", "Abierto = 1, Cerrado = 0", 0, false, &P::DesmarcarAbiertos, true, {sinPermiso},
       "1|0|NULL|NULL|0|0", "NULL|NULL|NULL|NULL", {}, "04140000000|0"},
      {"reabrir", "Abierto = 1, Cerrado = 1, PuedeReAbrir = 1", 1, false, nullptr, false,
       {"Servicio desmarcado como Cerrado"}, "1|0|NULL|ana|0|0", "NULL|F|NULL|NULL",
       {"11|Servicio desmarcado como Cerrado"}, "04140000000|0"},
      {"reabrir sin permiso", "Abierto = 1, Cerrado = 1, PuedeReAbrir = 1", 1, false, &P::DesmarcarCerrados, false,
       {sinPermiso}, "1|1|NULL|NULL|0|0", "NULL|NULL|NULL|NULL", {}, "04140000000|0"},
      {"reabrir la que no se puede", "Abierto = 1, Cerrado = 1, PuedeReAbrir = 0", 1, false, nullptr, true,
       {"No se puede desmarcar este servicio como Cerrado, porque no se tiene permiso o el mismo presenta cuotas ya "
        "facturadas",
        sinPermiso},
       "1|1|NULL|NULL|0|0", "NULL|NULL|NULL|NULL", {}, "04140000000|0"},
      {"reabrir a mano deja la agenda", "Abierto = 1, Cerrado = 1, PuedeReAbrir = 1, AgendaFin = 1", 1, false,
       nullptr, true, {"Servicio desmarcado como Cerrado"}, "1|0|NULL|ana|0|1", "NULL|F|NULL|NULL",
       {"11|Servicio desmarcado como Cerrado"}, "04140000000|0"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    preparar(c.inicial);
    entorno_->agendaManual = c.agendaManual;
    auto v = ventana(db_);
    if (c.negado) v->permisos.*c.negado = false;
    mensajes_.limpiar();
    basServicios s = operaciones(db_);
    const auto r = s.MarcarServicio(c.marca, c.valor, *v);
    QStringList dichos;
    for (const auto& p : mensajes_.preguntas()) dichos << p.texto;
    EXPECT_EQ(dichos, c.mensajes);
    EXPECT_EQ(r == basServicios::Resultado::Hecho, !c.eventos.isEmpty());
    EXPECT_EQ(filas(QStringLiteral("SELECT Abierto, Cerrado, AbiertoPor, CerradoPor, Agenda, AgendaFin FROM "
                                   "OrdenServicios WHERE idOrden = %1")
                        .arg(idOrden_)),
              QStringList{QString::fromLatin1(c.fila)});
    QStringList fechas;
    for (const char* col : {"FechaAbierto", "FechaCerrado", "AgendaFecha", "AgendaFinFecha"}) {
      const QString f = fecha(col);
      fechas << (f == hoy ? QStringLiteral("F") : f);
    }
    // A case that leaves an agenda flag set by hand keeps its date as it was.
    EXPECT_EQ(fechas.join(u'|'), QString::fromLatin1(c.fechas));
    EXPECT_EQ(filas(QStringLiteral("SELECT Tipo, Descripcion FROM OrdenServiciosEventos ORDER BY "
                                   "idOrdenServiciosEventos")),
              c.eventos);
    EXPECT_EQ(filas(QStringLiteral("SELECT NumeroTelefono, Listo FROM ServiciosAvisosSMS ORDER BY idAviso")).join(u','),
              QString::fromLatin1(c.avisos));
    if (!c.eventos.isEmpty()) {
      EXPECT_EQ(v->datos.Sello.Sello(), columna("RWVS")) << "the window holds the new stamp";
      EXPECT_EQ(columna("ModificadoPor").toString(), "ana");
    }
  }
}

// An order with no reference, or whose customer's phone gives no mobile
// number, is opened without a notice; one with them gets it about its
// service line.
TEST_P(MarcasServicio, ElAvisoVaAlClienteGuardadoSobreSuServicio) {
  struct Caso {
    const char* nombre;
    const char* asignaciones;
    const char* telefonos;
    QStringList avisos;
  };
  const Caso casos[] = {
      {"con todo", "Referencia = 'REF-9'", "0414-123.45.67", {"0|REF-9|04141234567"}},
      {"sin referencia", "Referencia = NULL", "0414-123.45.67", {}},
      {"dos telefonos", "Referencia = 'REF-9'", "0414-1234567, 0212-5551234", {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    preparar("Abierto = 0, Cerrado = 0");
    sql("DELETE FROM ServiciosAvisosSMS");
    sql(QStringLiteral("UPDATE OrdenServicios SET %1 WHERE idOrden = %2").arg(QLatin1String(c.asignaciones)).arg(idOrden_));
    sql(QStringLiteral("UPDATE Clientes SET Telefonos = '%1' WHERE idCliente = 'CLI1'").arg(QLatin1String(c.telefonos)));
    auto v = ventana(db_);
    // What the window shows in its customer box is not where the notice goes.
    v->codigo = QStringLiteral("DEF");
    basServicios s = operaciones(db_);
    ASSERT_EQ(s.MarcarServicio(0, true, *v), basServicios::Resultado::Hecho);
    EXPECT_EQ(filas(QStringLiteral("SELECT D.Tipo, A.Aux01String, A.NumeroTelefono FROM ServiciosAvisosSMS A INNER "
                                   "JOIN OrdenServiciosDetalle D ON D.idOrdenServicioDetalle = A.idServicioDetalle")),
              c.avisos);
  }
}

// A failure at the event or at the notice leaves the mark unwritten too.
TEST_P(MarcasServicio, LaMarcaSuEventoYSuAvisoVanJuntosONoVan) {
  for (basServicios::Paso falla : {basServicios::Paso::Sello, basServicios::Paso::Evento, basServicios::Paso::Aviso,
                                   basServicios::Paso::Confirmar}) {
    SCOPED_TRACE(static_cast<int>(falla));
    preparar("Abierto = 0, Cerrado = 0");
    auto v = ventana(db_);
    const QStringList antes = huella();
    basServicios s = operaciones(db_);
    s.fallar = [&](basServicios::Paso p) { return p != falla; };
    mensajes_.limpiar();
    EXPECT_EQ(s.MarcarServicio(0, true, *v), basServicios::Resultado::Fallo);
    EXPECT_EQ(huella(), antes);
    EXPECT_FALSE(dicho(QStringLiteral("Servicio marcado como Abierto")));
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
}

// Two stations on one order: the one whose window is stale writes nothing,
// reloads and is told; so is the one overtaken between its check and its
// write.
TEST_P(MarcasServicio, DosEstacionesMarcanLaMismaOrden) {
  preparar("Abierto = 0, Cerrado = 0");
  auto a = ventana(db_);
  auto b = ventana(estacion_);
  basServicios sa = operaciones(db_);
  basServicios sb = operaciones(estacion_);
  ASSERT_EQ(sa.MarcarServicio(0, true, *a), basServicios::Resultado::Hecho);
  const QStringList despuesDeA = huella();
  mensajes_.limpiar();
  const int recargas = b->recargas;
  EXPECT_EQ(sb.MarcarServicio(0, true, *b), basServicios::Resultado::Conflicto);
  EXPECT_EQ(huella(), despuesDeA);
  EXPECT_TRUE(dicho(basServicios::TextoReintentar()));
  EXPECT_GT(b->recargas, recargas);
  EXPECT_TRUE(b->datos.Abierto) << "the reload shows the other station's mark";

  // Overtaken: b passes its early check, a closes the order before b
  // writes.
  auto a2 = ventana(db_);
  auto b2 = ventana(estacion_);
  entorno_->antesDeEscribir = [&] {
    EXPECT_EQ(sa.MarcarServicio(1, true, *a2), basServicios::Resultado::Hecho);
  };
  mensajes_.limpiar();
  EXPECT_EQ(sb.MarcarServicio(0, false, *b2), basServicios::Resultado::Conflicto);
  EXPECT_TRUE(dicho(basServicios::TextoReintentar()));
  EXPECT_FALSE(dicho(QStringLiteral("Servicio desmarcado como Abierto")));
  EXPECT_EQ(filas(QStringLiteral("SELECT Abierto, Cerrado FROM OrdenServicios WHERE idOrden = %1").arg(idOrden_)),
            QStringList{"1|1"});
  EXPECT_EQ(filas(QStringLiteral("SELECT Tipo FROM OrdenServiciosEventos WHERE Tipo >= 10 ORDER BY 1")),
            QStringList({"11", "12"}));
  EXPECT_TRUE(b2->datos.Cerrado);
}

// Where the workstation demands a clinical history, opening an order asks
// for it first and writes it with the mark; without one nothing is marked.
TEST_P(MarcasServicio, AbrirPideLaHistoriaYLaGuardaConLaMarca) {
  class Historias : public IHistoriaPaciente {
   public:
    bool aceptar = true;
    int pedidas = 0;
    bool Solicitar(Historia& h, bool, bool) override {
      ++pedidas;
      if (!aceptar) return false;
      h.NumeroHistoria = QStringLiteral("77");
      h.idPaciente = QStringLiteral("PAC7");
      return true;
    }
  } historias;
  class Entorno : public EntornoOrdenesPrueba {
   public:
    bool CapHistoria() override { return true; }
  };
  PrestarServicio<IHistoriaPaciente>(&historias);
  struct Retiro {
    ~Retiro() { PrestarServicio<IHistoriaPaciente>(nullptr); }
  } retiro;
  auto e = std::make_shared<Entorno>();
  basServicios s(db_, e);
  preparar("Abierto = 0, Cerrado = 0, Historia = NULL");
  historias.aceptar = false;
  auto v = ventana(db_);
  const QStringList antes = huella();
  EXPECT_EQ(s.MarcarServicio(0, true, *v), basServicios::Resultado::Cancelado);
  EXPECT_EQ(huella(), antes);
  EXPECT_TRUE(dicho(QStringLiteral("No dispone de permisos para realizar esta operación")));
  historias.aceptar = true;
  EXPECT_EQ(s.MarcarServicio(0, true, *v), basServicios::Resultado::Hecho);
  EXPECT_EQ(filas(QStringLiteral("SELECT Abierto, Historia, idPaciente FROM OrdenServicios WHERE idOrden = %1")
                      .arg(idOrden_)),
            QStringList{"1|77|PAC7"});
  EXPECT_EQ(v->datos.idHistoria(), "77");
  // Clearing and setting again: the order has its history, nothing asked.
  ASSERT_EQ(s.MarcarServicio(0, false, *v), basServicios::Resultado::Hecho);
  ASSERT_EQ(s.MarcarServicio(0, true, *v), basServicios::Resultado::Hecho);
  EXPECT_EQ(historias.pedidas, 2);
}

VELMORA_EN_CADA_MOTOR(MarcasServicio);

}  // namespace
