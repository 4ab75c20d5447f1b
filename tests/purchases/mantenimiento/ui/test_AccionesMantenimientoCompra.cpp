// The maintenance windows and their flows on each engine: the review list
// (only this company's rows, by pages, a double click chooses), the
// classification window that may not be cancelled, and the purchase
// window's commands with their questions answered in advance.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "MensajesGuionados.h"
#include "PruebaMantenimiento.h"
#include "RegistroServicios.h"
#include "mensajes/ServicioMensajes.h"
#include "ui/AccionesMantenimientoCompra.h"
#include "ui/dlgClasificacionContable.h"
#include "ui/dlgRevisarCompras.h"

namespace {

// The purchase window's actions run here without a person: the hooks of Entorno take the place of
// the selection windows, note what they were asked and return an answer prepared in the fixture,
// while mensajes_ answers the message boxes. Tests set the answers, call an action, and then check
// its result, the noted values and the rows in the database. The two dialogs themselves are tested
// directly, by clicks and keys.
class Ventanas : public PruebaMantenimiento {
 protected:
  // The hooks capture the fixture and read its members when called, so a test may change
  // proveedor_, numero_ or eleccion_ after building the actions. For the same reason the returned
  // object must not outlive the fixture.
  AccionesMantenimientoCompra acciones() {
    AccionesMantenimientoCompra::Entorno e;
    e.base = [this] { return &db_; };
    e.sesion = [] { return sesion(); };
    e.esServidorVWeb = [] { return false; };
    e.elegirProveedor = [this](QWidget*) { return proveedor_; };
    e.pedirNumero = [this](QWidget*, const QString& pregunta) {
      preguntasNumero_ << pregunta;
      return numero_;
    };
    // The filter is kept for the test to inspect, and no list is opened. The 1 is a fixed answer
    // that Revisar has to hand back to its caller.
    e.elegirCompra = [this](QWidget*, clsDB&, const SesionCaja&, const ListaCompras::Filtro& f) {
      filtro_ = f;
      return 1;
    };
    // The proposed type and the offered ones are noted before answering, so they can be checked
    // even when the answer is a cancelled window.
    e.elegirClasificacion = [this](QWidget*, const QStringList& tipos, bool noCancelar, const QString& tipo,
                                   const QString&) -> std::optional<std::pair<QString, QString>> {
      tiposOfrecidos_ = tipos;
      tipoPropuesto_ = tipo;
      noCancelar_ = noCancelar;
      return eleccion_;
    };
    return AccionesMantenimientoCompra(e);
  }
  QWidget ventana_;
  // Answers are queued with responder() before the action and used in the order in which the boxes
  // appear, notices included.
  MensajesGuionados mensajes_;
  QString proveedor_;
  std::optional<qint32> numero_;
  QStringList preguntasNumero_;
  ListaCompras::Filtro filtro_;
  QStringList tiposOfrecidos_;
  QString tipoPropuesto_;
  bool noCancelar_ = false;
  // Empty stands for a window closed without choosing.
  std::optional<std::pair<QString, QString>> eleccion_;
};

// 101 purchases are more than one page holds, and the second page takes all the rest. The button
// adds rows below those already shown, hence 101 in the table and not just the remainder, and it
// is disabled once nothing is left to read.
TEST_P(Ventanas, LaListaMuestraSoloEstaCompaniaPorPaginas) {
  for (int i = 0; i < 101; ++i) compra({});
  const qint32 ajena = compraDe("C2", "DEF", "AJENA");
  dlgRevisarCompras d(db_, sesion(), {});
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Todas las Compras y Gastos"));
  EXPECT_EQ(d.tabla()->rowCount(), ListaCompras::kFilasPorPagina);
  EXPECT_TRUE(d.botonMas()->isEnabled());
  QTest::mouseClick(d.botonMas(), Qt::LeftButton);
  EXPECT_EQ(d.tabla()->rowCount(), 101);
  EXPECT_FALSE(d.botonMas()->isEnabled());
  for (int r = 0; r < d.tabla()->rowCount(); ++r)
    ASSERT_NE(d.tabla()->item(r, dlgRevisarCompras::colNumero)->text(), QString::number(ajena));
  EXPECT_EQ(d.tabla()->horizontalHeaderItem(dlgRevisarCompras::colRetencion)->text(), QString::fromUtf8("Retención"));
  // The newest first; a double click chooses it.
  const qint32 primera = d.tabla()->item(0, dlgRevisarCompras::colNumero)->text().toInt();
  // The other company's purchase was booked last and has the highest number. If it slipped through
  // it would be in this first row; the one just before it is the newest of this company.
  EXPECT_EQ(primera, ajena - 1);
  // Setting the current cell first makes the selection and the emitted signal point to the same
  // row, as a real double click would.
  d.tabla()->setCurrentCell(0, 0);
  emit d.tabla()->cellDoubleClicked(0, 0);
  EXPECT_TRUE(d.SeAcepto);
  EXPECT_EQ(d.CompraElegida(), primera);
}

TEST_P(Ventanas, LaListaBuscaLoTecleado) {
  compraDe("DEF", "DEF", "A-1");
  const qint32 b = compraDe("DEF", "DEF", "XYZ-9");
  dlgRevisarCompras d(db_, sesion(), {});
  EXPECT_EQ(d.tabla()->rowCount(), 2);
  // Lower case finds XYZ-9, so the search ignores case. The list is checked after Return is
  // pressed in the box.
  d.cajaBuscar()->setText(QStringLiteral("xyz"));
  QTest::keyClick(d.cajaBuscar(), Qt::Key_Return);
  ASSERT_EQ(d.tabla()->rowCount(), 1);
  EXPECT_EQ(d.tabla()->item(0, dlgRevisarCompras::colNumero)->text(), QString::number(b));
  // The cells hold text ready for display: day first in dates, and a decimal comma with two
  // decimals in amounts.
  EXPECT_EQ(d.tabla()->item(0, dlgRevisarCompras::colFecha)->text(), QStringLiteral("01/06/2026"));
  EXPECT_EQ(d.tabla()->item(0, dlgRevisarCompras::colNombre)->text(), QStringLiteral("FERRETERIA UNO"));
  EXPECT_EQ(d.tabla()->item(0, dlgRevisarCompras::colMonto)->text(),
            QStringLiteral("116,00"));
}

// The first window must be answered: Escape and closing it both leave it on screen, and only
// accepting a choice hides it. The second one may be cancelled, and opens with the given type and
// subtype already selected.
TEST_P(Ventanas, LaClasificacionQueNoSePuedeCancelar) {
  const QList<IClasificacionContable::Tipo> tipos{{QStringLiteral("G"), QStringLiteral("Gasto")},
                                                  {QStringLiteral("CAF"), QStringLiteral("Compra de activo fijo")}};
  // Subtypes depend on the type, so the window gets a function to ask with a type code instead of
  // a fixed list.
  auto subtipos = [](const QString& t) {
    return QList<IClasificacionContable::SubTipo>{{t, QStringLiteral("DEF"), QStringLiteral("General")},
                                                  {t, QStringLiteral("S2"), QStringLiteral("Otro")}};
  };
  {
    dlgClasificacionContable d(tipos, subtipos, true);
    d.show();
    EXPECT_FALSE(d.botonCancelar()->isEnabled());
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    d.close();
    EXPECT_TRUE(d.isVisible());
    // The type goes first because the subtypes on offer are those of the selected type.
    d.listaTipos()->setCurrentRow(1);
    d.listaSubTipos()->setCurrentRow(1);
    QTest::mouseClick(d.botonAceptar(), Qt::LeftButton);
    EXPECT_TRUE(d.SeAcepto);
    EXPECT_EQ(d.Tipo(), QStringLiteral("CAF"));
    EXPECT_EQ(d.SubTipo(), QStringLiteral("S2"));
    EXPECT_FALSE(d.isVisible());
  }
  {
    dlgClasificacionContable d(tipos, subtipos, false, QStringLiteral("CAF"), QStringLiteral("S2"));
    d.show();
    EXPECT_EQ(d.listaTipos()->currentRow(), 1);
    EXPECT_EQ(d.listaSubTipos()->currentRow(), 1);
    EXPECT_TRUE(d.botonCancelar()->isEnabled());
    QTest::mouseClick(d.botonCancelar(), Qt::LeftButton);
    // A cancelled window leaves SeAcepto false even though a type and a subtype were selected from
    // the start. Callers must look at it before using the choice.
    EXPECT_FALSE(d.SeAcepto);
    EXPECT_FALSE(d.isVisible());
  }
}

// Each mode asks only for what its filter needs: the supplier mode uses the supplier search, and
// the credit note mode asks for a number.
TEST_P(Ventanas, RevisarPideLoQueCadaModoNecesita) {
  auto a = acciones();
  proveedor_ = QStringLiteral("P2");
  EXPECT_EQ(a.Revisar(&ventana_, ListaCompras::DeProveedor), 1);
  EXPECT_EQ(filtro_.idProveedor, QStringLiteral("P2"));
  numero_ = 45;
  a.Revisar(&ventana_, ListaCompras::PorNotaCredito);
  EXPECT_EQ(filtro_.modo, ListaCompras::PorNotaCredito);
  EXPECT_EQ(filtro_.numero, std::optional<qint32>(45));
  // Two reviews have run by now and just one number was asked for, so the supplier mode did not
  // prompt for any.
  EXPECT_EQ(preguntasNumero_, QStringList{QString::fromUtf8("Introduzca el número de la nota de crédito")});
  // A separator's number lists everything.
  a.Revisar(&ventana_, 5);
  // The separator's number does not reach the list as it is; the filter already carries Todas.
  EXPECT_EQ(filtro_.modo, ListaCompras::Todas);
}

// The purchase has a payable without payments, which does not prevent the deletion. A No stops
// before anything is touched, while a Yes is followed by the notice of success, which takes the
// second queued answer.
TEST_P(Ventanas, AnularPreguntaEliminaYAvisa) {
  ventana_.setWindowTitle(QStringLiteral("Compras y Gastos"));
  const qint32 id = compra({});
  cuenta(id);
  auto a = acciones();
  mensajes_.responder(vb::No);
  EXPECT_FALSE(a.Anular(&ventana_, id, true));
  EXPECT_EQ(filas(QStringLiteral("Compras")), 1);
  EXPECT_EQ(mensajes_.ultima().texto, QString::fromUtf8("¿Seguro desea eliminar este elemento?"));
  // The box takes its title from the window that asked, so the title set at the start must appear
  // here.
  EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Compras y Gastos"));
  mensajes_.responder(vb::Yes).responder(vb::OK);
  EXPECT_TRUE(a.Anular(&ventana_, id, true));
  EXPECT_EQ(filas(QStringLiteral("Compras")), 0);
  EXPECT_EQ(mensajes_.ultima().texto, QString::fromUtf8("Elemento eliminado con éxito"));
  // Without the right to edit nothing is asked.
  mensajes_.limpiar();
  const qint32 otra = compra({});
  EXPECT_FALSE(a.Anular(&ventana_, otra, false));
  // The log was cleared just before, so this counts a single message for the refused attempt, and
  // the purchase is still there.
  EXPECT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(filas(QStringLiteral("Compras")), 1);
}

// A cash movement in a closed day blocks the deletion, and the action then offers to take the
// purchase out of the purchases book instead. Refusing the offer leaves Fiscal at 1; accepting it
// sets Fiscal to 0.
TEST_P(Ventanas, AnularConLaJornadaCerradaOfreceElLibro) {
  const qint32 id = compra({});
  caja(id);
  cerrarJornada();
  auto a = acciones();
  mensajes_.responder(vb::Yes).responder(vb::No);
  EXPECT_FALSE(a.Anular(&ventana_, id, true));
  EXPECT_TRUE(mensajes_.ultima().texto.startsWith(QString::fromUtf8("No se puede anular este registro")));
  EXPECT_TRUE(mensajes_.ultima().texto.endsWith(QString::fromUtf8("¿Desea quitar este registro del libro de compras?")));
  EXPECT_EQ(valor(QStringLiteral("SELECT Fiscal FROM Compras")).toInt(), 1);
  // The action starts again from its first question, so three answers are needed: delete, take it
  // out of the book, and the closing notice.
  mensajes_.responder(vb::Yes).responder(vb::Yes).responder(vb::OK);
  EXPECT_TRUE(a.Anular(&ventana_, id, true));
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Movimiento eliminado del Libro de Compras"));
  EXPECT_EQ(valor(QStringLiteral("SELECT Fiscal FROM Compras")).toInt(), 0);
}

TEST_P(Ventanas, AnularConPagosSeNiega) {
  const qint32 id = compra({});
  // The payment goes on the purchase's payable. A payable alone does not block the deletion, as
  // the test of the plain deletion shows; the payment on it does.
  pago(cuenta(id));
  auto a = acciones();
  // The refusal comes after the confirmation: Yes answers the question and OK closes the notice
  // that explains it.
  mensajes_.responder(vb::Yes).responder(vb::OK);
  EXPECT_FALSE(a.Anular(&ventana_, id, true));
  EXPECT_EQ(mensajes_.ultima().texto,
            QString::fromUtf8("No se puede eliminar este movimiento porque existen pagos válidos relacionados al mismo."));
  EXPECT_EQ(filas(QStringLiteral("Compras")), 1);
}

// This goes through the window's action and not straight to the correction class, so it also
// covers the tidying done before saving: the description loses its spaces and becomes upper case,
// and the affected document typed on an invoice is dropped.
TEST_P(Ventanas, GuardarEncabezadoPreguntaGuardaYAvisa) {
  ventana_.setWindowTitle(QStringLiteral("Compras y Gastos"));
  const qint32 id = compra({});
  auto a = acciones();
  EncabezadoCompra e;
  e.idCompra = id;
  e.Descripcion = QStringLiteral("  repuestos ");
  e.Documento = QStringLiteral("A-009");
  e.DocumentoAfectado = QStringLiteral("X");
  e.FechaCreacion = QDateTime(QDate(2026, 6, 4), QTime(0, 0));
  e.Vencimiento = QDateTime(QDate(2026, 7, 4), QTime(0, 0));
  // This question is answered with OK or Cancel, unlike the deletion, which takes Yes or No.
  mensajes_.responder(vb::Cancel);
  EXPECT_FALSE(a.GuardarEncabezado(&ventana_, e, true));
  EXPECT_EQ(mensajes_.ultima().texto, QString::fromUtf8("¿Seguro desea guardar los datos del encabezado?"));
  EXPECT_EQ(valor(QStringLiteral("SELECT Documento FROM Compras")).toString(), QStringLiteral("A-001"));
  mensajes_.responder(vb::OK).responder(vb::OK);
  EXPECT_TRUE(a.GuardarEncabezado(&ventana_, e, true));
  EXPECT_EQ(mensajes_.ultima().texto, QString::fromUtf8("Datos del encabezado actualizados con éxito"));
  EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Compras y Gastos"));
  // The checks' forms: an invoice affects no document.
  EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM Compras")).toString(), QStringLiteral("REPUESTOS"));
  EXPECT_TRUE(valor(QStringLiteral("SELECT DocumentoAfectado FROM Compras")).isNull());
  EXPECT_EQ(valor(QStringLiteral("SELECT Documento FROM Compras")).toString(), QStringLiteral("A-009"));
}

// The types on offer depend on the purchase: G and CAF for a fiscal one, GSI alone for an expense,
// and no window at all when it has goods links. The proposed type is a starting point and not a
// decision: CAF is proposed first, but the G chosen by the user is what gets stored.
TEST_P(Ventanas, ClasificarOfreceLosTiposDeSuClase) {
  const qint32 id = compra({});
  Compra g;
  g.fiscal = false;
  const qint32 gasto = compra(g);
  const qint32 enlazada = compra({});
  enlace(enlazada, 4);
  auto a = acciones();
  eleccion_ = std::make_pair(QStringLiteral("G"), QStringLiteral("DEF"));
  // The third argument says whether the window may not be cancelled, as it reaches noCancelar_,
  // and the fourth is the right to edit.
  auto c = a.Clasificar(&ventana_, id, true, true);
  ASSERT_TRUE(c);
  EXPECT_EQ(tiposOfrecidos_, (QStringList{QStringLiteral("G"), QStringLiteral("CAF")}));
  EXPECT_EQ(tipoPropuesto_, QStringLiteral("CAF")) << "a purchase with fiscal credit starts on the purchases with it";
  EXPECT_TRUE(noCancelar_);
  EXPECT_EQ(c->tipo, QStringLiteral("G"));
  EXPECT_EQ(valor(QStringLiteral("SELECT TipoHechoEconomicoCompra FROM Compras WHERE idCompra = ?"), {id}).toString(),
            QStringLiteral("G"));
  // Changed later, the choice starts on the purchase's own.
  eleccion_.reset();
  EXPECT_FALSE(a.Clasificar(&ventana_, id, false, true));
  EXPECT_EQ(tipoPropuesto_, QStringLiteral("G"));
  // Without fiscal credit nothing is proposed among the two.
  Compra sinCredito;
  sinCredito.creditoFiscal = false;
  EXPECT_FALSE(a.Clasificar(&ventana_, compra(sinCredito), false, true));
  EXPECT_EQ(tiposOfrecidos_, (QStringList{QStringLiteral("G"), QStringLiteral("CAF")}));
  EXPECT_EQ(tipoPropuesto_, QString());
  EXPECT_FALSE(a.Clasificar(&ventana_, gasto, false, true));
  EXPECT_EQ(tiposOfrecidos_, QStringList{QStringLiteral("GSI")});
  EXPECT_EQ(tipoPropuesto_, QString());
  EXPECT_TRUE(valor(QStringLiteral("SELECT TipoHechoEconomicoCompra FROM Compras WHERE idCompra = ?"), {gasto}).isNull());
  // Goods links classify by rule without asking; asked for, the rule
  // leaves the deductible credit as the purchase was stored.
  tiposOfrecidos_.clear();
  c = a.Clasificar(&ventana_, enlazada, false, true);
  ASSERT_TRUE(c);
  EXPECT_TRUE(tiposOfrecidos_.isEmpty());
  EXPECT_EQ(c->tipo, QStringLiteral("CM"));
  EXPECT_EQ(c->subtipo, QStringLiteral("DEF"));
  EXPECT_FALSE(c->creditoFiscalDeducible);
  const QString deducible = QStringLiteral("SELECT CreditoFiscalDeducible FROM Compras WHERE idCompra = ?");
  EXPECT_EQ(valor(deducible, {enlazada}).toInt(), 0);
  // A change of the links makes it deductible.
  c = a.ClasificarAutomatica(&ventana_, enlazada, ClasificacionCompra::Deducible::PorEnlaces);
  ASSERT_TRUE(c);
  EXPECT_TRUE(c->creditoFiscalDeducible);
  EXPECT_EQ(valor(deducible, {enlazada}).toInt(), 1);
  // Without the right to edit nothing happens.
  EXPECT_FALSE(a.Clasificar(&ventana_, gasto, false, false));
}

// Only the connection and the session are given, so there is no window to choose a classification
// with. The action must say so and return empty instead of calling a missing hook, and the
// purchase stays unclassified.
TEST_P(Ventanas, SinCatalogoElSelectorDiceQueNoEstaDisponible) {
  const qint32 id = compra({});
  AccionesMantenimientoCompra::Entorno e;
  e.base = [this] { return &db_; };
  e.sesion = [] { return sesion(); };
  AccionesMantenimientoCompra a(e);
  EXPECT_FALSE(a.Clasificar(&ventana_, id, false, true));
  // The next check reads the last message, so the test stops here if none was shown.
  ASSERT_FALSE(mensajes_.preguntas().empty());
  EXPECT_EQ(mensajes_.ultima().texto,
            QString::fromUtf8("La clasificación contable no está disponible en esta instalación."));
  EXPECT_TRUE(valor(QStringLiteral("SELECT TipoHechoEconomicoCompra FROM Compras WHERE idCompra = ?"), {id}).isNull());
}

// TEST_P only defines the test bodies; they run once the suite is instantiated, here for each
// engine.
VELMORA_EN_CADA_MOTOR(Ventanas);

}  // namespace
