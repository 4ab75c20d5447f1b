// A window's handlers hear its children and the application while the
// window lives, and nothing once its own part is gone: not the end of the
// focused box's editing nor the focus moving as the base hides the window,
// nor a model that resets as the base deletes it. Qt's own widgets do the
// same: a number box ends its editing as it loses the focus, and a tree
// empties its model as it goes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>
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
    numero = new QSpinBox(this);
    arbol = new QTreeWidget(this);
    new QTreeWidgetItem(arbol, {QStringLiteral("renglón")});
    l->addWidget(caja);
    l->addWidget(otra);
    l->addWidget(numero);
    l->addWidget(arbol);
  }
  ~VentanaConOyente() override {
    oidos_.parteIda = true;
    if (desconectar_) DesconexionVentana::Desconectar(this);
  }
  QLineEdit* caja;
  QLineEdit* otra;
  QSpinBox* numero;
  QTreeWidget* arbol;

 private:
  OidosVentana& oidos_;
  bool desconectar_;
};

TEST(DesconexionVentana, LaVentanaNoOyeNadaUnaVezIdaSuParte) {
  enum Senal { EdicionTerminada, FocoCambiado, ModeloReiniciado, NumeroTerminado, ArbolVaciado };
  const struct Caso {
    const char* nombre;
    Senal senal;
  } casos[] = {
      {"la caja con el foco deja de editarse", EdicionTerminada},
      {"el foco se mueve en la aplicación", FocoCambiado},
      {"un modelo hijo se reinicia al irse", ModeloReiniciado},
      {"la caja numérica con el foco deja de editarse", NumeroTerminado},
      {"el modelo de un árbol se vacía al irse", ArbolVaciado},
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
        case NumeroTerminado:
          QObject::connect(v->numero, &QSpinBox::editingFinished, v, oir);
          break;
        case ArbolVaciado:
          QObject::connect(v->arbol->model(), &QAbstractItemModel::modelReset, v, oir);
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
      if (c.senal == NumeroTerminado) {
        v->numero->setFocus();
        v->otra->setFocus();
      }
      if (c.senal == ArbolVaciado) {
        v->arbol->clear();
        new QTreeWidgetItem(v->arbol, {QStringLiteral("otro")});
      }
      EXPECT_GT(oidos.vivos, 0);
      EXPECT_EQ(v->caja->text(), QStringLiteral("12"));
      v->caja->setText(QStringLiteral(" 34 "));
      // The window goes with the focus where its signal comes from.
      if (c.senal == NumeroTerminado) v->numero->setFocus();
      delete v;
      // Without the disconnection the handler ran on the half-gone window.
      EXPECT_EQ(oidos.tarde > 0, !desconectar);
    }
  }
}

}  // namespace
