// The patient's authorisations window and the insurers' settlement card on
// each engine, driven as the user drives them, with the prompts scripted.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#include "../PruebaLiquidacion.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "clinica/ui/HerramientasRecepcionQt.h"
#include "clinica/ui/frmAseguradoraClavesPaciente.h"
#include "clinica/ui/frmAseguradorasPagosBaremos.h"
#include "nucleo/Core.h"

namespace {

class SeguridadLiquidacion : public ServiciosSeguridad {
 public:
  bool permiso = true;
  QStringList pedidos;
  bool VerificarPermiso(qint32 p, const QString&, const QString&, bool, bool, QString*) override {
    pedidos << QString::number(p);
    return permiso;
  }
};

// Adds the security service and the window helpers to the settlement fixture. The service is lent
// by raw pointer to a member of the fixture, so it must be withdrawn before the fixture goes away.
class VentanasAseguradora : public PruebaLiquidacion {
 protected:
  void SetUp() override {
    PruebaLiquidacion::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it is checked
    // again here. Otherwise the service would be lent on top of a database that was not prepared.
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
  }
  void TearDown() override {
    // Withdrawn first, while seguridad_ still exists; left lent, the pointer would dangle into the
    // next test.
    PrestarServicio<ServiciosSeguridad>(nullptr);
    PruebaLiquidacion::TearDown();
  }
  // The authorisation bound to the initial instalment of a new order of
  // the patient at that price.
  qint32 ejecutada(const char* a, const char* paciente, int precio) {
    // The order gets one line of quantity 1 and the authorisation is tied by SQL to instalment 0
    // of that line, without going through the window. A filled idCuota is what moves it from the
    // assigned tab to the executed one. Monto is set to 1 whatever the price, so a list showing
    // 240 must have read the instalment and not the authorisation.
    const qint32 id = autorizacion(a, paciente, true, "", "K");
    const qint32 r = ordenGuardada(linea(paciente, 1, precio));
    sql(QStringLiteral("UPDATE AseguradorasClaves SET idCuota = %1, Monto = 1 WHERE idClave = %2")
            .arg(filaCuota(r, 0))
            .arg(id));
    return id;
  }
  // The window is returned unshown and without a parent, owned by the test. It points at
  // estacion_, so it must be destroyed before the fixture. Tests replace its hooks (pedirClave,
  // agregarServicio, nuevaClave) before pressing the buttons that use them.
  std::unique_ptr<frmAseguradoraClavesPaciente> ventana() {
    auto f = std::make_unique<frmAseguradoraClavesPaciente>(&estacion_);
    f->usuario = QStringLiteral("ana");
    f->entornoRenglones = entorno_;
    return f;
  }
  // Texts come in the order shown, so comparing them with a list checks the sorting as well as the
  // content.
  static QStringList textos(const QTreeWidget* l, int columna) {
    QStringList r;
    for (int i = 0; i < l->topLevelItemCount(); ++i) r << l->topLevelItem(i)->text(columna);
    return r;
  }
  // Rows carry their key in the user data of column 0 as an underscore and the id, so
  // authorisation 7 is "_7". The row is made both current and selected. When no row matches, the
  // selection stays as it was and nothing is reported here.
  static void elegir(QTreeWidget* l, qint32 id) {
    for (int i = 0; i < l->topLevelItemCount(); ++i)
      if (l->topLevelItem(i)->data(0, Qt::UserRole).toString() == QStringLiteral("_%1").arg(id)) {
        l->setCurrentItem(l->topLevelItem(i));
        l->topLevelItem(i)->setSelected(true);
      }
  }

  SeguridadLiquidacion seguridad_;
};

TEST_P(VentanasAseguradora, LasTresPestanasCuentanLoQueListan) {
  // Four authorisations of P1 spread over the three tabs as 2, 1 and 1. The fifth belongs to P2
  // and would raise the first count to 3 if the patient were not filtered.
  const qint32 p1 = autorizacion("A1", "P1", false);
  const qint32 p2 = autorizacion("A2", "P1", false, "12.5");
  const qint32 a = autorizacion("A1", "P1", true, "", "X1");
  const qint32 e = ejecutada("A2", "P1", 240);
  autorizacion("A1", "P2", false);
  auto f = ventana();
  f->PrepararForm(QStringLiteral("DEF"), QStringLiteral("P1"));
  EXPECT_EQ(f->txtNombreCliente()->text(), QStringLiteral("P1"));
  QTabWidget* t = f->TabControl1();
  EXPECT_EQ(t->tabText(0), QStringLiteral("Sin Asingar (2)"));
  EXPECT_EQ(t->tabText(1), QStringLiteral("Asignadas (1)"));
  EXPECT_EQ(t->tabText(2), QStringLiteral("Ejecutadas (1)"));
  EXPECT_TRUE(t->isTabVisible(2));
  EXPECT_EQ(textos(f->lvClavesPorAsignar(), 0), (QStringList{QString::number(p1), QString::number(p2)}));
  EXPECT_EQ(textos(f->lvClavesPorAsignar(), 1), (QStringList{"A1 ORO", "A2 PLATA"}));
  // No amount shows as a single blank.
  EXPECT_EQ(f->lvClavesPorAsignar()->topLevelItem(0)->text(3), QStringLiteral(" "));
  EXPECT_FALSE(f->lvClavesPorAsignar()->topLevelItem(1)->text(3).trimmed().isEmpty());
  EXPECT_EQ(textos(f->lvClavesAsignadas(), 2), QStringList{"X1"});
  EXPECT_EQ(f->lvClavesAsignadas()->topLevelItem(0)->data(0, Qt::UserRole).toString(), QStringLiteral("_%1").arg(a));
  QTreeWidgetItem* x = f->lvClavesEjecutadas()->topLevelItem(0);
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->text(0), QString::number(e));
  EXPECT_EQ(x->text(5), QStringLiteral("SV: ITEM SV"));
  EXPECT_EQ(x->text(6), QStringLiteral("0"));
  EXPECT_EQ(x->text(8), QStringLiteral(" "));
  // Filled again, nothing is listed twice.
  f->RefrescarListas();
  // Without emptying the list first, a second fill would leave 4 rows and a caption of (4).
  EXPECT_EQ(f->lvClavesPorAsignar()->topLevelItemCount(), 2);
  EXPECT_EQ(t->tabText(0), QStringLiteral("Sin Asingar (2)"));
}

TEST_P(VentanasAseguradora, ElModoAsignarEscondeLasEjecutadas) {
  // An executed authorisation exists on purpose: the empty list below then shows that this mode
  // leaves the tab unfilled, and not that there was nothing to list.
  ejecutada("A2", "P1", 240);
  autorizacion("A1", "P1", true);
  auto f = ventana();
  f->PrepararFormAsignar(QStringLiteral("DEF"), QStringLiteral("P1"), 1, 0, Monto(100));
  QTabWidget* t = f->TabControl1();
  EXPECT_FALSE(t->isTabVisible(2));
  EXPECT_TRUE(t->isTabVisible(1));
  EXPECT_EQ(t->currentIndex(), 1);
  EXPECT_EQ(f->lvClavesEjecutadas()->topLevelItemCount(), 0);
  EXPECT_EQ(t->tabText(1), QStringLiteral("Asignadas (1)"));
  EXPECT_EQ(f->bNuevoServicio(0)->text(), QStringLiteral("Asignar a Cuota"));
  EXPECT_EQ(f->bNuevoServicio(1)->text(), QStringLiteral("Asignar a Cuota"));
}

TEST_P(VentanasAseguradora, AsignarLlevaLaClaveALaPestanaDeAsignadas) {
  // A1 needs no key from the insurer and A2 does; the two values gathered in requeridas below
  // depend on that difference.
  const qint32 id = autorizacion("A1", "P1", false);
  auto f = ventana();
  f->PrepararForm(QStringLiteral("DEF"), QStringLiteral("P1"));
  // Nothing selected: told.
  f->bAsignar_Click();
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Favor seleccione un elemento de la lista"));
  // The key window cancelled: nothing changes. This code needs no key.
  std::vector<bool> requeridas;
  // The hook replaces the key window: its flag says whether a key is compulsory, and returning
  // false means the user cancelled.
  f->pedirClave = [&](QString&, bool r) {
    requeridas.push_back(r);
    return false;
  };
  elegir(f->lvClavesPorAsignar(), id);
  f->bAsignar_Click();
  // estado joins its fields with bars: the first is the assigned flag, the second the user, the
  // third the key and the fifth the bound instalment. Here the flag must still be 0.
  EXPECT_EQ(estado(id).section(u'|', 0, 0), QStringLiteral("0"));
  // A code that needs the insurer's key, requested without it, asks for it now.
  const qint32 conClave = autorizacion("A2", "P1", false);
  // This authorisation was created after the window filled its lists, so the list is filled again
  // before its row can be chosen.
  f->LlenarClavesPorAsignar();
  elegir(f->lvClavesPorAsignar(), conClave);
  f->bAsignar_Click();
  EXPECT_EQ(requeridas, (std::vector<bool>{false, true}));
  EXPECT_EQ(estado(conClave).section(u'|', 0, 0), QStringLiteral("0"));
  // The key is typed as "k 55" and stored as K55, without the space and in capitals; the user ana
  // is likewise stored as ANA.
  f->pedirClave = [](QString& c, bool) {
    c = QStringLiteral("k 55");
    return true;
  };
  elegir(f->lvClavesPorAsignar(), id);
  f->bAsignar_Click();
  EXPECT_EQ(estado(id), QStringLiteral("1|ANA|K55|NULL|NULL"));
  EXPECT_EQ(f->TabControl1()->currentIndex(), 1);
  // One is left because conClave, cancelled above, is still unassigned. The assigned one is
  // already selected in the other tab, ready for the next step.
  EXPECT_EQ(f->TabControl1()->tabText(0), QStringLiteral("Sin Asingar (1)"));
  ASSERT_NE(f->lvClavesAsignadas()->currentItem(), nullptr);
  EXPECT_EQ(f->lvClavesAsignadas()->currentItem()->text(0), QString::number(id));
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Cobertura Asignada con éxito"));
}

TEST_P(VentanasAseguradora, EjecutarSinAsignarPideLaClavePrimero) {
  const qint32 id = autorizacion("A1", "P1", false);
  auto f = ventana();
  f->PrepararForm(QStringLiteral("DEF"), QStringLiteral("P1"));
  int pedidas = 0;
  f->pedirClave = [&](QString&, bool) {
    ++pedidas;
    return false;
  };
  bool agregado = false;
  f->agregarServicio = [&](clsRenglonServicio&, const clsRenglonServicio::OpcionesAgregar&) {
    agregado = true;
    return 0;
  };
  elegir(f->lvClavesPorAsignar(), id);
  // Button 0 acts on the unassigned tab, so the key is asked for before any service is added.
  // Cancelling it must stop the whole chain: agregarServicio is not reached and the user is told
  // why.
  f->bNuevoServicio_Click(0);
  EXPECT_EQ(pedidas, 1);
  EXPECT_FALSE(agregado);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Debe seleccionar una cobertura previamente asignada"));
}

// Executed through a new service from the window: the line editor gets
// the authorisation's amount as the price, the order is saved and the
// executed tab lists it.
TEST_P(VentanasAseguradora, EjecutarConNuevoServicioDesdeLaVentana) {
  const qint32 id = autorizacion("A1", "P1", true, "90");
  auto f = ventana();
  f->PrepararForm(QStringLiteral("DEF"), QStringLiteral("P1"));
  clsRenglonServicio::OpcionesAgregar vistas;
  // Takes the place of the line editor. The options are copied into vistas because they are
  // checked after the click, when the reference is no longer valid; the result is 1 when the line
  // was added and 0 when it was not.
  f->agregarServicio = [&](clsRenglonServicio& r, const clsRenglonServicio::OpcionesAgregar& o) {
    vistas = o;
    typeLineaServicio l = linea("P1", 2, 90);
    EXPECT_EQ(o.PrecioUnitarioFijado, Monto(90));
    return r.AgregarT(l) > 0 ? 1 : 0;
  };
  elegir(f->lvClavesAsignadas(), id);
  f->bNuevoServicio_Click(1);
  EXPECT_TRUE(vistas.FijarPrecioUnitario);
  EXPECT_EQ(vistas.PrecioUnitarioFijado, Monto(90));
  EXPECT_TRUE(vistas.QuitarFinanciamiento);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Clave asignada a nuevo servicio con éxito"));
  // The 90 was the unit price and the line has quantity 2, so the authorisation ends with the
  // amount of the service performed, 2 x 90 = 180.
  EXPECT_EQ(montoDe(id), Monto(180));
  EXPECT_EQ(f->TabControl1()->tabText(2), QStringLiteral("Ejecutadas (1)"));
  EXPECT_EQ(f->TabControl1()->tabText(1), QStringLiteral("Asignadas (0)"));
}

// Bound to the instalment the order window named: equal amounts ask
// nothing and close the window; a different amount asks, and Cancel
// changes nothing.
TEST_P(VentanasAseguradora, AsignarACuotaPreguntaSoloSiElMontoDifiere) {
  const qint32 r = ordenGuardada(linea("P1"));
  // 100.004 differs from the instalment's 100 by less than a cent and must count as equal, while
  // 80 must bring up the question.
  const qint32 igual = autorizacion("A1", "P1", true, "100.004");
  const qint32 otra = autorizacion("A2", "P1", true, "80");
  {
    auto f = ventana();
    f->PrepararFormAsignar(QStringLiteral("DEF"), QStringLiteral("P1"), r, 0, Monto(100));
    elegir(f->lvClavesAsignadas(), otra);
    // The answer is scripted before the click, because the question is asked and answered inside
    // it.
    mensajes_.responder(vb::Cancel);
    f->bNuevoServicio_Click(1);
    EXPECT_TRUE(mensajes_.ultima().texto.startsWith(QStringLiteral("El monto de la cuota es: ")));
    EXPECT_EQ(estado(otra).section(u'|', 4, 4), QStringLiteral("NULL"));
    EXPECT_EQ(f->result(), 0);
  }
  auto f = ventana();
  f->PrepararFormAsignar(QStringLiteral("DEF"), QStringLiteral("P1"), r, 0, Monto(100));
  // Drops the question asked by the first window, so that the empty list below speaks for this one
  // alone.
  mensajes_.limpiar();
  elegir(f->lvClavesAsignadas(), igual);
  f->bNuevoServicio_Click(1);
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_EQ(f->result(), QDialog::Accepted);
  EXPECT_EQ(estado(igual).section(u'|', 4, 4).toInt(), filaCuota(r, 0));
  EXPECT_EQ(montoDe(igual), Monto(100));
}

// Card 92 per insurer: only the chosen insurer's executed authorisations,
// each with its instalment's amount; going back and choosing another shows
// only the other's.
TEST_P(VentanasAseguradora, LaFichaDePagosListaSoloLaAseguradoraElegida) {
  const qint32 e1 = ejecutada("A1", "P1", 240);
  const qint32 e2 = ejecutada("A1", "P2", 120);
  const qint32 e3 = ejecutada("A2", "P1", 60);
  // Assigned but not executed, so it must stay off the card although its insurer is the one
  // chosen.
  autorizacion("A1", "P1", true);
  frmAseguradorasPagosBaremos f(&estacion_);
  ASSERT_TRUE(f.PermisoOK());
  EXPECT_TRUE(seguridad_.pedidos.contains(QStringLiteral("26170")));
  // The form is not shown in this test, so isVisible would be false for all its controls.
  // isVisibleTo tells whether a control would be seen if the form were.
  EXPECT_TRUE(f.lbExplicacion()->isVisibleTo(&f));
  EXPECT_FALSE(f.lv()->isVisibleTo(&f));
  EXPECT_EQ(f.cmbCodigo()->count(), 2);
  // Types the code and runs the validation that leaving the field would run. It must not hold the
  // user in the field, even for an unknown insurer, and "a1" has to find A1.
  const auto elegir = [&](const char* codigo) {
    f.cmbCodigo()->setEditText(QString::fromLatin1(codigo));
    bool cancelar = false;
    f.cmbCodigo_Validate(cancelar);
    EXPECT_FALSE(cancelar);
  };
  elegir("a1");
  EXPECT_EQ(textos(f.lv(), 0), (QStringList{QString::number(e1), QString::number(e2)}));
  EXPECT_EQ(textos(f.lv(), 3), (QStringList{"P1", "P2"}));
  EXPECT_EQ(textos(f.lv(), 7), (QStringList{"C1 CONSULTA", "C1 CONSULTA"}));
  EXPECT_NE(f.lv()->topLevelItem(0)->text(6), f.lv()->topLevelItem(1)->text(6));
  // The cell holds the formatted amount without its first character, hence mid(1). The 240 comes
  // from the instalment, since ejecutada stored 1 in the authorisation.
  EXPECT_EQ(f.lv()->topLevelItem(0)->text(6), clsRenglonServicio::FormatoMonedaLV(Monto(240)).mid(1));
  EXPECT_EQ(f.txtNombreAseguradora()->text(), QStringLiteral("PRIMERA SEGUROS"));
  EXPECT_EQ(f.lblCodigoServicio()->text(), QStringLiteral("(Nuevo)"));
  EXPECT_FALSE(f.lbExplicacion()->isVisibleTo(&f));
  // Loaded again, nothing is listed twice.
  f.LlenarCoberturas();
  EXPECT_EQ(f.lv()->topLevelItemCount(), 2);
  f.VolverACodigo();
  EXPECT_EQ(f.lv()->topLevelItemCount(), 0);
  EXPECT_TRUE(f.txtNombreAseguradora()->text().isEmpty());
  elegir("A2");
  EXPECT_EQ(textos(f.lv(), 0), QStringList{QString::number(e3)});
  // An unknown insurer lists nothing and names nobody, with no message.
  f.VolverACodigo();
  mensajes_.limpiar();
  elegir("NADIE");
  EXPECT_EQ(f.lv()->topLevelItemCount(), 0);
  EXPECT_TRUE(f.txtNombreAseguradora()->text().isEmpty());
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(VentanasAseguradora, SinElPermisoLaFichaNoSeMuestra) {
  // Refused before the form is built, so that the form meets the refusal whenever it asks.
  seguridad_.permiso = false;
  frmAseguradorasPagosBaremos f(&estacion_);
  EXPECT_FALSE(f.PermisoOK());
  EXPECT_FALSE(f.PermitirEdicion());
}

// The reception's insurer button opens the patient's authorisations over
// the reception, on the program's database.
TEST_P(VentanasAseguradora, LaRecepcionAbreLasAutorizacionesDelPaciente) {
  autorizacion("A1", "P1", true);
  // The program's database is global. It is pointed at the fixture's connection for this test and
  // put back afterwards, or later code would reach a connection that no longer exists.
  clsDB* antes = Core::BaseDatosAplicacion();
  clsEstacionDeTrabajo* estacionAntes = Core::EstacionAplicacion();
  Core::EstablecerAplicacion(&estacion_, estacionAntes);
  QWidget dueno;
  QString visto;
  // Queued before the call that opens the window, because that call does not return until the
  // window closes; the timer fires inside the window's own event loop.
  QTimer::singleShot(0, [&] {
    if (auto* f = qobject_cast<frmAseguradoraClavesPaciente*>(QApplication::activeModalWidget())) {
      visto = f->txtNombreCliente()->text() + QStringLiteral(" ") + f->TabControl1()->tabText(1) +
              (f->parentWidget() == &dueno ? QStringLiteral(" sobre la recepcion") : QString());
      // Closing the window is what lets MostrarClavesPaciente return. If this block does not run,
      // visto stays empty and the final comparison fails.
      f->bCerrar(0)->click();
    }
  });
  HerramientasRecepcionQt(nullptr, nullptr).MostrarClavesPaciente(QStringLiteral("DEF"), QStringLiteral("P1"), &dueno);
  Core::EstablecerAplicacion(antes, estacionAntes);
  EXPECT_EQ(visto, QStringLiteral("P1 Asignadas (1) sobre la recepcion"));
}

// A new authorisation is listed and selected in its own tab.
TEST_P(VentanasAseguradora, LaNuevaAutorizacionQuedaSeleccionadaEnSuLista) {
  auto f = ventana();
  f->PrepararForm(QStringLiteral("DEF"), QStringLiteral("P1"));
  std::vector<bool> pedidas;
  // Stands in for the new authorisation window: it stores a row and returns its id, which the list
  // uses to select it. Button 0 asks for an unassigned one and button 1 for an assigned one,
  // giving ids 1 and 2 in a fresh database.
  f->nuevaClave = [&](bool asignada) {
    pedidas.push_back(asignada);
    return autorizacion("A1", "P1", asignada);
  };
  f->bNuevaClave(0)->click();
  f->bNuevaClave(1)->click();
  EXPECT_EQ(pedidas, (std::vector<bool>{false, true}));
  ASSERT_NE(f->lvClavesPorAsignar()->currentItem(), nullptr);
  ASSERT_NE(f->lvClavesAsignadas()->currentItem(), nullptr);
  EXPECT_EQ(f->lvClavesPorAsignar()->currentItem()->text(0), QStringLiteral("1"));
  EXPECT_EQ(f->lvClavesAsignadas()->currentItem()->text(0), QStringLiteral("2"));
  EXPECT_EQ(f->TabControl1()->tabText(0), QStringLiteral("Sin Asingar (1)"));
  EXPECT_EQ(f->TabControl1()->tabText(1), QStringLiteral("Asignadas (1)"));
}

// The TEST_P bodies above run only through an instantiation of the suite, so this line has to stay
// with them.
VELMORA_EN_CADA_MOTOR(VentanasAseguradora);

}  // namespace
