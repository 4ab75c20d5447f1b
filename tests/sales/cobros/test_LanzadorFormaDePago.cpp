// Payment entry as everything that takes money opens it, with a scripted
// payment window and drawer: lines already complete open nothing, a
// read-only view never opens the drawer, clears or warns, quick cash and
// refunds, deposit sheets and transfers, and every way of not completing
// the payment.
#include <gtest/gtest.h>

#include "PruebaCobros.h"
#include "cobros/LanzadorFormaDePago.h"

namespace {

// Drives the payment request through tables of cases against scripted windows, on each database
// engine. A case loads what the windows will answer into ventanas_, calls SolicitarFormaDePago
// with an empty PagosVenta, and then checks the result, the payment lines left behind, the
// messages held by guion_ and the order of steps noted in registro_. The fixture outlives a single
// case within a test, so the loops reset those records and set the script before the call.
class Lanzador : public PruebaCobros {};

// Amounts are written as text and go through M, so expected and actual values are built the same
// way. By default a line gives no change; pago("TDC", "130", true, "50") is a card line of 130
// that may give back up to 50.
LineaFormaDePago pago(const char* forma, const char* monto, bool vuelto = false, const char* maximo = "0") {
  LineaFormaDePago p;
  p.idFormaDePago = QString::fromLatin1(forma);
  p.Monto = M(monto);
  p.PermiteVuelto = vuelto;
  p.VueltoMaximo = M(maximo);
  return p;
}

TEST_P(Lanzador, VentanaDePagoSegunLasLineasYElModo) {
  using Lineas = std::optional<std::vector<LineaFormaDePago>>;
  // The two optional fields need care: an empty vector means there are simply no lines, while
  // nullopt means the step itself fails. Swapping one for the other changes which path the case
  // takes.
  const struct {
    const char* caso;
    bool soloLectura;
    ModoFormaDePago modo;
    Lineas guardados;  // nullopt: unreadable
    bool preparable;
    Lineas tecleados;  // nullopt: the window is cancelled
    bool tactil;
    bool resultado;
    // Compared whole with registro_, so a step left out of the list is also asserted not to
    // happen: the read-only and bank deposit rows have no "gaveta" and fail if the drawer opens.
    QStringList orden;
    int lineasDespues;
    // Not the same as a false result: the read-only row is cancelled and returns false, yet
    // expects no message.
    bool aviso;
  } casos[] = {
      {"stored lines already complete", false, {}, std::vector{pago("EFECTIVO", "100")}, true, std::nullopt, false,
       true, {}, 1, false},
      {"window accepted", false, {}, std::vector<LineaFormaDePago>{}, true, std::vector{pago("EFECTIVO", "100")}, false, true,
       {QStringLiteral("preparar"), QStringLiteral("gaveta"), QStringLiteral("mostrar")}, 1, false},
      {"lines that do not cover the amount open the window", false, {}, std::vector{pago("EFECTIVO", "60")}, true,
       std::vector{pago("EFECTIVO", "60"), pago("TDC", "40")}, true, true,
       {QStringLiteral("preparar"), QStringLiteral("gaveta"), QStringLiteral("mostrar")}, 2, false},
      {"window cancelled", false, {}, std::vector<LineaFormaDePago>{}, true, std::nullopt, false, false,
       {QStringLiteral("preparar"), QStringLiteral("gaveta"), QStringLiteral("mostrar")}, 0, true},
      {"read-only and cancelled", true, {}, std::vector{pago("EFECTIVO", "30")}, true, std::nullopt, false, false,
       {QStringLiteral("preparar"), QStringLiteral("mostrar")}, 1, false},
      {"window not preparable", false, {}, std::vector<LineaFormaDePago>{}, false, std::nullopt, false, false,
       {QStringLiteral("preparar")}, 0, true},
      {"stored lines unreadable", false, {}, std::nullopt, true, std::nullopt, false, false, {}, 0, true},
      {"bank deposit sheet", false, {true, false}, std::vector<LineaFormaDePago>{}, true, std::vector{pago("DEP", "100")},
       false, true, {QStringLiteral("preparar"), QStringLiteral("mostrar")}, 1, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    registro_.clear();
    guion_.limpiar();
    // The checks at the end of the loop read aperturas[0]. Without this reset they would look at
    // the window opened by an earlier case.
    ventanas_.aperturas.clear();
    ventanas_.guardados = c.guardados;
    ventanas_.preparable = c.preparable;
    // The first row scripts a cancelled window on purpose: if the window opened there, the result
    // could not be true, so the stored 100 against an amount of 100 has to be enough by itself.
    ventanas_.tecleados = c.tecleados;
    ventanas_.tactil = c.tactil;
    PagosVenta pagos;
    QString beneficiario;
    // The 100 and the 4 are looked for again below, as the amount to pay and the origin the window
    // was opened with.
    EXPECT_EQ(LanzadorFormaDePago::SolicitarFormaDePago(nullptr, pagos, M("100"), 4, false, 12, c.soloLectura,
                                                        beneficiario, c.modo),
              c.resultado);
    EXPECT_EQ(registro_, c.orden);
    // pagos starts empty, so what it holds comes from the stored or typed lines. The read-only row
    // ends with 1: the stored 30 is loaded and stays there although the window was cancelled.
    EXPECT_EQ(pagos.Renglones(), c.lineasDespues);
    // An ASSERT, because ultima() is read next and needs a message to exist.
    ASSERT_EQ(guion_.preguntas().size(), c.aviso ? 1u : 0u);
    if (c.aviso) {
      EXPECT_EQ(guion_.ultima().texto, QString::fromUtf8("Operación cancelada por el Usuario"));
      EXPECT_EQ(guion_.ultima().titulo, QStringLiteral("Pagos"));
    }
    // Rows that stop before the window have no opening to inspect; orden has already settled
    // whether one was expected.
    if (!ventanas_.aperturas.empty()) {
      const auto& a = ventanas_.aperturas[0];
      EXPECT_EQ(a.aPagar, M("100"));
      EXPECT_EQ(a.origen, 4);
      EXPECT_EQ(a.soloLectura, c.soloLectura);
      EXPECT_EQ(a.touch, c.tactil);
      EXPECT_EQ(a.modoBanco, c.modo.Banco);
      // The window gets a title of its own exactly in bank mode; only its presence is checked, not
      // its wording.
      EXPECT_EQ(a.titulo.isEmpty(), !c.modo.Banco);
    }
  }
}

// With the cash-only flag set on pagos, the request writes the cash line itself. For 12.5 paid
// with 20 the line is worth 12.5 and keeps 20 as tendered, so the 7.5 of change can still be
// worked out from the two.
TEST_P(Lanzador, EfectivoRapidoSinVentana) {
  const struct {
    const char* caso;
    const char* monto;
    const char* recibido;  // MontoSoloEfectivo
    bool soloLectura;
    bool resultado;
    const char* linea;     // the cash line's amount, the change settled; nullptr: none
    // Stays 0 when nothing was typed, and also for the refund, where the 20 received is ignored.
    const char* pagado;    // what the line keeps as tendered
  } casos[] = {
      {"what was received", "12.5", "20", false, true, "12.5", "20"},
      {"nothing typed: the amount", "12.5", "0", false, true, "12.5", "0"},
      {"a refund goes out whole", "-5", "20", false, true, "-5", "0"},
      {"read-only goes to the window", "12.5", "20", true, false, nullptr, nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    registro_.clear();
    guion_.limpiar();
    ventanas_.guardados = std::vector<LineaFormaDePago>{};
    // A window opened by mistake would be cancelled and return false, so the rows expecting true
    // also prove that none was needed. The read-only row gets its false from this same answer.
    ventanas_.tecleados = std::nullopt;
    PagosVenta pagos;
    pagos.SetProcesarSoloEfectivo(true);
    pagos.SetMontoSoloEfectivo(M(c.recibido));
    QString beneficiario;
    EXPECT_EQ(LanzadorFormaDePago::SolicitarFormaDePago(nullptr, pagos, M(c.monto), 1, false, 0, c.soloLectura,
                                                        beneficiario),
              c.resultado);
    // The read-only row carries null pointers here and must not reach M, so it is judged by the
    // result alone.
    if (c.linea) {
      ASSERT_EQ(pagos.Renglones(), 1);
      // Linea counts from 1, unlike the Lineas() list used further down, which is indexed from 0.
      EXPECT_EQ(pagos.Linea(1)->idFormaDePago, QStringLiteral("EFECTIVO"));
      EXPECT_EQ(pagos.Linea(1)->Monto, M(c.linea));
      EXPECT_EQ(pagos.Linea(1)->MontoPagadoVenta, M(c.pagado));
      // Neither the window nor the drawer is touched on this path.
      EXPECT_TRUE(registro_.isEmpty());
    }
  }
}

TEST_P(Lanzador, TransferenciaBancaria) {
  for (bool dada : {true, false}) {
    SCOPED_TRACE(dada ? "given" : "not given");
    registro_.clear();
    guion_.limpiar();
    // The order of the pair matters: the first text ends up in idCBDestino and the second in
    // Numero.
    ventanas_.transferencia = dada ? std::optional(std::pair(QStringLiteral("0102-55"), QStringLiteral("REF-9")))
                                   : std::nullopt;
    PagosVenta pagos;
    // The beneficiary goes in and comes out through the same variable. The apostrophe checks that
    // the name reaches the window unaltered.
    QString beneficiario = QStringLiteral("O'HARA");
    EXPECT_EQ(LanzadorFormaDePago::SolicitarFormaDePago(nullptr, pagos, M("75"), 0, false, 0, false, beneficiario,
                                                        {true, true}),
              dada);
    // A single entry: a transfer skips the steps of the normal window, the drawer included.
    EXPECT_EQ(registro_, QStringList{QStringLiteral("transferencia O'HARA")});
    ASSERT_EQ(pagos.Renglones(), dada ? 1 : 0);
    EXPECT_EQ(guion_.preguntas().size(), dada ? 0u : 1u);
    if (dada) {
      // The leading space is part of the code; a trimmed value would not match.
      EXPECT_EQ(pagos.Linea(1)->idFormaDePago, QStringLiteral(" _TR"));
      EXPECT_EQ(pagos.Linea(1)->Monto, M("75"));
      EXPECT_EQ(pagos.Linea(1)->Numero, QStringLiteral("REF-9"));
      EXPECT_EQ(pagos.Linea(1)->idCBDestino, QStringLiteral("0102-55"));
      // Both modes are left set on pagos, which was created without them, so later code can tell a
      // transfer from the lines' holder alone.
      EXPECT_TRUE(pagos.ModoBanco());
      EXPECT_TRUE(pagos.ModoTransferencia());
      EXPECT_EQ(beneficiario, QStringLiteral("BENEFICIARIO"));
    }
  }
}

// The change is settled by the payment request, with its warning, before
// the sale's transaction: the lines handed on are the lines to record, and
// change beyond what the forms give is a cancelled payment.
TEST_P(Lanzador, ElCambioSeSaldaAlPedirElPago) {
  const struct {
    const char* caso;
    std::vector<LineaFormaDePago> tecleados;
    bool resultado;
    // In the accepted rows the amounts add up to the 100 due: 130 with -30 when the card gives the
    // change, or 30 with 70 when the cash of 80 absorbs the extra 10. Refused rows expect no lines
    // at all, not the typed ones.
    std::vector<std::pair<const char*, const char*>> lineas;  // amount, tendered
    const char* aviso;                                          // nullptr: none
  } casos[] = {
      {"cash above the amount", {pago("EFECTIVO", "150")}, true, {{"100", "150"}}, nullptr},
      {"card giving change", {pago("TDC", "130", true, "50")}, true, {{"130", "0"}, {"-30", "0"}}, nullptr},
      {"card without change", {pago("TDC", "130")}, false, {}, "supera el monto a pagar"},
      {"change above the card's limit", {pago("TDC", "130", true, "20")}, false, {}, "supera el máximo"},
      // The cash keeps what was handed in, so the receipt shows the change.
      {"card and cash: the change comes out of the cash", {pago("TDC", "30"), pago("EFECTIVO", "80")}, true,
       {{"30", "0"}, {"70", "80"}}, nullptr},
      {"change above the cash tendered", {pago("TDC", "120"), pago("EFECTIVO", "10")}, false, {},
       "supera el monto a pagar"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    registro_.clear();
    guion_.limpiar();
    ventanas_.guardados = std::vector<LineaFormaDePago>{};
    ventanas_.tecleados = c.tecleados;
    PagosVenta pagos;
    QString beneficiario;
    EXPECT_EQ(LanzadorFormaDePago::SolicitarFormaDePago(nullptr, pagos, M("100"), 0, false, 0, false, beneficiario),
              c.resultado);
    // Stops the case on a different count, since the loop below indexes both lists together.
    ASSERT_EQ(pagos.Renglones(), static_cast<qint32>(c.lineas.size()));
    for (size_t i = 0; i < c.lineas.size(); ++i) {
      EXPECT_EQ(pagos.Lineas()[i].Monto, M(c.lineas[i].first));
      EXPECT_EQ(pagos.Lineas()[i].MontoPagadoVenta, M(c.lineas[i].second));
    }
    if (c.aviso) {
      ASSERT_EQ(guion_.preguntas().size(), 2u) << "the warning, then the cancelled payment";
      // The reason has to come first; the general cancellation message follows it.
      EXPECT_TRUE(guion_.preguntas()[0].texto.contains(QString::fromUtf8(c.aviso)))
          << guion_.preguntas()[0].texto.toStdString();
    } else {
      EXPECT_TRUE(guion_.preguntas().empty());
    }
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(Lanzador);
