// The costs, supplies and plan step of the line editor (offscreen), on each
// engine, with the supplies and plan windows worked from the event loop as
// the user would: the plan proposed from the price list and agreed, a plan
// not agreed refusing the line, a line's own plan reopened when its amount
// did not change, a paid plan kept whatever the box says, an item without
// service settings refused with a reason, and the supplies required.
#include "PruebaEditor.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "cuentas/ui/frmPosteoCuotasCredito.h"
#include "renglones/ui/PasoCostosFinanciamiento.h"
#include "renglones/ui/frmAgregarServicioInsumos.h"
#include "seguridad/Seguridad.h"

namespace {

class PasoCostos : public PruebaEditor {
 protected:
  void SetUp() override {
    PruebaEditor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    editor_ = std::make_unique<QWidget>();
    editor_->setWindowTitle(QStringLiteral("Nuevo Renglón"));
    paso_ = std::make_unique<PasoCostosFinanciamiento>(estacion_, editor_.get());
    paso_->Costos().EstablecerReloj([] { return ahora(); });
    paso_->Costos().EstablecerInventario(QStringLiteral("DEF"));
  }
  void TearDown() override {
    paso_.reset();
    editor_.reset();
    PruebaEditor::TearDown();
  }

  // Runs `accion` on each modal window that shows while the step runs
  // (the step's own windows are modal), counting them.
  struct Ventanas {
    std::function<void(QWidget*)> accion;
    int vistas = 0;
  };
  bool validar(typeLineaServicio& l, const PasoCostosFinanciamiento::Opciones& o, Ventanas& v) {
    QTimer t;
    t.setInterval(5);
    QWidget* ultima = nullptr;
    QObject::connect(&t, &QTimer::timeout, [&] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w || w == ultima) return;
      ultima = w;
      ++v.vistas;
      if (v.accion) v.accion(w);
      // A window the test did not close is cancelled, so nothing hangs.
      if (w->isVisible()) QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
    });
    // A window closed and shown again is another showing.
    QObject::connect(&t, &QTimer::timeout, [&] {
      if (!QApplication::activeModalWidget()) ultima = nullptr;
    });
    t.start();
    return paso_->Validar(l, o);
  }
  static PasoCostosFinanciamiento::Opciones financiada(bool editando = false) {
    PasoCostosFinanciamiento::Opciones o;
    o.Editando = editando;
    o.EstablecerFinanciamiento = true;
    return o;
  }
  static void guardarPlan(QWidget* w) {
    auto* plan = qobject_cast<frmPosteoCuotasCredito*>(w);
    ASSERT_TRUE(plan);
    plan->bGuardar()->click();
  }

  std::unique_ptr<QWidget> editor_;
  std::unique_ptr<PasoCostosFinanciamiento> paso_;
};

TEST_P(PasoCostos, ElPlanNoEstablecidoRechazaLaLinea) {
  typeLineaServicio l = servicio();
  const typeFinanciamientoServicio antes = l.Financiamiento;
  Ventanas v;
  v.accion = [](QWidget* w) {
    auto* plan = qobject_cast<frmPosteoCuotasCredito*>(w);
    ASSERT_TRUE(plan);
    plan->bCancelar()->click();
  };
  EXPECT_FALSE(validar(l, financiada(), v));
  EXPECT_EQ(v.vistas, 1);
  EXPECT_EQ(l.Financiamiento, antes);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Debe establecer el correspondiente plan de pago"));
  EXPECT_EQ(mensajes_.ultima().titulo, Seguridad::NombreProducto());
  EXPECT_EQ(mensajes_.ultima().estilo & vb::Exclamation, vb::Exclamation);
}

TEST_P(PasoCostos, ElPlanPropuestoPorLaListaYAcordadoEsElDeLaLinea) {
  typeLineaServicio l = servicio();
  Ventanas v;
  typeGiros propuesto;
  v.accion = [&](QWidget* w) {
    propuesto = qobject_cast<frmPosteoCuotasCredito*>(w)->Get_Giros();
    guardarPlan(w);
  };
  ASSERT_TRUE(validar(l, financiada(), v));
  EXPECT_EQ(v.vistas, 1);
  EXPECT_TRUE(mensajes_.preguntas().empty());
  // Two units at 500 with 16 %; the list asks 120 a unit first and six
  // instalments; the least first payment is the cost with tax.
  EXPECT_EQ(propuesto.MontoTotal, Monto(1160));
  EXPECT_EQ(propuesto.CuotaInicialMinima, m("232"));
  EXPECT_EQ(propuesto.CuotaInicial, Monto(240));
  EXPECT_EQ(propuesto.NumeroCuotas, 6);
  EXPECT_EQ(propuesto.FechaPrimeraCuota, ahora().date());
  const typeFinanciamientoServicio& f = l.Financiamiento;
  EXPECT_EQ(f.MontoTotal, Monto(1160));
  EXPECT_EQ(f.MontoInicial, Monto(240));
  EXPECT_EQ(f.MontoRestante, Monto(920));
  EXPECT_EQ(f.NumeroCuotas(), 6);
  EXPECT_EQ(f.FechaInicial, ahora());
  EXPECT_EQ(f.Cuotas[0].MontoCuotaMasImpuesto, Monto(240));
  EXPECT_EQ(f.Cuotas[1].FechaVencimiento.date(), QDate(2026, 6, 4));
  Monto suma;
  for (const typeCuotaServicio& c : f.Cuotas) suma += c.MontoCuotaMasImpuesto;
  EXPECT_EQ(suma, Monto(1160));
  EXPECT_EQ(f, paso_->PlanFinanciamiento());
  frmPosteoCuotasCredito* ventana = paso_->VentanaPlan();

  // Edited again without changing its amount, the line's own plan (400
  // first and two of 380, not what the list proposes) reopens, in the
  // window kept.
  typeLineaServicio editada = l;
  typeFinanciamientoServicio& propio = editada.Financiamiento;
  propio.MontoInicial = Monto(400);
  propio.MontoRestante = Monto(760);
  propio.MontoCuotaFija = Monto(380);
  propio.Cuotas = {cuota("344.8276", "400", ahora()), cuota("327.5862", "380", fecha(4, 6)),
                   cuota("327.5862", "380", fecha(4, 7))};
  ASSERT_TRUE(validar(editada, financiada(true), v));
  EXPECT_EQ(paso_->VentanaPlan(), ventana);
  EXPECT_EQ(propuesto.CuotaInicial, Monto(400));
  EXPECT_EQ(propuesto.NumeroCuotas, 2);
  EXPECT_EQ(propuesto.ModoGiros, typeGiros::kPorNumeroDeCuotas);
  EXPECT_EQ(editada.Financiamiento.MontoInicial, Monto(400));
  EXPECT_EQ(editada.Financiamiento.NumeroCuotas(), 2);

  // With another amount the plan is proposed again from the list, which
  // no longer applies at the price typed.
  editada.PrecioUnitario = Monto(450);
  ASSERT_TRUE(validar(editada, financiada(true), v));
  EXPECT_EQ(propuesto.MontoTotal, Monto(1044));
  EXPECT_EQ(propuesto.CuotaInicial, Monto(400));
  EXPECT_EQ(propuesto.NumeroCuotas, 2);
  EXPECT_EQ(propuesto.ModoGiros, typeGiros::kPorNumeroDeCuotas);
  EXPECT_EQ(editada.Financiamiento.NumeroCuotas(), 2);
  EXPECT_EQ(editada.Financiamiento.Cuotas[2].MontoCuotaMasImpuesto, Monto(322));
}

TEST_P(PasoCostos, UnPlanPagadoSeQuedaComoEstaDigaLoQueDigaLaCasilla) {
  for (bool marcada : {true, false}) {
    SCOPED_TRACE(marcada);
    typeLineaServicio l = servicio("450");
    l.Financiamiento.MontoTotal = Monto(1160);
    l.Financiamiento.MontoInicial = Monto(400);
    l.Financiamiento.Cuotas = {cuota("0", "400", fecha(1, 2)), cuota("300", "348", fecha(1, 3)),
                               cuota("354.31", "412", fecha(1, 4))};
    l.Financiamiento.Cuotas[1].idVenta = 8;
    const typeFinanciamientoServicio antes = l.Financiamiento;
    PasoCostosFinanciamiento::Opciones o = financiada(true);
    o.EstablecerFinanciamiento = marcada;
    Ventanas v;
    ASSERT_TRUE(validar(l, o, v));
    EXPECT_EQ(v.vistas, 0);
    EXPECT_EQ(l.Financiamiento, antes);
  }
}

TEST_P(PasoCostos, SinFinanciamientoUnSoloPagoQueVenceAhora) {
  struct Caso {
    const char* nombre;
    bool marcada;
    bool permitir;
    bool editando;
  };
  const Caso casos[] = {
      {"casilla sin marcar", false, true, false},
      {"financiamiento no permitido", true, false, false},
      {"editada sin pagos", false, true, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    typeLineaServicio l = servicio();
    l.Financiamiento.MontoTotal = Monto(1160);
    l.Financiamiento.Cuotas = {cuota("0", "400", fecha(1, 2)), cuota("300", "760", fecha(1, 3))};
    PasoCostosFinanciamiento::Opciones o;
    o.EstablecerFinanciamiento = c.marcada;
    o.PermitirFinanciamiento = c.permitir;
    o.Editando = c.editando;
    Ventanas v;
    ASSERT_TRUE(validar(l, o, v));
    EXPECT_EQ(v.vistas, 0);
    EXPECT_EQ(l.Financiamiento.NumeroCuotas(), 0);
    EXPECT_EQ(l.Financiamiento.MontoInicial, Monto(1160));
    EXPECT_EQ(l.Financiamiento.FechaInicial, ahora());
    EXPECT_EQ(l.Financiamiento.Cuotas[0].MontoCuota, Monto(1000));
  }
}

TEST_P(PasoCostos, UnArticuloSinParametrosDeServicioSeRechazaDiciendoloYSinVentana) {
  typeLineaServicio l = servicio();
  l.idItem = QStringLiteral("GRASA");
  Ventanas v;
  EXPECT_FALSE(validar(l, financiada(), v));
  EXPECT_EQ(v.vistas, 0);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, CostosPlanServicio::TextoSinParametros(QStringLiteral("GRASA")));
  EXPECT_TRUE(l.Financiamiento.Cuotas.empty());
}

TEST_P(PasoCostos, UnPrecioQueNoCubreLosCostosNoLlegaAlPlan) {
  typeLineaServicio l = servicio("100");
  l.CostoLab = Monto(1);
  Ventanas v;
  EXPECT_FALSE(validar(l, financiada(), v));
  EXPECT_EQ(v.vistas, 0);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().titulo, CostosPlanServicio::TituloCostos());
  EXPECT_TRUE(mensajes_.ultima().texto.startsWith(QStringLiteral("Precio total sin impuesto del servicio: ")));
}

TEST_P(PasoCostos, LosInsumosRequeridosYSuVentanaGuardada) {
  PasoCostosFinanciamiento::Opciones o;
  o.RegistrarInsumos = true;
  typeLineaServicio nueva = servicio();
  Ventanas v;
  v.accion = [](QWidget* w) { ASSERT_TRUE(qobject_cast<frmAgregarServicioInsumos*>(w)); };
  EXPECT_FALSE(validar(nueva, o, v));
  EXPECT_EQ(v.vistas, 1);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Debe registrar primero los insumos correspondiente a este servicio"));
  frmAgregarServicioInsumos* ventana = paso_->VentanaInsumos();
  ASSERT_TRUE(ventana);

  // A line being edited hands its supplies to the window first.
  typeLineaServicio editada = servicio();
  editada.Insumos = {insumo("TORNILLO", "TORNILLO 3MM", "4", "2.5", true, true)};
  o.Editando = true;
  Ventanas w;
  ASSERT_TRUE(validar(editada, o, w));
  EXPECT_EQ(w.vistas, 1);
  EXPECT_EQ(paso_->VentanaInsumos(), ventana);
  ASSERT_EQ(editada.Insumos.size(), 1u);
  EXPECT_EQ(editada.Insumos[0].idItem, QStringLiteral("TORNILLO"));
  EXPECT_EQ(editada.CostoInsumos, ventana->TotalInsumos());
  EXPECT_EQ(editada.CostoLab, ventana->TotalLab());
}

TEST_P(PasoCostos, ElPagoUnicoDelPasoEsSuPlanDeTrabajo) {
  typeLineaServicio l = servicio();
  const typeFinanciamientoServicio f = paso_->PlanPagoUnico(l);
  EXPECT_EQ(f, paso_->PlanFinanciamiento());
  EXPECT_EQ(f.MontoTotal, Monto(1160));
  EXPECT_EQ(f.Cuotas.size(), 1u);
}

VELMORA_EN_CADA_MOTOR(PasoCostos);

}  // namespace
