// The installation options dialog as the line editor opens it, on each
// engine: a template of an area row, a width row and an optional units
// row. Cancelling after choosing gives no lines; accepting with a required
// row unpriced warns and keeps the dialog; accepted, the editor gets the
// priced rows with the discount in their prices and the pieces; an item
// without a template opens nothing.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "../PreciosInstalacion.h"
#include "../PruebaInstalaciones.h"
#include "catalogo/ui/FilaCategoriaInstalacion.h"
#include "catalogo/ui/OpcionesInstalacionQt.h"
#include "catalogo/ui/frmOpcionesServCompPer.h"

namespace {

Monto m(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

// Rows priced from memory instead of a price list: SetUp writes the template into the test
// database and the prices into precios_, pedir runs the whole dialog around a callback, and
// escribir types into it. The template has three rows, numbered from 0 in the dialog and in the
// order of the categories here.
class DialogoOpciones : public PruebaInstalaciones {
 protected:
  void SetUp() override {
    PruebaInstalaciones::SetUp();
    // GTEST_SKIP and a fatal assertion leave just the function they are in, so a base SetUp that
    // gave up still returns here and has to be checked before anything is written.
    if (IsSkipped() || HasFatalFailure()) return;
    // The last number is how the row is measured: 1 by area, 2 by width, 0 by units. This row
    // shows both size boxes, the width row one.
    categoria(1, "Tope", 1);
    candidato(1, "TOPE1");
    candidato(1, "TOPE2");
    // The label already ends in a colon and the one above does not; both must show exactly one in
    // the dialog.
    categoria(2, "Zocalo:", 2);
    // TOPE2 is also a candidate of the first category, so one item can be priced by area in one
    // row and by width in another.
    candidato(2, "TOPE2");
    // The false makes the row optional: it gets the "(Opcional)" suffix and may stay empty when
    // the dialog is accepted.
    categoria(3, "Grifo", 0, false);
    candidato(3, "GRIFO");
    precios_->precios[QStringLiteral("TOPE1")] = m("100");
    precios_->precios[QStringLiteral("TOPE2")] = m("20");
    precios_->precios[QStringLiteral("GRIFO")] = m("35.5");
  }

  // Runs the dialog as the editor does, with `usuario` acting on it while it
  // is shown.
  bool pedir(const std::function<void(frmOpcionesServCompPer&)>& usuario, typeInstalacionServicio& r, Monto& piezas,
             const char* item = "COCINA", const typeInstalacionServicio* previa = nullptr,
             const Monto& cantidad = Monto(1)) {
    // The callback stands where the user would be: PedirOpciones does not return until usuario has
    // finished, so the callback has to accept or cancel before it ends. An ASSERT inside it leaves
    // just the lambda, not the test.
    OpcionesInstalacionQt opciones(precios_, [&](frmOpcionesServCompPer& f) {
      f.show();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
      usuario(f);
    });
    // Without a previous installation the flag is false and an empty structure fills its place; r
    // and piezas are the outputs.
    return opciones.PedirOpciones(nullptr, estacion_, QString::fromLatin1(item), previa != nullptr,
                                  previa ? *previa : typeInstalacionServicio{}, cantidad, r, piezas);
  }
  // Replaces what the box holds, since the typed keys take the place of the selection. Return then
  // ends the edit as a user would, which lets the dialog react to the new value.
  static void escribir(QLineEdit* e, const QString& texto) {
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, texto);
    QTest::keyClick(e, Qt::Key_Return);
  }

  // Shared with the dialog, so a test can look afterwards at which prices were asked for.
  std::shared_ptr<PreciosInstalacion> precios_ = std::make_shared<PreciosInstalacion>();
};

TEST_P(DialogoOpciones, CancelarDespuesDeElegirNoDevuelveNada) {
  typeInstalacionServicio r;
  // A value that differs from a default Monto, so that a cancelled dialog writing zero or one here
  // would be noticed.
  Monto piezas(7);
  // Set at the end of the callback; it shows that the dialog opened and that no ASSERT cut the
  // steps short.
  bool visto = false;
  EXPECT_FALSE(pedir(
      [&](frmOpcionesServCompPer& f) {
        ASSERT_EQ(f.NumeroFilas(), 3);
        // Entry 0 is "(Seleccionar)", so 1 is the first candidate, TOPE1.
        f.Fila(0)->cmbCat()->setCurrentIndex(1);
        f.Fila(1)->cmbCat()->setCurrentIndex(1);
        // Choosing a candidate is enough to check a required row, with no size typed.
        EXPECT_TRUE(f.Fila(0)->chk()->isChecked());
        QTest::mouseClick(f.bCancelar(), Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
        EXPECT_FALSE(f.SeAcepto());
        visto = true;
      },
      r, piezas));
  EXPECT_TRUE(visto);
  EXPECT_TRUE(r.LineasInstalacion.empty());
  EXPECT_EQ(piezas, Monto(7));
}

// With 1200 x 800 mm the area row takes 0.96 at 100 = 96, the width row 1.2 at 20 = 24 and the
// units row 2 at 35.5 = 71, together 191. The 10 % discount leaves 171.9, and three pieces make
// 515.7.
TEST_P(DialogoOpciones, AceptadoDevuelveLasFilasTasadasConDescuentoYPiezas) {
  typeInstalacionServicio r;
  Monto piezas;
  ASSERT_TRUE(pedir(
      [&](frmOpcionesServCompPer& f) {
        ASSERT_EQ(f.NumeroFilas(), 3);
        EXPECT_EQ(f.Fila(0)->Etiq()->text(), "Tope:");
        EXPECT_EQ(f.Fila(1)->Etiq()->text(), "Zocalo:");
        EXPECT_EQ(f.Fila(2)->Etiq()->text(), "Grifo: (Opcional)");
        EXPECT_EQ(f.Fila(0)->lCant()->text(), "Ancho x Alto (mm):");
        EXPECT_TRUE(f.Fila(0)->txtY()->isVisible());
        EXPECT_FALSE(f.Fila(1)->txtY()->isVisible());
        EXPECT_EQ(f.Fila(0)->cmbCat()->itemText(0), "(Seleccionar)");
        EXPECT_EQ(f.Fila(0)->cmbCat()->itemText(2), "TOPE2: ITEM TOPE2");
        escribir(f.txtDX(), "1200");
        escribir(f.txtDY(), "800");
        // The general width reaches the width row by itself; nothing was typed in that row.
        EXPECT_EQ(f.Fila(1)->txtX()->text(), "1200");

        // The area row priced at once; the width row still missing.
        f.Fila(0)->cmbCat()->setCurrentIndex(1);
        // Once the row is priced its candidate is locked.
        EXPECT_FALSE(f.Fila(0)->cmbCat()->isEnabled());
        // The answer is queued before the click because the warning is asked, and must be
        // answered, while the click is still being handled.
        mensajes_.responder(vb::OK);
        QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
        EXPECT_EQ(mensajes_.ultima().texto, "Favor complete todos los renglones requeridos");
        EXPECT_TRUE(f.isVisible());
        EXPECT_FALSE(f.SeAcepto());

        f.Fila(1)->cmbCat()->setCurrentIndex(1);
        // The units row needs its quantity and its check.
        f.Fila(2)->cmbCat()->setCurrentIndex(1);
        // Unlike a required row, the optional one is not checked by choosing its item; the user
        // has to check it.
        EXPECT_FALSE(f.Fila(2)->chk()->isChecked());
        escribir(f.Fila(2)->txtX(), "2");
        QTest::mouseClick(f.Fila(2)->chk(), Qt::LeftButton);
        ASSERT_TRUE(f.Fila(2)->chk()->isChecked());
        // No discount and one piece, so this is the plain sum of the three rows: 191.
        EXPECT_EQ(f.Motor().Totales(Monto(), 1).Subtotal, Monto(96) + m("24") + Monto(71));
        escribir(f.txtDesc(), "10");
        escribir(f.txtCantP(), "3");
        // The label is read back with Monto::leer rather than compared as text, so the check does
        // not depend on how the amount is formatted.
        EXPECT_EQ(Monto::leer(f.lblTot(2)->text()), m("515.7"));
        // Spaces and lower case on purpose: the location comes back trimmed and in capitals.
        f.txtUbicacion()->setText("  cocina  ");
        QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
        EXPECT_TRUE(f.SeAcepto());
        EXPECT_FALSE(f.isVisible());
      },
      r, piezas));
  EXPECT_EQ(piezas, Monto(3));
  ASSERT_EQ(r.NumeroLineas(), 3);
  EXPECT_EQ(r.Ubicacion, "COCINA");
  EXPECT_EQ(r.DimensionX, 1200);
  EXPECT_EQ(r.DimensionY, 800);
  EXPECT_EQ(r.LineasInstalacion[0].idItem, "TOPE1");
  EXPECT_EQ(r.LineasInstalacion[0].CantidadTeorica, m("0.96"));
  // The discount is inside each unit price: 100 becomes 90, 20 becomes 18 and 35.5 becomes 31.95.
  // The quantities stay in metres and units for a single piece, not multiplied by the three
  // pieces.
  EXPECT_EQ(r.LineasInstalacion[0].PrecioUnitario, Monto(90));
  EXPECT_TRUE(r.LineasInstalacion[0].PrecioEstablecidoManual);
  EXPECT_EQ(r.LineasInstalacion[1].CantidadTeorica, m("1.2"));
  EXPECT_EQ(r.LineasInstalacion[1].PrecioUnitario, Monto(18));
  EXPECT_EQ(r.LineasInstalacion[2].CantidadTeorica, Monto(2));
  EXPECT_EQ(r.LineasInstalacion[2].PrecioUnitario, m("31.95"));
}

// The callback would set visto if the dialog were shown, so false means that it was not opened at
// all, rather than opened and cancelled.
TEST_P(DialogoOpciones, SinPlantillaNoSeAbre) {
  typeInstalacionServicio r;
  Monto piezas;
  bool visto = false;
  EXPECT_FALSE(pedir([&](frmOpcionesServCompPer&) { visto = true; }, r, piezas, "SRV2U"));
  EXPECT_FALSE(visto);
  // Asking whether a template exists needs neither prices nor a callback, so a default object will
  // do.
  EXPECT_FALSE(OpcionesInstalacionQt().TieneDefinicionInstalacion(estacion_, QStringLiteral("SRV2U")));
  EXPECT_TRUE(OpcionesInstalacionQt().TieneDefinicionInstalacion(estacion_, QStringLiteral("COCINA")));
}

// The stored lines are matched to today's template by label and item. Two of them return with
// their stored prices, the third has lost its candidate and is left empty, and the user is told
// once.
TEST_P(DialogoOpciones, UnaInstalacionGuardadaVuelveYLoQueYaNoEstaSeAvisa) {
  typeInstalacionServicio previa;
  previa.AplicaDimension = true;
  previa.DimensionX = 1500;
  previa.DimensionY = 900;
  previa.Ubicacion = QString::fromUtf8("BAÑO");
  // Builds a stored line; modo uses the same numbers as the template, so 1 is area, 2 width and 0
  // units.
  auto linea = [](const char* etiqueta, const char* item, qint32 modo, const char* cant, const char* precio) {
    typeLineaInstalacion l;
    l.Etiqueta = QString::fromLatin1(etiqueta);
    l.idItem = QString::fromLatin1(item);
    l.idUnidad = QStringLiteral("UND");
    l.ModalidadCantidad = modo;
    l.CantidadTeorica = m(cant);
    l.PrecioUnitario = m(precio);
    return l;
  };
  // 1500 x 900 mm is 1.35 of area, and 18 is not the 20 of the price table, so a fresh pricing
  // would show in the subtotal.
  typeLineaInstalacion tope = linea("Tope", "TOPE2", 1, "1.35", "18");
  tope.DimensionXTeorica = 1500;
  tope.DimensionYTeorica = 900;
  tope.PrecioEstablecidoManual = true;
  // The label found again without regard to case; the tap is no longer a
  // candidate of its category.
  previa.LineasInstalacion = {tope, linea("ZOCALO:", "TOPE2", 2, "1.5", "20"), linea("Grifo", "TOPE1", 0, "1", "5")};
  typeInstalacionServicio r;
  Monto piezas;
  // Queued before the dialog opens, since the notice is given while the lines load and before the
  // callback gets its turn.
  mensajes_.responder(vb::OK);
  EXPECT_FALSE(pedir(
      [&](frmOpcionesServCompPer& f) {
        ASSERT_EQ(mensajes_.preguntas().size(), 1u);
        EXPECT_EQ(mensajes_.ultima().texto,
                  QString::fromUtf8("La plantilla o configuración de esta instalación fue modificada. Algunos "
                                    "renglones deben ser rellenados de nuevo por el usuario"));
        EXPECT_EQ(f.txtDX()->text(), "1500");
        EXPECT_EQ(f.txtDY()->text(), "900");
        // The pieces come from the quantity passed to pedir, not from the stored installation.
        EXPECT_EQ(f.Piezas(), 2);
        EXPECT_EQ(f.txtUbicacion()->text(), QString::fromUtf8("BAÑO"));
        EXPECT_EQ(f.Fila(0)->cmbCat()->currentIndex(), 2);
        // The restored row is locked like one just priced, but its check can still be changed.
        EXPECT_FALSE(f.Fila(0)->cmbCat()->isEnabled());
        EXPECT_TRUE(f.Fila(0)->chk()->isChecked());
        EXPECT_TRUE(f.Fila(0)->chk()->isEnabled());
        EXPECT_EQ(f.Fila(0)->txtX()->text(), "1500");
        EXPECT_EQ(f.Fila(1)->txtX()->text(), "1500");
        EXPECT_TRUE(f.Fila(1)->chk()->isChecked());
        EXPECT_FALSE(f.Fila(2)->chk()->isChecked());
        // TOPE1 is not a candidate of "Grifo", so the row falls back to "(Seleccionar)" and its
        // stored price of 5 counts for nothing.
        EXPECT_EQ(f.Fila(2)->cmbCat()->currentIndex(), 0);
        // 1.35 at 18 is 24.3 and 1.5 at 20 is 30, which makes 54.3; the two pieces double it to
        // 108.6.
        EXPECT_EQ(f.Motor().Totales(Monto(), 1).Subtotal, m("54.3"));
        EXPECT_EQ(Monto::leer(f.lblTot(2)->text()), m("108.6"));
        // Nothing was priced again: the stored prices stand.
        EXPECT_TRUE(precios_->consultados.isEmpty());
        QTest::mouseClick(f.bCancelar(), Qt::LeftButton);
      },
      r, piezas, "COCINA", &previa, Monto(2)));
  EXPECT_TRUE(r.LineasInstalacion.empty());
}

// TEST_P alone just registers the bodies; this instantiates them for the engines.
VELMORA_EN_CADA_MOTOR(DialogoOpciones);

}  // namespace
