// The staff member's window (card 90): its own right, the list of the staff
// member's patients (or everyone's with "(Todos)"), the patient attended
// on a click or Enter after the row is read again ("caduco" when the
// reception moved it), and after a referral the window hides, still alive.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>

#include "PruebaAtencion.h"
#include "clinica/ui/frmAtencionEspecialista.h"
#include "clsZelVuzazir.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "nucleo/Core.h"

namespace {

class FichaProfesional : public PruebaAtencion {
 protected:
  std::unique_ptr<frmAtencionEspecialista> abrir() {
    auto f = std::make_unique<frmAtencionEspecialista>(&db_, entorno_atencion_);
    f->show();
    f->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
    return f;
  }
  static QStringList codigos(QTreeWidget* l) {
    QStringList r;
    for (int i = 0; i < l->topLevelItemCount(); ++i) r << l->topLevelItem(i)->text(0);
    return r;
  }
  void activar(frmAtencionEspecialista& f, int fila) {
    QTreeWidget* l = f.lvAtencion();
    l->setFocus();
    l->setCurrentItem(l->topLevelItem(fila));
    QTest::keyClick(l, Qt::Key_Return);
  }
  std::shared_ptr<EntornoGuionado> entorno_atencion_ = std::make_shared<EntornoGuionado>();
};

TEST_P(FichaProfesional, SinSuDerechoNoSeAbre) {
  seguridad_.permisos = {26166};
  frmAtencionEspecialista f(&db_, entorno_atencion_);
  EXPECT_FALSE(f.PermisoOK());
  EXPECT_EQ(seguridad_.pedidos, QStringList{QStringLiteral("26196")});
}

TEST_P(FichaProfesional, CadaProfesionalVeSusPacientesYSinPersonalTodos) {
  const qint32 dr1 = atencion("idCompania, Posicion, Personal", "'DEF', 1, 'dr1'");
  const qint32 dr2 = atencion("idCompania, Posicion, Personal", "'DEF', 1, 'DR2'");
  atencion("idCompania, Posicion, Personal", "'DEF', 0, 'DR1'");
  seguridad_.vendedor = QStringLiteral("DR1");
  {
    auto f = abrir();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Velmora - Área de Atención"));
    EXPECT_EQ(codigos(f->lvAtencion()), QStringList{QString::number(dr1)});
    EXPECT_EQ(f->lEtiqueta(1)->text(), QStringLiteral("DRA. RUIZ"));
    EXPECT_EQ(f->lbl1()->text(), QStringLiteral("Pacientes en Área de Atención (1):"));
    EXPECT_EQ(f->lvAtencion()->topLevelItem(0)->text(frmAtencionEspecialista::cProfesional), QStringLiteral("dr1"));
  }
  seguridad_.vendedor.clear();
  auto f = abrir();
  EXPECT_EQ(codigos(f->lvAtencion()), (QStringList{QString::number(dr1), QString::number(dr2)}));
  EXPECT_EQ(f->lEtiqueta(1)->text(), QStringLiteral("(Todos)"));
}

// A station whose area sales window is a restaurant's (the default) still
// calls the clinic's staff specialists here, never waiters.
TEST_P(FichaProfesional, ElProfesionalSeLlamaEspecialistaEnCualquierEstacion) {
  clsZelVuzazir zel;
  clsEstacionDeTrabajo estacion(db_, zel, QStringLiteral("CAJA-01"));
  for (const qint16 modo : {qint16(0), qint16(1)}) {
    SCOPED_TRACE(modo);
    estacion.ModoVentanaVentasArea(modo);
    Core::EstablecerAplicacion(&db_, &estacion);
    auto f = abrir();
    EXPECT_EQ(f->lEtiqueta(0)->text(), QStringLiteral("Especialista:"));
    f.reset();
    Core::EstablecerAplicacion(nullptr, nullptr);
  }
}

// Clicking the patient attends him: his history opens at once (once for a
// double click); a row the reception moved meanwhile is "caduco".
TEST_P(FichaProfesional, UnClicAtiendeAlPacienteYUnRenglonMovidoEstaCaduco) {
  const qint32 id = atencion("idCompania, Posicion, Personal", "'DEF', 1, 'DR1'");
  seguridad_.vendedor = QStringLiteral("DR1");
  // The history is looked at and closed without billing: the window stays.
  entorno_atencion_->historiaAceptada = false;
  auto f = abrir();
  QTreeWidget* l = f->lvAtencion();
  const auto centro = [&] { return l->visualItemRect(l->topLevelItem(0)).center(); };
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, centro());
  EXPECT_TRUE(l->topLevelItem(0)->isSelected());
  EXPECT_EQ(entorno_atencion_->pedidos, QStringList{"historia CLI1/PAC1 facturar"});
  EXPECT_TRUE(mensajes_.preguntas().empty());
  entorno_atencion_->pedidos.clear();
  // A double click arrives as a click and then the double click.
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, centro());
  QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, centro());
  EXPECT_EQ(entorno_atencion_->pedidos.size(), 1) << entorno_atencion_->pedidos.join(u',').toStdString();
  entorno_atencion_->pedidos.clear();

  // The reception sent the patient on to be settled meanwhile.
  sql(QStringLiteral("UPDATE AtencionClientePaciente SET Posicion = 2 WHERE idAtencion = %1").arg(id));
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, centro());
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Este renglón está caduco, se refrescará el listado"));
  EXPECT_TRUE(entorno_atencion_->pedidos.isEmpty());
  EXPECT_EQ(l->topLevelItemCount(), 0);
}

TEST_P(FichaProfesional, TrasAtenderYRemitirLaVentanaSeOcultaSinBorrarse) {
  const qint32 id = atencion("idCompania, Posicion, Personal", "'DEF', 1, 'DR1'");
  seguridad_.vendedor = QStringLiteral("DR1");
  entorno_atencion_->historia.venta = 0;
  entorno_atencion_->historia.abono = 21;
  entorno_atencion_->opcion = 1;
  entorno_atencion_->ubicacion = {QString(), QString(), QStringLiteral("DR2")};
  auto f = abrir();
  QPointer<frmAtencionEspecialista> vigilada(f.get());
  activar(*f, 0);
  EXPECT_EQ(entorno_atencion_->pedidos,
            (QStringList{"historia CLI1/PAC1 facturar", "opciones Que desea hacer ahora", "ubicacion siempre"}));
  // The history opens under the doctor who took the visit.
  EXPECT_EQ(entorno_atencion_->especialistas, QStringList{QStringLiteral("DR1")});
  EXPECT_EQ(fila(id, "Posicion, idMovimientoCuenta, Personal"), QStringLiteral("1|21|DR2"));
  ASSERT_TRUE(vigilada);
  EXPECT_FALSE(f->isVisible());

  // Paid now: a second activation is refused and opens nothing.
  seguridad_.vendedor.clear();
  auto g = abrir();
  entorno_atencion_->pedidos.clear();
  activar(*g, 0);
  EXPECT_TRUE(entorno_atencion_->pedidos.isEmpty());
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Este renglón ya aparece como pagado"));
  EXPECT_TRUE(g->isVisible());
}

VELMORA_EN_CADA_MOTOR(FichaProfesional);

}  // namespace
