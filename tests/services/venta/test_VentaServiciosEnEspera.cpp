// A visit sold and kept before it was realised, on each engine, with the
// commission engine the program installs: the kept sale stores its own
// service line whole (staff, patient, plan); opened again and realised it
// makes its order, its staff's commission and its patient's history entry
// as a sale never kept does, exactly once: a station killed (kill -9) at
// any step leaves all of it or nothing, and of two stations realising it
// at once one does. The commission is then owed in "Pagos Comisiones" with
// what the dentist earned before, and a return afterwards lets it go.
#include <gtest/gtest.h>

#include "PruebaVentaServicios.h"
#include "almacen/CargaVenta.h"
#include "comisiones/CosteoComisionServicio.h"
#include "ordenes/HistorialServicios.h"
#include "ordenes/RegistroFacturacionServicio.h"
#include "renglones/ServiciosVentaRenglones.h"

namespace {

using Paso = PosteoVenta::Paso;

class VentaServiciosEnEspera : public PruebaVentaServicios {
 protected:
  void SetUp() override {
    PruebaVentaServicios::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<IComisionesServicio>(&comisiones_);
    // The orders the program installs: a sale's own service line costs
    // its commission from the order it made.
    RegistroFacturacionServicio::Instalar();
    // The dentist takes 40% of a visit's profit.
    sql(QStringLiteral("INSERT INTO RolesServicio (idRol, Descripcion, Activo, ModoParticipacion, Monto, DeducirTDC) "
                       "VALUES ('ODONT', 'ODONTOLOGO', 1, 1, 1, 0)"));
    sql(QStringLiteral("INSERT INTO Personal (idPersonal, Nombre) VALUES ('DRA01', 'DRA. UNO')"));
    sql(QStringLiteral("INSERT INTO ItemServicios (idItem, ServicioModo, ServicioMonto) VALUES ('SV', 0, 0.4)"));
    entorno_->capHistoria = true;
    historia_.respuesta = [](IHistoriaPaciente::Historia& h) {
      h.NumeroHistoria = QStringLiteral("77");
      return true;
    };
  }

  void TearDown() override {
    RegistroFacturacionServicio::Retirar();
    PruebaVentaServicios::TearDown();
  }

  // A cash sale of one visit of P1 at 50 by DRA01 on connection db, its
  // service lines on the same connection.
  SolicitudPosteoVenta visita(clsDB& db) {
    typeLineaServicio l = servicio("P1");
    l.Servidores << QStringLiteral("DRA01");
    l.Roles << QStringLiteral("ODONT");
    return ventaPropiaEnEfectivo(db, l, "CONSULTA", Monto(50));
  }

  // The visit kept on the test's station: its key.
  qint32 enEspera() {
    SolicitudPosteoVenta v = visita(estacion_);
    v.SoloGuardar = true;
    const ResultadoPosteoVenta r = posteo(estacion_)->GuardarVenta(v, nullptr);
    EXPECT_TRUE(r.Guardado) << r.Motivo.toStdString();
    return r.Encabezado.idVenta;
  }

  // The kept sale as a window opens it again on db, with service lines of
  // its own on db, to realise it in cash.
  SolicitudPosteoVenta abierta(clsDB& db, qint32 idVenta) {
    EncabezadoVenta e;
    clsRenglonFactura lineas;
    lineas.SetEditorServicios(std::make_shared<ServiciosVentaRenglones>(db, entorno_));
    clsRegTS sello;
    CargaVenta carga(db);
    EXPECT_TRUE(carga.CargarVenta(idVenta, e, lineas, sello, false)) << carga.Motivo().toStdString();
    SolicitudPosteoVenta v;
    v.EsNueva = false;
    v.Contado = true;
    v.Encabezado = e;
    v.Sello = sello;
    for (qint32 i = 1; i <= lineas.Renglones(); ++i) v.Lineas.push_back(lineas.Linea(i));
    v.Servicios = lineas.EditorServicios();
    LineaFormaDePago p;
    p.idFormaDePago = QStringLiteral("EFECTIVO");
    p.Monto = e.GranTotal;
    v.Pagos.AgregarLinea(p);
    return v;
  }

  // The kept sale's order once realised, as one text: its sale, patient and
  // history; its lines; the dentist's staff rows with their commission;
  // the entries of P1's service history.
  QString visitaRealizada(qint32 idVenta) {
    QStringList t = filas(QStringLiteral("SELECT O.idPaciente, O.Historia, O.Cerrado, V.VentaRealizada FROM "
                                         "OrdenServicios O INNER JOIN Ventas V ON V.idVenta = O.idVenta WHERE "
                                         "O.idVenta = %1")
                              .arg(idVenta));
    t << QString::number(cuantos(QStringLiteral("OrdenServicios")));
    t << QString::number(cuantos(QStringLiteral("OrdenServiciosDetalle")));
    for (const QString& f :
         filas(QStringLiteral("SELECT P.idPersonal, P.idRol, P.MontoCalculado, C.ComisionGenerada, C.idVenta FROM "
                              "OrdenServiciosDetallePersonal P INNER JOIN OrdenServiciosDetalleCuotas C ON "
                              "C.idOrdenServicioDetalle = P.idOrdenServicioDetalle AND C.idCuota = P.idCuota")))
      t << f.split(u'|').replaceInStrings(QStringLiteral(".0000"), QString()).join(u'|');
    HistorialServicios::Historial h;
    EXPECT_TRUE(HistorialServicios(estacion_).Cargar(QStringLiteral("DEF"), QStringLiteral("P1"), h));
    t << QStringLiteral("historial %1").arg(h.financiados.size() + h.otros.size());
    return t.join(u' ');
  }
  QString esperada(qint32 idVenta) const {
    return QStringLiteral("P1|77|1|1 1 1 DRA01|ODONT|20|1|%1 historial 1").arg(idVenta);
  }

  CosteoComisionServicio comisiones_;
};

TEST_P(VentaServiciosEnEspera, LaVisitaGuardadaSeRealizaConSuOrdenSuComisionYSuHistoria) {
  // What the dentist earned before: one visit realised at once.
  const ResultadoPosteoVenta antes = posteo(estacion_)->GuardarVenta(visita(estacion_), nullptr);
  ASSERT_TRUE(antes.Guardado) << antes.Motivo.toStdString();
  EXPECT_EQ(comisionesPorPagar("DRA01"), QStringList{QStringLiteral("SV|20")});
  sinOrdenes();
  historia_.pedidas = 0;

  // Kept, it makes no order yet and asks for no history.
  const qint32 id = enEspera();
  EXPECT_EQ(cuantos(QStringLiteral("OrdenServicios")), 0);
  EXPECT_EQ(historia_.pedidas, 0);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A_ServicioPendiente")), 1);

  // Opened again, the line still has its visit, with its staff and patient.
  SolicitudPosteoVenta v = abierta(estacion_, id);
  ASSERT_EQ(v.Lineas.size(), 1u);
  ASSERT_EQ(v.Lineas[0].IndiceServicio, 1);
  // It reads as it did before it was kept: its service line names the
  // patient and staff, once.
  EXPECT_EQ(v.Lineas[0].Descripcion, QStringLiteral("CONSULTA"));
  auto* propias = dynamic_cast<ServiciosVentaRenglones*>(v.Servicios.get());
  ASSERT_TRUE(propias);
  const typeLineaServicio l = propias->Coleccion().DevolverLineaServicioT(1);
  EXPECT_EQ(l.Servidores, QStringList{QStringLiteral("DRA01")});
  EXPECT_EQ(l.Roles, QStringList{QStringLiteral("ODONT")});
  EXPECT_EQ(l.idPaciente, QStringLiteral("P1"));
  EXPECT_EQ(l.Financiamiento.Cuotas.size(), 1u);

  // Realised: its order, the dentist's commission, the patient's history.
  const ResultadoPosteoVenta r = posteo(estacion_)->GuardarVenta(v, nullptr);
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  EXPECT_EQ(visitaRealizada(id), esperada(id));
  EXPECT_EQ(historia_.pedidas, 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT DescripcionPersonal FROM MovimientoInventario_A WHERE idVenta = %1").arg(id))
                .toString(),
            QStringLiteral("CONSULTA (P1)\r\nPor: DRA01 (ODONT)."));
  EXPECT_EQ(clsRecordset::MontoDe(valor(QStringLiteral("SELECT CostoActual FROM Ventas WHERE idVenta = %1").arg(id))),
            Monto(20));
  // The realised sale keeps no service waiting for its order.
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A_ServicioPendiente")), 0);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A_ServicioCuota C INNER JOIN MovimientoInventario_A M ON "
                                   "M.idMovimientoInventario = C.idMovimientoInventario WHERE M.idVenta = %1")
                        .arg(id)),
            1);
  EXPECT_EQ(comisionesPorPagar("DRA01"), QStringList{QStringLiteral("SV|20")});

  // Validated once more (a window that missed the commit), nothing more.
  posteo(estacion_)->GuardarVenta(v, nullptr);
  EXPECT_EQ(visitaRealizada(id), esperada(id));

  // A return of it lets the commission go.
  const ResultadoPosteoVenta dev = posteo(estacion_)->GuardarVenta(devolucionEntera(estacion_, id), nullptr);
  ASSERT_TRUE(dev.Guardado) << dev.Motivo.toStdString();
  EXPECT_TRUE(comisionesPorPagar("DRA01").isEmpty());
  EXPECT_EQ(clsRecordset::MontoDe(
                valor(QStringLiteral("SELECT CostoActual FROM Ventas WHERE idVenta = %1").arg(dev.Encabezado.idVenta))),
            Monto(-20));
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

// Two visits of P1 sold at once, the second given back whole: the dentist
// is owed the first, and the second waits for no commission while no sale
// bills it (its staff row keeps its estimate); P1's service history shows
// the second as given back and owed, the first as it was.
TEST_P(VentaServiciosEnEspera, UnaVisitaDevueltaNoEsperaComisionYSeVeDebida) {
  const ResultadoPosteoVenta pagada = posteo(estacion_)->GuardarVenta(visita(estacion_), nullptr);
  ASSERT_TRUE(pagada.Guardado) << pagada.Motivo.toStdString();
  const ResultadoPosteoVenta vendida = posteo(estacion_)->GuardarVenta(visita(estacion_), nullptr);
  ASSERT_TRUE(vendida.Guardado) << vendida.Motivo.toStdString();
  const ResultadoPosteoVenta dev =
      posteo(estacion_)->GuardarVenta(devolucionEntera(estacion_, vendida.Encabezado.idVenta), nullptr);
  ASSERT_TRUE(dev.Guardado) << dev.Motivo.toStdString();
  const qint32 devuelta =
      valor(QStringLiteral("SELECT MAX(idOrden) FROM OrdenServicios")).toInt();
  ASSERT_TRUE(valor(QStringLiteral("SELECT idVenta FROM OrdenServicios WHERE idOrden = %1").arg(devuelta)).isNull());
  EXPECT_EQ(filas(QStringLiteral("SELECT P.MontoCalculado, P.Est_MontoCalculado FROM OrdenServiciosDetallePersonal P "
                                 "INNER JOIN OrdenServiciosDetalle D ON D.idOrdenServicioDetalle = "
                                 "P.idOrdenServicioDetalle WHERE D.idOrden = %1")
                        .arg(devuelta))
                .replaceInStrings(QStringLiteral(".0000"), QString()),
            QStringList{QStringLiteral("0|20")});

  EXPECT_EQ(comisionesPorPagar("DRA01"), QStringList{QStringLiteral("SV|20")});
  SesionCaja sesion;
  sesion.idCompania = sesion.idSedeCompania = QStringLiteral("DEF");
  QList<LineaPagoComision> pendientes;
  ASSERT_TRUE(AlmacenPagosComisiones(estacion_, sesion).LineasPendientes(QStringLiteral("DRA01"), pendientes));
  EXPECT_TRUE(pendientes.isEmpty());

  HistorialServicios::Historial h;
  ASSERT_TRUE(HistorialServicios(estacion_).Cargar(QStringLiteral("DEF"), QStringLiteral("P1"), h));
  ASSERT_EQ(h.otros.size(), 2u);
  // Newest order first: the visit given back, then the paid one.
  EXPECT_TRUE(h.otros[0].devuelto);
  EXPECT_EQ(h.otros[0].resta(), h.otros[0].precio);
  EXPECT_FALSE(h.otros[1].devuelto);
  EXPECT_EQ(h.otros[1].resta(), Monto());
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(VentaServiciosEnEspera, UnaEstacionMuertaAlRealizarlaDejaTodoONada) {
  const Paso pasos[] = {Paso::Encabezado, Paso::Servicios, Paso::Relacionadas, Paso::Renglones,
                        Paso::Impuestos,  Paso::Sello,     Paso::Confirmado};
  for (const Paso paso : pasos) {
    SCOPED_TRACE(PosteoVenta::NombrePaso(paso).toStdString());
    sinOrdenes();
    const qint32 id = enEspera();
    const QString antes = todoConOrdenes() + QLatin1Char(' ') +
                          QString::number(cuantos(QStringLiteral("MovimientoInventario_A_ServicioPendiente")));
    ASSERT_TRUE(muertaEnElPaso(paso, [&](clsDB& db) { return abierta(db, id); }));
    if (paso == Paso::Confirmado) {
      EXPECT_EQ(visitaRealizada(id), esperada(id));
      continue;
    }
    EXPECT_EQ(todoConOrdenes() + QLatin1Char(' ') +
                  QString::number(cuantos(QStringLiteral("MovimientoInventario_A_ServicioPendiente"))),
              antes);
    // A live station realises it afterwards, whole.
    const ResultadoPosteoVenta r = posteo(estacion_)->GuardarVenta(abierta(estacion_, id), nullptr);
    ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
    EXPECT_EQ(visitaRealizada(id), esperada(id));
  }
}

TEST_P(VentaServiciosEnEspera, DosEstacionesLaRealizanALaVezYSeRealizaUnaVez) {
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    SCOPED_TRACE(vuelta);
    sinOrdenes();
    const qint32 id = enEspera();
    const auto r = dosEstacionesALaVez([&](clsDB& db) { return abierta(db, id); });
    ASSERT_EQ(int(r[0].Guardado) + int(r[1].Guardado), 1)
        << r[0].Motivo.toStdString() << " / " << r[1].Motivo.toStdString();
    EXPECT_FALSE((r[0].Guardado ? r[1] : r[0]).Motivo.isEmpty());
    EXPECT_EQ(visitaRealizada(id), esperada(id));
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(VentaServiciosEnEspera);
