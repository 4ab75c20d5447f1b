// The Subtotales menu's "Descuento a renglones" on each engine: the
// dialog of four chained percentages typed by keys, applied to every line
// of the document, the list and the totals following; a figure that is not
// a percentage from 0 to 100 is refused with a message and no line changes.
#include "PruebaVentanaMercancia.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include <functional>

#include "backoffice/ui/frmDescuentos.h"
#include "entorno/RegionalVelmora.h"
#include "formato/FormatoValores.h"
#include "ui/CamposFormulario.h"

namespace {

using Modo = ModoFichaMercancia;

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

class DescuentoARenglones : public PruebaVentanaMercancia {
 protected:
  void SetUp() override {
    PruebaVentanaMercancia::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    RegionalVelmora::establecer(QLocale(QLocale::English, QLocale::UnitedStates));
    CamposFormulario::establecerGlobo([this](QWidget*, const QString& t, const QString&, int) { globos_ << t; });
    CamposFormulario::establecerPitido([this] { ++pitidos_; });
  }
  void TearDown() override {
    CamposFormulario::establecerGlobo({});
    CamposFormulario::establecerPitido({});
    RegionalVelmora::restablecer();
    PruebaVentanaMercancia::TearDown();
  }

  // The menu's fourth entry, with the dialog worked by `teclas` once it is
  // on screen; whether a dialog of chained discounts showed.
  bool descontar(frmIngresoMercancia& f, std::function<void(frmDescuentos&)> teclas) {
    bool visto = false;
    // The timer dies with this call: a dialog that never showed leaves
    // nothing to fire in a later test.
    QObject guardia;
    QTimer::singleShot(0, &guardia, [&] {
      auto* d = qobject_cast<frmDescuentos*>(QApplication::activeModalWidget());
      if (!d) return;
      visto = true;
      teclas(*d);
      // Whatever the keys left open is closed with Escape.
      if (d->isVisible()) QTest::keyClick(d, Qt::Key_Escape);
    });
    f.SubTotalMenu(3);
    return visto;
  }
  // The text of a box replaced by keys.
  static void teclear(QLineEdit* caja, const QString& texto) {
    caja->setFocus();
    caja->selectAll();
    QTest::keyClick(caja, Qt::Key_Backspace);
    QTest::keyClicks(caja, texto);
  }

  QStringList globos_;
  int pitidos_ = 0;
};

TEST_P(DescuentoARenglones, CuatroPorcentajesEncadenadosEnCadaRenglon) {
  auto f = abrir(Modo::Entrada);
  proveedor(*f, QStringLiteral("p01"));
  ASSERT_TRUE(f->Agregar());
  renglon(*f, QStringLiteral("A"), QStringLiteral("2"), QStringLiteral("100"));
  renglon(*f, QStringLiteral("B"), QStringLiteral("1"), QStringLiteral("40"));
  clsRenglonESInventario& r = f->RenglonesDocumento();
  ASSERT_EQ(r.Renglones(), 2);
  ASSERT_EQ(f->mnuSubtotal()->actions().at(3)->text(), QStringLiteral("Descuento a renglones"));

  enum class Cierre { Aceptar, Escape };
  struct Caso {
    const char* nombre;
    std::array<const char*, 4> textos;  // typed; nullptr leaves the box as it is
    bool sustituir;
    Cierre cierre;
    const char* descuentoA;  // the unit discounts after the dialog
    const char* descuentoB;
    const char* aviso;  // part of the message shown, "" for none
  };
  const Caso casos[] = {
      {"10 y 10 en lugar de lo que habia", {"10", "10", nullptr, nullptr}, true, Cierre::Aceptar, "19", "7.6", ""},
      // On what the earlier ones left: 81 -> 72.9, 32.4 -> 29.16.
      {"10 mas sobre lo que queda", {"10", "0", nullptr, nullptr}, false, Cierre::Aceptar, "27.1", "10.84", ""},
      {"sobre cien", {"0", "0", "100.5", "0"}, true, Cierre::Aceptar, "27.1", "10.84", "menor o igual a 100"},
      {"negativo", {"-5", "0", "0", "0"}, true, Cierre::Aceptar, "27.1", "10.84", "mayor o igual a 0"},
      {"cancelado", {"50", "0", "0", "0"}, true, Cierre::Escape, "27.1", "10.84", ""},
      {"cuatro en cadena", {"50", "50", "50", "50"}, true, Cierre::Aceptar, "93.75", "37.5", ""},
      {"cien deja el costo en cero", {"100", "0", "0", "0"}, true, Cierre::Aceptar, "100", "40", ""},
      {"ceros quitan los descuentos", {"0", "0", "0", "0"}, true, Cierre::Aceptar, "0", "0", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    globos_.clear();
    vigilados_->limpiar();
    const bool visto = descontar(*f, [&](frmDescuentos& d) {
      EXPECT_EQ(d.windowTitle(), QStringLiteral("Descuentos por renglón"));
      for (size_t i = 0; i < 4; ++i)
        if (c.textos[i]) teclear(d.txtDesc_[i], QString::fromLatin1(c.textos[i]));
      if (d.chkSustituir_->isChecked() != c.sustituir) QTest::keyClick(d.chkSustituir_, Qt::Key_Space);
      if (c.cierre == Cierre::Aceptar) QTest::keyClick(d.bAceptar_, Qt::Key_Space);
    });
    ASSERT_TRUE(visto);
    EXPECT_EQ(r.Linea(1).DescuentoUnitario, M(c.descuentoA));
    EXPECT_EQ(r.Linea(2).DescuentoUnitario, M(c.descuentoB));
    // The line's amounts and the window's totals follow the discount.
    for (qint32 i = 1; i <= 2; ++i) {
      const LineaMovimientoInventario l = r.Linea(i);
      EXPECT_EQ(l.DescuentoTotal, l.DescuentoUnitario * l.Cant) << i;
      EXPECT_EQ(l.Impuesto, (l.CostoTotal - l.DescuentoTotal) * M("0.12")) << i;
    }
    const Monto subtotal = r.Linea(1).CostoTotal - r.Linea(1).DescuentoTotal + r.Linea(2).CostoTotal -
                           r.Linea(2).DescuentoTotal;
    EXPECT_EQ(r.TotalImporte(), subtotal);
    EXPECT_EQ(f->txtSubtotal()->text().trimmed(), FormatoValores::formatear(subtotal, r.FormatoMoneda).trimmed());
    EXPECT_EQ(f->txtTotalGeneral()->text().trimmed(),
              FormatoValores::formatear(subtotal + r.TotalImpuesto(), r.FormatoMoneda).trimmed());
    if (*c.aviso)
      EXPECT_TRUE(globos_.join(QLatin1Char('|')).contains(QString::fromUtf8(c.aviso)) ||
                  vigilados_->hubo(QString::fromUtf8(c.aviso)))
          << globos_.join(QLatin1Char('|')).toStdString();
  }
  EXPECT_FALSE(vigilados_->algunaEnTransaccion());
}

// Letters never become a percentage: typed ones are refused key by key,
// pasted ones are named when the dialog is accepted and keep it open, and
// no line changes.
// Without the right to discount a line, no line is discounted this way
// either: the dialog does not show and the lines stay as they were.
TEST_P(DescuentoARenglones, SinElDerechoDeDescuentoNoSeAbre) {
  negados_ << frmIngresoMercancia::kPermisoDescuentoEntrada;
  auto f = abrir(Modo::Entrada);
  proveedor(*f, QStringLiteral("p01"));
  ASSERT_TRUE(f->Agregar());
  renglon(*f, QStringLiteral("A"), QStringLiteral("2"), QStringLiteral("100"));
  // Without the discount field the warehouse is the strip's last stop.
  QTest::keyClick(f->cmbDeposito(), Qt::Key_Return);
  clsRenglonESInventario& r = f->RenglonesDocumento();
  ASSERT_EQ(r.Renglones(), 1);
  // The refusal is told at once, without a loop of its own: a dialog that
  // showed would be caught by the timer, which dies with the test.
  QObject guardia;
  bool visto = false;
  QTimer::singleShot(0, &guardia, [&visto] {
    if (auto* d = qobject_cast<frmDescuentos*>(QApplication::activeModalWidget())) {
      visto = true;
      d->close();
    }
  });
  f->SubTotalMenu(3);
  QCoreApplication::processEvents();
  EXPECT_FALSE(visto);
  EXPECT_TRUE(vigilados_->hubo(QStringLiteral("No tiene permiso para aplicar descuentos")));
  EXPECT_EQ(r.Linea(1).DescuentoUnitario, M("0"));
  EXPECT_EQ(r.TotalImporte(), M("200"));
}

TEST_P(DescuentoARenglones, LasLetrasNoSonUnPorcentaje) {
  auto f = abrir(Modo::Entrada);
  proveedor(*f, QStringLiteral("p01"));
  ASSERT_TRUE(f->Agregar());
  renglon(*f, QStringLiteral("A"), QStringLiteral("2"), QStringLiteral("100"));
  clsRenglonESInventario& r = f->RenglonesDocumento();
  ASSERT_EQ(r.Renglones(), 1);
  ASSERT_TRUE(descontar(*f, [&](frmDescuentos& d) {
    teclear(d.txtDesc_[0], QStringLiteral("10"));
    QTest::keyClick(d.bAceptar_, Qt::Key_Space);
  }));
  ASSERT_EQ(r.Linea(1).DescuentoUnitario, M("10"));

  pitidos_ = 0;
  ASSERT_TRUE(descontar(*f, [&](frmDescuentos& d) {
    teclear(d.txtDesc_[0], QStringLiteral("diez"));
    EXPECT_GT(pitidos_, 0) << d.txtDesc_[0]->text().toStdString();
    QTest::keyClick(d.bAceptar_, Qt::Key_Space);
  }));
  EXPECT_EQ(r.Linea(1).DescuentoUnitario, M("10"));

  vigilados_->limpiar();
  globos_.clear();
  QApplication::clipboard()->setText(QStringLiteral("diez"));
  ASSERT_TRUE(descontar(*f, [&](frmDescuentos& d) {
    d.txtDesc_[1]->setFocus();
    d.txtDesc_[1]->selectAll();
    QTest::keyClick(d.txtDesc_[1], Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(d.chkSustituir_, Qt::Key_Space);
    QTest::keyClick(d.bAceptar_, Qt::Key_Space);
  }));
  EXPECT_EQ(r.Linea(1).DescuentoUnitario, M("10"));
  EXPECT_EQ(r.Linea(1).DescuentoTotal, M("20"));
  EXPECT_EQ(r.TotalImporte(), M("180"));
  EXPECT_TRUE(globos_.join(QLatin1Char('|')).contains(QStringLiteral("Debe introducir un monto válido")))
      << globos_.join(QLatin1Char('|')).toStdString();
}

VELMORA_EN_CADA_MOTOR(DescuentoARenglones);

}  // namespace
