// A customer's credit terms and credit balance in the ledger, the question
// by which a cash sale spends that balance (scripted answers, with and
// without the right to type the amount), and whether a sale already has an
// invoice or a receivable, on each engine.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "PruebaCobros.h"
#include "cobros/CreditoCliente.h"
#include "venta/EntornoVenta.h"

namespace {

class Credito : public PruebaCobros {
 protected:
  void SetUp() override {
    PruebaCobros::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The shop's customer whose balance the tests read.
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'UN CLIENTE')");
  }
  // A ledger row of the customer; `cancelado` already paid of it.
  void movimiento(const char* cliente, const char* montoLibro, const char* cancelado = "0", bool valido = true,
                  bool anulado = false, const char* cuenta = "CXCOBRAR", const char* origen = "VENTA",
                  qint32 codigo = 0) {
    sql(QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, idCliente, Monto, Cancelado, Valido, Anulado, "
                       "idOrigenMovimientoCuenta, CodigoOrigen) VALUES ('%1', '%2', %3, %4, %5, %6, '%7', %8)")
            .arg(QLatin1String(cuenta), QLatin1String(cliente), QLatin1String(montoLibro), QLatin1String(cancelado))
            .arg(valido ? 1 : 0)
            .arg(anulado ? 1 : 0)
            .arg(QLatin1String(origen))
            .arg(codigo > 0 ? QString::number(codigo) : QStringLiteral("NULL")));
  }
  CreditoCliente credito() { return CreditoCliente(db_, 2); }
};

TEST_P(Credito, CondicionesDeClienteProveedorYTipoDesconocido) {
  const struct {
    const char* caso;
    qint32 tipo;
    const char* codigo;
    bool leido;
    qint32 dias, tolerancia;
    const char* limite;
  } casos[] = {
      {"customer with terms", CreditoCliente::Cliente, "DEF", true, 30, 5, "1000"},
      {"negative days as stored", CreditoCliente::Cliente, "C2", true, -15, 0, "0"},
      {"unknown customer", CreditoCliente::Cliente, "O'NADIE", true, 0, 0, "0"},
      {"unknown kind", 7, "DEF", false, 0, 0, "0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    CreditoCliente::Condiciones r;
    r.DiasCredito = 99;
    EXPECT_EQ(credito().CondicionesCredito(c.tipo, QString::fromLatin1(c.codigo), r), c.leido);
    EXPECT_EQ(r.DiasCredito, c.dias);
    EXPECT_EQ(r.DiasTolerancia, c.tolerancia);
    EXPECT_EQ(r.LimiteCredito, M(c.limite));
  }
}

TEST_P(Credito, ElSaldoAFavorSoloCuentaLoValidoNoAnuladoDeCuentasPorCobrarDelCliente) {
  movimiento("C1", "50");                               // a credit note in the customer's favour
  movimiento("C1", "-30", "10");                        // a debt of 30, 10 paid: -20 open
  movimiento("C1", "500", "0", false);                  // not valid
  movimiento("C1", "500", "0", true, true);             // annulled
  // Another account that names the customer too (a member of staff's).
  sql("INSERT INTO MovimientoCuenta (idCuenta, idCliente, idPersonal, Monto, Valido) VALUES ('PERSONAL', 'C1', "
      "'DEF', 500, 1)");
  movimiento("C2", "500");                              // another customer
  Monto saldo;
  EXPECT_TRUE(credito().TotalCreditoCliente(QStringLiteral("C1"), saldo));
  EXPECT_EQ(saldo, M("30"));

  // A balance of exactly 0, or a customer who owes, has none to spend.
  movimiento("C1", "-30");
  EXPECT_FALSE(credito().TotalCreditoCliente(QStringLiteral("C1"), saldo));
  EXPECT_EQ(saldo, Monto());
  EXPECT_FALSE(credito().TotalCreditoCliente(QStringLiteral("NADIE"), saldo));

  // What a database holds in the final consumer's favour is no balance of
  // anyone's, however it is written, nor is it offered.
  movimiento("DEF", "50", "0", true, false, "CXCOBRAR", "NCVENTA");
  for (const char* c : {"DEF", "def", " DEF ", ""}) {
    SCOPED_TRACE(c);
    EXPECT_FALSE(credito().TotalCreditoCliente(QString::fromLatin1(c), saldo));
    EXPECT_EQ(saldo, Monto());
    guion_.limpiar();
    EXPECT_EQ(credito().UsarSaldoAFavorCliente(QString::fromLatin1(c), M("10"), true), Monto());
    EXPECT_TRUE(guion_.preguntas().empty());
  }
}

// The customer has 40.00 in its favour; the answers are scripted in order.
TEST_P(Credito, UsarSaldoAFavorConRespuestasGuionadas) {
  movimiento("C1", "40");
  struct Respuesta {
    bool esTexto;
    int boton;
    const char* texto;
    bool ok;
  };
  auto si = Respuesta{false, vb::Yes, nullptr, true};
  auto no = Respuesta{false, vb::No, nullptr, true};
  auto ok = Respuesta{false, vb::OK, nullptr, true};
  auto teclea = [](const char* t) { return Respuesta{true, 0, t, true}; };
  auto cancela = Respuesta{true, 0, "", false};
  const struct {
    const char* caso;
    const char* operacion;
    bool permiso;
    std::vector<Respuesta> guion;
    const char* usado;
    int preguntas;
  } casos[] = {
      {"no right: the proposal, balance below the amount", "100", false, {si, si}, "40", 2},
      {"no right: the proposal, amount below the balance", "25.5", false, {si, si}, "25.5", 2},
      {"does not want to use it", "100", false, {no}, "0", 1},
      {"no right and no at the confirmation", "100", false, {si, no}, "0", 2},
      {"typed amount", "100", true, {si, teclea("15.25"), si}, "15.25", 3},
      {"typed with the decimal comma", "100", true, {si, teclea("15,25"), si}, "15.25", 3},
      {"typed with grouping and the decimal comma", "2000", true, {si, teclea("1.000,50"), ok, teclea("30,5"), si},
       "30.5", 5},
      {"typed above the balance: warned and asked again", "100", true, {si, teclea("41"), ok, teclea("40"), si},
       "40", 5},
      {"with the right, no asks the amount again", "100", true, {si, teclea("10"), no, teclea("5"), si}, "5", 5},
      {"the amount prompt cancelled", "100", true, {si, cancela}, "0", 2},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    guion_.limpiar();
    for (const Respuesta& r : c.guion) {
      if (r.esTexto)
        guion_.responderTexto(QString::fromLatin1(r.texto), r.ok);
      else
        guion_.responder(r.boton);
    }
    EXPECT_EQ(credito().UsarSaldoAFavorCliente(QStringLiteral("C1"), M(c.operacion), c.permiso), M(c.usado));
    EXPECT_EQ(static_cast<int>(guion_.preguntas().size()), c.preguntas);
    EXPECT_EQ(guion_.sinGuion(), 0);
    EXPECT_TRUE(guion_.preguntas().front().texto.contains(QRegularExpression(QStringLiteral("40[.,]00"))))
        << guion_.preguntas().front().texto.toStdString();
    // The amount proposed is shown as the cashier types one.
    for (const MensajesGuionados::Pregunta& p : guion_.preguntas())
      if (p.esTexto) EXPECT_EQ(p.propuesto, QStringLiteral("40,00"));
  }
  EXPECT_EQ(filas("MovimientoCuenta"), 1) << "the question wrote something";
}

// The right to type the amount is asked silently, and only it decides.
TEST_P(Credito, ElPermisoDeTeclearElMontoSePreguntaEnSilencio) {
  struct Entorno : EntornoVenta {
    bool tiene = false;
    std::vector<std::tuple<qint32, bool, bool>> pedidos;
    bool Permiso(qint32 p, bool autorizar, bool negado) override {
      pedidos.emplace_back(p, autorizar, negado);
      return tiene;
    }
  };
  movimiento("C1", "40");
  for (bool tiene : {false, true}) {
    SCOPED_TRACE(tiene);
    Entorno entorno;
    entorno.tiene = tiene;
    guion_.limpiar();
    guion_.responder(vb::Yes);
    if (tiene) guion_.responderTexto(QStringLiteral("7"));
    guion_.responder(vb::Yes);
    EXPECT_EQ(credito().UsarSaldoAFavorCliente(QStringLiteral("C1"), M("100"), entorno), tiene ? M("7") : M("40"));
    EXPECT_EQ(entorno.pedidos, (std::vector{std::make_tuple(611, false, false)}));
    EXPECT_EQ(guion_.sinGuion(), 0);
  }
}

TEST_P(Credito, SinSaldoAFavorNoSePregunta) {
  movimiento("C1", "-40", "40");  // paid in full: 0 open
  EXPECT_EQ(credito().UsarSaldoAFavorCliente(QStringLiteral("C1"), M("100"), true), Monto());
  EXPECT_TRUE(guion_.preguntas().empty());
}

TEST_P(Credito, VentaConFacturaOCuenta) {
  const struct {
    const char* caso;
    std::optional<int> documento;  // kind of its issued document
    const char* origen;            // of its receivable; nullptr: none
    bool anulada;
    bool tiene;
  } casos[] = {
      {"nothing", std::nullopt, nullptr, false, false},
      {"a delivery note only", 1, nullptr, false, false},
      {"an invoice", 0, nullptr, false, true},
      {"a debit note", 5, nullptr, false, true},
      {"a credit note", 6, nullptr, false, true},
      {"a receivable", std::nullopt, "VENTA", false, true},
      {"an annulled receivable still counts", std::nullopt, "VENTA", true, true},
      {"a return's credit note in the ledger", std::nullopt, "NCVENTA", false, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const qint32 id = venta("10").idVenta;
    if (c.documento) sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero) VALUES (%1, %2, 7)").arg(id).arg(*c.documento));
    if (c.origen) movimiento("DEF", "-10", "0", true, c.anulada, "CXCOBRAR", c.origen, id);
    for (bool avisar : {false, true}) {
      guion_.limpiar();
      bool leido = false;
      EXPECT_EQ(credito().VentaTieneFacturaOCuenta(id, avisar, &leido), c.tiene);
      EXPECT_TRUE(leido);
      EXPECT_EQ(guion_.preguntas().size(), avisar && c.tiene ? 1u : 0u);
    }
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(Credito);
