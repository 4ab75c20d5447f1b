// The small cards of the departments: the transaction and line categories
// and the department classes store their records, keep "DEF", and show
// records read-only without the edit right.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

#include "PruebaFichasDepartamentos.h"
#include "departamentos/ui/frmCategorias.h"
#include "departamentos/ui/frmCategoriasRenglones.h"
#include "departamentos/ui/frmClasesDepartamentos.h"

namespace {

class FichasCategoriasPrueba : public PruebaFichasDepartamentos {};

struct Tarjeta {
  const char* tabla;
  const char* clave;
  qint32 permiso;
  // A positive value also tells the tests that the card may be cast to frmCategorias.
  int banderas;  // -1: no flags (classes)
  // The caller owns the card returned; the tests put it in a unique_ptr.
  std::function<FichaEstandar*()> crear;
  // Give it only a card made by crear of the same row, as the static_cast inside checks nothing.
  std::function<QLineEdit*(FichaEstandar*)> descripcion;
};

std::vector<Tarjeta> tarjetas() {
  // Serves the line categories too, which holds only while frmCategoriasRenglones derives from
  // frmCategorias.
  auto cat = [](FichaEstandar* f) { return static_cast<frmCategorias*>(f)->txtDescripcion(); };
  return {
      {"CategoriasTransacciones", "idCategoria", 25034, 6, [] { return new frmCategorias; }, cat},
      {"CategoriasRenglones", "idCategoria", 25038, 5, [] { return new frmCategoriasRenglones; }, cat},
      {"ClasesDepartamentos", "idClaseDepartamento", 26100, -1, [] { return new frmClasesDepartamentos; },
       [](FichaEstandar* f) { return static_cast<frmClasesDepartamentos*>(f)->txtDescripcion(); }},
  };
}

// Takes each card through a new code, a refused save, a good save and a refused delete, in that
// order: the later steps rely on the same open card and on the record just stored.
TEST_P(FichasCategoriasPrueba, CadaFichaGuardaSuRegistroYConservaElPredeterminado) {
  for (const Tarjeta& t : tarjetas()) {
    SCOPED_TRACE(t.tabla);
    std::unique_ptr<FichaEstandar> f(t.crear());
    f->show();
    ASSERT_TRUE(f->LlenarCodigo());
    f->cmbCodigo()->setFocus();
    // Emptied so that the typed keys alone make up the code.
    f->cmbCodigo()->setEditText(QString());
    // The answer must be set before Return, because QTest delivers the key at once and leaves no
    // later moment to reply.
    mensajes_.responder(vb::Yes);
    QTest::keyClicks(f->cmbCodigo(), QStringLiteral("vip"));
    QTest::keyClick(f->cmbCodigo(), Qt::Key_Return);
    ASSERT_TRUE(f->CampoMostrar());
    // A record not yet stored has nothing to delete.
    EXPECT_FALSE(f->bEliminar()->isEnabled());
    QLineEdit* d = t.descripcion(f.get());
    EXPECT_TRUE(d->text().isEmpty());
    if (t.banderas > 0) {
      auto* c = static_cast<frmCategorias*>(f.get());
      // Fatal on a mismatch, since the loop below indexes the boxes up to this count.
      ASSERT_EQ(c->NumeroBanderas(), t.banderas);
      EXPECT_TRUE(c->chk(0)->isChecked());
      for (int i = 1; i < t.banderas; ++i) EXPECT_FALSE(c->chk(i)->isChecked());
      // This box is the one read back from AplicaIngresoMercancia after the save; both flagged
      // cards, with 6 and 5 boxes, have an index 3.
      c->chk(3)->setChecked(true);
    }
    // Nothing is written without a description.
    mensajes_.limpiar();
    QTest::mouseClick(f->bGuardar(), Qt::LeftButton);
    EXPECT_FALSE(hubo(QStringLiteral("Cambios guardados")));
    // The message alone would not prove it, so the table is counted as well.
    EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2='VIP'").arg(QLatin1String(t.tabla),
                                                                                  QLatin1String(t.clave))),
              0);
    // Stored trimmed and in capitals: "  clientes vip " becomes "CLIENTES VIP".
    d->setText(QStringLiteral("  clientes vip "));
    QTest::mouseClick(f->bGuardar(), Qt::LeftButton);
    EXPECT_TRUE(hubo(QStringLiteral("Cambios guardados con éxito")));
    EXPECT_EQ(texto(QStringLiteral("SELECT Descripcion FROM %1 WHERE %2='VIP'").arg(QLatin1String(t.tabla),
                                                                                    QLatin1String(t.clave))),
              QStringLiteral("CLIENTES VIP"));
    if (t.banderas > 0) {
      EXPECT_EQ(entero(QStringLiteral("SELECT AplicaIngresoMercancia FROM %1 WHERE idCategoria='VIP'")
                           .arg(QLatin1String(t.tabla))),
                1);
    }
    // The saved code must be in the list without the test calling LlenarCodigo again.
    EXPECT_NE(f->cmbCodigo()->findText(QStringLiteral("VIP")), -1);

    // "def" is normalised, shown, and cannot be deleted.
    mensajes_.limpiar();
    f->cmbCodigo()->setFocus();
    f->cmbCodigo()->setEditText(QString());
    // No answer is prepared this time, as "DEF" already exists and opens as a stored record.
    QTest::keyClicks(f->cmbCodigo(), QStringLiteral("def"));
    QTest::keyClick(f->cmbCodigo(), Qt::Key_Return);
    ASSERT_TRUE(f->CampoMostrar());
    QTest::mouseClick(f->bEliminar(), Qt::LeftButton);
    EXPECT_TRUE(hubo(QStringLiteral("No se puede eliminar el elemento predeterminado del sistema.")));
    EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2='DEF'").arg(QLatin1String(t.tabla),
                                                                                  QLatin1String(t.clave))),
              1);
  }
}

TEST_P(FichasCategoriasPrueba, SinDerechoDeEdicionLosRegistrosSoloSeMiran) {
  for (const Tarjeta& t : tarjetas()) {
    SCOPED_TRACE(t.tabla);
    // Replaces the whole set from SetUp, so the one right left is the row's own, which opens the
    // card without allowing edits.
    seguridad_.permisos = {t.permiso};
    std::unique_ptr<FichaEstandar> f(t.crear());
    // Shows that the card itself is still allowed, so the disabled controls below come from the
    // missing edit right.
    ASSERT_TRUE(f->PermisoOK());
    f->show();
    ASSERT_TRUE(f->LlenarCodigo());
    f->cmbCodigo()->setFocus();
    f->cmbCodigo()->setEditText(QString());
    QTest::keyClicks(f->cmbCodigo(), QStringLiteral("DEF"));
    QTest::keyClick(f->cmbCodigo(), Qt::Key_Return);
    ASSERT_TRUE(f->CampoMostrar());
    EXPECT_TRUE(t.descripcion(f.get())->isReadOnly());
    EXPECT_FALSE(f->bGuardar()->isEnabled());
    EXPECT_FALSE(f->bEliminar()->isEnabled());
    // The classes card has -1 here and is skipped, as it has no flag boxes to look at.
    if (t.banderas > 0) {
      EXPECT_FALSE(static_cast<frmCategorias*>(f.get())->chk(0)->isEnabled());
    }
  }
}

// TEST_P bodies run only once their suite is instantiated, so both tests above depend on this
// line.
VELMORA_EN_CADA_MOTOR(FichasCategoriasPrueba);

}  // namespace
