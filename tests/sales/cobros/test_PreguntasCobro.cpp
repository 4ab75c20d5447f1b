// The two questions of settling a sale with scripted windows: the charge to
// the customer's account (a cancelled window changes nothing, a fixed
// customer stays) and the quick cash payment (nothing to collect asks
// nothing; the drawer opens before the window).
#include <gtest/gtest.h>

#include "PruebaCobros.h"
#include "cobros/PreguntasCobro.h"

namespace {

// Checks the two questions asked when a sale is settled, using windows whose answers are queued
// beforehand. Both functions take the caller's variables by reference, so a case sets starting
// values, makes the call and checks what was overwritten and what was left alone. Charging to an
// account also depends on the user's rights held in seguridad_, while quick cash is checked for
// the order of drawer and window through registro_.
class Preguntas : public PruebaCobros {};

TEST_P(Preguntas, PosteoCredito) {
  const struct {
    const char* caso;
    std::optional<RespuestaPosteoCredito> respuesta;
    bool clienteFijo;
    bool aceptado;
    const char* cliente;
    // The answer is brought into the range 1 to 3650: 12 stays 12, 0 becomes 1 and 40000 becomes
    // 3650.
    qint32 dias;
    // Worked out from the customer code too, not only from the window's flag: C3 comes back
    // without the flag and still counts as another customer than DEF.
    bool diferente;
    const char* concepto;
    bool facturar;
  } casos[] = {
      {"cancelled leaves everything", std::nullopt, false, false, "DEF", 30, false, "ANTES", false},
      {"accepted for another customer", acepta("C2", 12, "CONCEPTO", true, true), false, true, "C2", 12, true,
       "CONCEPTO", true},
      {"a fixed customer stays", acepta("C2", 12, "", true), true, true, "DEF", 12, false, "", false},
      {"another customer told by the code alone", acepta("C3", 5), false, true, "C3", 5, true, "", false},
      {"days of 0 come back as 1", acepta("DEF", 0), false, true, "DEF", 1, false, "", false},
      {"days beyond ten years come back as 3650", acepta("DEF", 40000), false, true, "DEF", 3650, false, "", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    ventanas_.preguntasCredito.clear();
    ventanas_.creditos.push_back(c.respuesta);
    // Starting values that differ from the answers, so the cancelled row shows that nothing was
    // written.
    QString cliente = QStringLiteral("DEF"), concepto = QStringLiteral("ANTES");
    qint32 dias = 30;
    bool diferente = false, facturar = false;
    EXPECT_EQ(PreguntasCobro::PedirPosteoCredito(cliente, dias, diferente, concepto, c.clienteFijo, facturar),
              c.aceptado);
    ASSERT_EQ(ventanas_.preguntasCredito.size(), 1u);
    // The window is told beforehand whether it may offer another customer, and the fixed one is
    // kept even if it answers C2.
    EXPECT_EQ(ventanas_.preguntasCredito[0].PermitirClienteDiferente, !c.clienteFijo);
    EXPECT_EQ(cliente, QString::fromLatin1(c.cliente));
    EXPECT_EQ(dias, c.dias);
    EXPECT_EQ(diferente, c.diferente);
    EXPECT_EQ(concepto, QString::fromLatin1(c.concepto));
    EXPECT_EQ(facturar, c.facturar);
  }
}

// A window that lets a user without the right charge another customer
// is not believed: the answer is refused with its reason, nothing changes.
TEST_P(Preguntas, OtroClienteSinElPermisoSeRechaza) {
  seguridad_.otroCliente = false;
  // Both values of the flag are refused, because C2 differs from DEF whatever the window claims.
  for (bool diferente : {true, false}) {
    SCOPED_TRACE(diferente);
    ventanas_.creditos.push_back(acepta("C2", 12, "X", diferente));
    QString cliente = QStringLiteral("DEF"), concepto = QStringLiteral("ANTES"), motivo;
    qint32 dias = 30;
    bool otro = false, facturar = false;
    EXPECT_FALSE(PreguntasCobro::PedirPosteoCredito(cliente, dias, otro, concepto, false, facturar, &motivo));
    EXPECT_EQ(motivo, PreguntasCobro::MotivoSinPermisoOtroCliente());
    // The refusal comes before any output is written; even the valid 12 days are dropped.
    EXPECT_EQ(cliente, QStringLiteral("DEF"));
    EXPECT_EQ(dias, 30);
    EXPECT_EQ(concepto, QStringLiteral("ANTES"));
  }
  // The sale's own customer needs no right.
  ventanas_.creditos.push_back(acepta("DEF", 12));
  QString cliente = QStringLiteral("DEF"), concepto, motivo;
  qint32 dias = 30;
  bool otro = false, facturar = false;
  EXPECT_TRUE(PreguntasCobro::PedirPosteoCredito(cliente, dias, otro, concepto, false, facturar, &motivo));
  EXPECT_TRUE(motivo.isEmpty());
}

TEST_P(Preguntas, EfectivoRapido) {
  const struct {
    const char* caso;
    const char* monto;
    std::optional<Monto> tendido;  // the window's answer
    bool aceptado;
    const char* despues;
    QStringList orden;
  } casos[] = {
      {"nothing to collect", "0", std::nullopt, true, "0", {}},
      {"a refund", "-5", std::nullopt, true, "-5", {}},
      {"tendered", "12.5", M("20"), true, "20", {QStringLiteral("gaveta"), QStringLiteral("efectivo 12.5000")}},
      {"cancelled", "12.5", std::nullopt, false, "12.5",
       {QStringLiteral("gaveta"), QStringLiteral("efectivo 12.5000")}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    registro_.clear();
    ventanas_.efectivos.clear();
    ventanas_.efectivos.push_back(c.tendido);
    Monto monto = M(c.monto);
    // Turns true only when the window gave an amount. Zero and refunds are accepted but leave it
    // false.
    bool coma = false;
    EXPECT_EQ(PreguntasCobro::PedirEfectivo(monto, coma), c.aceptado);
    // The same variable carries the amount due in and the amount tendered out: 12.5 becomes 20,
    // and a cancelled window leaves 12.5.
    EXPECT_EQ(monto, M(c.despues));
    EXPECT_EQ(coma, c.tendido.has_value());
    EXPECT_EQ(registro_, c.orden);
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(Preguntas);
