// The discounts typed on tax-inclusive prices, the global discount's
// percentage, amount and final-total modes, and the small prompts around
// them, all in memory.
#include <gtest/gtest.h>

#include "../servicios/ServiciosFalsos.h"
#include "DialogosGrabados.h"
#include "RenglonEntradaSalida.h"
#include "comunes/DescuentosPosteo.h"
#include "preguntas/PreguntasDocumento.h"
#include "lineas/LineaOrdenServicio.h"
#include "taxes/clsImpuesto.h"

namespace {

// The text is read as an exact decimal, so no expected amount passes through a double. It must be
// a well-formed number, since the result is dereferenced at once.
Monto M(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }
TasaImpuesto T(const char* texto) { return *TasaImpuesto::leerInvariante(QString::fromLatin1(texto)); }

// Each case takes the tax out of the typed discount and caps the result at the price before tax.
// An amount is divided by one plus the rate, so 1 at 0.12 gives 1 / 1.12 = 0.892857, kept as
// 0.8929 to four decimals. With 200 typed, 200 / 1.16 is about 172.41, which is over the price of
// 100, so 100 comes back.
TEST(DescuentosPosteo, ElDescuentoConImpuestoQuedaSinImpuestoYNuncaPasaDelPrecio) {
  struct Caso {
    const char* nombre;
    const char* precio;
    const char* descuento;
    // Tells how descuento is read: true makes it a fraction of the price (0.1 is ten per cent),
    // false an amount with the tax inside.
    bool porcentaje;
    const char* alicuota;
    const char* esperado;
  };
  const Caso casos[] = {
      // 116 with tax, 11.60 off with tax -> 10 off without it.
      {"monto con impuesto", "100", "11.6", false, "0.16", "10"},
      {"fraccion del precio con impuesto", "100", "0.1", true, "0.16", "10"},
      {"sin impuesto", "50", "5", false, "0", "5"},
      {"mayor que el precio con impuesto", "100", "200", false, "0.16", "100"},
      {"porcentaje de mas del cien", "100", "1.5", true, "0.16", "100"},
      {"precio de cuatro decimales", "3.3333", "1", false, "0.12", "0.8929"},
  };
  for (const auto& c : casos) {
    // Puts the case's name in any failure message, since all the cases share one expectation.
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(DescuentosPosteo::DescuentoUnitarioConImpuesto(M(c.precio), M(c.descuento), c.porcentaje, T(c.alicuota)),
              M(c.esperado));
  }
}

// Both setters write the discount into the line they are given. The service line takes its tax
// from the rates object, and at rate 0 the typed figure needs no conversion: 0.25 of 40 is 10.
TEST(DescuentosPosteo, LaLineaDeServicioYLaDeMercanciaLlevanSuDescuento) {
  clsImpuesto sinTasas;  // no rates: class 0 at 0
  LineaOrdenServicio servicio;
  servicio.PrecioUnitario = M("40");
  DescuentosPosteo::EstablecerDescuentoConImpuestoServicio(M("0.25"), servicio, sinTasas, true, -1);
  EXPECT_EQ(servicio.DescuentoUnitario, M("10"));

  struct Caso {
    const char* descuento;
    bool porcentaje;
    const char* esperado;
  };
  // On a price of 80, the fraction 0.2 gives 16 and the amount 7.5 stays as it is. The amount 95
  // and the fraction 2 (which would be 160) both stop at 80, so a line cannot go below zero.
  const Caso casos[] = {{"0.2", true, "16"}, {"7.5", false, "7.5"}, {"95", false, "80"}, {"2", true, "80"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.descuento);
    // A new row for every case, so a discount left by the previous one cannot make this one pass.
    RenglonEntradaSalida r;
    r.PrecioUnitario = M("80");
    DescuentosPosteo::EstablecerDescuentoRenglonES(M(c.descuento), r, c.porcentaje);
    EXPECT_EQ(r.Descuento, M(c.esperado));
  }
}

// Here a percentage is typed as 25, not as the fraction 0.25 the line discounts take. An amount
// may reach the base less the deduction but not pass it: 80 of 80 is accepted, 75 against 80 - 10
// = 70 is not. A total is compared with the tax included, so 90 gives 92.80 - 90 = 2.80 and, with
// 10 deducted, 81 gives 81.20 - 81 = 0.20. A total must be above zero and below the current one.
TEST(DescuentoGlobal, CadaModoDaSuDescuentoOLoRechaza) {
  struct Caso {
    const char* nombre;
    const char* base;
    const char* tecleado;
    bool porcentaje, total, redondeado;
    const char* deduccion;
    bool valido;
    const char* descuento;
  };
  // Base 80 at 16 per cent: 92.80 with tax; with 10 deducted, 81.20.
  const Caso casos[] = {
      {"25% de 80", "80", "25", true, false, false, "0", true, "20"},
      {"monto", "80", "15", false, false, false, "0", true, "15"},
      {"monto igual a la base", "80", "80", false, false, false, "0", true, "80"},
      {"monto mayor que la base menos la deduccion", "80", "75", false, false, false, "10", false, "75"},
      {"total final", "80", "90", false, true, false, "0", true, "2.8"},
      {"total redondeado", "80", "81", false, false, true, "10", true, "0.2"},
      {"total igual al tope", "80", "92.8", false, false, true, "0", false, "92.8"},
      {"total en cero", "80", "0", false, true, false, "0", false, "0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto r = PreguntasDocumento::EvaluarDescuentoGlobal(M(c.base), M(c.tecleado), c.porcentaje, c.total,
                                                              T("0.16"), M(c.deduccion), c.redondeado);
    EXPECT_EQ(r.Valido, c.valido);
    // A refused figure comes back as it was typed, such as 75 or 92.8, so Valido has to be read
    // before this amount is used.
    EXPECT_EQ(r.Descuento, M(c.descuento));
    EXPECT_EQ(r.EsPorcentaje, c.porcentaje);
    EXPECT_EQ(r.EsTotal, c.total || c.redondeado);
  }
}

// The services are declared before preguntas_, so they are built before it and destroyed after it.
class Preguntas : public ::testing::Test {
 protected:
  Instalado<IDialogosVenta, DialogosGrabados> dialogos_;
  Instalado<ServiciosSeguridad, SeguridadFalsa> seguridad_;
  PreguntasDocumento preguntas_;
};

// The three prompts share descuento and both flags, so each step starts from what the one before
// left. Their order matters to the expectations.
TEST_F(Preguntas, UnDescuentoGlobalCanceladoNoTocaNadaYUnoInvalidoPita) {
  Monto descuento = M("3");
  bool esPorcentaje = true, esTotal = true;
  // No answer has been set in the recording dialogs yet, which counts as the user cancelling.
  EXPECT_FALSE(preguntas_.PedirDescuentoGlobal(M("80"), descuento, esPorcentaje, M("0"), true, esTotal, T("0.16"),
                                               M("0"), false));
  EXPECT_EQ(descuento, M("3"));
  EXPECT_TRUE(esPorcentaje);
  EXPECT_TRUE(esTotal);
  ASSERT_EQ(dialogos_->pedidos.size(), 1u);
  EXPECT_TRUE(dialogos_->pedidos[0].PermitirPorcentaje);
  EXPECT_TRUE(dialogos_->pedidos[0].PermitirTotal);
  // Cancelling is not an error, so it makes no sound; the beep is kept for a figure that is
  // refused.
  EXPECT_EQ(dialogos_->pitidos, 0);

  // The rounded total of the sale takes no percentage and refuses the
  // figure the sale already has.
  dialogos_->respuesta = DialogosGrabados::Respuesta{M("92.8")};
  EXPECT_FALSE(preguntas_.PedirDescuentoGlobal(M("80"), descuento, esPorcentaje, M("0"), false, esTotal, T("0.16"),
                                               M("0"), true));
  EXPECT_FALSE(dialogos_->pedidos.back().PermitirPorcentaje);
  EXPECT_NE(dialogos_->pedidos.back().Prompt, dialogos_->pedidos[0].Prompt);
  EXPECT_EQ(dialogos_->pitidos, 1);
  EXPECT_TRUE(esTotal);
  // The refused prompt still wrote the mode back: this flag was true after the cancelled one.
  EXPECT_FALSE(esPorcentaje);

  // The second value marks the answer as a percentage, so 25 on a base of 80 becomes a discount of
  // 20, and the total mode left from before is switched off.
  dialogos_->respuesta = DialogosGrabados::Respuesta{M("25"), true};
  EXPECT_TRUE(preguntas_.PedirDescuentoGlobal(M("80"), descuento, esPorcentaje, M("0"), false, esTotal, T("0.16"),
                                              M("0"), false));
  EXPECT_EQ(descuento, M("20"));
  EXPECT_TRUE(esPorcentaje);
  EXPECT_FALSE(esTotal);
}

// Both prompts change the caller's variable only when the user accepts, so each is first cancelled
// and then answered.
TEST_F(Preguntas, ElNumeroEnteroYLaFechaPreguntanLoSuyo) {
  qint32 numero = 5;
  EXPECT_FALSE(preguntas_.PedirNumeroEntero(numero, 12, QStringLiteral("Días de crédito")));
  // The caller's 5 survives the cancelled prompt; the 12 is only what the window proposes.
  EXPECT_EQ(numero, 5);
  ASSERT_EQ(dialogos_->pedidos.size(), 1u);
  const auto& p = dialogos_->pedidos[0];
  EXPECT_TRUE(p.ModoEntero);
  EXPECT_FALSE(p.PermitirPorcentaje);
  EXPECT_FALSE(p.PermitirContarDinero);
  EXPECT_EQ(p.MontoPredeterminado, Monto(12));
  EXPECT_EQ(p.Titulo, QStringLiteral("Ingresar número:"));
  dialogos_->respuesta = DialogosGrabados::Respuesta{M("30")};
  EXPECT_TRUE(preguntas_.PedirNumeroEntero(numero, 12, QString()));
  EXPECT_EQ(numero, 30);

  // The day proposed is the one given, at midnight; the answer is the day chosen.
  QDateTime fecha(QDate(2026, 3, 9), QTime(17, 45));
  EXPECT_FALSE(preguntas_.PedirFecha(fecha, QString()));
  EXPECT_EQ(dialogos_->fechaMostrada, QDate(2026, 3, 9));
  // The hour is still 17:45 after cancelling, which shows the variable was not rewritten with the
  // midnight value used for the proposal.
  EXPECT_EQ(fecha, QDateTime(QDate(2026, 3, 9), QTime(17, 45)));
  dialogos_->fechaElegida = QDate(2026, 4, 1);
  EXPECT_TRUE(preguntas_.PedirFecha(fecha, QString()));
  // Accepting replaces the whole value, so the earlier 17:45 is lost along with the old day.
  EXPECT_EQ(fecha, QDateTime(QDate(2026, 4, 1), QTime(0, 0)));
}

}  // namespace
