// Returns of a stored sale, on each engine, with the real cash box and
// receivable: a sale is returned no more than it sold, less what its
// earlier returns took back, whether the return was prepared from the sale
// or its invoice typed later (two stations returning it at once cannot
// both pass); a return of a sale still owed cancels what is owed before
// any money goes back, all or nothing; and no refund takes from the drawer
// more cash than it holds.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include <algorithm>
#include <barrier>
#include <functional>
#include <set>
#include <utility>

#include "BusquedaDePrueba.h"
#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "MensajesGuionados.h"
#include "PruebaPosteo.h"
#include "borrado/DesvinculacionServiciosVenta.h"
#include "caja/CacheCaja.h"
#include "ServiciosDinero.h"
#include "ServiciosSeguridad.h"
#include "cobros/CuentaConsumidorFinal.h"
#include "cobros/CuentaVentaDevuelta.h"
#include "cobros/DestinoDevolucionVenta.h"
#include "cobros/IVentanasCobro.h"
#include "dialogos/DialogosInstalados.h"
#include "devolucion/RestoDevolucionVenta.h"
#include "devolucion/VentaAfectadaDevolucion.h"
#include "posteo/CobroPosteoVenta.h"
#include "venta/IVentanaVenta.h"
#include "IdentificadoresReales.h"

namespace {

using Paso = PosteoVenta::Paso;

LineaFormaDePago pago(const char* forma, int monto) {
  LineaFormaDePago l;
  l.idFormaDePago = QString::fromLatin1(forma);
  l.Monto = Monto(monto);
  return l;
}

// The rights the cashier holds, asked silently; whether one was asked with
// a transaction open.
class DerechosDelCajero : public ServiciosSeguridad {
 public:
  DerechosDelCajero() { PrestarServicio<ServiciosSeguridad>(this); }
  ~DerechosDelCajero() override { PrestarServicio<ServiciosSeguridad>(nullptr); }
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    enTransaccion = enTransaccion || (db && db->NivelTransaccion() > 0);
    return propios.count(permiso) > 0;
  }
  std::set<qint32> propios;
  clsDB* db = nullptr;
  bool enTransaccion = false;
};

class DevolucionesPosteo : public PruebaPosteo {
 protected:
  void SetUp() override {
    PruebaPosteo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 1000 WHERE idItem IN ('A', 'Y') AND idUnidad = 'UND' AND "
                       "ItemCapaCodigo = 'DEF'"));
    moverCaja("APERTURA", nullptr, 0);
    // The shop's customer, as wide as a code is: its account may keep what
    // a return leaves in its favour.
    sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('%1', 'CLIENTE UNO')").arg(cliente_));
    real_.Preestablecido = {true, 30, {}};
    PrestarServicio<ICobroPosteoVenta>(&real_);
    // The cashier gives a return's money back through the box.
    derechos_.propios = {DestinoDevolucionVenta::kPermisoDevolverPorCaja};
    derechos_.db = &db_;
  }
  void TearDown() override {
    PrestarServicio<IVentanasCobro>(nullptr);
    PrestarServicio<ICobroPosteoVenta>(nullptr);
    PruebaPosteo::TearDown();
  }

  static SesionCaja sesion() {
    SesionCaja s;
    s.idEstacion = reales::Estacion(1);
    s.idCompania = s.idSedeCompania = QStringLiteral("DEF");
    s.usuario = QStringLiteral("CAJERO");
    s.loteAbierto = [](clsDB&) { return 0; };
    return s;
  }
  // A movement of the box: an operation (no form) or cash in or out.
  void moverCaja(const char* operacion, const char* forma, int monto) {
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idFormaDePago, idCompania, "
                       "idSedeCompania, Monto, Entrada) VALUES ('DEF', %1, %2, 'DEF', 'DEF', %3, %4)")
            .arg(operacion ? QStringLiteral("'%1'").arg(QLatin1String(operacion)) : QStringLiteral("NULL"))
            .arg(forma ? QStringLiteral("'%1'").arg(QLatin1String(forma)) : QStringLiteral("NULL"))
            .arg(monto)
            .arg(monto < 0 ? 0 : 1));
  }
  double suma(const QString& q) { return valor(q).toDouble(); }
  // The cash of the drawer, and whether sale `id` gave `monto` back by `forma`.
  double efectivo() {
    return suma(QStringLiteral("SELECT COALESCE(SUM(Monto), 0) FROM MovimientoCaja WHERE idFormaDePago = 'EFECTIVO'"));
  }
  bool devueltoPor(qint32 id, const char* forma, int monto) {
    return cuantos(QStringLiteral("MovimientoCaja WHERE idVenta = %1 AND idFormaDePago = '%2' AND Monto = %3")
                       .arg(id)
                       .arg(QLatin1String(forma))
                       .arg(-monto)) == 1;
  }
  double caja(qint32 id) {
    return suma(QStringLiteral("SELECT COALESCE(SUM(Monto), 0) FROM MovimientoCaja WHERE idVenta = %1").arg(id));
  }
  // What the customer still owes on the sale's receivable.
  double debe(qint32 id) {
    return -suma(QStringLiteral("SELECT COALESCE(SUM(Monto + Cancelado), 0) FROM MovimientoCuenta WHERE "
                                "idOrigenMovimientoCuenta = 'VENTA' AND CodigoOrigen = %1")
                     .arg(id));
  }
  // The customer's account: above 0 its credit, below 0 what it owes.
  double cuenta() { return cuentaDe(cliente_); }
  double cuentaDe(const QString& cliente) {
    return suma(QStringLiteral("SELECT COALESCE(SUM(Monto + Cancelado), 0) FROM MovimientoCuenta WHERE idCuenta = "
                               "'CXCOBRAR' AND idCliente = '%1' AND Valido = 1 AND Anulado = 0")
                    .arg(cliente));
  }
  // Everything the money of a posting writes, with the stock and the sale.
  QString dinero() {
    QString t = todo();
    for (const char* q :
         {"SELECT COUNT(*) FROM MovimientoCaja", "SELECT COALESCE(SUM(Monto), 0) FROM MovimientoCaja",
          "SELECT COUNT(*) FROM MovimientoCuenta", "SELECT COALESCE(SUM(Cancelado), 0) FROM MovimientoCuenta",
          "SELECT COALESCE(SUM(Debe + Haber), 0) FROM MovimientoCuenta", "SELECT COUNT(*) FROM PagosCuenta",
          "SELECT COUNT(*) FROM PagosCuenta_Detalle"})
      t += QLatin1Char(' ') + valor(QString::fromLatin1(q)).toString();
    return t;
  }

  // The fixture's sale (2 A and 1 Y, 21), cash or on credit; its key.
  qint32 vender(bool contado) {
    SolicitudPosteoVenta s = venta();
    s.Encabezado.idCliente = cliente_;
    s.Contado = contado;
    if (!contado) s.Pagos = {};
    const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(s, nullptr);
    EXPECT_TRUE(r.Guardado) << r.Motivo.toStdString();
    return r.Encabezado.idVenta;
  }
  // A return of the fixture's sale, whole, or of its Y only (5); of sale
  // `afectada` (0: none named), refunded in cash unless `contado` is false.
  SolicitudPosteoVenta devolucion(qint32 afectada, bool entera = true, bool contado = true) {
    SolicitudPosteoVenta s = venta();
    s.Encabezado.idCliente = cliente_;
    s.Contado = contado;
    s.Pagos = {};
    clsRenglonFactura calculo;
    EncabezadoVenta& e = s.Encabezado;
    e.idVentaAfectada = afectada;
    if (entera) {
      for (LineaVenta& l : s.Lineas) {
        l.Cant = -l.Cant;
        calculo.CalcularTotalesRenglon(l);
      }
      e.SubTotal = -e.SubTotal;
      e.Descuentos = -e.Descuentos;
      e.OtroDescuento = -e.OtroDescuento;
      e.Impuestos = -e.Impuestos;
      e.GranTotal = -e.GranTotal;
      return s;
    }
    LineaVenta y = linea("Y", "-1");
    y.PrecioUnitario = Monto(5);
    y.Exento = true;
    calculo.CalcularTotalesRenglon(y);
    s.Lineas = {y};
    e.SubTotal = e.GranTotal = Monto(-5);
    e.Descuentos = e.OtroDescuento = e.Impuestos = Monto();
    return s;
  }

  // A station posting `s` killed at each step of `pasos`: before its commit
  // it leaves the money and the stock as they were, and `intacto` checks
  // the rest of what it would have changed.
  void matarEnCadaPaso(const SolicitudPosteoVenta& s, std::initializer_list<Paso> pasos,
                       const std::function<void()>& intacto) {
    for (const Paso donde : pasos) {
      SCOPED_TRACE(PosteoVenta::NombrePaso(donde).toStdString());
      const QString foto = dinero();
      EstacionMatable estacion;
      ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
        auto p = posteo(db);
        p->AlPaso = [&](Paso x) {
          if (x == donde) detenerse();
          return true;
        };
        p->GuardarVenta(s, nullptr);
      }));
      ASSERT_TRUE(estacion.MatarAlDetenerse());
      if (donde != Paso::Confirmado) {
        EXPECT_EQ(dinero(), foto);
        intacto();
      }
    }
  }

  // The customer the sales and their returns are made out to.
  QString cliente_ = reales::Cliente();
  CacheCaja cache_;
  CobroPosteoVenta real_{&DevolucionesPosteo::sesion, cache_};
  DerechosDelCajero derechos_;
};

// The choice between the box and the customer's account, answered from a
// script: each question asked, as its title and options.
struct DestinoGuionado {
  static inline qint32 respuesta = 0;
  // Answers in turn before `respuesta`, when given.
  static inline std::vector<qint32> respuestas;
  static inline std::vector<QString> preguntas;
  static qint32 Responder(bool, qint32 n, qint32 predeterminada, const QString& titulo, const QString& a,
                          const QString& b, const QString&, const QString&) {
    preguntas.push_back(QStringLiteral("%1/%2: %3 | %4 | %5").arg(n).arg(predeterminada).arg(titulo, a, b));
    if (respuestas.empty()) return respuesta;
    const qint32 r = respuestas.front();
    respuestas.erase(respuestas.begin());
    return r;
  }
};

// The cashier's payment windows, in turn (none left: cancelled).
class CajeroEnTurnos : public IVentanasCobro {
 public:
  std::vector<std::vector<LineaFormaDePago>> turnos;
  std::vector<Monto> mostrados;
  // Whether each window was opened without cash among its forms.
  std::vector<bool> sinEfectivo;
  clsDB* db = nullptr;
  // Runs as the window is shown, once.
  std::function<void()> alMostrar;
  bool enTransaccion = false;
  bool Disponible() const override { return true; }
  bool CargarPagosVenta(qint32, PagosVenta&) override { return true; }
  bool PrepararFormaDePago(const AperturaFormaDePago& a, PagosVenta&) override {
    mostrados.push_back(a.aPagar);
    sinEfectivo.push_back(a.sinEfectivo);
    enTransaccion = enTransaccion || (db && db->NivelTransaccion() > 0);
    return true;
  }
  bool MostrarFormaDePago(const AperturaFormaDePago&, PagosVenta& pagos) override {
    if (alMostrar) std::exchange(alMostrar, nullptr)();
    if (turnos.empty()) return false;
    pagos.LimpiarRenglones();
    for (const LineaFormaDePago& l : turnos.front()) pagos.AgregarLinea(l);
    turnos.erase(turnos.begin());
    return true;
  }
};

TEST_P(DevolucionesPosteo, UnaVentaSeDevuelveHastaLoQueVendio) {
  const qint32 id = vender(true);
  ASSERT_GT(id, 0);
  const struct Caso {
    const char* caso;
    bool entera;
    bool guardada;
    const char* motivo;
  } casos[] = {
      {"its Y", false, true, ""},
      {"its Y again: none left", false, false, "no queda nada de él"},
      {"the whole sale: its Y is gone", true, false, "no queda nada de él"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    const QString antes = dinero();
    const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(devolucion(id, c.entera), nullptr);
    ASSERT_EQ(r.Guardado, c.guardada) << r.Motivo.toStdString();
    if (!c.guardada) {
      EXPECT_TRUE(r.Motivo.contains(QString::fromUtf8(c.motivo))) << r.Motivo.toStdString();
      EXPECT_EQ(dinero(), antes);
    }
  }
  EXPECT_EQ(stock("Y"), 1000);
  EXPECT_EQ(stock("A"), 998);

  // The other sale, returned whole and then again: refused before anything
  // is asked, and inside the posting when the first look passed.
  const qint32 otra = vender(true);
  ASSERT_TRUE(posteo(db_)->GuardarVenta(devolucion(otra), nullptr).Guardado);
  EXPECT_DOUBLE_EQ(caja(otra), 21);
  const QString antes = dinero();
  const ResultadoPosteoVenta dosVeces = posteo(db_)->GuardarVenta(devolucion(otra), nullptr);
  EXPECT_FALSE(dosVeces.Guardado);
  EXPECT_EQ(dosVeces.Motivo, RestoDevolucionVenta::MensajeAgotada(QStringLiteral("la venta %1").arg(otra)));
  EXPECT_EQ(dinero(), antes);
  // Another station's return lands while this one's cashier counts the
  // refund, after the first look: the posting's own look refuses it.
  const SolicitudPosteoVenta tercera = devolucion(vender(true), false);
  CajeroEnTurnos cajero;
  cajero.turnos = {{pago("EFECTIVO", -5)}};
  cajero.alMostrar = [&] {
    EnConexionPropia(base(), [&](clsDB& estacion) {
      EXPECT_TRUE(posteo(estacion)->GuardarVenta(tercera, nullptr).Guardado);
    });
  };
  PrestarServicio<IVentanasCobro>(&cajero);
  struct : IVentanaVenta {
  } ventana;
  const ResultadoPosteoVenta tarde = posteo(db_)->GuardarVenta(tercera, &ventana);
  EXPECT_FALSE(tarde.Guardado);
  EXPECT_TRUE(tarde.Motivo.contains(QStringLiteral("no queda nada"))) << tarde.Motivo.toStdString();
  EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE idVentaAfectada = %1").arg(tercera.Encabezado.idVentaAfectada)), 1);
  EXPECT_DOUBLE_EQ(caja(tercera.Encabezado.idVentaAfectada), 21);
  EXPECT_EQ(stock("Y"), 1000);
}

TEST_P(DevolucionesPosteo, DosEstacionesNoDevuelvenLaMismaVentaDosVeces) {
  const qint32 id = vender(true);
  ASSERT_GT(id, 0);
  // Cash for both refunds: only the sale's rest may stop one.
  moverCaja(nullptr, "EFECTIVO", 100);
  const SolicitudPosteoVenta s = devolucion(id);
  std::barrier juntos(2);
  ResultadoPosteoVenta r[2];
  EstacionesALaVez(base(), 2, [&](int i, clsDB& estacion) {
    auto p = posteo(estacion);
    juntos.arrive_and_wait();
    r[i] = p->GuardarVenta(s, nullptr);
  });
  ASSERT_EQ(int(r[0].Guardado) + int(r[1].Guardado), 1) << r[0].Motivo.toStdString() << " / "
                                                         << r[1].Motivo.toStdString();
  EXPECT_EQ((r[0].Guardado ? r[1] : r[0]).Motivo, RestoDevolucionVenta::MensajeAgotada(QStringLiteral("la venta %1").arg(id)));
  EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE idVentaAfectada = %1").arg(id)), 1);
  EXPECT_EQ(stock("A"), 1000);
  EXPECT_EQ(stock("Y"), 1000);
  EXPECT_DOUBLE_EQ(suma(QStringLiteral("SELECT COALESCE(SUM(Monto), 0) FROM MovimientoCaja WHERE idVenta IS NOT NULL")),
                   0);
  EXPECT_DOUBLE_EQ(suma(QStringLiteral("SELECT SUM(Monto) FROM MovimientoCaja WHERE idFormaDePago = 'EFECTIVO'")), 100);
}

// A return whose invoice is typed after it was posted: linked to the sale
// when the sale has it left, refused otherwise; a number of another
// database links no sale, takes nothing of this one's and lets none of its
// services go.
TEST_P(DevolucionesPosteo, LaFacturaTecleadaDeUnaDevolucionCuentaComoLasDemas) {
  const qint32 id = vender(true);
  ASSERT_GT(id, 0);
  sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, Serie) VALUES (%1, 0, 501, 'DEF')").arg(id));
  moverCaja(nullptr, "EFECTIVO", 100);
  BusquedaDePrueba busqueda(&db_);
  MensajesGuionados mensajes;
  const auto teclear = [&](qint32 devuelta, qint32 numero, bool& noEnDB) {
    VentaAfectadaDevolucion v(db_, contexto_);
    v.PedirNumero = [numero](qint32& n) {
      n = numero;
      return true;
    };
    qint32 afectada = 0;
    noEnDB = false;
    return v.SeleccionarVentaAfectada(devuelta, afectada, noEnDB);
  };
  const auto enlace = [&](qint32 dev) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT idVentaAfectada, VentaAfectadaNoEnDB FROM Ventas WHERE idVenta = %1")
                           .arg(dev)) &&
                q.next());
    return q.value(0).isNull() ? QStringLiteral("-")
                               : QString::number(q.value(0).toInt()) + QLatin1Char('/') +
                                     QString::number(q.value(1).toInt());
  };

  // Its Y returned with no sale named, then its invoice typed: linked.
  const ResultadoPosteoVenta primera = posteo(db_)->GuardarVenta(devolucion(0, false), nullptr);
  ASSERT_TRUE(primera.Guardado) << primera.Motivo.toStdString();
  bool noEnDB = true;
  EXPECT_TRUE(teclear(primera.Encabezado.idVenta, 501, noEnDB));
  EXPECT_FALSE(noEnDB);
  EXPECT_EQ(enlace(primera.Encabezado.idVenta), QStringLiteral("%1/0").arg(id));

  // The same again: the sale has no Y left, so the invoice is refused and
  // the return stays unlinked.
  const ResultadoPosteoVenta segunda = posteo(db_)->GuardarVenta(devolucion(0, false), nullptr);
  ASSERT_TRUE(segunda.Guardado) << segunda.Motivo.toStdString();
  mensajes.limpiar();
  EXPECT_FALSE(teclear(segunda.Encabezado.idVenta, 501, noEnDB));
  EXPECT_EQ(enlace(segunda.Encabezado.idVenta), QStringLiteral("-"));
  ASSERT_FALSE(mensajes.preguntas().empty());
  // Named as the user knows it: by its invoice's number too.
  EXPECT_TRUE(mensajes.preguntas().back().texto.contains(
      QStringLiteral("no queda nada de él por devolver de la venta %1 (factura 00501)").arg(id)))
      << mensajes.ultima().texto.toStdString();
  // A return prepared from the sale counts the typed one too.
  const ResultadoPosteoVenta preparada = posteo(db_)->GuardarVenta(devolucion(id, false), nullptr);
  EXPECT_FALSE(preparada.Guardado);

  // Typed from another database: no invoice of this one has it; once the
  // user confirms, the number is kept as not in this database.
  mensajes.limpiar();
  mensajes.responder(vb::Yes);
  EXPECT_TRUE(teclear(segunda.Encabezado.idVenta, 9999, noEnDB));
  EXPECT_TRUE(noEnDB);
  EXPECT_EQ(enlace(segunda.Encabezado.idVenta), QStringLiteral("9999/1"));
  DesvinculacionServiciosVenta liberar(db_);
  const ResultadoPasoVenta libres = liberar.DesvincularServiciosDevolucion(segunda.Encabezado.idVenta);
  EXPECT_TRUE(libres.Ok) << libres.Motivo.toStdString();
  // It takes nothing of this database's sales: its A are still to return.
  SolicitudPosteoVenta a = devolucion(id);
  a.Lineas.pop_back();
  a.Encabezado.SubTotal = Monto(-20);
  a.Encabezado.GranTotal = Monto(-16);
  const ResultadoPosteoVenta deA = posteo(db_)->GuardarVenta(a, nullptr);
  EXPECT_TRUE(deA.Guardado) << deA.Motivo.toStdString();
}

// A visit invoiced by a sale that is then returned whole: the order no
// longer says it is closed and paid by it, and can be billed again. When
// the paid amounts cannot be written the return is not saved at all.
TEST_P(DevolucionesPosteo, UnaVentaDevueltaReabreLaOrdenQuePagabaYLaDejaSinPagado) {
  const qint32 id = vender(true);
  ASSERT_GT(id, 0);
  moverCaja(nullptr, "EFECTIVO", 100);
  sql(QStringLiteral("INSERT INTO OrdenServicios (idVenta, DesdeVenta, Cerrado, PuedeReAbrir) VALUES (%1, 1, 1, 0)")
          .arg(id));
  sql(QStringLiteral("INSERT INTO OrdenServiciosDetalle (idOrden, MontoPagadoFactura) SELECT MAX(idOrden), 21 FROM "
                     "OrdenServicios"));
  sql(QStringLiteral("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, idVenta, "
                     "MontoCuotaMasImpuesto, ComisionGenerada) SELECT MAX(idOrdenServicioDetalle), 1, %1, 21, 1 FROM "
                     "OrdenServiciosDetalle")
          .arg(id));
  const auto orden = [&] {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT COALESCE(O.idVenta, 0), O.Cerrado, O.PuedeReAbrir, "
                                      "D.MontoPagadoFactura, C.ComisionGenerada FROM OrdenServicios O INNER JOIN "
                                      "OrdenServiciosDetalle D ON D.idOrden = O.idOrden INNER JOIN "
                                      "OrdenServiciosDetalleCuotas C ON C.idOrdenServicioDetalle = "
                                      "D.idOrdenServicioDetalle")) &&
                q.next());
    return QStringLiteral("%1/%2/%3/%4/%5")
        .arg(q.value(0).toInt() == id ? QStringLiteral("v") : QStringLiteral("-"))
        .arg(q.value(1).toInt())
        .arg(q.value(2).toInt())
        .arg(q.value(3).toDouble())
        .arg(q.value(4).toInt());
  };
  const QString antes = orden();
  ASSERT_EQ(antes, QStringLiteral("v/1/0/21/1"));

  const QString disparador = QStringLiteral("trg_rechaza_pagado");
  if (motor() == MotorPrueba::MariaDB)
    sql(QStringLiteral("CREATE TRIGGER %1 BEFORE UPDATE ON OrdenServiciosDetalle FOR EACH ROW SIGNAL SQLSTATE '45000' "
                       "SET MESSAGE_TEXT = 'rechazado en la prueba'")
            .arg(disparador));
  else
    sql(QStringLiteral("CREATE TRIGGER %1 BEFORE UPDATE ON OrdenServiciosDetalle BEGIN SELECT RAISE(ABORT, "
                       "'rechazado en la prueba'); END")
            .arg(disparador));
  const QString dineroAntes = dinero();
  const ResultadoPosteoVenta fallida = posteo(db_)->GuardarVenta(devolucion(id), nullptr);
  EXPECT_FALSE(fallida.Guardado);
  EXPECT_EQ(db_.NivelTransaccion(), 0);
  EXPECT_EQ(dinero(), dineroAntes);
  EXPECT_EQ(orden(), antes);
  sql(QStringLiteral("DROP TRIGGER ") + disparador);

  const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(devolucion(id), nullptr);
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  EXPECT_EQ(orden(), QStringLiteral("-/0/1/0/0"));
}

// A credit sale of 21 with 8 paid on account, returned whole: the 13 still
// owed are cancelled by the return's credit note, and only the 8 paid go
// back (in cash, or as the customer's credit); one never paid gives back
// nothing. A failure at any step writes nothing.
TEST_P(DevolucionesPosteo, UnaVentaACreditoDevueltaCancelaLoQueSeDebeYReintegraLoPagado) {
  // Cash the drawer holds for the refunds.
  moverCaja(nullptr, "EFECTIVO", 100);
  const struct Caso {
    const char* caso;
    int abonado;
    bool contado;
    double caja;     // what the return's cash movements give back
    double credito;  // what stays the customer's credit
  } casos[] = {
      {"8 paid, refunded in cash", 8, true, -8, 0},
      {"8 paid, left as credit", 8, false, 0, 8},
      {"nothing paid, refunded in cash", 0, true, 0, 0},
      {"all paid, refunded in cash", 21, true, -21, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    const double antes = cuenta();
    const qint32 id = vender(false);
    ASSERT_DOUBLE_EQ(debe(id), 21);
    if (c.abonado > 0)
      sql(QStringLiteral("UPDATE MovimientoCuenta SET Cancelado = %1, Haber = %1 WHERE idOrigenMovimientoCuenta = "
                         "'VENTA' AND CodigoOrigen = %2")
              .arg(c.abonado)
              .arg(id));
    const SolicitudPosteoVenta s = devolucion(id, true, c.contado);

    for (const Paso falla : {Paso::CuentaAfectada, Paso::Renglones, Paso::Impuestos, Paso::Sello}) {
      SCOPED_TRACE(PosteoVenta::NombrePaso(falla).toStdString());
      if (falla == Paso::CuentaAfectada && c.abonado == 21) continue;  // nothing owed: no such step
      const QString foto = dinero();
      auto p = posteo(db_);
      p->AlPaso = [&](Paso x) { return x != falla; };
      EXPECT_FALSE(p->GuardarVenta(s, nullptr).Guardado);
      EXPECT_EQ(dinero(), foto);
    }

    const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(s, nullptr);
    ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
    const qint32 dev = r.Encabezado.idVenta;
    EXPECT_DOUBLE_EQ(debe(id), 0);
    EXPECT_DOUBLE_EQ(caja(dev), c.caja);
    EXPECT_DOUBLE_EQ(cuenta() - antes, c.credito);
    if (c.abonado < 21) {
      // The credit note's part applied to the sale, as a payment with credit.
      const double aplicado = 21 - c.abonado;
      EXPECT_DOUBLE_EQ(suma(QStringLiteral("SELECT -SUM(Cancelado) FROM MovimientoCuenta WHERE "
                                           "idOrigenMovimientoCuenta = 'NCVENTA' AND CodigoOrigen = %1")
                                .arg(dev)),
                       aplicado);
      EXPECT_DOUBLE_EQ(suma(QStringLiteral("SELECT SUM(D.MontoAPagar) FROM PagosCuenta_Detalle D INNER JOIN "
                                           "MovimientoCuenta M ON M.idMovimientoCuenta = D.idMovimientoCuenta WHERE "
                                           "M.idOrigenMovimientoCuenta = 'VENTA' AND M.CodigoOrigen = %1")
                                .arg(id)),
                       aplicado);
      // As the account window records a payment with credit: the payment
      // took no money (what it settled less the credit used), its
      // companion the credit.
      const QString pagos = QStringLiteral(
                                " IN (SELECT D.idPagoCuenta FROM PagosCuenta_Detalle D INNER JOIN MovimientoCuenta M ON "
                                "M.idMovimientoCuenta = D.idMovimientoCuenta WHERE M.idOrigenMovimientoCuenta = "
                                "'VENTA' AND M.CodigoOrigen = %1)")
                                .arg(id);
      EXPECT_DOUBLE_EQ(suma(QStringLiteral("SELECT COALESCE(SUM(Monto), 0) FROM PagosCuenta WHERE RebajaCredito = 0 AND "
                                           "idPagoCuenta") +
                            pagos),
                       0);
      EXPECT_DOUBLE_EQ(suma(QStringLiteral("SELECT COALESCE(SUM(Monto), 0) FROM PagosCuenta WHERE RebajaCredito = 1 AND "
                                           "RebajaCreditoidPagoCuenta") +
                            pagos),
                       aplicado);
    }
    EXPECT_FALSE(posteo(db_)->GuardarVenta(s, nullptr).Guardado);
  }
}

// What a return of a credit sale gives back beyond what the sale still
// owes (the 8 paid of its 21) goes back through the box or stays the
// customer's credit: the cashier's rights decide, or the cashier when both
// are held, before any payment window; a cashier with neither, or who
// cancels the choice, validates nothing. A return its sale's receivable
// takes whole gives nothing back and asks nothing: it is on credit, as its
// sale was.
TEST_P(DevolucionesPosteo, LoQueDevuelveUnaVentaACreditoVuelvePorCajaOQuedaComoCreditoDelCliente) {
  moverCaja(nullptr, "EFECTIVO", 100);
  const qint32 cajaPago = 610, cuentaCliente = 285;
  // The account option names the customer it credits.
  const QString pregunta = QStringLiteral("2/1: Monto de la venta menor a cero | Devolver monto por Caja (Contado) | "
                                          "Definir como crédito a la cuenta del cliente ") +
                           reales::Cliente();
  const struct Caso {
    const char* caso;
    int abonado;
    std::set<qint32> derechos;
    qint32 respuesta;
    bool preguntada;
    bool guardada;
    bool ventanaDePago;
    double caja;     // what the return's cash movements give back
    double credito;  // what stays the customer's credit
    const char* modoPago;
    const char* motivo;  // refused: what the cashier is told
  } casos[] = {
      {"both rights, back by the box", 8, {cajaPago, cuentaCliente}, 1, true, true, true, -8, 0, "Contado", ""},
      {"both rights, kept as credit", 8, {cajaPago, cuentaCliente}, 2, true, true, false, 0, 8, "Crédito", ""},
      {"both rights, the choice cancelled", 8, {cajaPago, cuentaCliente}, 0, true, false, false, 0, 0, "",
       "Solo se permite validar venta cuyo Gran Total sea mayor o igual a 0."},
      {"only the customer's account", 8, {cuentaCliente}, 0, false, true, false, 0, 8, "Crédito", ""},
      {"only the box", 8, {cajaPago}, 0, false, true, true, -8, 0, "Contado", ""},
      // The refusal of the rights is all the cashier is told.
      {"neither", 8, {}, 0, false, false, false, 0, 0, "", ""},
      {"nothing paid: nothing to give back", 0, {}, 0, false, true, false, 0, 0, "Crédito", ""},
  };
  DialogosInstalados::InstalarOpciones(&DestinoGuionado::Responder);
  struct : IVentanaVenta {
  } ventana;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    const double antes = cuenta();
    const qint32 id = vender(false);
    if (c.abonado > 0)
      sql(QStringLiteral("UPDATE MovimientoCuenta SET Cancelado = %1, Haber = %1 WHERE idOrigenMovimientoCuenta = "
                         "'VENTA' AND CodigoOrigen = %2")
              .arg(c.abonado)
              .arg(id));
    derechos_.propios = c.derechos;
    derechos_.enTransaccion = false;
    DestinoGuionado::respuesta = c.respuesta;
    DestinoGuionado::preguntas.clear();
    CajeroEnTurnos cajero;
    cajero.turnos = {{pago("EFECTIVO", -c.abonado)}};
    PrestarServicio<IVentanasCobro>(&cajero);
    MensajesGuionados mensajes;
    const QString foto = dinero();

    const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(devolucion(id), &ventana);
    ASSERT_EQ(r.Guardado, c.guardada) << r.Motivo.toStdString();
    EXPECT_EQ(DestinoGuionado::preguntas, c.preguntada ? std::vector<QString>{pregunta} : std::vector<QString>{});
    EXPECT_EQ(cajero.mostrados.size(), c.ventanaDePago ? 1u : 0u);
    EXPECT_FALSE(derechos_.enTransaccion);
    if (!c.guardada) {
      EXPECT_EQ(r.Motivo, QString::fromUtf8(c.motivo));
      EXPECT_EQ(dinero(), foto);
      EXPECT_DOUBLE_EQ(debe(id), 21 - c.abonado);
      // A cashier with neither right is told why first.
      const bool sinDerechos = std::any_of(mensajes.preguntas().begin(), mensajes.preguntas().end(), [](const auto& m) {
        return m.titulo == QStringLiteral("No se puede continuar") &&
               m.texto.startsWith(QStringLiteral("El usuario CAJERO no tiene acceso a devolver monto por caja ni a "
                                                 "crear cuenta crédito cliente."));
      });
      EXPECT_EQ(sinDerechos, c.derechos.empty());
      if (sinDerechos) EXPECT_EQ(mensajes.preguntas().size(), 1u);
      continue;
    }
    const qint32 dev = r.Encabezado.idVenta;
    EXPECT_DOUBLE_EQ(debe(id), 0);
    EXPECT_DOUBLE_EQ(caja(dev), c.caja);
    EXPECT_DOUBLE_EQ(cuenta() - antes, c.credito);
    EXPECT_EQ(valor(QStringLiteral("SELECT DescripcionModoPago FROM Ventas WHERE idVenta = %1").arg(dev)).toString(),
              QString::fromUtf8(c.modoPago));
  }
  PrestarServicio<IVentanasCobro>(nullptr);
  DialogosInstalados::InstalarOpciones(nullptr);
}

// A station killed at any step of the return of a partly paid credit sale
// leaves the sale owed as it was and no return; the return then posts whole.
TEST_P(DevolucionesPosteo, UnaDevolucionACreditoMatadaAMitadNoDejaNadaAMedias) {
  moverCaja(nullptr, "EFECTIVO", 100);
  const qint32 id = vender(false);
  sql(QStringLiteral("UPDATE MovimientoCuenta SET Cancelado = 8, Haber = 8 WHERE idOrigenMovimientoCuenta = 'VENTA' "
                     "AND CodigoOrigen = %1")
          .arg(id));
  const SolicitudPosteoVenta s = devolucion(id, true, true);
  matarEnCadaPaso(s, {Paso::CuentaAfectada, Paso::Renglones, Paso::Impuestos, Paso::Sello, Paso::Confirmado},
                  [&] { EXPECT_DOUBLE_EQ(debe(id), 13); });
  ASSERT_FALSE(HasFatalFailure());
  // Killed after its commit the return stands whole: the sale no longer
  // owed, 8 given back, and nothing left to return.
  EXPECT_DOUBLE_EQ(debe(id), 0);
  EXPECT_DOUBLE_EQ(suma(QStringLiteral("SELECT COALESCE(SUM(Monto), 0) FROM MovimientoCaja WHERE idVenta IN (SELECT "
                                       "idVenta FROM Ventas WHERE idVentaAfectada = %1)")
                            .arg(id)),
                   -8);
  EXPECT_FALSE(posteo(db_)->GuardarVenta(s, nullptr).Guardado);
}

// A refund in cash takes no more than the drawer holds: without a window
// it is refused before anything is written; in a window the user is told
// and offered the payment window again, where another form gives it back.
TEST_P(DevolucionesPosteo, UnReintegroEnEfectivoNoPasaDeLoQueHayEnCaja) {
  const qint32 id = vender(true);
  ASSERT_GT(id, 0);
  // 21 came in; 15 were taken out: 6 are left.
  moverCaja(nullptr, "EFECTIVO", -15);
  const QString antes = dinero();
  const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(devolucion(id), nullptr);
  EXPECT_FALSE(r.Guardado);
  EXPECT_TRUE(r.Motivo.contains(QStringLiteral("no alcanza para devolver"))) << r.Motivo.toStdString();
  // The refund goes back through the box: the other forms it can take here
  // are named (the cheque; the cards have no payment point in this box),
  // the customer's account, which no payment window of a return offers,
  // is not.
  EXPECT_TRUE(r.Motivo.endsWith(QStringLiteral("Devuelva el monto con otra forma de pago: CHQ.")))
      << r.Motivo.toStdString();
  EXPECT_FALSE(r.Motivo.contains(QStringLiteral("EFECTIVO"))) << r.Motivo.toStdString();
  EXPECT_FALSE(r.Motivo.contains(QStringLiteral("cuenta del cliente"))) << r.Motivo.toStdString();
  EXPECT_EQ(dinero(), antes);
  // What the drawer holds may go back.
  const ResultadoPosteoVenta y = posteo(db_)->GuardarVenta(devolucion(id, false), nullptr);
  ASSERT_TRUE(y.Guardado) << y.Motivo.toStdString();
  EXPECT_DOUBLE_EQ(caja(y.Encabezado.idVenta), -5);

  // 1 left: the rest of the sale (16) in cash is refused in the window,
  // then given back by card.
  CajeroEnTurnos cajero;
  cajero.db = &db_;
  cajero.turnos = {{pago("EFECTIVO", -16)}, {pago("TCREDITO", -16)}};
  PrestarServicio<IVentanasCobro>(&cajero);
  MensajesGuionados mensajes;
  struct : IVentanaVenta {
  } ventana;
  SolicitudPosteoVenta a = devolucion(id);
  a.Lineas.pop_back();
  a.Encabezado.SubTotal = Monto(-20);
  a.Encabezado.GranTotal = Monto(-16);
  const ResultadoPosteoVenta porTarjeta = posteo(db_)->GuardarVenta(a, &ventana);
  ASSERT_TRUE(porTarjeta.Guardado) << porTarjeta.Motivo.toStdString();
  EXPECT_EQ(cajero.mostrados.size(), 2u);
  EXPECT_FALSE(cajero.enTransaccion);
  EXPECT_TRUE(std::any_of(mensajes.preguntas().begin(), mensajes.preguntas().end(), [](const auto& q) {
    return q.texto.contains(QStringLiteral("no alcanza para devolver")) && q.texto.contains(QStringLiteral("CHQ")) &&
           !q.texto.contains(QStringLiteral("cuenta del cliente"));
  }));
  EXPECT_TRUE(devueltoPor(porTarjeta.Encabezado.idVenta, "TCREDITO", 16));
  EXPECT_DOUBLE_EQ(efectivo(), 1);
}

// A cash sale of 21 its customer's credit balance paid 8 of, returned
// whole through the box: before the payment window asks for the 13 the
// cashier is told that 8 go back to the customer's credit balance; giving
// up there writes nothing and shows no payment window, going on refunds 13
// and leaves 8 in the customer's favour.
TEST_P(DevolucionesPosteo, LaParteQuePagoElSaldoAFavorSeDiceAntesDeDevolverElRestoPorCaja) {
  moverCaja(nullptr, "EFECTIVO", 100);
  struct : IVentanaVenta {
  } ventana;
  for (const int respuesta : {vb::No, vb::Yes}) {
    SCOPED_TRACE(respuesta == vb::Yes ? "goes on" : "gives up");
    const qint32 id = vender(true);
    ASSERT_GT(id, 0);
    // The sale's own movement of the balance used, settled by it.
    sql(QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, idCliente, idOrigenMovimientoCuenta, CodigoOrigen, "
                       "Monto, Debe, Cancelado, Valido, Anulado) VALUES ('CXCOBRAR', '%1', 'VENTA', %2, -8, 8, 8, 1, "
                       "0)")
            .arg(cliente_)
            .arg(id));
    const double antes = cuenta();
    CajeroEnTurnos cajero;
    cajero.db = &db_;
    cajero.turnos = {{pago("EFECTIVO", -13)}};
    MensajesGuionados mensajes;
    mensajes.responder(respuesta);
    size_t dichosAlPagar = 0;
    cajero.alMostrar = [&] { dichosAlPagar = mensajes.preguntas().size(); };
    PrestarServicio<IVentanasCobro>(&cajero);
    const QString foto = dinero();

    const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(devolucion(id), &ventana);
    PrestarServicio<IVentanasCobro>(nullptr);
    ASSERT_FALSE(mensajes.preguntas().empty());
    const auto& dicho = mensajes.preguntas().front();
    EXPECT_EQ(dicho.texto, CuentaVentaDevuelta::TextoParteACuenta(Monto(21), Monto(8), Monto(), Monto(13)));
    EXPECT_TRUE(dicho.texto.contains(QStringLiteral("saldo a favor"))) << dicho.texto.toStdString();
    EXPECT_EQ(dicho.estilo & vb::YesNo, vb::YesNo);
    if (respuesta == vb::No) {
      EXPECT_FALSE(r.Guardado);
      EXPECT_TRUE(cajero.mostrados.empty());
      EXPECT_EQ(dinero(), foto);
      continue;
    }
    ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
    EXPECT_EQ(dichosAlPagar, 1u) << "told before the payment window";
    ASSERT_EQ(cajero.mostrados.size(), 1u);
    EXPECT_EQ(cajero.mostrados[0], Monto(-13));
    const qint32 dev = r.Encabezado.idVenta;
    EXPECT_DOUBLE_EQ(caja(dev), -13);
    EXPECT_DOUBLE_EQ(cuenta() - antes, 8);
  }
}

// A refund the drawer cannot give in cash is told before its payment
// window opens: when this box gives it back by nothing else it is refused
// there, the window never shown and nothing written; with another form the
// window opens after the warning, and the refund goes back by that form.
TEST_P(DevolucionesPosteo, UnReintegroQueLaCajaNoCubreSeDiceAntesDeLaVentanaDePago) {
  const qint32 id = vender(true);
  ASSERT_GT(id, 0);
  // 21 came in; 15 were taken out: 6 are left.
  moverCaja(nullptr, "EFECTIVO", -15);
  CajeroEnTurnos cajero;
  cajero.db = &db_;
  cajero.turnos = {{pago("TCREDITO", -21)}};
  MensajesGuionados mensajes;
  std::size_t avisadoAlAbrir = 0;
  cajero.alMostrar = [&] { avisadoAlAbrir = mensajes.preguntas().size(); };
  PrestarServicio<IVentanasCobro>(&cajero);
  struct : IVentanaVenta {
  } ventana;

  sql(QStringLiteral("INSERT INTO CajasFormasDePago (idCaja, idFormaDePago) VALUES ('DEF', 'EFECTIVO')"));
  const QString antes = dinero();
  const ResultadoPosteoVenta soloEfectivo = posteo(db_)->GuardarVenta(devolucion(id), &ventana);
  EXPECT_FALSE(soloEfectivo.Guardado);
  EXPECT_EQ(soloEfectivo.Motivo,
            QStringLiteral("El efectivo en caja (6,00) no alcanza para devolver 21,00 en efectivo. Esta caja no ofrece "
                           "otra forma de pago para devolverlo: ingrese efectivo en la caja antes de la devolución."));
  EXPECT_TRUE(cajero.mostrados.empty());
  EXPECT_TRUE(mensajes.preguntas().empty());
  EXPECT_EQ(dinero(), antes);

  for (const char* forma : {"CHQ", "TCREDITO"})
    sql(QStringLiteral("INSERT INTO CajasFormasDePago (idCaja, idFormaDePago) VALUES ('DEF', '%1')")
            .arg(QLatin1String(forma)));
  const ResultadoPosteoVenta otraForma = posteo(db_)->GuardarVenta(devolucion(id), &ventana);
  ASSERT_TRUE(otraForma.Guardado) << otraForma.Motivo.toStdString();
  ASSERT_EQ(cajero.mostrados.size(), 1u);
  // The window offered the other forms, not the cash the drawer lacks.
  EXPECT_EQ(cajero.sinEfectivo, std::vector<bool>{true});
  EXPECT_EQ(avisadoAlAbrir, 1u);
  ASSERT_FALSE(mensajes.preguntas().empty());
  EXPECT_TRUE(mensajes.preguntas().front().texto.startsWith(
      QStringLiteral("El efectivo en caja (6,00) no alcanza para devolver 21,00 en efectivo. Devuelva el monto con "
                     "otra forma de pago:")))
      << mensajes.preguntas().front().texto.toStdString();
  EXPECT_TRUE(devueltoPor(otraForma.Encabezado.idVenta, "TCREDITO", 21));
  // The drawer keeps its cash.
  EXPECT_DOUBLE_EQ(efectivo(), 6);
}

// Dollars handed over at this register come out of the same drawer: a
// refund its cash cannot give is not suggested in them. With dollars the
// only other form of the box, it is refused before its payment window;
// a cheque is still named when the box gives it back by one.
TEST_P(DevolucionesPosteo, UnReintegroQueLaCajaNoCubreNoSeSugiereEnOtraMonedaDeLaMismaCaja) {
  struct DolarDelDia : ServiciosDinero {
    bool ObtenerTasaDeCambio(const QString&, Monto& factor, const QString&) override {
      factor = Monto(36);
      return true;
    }
  } dolar;
  PrestarServicio<ServiciosDinero>(&dolar);
  sql(QStringLiteral("INSERT INTO FormasDePago (idFormaDePago, Descripcion, MonedaExtranjera, PermiteVuelto) VALUES "
                     "('DOLAR', 'DOLARES', 'USD', 1)"));
  const qint32 id = vender(true);
  ASSERT_GT(id, 0);
  // 21 came in; 15 were taken out: 6 are left.
  moverCaja(nullptr, "EFECTIVO", -15);
  CajeroEnTurnos cajero;
  cajero.turnos = {{pago("CHQ", -21)}};
  PrestarServicio<IVentanasCobro>(&cajero);
  MensajesGuionados mensajes;
  struct : IVentanaVenta {
  } ventana;
  const QString corto = QStringLiteral("El efectivo en caja (6,00) no alcanza para devolver 21,00 en efectivo. ");
  const struct {
    const char* caso;
    std::vector<const char*> formas;  // of the box
    bool guardada;
    QString dicho;
  } casos[] = {
      {"cash and dollars", {"EFECTIVO", "DOLAR"}, false,
       corto + QStringLiteral("Esta caja no ofrece otra forma de pago para devolverlo: ingrese efectivo en la caja "
                              "antes de la devolución.")},
      {"cash, dollars and cheques", {"EFECTIVO", "DOLAR", "CHQ"}, true,
       corto + QStringLiteral("Devuelva el monto con otra forma de pago: CHQ.")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    sql(QStringLiteral("DELETE FROM CajasFormasDePago"));
    for (const char* forma : c.formas)
      sql(QStringLiteral("INSERT INTO CajasFormasDePago (idCaja, idFormaDePago) VALUES ('DEF', '%1')")
              .arg(QLatin1String(forma)));
    mensajes.limpiar();
    const QString antes = dinero();
    const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(devolucion(id), &ventana);
    ASSERT_EQ(r.Guardado, c.guardada) << r.Motivo.toStdString();
    if (!c.guardada) {
      EXPECT_EQ(r.Motivo, c.dicho);
      EXPECT_TRUE(cajero.mostrados.empty());
      EXPECT_EQ(dinero(), antes);
      continue;
    }
    ASSERT_FALSE(mensajes.preguntas().empty());
    EXPECT_EQ(mensajes.preguntas().front().texto, c.dicho);
    EXPECT_EQ(cajero.mostrados.size(), 1u);
    EXPECT_EQ(cajero.sinEfectivo, std::vector<bool>{true});
    EXPECT_TRUE(devueltoPor(r.Encabezado.idVenta, "CHQ", 21));
  }
  PrestarServicio<IVentanasCobro>(nullptr);
  PrestarServicio<ServiciosDinero>(nullptr);
}

// Another station takes cash out of the drawer while the refund's payment
// window is open: the cash the cashier then gives back is refused with what
// is left, the window is offered again, and the refund given up there
// leaves the drawer with the other station's payment only.
TEST_P(DevolucionesPosteo, OtraEstacionSacaEfectivoMientrasSeDevuelve) {
  const qint32 id = vender(true);
  ASSERT_GT(id, 0);
  CajeroEnTurnos cajero;
  cajero.turnos = {{pago("EFECTIVO", -21)}};
  cajero.alMostrar = [this] {
    EnConexionPropia(base(), [](clsDB& otra) {
      EXPECT_TRUE(otra.EjecutarSQL(QStringLiteral(
          "INSERT INTO MovimientoCaja (idCaja, idFormaDePago, idCompania, idSedeCompania, Monto, Entrada) VALUES "
          "('DEF', 'EFECTIVO', 'DEF', 'DEF', -5, 0)")));
    });
  };
  MensajesGuionados mensajes;
  PrestarServicio<IVentanasCobro>(&cajero);
  struct : IVentanaVenta {
  } ventana;
  const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(devolucion(id), &ventana);
  EXPECT_FALSE(r.Guardado);
  EXPECT_EQ(cajero.mostrados.size(), 2u);
  EXPECT_TRUE(std::any_of(mensajes.preguntas().begin(), mensajes.preguntas().end(), [](const auto& q) {
    return q.texto.startsWith(QStringLiteral("El efectivo en caja (16,00) no alcanza para devolver 21,00"));
  }));
  EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE idVentaAfectada = %1").arg(id)), 0);
  EXPECT_DOUBLE_EQ(efectivo(), 16);
}

// A return that names no invoice, refunded in cash, killed at any step of
// its posting, leaves the drawer and the stock as they were; killed after
// its commit it stands whole, the drawer down by what it gave back.
TEST_P(DevolucionesPosteo, UnReintegroSinFacturaMatadoAMitadNoDejaNadaAMedias) {
  moverCaja(nullptr, "EFECTIVO", 50);
  matarEnCadaPaso(devolucion(0),
                  {Paso::Inventario, Paso::Encabezado, Paso::Pagos, Paso::Renglones, Paso::Sello, Paso::Confirmado},
                  [&] { EXPECT_DOUBLE_EQ(efectivo(), 50); });
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE VentaRealizada = 1 AND GranTotal < 0")), 1);
  EXPECT_DOUBLE_EQ(efectivo(), 29);
}

// The 8 paid of a credit sale go back through the box, as the cashier
// chose, but the drawer holds no cash: a cashier who may also keep them as
// the customer's credit is told so and asked again between the box and the
// account, since no payment window of a return offers the account.
TEST_P(DevolucionesPosteo, UnReintegroQueLaCajaNoAlcanzaPuedeQuedarComoCreditoDelCliente) {
  // The account option names the customer it credits.
  const QString pregunta = QStringLiteral("2/1: Monto de la venta menor a cero | Devolver monto por Caja (Contado) | "
                                          "Definir como crédito a la cuenta del cliente ") +
                           reales::Cliente();
  const struct Caso {
    const char* caso;
    std::vector<qint32> respuestas;
    std::vector<std::vector<LineaFormaDePago>> turnos;
    bool guardada;
    double caja;     // what the return's movements in the box give back
    double credito;  // what stays the customer's credit
  } casos[] = {
      {"kept as credit after the drawer fell short", {1, 2}, {{pago("EFECTIVO", -8)}}, true, 0, 8},
      {"back by card after the drawer fell short", {1, 1}, {{pago("EFECTIVO", -8)}, {pago("TCREDITO", -8)}}, true,
       -8, 0},
      {"the choice cancelled after the drawer fell short", {1, 0}, {{pago("EFECTIVO", -8)}}, false, 0, 0},
  };
  DialogosInstalados::InstalarOpciones(&DestinoGuionado::Responder);
  struct : IVentanaVenta {
  } ventana;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    const double antes = cuenta();
    const qint32 id = vender(false);
    sql(QStringLiteral("UPDATE MovimientoCuenta SET Cancelado = 8, Haber = 8 WHERE idOrigenMovimientoCuenta = "
                       "'VENTA' AND CodigoOrigen = %1")
            .arg(id));
    derechos_.propios = {DestinoDevolucionVenta::kPermisoDevolverPorCaja, DestinoDevolucionVenta::kPermisoCreditoCuenta};
    derechos_.enTransaccion = false;
    DestinoGuionado::respuestas = c.respuestas;
    DestinoGuionado::preguntas.clear();
    CajeroEnTurnos cajero;
    cajero.db = &db_;
    cajero.turnos = c.turnos;
    PrestarServicio<IVentanasCobro>(&cajero);
    MensajesGuionados mensajes;
    const QString foto = dinero();

    const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(devolucion(id), &ventana);
    ASSERT_EQ(r.Guardado, c.guardada) << r.Motivo.toStdString();
    EXPECT_EQ(DestinoGuionado::preguntas, (std::vector<QString>{pregunta, pregunta}));
    EXPECT_EQ(cajero.mostrados.size(), c.turnos.size());
    EXPECT_FALSE(cajero.enTransaccion);
    EXPECT_FALSE(derechos_.enTransaccion);
    EXPECT_TRUE(std::any_of(mensajes.preguntas().begin(), mensajes.preguntas().end(), [](const auto& q) {
      return q.texto.contains(QStringLiteral("no alcanza para devolver")) &&
             q.texto.endsWith(QStringLiteral("o como crédito a la cuenta del cliente."));
    }));
    if (!c.guardada) {
      EXPECT_EQ(dinero(), foto);
      EXPECT_DOUBLE_EQ(debe(id), 13);
      continue;
    }
    const qint32 dev = r.Encabezado.idVenta;
    EXPECT_DOUBLE_EQ(debe(id), 0);
    EXPECT_DOUBLE_EQ(caja(dev), c.caja);
    EXPECT_DOUBLE_EQ(cuenta() - antes, c.credito);
  }
  PrestarServicio<IVentanasCobro>(nullptr);
  DialogosInstalados::InstalarOpciones(nullptr);
}

// The final consumer ("DEF") is whoever walks in: its account keeps no
// credit anyone could spend. A return of its money goes back through the
// box, without the choice of the account, or is not validated; what its
// sale still owes is all a return may cancel there. Nothing is left in its
// favour, whatever the cashier's rights.
TEST_P(DevolucionesPosteo, ElConsumidorFinalNoGuardaCreditoEnSuCuenta) {
  cliente_ = QStringLiteral("DEF");
  moverCaja(nullptr, "EFECTIVO", 100);
  const qint32 cajaPago = 610, cuentaCliente = 285;
  constexpr int kSinFactura = -1;
  const struct Caso {
    const char* caso;
    int abonado;  // of a credit sale the return names; kSinFactura: none
    bool contado;
    std::set<qint32> derechos;
    bool guardada;
    bool ventanaDePago;
    double caja;  // what the return's cash movements give back
    double debe;  // what its sale still owes afterwards
  } casos[] = {
      {"without an invoice, left on the account", kSinFactura, false, {cuentaCliente}, false, false, 0, 0},
      {"without an invoice, the cashier may only credit the account", kSinFactura, true, {cuentaCliente}, false,
       false, 0, 0},
      {"without an invoice, both rights: back by the box, nothing asked", kSinFactura, true, {cajaPago, cuentaCliente},
       true, true, -21, 0},
      {"a credit sale with 8 paid, left on the account", 8, false, {cuentaCliente}, false, false, 0, 13},
      {"a credit sale with 8 paid, only the account", 8, true, {cuentaCliente}, false, false, 0, 13},
      {"a credit sale with 8 paid, both rights: the 8 back by the box", 8, true, {cajaPago, cuentaCliente}, true, true,
       -8, 0},
      {"a credit sale nothing paid, left on the account: its debt cancelled", 0, false, {}, true, false, 0, 0},
  };
  DialogosInstalados::InstalarOpciones(&DestinoGuionado::Responder);
  struct : IVentanaVenta {
  } ventana;
  // What is left open in the final consumer's favour by its returns.
  const auto aFavor = [this] {
    return suma(QStringLiteral("SELECT COALESCE(SUM(Monto + Cancelado), 0) FROM MovimientoCuenta WHERE idCuenta = "
                               "'CXCOBRAR' AND idCliente = 'DEF' AND idOrigenMovimientoCuenta = 'NCVENTA'"));
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    qint32 id = 0;
    if (c.abonado != kSinFactura) {
      id = vender(false);
      if (c.abonado > 0)
        sql(QStringLiteral("UPDATE MovimientoCuenta SET Cancelado = %1, Haber = %1 WHERE idOrigenMovimientoCuenta = "
                           "'VENTA' AND CodigoOrigen = %2")
                .arg(c.abonado)
                .arg(id));
    }
    derechos_.propios = c.derechos;
    DestinoGuionado::respuesta = 2;  // the account, were it ever asked
    DestinoGuionado::preguntas.clear();
    CajeroEnTurnos cajero;
    cajero.turnos = {{pago("EFECTIVO", c.abonado == kSinFactura ? -21 : -c.abonado)}};
    PrestarServicio<IVentanasCobro>(&cajero);
    MensajesGuionados mensajes;
    const QString foto = dinero();

    const SolicitudPosteoVenta s = devolucion(id, true, c.contado);
    if (c.guardada && !c.contado) {
      // A failure at any step leaves the sale owed as it was.
      for (const Paso falla : {Paso::CuentaAfectada, Paso::Renglones, Paso::Impuestos, Paso::Sello}) {
        SCOPED_TRACE(PosteoVenta::NombrePaso(falla).toStdString());
        auto p = posteo(db_);
        p->AlPaso = [&](Paso x) { return x != falla; };
        EXPECT_FALSE(p->GuardarVenta(s, &ventana).Guardado);
        EXPECT_EQ(dinero(), foto);
      }
    }
    const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(s, &ventana);
    ASSERT_EQ(r.Guardado, c.guardada) << r.Motivo.toStdString();
    EXPECT_TRUE(DestinoGuionado::preguntas.empty());
    EXPECT_EQ(cajero.mostrados.size(), c.ventanaDePago ? 1u : 0u);
    EXPECT_DOUBLE_EQ(aFavor(), 0);
    if (id > 0) EXPECT_DOUBLE_EQ(debe(id), c.debe);
    if (!c.guardada) {
      EXPECT_EQ(r.Motivo, CuentaConsumidorFinal::TextoSinCredito(QStringLiteral("CONSUMIDOR FINAL")));
      EXPECT_EQ(dinero(), foto);
      continue;
    }
    EXPECT_DOUBLE_EQ(caja(r.Encabezado.idVenta), c.caja);
  }
  PrestarServicio<IVentanasCobro>(nullptr);
  DialogosInstalados::InstalarOpciones(nullptr);
}

// The final consumer's credit sale is returned on the account while
// another station takes 8 of it in payment: what the sale owes is read
// again under its lock, and the return, which would now leave those 8 in
// the final consumer's favour, is refused with nothing written.
TEST_P(DevolucionesPosteo, OtraEstacionCobraLaVentaDelConsumidorFinalMientrasSeDevuelve) {
  cliente_ = QStringLiteral("DEF");
  const qint32 id = vender(false);
  ASSERT_DOUBLE_EQ(debe(id), 21);
  // The other station's payment, between the return's checks and its
  // transaction.
  class CobroConOtraEstacion : public CobroPosteoVenta {
   public:
    using CobroPosteoVenta::CobroPosteoVenta;
    std::function<void()> antes;
    ResultadoPasoVenta PrepararCuentaPorCobrar(clsDB& db, const EncabezadoVenta& e, AcuerdoCreditoVenta& a) override {
      if (antes) std::exchange(antes, nullptr)();
      return CobroPosteoVenta::PrepararCuentaPorCobrar(db, e, a);
    }
  } cobro(&DevolucionesPosteo::sesion, cache_);
  cobro.antes = [&] {
    EnConexionPropia(base(), [&](clsDB& otra) {
      EXPECT_TRUE(otra.EjecutarSQL(QStringLiteral("UPDATE MovimientoCuenta SET Cancelado = 8, Haber = 8 WHERE "
                                                  "idOrigenMovimientoCuenta = 'VENTA' AND CodigoOrigen = %1")
                                       .arg(id)));
    });
  };
  PrestarServicio<ICobroPosteoVenta>(&cobro);
  const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(devolucion(id, true, false), nullptr);
  PrestarServicio<ICobroPosteoVenta>(&real_);
  EXPECT_FALSE(r.Guardado);
  EXPECT_EQ(r.Motivo, CuentaConsumidorFinal::TextoSinCredito(QStringLiteral("CONSUMIDOR FINAL")));
  EXPECT_DOUBLE_EQ(debe(id), 13);
  EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE idVentaAfectada = %1").arg(id)), 0);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoCuenta WHERE idOrigenMovimientoCuenta = 'NCVENTA'")), 0);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(DevolucionesPosteo);
