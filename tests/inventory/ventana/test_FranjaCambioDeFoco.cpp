// The goods strip on each engine, worked with the mouse as a shop does:
// a quantity, cost or discount typed and left for another field by a click
// stays typed when the user comes back to it, and the line added is the
// one on screen.
#include "PruebaVentanaMercancia.h"

#include <QApplication>

#include <vector>

#include "entorno/RegionalVelmora.h"

namespace {

using Modo = ModoFichaMercancia;

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

class FranjaCambioDeFoco : public PruebaVentanaMercancia {
 protected:
  void SetUp() override {
    PruebaVentanaMercancia::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    QLocale::setDefault(en);
    RegionalVelmora::establecer(en);
  }
  void TearDown() override {
    QLocale::setDefault(localeAnterior_);
    RegionalVelmora::restablecer();
    PruebaVentanaMercancia::TearDown();
  }
  const QLocale localeAnterior_;
};

enum class Campo { Cantidad, Costo, Descuento };

// A step: a click on the field, then (when given) the text typed in it.
struct Paso {
  Campo campo;
  const char* texto;
};

QLineEdit* caja(frmIngresoMercancia& f, Campo c) {
  switch (c) {
    case Campo::Cantidad:
      return f.txtCantidad();
    case Campo::Costo:
      return f.txtCU();
    case Campo::Descuento:
      return f.txtDescuento();
  }
  return nullptr;
}

TEST_P(FranjaCambioDeFoco, LoTecleadoQuedaAlVolverAlCampo) {
  struct Caso {
    const char* nombre;
    std::vector<Paso> pasos;
    const char* cantidad;
    const char* costo;
    const char* descuento;
  };
  const Caso casos[] = {
      {"de ida y vuelta por los tres",
       {{Campo::Cantidad, "4"}, {Campo::Costo, "3.5"}, {Campo::Cantidad, nullptr}, {Campo::Costo, nullptr},
        {Campo::Descuento, "1"}, {Campo::Costo, nullptr}, {Campo::Descuento, nullptr}},
       "4", "3.5", "1"},
      {"la cantidad tecleada otra vez",
       {{Campo::Cantidad, "4"}, {Campo::Costo, "2.25"}, {Campo::Descuento, "0.5"}, {Campo::Cantidad, "5"},
        {Campo::Costo, nullptr}},
       "5", "2.25", "0.5"},
      {"el descuento no tocado queda en cero",
       {{Campo::Cantidad, "2"}, {Campo::Costo, "8"}, {Campo::Descuento, nullptr}, {Campo::Cantidad, nullptr}},
       "2", "8", "0"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto f = abrir(Modo::Entrada);
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    proveedor(*f, QStringLiteral("DEF"));
    ASSERT_TRUE(f->Agregar());
    f->cmbItem()->setFocus();
    QTest::keyClicks(f->cmbItem(), QStringLiteral("A"));
    QTest::keyClick(f->cmbItem(), Qt::Key_Return);
    ASSERT_TRUE(f->txtCantidad()->hasFocus());
    for (const Paso& p : c.pasos) {
      QLineEdit* e = caja(*f, p.campo);
      ASSERT_TRUE(e->isEnabled() && !e->isReadOnly());
      if (!e->hasFocus()) QTest::mouseClick(e, Qt::LeftButton);
      ASSERT_TRUE(e->hasFocus());
      if (p.texto) {
        e->selectAll();
        QTest::keyClicks(e, QString::fromLatin1(p.texto));
      }
    }
    // What each field shows once the user has been back to it.
    EXPECT_EQ(Monto::leer(f->txtCantidad()->text()), Monto::leerInvariante(QString::fromLatin1(c.cantidad)));
    QTest::mouseClick(f->bAgregar(), Qt::LeftButton);
    ASSERT_EQ(f->RenglonesDocumento().Renglones(), 1);
    const LineaMovimientoInventario l = f->RenglonesDocumento().Linea(1);
    EXPECT_EQ(l.Cant, M(c.cantidad));
    EXPECT_EQ(l.CostoUnitario, M(c.costo));
    EXPECT_EQ(l.DescuentoUnitario, M(c.descuento));
    EXPECT_EQ(l.CostoTotal, M(c.cantidad) * M(c.costo));
    EXPECT_EQ(f->RenglonesDocumento().TotalImporte(), M(c.cantidad) * (M(c.costo) - M(c.descuento)));
    vigilados_->responder(vb::Yes);
    f->reject();
  }
}

VELMORA_EN_CADA_MOTOR(FranjaCambioDeFoco);

}  // namespace
