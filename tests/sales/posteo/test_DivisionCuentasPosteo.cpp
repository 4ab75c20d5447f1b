// A restaurant line split between accounts with the sale save of the
// posting engine, on each engine: part of a line (or all of it) goes to a
// new account like its own or to another open account in one logged
// transaction, both accounts re-totalled, the part moved still sent to the
// kitchen and counted for the waiter who took it, also after the accounts
// are saved again; a failure at any step, a station killed in the middle
// or another station first leaves the accounts whole.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "EstacionMatable.h"
#include "PruebaPosteo.h"
#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "restaurante/CombinacionCuentas.h"
#include "restaurante/CuentasRestaurantVenta.h"
#include "restaurante/LineasRestaurante.h"
#include "MensajesGuionados.h"
#include "preguntas/IDialogosVenta.h"
#include "ServicioPrestado.h"
#include "caja/CacheCaja.h"
#include "posteo/CobroPosteoVenta.h"
#include "venta/clsRegistroVenta.h"
#include "IdentificadoresReales.h"

namespace {

// The move's log entry is a row of the save's own transaction.
class SeguridadEventos : public ServiciosSeguridad {
 public:
  bool RegistrarEvento(qint32 tipo, const QString& nombreCorto, const QString& descripcion, qint32 codigo,
                       const QString&, qint32, clsDB* db, const QString&) override {
    return db && db->EjecutarSQLParam(QStringLiteral("INSERT INTO Eventos (Fecha, Tipo, NombreCorto, Descripcion, "
                                                     "CodigoRegistroNumerico) VALUES (?, ?, ?, ?, ?)"),
                                      nullptr, {QDateTime::currentDateTime(), tipo, nombreCorto, descripcion, codigo},
                                      {.avisarError = false});
  }
};

Monto m(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

// The waiter's answers: the account picked ("0" a new one) and how many.
class DialogosDivision : public IDialogosVenta {
 public:
  QString cuenta;
  std::optional<Monto> cantidad;
  bool SeleccionarCuentaDestino(const QString&, qint32, QString& clave) override {
    clave = cuenta;
    return !cuenta.isEmpty();
  }
  bool PedirMontoVenta(const QString&, Monto& valor) override {
    if (!cantidad) return false;
    valor = *cantidad;
    return true;
  }
};

class DivisionPosteo : public PruebaPosteo {
 protected:
  void SetUp() override {
    PruebaPosteo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (const char* p : {"M1", "M2"})
      sql(QStringLiteral("INSERT INTO Personal (idPersonal, Nombre, Estado_Venta) VALUES ('%1', '%1', 1)")
              .arg(QLatin1String(p)));
    sql(QStringLiteral("INSERT INTO AreasComanda (idAreaComanda) VALUES ('COCINA')"));
    cuentas_->Contexto = contexto_;
    RegistroServicios::Instalar<ICuentasRestaurant>(cuentas_);
    RegistroServicios::Instalar<ServiciosSeguridad>(std::make_shared<SeguridadEventos>());
  }
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosSeguridad>();
    RegistroServicios::Retirar<ICuentasRestaurant>();
    PruebaPosteo::TearDown();
  }
  // An open account of table 4 as the touch window saves one: 5 A at 10
  // plus 16 %, sent to the kitchen (ticket 7), and 1 Y at 5, exempt.
  int abierta(const char* mesero, const char* cantA = "5") {
    SolicitudPosteoVenta s;
    s.EsNueva = true;
    s.SoloGuardar = true;
    EncabezadoVenta& e = s.Encabezado;
    e.idCliente = QStringLiteral("DEF");
    e.idUsuario = QString::fromLatin1(mesero);
    e.Ambiente = QStringLiteral("SALON");
    e.Mesa = QStringLiteral("4");
    e.Borrador = e.PuntoDeVenta = true;
    LineaVenta a = linea("A", cantA);
    a.PrecioUnitario = Monto(10);
    a.idComanda = QStringLiteral("7");
    a.SoloLectura = a.RenglonProtegido = true;
    a.Comandera.Agregar(QStringLiteral("COCINA"));
    LineaVenta y = linea("Y", "1");
    y.PrecioUnitario = Monto(5);
    y.Exento = true;
    clsRenglonFactura calculo;
    for (LineaVenta* l : {&a, &y}) calculo.CalcularTotalesRenglon(*l);
    s.Lineas = {a, y};
    const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(s, nullptr);
    EXPECT_TRUE(r.Guardado) << r.Motivo.toStdString();
    const int id = r.Encabezado.idVenta;
    // Where the table opening puts it, with the totals the window stores.
    sql(QStringLiteral("UPDATE Ventas SET Ambiente = 'SALON', Mesa = '4' WHERE idVenta = %1").arg(id));
    // The tax the window's lines carry (the general rate on A).
    sql(QStringLiteral("UPDATE MovimientoInventario_A SET Impuesto = PrecioTotalNeto * 0.16, AlicuotaImpuesto = 0.16 "
                       "WHERE idVenta = %1 AND idItem = 'A'")
            .arg(id));
    QString razon;
    EXPECT_TRUE(db_.vBeginTrans());
    EXPECT_TRUE(cuentas_->RecalcularCuenta(db_, id, razon)) << razon.toStdString();
    EXPECT_TRUE(db_.vCommitTrans());
    return id;
  }
  int filaA(int venta) {
    return valor(QStringLiteral("SELECT idMovimientoInventario FROM MovimientoInventario_A WHERE idVenta = %1 AND "
                                "idItem = 'A'")
                     .arg(venta))
        .toInt();
  }
  // The stored line of A of the account, as a window holds it.
  clsRenglonFactura lineasDe(int venta) {
    clsRenglonFactura r;
    LineaVenta l = linea("A", "5");
    l.idMovimientoInventario = filaA(venta);
    l.Cant = Monto::desdeVariant(valor(QStringLiteral("SELECT Cant FROM MovimientoInventario_A WHERE "
                                                      "idMovimientoInventario = %1")
                                           .arg(l.idMovimientoInventario)))
                 .value_or(Monto());
    agregar(r, l);
    return r;
  }
  Monto monto(const QString& sql) { return Monto::desdeVariant(valor(sql)).value_or(Monto(-1)); }
  Monto total(int venta) { return monto(QStringLiteral("SELECT GranTotal FROM Ventas WHERE idVenta = %1").arg(venta)); }
  Monto cantA(int venta) {
    return monto(QStringLiteral("SELECT COALESCE(SUM(Cant), 0) FROM MovimientoInventario_A WHERE idVenta = %1 AND "
                                "idItem = 'A' AND Quitado = 0")
                     .arg(venta));
  }
  // Who each row of A counts for in the waiters' figures.
  QString vendedorA(int venta) {
    return valor(QStringLiteral("SELECT COALESCE(M.idVendedor, V.idUsuario) FROM MovimientoInventario_A M INNER JOIN "
                                "Ventas V ON V.idVenta = M.idVenta WHERE M.idVenta = %1 AND M.idItem = 'A'")
                     .arg(venta))
        .toString();
  }
  int ultimaVenta() { return valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt(); }
  // Everything the split may write.
  QString estado() {
    QString t = todo();
    for (const char* q : {"SELECT COALESCE(SUM(GranTotal), 0) FROM Ventas", "SELECT COUNT(*) FROM Eventos",
                          "SELECT COUNT(*) FROM MovimientoInventario_A_ComanderasDestino",
                          "SELECT COALESCE(SUM(Cant), 0) FROM MovimientoInventario_A WHERE idItem = 'A'"})
      t += QLatin1Char(' ') + valor(QString::fromLatin1(q)).toString();
    return t;
  }
  std::shared_ptr<CuentasRestaurantVenta> cuentas_ = std::make_shared<CuentasRestaurantVenta>();
};

TEST_P(DivisionPosteo, PartOfALineGoesToANewOrAnotherAccountWithItsKitchenStateAndWaiter) {
  struct Caso {
    const char* nombre;
    const char* destino;  // nullptr: a new account; else the waiter of another open account
    const char* cantidad;
  };
  const Caso casos[] = {
      {"3 of 5 to a new account", nullptr, "3"},
      {"3 of 5 to another waiter's account", "M2", "3"},
      {"all 5 to a new account", nullptr, "5"},
      {"all 5 to another waiter's account", "M2", "5"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const int origen = abierta("M1");
    const int otra = c.destino ? abierta(c.destino, "1") : 0;
    const Monto antes = total(origen) + (otra ? total(otra) : Monto());
    const Monto cant = m(c.cantidad);
    clsRenglonFactura r = lineasDe(origen);
    qint32 destino = otra;
    QString razon;
    ASSERT_TRUE(LineasRestaurante::DividirRenglonACuenta(r, db_, origen, 1, cant, destino, razon))
        << razon.toStdString();
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    if (c.destino) {
      EXPECT_EQ(destino, otra);
    } else {
      EXPECT_EQ(destino, ultimaVenta());
      // Like its source: ambient, table, waiter, open.
      EXPECT_EQ(valor(QStringLiteral("SELECT Ambiente FROM Ventas WHERE idVenta = %1").arg(destino)).toString(),
                "SALON");
      EXPECT_EQ(valor(QStringLiteral("SELECT Mesa FROM Ventas WHERE idVenta = %1").arg(destino)).toString(), "4");
      EXPECT_EQ(valor(QStringLiteral("SELECT idUsuario FROM Ventas WHERE idVenta = %1").arg(destino)).toString(), "M1");
      EXPECT_EQ(valor(QStringLiteral("SELECT VentaRealizada FROM Ventas WHERE idVenta = %1").arg(destino)).toInt(), 0);
    }
    const Monto resto = Monto(5) - cant;
    EXPECT_EQ(cantA(origen).toString(), resto.toString());
    EXPECT_EQ(cantA(destino).toString(), (cant + (otra ? Monto(1) : Monto())).toString());
    // The totals follow the lines, and nothing is lost between them.
    EXPECT_EQ((total(origen) + total(destino)).toString(), antes.toString());
    EXPECT_EQ(monto(QStringLiteral("SELECT SubTotal FROM Ventas WHERE idVenta = %1").arg(origen)).toString(),
              (Monto(10) * resto + Monto(5)).toString());
    // The part moved was sent with its line: no new ticket is owed for it.
    const QString movida = QStringLiteral("MovimientoInventario_A WHERE idVenta = %1 AND idItem = 'A' AND Cant = %2")
                               .arg(destino)
                               .arg(cant.toString());
    EXPECT_EQ(cuantos(movida + QStringLiteral(" AND idComanda = 7 AND SoloLectura = 1")), 1);
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A_ComanderasDestino C INNER JOIN MovimientoInventario_A M "
                                     "ON M.idMovimientoInventario = C.idMovimientoInventario WHERE M.idVenta = %1 AND "
                                     "M.idItem = 'A' AND M.Cant = %2")
                          .arg(destino)
                          .arg(cant.toString())),
              1);
    EXPECT_EQ(cuantos(QStringLiteral("Eventos WHERE NombreCorto = 'RMRC' AND Descripcion = 'Mover renglón desde "
                                     "cuenta %1 hacia %2: ITEM A, (%3)'")
                          .arg(origen)
                          .arg(destino)
                          .arg(cant.toString())),
              1);
    // The waiter who took it, also after both accounts are saved again.
    QString porQue;
    for (int v : {origen, destino}) {
      if (v == origen && resto.esCero()) continue;
      ASSERT_TRUE(db_.vBeginTrans());
      ASSERT_TRUE(cuentas_->RecalcularCuenta(db_, v, porQue)) << porQue.toStdString();
      ASSERT_TRUE(db_.vCommitTrans());
    }
    EXPECT_EQ(cuantos(movida + QStringLiteral(" AND COALESCE(idVendedor, 'M1') = 'M1'")), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT COALESCE(M.idVendedor, V.idUsuario) FROM MovimientoInventario_A M INNER "
                                   "JOIN Ventas V ON V.idVenta = M.idVenta WHERE M.idVenta = %1 AND M.idItem = 'A' AND "
                                   "M.Cant = %2")
                        .arg(destino)
                        .arg(cant.toString()))
                  .toString(),
              "M1");
  }
}

// The part moved names on its own row the waiter who took it, whichever
// account it went to: a new account's row is no one's until someone opens
// it, and the waiters' figures read the line's waiter.
TEST_P(DivisionPosteo, TheRowMovedNamesItsWaiter) {
  struct Caso {
    const char* nombre;
    bool nueva;
    const char* cantidad;
  };
  const Caso casos[] = {{"all 5 to a new account", true, "5"},
                        {"3 of 5 to a new account", true, "3"},
                        {"3 of 5 to another account of the same waiter", false, "3"},
                        {"all 5 to another account of the same waiter", false, "5"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const int origen = abierta("M1");
    const int otra = c.nueva ? 0 : abierta("M1", "1");
    clsRenglonFactura r = lineasDe(origen);
    qint32 destino = otra;
    QString razon;
    const bool todo = QLatin1String(c.cantidad) == QLatin1String("5");
    if (todo && !c.nueva)
      ASSERT_TRUE(LineasRestaurante::MoverRenglonACuenta(r, db_, origen, 1, destino, razon)) << razon.toStdString();
    else
      ASSERT_TRUE(LineasRestaurante::DividirRenglonACuenta(r, db_, origen, 1, m(c.cantidad), destino, razon))
          << razon.toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT idVendedor FROM MovimientoInventario_A WHERE idVenta = %1 AND idItem = 'A' "
                                   "AND Cant = %2")
                        .arg(destino)
                        .arg(m(c.cantidad).toString()))
                  .toString(),
              "M1");
  }
}

// A whole line moved (the plain move) or accounts combined keep the
// waiter of each line, also after the target is saved again.
TEST_P(DivisionPosteo, MovedAndCombinedLinesKeepTheirWaiter) {
  const int deM1 = abierta("M1");
  const int deM2 = abierta("M2");
  clsRenglonFactura r = lineasDe(deM1);
  QString razon;
  ASSERT_TRUE(LineasRestaurante::MoverRenglonACuenta(r, db_, deM1, 1, deM2, razon)) << razon.toStdString();
  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_TRUE(cuentas_->RecalcularCuenta(db_, deM2, razon)) << razon.toStdString();
  ASSERT_TRUE(db_.vCommitTrans());
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoInventario_A M INNER JOIN Ventas V ON V.idVenta = "
                                 "M.idVenta WHERE M.idVenta = %1 AND M.idItem = 'A' AND COALESCE(M.idVendedor, "
                                 "V.idUsuario) = 'M1'")
                      .arg(deM2))
                .toInt(),
            1);

  const int otraDeM1 = abierta("M1", "2");
  auto sello = [&](int v) { return valor(QStringLiteral("SELECT RWVS FROM Ventas WHERE idVenta = %1").arg(v)).toInt(); };
  ASSERT_TRUE(CombinacionCuentas::UnirCuentas(db_, {{deM2, sello(deM2)}, {otraDeM1, sello(otraDeM1)}}, razon))
      << razon.toStdString();
  const QString por = QStringLiteral(
                          "SELECT COALESCE(SUM(M.Cant), 0) FROM MovimientoInventario_A M INNER JOIN Ventas V ON "
                          "V.idVenta = M.idVenta WHERE M.idVenta = %1 AND M.idItem = 'A' AND COALESCE(M.idVendedor, "
                          "V.idUsuario) = '%2'")
                          .arg(deM2);
  // M2's own 5, M1's 5 moved and 2 combined.
  EXPECT_EQ(monto(por.arg(QStringLiteral("M2"))).toString(), Monto(5).toString());
  EXPECT_EQ(monto(por.arg(QStringLiteral("M1"))).toString(), Monto(7).toString());
}

// "Mover renglón" as the waiter answers it: a new account and 3 of the 5,
// told once it is done; a quantity not given moves nothing.
TEST_P(DivisionPosteo, TheWaiterPicksANewAccountAndHowMany) {
  auto dialogos = std::make_shared<DialogosDivision>();
  RegistroServicios::Instalar<IDialogosVenta>(dialogos);
  MensajesGuionados mensajes;
  const int origen = abierta("M1");
  clsRenglonFactura r = lineasDe(origen);
  dialogos->cuenta = QStringLiteral("0");
  const QString antes = estado();
  EXPECT_FALSE(LineasRestaurante::MoverRenglonOK(r, db_, origen, 1, QStringLiteral("SALON")));
  EXPECT_EQ(estado(), antes);
  dialogos->cantidad = m("3");
  EXPECT_TRUE(LineasRestaurante::MoverRenglonOK(r, db_, origen, 1, QStringLiteral("SALON")));
  const int nueva = ultimaVenta();
  EXPECT_NE(nueva, origen);
  EXPECT_EQ(cantA(origen).toString(), Monto(2).toString());
  EXPECT_EQ(cantA(nueva).toString(), Monto(3).toString());
  ASSERT_FALSE(mensajes.preguntas().empty());
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("El renglón pasó a la cuenta nueva %1").arg(nueva));
  RegistroServicios::Retirar<IDialogosVenta>();
}

// A table's night on the real cash box: M1's account of 5 A (sent) and
// 1 Y; the Y voided with its reason; 3 of the 5 A to a new account; the
// first paid in cash with 30 tendered, the second by debit card for 40,
// its form giving the difference back in cash (the waiter's tip). Every
// figure is read back from the rows.
TEST_P(DivisionPosteo, ATablesNightFromOrderToPayment) {
  sql(QStringLiteral("UPDATE FormasDePago SET PermiteVuelto = 1 WHERE idFormaDePago = 'TDEBITO'"));
  sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idCompania, idSedeCompania, Monto, Entrada) "
                     "VALUES ('DEF', 'APERTURA', 'DEF', 'DEF', 0, 1)"));
  CacheCaja cache;
  CobroPosteoVenta cobro(
      [] {
        SesionCaja s;
        s.idEstacion = reales::Estacion(1);
        s.idCompania = s.idSedeCompania = QStringLiteral("DEF");
        s.usuario = QStringLiteral("CAJERO");
        s.loteAbierto = [](clsDB&) { return 0; };
        return s;
      },
      cache);
  PrestarServicio<ICobroPosteoVenta>(&cobro);
  const int mesa = abierta("M1");

  // The account read back as the window holds it, saved or paid as asked.
  auto guardar = [&](int id, const std::function<void(clsRegistroVenta&, SolicitudPosteoVenta&)>& cambiar) {
    clsRegistroVenta cuenta(nullptr, {}, &db_);
    EXPECT_TRUE(cuenta.Abrir(id, false));
    SolicitudPosteoVenta s;
    s.Encabezado = cuenta.Encabezado();
    s.Sello = cuenta.Sello();
    s.SoloGuardar = true;
    cambiar(cuenta, s);
    const TotalesVenta t = cuenta.TotalesVentaParaRepintar();
    s.Encabezado.SubTotal = t.TotalImporte;
    s.Encabezado.Descuentos = t.TotalDescuento;
    s.Encabezado.OtroDescuento = t.DescuentoGlobal;
    s.Encabezado.Impuestos = t.Impuesto;
    s.Encabezado.GranTotal = t.Total;
    for (qint32 i = 1; i <= cuenta.Renglones().Renglones(); ++i) s.Lineas.push_back(cuenta.Renglones().Linea(i));
    s.Quitados = cuenta.Renglones().RenglonesQuitados();
    auto p = posteo(db_);
    p->Estacion = reales::Estacion(1);
    const ResultadoPosteoVenta r = p->GuardarVenta(s, nullptr);
    EXPECT_TRUE(r.Guardado) << r.Motivo.toStdString();
  };

  // The Y voided: it stays on the account, removed, with its reason and
  // the station it was removed at.
  guardar(mesa, [](clsRegistroVenta& c, SolicitudPosteoVenta&) {
    clsRenglonFactura& r = c.Renglones();
    for (qint32 i = 1; i <= r.Renglones(); ++i) {
      if (r.Linea(i).idItem != QStringLiteral("Y")) continue;
      r.AgregarRenglonQuitado(RenglonQuitadoVenta::DeLinea(r.Linea(i), QStringLiteral("SUPER"), 2,
                                                            QStringLiteral("PIDIO OTRA COSA"), i));
      r.MarcarQuitado(i, QStringLiteral("CAJERO"), reales::Estacion(1), QDateTime::currentDateTime());
    }
  });
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idVenta = %1 AND idItem = 'Y' AND Quitado = 1")
                        .arg(mesa)),
            1);
  EXPECT_EQ(cuantos(QStringLiteral("RenglonesQuitadosVenta WHERE idVenta = %1 AND idRazon = 2 AND idItem = 'Y' "
                                   "AND idEstacion = '%2'")
                        .arg(mesa)
                        .arg(reales::Estacion(1))),
            1);
  EXPECT_EQ(total(mesa).toString(), m("58").toString());  // 5 x 10 + 16 %

  // 3 of the 5 A to a new account of the same table and waiter.
  clsRenglonFactura r = lineasDe(mesa);
  qint32 nueva = 0;
  QString razon;
  ASSERT_TRUE(LineasRestaurante::DividirRenglonACuenta(r, db_, mesa, 1, m("3"), nueva, razon)) << razon.toStdString();
  EXPECT_EQ(total(mesa).toString(), m("23.2").toString());
  EXPECT_EQ(total(nueva).toString(), m("34.8").toString());

  // Cash: 30 tendered for 23.20, the box keeps 23.20 and the 30 handed in.
  guardar(mesa, [](clsRegistroVenta&, SolicitudPosteoVenta& s) {
    s.SoloGuardar = false;
    s.Contado = true;
    s.Pagos.SetProcesarSoloEfectivo(true);
    s.Pagos.SetMontoSoloEfectivo(Monto(30));
  });
  // Card: 40 for 34.80; the 5.20 above it goes out of the box in cash.
  guardar(nueva, [](clsRegistroVenta&, SolicitudPosteoVenta& s) {
    s.SoloGuardar = false;
    s.Contado = true;
    LineaFormaDePago t;
    t.idFormaDePago = QStringLiteral("TDEBITO");
    t.Monto = Monto(40);
    t.PermiteVuelto = true;
    s.Pagos.AgregarLinea(t);
  });
  PrestarServicio<ICobroPosteoVenta>(&cobro_);

  for (int v : {mesa, nueva})
    EXPECT_EQ(valor(QStringLiteral("SELECT VentaRealizada FROM Ventas WHERE idVenta = %1").arg(v)).toInt(), 1) << v;
  EXPECT_EQ(monto(QStringLiteral("SELECT Monto FROM MovimientoCaja WHERE idVenta = %1 AND idFormaDePago = 'EFECTIVO'")
                      .arg(mesa))
                .toString(),
            m("23.2").toString());
  EXPECT_EQ(monto(QStringLiteral("SELECT MontoPagadoVenta FROM MovimientoCaja WHERE idVenta = %1 AND idFormaDePago = "
                                 "'EFECTIVO'")
                      .arg(mesa))
                .toString(),
            Monto(30).toString());
  EXPECT_EQ(monto(QStringLiteral("SELECT Monto FROM MovimientoCaja WHERE idVenta = %1 AND idFormaDePago = 'TDEBITO'")
                      .arg(nueva))
                .toString(),
            Monto(40).toString());
  EXPECT_EQ(monto(QStringLiteral("SELECT Monto FROM MovimientoCaja WHERE idVenta = %1 AND idFormaDePago = 'EFECTIVO' "
                                 "AND Entrada = 0")
                      .arg(nueva))
                .toString(),
            m("-5.2").toString());
  // The box: the cash kept less the tip paid out; all of it PEDRO's.
  EXPECT_EQ(monto(QStringLiteral("SELECT SUM(Monto) FROM MovimientoCaja WHERE idFormaDePago = 'EFECTIVO'")).toString(),
            m("18").toString());
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A M INNER JOIN Ventas V ON V.idVenta = M.idVenta WHERE "
                                   "M.idItem = 'A' AND COALESCE(M.idVendedor, V.idUsuario) <> 'M1'")),
            0);
}

TEST_P(DivisionPosteo, ARefusedSplitChangesNothing) {
  const int origen = abierta("M1");
  const int cerrada = abierta("M2");
  sql(QStringLiteral("UPDATE Ventas SET VentaRealizada = 1 WHERE idVenta = %1").arg(cerrada));
  const int sola = abierta("M1");
  sql(QStringLiteral("DELETE FROM MovimientoInventario_A WHERE idVenta = %1 AND idItem = 'Y'").arg(sola));
  struct Caso {
    const char* nombre;
    int cuenta;
    int destino;
    const char* cantidad;
    const char* razon;
  };
  const Caso casos[] = {
      {"nothing", origen, 0, "0", "La cantidad a mover debe ser mayor que cero y no mayor que 5"},
      {"more than the line", origen, 0, "6", "La cantidad a mover debe ser mayor que cero y no mayor que 5"},
      {"to a completed account", origen, cerrada, "2",
       "No se pudo mover el renglón. La cuenta destino podría no estar disponible"},
      {"to its own account", origen, origen, "2", "Se ha seleccionado esta misma cuenta"},
      {"the only line of its account, whole", sola, 0, "5", "No se puede mover el único renglón de la cuenta"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const QString antes = estado();
    clsRenglonFactura r = lineasDe(c.cuenta);
    qint32 destino = c.destino;
    QString razon;
    EXPECT_FALSE(LineasRestaurante::DividirRenglonACuenta(r, db_, c.cuenta, 1, m(c.cantidad), destino, razon));
    EXPECT_EQ(razon, QString::fromUtf8(c.razon));
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    EXPECT_EQ(estado(), antes);
  }
}

// Every step of both saves and of the log failing in turn: nothing of the
// split stays; then the split goes through.
TEST_P(DivisionPosteo, AFailureAtEachStepLeavesBothAccountsAsTheyWere) {
  const int origen = abierta("M1");
  const int otra = abierta("M2", "1");
  const QString antes = estado();
  bool hecho = false;
  for (int falla = 1; falla < 80 && !hecho; ++falla) {
    SCOPED_TRACE(falla);
    int pasos = 0;
    cuentas_->AlPaso = [&](PosteoVenta::Paso) { return ++pasos != falla; };
    clsRenglonFactura r = lineasDe(origen);
    qint32 destino = otra;
    QString razon;
    hecho = LineasRestaurante::DividirRenglonACuenta(r, db_, origen, 1, m("3"), destino, razon);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    if (!hecho) {
      EXPECT_FALSE(razon.isEmpty());
      EXPECT_EQ(estado(), antes);
    }
  }
  cuentas_->AlPaso = nullptr;
  ASSERT_TRUE(hecho);
  EXPECT_EQ(cantA(origen).toString(), Monto(2).toString());
  EXPECT_EQ(cantA(otra).toString(), Monto(4).toString());
}

// Two stations split the same line: the second one, still showing the line
// as it was, moves nothing more of it.
TEST_P(DivisionPosteo, TwoStationsCannotMoveMoreThanTheLineHolds) {
  const int origen = abierta("M1");
  const QVariant selloAntes = valor(QStringLiteral("SELECT RWVS FROM Ventas WHERE idVenta = %1").arg(origen));
  clsDB otraEstacion;
  otraEstacion.Conexion(base().abrirOtraConexion());
  clsRenglonFactura r1 = lineasDe(origen), r2 = lineasDe(origen);
  qint32 d1 = 0, d2 = 0;
  QString razon;
  ASSERT_TRUE(LineasRestaurante::DividirRenglonACuenta(r1, db_, origen, 1, m("3"), d1, razon)) << razon.toStdString();
  EXPECT_FALSE(LineasRestaurante::DividirRenglonACuenta(r2, otraEstacion, origen, 1, m("3"), d2, razon));
  // Its rows were written again by the split: the second finds its line gone.
  EXPECT_EQ(razon, QStringLiteral("El renglón ya no está en la cuenta %1: otra estación pudo moverlo o quitarlo").arg(origen));
  EXPECT_EQ(cantA(origen).toString(), Monto(2).toString());
  EXPECT_EQ(cantA(d1).toString(), Monto(3).toString());
  EXPECT_EQ(cuantos(QStringLiteral("Ventas")), 2);
  EXPECT_NE(valor(QStringLiteral("SELECT RWVS FROM Ventas WHERE idVenta = %1").arg(origen)), selloAntes);
}

// A station killed at each step of a split: the accounts hold the line
// whole or split, never more nor less of it.
TEST_P(DivisionPosteo, AStationKilledMidSplitLeavesTheLineWholeOrSplit) {
  int pasosTotales = 0;
  {
    // How many steps a split takes, counted on a split of its own.
    const int v = abierta("M1");
    clsRenglonFactura r = lineasDe(v);
    cuentas_->AlPaso = [&](PosteoVenta::Paso) { return ++pasosTotales > 0; };
    qint32 d = 0;
    QString razon;
    ASSERT_TRUE(LineasRestaurante::DividirRenglonACuenta(r, db_, v, 1, m("3"), d, razon)) << razon.toStdString();
    cuentas_->AlPaso = nullptr;
  }
  ASSERT_GT(pasosTotales, 4);
  for (int donde = 1; donde <= pasosTotales; ++donde) {
    SCOPED_TRACE(donde);
    const int origen = abierta("M1");
    const int cuentasAntes = cuantos(QStringLiteral("Ventas"));
    const clsRenglonFactura r = lineasDe(origen);
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      int pasos = 0;
      cuentas_->AlPaso = [&](PosteoVenta::Paso) {
        if (++pasos == donde) detenerse();
        return true;
      };
      qint32 d = 0;
      QString razon;
      LineasRestaurante::DividirRenglonACuenta(r, db, origen, 1, m("3"), d, razon);
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    const int cuentas = cuantos(QStringLiteral("Ventas"));
    if (cuentas == cuentasAntes) {
      EXPECT_EQ(cantA(origen).toString(), Monto(5).toString());
    } else {
      EXPECT_EQ(cuentas, cuentasAntes + 1);
      EXPECT_EQ(cantA(origen).toString(), Monto(2).toString());
      EXPECT_EQ(cantA(ultimaVenta()).toString(), Monto(3).toString());
    }
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(DivisionPosteo);
