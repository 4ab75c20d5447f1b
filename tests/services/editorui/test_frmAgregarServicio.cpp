// The service line editor driven as a user does: the panels each kind of
// line shows, an empty item box that accepts nothing, a quantity passed
// through that keeps the plan of an edited line while a changed one does
// not, prices that may not be negative, the close box as cancel, the code
// change that keeps to the line's kind, a descriptor that cannot be asked
// yet, and an accepted line coming back to its collection.
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "cuentas/ui/frmPosteoCuotasCredito.h"
#include "PruebaEditorServicio.h"
#include "RegistroServicios.h"
#include "SeleccionItemBotonera.h"
#include "ServiciosBusquedaFichas.h"
#include "entorno/RegionalVelmora.h"
#include "renglones/IOpcionesInstalacion.h"
#include "renglones/ui/EditorLineaServicioQt.h"
#include "dialogos/ui/frmPromptDescripcion.h"
#include "renglones/ui/PanelServidoresServicio.h"
#include "renglones/ui/frmAgregarServicio.h"
#include "ui/CamposFormulario.h"

namespace {

// The search window answers with the code the test chose.
class BusquedaPrueba : public ServiciosBusquedaFichas {
 public:
  // Tests may change this between clicks: the stub reads it at the moment the window asks, so only
  // the value set before the key or click counts.
  QString respuesta;
  QStringList consultas;
  // Records the SQL before answering, so a test can check which filter was asked for. It returns
  // true even when respuesta is empty, so this stub can't play a cancelled search.
  bool MostrarVentanaBusqueda(const PeticionBusqueda& p, QString& resultado, qint32*) override {
    consultas << p.sql;
    resultado = respuesta;
    return true;
  }
};

// An installation template for the items named, whose dialog gives two
// lines.
class InstalacionPrueba : public IOpcionesInstalacion {
 public:
  QStringList conPlantilla;
  // With false the dialog still records the request but returns before filling resultado or
  // piezas, which plays a user leaving it without lines.
  bool dar = true;
  QStringList pedidos;
  // Matches the whole code exactly, so an item not listed in conPlantilla takes the ordinary path
  // through the price list.
  bool TieneDefinicionInstalacion(clsDB&, const QString& idItem) override { return conPlantilla.contains(idItem); }
  bool PedirOpciones(QObject*, clsDB&, const QString& idItem, bool restaurar, const typeInstalacionServicio&,
                     const Monto&, typeInstalacionServicio& resultado, Monto& piezas) override {
    // A request to restore is marked by a suffix, so "ART1" and "ART1:restaurar" stay distinct in
    // the list the test compares.
    pedidos << idItem + (restaurar ? QStringLiteral(":restaurar") : QString());
    if (!dar) return false;
    typeLineaInstalacion a, b;
    a.idItem = QStringLiteral("ART1");
    a.CantidadTeorica = *Monto::leerInvariante(u"1.5");
    a.PrecioUnitario = Monto(20);
    b.idItem = QStringLiteral("ART2");
    b.CantidadTeorica = Monto(2);
    b.PrecioUnitario = *Monto::leerInvariante(u"7.25");
    resultado.Ubicacion = QStringLiteral("COCINA");
    resultado.LineasInstalacion = {a, b};
    // The piece count travels apart from the template lines and ends up as the quantity of the
    // service line.
    piezas = Monto(3);
    return true;
  }
};

// The touch button panel picks what the test chose.
class BotoneraPrueba : public SeleccionItemBotonera {
 public:
  // Left empty it stands for a user who picked nothing.
  QString respuesta;
  QList<bool> pedidos;
  QString SeleccionarItemBotonera(bool soloServicio, QWidget*) override {
    pedidos << soloServicio;
    return respuesta;
  }
};

// Holds at most one editor window in ventana_ and drives it by key and mouse events, while the
// stubs and the price table stand in for everything the editor asks. The helpers act on ventana_,
// so a window must have been opened before they are called.
class VentanaEditor : public PruebaEditorServicio {
 protected:
  void SetUp() override {
    PruebaEditorServicio::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so without this
    // check the lines below would go on and use members that may never have been set up.
    if (IsSkipped() || HasFatalFailure()) return;
    precios_->precios[QStringLiteral("SRVLIMP")] = {Monto(120), Monto(), false, false, 0};
    precios_->precios[QStringLiteral("SRVMASC")] = {Monto(60), Monto(), false, false, 0};
    precios_->precios[QStringLiteral("SRVCAMBIO")] = {Monto(80), Monto(), false, false, 0};
    // The prices differ from the 25 that otra() gives its lines. A test can therefore tell a price
    // kept from the line (25) from one read again from the list (40 for ART1, 30 for ART2).
    precios_->precios[QStringLiteral("ART1")] = {Monto(40), Monto(), false, false, 0};
    precios_->precios[QStringLiteral("ART2")] = {Monto(30), Monto(), false, false, 0};
    cantidadModo_ = Monto(1);
    RegistroServicios::Instalar<ServiciosBusquedaFichas>(busqueda_);
  }
  // GoogleTest calls this even after SetUp returned early or an assertion ended the test. The
  // window goes first, while the services and the base fixture it was built on are still there.
  // Services that only some tests install are withdrawn here as well, so none of them carries over
  // into the next test.
  void TearDown() override {
    ventana_.reset();
    RegistroServicios::Retirar<ServiciosBusquedaFichas>();
    RegistroServicios::Retirar<IEditorLineaServicio>();
    RegistroServicios::Retirar<IOpcionesInstalacion>();
    RegistroServicios::Retirar<SeleccionItemBotonera>();
    PruebaEditorServicio::TearDown();
  }

  // Opens a window for a new line of the given kind: cleared first, then given its kind, then
  // shown. The reference belongs to ventana_ and dies with the next call, which replaces the
  // window.
  frmAgregarServicio& abrir(qint32 tipo) {
    ventana_ = std::make_unique<frmAgregarServicio>(estacion_, nullptr, motor());
    ventana_->Limpiar();
    ventana_->TipoRenglonServicio(tipo);
    mostrar();
    return *ventana_;
  }
  // Waits until the window is really exposed, since Qt reports children of an unshown window as
  // not visible and gives them no focus. Tests that load a line themselves call this after
  // loading.
  void mostrar() {
    ventana_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(ventana_.get()));
  }
  // Selects the old text so that typing replaces it. An empty texto types no key at all, hence the
  // Delete that clears the box. The closing key is what leaves or confirms the box: Tab moves the
  // focus on, Return does not by itself, and Qt::Key_unknown sends none.
  void escribir(QLineEdit* e, const QString& texto, Qt::Key final = Qt::Key_Return) {
    e->setFocus();
    e->selectAll();
    if (texto.isEmpty()) QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, texto);
    if (final != Qt::Key_unknown) QTest::keyClick(e, final);
  }
  // Enter in the item box is what loads the item. The box is cleared first, otherwise a second
  // code would be added to the first.
  void item(const char* codigo) {
    QLineEdit* e = ventana_->cmbItem()->lineEdit();
    e->setFocus();
    e->clear();
    QTest::keyClicks(e, QString::fromLatin1(codigo));
    QTest::keyClick(e, Qt::Key_Return);
  }
  // Gives the panel indexes in ascending order, so the expected lists must be written in that
  // order too. Before the window is shown the result is empty whatever the line holds.
  QList<int> visibles() const {
    QList<int> r;
    for (int i = 0; i < frmAgregarServicio::kPaneles; ++i)
      if (ventana_->pb(i)->isVisible()) r << i;
    return r;
  }
  // Looks through all the messages recorded so far, not just the last one, and accepts a partial
  // match. A text already asked earlier in the same test would therefore satisfy a later check.
  bool preguntado(const QString& texto) const {
    for (const auto& p : mensajes_.preguntas())
      if (p.texto.contains(texto)) return true;
    return false;
  }
  // Turns "2.5" into "2,5" where the regional decimal sign is a comma, so typed and expected texts
  // hold under either setting. It adds no thousands separators.
  static QString local(const char* t) {
    return QString::fromLatin1(t).replace(QLatin1Char('.'), RegionalVelmora::locale().decimalPoint());
  }

  // A service line with a plan of three payments, as an order holds it.
  static typeLineaServicio servicioFinanciado() {
    // Starts from the base fixture's repair line, which brings the plan, and drops its exchange
    // items and installation so that the code SRVLIMP is edited as a plain service.
    typeLineaServicio l = reparacion();
    l.idItem = QStringLiteral("SRVLIMP");
    l.Descripcion = QStringLiteral("LIMPIEZA GENERAL");
    l.CambioItems = {};
    l.Instalacion = {};
    return l;
  }

  // The registry and the fixture share this one object, so a test can set the answer or read the
  // queries while the window is open.
  std::shared_ptr<BusquedaPrueba> busqueda_ = std::make_shared<BusquedaPrueba>();
  std::unique_ptr<frmAgregarServicio> ventana_;
};

TEST_P(VentanaEditor, PanelesDeCadaTipo) {
  const struct {
    qint32 tipo;
    const char* item;
    bool paciente;
    QList<int> paneles;
  } casos[] = {
      {typeLineaServicio::kServicios, "SRVLIMP", false, {0, 1, 3, 5, 6}},
      {typeLineaServicio::kServicios, "SRVLIMP", true, {0, 1, 3, 5, 6, 7}},
      {typeLineaServicio::kServicios, "SRVCAMBIO", false, {0, 1, 3, 8}},
      {typeLineaServicio::kElementosOcupar, "INT1", false, {0, 4}},
      {typeLineaServicio::kSuministrosVenta, "ART1", false, {0, 1, 2}},
      {typeLineaServicio::kInsumos, "ART2", false, {0, 4}},
  };
  for (const auto& c : casos) {
    // Set before the window is built and put back to false by the next case, so the patient panel,
    // index 7, is expected in the second case alone.
    entornoEdicion_->capHistoria = c.paciente;
    ventana_ = std::make_unique<frmAgregarServicio>(estacion_, nullptr, motor());
    if (c.paciente) {
      ventana_->ClientePacientePrecargar = QStringLiteral("DEF");
      ventana_->PacientePacientePrecargar = QStringLiteral("MARIA");
    }
    ventana_->Limpiar();
    ventana_->TipoRenglonServicio(c.tipo);
    mostrar();
    // Without an item only the item box, its tip and Cancel.
    EXPECT_TRUE(visibles().isEmpty()) << c.tipo;
    EXPECT_TRUE(ventana_->lblTipCodigo()->isVisible());
    EXPECT_FALSE(ventana_->bAgregar()->isVisible());
    item(c.item);
    EXPECT_EQ(visibles(), c.paneles) << c.tipo << " " << c.item;
    EXPECT_FALSE(ventana_->lblTipCodigo()->isVisible());
    EXPECT_TRUE(ventana_->bAgregar()->isVisible());
    EXPECT_EQ(ventana_->txtNombreCliente()->text(), ventana_->renglonActual().Descripcion);
    if (c.paciente) {
      // Must be fatal, because the next line dereferences the current item.
      ASSERT_TRUE(ventana_->ListaPacientes()->currentItem());
      EXPECT_EQ(ventana_->ListaPacientes()->currentItem()->text(), QStringLiteral("MARIA"));
    }
  }
  // A service typed on a sale line is refused and loads nothing.
  abrir(typeLineaServicio::kSuministrosVenta);
  // The kind of the line decides which codes are accepted: the same SRVLIMP loads in the first two
  // cases above.
  item("SRVLIMP");
  EXPECT_TRUE(preguntado(QStringLiteral("No se encuentra este artículo: SRVLIMP")));
  EXPECT_TRUE(visibles().isEmpty());
}

TEST_P(VentanaEditor, ArticulosDelCambioEnSusCajas) {
  QStringList globos;
  // The hook holds a reference to the local list, so it must not outlive this test. The guard is
  // declared after the list and therefore runs before the list is destroyed, also when an ASSERT
  // returns early.
  CamposFormulario::establecerGlobo([&globos](QWidget*, const QString& t, const QString&, int) { globos << t; });
  const auto fin = qScopeGuard([] { CamposFormulario::establecerGlobo(nullptr); });
  abrir(typeLineaServicio::kServicios);
  item("SRVCAMBIO");
  QLineEdit* entra = ventana_->txtArticuloCambio(0);
  // A service, a composite and an item with serials are refused; the box
  // keeps the focus.
  for (const char* codigo : {"SRVLIMP", "COMBO", "SERIAL"}) {
    escribir(entra, QString::fromLatin1(codigo), Qt::Key_Tab);
    // Protects last() from an empty list. For the second and third codes the list already holds
    // earlier balloons, so there it is the code inside the expected text that proves a new one
    // came.
    ASSERT_FALSE(globos.isEmpty()) << codigo;
    EXPECT_TRUE(globos.last().startsWith(QStringLiteral("No se puede seleccionar este artículo ") +
                                         QString::fromLatin1(codigo)))
        << codigo;
    EXPECT_TRUE(entra->hasFocus()) << codigo;
  }
  escribir(entra, QStringLiteral("NADA"), Qt::Key_Tab);
  EXPECT_EQ(globos.last(), QStringLiteral("No se encontró ningún artículo bajo el código NADA"));
  // Typed in lower case on purpose: the box must come back with the stored code, and the label
  // with code and description on two lines.
  escribir(entra, QStringLiteral("art1"), Qt::Key_Tab);
  EXPECT_EQ(entra->text(), QStringLiteral("ART1"));
  EXPECT_EQ(ventana_->lbArticuloCambio(0)->text(), QStringLiteral("ART1\nARTICULO UNO"));
}

TEST_P(VentanaEditor, AceptarSinItemNoHaceNada) {
  abrir(typeLineaServicio::kSuministrosVenta);
  // Enter in an empty box only beeps.
  QTest::keyClick(ventana_->cmbItem()->lineEdit(), Qt::Key_Return);
  EXPECT_FALSE(ventana_->bAgregar()->isVisible());
  item("ART1");
  ASSERT_TRUE(ventana_->bAgregar()->isVisible());
  // Blanks the text by code, without Enter, so the window still holds the loaded ART1 while its
  // box is empty. Accepting in that state must neither close the window nor show a message.
  ventana_->cmbItem()->setEditText(QString());
  QTest::mouseClick(ventana_->bAgregar(), Qt::LeftButton);
  EXPECT_FALSE(ventana_->SeAcepto);
  EXPECT_TRUE(ventana_->isVisible());
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(VentanaEditor, CantidadSoloRecorridaConservaElPlan) {
  ventana_ = std::make_unique<frmAgregarServicio>(estacion_, nullptr, motor());
  // Kept unchanged as the reference: the plan in the window is compared with this one after each
  // pass through the quantity box.
  const typeLineaServicio linea = servicioFinanciado();
  ventana_->CargarRenglon(linea, false);
  mostrar();
  EXPECT_EQ(ventana_->bAgregar()->text(), QStringLiteral("&Guardar"));
  EXPECT_TRUE(ventana_->chkFI(0)->isChecked());
  EXPECT_TRUE(ventana_->chkFI(1)->isChecked());
  QLineEdit* cant = ventana_->txtCant(0);
  EXPECT_EQ(cant->text(), QStringLiteral("2"));
  cant->setFocus();
  // Leaves the box without typing. Only a real change of the quantity may touch the plan, since
  // otherwise tabbing through an edited line would lose the payments agreed.
  QTest::keyClick(cant, Qt::Key_Tab);
  EXPECT_EQ(ventana_->renglonActual().Financiamiento, linea.Financiamiento);
  EXPECT_EQ(ventana_->renglonActual().Cant, Monto(2));
  // Enter passes through as well.
  cant->setFocus();
  QTest::keyClick(cant, Qt::Key_Return);
  EXPECT_EQ(ventana_->renglonActual().Financiamiento, linea.Financiamiento);
  // A quantity changed (with decimals) pays the line at once.
  escribir(cant, local("2.5"), Qt::Key_Tab);
  EXPECT_EQ(ventana_->renglonActual().Cant, m("2.5"));
  // The quantity has two boxes, and the one not being typed in has to follow.
  EXPECT_EQ(ventana_->txtCant(1)->text(), local("2.5"));
  EXPECT_NE(ventana_->renglonActual().Financiamiento, linea.Financiamiento);
  // An empty quantity is one.
  escribir(cant, QString(), Qt::Key_Tab);
  EXPECT_EQ(ventana_->renglonActual().Cant, Monto(1));
  EXPECT_EQ(cant->text(), QStringLiteral("1"));
}

TEST_P(VentanaEditor, PrecioYDescuentoEnSusCajas) {
  abrir(typeLineaServicio::kSuministrosVenta);
  item("ART1");
  ASSERT_EQ(ventana_->renglonActual().PrecioUnitario, Monto(40));
  // With a price of 40, a discount of 50 is cut to 40, which brings the line to zero but never
  // below it.
  escribir(ventana_->txtPrecio(1), QStringLiteral("50"), Qt::Key_Tab);
  // A discount above the price is the price.
  EXPECT_EQ(ventana_->renglonActual().DescuentoUnitario, Monto(40));
  // The new price drops the discount of 40 left by the step before. The total is then 12.50 x 1.16
  // = 14.50, price plus tax.
  escribir(ventana_->txtPrecio(0), local("12.50"), Qt::Key_Tab);
  EXPECT_EQ(ventana_->renglonActual().PrecioUnitario, m("12.5"));
  EXPECT_EQ(ventana_->renglonActual().DescuentoUnitario, Monto());
  EXPECT_EQ(ventana_->txtPrecio(0)->text(), local("12.50"));
  EXPECT_EQ(ventana_->txtTotal(2)->text(), local("14.50"));
  // Negative amounts are refused and the box keeps the focus.
  escribir(ventana_->txtPrecio(0), QStringLiteral("-5"), Qt::Key_Tab);
  EXPECT_TRUE(preguntado(QStringLiteral("El precio unitario no puede ser negativo")));
  EXPECT_EQ(ventana_->renglonActual().PrecioUnitario, m("12.5"));
  EXPECT_TRUE(ventana_->txtPrecio(0)->hasFocus());
  // The box still holds the refused -5 and the focus, so a valid price has to go in before the
  // discount can be tried.
  escribir(ventana_->txtPrecio(0), QStringLiteral("20"), Qt::Key_Tab);
  escribir(ventana_->txtPrecio(1), QStringLiteral("-2"), Qt::Key_Tab);
  EXPECT_TRUE(preguntado(QStringLiteral("El descuento no puede ser negativo")));
  EXPECT_EQ(ventana_->renglonActual().DescuentoUnitario, Monto());
}

TEST_P(VentanaEditor, CierreEsCancelar) {
  abrir(typeLineaServicio::kSuministrosVenta);
  item("ART1");
  // What the window system sends for the close box.
  ASSERT_TRUE(ventana_->windowHandle());
  QCloseEvent cierre;
  QCoreApplication::sendEvent(ventana_->windowHandle(), &cierre);
  EXPECT_FALSE(ventana_->isVisible());
  EXPECT_FALSE(ventana_->SeAcepto);
  EXPECT_EQ(ventana_->result(), QDialog::Rejected);
  // Closing by code while shown is refused.
  mostrar();
  // close() returns false when the widget ignores the close event. The window was shown again just
  // before, because the cancel above only hid it and did not destroy it.
  EXPECT_FALSE(ventana_->close());
  EXPECT_TRUE(ventana_->isVisible());
  EXPECT_FALSE(mensajes_.preguntas().empty());
}

TEST_P(VentanaEditor, LineaEditadaConservaSuDeposito) {
  ventana_ = std::make_unique<frmAgregarServicio>(estacion_, nullptr, motor());
  typeLineaServicio linea = otra(typeLineaServicio::kSuministrosVenta, "ART1", "ARTICULO UNO");
  linea.idDeposito = QStringLiteral("TALLER");
  linea.Cant = m("1.5");
  linea.idOrdenServicioDetalle = 41;
  // Agrees with the line's own figures, 1.5 x 25 x 1.16 = 43.5, and has to come back untouched
  // after accepting.
  linea.CAL_Importe = m("43.5");
  ventana_->CargarRenglon(linea, false);
  mostrar();
  EXPECT_EQ(ventana_->idDeposito(), QStringLiteral("TALLER"));
  EXPECT_EQ(ventana_->txtCant(0)->text(), local("1.5"));
  QTest::mouseClick(ventana_->bAgregar(), Qt::LeftButton);
  ASSERT_TRUE(ventana_->SeAcepto);
  const typeLineaServicio l = ventana_->renglonActual();
  EXPECT_EQ(l.idDeposito, QStringLiteral("TALLER"));
  EXPECT_EQ(l.Cant, m("1.5"));
  // What the window never writes stays the line's.
  EXPECT_EQ(l.idOrdenServicioDetalle, 41);
  EXPECT_EQ(l.CAL_Importe, m("43.5"));
  // The line keeps its own 25 although the list has 40 for ART1: opening and saving an existing
  // line does not price it again.
  EXPECT_EQ(l.PrecioUnitario, Monto(25));
}

TEST_P(VentanaEditor, CambiarCodigoSegunElTipo) {
  ventana_ = std::make_unique<frmAgregarServicio>(estacion_, nullptr, motor());
  typeLineaServicio linea = otra(typeLineaServicio::kSuministrosVenta, "ART1", "ARTICULO UNO");
  linea.Cant = Monto(3);
  // The test shows the button itself, so the clicks below land on a visible widget.
  ventana_->bCambiarCodigo()->show();
  ventana_->CargarRenglon(linea, false);
  mostrar();
  // The search hands back a service for a sale line. The window has to check the code it receives
  // against the kind of the line, not just trust the filter of the query.
  busqueda_->respuesta = QStringLiteral("SRVLIMP");
  QTest::mouseClick(ventana_->bCambiarCodigo(), Qt::LeftButton);
  EXPECT_TRUE(preguntado(QStringLiteral("No se encuentra este artículo")));
  EXPECT_EQ(ventana_->renglonActual().idItem, QStringLiteral("ART1"));
  busqueda_->respuesta = QStringLiteral("ART2");
  QTest::mouseClick(ventana_->bCambiarCodigo(), Qt::LeftButton);
  EXPECT_EQ(ventana_->renglonActual().idItem, QStringLiteral("ART2"));
  EXPECT_EQ(ventana_->txtNombreCliente()->text(), QStringLiteral("ARTICULO DOS"));
  // The rest of the line stays.
  EXPECT_EQ(ventana_->renglonActual().Cant, Monto(3));
  // The list price of ART2 is 30, so 25 proves that changing the code replaces the item and its
  // description but leaves the amounts alone.
  EXPECT_EQ(ventana_->renglonActual().PrecioUnitario, Monto(25));
  // The search offered only the kind's items.
  ASSERT_FALSE(busqueda_->consultas.isEmpty());
  EXPECT_TRUE(busqueda_->consultas.last().contains(QStringLiteral("TipoItem = 0")));
}

TEST_P(VentanaEditor, EspacioBuscaLosDelTipo) {
  abrir(typeLineaServicio::kElementosOcupar);
  // Has to be set before the space is sent, because the search is asked and answered while that
  // key is being handled.
  busqueda_->respuesta = QStringLiteral("INT1");
  QLineEdit* e = ventana_->cmbItem()->lineEdit();
  e->setFocus();
  QTest::keyClicks(e, QStringLiteral("cam"));
  QTest::keyClick(e, Qt::Key_Space);
  ASSERT_EQ(busqueda_->consultas.size(), 1);
  EXPECT_TRUE(busqueda_->consultas[0].contains(QStringLiteral("UsoInterno")));
  // The text typed so far becomes the search pattern, matched anywhere in the field.
  EXPECT_TRUE(busqueda_->consultas[0].contains(QStringLiteral("%cam%")));
  // The row chosen is loaded, the space typed nowhere.
  EXPECT_EQ(ventana_->renglonActual().idItem, QStringLiteral("INT1"));
  EXPECT_EQ(visibles(), (QList<int>{0, 4}));
  EXPECT_TRUE(ventana_->txtCant(1)->hasFocus());
}

TEST_P(VentanaEditor, CantidadDelModoDeVenta) {
  cantidadModo_ = m("1.25");
  // Locks the quantity box, so the 1.25 set above can't be typed over. With the list price of 40
  // the line comes to 1.25 x 40 = 50.00.
  fijarCantidad_ = true;
  abrir(typeLineaServicio::kSuministrosVenta);
  item("ART1");
  EXPECT_EQ(ventana_->renglonActual().Cant, m("1.25"));
  EXPECT_EQ(ventana_->txtCant(0)->text(), local("1.25"));
  EXPECT_FALSE(ventana_->txtCant(0)->isEnabled());
  EXPECT_EQ(ventana_->txtTotal(0)->text(), local("50.00"));
  // No quantity from the scale: nothing loaded.
  cantidadModo_.reset();
  abrir(typeLineaServicio::kSuministrosVenta);
  item("ART1");
  EXPECT_TRUE(visibles().isEmpty());
  EXPECT_TRUE(ventana_->cmbItem()->lineEdit()->hasFocus());
}

TEST_P(VentanaEditor, InstalacionDaPrecioYPiezas) {
  auto instalacion = std::make_shared<InstalacionPrueba>();
  instalacion->conPlantilla = {QStringLiteral("ART1")};
  // Installed before the window opens. TearDown withdraws it, so the other tests run without
  // templates.
  RegistroServicios::Instalar<IOpcionesInstalacion>(instalacion);
  abrir(typeLineaServicio::kSuministrosVenta);
  item("ART1");
  ASSERT_TRUE(ventana_->ModoInstalacion());
  const typeLineaServicio l = ventana_->renglonActual();
  // 1.5 x 20 + 2 x 7.25, for three pieces.
  EXPECT_EQ(l.PrecioUnitario, m("44.5"));
  EXPECT_EQ(l.Cant, Monto(3));
  EXPECT_EQ(l.idLista, QStringLiteral("DEF"));
  EXPECT_EQ(l.Instalacion.NumeroLineas(), 2);
  // Quantity, deposit and item are locked because the installation dialog decided them. Editing
  // one here would part the line from its template.
  EXPECT_FALSE(ventana_->txtCant(0)->isEnabled());
  EXPECT_FALSE(ventana_->cmbDeposito()->isEnabled());
  EXPECT_FALSE(ventana_->cmbItem()->isEnabled());
  // ART1 has a list price of 40. That it was never looked up shows the 44.5 comes from the
  // template lines alone.
  EXPECT_TRUE(precios_->consultados.isEmpty());
  QTest::mouseClick(ventana_->bAgregar(), Qt::LeftButton);
  ASSERT_TRUE(ventana_->SeAcepto);
  EXPECT_EQ(ventana_->renglonActual().idDeposito, QStringLiteral("DEF"));
  EXPECT_EQ(ventana_->renglonActual().Instalacion.Ubicacion, QStringLiteral("COCINA"));
  // A dialog without lines loads nothing.
  instalacion->dar = false;
  abrir(typeLineaServicio::kSuministrosVenta);
  item("ART1");
  EXPECT_FALSE(ventana_->ModoInstalacion());
  EXPECT_TRUE(visibles().isEmpty());
  // Both openings asked, the refused one included, and neither asked to restore, as there was no
  // earlier installation on these new lines.
  EXPECT_EQ(instalacion->pedidos, (QStringList{"ART1", "ART1"}));
}

TEST_P(VentanaEditor, AnotacionDeVariasLineas) {
  EditorLineaServicioQt editor;
  // PedirAnotacion blocks in the dialog's own event loop, so the answer is queued beforehand and
  // runs once that loop starts.
  QTimer::singleShot(0, [] {
    auto* f = qobject_cast<frmPromptDescripcion*>(QApplication::activeModalWidget());
    if (!f) return;
    f->txtDescripcionAlternativa()->setPlainText(QStringLiteral("Cliente llamó\nvolver el lunes"));
    f->Command1()->click();
  });
  QString texto;
  // The line break must survive the trip through the dialog, which a single-line box would not
  // allow.
  ASSERT_TRUE(editor.PedirAnotacion(nullptr, 150, texto));
  EXPECT_EQ(texto, QStringLiteral("Cliente llamó\nvolver el lunes"));
}

TEST_P(VentanaEditor, DescriptorNoDisponible) {
  abrir(typeLineaServicio::kServicios);
  item("SRVMASC");
  // Quantity one: the details come from the descriptor form only.
  EXPECT_TRUE(ventana_->txtDescripcion()->isReadOnly());
  EXPECT_FALSE(ventana_->bLista()->isEnabled());
  QTest::mouseClick(ventana_->bAgregar(), Qt::LeftButton);
  EXPECT_TRUE(preguntado(QStringLiteral("El formulario de descriptores de servicio no está disponible")));
  EXPECT_FALSE(ventana_->SeAcepto);
  escribir(ventana_->txtCant(0), QStringLiteral("2"), Qt::Key_Tab);
  EXPECT_FALSE(ventana_->txtDescripcion()->isReadOnly());
}

TEST_P(VentanaEditor, LineaAceptadaVuelveALaColeccion) {
  // The first callable supplies the engine. The second receives each window before it is shown and
  // is where the test queues its input, because PromptAgregar does not return until the window
  // closes.
  RegistroServicios::Instalar<IEditorLineaServicio>(std::make_shared<EditorLineaServicioQt>(
      [this](clsDB&) { return motor(); },
      [this](frmAgregarServicio& f) {
        // Passing the window as context makes Qt drop the call if the window is destroyed first,
        // so the captured reference can't dangle.
        QTimer::singleShot(0, &f, [this, &f] {
          if (!QTest::qWaitForWindowActive(&f)) {
            ADD_FAILURE() << "the editor never became active";
            // Rejecting ends the modal loop. Without it PromptAgregar would wait forever for input
            // that is never sent.
            f.reject();
            return;
          }
          QLineEdit* e = f.cmbItem()->lineEdit();
          QTest::keyClicks(e, QStringLiteral("art1"));
          QTest::keyClick(e, Qt::Key_Return);
          escribir(f.txtCant(0), local("2.5"), Qt::Key_Tab);
          QTest::mouseClick(f.bAgregar(), Qt::LeftButton);
        });
      }));
  auto c = coleccion();
  clsRenglonServicio::OpcionesAgregar o;
  o.Tipo = typeLineaServicio::kSuministrosVenta;
  // Returns 1 for an accepted line, which is then read at position 1, as lines count from one. A
  // cancelled prompt gives 0.
  ASSERT_EQ(c->PromptAgregar(o), 1);
  const typeLineaServicio l = c->DevolverLineaServicioT(1);
  EXPECT_EQ(l.Tipo, typeLineaServicio::kSuministrosVenta);
  EXPECT_EQ(l.idItem, QStringLiteral("ART1"));
  EXPECT_EQ(l.Descripcion, QStringLiteral("ARTICULO UNO"));
  EXPECT_EQ(l.Cant, m("2.5"));
  EXPECT_EQ(l.PrecioUnitario, Monto(40));
  EXPECT_EQ(l.idLista, QStringLiteral("LISTA1"));
  EXPECT_FALSE(l.idDeposito.isEmpty());
  // The line's deposit is also carried into its exchange data as the one goods leave from,
  // although this line is no exchange.
  EXPECT_EQ(l.CambioItems.CambioDepositoSale, l.idDeposito);
  EXPECT_TRUE(l.Servidores.isEmpty());

  // Cancelled: nothing added.
  RegistroServicios::Instalar<IEditorLineaServicio>(std::make_shared<EditorLineaServicioQt>(
      [this](clsDB&) { return motor(); },
      [](frmAgregarServicio& f) {
        QTimer::singleShot(0, &f, [&f] { QTest::mouseClick(f.bCancelar(), Qt::LeftButton); });
      }));
  // Installing again put the cancelling editor in place of the first. The collection still holds
  // the one line accepted before.
  EXPECT_EQ(c->PromptAgregar(o), 0);
  EXPECT_EQ(c->Renglones(), 1);
}

TEST_P(VentanaEditor, ServicioElegidoEnLaBotonera) {
  entornoEdicion_->menuBoard = true;
  auto botonera = std::make_shared<BotoneraPrueba>();
  RegistroServicios::Instalar<SeleccionItemBotonera>(botonera);
  QStringList mostrados;
  RegistroServicios::Instalar<IEditorLineaServicio>(std::make_shared<EditorLineaServicioQt>(
      [this](clsDB&) { return motor(); },
      [&mostrados](frmAgregarServicio& f) {
        // Read as the window is handed over, before any input, so a code found here was loaded
        // from the panel's choice and not typed.
        mostrados << f.renglonActual().idItem;
        QTimer::singleShot(0, &f, [&f] { QTest::mouseClick(f.bCancelar(), Qt::LeftButton); });
      }));
  auto c = coleccion();
  clsRenglonServicio::OpcionesAgregar o;
  // Nothing picked: the window never shows.
  EXPECT_EQ(c->PromptAgregar(o), 0);
  EXPECT_TRUE(mostrados.isEmpty());
  // A service picked is loaded before the window shows.
  botonera->respuesta = QStringLiteral("SRVLIMP");
  EXPECT_EQ(c->PromptAgregar(o), 0);
  EXPECT_EQ(mostrados, QStringList{QStringLiteral("SRVLIMP")});
  // One request per prompt, each limited to services, with the options left at their defaults.
  EXPECT_EQ(botonera->pedidos, (QList<bool>{true, true}));
  EXPECT_EQ(c->Renglones(), 0);
}

TEST_P(VentanaEditor, ServicioAceptadoConSusServidores) {
  typeLineaServicio linea = servicioFinanciado();
  linea.Insumos.clear();
  linea.Servidores = {QStringLiteral("TEC1")};
  linea.Roles = {QStringLiteral("JEFE")};
  // Starts true so that, if the editor is never opened, the test fails at the assertion instead of
  // being skipped.
  bool servidores = true;
  RegistroServicios::Instalar<IEditorLineaServicio>(std::make_shared<EditorLineaServicioQt>(
      [this](clsDB&) { return motor(); },
      [&servidores](frmAgregarServicio& f) {
        servidores = f.Servidores()->NumeroAsignados() > 0;
        // The financed line's plan window shows on accepting: its plan is
        // kept as it is.
        auto* plan = new QTimer(&f);
        plan->setInterval(5);
        QObject::connect(plan, &QTimer::timeout, [] {
          if (auto* w = qobject_cast<frmPosteoCuotasCredito*>(QApplication::activeModalWidget())) w->bGuardar()->click();
        });
        plan->start();
        // Takes servidores by value, as it was when the line was loaded. Without servers the
        // editor is cancelled, so the prompt still returns and the test can skip.
        QTimer::singleShot(0, &f, [&f, servidores] {
          // Neither supplies nor a plan window to answer.
          f.chkFI(0)->setChecked(false);
          f.chkFI(1)->setChecked(false);
          QTest::mouseClick(servidores ? f.bAgregar() : f.bCancelar(), Qt::LeftButton);
        });
      }));
  auto c = coleccion();
  c->AgregarT(linea);
  const bool aceptada = c->PromptEditar(1, false, false);
  // Comes before the assertion, since in that case the edit was cancelled on purpose and aceptada
  // is false.
  if (!servidores) GTEST_SKIP() << "the servers panel lists no servers in this build";
  ASSERT_TRUE(aceptada);
  const typeLineaServicio l = c->DevolverLineaServicioT(1);
  EXPECT_EQ(l.Servidores, linea.Servidores);
  EXPECT_EQ(l.Roles, linea.Roles);
  EXPECT_EQ(l.Cant, linea.Cant);
  EXPECT_EQ(l.PrecioUnitario, linea.PrecioUnitario);
  EXPECT_EQ(l.DescuentoUnitario, linea.DescuentoUnitario);
  // The alternative description is the one field here that accepting changes: it comes back in
  // capitals.
  EXPECT_EQ(l.DescripcionAlterna, linea.DescripcionAlterna.toUpper());
  EXPECT_EQ(l.Aux01String, linea.Aux01String);
}

TEST_P(VentanaEditor, LineaConCuotasPagadasSinMontos) {
  typeLineaServicio linea = servicioFinanciado();
  // Paid instalments take the amounts panel, index 1, out of the window. The same service without
  // them shows 0, 1, 3, 5 and 6.
  linea.Financiamiento.TieneCuotasPagadas = true;
  ventana_ = std::make_unique<frmAgregarServicio>(estacion_, nullptr, motor());
  ventana_->CargarRenglon(linea, false);
  mostrar();
  EXPECT_EQ(visibles(), (QList<int>{0, 3, 5, 6}));
  // A new line preset without amounts shows none either.
  ventana_ = std::make_unique<frmAgregarServicio>(estacion_, nullptr, motor());
  // These two switches act apart: one removes the amounts panel, the other hides the financing box
  // chkFI(1) while chkFI(0) stays.
  ventana_->QuitarPBItem = true;
  ventana_->PermitirFinanciamiento = false;
  ventana_->Limpiar();
  ventana_->TipoRenglonServicio(typeLineaServicio::kServicios);
  mostrar();
  item("SRVLIMP");
  EXPECT_EQ(visibles(), (QList<int>{0, 3, 5, 6}));
  EXPECT_FALSE(ventana_->chkFI(1)->isVisible());
  EXPECT_TRUE(ventana_->chkFI(0)->isVisible());
}

}  // namespace

// TEST_P only defines the cases. They run through the instantiation made here, once for each
// parameter, so a test added to the suite above needs no registration of its own.
VELMORA_EN_CADA_MOTOR(VentanaEditor);
