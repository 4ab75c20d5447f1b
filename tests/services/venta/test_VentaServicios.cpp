// A sale whose service lines become service orders, on each engine: one
// order per patient with its lines, the supplies of each order on one
// goods exit of its own ("SRV" and the order's number), the orders stamped
// with the sale; all of it or nothing when any step fails; a supply still
// to be costed stops the sale and says why; an item exchange moves stock
// once; the price a sale line gives its service line.
#include <gtest/gtest.h>

#include "ImpuestosDelPais.h"
#include "PruebaVentaServicios.h"
#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "almacen/CargaRenglones.h"
#include "lineas/clsRenglonFactura.h"
#include "precios/IUbicadorPrecio.h"
#include "precios/PrecioRenglonVenta.h"
#include "precios/PriceQuery.h"
#include "precios/ServiciosPrecioRenglonServicio.h"
#include "ordenes/RegistroFacturacionServicio.h"
#include "RegistroServicios.h"
#include "renglones/IEditorLineaServicio.h"
#include "renglones/RegistroRenglonesServicio.h"
#include "servicios/IOrdenesServicio.h"

namespace {

using Paso = PosteoVenta::Paso;
using PasoVenta = clsRenglonServicio::PasoVenta;

class VentaServicios : public PruebaVentaServicios {};

TEST_P(VentaServicios, DosPacientesDanDosOrdenesConSuSalidaYSelladasConLaVenta) {
  auto s = dosPacientes(estacion_);
  const double x = stock("X");
  const ResultadoPosteoVenta r = posteo(estacion_)->GuardarVenta(ventaCon(s), nullptr);
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  const qint32 v = r.Encabezado.idVenta;

  const auto& h = s->Coleccion().EncabezadosServicio();
  ASSERT_EQ(h.size(), 2u);
  const qint32 o1 = h[0].idOrden, o2 = h[1].idOrden;
  ASSERT_GT(o1, 0);
  ASSERT_GT(o2, o1);
  EXPECT_EQ(filas(QStringLiteral("SELECT idOrden, idCliente, idPaciente, idVenta, DesdeVenta, Cerrado, PuedeReAbrir, "
                                 "Valido, Descripcion FROM OrdenServicios ORDER BY idOrden")),
            (QStringList{QStringLiteral("%1|DEF|P1|%2|1|1|0|1|VENTA").arg(o1).arg(v),
                         QStringLiteral("%1|DEF|p2|%2|1|1|0|1|VENTA").arg(o2).arg(v)}));
  EXPECT_EQ(filas(QStringLiteral("SELECT idOrden, COUNT(*) FROM OrdenServiciosDetalle GROUP BY idOrden ORDER BY idOrden")),
            (QStringList{QStringLiteral("%1|1").arg(o1), QStringLiteral("%1|2").arg(o2)}));
  // Each supply (the one kept out of stock too) carries the exit of its
  // own order; only the stocked ones are on it.
  EXPECT_EQ(filas(QStringLiteral("SELECT D.idOrden, I.idItem, E.Documento FROM OrdenServiciosDetalleInsumos I "
                                 "INNER JOIN OrdenServiciosDetalle D ON D.idOrdenServicioDetalle = "
                                 "I.idOrdenServicioDetalle INNER JOIN EgresoMercancia E ON E.idEgreso = I.idSalida "
                                 "ORDER BY I.id")),
            (QStringList{QStringLiteral("%1|X|SRV%1").arg(o1), QStringLiteral("%1|N|SRV%1").arg(o1),
                         QStringLiteral("%1|X|SRV%1").arg(o2)}));
  EXPECT_EQ(cuantos(QStringLiteral("EgresoMercancia")), 2);
  EXPECT_EQ(stock("X"), x - 3);

  // Memory took what was committed: keys, orders and exits.
  for (const typeLineaServicio& l : lineas(s->Coleccion())) {
    EXPECT_GT(l.idOrdenServicioDetalle, 0);
    EXPECT_EQ(l.idOrden, l.idPaciente == QLatin1String("P1") ? o1 : o2);
    for (const typeInsumoServicio& i : l.Insumos) EXPECT_GT(i.idSalida, 0);
  }
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

// A failure at any step, of the sale, of its orders or of their goods
// exits, leaves the database and the service lines as they were; the same
// sale then posts whole.
TEST_P(VentaServicios, UnaFallaEnCualquierPasoNoDejaNiVentaNiOrdenes) {
  const struct {
    const char* caso;
    std::optional<Paso> venta;
    std::optional<PasoVenta> servicios;
    std::optional<clsRenglonServicio::Paso> renglones;
    const char* mercancia;
    int vez;  // which call of the step fails
  } casos[] = {
      {"sale: stock", Paso::Inventario, {}, {}, "", 1},
      {"sale: services", Paso::Servicios, {}, {}, "", 1},
      {"sale: lines", Paso::Renglones, {}, {}, "", 1},
      {"sale: related tables", Paso::Relacionadas, {}, {}, "", 1},
      {"sale: taxes", Paso::Impuestos, {}, {}, "", 1},
      {"sale: stamp", Paso::Sello, {}, {}, "", 1},
      {"first order", {}, PasoVenta::Orden, {}, "", 1},
      {"second order", {}, PasoVenta::Orden, {}, "", 2},
      {"a line's row", {}, {}, clsRenglonServicio::Paso::Renglon, "", 3},
      {"a line's supplies", {}, {}, clsRenglonServicio::Paso::Insumos, "", 2},
      {"second order's exit", {}, PasoVenta::Salida, {}, "", 2},
      {"supplies marked with their exit", {}, PasoVenta::NumeroSalida, {}, "", 1},
      {"orders stamped with the sale", {}, PasoVenta::Marca, {}, "", 2},
      {"goods exit: its lines", {}, {}, {}, "renglones", 1},
      {"goods exit: its stock", {}, {}, {}, "existencia", 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    auto s = dosPacientes(estacion_);
    clsRenglonServicio& col = s->Coleccion();
    const std::vector<typeLineaServicio> antes = lineas(col);
    const QString fotoAntes = todoConOrdenes();
    int veces = 0;
    auto p = posteo(estacion_);
    if (c.venta) p->AlPaso = [&](Paso x) { return x != *c.venta || ++veces != c.vez; };
    if (c.servicios) col.fallarVenta = [&](PasoVenta x) { return x != *c.servicios || ++veces != c.vez; };
    if (c.renglones) col.fallar = [&](clsRenglonServicio::Paso x) { return x != *c.renglones || ++veces != c.vez; };
    fallarMercancia_ = QString::fromLatin1(c.mercancia);
    const ResultadoPosteoVenta r = p->GuardarVenta(ventaCon(s), nullptr);
    fallarMercancia_.clear();
    EXPECT_FALSE(r.Guardado);
    EXPECT_FALSE(r.Motivo.isEmpty());
    EXPECT_EQ(todoConOrdenes(), fotoAntes);
    EXPECT_EQ(lineas(col), antes);
    for (const DatosOrdenServicio& h : col.EncabezadosServicio()) EXPECT_EQ(h.idOrden, 0);

    // Tried again as it was, it posts whole.
    p->AlPaso = nullptr;
    col.fallarVenta = nullptr;
    col.fallar = nullptr;
    const qint32 ordenes = cuantos(QStringLiteral("OrdenServicios"));
    const ResultadoPosteoVenta otra = p->GuardarVenta(ventaCon(s), nullptr);
    ASSERT_TRUE(otra.Guardado) << otra.Motivo.toStdString();
    EXPECT_EQ(cuantos(QStringLiteral("OrdenServicios")), ordenes + 2);
    EXPECT_EQ(cuantos(QStringLiteral("OrdenServicios WHERE idVenta = %1").arg(otra.Encabezado.idVenta)), 2);
  }
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

// A supply of a stocked item without its final cost stops the sale with
// the reason; one of an item kept out of stock does not.
TEST_P(VentaServicios, UnInsumoSinCostoFinalDetieneLaVentaDiciendoPorQue) {
  const struct {
    const char* item;
    bool guardada;
  } casos[] = {{"X", false}, {"N", true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.item);
    auto s = servicios(estacion_, {servicio("P1", {insumo("Y", "1", "2"), insumo(c.item, "1", "0", false)})});
    const QString antes = todoConOrdenes();
    const ResultadoPosteoVenta r = posteo(estacion_)->GuardarVenta(ventaCon(s), nullptr);
    EXPECT_EQ(r.Guardado, c.guardada) << r.Motivo.toStdString();
    if (!c.guardada) {
      EXPECT_TRUE(r.Motivo.contains(QStringLiteral("El insumo X del servicio SV no tiene su costo final")))
          << r.Motivo.toStdString();
      EXPECT_EQ(todoConOrdenes(), antes);
    }
  }
}

// An exchange takes one item in and hands the other out once, on an entry
// and an exit of its order that the order remembers; asked again, it
// moves nothing. Supplies already issued are not issued again either.
TEST_P(VentaServicios, UnCambioDeArticulosMueveElInventarioUnaSolaVez) {
  typeLineaServicio l = servicio("P1", {insumo("Y", "1", "2")});
  l.CambioItems.CambioItemEntra = QStringLiteral("A");
  l.CambioItems.CambioUnidadEntra = QStringLiteral("UND");
  l.CambioItems.CambioItemSale = QStringLiteral("X");
  l.CambioItems.CambioUnidadSale = QStringLiteral("UND");
  auto s = servicios(estacion_, {l});
  const double a = stock("A"), x = stock("X");
  sql(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad) SELECT 'DEF', 'X', 'UND' FROM Items WHERE "
                     "idItem = 'X' AND NOT EXISTS (SELECT 1 FROM ItemsUnidadesInv WHERE Inv = 'DEF' AND idItem = 'X' "
                     "AND idUnidad = 'UND')"));
  sql(QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, CostoActual) VALUES "
                     "('DEF', 'X', 'UND', 'DEF', 25.5)"));
  // The company's inventory, where the item's cost is read.
  struct CompaniaCambio : ServiciosCompania {
    typeDatosCompania DatosCompania() const override {
      typeDatosCompania d;
      d.Inv = QStringLiteral("DEF");
      return d;
    }
  };
  RegistroServicios::Instalar<ServiciosCompania>(std::make_shared<CompaniaCambio>());
  const std::shared_ptr<void> retirar(nullptr, [](void*) { RegistroServicios::Retirar<ServiciosCompania>(); });
  const ResultadoPosteoVenta r = posteo(estacion_)->GuardarVenta(ventaCon(s), nullptr);
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  const qint32 o = s->Coleccion().PrimerEncabezadoServicio().idOrden;
  ASSERT_GT(o, 0);
  const QString srv = QStringLiteral("SRV%1").arg(o);
  EXPECT_EQ(filas(QStringLiteral("SELECT Documento FROM IngresoMercancia")), QStringList{srv});
  EXPECT_EQ(filas(QStringLiteral("SELECT Documento FROM EgresoMercancia")), (QStringList{srv, srv}));
  EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM OrdenServicios O WHERE O.CambioidEntrada = (SELECT "
                                 "MAX(idIngreso) FROM IngresoMercancia) AND O.CambioidSalida = (SELECT MAX(idEgreso) "
                                 "FROM EgresoMercancia)")),
            QStringList{QStringLiteral("1")});
  // The sale took 2 A and the exchange gave one back; X went out once.
  EXPECT_EQ(stock("A"), a - 1);
  EXPECT_EQ(stock("X"), x - 1);
  // X leaves at its cost, so the stock's value loses what left with it;
  // what the customer brought in enters at no value.
  EXPECT_EQ(clsRecordset::MontoDe(valor(QStringLiteral("SELECT M.CostoTotalNeto FROM MovimientoInventario_A M INNER "
                                                     "JOIN EgresoMercancia E ON E.idEgreso = M.idEgreso WHERE "
                                                     "M.idItem = 'X' AND E.Documento = '") +
                                      srv + u'\'')),
            *Monto::leerInvariante(QStringLiteral("-25.5")));
  EXPECT_EQ(clsRecordset::MontoDe(valor(QStringLiteral("SELECT M.CostoTotalNeto FROM MovimientoInventario_A M INNER "
                                                     "JOIN IngresoMercancia E ON E.idIngreso = M.idIngreso WHERE "
                                                     "E.Documento = '") +
                                      srv + u'\'')),
            Monto());
  const QString despues = todoConOrdenes();
  EXPECT_TRUE(s->Coleccion().EntradaSalidaItemsCambio(true)) << s->Coleccion().Motivo().toStdString();
  EXPECT_TRUE(s->Coleccion().SalidaInsumos(true)) << s->Coleccion().Motivo().toStdString();
  EXPECT_EQ(todoConOrdenes(), despues);
}

// Lines without a patient: one order, for nobody, or for the patient whose
// history the workstation demands (then every line serves that patient).
TEST_P(VentaServicios, LineasSinPacienteDanUnaOrden) {
  const struct {
    bool historia;
    const char* paciente;
  } casos[] = {{false, ""}, {true, "PAC-1"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.historia);
    entorno_->capHistoria = c.historia;
    auto s = servicios(estacion_, {servicio(""), servicio("")});
    ASSERT_TRUE(s->Coleccion().PrepararValidacionServicioSalidaDesdeVenta()) << s->Coleccion().Motivo().toStdString();
    ASSERT_EQ(s->Coleccion().EncabezadosServicio().size(), 1u);
    EXPECT_EQ(s->Coleccion().PrimerEncabezadoServicio().idPaciente, QString::fromLatin1(c.paciente));
    for (const typeLineaServicio& l : lineas(s->Coleccion())) EXPECT_EQ(l.idPaciente, QString::fromLatin1(c.paciente));
    const qint32 antes = cuantos(QStringLiteral("OrdenServicios"));
    const ResultadoPosteoVenta r = posteo(estacion_)->GuardarVenta(ventaCon(s), nullptr);
    ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
    EXPECT_EQ(cuantos(QStringLiteral("OrdenServicios")), antes + 1);
  }
}

// The price a sale line gives its service line: the plan becomes one
// initial payment of the new amount, tax on top unless exempt, due in 30
// days; the line's total follows, and so does what the sale stores.
TEST_P(VentaServicios, ElPrecioDeLaVentaDejaUnaSolaCuotaConImpuesto) {
  const struct {
    bool exento;
    const char* conImpuesto;
  } casos[] = {{false, "162.4"}, {true, "140"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.exento);
    typeLineaServicio l = servicio("P1");
    l.Exento = c.exento;
    l.Financiamiento.MontoInicial = Monto(50);
    l.Financiamiento.Cuotas.resize(3);
    l.Financiamiento.Cuotas[1].MontoCuota = Monto(25);
    auto s = servicios(estacion_, {l});
    clsRenglonServicio& col = s->Coleccion();
    EXPECT_FALSE(col.CambiarPrecioDesdeRenglonVentas(2, Monto(80), Monto(10), Monto(2)));
    ASSERT_TRUE(col.CambiarPrecioDesdeRenglonVentas(1, Monto(80), Monto(10), Monto(2)));
    const Monto esperado = *Monto::leerInvariante(QString::fromLatin1(c.conImpuesto));
    const typeLineaServicio x = col.DevolverLineaServicioT(1);
    EXPECT_EQ(x.PrecioUnitario, Monto(80));
    EXPECT_EQ(x.DescuentoUnitario, Monto(10));
    ASSERT_EQ(x.Financiamiento.NumeroCuotas(), 0);
    const typeCuotaServicio& k = x.Financiamiento.Cuotas[0];
    EXPECT_EQ(k.MontoCuota, Monto(140));
    EXPECT_EQ(k.MontoCuotaMasImpuesto, esperado);
    EXPECT_EQ(x.Financiamiento.MontoInicial, esperado);
    EXPECT_EQ(x.CAL_Importe, esperado);
    EXPECT_EQ(k.FechaVencimiento, entorno_->FechaHoraServidor().addDays(30));

    // Edited through the sale line (taxed as its service line), the same
    // happens.
    LineaVenta v = linea("SV", "2");
    v.Exento = c.exento;
    v.PrecioUnitario = Monto(80);
    v.DescuentoUnitario = Monto(20);
    s->Editar(1, v);
    EXPECT_EQ(col.DevolverLineaServicioT(1).Financiamiento.Cuotas[0].MontoCuota, Monto(120));
    ASSERT_TRUE(col.CambiarPrecioDesdeRenglonVentas(1, Monto(80), Monto(10), Monto(2)));

    const ResultadoPosteoVenta r = posteo(estacion_)->GuardarVenta(ventaCon(s), nullptr);
    ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
    const qint32 d = col.DevolverLineaServicioT(1).idOrdenServicioDetalle;
    const QString cuotas =
        QStringLiteral("OrdenServiciosDetalleCuotas WHERE idOrdenServicioDetalle = %1 AND idCuota = 0").arg(d);
    EXPECT_EQ(cuantos(QStringLiteral("OrdenServiciosDetalleCuotas WHERE idOrdenServicioDetalle = %1").arg(d)), 1);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT MontoCuota FROM ") + cuotas).toDouble(), 140);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT MontoCuotaMasImpuesto FROM ") + cuotas).toDouble(),
                     QString::fromLatin1(c.conImpuesto).toDouble());
  }
}

// An attempt rolled back without the lines being told (a posting the
// server undid runs again at once) leaves nothing the next attempt builds
// on: the orders, keys and exits adopted are those committed.
TEST_P(VentaServicios, UnIntentoDeshechoNoDejaNadaAlSiguiente) {
  auto s = dosPacientes(estacion_);
  clsRenglonServicio& col = s->Coleccion();
  ASSERT_TRUE(col.PrepararValidacionServicioSalidaDesdeVenta());
  for (bool confirmar : {false, true}) {
    ASSERT_TRUE(estacion_.vBeginTrans());
    ASSERT_TRUE(col.ValidarServicios(false, true)) << col.Motivo().toStdString();
    if (!confirmar) estacion_.vRollBackTrans();
  }
  ASSERT_TRUE(estacion_.vCommitTrans(false));
  col.ServiciosConfirmados();
  EXPECT_EQ(cuantos(QStringLiteral("OrdenServicios")), 2);
  for (const typeLineaServicio& l : lineas(col)) {
    EXPECT_EQ(cuantos(QStringLiteral("OrdenServiciosDetalle WHERE idOrdenServicioDetalle = %1 AND idOrden = %2")
                          .arg(l.idOrdenServicioDetalle)
                          .arg(l.idOrden)),
              1);
    for (const typeInsumoServicio& i : l.Insumos)
      EXPECT_EQ(cuantos(QStringLiteral("OrdenServiciosDetalleInsumos I WHERE I.id = %1 AND I.idSalida = %2 AND EXISTS "
                                       "(SELECT 1 FROM EgresoMercancia E WHERE E.idEgreso = I.idSalida)")
                            .arg(i.id)
                            .arg(i.idSalida)),
                1);
  }
  for (const DatosOrdenServicio& h : col.EncabezadosServicio())
    EXPECT_EQ(cuantos(QStringLiteral("OrdenServicios WHERE idOrden = %1").arg(h.idOrden)), 1);
}

// Marking the orders of a sale never takes one another sale stamped.
// The orders are the sale's customer's, whatever the lines were entered
// for before; the lines of the same customer keep their patients.
TEST_P(VentaServicios, LasOrdenesSonDelClienteDeLaVenta) {
  for (const QString antes : {QString(), QStringLiteral("OTRO"), QStringLiteral("DEF")}) {
    SCOPED_TRACE(antes.toStdString());
    sql(QStringLiteral("DELETE FROM OrdenServiciosDetalle"));
    sql(QStringLiteral("DELETE FROM OrdenServicios"));
    auto s = std::make_shared<ServiciosVentaRenglones>(estacion_, entorno_);
    s->Coleccion().idClientePrecargar(antes);
    ASSERT_GT(s->Coleccion().AgregarT(servicio("P1")), 0);
    const ResultadoPosteoVenta r = posteo(estacion_)->GuardarVenta(ventaCon(s), nullptr);
    ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
    const QString paciente = antes == QStringLiteral("DEF") ? QStringLiteral("P1") : QStringLiteral("NULL");
    EXPECT_EQ(filas(QStringLiteral("SELECT idCliente, idPaciente FROM OrdenServicios")),
              QStringList{QStringLiteral("DEF|") + paciente});
  }
}

TEST_P(VentaServicios, LaMarcaNoQuitaLaVentaDeOtraOrden) {
  auto s = servicios(estacion_, {servicio("P1")});
  clsRenglonServicio& col = s->Coleccion();
  ASSERT_TRUE(col.PrepararValidacionServicioSalidaDesdeVenta());
  ASSERT_TRUE(col.ValidarServicios(true, true)) << col.Motivo().toStdString();
  const qint32 o = col.PrimerEncabezadoServicio().idOrden;
  ASSERT_GT(o, 0);
  sql(QStringLiteral("UPDATE OrdenServicios SET idVenta = 901 WHERE idOrden = %1").arg(o));
  ASSERT_TRUE(estacion_.vBeginTrans());
  // The sale that finds its order taken is not saved without it.
  EXPECT_FALSE(col.MarcarVentaServiciosSalida(estacion_, 902));
  EXPECT_EQ(col.Motivo(), QStringLiteral("La orden de servicio %1 ya está facturada por otra venta.").arg(o));
  estacion_.vRollBackTrans();
  EXPECT_EQ(valor(QStringLiteral("SELECT idVenta FROM OrdenServicios WHERE idOrden = %1").arg(o)).toInt(), 901);
  EXPECT_EQ(DatosOrdenServicio{}.idOrden, clsRenglonServicio(estacion_).PrimerEncabezadoServicio().idOrden);
  EXPECT_EQ(col.DescripcionRenglonVenta(0), QString());
}

// The order window validates its one order (lines without a patient take
// the order's), without issuing; its invoicing issues the supplies later,
// once, on an exit of that order.
TEST_P(VentaServicios, LaVentanaDeOrdenValidaSuOrdenYLuegoDaSalida) {
  auto s = servicios(estacion_, {servicio("", {insumo("X", "2", "3")}), servicio("PX")});
  clsRenglonServicio& col = s->Coleccion();
  DatosOrdenServicio h;
  h.idCliente = QStringLiteral("DEF");
  h.idPaciente = QStringLiteral("PX");
  h.Descripcion = QStringLiteral("Reparación");
  ASSERT_TRUE(col.PrepararValidacionServicioFichaServicios(h));
  for (const typeLineaServicio& l : lineas(col)) EXPECT_EQ(l.idPaciente, QStringLiteral("PX"));
  const double x = stock("X");
  ASSERT_TRUE(col.ValidarServicios(true, false)) << col.Motivo().toStdString();
  const qint32 o = col.PrimerEncabezadoServicio().idOrden;
  ASSERT_GT(o, 0);
  EXPECT_EQ(col.PrimerRenglonServicio(), 1);
  EXPECT_EQ(cuantos(QStringLiteral("OrdenServiciosDetalle WHERE idOrden = %1").arg(o)), 2);
  EXPECT_EQ(cuantos(QStringLiteral("EgresoMercancia")), 0);
  for (int vez = 0; vez < 2; ++vez) {
    ASSERT_TRUE(col.SalidaInsumos(true)) << col.Motivo().toStdString();
    EXPECT_EQ(filas(QStringLiteral("SELECT Documento FROM EgresoMercancia")), QStringList{QStringLiteral("SRV%1").arg(o)});
    EXPECT_EQ(stock("X"), x - 2);
  }
  EXPECT_GT(col.DevolverLineaServicioT(1).Insumos[0].idSalida, 0);
}

// The text a sale line shows under its own for its service line: the
// person served (the line's, else the sale's preset patient) and the staff
// with their roles, each on a line of its own.
TEST_P(VentaServicios, ElTextoDelServicioEnLaVenta) {
  const struct {
    const char* paciente;
    const char* preset;
    QStringList servidores;
    QStringList roles;
    const char* texto;
  } casos[] = {
      {"P1", "", {"TEC1", "TEC2"}, {"ODONT", "AYUD"}, "\r\nPaciente: P1\r\nPor: TEC1 (ODONT), TEC2 (AYUD)."},
      {"", "", {"TEC1"}, {"ODONT"}, "\r\nPor: TEC1 (ODONT)."},
      {"P2", "", {}, {}, "\r\nPaciente: P2"},
      {"", "LUIS", {"DRA01"}, {"ODONT"}, "\r\nPaciente: LUIS\r\nPor: DRA01 (ODONT)."},
      {"P3", "LUIS", {}, {}, "\r\nPaciente: P3"},
  };
  for (const bool enEspera : {false, true})
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.texto) + (enEspera ? " kept" : " posted"));
    typeLineaServicio l = servicio(c.paciente);
    l.Servidores = c.servidores;
    l.Roles = c.roles;
    auto s = servicios(estacion_, {});
    s->PacienteVenta(QString::fromLatin1(c.preset));
    ASSERT_GT(s->Coleccion().AgregarT(l), 0);
    EXPECT_EQ(s->DescripcionRenglonVenta(1), QString::fromUtf8(c.texto));
    EXPECT_EQ(s->DescripcionRenglonVenta(2), QString());
  }
}

// The sale's patient (a visit billed at the till) is the one its lines that
// name none serve: his order takes them, and the sale remembers him; a line
// of another patient keeps its own order. Another customer forgets him.
TEST_P(VentaServicios, ElPacienteDeLaVentaQuedaEnSuOrdenYEnLaVenta) {
  auto s = servicios(estacion_, {servicio(""), servicio("P2")});
  s->PacienteVenta(QStringLiteral("LUIS"));
  EXPECT_EQ(s->DescripcionRenglonVenta(1), QStringLiteral("\r\nPaciente: LUIS"));
  SolicitudPosteoVenta v = ventaCon(s);
  v.Encabezado.PacientePredeterminado = QStringLiteral("LUIS");
  const ResultadoPosteoVenta r = posteo(estacion_)->GuardarVenta(v, nullptr);
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  EXPECT_EQ(filas(QStringLiteral("SELECT PacientePredeterminado FROM Ventas WHERE idVenta = %1").arg(r.Encabezado.idVenta)),
            QStringList{QStringLiteral("LUIS")});
  EXPECT_EQ(filas(QStringLiteral("SELECT O.idPaciente, COUNT(*) FROM OrdenServicios O INNER JOIN OrdenServiciosDetalle "
                                 "D ON D.idOrden = O.idOrden GROUP BY O.idPaciente ORDER BY O.idPaciente")),
            (QStringList{QStringLiteral("LUIS|1"), QStringLiteral("P2|1")}));

  auto otra = servicios(estacion_, {servicio("")});
  otra->PacienteVenta(QStringLiteral("LUIS"));
  otra->EstablecerCliente(QStringLiteral("OTRO"));
  EXPECT_EQ(otra->PacienteVenta(), QString());
  EXPECT_EQ(otra->DescripcionRenglonVenta(1), QString());
}

// The patient the sale's header keeps: the sale's own, else the one its
// service lines name (in any case); none when they name several.
TEST_P(VentaServicios, ElPacienteDeLaCabeceraEsElDeSusServicios) {
  const struct {
    std::vector<const char*> pacientes;
    const char* venta;
    const char* servido;
  } casos[] = {{{"P1", "", "p1"}, "", "P1"}, {{"P1", "P2"}, "", ""}, {{""}, "", ""},
               {{"P1", "P2"}, "LUIS", "LUIS"}, {{}, "", ""}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.servido);
    std::vector<typeLineaServicio> lineas;
    for (const char* p : c.pacientes) lineas.push_back(servicio(p));
    auto s = servicios(estacion_, lineas);
    if (*c.venta) s->PacienteVenta(QString::fromLatin1(c.venta));
    EXPECT_EQ(s->PacienteServido(), QString::fromLatin1(c.servido));
  }
}

// A service line added at the till starts assigned to the sale's server
// (the visit's specialist) unless the sale line names its own.
TEST_P(VentaServicios, ElServidorDeLaVentaSePreasignaAlServicio) {
  class Editor : public IEditorLineaServicio {
   public:
    QStringList vistos;
    bool Disponible() const override { return true; }
    bool Editar(const Preparacion& p, typeLineaServicio& r) override {
      vistos << p.ServidorPredeterminadoPrecargar;
      r = servicio("");
      r.Servidores = QStringList{p.ServidorPredeterminadoPrecargar};
      r.Roles = QStringList{QStringLiteral("ODONT")};
      return true;
    }
  };
  auto editor = std::make_shared<Editor>();
  RegistroServicios::Instalar<IEditorLineaServicio>(editor);
  auto s = servicios(estacion_, {});
  LineaVenta l;
  l.idItem = QStringLiteral("SV");
  l.PrecioUnitario = Monto(100);
  EXPECT_EQ(s->Agregar(l, QString()), 1);
  s->ServidorVenta(QStringLiteral("DRA01"));
  s->PacienteVenta(QStringLiteral("LUIS"));
  EXPECT_EQ(s->Agregar(l, QString()), 2);
  EXPECT_EQ(s->Agregar(l, QStringLiteral("TEC1")), 3);
  RegistroServicios::Retirar<IEditorLineaServicio>();
  EXPECT_EQ(editor->vistos, (QStringList{QString(), QStringLiteral("DRA01"), QStringLiteral("TEC1")}));
  EXPECT_EQ(s->DescripcionRenglonVenta(2), QStringLiteral("\r\nPaciente: LUIS\r\nPor: DRA01 (ODONT)."));
}

// A service line added at the sale is taxed as its sale line: a price
// exempt of tax leaves the line and every instalment of its plan without
// tax, whatever the item's class gave the editor; a taxed one bears the
// general rate of the company's country; edited through a sale line taxed
// the other way, the plan follows. A company of each country.
TEST_P(VentaServicios, ElServicioAgregadoTomaElImpuestoDelRenglonDeVenta) {
  class Editor : public IEditorLineaServicio {
   public:
    bool Disponible() const override { return true; }
    bool Editar(const Preparacion&, typeLineaServicio& r) override {
      // As the item's class taxed it once: two instalments of 50 plus 16 %.
      r = servicio("P1");
      r.Exento = false;
      r.Financiamiento.Cuotas.resize(2);
      for (typeCuotaServicio& c : r.Financiamiento.Cuotas) {
        c.MontoCuota = Monto(50);
        c.MontoCuotaMasImpuesto = Monto(58);
      }
      r.Financiamiento.MontoInicial = Monto(58);
      r.Financiamiento.MontoTotal = Monto(116);
      return true;
    }
  };
  for (const QString& pais : impuestos_pais::Paises()) {
    SCOPED_TRACE(pais.toStdString());
    sql(QStringLiteral("DELETE FROM Impuestos"));
    sql(QStringLiteral("DELETE FROM Correlativo WHERE Serie <> 'DEF'"));
    {
      // The wizard's registration, as the installation's owner runs it.
      clsDB duenio;
      duenio.Conexion(db());
      ASSERT_TRUE(impuestos_pais::RegistrarCompania(duenio, pais));
      duenio.Conexion(QSqlDatabase());
    }
    const Monto conImpuesto = *impuestos_pais::Tasas(pais).at(0).conImpuesto(Monto(50));
    const auto plan = [&](ServiciosVentaRenglones& s, bool exento) {
      const typeLineaServicio x = s.Coleccion().DevolverLineaServicioT(1);
      const Monto cuota = exento ? Monto(50) : conImpuesto;
      EXPECT_EQ(x.Exento, exento);
      ASSERT_EQ(x.Financiamiento.Cuotas.size(), 2u);
      for (const typeCuotaServicio& k : x.Financiamiento.Cuotas) {
        EXPECT_EQ(k.MontoCuota, Monto(50));
        EXPECT_EQ(k.MontoCuotaMasImpuesto, cuota);
      }
      EXPECT_EQ(x.Financiamiento.MontoInicial, cuota);
      EXPECT_EQ(x.Financiamiento.MontoTotal, cuota + cuota);
      EXPECT_EQ(x.CAL_Importe, cuota + cuota);
    };
    for (const bool exento : {true, false}) {
      SCOPED_TRACE(exento);
      RegistroServicios::Instalar<IEditorLineaServicio>(std::make_shared<Editor>());
      auto s = servicios(estacion_, {});
      LineaVenta v = linea("SV", "1");
      v.PrecioUnitario = Monto(100);
      v.Exento = exento;
      ASSERT_EQ(s->Agregar(v, QString()), 1);
      RegistroServicios::Retirar<IEditorLineaServicio>();
      plan(*s, exento);
      // The sale line's tax changed: its service line follows.
      v.Exento = !exento;
      s->Editar(1, v);
      plan(*s, !exento);
    }
  }
}

// A sale line that bills a service line priced again at the sale, with the
// services the program installs: the service line takes the new price;
// a sale line whose service line is gone keeps its price and says why.
TEST_P(VentaServicios, ElPrecioNuevoDelRenglonDeVentaLlegaAlServicioInstalado) {
  RegistroRenglonesServicio::Instalar();
  struct PrecioNuevo : IUbicadorPrecio {
    bool UbicarPrecio(PriceQuery& q, clsDB&) override {
      q.Precio = Monto(80);
      return true;
    }
  };
  auto s = servicios(estacion_, {servicio("P1")});
  clsRenglonFactura venta;
  venta.SetEditorServicios(s);
  LineaVenta v = linea("SV", "2");
  v.PrecioUnitario = Monto(50);
  v.IndiceServicio = 1;
  bool condensar = false;
  ASSERT_GT(venta.AgregarLinea(v, condensar), 0);
  LineaVenta huerfana = linea("SW", "1");
  huerfana.PrecioUnitario = Monto(50);
  huerfana.IndiceServicio = 2;
  ASSERT_GT(venta.AgregarLinea(huerfana, condensar), 0);
  mensajes_.limpiar();

  PrecioRenglonVenta precios(venta, estacion_, std::make_shared<PrecioNuevo>());
  ASSERT_TRUE(precios.EstablecerPrecio(1, false, false, false, false));
  EXPECT_EQ(venta.Linea(1).PrecioUnitario, Monto(80));
  const typeLineaServicio x = s->Coleccion().DevolverLineaServicioT(1);
  EXPECT_EQ(x.PrecioUnitario, Monto(80));
  EXPECT_EQ(x.Cant, Monto(2));
  EXPECT_TRUE(mensajes_.preguntas().empty());

  EXPECT_FALSE(precios.EstablecerPrecio(2, false, false, false, false));
  EXPECT_EQ(venta.Linea(2).PrecioUnitario, Monto(50));
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("El renglón de servicio no existe."));
  RegistroRenglonesServicio::Retirar();
}

// What the sale asks of its service lines through the orders the program
// installs: each answer is the sale's own collection's, none is a text
// saying the orders are missing.
TEST_P(VentaServicios, LasOrdenesInstaladasRespondenConLosServiciosDeLaVenta) {
  RegistroFacturacionServicio::Instalar();
  auto ordenes = RegistroServicios::obtener<IOrdenesServicio>();
  auto s = servicios(estacion_, {servicio("P1"), servicio("P2")});
  clsRenglonFactura venta;
  venta.SetEditorServicios(s);
  LineaVenta a = linea("A", "1");
  a.PrecioUnitario = Monto(10);
  bool condensar = false;
  ASSERT_GT(venta.AgregarLinea(a, condensar), 0);

  EXPECT_EQ(ordenes->RenglonesServicio(venta), 2);
  EXPECT_EQ(ordenes->RenglonesServicio(clsRenglonFactura{}), 0);
  ordenes->PrecargarCliente(venta, QStringLiteral("CLI9"));
  EXPECT_EQ(s->Coleccion().idClientePrecargar(), QStringLiteral("CLI9"));

  // A line of an article needs no service line; one that is not there is
  // said so.
  QString razon;
  EXPECT_TRUE(ordenes->CompletarRenglonServicio(venta, 1, QString(), razon)) << razon.toStdString();
  EXPECT_EQ(venta.Linea(1).IndiceServicio, 0);
  EXPECT_FALSE(ordenes->CompletarRenglonServicio(venta, 5, QString(), razon));
  EXPECT_EQ(razon, QStringLiteral("El renglón 5 no existe en la venta."));

  // Before the sale saved them the lines have no order: nothing to stamp
  // nor to cost.
  razon.clear();
  EXPECT_TRUE(ordenes->MarcarVentaServiciosSalida(estacion_, venta, 1, razon)) << razon.toStdString();
  EXPECT_TRUE(razon.isEmpty());
  InfoCuotaServicio info;
  EXPECT_FALSE(ordenes->InfoCuotaComisionDesdeRenglon(venta, 1, info));
  EXPECT_EQ(mensajes_.preguntas().size(), 0u);
  RegistroFacturacionServicio::Retirar();
}

// A saved sale with a service line costs that line's commission from the
// order the sale made of it, with the orders the program installs; the
// order is stamped with the sale once (a second stamp would find it taken
// and refuse the sale).
TEST_P(VentaServicios, ElRenglonDeServicioDeUnaVentaGuardadaCosteaSuComision) {
  RegistroFacturacionServicio::Instalar();
  struct CosteoAnotado : IComisionesServicio {
    std::vector<std::pair<InfoCuotaServicio, bool>> costeadas;  // with "sale is the exit"
    bool Costear(clsDB&, const InfoCuotaServicio& i, qint32, bool salida, bool, CostosComisionServicio& c,
                 QString&) override {
      costeadas.emplace_back(i, salida);
      c = CostosComisionServicio{};
      c.Exento = Monto(7);
      return true;
    }
  } costeo;
  PrestarServicio<IComisionesServicio>(&costeo);

  auto s = servicios(estacion_, {servicio("P1")});
  SolicitudPosteoVenta v = ventaCon(s);
  LineaVenta sv = linea("SV", "1");
  sv.PrecioUnitario = Monto(100);
  sv.Exento = true;
  sv.EsServicio = true;
  sv.IndiceServicio = 1;
  clsRenglonFactura calculo;
  calculo.CalcularTotalesRenglon(sv);
  v.Lineas.push_back(sv);
  v.Encabezado.SubTotal += Monto(100);
  v.Encabezado.GranTotal += Monto(100);
  v.Pagos = PagosVenta{};
  LineaFormaDePago p;
  p.idFormaDePago = QStringLiteral("EFECTIVO");
  p.Monto = v.Encabezado.GranTotal;
  v.Pagos.AgregarLinea(p);

  const ResultadoPosteoVenta r = posteo(estacion_)->GuardarVenta(v, nullptr);
  PrestarServicio<IComisionesServicio>(&costeo_);
  RegistroFacturacionServicio::Retirar();
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();

  const auto& h = s->Coleccion().EncabezadosServicio();
  ASSERT_EQ(h.size(), 1u);
  const typeLineaServicio l = s->Coleccion().DevolverLineaServicioT(1);
  ASSERT_EQ(costeo.costeadas.size(), 1u);
  const auto& [info, salida] = costeo.costeadas[0];
  EXPECT_EQ(info.idOrden, h[0].idOrden);
  EXPECT_EQ(info.Linea.idOrdenServicioDetalle, l.idOrdenServicioDetalle);
  EXPECT_GT(info.Linea.idOrdenServicioDetalle, 0);
  EXPECT_EQ(info.idCuota, -1);
  EXPECT_EQ(info.idPaciente, QStringLiteral("P1"));
  EXPECT_TRUE(salida);
  ASSERT_EQ(r.Lineas.size(), 3u);
  EXPECT_EQ(r.Lineas[2].CostoUnitario, Monto(7));
  EXPECT_EQ(filas(QStringLiteral("SELECT idVenta FROM OrdenServicios")),
            (QStringList{QString::number(r.Encabezado.idVenta)}));
}

// Where the station keeps clinical histories the sale asks for its
// patient's once: the answer stays with the sale, so a save tried again
// (after a refused payment or a failed posting) and the posting itself
// take it; another customer's sale asks again.
TEST_P(VentaServicios, LaHistoriaDeLaVentaSePideUnaVez) {
  entorno_->capHistoria = true;
  auto s = servicios(estacion_, {servicio(""), servicio("")});
  QString razon;
  ASSERT_TRUE(s->PrepararValidacionDesdeVenta(razon)) << razon.toStdString();
  EXPECT_EQ(historia_.pedidas, 1);
  ASSERT_TRUE(s->PrepararValidacionDesdeVenta(razon)) << razon.toStdString();
  EXPECT_EQ(historia_.pedidas, 1);
  const ResultadoPosteoVenta r = posteo(estacion_)->GuardarVenta(ventaCon(s), nullptr);
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  EXPECT_EQ(historia_.pedidas, 1);
  EXPECT_EQ(filas(QStringLiteral("SELECT idPaciente, Historia FROM OrdenServicios")),
            QStringList{QStringLiteral("PAC-1|77")});

  auto otra = servicios(estacion_, {servicio("")});
  ASSERT_TRUE(otra->PrepararValidacionDesdeVenta(razon));
  EXPECT_EQ(historia_.pedidas, 2);
  otra->EstablecerCliente(QStringLiteral("OTRO"));
  ASSERT_TRUE(otra->PrepararValidacionDesdeVenta(razon));
  EXPECT_EQ(historia_.pedidas, 3);
}

// A walk-in visit (customer DEF, nobody registered) where the station keeps
// histories: going on without a history ("No crear historia todavía")
// posts the sale, its cash and an order for nobody, stamped with the sale;
// the dialog cancelled saves nothing and says so once.
TEST_P(VentaServicios, UnaVisitaSinPacienteSeGuardaSinHistoriaOSeCancela) {
  entorno_->capHistoria = true;
  historia_.respuesta = [](IHistoriaPaciente::Historia&) { return false; };
  const QString antes = todoConOrdenes();
  ResultadoPosteoVenta r = posteo(estacion_)->GuardarVenta(ventaCon(servicios(estacion_, {servicio("")})), nullptr);
  EXPECT_FALSE(r.Guardado);
  EXPECT_TRUE(r.Motivo.startsWith(QStringLiteral("Debe registrar al menos los datos de Paciente para poder continuar.")))
      << r.Motivo.toStdString();
  EXPECT_TRUE(r.Motivo.contains(QStringLiteral("La venta no se guardó"))) << r.Motivo.toStdString();
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_EQ(todoConOrdenes(), antes);

  historia_.respuesta = [](IHistoriaPaciente::Historia& h) {
    h.NumeroHistoria.clear();
    h.idPaciente.clear();
    return true;
  };
  r = posteo(estacion_)->GuardarVenta(ventaCon(servicios(estacion_, {servicio("")})), nullptr);
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  EXPECT_EQ(historia_.pedidas, 2);
  const QString venta = QString::number(r.Encabezado.idVenta);
  EXPECT_EQ(filas(QStringLiteral("SELECT idVenta, idCliente FROM Ventas")), QStringList{venta + QStringLiteral("|DEF")});
  EXPECT_EQ(filas(QStringLiteral("SELECT idVenta, Tipo FROM PagosPrueba")), QStringList{venta + QStringLiteral("|P")});
  EXPECT_EQ(filas(QStringLiteral("SELECT idCliente, COALESCE(idPaciente, ''), COALESCE(Historia, ''), idVenta FROM "
                                 "OrdenServicios WHERE DesdeVenta = 1 AND Cerrado = 1")),
            QStringList{QStringLiteral("DEF|||") + venta});
  EXPECT_EQ(cuantos(QStringLiteral("OrdenServiciosDetalle")), 1);
}

// A posted or kept sale's own service line keeps, after its description,
// the patient (its own, else the sale's) and the staff: read back, the
// line still names them, as a line billed from a saved order does.
TEST_P(VentaServicios, ElRenglonDeServicioGuardadoNombraPacienteYPersonal) {
  const struct {
    const char* paciente;
    const char* preset;
    QStringList servidores;
    QStringList roles;
    const char* texto;
  } casos[] = {
      {"P1", "", {"TEC1", "TEC2"}, {"ODONT", "AYUD"}, "LIMPIEZA (P1)\r\nPor: TEC1 (ODONT), TEC2 (AYUD)."},
      {"", "LUIS", {"DRA01"}, {"DEF"}, "LIMPIEZA (LUIS)\r\nPor: DRA01 (DEF)."},
      {"", "", {"DRA01"}, {"DEF"}, "LIMPIEZA\r\nPor: DRA01 (DEF)."},
      {"P2", "", {}, {}, "LIMPIEZA (P2)"},
  };
  for (const bool enEspera : {false, true})
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.texto) + (enEspera ? " kept" : " posted"));
    typeLineaServicio l = servicio(c.paciente);
    l.Servidores = c.servidores;
    l.Roles = c.roles;
    auto s = servicios(estacion_, {l});
    s->PacienteVenta(QString::fromLatin1(c.preset));
    SolicitudPosteoVenta v = ventaCon(s);
    v.Lineas.push_back(lineaServicio("LIMPIEZA", Monto(100)));
    v.Encabezado.SubTotal += Monto(100);
    v.Encabezado.GranTotal += Monto(100);
    LineaFormaDePago p;
    p.idFormaDePago = QStringLiteral("EFECTIVO");
    p.Monto = Monto(100);
    v.Pagos.AgregarLinea(p);
    v.SoloGuardar = enEspera;
    const ResultadoPosteoVenta r = posteo(estacion_)->GuardarVenta(v, nullptr);
    ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
    EXPECT_EQ(filas(QStringLiteral("SELECT TieneDescripcionPersonal, DescripcionPersonal FROM MovimientoInventario_A "
                                   "WHERE idVenta = %1 AND idItem = 'SV'")
                        .arg(r.Encabezado.idVenta)),
              QStringList{QStringLiteral("1|") + QString::fromLatin1(c.texto)});
    clsRenglonFactura leidas;
    CargaRenglones carga(estacion_);
    ASSERT_TRUE(carga.CargarRenglones(leidas, r.Encabezado.idVenta, false, QString(), -1, false, false))
        << carga.Motivo().toStdString();
    bool visto = false;
    for (qint32 i = 1; i <= leidas.Renglones(); ++i) {
      if (leidas.Linea(i).idItem != QStringLiteral("SV")) continue;
      visto = true;
      EXPECT_TRUE(leidas.Linea(i).TieneDescripcionPersonal);
      EXPECT_EQ(leidas.Linea(i).Descripcion, QString::fromLatin1(c.texto));
    }
    EXPECT_TRUE(visto);
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(VentaServicios);
