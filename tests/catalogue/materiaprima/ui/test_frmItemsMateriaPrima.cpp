// The raw-materials card driven as a user drives it: an article's lines with
// the item's cost and their sum, a quarter typed and kept, the same raw
// material replaced, the item itself refused, a line removed, a composite
// refused at loading with its components kept, and the card only showing
// without the right to edit.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "../PruebaMateriaPrima.h"
#include "ServiciosCompania.h"
#include "ServiciosFichas.h"
#include "fichas/UtilidadesFicha.h"
#include "materiaprima/ui/frmItemsMateriaPrima.h"
#include "nucleo/Core.h"

namespace {

// Stands in for the company service and answers with inventory DEF, the one the fixture writes its
// costs under. It lends itself to the registry when built and withdraws when destroyed, so its
// lifetime decides how long the card can find it.
class CompaniaInventarioDEF : public ServiciosCompania {
 public:
  CompaniaInventarioDEF() { PrestarServicio<ServiciosCompania>(this); }
  ~CompaniaInventarioDEF() override { RegistroServicios::Retirar<ServiciosCompania>(); }
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = d.idCompaniaSede = d.Inv = QStringLiteral("DEF");
    return d;
  }
};

// Notes the card asked for instead of opening it.
class FichasAnotadas : public ServiciosFichas {
 public:
  FichasAnotadas() { PrestarServicio<ServiciosFichas>(this); }
  ~FichasAnotadas() override { RegistroServicios::Retirar<ServiciosFichas>(); }
  // Answers true, as if the card had opened, so the caller goes on with what it does after the
  // item card closes.
  bool AbrirFichaPorNumero(const PeticionFicha& p, QString*) override {
    pedidas << qMakePair(p.numero, p.clave);
    return true;
  }
  // Card number and key of each request, in the order they were made.
  QList<QPair<qint32, QString>> pedidas;
};

// Adds to the raw-material fixture what the card needs around it: the company's inventory, the
// user's rights and the application's connection.
class FichaMateriaPrimaPrueba : public PruebaMateriaPrima {
 protected:
  void SetUp() override {
    PruebaMateriaPrima::SetUp();
    // Same guard as in the parent: its SetUp may have returned early, and then there is no
    // database to hand to Core.
    if (IsSkipped() || HasFatalFailure()) return;
    // With both rights the card can be edited; a test that wants it for viewing only leaves just
    // the first, before it builds the card.
    seguridad_.permisos = {26124, 26125};
    Core::EstablecerAplicacion(&db_, nullptr);
  }
  void TearDown() override {
    // Core holds a pointer to db_, so it is cleared before the parent takes the database down.
    Core::EstablecerAplicacion(nullptr, nullptr);
    PruebaMateriaPrima::TearDown();
  }
  // Setting the text is not enough: the Return key is what a user would press to have the item
  // loaded, so the test sends it too.
  void escribirCodigo(frmItemsMateriaPrima& f, const QString& codigo) {
    f.cmbCodigo()->setFocus();
    f.cmbCodigo()->setEditText(codigo);
    QTest::keyClick(f.cmbCodigo(), Qt::Key_Return);
  }
  // The quantity is written in the local format, as a user would type it, so the test holds
  // whatever the decimal mark is. The kind is left as the card has it.
  void agregar(frmItemsMateriaPrima& f, const QString& materia, const Monto& cantidad) {
    f.cmbItem()->setFocus();
    f.cmbItem()->setEditText(materia);
    f.txtCantidad()->setText(cantidad.aTextoLocal());
    QTest::mouseClick(f.bAgregar(), Qt::LeftButton);
  }
  // As a member it is registered before SetUp runs and withdrawn after TearDown, which covers the
  // life of every card built in a test.
  CompaniaInventarioDEF compania_;
};

TEST_P(FichaMateriaPrimaPrueba, LineasConSusCostosUnCuartoQueQuedaYUnaLineaQuitada) {
  frmItemsMateriaPrima f;
  ASSERT_TRUE(f.PermisoOK());
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Insumos y Materia prima del Item"));
  ASSERT_TRUE(f.LlenarCodigo());
  // The kind added by the fixture and one that was there before.
  EXPECT_EQ(f.cmbTipo()->count(), 2);
  f.show();
  // A child widget reports itself visible only when its window is shown, so the checks on the
  // panel need this wait.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  escribirCodigo(f, QStringLiteral("pan"));
  ASSERT_TRUE(f.CampoMostrar());
  EXPECT_TRUE(f.pbPanelIngresar()->isVisible());
  EXPECT_FALSE(f.bGuardar()->isVisible());
  EXPECT_EQ(f.txtDescripcion()->text(), QStringLiteral("PAN"));
  EXPECT_EQ(f.txtCostoItem()->text(), UtilidadesFicha::FormatearMonto(Monto(10)));
  EXPECT_EQ(f.lvMateriaPrimaItems()->topLevelItemCount(), 0);

  agregar(f, QStringLiteral("harina"), m("0.25"));
  ASSERT_EQ(f.lvMateriaPrimaItems()->topLevelItemCount(), 1);
  QTreeWidgetItem* l = f.lvMateriaPrimaItems()->topLevelItem(0);
  EXPECT_EQ(l->text(frmItemsMateriaPrima::kCodigo), QStringLiteral("HARINA"));
  EXPECT_EQ(l->text(frmItemsMateriaPrima::kUnidad), QStringLiteral("KG"));
  EXPECT_EQ(l->text(frmItemsMateriaPrima::kCantidad).trimmed(), m("0.25").aTextoLocal());
  // Read from the table right after the click: the line is stored at once, without a separate
  // save.
  EXPECT_EQ(Monto::desdeVariant(valor(QStringLiteral("SELECT Cantidad FROM ItemMateriaPrima"))), m("0.25"));

  // Again with another quantity: replaced, not added twice.
  agregar(f, QStringLiteral("HARINA"), m("0.5"));
  agregar(f, QStringLiteral("AGUA"), m("3"));
  ASSERT_EQ(f.lvMateriaPrimaItems()->topLevelItemCount(), 2);
  // 0.5 at 2.50 plus 3 at 0.10 is 1.25 + 0.30. Had HARINA been added twice, its first 0.25 would
  // still count.
  EXPECT_EQ(f.txtSumaCosto()->text(), UtilidadesFicha::FormatearMonto(m("1.55")));

  // The item itself is refused with its reason.
  mensajes_.limpiar();
  agregar(f, QStringLiteral("PAN"), m("1"));
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes_.ultima().texto.contains(QStringLiteral("sí mismo")));
  EXPECT_EQ(lineas(), 2);

  // Nothing selected: the warning, nothing removed.
  f.lvMateriaPrimaItems()->setCurrentItem(nullptr);
  mensajes_.limpiar();
  QTest::mouseClick(f.bQuitar(), Qt::LeftButton);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(lineas(), 2);
  // The line is looked up by its code, so the test does not depend on its position.
  const QList<QTreeWidgetItem*> harina =
      f.lvMateriaPrimaItems()->findItems(QStringLiteral("HARINA"), Qt::MatchExactly, frmItemsMateriaPrima::kCodigo);
  ASSERT_EQ(harina.size(), 1);
  f.lvMateriaPrimaItems()->setCurrentItem(harina.first());
  QTest::mouseClick(f.bQuitar(), Qt::LeftButton);
  EXPECT_EQ(lineas(), 1);
  EXPECT_EQ(f.lvMateriaPrimaItems()->topLevelItemCount(), 1);
  // AGUA's 3 at 0.10 is what remains, so the sum was worked out again after the removal.
  EXPECT_EQ(f.txtSumaCosto()->text(), UtilidadesFicha::FormatearMonto(m("0.3")));
}

// A composite must be stopped when its code is entered, before any line can be added to it. The
// counts at the end show that the attempt changed neither its type nor its components.
TEST_P(FichaMateriaPrimaPrueba, UnCompuestoSeRechazaAlCargarYConservaSusComponentes) {
  articulo(QStringLiteral("COMBO"), 1);
  presentacion(QStringLiteral("COMBO"), QStringLiteral("DEF"), true);
  componente(QStringLiteral("COMBO"), QStringLiteral("AGUA"));
  frmItemsMateriaPrima f;
  ASSERT_TRUE(f.LlenarCodigo());
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  // Emptied after the card is open, so that the first message found below comes from entering the
  // code.
  mensajes_.limpiar();
  escribirCodigo(f, QStringLiteral("COMBO"));
  EXPECT_FALSE(f.CampoMostrar());
  ASSERT_FALSE(mensajes_.preguntas().empty());
  // The first message is compared, which leaves room for others after it; the ASSERT above makes
  // sure there is one.
  EXPECT_EQ(mensajes_.preguntas().front().texto, MateriaPrima::MensajeCarga(MateriaPrima::Carga::Compuesto));
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM ItemCompuestoDetalle WHERE idItem = 'COMBO'")), 1);
  EXPECT_EQ(entero(QStringLiteral("SELECT TipoItem FROM Items WHERE idItem = 'COMBO'")), 1);
}

TEST_P(FichaMateriaPrimaPrueba, SinElDerechoDeCambiarSoloSeVe) {
  // The line is written through the engine because the card in this test may not add one.
  ASSERT_EQ(mp().Agregar(QStringLiteral("PAN"), QStringLiteral("HARINA"), 1, m("0.5")), MateriaPrima::Resultado::Agregado);
  seguridad_.permisos = {26124};
  frmItemsMateriaPrima f;
  ASSERT_TRUE(f.PermisoOK());
  EXPECT_FALSE(f.PermitirEdicion());
  ASSERT_TRUE(f.LlenarCodigo());
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  escribirCodigo(f, QStringLiteral("PAN"));
  ASSERT_TRUE(f.CampoMostrar());
  EXPECT_EQ(f.lvMateriaPrimaItems()->topLevelItemCount(), 1);
  // The line can be seen but the entry panel is hidden, so the right to view and the right to
  // change are separate.
  EXPECT_FALSE(f.pbPanelIngresar()->isVisible());
  f.lvMateriaPrimaItems()->setCurrentItem(f.lvMateriaPrimaItems()->topLevelItem(0));
  // The handlers are called directly, since a user without the right has no panel to work from.
  // The check on the right must therefore be in the handlers and not just in what is shown.
  f.bQuitar_Click();
  f.cmbItem()->setEditText(QStringLiteral("AGUA"));
  f.bAgregar_Click();
  EXPECT_EQ(lineas(), 1);
}

// Opening the raw material's own card may change its cost, so the lines have to be read again
// afterwards. At first the sum is 2 at 2.50, which is 5; with the new cost it is 2 at 3, which is
// 6.
TEST_P(FichaMateriaPrimaPrueba, ElDobleClicAbreElItemDeLaMateriaPrimaYReleeSusCostos) {
  ASSERT_EQ(mp().Agregar(QStringLiteral("PAN"), QStringLiteral("HARINA"), 1, m("2")), MateriaPrima::Resultado::Agregado);
  // Declared before the card so that it is registered first and outlives it.
  FichasAnotadas fichas;
  frmItemsMateriaPrima f;
  ASSERT_TRUE(f.LlenarCodigo());
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  escribirCodigo(f, QStringLiteral("PAN"));
  ASSERT_EQ(f.lvMateriaPrimaItems()->topLevelItemCount(), 1);
  // The cost changes while the item card is open.
  sql(QStringLiteral("UPDATE ItemsUnidadesInv SET CostoActual = 3 WHERE idItem = 'HARINA'"));
  f.lvMateriaPrimaItems()->setCurrentItem(f.lvMateriaPrimaItems()->topLevelItem(0));
  // Called directly in place of a real double click; it acts on the current line, which is why one
  // is selected first.
  f.AbrirMateriaPrima();
  ASSERT_EQ(fichas.pedidas.size(), 1);
  EXPECT_EQ(fichas.pedidas.first(), qMakePair(2, QStringLiteral("HARINA")));
  EXPECT_EQ(f.txtSumaCosto()->text(), UtilidadesFicha::FormatearMonto(Monto(6)));
  // Reading the lines again must also bring the selection back to the same raw material, or the
  // user would lose their place.
  ASSERT_NE(f.lvMateriaPrimaItems()->currentItem(), nullptr);
  EXPECT_EQ(f.lvMateriaPrimaItems()->currentItem()->text(frmItemsMateriaPrima::kCodigo), QStringLiteral("HARINA"));
}

VELMORA_EN_CADA_MOTOR(FichaMateriaPrimaPrueba);

}  // namespace
