// The touch sale window's start-up and layout (offscreen, each engine):
// who may open it, the button measures and issue variables it reads from
// the database, and the grid of item buttons it lays out.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "PruebaPos03.h"

class frmPos03Arranque : public PruebaPos03 {};

TEST_P(frmPos03Arranque, TheWindowOpensOnItsRightOrTheAlternativeOnASellingWorkstation) {
  struct Caso {
    const char* nombre;
    std::set<qint32> permisos;
    bool hv, def, ok;
  };
  const Caso casos[] = {
      {"the window's right", {20033}, true, true, true},
      {"the alternative right", {26120}, true, true, true},
      {"neither right", {440}, true, true, false},
      {"a workstation that does not sell", {20033}, false, true, false},
      {"DEF declines to go on", {20033}, true, false, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    entorno_->permisos = c.permisos;
    entorno_->hv = c.hv;
    entorno_->usuarioDEFConfirmado = c.def;
    frmPos03 f(entorno_, &db_);
    EXPECT_EQ(f.PermisoOK(), c.ok);
    EXPECT_EQ(f.TieneVenta(), c.ok);
    if (c.ok) {
      EXPECT_TRUE(f.Agregar());
    }
  }
}

TEST_P(frmPos03Arranque, MeasuresAndIssueVariablesComeFromTheDatabase) {
  ASSERT_TRUE(db_.Set_Variable(QStringLiteral("MBX"), 1, {}, 150));
  ASSERT_TRUE(db_.Set_Variable(QStringLiteral("MBY"), 1, {}, 90));
  ASSERT_TRUE(db_.Set_Variable(QStringLiteral("MBT"), 1, {}, 101));
  ASSERT_TRUE(db_.Set_Variable(QStringLiteral("MBC"), 1, {}, 3));
  ASSERT_TRUE(db_.Set_Variable(QStringLiteral("IDEX2"), 1, {}, 0));
  frmPos03& f = ventana();
  EXPECT_EQ(f.MedidasBotones().AnchoBoton, 2250);
  EXPECT_EQ(f.MedidasBotones().AltoBoton, 1500);
  EXPECT_EQ(f.MedidasBotones().FuenteBoton, 9);
  EXPECT_EQ(f.MedidasBotones().MaxColumnas, 3);
  // The layout honours the column limit and shows complete rows only.
  const auto& g = f.CuadriculaBotones();
  EXPECT_EQ(g.Columnas, 3);
  EXPECT_GE(g.Filas, 1);
  EXPECT_EQ(static_cast<int>(g.Botones.size()), g.Columnas * g.Filas);
  for (const QRect& r : g.Botones) {
    EXPECT_EQ(r.size(), QSize(150, 100));  // 2250 x 1500 twips, edge to edge
    EXPECT_LE(r.x() + r.width(), f.pbBotonesProductos_->width());
    EXPECT_LE(r.y() + r.height(), f.pbBotonesProductos_->height());
  }
}

TEST_P(frmPos03Arranque, AResizeReLaysTheButtonsOnlyWhenTheGridChanges) {
  frmPos03& f = ventana();
  const int antes = f.Disposiciones();
  const int columnas = f.CuadriculaBotones().Columnas;
  // A few pixels less than a button's width change nothing.
  f.resize(f.width() + 2, f.height() + 2);
  QApplication::processEvents();
  EXPECT_EQ(f.Disposiciones(), antes);
  f.resize(f.width() + 400, f.height());
  QApplication::processEvents();
  EXPECT_GT(f.Disposiciones(), antes);
  EXPECT_GT(f.CuadriculaBotones().Columnas, columnas);
  // Never smaller than its layout.
  f.resize(300, 200);
  QApplication::processEvents();
  EXPECT_GE(f.width() * 15, DisposicionPos03::kAnchoMinimo - 15);
  EXPECT_GE(f.height() * 15, DisposicionPos03::kAltoMinimo - 15);
}

TEST_P(frmPos03Arranque, TheCloseBoxKeepsTheSaleOutsideAccountMode) {
  frmPos03& f = ventana();
  f.BotonPresionado(boton("CAFE"));
  ASSERT_EQ(f.Venta().Renglones().Renglones(), 1);
  f.close();
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(f.Cargado());
  EXPECT_EQ(f.Venta().Renglones().Renglones(), 1);
}

// The window goes with a sale on screen. Its children go in the order they
// were made, the line list with its panel before the list's model; the
// model going says it is reset, and the widths that follow a reset were
// then set on the list already gone (a crash on closing the window, now
// and then). The list goes first here, as it does there.
TEST_P(frmPos03Arranque, TheWindowGoesAfterItsLineListWithoutReadingIt) {
  frmPos03& f = ventana();
  f.BotonPresionado(boton("CAFE"));
  ASSERT_EQ(f.Venta().Renglones().Renglones(), 1);
  delete f.rpVenta_;
  ventana_.reset();
  SUCCEED();
}

// The touch sale's document asks its posting to number it from the system
// series when it is realised (the posting leaves that to a fiscal printer
// where there is one), and so does the next sale after the window clears.
TEST_P(frmPos03Arranque, ARealisedSaleIsNumberedFromTheSystemSeries) {
  frmPos03& f = ventana();
  EXPECT_TRUE(f.Venta().NumerarDocumentoSistema);
  f.BotonPresionado(boton("CAFE"));
  f.Venta().Limpiar();
  EXPECT_TRUE(f.Venta().NumerarDocumentoSistema);
}

TEST_P(frmPos03Arranque, TouchButtonsNeverTakeTheFocus) {
  frmPos03& f = ventana();
  for (QPushButton* b : f.findChildren<QPushButton*>()) EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << b->objectName().toStdString();
}

// The action and payment buttons show their captions whole.
TEST_P(frmPos03Arranque, TheActionButtonsShowTheirCaptionsWhole) {
  frmPos03& f = ventana();
  for (QPushButton* b : {f.bDev_[0], f.bDev_[1], f.bVenta_[0], f.bVenta_[1]}) {
    SCOPED_TRACE(b->text().toStdString());
    EXPECT_LE(b->sizeHint().width(), b->width());
    EXPECT_LE(b->sizeHint().height(), b->height() + 4);
  }
}

VELMORA_EN_CADA_MOTOR(frmPos03Arranque);
