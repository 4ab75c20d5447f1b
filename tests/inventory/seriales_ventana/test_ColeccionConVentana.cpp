// The line serial collection with the real entry window, as a document's
// lines use it: what the user does in the window reaches the collection's
// entries only when OK accepted it; Cancel and the title bar's close leave
// them as they were, and a document with a line short of serials is not
// let through.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QTest>

#include "../seriales_modelo/PruebaModeloSeriales.h"
#include "AyudaModal.h"
#include "seriales/clsRenglonSeriales.h"
#include "seriales/ui/frmSerialesRenglones.h"

namespace {

class ColeccionConVentana : public PruebaModeloSeriales {
 protected:
  std::unique_ptr<clsRenglonSeriales> coleccion(qint32 origen) {
    // The program's own database: the window opens for editing.
    db_.EsPrimaria(true);
    auto c = std::make_unique<clsRenglonSeriales>(std::make_unique<frmSerialesRenglones>(e_));
    c->ClaseDB(&db_);
    c->OrigenFormulario(origen);
    return c;
  }
  // The user, in the shown window.
  static std::unique_ptr<BuscadorModal> usuario(std::function<void(frmSerialesRenglones*)> accion) {
    return alAbrir<frmSerialesRenglones>([accion](frmSerialesRenglones* d) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
      accion(d);
    });
  }
  static void teclear(frmSerialesRenglones* d, const QString& serial) {
    QLineEdit* e = d->cmbNuevoSerial()->lineEdit();
    QTest::keyClicks(e, serial);
    QTest::keyClick(e, Qt::Key_Return);
  }
  static QStringList columnaSeriales(frmSerialesRenglones* d) {
    QStringList t;
    for (int i = 0; i < d->lvSerialesRenglones()->topLevelItemCount(); ++i)
      t << d->lvSerialesRenglones()->topLevelItem(i)->text(0);
    return t;
  }
};

TEST_P(ColeccionConVentana, SoloElAceptarLlegaALaColeccion) {
  auto c = coleccion(DocumentoSerial::kEntrada);
  c->AgregarRenglon(QStringLiteral("A"), 1, QStringLiteral("ITEM A"), 2, QStringLiteral("DEF"), QString(), false);
  // A serial typed, then the title bar's close: nothing reaches the entry.
  {
    auto u = usuario([](frmSerialesRenglones* d) {
      teclear(d, QStringLiteral("T-1"));
      d->close();
    });
    EXPECT_FALSE(c->MostrarFormSeriales(false));
  }
  EXPECT_EQ(c->Renglon(1).CantidadSeriales(), 0);
  // Esc alike.
  {
    auto u = usuario([](frmSerialesRenglones* d) {
      teclear(d, QStringLiteral("T-1"));
      QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_FALSE(c->MostrarFormSeriales(false));
  }
  EXPECT_EQ(c->Renglon(1).CantidadSeriales(), 0);
  // Both serials and OK (the last one accepts by itself).
  {
    auto u = usuario([](frmSerialesRenglones* d) {
      teclear(d, QStringLiteral("T-1"));
      teclear(d, QStringLiteral("T-2"));
    });
    EXPECT_TRUE(c->MostrarFormSeriales(false));
  }
  ASSERT_EQ(c->Renglon(1).CantidadSeriales(), 2);
  EXPECT_EQ(c->Renglon(1).Slot(2).Serial, QStringLiteral("T-2"));
  EXPECT_TRUE(c->Renglon(1).Completo);
  // Shown again with a serial taken off, then closed: the two stay.
  {
    auto u = usuario([](frmSerialesRenglones* d) {
      QTest::mouseClick(d->bEliminarSerial(), Qt::LeftButton);
      d->close();
    });
    EXPECT_FALSE(c->MostrarFormSeriales(false));
  }
  EXPECT_EQ(c->Renglon(1).CantidadSeriales(), 2);
}

TEST_P(ColeccionConVentana, UnaLineaIncompletaNoPasa) {
  auto c = coleccion(DocumentoSerial::kEntrada);
  c->AgregarRenglon(QStringLiteral("A"), 1, QStringLiteral("ITEM A"), 2, QStringLiteral("DEF"), QString(), false);
  // Without correcting, no window: refused.
  EXPECT_FALSE(c->LoopSerialesValidados(true));
  // The window comes back while the line is short; the user closes it.
  int vistas = 0;
  {
    auto u = usuario([&](frmSerialesRenglones* d) {
      ++vistas;
      teclear(d, QStringLiteral("I-1"));
      d->close();
    });
    EXPECT_FALSE(c->LoopSerialesValidados(false));
  }
  EXPECT_EQ(vistas, 1);
  EXPECT_EQ(c->Renglon(1).CantidadSeriales(), 0);
}

// The keys a person presses go to whatever has the focus, as at the till:
// the focus must be in the entry box when the window opens.
void pulsar(const QString& texto) {
  QWidget* foco = QApplication::focusWidget();
  ASSERT_NE(foco, nullptr);
  QTest::keyClicks(foco, texto);
}
void enter() {
  QWidget* foco = QApplication::focusWidget();
  ASSERT_NE(foco, nullptr);
  QTest::keyClick(foco, Qt::Key_Return);
}
QStringList lista(QComboBox* caja) {
  QStringList t;
  for (int i = 0; i < caja->count(); ++i) t << caja->itemText(i);
  return t;
}
QString contadores(frmSerialesRenglones* d) {
  return d->txtDatosSeriales1(0)->text() + QLatin1Char('|') + d->txtDatosSeriales1(1)->text() + QLatin1Char('|') +
         d->txtDatosSeriales1(2)->text();
}

// A sale of two units of a serialised item with three in stock, its window
// opened by the sale's lines and worked from the keyboard: the line is the
// current one at once with its stock listed in the entry box, Buscar lists
// it without a click on the line, Enter takes the serial as typed (never
// one in stock that merely begins the same way) and the window stays open
// until the line is full.
TEST_P(ColeccionConVentana, VentaDesdeElTeclado) {
  for (const char* s : {"S-10", "S-2", "S-20"}) entrada(QString::fromLatin1(s));
  auto c = coleccion(DocumentoSerial::kVenta);
  c->AgregarRenglon(QStringLiteral("A"), 1, QStringLiteral("ITEM A"), 2, QStringLiteral("DEF"), QString(), false);
  const QStringList enExistencia{QStringLiteral("S-10"), QStringLiteral("S-2"), QStringLiteral("S-20")};
  bool abiertaTrasElPrimero = false;
  {
    auto u = usuario([&](frmSerialesRenglones* d) {
      EXPECT_EQ(d->renglonActual(), 1);
      EXPECT_TRUE(d->lblTituloItem()->text().endsWith(QStringLiteral("ITEM A")));
      EXPECT_EQ(contadores(d), QStringLiteral("2|0 de 0|2"));
      QWidget* foco = QApplication::focusWidget();
      EXPECT_TRUE(foco == d->cmbNuevoSerial() || foco == d->cmbNuevoSerial()->lineEdit());
      EXPECT_EQ(lista(d->cmbNuevoSerial()), enExistencia);
      QTest::mouseClick(d->bInfo(), Qt::LeftButton);
      EXPECT_EQ(lista(d->cmbNuevoSerial()), enExistencia);
      EXPECT_TRUE(d->cmbNuevoSerial()->view()->isVisible());
      d->cmbNuevoSerial()->hidePopup();
      // Enter in the empty box presses no button.
      enter();
      EXPECT_TRUE(d->isVisible());
      pulsar(QStringLiteral("s-2"));
      enter();
      abiertaTrasElPrimero = d->isVisible();
      EXPECT_EQ(columnaSeriales(d), QStringList{QStringLiteral("S-2")});
      EXPECT_EQ(contadores(d), QStringLiteral("2|1 de 1|1"));
      EXPECT_TRUE(d->cmbNuevoSerial()->currentText().isEmpty());
      EXPECT_EQ(lista(d->cmbNuevoSerial()), (QStringList{QStringLiteral("S-10"), QStringLiteral("S-20")}));
      // S-1 is in no stock: refused, not completed into S-10.
      QTest::mouseClick(d->bInfo(), Qt::LeftButton);
      d->cmbNuevoSerial()->hidePopup();
      pulsar(QStringLiteral("S-1"));
      enter();
      EXPECT_EQ(avisos_->cuantas(ModeloSerialesRenglones::kSerialNoValido), 1);
      EXPECT_EQ(columnaSeriales(d), QStringList{QStringLiteral("S-2")});
      pulsar(QStringLiteral("S-20"));
      enter();
    });
    EXPECT_TRUE(c->MostrarFormSeriales(false));
  }
  EXPECT_TRUE(abiertaTrasElPrimero);
  ASSERT_EQ(c->Renglon(1).CantidadSeriales(), 2);
  EXPECT_EQ(c->Renglon(1).Slot(1).Serial, QStringLiteral("S-2"));
  EXPECT_EQ(c->Renglon(1).Slot(2).Serial, QStringLiteral("S-20"));
  EXPECT_TRUE(c->Renglon(1).Completo);
}

// Half a serial typed, then Buscar to look: what was typed stays in the
// box and the rest of it completes the serial; the list follows what the
// line takes and gives back.
TEST_P(ColeccionConVentana, BuscarConservaLoTecleado) {
  for (const char* s : {"R-1", "R-2"}) entrada(QString::fromLatin1(s));
  auto c = coleccion(DocumentoSerial::kVenta);
  c->AgregarRenglon(QStringLiteral("A"), 1, QStringLiteral("ITEM A"), 2, QStringLiteral("DEF"), QString(), false);
  {
    auto u = usuario([&](frmSerialesRenglones* d) {
      pulsar(QStringLiteral("R-"));
      QTest::mouseClick(d->bInfo(), Qt::LeftButton);
      d->cmbNuevoSerial()->hidePopup();
      EXPECT_EQ(d->cmbNuevoSerial()->currentText(), QStringLiteral("R-"));
      d->cmbNuevoSerial()->lineEdit()->end(false);
      pulsar(QStringLiteral("2"));
      enter();
      EXPECT_EQ(columnaSeriales(d), QStringList{QStringLiteral("R-2")});
      EXPECT_TRUE(d->isVisible());
      EXPECT_EQ(lista(d->cmbNuevoSerial()), QStringList{QStringLiteral("R-1")});
      // Taken off the line, R-2 is offered again.
      QTest::mouseClick(d->bEliminarSerial(), Qt::LeftButton);
      EXPECT_TRUE(columnaSeriales(d).isEmpty());
      EXPECT_EQ(lista(d->cmbNuevoSerial()), (QStringList{QStringLiteral("R-1"), QStringLiteral("R-2")}));
      d->reject();
    });
    EXPECT_FALSE(c->MostrarFormSeriales(false));
  }
}

VELMORA_EN_CADA_MOTOR(ColeccionConVentana);

}  // namespace
