// The price checker driven as a user drives it, on each engine: an item's
// price rows with their tax and the discount of the selected row (none on
// an exempt row), the selection kept from one item to the next, the stock
// of the warehouse chosen with its decimals, an item that may not be shown,
// the search panel and its timer, the request ticket through the report
// service, and closing, which only hides the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

#include "IServicioReportes.h"
#include "PruebaPrecios.h"
#include "UnidadesDePrueba.h"
#include "fichas/UtilidadesFicha.h"
#include "nucleo/Core.h"
#include "precios/ui/frmMostrarPrecio.h"

namespace {

// A report service that prints nothing: it keeps each request and returns the answer the test has
// chosen, so a test can count the tickets sent and play a failure.
class ReportesDePrueba : public IServicioReportes {
 public:
  bool respuesta = true;
  // Requests are kept before the answer is given, so a failed one counts too.
  std::vector<Solicitud> pedidas;
  bool Disponible() const override { return true; }
  bool Reporte(const Solicitud& s) override {
    pedidas.push_back(s);
    return respuesta;
  }
};

// Expected texts go through the shared amount formatter, so the checks do not depend on the
// decimal separator in use.
QString F(const char* m) { return UtilidadesFicha::FormatearMonto(M(m)); }

// Item X has a taxed price of 100 in list A and an exempt one of 50 in list B; item Y has only 7
// in list A. Stock exists for X alone, in two warehouses. The fixture owns the window, because
// closing it does not destroy it.
class FichaMostrarPrecio : public PruebaPrecios {
 protected:
  void SetUp() override {
    PruebaPrecios::SetUp();
    // The base SetUp may have skipped or failed, and then there is no usable database for the rows
    // below.
    if (IsSkipped() || HasFatalFailure()) return;
    seguridadPrecios_.permisos = {frmMostrarPrecio::kPermiso};
    Core::EstablecerAplicacion(&db_, nullptr);
    // The units come first because the stock rows below name both of them.
    for (const char* u : {"UND", "CJ"}) ASSERT_TRUE(asegurarUnidadDePrueba(db(), QLatin1String(u)));
    impuestos({{0, "0.16"}});
    lista({.id = "A", .orden = 2});
    lista({.id = "B", .orden = 3});
    articulo(QStringLiteral("X"), {{QStringLiteral("DEF"), "0"}});
    articulo(QStringLiteral("Y"), {{QStringLiteral("DEF"), "0"}});
    sql(QStringLiteral("UPDATE Items SET Descripcion = 'Martillo de acero', idMarca = 'DEF' WHERE idItem = 'X'"));
    precio(QStringLiteral("A"), QStringLiteral("X"), "100");
    // The last argument makes this price exempt, which the grid marks with an asterisk.
    precio(QStringLiteral("B"), QStringLiteral("X"), "50", QStringLiteral("DEF"), true);
    precio(QStringLiteral("A"), QStringLiteral("Y"), "7");
    // PRINCIPAL holds X in two units, 10 UND and 2.5 CJ, the second with a description; TIENDA
    // holds just 3 UND. The stock test reads exactly these figures back.
    sql(QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, Cantidad, EsUnidadPrincipal, "
                       "Descripcion) VALUES ('DEF', 'PRINCIPAL', 'X', 'UND', 10, 1, NULL), ('DEF', 'PRINCIPAL', "
                       "'X', 'CJ', 2.5, 0, 'Caja abierta'), ('DEF', 'TIENDA', 'X', 'UND', 3, 1, NULL)"));
    // The warehouses the stock rows name, instead of the shipped default one.
    sql(QStringLiteral("DELETE FROM Depositos"));
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('DEF', 'PRINCIPAL', 'P'), "
                       "('DEF', 'TIENDA', 'T')"));
  }
  void TearDown() override {
    // The window is destroyed first, while Core and the database it works on are still there.
    f_.reset();
    Core::EstablecerAplicacion(nullptr, nullptr);
    PruebaPrecios::TearDown();
  }

  // Uses EXPECT because ASSERT cannot be used in a function that returns a value. Calling it again
  // destroys the previous window, so a reference obtained earlier would no longer be valid.
  frmMostrarPrecio& abrir() {
    f_ = std::make_unique<frmMostrarPrecio>();
    EXPECT_TRUE(f_->PermisoOK());
    f_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(f_.get()));
    return *f_;
  }
  void escribir(const QString& codigo) {
    f_->cmbCodigo()->setFocus();
    f_->cmbCodigo()->setEditText(codigo);
    QTest::keyClick(f_->cmbCodigo(), Qt::Key_Return);
  }
  // Finds a row by its exact list code. It gives null when there is none, and the first match if a
  // list had several rows.
  QTreeWidgetItem* fila(const QString& lista) {
    const auto l = f_->lvCantidad()->findItems(lista, Qt::MatchExactly, frmMostrarPrecio::kLista);
    return l.isEmpty() ? nullptr : l.front();
  }
  // Making the row current also selects it, which brings up its discount. A missing row ends this
  // helper with a failure but not the calling test.
  void elegir(const QString& lista) {
    QTreeWidgetItem* w = fila(lista);
    ASSERT_TRUE(w);
    f_->lvCantidad()->setCurrentItem(w);
  }

  std::unique_ptr<frmMostrarPrecio> f_;
};

// The discount boxes depend on the selected row, so they start empty and are checked again after
// each selection.
TEST_P(FichaMostrarPrecio, PreciosConImpuestoYElDescuentoDeLaFilaElegida) {
  auto& f = abrir();
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Consultar Precios"));
  escribir(QStringLiteral("X"));
  ASSERT_TRUE(f.CampoMostrar());
  EXPECT_EQ(f.txtDescripcion()->text(), QStringLiteral("DEF: Martillo de acero"));
  EXPECT_TRUE(f.txtDescripcion()->isReadOnly());
  // DEF has no price of the item: no row.
  EXPECT_EQ(f.lvCantidad()->topLevelItemCount(), 2);
  EXPECT_EQ(f.lblTotal()->text(), QStringLiteral("Total Items: 2"));
  EXPECT_TRUE(f.txtDescuentoMonto()->text().isEmpty()) << "no row selected";

  struct Caso {
    const char* lista;
    QString conImpuesto;
    QString descuento;
  };
  const Caso casos[] = {
      {"A", F("116"), F("104.4")},       // 100 x 0.90 x 1.16
      {"B", F("50") + u'*', F("45")},    // exempt: marked, and no tax after the discount
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.lista);
    elegir(QLatin1String(c.lista));
    QTreeWidgetItem* w = fila(QLatin1String(c.lista));
    EXPECT_EQ(w->text(frmMostrarPrecio::kUnidad), QStringLiteral("UND"));
    EXPECT_EQ(w->text(frmMostrarPrecio::kConImpuesto), c.conImpuesto);
    EXPECT_EQ(f.txtDescuentoMonto()->text(), c.descuento);
    EXPECT_EQ(f.txtDescuentoPorcentaje()->text(), F("10"));
  }

  // The next item keeps the selection of the same list and unit.
  elegir(QStringLiteral("A"));
  escribir(QStringLiteral("Y"));
  ASSERT_EQ(f.lvCantidad()->topLevelItemCount(), 1);
  ASSERT_FALSE(f.lvCantidad()->selectedItems().isEmpty());
  EXPECT_EQ(f.lvCantidad()->selectedItems().front()->text(frmMostrarPrecio::kLista), QStringLiteral("A"));
  // The discount is worked out anew for the item just loaded: 7 x 0.90 x 1.16 = 7.308.
  EXPECT_EQ(f.txtDescuentoMonto()->text(), F("7.308"));
}

TEST_P(FichaMostrarPrecio, LaExistenciaDelDepositoElegidoConSusDecimales) {
  auto& f = abrir();
  escribir(QStringLiteral("X"));
  ASSERT_TRUE(f.CampoMostrar());
  ASSERT_EQ(f.cmbDeposito()->count(), 2);
  EXPECT_EQ(f.cmbDeposito()->currentText(), QStringLiteral("PRINCIPAL"));
  // Whole quantities show no decimals, 10UND, while 2.5 keeps its own with the local separator.
  // The description of the CJ row follows on a line of its own.
  EXPECT_EQ(f.txtTalla()->toPlainText(), QStringLiteral("Existencia en depósito: 10UND, ") + M("2.5").aTextoLocal() +
                                             QStringLiteral("CJ\nCaja abierta"));
  // The text follows the warehouse at once. TIENDA has one unit and no description, so a single
  // line remains.
  f.cmbDeposito()->setCurrentText(QStringLiteral("TIENDA"));
  EXPECT_EQ(f.txtTalla()->toPlainText(), QStringLiteral("Existencia en depósito: 3UND"));
}

// Y exists and has a price but is hidden. It must get the same answer as a code that does not
// exist.
TEST_P(FichaMostrarPrecio, UnItemQueNoSeMuestraSeDaPorNoEncontrado) {
  sql(QStringLiteral("UPDATE Items SET Oculto = 1 WHERE idItem = 'Y'"));
  auto& f = abrir();
  for (const char* codigo : {"Y", "NOEXISTE"}) {
    SCOPED_TRACE(codigo);
    // Cleared for each code, so the second one cannot pass on the message of the first.
    mensajes_.limpiar();
    escribir(QLatin1String(codigo));
    EXPECT_FALSE(f.CampoMostrar());
    ASSERT_FALSE(mensajes_.preguntas().empty());
    EXPECT_TRUE(mensajes_.ultima().texto.startsWith(QStringLiteral("No se encontró el registro")));
  }
}

// The tests call the timer's handler themselves instead of waiting 800 ms for each tick. A search
// needs both a change of text and the focus in the search box.
TEST_P(FichaMostrarPrecio, LaBusquedaEsperaUnaPausaYSoloEnSuCaja) {
  auto& f = abrir();
  EXPECT_EQ(f.timerFTS()->interval(), 800);
  f.txtBuscar()->setFocus();
  // A widget has the keyboard focus only while its window is the active one, and the search
  // depends on that focus.
  QApplication::setActiveWindow(&f);

  // Two characters search nothing.
  f.txtBuscar()->setText(QStringLiteral(" ma "));
  // The text is four characters long, but without its blanks only two remain, too few to search.
  f.timerFTS_Timer();
  EXPECT_EQ(f.lbResultado()->count(), 0);
  EXPECT_FALSE(f.cmdFTS()->isVisible());

  f.txtBuscar()->setText(QStringLiteral("martillo"));
  f.timerFTS_Timer();
  ASSERT_EQ(f.lbResultado()->count(), 1);
  EXPECT_TRUE(f.cmdFTS()->isVisible());
  // No result is chosen in advance, so the search alone opens no item.
  EXPECT_EQ(f.lbResultado()->currentRow(), -1);
  // A tick without a change does nothing.
  f.lbResultado()->clear();
  // The results were emptied by hand, so a repeated search would show itself by filling them
  // again.
  f.timerFTS_Timer();
  EXPECT_EQ(f.lbResultado()->count(), 0);

  // A change made while the focus is elsewhere is dropped at the next tick.
  f.txtBuscar()->setText(QStringLiteral("martillo acero"));
  // The focus moves after the text has changed but before the tick, so the tick finds a pending
  // change with the focus elsewhere.
  f.cmbCodigo()->setFocus();
  f.timerFTS_Timer();
  EXPECT_EQ(f.lbResultado()->count(), 0);
  f.txtBuscar()->setFocus();
  f.timerFTS_Timer();
  EXPECT_EQ(f.lbResultado()->count(), 0) << "the change was spent";

  // The box still holds "martillo acero", so this is a real change; setting the same text again
  // would give no change signal and no search.
  f.txtBuscar()->setText(QStringLiteral("martillo"));
  f.timerFTS_Timer();
  ASSERT_EQ(f.lbResultado()->count(), 1);
  f.lbResultado()->setCurrentRow(0);
  f.lbResultado_Click();
  EXPECT_TRUE(f.CampoMostrar());
  EXPECT_EQ(f.txtDescripcion()->text(), QStringLiteral("DEF: Martillo de acero"));
}

// Sends the same request through each outcome: no item, a cancelled quantity, a failing service, a
// success, and no real service at all.
TEST_P(FichaMostrarPrecio, ElTicketDeSolicitudSaleComoReporte) {
  auto& f = abrir();
  // The test shares ownership of the service with the card, so it can change the answer and read
  // the requests between clicks.
  auto reportes = std::make_shared<ReportesDePrueba>();
  f.ServicioReportes(reportes);

  f.bSolicitar()->click();
  ASSERT_FALSE(mensajes_.preguntas().empty());
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Seleccione primero un artículo"));
  EXPECT_TRUE(reportes->pedidas.empty());

  escribir(QStringLiteral("X"));
  elegir(QStringLiteral("A"));
  mensajes_.limpiar();
  // The false cancels the prompt although it carries a text, so a cancel must win over whatever
  // was typed.
  mensajes_.responderTexto(QStringLiteral("2"), false);
  f.bSolicitar()->click();
  EXPECT_TRUE(reportes->pedidas.empty()) << "the quantity prompt was cancelled";

  // The service now refuses. The request still reaches it and is counted, the error is shown, and
  // the window stays open so the user can try again.
  reportes->respuesta = false;
  mensajes_.responderTexto(QStringLiteral("2"));
  f.bSolicitar()->click();
  ASSERT_EQ(reportes->pedidas.size(), 1u);
  EXPECT_EQ(reportes->pedidas[0].Numero, 76);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Error al enviar solicitud"));
  EXPECT_TRUE(f.isVisible());

  reportes->respuesta = true;
  mensajes_.responderTexto(QStringLiteral("2"));
  f.bSolicitar()->click();
  EXPECT_EQ(reportes->pedidas.size(), 2u);
  // Only a ticket that went out hides the window.
  EXPECT_FALSE(f.isVisible());

  // Without the report service the ticket cannot go out.
  f.ServicioReportes(IServicioReportes::CrearRespaldo());
  // The success above hid the window. It is shown again with its item and row still in place, so
  // the next click gets as far as the quantity.
  f.show();
  mensajes_.responderTexto(QStringLiteral("1"));
  f.bSolicitar()->click();
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Error al enviar solicitud"));
}

// After closing, the same window object is still loaded, and showing it again brings back the item
// without a new search.
TEST_P(FichaMostrarPrecio, CerrarSoloEscondeYConservaElItem) {
  auto& f = abrir();
  escribir(QStringLiteral("X"));
  f.close();
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(f.Cargado());
  f.show();
  EXPECT_EQ(f.txtDescripcion()->text(), QStringLiteral("DEF: Martillo de acero"));
}

}  // namespace

// Without this the TEST_P bodies above would be defined but not run; it instantiates them for the
// database engines.
VELMORA_EN_CADA_MOTOR(FichaMostrarPrecio);
