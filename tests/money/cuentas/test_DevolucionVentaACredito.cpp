// A sale left on the customer's account and returned in parts, on each
// engine, with what comes before and after it: the sale on credit, a first
// return its receivable takes whole (nothing given back, nothing asked), a
// payment on account in cash, then the rest returned, which cancels what
// the sale still owed and gives what the customer had paid back through the
// box or keeps it as the customer's credit, as the cashier chooses. After
// each step the sale's receivable, the statement of the account window
// ("Revisión de Cuentas") with the customer's cached balance, the
// customer's credit balance, the register's cash and the credit notes
// agree; a failure at each step or a station killed mid-posting leaves all
// or nothing, and two stations returning the same sale at once take no more
// than it has.
#include <gtest/gtest.h>

#include <barrier>
#include <functional>
#include <memory>
#include <vector>

#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "../../sales/posteo/PagoEnEfectivo.h"
#include "PruebaPagoCuenta.h"
#include "UnidadesDePrueba.h"
#include "cobros/CreditoCliente.h"
#include "cobros/DestinoDevolucionVenta.h"
#include "cobros/IVentanasCobro.h"
#include "cuentas/ActualizacionSaldosLibro.h"
#include "cuentas/ConsultasEstadoCuenta.h"
#include "cuentas/clsRenglonCuenta.h"
#include "dialogos/DialogosInstalados.h"
#include "lineas/clsRenglonFactura.h"
#include "posteo/CobroPosteoVenta.h"
#include "posteo/PosteoVenta.h"
#include "stock/ContextoAjusteSistema.h"
#include "venta/IVentanaVenta.h"

namespace {

using Paso = PosteoVenta::Paso;

// The choice between the box and the customer's account, answered from a
// script; how many times it was asked.
struct EleccionGuionada {
  static inline qint32 respuesta = 0;
  static inline int preguntas = 0;
  static qint32 Responder(bool, qint32, qint32, const QString&, const QString&, const QString&, const QString&,
                          const QString&) {
    ++preguntas;
    return respuesta;
  }
};

class DevolucionACredito : public PruebaPagoCuenta {
 protected:
  void SetUp() override {
    PruebaPagoCuenta::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) VALUES ('IVA_16.0', 'IVA', "
        "0.16, 'ALICUOTA GENERAL', 0, 1)");
    ASSERT_TRUE(asegurarUnidadDePrueba(db(), QStringLiteral("UND")));
    sql("INSERT INTO Items (idItem, Descripcion) VALUES ('A', 'ARTICULO A')");
    sql("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('A', 'UND', 1)");
    sql("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, ItemCapaCodigo, Cantidad) VALUES ('DEF', 'DEF', "
        "'A', 'UND', 'DEF', 50)");
    // The branch's invoice and credit-note series.
    sql("DELETE FROM Correlativo");
    for (int tipo : {0, 6})
      sql(QStringLiteral("INSERT INTO Correlativo (idDocumento, idCompania, idSedeCompania, Serie, Correlativo, "
                         "Manual, RequiereControl) VALUES (%1, 'DEF', 'DEF', 'DEF', 1, 0, 0)")
              .arg(tipo));
    // Cash in C1's drawer before the day's sales.
    fondo("100");
    contexto_.Inventario = contexto_.Compania = contexto_.Sede = QStringLiteral("DEF");
    contexto_.Usuario = QStringLiteral("CAJERO");
    contexto_.LoteAbierto = [](clsDB&, const QString&, const QString&) { return 0; };
    cobro_.Preestablecido = {true, 30, {}};
    PrestarServicio<ICobroPosteoVenta>(&cobro_);
    PrestarServicio<IVentanasCobro>(&cajero_);
    DialogosInstalados::InstalarOpciones(&EleccionGuionada::Responder);
    EleccionGuionada::preguntas = 0;
    // The cashier may give a return's money back by the box or keep it on
    // the customer's account.
    seguridad_->propios.insert(DestinoDevolucionVenta::kPermisoDevolverPorCaja);
    seguridad_->propios.insert(DestinoDevolucionVenta::kPermisoCreditoCuenta);
  }
  void TearDown() override {
    DialogosInstalados::InstalarOpciones(nullptr);
    PrestarServicio<IVentanasCobro>(nullptr);
    PrestarServicio<ICobroPosteoVenta>(nullptr);
    PruebaPagoCuenta::TearDown();
  }

  std::unique_ptr<PosteoVenta> posteo(clsDB& db) {
    auto p = std::make_unique<PosteoVenta>(&db);
    p->Contexto = contexto_;
    p->ImpresoraFiscalHabilitada = [] { return false; };
    p->Estacion = QStringLiteral("WS1");
    return p;
  }
  // n of article A at 100 and its 16 % for the customer: a sale on credit,
  // or for n below 0 a return of sale `afectada`, passed as cash as the
  // office and the tills pass it.
  static SolicitudPosteoVenta documento(const char* cliente, int n, qint32 afectada = 0) {
    return documento(cliente, n, afectada, Monto(100));
  }
  // The same at another price, with its totals as the office window hands
  // them: the tax at four decimals, not yet in cents.
  static SolicitudPosteoVenta documento(const char* cliente, int n, qint32 afectada, const Monto& precio) {
    SolicitudPosteoVenta s;
    s.EsNueva = true;
    s.NumerarDocumento = true;
    s.Contado = n < 0;
    EncabezadoVenta& e = s.Encabezado;
    e.idCliente = QString::fromLatin1(cliente);
    e.idUsuario = QStringLiteral("DEF");
    e.idVentaAfectada = afectada;
    LineaVenta l;
    l.idItem = QStringLiteral("A");
    l.Descripcion = QStringLiteral("ARTICULO A");
    l.Cant = Monto(n);
    l.idDeposito = l.ItemCapaCodigo = QStringLiteral("DEF");
    l.idUnidad = QStringLiteral("UND");
    l.PrecioUnitario = precio;
    clsRenglonFactura().CalcularTotalesRenglon(l);
    s.Lineas = {l};
    e.SubTotal = precio * n;
    e.Impuestos = e.SubTotal * 16 / 100;
    e.GranTotal = e.SubTotal + e.Impuestos;
    return s;
  }
  qint32 vender(const char* cliente, int n, const Monto& precio) {
    const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(documento(cliente, n, 0, precio), nullptr);
    EXPECT_TRUE(r.Guardado) << r.Motivo.toStdString();
    return r.Encabezado.idVenta;
  }
  qint32 vender(const char* cliente, int n) {
    const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(documento(cliente, n), nullptr);
    EXPECT_TRUE(r.Guardado) << r.Motivo.toStdString();
    return r.Encabezado.idVenta;
  }
  // A payment on account of the sale's receivable, in cash, as the account
  // window posts it.
  void abonar(const char* cliente, qint32 idVenta, double monto) {
    clsRenglonPagoACuenta l = lineasDe("CXCOBRAR", "idCliente", cliente);
    pagar(db_, l, valor(QStringLiteral("SELECT idMovimientoCuenta FROM MovimientoCuenta WHERE "
                                       "idOrigenMovimientoCuenta = 'VENTA' AND CodigoOrigen = %1")
                            .arg(idVenta))
                      .toInt(),
          monto);
    auto f = efectivo(monto);
    PosteoPagoCuenta::Pago p;
    p.lineas = &l;
    p.formas = f.get();
    qint32 id = 0;
    QString motivo;
    ASSERT_EQ(postear(db_, p, id, motivo), PosteoPagoCuenta::Resultado::Posteado) << motivo.toStdString();
  }

  Monto suma(const QString& q) { return Monto::desdeVariant(valor(q)).value_or(Monto::maximo()); }
  // What the customer still owes on the sale's receivable.
  Monto debe(qint32 id) {
    return -suma(QStringLiteral("SELECT COALESCE(SUM(Monto + Cancelado), 0) FROM MovimientoCuenta WHERE "
                                "idOrigenMovimientoCuenta = 'VENTA' AND CodigoOrigen = %1")
                     .arg(id));
  }
  // The cash in C1's drawer.
  Monto efectivoEnCaja() {
    return suma(QStringLiteral("SELECT COALESCE(SUM(Monto), 0) FROM MovimientoCaja WHERE idCaja = 'C1' AND "
                               "idFormaDePago = 'EFECTIVO'"));
  }
  // The credit notes of the sale's returns, as "number:amount" in order.
  QString notasDeCredito(qint32 idVenta) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT D.Numero, V.GranTotal FROM Documentos D INNER JOIN Ventas V ON "
                                      "V.idVenta = D.idVenta WHERE D.Tipo = 6 AND V.idVentaAfectada = %1 ORDER BY "
                                      "D.Numero")
                           .arg(idVenta)));
    QStringList t;
    while (q.next())
      t << q.value(0).toString() + QLatin1Char(':') + Monto::desdeVariant(q.value(1)).value_or(Monto()).toString();
    return t.join(QLatin1Char(' '));
  }

  // What the account window lists for the customer: its open movements
  // ("origin:open amount"), the balance of its summary (above 0 what the
  // customer owes) and the cached pending balance it shows beside it.
  struct Estado {
    QStringList filas;
    Monto saldo;
    Monto pendiente;
  };
  Estado estado(const char* cliente) {
    ActualizacionSaldosLibro saldos;
    clsRenglonCuenta lista(db_, sesion_, nullptr, &saldos);
    lista.EstablecerClase(ClaseCuenta::Cobrar);
    lista.CargarRenglones(QString::fromLatin1(cliente));
    Estado e;
    for (qint32 i = 1; i <= lista.Renglones(); ++i)
      e.filas << lista.Linea(i).TipoOrigen + QLatin1Char(':') + lista.Linea(i).Abierto().toString();
    e.saldo = lista.Totales(false).Saldo;
    const auto s = ConsultasEstadoCuenta(db_, sesion_).SaldosActor(ClaseCuenta::Cobrar, QString::fromLatin1(cliente));
    e.pendiente = s ? s->Pendiente : Monto::maximo();
    return e;
  }
  // The customer's credit balance, as the posting offers it at a cash sale.
  Monto creditoDelCliente(const char* cliente) {
    Monto m;
    CreditoCliente(db_).TotalCreditoCliente(QString::fromLatin1(cliente), m);
    return m;
  }
  // Everything a return could write.
  QString todo() {
    QString t = huella();
    for (const char* q : {"SELECT COUNT(*) FROM Ventas", "SELECT COUNT(*) FROM MovimientoCuenta",
                          "SELECT COALESCE(SUM(Debe + Haber), 0) FROM MovimientoCuenta", "SELECT COUNT(*) FROM Documentos",
                          "SELECT COALESCE(SUM(Monto), 0) FROM MovimientoCaja", "SELECT SUM(Cantidad) FROM Cantidades"})
      t += QLatin1Char('|') + valor(QString::fromLatin1(q)).toString();
    return t;
  }

  ContextoAjusteSistema contexto_;
  CobroPosteoVenta cobro_{[this] { return sesion_; }, cache_};
  PagoEnEfectivo cajero_;
  struct : IVentanaVenta {
  } ventana_;
};

const Monto M0;

TEST_P(DevolucionACredito, UnaVentaACreditoDevueltaEnDosPartesTrasUnAbonoCuadraConLaCuentaYLaCaja) {
  const struct Caso {
    const char* caso;
    const char* cliente;
    qint32 eleccion;        // what the cashier chooses for what goes back
    int cajaFinal;          // the drawer's cash at the end
    int creditoFinal;       // what stays the customer's credit
    const char* modoPago;   // the second return's payment form
    const char* notas;      // the returns' credit notes, numbered in turn
  } casos[] = {
      {"the 200 paid back through the box", "CLI-1", 1, 100, 0, "Contado", "1:-116 2:-232"},
      {"the 200 paid kept as the customer's credit", "CLI-2", 2, 300, 200, "Crédito", "3:-116 4:-232"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    // ---- 3 of A on credit: 348 owed.
    const qint32 id = vender(c.cliente, 3);
    ASSERT_GT(id, 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT DescripcionModoPago FROM Ventas WHERE idVenta = %1").arg(id)).toString(),
              QString::fromUtf8("Crédito: 30 Días."));
    Estado e = estado(c.cliente);
    EXPECT_EQ(e.filas, QStringList{QStringLiteral("VENTA:-348")});
    EXPECT_EQ(e.saldo, Monto(348));
    EXPECT_EQ(e.pendiente, Monto(348));

    // ---- 1 returned at once: the receivable takes it whole, nothing goes
    // back, nothing is asked, and it is on credit as its sale.
    EleccionGuionada::preguntas = 0;
    cajero_.aperturas = 0;
    const ResultadoPosteoVenta primera = posteo(db_)->GuardarVenta(documento(c.cliente, -1, id), &ventana_);
    ASSERT_TRUE(primera.Guardado) << primera.Motivo.toStdString();
    EXPECT_EQ(EleccionGuionada::preguntas, 0);
    EXPECT_EQ(cajero_.aperturas, 0);
    EXPECT_EQ(debe(id), Monto(232));
    EXPECT_EQ(valor(QStringLiteral("SELECT DescripcionModoPago FROM Ventas WHERE idVenta = %1")
                        .arg(primera.Encabezado.idVenta))
                  .toString(),
              QString::fromUtf8("Crédito"));
    e = estado(c.cliente);
    EXPECT_EQ(e.filas, QStringList{QStringLiteral("VENTA:-232")});
    EXPECT_EQ(e.saldo, Monto(232));
    EXPECT_EQ(e.pendiente, Monto(232));
    EXPECT_EQ(efectivoEnCaja(), Monto(100));

    // ---- 200 paid on account in cash: 32 owed.
    abonar(c.cliente, id, 200);
    EXPECT_EQ(debe(id), Monto(32));
    EXPECT_EQ(efectivoEnCaja(), Monto(300));
    EXPECT_EQ(estado(c.cliente).saldo, Monto(32));

    // ---- the other 2 returned (232): the 32 owed are cancelled, the 200
    // paid go back as the cashier chooses. A failure at any step first
    // leaves everything as it was.
    EleccionGuionada::respuesta = c.eleccion;
    const SolicitudPosteoVenta resto = documento(c.cliente, -2, id);
    for (const Paso falla : {Paso::Pagos, Paso::CuentaAfectada, Paso::Renglones, Paso::Impuestos, Paso::Sello}) {
      SCOPED_TRACE(PosteoVenta::NombrePaso(falla).toStdString());
      const QString foto = todo();
      auto p = posteo(db_);
      p->AlPaso = [&](Paso x) { return x != falla; };
      EXPECT_FALSE(p->GuardarVenta(resto, &ventana_).Guardado);
      EXPECT_EQ(todo(), foto);
      EXPECT_EQ(debe(id), Monto(32));
    }
    EleccionGuionada::preguntas = 0;
    cajero_.aperturas = 0;
    const ResultadoPosteoVenta segunda = posteo(db_)->GuardarVenta(resto, &ventana_);
    ASSERT_TRUE(segunda.Guardado) << segunda.Motivo.toStdString();
    EXPECT_EQ(EleccionGuionada::preguntas, 1);
    EXPECT_EQ(cajero_.aperturas, c.eleccion == 1 ? 1 : 0);
    EXPECT_EQ(debe(id), M0);
    EXPECT_EQ(efectivoEnCaja(), Monto(c.cajaFinal));
    EXPECT_EQ(creditoDelCliente(c.cliente), Monto(c.creditoFinal));
    EXPECT_EQ(valor(QStringLiteral("SELECT DescripcionModoPago FROM Ventas WHERE idVenta = %1")
                        .arg(segunda.Encabezado.idVenta))
                  .toString(),
              QString::fromUtf8(c.modoPago));
    e = estado(c.cliente);
    EXPECT_EQ(e.filas, c.creditoFinal > 0 ? QStringList{QStringLiteral("NCVENTA:200")} : QStringList{});
    EXPECT_EQ(e.saldo, -Monto(c.creditoFinal));
    EXPECT_EQ(e.pendiente, -Monto(c.creditoFinal));
    // One credit note a return.
    EXPECT_EQ(notasDeCredito(id), QString::fromLatin1(c.notas));

    // ---- nothing left to return: refused, nothing written.
    const QString foto = todo();
    const ResultadoPosteoVenta otra = posteo(db_)->GuardarVenta(documento(c.cliente, -1, id), &ventana_);
    EXPECT_FALSE(otra.Guardado);
    EXPECT_TRUE(otra.Motivo.contains(QStringLiteral("ya fue devuelta por completo"))) << otra.Motivo.toStdString();
    EXPECT_EQ(todo(), foto);
  }
}

// A credit sale partly paid on account and returned in parts whose totals
// have a fraction of a cent (2 of A at 24,70 with its 16 %: 57,304, charged
// 57,30): the part its receivable takes whole is cancelled with nothing
// asked or given back, and the rest returned after it cancels what is still
// owed and gives back in cents what was paid beyond it.
TEST_P(DevolucionACredito, UnaDevolucionConFraccionesDeCentimoLaTomaLaCuentaSinPedirDinero) {
  const Monto precio = Monto::desdeDiezmilesimas(247000);
  const auto m = [](const char* t) { return Monto::leerInvariante(QString::fromLatin1(t)).value(); };
  // ---- 5 on credit: 143,26 owed; 50 paid on account: 93,26 owed.
  const qint32 id = vender("CLI-1", 5, precio);
  ASSERT_GT(id, 0);
  EXPECT_EQ(debe(id), m("143.26"));
  abonar("CLI-1", id, 50);
  EXPECT_EQ(debe(id), m("93.26"));
  EXPECT_EQ(efectivoEnCaja(), Monto(150));

  // ---- 2 returned (57,30): the receivable takes them whole.
  EleccionGuionada::preguntas = 0;
  cajero_.aperturas = 0;
  const ResultadoPosteoVenta primera =
      posteo(db_)->GuardarVenta(documento("CLI-1", -2, id, precio), &ventana_);
  ASSERT_TRUE(primera.Guardado) << primera.Motivo.toStdString();
  EXPECT_EQ(cajero_.aperturas, 0);
  EXPECT_EQ(EleccionGuionada::preguntas, 0);
  EXPECT_EQ(debe(id), m("35.96"));
  EXPECT_EQ(efectivoEnCaja(), Monto(150));
  EXPECT_EQ(estado("CLI-1").saldo, m("35.96"));
  EXPECT_EQ(notasDeCredito(id), QStringLiteral("1:-57.3"));

  // ---- the other 3 (85,96): the 35,96 owed cancelled, the 50 paid back
  // through the box.
  EleccionGuionada::respuesta = 1;
  const ResultadoPosteoVenta segunda =
      posteo(db_)->GuardarVenta(documento("CLI-1", -3, id, precio), &ventana_);
  ASSERT_TRUE(segunda.Guardado) << segunda.Motivo.toStdString();
  EXPECT_EQ(cajero_.aperturas, 1);
  EXPECT_EQ(debe(id), M0);
  EXPECT_EQ(efectivoEnCaja(), Monto(100));
  EXPECT_EQ(creditoDelCliente("CLI-1"), M0);
  EXPECT_EQ(estado("CLI-1").saldo, M0);
  EXPECT_EQ(notasDeCredito(id), QStringLiteral("1:-57.3 2:-85.96"));
}

// A station killed at each step of a return of a partly paid credit sale
// leaves the sale owed as it was and no return; killed after its commit,
// the return stands whole: one that cancels what is owed and keeps the rest
// as the customer's credit, and one whose total has a fraction of a cent
// that the receivable takes whole.
TEST_P(DevolucionACredito, UnaDevolucionDeUnaVentaACreditoMatadaAMitadNoDejaNadaAMedias) {
  const auto m = [](const char* t) { return Monto::leerInvariante(QString::fromLatin1(t)).value(); };
  const struct Caso {
    const char* caso;
    const char* cliente;
    const char* precio;
    int vendidas, abono, devueltas;
    const char* antes;    // owed before the return
    const char* despues;  // owed after it
    int credito;          // the customer's credit after it
    int caja;             // the drawer's cash after it
  } casos[] = {
      {"what is owed cancelled, the rest kept as credit", "CLI-1", "100", 3, 200, 3, "148", "0", 200, 300},
      {"a fraction of a cent the receivable takes whole", "CLI-2", "24.70", 5, 50, 2, "93.26", "35.96", 0, 350},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    const Monto precio = m(c.precio);
    const qint32 id = vender(c.cliente, c.vendidas, precio);
    abonar(c.cliente, id, c.abono);
    EleccionGuionada::respuesta = 2;
    const SolicitudPosteoVenta resto = documento(c.cliente, -c.devueltas, id, precio);
    for (const Paso donde : {Paso::Pagos, Paso::CuentaAfectada, Paso::Renglones, Paso::Impuestos, Paso::Sello,
                             Paso::Confirmado}) {
      SCOPED_TRACE(PosteoVenta::NombrePaso(donde).toStdString());
      const QString foto = todo();
      EstacionMatable estacion;
      ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
        auto p = posteo(db);
        p->AlPaso = [&](Paso x) {
          if (x == donde) detenerse();
          return true;
        };
        p->GuardarVenta(resto, &ventana_);
      }));
      ASSERT_TRUE(estacion.MatarAlDetenerse());
      if (donde != Paso::Confirmado) {
        EXPECT_EQ(todo(), foto);
        EXPECT_EQ(debe(id), m(c.antes));
      }
    }
    // What was owed cancelled, what was paid beyond it the customer's
    // credit, the drawer as the payment left it.
    EXPECT_EQ(debe(id), m(c.despues));
    EXPECT_EQ(creditoDelCliente(c.cliente), Monto(c.credito) - m(c.despues));
    EXPECT_EQ(efectivoEnCaja(), Monto(c.caja));
    EXPECT_EQ(estado(c.cliente).saldo, m(c.despues) - Monto(c.credito));
    // Returned whole, it has nothing left to return.
    if (c.devueltas == c.vendidas) {
      EXPECT_FALSE(posteo(db_)->GuardarVenta(resto, &ventana_).Guardado);
    }
  }
}

// Two stations return one of the same partly paid credit sale at once: both
// pass, one after the other under the sale's lock, and together they cancel
// the 148 owed and give back the 84 paid beyond it, whichever went first.
// Two stations returning all it has left: one passes.
TEST_P(DevolucionACredito, DosEstacionesDevuelvenLaMismaVentaACreditoALaVez) {
  const struct Caso {
    const char* caso;
    const char* cliente;
    int cada;        // what each station returns
    int guardadas;   // how many pass
    int credito;     // what stays the customer's credit
  } casos[] = {
      {"one each", "CLI-1", 1, 2, 84},
      {"all of it each", "CLI-2", 3, 1, 200},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    const qint32 id = vender(c.cliente, 3);
    abonar(c.cliente, id, 200);
    // Without a window each station keeps what goes back on the account.
    SolicitudPosteoVenta s = documento(c.cliente, -c.cada, id);
    s.Contado = false;
    std::barrier juntos(2);
    ResultadoPosteoVenta r[2];
    EstacionesALaVez(base(), 2, [&](int i, clsDB& estacion) {
      auto p = posteo(estacion);
      juntos.arrive_and_wait();
      r[i] = p->GuardarVenta(s, nullptr);
    });
    EXPECT_EQ(int(r[0].Guardado) + int(r[1].Guardado), c.guardadas)
        << r[0].Motivo.toStdString() << " / " << r[1].Motivo.toStdString();
    EXPECT_EQ(debe(id), M0);
    EXPECT_EQ(creditoDelCliente(c.cliente), Monto(c.credito));
    EXPECT_EQ(estado(c.cliente).saldo, -Monto(c.credito));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Documentos D INNER JOIN Ventas V ON V.idVenta = D.idVenta "
                                   "WHERE D.Tipo = 6 AND V.idVentaAfectada = %1")
                        .arg(id))
                  .toInt(),
              c.guardadas);
  }
}

// Two stations return 2 each at once, through the till's window, of a sale
// on credit whose returns have a fraction of a cent (5 at 24,70: 143,26;
// 50 paid, 93,26 owed): the first the receivable takes whole; the other,
// counted before the first was written, is told the receivable changed and
// tried again, or counted after it, cancels the 35,96 left and asks where
// the 21,34 paid beyond it goes. Kept as the customer's credit, no money
// moves, whichever went first.
TEST_P(DevolucionACredito, DosEstacionesDevuelvenConFraccionesDeCentimoALaVez) {
  const Monto precio = Monto::desdeDiezmilesimas(247000);
  const qint32 id = vender("CLI-1", 5, precio);
  abonar("CLI-1", id, 50);
  EleccionGuionada::respuesta = 2;
  EleccionGuionada::preguntas = 0;
  cajero_.aperturas = 0;
  const SolicitudPosteoVenta s = documento("CLI-1", -2, id, precio);
  std::barrier juntos(2);
  ResultadoPosteoVenta r[2];
  EstacionesALaVez(base(), 2, [&](int i, clsDB& estacion) {
    auto p = posteo(estacion);
    juntos.arrive_and_wait();
    r[i] = p->GuardarVenta(s, &ventana_);
  });
  EXPECT_TRUE(r[0].Guardado || r[1].Guardado);
  for (const ResultadoPosteoVenta& x : r)
    if (!x.Guardado) {
      EXPECT_TRUE(x.Motivo.contains(QStringLiteral("cambió"))) << x.Motivo.toStdString();
      const ResultadoPosteoVenta otra = posteo(db_)->GuardarVenta(s, &ventana_);
      EXPECT_TRUE(otra.Guardado) << otra.Motivo.toStdString();
    }
  EXPECT_EQ(EleccionGuionada::preguntas, 1);
  EXPECT_EQ(cajero_.aperturas, 0);
  EXPECT_EQ(debe(id), M0);
  EXPECT_EQ(creditoDelCliente("CLI-1"), Monto::desdeDiezmilesimas(213400));
  EXPECT_EQ(estado("CLI-1").saldo, -Monto::desdeDiezmilesimas(213400));
  EXPECT_EQ(efectivoEnCaja(), Monto(150));
  EXPECT_EQ(notasDeCredito(id), QStringLiteral("1:-57.3 2:-57.3"));
}

}  // namespace

VELMORA_EN_CADA_MOTOR(DevolucionACredito);
