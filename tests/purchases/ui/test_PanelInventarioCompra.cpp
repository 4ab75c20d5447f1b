// The goods-documents panel of the purchase window: its list and buttons
// for a receipt-taking purchase and a credit note, the attach path with its
// questions (a cancelled refinement searches nothing), removal with its
// confirmation, opening documents on their cards and starting a purchase
// from a free receipt.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include "../compras/PruebaEnlacesCompra.h"
#include "MensajesGuionados.h"
#include "ui/PanelInventarioCompra.h"

namespace {

// Tests the panel that links stock documents to a purchase, with each dialog and card it would
// open replaced by a callback. The callbacks log what they were asked and answer from members that
// the test sets beforehand. A test creates documents and purchases with the base fixture's
// helpers, shows one purchase with Cargar, then clicks a button or calls its handler. It then
// checks the logs, the list, the stored links and the signals.
class Panel : public PruebaEnlacesCompra {
 protected:
  void SetUp() override {
    PruebaEnlacesCompra::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    panel_ = std::make_unique<PanelInventarioCompra>(db_, sesion_);
    // Logged as title, options and preselected option. The answer counts options from 1, and 0
    // stands for no choice.
    panel_->EstablecerPromptOpciones([this](const QString& t, const QStringList& o, qint32 pre) {
      preguntas_ << t + QStringLiteral("|") + o.join(QLatin1Char('/')) + QStringLiteral("|") + QString::number(pre);
      return eleccion_;
    });
    panel_->EstablecerPedirNumero([this](const QString& t, qint32& n) {
      // The incoming number is the preset, so it is logged before the next line overwrites it.
      preguntas_ << t + QStringLiteral("|") + QString::number(n);
      n = numero_;
      // False plays the user cancelling the number dialog.
      return aceptarNumero_;
    });
    panel_->EstablecerElegirDocumento([this](const QString& t, const QList<EnlacesCompraInventario::Documento>& d) {
      titulos_ << t;
      // Only the latest list offered is kept, while titulos_ grows with each call until a test
      // clears it.
      ofrecidos_.clear();
      for (const auto& x : d) ofrecidos_ << x.id;
      return elegido_;
    });
    // An empty code means that no supplier was chosen.
    panel_->EstablecerElegirProveedor([this] { return proveedor_; });
    panel_->EstablecerAbrirFicha([this](qint32 ficha, qint32 id, bool nota, qint32 compra) {
      // Logged as card, document, credit note flag and purchase, so 19:5:0:0 is card 19 on
      // document 5, not a note, with no purchase passed.
      abiertas_ << QStringLiteral("%1:%2:%3:%4").arg(ficha).arg(id).arg(nota ? 1 : 0).arg(compra);
      return true;
    });
  }
  void TearDown() override {
    // The panel was built on db_ and sesion_, so it goes before the base class takes them down.
    panel_.reset();
    PruebaEnlacesCompra::TearDown();
  }
  // Gives code, document and order for each row. The date and amount columns are left out.
  QStringList filas() {
    QStringList l;
    for (int i = 0; i < panel_->lvCompras()->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* it = panel_->lvCompras()->topLevelItem(i);
      l << it->text(0) + QLatin1Char('|') + it->text(3) + QLatin1Char('|') + it->text(4);
    }
    return l;
  }
  // Makes the row both current and selected, which Qt treats as separate states. The row must
  // exist, because topLevelItem returns null past the end.
  void seleccionar(int fila) {
    QTreeWidgetItem* it = panel_->lvCompras()->topLevelItem(fila);
    panel_->lvCompras()->setCurrentItem(it);
    it->setSelected(true);
  }

  std::unique_ptr<PanelInventarioCompra> panel_;
  MensajesGuionados mensajes_;
  QStringList preguntas_, titulos_, abiertas_;
  QList<qint32> ofrecidos_;
  qint32 eleccion_ = 0, numero_ = 0, elegido_ = 0;
  bool aceptarNumero_ = true;
  QString proveedor_;
};

TEST_P(Panel, MuestraElMarcoSusColumnasYBotones) {
  EXPECT_EQ(panel_->frInventario()->objectName(), QStringLiteral("frInventario"));
  EXPECT_EQ(panel_->frInventario()->title(), QStringLiteral("Entradas o Salidas de Inventario anexas a este Movimiento"));
  QStringList columnas;
  for (int i = 0; i < panel_->lvCompras()->columnCount(); ++i) columnas << panel_->lvCompras()->headerItem()->text(i);
  EXPECT_EQ(columnas, (QStringList{"Código", "Fecha", "Monto", "Documento", "Pedido"}));
  EXPECT_EQ(panel_->bAgregarNuevaEntrada()->text(), QStringLiteral("&Agregar Nueva"));
  EXPECT_EQ(panel_->bAgregarCompraExistente()->text(), QStringLiteral("Ane&xar Existente"));
  EXPECT_EQ(panel_->bQuitarCompraExistente()->text(), QStringLiteral("&Quitar "));
  EXPECT_EQ(panel_->bCargarDesdeEntrada()->text(), QStringLiteral("Crear desde Entrada o Salida de Inventario"));
  // A purchase not saved yet: nothing to link.
  EXPECT_FALSE(panel_->bAgregarCompraExistente()->isEnabled());
  // Starting a purchase from a receipt needs no saved purchase, so this button is enabled from the
  // start.
  EXPECT_TRUE(panel_->bCargarDesdeEntrada()->isEnabled());
}

TEST_P(Panel, UnaFacturaListaEntradasYUnaNotaDeCreditoSalidas) {
  const qint32 r = documento({.documento = "F-1", .pedido = "88"});
  // The second argument makes this an outgoing document, the kind a credit note lists.
  const qint32 s = documento({.documento = "D-1"}, true);
  const qint32 factura = compra(), nota = compra("P01", "C1", "S1", -50);
  // The last argument is the kind of link: 0 for the invoice's receipt, 1 for the note's outgoing
  // document.
  enlace(factura, r, 0);
  enlace(nota, s, 1);
  panel_->Cargar(factura, false, true);
  EXPECT_EQ(filas(), QStringList{QStringLiteral("%1|F-1|88").arg(r)});
  EXPECT_TRUE(panel_->bQuitarCompraExistente()->isEnabled());
  panel_->lvCompras_DblClick(panel_->lvCompras()->topLevelItem(0));
  panel_->Cargar(nota, true, true);
  // No order number was given, so the text ends in an empty field.
  EXPECT_EQ(filas(), QStringList{QStringLiteral("%1|D-1|").arg(s)});
  panel_->lvCompras_DblClick(panel_->lvCompras()->topLevelItem(0));
  panel_->lvCompras_DblClick(nullptr);  // an empty area
  // Two entries for three double clicks: the null item opened nothing. Receipts go to card 19 and
  // outgoing documents to card 29.
  EXPECT_EQ(abiertas_, (QStringList{QStringLiteral("19:%1:0:0").arg(r), QStringLiteral("29:%1:1:0").arg(s)}));
  // A new document carries the purchase to its card.
  QSignalSpy cambios(panel_.get(), &PanelInventarioCompra::enlacesCambiados);
  QTest::mouseClick(panel_->bAgregarNuevaEntrada(), Qt::LeftButton);
  // Document 0 asks the card for a new one, and the last field carries the purchase it will belong
  // to.
  EXPECT_EQ(abiertas_.last(), QStringLiteral("29:0:1:%1").arg(nota));
  EXPECT_EQ(cambios.count(), 1);
}

TEST_P(Panel, AnexarPreguntaComoBuscarRefinaYEnlazaElElegido) {
  const qint32 a = documento({.documento = "45"});
  const qint32 b = documento({.documento = "145"});
  documento({.documento = "450"});
  const qint32 factura = compra();
  panel_->Cargar(factura, false, true);
  // The leading zeros are dropped: 0045 becomes the preset 45 checked below.
  panel_->EstablecerNumeros(QStringLiteral("0045"), QStringLiteral("X"));
  eleccion_ = 1;
  numero_ = 45;
  elegido_ = b;
  QSignalSpy cambios(panel_.get(), &PanelInventarioCompra::enlacesCambiados);
  QTest::mouseClick(panel_->bAgregarCompraExistente(), Qt::LeftButton);
  ASSERT_EQ(preguntas_.size(), 2);
  EXPECT_EQ(preguntas_[0], QStringLiteral("Cómo desea buscar|Buscar por número de Factura/NDD/Buscar por número de "
                                          "Pedido/Mostrar listado completo|2"));
  // Preset with the purchase's document number.
  EXPECT_EQ(preguntas_[1], QStringLiteral("Favor ingrese el número de Factura/NDD si desea refinar los resultados de "
                                          "búsqueda, (opcional).|45"));
  EXPECT_EQ(titulos_, QStringList{QStringLiteral("Seleccionar Movimiento a Agregar")});
  // The number is matched at the end of the document: 45 finds 45 and 145 but not 450.
  EXPECT_EQ(ofrecidos_, (QList<qint32>{a, b}));
  EXPECT_EQ(filas(), QStringList{QStringLiteral("%1|145|").arg(b)});
  EXPECT_EQ(entradaSalida(factura), QStringLiteral("%1,-").arg(b));
  EXPECT_EQ(cambios.count(), 1);
  // The same again: refused with the message, nothing changes.
  QTest::mouseClick(panel_->bAgregarCompraExistente(), Qt::LeftButton);
  ASSERT_FALSE(mensajes_.preguntas().empty());
  EXPECT_EQ(mensajes_.ultima().texto, EnlacesCompraInventario::TextoNoSePuedeAgregar());
  EXPECT_EQ(enlaces(factura), QStringLiteral("%1:0").arg(b));
  // The refused attempt sent no signal, so the count stays at one.
  EXPECT_EQ(cambios.count(), 1);
}

TEST_P(Panel, UnRefinamientoCanceladoOSinEleccionNoBusca) {
  documento({.documento = "45"});
  const qint32 factura = compra();
  panel_->Cargar(factura, false, true);
  // In the first case nothing is chosen, so the number dialog is never reached and its answer does
  // not matter. The other two choose a search and then cancel the number.
  const struct {
    const char* caso;
    qint32 eleccion;
    bool aceptar;
  } casos[] = {{"no choice", 0, true}, {"refinement by document cancelled", 1, false},
               {"refinement by order cancelled", 2, false}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    eleccion_ = k.eleccion;
    aceptarNumero_ = k.aceptar;
    titulos_.clear();
    panel_->bAgregarCompraExistente_Click();
    // The search would end in the document chooser, which logs its title, so an empty log shows
    // that the handler stopped earlier.
    EXPECT_TRUE(titulos_.isEmpty());
  }
  EXPECT_EQ(enlaces(factura), QString());
  // The whole list asks no number.
  preguntas_.clear();
  eleccion_ = 3;
  panel_->bAgregarCompraExistente_Click();
  // Just the question about how to search; option 3 goes straight on to the chooser.
  EXPECT_EQ(preguntas_.size(), 1);
  EXPECT_EQ(titulos_.size(), 1);
}

TEST_P(Panel, QuitarPideSeleccionYConfirmacion) {
  const qint32 a = documento({.documento = "F-1"}), b = documento({.documento = "F-2"});
  const qint32 factura = compra();
  enlace(factura, a, 0);
  enlace(factura, b, 0);
  // The third argument is false, which forbids removal. Nothing is selected either, and the
  // message about permission shows that this is checked first.
  panel_->Cargar(factura, false, false);
  panel_->bQuitarCompraExistente_Click();
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("No se permite eliminar"));
  panel_->Cargar(factura, false, true);
  panel_->bQuitarCompraExistente_Click();
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Seleccione primero un elemento de la lista"));
  seleccionar(1);
  mensajes_.responder(vb::No);
  panel_->bQuitarCompraExistente_Click();
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("¿Seguro desea eliminar este elemento?"));
  // The second button, No, is the default, so pressing Enter by reflex does not delete the link.
  EXPECT_TRUE(mensajes_.ultima().estilo & vb::DefaultButton2);
  EXPECT_EQ(filas().size(), 2);
  // Selected again so that the test does not rely on the selection lasting through the refused
  // confirmation.
  seleccionar(1);
  mensajes_.responder(vb::Yes);
  // Created only now, so that the loads and the refused attempts above are not counted.
  QSignalSpy cambios(panel_.get(), &PanelInventarioCompra::enlacesCambiados);
  panel_->bQuitarCompraExistente_Click();
  EXPECT_EQ(filas(), QStringList{QStringLiteral("%1|F-1|").arg(a)});
  // With the second receipt gone, the purchase refers to the one that is left.
  EXPECT_EQ(entradaSalida(factura), QStringLiteral("%1,-").arg(a));
  EXPECT_EQ(cambios.count(), 1);
}

TEST_P(Panel, CrearDesdeEntradaOfreceLasLibresYEntregaLaElegida) {
  const qint32 libre = documento({.documento = "F-7", .pedido = "P-7"});
  // This document and the next two must not be offered: one cancelled, one not posted and one
  // already linked to another purchase.
  documento({.anulado = true});
  documento({.posteado = false});
  enlace(compra(), documento({}), 0);
  QSignalSpy desde(panel_.get(), &PanelInventarioCompra::compraDesdeEntrada);
  // The window keeps the purchase being entered: nothing else happens.
  bool cerrar = false;
  // Captured by reference, so changing cerrar later changes the answer without setting the
  // callback again.
  panel_->EstablecerCerrarAntesDeCrear([&] { return cerrar; });
  proveedor_ = QStringLiteral("P01");
  elegido_ = libre;
  panel_->CrearDesdeEntrada();
  // The question about closing comes before any search, so no chooser was opened.
  EXPECT_TRUE(titulos_.isEmpty());
  cerrar = true;
  QTest::mouseClick(panel_->bCargarDesdeEntrada(), Qt::LeftButton);
  EXPECT_EQ(titulos_, QStringList{QStringLiteral("Seleccionar entrada de artículos a procesar")});
  EXPECT_EQ(ofrecidos_, QList<qint32>{libre});
  ASSERT_EQ(desde.count(), 1);
  // The spy keeps signal arguments as QVariant, so the receipt has to be unpacked to its own type.
  const auto e = desde.at(0).at(0).value<EnlacesCompraInventario::EntradaLibre>();
  EXPECT_EQ(e.idIngreso, libre);
  EXPECT_EQ(e.documento, QStringLiteral("F-7"));
  EXPECT_EQ(e.pedido, QStringLiteral("P-7"));
  EXPECT_EQ(e.diasVence, 30);
  // No supplier chosen: nothing is listed.
  proveedor_.clear();
  titulos_.clear();
  panel_->CrearDesdeEntrada();
  EXPECT_TRUE(titulos_.isEmpty());
}

}  // namespace

VELMORA_EN_CADA_MOTOR(Panel);
