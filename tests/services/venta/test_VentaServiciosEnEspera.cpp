// A visit sold and kept before it was realised, on each engine, with the
// commission engine the program installs: the kept sale stores its own
// service line whole (staff, patient, plan); opened again and realised it
// makes its order, its staff's commission and its patient's history entry
// as a sale never kept does, exactly once: a station killed (kill -9) at
// any step leaves all of it or nothing, and of two stations realising it
// at once one does. The commission is then owed in "Pagos Comisiones" with
// what the dentist earned before, and a return afterwards lets it go.
#include <gtest/gtest.h>

#include <barrier>
#include <thread>

#include "EstacionMatable.h"
#include "PruebaVentaServicios.h"
#include "almacen/CargaVenta.h"
#include "comisiones/CosteoComisionServicio.h"
#include "ordenes/HistorialServicios.h"
#include "ordenes/RegistroFacturacionServicio.h"
#include "personal/AlmacenPagosComisiones.h"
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
    l.Exento = true;
    auto s = servicios(db, {l});
    EXPECT_TRUE(s->Coleccion().CambiarPrecioDesdeRenglonVentas(1, Monto(50), Monto(), Monto(1)));
    SolicitudPosteoVenta v = ventaCon(s);
    LineaVenta sv = linea("SV", "1");
    sv.Descripcion = QStringLiteral("CONSULTA");
    sv.PrecioUnitario = Monto(50);
    sv.Exento = true;
    sv.EsServicio = true;
    sv.IndiceServicio = 1;
    sv.CalcularTotales();
    v.Lineas = {sv};
    v.Encabezado.SubTotal = v.Encabezado.GranTotal = Monto(50);
    v.Encabezado.Descuentos = v.Encabezado.OtroDescuento = Monto();
    v.Pagos = PagosVenta{};
    LineaFormaDePago p;
    p.idFormaDePago = QStringLiteral("EFECTIVO");
    p.Monto = Monto(50);
    v.Pagos.AgregarLinea(p);
    return v;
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

  // What "Pagos Comisiones" lists as owed to DRA01, and its sum.
  std::pair<qsizetype, Monto> debido() {
    SesionCaja sesion;
    sesion.idEstacion = QStringLiteral("WS1");
    sesion.idCompania = sesion.idSedeCompania = QStringLiteral("DEF");
    sesion.usuario = QStringLiteral("ANA");
    QList<LineaPagoComision> lineas;
    EXPECT_TRUE(AlmacenPagosComisiones(estacion_, sesion).LineasComision(QStringLiteral("DRA01"), 0, lineas));
    Monto suma;
    for (const LineaPagoComision& l : lineas) suma += l.Calculado.value_or(Monto());
    return {lineas.size(), suma};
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
  EXPECT_EQ(debido(), std::make_pair(qsizetype(1), Monto(20)));
  sql(QStringLiteral("DELETE FROM OrdenServiciosDetallePersonal"));
  sql(QStringLiteral("DELETE FROM OrdenServiciosDetalleCuotas"));
  sql(QStringLiteral("DELETE FROM OrdenServiciosDetalle"));
  sql(QStringLiteral("DELETE FROM OrdenServicios"));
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
  EXPECT_EQ(debido(), std::make_pair(qsizetype(1), Monto(20)));

  // Validated once more (a window that missed the commit), nothing more.
  posteo(estacion_)->GuardarVenta(v, nullptr);
  EXPECT_EQ(visitaRealizada(id), esperada(id));

  // A return of it lets the commission go.
  EncabezadoVenta e;
  clsRenglonFactura cargadas;
  clsRegTS sello;
  ASSERT_TRUE(CargaVenta(estacion_).CargarVenta(id, e, cargadas, sello, true));
  SolicitudPosteoVenta d;
  d.EsNueva = true;
  d.Contado = true;
  d.Encabezado.idCliente = d.Encabezado.idUsuario = QStringLiteral("DEF");
  d.Encabezado.idVentaAfectada = id;
  LineaVenta dl = cargadas.Linea(1);
  dl.idMovimientoInventario = 0;
  dl.Cant = Monto(-1);
  dl.CalcularTotales();
  d.Lineas = {dl};
  d.Encabezado.SubTotal = d.Encabezado.GranTotal = Monto(-50);
  const ResultadoPosteoVenta dev = posteo(estacion_)->GuardarVenta(d, nullptr);
  ASSERT_TRUE(dev.Guardado) << dev.Motivo.toStdString();
  EXPECT_EQ(debido(), std::make_pair(qsizetype(0), Monto()));
  EXPECT_EQ(clsRecordset::MontoDe(
                valor(QStringLiteral("SELECT CostoActual FROM Ventas WHERE idVenta = %1").arg(dev.Encabezado.idVenta))),
            Monto(-20));
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(VentaServiciosEnEspera, UnaEstacionMuertaAlRealizarlaDejaTodoONada) {
  const Paso pasos[] = {Paso::Encabezado, Paso::Servicios, Paso::Relacionadas, Paso::Renglones,
                        Paso::Impuestos,  Paso::Sello,     Paso::Confirmado};
  for (const Paso paso : pasos) {
    SCOPED_TRACE(PosteoVenta::NombrePaso(paso).toStdString());
    sql(QStringLiteral("DELETE FROM OrdenServiciosDetallePersonal"));
    sql(QStringLiteral("DELETE FROM OrdenServiciosDetalleCuotas"));
    sql(QStringLiteral("DELETE FROM OrdenServiciosDetalle"));
    sql(QStringLiteral("DELETE FROM OrdenServicios"));
    const qint32 id = enEspera();
    const QString antes = todoConOrdenes() + QLatin1Char(' ') +
                          QString::number(cuantos(QStringLiteral("MovimientoInventario_A_ServicioPendiente")));
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB&, const std::function<void()>& detenerse) {
      QSqlDatabase q;
      QString nombre;
      if (!conectar(q, nombre)) return;
      clsDB db;
      db.Conexion(q);
      auto p = posteo(db);
      p->AlPaso = [&](Paso x) {
        if (x == paso) detenerse();
        return true;
      };
      p->GuardarVenta(abierta(db, id), nullptr);
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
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
    sql(QStringLiteral("DELETE FROM OrdenServiciosDetallePersonal"));
    sql(QStringLiteral("DELETE FROM OrdenServiciosDetalleCuotas"));
    sql(QStringLiteral("DELETE FROM OrdenServiciosDetalle"));
    sql(QStringLiteral("DELETE FROM OrdenServicios"));
    const qint32 id = enEspera();
    std::barrier juntos(2);
    ResultadoPosteoVenta r[2];
    std::thread hilos[2];
    for (int i = 0; i < 2; ++i)
      hilos[i] = std::thread([&, i] {
        QString nombre;
        {
          QSqlDatabase q;
          if (!conectar(q, nombre)) {
            juntos.arrive_and_drop();
            return;
          }
          clsDB db;
          db.Conexion(q);
          SolicitudPosteoVenta v = abierta(db, id);
          juntos.arrive_and_wait();
          r[i] = posteo(db)->GuardarVenta(v, nullptr);
          db.Conexion(QSqlDatabase());
          q.close();
        }
        QSqlDatabase::removeDatabase(nombre);
      });
    for (std::thread& h : hilos) h.join();
    ASSERT_EQ(int(r[0].Guardado) + int(r[1].Guardado), 1)
        << r[0].Motivo.toStdString() << " / " << r[1].Motivo.toStdString();
    EXPECT_FALSE((r[0].Guardado ? r[1] : r[0]).Motivo.isEmpty());
    EXPECT_EQ(visitaRealizada(id), esperada(id));
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(VentaServiciosEnEspera);
