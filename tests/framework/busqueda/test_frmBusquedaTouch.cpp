// The touch search window on each engine: a search typed on its keyboard
// and started with ENTER, the text found literally, the first page in code
// order with "Mostrar todos" for the rest, the rows read while a waiting text
// stands in for the grid, choosing (with the second value of the row),
// choosing nothing, cancelling, and the whole round through the touch-search
// entry once the window is installed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "ImpresionQt.h"
#include "MensajesGuionados.h"
#include "PruebaBusquedaTouch.h"
#include "busqueda/ConsultaBusqueda.h"
#include "busqueda/basBusquedaTouch.h"
#include "busqueda/ui/ServiciosBusquedaTouchVentana.h"
#include "busqueda/ui/frmBusquedaTouch.h"
#include "clsDB.h"
#include "nucleo/Core.h"
#include "reportes/ListadoReport.h"
#include "reportes/ModeloReport.h"
#include "reportes/RegistroReport.h"
#include "reportes/ui/ReportGrid.h"
#include "touch/ui/clsTecladoTouch.h"

namespace {
using M = IVentanaBusquedaTouch;

// Opens the touch window directly for most tests, without a modal loop, and lets them drive its
// text box, buttons and grid. The last test goes through the public entry instead.
class VentanaBusquedaTouch : public PruebaBusquedaTouch {
 protected:
  void SetUp() override {
    PruebaBusquedaTouch::SetUp();
    // Without this check a skipped engine would go on to hand its connection to db_.
    if (IsSkipped() || HasFatalFailure()) return;
    db_.Conexion(db());
    Core::EstablecerAplicacion(&db_, nullptr);
  }
  void TearDown() override {
    // A query may still be running when a test ends; it has to finish and be delivered before Core
    // and the connection are taken away.
    ConsultaBusqueda::EsperarSegundoPlano();
    QCoreApplication::processEvents();
    Core::EstablecerAplicacion(nullptr, nullptr);
    db_.Conexion(QSqlDatabase());
    PruebaBusquedaTouch::TearDown();
  }

  // Customers C000 ... in code order, inserted out of it.
  void clientes(int n) {
    QStringList filas;
    // Counts down, so with n = 150 the first row inserted is C149 and the last C000. A list that
    // came back in insertion order would fail the order checks.
    for (int i = n - 1; i >= 0; --i) filas << QStringLiteral("('C%1', 'Cliente %1')").arg(i, 3, 10, QLatin1Char('0'));
    ejecutar(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ") + filas.join(u','));
  }

  // Returns a shown and active window that the caller owns. Keyboard focus needs an active window,
  // so the wait comes before any typing. It uses EXPECT because ASSERT is not allowed in a
  // function that returns a value.
  std::unique_ptr<frmBusquedaTouch> abrir(qint16 modo) {
    auto w = std::make_unique<frmBusquedaTouch>();
    w->ModoBusquedaTouch(modo);
    w->show();
    QApplication::setActiveWindow(w.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
    return w;
  }
  // Searches for the text and waits for the rows.
  void buscar(frmBusquedaTouch& w, const QString& texto) {
    w.txtBusqueda()->setText(texto);
    // The spy is set before the click, since the signal may come during it. For the same reason
    // the count is looked at first: wait() sees only signals that arrive after it is called.
    QSignalSpy atendida(&w, &frmBusquedaTouch::consultaAtendida);
    w.cmdBuscar()->click();
    ASSERT_TRUE(atendida.count() > 0 || atendida.wait(10000));
  }
  static QStringList codigos(frmBusquedaTouch& w) {
    QStringList r;
    // Item 1 of each row holds the code in the lists these tests read.
    for (int i = 0; i < w.Grid().CantidadRegistros(); ++i) r << w.Grid().Registro(i).ItemEn(1)->valor.toString();
    return r;
  }

  clsDB db_;
  MensajesGuionados mensajes;
};

TEST_P(VentanaBusquedaTouch, TextoEscritoEnElTecladoYEnter) {
  clientes(150);
  auto w = abrir(M::kClientes);
  // Text left from before: the first key must replace it, or the box would end as "anteriorC012".
  w->txtBusqueda()->setText(QStringLiteral("anterior"));
  w->txtBusqueda()->setFocus(Qt::OtherFocusReason);
  ASSERT_TRUE(w->txtBusqueda()->hasFocus());
  clsTecladoTouch* t = w->Teclado();
  QSignalSpy atendida(w.get(), &frmBusquedaTouch::consultaAtendida);
  // "C", "0", "1", "2" then ENTER: the first key replaces the old text, and
  // ENTER reaches Buscar, the box's default button.
  for (const int i : {34, 9, 0, 1, 21}) QTest::mouseClick(t->bTeclado(i), Qt::LeftButton);
  EXPECT_EQ(w->txtBusqueda()->text(), QStringLiteral("C012"));
  EXPECT_FALSE(w->lbInstrucciones()->isVisible()) << "the instruction goes once a search starts";
  ASSERT_TRUE(atendida.count() > 0 || atendida.wait(10000));
  EXPECT_EQ(codigos(*w), QStringList{QStringLiteral("C012")});
  EXPECT_TRUE(w->cmdSeleccionar()->isVisible());
}

TEST_P(VentanaBusquedaTouch, ElTextoSeBuscaLiteralmente) {
  ASSERT_NO_FATAL_FAILURE(llenar());
  auto w = abrir(M::kClientes);
  // Taken as wildcards, % and _ would match far more than one customer, and a bare quote would
  // break the SQL text. One code for each case shows that all three are treated as plain
  // characters.
  const struct {
    const char* texto;
    QStringList codigos;
  } casos[] = {
      {"%", {"C1"}}, {"_", {"C3"}}, {"'", {"C5"}}, {"  a_b  ", {"C3"}},  // trimmed
  };
  // The same window serves the four searches, so each must also replace the rows of the one
  // before.
  for (const auto& c : casos) {
    ASSERT_NO_FATAL_FAILURE(buscar(*w, QString::fromUtf8(c.texto)));
    EXPECT_EQ(codigos(*w), c.codigos) << c.texto;
  }
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_P(VentanaBusquedaTouch, PrimeraPaginaPorCodigoYMostrarTodos) {
  clientes(150);
  auto w = abrir(M::kClientes);
  w->txtBusqueda()->clear();
  QSignalSpy atendida(w.get(), &frmBusquedaTouch::consultaAtendida);
  w->cmdBuscar()->click();
  // The rows may already have arrived during the click; then there is no loading state left to
  // look at.
  if (atendida.isEmpty()) {
    // Read away from the window: the waiting text stands in for the grid.
    EXPECT_TRUE(w->Cargando());
    EXPECT_TRUE(w->lbEsperando()->isVisible());
    EXPECT_FALSE(w->rpBusqueda()->isVisible());
    ASSERT_TRUE(atendida.wait(10000));
  }
  EXPECT_FALSE(w->lbEsperando()->isVisible());
  QStringList c = codigos(*w);
  // The first page holds 100 of the 150 customers, C000 to C099, although they were inserted in
  // reverse.
  ASSERT_EQ(c.size(), 100);
  EXPECT_EQ(c.front(), QStringLiteral("C000"));
  EXPECT_EQ(c.back(), QStringLiteral("C099"));
  ASSERT_TRUE(w->bMostrarTodos()->isVisible());
  w->bMostrarTodos()->click();
  // The first search already left one signal in the spy, so the second result is there when the
  // count passes 1.
  ASSERT_TRUE(atendida.count() > 1 || atendida.wait(10000));
  c = codigos(*w);
  ASSERT_EQ(c.size(), 150);
  EXPECT_EQ(c.back(), QStringLiteral("C149"));
  EXPECT_FALSE(w->bMostrarTodos()->isVisible());
  // A search that fits in a page offers nothing more.
  ASSERT_NO_FATAL_FAILURE(buscar(*w, QStringLiteral("C14")));
  // C14 matches C140 to C149, ten rows, well under a page.
  EXPECT_EQ(codigos(*w).size(), 10);
  EXPECT_FALSE(w->bMostrarTodos()->isVisible());
}

TEST_P(VentanaBusquedaTouch, ElegirYSegundoValor) {
  ASSERT_NO_FATAL_FAILURE(llenar());
  // The second value depends on the mode: the branch for customers with branches, text of the row
  // for customers and employees, and nothing for items. In the first case row 1 is C1 with branch
  // S2.
  const struct {
    qint16 modo;
    const char* texto;
    int fila;
    const char* elegido;
    const char* secundario;
  } casos[] = {
      {M::kClientesYSucursales, "%", 1, "C1", "S2"},
      {M::kClientes, "_", 0, "C3", "A_B Comercial"},
      {M::kClientesConServicio2, "AXB", 0, "C4", ""},  // no patients: no second value
      {M::kItems, "'", 0, "I4", ""},
      {M::kEmpleados, "'", 0, "P3", "D'Angelo"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.modo);
    // A new window for each case, because the mode is set before it is shown and choosing closes
    // it.
    auto w = abrir(c.modo);
    ASSERT_NO_FATAL_FAILURE(buscar(*w, QString::fromUtf8(c.texto)));
    // Guards the row index: selecting a row that is not there would say nothing about the choice.
    ASSERT_GT(w->Grid().CantidadRegistros(), c.fila);
    EXPECT_EQ(w->ElementoSecundarioSeleccionado(), QString()) << "nothing selected yet";
    ListadoReport::SeleccionarFila(w->Grid(), c.fila, false);
    // The second value follows the selected row and can be read before the choice is confirmed.
    EXPECT_EQ(w->ElementoSecundarioSeleccionado(), QString::fromUtf8(c.secundario));
    w->cmdSeleccionar()->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->ElementoSeleccionado(), QString::fromUtf8(c.elegido));
  }
}

TEST_P(VentanaBusquedaTouch, SinEleccionSinFilasYCancelar) {
  ASSERT_NO_FATAL_FAILURE(llenar());
  auto w = abrir(M::kClientes);
  ASSERT_NO_FATAL_FAILURE(buscar(*w, QStringLiteral("Comercial")));
  // Removes whatever selection the search left, so that choosing has no row to take.
  w->Grid().DeseleccionarTodo();
  w->cmdSeleccionar_Click();
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Seleccione primero un elemento de la lista"));
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Búsqueda de Cliente"));
  EXPECT_TRUE(w->isVisible()) << "the window stays open after the warning";
  EXPECT_EQ(w->ElementoSeleccionado(), QString());

  ASSERT_NO_FATAL_FAILURE(buscar(*w, QStringLiteral("no existe")));
  EXPECT_EQ(w->Grid().CantidadRegistros(), 0);
  EXPECT_FALSE(w->cmdSeleccionar()->isVisible());

  ASSERT_NO_FATAL_FAILURE(buscar(*w, QStringLiteral("O'H")));
  ListadoReport::SeleccionarFila(w->Grid(), 0, false);
  // A row is selected when the user cancels, and the chosen element must still come back empty.
  w->bCancelar()->click();
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(w->ElementoSeleccionado(), QString());
}

TEST_P(VentanaBusquedaTouch, UnaConsultaQueNoAbreSeInformaYSePuedeSeguirBuscando) {
  ASSERT_NO_FATAL_FAILURE(llenar());
  auto w = abrir(M::kClientes);
  // Fills the grid first, so that the 0 rows checked later show that the failed query also cleared
  // the old list.
  ASSERT_NO_FATAL_FAILURE(buscar(*w, QStringLiteral("_")));
  QSignalSpy atendida(w.get(), &frmBusquedaTouch::consultaAtendida);
  // Hands the window a query on a table that does not exist. consultaAtendida is emitted for a
  // failure too, so the wait ends either way.
  w->LlenarLista(QStringLiteral("SELECT idCliente FROM NoExiste"));
  ASSERT_TRUE(atendida.count() > 0 || atendida.wait(10000));
  EXPECT_EQ(mensajes.preguntas().size(), 1u) << "the failure is reported";
  EXPECT_EQ(w->Grid().CantidadRegistros(), 0);
  EXPECT_TRUE(w->rpBusqueda()->isVisible());
  EXPECT_FALSE(w->cmdSeleccionar()->isVisible());
  // The failure must leave no loading state behind: the next search runs and lists its row.
  ASSERT_NO_FATAL_FAILURE(buscar(*w, QStringLiteral("'")));
  EXPECT_EQ(codigos(*w), QStringList{QStringLiteral("C5")});
}

TEST_P(VentanaBusquedaTouch, DesdeLaEntradaDeBusquedaTactil) {
  ASSERT_NO_FATAL_FAILURE(llenar());
  ServiciosBusquedaTouchVentana::Instalar();
  bool actuo = false;
  // Runs once BusquedaTouch has opened its modal window, which blocks the test until it is closed.
  // If there is no window, actuo stays false and the check at the end reports it.
  QTimer::singleShot(0, [&] {
    auto* w = qobject_cast<frmBusquedaTouch*>(QApplication::activeModalWidget());
    if (!w) return;
    actuo = true;
    // A way out after ten seconds: if the rows do not arrive, the window is rejected and the test
    // fails instead of hanging. With w as context, the timer is dropped when the window is
    // destroyed.
    QTimer::singleShot(10000, w, [w] { w->reject(); });
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Búsqueda de Cliente y Sede"));
    // Connected before the search starts, so that a result arriving during the click is not
    // missed.
    QObject::connect(w, &frmBusquedaTouch::consultaAtendida, w, [w] {
      ListadoReport::SeleccionarFila(w->Grid(), 2, false);
      w->cmdSeleccionar()->click();
    });
    w->txtBusqueda()->setText(QStringLiteral("c"));
    w->cmdBuscar()->click();
  });
  // The caller's old text must be replaced by the second value of the chosen row, here S1.
  QString elegido, secundario = QStringLiteral("DEL LLAMADOR");
  QWidget dueno;
  EXPECT_TRUE(basBusquedaTouch::BusquedaTouch(elegido, M::kClientesYSucursales, &dueno, secundario));
  // The installed services are shared by the program, so they are removed before the checks and do
  // not reach later tests.
  ServiciosBusquedaTouchVentana::Desinstalar();
  EXPECT_TRUE(actuo);
  EXPECT_EQ(elegido, QStringLiteral("C3"));
  EXPECT_EQ(secundario, QStringLiteral("S1"));
}

VELMORA_EN_CADA_MOTOR(VentanaBusquedaTouch);

}  // namespace
