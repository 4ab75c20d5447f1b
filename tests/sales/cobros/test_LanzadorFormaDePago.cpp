// Payment entry as everything that takes money opens it, with a scripted
// payment window and drawer: lines already complete open nothing, a
// read-only view never opens the drawer, clears or warns, quick cash and
// refunds, deposit sheets and transfers, and every way of not completing
// the payment.
#include <gtest/gtest.h>

#include "PruebaCobros.h"
#include "cobros/LanzadorFormaDePago.h"

namespace {

class Lanzador : public PruebaCobros {};

PagoVenta pago(const char* forma, const char* monto) {
  PagoVenta p;
  p.idFormaPago = QString::fromLatin1(forma);
  p.MontoPago = M(monto);
  return p;
}

TEST_P(Lanzador, VentanaDePagoSegunLasLineasYElModo) {
  using Lineas = std::optional<std::vector<PagoVenta>>;
  const struct {
    const char* caso;
    bool soloLectura;
    ModoFormaDePago modo;
    Lineas guardados;  // nullopt: unreadable
    bool preparable;
    Lineas tecleados;  // nullopt: the window is cancelled
    bool tactil;
    bool resultado;
    QStringList orden;
    int lineasDespues;
    bool aviso;
  } casos[] = {
      {"stored lines already complete", false, {}, std::vector{pago("EFECTIVO", "100")}, true, std::nullopt, false,
       true, {}, 1, false},
      {"window accepted", false, {}, std::vector<PagoVenta>{}, true, std::vector{pago("EFECTIVO", "100")}, false, true,
       {QStringLiteral("preparar"), QStringLiteral("gaveta"), QStringLiteral("mostrar")}, 1, false},
      {"lines that do not cover the amount open the window", false, {}, std::vector{pago("EFECTIVO", "60")}, true,
       std::vector{pago("EFECTIVO", "60"), pago("TDC", "40")}, true, true,
       {QStringLiteral("preparar"), QStringLiteral("gaveta"), QStringLiteral("mostrar")}, 2, false},
      {"window cancelled", false, {}, std::vector<PagoVenta>{}, true, std::nullopt, false, false,
       {QStringLiteral("preparar"), QStringLiteral("gaveta"), QStringLiteral("mostrar")}, 0, true},
      {"read-only and cancelled", true, {}, std::vector{pago("EFECTIVO", "30")}, true, std::nullopt, false, false,
       {QStringLiteral("preparar"), QStringLiteral("mostrar")}, 1, false},
      {"window not preparable", false, {}, std::vector<PagoVenta>{}, false, std::nullopt, false, false,
       {QStringLiteral("preparar")}, 0, true},
      {"stored lines unreadable", false, {}, std::nullopt, true, std::nullopt, false, false, {}, 0, true},
      {"bank deposit sheet", false, {true, false}, std::vector<PagoVenta>{}, true, std::vector{pago("DEP", "100")},
       false, true, {QStringLiteral("preparar"), QStringLiteral("mostrar")}, 1, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    registro_.clear();
    guion_.limpiar();
    ventanas_.aperturas.clear();
    ventanas_.guardados = c.guardados;
    ventanas_.preparable = c.preparable;
    ventanas_.tecleados = c.tecleados;
    ventanas_.tactil = c.tactil;
    PagosVenta pagos;
    QString beneficiario;
    EXPECT_EQ(LanzadorFormaDePago::SolicitarFormaDePago(nullptr, pagos, M("100"), 4, false, 12, c.soloLectura,
                                                        beneficiario, c.modo),
              c.resultado);
    EXPECT_EQ(registro_, c.orden);
    EXPECT_EQ(static_cast<int>(pagos.Pagos.size()), c.lineasDespues);
    ASSERT_EQ(guion_.preguntas().size(), c.aviso ? 1u : 0u);
    if (c.aviso) {
      EXPECT_EQ(guion_.ultima().texto, QString::fromUtf8("Operación cancelada por el Usuario"));
      EXPECT_EQ(guion_.ultima().titulo, QStringLiteral("Pagos"));
    }
    if (!ventanas_.aperturas.empty()) {
      const auto& a = ventanas_.aperturas[0];
      EXPECT_EQ(a.aPagar, M("100"));
      EXPECT_EQ(a.origen, 4);
      EXPECT_EQ(a.soloLectura, c.soloLectura);
      EXPECT_EQ(a.touch, c.tactil);
      EXPECT_EQ(a.modoBanco, c.modo.Banco);
      EXPECT_EQ(a.titulo.isEmpty(), !c.modo.Banco);
    }
  }
}

TEST_P(Lanzador, EfectivoRapidoSinVentana) {
  const struct {
    const char* caso;
    const char* monto;
    const char* recibido;  // MontoSoloEfectivo
    bool soloLectura;
    bool resultado;
    const char* linea;     // the cash line's amount; nullptr: none
  } casos[] = {
      {"what was received", "12.5", "20", false, true, "20"},
      {"nothing typed: the amount", "12.5", "0", false, true, "12.5"},
      {"a refund goes out whole", "-5", "20", false, true, "-5"},
      {"read-only goes to the window", "12.5", "20", true, false, nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    registro_.clear();
    guion_.limpiar();
    ventanas_.guardados = std::vector<PagoVenta>{};
    ventanas_.tecleados = std::nullopt;
    PagosVenta pagos;
    pagos.ProcesarSoloEfectivo = true;
    pagos.MontoSoloEfectivo = M(c.recibido);
    QString beneficiario;
    EXPECT_EQ(LanzadorFormaDePago::SolicitarFormaDePago(nullptr, pagos, M(c.monto), 1, false, 0, c.soloLectura,
                                                        beneficiario),
              c.resultado);
    if (c.linea) {
      ASSERT_EQ(pagos.Pagos.size(), 1u);
      EXPECT_EQ(pagos.Pagos[0].idFormaPago, QStringLiteral("EFECTIVO"));
      EXPECT_EQ(pagos.Pagos[0].MontoPago, M(c.linea));
      EXPECT_TRUE(registro_.isEmpty());
    }
  }
}

TEST_P(Lanzador, TransferenciaBancaria) {
  for (bool dada : {true, false}) {
    SCOPED_TRACE(dada ? "given" : "not given");
    registro_.clear();
    guion_.limpiar();
    ventanas_.transferencia = dada ? std::optional(std::pair(QStringLiteral("0102-55"), QStringLiteral("REF-9")))
                                   : std::nullopt;
    PagosVenta pagos;
    QString beneficiario = QStringLiteral("O'HARA");
    EXPECT_EQ(LanzadorFormaDePago::SolicitarFormaDePago(nullptr, pagos, M("75"), 0, false, 0, false, beneficiario,
                                                        {true, true}),
              dada);
    EXPECT_EQ(registro_, QStringList{QStringLiteral("transferencia O'HARA")});
    ASSERT_EQ(pagos.Pagos.size(), dada ? 1u : 0u);
    EXPECT_EQ(guion_.preguntas().size(), dada ? 0u : 1u);
    if (dada) {
      EXPECT_EQ(pagos.Pagos[0].idFormaPago, QStringLiteral(" _TR"));
      EXPECT_EQ(pagos.Pagos[0].MontoPago, M("75"));
      EXPECT_EQ(pagos.Pagos[0].Referencia, QStringLiteral("REF-9"));
      EXPECT_EQ(pagos.Pagos[0].Banco, QStringLiteral("0102-55"));
      EXPECT_EQ(beneficiario, QStringLiteral("BENEFICIARIO"));
    }
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(Lanzador);
