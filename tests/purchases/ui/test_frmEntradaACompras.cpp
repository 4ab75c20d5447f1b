// The bulk conversion window: its list of pending receipts with check
// boxes, the questions before applying, the refusal without the right to
// book to payables, and a closing message that counts what failed.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "../compras/PruebaEnlacesCompra.h"
#include "MensajesGuionados.h"
#include "ui/frmEntradaACompras.h"

namespace {

// Each test writes receipts through the fixture, opens the window over the same db_ and sesion_,
// ticks rows by code and clicks the real buttons. Results are read back from the message texts,
// the Compras row count and the codes still listed.
class VentanaConversion : public PruebaEnlacesCompra {
 protected:
  // The list is already filled when this returns, so receipts meant to show at once must be
  // created before the call.
  std::unique_ptr<frmEntradaACompras> ventana(PosteoCompra::Opciones o) {
    return std::make_unique<frmEntradaACompras>(db_, sesion_, nullptr, std::move(o));
  }
  // Finds the row by the code in column 0, not by position. An id that isn't listed ticks nothing
  // and raises no failure here.
  static void tildar(frmEntradaACompras& f, qint32 id) {
    for (int i = 0; i < f.lvEntradaPendiente()->topLevelItemCount(); ++i) {
      QTreeWidgetItem* it = f.lvEntradaPendiente()->topLevelItem(i);
      if (it->text(0) == QString::number(id)) it->setCheckState(0, Qt::Checked);
    }
  }
  // Keeps the order of the rows, so comparing the result checks order as well as content.
  static QStringList codigos(const frmEntradaACompras& f) {
    QStringList l;
    for (int i = 0; i < f.lvEntradaPendiente()->topLevelItemCount(); ++i)
      l << f.lvEntradaPendiente()->topLevelItem(i)->text(0);
    return l;
  }
  // Answers have to be queued with responder() before the click that brings up the question, as
  // the click is handled before mouseClick returns.
  MensajesGuionados mensajes_;
};

TEST_P(VentanaConversion, ListaLasPendientesConSusColumnas) {
  const qint32 a = documento({.documento = "F-1"});
  // Belongs to site S2 and must stay out of the list, which is expected to hold the first receipt
  // alone.
  documento({.sede = "S2"});
  auto f = ventana(posteo());
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Convertir entrada a compras"));
  EXPECT_TRUE(f->lblExplicacion()->text().startsWith(QStringLiteral("Esta ventana permite convertir")));
  QStringList columnas;
  for (int i = 0; i < f->lvEntradaPendiente()->columnCount(); ++i)
    columnas << f->lvEntradaPendiente()->headerItem()->text(i);
  EXPECT_EQ(columnas, (QStringList{QString::fromUtf8("Código"), "Fecha", "Proveedor", "Documento", "Control", "Monto"}));
  // An ASSERT, because the next line takes row 0 and the checks after it dereference that pointer.
  ASSERT_EQ(codigos(*f), QStringList{QString::number(a)});
  const QTreeWidgetItem* it = f->lvEntradaPendiente()->topLevelItem(0);
  EXPECT_EQ(it->checkState(0), Qt::Unchecked);
  EXPECT_EQ(it->text(2), QStringLiteral("PROVEEDOR UNO"));
  EXPECT_EQ(it->text(3), QStringLiteral("F-1"));
  EXPECT_EQ(it->text(4), QStringLiteral("CTL-1"));
  EXPECT_EQ(f->bAplicar()->text(), QStringLiteral("&Aplicar"));
  EXPECT_EQ(f->bRefrescar()->text(), QStringLiteral("&Refrescar"));
  // A receipt that arrives meanwhile shows after "Refrescar".
  const qint32 b = documento({.documento = "F-2"});
  QTest::mouseClick(f->bRefrescar(), Qt::LeftButton);
  EXPECT_EQ(codigos(*f), (QStringList{QString::number(a), QString::number(b)}));
}

TEST_P(VentanaConversion, AplicarConvierteLasTildadasTrasPreguntar) {
  const qint32 a = documento({.documento = "F-1"});
  const qint32 b = documento({.documento = "F-2"});
  auto f = ventana(posteo());
  // No: nothing.
  tildar(*f, a);
  mensajes_.responder(vb::No);
  QTest::mouseClick(f->bAplicar(), Qt::LeftButton);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("¿Seguro desea procesar las entradas tildadas?"));
  // In a Yes/No box the second button is No, so a hasty Enter does not start the conversion.
  EXPECT_TRUE(mensajes_.ultima().estilo & vb::DefaultButton2);
  EXPECT_EQ(cuantos(QStringLiteral("Compras")), 0);
  mensajes_.responder(vb::Yes);
  // The first receipt is not ticked again: its check mark has to survive the No for this click to
  // convert it.
  QTest::mouseClick(f->bAplicar(), Qt::LeftButton);
  EXPECT_TRUE(mensajes_.ultima().texto.startsWith(QStringLiteral("Proceso finalizado con éxito")));
  EXPECT_EQ(mensajes_.ultima().estilo & vb::Information, vb::Information);
  EXPECT_EQ(cuantos(QStringLiteral("Compras")), 1);
  EXPECT_EQ(codigos(*f), QStringList{QString::number(b)});
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Convertir entrada a compras"));
  // Nothing checked: the warning.
  mensajes_.responder(vb::Yes);
  // Only the second receipt is left in the list, and it was never ticked.
  QTest::mouseClick(f->bAplicar(), Qt::LeftButton);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Debe tildar al menos una entrada"));
}

TEST_P(VentanaConversion, SinElPermisoSeRechazaSinPreguntar) {
  const qint32 a = documento({.documento = "F-1"});
  // Leaves 613 as the sole permission, which is not enough to convert.
  permisos_ = {613};
  auto f = ventana(posteo());
  tildar(*f, a);
  QTest::mouseClick(f->bAplicar(), Qt::LeftButton);
  // Exactly one message means the refusal came without the confirmation question before it.
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, ConversionEntradasCompras::TextoSinPermiso());
  EXPECT_EQ(cuantos(QStringLiteral("Compras")), 0);
  EXPECT_EQ(pagosEnEfectivo_, 0);
}

TEST_P(VentanaConversion, UnFalloNoSeAnunciaComoExito) {
  const qint32 a = documento({.documento = "F-1"});
  const qint32 b = documento({.documento = "F-1"});  // the supplier's same document again
  auto f = ventana(posteo());
  tildar(*f, a);
  tildar(*f, b);
  mensajes_.responder(vb::Yes);
  // Both rows carry F-1: the first converts and the second is refused as a repeat, giving 1
  // converted and 1 not. The failure does not undo the first purchase.
  QTest::mouseClick(f->bAplicar(), Qt::LeftButton);
  const QString texto = mensajes_.ultima().texto;
  EXPECT_FALSE(texto.contains(QStringLiteral("con éxito"))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("Entradas convertidas: 1.")));
  EXPECT_TRUE(texto.contains(QStringLiteral("Entradas no convertidas: 1.")));
  EXPECT_TRUE(texto.contains(PosteoCompra::TextoDocumentoRepetido(QStringLiteral("F-1"))));
  // The refused receipt stays pending, while the converted one leaves the list.
  EXPECT_EQ(codigos(*f), QStringList{QString::number(b)});
}

}  // namespace

// TEST_P bodies don't run until their suite is instantiated with parameters.
VELMORA_EN_CADA_MOTOR(VentanaConversion);
