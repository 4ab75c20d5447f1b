// The touch window with its button panel (offscreen, each engine): a finger
// on an item button adds its line, a folder opens its buttons, and the
// panel's edit mode follows the menu-board right, never in a preview.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "PruebaPos03.h"
#include "lineas/clsRenglonFactura.h"
#include "touch/ui/PanelBotonesTouch.h"
#include "variantes/ui/frmSeleccionarVariante.h"

class frmPos03Panel : public PruebaPos03 {
 protected:
  void SetUp() override {
    PruebaPos03::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The walk-in ambient's panel: an item and a folder holding another.
    boton(1, 0, "000001.", "CAFE", "Cafe");
    boton(2, 0, "000002.", nullptr, "Postres");
    boton(3, 2, "000002.000001.", "TORTA", "Torta", 3);
  }
  void boton(int id, int padre, const char* orden, const char* item, const char* nombre, int cant = 1) {
    sql(QStringLiteral("INSERT INTO Pos03Botones (idCategoria, idAmbiente, Padre, Nombre, Descripcion, Activo, idItem, "
                       "Cant, Orden, idRama) VALUES (%1, 'DEF', %2, '%3', '%3', 1, %4, %5, '%6', 1)")
            .arg(id)
            .arg(padre)
            .arg(QString::fromLatin1(nombre))
            .arg(item ? QStringLiteral("'%1'").arg(QLatin1String(item)) : QStringLiteral("NULL"))
            .arg(item ? QString::number(cant) : QStringLiteral("NULL"))
            .arg(QLatin1String(orden)));
  }
  static QToolButton* buscar(frmPos03& f, const char* texto) {
    for (int i = 0; i < f.panel_->Lugares(); ++i) {
      QToolButton* b = f.panel_->Boton(i);
      if (b && b->isVisible() && b->text().startsWith(QString::fromLatin1(texto))) return b;
    }
    return nullptr;
  }
  static void tecla(frmPos03& f, Qt::Key k) {
    QKeyEvent suelta(QEvent::KeyRelease, k, Qt::NoModifier);
    QApplication::sendEvent(&f, &suelta);
  }
};

TEST_P(frmPos03Panel, AFingerOnAButtonAddsItsLine) {
  frmPos03& f = ventana();
  ASSERT_NE(f.panel_, nullptr);
  QToolButton* cafe = buscar(f, "Cafe");
  ASSERT_NE(cafe, nullptr);
  QTest::mouseClick(cafe, Qt::LeftButton);
  ASSERT_EQ(f.Venta().Renglones().Renglones(), 1);
  EXPECT_EQ(f.Venta().Renglones().Linea(1).idItem, "CAFE");
  // The folder opens its buttons; its item comes with the button's quantity.
  QToolButton* postres = buscar(f, "Postres");
  ASSERT_NE(postres, nullptr);
  QTest::mouseClick(postres, Qt::LeftButton);
  QToolButton* torta = buscar(f, "Torta");
  ASSERT_NE(torta, nullptr);
  QTest::mouseClick(torta, Qt::LeftButton);
  ASSERT_EQ(f.Venta().Renglones().Renglones(), 2);
  EXPECT_EQ(f.Venta().Renglones().Linea(2).idItem, "TORTA");
  EXPECT_EQ(f.Venta().Renglones().Linea(2).Cant, Monto(3));
  // Once the sale is stored a press adds nothing.
  f.Agregar(false);
  QTest::mouseClick(torta, Qt::LeftButton);
  EXPECT_EQ(f.Venta().Renglones().Renglones(), 2);
  EXPECT_EQ(f.PitidosDados(), 1);
}

TEST_P(frmPos03Panel, TheEditModeFollowsTheMenuBoardRight) {
  struct Caso {
    const char* nombre;
    bool derecho, vistaPrevia, edicion;
  };
  const Caso casos[] = {{"without the right", false, false, false},
                        {"with the right", true, false, true},
                        {"with the right, in a preview", true, true, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    seguridad_->concedidos = c.derecho ? std::set<qint32>{frmPos03::kPermisoMenuboard} : std::set<qint32>{};
    frmPos03& f = ventana();
    if (c.vistaPrevia) f.EstablecerVistaPrevia(QStringLiteral("P1"));
    tecla(f, Qt::Key_F3);
    EXPECT_EQ(f.panel_->ModoEdicionBotones(), c.edicion);
    if (c.vistaPrevia) {
      EXPECT_TRUE(mensajes_.ultima().texto.endsWith(QStringLiteral("P1")));
    }
  }
}

// The variant choice opens for a button that has variants; its answer is
// given as a finger would, once the window shows.
TEST_P(frmPos03Panel, AButtonsVariantsAreChosenBeforeItsLineIsAdded) {
  sql("INSERT INTO VariantesVenta (idVariante, Titulo, Modo) VALUES ('LECHE', 'Leche', 0)");
  sql("INSERT INTO VariantesVenta_Detalles (idVariante, Orden, Descripcion) VALUES ('LECHE', 1, 'Con leche')");
  sql("INSERT INTO VariantesVenta_Detalles (idVariante, Orden, Descripcion) VALUES ('LECHE', 2, 'Sin leche')");
  sql("INSERT INTO Pos03Botones_Variantes (idCategoria, idVariante, idAmbiente) VALUES (1, 'LECHE', 'DEF')");
  frmPos03& f = ventana();
  QToolButton* cafe = buscar(f, "Cafe");
  ASSERT_NE(cafe, nullptr);
  struct Caso {
    bool acepta;
    int renglones;
  };
  for (const Caso c : {Caso{false, 0}, Caso{true, 1}}) {
    int vistas = 0;
    auto* vigia = new QTimer(&f);
    QObject::connect(vigia, &QTimer::timeout, &f, [&, vigia] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* v = qobject_cast<frmSeleccionarVariante*>(w);
        if (!v || !v->isVisible()) continue;
        ++vistas;
        vigia->stop();
        if (c.acepta) {
          v->B(1)->click();
          v->cmdOK()->click();
        } else {
          v->cmdCancelar()->click();
        }
        return;
      }
    });
    vigia->start(20);
    QTest::mouseClick(cafe, Qt::LeftButton);
    vigia->stop();
    EXPECT_EQ(vistas, 1);
    ASSERT_EQ(f.Venta().Renglones().Renglones(), c.renglones) << c.acepta;
  }
  const LineaVenta& l = f.Venta().Renglones().Linea(1);
  ASSERT_EQ(l.Variante.Cantidad, 1);
  EXPECT_EQ(l.Variante.Lista.value(0), "Con leche");
}

VELMORA_EN_CADA_MOTOR(frmPos03Panel);
