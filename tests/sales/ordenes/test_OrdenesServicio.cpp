// Saving a service order on each engine: what the header row, its lines and
// its footer hold after a save, the right that is always checked, notes
// that can be cleared, a failure at each step leaving nothing (and no
// number used), two stations saving one order, the open-mark question and
// the clinical history, the commission estimate and the paid amounts of
// the lines.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "EstacionEnHilo.h"
#include "PruebaOrdenes.h"

namespace {

TEST_P(OrdenesServicioPrueba, UnaOrdenNuevaGuardaEncabezadoRenglonesNumeroYPie) {
  const int antes = siguienteNumero();
  entorno_.marcarAbierto = true;
  entorno_.agendaManual = false;
  DatosOrdenServicio o = nueva();
  o.PieDocumento = QStringLiteral("pie de la ventana");
  ASSERT_TRUE(guardar(o)) << mensajes_.preguntas().size();
  ASSERT_GT(o.idOrden, 0);
  EXPECT_EQ(o.Correlativo, QString::number(antes));
  EXPECT_EQ(siguienteNumero(), antes + 1);
  EXPECT_EQ(columna(o.idOrden, "Correlativo").toString(), o.Correlativo);
  // The first order of the day takes code 1, whatever the window previewed.
  EXPECT_EQ(columna(o.idOrden, "CodigoDia").toInt(), 1);
  EXPECT_EQ(columna(o.idOrden, "Valido").toInt(), 1);
  EXPECT_EQ(columna(o.idOrden, "Abierto").toInt(), 1);
  // Marked open with the agenda set by the program: on the agenda from now.
  EXPECT_EQ(columna(o.idOrden, "Agenda").toInt(), 1);
  EXPECT_EQ(columna(o.idOrden, "AgendaFecha").toDateTime(), entorno_.ahora);
  EXPECT_EQ(columna(o.idOrden, "idPersonal").toString(), "DEF");
  // The item department's footer replaces the one the window carried; the
  // supply's department has none.
  EXPECT_EQ(columna(o.idOrden, "PieDocumento").toString(), "Garantia de taller 30 dias");
  EXPECT_EQ(o.PieDocumento, "Garantia de taller 30 dias");
  EXPECT_EQ(
      valor(QStringLiteral("SELECT COUNT(*) FROM OrdenServiciosDetalle WHERE idOrden = %1").arg(o.idOrden)).toInt(), 2);
  // Only the service line is estimated.
  EXPECT_EQ(comisiones_.estimados, std::vector<qint32>{1});
  // The header carries the stamp its row holds.
  EXPECT_EQ(o.Sello.Sello().toLongLong(), columna(o.idOrden, "RWVS").toLongLong());
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(OrdenesServicioPrueba, ElPieJuntaLosTextosDeCadaDepartamentoOConservaElDeLaVentana) {
  struct Caso {
    const char* nombre;
    std::vector<RenglonesPrueba::Renglon> renglones;
    const char* pie;
  } casos[] = {
      {"no department text", {{2, "TORNILLO"}}, "pie de la ventana"},
      {"two departments",
       {{0, "REPARA"}, {0, "CRISTAL"}, {0, "PULIDO"}},
       "Garantia de taller 30 dias\r\n\r\nLos vidrios no tienen garantia"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    renglones_.renglones = c.renglones;
    DatosOrdenServicio o = nueva();
    o.PieDocumento = QStringLiteral("pie de la ventana");
    ASSERT_TRUE(guardar(o));
    EXPECT_EQ(columna(o.idOrden, "PieDocumento").toString(), QString::fromUtf8(c.pie));
  }
}

TEST_P(OrdenesServicioPrueba, LosCamposDelEncabezadoSeGuardanNormalizados) {
  struct Caso {
    const char* nombre;
    void (*preparar)(DatosOrdenServicio&);
    const char* columna;
    QVariant esperado;  // null: the column is NULL
  } casos[] = {
      {"down payment 0", [](DatosOrdenServicio& o) { o.PctAbono = Monto(); }, "PctAbono", 1.0},
      {"down payment negative", [](DatosOrdenServicio& o) { o.PctAbono = Monto(-1); }, "PctAbono", 1.0},
      {"down payment 1.5", [](DatosOrdenServicio& o) { o.PctAbono = *Monto::leerInvariante(QStringLiteral("1.5")); },
       "PctAbono", 1.0},
      {"down payment 0.25", [](DatosOrdenServicio& o) { o.PctAbono = *Monto::leerInvariante(QStringLiteral("0.25")); },
       "PctAbono", 0.25},
      {"history not numeric", [](DatosOrdenServicio& o) { o.Historia = QStringLiteral("12a"); }, "Historia",
       QVariant()},
      {"history numeric", [](DatosOrdenServicio& o) { o.Historia = QStringLiteral("120"); }, "Historia", 120},
      {"patient code", [](DatosOrdenServicio& o) { o.idPaciente = QStringLiteral("PACIENTE-0123456789"); },
       "idPaciente", QStringLiteral("PACIENTE-0123456789")},
      {"a patient's order is referred to by the patient",
       [](DatosOrdenServicio& o) {
         o.Referencia = QStringLiteral("ref");
         o.idPaciente = QStringLiteral("PACIENTE-0123456789");
       },
       "Referencia", QStringLiteral("PACIENTE-0123456789")},
      {"no patient", [](DatosOrdenServicio& o) { o.Referencia = QStringLiteral("ref"); }, "idPaciente", QVariant()},
      {"delivery time of 300", [](DatosOrdenServicio& o) { o.TiempoDeEntrega = QString(300, u'x'); },
       "LENGTH(TiempoDeEntrega)", 255},
      {"warranty number without warranty", [](DatosOrdenServicio& o) { o.NumeroGarantia = QStringLiteral("G1"); },
       "NumeroGarantia", QVariant()},
      {"warranty number",
       [](DatosOrdenServicio& o) {
         o.NumeroGarantia = QStringLiteral("G1");
         o.EsGarantia = true;
       },
       "NumeroGarantia", QStringLiteral("G1")},
      {"agenda date without agenda",
       [](DatosOrdenServicio& o) { o.AgendaFecha = QDateTime(QDate(2026, 1, 1), QTime()); }, "AgendaFecha", QVariant()},
      {"home visit server",
       [](DatosOrdenServicio& o) {
         o.ADomicilio = 1;
         o.ServidorAsignadoVisitaDomicilio = QStringLiteral("TECNICO");
       },
       "ServidorAsignadoVisitaDomicilio", QStringLiteral("TECNICO")},
      {"financed lines", nullptr, "TieneVariasCuotas", 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    DatosOrdenServicio o = nueva();
    if (c.preparar) c.preparar(o);
    renglones_.financiado = c.preparar == nullptr;
    ASSERT_TRUE(guardar(o));
    const QVariant v = columna(o.idOrden, c.columna);
    if (c.esperado.isNull()) {
      EXPECT_TRUE(v.isNull()) << v.toString().toStdString();
    } else if (c.esperado.typeId() == QMetaType::Double) {
      EXPECT_DOUBLE_EQ(v.toDouble(), c.esperado.toDouble());
    } else {
      EXPECT_EQ(v.toString(), c.esperado.toString());
    }
  }
}

// A stored order: no number taken, the day code not rewritten, no footer
// built, its notes cleared when the user clears them, its stamp moved on.
TEST_P(OrdenesServicioPrueba, UnaOrdenGuardadaSeReescribeSinNumeroNuevoYSusNotasSePuedenBorrar) {
  DatosOrdenServicio o = nueva();
  o.Observaciones = QStringLiteral("traer cargador");
  ASSERT_TRUE(guardar(o));
  const int numero = siguienteNumero();
  // Changed by hand since: the order is read again with its new stamp.
  sql(QStringLiteral("UPDATE OrdenServicios SET PieDocumento = 'a mano' WHERE idOrden = %1").arg(o.idOrden));
  const qint64 sello = columna(o.idOrden, "RWVS").toLongLong();
  o.Sello.AdoptarSello(QVariant(sello));

  o.Observaciones.clear();
  o.CodigoDia = 99;
  o.Descripcion.clear();
  renglones_.renglones = {{0, QStringLiteral("CRISTAL")}};
  ASSERT_TRUE(guardar(o)) << (mensajes_.preguntas().empty() ? std::string() : mensajes_.ultima().texto.toStdString());
  EXPECT_EQ(siguienteNumero(), numero);
  EXPECT_TRUE(columna(o.idOrden, "Observaciones").isNull());
  // An empty description keeps what the row holds.
  EXPECT_EQ(columna(o.idOrden, "Descripcion").toString(), "Cambio de pantalla");
  EXPECT_EQ(columna(o.idOrden, "CodigoDia").toInt(), 1);
  EXPECT_EQ(columna(o.idOrden, "PieDocumento").toString(), "Garantia de taller 30 dias");
  EXPECT_EQ(
      valor(QStringLiteral("SELECT idItem FROM OrdenServiciosDetalle WHERE idOrden = %1").arg(o.idOrden)).toString(),
      "CRISTAL");
  EXPECT_EQ(o.Sello.Sello().toLongLong(), sello + 1);
  EXPECT_EQ(columna(o.idOrden, "RWVS").toLongLong(), sello + 1);
}

// The right to save orders is asked even by a caller that says to skip it;
// refused, nothing is written and no number is used.
TEST_P(OrdenesServicioPrueba, ElPermisoSeVerificaAunqueSePidaOmitirlo) {
  entorno_.concedidos.clear();
  const int numero = siguienteNumero();
  DatosOrdenServicio o = nueva();
  OrdenesServicio s(db_, entorno_);
  EXPECT_FALSE(s.GuardarOrdenServicio(o, renglones_, true, false, true));
  EXPECT_EQ(entorno_.pedidos, std::vector<qint32>{416});
  EXPECT_EQ(o.idOrden, 0);
  EXPECT_EQ(cuantas("OrdenServicios"), 0);
  EXPECT_EQ(siguienteNumero(), numero);

  entorno_.concedidos = {416};
  EXPECT_TRUE(s.GuardarOrdenServicio(o, renglones_, true, false, true));
}

// A failure at any step leaves no order, no line and no number used, and a
// header that adopted nothing; the same header saved again gives one order.
TEST_P(OrdenesServicioPrueba, UnaFallaEnCadaPasoNoDejaNadaYElReintentoGuardaUnaOrden) {
  using P = OrdenesServicio::Paso;
  const int numero = siguienteNumero();
  for (P paso : {P::Encabezado, P::Renglones, P::Pie, P::Comisiones, P::Confirmar}) {
    SCOPED_TRACE(static_cast<int>(paso));
    DatosOrdenServicio o = nueva();
    OrdenesServicio s(db_, entorno_);
    s.fallar = [paso](P p) { return p != paso; };
    mensajes_.limpiar();
    EXPECT_FALSE(s.GuardarOrdenServicio(o, renglones_, true, false));
    EXPECT_EQ(o.idOrden, 0);
    EXPECT_TRUE(o.Correlativo.isEmpty());
    EXPECT_FALSE(o.Sello.Capturado());
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    EXPECT_EQ(cuantas("OrdenServicios"), 0);
    EXPECT_EQ(cuantas("OrdenServiciosDetalle"), 0);
    EXPECT_EQ(siguienteNumero(), numero);
    // Told once, after the rollback.
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    EXPECT_EQ(entorno_.nivelesAlMostrar, std::vector<int>{0});
    entorno_.nivelesAlMostrar.clear();
  }
  for (auto [falla, rechazo] : {std::pair{true, 0}, std::pair{false, 1}}) {
    DatosOrdenServicio o = nueva();
    renglones_.fallar = falla;
    comisiones_.rechazar = rechazo;
    EXPECT_FALSE(guardar(o));
    EXPECT_EQ(cuantas("OrdenServicios"), 0);
  }
  renglones_.fallar = false;
  comisiones_.rechazar = 0;
  DatosOrdenServicio o = nueva();
  ASSERT_TRUE(guardar(o));
  EXPECT_EQ(cuantas("OrdenServicios"), 1);
  EXPECT_EQ(siguienteNumero(), numero + 1);
}

// Inside the caller's transaction the save asks nothing and the caller's
// rollback takes everything back.
TEST_P(OrdenesServicioPrueba, DentroDeLaTransaccionDelLlamadorNoPreguntaYSuRollbackLoDeshace) {
  ASSERT_TRUE(db_.vBeginTrans());
  DatosOrdenServicio o = nueva();
  OrdenesServicio s(db_, entorno_);
  EXPECT_TRUE(s.GuardarOrdenServicio(o, renglones_, false, true, true));
  EXPECT_EQ(db_.NivelTransaccion(), 1);
  db_.vRollBackTrans();
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_EQ(cuantas("OrdenServicios"), 0);
  EXPECT_EQ(cuantas("OrdenServiciosDetalle"), 0);
}

// Asked to save within its caller's transaction when none is open, the save
// still keeps header and lines together.
TEST_P(OrdenesServicioPrueba, SinTransaccionDelLlamadorLaOrdenNoQuedaAMedias) {
  DatosOrdenServicio o = nueva();
  renglones_.fallar = true;
  OrdenesServicio s(db_, entorno_);
  EXPECT_FALSE(s.GuardarOrdenServicio(o, renglones_, false, false));
  EXPECT_EQ(db_.NivelTransaccion(), 0);
  EXPECT_EQ(cuantas("OrdenServicios"), 0);
  EXPECT_EQ(o.idOrden, 0);
}

// Two stations hold the same stored order: the first to save wins, the
// second is told of the conflict and keeps its header; an order read
// without its stamp is not written over.
TEST_P(OrdenesServicioPrueba, DosEstacionesGuardanLaMismaOrden) {
  DatosOrdenServicio o = nueva();
  ASSERT_TRUE(guardar(o));
  DatosOrdenServicio a = o, b = o;
  a.Observaciones = QStringLiteral("de la estación A");
  b.Observaciones = QStringLiteral("de la estación B");
  ASSERT_TRUE(guardar(a));
  mensajes_.limpiar();
  OrdenesServicio s(db_, entorno_);
  EXPECT_FALSE(s.GuardarOrdenServicio(b, renglones_, true, false));
  EXPECT_TRUE(s.Conflicto());
  EXPECT_EQ(b.Sello.Sello(), o.Sello.Sello());
  EXPECT_EQ(columna(o.idOrden, "Observaciones").toString(), "de la estación A");
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().titulo, clsRegTS::TituloConflicto());

  DatosOrdenServicio sinSello = a;
  sinSello.Sello.Olvidar();
  sinSello.Observaciones = QStringLiteral("sin sello");
  EXPECT_FALSE(s.GuardarOrdenServicio(sinSello, renglones_, true, false));
  EXPECT_TRUE(s.Conflicto());
  EXPECT_EQ(columna(o.idOrden, "Observaciones").toString(), "de la estación A");
}

// The same, at once from two connections: this station has written the
// order and not yet committed when the other saves.
TEST_P(OrdenesServicioPrueba, DosEstacionesALaVezSoloUnaGuarda) {
  DatosOrdenServicio o = nueva();
  ASSERT_TRUE(guardar(o));
  std::atomic<bool> empezo{false};
  bool otraOk = true;
  bool otraConflicto = false;
  EstacionEnHilo otra;
  auto enOtraConexion = [&](clsDB& otraDb) {
    DatosOrdenServicio b = o;
    b.Observaciones = QStringLiteral("B");
    RenglonesPrueba lineas = renglones_;
    OrdenesServicio s(otraDb, entorno_);
    empezo = true;
    otraOk = s.GuardarOrdenServicio(b, lineas, true, false);
    otraConflicto = s.Conflicto() || !s.Motivo().isEmpty();
  };
  DatosOrdenServicio a = o;
  a.Observaciones = QStringLiteral("A");
  OrdenesServicio s(db_, entorno_);
  s.fallar = [&](OrdenesServicio::Paso p) {
    if (p == OrdenesServicio::Paso::Confirmar) {
      otra.Lanzar(base(), enOtraConexion);
      while (!empezo.load()) std::this_thread::yield();
      std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    return true;
  };
  const bool ok = s.GuardarOrdenServicio(a, renglones_, true, false);
  otra.Esperar();
  EXPECT_TRUE(ok) << s.Motivo().toStdString();
  EXPECT_FALSE(otraOk);
  EXPECT_TRUE(otraConflicto);
  EXPECT_EQ(columna(o.idOrden, "Observaciones").toString(), "A");
  EXPECT_EQ(columna(o.idOrden, "RWVS").toLongLong(), o.Sello.Sello().toLongLong() + 1);
}

TEST_P(OrdenesServicioPrueba, LaPreguntaDeAbiertoYLaHistoriaClinica) {
  struct Caso {
    const char* nombre;
    int respuesta;
    bool capHistoria;
    bool aceptaHistoria;
    bool guarda;
    int abierto;
    const char* historia;
    const char* aviso;
  } casos[] = {
      {"cancel", vb::Cancel, false, true, false, 0, nullptr, nullptr},
      {"no", vb::No, true, true, true, 0, nullptr, nullptr},
      {"yes", vb::Yes, false, true, true, 1, nullptr, nullptr},
      {"yes with history", vb::Yes, true, true, true, 1, "77", nullptr},
      {"yes, history refused", vb::Yes, true, false, false, 0, nullptr,
       "Debe registrar al menos los datos de Paciente para poder continuar."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql(QStringLiteral("DELETE FROM OrdenServicios"));
    entorno_.capHistoria = c.capHistoria;
    historias_.aceptar = c.aceptaHistoria;
    historias_.llamadas = 0;
    mensajes_.limpiar();
    mensajes_.responder(c.respuesta);
    DatosOrdenServicio o = nueva();
    OrdenesServicio s(db_, entorno_);
    EXPECT_EQ(s.GuardarOrdenServicio(o, renglones_, true, true), c.guarda);
    ASSERT_GE(mensajes_.preguntas().size(), 1u);
    EXPECT_EQ(mensajes_.preguntas()[0].texto, OrdenesServicio::TextoPreguntaAbierto());
    EXPECT_EQ(mensajes_.preguntas()[0].estilo, vb::YesNoCancel | vb::Question);
    EXPECT_EQ(historias_.llamadas, c.respuesta == vb::Yes && c.capHistoria ? 1 : 0);
    // Asked, and warned, with no transaction open.
    for (int nivel : entorno_.nivelesAlMostrar) EXPECT_EQ(nivel, 0);
    EXPECT_FALSE(entorno_.nivelesAlMostrar.empty());
    entorno_.nivelesAlMostrar.clear();
    if (c.aviso) {
      ASSERT_EQ(mensajes_.preguntas().size(), 2u);
      EXPECT_EQ(mensajes_.ultima().texto, QString::fromUtf8(c.aviso));
    }
    EXPECT_EQ(cuantas("OrdenServicios"), c.guarda ? 1 : 0);
    if (!c.guarda) continue;
    EXPECT_EQ(columna(o.idOrden, "Abierto").toInt(), c.abierto);
    if (c.historia) {
      EXPECT_EQ(columna(o.idOrden, "Historia").toString(), c.historia);
      EXPECT_EQ(columna(o.idOrden, "idPaciente").toString(), "PAC-1");
    }
  }
}

// Supplies and consumables get no estimate; a refused estimate on a later
// service line takes the whole order back.
TEST_P(OrdenesServicioPrueba, LaEstimacionDeComisionesSoloVeLosServiciosYSuRechazoDeshaceLaOrden) {
  renglones_.renglones = {{0, QStringLiteral("REPARA")},
                          {2, QStringLiteral("TORNILLO")},
                          {3, QStringLiteral("TORNILLO")},
                          {1, QStringLiteral("PULIDO")},
                          {0, QStringLiteral("CRISTAL")}};
  comisiones_.rechazar = 5;
  DatosOrdenServicio o = nueva();
  OrdenesServicio s(db_, entorno_);
  EXPECT_FALSE(s.GuardarOrdenServicio(o, renglones_, true, false));
  EXPECT_EQ(comisiones_.estimados, (std::vector<qint32>{1, 5}));
  EXPECT_EQ(s.Motivo(), "sin tarifa de comisión");
  EXPECT_EQ(cuantas("OrdenServicios"), 0);
  EXPECT_EQ(cuantas("OrdenServiciosDetalle"), 0);
}

TEST_P(OrdenesServicioPrueba, SinMotorDeComisionesUnaOrdenConServiciosNoSeGuarda) {
  RegistroServicios::Retirar<IEstimacionComisionServicio>();
  DatosOrdenServicio o = nueva();
  OrdenesServicio s(db_, entorno_);
  EXPECT_FALSE(s.GuardarOrdenServicio(o, renglones_, true, false));
  EXPECT_EQ(s.Motivo(), IEstimacionComisionServicio::NoDisponible());
  EXPECT_EQ(cuantas("OrdenServicios"), 0);
  renglones_.renglones = {{2, QStringLiteral("TORNILLO")}};
  EXPECT_TRUE(s.GuardarOrdenServicio(o, renglones_, true, false));
}

// What invoices and advances paid of each line: a line paid both ways gets
// both amounts, one with no instalments keeps what it had, and a single line
// is re-totalled on its own.
TEST_P(OrdenesServicioPrueba, LosMontosPagadosDeCadaRenglon) {
  renglones_.renglones = {{0, QStringLiteral("REPARA")}, {0, QStringLiteral("CRISTAL")}, {0, QStringLiteral("PULIDO")}};
  DatosOrdenServicio o = nueva();
  ASSERT_TRUE(guardar(o));
  std::vector<int> d;
  {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT idOrdenServicioDetalle FROM OrdenServiciosDetalle WHERE idOrden = %1 "
                                      "ORDER BY idOrdenServicioDetalle")
                           .arg(o.idOrden)));
    while (q.next()) d.push_back(q.value(0).toInt());
  }
  ASSERT_EQ(d.size(), 3u);
  sql(QStringLiteral("UPDATE OrdenServiciosDetalle SET MontoPagadoFactura = 5, MontoPagadoAdelanto = 6"));
  const char* cuotas[] = {"(%1, 0, 10, 1, NULL)", "(%1, 1, 20, 2, NULL)", "(%1, 2, 40, NULL, 8)",
                          "(%1, 3, 80, NULL, NULL)"};
  for (const char* c : cuotas)
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, "
                       "MontoCuotaMasImpuesto, idVenta, idMovimientoCuenta) VALUES ") +
        QString::fromLatin1(c).arg(d[0]));
  sql(QStringLiteral("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, MontoCuotaMasImpuesto, "
                     "idVenta) VALUES (%1, 0, 7, 3)")
          .arg(d[2]));
  auto pagado = [&](int detalle, const char* col) {
    return valor(QStringLiteral("SELECT %1 FROM OrdenServiciosDetalle WHERE idOrdenServicioDetalle = %2")
                     .arg(QLatin1String(col))
                     .arg(detalle))
        .toDouble();
  };
  OrdenesServicio s(db_, entorno_);
  ASSERT_TRUE(s.ActualizarMontosPagadosServicio(d[2], o.idOrden));
  EXPECT_DOUBLE_EQ(pagado(d[2], "MontoPagadoFactura"), 7);
  EXPECT_DOUBLE_EQ(pagado(d[0], "MontoPagadoFactura"), 5);

  ASSERT_TRUE(s.ActualizarMontosPagadosServicio(0, o.idOrden));
  EXPECT_DOUBLE_EQ(pagado(d[0], "MontoPagadoFactura"), 30);
  EXPECT_DOUBLE_EQ(pagado(d[0], "MontoPagadoAdelanto"), 40);
  EXPECT_DOUBLE_EQ(pagado(d[1], "MontoPagadoFactura"), 5);
  EXPECT_DOUBLE_EQ(pagado(d[1], "MontoPagadoAdelanto"), 6);
  // Paid by an invoice only: the advances keep their amount.
  EXPECT_DOUBLE_EQ(pagado(d[2], "MontoPagadoAdelanto"), 6);
}

// The day code is taken when the order is saved: the day's next one,
// counting only that day's orders with a code; an order saved without one
// (made by a sale) keeps none.
TEST_P(OrdenesServicioPrueba, CadaOrdenNuevaTomaElSiguienteCodigoDelDiaAlGuardarse) {
  sql(QStringLiteral("INSERT INTO OrdenServicios (idCliente, CodigoDia, DiaCreacion) VALUES ('DEF', 57, '2026-05-03 "
                     "00:00:00')"));
  struct Caso {
    const char* nombre;
    qint32 pedido;
    int esperado;
    bool conDia;
  };
  const Caso casos[] = {{"primera del dia", 14, 1, true},
                        {"segunda, con el mismo numero previsto", 14, 2, true},
                        {"sin codigo", 0, 0, false},
                        {"tercera", 1, 3, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    DatosOrdenServicio o = nueva();
    o.CodigoDia = c.pedido;
    ASSERT_TRUE(guardar(o));
    EXPECT_EQ(o.CodigoDia, c.esperado);
    EXPECT_EQ(columna(o.idOrden, "CodigoDia").toInt(), c.esperado);
    EXPECT_EQ(columna(o.idOrden, "DiaCreacion").isNull(), !c.conDia);
  }
  // The key refuses a second order with a code already taken that day.
  QSqlQuery q(db());
  EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO OrdenServicios (idCliente, CodigoDia, DiaCreacion) SELECT 'DEF', "
                                     "CodigoDia, DiaCreacion FROM OrdenServicios WHERE CodigoDia = 2")));
}

// Two stations saving new orders at once get two codes of the day.
TEST_P(OrdenesServicioPrueba, DosOrdenesNuevasALaVezTomanDosCodigos) {
  std::atomic<bool> empezo{false};
  bool otraOk = false;
  qint32 codigoOtra = 0;
  EstacionEnHilo otra;
  auto enOtraConexion = [&](clsDB& otraDb) {
    DatosOrdenServicio b = nueva();
    RenglonesPrueba lineas = renglones_;
    OrdenesServicio s(otraDb, entorno_);
    empezo = true;
    otraOk = s.GuardarOrdenServicio(b, lineas, true, false);
    codigoOtra = b.CodigoDia;
  };
  DatosOrdenServicio a = nueva();
  OrdenesServicio s(db_, entorno_);
  bool lanzada = false;
  s.fallar = [&](OrdenesServicio::Paso p) {
    if (p == OrdenesServicio::Paso::Confirmar && !lanzada) {
      lanzada = true;
      otra.Lanzar(base(), enOtraConexion);
      while (!empezo.load()) std::this_thread::yield();
      std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    return true;
  };
  ASSERT_TRUE(s.GuardarOrdenServicio(a, renglones_, true, false)) << s.Motivo().toStdString();
  otra.Esperar();
  ASSERT_TRUE(otraOk);
  EXPECT_EQ(std::set<qint32>({a.CodigoDia, codigoOtra}), std::set<qint32>({1, 2}));
}

VELMORA_EN_CADA_MOTOR(OrdenesServicioPrueba);

}  // namespace
