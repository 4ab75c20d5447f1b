// The item's stock card and the adjustment listing after real documents, on
// each engine: article A comes into an empty shop by a goods entry, is
// sold (a sale that breaks a box among them), counted, taken out and moved
// to a second warehouse; the stock card lists each movement once, under
// its own warehouse, and every warehouse's balance ends on the stock on
// record; the system adjustment the transfer wrote for the warehouse it
// left goes from what was there to what was left, and the listing costs
// it by the stock moved. A transfer killed half-way leaves neither its
// adjustment nor its rows; a sale and a transfer of two stations at once
// leave a card that still ends on the stock. A sale annulled puts its
// goods back by a system adjustment that goes from what the warehouse held
// to what it holds, costed by the goods put back, whether killed half-way,
// beside a transfer or beside another station's sales.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <thread>

#include "../posteo/PruebaPosteo.h"
#include "CorridaReporteDePrueba.h"
#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "PruebaTiendaMercancia.h"
#include "ajustes/PosteoConteo.h"
#include "ajustes/RenglonesConteo.h"
#include "clsRecordset.h"
#include "engine/AlcanceCompania.h"
#include "DocumentoEntradaSalida.h"
#include "entradas/PosteoEntradaSalida.h"
#include "existencia/DescuentoInventarioVenta.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/RamaListadoAjustes.h"
#include "querybuilder/RamaMovimientoArticulo.h"
#include "traslados/PosteoTraslado.h"

namespace {

const QString kPrincipal = QStringLiteral("PRINCIPAL");
const QString kAlmacen = QStringLiteral("ALM2");

class KardexTraslado : public PruebaPosteo {
 protected:
  void SetUp() override {
    PruebaPosteo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    sql(QStringLiteral("INSERT INTO Usuarios (idUsuario, Descripcion) VALUES ('ALMACEN', 'Almacén')"));
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('DEF', 'ALM2', 'Almacén 2')"));
    // A comes into the shop by its documents only: the card starts empty.
    sql(QStringLiteral("DELETE FROM Cantidades WHERE idItem = 'A'"));
    for (const char* u : {"UND", "CAJA"})
      sql(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad, CostoActual) VALUES ('DEF', 'A', '%1', "
                         "%2)")
              .arg(QLatin1String(u), QLatin1String(u[0] == 'U' ? "5.8377" : "35.0262")));
    traslado_.contexto = contexto_;
    traslado_.contexto.Usuario = QStringLiteral("ALMACEN");
  }
  void TearDown() override {
    PrestarServicio<ServiciosSeguridad>(nullptr);
    PruebaPosteo::TearDown();
  }

  // A goods entry from the supplier (12 units, 2 boxes, 3 units of lot L1)
  // or a goods exit of one unit.
  void mercancia(clsDB& db, bool entrada) {
    PosteoEntradaSalida::Entorno e;
    e.Contexto = contexto_;
    e.Contexto.Usuario = QStringLiteral("ALMACEN");
    e.Estacion = QStringLiteral("WS1");
    e.Ahora = [] { return QDateTime::currentDateTime(); };
    DocumentoEntradaSalida d;
    d.EsEntrada = entrada;
    d.idProveedor = QStringLiteral("DEF");
    const auto renglon = [&](const char* cant, const char* unidad, const char* capa) {
      RenglonEntradaSalida r;
      r.idItem = QStringLiteral("A");
      r.Descripcion = QStringLiteral("ITEM A");
      r.Cantidad = Mp(cant);
      r.idDeposito = kPrincipal;
      r.idUnidad = QString::fromLatin1(unidad);
      r.ItemCapaCodigo = QString::fromLatin1(capa);
      r.EsEntrada = entrada;
      r.PrecioUnitario = Mp("5");
      r.Total = *r.PrecioUnitario.multiplicar(r.Cantidad);
      d.Renglones << r;
    };
    if (entrada) {
      renglon("12", "UND", "DEF");
      renglon("2", "CAJA", "DEF");
      renglon("3", "UND", "L1");
    } else {
      renglon("1", "UND", "DEF");
    }
    QString numero, error;
    ASSERT_TRUE(PosteoEntradaSalida(e).ValidarEntradaSalidaInventario(d, nullptr, db, numero, error))
        << error.toStdString();
  }
  // A cash sale of A from a warehouse.
  SolicitudPosteoVenta ventaDe(const char* cant, const QString& deposito) {
    SolicitudPosteoVenta s;
    s.EsNueva = true;
    s.Contado = true;
    s.Encabezado.idCliente = s.Encabezado.idUsuario = QStringLiteral("DEF");
    LineaVenta a = linea("A", cant);
    a.idDeposito = deposito;
    a.PrecioUnitario = Monto(10);
    clsRenglonFactura calculo;
    calculo.CalcularTotalesRenglon(a);
    s.Lineas = {a};
    s.Encabezado.SubTotal = a.PrecioTotalNeto;
    s.Encabezado.GranTotal = a.PrecioTotalNeto + a.Impuesto;
    LineaFormaDePago p;
    p.idFormaDePago = QStringLiteral("EFECTIVO");
    p.Monto = s.Encabezado.GranTotal;
    s.Pagos.AgregarLinea(p);
    return s;
  }
  qint32 vendida(clsDB& db, const char* cant, const QString& deposito = kPrincipal) {
    const ResultadoPosteoVenta r = posteo(db)->GuardarVenta(ventaDe(cant, deposito), nullptr);
    EXPECT_TRUE(r.Guardado) << r.Motivo.toStdString();
    return r.Guardado ? r.Encabezado.idVenta : 0;
  }
  void vender(clsDB& db, const char* cant, const QString& deposito = kPrincipal) {
    ASSERT_GT(vendida(db, cant, deposito), 0);
  }
  // The till's station of a two-station test: once the other is ready too,
  // sells one unit `veces` times, counting the sales posted and keeping the
  // reason of one refused.
  void cajaVende(EstacionEnHilo& caja, std::atomic<int>& listas, int veces, int& ventas, QString& motivo) {
    caja.Lanzar(base(), [&, veces](clsDB& db) {
      ++listas;
      while (listas.load() < 2) std::this_thread::yield();
      for (int i = 0; i < veces; ++i) {
        const ResultadoPosteoVenta r = posteo(db)->GuardarVenta(ventaDe("1", kPrincipal), nullptr);
        if (r.Guardado)
          ++ventas;
        else
          motivo = r.Motivo;
      }
    });
  }
  // The annulment of a posted sale of A, as the sales window runs it in
  // one transaction: the sale is marked, its goods go back into stock and
  // its ledger rows are annulled. `antesDeConfirmar` runs just before the
  // commit.
  bool anular(clsDB& db, qint32 idVenta, const char* cant, QString* motivo = nullptr,
              const std::function<void()>& antesDeConfirmar = {}) {
    if (!db.vBeginTrans()) return false;
    qint32 n = 0;
    clsRenglonFactura renglones;
    bool condensar = false;
    for (const LineaVenta& l : ventaDe(cant, kPrincipal).Lineas) renglones.AgregarLinea(l, condensar);
    DescuentoInventarioVenta d(renglones, db, contexto_);
    const bool ok =
        db.EjecutarSQLParam(QStringLiteral("UPDATE Ventas SET Anulado = 1 WHERE idVenta = ? AND Anulado <> 1"), &n,
                            {idVenta}) &&
        n == 1 && d.DescontarInventario(false, false, true) &&
        db.EjecutarSQLParam(QStringLiteral("UPDATE MovimientoInventario_A SET Valido = 1, Anulado = 1 WHERE idVenta = ?"),
                            nullptr, {idVenta});
    if (motivo) *motivo = d.Motivo();
    if (!ok) {
      db.vRollBackTrans();
      return false;
    }
    if (antesDeConfirmar) antesDeConfirmar();
    return db.vCommitTrans(false);
  }
  // A count of A's units of the default lot in the main warehouse.
  void contar(const char* fisica) {
    RenglonConteo r;
    r.idItem = QStringLiteral("A");
    r.idUnidad = QStringLiteral("UND");
    r.idDeposito = kPrincipal;
    r.CantidadFisica = Mp(fisica);
    r.CostoUnitario = Mp("5.8377");
    RenglonesConteo renglones;
    renglones.Agregar(r);
    EncabezadoConteo e;
    e.RealizadoPor = QStringLiteral("ALMACEN");
    e.idDeposito = kPrincipal;
    PosteoConteo p(db_, contexto_, QStringLiteral("WS1"));
    ASSERT_TRUE(p.ValidarAjusteInventario(e, renglones)) << p.Motivo().toStdString();
  }
  static RenglonTraslado renglon(const char* cant, const char* capa = "DEF") {
    RenglonTraslado r;
    r.idItem = QStringLiteral("A");
    r.Descripcion = QStringLiteral("ITEM A");
    r.idUnidad = QStringLiteral("UND");
    r.ItemCapaCodigo = QString::fromLatin1(capa);
    r.Cant = Mp(cant);
    r.idDepositoOrigen = kPrincipal;
    r.idDepositoDestino = kAlmacen;
    return r;
  }
  bool trasladar(clsDB& db, std::vector<RenglonTraslado> lineas, PosteoTraslado::Opciones o, QString* motivo = nullptr) {
    RegistroTraslado e;
    e.idUsuario = QStringLiteral("ALMACEN");
    e.FechaCreacion = QDateTime::currentDateTime();
    PosteoTraslado p(db, std::move(o));
    const bool ok = p.ValidarTraslado(e, lineas);
    if (motivo) *motivo = p.Motivo();
    return ok;
  }

  // The stock card of A as report 25 lists it for the item: per row its
  // warehouse, unit, kind and movement number and its balance.
  struct Fila {
    QString deposito, unidad;
    int tipo;
    qint64 movimiento;
    Monto saldo;
  };
  std::vector<Fila> kardex() {
    RamaMovimientoArticulo::Movimientos m;
    m.item = QStringLiteral("A");
    AlcanceCompania alcance;
    alcance.CompaniaCodigo = QStringLiteral("DEF");
    ConsultaListadoReporte q;
    RamaMovimientoArticulo::ConsultaMovimientos(db_.Sintaxis(), alcance, m, q);
    clsRecordset rs;
    std::vector<Fila> filas;
    EXPECT_TRUE(db_.AbrirRsParam(rs, q.SQL(), q.Valores())) << db_.UltimoError().text().toStdString();
    for (; !rs.Eof(); rs.MoveNext())
      filas.push_back({rs.Texto(QStringLiteral("cpoIDDEPOSITO")), rs.Texto(QStringLiteral("cpoUNIDAD")),
                       rs.Entero(QStringLiteral("cpoTIPOMOVIMIENTO")), rs.Valor(QStringLiteral("cpoCODIGO")).toLongLong(),
                       rs.MontoCampo(QStringLiteral("cpoSALDO"))});
    return filas;
  }
  // Every warehouse and unit of A with the balance its card ends on, and
  // with the stock it has on record, all its lots together.
  std::map<QString, QString> saldosFinales() {
    std::map<QString, QString> r;
    for (const Fila& f : kardex()) r[f.deposito + u'/' + f.unidad] = f.saldo.toStringFijo();
    return r;
  }
  std::map<QString, QString> existencias() {
    std::map<QString, QString> r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT idDeposito, idUnidad, SUM(Cantidad) FROM Cantidades WHERE idItem = 'A' "
                                      "GROUP BY idDeposito, idUnidad")));
    while (q.next())
      r[q.value(0).toString() + u'/' + q.value(1).toString()] = Monto::desdeVariant(q.value(2))->toStringFijo();
    return r;
  }
  // Each movement once: no movement number twice on the card (a plain line
  // has no components).
  void cadaMovimientoUnaVez() {
    std::map<qint64, int> veces;
    for (const Fila& f : kardex()) ++veces[f.movimiento];
    for (const auto& [mov, n] : veces) EXPECT_EQ(n, 1) << "movement " << mov;
  }

  // The rows of report 41 of today for the adjustments of the system whose
  // rows the condition picks (a transfer's, reason 1; an annulment's, no
  // reason): before, after and difference, and "=" when the total is the
  // unit cost times the difference.
  QStringList listadoAjustesTraslados() { return listadoAjustesSistema(QStringLiteral("MotivoAjuste = 1")); }
  QStringList listadoAjustesAnulaciones() { return listadoAjustesSistema(QStringLiteral("MotivoAjuste IS NULL")); }
  QStringList listadoAjustesSistema(const QString& condicion) {
    CorridaReporteDePrueba corrida(&db_, 41);
    corrida.app.Compania_().Codigo = QStringLiteral("DEF");
    ContextoCorridaReporte& c = corrida.contexto;
    c.Expreso = true;
    c.Parametros.Fecha(QStringLiteral("Desde"), QDateTime::currentDateTime());
    QStringList filas;
    if (RamaListadoAjustes().Preparar(corrida.reportes, c)) {
      clsRecordset rs;
      EXPECT_TRUE(db_.AbrirRsParam(rs, c.SQL, c.Valores)) << db_.UltimoError().text().toStdString();
      for (; !rs.Eof(); rs.MoveNext()) {
        const qint32 id = rs.Entero(QStringLiteral("idAjuste"));
        if (cuantos(QStringLiteral("MovimientoInventario_A WHERE idAjuste = %1 AND Tipo = 6 AND %2").arg(id).arg(condicion)) ==
            0)
          continue;
        QStringList f;
        for (const char* col : {"cpoCANTIDADANTERIOR", "cpoCANTIDADNUEVA", "cpoDIFERENCIA"})
          f << rs.MontoCampo(QLatin1String(col)).toStringFijo();
        const Monto costo = rs.MontoCampo(QStringLiteral("cpoCOSTOUNITARIO"));
        const Monto diferencia = rs.MontoCampo(QStringLiteral("cpoDIFERENCIA"));
        EXPECT_GT(costo, Monto());
        f << (costo.multiplicar(diferencia) == rs.MontoCampo(QStringLiteral("cpoCOSTOTOTAL")) ? QStringLiteral("=")
                                                                                                 : QStringLiteral("!="));
        filas << f.join(u'|');
      }
    } else {
      ADD_FAILURE() << "the adjustment listing did not prepare: " << c.Motivo.toStdString();
    }
    return filas;
  }

  SeguridadAnotada seguridad_;
  PosteoTraslado::Opciones traslado_;
};

TEST_P(KardexTraslado, TrasVentasAjusteYSalidaElTrasladoCuentaUnaVezYCadaDepositoTerminaEnSuExistencia) {
  mercancia(db_, true);
  vender(db_, "3");
  // 14 of the 9 units there are: a box of 6 is broken.
  vender(db_, "14");
  contar("2");
  mercancia(db_, false);
  // 1 of the default lot and 3 of lot L1; one box of the two is left.
  const std::map<QString, QString> antes = existencias();
  ASSERT_EQ(antes.at(QStringLiteral("PRINCIPAL/UND")), QStringLiteral("4.0000"));
  ASSERT_EQ(antes.at(QStringLiteral("PRINCIPAL/CAJA")), QStringLiteral("1.0000"));
  QString motivo;
  ASSERT_TRUE(trasladar(db_, {renglon("1"), renglon("2", "L1")}, traslado_, &motivo)) << motivo.toStdString();
  vender(db_, "1", kAlmacen);

  EXPECT_EQ(saldosFinales(), existencias());
  cadaMovimientoUnaVez();
  // The transfer's rows are its destination's; its source shows what the
  // transfer left there.
  int enDestino = 0;
  for (const Fila& f : kardex())
    if (f.tipo == 4) {
      EXPECT_EQ(f.deposito, kAlmacen);
      ++enDestino;
    }
  EXPECT_EQ(enDestino, 2);
  // 1 of the default lot's 1 and 2 of lot L1's 3, costed by what moved.
  EXPECT_EQ(listadoAjustesTraslados(), (QStringList{"1.0000|0.0000|-1.0000|=", "3.0000|1.0000|-2.0000|="}));
}

// A station killed (kill -9) in the middle of a transfer, once its system
// adjustment is written: nothing of it is kept, and the card still ends on
// the stock; the transfer posted again counts once.
TEST_P(KardexTraslado, UnTrasladoMuertoAMitadNoDejaNadaEnLaTarjeta) {
  mercancia(db_, true);
  vender(db_, "3");
  const std::map<QString, QString> antes = existencias();
  const int ajustes = cuantos(QStringLiteral("AjusteInventario"));
  using P = PosteoTraslado::Paso;
  for (P paso : {P::Encabezado, P::Renglones, P::Confirmar}) {
    SCOPED_TRACE(static_cast<int>(paso));
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      PosteoTraslado::Opciones o = traslado_;
      o.fallar = [&](P p) {
        if (p == paso) detenerse();
        return true;
      };
      if (trasladar(db, {renglon("4"), renglon("1", "L1")}, o)) detenerse();
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    EXPECT_EQ(existencias(), antes);
    EXPECT_EQ(cuantos(QStringLiteral("AjusteInventario")), ajustes);
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Tipo IN (4, 6)")), 0);
    EXPECT_EQ(saldosFinales(), existencias());
  }
  ASSERT_TRUE(trasladar(db_, {renglon("4"), renglon("1", "L1")}, traslado_));
  EXPECT_EQ(saldosFinales(), existencias());
  cadaMovimientoUnaVez();
  EXPECT_EQ(listadoAjustesTraslados(), (QStringList{"9.0000|5.0000|-4.0000|=", "3.0000|2.0000|-1.0000|="}));
}

// A sale on one station and a transfer on another, of the same units at
// the same time, over and over: whatever order the server gives them, the
// card counts each once and ends on the stock.
TEST_P(KardexTraslado, UnaVentaYUnTrasladoALaVezDejanLaTarjetaEnLaExistencia) {
  constexpr int kVueltas = 6;
  mercancia(db_, true);
  std::atomic<int> listas{0};
  QString motivoVenta, motivoTraslado;
  int ventas = 0, traslados = 0;
  {
    EstacionEnHilo caja, almacen;
    cajaVende(caja, listas, kVueltas, ventas, motivoVenta);
    almacen.Lanzar(base(), [&](clsDB& db) {
      ++listas;
      while (listas.load() < 2) std::this_thread::yield();
      for (int i = 0; i < kVueltas; ++i) {
        QString motivo;
        if (trasladar(db, {renglon("1")}, traslado_, &motivo))
          ++traslados;
        else
          motivoTraslado = motivo;
      }
    });
  }
  EXPECT_EQ(ventas, kVueltas) << motivoVenta.toStdString();
  EXPECT_EQ(traslados, kVueltas) << motivoTraslado.toStdString();
  EXPECT_EQ(existencias().at(QStringLiteral("PRINCIPAL/UND")), QStringLiteral("3.0000"));
  EXPECT_EQ(saldosFinales(), existencias());
  cadaMovimientoUnaVez();
}

// A sale annulled between other sales, a transfer after it: the goods come
// back from what was left to what is there again, costed by what came
// back, and the card still ends on the stock.
TEST_P(KardexTraslado, UnaVentaAnuladaDevuelveLaExistenciaDesdeLoQueHabiaYLaCuestaPorLoDevuelto) {
  mercancia(db_, true);
  vender(db_, "3");
  const qint32 anulada = vendida(db_, "4");
  ASSERT_GT(anulada, 0);
  vender(db_, "1");
  QString motivo;
  ASSERT_TRUE(anular(db_, anulada, "4", &motivo)) << motivo.toStdString();
  // 8 of the default lot and the 3 of lot L1.
  EXPECT_EQ(existencias().at(QStringLiteral("PRINCIPAL/UND")), QStringLiteral("11.0000"));
  EXPECT_EQ(listadoAjustesAnulaciones(), (QStringList{"4.0000|8.0000|4.0000|="}));
  ASSERT_TRUE(trasladar(db_, {renglon("2")}, traslado_, &motivo)) << motivo.toStdString();
  EXPECT_EQ(listadoAjustesAnulaciones(), (QStringList{"4.0000|8.0000|4.0000|="}));
  EXPECT_EQ(saldosFinales(), existencias());
  cadaMovimientoUnaVez();
}

// A station killed (kill -9) once its annulment has put the goods back,
// before the commit: the sale stays, no adjustment is kept and the stock is
// as before; the annulment done again writes its row once.
TEST_P(KardexTraslado, UnaAnulacionMuertaAMitadNoDejaNiAjusteNiExistencia) {
  mercancia(db_, true);
  const qint32 venta = vendida(db_, "5");
  ASSERT_GT(venta, 0);
  const std::map<QString, QString> antes = existencias();
  const int ajustes = cuantos(QStringLiteral("AjusteInventario"));
  EstacionMatable estacion;
  ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
    anular(db, venta, "5", nullptr, detenerse);
  }));
  ASSERT_TRUE(estacion.MatarAlDetenerse());
  EXPECT_EQ(existencias(), antes);
  EXPECT_EQ(cuantos(QStringLiteral("AjusteInventario")), ajustes);
  EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE Anulado = 1")), 0);
  QString motivo;
  ASSERT_TRUE(anular(db_, venta, "5", &motivo)) << motivo.toStdString();
  EXPECT_EQ(listadoAjustesAnulaciones(), (QStringList{"7.0000|12.0000|5.0000|="}));
  EXPECT_EQ(saldosFinales(), existencias());
}

// One station annuls its sales one by one while another keeps selling the
// same units: every put-back row goes from the stock it found to the stock
// it left, costed by what came back, and the card ends on the stock.
TEST_P(KardexTraslado, AnulacionesYVentasDeDosEstacionesALaVezCuadranCadaAjuste) {
  constexpr int kVueltas = 5;
  mercancia(db_, true);
  std::vector<qint32> vendidas;
  for (int i = 0; i < kVueltas; ++i) vendidas.push_back(vendida(db_, "1"));
  std::atomic<int> listas{0};
  QString motivoVenta, motivoAnulacion;
  int ventas = 0, anulaciones = 0;
  {
    EstacionEnHilo caja, oficina;
    cajaVende(caja, listas, kVueltas, ventas, motivoVenta);
    oficina.Lanzar(base(), [&](clsDB& db) {
      ++listas;
      while (listas.load() < 2) std::this_thread::yield();
      for (qint32 id : vendidas) {
        QString motivo;
        if (anular(db, id, "1", &motivo))
          ++anulaciones;
        else
          motivoAnulacion = motivo;
      }
    });
  }
  EXPECT_EQ(ventas, kVueltas) << motivoVenta.toStdString();
  EXPECT_EQ(anulaciones, kVueltas) << motivoAnulacion.toStdString();
  EXPECT_EQ(existencias().at(QStringLiteral("PRINCIPAL/UND")), QStringLiteral("10.0000"));
  const QStringList filas = listadoAjustesAnulaciones();
  ASSERT_EQ(filas.size(), kVueltas);
  for (const QString& f : filas) {
    const QStringList c = f.split(u'|');
    EXPECT_EQ((*Monto::leerInvariante(c[0]) + *Monto::leerInvariante(c[2])).toStringFijo(), c[1]) << f.toStdString();
    EXPECT_EQ(c[3], QStringLiteral("=")) << f.toStdString();
  }
  EXPECT_EQ(saldosFinales(), existencias());
  cadaMovimientoUnaVez();
}

VELMORA_EN_CADA_MOTOR(KardexTraslado);

}  // namespace
