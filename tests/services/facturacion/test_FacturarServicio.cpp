// Invoicing a whole order, on each engine: the sale posted from the order
// closes and stamps it and issues its supplies with itself; the refusals
// change nothing; a failure at any step leaves the order and the sales as
// they were; a sale saved again issues only what has no exit yet; of two
// stations invoicing one order, one sale.
#include "ClaveAseguradoraDePrueba.h"
#include "EstacionMatable.h"
#include "PruebaFacturacion.h"
#include "almacen/CargaVenta.h"
#include "borrado/DesvinculacionServiciosVenta.h"
#include "borrado/EliminacionVenta.h"
#include "comisiones/CosteoComisionServicio.h"
#include "modelo/ModeloRenglonesVenta.h"

namespace {

using Paso = PosteoVenta::Paso;

class FacturarServicio : public PruebaFacturacion {
 public:
  using PruebaFacturacion::insumo;
  using PruebaFacturacion::sql;
};

TEST_P(FacturarServicio, LaVentaDeLaOrdenEnteraLaCierraSellaYDaSalidaASusInsumos) {
  auto v = ventanaEn(estacion_);
  v->cerrarAlGuardar = false;
  const qint64 antes = sello();
  const double x = stock("X");
  std::vector<ArgumentosAbrirFicha> abiertas;
  ResultadoPosteoVenta venta;
  FacturacionServicio f = facturacion(estacion_);
  f.abrirFicha = [&](const ArgumentosAbrirFicha& a) {
    abiertas.push_back(a);
    // The invoicing flag is stored before the sale window opens.
    EXPECT_EQ(valor(QStringLiteral("SELECT FacturarSimple FROM OrdenServicios WHERE idOrden = %1").arg(idOrden_)).toInt(), 0);
    venta = venderOrden(estacion_, a.InfoAdic03);
  };
  EXPECT_EQ(f.FacturarServicio(*v, v->renglones), FacturacionServicio::Resultado::Hecho);
  ASSERT_TRUE(venta.Guardado) << venta.Motivo.toStdString();
  ASSERT_EQ(abiertas.size(), 1u);
  const ArgumentosAbrirFicha& a = abiertas.front();
  EXPECT_EQ(a.Ficha, 32);
  EXPECT_TRUE(a.Clave.isEmpty());
  EXPECT_FALSE(a.RegistroUnico);
  EXPECT_FALSE(a.InfoAdic01.isValid());
  EXPECT_FALSE(a.InfoAdic02.isValid());
  const ServicioCuotaSolicitud s = ServicioCuotaSolicitud::DesdeMapa(a.InfoAdic03.toMap());
  EXPECT_EQ(s.Orden.idOrden, idOrden_);
  EXPECT_EQ(s.Orden.idCliente, QStringLiteral("DEF"));
  EXPECT_TRUE(s.TodaLaOrden);
  EXPECT_EQ(s.NumeroLinea, 0);
  EXPECT_EQ(s.NumeroCuota, 0);

  const qint32 idVenta = venta.Encabezado.idVenta;
  EXPECT_EQ(filas(QStringLiteral("SELECT idVenta, Cerrado, PuedeReAbrir, FacturarSimple, ModificadoPor FROM "
                                 "OrdenServicios WHERE idOrden = %1")
                      .arg(idOrden_)),
            QStringList{QStringLiteral("%1|1|0|0|ana").arg(idVenta)});
  // Two moves: the invoicing flag, then the sale's close under its stamp.
  EXPECT_EQ(sello(), antes + 2);
  EXPECT_EQ(filas(QStringLiteral("SELECT I.idItem, E.Documento FROM OrdenServiciosDetalleInsumos I INNER JOIN "
                                 "EgresoMercancia E ON E.idEgreso = I.idSalida")),
            QStringList{QStringLiteral("X|SRV%1").arg(idOrden_)});
  EXPECT_EQ(cuantos(QStringLiteral("EgresoMercancia")), 1);
  EXPECT_EQ(stock("X"), x - 2);
  EXPECT_EQ(filas(QStringLiteral("SELECT idVenta FROM OrdenServiciosDetalleCuotas")),
            QStringList{QString::number(idVenta)});
  EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE VentaRealizada = 1")), 1);
  // The window shows the order as stored now.
  EXPECT_EQ(v->DatosServicio().idVenta, idVenta);
  EXPECT_EQ(v->DatosServicio().Sello.Sello().toLongLong(), sello());
  EXPECT_EQ(v->ocultada, 0);
  EXPECT_TRUE(mensajes_.preguntas().empty());

  // Asked again, the order shows its sale for looking only.
  abiertas.clear();
  EXPECT_EQ(f.FacturarServicio(*v, v->renglones), FacturacionServicio::Resultado::Mostrada);
  ASSERT_EQ(abiertas.size(), 1u);
  EXPECT_EQ(abiertas[0].Ficha, 32);
  EXPECT_EQ(abiertas[0].Clave, QStringLiteral(" %1").arg(idVenta));
  EXPECT_TRUE(abiertas[0].RegistroUnico);
  EXPECT_FALSE(abiertas[0].PermitirEdicion || abiertas[0].PermitirEliminar || abiertas[0].PermitirAgregar);
  EXPECT_EQ(abiertas[0].InfoAdic01, QVariant(true));
  EXPECT_FALSE(abiertas[0].InfoAdic03.isValid());
  EXPECT_EQ(cuantos(QStringLiteral("Ventas")), 1);
}

TEST_P(FacturarServicio, UnaVentanaAbiertaParaFacturarSeOcultaAlTerminarYVaALaFichaQueDiga) {
  auto v = ventanaEn(estacion_);
  v->cerrarAlGuardar = true;
  v->ficha = 80;
  qint32 ficha = 0;
  FacturacionServicio f = facturacion(estacion_);
  f.abrirFicha = [&](const ArgumentosAbrirFicha& a) {
    ficha = a.Ficha;
    EXPECT_TRUE(venderOrden(estacion_, a.InfoAdic03).Guardado);
  };
  EXPECT_EQ(f.FacturarServicio(*v, v->renglones), FacturacionServicio::Resultado::Hecho);
  EXPECT_EQ(ficha, 80);
  EXPECT_EQ(v->ocultada, 1);

  // A sale window closed without saving leaves the order not invoiced and
  // the window shown.
  const qint32 otra = orden();
  auto w = ventanaEn(estacion_, otra);
  w->cerrarAlGuardar = true;
  f.abrirFicha = [](const ArgumentosAbrirFicha&) {};
  EXPECT_EQ(f.FacturarServicio(*w, w->renglones), FacturacionServicio::Resultado::Cancelado);
  EXPECT_EQ(w->ocultada, 0);
  EXPECT_EQ(filas(QStringLiteral("SELECT idVenta, Cerrado FROM OrdenServicios WHERE idOrden = %1").arg(otra)),
            QStringList{QStringLiteral("NULL|0")});
}

// A saved visit billed at the office: its sale line names the order line's
// staff with their roles under its text, as the till's own service lines
// do, and the sale generates their commission on the order line's staff
// rows, which stay as the order named them.
TEST_P(FacturarServicio, ElRenglonDeLaOrdenFacturadaNombraASuPersonalYGeneraSuComision) {
  sql(QStringLiteral("INSERT INTO RolesServicio (idRol, Descripcion, Activo, ModoParticipacion, Monto, DeducirTDC) "
                     "VALUES ('ODONT', 'ODONTOLOGO', 1, 1, 1, 0)"));
  // The staff take 40% of the service's profit.
  sql(QStringLiteral("INSERT INTO ItemServicios (idItem, ServicioModo, ServicioMonto) VALUES ('SV', 0, 0.4)"));
  sql(QStringLiteral("INSERT INTO OrdenServiciosDetallePersonal (idOrdenServicioDetalle, idCuota, idPersonal, idRol, "
                     "EsPrimerPersonal) VALUES (%1, 0, 'DRA01', 'ODONT', 1)")
          .arg(detalle_));
  ServicioCuotaSolicitud s;
  s.Orden.idOrden = idOrden_;
  s.Orden.idCliente = QStringLiteral("DEF");
  s.TodaLaOrden = true;
  {
    clsRenglonFactura r;
    ASSERT_TRUE(ServiciosRenglones(r, estacion_).CargarServicioCuota(s));
    ASSERT_EQ(r.Renglones(), 1);
    EXPECT_EQ(r.Linea(1).InfoCuota.Linea.Personal, QStringLiteral("DRA01 (ODONT)."));
    ModeloRenglonesVenta m(r, ModeloRenglonesVenta::Estilo::Reporte);
    EXPECT_TRUE(m.data(m.index(0, ModeloRenglonesVenta::ColDescripcion))
                    .toString()
                    .endsWith(QStringLiteral("\r\nPor: DRA01 (ODONT).")))
        << m.data(m.index(0, ModeloRenglonesVenta::ColDescripcion)).toString().toStdString();
  }

  CosteoComisionServicio comisiones;
  PrestarServicio<IComisionesServicio>(&comisiones);
  const ResultadoPosteoVenta venta = venderOrden(estacion_, s.AMapa());
  PrestarServicio<IComisionesServicio>(&costeo_);
  ASSERT_TRUE(venta.Guardado) << venta.Motivo.toStdString();
  EXPECT_EQ(filas(QStringLiteral("SELECT idVenta, ComisionGenerada FROM OrdenServiciosDetalleCuotas")),
            QStringList{QStringLiteral("%1|1").arg(venta.Encabezado.idVenta)});
  EXPECT_EQ(filas(QStringLiteral("SELECT idCuota, idPersonal, idRol, CASE WHEN MontoCalculado > 0 THEN 1 ELSE 0 END "
                                 "FROM OrdenServiciosDetallePersonal")),
            QStringList{QStringLiteral("0|DRA01|ODONT|1")});
}

// A sale that bills a saved visit, kept and opened again from its stored
// rows: each line still bills its order line (with its staff for its
// text), the order billed whole is still noted, and realising the sale
// bills and closes it.
TEST_P(FacturarServicio, UnaVentaGuardadaQueFacturaLaOrdenLaSigueFacturandoAlAbrirla) {
  sql(QStringLiteral("INSERT INTO OrdenServiciosDetallePersonal (idOrdenServicioDetalle, idCuota, idPersonal, idRol, "
                     "EsPrimerPersonal) VALUES (%1, 0, 'DRA01', 'ODONT', 1)")
          .arg(detalle_));
  ServicioCuotaSolicitud pedida;
  pedida.Orden.idOrden = idOrden_;
  pedida.Orden.idCliente = QStringLiteral("DEF");
  pedida.TodaLaOrden = true;
  std::optional<SolicitudPosteoVenta> s = cargarVenta(estacion_, pedida.AMapa());
  ASSERT_TRUE(s);
  s->SoloGuardar = true;
  const ResultadoPosteoVenta guardada = posteo(estacion_)->GuardarVenta(*s, nullptr);
  ASSERT_TRUE(guardada.Guardado) << guardada.Motivo.toStdString();
  const qint32 idVenta = guardada.Encabezado.idVenta;
  // Held, the sale is not yet the order's invoice: the order stays open,
  // neither settled nor tied to it.
  EXPECT_EQ(filas(QStringLiteral("SELECT COALESCE(idVenta, 0), Cerrado, PuedeReAbrir FROM OrdenServicios WHERE "
                                 "idOrden = %1")
                      .arg(idOrden_)),
            QStringList{QStringLiteral("0|0|1")});

  EncabezadoVenta encabezado;
  clsRenglonFactura lineas;
  clsRegTS sello;
  CargaVenta carga(estacion_);
  ASSERT_TRUE(carga.CargarVenta(idVenta, encabezado, lineas, sello, false)) << carga.Motivo().toStdString();
  ASSERT_EQ(lineas.Renglones(), 1);
  const InfoCuotaServicio& c = lineas.Linea(1).InfoCuota;
  EXPECT_EQ(c.idOrden, idOrden_);
  EXPECT_EQ(c.idCliente, QStringLiteral("DEF"));
  EXPECT_EQ(c.idCuota, -1);
  EXPECT_EQ(c.Linea.idOrdenServicioDetalle, detalle_);
  EXPECT_EQ(c.Linea.Personal, QStringLiteral("DRA01 (ODONT)."));
  EXPECT_EQ(c.Linea.Cuotas, std::vector<Monto>{Monto(100)});
  ASSERT_EQ(lineas.OrdenesServicioCargadas().size(), 1u);
  EXPECT_EQ(lineas.OrdenesServicioCargadas()[0].idOrden, idOrden_);

  SolicitudPosteoVenta r = *s;
  r.SoloGuardar = false;
  r.EsNueva = false;
  r.Encabezado = encabezado;
  r.Sello = sello;
  r.Lineas.clear();
  for (qint32 i = 1; i <= lineas.Renglones(); ++i) r.Lineas.push_back(lineas.Linea(i));
  r.OrdenesCargadas = lineas.OrdenesServicioCargadas();
  const ResultadoPosteoVenta realizada = posteo(estacion_)->GuardarVenta(r, nullptr);
  ASSERT_TRUE(realizada.Guardado) << realizada.Motivo.toStdString();
  EXPECT_EQ(filas(QStringLiteral("SELECT idVenta, Cerrado FROM OrdenServicios WHERE idOrden = %1").arg(idOrden_)),
            QStringList{QStringLiteral("%1|1").arg(idVenta)});
  EXPECT_EQ(filas(QStringLiteral("SELECT idVenta FROM OrdenServiciosDetalleCuotas")),
            QStringList{QString::number(idVenta)});
  EXPECT_EQ(filas(QStringLiteral("SELECT VentaRealizada FROM Ventas")), QStringList{QStringLiteral("1")});
  EXPECT_EQ(filas(QStringLiteral("SELECT S.idOrden, S.OrdenEntera FROM MovimientoInventario_A_ServicioCuota S INNER "
                                 "JOIN MovimientoInventario_A M ON M.idMovimientoInventario = S.idMovimientoInventario "
                                 "WHERE M.idVenta = %1")
                      .arg(idVenta)),
            QStringList{QStringLiteral("%1|1").arg(idOrden_)});
}

// What a sale that billed the order whole marked on it goes with the sale:
// a held sale (which marked nothing) deleted, then a realised one returned (its lines turned
// round, still naming the order), each leave the order open with no
// schedule end and its staff owed nothing (a row already paid keeps its
// amount); a station that closes schedules by hand keeps the end.
TEST_P(FacturarServicio, LaOrdenSoltadaQuedaSinFinYSinComisionPorCobrar) {
  sql(QStringLiteral("INSERT INTO RolesServicio (idRol, Descripcion, Activo, ModoParticipacion, Monto, DeducirTDC) "
                     "VALUES ('ODONT', 'ODONTOLOGO', 1, 1, 1, 0)"));
  sql(QStringLiteral("INSERT INTO ItemServicios (idItem, ServicioModo, ServicioMonto) VALUES ('SV', 0, 0.4)"));
  for (const char* personal : {"DRA01", "DRA02"})
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetallePersonal (idOrdenServicioDetalle, idCuota, idPersonal, idRol, "
                       "EsPrimerPersonal) VALUES (%1, 0, '%2', 'ODONT', 1)")
            .arg(detalle_)
            .arg(QLatin1String(personal)));
  ServicioCuotaSolicitud pedida;
  pedida.Orden.idOrden = idOrden_;
  pedida.Orden.idCliente = QStringLiteral("DEF");
  pedida.TodaLaOrden = true;
  // Closed, schedule ended, with its end's time.
  const auto orden = [&] {
    return filas(QStringLiteral("SELECT Cerrado, AgendaFin, CASE WHEN AgendaFinFecha IS NULL THEN 0 ELSE 1 END FROM "
                                "OrdenServicios WHERE idOrden = %1")
                     .arg(idOrden_))
        .join(QLatin1Char(' '));
  };
  // Each staff row: mode and commission owed or not; and the estimates.
  const auto personal = [&] {
    return filas(QStringLiteral("SELECT idPersonal, ModoParticipacion, CASE WHEN MontoCalculado > 0 THEN 1 ELSE 0 "
                                "END FROM OrdenServiciosDetallePersonal ORDER BY idPersonal"))
        .join(QLatin1Char(' '));
  };
  const auto estimado = [&] {
    return filas(QStringLiteral("SELECT Est_MontoCalculado FROM OrdenServiciosDetallePersonal ORDER BY idPersonal"));
  };

  std::optional<SolicitudPosteoVenta> enEspera = cargarVenta(estacion_, pedida.AMapa());
  ASSERT_TRUE(enEspera);
  enEspera->SoloGuardar = true;
  const ResultadoPosteoVenta guardada = posteo(estacion_)->GuardarVenta(*enEspera, nullptr);
  ASSERT_TRUE(guardada.Guardado) << guardada.Motivo.toStdString();
  // A held sale leaves the order open and free.
  EXPECT_EQ(orden(), QStringLiteral("0|0|0"));
  EXPECT_EQ(valor(QStringLiteral("SELECT COALESCE(idVenta, 0) FROM OrdenServicios WHERE idOrden = %1").arg(idOrden_))
                .toInt(),
            0);
  const ResultadoPasoVenta borrada = EliminacionVenta(estacion_).EliminarVenta(guardada.Encabezado.idVenta);
  ASSERT_TRUE(borrada.Ok) << borrada.Motivo.toStdString();
  EXPECT_EQ(orden(), QStringLiteral("0|0|0"));

  CosteoComisionServicio comisiones;
  PrestarServicio<IComisionesServicio>(&comisiones);
  const std::optional<SolicitudPosteoVenta> vendida = cargarVenta(estacion_, pedida.AMapa());
  ASSERT_TRUE(vendida);
  const ResultadoPosteoVenta realizada = posteo(estacion_)->GuardarVenta(*vendida, nullptr);
  PrestarServicio<IComisionesServicio>(&costeo_);
  ASSERT_TRUE(realizada.Guardado) << realizada.Motivo.toStdString();
  EXPECT_EQ(orden(), QStringLiteral("1|1|1"));
  // DRA02's share was paid meanwhile.
  sql(QStringLiteral("UPDATE OrdenServiciosDetallePersonal SET idPagoComision = 9, MontoCalculado = 40 WHERE "
                     "idPersonal = 'DRA02'"));
  ASSERT_EQ(personal(), QStringLiteral("DRA01|1|1 DRA02|1|1"));
  const QStringList estimadoAntes = estimado();
  // The full return as the sales window makes it: the sale's own lines
  // turned round, which still name the order and its instalment.
  std::optional<SolicitudPosteoVenta> devolucion = vendida;
  devolucion->Encabezado.idVentaAfectada = realizada.Encabezado.idVenta;
  clsRenglonFactura calculo;
  for (LineaVenta& l : devolucion->Lineas) {
    l.Cant = Monto() - l.Cant;
    calculo.CalcularTotalesRenglon(l);
  }
  devolucion->Encabezado.SubTotal = Monto() - devolucion->Encabezado.SubTotal;
  devolucion->Encabezado.GranTotal = Monto() - devolucion->Encabezado.GranTotal;
  devolucion->Pagos = {};
  LineaFormaDePago reintegro;
  reintegro.idFormaDePago = QStringLiteral("EFECTIVO");
  reintegro.Monto = devolucion->Encabezado.GranTotal;
  devolucion->Pagos.AgregarLinea(reintegro);
  const ResultadoPosteoVenta devuelta = posteo(estacion_)->GuardarVenta(*devolucion, nullptr);
  ASSERT_TRUE(devuelta.Guardado) << devuelta.Motivo.toStdString();
  EXPECT_EQ(orden(), QStringLiteral("0|0|0"));
  EXPECT_EQ(personal(), QStringLiteral("DRA01|-1|0 DRA02|1|1"));
  EXPECT_EQ(estimado(), estimadoAntes);

  PrestarServicio<IComisionesServicio>(&comisiones);
  const ResultadoPosteoVenta otra = venderOrden(estacion_, pedida.AMapa());
  PrestarServicio<IComisionesServicio>(&costeo_);
  ASSERT_TRUE(otra.Guardado) << otra.Motivo.toStdString();
  DesvinculacionServiciosVenta manual(estacion_);
  manual.SetAgendaManual(true);
  ASSERT_TRUE(manual.DesvincularServiciosVenta(otra.Encabezado.idVenta, 0).Ok);
  EXPECT_EQ(orden(), QStringLiteral("0|1|1"));
}

// Each refusal, in the order they are checked: nothing is written (not even
// the invoicing flag), no sale window opens, and the user is told why.
TEST_P(FacturarServicio, LasNegativasNoEscribenNiAbrenLaVenta) {
  const struct {
    const char* caso;
    std::function<void(FacturarServicio&, qint32)> preparar;
    bool nueva, derecho;
    QString texto, titulo;
  } casos[] = {
      {"unsaved order", [](FacturarServicio&, qint32) {}, true, true, QString(), QString()},
      {"an instalment covered by an insurer",
       [](FacturarServicio& t, qint32 d) {
         // The insurers' keys of the clinic, as far as the lines read them.
         for (const QString& s : SentenciasClaveDePrueba(
                  1,
                  QStringLiteral("(SELECT MIN(OrdenServiciosDetalleCuotas) FROM OrdenServiciosDetalleCuotas WHERE "
                                 "idOrdenServicioDetalle = %1)")
                      .arg(d),
                  QStringLiteral("CLAVE-1")))
           t.sql(s);
       },
       false, true, FacturacionServicio::TextoCobertura(), QStringLiteral("Velmora")},
      {"an instalment invoiced by a sale of its own",
       [](FacturarServicio& t, qint32 d) {
         t.sql(QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET idVenta = 9 WHERE idOrdenServicioDetalle = %1")
                   .arg(d));
       },
       false, true, FacturacionServicio::TextoCuotasFacturadas(), QStringLiteral("Servicio con Financiamiento")},
      {"a supply without its final cost", [](FacturarServicio& t, qint32 d) { t.insumo(d, "1", false); }, false,
       true, FacturacionServicio::TextoInsumosSinCosto(), QStringLiteral("Servicio con Insumos sin Costo Definitivo")},
      {"no right", [](FacturarServicio&, qint32) {}, false, false,
       QStringLiteral("No tiene permisos para facturar este servicio"), QStringLiteral("Velmora")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const qint32 o = orden();
    c.preparar(*this, detalle_);
    auto v = ventanaEn(estacion_, o);
    v->nueva = c.nueva;
    v->permisos.Facturar = c.derecho;
    const QStringList antes = huella();
    const qint64 s = sello(o);
    mensajes_.limpiar();
    int abiertas = 0;
    FacturacionServicio f = facturacion(estacion_);
    f.abrirFicha = [&](const ArgumentosAbrirFicha&) { ++abiertas; };
    EXPECT_EQ(f.FacturarServicio(*v, v->renglones), FacturacionServicio::Resultado::Cancelado);
    EXPECT_EQ(abiertas, 0);
    EXPECT_EQ(huella(), antes);
    EXPECT_EQ(sello(o), s);
    if (c.texto.isEmpty()) {
      EXPECT_TRUE(mensajes_.preguntas().empty());
    } else {
      ASSERT_EQ(mensajes_.preguntas().size(), 1u);
      EXPECT_EQ(mensajes_.ultima().texto, c.texto);
      EXPECT_EQ(mensajes_.ultima().titulo, c.titulo);
    }
  }
}

// An order invoiced already is never sold again: an office sale is shown
// for looking only, one made at the till (which the office window cannot
// show) is told with its document's number; nothing is written either way.
TEST_P(FacturarServicio, UnaOrdenYaFacturadaMuestraSuVentaODiceQueSeFacturoEnElPunto) {
  const struct {
    const char* caso;
    bool puntoDeVenta;
    qint32 documento;  // 0: no document row
    bool ficha;
    QString texto;
  } casos[] = {
      {"office sale", false, 41, true, QString()},
      {"till sale with its invoice", true, 123, false,
       QString::fromUtf8("Este servicio ya fue facturado en el punto de venta (documento N° 123).")},
      {"till sale without a document", true, 0, false,
       QStringLiteral("Este servicio ya fue facturado en el punto de venta.")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const qint32 o = orden();
    sql(QStringLiteral("INSERT INTO Ventas (idCliente, idUsuario, idCompania, idSedeCompania, Borrador, "
                       "VentaRealizada, PuntoDeVenta, FechaCreacion) VALUES ('DEF', 'DEF', 'DEF', 'DEF', 0, 1, %1, "
                       "'2026-01-01 10:00:00')")
            .arg(c.puntoDeVenta ? 1 : 0));
    const qint32 idVenta = valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt();
    if (c.documento)
      sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, Fecha) VALUES (%1, 0, %2, "
                         "'2026-01-01 10:00:00')")
              .arg(idVenta)
              .arg(c.documento));
    sql(QStringLiteral("UPDATE OrdenServicios SET idVenta = %1, Cerrado = 1, PuedeReAbrir = 0 WHERE idOrden = %2")
            .arg(idVenta)
            .arg(o));
    sql(QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET idVenta = %1 WHERE idOrdenServicioDetalle = %2")
            .arg(idVenta)
            .arg(detalle_));
    auto v = ventanaEn(estacion_, o);
    const QStringList antes = huella();
    const qint64 s = sello(o);
    mensajes_.limpiar();
    std::vector<ArgumentosAbrirFicha> abiertas;
    FacturacionServicio f = facturacion(estacion_);
    f.abrirFicha = [&](const ArgumentosAbrirFicha& a) { abiertas.push_back(a); };
    EXPECT_EQ(f.FacturarServicio(*v, v->renglones), FacturacionServicio::Resultado::Mostrada);
    EXPECT_EQ(huella(), antes);
    EXPECT_EQ(sello(o), s);
    ASSERT_EQ(abiertas.size(), c.ficha ? 1u : 0u);
    if (c.ficha) {
      EXPECT_EQ(abiertas[0].Clave, QStringLiteral(" %1").arg(idVenta));
      EXPECT_TRUE(mensajes_.preguntas().empty());
    } else {
      ASSERT_EQ(mensajes_.preguntas().size(), 1u);
      EXPECT_EQ(mensajes_.ultima().texto, c.texto);
      EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Velmora"));
    }
  }
}

// A failure at any step, of the invoicing flag, of the sale or of the exit
// of its supplies, leaves the order not invoiced, no sale and no goods
// moved; the same order then invoices whole.
TEST_P(FacturarServicio, UnaFallaEnCualquierPasoDejaOrdenYVentasComoEstaban) {
  const struct {
    const char* caso;
    std::optional<FacturacionServicio::Paso> factura;
    std::optional<Paso> venta;
    const char* mercancia;
  } casos[] = {
      {"invoicing flag: its stamp", FacturacionServicio::Paso::Sello, {}, ""},
      {"invoicing flag: its commit", FacturacionServicio::Paso::Confirmar, {}, ""},
      {"sale: stock", {}, Paso::Inventario, ""},
      {"sale: lines", {}, Paso::Renglones, ""},
      {"sale: related tables", {}, Paso::Relacionadas, ""},
      {"sale: taxes", {}, Paso::Impuestos, ""},
      {"sale: stamp", {}, Paso::Sello, ""},
      {"supplies' exit: its lines", {}, {}, "renglones"},
      {"supplies' exit: its stock", {}, {}, "existencia"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const qint32 o = orden();
    auto v = ventanaEn(estacion_, o);
    const QStringList antes = huella();
    const qint64 s = sello(o);
    FacturacionServicio f = facturacion(estacion_);
    if (c.factura) f.fallar = [&](FacturacionServicio::Paso p) { return p != *c.factura; };
    ResultadoPosteoVenta r;
    bool abierta = false;
    f.abrirFicha = [&](const ArgumentosAbrirFicha& a) {
      abierta = true;
      auto p = posteo(estacion_);
      if (c.venta) p->AlPaso = [&](Paso x) { return x != *c.venta; };
      fallarMercancia_ = QString::fromLatin1(c.mercancia);
      r = venderOrden(estacion_, a.InfoAdic03, p.get());
      fallarMercancia_.clear();
    };
    mensajes_.limpiar();
    EXPECT_NE(f.FacturarServicio(*v, v->renglones), FacturacionServicio::Resultado::Hecho);
    EXPECT_FALSE(r.Guardado);
    EXPECT_EQ(abierta, !c.factura);
    EXPECT_EQ(huella(), antes);
    // Only the invoicing flag, once stored, moved the stamp.
    EXPECT_EQ(sello(o), c.factura ? s : s + 1);
    EXPECT_EQ(v->DatosServicio().Sello.Sello().toLongLong(), sello(o));
    if (c.factura) {
      ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    }

    // Tried again, it invoices whole.
    f.fallar = nullptr;
    f.abrirFicha = [&](const ArgumentosAbrirFicha& a) { r = venderOrden(estacion_, a.InfoAdic03); };
    EXPECT_EQ(f.FacturarServicio(*v, v->renglones), FacturacionServicio::Resultado::Hecho);
    ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
    EXPECT_EQ(cuantos(QStringLiteral("OrdenServicios WHERE idOrden = %1 AND idVenta = %2 AND Cerrado = 1")
                          .arg(o)
                          .arg(r.Encabezado.idVenta)),
              1);
    EXPECT_EQ(cuantos(QStringLiteral("OrdenServiciosDetalleInsumos I INNER JOIN OrdenServiciosDetalle D ON "
                                     "D.idOrdenServicioDetalle = I.idOrdenServicioDetalle WHERE D.idOrden = %1 AND "
                                     "I.idSalida IS NULL")
                          .arg(o)),
              0);
  }
}

// A supply that already left the stock (an order whose exit was posted
// before) is not issued again: the sale issues only the others.
TEST_P(FacturarServicio, SoloSaleLoQueNoTieneSalida) {
  insumo(detalle_, "1", true);
  sql(QStringLiteral("INSERT INTO EgresoMercancia (Documento, FechaCreacion) VALUES ('ANTERIOR', '2026-05-01')"));
  const qint32 anterior = valor(QStringLiteral("SELECT MAX(idEgreso) FROM EgresoMercancia")).toInt();
  const qint32 primero = valor(QStringLiteral("SELECT MIN(id) FROM OrdenServiciosDetalleInsumos")).toInt();
  sql(QStringLiteral("UPDATE OrdenServiciosDetalleInsumos SET idSalida = %1 WHERE id = %2").arg(anterior).arg(primero));
  const double x = stock("X");
  auto v = ventanaEn(estacion_);
  FacturacionServicio f = facturacion(estacion_);
  ResultadoPosteoVenta r;
  f.abrirFicha = [&](const ArgumentosAbrirFicha& a) { r = venderOrden(estacion_, a.InfoAdic03); };
  EXPECT_EQ(f.FacturarServicio(*v, v->renglones), FacturacionServicio::Resultado::Hecho);
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  // The first keeps its old exit, the second has the sale's.
  EXPECT_EQ(filas(QStringLiteral("SELECT E.Documento FROM OrdenServiciosDetalleInsumos I INNER JOIN EgresoMercancia E "
                                 "ON E.idEgreso = I.idSalida ORDER BY I.id")),
            (QStringList{QStringLiteral("ANTERIOR"), QStringLiteral("SRV%1").arg(idOrden_)}));
  EXPECT_EQ(stock("X"), x - 1);
}

// Two stations invoice one order at once: whichever way they interleave,
// one sale invoices it, the other is refused and writes nothing.
TEST_P(FacturarServicio, DosEstacionesFacturanLaMismaOrdenYSoloHayUnaVenta) {
  QSqlDatabase q;
  QString nombre;
  ASSERT_TRUE(conectar(q, nombre));
  clsDB otra;
  otra.Conexion(q);
  enum class Orden { UnaTrasOtra, OtraVendeConEstaAbierta, OtraVendeAntesDeAbrirEsta };
  for (const Orden caso : {Orden::UnaTrasOtra, Orden::OtraVendeConEstaAbierta, Orden::OtraVendeAntesDeAbrirEsta}) {
    SCOPED_TRACE(static_cast<int>(caso));
    const qint32 o = orden();
    const int ventas = cuantos(QStringLiteral("Ventas"));
    auto a = ventanaEn(estacion_, o);
    auto b = ventanaEn(otra, o);
    ResultadoPosteoVenta ra, rb;
    int abiertasB = 0;
    FacturacionServicio fb = facturacion(otra);
    fb.abrirFicha = [&](const ArgumentosAbrirFicha& x) {
      ++abiertasB;
      if (!x.InfoAdic03.isValid()) return;  // the invoice shown
      rb = venderOrden(otra, x.InfoAdic03);
    };
    FacturacionServicio fa = facturacion(estacion_);
    fa.abrirFicha = [&](const ArgumentosAbrirFicha& x) {
      if (caso == Orden::OtraVendeAntesDeAbrirEsta) fb.FacturarServicio(*b, b->renglones);
      // This sale window loads the order when it opens...
      std::optional<SolicitudPosteoVenta> v = cargarVenta(estacion_, x.InfoAdic03);
      // ...and the other station sells it while this one is open.
      if (caso == Orden::OtraVendeConEstaAbierta) fb.FacturarServicio(*b, b->renglones);
      if (v) ra = posteo(estacion_)->GuardarVenta(*v, nullptr);
    };
    fa.FacturarServicio(*a, a->renglones);
    if (caso == Orden::UnaTrasOtra) {
      // The other finds it invoiced and only shows the sale.
      EXPECT_EQ(fb.FacturarServicio(*b, b->renglones), FacturacionServicio::Resultado::Mostrada);
    }
    EXPECT_EQ(abiertasB, 1);
    EXPECT_NE(ra.Guardado, rb.Guardado) << ra.Motivo.toStdString() << " / " << rb.Motivo.toStdString();
    EXPECT_EQ(ra.Guardado, caso == Orden::UnaTrasOtra);
    const qint32 ganadora = ra.Guardado ? ra.Encabezado.idVenta : rb.Encabezado.idVenta;
    EXPECT_EQ(filas(QStringLiteral("SELECT idVenta, Cerrado FROM OrdenServicios WHERE idOrden = %1").arg(o)),
              QStringList{QStringLiteral("%1|1").arg(ganadora)});
    EXPECT_EQ(cuantos(QStringLiteral("Ventas")), ventas + 1);
    EXPECT_EQ(cuantos(QStringLiteral("EgresoMercancia E WHERE E.Documento = 'SRV%1'").arg(o)), 1);
    // Both windows end showing the order invoiced by the one sale.
    EXPECT_EQ(a->DatosServicio().idVenta, ganadora);
    EXPECT_EQ(b->DatosServicio().idVenta, ganadora);
  }
  otra.Conexion(QSqlDatabase());
  QSqlDatabase::database(nombre, false).close();
  QSqlDatabase::removeDatabase(nombre);
}

// A station killed (kill -9) at any step of the sale that invoices the
// order, the exit of its supplies included, leaves the order with its sale
// and exit or with none of them; a live station then invoices it.
TEST_P(FacturarServicio, UnaEstacionMuertaAMitadDeLaVentaDejaLaOrdenEnteraONada) {
  const struct {
    Paso venta;
    const char* mercancia;  // a step of the goods exit instead
  } casos[] = {{Paso::Inventario, ""}, {Paso::Renglones, ""}, {Paso::Relacionadas, ""}, {Paso::Relacionadas, "renglones"},
               {Paso::Relacionadas, "existencia"}, {Paso::Impuestos, ""}, {Paso::Sello, ""}, {Paso::Confirmado, ""}};
  for (const auto& c : casos) {
    const bool enMercancia = *c.mercancia != 0;
    SCOPED_TRACE(enMercancia ? std::string("goods exit: ") + c.mercancia
                             : PosteoVenta::NombrePaso(c.venta).toStdString());
    const qint32 o = orden();
    auto v = ventanaEn(estacion_, o);
    const QVariant info = FacturacionServicio::SolicitudVenta({v->DatosServicio(), true, 0, 0});
    const QStringList antes = huella();
    ASSERT_TRUE(muertaEnElPaso(c.venta, c.mercancia,
                               [&](clsDB& db, PosteoVenta& p) { venderOrden(db, info, &p); }));
    const bool vendida = !enMercancia && c.venta == Paso::Confirmado;
    if (!vendida) {
      EXPECT_EQ(huella(), antes);
    }
    EXPECT_EQ(cuantos(QStringLiteral("OrdenServicios O INNER JOIN Ventas V ON V.idVenta = O.idVenta WHERE O.idOrden = "
                                     "%1 AND O.Cerrado = 1 AND V.VentaRealizada = 1")
                          .arg(o)),
              vendida ? 1 : 0);
    EXPECT_EQ(cuantos(QStringLiteral("EgresoMercancia WHERE Documento = 'SRV%1'").arg(o)), vendida ? 1 : 0);
    EXPECT_EQ(cuantos(QStringLiteral("OrdenServiciosDetalleInsumos I INNER JOIN OrdenServiciosDetalle D ON "
                                     "D.idOrdenServicioDetalle = I.idOrdenServicioDetalle WHERE D.idOrden = %1 AND "
                                     "I.idSalida IS NOT NULL")
                          .arg(o)),
              vendida ? 1 : 0);
    if (vendida) continue;
    ResultadoPosteoVenta r;
    FacturacionServicio f = facturacion(estacion_);
    f.abrirFicha = [&](const ArgumentosAbrirFicha& a) { r = venderOrden(estacion_, a.InfoAdic03); };
    EXPECT_EQ(f.FacturarServicio(*v, v->renglones), FacturacionServicio::Resultado::Hecho);
    EXPECT_TRUE(r.Guardado) << r.Motivo.toStdString();
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(FacturarServicio);
