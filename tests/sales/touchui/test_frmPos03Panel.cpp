// The touch window with its button panel (offscreen, each engine): a finger
// on an item button adds its line, a folder opens its buttons, and the
// panel's edit mode follows the menu-board right, never in a preview.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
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

TEST_P(frmPos03Panel, AQuantityPressedBeforeTheItemGoesToTheNextLineHoweverItComes) {
  // A waiter presses "x2" (or "x?" and a number) with no line selected and
  // then names the dish: by its button, typing its code, or in the search.
  // The quantity waits on its button, survives a cancelled variant choice,
  // multiplies the next line's quantity and is then used up.
  enum Via { Boton, Codigo, Busqueda };
  struct Caso {
    const char* nombre;
    Via via;
    int cantidadBoton;  // index of the quantity button pressed
    qint32 tecleado;    // the number typed for "x?"
    const char* rotulo; // what the pressed button reads while it waits
    qint64 cant;        // the new line's quantity
  };
  const Caso casos[] = {
      {"x2, then the dish's button (of 3)", Boton, 2, 0, "x2", 6},
      {"x2, then its code and Enter", Codigo, 2, 0, "x2", 2},
      {"x2, then the search", Busqueda, 2, 0, "x2", 2},
      {"x? with 5, then its code and Enter", Codigo, 0, 5, "x5", 5},
  };
  entorno_->permisos.insert(frmPos03::kPermisoMostrarCodigo);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    frmPos03& f = ventana();
    f.PedirNumeroEntero = [&c](const QString&, qint32& n) {
      n = c.tecleado;
      return true;
    };
    f.BuscarItem = [] { return QStringLiteral("TORTA"); };
    QToolButton* cafe = buscar(f, "Cafe");
    ASSERT_NE(cafe, nullptr);
    QTest::mouseClick(cafe, Qt::LeftButton);
    ASSERT_EQ(f.Venta().Renglones().Renglones(), 1);
    ASSERT_TRUE(f.rpVenta_->selectionModel()->selectedRows().isEmpty());
    const size_t avisos = mensajes_.preguntas().size();

    QPushButton* cantidad = f.bCant_[static_cast<size_t>(c.cantidadBoton)];
    ASSERT_TRUE(cantidad->isVisible());
    QTest::mouseClick(cantidad, Qt::LeftButton);
    EXPECT_EQ(mensajes_.preguntas().size(), avisos) << "no line to select is asked for";
    EXPECT_TRUE(cantidad->isChecked());
    EXPECT_EQ(cantidad->text(), QString::fromLatin1(c.rotulo));
    EXPECT_EQ(f.Venta().Renglones().Linea(1).Cant, Monto(1)) << "the line before keeps its quantity";

    // A variant choice cancelled adds nothing and the quantity still waits.
    f.ElegirVariantes = [](const SolicitudBoton&, LineaVenta&) { return false; };
    QTest::mouseClick(cafe, Qt::LeftButton);
    ASSERT_EQ(f.Venta().Renglones().Renglones(), 1);
    EXPECT_TRUE(cantidad->isChecked());
    f.ElegirVariantes = [](const SolicitudBoton&, LineaVenta&) { return true; };

    switch (c.via) {
      case Boton: {
        QTest::mouseClick(buscar(f, "Postres"), Qt::LeftButton);
        QToolButton* torta = buscar(f, "Torta");
        ASSERT_NE(torta, nullptr);
        QTest::mouseClick(torta, Qt::LeftButton);
        break;
      }
      case Codigo:
        ASSERT_TRUE(f.cmbItem_->isVisible());
        // The finger leaves the quantity button for the code box.
        QTest::mouseClick(f.cmbItem_, Qt::LeftButton);
        QTest::keyClicks(f.cmbItem_, QStringLiteral("TORTA"));
        QTest::keyClick(f.cmbItem_, Qt::Key_Return);
        break;
      case Busqueda:
        ASSERT_TRUE(f.bBuscar_->isVisible());
        QTest::mouseClick(f.bBuscar_, Qt::LeftButton);
        break;
    }
    ASSERT_EQ(f.Venta().Renglones().Renglones(), 2);
    EXPECT_EQ(f.Venta().Renglones().Linea(2).idItem, "TORTA");
    EXPECT_EQ(f.Venta().Renglones().Linea(2).Cant, Monto(c.cant));
    EXPECT_EQ(f.Venta().Renglones().Linea(1).Cant, Monto(1));
    // Used up: shown no more, and the next line comes as it is.
    EXPECT_FALSE(cantidad->isChecked());
    EXPECT_EQ(f.bCant_[0]->text(), QStringLiteral("x?"));
    EXPECT_EQ(f.CantidadPendiente(), 0);
    // (A line of an item already there may be grouped into it.)
    const auto cafes = [&f] {
      Monto t;
      for (qint32 i = 1; i <= f.Venta().Renglones().Renglones(); ++i)
        if (f.Venta().Renglones().Linea(i).idItem == QLatin1String("CAFE")) t = t + f.Venta().Renglones().Linea(i).Cant;
      return t;
    };
    const Monto antes = cafes();
    f.BotonPresionado(PruebaPos03::boton("CAFE"));
    EXPECT_EQ(cafes(), antes + Monto(1));
  }
}

TEST_P(frmPos03Panel, AWaitingQuantityIsDroppedByX1AndByTheNextSale) {
  entorno_->permisos.insert(frmPos03::kPermisoMostrarCodigo);
  frmPos03& f = ventana();
  QToolButton* cafe = buscar(f, "Cafe");
  ASSERT_NE(cafe, nullptr);
  QTest::mouseClick(f.bCant_[3], Qt::LeftButton);
  EXPECT_EQ(f.CantidadPendiente(), 3);
  QTest::mouseClick(f.bCant_[1], Qt::LeftButton);
  EXPECT_EQ(f.CantidadPendiente(), 0);
  EXPECT_FALSE(f.bCant_[3]->isChecked());
  EXPECT_FALSE(f.bCant_[1]->isChecked());
  QTest::mouseClick(cafe, Qt::LeftButton);
  ASSERT_EQ(f.Venta().Renglones().Renglones(), 1);
  EXPECT_EQ(f.Venta().Renglones().Linea(1).Cant, Monto(1));
  // With the line selected the button changes that line and nothing waits.
  seleccionar(f, 0);
  QTest::mouseClick(f.bCant_[4], Qt::LeftButton);
  EXPECT_EQ(f.Venta().Renglones().Linea(1).Cant, Monto(4));
  EXPECT_EQ(f.CantidadPendiente(), 0);
  EXPECT_FALSE(f.bCant_[4]->isChecked());
  // What waits when the sale ends does not reach the next one.
  f.rpVenta_->clearSelection();
  QTest::mouseClick(f.bCant_[2], Qt::LeftButton);
  EXPECT_EQ(f.CantidadPendiente(), 2);
  f.AccionDespuesDeValidarNuevaVenta(true);
  ASSERT_EQ(f.Venta().Renglones().Renglones(), 0);
  EXPECT_EQ(f.CantidadPendiente(), 0);
  QTest::mouseClick(cafe, Qt::LeftButton);
  ASSERT_EQ(f.Venta().Renglones().Renglones(), 1);
  EXPECT_EQ(f.Venta().Renglones().Linea(1).Cant, Monto(1));
  // A press that only beeps (the sale stored) or an "x?" cancelled leaves
  // no button checked.
  f.rpVenta_->clearSelection();
  f.PedirNumeroEntero = [](const QString&, qint32&) { return false; };
  QTest::mouseClick(f.bCant_[0], Qt::LeftButton);
  EXPECT_FALSE(f.bCant_[0]->isChecked());
  f.Agregar(false);
  f.bCant_[2]->show();
  QTest::mouseClick(f.bCant_[2], Qt::LeftButton);
  EXPECT_EQ(f.PitidosDados(), 1);
  EXPECT_FALSE(f.bCant_[2]->isChecked());
  EXPECT_EQ(f.CantidadPendiente(), 0);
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
