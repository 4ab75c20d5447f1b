// A register's shift from its opening to its closing on each engine: the
// rows and totals a closing leaves, the float carried to the next opening,
// the questions asked before anything is written, two stations on one
// register, a failure at each statement and a station killed in the middle.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <barrier>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "../../sales/caja/FixtureCaja.h"
#include "DialogosGrabados.h"
#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "caja/AperturaCaja.h"
#include "caja/BloqueoCaja.h"
#include "caja/CajaCompartida.h"
#include "caja/CierreCaja.h"
#include "caja/CajaVentas.h"
#include "caja/IConciliacionCaja.h"
#include "caja/MovimientosCaja.h"
#include "caja/OfertaAperturaCaja.h"
#include "MensajesGuionados.h"
#include "cobros/CobrosVenta.h"
#include "venta/PagosVenta.h"
#include "campos/AjustesCampos.h"
#include "formato/FormatoValores.h"
#include "reportes/ReporteJornada.h"
#include "reportestemp/clsTextoPlanoLongitudFija.h"
#include "caja/ServiciosCajaApertura.h"
#include "ventana/ListaMovimientosCaja.h"

namespace {

Monto M(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }
QString enMoneda(const char* texto) { return FormatoValores::formatear(M(texto), AjustesCampos().sDefaultMascaraMoneda); }

class Conteo : public IConciliacionCaja {
 public:
  Resultado r;
  int veces = 0;
  Resultado Conciliar(const QString&, bool modoCierre, bool permitirFaltante) override {
    ++veces;
    EXPECT_TRUE(modoCierre && permitirFaltante);
    return r;
  }
};

class Jornada : public PruebaCaja {
 protected:
  void SetUp() override {
    PruebaCaja::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // An expense kind of the users'.
    sql("INSERT INTO OperacionCaja (idOperacionCaja, Descripcion, Entrada, Sistema) VALUES ('GASTO', 'GASTOS', 0, 0)");
  }
  SesionCaja sesion(const char* usuario = "cajero") {
    SesionCaja s = sesion_;
    s.usuario = QString::fromLatin1(usuario);
    return s;
  }
  AperturaCaja::Resultado abrir(clsDB& db, DialogosGrabados& d, const char* caja = "C1") {
    return AperturaCaja(db, sesion(), d, cache_).Abrir(QString::fromLatin1(caja), QStringLiteral("Caja"));
  }
  CierreCaja::Resultado cerrar(clsDB& db, DialogosGrabados& d, std::shared_ptr<IConciliacionCaja> c = {}) {
    return CierreCaja(db, sesion(), d, std::move(c), cache_).Cerrar(QStringLiteral("C1"), QStringLiteral("Caja"));
  }
  // A payment of a sale as the sale's payment writer stores it (behind the
  // register's lock), in its own transaction.
  void pago(qint32 idVenta, const char* forma, const char* monto) {
    LineaFormaDePago l;
    l.idFormaDePago = QString::fromLatin1(forma);
    l.Monto = M(monto);
    PagosVenta p;
    p.AgregarLinea(l);
    CobrosVenta cobros([this] { return &db_; }, [this] { return sesion_; }, cache_);
    QString motivo;
    ASSERT_TRUE(db_.vBeginTrans());
    const bool ok = cobros.GuardarPagosVenta(db_, p, idVenta, motivo);
    if (!ok) db_.vRollBackTrans();
    ASSERT_TRUE(ok) << motivo.toStdString();
    ASSERT_TRUE(db_.vCommitTrans());
  }
  Monto suma(const QString& donde) {
    const QVariant v = valor(QStringLiteral("SELECT COALESCE(SUM(Monto), 0) FROM MovimientoCaja WHERE ") + donde);
    return Monto::desdeVariant(v).value_or(Monto(-999999));
  }
  Monto columnaJornada(const char* c) {
    return Monto::desdeVariant(valor(QStringLiteral("SELECT %1 FROM JornadaCaja").arg(QLatin1String(c))))
        .value_or(Monto(-999999));
  }
  // Everything a closing or an opening could leave behind.
  // A count that accepted 2.00 of cash short: the closing writes it with
  // the shift's rows.
  static std::shared_ptr<Conteo> faltanteContado() {
    auto c = std::make_shared<Conteo>();
    FilaMovimientoCaja f;
    f.idFormaDePago = QStringLiteral("EFECTIVO");
    f.idOperacionCaja = QStringLiteral("FALTANTE");
    f.Entrada = false;
    f.Monto = -M("2");
    c->r.Diferencias = {f};
    return c;
  }
  QString huella() {
    return valor("SELECT COUNT(*) FROM MovimientoCaja").toString() + QLatin1Char('|') +
           suma(QStringLiteral("1 = 1")).toStringFijo() + QLatin1Char('|') +
           valor("SELECT COUNT(*) FROM MovimientoCaja WHERE idJornada IS NOT NULL").toString() + QLatin1Char('|') +
           valor("SELECT COUNT(*) FROM JornadaCaja").toString() + QLatin1Char('|') +
           valor("SELECT COALESCE(MAX(Abierta), -1) FROM CajasEstado WHERE idCaja = 'C1'").toString() +
           QLatin1Char('|') + valor("SELECT COALESCE(MAX(RWVS), -1) FROM CajasEstado WHERE idCaja = 'C1'").toString();
  }
  // The shift of the closing's example: 500.00 in all, 300.00 of it cash
  // (50.00 float typed at opening, 280.00 cash less 20.00 change, a cash-out
  // of 10.00), 150.00 by debit card and 50.00 by credit card, and an
  // annulled advance of 70.00 that counts nowhere.
  void turno(DialogosGrabados& d) {
    d.montos = {M("50")};
    ASSERT_EQ(abrir(db_, d), AperturaCaja::Resultado::Abierta);
    pago(1, "EFECTIVO", "280");
    pago(1, "VUE", "-20");
    pago(1, "TDEBITO", "150");
    pago(2, "TCREDITO", "50");
    ASSERT_TRUE(MovimientosCaja(db_, sesion_, cache_)
                    .AgregarMovimientoCaja(QStringLiteral("EFECTIVO"), QStringLiteral("HIELO"), false,
                                           QStringLiteral("GASTO"), -M("10"), QString(), 0, QStringLiteral("C1")));
    ASSERT_TRUE(MovimientosCaja(db_, sesion_, cache_)
                    .AgregarMovimientoCaja(QStringLiteral("EFECTIVO"), QString(), true, QStringLiteral("INGRESOCTA"),
                                           M("70"), QString(), 0, QStringLiteral("C1")));
    sql("UPDATE MovimientoCaja SET Anulado = 1 WHERE idOperacionCaja = 'INGRESOCTA'");
  }
};

TEST_P(Jornada, UnTurnoSeCierraAlCentavoYSumaCero) {
  lote_ = 3;
  DialogosGrabados d(db_);
  turno(d);
  lote_ = 8;
  reloj_ = QDateTime(QDate(2026, 5, 2), QTime(18, 0, 0));
  d.montos = {M("100")};
  auto conteo = std::make_shared<Conteo>();
  ASSERT_EQ(cerrar(db_, d, conteo), CierreCaja::Resultado::Cerrada);
  EXPECT_EQ(conteo->veces, 1);
  // The float question showed the cash, not the whole balance.
  ASSERT_FALSE(d.preguntasMonto.empty());
  EXPECT_TRUE(d.preguntasMonto.back().contains(enMoneda("300"))) << d.preguntasMonto.back().toStdString();

  EXPECT_EQ(suma(QStringLiteral("idOperacionCaja = 'RETIROCAJA'")), -M("400"));
  EXPECT_EQ(suma(QStringLiteral("idOperacionCaja = 'CIERRE'")), -M("100"));
  EXPECT_EQ(valor("SELECT Fecha FROM MovimientoCaja WHERE idOperacionCaja = 'RETIROCAJA'").toDateTime(), reloj_);
  EXPECT_EQ(valor("SELECT Fecha FROM MovimientoCaja WHERE idOperacionCaja = 'CIERRE'").toDateTime(),
            reloj_.addSecs(1));
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCaja WHERE idFormaDePago = 'N/A' AND ((idOperacionCaja = "
                  "'RETIROCAJA' AND Entrada = 0) OR (idOperacionCaja = 'CIERRE' AND Entrada = 1))")
                .toInt(),
            2);
  // Every movement carries the shift and the lot open at closing; the
  // closed shift's money sums to zero.
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCaja WHERE idJornada IS NULL").toInt(), 0);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCaja WHERE idLoteTransporte <> 8").toInt(), 0);
  EXPECT_EQ(suma(QStringLiteral("Anulado = 0")), Monto());

  EXPECT_EQ(valor("SELECT NumeroMovimientos FROM JornadaCaja").toInt(), 9);
  EXPECT_EQ(columnaJornada("MontoApertura"), M("50"));
  // The row holds the window's figures: money in (the opening too) and
  // money out by the sign of the amount, and the balance closed; then the
  // float it leaves and the one it began with.
  EXPECT_EQ(columnaJornada("Ingresos"), M("530"));
  EXPECT_EQ(columnaJornada("Egresos"), M("30"));
  EXPECT_EQ(columnaJornada("MontoCierre"), M("500"));
  EXPECT_EQ(columnaJornada("SaldoRestante"), M("100"));
  EXPECT_EQ(columnaJornada("SaldoAnterior"), Monto());
  EXPECT_EQ(valor("SELECT CierreRealizadoPor FROM JornadaCaja").toString(), QStringLiteral("CAJERO"));
  EXPECT_EQ(valor("SELECT FechaCierre FROM JornadaCaja").toDateTime(), reloj_);
  EXPECT_EQ(valor("SELECT idLoteTransporte FROM JornadaCaja").toInt(), 8);
  EXPECT_EQ(valor("SELECT BancosPendiente FROM JornadaCaja").toInt(), 1);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM JornadaCaja WHERE FechaApertura IS NOT NULL").toInt(), 1);
  EXPECT_EQ(valor("SELECT Abierta FROM CajasEstado WHERE idCaja = 'C1'").toInt(), 0);
  EXPECT_TRUE(d.Dijo(QStringLiteral("no está disponible en esta instalación")));
  EXPECT_TRUE(d.Dijo(QStringLiteral("Jornada de caja cerrada con éxito")));
  EXPECT_FALSE(d.enTransaccion) << "a question or the drawer came while a transaction was open";

  // The next opening carries the float over and adds what is typed.
  DialogosGrabados d2(db_);
  d2.montos = {M("20")};
  ASSERT_EQ(abrir(db_, d2), AperturaCaja::Resultado::Abierta);
  ASSERT_EQ(d2.preguntasMonto.size(), 1u);
  EXPECT_TRUE(d2.preguntasMonto[0].startsWith(QStringLiteral("Saldo actual: ") + enMoneda("100") + QStringLiteral("\r\n\r\n")))
      << d2.preguntasMonto[0].toStdString();
  EXPECT_EQ(suma(QStringLiteral("idOperacionCaja = 'APERTURA' AND idJornada IS NULL")), M("120"));
  EXPECT_EQ(d2.gavetas, 1);
  EXPECT_FALSE(d2.enTransaccion);

  // A second closing stamps only the new shift.
  DialogosGrabados d3(db_);
  d3.montos = {Monto()};
  ASSERT_EQ(cerrar(db_, d3), CierreCaja::Resultado::Cerrada);
  EXPECT_EQ(valor("SELECT NumeroMovimientos FROM JornadaCaja WHERE idJornada = (SELECT MAX(idJornada) FROM "
                  "JornadaCaja)")
                .toInt(),
            3);
  EXPECT_EQ(suma(QStringLiteral("idOperacionCaja = 'RETIROCAJA'")), -M("520"));
}

// A new shop's day: an opening of 100, cash and card sales, a cash return
// and the close leaving 100 for the next shift. The shift row and the
// closing report say what the register window showed before the close,
// and the float comes back as the next opening.
TEST_P(Jornada, LaFilaDelCierreGuardaLoQueMostroLaVentanaYElFondoPasaALaSiguiente) {
  DialogosGrabados a(db_);
  a.montos = {M("100")};
  ASSERT_EQ(abrir(db_, a), AperturaCaja::Resultado::Abierta);
  pago(1, "EFECTIVO", "30");
  pago(2, "TDEBITO", "21.14");
  pago(3, "TCREDITO", "6.54");
  pago(4, "EFECTIVO", "-15.66");  // the return, paid back in cash

  const auto ventana = ListaMovimientosCaja(db_, sesion()).Leer(ListaMovimientosCaja::Alcance::UnaCaja,
                                                                 QStringLiteral("C1"));
  ASSERT_TRUE(ventana);
  EXPECT_EQ(ventana->Ingresos, M("157.68"));
  EXPECT_EQ(ventana->Egresos, M("15.66"));
  EXPECT_EQ(ventana->Saldo(), M("142.02"));

  DialogosGrabados d(db_);
  d.montos = {M("100")};
  ASSERT_EQ(cerrar(db_, d), CierreCaja::Resultado::Cerrada);
  const qint32 j = valor("SELECT MAX(idJornada) FROM JornadaCaja").toInt();
  EXPECT_EQ(columnaJornada("Ingresos"), ventana->Ingresos);
  EXPECT_EQ(columnaJornada("Egresos"), ventana->Egresos);
  EXPECT_EQ(columnaJornada("MontoCierre"), ventana->Saldo());
  EXPECT_EQ(columnaJornada("MontoApertura"), M("100"));
  EXPECT_EQ(columnaJornada("SaldoRestante"), M("100"));
  EXPECT_EQ(suma(QStringLiteral("idOperacionCaja = 'RETIROCAJA'")), -M("42.02"));
  EXPECT_EQ(suma(QStringLiteral("Anulado = 0")), Monto());

  // The closing report squares the same balance; the float left is a
  // withdrawal of funds beside the withdrawal itself, not an expense.
  clsTextoPlanoLongitudFija t;
  t.AnchoMaximo(40);
  ReporteJornada::Opciones o;
  o.idJornada = j;
  ASSERT_TRUE(ReporteJornada(db_, sesion()).Componer(QStringLiteral("C1"), o, t));
  const QString texto = t.Lineas().join(u'\n');
  auto linea = [&](const QString& etiqueta) {
    for (const QString& l : t.Lineas())
      if (l.startsWith(etiqueta)) return l;
    return QString();
  };
  EXPECT_TRUE(linea(QStringLiteral("Saldo a cuadrar")).endsWith(enMoneda("142.02"))) << texto.toStdString();
  EXPECT_TRUE(linea(QStringLiteral("Total Egresos")).endsWith(enMoneda("-15.66"))) << texto.toStdString();
  EXPECT_TRUE(linea(QStringLiteral("Suma Retiro")).endsWith(enMoneda("-142.02"))) << texto.toStdString();

  // The next opening brings the 100 back, and its shift records it as
  // the float it began with.
  DialogosGrabados a2(db_);
  a2.montos = {Monto()};
  ASSERT_EQ(abrir(db_, a2), AperturaCaja::Resultado::Abierta);
  ASSERT_EQ(a2.preguntasMonto.size(), 1u);
  EXPECT_TRUE(a2.preguntasMonto[0].contains(enMoneda("100"))) << a2.preguntasMonto[0].toStdString();
  EXPECT_EQ(suma(QStringLiteral("idOperacionCaja = 'APERTURA' AND idJornada IS NULL")), M("100"));
  DialogosGrabados d2(db_);
  d2.montos = {Monto()};
  ASSERT_EQ(cerrar(db_, d2), CierreCaja::Resultado::Cerrada);
  const QString ultima = QStringLiteral(" FROM JornadaCaja WHERE idJornada = (SELECT MAX(idJornada) FROM JornadaCaja)");
  EXPECT_EQ(Monto::desdeVariant(valor(QStringLiteral("SELECT MontoApertura") + ultima)), std::optional<Monto>(M("100")));
  EXPECT_EQ(Monto::desdeVariant(valor(QStringLiteral("SELECT SaldoAnterior") + ultima)), std::optional<Monto>(M("100")));
  EXPECT_EQ(Monto::desdeVariant(valor(QStringLiteral("SELECT MontoCierre") + ultima)), std::optional<Monto>(M("100")));
  EXPECT_EQ(Monto::desdeVariant(valor(QStringLiteral("SELECT SaldoRestante") + ultima)), std::optional<Monto>(Monto()));
}

TEST_P(Jornada, LaAperturaPreguntaAntesYNoEscribeSiSeCancela) {
  struct Caso {
    const char* nombre;
    bool yaAbierta;
    std::set<qint32> negados;
    std::deque<std::optional<Monto>> montos;
    AperturaCaja::Resultado resultado;
    int preguntas;
    const char* apertura;  // the new opening's amount; nullptr: none written
  };
  const Caso casos[] = {
      {"typed amount", false, {}, {M("35.5")}, AperturaCaja::Resultado::Abierta, 1, "35.5"},
      {"zero typed", false, {}, {Monto()}, AperturaCaja::Resultado::Abierta, 1, "0"},
      {"cancelled", false, {}, {std::nullopt}, AperturaCaja::Resultado::Cancelada, 1, nullptr},
      {"negative", false, {}, {-M("1")}, AperturaCaja::Resultado::Cancelada, 1, nullptr},
      {"no right to type", false, {406}, {}, AperturaCaja::Resultado::Abierta, 0, "0"},
      {"no right to open", false, {125}, {M("5")}, AperturaCaja::Resultado::SinPermiso, 0, nullptr},
      {"open register adds", true, {}, {M("30")}, AperturaCaja::Resultado::Abierta, 1, "30"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql("DELETE FROM MovimientoCaja");
    sql("DELETE FROM CajasEstado");
    if (c.yaAbierta) {
      DialogosGrabados previo(db_);
      previo.montos = {M("10")};
      ASSERT_EQ(abrir(db_, previo), AperturaCaja::Resultado::Abierta);
    }
    // The first question about a register makes its lock row; nothing else.
    ASSERT_TRUE(BloqueoCaja(db_, sesion_, cache_).Leer(QStringLiteral("C1")));
    const QString antes = huella();
    DialogosGrabados d(db_);
    d.negados = c.negados;
    d.montos = c.montos;
    EXPECT_EQ(abrir(db_, d), c.resultado);
    EXPECT_EQ(static_cast<int>(d.preguntasMonto.size()), c.preguntas);
    if (c.yaAbierta && c.preguntas > 0)
      EXPECT_EQ(d.preguntasMonto[0], QStringLiteral("Tipee un monto EN EFECTIVO el cual se va a sumar al saldo de esta caja:"));
    if (c.apertura) {
      EXPECT_EQ(suma(QStringLiteral("idOperacionCaja = 'APERTURA' AND idMovimiento = (SELECT MAX(idMovimiento) FROM "
                                    "MovimientoCaja)")),
                M(c.apertura));
      EXPECT_EQ(valor("SELECT Entrada FROM MovimientoCaja WHERE idMovimiento = (SELECT MAX(idMovimiento) FROM "
                      "MovimientoCaja)")
                    .toInt(),
                0);
      EXPECT_EQ(d.gavetas, 1);
      EXPECT_TRUE(d.Dijo(QStringLiteral("Transacción realizada con éxito")));
      EXPECT_EQ(valor("SELECT Abierta FROM CajasEstado WHERE idCaja = 'C1'").toInt(), 1);
    } else {
      EXPECT_EQ(huella(), antes);
      EXPECT_EQ(d.gavetas, 0);
      EXPECT_FALSE(d.Dijo(QStringLiteral("con éxito")));
    }
    EXPECT_FALSE(d.enTransaccion);
  }
}

// A second station opening the register the first one holds open adds its
// cash to that shift, told once which station holds it.
TEST_P(Jornada, UnaSegundaEstacionQueAbreLaCajaAbiertaSeEnteraDeQuienLaTiene) {
  sql(QStringLiteral("INSERT INTO EstacionesDeTrabajo (idEstacion, Nombre, idCaja) VALUES ('%1', 'ESTACION 2', 'C1')")
          .arg(reales::Estacion(2)));
  DialogosGrabados d(db_);
  d.montos = {M("20")};
  ASSERT_EQ(AperturaCaja(db_, sesion_, d, cache_).Abrir(QStringLiteral("C1"), QStringLiteral("Caja")),
            AperturaCaja::Resultado::Abierta);
  EXPECT_TRUE(std::none_of(d.mensajes.begin(), d.mensajes.end(),
                           [](const auto& m) { return m.titulo == CajaCompartida::kTitulo; }));
  SesionCaja otra = sesion_;
  otra.idEstacion = reales::Estacion(2);
  for (int vez = 0; vez < 2; ++vez) {
    d.mensajes.clear();
    d.montos = {M("5")};
    ASSERT_EQ(AperturaCaja(db_, otra, d, cache_).Abrir(QStringLiteral("C1"), QStringLiteral("Caja")),
              AperturaCaja::Resultado::Abierta);
    const auto n = std::count_if(d.mensajes.begin(), d.mensajes.end(),
                                 [](const auto& m) { return m.titulo == CajaCompartida::kTitulo; });
    EXPECT_EQ(n, vez == 0 ? 1 : 0);
    if (vez == 0 && n == 1)
      EXPECT_EQ(d.mensajes.front().texto, CajaCompartida::Texto(QStringLiteral("C1"), QStringLiteral("ESTACION 1")));
  }
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoCaja WHERE idOperacionCaja = 'APERTURA'")).toInt(), 3);
}

TEST_P(Jornada, ElFondoQuedaEntreCeroYElEfectivo) {
  struct Caso {
    const char* nombre;
    const char* efectivo;  // the cash sale of the shift (the opening is 0)
    std::set<qint32> negados;
    std::deque<std::optional<Monto>> montos;
    CierreCaja::Resultado resultado;
    int preguntas;
    int avisos;
    const char* fondo;
  };
  const Caso casos[] = {
      {"within", "80", {}, {M("30")}, CierreCaja::Resultado::Cerrada, 1, 0, "30"},
      {"whole cash", "80", {}, {M("80")}, CierreCaja::Resultado::Cerrada, 1, 0, "80"},
      {"above, then valid", "80", {}, {M("80.01"), -M("1"), M("5")}, CierreCaja::Resultado::Cerrada, 3, 2, "5"},
      {"cash 0 takes only 0", "0", {}, {M("1"), Monto()}, CierreCaja::Resultado::Cerrada, 2, 1, "0"},
      {"negative cash asks nothing", "-15", {}, {}, CierreCaja::Resultado::Cerrada, 0, 0, "0"},
      {"no right to a float", "80", {407}, {}, CierreCaja::Resultado::Cerrada, 0, 0, "0"},
      {"cancelled", "80", {}, {std::nullopt}, CierreCaja::Resultado::Cancelada, 1, 0, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql("DELETE FROM MovimientoCaja");
    sql("DELETE FROM JornadaCaja");
    sql("DELETE FROM CajasEstado");
    DialogosGrabados a(db_);
    a.negados = {406};
    ASSERT_EQ(abrir(db_, a), AperturaCaja::Resultado::Abierta);
    pago(1, "EFECTIVO", c.efectivo);
    pago(1, "TDEBITO", "20");
    const QString antes = huella();
    DialogosGrabados d(db_);
    d.negados = c.negados;
    d.montos = c.montos;
    EXPECT_EQ(cerrar(db_, d), c.resultado);
    EXPECT_EQ(static_cast<int>(d.preguntasMonto.size()), c.preguntas);
    int avisos = 0;
    for (const auto& m : d.mensajes) avisos += m.tipo == QStringLiteral("aviso");
    EXPECT_EQ(avisos, c.avisos);
    if (c.fondo) {
      EXPECT_EQ(suma(QStringLiteral("idOperacionCaja = 'CIERRE'")), -M(c.fondo));
      EXPECT_EQ(suma(QStringLiteral("Anulado = 0")), Monto());
    } else {
      EXPECT_EQ(huella(), antes);
    }
  }
}

TEST_P(Jornada, LosChequeosPreviosDetienenElCierreSinEscribir) {
  DialogosGrabados a(db_);
  a.montos = {M("10")};
  ASSERT_EQ(abrir(db_, a), AperturaCaja::Resultado::Abierta);
  sql("INSERT INTO Ventas (idVenta, VentaRealizada, Anulado) VALUES (41, 1, 0)");
  pago(41, "EFECTIVO", "25");
  const QString antes = huella();

  // Paid in this shift and never invoiced: the cashier is asked; No stops.
  {
    DialogosGrabados d(db_);
    d.negados = {493};
    d.respuestas = {false};
    EXPECT_EQ(cerrar(db_, d), CierreCaja::Resultado::Cancelada);
    EXPECT_TRUE(d.Dijo(QStringLiteral("Se detectaron ventas que aún no tienen factura emitida")));
    EXPECT_TRUE(d.Dijo(QStringLiteral("Ventas Válidas sin Factura Emitida")));
    EXPECT_EQ(huella(), antes);
  }
  // A document of another type does not count; type 0 does.
  sql("INSERT INTO Documentos (idVenta, Tipo) VALUES (41, 3)");
  {
    DialogosGrabados d(db_);
    d.negados = {493};
    d.respuestas = {false};
    EXPECT_EQ(cerrar(db_, d), CierreCaja::Resultado::Cancelada);
    EXPECT_EQ(huella(), antes);
  }
  // The count refused with a declared shortage: told so, nothing written
  // by the closing.
  sql("INSERT INTO Documentos (idVenta, Tipo) VALUES (41, 0)");
  {
    DialogosGrabados d(db_);
    d.negados = {493};
    auto conteo = std::make_shared<Conteo>();
    conteo->r.Aceptada = false;
    conteo->r.FaltanteDeclarado = M("3");
    EXPECT_EQ(cerrar(db_, d, conteo), CierreCaja::Resultado::Cancelada);
    EXPECT_TRUE(d.Dijo(QStringLiteral("El monto faltante fue registrado con éxito")));
    EXPECT_FALSE(d.Dijo(QStringLiteral("Se detectaron ventas")));
    EXPECT_EQ(huella(), antes);
  }
  // The confirmation refused; the right to open and close missing.
  for (bool sinDerecho : {false, true}) {
    DialogosGrabados d(db_);
    if (sinDerecho) d.negados = {125};
    d.respuestas = {false};
    d.montos = {Monto()};
    EXPECT_EQ(cerrar(db_, d), sinDerecho ? CierreCaja::Resultado::SinPermiso : CierreCaja::Resultado::Cancelada);
    EXPECT_TRUE(d.preguntasMonto.empty());
    EXPECT_EQ(huella(), antes);
  }
  // A closed register is not closed again.
  {
    DialogosGrabados d(db_);
    d.montos = {Monto()};
    ASSERT_EQ(cerrar(db_, d), CierreCaja::Resultado::Cerrada);
    const QString cerrada = huella();
    DialogosGrabados otra(db_);
    otra.montos = {Monto()};
    EXPECT_EQ(cerrar(db_, otra), CierreCaja::Resultado::NoAbierta);
    EXPECT_EQ(huella(), cerrada);
  }
}

TEST_P(Jornada, DosEstacionesSobreLaMismaCajaGanaUnaYLaOtraNoEscribe) {
  enum class Otra { Cierre, Apertura, Venta };
  struct Caso {
    const char* nombre;
    bool abrirPrimero;  // this station closes (true) or opens (false)
    Otra otra;
  };
  const Caso casos[] = {{"two closings", true, Otra::Cierre},
                        {"two openings", false, Otra::Apertura},
                        {"a sale during the closing", true, Otra::Venta}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql("DELETE FROM MovimientoCaja");
    sql("DELETE FROM JornadaCaja");
    sql("DELETE FROM CajasEstado");
    // A shift closed with a float of 40.00, then (to close) opened again.
    DialogosGrabados a(db_);
    a.montos = {M("40")};
    ASSERT_EQ(abrir(db_, a), AperturaCaja::Resultado::Abierta);
    a.montos = {M("40")};
    ASSERT_EQ(cerrar(db_, a), CierreCaja::Resultado::Cerrada);
    if (c.abrirPrimero) {
      a.montos = {M("5")};
      ASSERT_EQ(abrir(db_, a), AperturaCaja::Resultado::Abierta);
    }
    QString otraHuella;
    DialogosGrabados d(db_);
    d.montos = {M("0")};
    // While this station's cashier types, the other station does its whole
    // operation on its own connection.
    d.mientrasPide = [&] {
      EnConexionPropia(base(), [&](clsDB& otra) {
        DialogosGrabados o(otra);
        o.montos = {M("0")};
        switch (c.otra) {
          case Otra::Cierre:
            EXPECT_EQ(cerrar(otra, o), CierreCaja::Resultado::Cerrada);
            break;
          case Otra::Apertura:
            EXPECT_EQ(abrir(otra, o), AperturaCaja::Resultado::Abierta);
            break;
          case Otra::Venta:
            EXPECT_TRUE(MovimientosCaja(otra, sesion_, cache_)
                            .AgregarMovimientoCaja(QStringLiteral("EFECTIVO"), QString(), true,
                                                   QString(), M("12"), QString(), 0,
                                                   QStringLiteral("C1")));
            break;
        }
      });
      otraHuella = huella();
    };
    if (c.abrirPrimero)
      EXPECT_EQ(cerrar(db_, d), CierreCaja::Resultado::CajaCambiada);
    else
      EXPECT_EQ(abrir(db_, d), AperturaCaja::Resultado::CajaCambiada);
    EXPECT_EQ(huella(), otraHuella) << "the losing station wrote something";
    EXPECT_FALSE(d.Dijo(QStringLiteral("con éxito")));
    EXPECT_FALSE(d.enTransaccion);
    // The float was carried once, never twice.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCaja WHERE idOperacionCaja = 'APERTURA'").toInt(),
              c.abrirPrimero ? 2 : 2);
    if (c.otra == Otra::Venta) {
      // The cashier counts again and closes with the sale in the shift.
      DialogosGrabados otraVez(db_);
      otraVez.montos = {Monto()};
      ASSERT_EQ(cerrar(db_, otraVez), CierreCaja::Resultado::Cerrada);
      EXPECT_EQ(suma(QStringLiteral("idOperacionCaja = 'RETIROCAJA' AND idMovimiento = (SELECT MAX(idMovimiento) "
                                    "FROM MovimientoCaja WHERE idOperacionCaja = 'RETIROCAJA')")),
                -M("57"));
    }
  }
}

namespace {
// The prompt service of a station whose cashier answers while another
// station works: `mientras` runs as the question is on the screen.
class MensajesMientrasPregunta : public MensajesGuionados {
 public:
  std::function<void()> mientras;
  int MsgBox(const QString& texto, int estilo, const QString& titulo) override {
    if (mientras) std::exchange(mientras, nullptr)();
    return MensajesGuionados::MsgBox(texto, estilo, titulo);
  }
};
}  // namespace

// A payment finds the register closed and offers its opening; while the
// question is up, another station opens it. Yes goes on with that opening:
// no second float is asked for or written. Each opening and closing row
// names the station that made it.
TEST_P(Jornada, LaAperturaOfrecidaSigueConLaDeOtraEstacionYCadaFilaNombraSuEstacion) {
  for (bool otraAbre : {false, true}) {
    SCOPED_TRACE(otraAbre ? "opened by another station meanwhile" : "still closed");
    sql("DELETE FROM MovimientoCaja");
    sql("DELETE FROM JornadaCaja");
    sql("DELETE FROM CajasEstado");
    const QString otraEstacion = reales::Estacion(2);
    MensajesMientrasPregunta m;
    m.responder(vb::Yes);
    if (otraAbre)
      m.mientras = [&] {
        EnConexionPropia(base(), [&](clsDB& otra) {
          DialogosGrabados o(otra);
          o.montos = {M("50")};
          SesionCaja s = sesion();
          s.idEstacion = otraEstacion;
          EXPECT_EQ(AperturaCaja(otra, s, o, cache_).Abrir(QStringLiteral("C1"), QStringLiteral("Caja")),
                    AperturaCaja::Resultado::Abierta);
        });
      };
    DialogosGrabados d(db_);
    d.montos = {M("20")};
    EXPECT_TRUE(OfertaAperturaCaja(db_, sesion(), d, cache_)
                    .Ofrecer(QStringLiteral("C1"), QStringLiteral("¿Desea realizar ahora la apertura de caja?"),
                             QStringLiteral("Caja")));
    EXPECT_EQ(d.preguntasMonto.size(), otraAbre ? 0u : 1u);
    EXPECT_EQ(d.Dijo(OfertaAperturaCaja::TextoYaAbierta()), otraAbre);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCaja WHERE idOperacionCaja = 'APERTURA'").toInt(), 1);
    EXPECT_EQ(suma(QStringLiteral("idOperacionCaja = 'APERTURA'")), otraAbre ? M("50") : M("20"));
    EXPECT_EQ(valor("SELECT Estacion FROM MovimientoCaja WHERE idOperacionCaja = 'APERTURA'").toString(),
              otraAbre ? otraEstacion : sesion_.idEstacion);
    EXPECT_FALSE(d.enTransaccion);
  }
  DialogosGrabados c(db_);
  c.montos = {Monto()};
  ASSERT_EQ(cerrar(db_, c), CierreCaja::Resultado::Cerrada);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoCaja WHERE idOperacionCaja IN ('CIERRE', "
                                 "'RETIROCAJA') AND (Estacion IS NULL OR Estacion <> '%1')")
                      .arg(sesion_.idEstacion))
                .toInt(),
            0);
}

TEST_P(Jornada, UnaVentaQueTieneLaCajaHaceEsperarAlCierreQueLuegoNoEscribe) {
  DialogosGrabados a(db_);
  a.montos = {M("10")};
  ASSERT_EQ(abrir(db_, a), AperturaCaja::Resultado::Abierta);
  std::promise<void> tomada;
  EstacionEnHilo venta;
  DialogosGrabados d(db_);
  d.montos = {Monto()};
  // While the cashier types the float, another station's sale takes the
  // register and holds it a while before its commit.
  d.mientrasPide = [&] {
    venta.Lanzar(base(), [&](clsDB& otra) {
      ASSERT_TRUE(otra.vBeginTrans());
      EXPECT_TRUE(MovimientosCaja(otra, sesion_, cache_)
                      .AgregarMovimientoCaja(QStringLiteral("EFECTIVO"), QString(), true, QString(),
                                             M("12"), QString(), 0, QStringLiteral("C1")));
      tomada.set_value();
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      EXPECT_TRUE(otra.vCommitTrans(false)) << otra.UltimoError().text().toStdString();
    });
    tomada.get_future().wait();
  };
  const CierreCaja::Resultado r = cerrar(db_, d);
  venta.Esperar();
  // The closing waited for the sale, then found the register changed (or
  // gave up waiting): either way it wrote nothing and the sale is kept.
  EXPECT_NE(r, CierreCaja::Resultado::Cerrada);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCaja WHERE idOperacionCaja IN ('RETIROCAJA', 'CIERRE')").toInt(), 0);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM JornadaCaja").toInt(), 0);
  EXPECT_EQ(suma(QStringLiteral("idOperacionCaja IS NULL")), M("12"));
  EXPECT_FALSE(d.enTransaccion);
}

TEST_P(Jornada, UnNumeroDeJornadaNuncaSeVuelveAUsar) {
  // The shift numbers stamped on movements must never name two shifts,
  // even after the newest shift row is gone.
  sql("INSERT INTO JornadaCaja (idCaja) VALUES ('C1')");
  sql("INSERT INTO JornadaCaja (idCaja) VALUES ('C1')");
  const qint32 segunda = valor("SELECT MAX(idJornada) FROM JornadaCaja").toInt();
  sql(QStringLiteral("DELETE FROM JornadaCaja WHERE idJornada = %1").arg(segunda));
  sql("INSERT INTO JornadaCaja (idCaja) VALUES ('C1')");
  EXPECT_GT(valor("SELECT MAX(idJornada) FROM JornadaCaja").toInt(), segunda);
}

TEST_P(Jornada, DosEstacionesALaVezAbrenOCierranUnaSolaVez) {
  DialogosGrabados a(db_);
  a.montos = {M("40")};
  ASSERT_EQ(abrir(db_, a), AperturaCaja::Resultado::Abierta);
  a.montos = {M("40")};
  ASSERT_EQ(cerrar(db_, a), CierreCaja::Resultado::Cerrada);
  for (bool cierre : {false, true}) {
    SCOPED_TRACE(cierre ? "closings" : "openings");
    // Both cashiers have their question up before either writes.
    std::barrier<> juntos(2);
    int hechas = 0;
    std::mutex m;
    EstacionesALaVez(base(), 2, [&](int, clsDB& otra) {
      DialogosGrabados d(otra);
      d.montos = {Monto()};
      d.mientrasPide = [&] { juntos.arrive_and_wait(); };
      const bool ok = cierre ? cerrar(otra, d) == CierreCaja::Resultado::Cerrada
                             : abrir(otra, d) == AperturaCaja::Resultado::Abierta;
      EXPECT_FALSE(d.enTransaccion);
      std::lock_guard<std::mutex> l(m);
      hechas += ok;
    });
    EXPECT_EQ(hechas, 1);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCaja WHERE idOperacionCaja = 'APERTURA'").toInt(), 2);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM JornadaCaja").toInt(), cierre ? 2 : 1);
    // The float of 40.00 came back once and, closed again, left once.
    EXPECT_EQ(suma(QStringLiteral("idOperacionCaja = 'APERTURA' AND idMovimiento = (SELECT MAX(idMovimiento) FROM "
                                  "MovimientoCaja WHERE idOperacionCaja = 'APERTURA')")),
              M("40"));
    EXPECT_EQ(suma(QStringLiteral("Anulado = 0 AND idJornada IS NOT NULL")), Monto());
  }
}

TEST_P(Jornada, UnFalloEnCadaSentenciaNoDejaNada) {
  for (int p = 0; p <= static_cast<int>(CierreCaja::Paso::Confirmacion); ++p) {
    SCOPED_TRACE(p);
    sql("DELETE FROM MovimientoCaja");
    sql("DELETE FROM JornadaCaja");
    sql("DELETE FROM CajasEstado");
    DialogosGrabados a(db_);
    a.montos = {M("10")};
    ASSERT_EQ(abrir(db_, a), AperturaCaja::Resultado::Abierta);
    pago(1, "EFECTIVO", "15");
    const QString antes = huella();
    DialogosGrabados d(db_);
    d.montos = {M("5")};
    CierreCaja cierre(db_, sesion(), d, faltanteContado(), cache_);
    cierre.AlPaso = [p](CierreCaja::Paso x) { return static_cast<int>(x) != p; };
    EXPECT_EQ(cierre.Cerrar(QStringLiteral("C1"), QStringLiteral("Caja")), CierreCaja::Resultado::Fallida);
    EXPECT_EQ(huella(), antes);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    EXPECT_FALSE(d.Dijo(QStringLiteral("con éxito")));
    EXPECT_FALSE(d.enTransaccion);
  }
  for (int p = 0; p <= static_cast<int>(AperturaCaja::Paso::Confirmacion); ++p) {
    SCOPED_TRACE(p);
    sql("DELETE FROM MovimientoCaja");
    sql("DELETE FROM CajasEstado");
    const QString antes = huella();
    DialogosGrabados d(db_);
    d.montos = {M("10")};
    AperturaCaja apertura(db_, sesion(), d, cache_);
    apertura.AlPaso = [p](AperturaCaja::Paso x) { return static_cast<int>(x) != p; };
    EXPECT_EQ(apertura.Abrir(QStringLiteral("C1"), QStringLiteral("Caja")), AperturaCaja::Resultado::Fallida);
    // The lock row made on the first question stays, closed and untouched.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCaja").toInt(), 0);
    EXPECT_EQ(valor("SELECT Abierta FROM CajasEstado WHERE idCaja = 'C1'").toInt(), 0);
    EXPECT_EQ(d.gavetas, 0);
    EXPECT_FALSE(d.Dijo(QStringLiteral("con éxito")));
  }
}

TEST_P(Jornada, UnaEstacionMuertaAMitadDelCierreNoDejaNadaAMedias) {
  for (CierreCaja::Paso donde : {CierreCaja::Paso::Diferencias, CierreCaja::Paso::Cierre, CierreCaja::Paso::Jornada,
                                 CierreCaja::Paso::Estampado, CierreCaja::Paso::Confirmacion}) {
    SCOPED_TRACE(static_cast<int>(donde));
    sql("DELETE FROM MovimientoCaja");
    sql("DELETE FROM JornadaCaja");
    sql("DELETE FROM CajasEstado");
    DialogosGrabados a(db_);
    a.montos = {M("10")};
    ASSERT_EQ(abrir(db_, a), AperturaCaja::Resultado::Abierta);
    pago(1, "EFECTIVO", "15");
    const QString antes = huella();
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      DialogosGrabados d(db);
      d.montos = {M("5")};
      CierreCaja cierre(db, sesion(), d, faltanteContado(), cache_);
      cierre.AlPaso = [&](CierreCaja::Paso x) {
        if (x == donde) detenerse();
        return true;
      };
      cierre.Cerrar(QStringLiteral("C1"), QStringLiteral("Caja"));
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    // The next closing waits for the dead station's transaction to go, then
    // finds the shift as it was and closes it.
    EXPECT_EQ(huella(), antes);
    DialogosGrabados d(db_);
    d.montos = {M("5")};
    ASSERT_EQ(cerrar(db_, d), CierreCaja::Resultado::Cerrada);
    EXPECT_EQ(suma(QStringLiteral("idOperacionCaja = 'RETIROCAJA'")), -M("20"));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM JornadaCaja").toInt(), 1);
  }
}

}  // namespace

// Another window that finds the register closed (a sale as it starts)
// offers its opening: answered No nothing is written and the register
// stays closed; Sí opens the shift as the register's own opening does,
// asking its amount outside any transaction; while the connection is
// inside a transaction nothing is asked and nothing is written.
TEST_P(Jornada, LaAperturaOfrecidaAlIniciarUnaVentaSoloAbreSiSeAcepta) {
  struct Caso {
    const char* nombre;
    int respuesta;
    bool enTransaccion;
    bool abierta;
  };
  const Caso casos[] = {
      {"no", vb::No, false, false},
      {"sí", vb::Yes, false, true},
      {"dentro de una transacción", vb::Yes, true, false},
  };
  const QString pregunta = QStringLiteral("¿Desea realizar ahora la apertura de caja?");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql("DELETE FROM MovimientoCaja");
    sql("DELETE FROM CajasEstado");
    guion_.limpiar();
    guion_.responder(c.respuesta);
    auto d = std::make_shared<DialogosGrabados>(db_);
    d->montos = {M("20")};
    ServiciosCajaApertura servicio(
        std::make_shared<ServiciosCaja>(), [this] { return &db_; }, [this] { return sesion(); }, d);
    if (c.enTransaccion) ASSERT_TRUE(db_.vBeginTrans());
    EXPECT_EQ(servicio.OfrecerApertura(pregunta, QStringLiteral("Ventas")), std::optional<bool>(c.abierta));
    if (c.enTransaccion) db_.vRollBackTrans();
    const bool preguntada =
        std::any_of(guion_.preguntas().begin(), guion_.preguntas().end(),
                    [&](const MensajesGuionados::Pregunta& p) { return p.texto == pregunta; });
    EXPECT_EQ(preguntada, !c.enTransaccion);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCaja WHERE idOperacionCaja = 'APERTURA' AND idCaja = 'C1'")
                  .toInt(),
              c.abierta ? 1 : 0);
    if (c.abierta) EXPECT_EQ(suma(QStringLiteral("idOperacionCaja = 'APERTURA'")), M("20"));
    EXPECT_EQ(CajaVentas(db_, sesion(), cache_).EstadoCaja(QStringLiteral("C1"), false, false), c.abierta);
    EXPECT_FALSE(d->enTransaccion);
  }
}

VELMORA_EN_CADA_MOTOR(Jornada);
