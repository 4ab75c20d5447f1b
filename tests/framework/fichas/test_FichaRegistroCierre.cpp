// A card deleted while on screen, its code box being edited: the handlers
// the card's own class connected hear the card while it lives, and nothing
// of what its bases do once that class is gone (hiding the card ends the
// box's editing and moves the focus; deleting the children resets a model
// that lets go of its source as it goes).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "FichaDePrueba.h"
#include "ModeloQueSueltaSuFuente.h"

namespace {

// How often the card's handlers ran, before and after its own class was
// gone; kept outside the card.
struct OidosFicha {
  bool parteIda = false;
  int vivos = 0;
  int tarde = 0;
};

// A card of its own class: it stays on screen once shown, and connects its
// handlers to its code box, to the application and to a model of its own.
class FichaConOyentes : public FichaDePrueba {
 public:
  explicit FichaConOyentes(OidosFicha& oidos) : oidos_(oidos) {
    modelo = new ModeloQueSueltaSuFuente(this);
    const auto oir = [this] { ++(oidos_.parteIda ? oidos_.tarde : oidos_.vivos); };
    connect(cmbCodigo()->lineEdit(), &QLineEdit::editingFinished, this, oir);
    connect(qApp, &QApplication::focusChanged, this, oir);
    connect(modelo, &QAbstractItemModel::modelReset, this, oir);
  }
  ~FichaConOyentes() override { oidos_.parteIda = true; }
  ModeloQueSueltaSuFuente* modelo;

 protected:
  void showEvent(QShowEvent* e) override { FichaRegistro::showEvent(e); }

 private:
  OidosFicha& oidos_;
};

TEST(FichaRegistroCierre, LosOyentesDeLaFichaCallanCuandoSuClaseSeVa) {
  OidosFicha oidos;
  auto* f = new FichaConOyentes(oidos);
  f->show();
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  f->cmbCodigo()->setFocus();
  QTest::keyClicks(f->cmbCodigo()->lineEdit(), QStringLiteral("A1"));
  f->bGuardar()->setFocus();
  f->cmbCodigo()->setFocus();
  f->modelo->setSourceModel(nullptr);
  const int vivos = oidos.vivos;
  EXPECT_GE(vivos, 3) << "the box, the focus and the model are heard while the card lives";
  delete f;
  EXPECT_EQ(oidos.tarde, 0);
  EXPECT_EQ(oidos.vivos, vivos);
}

}  // namespace
