// The charge of a sale to an account as the user works it (offscreen): the
// sale's customer or another one picked (only with the right, whatever the
// caller allows), a cancelled pick back on the sale's customer, the days
// kept within 1 and 3650, the concept trimmed and in upper case, the close
// box as Cancel, and the posting's question answered through the till's
// windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <deque>
#include <optional>

#include "EsquemaDePrueba.h"
#include "ServicioPrestado.h"
#include "ServiciosBusquedaFichas.h"
#include "ServiciosSeguridad.h"
#include "cobros/IVentanasCobro.h"
#include "cuentas/ui/frmPosteoPagoCredito.h"
#include "nucleo/Core.h"
#include "ui/VentanasCobroCaja.h"

namespace {

// The customer picker: answers from a script and keeps what it was asked.
class SelectorGuionado : public ServiciosBusquedaFichas {
 public:
  std::deque<std::optional<QString>> respuestas;  // nullopt: cancelled
  std::vector<PeticionElemento> pedidas;
  bool FormPedirElemento(const PeticionElemento& p, QString& codigo) override {
    pedidas.push_back(p);
    if (respuestas.empty()) return false;
    const auto r = respuestas.front();
    respuestas.pop_front();
    if (!r) return false;
    codigo = *r;
    return true;
  }
  QString CadenaBusquedaFicha(qint32, const QString&, bool, const QString&, const QVariant&, const QVariant&,
                              const QVariant&, const QVariant&) override {
    return QStringLiteral("SELECT idCliente, Descripcion FROM Clientes");
  }
};

class Permisos : public ServiciosSeguridad {
 public:
  bool con275 = true;
  bool VerificarPermiso(qint32 p, const QString&, const QString&, bool, bool, QString*) override {
    return con275 && p == 275;
  }
};

PosteoPagoCredito::Permiso con(bool tiene) {
  return [tiene](qint32 p) { return tiene && p == 275; };
}

class VentanaPosteoCredito : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosBusquedaFichas>(&selector_);
    PrestarServicio<ServiciosSeguridad>(&permisos_);
  }
  void TearDown() override {
    PrestarServicio<ServiciosBusquedaFichas>(nullptr);
    PrestarServicio<ServiciosSeguridad>(nullptr);
    Core::EstablecerAplicacion(nullptr, nullptr);
    PruebaConEsquema::TearDown();
  }
  SelectorGuionado selector_;
  Permisos permisos_;
};

TEST_P(VentanaPosteoCredito, ElDerechoDecideAunqueElLlamadorPermita) {
  for (bool tiene : {true, false}) {
    SCOPED_TRACE(tiene);
    frmPosteoPagoCredito f(&db_, con(tiene));
    f.ClientePredeterminado(QStringLiteral("DEF"));
    f.PermitirClienteDiferente(true);
    EXPECT_EQ(f.opCargoACuenta(1)->isEnabled(), tiene);
    EXPECT_EQ(f.opCargoACuenta(0)->text(), QStringLiteral("Este cliente: DEF"));
    selector_.respuestas = {QStringLiteral("C2")};
    f.opCargoACuenta_Click(1);
    EXPECT_EQ(f.ClienteDefinitivo(), tiene ? QStringLiteral("C2") : QStringLiteral("DEF"));
    EXPECT_EQ(f.ClienteDiferente(), tiene);
    EXPECT_EQ(selector_.pedidas.empty(), !tiene) << "the picker opened without the right";
    selector_.pedidas.clear();
  }
  // The caller forbids it: disabled even with the right.
  frmPosteoPagoCredito f(&db_, con(true));
  f.ClientePredeterminado(QStringLiteral("DEF"));
  f.PermitirClienteDiferente(false);
  EXPECT_FALSE(f.opCargoACuenta(1)->isEnabled());
}

TEST_P(VentanaPosteoCredito, OtroClienteYUnaSegundaEleccionCancelada) {
  frmPosteoPagoCredito f(&db_, con(true));
  f.ClientePredeterminado(QStringLiteral("O'HARA"));
  f.PermitirClienteDiferente(true);
  selector_.respuestas = {QStringLiteral("C2"), std::nullopt};
  f.opCargoACuenta(1)->click();
  ASSERT_EQ(selector_.pedidas.size(), 1u);
  const auto& p = selector_.pedidas[0];
  EXPECT_EQ(p.prompt, QStringLiteral("Seleccionar Cliente:"));
  EXPECT_EQ(p.titulo, QStringLiteral("Cliente"));
  EXPECT_EQ(p.campoClave, QStringLiteral("idCliente"));
  EXPECT_EQ(p.sqlLlenar, QStringLiteral("SELECT idCliente FROM Clientes WHERE idCliente <> ") +
                             db_.Sintaxis().Strg(QStringLiteral("O'HARA"), false));
  EXPECT_TRUE(f.opCargoACuenta(1)->isChecked());
  EXPECT_EQ(f.opCargoACuenta(1)->text(), QStringLiteral("Otro cliente: C2"));
  EXPECT_EQ(f.ClienteDefinitivo(), QStringLiteral("C2"));
  // The second pick cancelled: back to the sale's customer and option 0.
  f.opCargoACuenta(1)->click();
  EXPECT_TRUE(f.opCargoACuenta(0)->isChecked());
  EXPECT_EQ(f.opCargoACuenta(1)->text(), QStringLiteral("Otro cliente"));
  EXPECT_EQ(f.ClienteDefinitivo(), QStringLiteral("O'HARA"));
  EXPECT_FALSE(f.ClienteDiferente());
}

TEST_P(VentanaPosteoCredito, LosDiasPropuestosYTecleados) {
  const struct {
    const char* caso;
    qint32 propuestos;
    const char* tecleado;  // empty: nothing typed
    const char* texto;
    qint32 dias;
  } casos[] = {
      {"0 days keep the initial 1", 0, "", "1", 1},
      {"negative days keep the initial 1", -4, "", "1", 1},
      {"30 days proposed", 30, "", "30", 30},
      {"a proposal above ten years", 20000, "", "3650", 3650},
      {"typed 0 is raised to 1", 30, "0", "1", 1},
      {"typed 9999 is lowered to 3650", 30, "9999", "3650", 3650},
      {"typed 45", 30, "45", "45", 45},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    frmPosteoPagoCredito f(&db_, con(true));
    f.ClientePredeterminado(QStringLiteral("DEF"));
    f.DiasCredito(c.propuestos);
    if (*c.tecleado) {
      f.show();
      f.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
      f.txtDias()->setFocus();
      f.txtDias()->selectAll();
      QTest::keyClicks(f.txtDias(), QString::fromLatin1(c.tecleado));
      // Enter validates the field and moves on like Tab.
      QTest::keyClick(f.txtDias(), Qt::Key_Return);
      EXPECT_FALSE(f.txtDias()->hasFocus());
    }
    EXPECT_EQ(f.txtDias()->text(), QString::fromLatin1(c.texto));
    EXPECT_EQ(f.DiasCredito(), c.dias);
  }
}

TEST_P(VentanaPosteoCredito, ElConceptoYLaFacturaAlFinal) {
  for (bool variable : {false, true}) {
    SCOPED_TRACE(variable);
    if (variable) {
      ASSERT_TRUE(db_.Set_Variable(QStringLiteral("CREFACP"), 1, QString(), 1));
    }
    frmPosteoPagoCredito f(&db_, con(true));
    EXPECT_EQ(f.ChkFacturarAlFinal()->isChecked(), variable);
    EXPECT_EQ(f.ChkFacturarAlFinal()->text(), QStringLiteral("Emitir factura al finiquitar el pago de esta cuenta"));
    f.txtDescripcion()->setText(QStringLiteral("  a cuenta de señal "));
    EXPECT_EQ(f.Concepto(), QStringLiteral("A CUENTA DE SEÑAL"));
  }
}

TEST_P(VentanaPosteoCredito, LaPreguntaDelPosteoPorLaVentanaDeLaCaja) {
  Core::EstablecerAplicacion(&db_, nullptr);
  VentanasCobroCaja v(nullptr);
  PreguntaPosteoCredito p;
  p.idCliente = QStringLiteral("DEF");
  p.DiasCredito = 15;
  p.PermitirClienteDiferente = true;
  selector_.respuestas = {QStringLiteral("C9")};
  QTimer::singleShot(0, [] {
    auto* f = qobject_cast<frmPosteoPagoCredito*>(QApplication::activeModalWidget());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Postear Cuenta por Cobrar"));
    EXPECT_EQ(f->txtDias()->text(), QStringLiteral("15"));
    f->opCargoACuenta(1)->click();
    f->txtDescripcion()->setText(QStringLiteral("  saldo pendiente"));
    f->ChkFacturarAlFinal()->setChecked(true);
    f->bAceptar()->click();
  });
  RespuestaPosteoCredito r;
  ASSERT_TRUE(v.PosteoCredito(p, r));
  EXPECT_EQ(r.idCliente, QStringLiteral("C9"));
  EXPECT_TRUE(r.ClienteDiferente);
  EXPECT_EQ(r.DiasCredito, 15);
  EXPECT_EQ(r.Concepto, QStringLiteral("SALDO PENDIENTE"));
  EXPECT_TRUE(r.FacturarAlFinal);

  // Cancel and the close box both answer cancelled.
  for (bool caja : {false, true}) {
    SCOPED_TRACE(caja);
    QTimer::singleShot(0, [caja] {
      auto* f = qobject_cast<frmPosteoPagoCredito*>(QApplication::activeModalWidget());
      ASSERT_NE(f, nullptr);
      if (caja) f->close();
      else f->bCancelar()->click();
    });
    EXPECT_FALSE(v.PosteoCredito(p, r));
  }
}

VELMORA_EN_CADA_MOTOR(VentanaPosteoCredito);

}  // namespace
