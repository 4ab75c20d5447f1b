// The payment lines of a document in memory: what remains, the change and
// its limits, the line rules, the texts and the painting the windows show.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "MensajesGuionados.h"
#include "ServicioPrestado.h"
#include "formato/FormatoValores.h"
#include "pagos/ILectorChequePago.h"
#include "pagos/clsRenglonFormaDePago.h"
#include "servicios/IVisorCliente.h"

namespace {

// The cast to qint64 truncates toward zero, so half a unit is added first, with the sign of the
// value. A product that lands just under a whole number, such as 88599.9999 for 8.86, still
// becomes 88600, and negative amounts round the same way as positive ones.
Monto M(double v) { return Monto::desdeDiezmilesimas(static_cast<qint64>(v * 10000.0 + (v < 0 ? -0.5 : 0.5))); }
// An amount as the payment texts and grids show it.
QString D(double v) { return FormatoValores::formatear(M(v), QStringLiteral("#,##0.00")); }

// What the customer display was sent.
class VisorGrabado : public IVisorCliente {
 public:
  // Keeps the first of the three amounts the display receives; the other two are dropped because
  // no test looks at them.
  struct Entrada {
    // The tests tell two values apart: 4 arrives when a line is added, with the form as its text,
    // and 3 arrives with the amount of change.
    int tipo;
    QString texto;
    Monto monto;
  };
  std::vector<Entrada> entradas;
  void EntradaPOS(int tipo, const QString& texto, const Monto& monto, const Monto&, const Monto&) override {
    entradas.push_back({tipo, texto, monto});
  }
};

// A line as the payment windows give it: a form, an amount, and whether
// (and up to how much) it gives change; or a payment already in the box
// (a payment on account), loaded with its movement.
struct L {
  const char* forma;
  double monto;
  // With vuelto set and maximo left at 0, change has no upper limit: the 120 card against 100
  // gives its 20.
  bool vuelto = false;
  double maximo = 0;
  // Above 0 the line goes in through AgregarLinea with this movement number; at 0 it goes in
  // through Agregar like a newly typed payment.
  qint32 movimiento = 0;
};

// Leaves the Requiere flags and the currency fields at their defaults, so a test that needs a
// bank, a number or a point of sale sets both the flag and the value afterwards. The movement is
// not carried over; cargar deals with it.
ValoresLineaFormaDePago Valores(const L& l) {
  ValoresLineaFormaDePago v;
  v.idFormaDePago = QString::fromUtf8(l.forma);
  v.Monto = M(l.monto);
  v.PermiteVuelto = l.vuelto;
  v.VueltoMaximo = M(l.maximo);
  return v;
}

// A line after settling: form, amount, what was tendered.
struct Esperada {
  const char* forma;
  double monto;
  // 0 means that nothing apart from the amount was noted. In the cases below it is set just on a
  // cash line that gave change, and there it is larger than the amount: 60 handed in, 50 kept.
  double pagado = 0;
  bool operator==(const Esperada&) const = default;
};

class RenglonesPago : public ::testing::Test {
 protected:
  void SetUp() override { r.SetVisorCliente(visor); }
  // Adds to whatever r already holds, so a test that loads several cases on the same object calls
  // LimpiarTodo before each one.
  void cargar(double aPagar, const std::vector<L>& lineas) {
    r.SetMontoAPagar(M(aPagar));
    for (const L& l : lineas) {
      if (l.movimiento > 0) {
        LineaFormaDePago registrada;
        registrada.idMovimiento = l.movimiento;
        registrada.idFormaDePago = QString::fromUtf8(l.forma);
        registrada.Monto = M(l.monto);
        r.AgregarLinea(registrada);
        continue;
      }
      // Agregar needs a named object because it can write back into it, as it does with the number
      // read from a cheque.
      ValoresLineaFormaDePago v = Valores(l);
      r.Agregar(v);
    }
    // Adding lines also talks to the display. Those entries are dropped here, so that what a test
    // finds later comes from the call it makes after loading.
    visor->entradas.clear();
  }
  // Gives the amounts as doubles for comparison with the tables. The form stays null: the text
  // behind a QString would not outlive the loop, so the test reads the form straight from r.
  std::vector<Esperada> lineas() const {
    std::vector<Esperada> e;
    for (const LineaFormaDePago& l : r.Lineas())
      e.push_back({nullptr, static_cast<double>(l.Monto.diezmilesimas()) / 10000.0,
                   static_cast<double>(l.MontoPagadoVenta.diezmilesimas()) / 10000.0});
    return e;
  }

  MensajesGuionados guion;
  // Shared with r, which gets it in SetUp, so the test can read what was sent while r still uses
  // it. Members are destroyed in reverse order, so r goes before the display and the message
  // script.
  std::shared_ptr<VisorGrabado> visor = std::make_shared<VisorGrabado>();
  clsRenglonFormaDePago r;
};

struct CasoVuelto {
  const char* nombre;
  double aPagar;
  std::vector<L> lineas;
  // What IngresarVuelto must return. On a refusal the lines listed in despues are the same as
  // those loaded.
  bool aceptado;
  std::vector<Esperada> despues;  // the lines as left
  const char* aviso;              // a part of the warning; nullptr for none
  // The display can be told of the excess even when the payment is refused: a card of 120 with no
  // change against 100 still shows 20. The check treats a value of 0 or more as an expected entry.
  double cambioEnVisor;           // -1: the display is not told of change
};

// Change is taken from new cash if there is enough of it; otherwise the forms that allow change
// give it, within the largest of their limits, as a negative cash line. If neither can cover it,
// the payment is refused with a warning. Without an excess, separate cash lines are joined in the
// place of the first.
TEST_F(RenglonesPago, ElCambioSeSaldaSegunLasFormasYSusLimites) {
  // Card 10 and cash 20 against 21.14 leave 8.86 over, so the cash line drops to 11.14 and notes
  // 20 as handed in. Card 30 and cash 5 leave 13.86 over, more than the 5 in cash, and the card
  // gives none, so it is refused. With cards of 60 and 65 against 100 the excess is 25: the limit
  // of 5 alone would stop it, the limit of 30 lets it through. Recorded lines keep their amount: 5
  // on account plus 3 and 10 in cash against 10.21 becomes 5 and 5.21, with 13 handed in.
  const std::vector<CasoVuelto> casos = {
      {"exacto en efectivo", 100, {{"EFECTIVO", 100}}, true, {{"EFECTIVO", 100}}, nullptr, -1},
      {"dos efectivos de mas: el primero guarda lo entregado",
       100, {{"EFECTIVO", 60}, {"EFECTIVO", 50}}, true, {{"EFECTIVO", 50, 60}, {"EFECTIVO", 50}}, nullptr, 10},
      {"tarjeta con cambio: el cambio sale en efectivo",
       100, {{"TCREDITO", 120, true}}, true, {{"TCREDITO", 120}, {"EFECTIVO", -20}}, nullptr, 20},
      {"tarjeta sin cambio: se rehusa y nada cambia",
       100, {{"TCREDITO", 120}}, false, {{"TCREDITO", 120}}, "supera el monto a pagar", 20},
      {"devolucion pagada de mas", -50, {{"EFECTIVO", -60}}, false, {{"EFECTIVO", -60}}, "supera el monto a pagar", -1},
      {"devolucion exacta", -50, {{"EFECTIVO", -50}}, true, {{"EFECTIVO", -50}}, nullptr, -1},
      {"sin cambio el efectivo se une en el primer lugar",
       100, {{"EFECTIVO", 30}, {"TCREDITO", 50}, {"EFECTIVO", 20}}, true, {{"EFECTIVO", 50}, {"TCREDITO", 50}},
       nullptr, -1},
      // Beside a card the cash line keeps what was handed in, as a payment
      // all in cash does: the receipt shows the change from it.
      {"mixto con cambio: sale del efectivo unido",
       100, {{"EFECTIVO", 50}, {"TDEBITO", 70, true}, {"efectivo", 10}}, true, {{"EFECTIVO", 30, 60}, {"TDEBITO", 70}},
       nullptr, 30},
      {"cambio dentro del limite de la forma", 100, {{"TCREDITO", 120, true, 20}}, true,
       {{"TCREDITO", 120}, {"EFECTIVO", -20}}, nullptr, 20},
      {"cambio sobre el limite de la forma: se rehusa", 100, {{"TCREDITO", 120, true, 10}}, false,
       {{"TCREDITO", 120}}, "supera el máximo", 20},
      {"el mayor limite de las formas que dan cambio rige", 100,
       {{"TCREDITO", 60, true, 5}, {"TDEBITO", 65, true, 30}}, true,
       {{"TCREDITO", 60}, {"TDEBITO", 65}, {"EFECTIVO", -25}}, nullptr, 25},
      {"tarjeta y efectivo: el cambio sale del efectivo", 21.14, {{"TDEBITO", 10}, {"EFECTIVO", 20}}, true,
       {{"TDEBITO", 10}, {"EFECTIVO", 11.14, 20}}, nullptr, 8.86},
      {"el efectivo junto a la tarjeta se une y da el cambio", 21.14,
       {{"EFECTIVO", 10}, {"TCREDITO", 10}, {"EFECTIVO", 10}}, true, {{"EFECTIVO", 11.14, 20}, {"TCREDITO", 10}},
       nullptr, 8.86},
      {"cambio mayor que el efectivo entregado: se rehusa", 21.14, {{"TDEBITO", 30}, {"EFECTIVO", 5}}, false,
       {{"TDEBITO", 30}, {"EFECTIVO", 5}}, "supera el monto a pagar", 13.86},
      {"el efectivo cubre el cambio sobre el limite de la forma", 100,
       {{"EFECTIVO", 50}, {"TDEBITO", 70, true, 5}}, true, {{"EFECTIVO", 30, 50}, {"TDEBITO", 70}}, nullptr, 20},
      // A payment on account already in the box is never written again:
      // the change comes out of the cash handed over now.
      {"abono y efectivo: el cambio sale del efectivo nuevo", 10.21,
       {{"EFECTIVO", 5, false, 0, 7}, {"EFECTIVO", 10}}, true, {{"EFECTIVO", 5}, {"EFECTIVO", 5.21, 10}}, nullptr,
       4.79},
      {"abono de 4 y 10 en efectivo", 11.48, {{"EFECTIVO", 4, false, 0, 7}, {"EFECTIVO", 10}}, true,
       {{"EFECTIVO", 4}, {"EFECTIVO", 7.48, 10}}, nullptr, 2.52},
      {"abono y dos efectivos nuevos: se unen y dan el cambio", 10.21,
       {{"EFECTIVO", 5, false, 0, 7}, {"EFECTIVO", 3}, {"EFECTIVO", 10}}, true,
       {{"EFECTIVO", 5}, {"EFECTIVO", 5.21, 13}}, nullptr, 7.79},
      {"abono, tarjeta y efectivo", 10.21, {{"EFECTIVO", 5, false, 0, 7}, {"TDEBITO", 3}, {"EFECTIVO", 5}}, true,
       {{"EFECTIVO", 5}, {"TDEBITO", 3}, {"EFECTIVO", 2.21, 5}}, nullptr, 2.79},
      {"abono con tarjeta y efectivo", 10.21, {{"TDEBITO", 5, false, 0, 7}, {"EFECTIVO", 10}}, true,
       {{"TDEBITO", 5}, {"EFECTIVO", 5.21, 10}}, nullptr, 4.79},
      {"abono y el resto exacto", 10.21, {{"EFECTIVO", 5, false, 0, 7}, {"EFECTIVO", 5.21}}, true,
       {{"EFECTIVO", 5}, {"EFECTIVO", 5.21}}, nullptr, -1},
      {"abonos que ya pasan la cuenta: se devuelve en efectivo", 3, {{"EFECTIVO", 5, false, 0, 7}}, true,
       {{"EFECTIVO", 5}, {"EFECTIVO", -2}}, nullptr, 2},
  };
  for (const CasoVuelto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The same r and message script serve all the cases, so lines and warnings from the previous
    // one must go before loading, or the counts below would include them.
    r.LimpiarTodo();
    guion.limpiar();
    cargar(c.aPagar, c.lineas);
    EXPECT_EQ(r.IngresarVuelto(), c.aceptado);
    std::vector<Esperada> esperadas = c.despues;
    // A case left with other lines says so and the next one still runs.
    EXPECT_EQ(r.Renglones(), static_cast<qint32>(esperadas.size()));
    // The loop below indexes the actual lines by the expected count, so a different count would
    // read past the end.
    if (r.Renglones() != static_cast<qint32>(esperadas.size())) continue;
    const std::vector<Esperada> quedan = lineas();
    for (size_t i = 0; i < esperadas.size(); ++i) {
      // Compared in upper case because cash typed as "efectivo" joins a line typed as "EFECTIVO",
      // and the test does not depend on which spelling stays.
      EXPECT_EQ(r.Lineas()[i].idFormaDePago.toUpper(), QString::fromUtf8(esperadas[i].forma)) << "line " << i + 1;
      EXPECT_DOUBLE_EQ(quedan[i].monto, esperadas[i].monto) << "line " << i + 1;
      EXPECT_DOUBLE_EQ(quedan[i].pagado, esperadas[i].pagado) << "line " << i + 1;
    }
    if (c.aviso) {
      // An ASSERT, not an EXPECT, since the next line reads the last message and there must be
      // one.
      ASSERT_EQ(guion.preguntas().size(), 1u);
      EXPECT_TRUE(guion.ultima().texto.contains(QString::fromUtf8(c.aviso))) << guion.ultima().texto.toStdString();
      EXPECT_FALSE(r.UltimoMotivo().isEmpty());
    } else {
      EXPECT_TRUE(guion.preguntas().empty());
    }
    bool cambio = false;
    // Other kinds of entry are passed over; just the change, kind 3, is checked.
    for (const VisorGrabado::Entrada& e : visor->entradas)
      if (e.tipo == 3) {
        cambio = true;
        EXPECT_EQ(e.monto, M(c.cambioEnVisor));
      }
    // Works in both directions: an expected change that never reached the display fails, and so
    // does an entry of change in a case marked -1.
    EXPECT_EQ(cambio, c.cambioEnVisor >= 0);
  }
}

// The same payment that IngresarVuelto refuses with a warning: 20 of change over a limit of 10.
// The silent call refuses it too but leaves the reason in UltimoMotivo, with the name of the form,
// for the caller to show.
TEST_F(RenglonesPago, ElAjusteSilenciosoNoPreguntaYDejaElMotivo) {
  cargar(100, {{"TCREDITO", 120, true, 10}});
  EXPECT_FALSE(r.IngresarVueltoSilencioso());
  EXPECT_TRUE(guion.preguntas().empty());
  EXPECT_TRUE(r.UltimoMotivo().contains(QStringLiteral("TCREDITO"))) << r.UltimoMotivo().toStdString();
}

// What remains is the amount due less the lines, and the payment is ready once that falls below
// the minimum: 0.01 is still owed, 0.009 and 0.005 are not, and an overpayment of 50 gives -50 and
// is ready. For a refund the sign is turned, so -80 with -40 paid leaves 40, not -40.
TEST_F(RenglonesPago, LoQueRestaYSiEstaListo) {
  struct Caso {
    const char* nombre;
    double aPagar;
    std::vector<L> lineas;
    double resta;
    bool listo;
  };
  const std::vector<Caso> casos = {
      {"sin renglones", 100, {}, 100, false},
      {"sin renglones ni monto", 0, {}, 0, true},
      {"menos que el minimo sin renglones", 0.009, {}, 0.009, true},
      {"falta un centimo", 100, {{"EFECTIVO", 99.99}}, 0.01, false},
      {"falta menos de un centimo", 100, {{"EFECTIVO", 99.995}}, 0.005, true},
      {"pagado de mas", 100, {{"EFECTIVO", 150}}, -50, true},
      {"devolucion por la mitad", -80, {{"EFECTIVO", -40}}, 40, false},
      {"devolucion completa", -80, {{"EFECTIVO", -50}, {"EFECTIVO", -30}}, 0, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    r.LimpiarTodo();
    cargar(c.aPagar, c.lineas);
    EXPECT_EQ(r.Resta(), M(c.resta));
    EXPECT_EQ(r.Listo(), c.listo);
    EXPECT_EQ(r.EsDevolucion(), c.aPagar < 0);
  }
  // The currency's own minimum counts.
  r.LimpiarTodo();
  // With a minimum of 1, the 0.50 still missing from 100 no longer keeps the payment open.
  r.SetMinimoMoneda(M(1));
  cargar(100, {{"EFECTIVO", 99.5}});
  EXPECT_TRUE(r.Listo());
}

TEST_F(RenglonesPago, UnRenglonGuardaSoloLoQueSuFormaRequiere) {
  struct Caso {
    const char* nombre;
    ValoresLineaFormaDePago v;
    LineaFormaDePago esperada;
  };
  // Fills the optional texts and the change limit whether or not the form asks for them, so a
  // field that is kept without its flag shows up in the comparison. Each case changes just what it
  // is about.
  const auto valores = [](auto cambiar) {
    ValoresLineaFormaDePago v;
    v.idFormaDePago = QStringLiteral("TCREDITO");
    v.idBanco = QStringLiteral("B1");
    v.idTarjeta = QStringLiteral("VISA");
    v.Numero = QStringLiteral("123");
    v.Info = QStringLiteral("nota");
    v.idPuntoVenta = QStringLiteral("PT1");
    v.idCBDestino = QStringLiteral("CB9");
    v.Monto = M(100);
    v.VueltoMaximo = M(15);
    cambiar(v);
    return v;
  };
  // The expected line starts with the form, the destination account and the amount, which are kept
  // without any flag; the rest stays empty unless the case adds it.
  const auto linea = [](auto cambiar) {
    LineaFormaDePago l;
    l.idFormaDePago = QStringLiteral("TCREDITO");
    l.idCBDestino = QStringLiteral("CB9");
    l.Monto = M(100);
    cambiar(l);
    return l;
  };
  const std::vector<Caso> casos = {
      {"nada requerido: ni banco, ni tarjeta, ni numero, ni punto, ni cambio",
       valores([](auto&) {}), linea([](auto&) {})},
      {"todo requerido",
       valores([](auto& v) {
         v.RequiereBanco = v.RequiereTarjeta = v.RequiereInfo = v.RequiereNumero = v.RequierePunto = true;
         v.PermiteVuelto = true;
       }),
       linea([](auto& l) {
         l.RequiereBanco = l.RequiereTarjeta = l.RequiereInfo = l.RequiereNumero = l.RequierePunto = true;
         l.PermiteVuelto = true;
         l.idBanco = QStringLiteral("B1");
         l.idTarjeta = QStringLiteral("VISA");
         l.Numero = QStringLiteral("123");
         l.Info = QStringLiteral("nota");
         l.idPuntoVenta = QStringLiteral("PT1");
         l.VueltoMaximo = M(15);
       })},
      {"moneda con tasa 0: ninguna moneda",
       valores([](auto& v) { v.MonedaExtranjera = QStringLiteral("USD"); }), linea([](auto&) {})},
      {"moneda a la tasa del dia",
       valores([](auto& v) {
         v.MonedaExtranjera = QStringLiteral("USD");
         v.MonedaExtranjeraTasaDeCambio = M(4.5);
       }),
       linea([](auto& l) {
         l.MonedaExtranjera = QStringLiteral("USD");
         l.MonedaExtranjeraTasaDeCambio = M(4.5);
         // 100 / 4.5 is 22.2222..., cut to four decimals. No foreign amount was given, so it is
         // worked out from the amount and the rate.
         l.MontoMonedaExtranjera = M(22.2222);
       })},
      // Bs 9.37 typed at 40: the dollars to four decimals, ties to even;
      // the bolivars stay as typed.
      {"bolivares tecleados",
       valores([](auto& v) {
         v.Monto = M(9.37);
         v.MonedaExtranjera = QStringLiteral("USD");
         v.MonedaExtranjeraTasaDeCambio = M(40);
       }),
       linea([](auto& l) {
         l.Monto = M(9.37);
         l.MonedaExtranjera = QStringLiteral("USD");
         l.MonedaExtranjeraTasaDeCambio = M(40);
         // 9.37 / 40 is 0.23425, exactly halfway between 0.2342 and 0.2343; the even last digit
         // wins.
         l.MontoMonedaExtranjera = M(0.2342);
       })},
      // USD 10 typed at 36.5432: the dollars as typed beside their bolivars
      // to the cent, not the bolivars' quotient (9.9999).
      {"dolares tecleados",
       valores([](auto& v) {
         v.Monto = M(365.43);
         v.MonedaExtranjera = QStringLiteral("USD");
         v.MonedaExtranjeraTasaDeCambio = M(36.5432);
         // A foreign amount that comes with the values is kept and not worked out again from the
         // rate.
         v.MontoMonedaExtranjera = M(10);
       }),
       linea([](auto& l) {
         l.Monto = M(365.43);
         l.MonedaExtranjera = QStringLiteral("USD");
         l.MonedaExtranjeraTasaDeCambio = M(36.5432);
         l.MontoMonedaExtranjera = M(10);
       })},
      {"moneda sin codigo conserva la tasa dada", valores([](auto& v) { v.MonedaExtranjeraTasaDeCambio = M(4.5); }),
       linea([](auto& l) { l.MonedaExtranjeraTasaDeCambio = M(4.5); })},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ASSERT_TRUE(r.CargarLineaFormaDePago(c.v));
    // The line just loaded, read back before the next case loads another over it.
    const LineaFormaDePago& l = r.LineaActual();
    const LineaFormaDePago& e = c.esperada;
    EXPECT_EQ(l.RequiereBanco, e.RequiereBanco);
    EXPECT_EQ(l.idBanco, e.idBanco);
    EXPECT_EQ(l.idTarjeta, e.idTarjeta);
    EXPECT_EQ(l.Numero, e.Numero);
    EXPECT_EQ(l.Info, e.Info);
    EXPECT_EQ(l.idPuntoVenta, e.idPuntoVenta);
    EXPECT_EQ(l.idCBDestino, e.idCBDestino);
    EXPECT_EQ(l.PermiteVuelto, e.PermiteVuelto);
    EXPECT_EQ(l.VueltoMaximo, e.VueltoMaximo);
    EXPECT_EQ(l.MonedaExtranjera, e.MonedaExtranjera);
    EXPECT_EQ(l.MontoMonedaExtranjera, e.MontoMonedaExtranjera);
    EXPECT_EQ(l.MonedaExtranjeraTasaDeCambio, e.MonedaExtranjeraTasaDeCambio);
    EXPECT_EQ(l.Monto, e.Monto);
  }
  // An amount whose foreign value does not fit is the caller's error.
  ValoresLineaFormaDePago v = valores([](auto& x) {
    x.MonedaExtranjera = QStringLiteral("XXX");
    // The smallest rate above zero, 0.0001. Dividing the largest amount by it gives ten thousand
    // times that amount, which Monto cannot hold, so the load throws instead of storing a wrong
    // value.
    x.MonedaExtranjeraTasaDeCambio = Monto::desdeDiezmilesimas(1);
    x.Monto = Monto::maximo();
  });
  EXPECT_ANY_THROW(r.CargarLineaFormaDePago(v));
}

// The cash values carry the same point of sale as the card before them, as a window that reuses
// its fields might give. Since the cash form does not require a point, its line must come out
// without one.
TEST_F(RenglonesPago, UnPuntoDePagoNoPasaAlRenglonSiguiente) {
  ValoresLineaFormaDePago tarjeta = Valores({"TDEBITO", 40});
  tarjeta.RequierePunto = true;
  tarjeta.idPuntoVenta = QStringLiteral("PT1");
  r.Agregar(tarjeta);
  ValoresLineaFormaDePago efectivo = Valores({"EFECTIVO", 60});
  efectivo.idPuntoVenta = QStringLiteral("PT1");
  r.Agregar(efectivo);
  // Linea counts from 1, while Lineas() is a plain sequence that counts from 0; the tests use
  // both.
  EXPECT_EQ(r.Linea(1)->idPuntoVenta, QStringLiteral("PT1"));
  EXPECT_TRUE(r.Linea(2)->idPuntoVenta.isEmpty());
  ASSERT_EQ(visor->entradas.size(), 2u);
  EXPECT_EQ(visor->entradas[0].tipo, 4);
  EXPECT_EQ(visor->entradas[0].texto, QStringLiteral("TDEBITO"));
  EXPECT_EQ(visor->entradas[1].monto, M(60));
}

// Without seams of its own, the lines reach the installed display and
// cheque reader.
TEST_F(RenglonesPago, SinSusPropiosDispositivosUsaLosInstalados) {
  struct Lector : ILectorChequePago {
    QString LeerMICRCheque(const Monto&) override { return QStringLiteral("MICR-1"); }
  } lector;
  VisorGrabado instalado;
  PrestarServicio<IVisorCliente>(&instalado);
  PrestarServicio<ILectorChequePago>(&lector);
  // Created without SetVisorCliente or SetLectorCheque, so it has to find the services lent just
  // above.
  clsRenglonFormaDePago propio;
  ValoresLineaFormaDePago v = Valores({"CHQ", 15});
  // The number is kept only for a form that requires it; without this flag the text read from the
  // cheque would not stay on the line.
  v.RequiereNumero = true;
  propio.Agregar(v);
  // Both services point to locals of this test. They are withdrawn before the ASSERT, because a
  // failed ASSERT leaves the function at once and later tests would find pointers to destroyed
  // objects.
  PrestarServicio<IVisorCliente>(nullptr);
  PrestarServicio<ILectorChequePago>(nullptr);
  ASSERT_EQ(instalado.entradas.size(), 1u);
  EXPECT_EQ(instalado.entradas[0].tipo, 4);
  EXPECT_EQ(propio.Linea(1)->Numero, QStringLiteral("MICR-1"));
}

// A cheque read by the device replaces the typed number, in the line and in the caller's values.
// An empty reading keeps the typed 777, and the form must be exactly "CHQ": with "chq" the number
// also stays as typed.
TEST_F(RenglonesPago, ElChequeLeidoReemplazaElNumero) {
  struct Lector : ILectorChequePago {
    QString micr;
    QString LeerMICRCheque(const Monto&) override { return micr; }
  };
  // Shared with r, so changing micr between cases changes what the next reading returns.
  auto lector = std::make_shared<Lector>();
  r.SetLectorCheque(lector);
  struct Caso {
    const char* forma;
    const char* micr;
    const char* numero;
  };
  for (const Caso& c : std::vector<Caso>{{"CHQ", "0001 2222 33", "0001 2222 33"},
                                         {"CHQ", "", "777"},
                                         {"chq", "0001 2222 33", "777"}}) {
    SCOPED_TRACE(std::string(c.forma) + "/" + c.micr);
    lector->micr = QString::fromUtf8(c.micr);
    ValoresLineaFormaDePago v = Valores({c.forma, 10});
    v.RequiereNumero = true;
    v.Numero = QStringLiteral("777");
    r.Agregar(v);
    EXPECT_EQ(v.Numero, QString::fromUtf8(c.numero));
    // The lines pile up from case to case, so the one just added is the last, at position
    // Renglones().
    EXPECT_EQ(r.Linea(r.Renglones())->Numero, QString::fromUtf8(c.numero));
  }
}

TEST_F(RenglonesPago, LosRenglonesRegistradosNoSeTocan) {
  struct Caso {
    const char* nombre;
    int renglones;  // lines before, the second one recorded when 2 or more
    int n;
    bool eliminado;
    int quedan;
  };
  // Removing counts from 1. Number 0 succeeds when there are no lines but is refused when there
  // are some, and a recorded line stays where it is.
  const std::vector<Caso> casos = {
      {"vacio con 0", 0, 0, true, 0},  {"vacio con 1", 0, 1, false, 0},  {"mas alla del ultimo", 3, 4, false, 3},
      {"registrado", 3, 2, false, 3},  {"cero con renglones", 3, 0, false, 3}, {"negativo", 3, -1, false, 3},
      {"el tercero", 3, 3, true, 2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    r.LimpiarTodo();
    for (int i = 0; i < c.renglones; ++i) {
      ValoresLineaFormaDePago v = Valores({"EFECTIVO", 10.0 + i});
      r.Agregar(v);
    }
    // Lineas() gives read access only, so the cast is how the test marks the second line as
    // already recorded; any movement above 0 does it.
    if (c.renglones >= 2) const_cast<LineaFormaDePago&>(r.Lineas()[1]).idMovimiento = 9;
    EXPECT_EQ(r.EliminarItem(c.n), c.eliminado);
    EXPECT_EQ(r.Renglones(), c.quedan);
  }
  // Editing: a recorded line is refused; a line outside is an error shown
  // only when asked.
  EXPECT_FALSE(r.Editar(2, Valores({"TCREDITO", 5})));
  EXPECT_EQ(r.Linea(2)->idFormaDePago, QStringLiteral("EFECTIVO"));
  EXPECT_TRUE(r.Editar(1, Valores({"TCREDITO", 5})));
  EXPECT_EQ(r.Linea(1)->idFormaDePago, QStringLiteral("TCREDITO"));
  EXPECT_FALSE(r.Editar(7, Valores({"TCREDITO", 5}), false));
  EXPECT_TRUE(guion.preguntas().empty());
  EXPECT_FALSE(r.Editar(7, Valores({"TCREDITO", 5}), true));
  ASSERT_EQ(guion.preguntas().size(), 1u);
  EXPECT_EQ(guion.ultima().titulo, QStringLiteral("Error"));

  QString forma, banco, tarjeta, numero, info;
  // The flags start as true so that the false found at the end shows that the call really wrote to
  // them.
  bool rb = true, rt = true, ri = true, rn = true;
  Monto monto;
  EXPECT_FALSE(r.DevolverLineaFormaDePago(0, forma, rb, rt, ri, rn, banco, tarjeta, numero, info, monto, true));
  EXPECT_EQ(guion.preguntas().size(), 1u) << "a bad number is reported without a message";
  ASSERT_TRUE(r.DevolverLineaFormaDePago(1, forma, rb, rt, ri, rn, banco, tarjeta, numero, info, monto));
  EXPECT_EQ(forma, QStringLiteral("TCREDITO"));
  EXPECT_EQ(monto, M(5));
  EXPECT_FALSE(rb);
}

// The summary shortens the names: EFECTIVO to EFE, TCREDITO to TCR, BANCO1 to BANCO and VISA to
// VIS. The separator goes between lines and the closing text just once, after the last.
TEST_F(RenglonesPago, TextosDelPago) {
  ValoresLineaFormaDePago efectivo = Valores({"EFECTIVO", 100});
  r.Agregar(efectivo);
  ValoresLineaFormaDePago tarjeta = Valores({"TCREDITO", 50});
  tarjeta.RequiereBanco = tarjeta.RequiereTarjeta = tarjeta.RequiereNumero = true;
  tarjeta.idBanco = QStringLiteral("BANCO1");
  tarjeta.idTarjeta = QStringLiteral("VISA");
  tarjeta.Numero = QStringLiteral("9061");
  r.Agregar(tarjeta);
  EXPECT_EQ(r.DetallesTransaccion(QStringLiteral("; "), QString()),
            QStringLiteral("EFE: ") + D(100) + QStringLiteral("; TCR BANCO VIS 9061: ") + D(50));
  EXPECT_EQ(r.DetallesTransaccion(QStringLiteral(" / "), QStringLiteral(" FIN")),
            QStringLiteral("EFE: ") + D(100) + QStringLiteral(" / TCR BANCO VIS 9061: ") + D(50) + QStringLiteral(" FIN"));
  EXPECT_TRUE(r.HayPlastico());

  // Each line gets the text with its own position and the total, and is marked as requiring
  // information so that the text belongs to it.
  r.EstablecerDetallesGlobal(QStringLiteral("Abono 15"));
  EXPECT_EQ(r.Linea(1)->Info, QStringLiteral("Abono 15 (1 de 2)."));
  EXPECT_EQ(r.Linea(2)->Info, QStringLiteral("Abono 15 (2 de 2)."));
  EXPECT_TRUE(r.Linea(1)->RequiereInfo);

  // A missing value (nullopt) leaves the field of each line as it was, and a given one is written
  // to all the lines. The detail has no such option, so an empty text plays that part.
  r.Complementar(QStringLiteral("PROV1"), std::nullopt, QStringLiteral("GASTOS"), QString());
  EXPECT_EQ(r.Linea(2)->idProveedor, QStringLiteral("PROV1"));
  EXPECT_EQ(r.Linea(2)->idOperacionCaja, QStringLiteral("GASTOS"));
  EXPECT_EQ(r.Linea(2)->Info, QStringLiteral("Abono 15 (2 de 2).")) << "an empty detail keeps the line's";
  r.Complementar(std::nullopt, QStringLiteral("JUAN"), std::nullopt, QStringLiteral("caja chica"));
  EXPECT_EQ(r.Linea(1)->Beneficiario, QStringLiteral("JUAN"));
  EXPECT_EQ(r.Linea(1)->idProveedor, QStringLiteral("PROV1"));
  EXPECT_EQ(r.Linea(1)->Info, QStringLiteral("caja chica"));

  struct Caso {
    const char* forma;
    bool plastico;
  };
  // The form is matched by exact case: "tcredito" in lower case does not count as plastic.
  for (const Caso& c : std::vector<Caso>{{"TDEBITO", true}, {"tcredito", false}, {"CHQ", false}}) {
    r.LimpiarTodo();
    ValoresLineaFormaDePago v = Valores({c.forma, 1});
    r.Agregar(v);
    EXPECT_EQ(r.HayPlastico(), c.plastico) << c.forma;
  }
}

TEST_F(RenglonesPago, LaGrillaMuestraCambioYRegistrados) {
  // Loaded against 100, then raised to 145 once the dollar line of 45 is in, so the excess stays
  // at 20: 120 + 45 - 145.
  cargar(100, {{"TCREDITO", 120, true}});
  ValoresLineaFormaDePago usd = Valores({"DOLAR", 45});
  usd.MonedaExtranjera = QStringLiteral("USD");
  usd.MonedaExtranjeraTasaDeCambio = M(4.5);
  usd.RequiereNumero = true;
  usd.Numero = QStringLiteral("A7");
  usd.idCBDestino = QStringLiteral("CB-2");
  r.Agregar(usd);
  r.SetMontoAPagar(M(145));
  ASSERT_TRUE(r.IngresarVuelto());  // 165 for 145: 20 of change in cash
  // Marked as recorded after the change is settled, just to see how the grid and the list show
  // such a line.
  const_cast<LineaFormaDePago&>(r.Lineas()[0]).idMovimiento = 3;

  // Starts with more rows than there are lines, to show that painting the whole grid trims it to
  // three.
  std::vector<CeldasLineaFormaDePago> grilla(5);
  r.PintarRP(grilla);
  ASSERT_EQ(grilla.size(), 3u);
  EXPECT_EQ(grilla[0].Color, ColorLineaFormaDePago::Registrado);
  EXPECT_EQ(grilla[1].Detalles, QStringLiteral("CB-2 #A7"));
  // 45 at a rate of 4.5 is 10 dollars.
  EXPECT_EQ(grilla[1].Moneda, QStringLiteral("USD ") + D(10));
  EXPECT_EQ(grilla[1].Color, ColorLineaFormaDePago::Ninguno);
  EXPECT_EQ(grilla[2].Medio, QStringLiteral("EFECTIVO"));
  EXPECT_EQ(grilla[2].Detalles, QStringLiteral("CAMBIO EN EFECTIVO"));
  EXPECT_EQ(grilla[2].Monto, D(-20));
  EXPECT_EQ(grilla[2].Color, ColorLineaFormaDePago::Cambio);
  EXPECT_EQ(CeldasLineaFormaDePago::ColorBGR(grilla[2].Color), 13816575);
  EXPECT_EQ(CeldasLineaFormaDePago::ColorBGR(grilla[0].Color), 16765650);

  // One line repainted in its place; a refund's negative lines are not change.
  const_cast<LineaFormaDePago&>(r.Lineas()[1]).Numero.clear();
  // Line numbers count from 1 here, so 2 repaints grilla[1]. With the number cleared, the "#" goes
  // as well and only the account remains.
  r.PintarRP(grilla, 2);
  EXPECT_EQ(grilla[1].Detalles, QStringLiteral("CB-2"));
  EXPECT_EQ(grilla[0].Color, ColorLineaFormaDePago::Registrado);
  // A negative amount due makes the payment a refund, and the same -20 cash line is then an
  // ordinary payment, with neither the colour nor the text of change.
  r.SetMontoAPagar(M(-20));
  EXPECT_EQ(r.CeldasLinea(3).Color, ColorLineaFormaDePago::Ninguno);
  EXPECT_TRUE(r.CeldasLinea(3).Detalles.isEmpty());

  // The list view: only the chosen sub-items, the amount without sign.
  ColumnasListaFormaDePago col;
  // The value is the key of the sub-item where the field goes. Fields left at their default get no
  // sub-item, which is why each item ends up with exactly two.
  col.Monto = 1;
  col.Numero = 2;
  std::vector<ItemListaFormaDePago> lista;
  int sel = 0;
  r.PintarLV(lista, col, true, 0, sel);
  ASSERT_EQ(lista.size(), 3u);
  // The position of the last item, counted from 0: 2 with three lines, then 3 after another is
  // added. The item keys count from 1, so lista[2] carries "_3".
  EXPECT_EQ(sel, 2);
  EXPECT_EQ(lista[2].Clave, QStringLiteral("_3"));
  EXPECT_EQ(lista[2].SubItems.at(1), D(20));
  EXPECT_EQ(lista[2].SubItems.size(), 2u);
  EXPECT_TRUE(lista[0].Registrado);
  EXPECT_FALSE(lista[1].Registrado);
  ValoresLineaFormaDePago mas = Valores({"CHQ", 7});
  r.Agregar(mas);
  r.PintarLV(lista, col, false, 0, sel);
  ASSERT_EQ(lista.size(), 4u);
  EXPECT_EQ(lista[3].Texto, QStringLiteral("CHQ"));
  EXPECT_EQ(sel, 3);
}

}  // namespace
