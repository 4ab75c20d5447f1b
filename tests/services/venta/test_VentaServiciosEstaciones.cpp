// What stations do to a sale with services, on each engine: a station
// killed (kill -9) at any step of the posting, its goods exit included,
// leaves the whole sale with its orders and exits or nothing of them; two
// stations selling the same instalment of a stored order at once make one
// sale, and the other is told.
#include <gtest/gtest.h>

#include <barrier>
#include <thread>

#include "EstacionMatable.h"
#include "PruebaVentaServicios.h"
#include "borrado/DesvinculacionServiciosVenta.h"
#include "servicios/ServiciosRenglones.h"

namespace {

using Paso = PosteoVenta::Paso;

class VentaServiciosEstaciones : public PruebaVentaServicios {
 protected:
  // A stored order of customer DEF with one service line whose initial
  // payment and instalment 1 are of 100 (116 with tax), both open; the
  // instalment as a sale line carries it.
  InfoCuotaServicio cuotaAbierta() {
    sql(QStringLiteral("INSERT INTO OrdenServicios (idCliente, Valido) VALUES ('DEF', 1)"));
    const qint32 o = valor(QStringLiteral("SELECT MAX(idOrden) FROM OrdenServicios")).toInt();
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalle (idOrden, Tipo, idItem, Cant, PrecioUnitario) VALUES "
                       "(%1, 0, 'SV', 1, 100)")
            .arg(o));
    const qint32 d = valor(QStringLiteral("SELECT MAX(idOrdenServicioDetalle) FROM OrdenServiciosDetalle")).toInt();
    for (int k = 0; k <= 1; ++k)
      sql(QStringLiteral("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, MontoCuota, "
                         "MontoCuotaMasImpuesto, EsInicial) VALUES (%1, %2, 100, 116, %3)")
              .arg(d)
              .arg(k)
              .arg(k == 0 ? 1 : 0));
    InfoCuotaServicio i;
    i.idOrden = o;
    i.idCliente = QStringLiteral("DEF");
    i.idCuota = 1;
    i.Linea.Tipo = 0;
    i.Linea.idItem = QStringLiteral("SV");
    i.Linea.Descripcion = QStringLiteral("ITEM SV");
    i.Linea.idLista = QStringLiteral("DEF");
    i.Linea.idDeposito = QStringLiteral("PRINCIPAL");
    i.Linea.Cant = Monto(1);
    i.Linea.PrecioUnitario = Monto(100);
    i.Linea.idOrdenServicioDetalle = d;
    i.Linea.Cuotas = {Monto(100), Monto(100)};
    return i;
  }
  // A cash sale of that instalment alone.
  static SolicitudPosteoVenta ventaCuota(const InfoCuotaServicio& i) {
    SolicitudPosteoVenta s;
    s.EsNueva = true;
    s.Contado = true;
    EncabezadoVenta& e = s.Encabezado;
    e.idCliente = e.idUsuario = QStringLiteral("DEF");
    LineaVenta l;
    QString razon;
    EXPECT_TRUE(ServiciosRenglones::ArmarLineaCuota(i, l, razon)) << razon.toStdString();
    l.idUnidad = QStringLiteral("UND");
    clsRenglonFactura calculo;
    calculo.CalcularTotalesRenglon(l);
    s.Lineas = {l};
    e.SubTotal = Monto(100);
    e.GranTotal = Monto(116);
    LineaFormaDePago p;
    p.idFormaDePago = QStringLiteral("EFECTIVO");
    p.Monto = Monto(116);
    s.Pagos.AgregarLinea(p);
    return s;
  }
};

TEST_P(VentaServiciosEstaciones, UnaEstacionMuertaAMitadDeLaVentaDejaTodoONada) {
  const struct {
    Paso venta;
    const char* mercancia;  // a step of the goods exit instead
  } casos[] = {{Paso::Inventario, ""},   {Paso::Servicios, ""}, {Paso::Servicios, "realizado"},
               {Paso::Encabezado, ""},   {Paso::Renglones, ""}, {Paso::Relacionadas, ""},
               {Paso::Impuestos, ""},    {Paso::Sello, ""},     {Paso::Confirmado, ""}};
  int realizadas = 0;
  for (const auto& c : casos) {
    const bool enMercancia = *c.mercancia != 0;
    SCOPED_TRACE(enMercancia ? std::string("goods exit: ") + c.mercancia
                             : PosteoVenta::NombrePaso(c.venta).toStdString());
    const QString antes = todoConOrdenes();
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB&, const std::function<void()>& detenerse) {
      // The station works under its own login, as the program's stations do.
      QSqlDatabase q;
      QString nombre;
      if (!conectar(q, nombre)) return;
      clsDB db;
      db.Conexion(q);
      auto s = dosPacientes(db);
      auto p = posteo(db);
      if (enMercancia)
        alPasoMercancia_ = [&](const QString& x) {
          if (x == QLatin1String(c.mercancia)) detenerse();
        };
      else
        p->AlPaso = [&](Paso x) {
          if (x == c.venta) detenerse();
          return true;
        };
      p->GuardarVenta(ventaCon(s), nullptr);
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    if (!enMercancia && c.venta == Paso::Confirmado) {
      ++realizadas;
    } else {
      EXPECT_EQ(todoConOrdenes(), antes);
    }
    // Every realised sale is whole: its two orders stamped, each with its
    // exit, every supply issued; nothing else was left by the dead.
    EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE VentaRealizada = 1")), realizadas);
    EXPECT_EQ(cuantos(QStringLiteral("OrdenServicios")), 2 * realizadas);
    EXPECT_EQ(cuantos(QStringLiteral("OrdenServicios O WHERE EXISTS (SELECT 1 FROM Ventas V WHERE V.idVenta = "
                                     "O.idVenta AND V.VentaRealizada = 1)")),
              2 * realizadas);
    EXPECT_EQ(cuantos(QStringLiteral("EgresoMercancia")), 2 * realizadas);
    EXPECT_EQ(cuantos(QStringLiteral("OrdenServiciosDetalleInsumos WHERE idSalida IS NOT NULL")), 3 * realizadas);
    EXPECT_EQ(cuantos(QStringLiteral("OrdenServiciosDetalleInsumos")), 3 * realizadas);
  }
  // And a live station posts the same sale afterwards.
  const ResultadoPosteoVenta r = posteo(estacion_)->GuardarVenta(ventaCon(dosPacientes(estacion_)), nullptr);
  EXPECT_TRUE(r.Guardado) << r.Motivo.toStdString();
}

TEST_P(VentaServiciosEstaciones, DosEstacionesVendenLaMismaCuotaYSoloUnaLaFactura) {
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    SCOPED_TRACE(vuelta);
    const InfoCuotaServicio cuota = cuotaAbierta();
    const qint32 ventas = cuantos(QStringLiteral("Ventas WHERE VentaRealizada = 1"));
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
          juntos.arrive_and_wait();
          r[i] = posteo(db)->GuardarVenta(ventaCuota(cuota), nullptr);
          db.Conexion(QSqlDatabase());
          q.close();
        }
        QSqlDatabase::removeDatabase(nombre);
      });
    for (std::thread& h : hilos) h.join();
    ASSERT_EQ(int(r[0].Guardado) + int(r[1].Guardado), 1)
        << r[0].Motivo.toStdString() << " / " << r[1].Motivo.toStdString();
    const ResultadoPosteoVenta& gano = r[0].Guardado ? r[0] : r[1];
    const ResultadoPosteoVenta& perdio = r[0].Guardado ? r[1] : r[0];
    EXPECT_FALSE(perdio.Motivo.isEmpty());
    EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE VentaRealizada = 1")), ventas + 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT idVenta FROM OrdenServiciosDetalleCuotas WHERE idOrdenServicioDetalle = %1 "
                                   "AND idCuota = 1")
                        .arg(cuota.Linea.idOrdenServicioDetalle))
                  .toInt(),
              gano.Encabezado.idVenta);
    // The initial payment was not sold: it stays open.
    EXPECT_TRUE(valor(QStringLiteral("SELECT idVenta FROM OrdenServiciosDetalleCuotas WHERE idOrdenServicioDetalle = "
                                     "%1 AND idCuota = 0")
                          .arg(cuota.Linea.idOrdenServicioDetalle))
                    .isNull());
  }
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

// The order says it has invoiced instalments from the posting of the
// sale that bills one (its initial payment, as "Facturar monto" does), and
// stops saying so only when no sale holds any of them.
TEST_P(VentaServiciosEstaciones, UnaCuotaFacturadaMarcaLaOrdenHastaQueSeLibera) {
  InfoCuotaServicio inicial = cuotaAbierta();
  inicial.idCuota = 0;
  InfoCuotaServicio primera = inicial;
  primera.idCuota = 1;
  const QString marca =
      QStringLiteral("SELECT TieneCuotasFacturadas FROM OrdenServicios WHERE idOrden = %1").arg(inicial.idOrden);
  ASSERT_EQ(valor(marca).toInt(), 0);
  const ResultadoPosteoVenta a = posteo(db_)->GuardarVenta(ventaCuota(inicial), nullptr);
  ASSERT_TRUE(a.Guardado) << a.Motivo.toStdString();
  EXPECT_EQ(valor(marca).toInt(), 1);
  const ResultadoPosteoVenta b = posteo(db_)->GuardarVenta(ventaCuota(primera), nullptr);
  ASSERT_TRUE(b.Guardado) << b.Motivo.toStdString();

  struct Paso {
    qint32 idVenta;
    int marca;
  };
  for (const Paso& p : {Paso{a.Encabezado.idVenta, 1}, Paso{b.Encabezado.idVenta, 0}}) {
    SCOPED_TRACE(p.idVenta);
    DesvinculacionServiciosVenta d(db_);
    ASSERT_TRUE(d.DesvincularServiciosVenta(p.idVenta, 0).Ok);
    EXPECT_EQ(valor(marca).toInt(), p.marca);
  }
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

// A return lets go of the services of the sale it returns, in its own
// posting: the refunded instalment is open again and owes no commission.
TEST_P(VentaServiciosEstaciones, UnaDevolucionLiberaLosServiciosDeLaVentaDevuelta) {
  InfoCuotaServicio inicial = cuotaAbierta();
  inicial.idCuota = 0;
  const ResultadoPosteoVenta a = posteo(db_)->GuardarVenta(ventaCuota(inicial), nullptr);
  ASSERT_TRUE(a.Guardado) << a.Motivo.toStdString();
  const QString cuota = QStringLiteral("FROM OrdenServiciosDetalleCuotas WHERE idCuota = 0 AND idOrdenServicioDetalle = %1")
                            .arg(inicial.Linea.idOrdenServicioDetalle);
  ASSERT_EQ(valor(QStringLiteral("SELECT idVenta ") + cuota).toInt(), a.Encabezado.idVenta);

  SolicitudPosteoVenta devolucion = venta();
  devolucion.Encabezado.idVentaAfectada = a.Encabezado.idVenta;
  const ResultadoPosteoVenta d = posteo(db_)->GuardarVenta(devolucion, nullptr);
  ASSERT_TRUE(d.Guardado) << d.Motivo.toStdString();
  EXPECT_TRUE(valor(QStringLiteral("SELECT idVenta ") + cuota).isNull());
  EXPECT_EQ(valor(QStringLiteral("SELECT COALESCE(ComisionGenerada, 0) ") + cuota).toInt(), 0);
  EXPECT_EQ(valor(QStringLiteral("SELECT TieneCuotasFacturadas FROM OrdenServicios WHERE idOrden = %1")
                      .arg(inicial.idOrden))
                .toInt(),
            0);
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

}  // namespace

VELMORA_EN_CADA_MOTOR(VentaServiciosEstaciones);
