// A window's handlers hear its children and the application while the
// window lives, and nothing once its own part is gone: not the end of the
// focused box's editing nor the focus moving as the base hides the window,
// nor a model that resets as the base deletes it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

#include "ModeloQueSueltaSuFuente.h"
#include "ui/DesconexionVentana.h"

namespace {

// Where the window's handler is heard, and whether the window's own part
// was already gone then; kept outside the window, which it outlives.
struct OidosVentana {
  bool parteIda = false;
  int vivos = 0;
  int tarde = 0;
  void oir() { ++(parteIda ? tarde : vivos); }
};

class VentanaConOyente : public QDialog {
 public:
  VentanaConOyente(OidosVentana& oidos, bool desconectar) : oidos_(oidos), desconectar_(desconectar) {
    auto* l = new QVBoxLayout(this);
    caja = new QLineEdit(this);
    otra = new QLineEdit(this);
    l->addWidget(caja);
    l->addWidget(otra);
  }
  ~VentanaConOyente() override {
    oidos_.parteIda = true;
    if (desconectar_) DesconexionVentana::Desconectar(this);
  }
  QLineEdit* caja;
  QLineEdit* otra;

 private:
  OidosVentana& oidos_;
  bool desconectar_;
};

TEST(DesconexionVentana, LaVentanaNoOyeNadaUnaVezIdaSuParte) {
  enum Senal { EdicionTerminada, FocoCambiado, ModeloReiniciado };
  const struct Caso {
    const char* nombre;
    Senal senal;
  } casos[] = {
      {"la caja con el foco deja de editarse", EdicionTerminada},
      {"el foco se mueve en la aplicación", FocoCambiado},
      {"un modelo hijo se reinicia al irse", ModeloReiniciado},
  };
  for (const Caso& c : casos) {
    for (const bool desconectar : {false, true}) {
      SCOPED_TRACE(std::string(c.nombre) + (desconectar ? ", desconectada" : ", sin desconectar"));
      OidosVentana oidos;
      auto* v = new VentanaConOyente(oidos, desconectar);
      const auto oir = [&oidos] { oidos.oir(); };
      ModeloQueSueltaSuFuente* modelo = nullptr;
      switch (c.senal) {
        case EdicionTerminada:
          QObject::connect(v->caja, &QLineEdit::editingFinished, v, oir);
          break;
        case FocoCambiado:
          QObject::connect(qApp, &QApplication::focusChanged, v, oir);
          break;
        case ModeloReiniciado:
          modelo = new ModeloQueSueltaSuFuente(v);
          QObject::connect(modelo, &QAbstractItemModel::modelReset, v, oir);
          break;
      }
      // A box that trims its own text goes with the box, not the window.
      QObject::connect(v->caja, &QLineEdit::editingFinished, v->caja,
                       [caja = v->caja] { caja->setText(caja->text().trimmed()); });
      v->show();
      v->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(v));
      v->caja->setFocus();
      QTest::keyClicks(v->caja, QStringLiteral(" 12 "));
      // While the window lives, it hears its signal.
      v->otra->setFocus();
      v->caja->setFocus();
      if (modelo) modelo->setSourceModel(nullptr);
      EXPECT_GT(oidos.vivos, 0);
      EXPECT_EQ(v->caja->text(), QStringLiteral("12"));
      v->caja->setText(QStringLiteral(" 34 "));
      delete v;
      // Without the disconnection the handler ran on the half-gone window.
      EXPECT_EQ(oidos.tarde > 0, !desconectar);
    }
  }
}

}  // namespace
