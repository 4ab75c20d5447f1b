// Cards 19, 29 and 89 on each engine: the variant each opening gives, the
// lists, the controls of the intro, a new document, one being composed and
// a stored one, the keys, the reception right on every way in, the zero
// stock exit and the printing.
#include "ValoresReporte.h"
#include "PruebaVentanaMercancia.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QLabel>
#include <QMenu>

#include "SerialesDePrueba.h"
#include "mercancia/LotesIngresoProductos.h"
#include "mercancia/ui/ImpresionMercancia.h"
#include "entorno/RegionalVelmora.h"
#include "mercancia/ui/PanelLineaMercancia.h"

namespace {

using Modo = ModoFichaMercancia;
using Doc = frmIngresoMercancia::DocumentoMostrado;

// Drives the goods window with keys, clicks and menu actions, then reads its widgets, the messages
// it raised and the database tables. The usual path is to set rights and callbacks, open the
// window with abrir, start a document with proveedor and add lines with renglon. Settings come
// before the opening, because the window takes its variant and rights from them. Answers to
// questions are queued with responder before the action that asks. Stored documents are shown
// directly, through the reading hook below, or by really saving them through the posting.
class VentanaMercancia : public PruebaVentanaMercancia {
 protected:
  // A stored document shown through the reading hook.
  void conDocumento(frmIngresoMercancia& f, Doc d) {
    // The document is captured by value because the parameter is gone when the window calls the
    // hook. The captured fixture must outlive that call.
    f.ganchos().cargar = [this, d](qint32 id, clsRenglonESInventario& r, Doc& salida, bool&) {
      // Keeping the numbers asked for lets a test tell whether a read took place and for which
      // document.
      cargados_ << id;
      // The collection may still hold an earlier document's lines; without this the stored line
      // would be added to them.
      r.Limpiar();
      LineaMovimientoInventario l;
      l.idItem = QStringLiteral("A");
      l.Descripcion = QStringLiteral("ITEM A");
      l.Cant = Monto(2);
      l.idDeposito = QStringLiteral("PRINCIPAL");
      r.AgregarT(l);
      salida = d;
      return true;
    };
  }
  QList<qint32> cargados_;
};

TEST_P(VentanaMercancia, CadaAperturaDaSuVariante) {
  // An order for the points needs both its mode and the server: OrdenWeb without it opens as a
  // plain entry, and an exit stays an exit on the server. A first value such as "abc" changes
  // nothing.
  const struct {
    Modo modo;
    QVariant extra;
    bool servidor;
    const char* titulo;
    const char* tabla;
    const char* clave;
    bool entrada;
    bool web;
  } casos[] = {
      {Modo::Entrada, {}, false, "Entrada de artículos", "IngresoMercancia", "idIngreso", true, false},
      {Modo::Salida, true, false, "Salida de Artículos", "EgresoMercancia", "idEgreso", false, false},
      {Modo::Entrada, QStringLiteral("abc"), false, "Entrada de artículos", "IngresoMercancia", "idIngreso", true, false},
      {Modo::OrdenWeb, 1, true, "Orden de Entrada de Mercancía hacia los Puntos", "IngresoMercancia", "idIngreso", true,
       true},
      {Modo::OrdenWeb, 1, false, "Entrada de artículos", "IngresoMercancia", "idIngreso", true, false},
      {Modo::Salida, {}, true, "Salida de Artículos", "EgresoMercancia", "idEgreso", false, false},
  };
  for (const auto& c : casos) {
    // Set before opening, since the variant is settled there.
    servidor_ = c.servidor;
    auto f = abrir(c.modo, c.extra);
    SCOPED_TRACE(c.titulo);
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8(c.titulo));
    EXPECT_EQ(f->vNombreTabla(), QString::fromUtf8(c.tabla));
    EXPECT_EQ(f->vNombreCC(), QString::fromUtf8(c.clave));
    EXPECT_EQ(f->EsFormularioEntrada(), c.entrada);
    EXPECT_EQ(f->ModoVelmoraWeb(), c.web);
    EXPECT_TRUE(f->PermisoOK());
    EXPECT_TRUE(f->PermitirEdicion());
    EXPECT_FALSE(f->PermitirAgregar());
    EXPECT_TRUE(f->PermitirEliminar());
    // The origin follows the direction alone, so an order for the points has the entry's 100.
    EXPECT_EQ(f->OrigenImagenes(), c.entrada ? 100 : 101);
  }
}

TEST_P(VentanaMercancia, LosDerechosSeLeenAlAbrir) {
  // Each direction has its own right and its own workstation flag: refusing 20035 closes entries
  // but not exits, and an entry is refused on a station without entries even when the right is
  // held. A 0 in negado means the case refuses no right.
  const struct {
    Modo modo;
    qint32 negado;
    bool estacionEntradas, estacionSalidas;
    bool permiso;
  } casos[] = {
      {Modo::Entrada, 0, true, true, true},         {Modo::Entrada, 20035, true, true, false},
      {Modo::Entrada, 0, false, true, false},       {Modo::Salida, 20061, true, true, false},
      {Modo::Salida, 0, true, false, false},        {Modo::Salida, 20035, true, true, true},
  };
  for (const auto& c : casos) {
    negados_ = {c.negado};
    e_.estacionEntradas = c.estacionEntradas;
    e_.estacionSalidas = c.estacionSalidas;
    // Built directly and not shown: the right must already be settled after construction.
    frmIngresoMercancia f(e_, c.modo);
    EXPECT_EQ(f.PermisoOK(), c.permiso) << static_cast<int>(c.modo) << " " << c.negado;
  }
  negados_.clear();
  e_.estacionEntradas = e_.estacionSalidas = true;
  bool aceptaDEF = false;
  // The callback reads the flag by reference, so the same one answers no and then yes. Rights and
  // stations are all granted by now, which leaves this answer as the sole reason for the refusal.
  e_.confirmarUsuarioDEF = [&aceptaDEF] { return aceptaDEF; };
  EXPECT_FALSE(frmIngresoMercancia(e_, Modo::Entrada).PermisoOK());
  aceptaDEF = true;
  EXPECT_TRUE(frmIngresoMercancia(e_, Modo::Entrada).PermisoOK());

  // Each direction reads its own rights.
  negados_ = {276, 465, 302, 26044};
  frmIngresoMercancia entrada(e_, Modo::Entrada);
  EXPECT_FALSE(entrada.PermisoSinDocumento());
  EXPECT_TRUE(entrada.PermisoSinControl());
  EXPECT_FALSE(entrada.PermisoDescuento());
  EXPECT_FALSE(entrada.PermisoGuardarOrden());
  // 301, the right that governs releasing serials on an exit, is not among those refused here;
  // being an entry is enough to rule the release out.
  EXPECT_FALSE(entrada.PermisoLiberarSeriales());
  EXPECT_FALSE(entrada.RenglonesDocumento().PermisoEditarSeriales());
  // This replaces the set, so 465 is granted again and the exit has its discount right.
  negados_ = {279, 301};
  frmIngresoMercancia salida(e_, Modo::Salida);
  EXPECT_TRUE(salida.PermisoSinDocumento());
  EXPECT_FALSE(salida.PermisoSinControl());
  EXPECT_TRUE(salida.PermisoDescuento());
  EXPECT_FALSE(salida.PermisoGuardarOrden()) << "an exit is never saved as an order";
  EXPECT_FALSE(salida.PermisoLiberarSeriales());
  // The numbers refused to the entry are granted here, yet an exit still may not edit serials.
  EXPECT_FALSE(salida.RenglonesDocumento().PermisoEditarSeriales());
}

TEST_P(VentanaMercancia, LasListasDeCodigos) {
  auto f = abrir(Modo::Entrada);
  QStringList proveedores;
  for (int i = 0; i < f->cmbCodigo()->count(); ++i) proveedores << f->cmbCodigo()->itemText(i);
  EXPECT_TRUE(proveedores.contains(QStringLiteral("P01")));
  EXPECT_FALSE(proveedores.contains(QStringLiteral("OCA"))) << "occasional suppliers are not listed";
  EXPECT_GT(f->cmbDeposito()->count(), 0);

  // The item list is filled up to its limit and left empty past it.
  const int visibles = valor(QStringLiteral("SELECT COUNT(*) FROM Items WHERE Oculto = 0")).toInt();
  ASSERT_GT(visibles, 2);
  // The limit is inclusive: a count equal to it fills the list, and one item more leaves the box
  // empty, not cut short.
  e_.limiteListaItems = visibles;
  EXPECT_EQ(abrir(Modo::Entrada)->cmbItem()->count(), visibles);
  e_.limiteListaItems = visibles - 1;
  EXPECT_EQ(abrir(Modo::Entrada)->cmbItem()->count(), 0);
  // If the hidden item were counted, the total would be one past the limit and the list would come
  // out empty.
  item(QStringLiteral("OCULTO"), 0, false, true);
  e_.limiteListaItems = visibles;
  EXPECT_EQ(abrir(Modo::Entrada)->cmbItem()->count(), visibles) << "hidden items do not count";
}

TEST_P(VentanaMercancia, ElIntroYUnDocumentoNuevo) {
  auto f = abrir(Modo::Entrada);
  // False while no document is on screen. The intro is shown then and the supplier box is open.
  EXPECT_FALSE(f->CampoMostrar());
  EXPECT_TRUE(f->lbIntro()->isVisible());
  EXPECT_TRUE(f->cmbCodigo()->isEnabled());
  EXPECT_EQ(f->cmbCodigo()->currentText(), QStringLiteral("DEF"));
  for (QWidget* w : std::initializer_list<QWidget*>{f->rpIngreso(), f->bValidar(), f->pbPanel(0), f->pbPanel(1),
                                                    f->bDescargarVWEB(), f->dtFecha(), f->txtSubtotal()})
    EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();

  // Typed in lower case on purpose: the supplier is still found. Confirming it starts the document
  // and locks the supplier box.
  proveedor(*f, QStringLiteral("p01"));
  ASSERT_TRUE(f->CampoMostrar());
  EXPECT_TRUE(f->Agregar());
  // The number stays 0 until the document is stored.
  EXPECT_EQ(f->NumeroCC(), 0);
  EXPECT_EQ(f->txtNombreProveedor()->text(), QStringLiteral("PROVEEDOR UNO"));
  EXPECT_FALSE(f->lbIntro()->isVisible());
  EXPECT_FALSE(f->cmbCodigo()->isEnabled());
  EXPECT_FALSE(f->bAbrirCliente()->isEnabled());
  EXPECT_TRUE(f->pbPanel(0)->isVisible());
  EXPECT_FALSE(f->pbPanel(1)->isVisible());
  EXPECT_FALSE(f->txtCantidad()->isEnabled()) << "no line is being edited yet";
  EXPECT_TRUE(f->cmbItem()->isEnabled());
  EXPECT_TRUE(f->dtFecha()->isEnabled());
  EXPECT_EQ(f->dtFecha()->date(), QDate(2026, 3, 14));
  EXPECT_TRUE(f->bValidar()->isVisible());
  // Visible but disabled, because the document has no lines yet; it becomes enabled below once one
  // is added.
  EXPECT_FALSE(f->bValidar()->isEnabled());
  EXPECT_FALSE(f->bEmitir()->isEnabled());
  EXPECT_FALSE(f->bAnular()->isEnabled()) << "a new document cannot be annulled";
  EXPECT_FALSE(f->PermitirAnular());
  EXPECT_TRUE(f->bGuardarOrden()->isEnabled());
  EXPECT_FALSE(f->bGuardarCorrelativos()->isVisible());
  EXPECT_FALSE(f->cmbMostrar()->isVisible()) << "no imports on this workstation";
  // Holds when the currency panel is hidden; if the panel is visible, the rate box must not be
  // hidden within the window.
  EXPECT_TRUE(f->txtTasaImp()->isVisibleTo(f.get()) || !f->pCamposDivisa()->isVisible());
  EXPECT_EQ(f->lbl(5)->text(), QStringLiteral("IVA:"));
  EXPECT_EQ(f->lbl(11)->text(), QStringLiteral("Renglones: 0"));

  // An item typed opens the strip; its line is added.
  QTest::keyClicks(f->cmbItem(), QStringLiteral("a"));
  // Enter loads the item into the strip and adds nothing to the document: after renglon() there is
  // one line, not two.
  QTest::keyClick(f->cmbItem(), Qt::Key_Return);
  EXPECT_TRUE(f->txtCantidad()->isEnabled());
  EXPECT_TRUE(f->bAgregar()->isEnabled());
  EXPECT_EQ(f->txtDescripcion()->text().trimmed(), QStringLiteral("ITEM A"));
  renglon(*f, QStringLiteral("A"), QStringLiteral("3"), QStringLiteral("10"));
  ASSERT_EQ(f->RenglonesDocumento().Renglones(), 1);
  EXPECT_EQ(f->rpIngreso()->topLevelItemCount(), 1);
  EXPECT_EQ(f->rpIngreso()->topLevelItem(0)->text(0), QStringLiteral("A"));
  EXPECT_EQ(f->lbl(11)->text(), QStringLiteral("Renglones: 1"));
  EXPECT_TRUE(f->bValidar()->isEnabled());
  EXPECT_TRUE(f->bSubTotal()->isEnabled());
  EXPECT_TRUE(f->bSeriales()->isEnabled());
  EXPECT_FALSE(vigilados_->algunaEnTransaccion());

  // Escape on a document being composed asks; No keeps it, Yes clears it.
  vigilados_->responder(vb::No);
  f->reject();
  EXPECT_TRUE(f->CampoMostrar());
  EXPECT_TRUE(vigilados_->hubo(QStringLiteral("¿Seguro desea abandonar esta operación?")));
  vigilados_->responder(vb::Yes);
  // After Yes the window is back at its intro, with no lines and the supplier box open.
  f->reject();
  EXPECT_FALSE(f->CampoMostrar());
  EXPECT_EQ(f->RenglonesDocumento().Renglones(), 0);
  EXPECT_TRUE(f->cmbCodigo()->isEnabled());
}

// Keys typed on the item box go to its edit once: those the edit leaves
// (a modifier alone, Escape) end at the box instead of going round.
TEST_P(VentanaMercancia, LasTeclasDelArticuloLleganUnaVezASuCampo) {
  auto f = abrir(Modo::Entrada);
  proveedor(*f, QStringLiteral("DEF"));
  f->cmbItem()->setFocus();
  QTest::keyClick(f->cmbItem(), Qt::Key_Control);
  QTest::keyClick(f->cmbItem(), Qt::Key_A, Qt::ControlModifier);
  // If keys arrived twice, "ab" would become "aabb" and the doubled Backspace would leave "aa"
  // instead of "a".
  QTest::keyClicks(f->cmbItem(), QStringLiteral("ab"));
  QTest::keyClick(f->cmbItem(), Qt::Key_Backspace);
  EXPECT_EQ(f->cmbItem()->lineEdit()->text(), QStringLiteral("a"));
  QTest::keyClick(f->cmbItem(), Qt::Key_Return);
  // Enter must also reach the box's handling, which loads the item into the strip.
  EXPECT_TRUE(f->panelLinea()->Entrada().RenglonCargado());
  EXPECT_TRUE(f->txtCantidad()->isEnabled());
}

TEST_P(VentanaMercancia, UnProveedorDesconocidoNoEmpiezaNada) {
  auto f = abrir(Modo::Entrada);
  // An unknown code leaves the window at its intro with the box open, so another can be typed.
  proveedor(*f, QStringLiteral("NOEXISTE"));
  EXPECT_FALSE(f->CampoMostrar());
  EXPECT_TRUE(f->cmbCodigo()->isEnabled());
  proveedor(*f, QStringLiteral("DEF"));
  EXPECT_TRUE(f->CampoMostrar()) << "DEF starts a document without a supplier";
}

TEST_P(VentanaMercancia, ElDescuentoSigueSuDerecho) {
  for (const bool derecho : {true, false}) {
    // 465 is the discount right. It is set before opening, so each turn of the loop needs a new
    // window.
    negados_ = derecho ? QSet<qint32>{} : QSet<qint32>{465};
    auto f = abrir(Modo::Entrada);
    proveedor(*f, QStringLiteral("DEF"));
    QTest::keyClicks(f->cmbItem(), QStringLiteral("A"));
    QTest::keyClick(f->cmbItem(), Qt::Key_Return);
    // Checked with an item loaded, when the strip's fields are open: lacking the right makes the
    // box read-only.
    EXPECT_EQ(f->txtDescuento()->isReadOnly(), !derecho);
  }
}

TEST_P(VentanaMercancia, UnaClaveConBlancoMuestraElDocumentoGuardado) {
  auto f = abrir(Modo::Entrada);
  // The document's id is left at its default, so the 123 expected below has to come from the key.
  Doc d;
  d.proveedor = QStringLiteral("P01");
  d.realizado = true;
  d.documento = QStringLiteral("F-1");
  d.observaciones = QStringLiteral("linea uno\nlinea dos");
  conDocumento(*f, d);

  ArgumentosLlenarForm nuevo;
  nuevo.id = QStringLiteral("123");
  ASSERT_TRUE(f->Local_LlenarForm(nuevo));
  EXPECT_TRUE(cargados_.isEmpty()) << "a key without a blank starts a new document";
  EXPECT_EQ(f->NumeroCC(), 0);
  EXPECT_TRUE(f->Agregar());

  f->RegistroUnico(true);
  ArgumentosLlenarForm guardado;
  // The leading blank is the whole difference from the key above: it marks the number of a stored
  // document, and the hook receives 123.
  guardado.id = QStringLiteral(" 123");
  ASSERT_TRUE(f->Local_LlenarForm(guardado));
  EXPECT_EQ(cargados_, QList<qint32>{123});
  EXPECT_EQ(f->NumeroCC(), 123);
  EXPECT_FALSE(f->Agregar());
  EXPECT_EQ(f->cmbCodigo()->currentText(), QStringLiteral("P01"));
  EXPECT_EQ(f->txtDoc(0)->text(), QStringLiteral("F-1"));
  // The line break takes up one of the ten characters and shows as a dot: "linea uno." followed by
  // "...".
  EXPECT_EQ(f->lblPanel1_1()->text(), QStringLiteral("linea uno....")) << "notes in one line, cut to ten";
  EXPECT_TRUE(f->pbPanel(1)->isVisible());
  EXPECT_FALSE(f->pbPanel(0)->isVisible());
  EXPECT_TRUE(f->bEmitir()->isEnabled());
  EXPECT_FALSE(f->bValidar()->isEnabled()) << "a posted entry is not validated again";
  EXPECT_FALSE(f->dtFecha()->isEnabled());
  EXPECT_TRUE(f->bGuardarCorrelativos()->isVisible());
  EXPECT_TRUE(f->PermitirAnular());
  // PermitirAnular() answers for the document, while the button also depends on how it was opened.
  // In AnularSoloLoQueSePuede, where the document is put on screen directly, the two agree.
  EXPECT_FALSE(f->bAnular()->isEnabled()) << "opened by its key";
  EXPECT_FALSE(f->bAbrirCliente()->isEnabled());
  EXPECT_FALSE(f->bAbrir()->isEnabled()) << "a window of one record has no search";
  EXPECT_EQ(f->rpIngreso()->topLevelItemCount(), 1);
}

TEST_P(VentanaMercancia, AnularSoloLoQueSePuede) {
  // One obstacle at a time: already annulled, made by a transfer, or right 151 refused. Any of
  // them alone is enough.
  const struct {
    bool anulado, traslado;
    qint32 negado;
    bool puede;
  } casos[] = {{false, false, 0, true}, {true, false, 0, false}, {false, true, 0, false}, {false, false, 151, false}};
  for (const auto& c : casos) {
    negados_ = {c.negado};
    auto f = abrir(Modo::Entrada);
    Doc d;
    // A number other than 0 makes it a stored document; nothing is read from the database.
    d.id = 5;
    d.realizado = true;
    d.anulado = c.anulado;
    d.deTraslado = c.traslado;
    f->MostrarDocumento(d);
    EXPECT_EQ(f->PermitirAnular(), c.puede);
    EXPECT_EQ(f->bAnular()->isEnabled(), c.puede);
    // Printing depends on the annulment alone, so a transfer's entry or a missing right 151 leaves
    // it enabled.
    EXPECT_EQ(f->bEmitir()->isEnabled(), !c.anulado);
    EXPECT_EQ(f->txtDoc(0)->isReadOnly(), c.anulado);
  }
}

TEST_P(VentanaMercancia, UnaSalidaRealizadaLiberaSeriales) {
  for (const bool derecho : {true, false}) {
    negados_ = derecho ? QSet<qint32>{} : QSet<qint32>{301};
    auto f = abrir(Modo::Salida, true);
    Doc d;
    d.id = 9;
    d.realizado = true;
    conDocumento(*f, d);
    ArgumentosLlenarForm a;
    a.id = QStringLiteral(" 9");
    ASSERT_TRUE(f->Local_LlenarForm(a));
    // The same button that validates a new document releases serials on a posted exit, so here its
    // state follows right 301.
    EXPECT_EQ(f->bValidar()->text(), QStringLiteral("Li&b Serial"));
    EXPECT_EQ(f->bValidar()->isEnabled(), derecho);
    // The subtotal charges are closed once the exit is posted.
    EXPECT_FALSE(f->bSubTotal()->isEnabled());
  }
}

TEST_P(VentanaMercancia, ElModoWebMuestraElDestino) {
  // Without the server the same mode would open a plain entry, with no destination to show.
  servidor_ = true;
  auto f = abrir(Modo::OrdenWeb, 1);
  proveedor(*f, QStringLiteral("DEF"));
  EXPECT_TRUE(f->txtFechaDeEntrega()->isVisible());
  EXPECT_TRUE(f->cmbPuntoDestino()->isVisible());
  EXPECT_TRUE(f->cmbPuntoDestino()->isEnabled());
  EXPECT_FALSE(f->bAnular()->isVisible());
  EXPECT_FALSE(f->bSeriales()->isVisible());
  EXPECT_FALSE(f->bGuardarOrden()->isEnabled());
  EXPECT_FALSE(f->cmbMostrar()->isVisible());
  // The server flag is still on, so it is the mode, not the server, that hides the destination
  // here.
  auto g = abrir(Modo::Entrada);
  proveedor(*g, QStringLiteral("DEF"));
  EXPECT_FALSE(g->cmbPuntoDestino()->isVisible());
}

// The reception right is read on every way into an entry window of a
// point that receives the service's entries: from the menu without a
// first value, with one, and by the hub.
TEST_P(VentanaMercancia, ElDerechoDeRecepcionEnCadaApertura) {
  // Validating is refused in one combination: a point that receives from the service and a user
  // without 1604. A point that does not receive ignores that right.
  const struct {
    const char* apertura;
    bool recibe;
    bool derecho;
    bool valida;
  } casos[] = {
      {"menu", true, false, false},  {"valor", true, false, false},  {"hub", true, false, false},
      {"menu", true, true, true},    {"valor", true, true, true},    {"hub", true, true, true},
      {"menu", false, false, true},  {"valor", false, false, true},  {"hub", false, false, true},
  };
  for (const auto& c : casos) {
    recibe_ = c.recibe;
    negados_ = c.derecho ? QSet<qint32>{} : QSet<qint32>{1604};
    // Compared as a byte array because == on two plain character pointers compares addresses, not
    // text.
    const QByteArray a(c.apertura);
    // A QVariant holding false is still a value, unlike the empty one, so these are two different
    // openings.
    auto f = abrir(Modo::Entrada, a == "valor" ? QVariant(false) : QVariant());
    // This call makes the window behave as one opened by the hub. It comes after the opening and
    // must not lose the reception right.
    if (a == "hub") f->Descargar(false);
    SCOPED_TRACE(std::string(c.apertura) + (c.recibe ? " recibe" : "") + (c.derecho ? " 1604" : ""));
    EXPECT_EQ(f->RecepcionVWEBHabilitado(), c.recibe);
    EXPECT_EQ(f->PermisoValidarRecepcion(), c.valida);
    EXPECT_EQ(f->bDescargarVWEB()->isVisible(), c.recibe);
    proveedor(*f, QStringLiteral("DEF"));
    // Validar is disabled without lines, so one is added to leave the right as the only thing that
    // decides.
    renglon(*f, QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("5"));
    ASSERT_EQ(f->RenglonesDocumento().Renglones(), 1);
    EXPECT_EQ(f->bValidar()->isEnabled(), c.valida);
  }
  // An exit never receives from the service.
  recibe_ = true;
  // Reception is on and 1604 refused, the combination that stops an entry; an exit is not affected
  // by it.
  negados_ = {1604};
  auto s = abrir(Modo::Salida, true);
  EXPECT_FALSE(s->RecepcionVWEBHabilitado());
  EXPECT_TRUE(s->PermisoValidarRecepcion());
}

TEST_P(VentanaMercancia, LasTeclasActuanSoloEnSusCondiciones) {
  auto f = abrir(Modo::Entrada);
  int lotes = 0, conteos = 0, validaciones = 0;
  // The hooks take the place of the real work, so the counters show just whether a key reached its
  // action.
  f->ganchos().lote = [&](frmIngresoMercancia&) { ++lotes; };
  f->ganchos().conteo = [&](frmIngresoMercancia&) { ++conteos; };
  f->ganchos().validar = [&](frmIngresoMercancia&, Doc&) {
    ++validaciones;
    // False reports that nothing was saved.
    return false;
  };
  soltar(f->cmbCodigo(), Qt::Key_F3);
  EXPECT_EQ(lotes, 1) << "F3 takes a batch into an entry not yet started";
  soltar(f->cmbCodigo(), Qt::Key_F6);
  EXPECT_EQ(conteos, 0) << "F6 needs a document being composed";
  proveedor(*f, QStringLiteral("DEF"));
  // The document has been started, so the same key no longer counts a batch.
  soltar(f->cmbItem(), Qt::Key_F3);
  EXPECT_EQ(lotes, 1);
  soltar(f->cmbItem(), Qt::Key_F6);
  EXPECT_EQ(conteos, 1);
  soltar(f->cmbItem(), Qt::Key_F9);
  EXPECT_EQ(validaciones, 0) << "F9 does nothing while Validar is disabled";
  // The line enables Validar, and F9 now reaches the hook.
  renglon(*f, QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("5"));
  soltar(f->cmbItem(), Qt::Key_F9);
  EXPECT_EQ(validaciones, 1);
  // F4 on a shown document opens the card of the selected line's item.
  Doc d;
  d.id = 8;
  conDocumento(*f, d);
  ArgumentosLlenarForm a;
  a.id = QStringLiteral(" 8");
  ASSERT_TRUE(f->Local_LlenarForm(a));
  // F4 takes its item from the current row, so the row is selected explicitly.
  f->rpIngreso()->setCurrentItem(f->rpIngreso()->topLevelItem(0));
  soltar(f->rpIngreso(), Qt::Key_F4);
  EXPECT_EQ(itemsAbiertos_, QStringList{QStringLiteral("A")});
  // After this call with true, F4 must open no card, and the list keeps its single entry.
  f->local_InfoAdicional_02(true);
  soltar(f->rpIngreso(), Qt::Key_F4);
  EXPECT_EQ(itemsAbiertos_.size(), 1) << "the item card is blocked for a viewer";

  auto s = abrir(Modo::Salida, true);
  // The hook is set on the exit too and shares the counter, so a batch taken here would show as 2.
  s->ganchos().lote = [&](frmIngresoMercancia&) { ++lotes; };
  soltar(s->cmbCodigo(), Qt::Key_F3);
  EXPECT_EQ(lotes, 1) << "an exit takes no batch";
  EXPECT_FALSE(vigilados_->algunaEnTransaccion());
}

// F7 on an exit being composed by the user DEF puts the inventory's whole
// stock into the lines, after the warning; anyone else, an entry or a
// stored exit gets nothing.
TEST_P(VentanaMercancia, F7LlevaLaExistenciaACero) {
  // Four conditions must hold together: the user DEF in upper or lower case, an exit, a document
  // being composed and a Yes. Each failing case breaks one of them.
  const struct {
    const char* usuario;
    Modo modo;
    bool componer;
    int respuesta;
    bool llena;
  } casos[] = {
      {"DEF", Modo::Salida, true, vb::Yes, true}, {"def", Modo::Salida, true, vb::Yes, true},
      {"ana", Modo::Salida, true, vb::Yes, false}, {"DEF", Modo::Entrada, true, vb::Yes, false},
      {"DEF", Modo::Salida, false, vb::Yes, false}, {"DEF", Modo::Salida, true, vb::No, false},
  };
  // The expected number of lines comes from the rows read here, not from a constant.
  const int filas = leer().size();
  ASSERT_GT(filas, 3);
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.usuario) + (c.modo == Modo::Salida ? " salida" : " entrada") +
                 (c.componer ? "" : " guardada") + (c.respuesta == vb::Yes ? "" : " no"));
    // The user is part of the session given to the window, so it is set before opening.
    e_.sesion.usuario = QString::fromLatin1(c.usuario);
    auto f = abrir(c.modo, c.modo == Modo::Salida ? QVariant(true) : QVariant());
    if (c.componer) {
      proveedor(*f, QStringLiteral("DEF"));
    } else {
      // A stored exit: it has a number and was not started from the supplier box.
      Doc d;
      d.id = 3;
      f->MostrarDocumento(d);
    }
    vigilados_->limpiar();
    vigilados_->niveles.clear();
    // An answer is queued even where no question is expected. With Yes waiting, a key that wrongly
    // acted would fill the lines and be noticed.
    vigilados_->responder(c.respuesta);
    soltar(f->cmbItem(), Qt::Key_F7);
    EXPECT_EQ(f->RenglonesDocumento().Renglones() > 0, c.llena);
    if (c.llena) {
      EXPECT_EQ(f->RenglonesDocumento().Renglones(), filas);
      EXPECT_EQ(f->LecturasSalidaCero().size(), filas) << "the rows read are kept for the saving";
      EXPECT_EQ(f->rpIngreso()->topLevelItemCount(), filas);
      EXPECT_TRUE(f->bValidar()->isEnabled());
      // Line numbers run from 1 to Renglones(), both included.
      for (qint32 i = 1; i <= f->RenglonesDocumento().Renglones(); ++i)
        EXPECT_FALSE(f->RenglonesDocumento().Linea(i).Entrada);
    }
    EXPECT_FALSE(vigilados_->algunaEnTransaccion());
  }
}

// The Subtotales menu: the two charges and the discount on the subtotal,
// as amounts or a percentage; a discount above the subtotal or a negative
// charge is refused and changes nothing; the charges reach the header.
TEST_P(VentanaMercancia, SubtotalesCargosYDescuentoDelDocumento) {
  // The answers for the amount dialog. When the list is empty the callback returns a default
  // answer, which the window treats as cancelled.
  QList<ReglasPedirMonto::Respuesta> guion;
  QStringList textos;
  e_.pedirMonto = [&](QWidget*, const QString& texto, const Monto&, bool) {
    // The texts are kept in the order they were asked, so the first two belong to the first two
    // cases.
    textos << texto;
    return guion.isEmpty() ? ReglasPedirMonto::Respuesta{} : guion.takeFirst();
  };
  auto f = abrir(Modo::Entrada);
  proveedor(*f, QStringLiteral("p01"));
  ASSERT_TRUE(f->Agregar());
  // 3 at 10 gives the subtotal of 30 on which the discount cases are worked out.
  renglon(*f, QStringLiteral("A"), QStringLiteral("3"), QStringLiteral("10"));
  ASSERT_EQ(f->RenglonesDocumento().Renglones(), 1);
  // Builds an accepted answer. The text is dereferenced unchecked, so it must be a valid invariant
  // number.
  const auto monto = [](const char* t, bool porcentaje = false) {
    ReglasPedirMonto::Respuesta r;
    r.Valor = *Monto::leerInvariante(QString::fromLatin1(t));
    r.Aceptada = true;
    r.Porcentaje = porcentaje;
    return r;
  };
  // The fourth action is counted but not run; the cases use entries 0 to 2.
  ASSERT_EQ(f->mnuSubtotal()->actions().size(), 4);
  EXPECT_EQ(f->mnuSubtotal()->actions()[0]->text(), QStringLiteral("Otros cargos imponibles (Flete, etc.)"));
  // Entry is the position in the menu. The three expected amounts describe the document after the
  // step, not the change made by it.
  struct Caso {
    int entrada;
    ReglasPedirMonto::Respuesta respuesta;
    const char* imponibles;
    const char* noImponibles;
    const char* descuento;
  };
  // The cases share one window, so each row carries what earlier ones left: after the 2.5, the
  // refused -1 and the cancelled answer still expect 2.5. Changing their order changes the
  // expected figures.
  const Caso casos[] = {
      {0, monto("5"), "5", "0", "0"},
      {1, monto("2.5"), "5", "2.5", "0"},
      {1, monto("-1"), "5", "2.5", "0"},        // a negative charge: refused
      {1, ReglasPedirMonto::Respuesta{}, "5", "2.5", "0"},  // cancelled
      {2, monto("10", true), "5", "2.5", "3"},  // 10 % of 30
      {2, monto("31"), "5", "2.5", "3"},        // above the subtotal: refused
      {2, monto("12.5"), "5", "2.5", "12.5"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.entrada);
    guion = {c.respuesta};
    // Queued in every case, though the question belongs to the discount. With No the amount stands
    // as typed: 12.5 stays 12.5.
    vigilados_->responder(vb::No);  // the discount does not include tax
    f->SubTotalMenu(c.entrada);
    const DocumentoMercanciaEnVentana v = f->DocumentoEnVentana();
    EXPECT_EQ(v.CargosImponibles, *Monto::leerInvariante(QString::fromLatin1(c.imponibles)));
    EXPECT_EQ(v.CargosNoImponibles, *Monto::leerInvariante(QString::fromLatin1(c.noImponibles)));
    EXPECT_EQ(v.OtroDescuento, *Monto::leerInvariante(QString::fromLatin1(c.descuento)));
  }
  EXPECT_EQ(textos[0], QStringLiteral("Introduzca el monto correspondiente (Sin incluir impuesto)"));
  EXPECT_EQ(textos[1], QStringLiteral("Introduzca el monto correspondiente (Exento de Impuestos)"));
  EXPECT_TRUE(vigilados_->hubo(QStringLiteral("¿Este descuento incluye impuesto?")));
  EXPECT_NE(f->txtTMasCargos()->text().trimmed(), QStringLiteral("0,00"));
  EXPECT_FALSE(vigilados_->algunaEnTransaccion());
}

TEST_P(VentanaMercancia, ImprimirUnaSalidaVaDirectoALaNota) {
  auto s = abrir(Modo::Salida, true);
  Doc d;
  d.id = 7;
  d.realizado = true;
  s->MostrarDocumento(d);
  ASSERT_TRUE(s->bEmitir()->isEnabled());
  // An exit prints at one click, with no menu in between, while the entry further down offers its
  // choices in one.
  QTest::mouseClick(s->bEmitir(), Qt::LeftButton);
  ASSERT_EQ(reportes().pedidos.size(), 1u);
  EXPECT_EQ(reportes().pedidos[0].Numero, 13);
  EXPECT_EQ(reportes().pedidos[0].Titulo, QStringLiteral("Salida de Artículos"));
  // The parameters are compared as name, type and value, so a change in any of the three breaks
  // the report's contract.
  EXPECT_EQ(ValoresReporte(reportes().pedidos[0].Parametros),
            (QStringList{"idDocumento:Entero=7", "MonedaExtranjera:Indicador=0"}));
  EXPECT_TRUE(reportes().pedidos[0].VistaPrevia);

  auto f = abrir(Modo::Entrada);
  f->MostrarDocumento(d);
  const QList<QAction*> acciones = f->mnuEmitir()->actions();
  ASSERT_EQ(acciones.size(), 4);
  EXPECT_EQ(acciones[0]->text(), QStringLiteral("&Etiquetas"));
  EXPECT_EQ(acciones[1]->text(), QStringLiteral("&Nota de Entrada"));
  EXPECT_TRUE(acciones[2]->isSeparator());
  EXPECT_EQ(acciones[3]->text(), QStringLiteral("Exportar Seriales a Hoja de Excel"));
  // A database that lost the serials' table: the list says it is not
  // there and runs nothing.
  sql(QStringLiteral("DROP TABLE MovimientoInventario_Seriales_A"));
  ASSERT_FALSE(db_.ExisteTabla(QStringLiteral("MovimientoInventario_Seriales_A")));
  vigilados_->limpiar();
  acciones[3]->trigger();
  EXPECT_TRUE(busquedas_.isEmpty());
  EXPECT_TRUE(vigilados_->hubo(QStringLiteral("no está disponible en esta instalación.")));
  // The table is put back so that the same menu action can run its query further down.
  CrearSerialesMovimiento(db());
  acciones[0]->trigger();
  EXPECT_EQ(etiquetas_, QStringList{QStringLiteral("7 0")}) << "labels begin with the document's number";
  acciones[1]->trigger();
  ASSERT_EQ(reportes().pedidos.size(), 2u);
  // The entry's note goes out as number 0 and the exit's as 13, with the same parameters.
  EXPECT_EQ(reportes().pedidos[1].Numero, 0);
  EXPECT_EQ(ValoresReporte(reportes().pedidos[1].Parametros),
            (QStringList{"idDocumento:Entero=7", "MonedaExtranjera:Indicador=0"}));
  acciones[3]->trigger();
  EXPECT_EQ(busquedas_, QStringList{QStringLiteral("Seriales de Este Movimiento")});
  ASSERT_EQ(consultas_.size(), 1);
  // The query must be limited to this entry through its own key column.
  EXPECT_TRUE(consultas_[0].endsWith(QStringLiteral("WHERE MI.idIngreso = 7")));

  // Without a report engine the note says so, and nothing else happens.
  e_.reportes = IServicioReportes::CrearRespaldo();
  auto g = abrir(Modo::Entrada);
  g->MostrarDocumento(d);
  vigilados_->limpiar();
  g->EmitirMovimiento(ImpresionMercancia::kNota);
  EXPECT_TRUE(vigilados_->hubo(QStringLiteral("no está disponible en esta instalación.")));
}

TEST_P(VentanaMercancia, LaConsultaDeSerialesCorreEnElMotor) {
  // The serials' rows as the goods posting writes them (the serial
  // numbers' part makes their table).
  CrearSerialesMovimiento(db());
  // The movement belongs to entry 7 and has no exit number, which the second query below depends
  // on.
  sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, idItem, idIngreso, Tipo, Cant) "
                     "VALUES (42, 'A', 7, 0, 1)"));
  sql(QStringLiteral("INSERT INTO MovimientoInventario_Seriales_A (idMovimientoInventario, idItemCompuesto, Serial, "
                     "DepositoActual) VALUES (42, 'A', 'S-1', 'PRINCIPAL')"));
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(ImpresionMercancia::ConsultaSeriales(db_.Sintaxis(), true, 7))) << q.lastError().text().toStdString();
  ASSERT_TRUE(q.next());
  // The first column joins the movement number, padded to five digits, with the serial: 42 and S-1
  // give 00042_S-1.
  EXPECT_EQ(q.value(0).toString(), QStringLiteral("00042_S-1"));
  EXPECT_EQ(q.value(1).toString(), QStringLiteral("A"));
  EXPECT_EQ(q.value(6).toString(), QStringLiteral("S-1"));
  // One serial was written, so a second row would mean the query's joins multiply it.
  EXPECT_FALSE(q.next());
  // The same number 7 is asked for as an exit. If the query ignored the direction, the entry's
  // serial would come back.
  ASSERT_TRUE(q.exec(ImpresionMercancia::ConsultaSeriales(db_.Sintaxis(), false, 7)));
  EXPECT_FALSE(q.next()) << "an exit's rows are found by its own key";
}

TEST_P(VentanaMercancia, NotasYCategoriaDelDocumentoGuardado) {
  sql(QStringLiteral("INSERT INTO IngresoMercancia (idProveedor, MovimientoRealizado) VALUES ('P01', 1)"));
  // The highest number is that of the row just inserted, taken this way on any engine.
  const qint32 id = valor(QStringLiteral("SELECT MAX(idIngreso) FROM IngresoMercancia")).toInt();
  QString respuesta;
  bool cambia = true;
  // The callback reads respuesta and cambia by reference, so each EditarObservaciones() below gets
  // the values set just before it.
  e_.editarNotas = [&](QWidget*, const QString&, const QString& titulo, bool& modificado) {
    EXPECT_EQ(titulo, QStringLiteral("Nota relacionada a la venta (Max. 255 Caracteres, Esc: Cerrar)"));
    modificado = cambia;
    return respuesta;
  };
  e_.elegirCategoria = [](QWidget*, QString& categoria, bool entrada) {
    EXPECT_TRUE(entrada);
    // The choice goes back through the reference, and returning true accepts it.
    categoria = QStringLiteral("CAT1");
    return true;
  };
  auto f = abrir(Modo::Entrada);
  Doc d;
  d.id = id;
  d.realizado = true;
  f->MostrarDocumento(d);

  // 300 characters are stored as 255, the limit given in the dialog's title; the panel shows ten
  // and the dots.
  respuesta = QString(300, QLatin1Char('x'));
  f->EditarObservaciones();
  EXPECT_EQ(valor(QStringLiteral("SELECT Observaciones FROM IngresoMercancia WHERE idIngreso = %1").arg(id))
                .toString()
                .size(),
            255);
  EXPECT_EQ(f->lblPanel1_1()->text(), QStringLiteral("xxxxxxxxxx..."));
  respuesta.clear();
  f->EditarObservaciones();
  // Clearing the notes stores NULL, not an empty text.
  EXPECT_TRUE(valor(QStringLiteral("SELECT Observaciones FROM IngresoMercancia WHERE idIngreso = %1").arg(id)).isNull());
  EXPECT_TRUE(f->lblPanel1_1()->text().isEmpty());
  respuesta = QStringLiteral("sin cambio");
  // The editor returns a text but reports no change, so the text must be ignored. The NULL left by
  // the previous step makes a wrong write visible.
  cambia = false;
  f->EditarObservaciones();
  EXPECT_TRUE(valor(QStringLiteral("SELECT Observaciones FROM IngresoMercancia WHERE idIngreso = %1").arg(id)).isNull());

  f->CambiarCategoria();
  // The category goes straight to the stored row, and the panel is brought up to date with it.
  EXPECT_EQ(valor(QStringLiteral("SELECT Categoria FROM IngresoMercancia WHERE idIngreso = %1").arg(id)).toString(),
            QStringLiteral("CAT1"));
  EXPECT_EQ(f->lblPanel1(5)->text(), QStringLiteral("CAT1"));
  EXPECT_FALSE(vigilados_->algunaEnTransaccion());
}

TEST_P(VentanaMercancia, LasNotasDeUnDocumentoAnuladoNoSeTocan) {
  int llamadas = 0;
  e_.editarNotas = [&](QWidget*, const QString&, const QString&, bool& modificado) {
    ++llamadas;
    // The callback would report a change, so the count has to stay at 0: the editor is not even
    // opened.
    modificado = true;
    return QStringLiteral("x");
  };
  auto f = abrir(Modo::Entrada);
  Doc d;
  d.id = 4;
  d.anulado = true;
  f->MostrarDocumento(d);
  f->EditarObservaciones();
  EXPECT_EQ(llamadas, 0);
}

TEST_P(VentanaMercancia, CerrarPreguntaSalvoDesdeElHub) {
  auto f = abrir(Modo::Entrada);
  vigilados_->responder(vb::Cancel);
  f->close();
  EXPECT_TRUE(f->isVisible()) << "Cancel keeps the window";
  EXPECT_TRUE(vigilados_->hubo(QStringLiteral("¿Seguro desea cerrar esta ventana?")));
  // Cleared so that the empty list below speaks for the second close alone.
  vigilados_->limpiar();
  // Marks the window as the hub's; the same close() now goes through without asking.
  f->Descargar(false);
  f->close();
  EXPECT_FALSE(f->isVisible());
  EXPECT_TRUE(vigilados_->preguntas().empty());
}

// Validar saves the document through the posting (every question before
// its transaction), then shows it stored with its number; the stock moved
// once.
TEST_P(VentanaMercancia, ValidarGuardaYMuestraElDocumentoGuardado) {
  // Declared before the window that uses it through a pointer. Locals are destroyed in reverse
  // order, so the posting outlives the window.
  PosteoEntradaSalida posteo(entorno());
  e_.posteo = &posteo;
  // Adds up the item's stock over all the rows of inventory DEF. The checks compare differences,
  // so the starting stock does not matter.
  const auto existencia = [this] {
    return valor(QStringLiteral("SELECT SUM(Cantidad) FROM Cantidades WHERE Inv = 'DEF' AND idItem = 'A'")).toDouble();
  };
  const double antes = existencia();
  auto f = abrir(Modo::Entrada);
  proveedor(*f, QStringLiteral("P01"));
  f->txtDoc(0)->setText(QStringLiteral("F-77"));
  renglon(*f, QStringLiteral("A"), QStringLiteral("3"), QStringLiteral("10"));
  ASSERT_EQ(f->RenglonesDocumento().Renglones(), 1);
  ASSERT_TRUE(f->bValidar()->isEnabled());

  // Cancelling the question stores nothing.
  vigilados_->limpiar();
  vigilados_->niveles.clear();
  vigilados_->responder(vb::Cancel);
  QTest::mouseClick(f->bValidar(), Qt::LeftButton);
  EXPECT_TRUE(vigilados_->hubo(QStringLiteral("¿Seguro desea validar esta transacción?")));
  EXPECT_EQ(cuantos(QStringLiteral("IngresoMercancia")), 0);
  EXPECT_TRUE(f->Agregar());
  EXPECT_EQ(f->RenglonesDocumento().Renglones(), 1) << "the window keeps its lines";

  // Two answers are queued: the first goes to the validation question, the second to the message
  // that follows. The hub's way out, which skips the question, queues one.
  vigilados_->responder(vb::OK).responder(vb::OK);
  QTest::mouseClick(f->bValidar(), Qt::LeftButton);
  // The last message is printed on failure, as it usually tells why the posting refused.
  ASSERT_EQ(cuantos(QStringLiteral("IngresoMercancia")), 1) << vigilados_->ultima().texto.toStdString();
  const qint32 id = valor(QStringLiteral("SELECT idIngreso FROM IngresoMercancia")).toInt();
  EXPECT_EQ(f->NumeroCC(), id);
  EXPECT_FALSE(f->Agregar());
  EXPECT_TRUE(f->pbPanel(1)->isVisible());
  EXPECT_TRUE(f->bEmitir()->isEnabled());
  EXPECT_FALSE(f->bValidar()->isEnabled());
  EXPECT_EQ(f->txtDoc(0)->text(), QStringLiteral("F-77"));
  EXPECT_EQ(f->RenglonesDocumento().Renglones(), 1) << "the stored lines are shown";
  // The three units of the line, added once.
  EXPECT_DOUBLE_EQ(existencia(), antes + 3);
  EXPECT_FALSE(vigilados_->algunaEnTransaccion()) << "no question inside the posting's transaction";

  // Annulled: the stock goes back, the window shows the document annulled.
  ASSERT_TRUE(f->bAnular()->isEnabled());
  vigilados_->limpiar();
  // The same button is pressed twice, first with No: it must leave the stock and stay usable.
  vigilados_->responder(vb::No);
  QTest::mouseClick(f->bAnular(), Qt::LeftButton);
  EXPECT_DOUBLE_EQ(existencia(), antes + 3) << "No reverses nothing";
  // Yes answers the question and OK the message after the annulment.
  vigilados_->responder(vb::Yes).responder(vb::OK);
  QTest::mouseClick(f->bAnular(), Qt::LeftButton);
  EXPECT_DOUBLE_EQ(existencia(), antes);
  // The window shows the annulled state by itself, without being opened again.
  EXPECT_TRUE(f->chkAnulado()->isChecked());
  EXPECT_FALSE(f->bAnular()->isEnabled());
  EXPECT_FALSE(f->bEmitir()->isEnabled());
  EXPECT_FALSE(vigilados_->algunaEnTransaccion());
}

// A validated entry, shown stored: Escape leaves it without a question
// (the window is ready for the next one); the "Salir" button and the
// close box still ask whether to close the window, whatever it shows.
TEST_P(VentanaMercancia, UnaEntradaValidadaSeDejaConEscapeSinPreguntar) {
  PosteoEntradaSalida posteo(entorno());
  e_.posteo = &posteo;
  auto f = abrir(Modo::Entrada);
  proveedor(*f, QStringLiteral("P01"));
  f->txtDoc(0)->setText(QStringLiteral("F-78"));
  renglon(*f, QStringLiteral("A"), QStringLiteral("2"), QStringLiteral("10"));
  vigilados_->responder(vb::OK).responder(vb::OK);
  QTest::mouseClick(f->bValidar(), Qt::LeftButton);
  ASSERT_EQ(cuantos(QStringLiteral("IngresoMercancia")), 1) << vigilados_->ultima().texto.toStdString();
  // Stored and still on screen: Agregar() is false while CampoMostrar() is true, the state in
  // which Escape has nothing to lose.
  ASSERT_FALSE(f->Agregar());
  ASSERT_TRUE(f->CampoMostrar());

  vigilados_->limpiar();
  // Leaving the document is not closing the window: the intro comes back and the window stays
  // visible.
  f->reject();
  EXPECT_TRUE(vigilados_->preguntas().empty());
  EXPECT_FALSE(f->CampoMostrar());
  EXPECT_TRUE(f->isVisible());

  vigilados_->responder(vb::Cancel);
  QTest::mouseClick(f->bCancelar(), Qt::LeftButton);
  EXPECT_TRUE(vigilados_->hubo(QStringLiteral("¿Seguro desea cerrar esta ventana?")));
  EXPECT_TRUE(f->isVisible());
}

// A closed scanner batch becomes the lines of a new entry, which carries
// the batch; saving the entry takes the batch once.
TEST_P(VentanaMercancia, UnLoteDelLectorSeVuelveUnaEntrada) {
  // The workstation under which the batch below is opened.
  sql(QStringLiteral("INSERT INTO EstacionesDeTrabajo (idEstacion, Nombre) VALUES ('WS1', 'Recepción')"));
  LotesIngresoProductos lotes(db_, QStringLiteral("DEF"), QStringLiteral("WS1"));
  const qint32 lote = lotes.CrearLote();
  ASSERT_GT(lote, 0);
  // Three readings of two items: they must become two lines, with A at quantity 2.
  for (const char* i : {"A", "B", "A"}) ASSERT_TRUE(lotes.AgregarLectura(lote, QString::fromLatin1(i)));
  ASSERT_EQ(lotes.CerrarLote(lote), LotesIngresoProductos::Cierre::Cerrado);

  PosteoEntradaSalida posteo(entorno());
  e_.posteo = &posteo;
  // The batch number is captured by value and stands in for the user's choice in the dialog.
  e_.elegirLote = [lote](QWidget*) { return lote; };
  auto f = abrir(Modo::Entrada);
  // Pressed before any supplier is confirmed, because F3 takes a batch only into an entry not yet
  // started. The batch itself starts the document.
  soltar(f->cmbCodigo(), Qt::Key_F3);
  ASSERT_TRUE(f->CampoMostrar());
  // The entry keeps the batch number so that saving can mark that batch as delivered.
  EXPECT_EQ(f->idIngresoProductosOrigen(), lote);
  ASSERT_EQ(f->RenglonesDocumento().Renglones(), 2);
  EXPECT_EQ(f->rpIngreso()->topLevelItemCount(), 2);
  EXPECT_EQ(f->RenglonesDocumento().Linea(1).Cant, Monto(2));

  vigilados_->limpiar();
  vigilados_->niveles.clear();
  vigilados_->responder(vb::OK).responder(vb::OK);
  QTest::mouseClick(f->bValidar(), Qt::LeftButton);
  ASSERT_EQ(cuantos(QStringLiteral("IngresoMercancia")), 1) << vigilados_->ultima().texto.toStdString();
  EXPECT_EQ(valor(QStringLiteral("SELECT Entregado FROM IngresoProductos WHERE idIngresoProductos = %1").arg(lote))
                .toInt(),
            1);
  EXPECT_FALSE(vigilados_->algunaEnTransaccion());
}

// Escape in a window of the point-of-sale hub while composing opens the
// after-action dialog; its "Validar" saves without the question, and on a
// point that receives its entries from the service only with right 1604.
TEST_P(VentanaMercancia, LaSalidaDelHubValidaConSusDerechos) {
  PosteoEntradaSalida posteo(entorno());
  e_.posteo = &posteo;
  // The dialog's answer: 0 validates and 1 abandons. The callback reads it by reference, so
  // changing it later changes the answer.
  qint32 eleccion = 0;
  int dialogos = 0;
  e_.accionSalidaHub = [&](QWidget*) {
    ++dialogos;
    return eleccion;
  };
  const struct {
    bool recibe;
    bool derecho;
    int guardados;
  } casos[] = {{false, false, 1}, {true, false, 0}, {true, true, 1}};
  // The table is not emptied between cases, so the expected count adds up: 1, then 1, then 2.
  int esperados = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.recibe ? "recibe" : "") + (c.derecho ? " 1604" : ""));
    recibe_ = c.recibe;
    negados_ = c.derecho ? QSet<qint32>{} : QSet<qint32>{1604};
    auto f = abrir(Modo::Entrada);
    f->Descargar(false);
    proveedor(*f, QStringLiteral("DEF"));
    // Numbers come from the entries stored so far, giving N-0, N-1 and N-1. The second case is
    // refused, so its number is still free for the third.
    f->txtDoc(0)->setText(QStringLiteral("N-") + QString::number(esperados));
    f->txtDoc(1)->setText(QStringLiteral("C-") + QString::number(esperados));
    renglon(*f, QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("5"));
    ASSERT_EQ(f->RenglonesDocumento().Renglones(), 1);
    // Reset on each turn so that the check below counts the dialogs of this case alone.
    dialogos = 0;
    vigilados_->limpiar();
    vigilados_->niveles.clear();
    vigilados_->responder(vb::OK);
    // Escape alone leads to the dialog, and its answer 0 to the saving; Validar is not pressed.
    f->reject();
    EXPECT_EQ(dialogos, 1);
    EXPECT_FALSE(vigilados_->hubo(QStringLiteral("¿Seguro desea validar esta transacción?")));
    esperados += c.guardados;
    EXPECT_EQ(cuantos(QStringLiteral("IngresoMercancia")), esperados);
    EXPECT_EQ(f->Agregar(), c.guardados == 0) << "a refused save leaves the document on screen";
    EXPECT_FALSE(vigilados_->algunaEnTransaccion());
  }
  // Abandon clears the window; the button itself closes without a question.
  eleccion = 1;
  recibe_ = false;
  negados_.clear();
  auto f = abrir(Modo::Entrada);
  f->Descargar(false);
  proveedor(*f, QStringLiteral("DEF"));
  // Started but without lines, the document is abandoned on the dialog's answer; the window itself
  // stays open for the button below.
  f->reject();
  EXPECT_FALSE(f->CampoMostrar());
  vigilados_->limpiar();
  QTest::mouseClick(f->bCancelar(), Qt::LeftButton);
  EXPECT_FALSE(f->isVisible());
  EXPECT_TRUE(vigilados_->preguntas().empty());
}

// The cost the user types in the strip, in the locale's own form, is the
// line's cost, stored with Enter through the fields or with the Agregar
// button, in the window as the user has it: shown and active.
TEST_P(VentanaMercancia, ElCostoTecleadoEnLaFranjaQuedaEnLaLinea) {
  // A default-constructed QLocale copies the current default, which is what has to be put back.
  const QLocale localeAnterior;
  const QLocale regionalAnterior = RegionalVelmora::locale();
  const QLocale es(QLocale::Spanish, QLocale::Venezuela);
  // In this locale the decimal sign is a comma, so "3,50" must be read as 3.5.
  QLocale::setDefault(es);
  RegionalVelmora::establecer(es);
  // Restores both locales from its destructor, so it also works when an ASSERT leaves the test
  // early. Otherwise later tests would run with a decimal comma.
  struct Restaurar {
    QLocale l, r;
    ~Restaurar() {
      QLocale::setDefault(l);
      RegionalVelmora::establecer(r);
    }
  } restaurar{localeAnterior, regionalAnterior};
  // Four runs: Enter through the fields or the button, each with and without the focus leaving the
  // cost box and coming back.
  for (const auto& [conBoton, reactivada] : {std::pair{false, false}, std::pair{true, false},
                                              std::pair{false, true}, std::pair{true, true}}) {
    auto f = abrir(Modo::Entrada);
    f->activateWindow();
    // Widgets report hasFocus() only in the active window, so the focus checks below would fail
    // without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    proveedor(*f, QStringLiteral("DEF"));
    f->cmbItem()->setFocus();
    QTest::keyClicks(f->cmbItem(), QStringLiteral("A"));
    QTest::keyClick(f->cmbItem(), Qt::Key_Return);
    ASSERT_TRUE(f->txtCantidad()->hasFocus());
    QTest::keyClicks(f->txtCantidad(), QStringLiteral("4"));
    QTest::keyClick(f->txtCantidad(), Qt::Key_Return);
    // With a single unit the focus goes past this box, so Enter is sent just when there is a
    // choice.
    if (f->cmbUnidad()->count() > 1) QTest::keyClick(f->cmbUnidad(), Qt::Key_Return);
    ASSERT_TRUE(f->txtCU()->hasFocus());
    // The proposed cost is selected: what the user types replaces it.
    QTest::keyClicks(f->txtCU(), QStringLiteral("3,50"));
    EXPECT_EQ(f->txtCU()->text(), QStringLiteral("3,50"));
    if (reactivada) {
      // A window over this one and gone: the focus comes back to the box.
      QFocusEvent fuera(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
      QApplication::sendEvent(f->txtCU(), &fuera);
      QFocusEvent vuelta(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
      QApplication::sendEvent(f->txtCU(), &vuelta);
    }
    if (conBoton) {
      QTest::mouseClick(f->bAgregar(), Qt::LeftButton);
    } else {
      QTest::keyClick(f->txtCU(), Qt::Key_Return);
      // Enter walks through the fields that remain. The line count is checked first so that no
      // Enter is sent once the line is in, and a box without the focus is skipped.
      for (QWidget* w : {static_cast<QWidget*>(f->cmbDeposito()), static_cast<QWidget*>(f->txtDescuento())})
        if (f->RenglonesDocumento().Renglones() == 0 && w->hasFocus()) QTest::keyClick(w, Qt::Key_Return);
    }
    ASSERT_EQ(f->RenglonesDocumento().Renglones(), 1) << conBoton << reactivada;
    // Read back as a number: a comma taken for a thousands sign would give 350 instead of 3.5.
    EXPECT_EQ(f->RenglonesDocumento().Linea(1).CostoUnitario, *Monto::leerInvariante(u"3.5")) << conBoton << reactivada;
    EXPECT_EQ(f->RenglonesDocumento().Linea(1).Cant, Monto(4)) << conBoton << reactivada;
    // 4 at 3.5 makes 14, so the total also follows the typed cost.
    EXPECT_EQ(f->RenglonesDocumento().Linea(1).CostoTotal, Monto(14)) << conBoton << reactivada;
    // Answers the question about abandoning, as the line is still unsaved.
    vigilados_->responder(vb::Yes);
    f->reject();
  }
}

// TEST_P bodies run only once their suite is instantiated; this does it for the database engines.
VELMORA_EN_CADA_MOTOR(VentanaMercancia);

}  // namespace
