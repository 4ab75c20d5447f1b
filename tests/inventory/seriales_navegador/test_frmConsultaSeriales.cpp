// The serial browser driven as a user drives it, on each engine: an item
// chosen by code shows the serials in stock; the filter menu, the warehouse
// filter and the serial search narrow the list; a row opens its document
// (read only) or nothing; the details form stores only with the editing
// right; printing stores the chosen rows, runs the serial listing on them
// with the order and period as values and deletes them (without the report
// engine it says it is not available); F7 starts the serial check only
// for the built-in user holding the maintenance right; Escape and the cancel
// button; the card registered as number 3.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QScopeGuard>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "../seriales_consulta/PruebaConsultaSeriales.h"
#include "ServiciosBusquedaFichas.h"
#include "ServiciosFichas.h"
#include "ServiciosMantenimientoInventario.h"
#include "cambios/UsuarioActual.h"
#include "fichas/FabricaFichas.h"
#include "seriales/IFabricaVentanaSeriales.h"
#include "seriales/ui/RegistroFichaConsultaSeriales.h"
#include "seriales/ui/frmConsultaSeriales.h"
#include "seriales/ui/frmDetallesSerial.h"
#include "seriales/IFormularioDatosSerial.h"
#include "RegistroServicios.h"
#include "FabricaIntervalos.h"
#include "IIntervalos.h"
#include "IServicioReportes.h"
#include "dialogos/DialogosInstalados.h"

namespace {

// The report engine as the browser sees it: what it was asked, and the
// rows of the instance while the report ran.
class ReportesAnotados : public IServicioReportes {
 public:
  // Answering yes takes the browser past its message about a missing report engine and on to
  // Reporte.
  bool Disponible() const override { return true; }
  bool Reporte(const Solicitud& s) override {
    pedidas.push_back(s);
    // The rows have to be read here, while the report runs, because the browser deletes them as
    // soon as this call returns. The instance comes from the request's own parameters, so the
    // reading also proves that the report could find its rows.
    if (leer) guardadas = leer(s.Parametros.LeerCodigo(QStringLiteral("idInstancia")));
    return true;
  }
  std::vector<Solicitud> pedidas;
  QStringList guardadas;
  std::function<QStringList(const QString&)> leer;
};

// The two choices of the print, answered in turn, and their titles.
std::vector<qint32> g_respuestas;
// The script is global because the dialog is installed as a plain function pointer, which cannot
// carry state of its own. The printing test refills both lists for every case.
QStringList g_titulos;
qint32 responderOpcion(bool, qint32, qint32, const QString& titulo, const QString&, const QString&, const QString&,
                       const QString&) {
  g_titulos << titulo;
  // An exhausted script answers 0, which the browser takes as a declined question. A question too
  // many therefore ends the print and does not read past the list.
  if (g_respuestas.empty()) return 0;
  const qint32 r = g_respuestas.front();
  g_respuestas.erase(g_respuestas.begin());
  return r;
}

// The date dialog: accepts March 2026 or declines, and says what it was
// asked.
struct GuionFechas {
  // Lives outside the dialog, because the factory makes a new dialog for each use and the test has
  // to read the requests after that dialog is gone.
  bool aceptar = false;
  QStringList pedidos;
};
class FechasGuionadas : public IIntervalos {
 public:
  explicit FechasGuionadas(GuionFechas& g) : g_(g) {}
  bool form_qryIntervalo(const QString& Campo, QString& Condicion, QString& Descriptor, const QString& TextoCancelar,
                         int PosicionLista, const QString& TituloVentana, QDateTime& rFInicio, QDateTime& rFFin,
                         bool ModoMensual, bool) override {
    // The request is kept as one line of text, with the monthly mode as 0 or 1, so the test can
    // compare all of it at once: RSM.Fecha|No Filtrar|4|Seleccionar Rango de Fecha|0.
    g_.pedidos << QStringLiteral("%1|%2|%3|%4|%5")
                      .arg(Campo, TextoCancelar)
                      .arg(PosicionLista)
                      .arg(TituloVentana)
                      .arg(ModoMensual);
    if (!g_.aceptar) return false;
    // The condition is deliberately no SQL. The browser has to work from the two dates; if it put
    // this text in a query, the query would fail.
    Condicion = QStringLiteral("esto no es una condición");
    Descriptor = QStringLiteral("Marzo 2026");
    rFInicio = QDateTime(QDate(2026, 3, 1), QTime(0, 0));
    rFFin = QDateTime(QDate(2026, 3, 31), QTime(0, 0));
    return true;
  }

 private:
  GuionFechas& g_;
};

// Stands in for the opening of cards: it notes the request and reports success without showing a
// window, so the test can examine what would have been opened and with which permissions.
class FichasAnotadas : public ServiciosFichas {
 public:
  std::vector<PeticionFicha> abiertas;
  bool AbrirFichaPorNumero(const PeticionFicha& p, QString*) override {
    abiertas.push_back(p);
    return true;
  }
};

class DepositoElegido : public ServiciosBusquedaFichas {
 public:
  QString deposito;
  std::vector<PeticionElemento> pedidos;
  bool FormPedirElemento(const PeticionElemento& p, QString& codigo) override {
    pedidos.push_back(p);
    codigo = deposito;
    // An empty warehouse plays the user who cancels: the code comes back empty and the result is
    // false, so both signs agree.
    return !deposito.isEmpty();
  }
};

class MantenimientoAnotado : public ServiciosMantenimientoInventario {
 public:
  // Counts the calls, so a test can tell that the serial check really started or that a question
  // answered with No stopped it.
  int llamadas = 0;
  bool RepararCantidades(ReparacionCantidades, bool, QObject*) override {
    ++llamadas;
    return true;
  }
};

// The entry window as the browser uses it: only its correction.
class VentanaCorrectora : public IVentanaSeriales {
 public:
  // Both references point into the factory. The flag is raised while a window exists and lowered
  // by its destructor, so the test can see when the browser lets go of it; the factory has to
  // outlive the window.
  explicit VentanaCorrectora(QStringList& pedidas, bool& viva) : pedidas_(pedidas), viva_(viva) { viva_ = true; }
  ~VentanaCorrectora() override { viva_ = false; }
  void EstablecerDBSQL(clsDB*, clsSQLSyntaxEngine*) override {}
  void Limpiar() override {}
  void OrigenFormulario(qint32) override {}
  void ExigirMascara(bool) override {}
  void SoloLectura(bool) override {}
  void renglonActual(qint32) override {}
  qint32 renglonActual() const override { return 0; }
  void Directo(bool) override {}
  void AgregarItem(const typeRenglonSeriales&) override {}
  void PrepararForm() override {}
  void RefrescarEstadoSeriales() override {}
  bool AgregarNuevoSerial(QString&, bool, bool, bool) override { return false; }
  void DevolverItem(qint32, typeRenglonSeriales&) override {}
  void Mostrar() override {}
  bool Acepto() const override { return false; }
  void Acepto(bool) override {}
  bool PermisoRequerirSerial() const override { return false; }
  bool PermisoByPassVerificar() const override { return false; }
  void PreguntarAutoGuardar(bool) override {}
  void LimpiarGuardados() override {}
  // Notes the item and the old serial, then returns false as if the user had given up, so nothing
  // is changed in the database.
  bool CorregirSerial(const QString& idItem, const QString& viejo) override {
    pedidas_ << idItem << viejo;
    return false;
  }

 private:
  QStringList& pedidas_;
  bool& viva_;
};

// Keeps the notes of the windows it creates, because each window belongs to the browser and is
// destroyed before the test looks.
class FabricaCorrectora : public IFabricaVentanaSeriales {
 public:
  QStringList pedidas;
  bool viva = false;
  std::unique_ptr<IVentanaSeriales> Crear() override { return std::make_unique<VentanaCorrectora>(pedidas, viva); }
};

class NavegadorSeriales : public PruebaConsultaSeriales {
 protected:
  void SetUp() override {
    PruebaConsultaSeriales::SetUp();
    // A skip or a failure in the base SetUp ends that function alone. Without this return the
    // derived part would go on with a fixture that was not prepared.
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosFichas>(&fichas_);
    PrestarServicio<ServiciosMantenimientoInventario>(&mantenimiento_);
    UsuarioActual::establecer(QStringLiteral("DEF"));
  }
  void TearDown() override {
    // The window goes first, while the services and hooks it may use are still in place.
    ventana_.reset();
    // The hooks are static and would last into the next test, where they could call lambdas whose
    // captured locals no longer exist. Empty ones bring back the browser's own behaviour.
    frmConsultaSeriales::EstablecerCorreccionSerial({});
    frmConsultaSeriales::EstablecerPedirDetalles({});
    frmConsultaSeriales::EstablecerMascaraItem({});
    UsuarioActual::establecer(QString());
    RegistroServicios::Retirar<ServiciosMantenimientoInventario>();
    RegistroServicios::Retirar<ServiciosFichas>();
    PruebaConsultaSeriales::TearDown();
  }

  // Opens the window in the order its owner would: right, list of codes, display. With a code it
  // then types it and presses Return, as a user does; with an empty string it stops at the search
  // boxes, with no item shown. The reference is good until the next call or TearDown.
  frmConsultaSeriales& abrir(const QString& codigo) {
    ventana_ = std::make_unique<frmConsultaSeriales>();
    frmConsultaSeriales& f = *ventana_;
    EXPECT_TRUE(f.PermisoOK());
    EXPECT_TRUE(f.LlenarCodigo());
    f.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
    // Leaving a box is heard only in the active window.
    f.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
    if (!codigo.isEmpty()) {
      f.cmbCodigo()->setFocus();
      f.cmbCodigo()->setEditText(codigo);
      QTest::keyClick(f.cmbCodigo(), Qt::Key_Return);
    }
    return f;
  }
  // Reads one column from top to bottom as displayed, so a comparison checks the order of the rows
  // as well as their contents.
  static QStringList columna(const frmConsultaSeriales& f, int c) {
    QStringList r;
    for (int i = 0; i < f.lvSeriales()->topLevelItemCount(); ++i) r << f.lvSeriales()->topLevelItem(i)->text(c);
    return r;
  }
  static QStringList depositos(const frmConsultaSeriales& f) {
    QStringList r;
    for (int i = 0; i < f.cmbFiltroDeposito()->count(); ++i) r << f.cmbFiltroDeposito()->itemText(i);
    return r;
  }
  // Finds the row by the key kept in its first column, not by the serial, because one serial can
  // have several rows: S1 has three in the full list. A key that is not found is recorded as a
  // failure, but the test goes on with the selection it had.
  static void seleccionar(frmConsultaSeriales& f, const QString& clave) {
    for (int i = 0; i < f.lvSeriales()->topLevelItemCount(); ++i) {
      QTreeWidgetItem* it = f.lvSeriales()->topLevelItem(i);
      if (it->data(0, Qt::UserRole).toString() == clave) {
        f.lvSeriales()->setCurrentItem(it);
        return;
      }
    }
    ADD_FAILURE() << "no row " << clave.toStdString();
  }

  FichasAnotadas fichas_;
  MantenimientoAnotado mantenimiento_;
  std::unique_ptr<frmConsultaSeriales> ventana_;
};

// Shows the state of the window after a code is entered. The columns are compared one by one in
// the same row order, so they read across: S1 came with a return, is in PRINCIPAL, has ALT1 as its
// second serial and ROJO as its data.
TEST_P(NavegadorSeriales, UnItemMuestraSusSerialesEnExistencia) {
  frmConsultaSeriales& f = abrir(QStringLiteral("CEL"));
  ASSERT_TRUE(f.CampoMostrar());
  // Only serialised items that are not hidden are offered.
  EXPECT_EQ(f.cmbCodigo()->count(), 3);
  EXPECT_EQ(f.lblRegistros()->text(), QStringLiteral("Registros: 3"));
  EXPECT_EQ(f.txtDescripcion()->text(), QStringLiteral("CELULAR"));
  EXPECT_TRUE(f.txtDescripcion()->isReadOnly());
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Seriales"));
  // Kind 2, the serials in stock, is where the browser starts without any choice by the user.
  EXPECT_EQ(f.TipoFiltroActual(), 2);
  EXPECT_EQ(f.lbl(2)->text(), QStringLiteral("Seriales ingresados y listos para vender:"));
  EXPECT_EQ(f.lbl(4)->text(), QStringLiteral("Total Items: 3."));
  EXPECT_EQ(columna(f, frmConsultaSeriales::kSerial), QStringList({"S1", "S3", "S2"}));
  EXPECT_EQ(columna(f, frmConsultaSeriales::kOrigen), QStringList({"Devolución", "Sistema", "Entrada"}));
  EXPECT_EQ(columna(f, frmConsultaSeriales::kDepActual), QStringList({"PRINCIPAL", "PRINCIPAL", "TIENDA"}));
  EXPECT_EQ(columna(f, frmConsultaSeriales::kHex), QStringList({"ALT1", "", "ABCD"}));
  EXPECT_EQ(columna(f, frmConsultaSeriales::kInfoAdicional), QStringList({"ROJO", "", ""}));
  EXPECT_EQ(depositos(f), QStringList({"(Todos)", "PRINCIPAL", "TIENDA"}));
  EXPECT_EQ(f.cmbFiltroDeposito()->currentIndex(), 0);
  EXPECT_EQ(f.lvSeriales()->columnCount(), 12);
  EXPECT_EQ(f.lvSeriales()->headerItem()->text(frmConsultaSeriales::kHex), QStringLiteral("Hex / Secundario"));
  EXPECT_TRUE(f.bEmitir()->isVisible());
  // Nothing is edited from here, so the save and delete buttons of the card stay hidden while the
  // print button shows.
  EXPECT_FALSE(f.bGuardar()->isVisible());
  EXPECT_FALSE(f.bEliminar()->isVisible());
  EXPECT_FALSE(f.LlenandoLista());
  EXPECT_TRUE(f.mnuContextoFiltroSerialM(2)->isEnabled());
  EXPECT_EQ(mensajes_.preguntas().size(), 0u);
}

// An item without movements is still a valid choice: the window shows its description, a count of
// 0 and a warehouse filter with just the entry for all, and does not go back to the search.
TEST_P(NavegadorSeriales, UnItemSinMovimientosSeMuestraVacio) {
  frmConsultaSeriales& f = abrir(QStringLiteral("VACIO"));
  ASSERT_TRUE(f.CampoMostrar());
  EXPECT_EQ(f.lvSeriales()->topLevelItemCount(), 0);
  EXPECT_EQ(f.lbl(4)->text(), QStringLiteral("Total Items: 0."));
  EXPECT_EQ(depositos(f), QStringList{"(Todos)"});
  EXPECT_EQ(f.txtDescripcion()->text(), QStringLiteral("SIN SERIALES"));
}

TEST_P(NavegadorSeriales, ElMenuDeFiltrosYElDeposito) {
  frmConsultaSeriales& f = abrir(QStringLiteral("CEL"));
  ASSERT_TRUE(f.CampoMostrar());
  const struct {
    // The menu entry's number is also the kind that the window reports as its current filter.
    int entrada;
    QStringList seriales;
    // The correction entry of the row menu is on for kind 2 and off for the other kinds tried. The
    // last case returns to kind 2 to show that it comes on again.
    bool corregir;
  } casos[] = {
      {3, {"S1", "S1"}, false},      {4, {"S2"}, false}, {5, {"S1"}, false}, {7, {"S1"}, false},
      {2, {"S1", "S3", "S2"}, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.entrada);
    f.mnuFiltrarSerialesM(c.entrada)->trigger();
    EXPECT_EQ(f.TipoFiltroActual(), c.entrada);
    EXPECT_EQ(columna(f, frmConsultaSeriales::kSerial), c.seriales);
    EXPECT_EQ(f.mnuContextoFiltroSerialM(2)->isEnabled(), c.corregir);
  }
  // A warehouse chosen keeps the kind and the warehouse list.
  f.mnuFiltrarSerialesM(0)->trigger();
  // Index 2 is TIENDA, after the entry for all and PRINCIPAL. The handler is called explicitly
  // after the change.
  f.cmbFiltroDeposito()->setCurrentIndex(2);
  f.cmbFiltroDeposito_Click();
  EXPECT_EQ(columna(f, frmConsultaSeriales::kSerial), QStringList({"S2", "S2"}));
  // Both rows of S2 stay although its entry was made in PRINCIPAL: the filter goes by the
  // warehouse the serial is in now, not by the one where the movement began.
  EXPECT_EQ(columna(f, frmConsultaSeriales::kDepInicial), QStringList({"PRINCIPAL>TIENDA", "PRINCIPAL"}));
  EXPECT_EQ(f.lbl(4)->text(), QStringLiteral("Total Items: 2 en depósito TIENDA."));
  EXPECT_EQ(depositos(f), QStringList({"(Todos)", "PRINCIPAL", "TIENDA"}));
  EXPECT_EQ(f.TipoFiltroActual(), 0);
  // "(Todos)" lists every warehouse again.
  f.cmbFiltroDeposito()->setCurrentIndex(0);
  f.cmbFiltroDeposito_Click();
  // The six rows of the full list are back, two of which were shown for TIENDA.
  EXPECT_EQ(f.lvSeriales()->topLevelItemCount(), 6);
}

TEST_P(NavegadorSeriales, LlenarLosDepositosNoLanzaOtraConsulta) {
  frmConsultaSeriales& f = abrir(QStringLiteral("CEL"));
  // A click that reaches the warehouse filter while a query fills it.
  int clics = 0;
  // Refilling the combo changes its index and so fires this signal in the middle of a query.
  // Calling the handler from here tries the reentry on purpose: with LlenandoLista on it has to
  // return at once, or a second query would start inside the first.
  QObject::connect(f.cmbFiltroDeposito(), &QComboBox::currentIndexChanged, &f, [&] {
    ++clics;
    EXPECT_TRUE(f.LlenandoLista());
    f.cmbFiltroDeposito_Click();
  });
  f.mnuFiltrarSerialesM(0)->trigger();
  // Makes sure that the signal really came during the query; without it the checks below would
  // hold with no reentry tried.
  EXPECT_GT(clics, 0);
  EXPECT_FALSE(f.LlenandoLista());
  // Six rows and two warehouses, each once. A nested query would show up as repeated rows or a
  // changed total.
  EXPECT_EQ(f.lvSeriales()->topLevelItemCount(), 6);
  EXPECT_EQ(f.lbl(4)->text(), QStringLiteral("Total Items: 6."));
  EXPECT_EQ(depositos(f), QStringList({"(Todos)", "PRINCIPAL", "TIENDA"}));
}

TEST_P(NavegadorSeriales, UnClicEnLaCabeceraOrdena) {
  frmConsultaSeriales& f = abrir(QStringLiteral("CEL"));
  f.mnuFiltrarSerialesM(0)->trigger();
  QHeaderView* h = f.lvSeriales()->header();
  // The click goes to the header's viewport, whose coordinates sectionViewportPosition gives. Five
  // pixels in keeps it within the section, away from the edge that resizes the column.
  QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                    QPoint(h->sectionViewportPosition(frmConsultaSeriales::kOrigen) + 5, h->height() / 2));
  QStringList origenes = columna(f, frmConsultaSeriales::kOrigen);
  QStringList ordenados = origenes;
  std::sort(ordenados.begin(), ordenados.end(),
            [](const QString& a, const QString& b) { return a.localeAwareCompare(b) < 0; });
  // Whether the first click sorts up or down is left open: if the column is not in ascending
  // order, it must be in exactly the reverse one. The comparison follows the locale because of the
  // accented names.
  if (origenes != ordenados) std::reverse(ordenados.begin(), ordenados.end());
  EXPECT_EQ(origenes, ordenados);
  // A new query shows its own order again.
  f.mnuFiltrarSerialesM(0)->trigger();
  // The sort made by the click does not last. The query puts its own order back, with equal
  // origins such as the two entries as separate rows.
  EXPECT_EQ(columna(f, frmConsultaSeriales::kOrigen),
            QStringList({"Devolución", "Venta", "Traslado", "Sistema", "Entrada", "Entrada"}));
}

// The chosen row is remembered by its key across a query. The list is rebuilt and the old row
// objects are not to be relied on, so the test reads the current row again each time.
TEST_P(NavegadorSeriales, LaFilaElegidaSigueElegidaTrasOtraConsulta) {
  frmConsultaSeriales& f = abrir(QStringLiteral("CEL"));
  f.mnuFiltrarSerialesM(0)->trigger();
  seleccionar(f, QStringLiteral("_3_3_idTraslado"));
  f.mnuFiltrarSerialesM(0)->trigger();
  ASSERT_NE(f.lvSeriales()->currentItem(), nullptr);
  // Current and selected are different things in Qt: a row can have the focus without being
  // highlighted, so both are checked.
  EXPECT_TRUE(f.lvSeriales()->currentItem()->isSelected());
  EXPECT_EQ(f.lvSeriales()->currentItem()->data(0, Qt::UserRole).toString(), QStringLiteral("_3_3_idTraslado"));
  // Under another kind the row has another key: nothing is selected.
  f.mnuFiltrarSerialesM(4)->trigger();
  EXPECT_TRUE(f.lvSeriales()->selectedItems().isEmpty());
}

// Starts with no item shown. The serial typed leads to its item, and the search text moves from
// the search box to the filter box, so the list opens narrowed to that serial with every kind of
// movement.
TEST_P(NavegadorSeriales, BuscarPorSerialYQuitarElFiltro) {
  frmConsultaSeriales& f = abrir(QString());
  f.txtBuscarSerial()->setFocus();
  QTest::keyClicks(f.txtBuscarSerial(), QStringLiteral("s2"));
  QTest::keyClick(f.txtBuscarSerial(), Qt::Key_Return);
  ASSERT_TRUE(f.CampoMostrar());
  EXPECT_EQ(f.cmbCodigo()->currentText(), QStringLiteral("CEL"));
  EXPECT_TRUE(f.txtBuscarSerial()->text().isEmpty());
  EXPECT_EQ(f.txtFiltrarSerial()->text().toUpper(), QStringLiteral("S2"));
  EXPECT_EQ(f.TipoFiltroActual(), 0);
  EXPECT_EQ(columna(f, frmConsultaSeriales::kOrigen), QStringList({"Traslado", "Entrada"}));
  // The first entry's caption depends on the filter in force and is worked out here. The test does
  // not open the menu, so it has to call this before reading the text.
  f.PrepararMenuFiltro();
  EXPECT_EQ(f.mnuFiltrarSerialesM(0)->text(), QStringLiteral("Quitar Filtro"));
  // The same filter again with the box unchanged drops the text filter.
  f.mnuFiltrarSerialesM(0)->trigger();
  EXPECT_TRUE(f.txtFiltrarSerial()->text().isEmpty());
  EXPECT_EQ(f.lvSeriales()->topLevelItemCount(), 6);
  f.PrepararMenuFiltro();
  EXPECT_EQ(f.mnuFiltrarSerialesM(0)->text(), QStringLiteral("Filtrar solamente por el texto ingresado"));
  // The row menu's first entry narrows to the row's serial.
  seleccionar(f, QStringLiteral("_1_7_idVenta"));
  f.mnuContextoFiltroSerialM(0)->trigger();
  // The three rows of S1 remain out of the six, although the row chosen was a sale: the entry
  // narrows by serial, not by movement.
  EXPECT_EQ(columna(f, frmConsultaSeriales::kSerial), QStringList({"S1", "S1", "S1"}));
  EXPECT_EQ(mensajes_.preguntas().size(), 0u);
}

// A search that fails says so once, shows no item and leaves the text in the box, in capitals, for
// the user to correct.
TEST_P(NavegadorSeriales, UnSerialQueNoEstaSeDice) {
  frmConsultaSeriales& f = abrir(QString());
  f.txtBuscarSerial()->setFocus();
  QTest::keyClicks(f.txtBuscarSerial(), QStringLiteral("nada"));
  QTest::keyClick(f.txtBuscarSerial(), Qt::Key_Return);
  EXPECT_FALSE(f.CampoMostrar());
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("La búsqueda por el serial NADA no arrojó resultados"));
  EXPECT_EQ(f.txtBuscarSerial()->text(), QStringLiteral("NADA"));
}

// Leaving the box with Tab searches just as Return does. This needs the window to be active, which
// the opening helper waits for.
TEST_P(NavegadorSeriales, SalirDeLaBusquedaBuscaElSerial) {
  frmConsultaSeriales& f = abrir(QString());
  f.txtBuscarSerial()->setFocus();
  QTest::keyClicks(f.txtBuscarSerial(), QStringLiteral("nada"));
  QTest::keyClick(f.txtBuscarSerial(), Qt::Key_Tab);
  // A serial that finds nothing keeps the focus in the box.
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("La búsqueda por el serial NADA no arrojó resultados"));
  EXPECT_TRUE(f.txtBuscarSerial()->hasFocus());
  EXPECT_FALSE(f.CampoMostrar());
  // The text is replaced whole, since the failed search left NADA in the box and typing could have
  // been added to it.
  f.txtBuscarSerial()->setText(QStringLiteral("S3"));
  QTest::keyClick(f.txtBuscarSerial(), Qt::Key_Tab);
  ASSERT_TRUE(f.CampoMostrar());
  EXPECT_EQ(f.cmbCodigo()->currentText(), QStringLiteral("CEL"));
  EXPECT_EQ(columna(f, frmConsultaSeriales::kOrigen), QStringList{"Sistema"});
  // Still the one message of the failed search: the one that found S3 said nothing.
  EXPECT_EQ(mensajes_.preguntas().size(), 1u);
}

// Goes through rows of different origins and checks the request for the document's card. Sales
// open card 32 and the entry card 19, while the transfer and the row without a document field in
// its key open nothing.
TEST_P(NavegadorSeriales, UnaFilaAbreSuDocumentoSinEdicion) {
  frmConsultaSeriales& f = abrir(QStringLiteral("CEL"));
  f.mnuFiltrarSerialesM(0)->trigger();
  const struct {
    const char* clave;
    qint32 ficha;  // 0: nothing opens
    // The record's key as text with a leading blank, exactly as it must reach the card.
    const char* registro;
    // The two extra values depend on the kind of document: a sale sends true and an empty second
    // value, an entry sends false and true.
    QVariant extra1, extra2;
  } casos[] = {
      {"_1_7_idVenta", 32, " 21", true, QVariant()},
      {"_2_2_idVenta", 32, " 20", true, QVariant()},
      {"_5_1_idIngreso", 19, " 10", false, true},
      {"_3_3_idTraslado", 0, "", {}, {}},
      {"_4_10_", 0, "", {}, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.clave);
    // Emptied for each row so that the count of 1, or of none, belongs to that row.
    fichas_.abiertas.clear();
    seleccionar(f, QString::fromLatin1(c.clave));
    // Enter on the list, as a double click.
    f.lvSeriales()->setFocus();
    QTest::keyClick(f.lvSeriales(), Qt::Key_Return);
    if (!c.ficha) {
      EXPECT_TRUE(fichas_.abiertas.empty());
      continue;
    }
    ASSERT_EQ(fichas_.abiertas.size(), 1u);
    const PeticionFicha& p = fichas_.abiertas.front();
    EXPECT_EQ(p.numero, c.ficha);
    EXPECT_EQ(p.clave, QString::fromLatin1(c.registro));
    // The card opens on this one record, with editing, adding and deleting all off, whichever
    // rights the user has.
    EXPECT_TRUE(p.registroUnico);
    EXPECT_FALSE(p.permitirEditar);
    EXPECT_FALSE(p.permitirAgregar);
    EXPECT_FALSE(p.permitirEliminar);
    EXPECT_EQ(p.extra1, c.extra1);
    EXPECT_EQ(p.extra2, c.extra2);
  }
}

// Takes the editing of a serial's data through its three outcomes: no mask, stored and refused.
// The hooks replace the mask look-up and the form, so the test covers what the browser does around
// them.
TEST_P(NavegadorSeriales, LosDetallesDeUnSerial) {
  frmConsultaSeriales& f = abrir(QStringLiteral("CEL"));
  seleccionar(f, QStringLiteral("_1_7_idVenta"));
  // A department without a descriptor mask has nothing to change.
  f.mnuCorregirDetallesSerial()->trigger();
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto,
            QStringLiteral("Este formato de seriales no presenta opción para modificar detalles"));

  frmConsultaSeriales::EstablecerMascaraItem([](const QString&) { return QStringLiteral("CELU"); });
  QStringList vistos;
  frmConsultaSeriales::EstablecerPedirDetalles(
      [&vistos](QWidget*, const QString& mascara, const QString& serial, const QStringList& actuales, QStringList& v) {
        // Keeps what the browser passed to the form: the mask, the serial and the first of its
        // present values.
        vistos << mascara << serial << actuales.value(0);
        v = QStringList{QStringLiteral("AZUL"), QStringLiteral("64GB")};
        return true;
      });
  mensajes_.limpiar();
  f.mnuCorregirDetallesSerial()->trigger();
  EXPECT_EQ(vistos, QStringList({"CELU", "S1", "ROJO"}));
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Cambios guardados con éxito"));
  // The two values are stored and the alternate ALT1 stays, so the update must not rewrite the
  // rest of the serial's record.
  EXPECT_EQ(filas(QStringLiteral("SELECT V01, V02, Alterno01 FROM InfoSeriales WHERE Serial = 'S1'")),
            QStringList{"AZUL|64GB|ALT1"});
  // The row on screen follows the change and is still the current one.
  EXPECT_EQ(f.lvSeriales()->currentItem()->text(frmConsultaSeriales::kInfoAdicional), QStringLiteral("AZUL"));

  // Without the editing right nothing changes.
  seguridad_.permitidos.remove(20014);
  mensajes_.limpiar();
  f.mnuCorregirDetallesSerial()->trigger();
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("No tiene permiso para modificar los detalles de los seriales"));
  EXPECT_EQ(filas(QStringLiteral("SELECT V01 FROM InfoSeriales WHERE Serial = 'S1'")), QStringList{"AZUL"});
}

// Uses the browser's own form and not a hook: the mask is written into the department and the
// titles into the serial's record, where the browser has to find them.
TEST_P(NavegadorSeriales, ElFormularioDeDetalles) {
  frmConsultaSeriales& f = abrir(QStringLiteral("CEL"));
  ejecutar(
      QStringLiteral("UPDATE Departamentos SET SerialesMascara = 'CELU' WHERE idDepartamento = "
                     "(SELECT idDepartamento FROM Items WHERE idItem = 'CEL')"));
  ejecutar(QStringLiteral("UPDATE InfoSeriales SET T01 = 'Color', T02 = 'Memoria' WHERE Serial = 'S1'"));
  seleccionar(f, QStringLiteral("_1_7_idVenta"));
  const struct {
    const char* caso;
    bool aceptar;
    const char* v01;
  } casos[] = {{"cancelled", false, "ROJO"}, {"accepted", true, "VERDE"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    mensajes_.limpiar();
    QStringList titulos, valores;
    // The form is modal, so the menu action below does not return until it is closed. The timer is
    // set first and fires inside the form's own event loop, where it can read the fields, fill
    // them and close it.
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<frmDetallesSerial*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      for (QLabel* l : d->findChildren<QLabel*>()) titulos << l->text();
      valores << d->Campo(0)->text() << d->Campo(1)->text();
      d->Campo(0)->setText(QStringLiteral("VERDE"));
      d->Campo(1)->setText(QStringLiteral("128GB"));
      if (c.aceptar)
        d->accept();
      else
        d->reject();
    });
    f.mnuCorregirDetallesSerial()->trigger();
    EXPECT_EQ(titulos, QStringList({"Color", "Memoria"}));
    // Both passes expect ROJO: the first one typed VERDE and cancelled, so nothing may have
    // reached the database before the second.
    EXPECT_EQ(valores, QStringList({"ROJO", ""}));
    EXPECT_EQ(filas(QStringLiteral("SELECT V01 FROM InfoSeriales WHERE Serial = 'S1'")),
              QStringList{QString::fromLatin1(c.v01)});
    // The message of success appears when something was stored; a cancelled form closes in
    // silence.
    EXPECT_EQ(mensajes_.preguntas().size(), c.aceptar ? 1u : 0u);
  }
}

// Once the service catalogue installs the mask's data form, the details
// are edited in it, preloaded with the serial.
class FormularioSerialPrueba : public IFormularioDatosSerial {
 public:
  bool Disponible() const override { return true; }
  bool Capturar(QObject*, const QString& mascara, const QString& serial, QStringList& valores) override {
    vistos << mascara << serial;
    // The request is noted before this refusal, so the test can see that a cancelled form was
    // still asked for with the right mask and serial.
    if (!acepta) return false;
    valores = QStringList{QStringLiteral("NEGRO"), QStringLiteral("32GB")};
    return true;
  }
  QStringList vistos;
  bool acepta = true;
};

TEST_P(NavegadorSeriales, ElFormularioDeLaMascaraCuandoEstaInstalado) {
  auto formulario = std::make_shared<FormularioSerialPrueba>();
  // The registry and the test share the form, so the test can change its answer after it is
  // installed.
  RegistroServicios::Instalar<IFormularioDatosSerial>(formulario);
  // Withdraws the form when the test ends, even through a failed assertion; otherwise the next
  // test would edit the details in it.
  const auto fin = qScopeGuard([] { RegistroServicios::Retirar<IFormularioDatosSerial>(); });
  frmConsultaSeriales& f = abrir(QStringLiteral("CEL"));
  frmConsultaSeriales::EstablecerMascaraItem([](const QString&) { return QStringLiteral("CELU"); });
  seleccionar(f, QStringLiteral("_1_7_idVenta"));
  formulario->acepta = false;
  f.mnuCorregirDetallesSerial()->trigger();
  EXPECT_EQ(formulario->vistos, QStringList({"CELU", "S1"}));
  // Cancelled in the installed form: the stored value is the one from before.
  EXPECT_EQ(filas(QStringLiteral("SELECT V01 FROM InfoSeriales WHERE Serial = 'S1'")), QStringList{"ROJO"});
  formulario->acepta = true;
  f.mnuCorregirDetallesSerial()->trigger();
  EXPECT_EQ(filas(QStringLiteral("SELECT V01, V02 FROM InfoSeriales WHERE Serial = 'S1'")),
            QStringList{"NEGRO|32GB"});
}

// Covers the row menu's actions: correction of a serial, printing with no report engine lent, and
// copying.
TEST_P(NavegadorSeriales, CorregirYEmitir) {
  frmConsultaSeriales& f = abrir(QStringLiteral("CEL"));
  seleccionar(f, QStringLiteral("_2_10_"));
  QStringList pedidas;
  frmConsultaSeriales::EstablecerCorreccionSerial([&](QWidget*, const QString& item, const QString& viejo) {
    pedidas << item << viejo;
    // The correction changes the stored serial; the list follows.
    ejecutar(QStringLiteral("UPDATE MovimientoInventario_Seriales_A SET Serial = 'S3B' WHERE Serial = 'S3'"));
    // True tells the browser that the serial was changed, and it runs its query again; that is how
    // S3B gets into the list. The hook itself does the update, so the list can only know it from
    // the database.
    return true;
  });
  f.mnuContextoFiltroSerialM(2)->trigger();
  EXPECT_EQ(pedidas, QStringList({"CEL", "S3"}));
  EXPECT_EQ(columna(f, frmConsultaSeriales::kSerial), QStringList({"S1", "S3B", "S2"}));

  f.mnuContextoEmitirM(1)->trigger();
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("El reporte de seriales no está disponible en esta instalación."));
  // With no report engine the print leaves no rows behind in the table that the report would have
  // read.
  EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM RptTemporal_SerialesMostrar")), QStringList{"0"});

  seleccionar(f, QStringLiteral("_1_7_idVenta"));
  f.mnuCopiarSerial()->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("S1"));
}

TEST_P(NavegadorSeriales, ElListadoImpresoGuardaSusFilasYLasBorra) {
  frmConsultaSeriales& f = abrir(QStringLiteral("CEL"));
  // Left without a warehouse, so any request for one counts as cancelled and the listing covers
  // all of them.
  DepositoElegido deposito;
  PrestarServicio<ServiciosBusquedaFichas>(&deposito);
  ReportesAnotados reportes;
  reportes.leer = [this](const QString& instancia) {
    return filas(QStringLiteral("SELECT Serial FROM RptTemporal_SerialesMostrar WHERE idInstancia = ? ORDER BY Serial"),
                 {instancia});
  };
  PrestarServicio<IServicioReportes>(&reportes);
  GuionFechas fechas;
  // The factory is called for each dialog, and every dialog writes to the same script.
  RegistroServicios::Instalar<FabricaIntervalos>(std::make_shared<FabricaIntervalos>(
      [&fechas]() -> std::unique_ptr<IIntervalos> { return std::make_unique<FechasGuionadas>(fechas); }));
  DialogosInstalados::InstalarOpciones(&responderOpcion);
  const auto restaurar = qScopeGuard([] {
    DialogosInstalados::InstalarOpciones(nullptr);
    RegistroServicios::Retirar<FabricaIntervalos>();
    RegistroServicios::Retirar<IServicioReportes>();
    RegistroServicios::Retirar<ServiciosBusquedaFichas>();
  });
  const QString titulos = QStringLiteral("¿Cómo desea ordenar?|Seleccionar Estado Seriales");
  const QString dialogo = QStringLiteral("RSM.Fecha|No Filtrar|4|Seleccionar Rango de Fecha|0");
  const struct {
    const char* nombre;
    int menu;  // 1 this item, 2 every item
    // The first answer is the order and the second the state. So 2, 1 prints in order 2 the
    // serials ready to be sold, and a 0 declines the question it falls on.
    std::vector<qint32> respuestas;
    bool periodo;
    QString preguntas;
    bool reporte;
    // A listing of every item has an empty item code, and a declined period leaves two dates that
    // print as empty text; hence the bars in a row after the 2 in the first case.
    QString valores;  // idItem|Orden|Desde|Hasta|Descripcion
    QStringList guardadas;
  } casos[] = {
      {"todos, por depósito", 2, {2, 1}, false, titulos, true,
       "|2|||Seriales ingresados y listos para vender:\r\n", {"S1", "S2", "S3", "S5"}},
      {"este artículo en marzo, por serial", 1, {3, 1}, true, titulos, true,
       "CEL|3|2026-03-01|2026-03-31|Seriales ingresados y listos para vender:\r\n", {"S1", "S2", "S3"}},
      // Declining either question prints nothing and stores nothing.
      {"sin orden", 2, {0}, false, QStringLiteral("¿Cómo desea ordenar?"), false, {}, {}},
      {"sin estado", 2, {1, 0}, false, titulos, false, {}, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    g_respuestas = c.respuestas;
    g_titulos.clear();
    // Replaces the whole script, so the requests of the case before are gone along with its
    // answer.
    fechas = GuionFechas{c.periodo, {}};
    reportes.pedidas.clear();
    reportes.guardadas.clear();
    f.mnuContextoEmitirM(c.menu)->trigger();
    EXPECT_EQ(g_titulos.join(u'|'), c.preguntas);
    ASSERT_EQ(reportes.pedidas.size(), c.reporte ? 1u : 0u);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM RptTemporal_SerialesMostrar")), QStringList{"0"})
        << "the rows go once printed";
    if (!c.reporte) {
      // The period is asked after the two questions, so declining either of them means that the
      // date dialog does not appear.
      EXPECT_TRUE(fechas.pedidos.isEmpty());
      continue;
    }
    EXPECT_EQ(fechas.pedidos, QStringList{dialogo});
    const IServicioReportes::Solicitud& s = reportes.pedidas.front();
    EXPECT_EQ(s.Numero, 56);
    EXPECT_EQ(s.Titulo, f.windowTitle());
    EXPECT_FALSE(s.Titulo.isEmpty());
    EXPECT_FALSE(s.Parametros.LeerCodigo(QStringLiteral("idInstancia")).isEmpty());
    const ParametrosReporte& p = s.Parametros;
    EXPECT_EQ(QStringList({p.LeerCodigo(QStringLiteral("idItem")),
                           QString::number(p.LeerEntero(QStringLiteral("Orden"))),
                           p.LeerFecha(QStringLiteral("Desde")).date().toString(Qt::ISODate),
                           p.LeerFecha(QStringLiteral("Hasta")).date().toString(Qt::ISODate),
                           p.LeerTextoMostrado(QStringLiteral("Descripcion"))})
                  .join(u'|'),
              c.valores);
    // What the report saw while it ran, read in order of serial. S5 appears in the listing of
    // every item and not in that of CEL, so the item chosen limits the rows stored.
    EXPECT_EQ(reportes.guardadas, c.guardadas);
  }
}

TEST_P(NavegadorSeriales, LaCorreccionEsLaDeLaVentanaDeSeriales) {
  frmConsultaSeriales& f = abrir(QStringLiteral("CEL"));
  seleccionar(f, QStringLiteral("_3_1_idIngreso"));
  // Without an entry window installed the correction is not available.
  RegistroServicios::Retirar<IFabricaVentanaSeriales>();
  f.mnuContextoFiltroSerialM(2)->trigger();
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto,
            QStringLiteral("La corrección de seriales no está disponible en esta instalación."));

  FabricaCorrectora fabrica;
  PrestarServicio<IFabricaVentanaSeriales>(&fabrica);
  f.mnuContextoFiltroSerialM(2)->trigger();
  RegistroServicios::Retirar<IFabricaVentanaSeriales>();
  // The browser passes the item shown and the serial of the selected row to the window that the
  // factory made.
  EXPECT_EQ(fabrica.pedidas, QStringList({"CEL", "S2"}));
  // The window goes once the correction ends.
  EXPECT_FALSE(fabrica.viva);
  // Still the one message from before: a correction that the user gives up is not reported.
  EXPECT_EQ(mensajes_.preguntas().size(), 1u);
}

// Calls the query in the way a listing does: no item, kind 2 and the flag that asks for a
// warehouse. The result goes to the table under an instance, not to the list on screen, and the
// text describing it gains a line when a warehouse was chosen.
TEST_P(NavegadorSeriales, LaConsultaDeUnListadoPideElDeposito) {
  frmConsultaSeriales& f = abrir(QStringLiteral("CEL"));
  DepositoElegido elegir;
  PrestarServicio<ServiciosBusquedaFichas>(&elegir);
  const struct {
    const char* deposito;
    QStringList seriales;
    const char* descripcion;
  } casos[] = {
      {"TIENDA", {"S2"}, "Seriales ingresados y listos para vender:\r\nDepósito: TIENDA\r\n"},
      // Cancelling the choice means every warehouse, of every item.
      {"", {"S1", "S3", "S5", "S2"}, "Seriales ingresados y listos para vender:\r\n"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.deposito);
    elegir.deposito = QString::fromLatin1(c.deposito);
    QString instancia, descripcion;
    bool exito = false;
    f.ConsultarSeriales(QString(), 2, true, instancia, descripcion, QString(), exito);
    ASSERT_TRUE(exito);
    EXPECT_EQ(descripcion, QString::fromUtf8(c.descripcion));
    // Read in the order stored with the rows. With no warehouse chosen S5, of another item, comes
    // between S3 and S2.
    EXPECT_EQ(filas(QStringLiteral("SELECT Serial FROM RptTemporal_SerialesMostrar WHERE idInstancia = ? ORDER BY "
                                   "Ordenar"),
                    {instancia}),
              c.seriales);
    // The list keeps its rows; the warehouse filter holds "(Todos)" only.
    EXPECT_EQ(f.lvSeriales()->topLevelItemCount(), 3);
    EXPECT_EQ(depositos(f), QStringList{"(Todos)"});
  }
  // Withdrawn before the local goes out of scope. The requests it recorded are still there to be
  // read below.
  RegistroServicios::Retirar<ServiciosBusquedaFichas>();
  ASSERT_EQ(elegir.pedidos.size(), 2u);
  EXPECT_EQ(elegir.pedidos[0].campoClave, QStringLiteral("idDeposito"));
  EXPECT_EQ(elegir.pedidos[0].titulo, QStringLiteral("Depósito"));
}

// Two conditions come before the question, the user and the right, and if either fails F7 does
// nothing and says nothing. The row with def in small letters gets the question, so the user is
// compared without regard to case.
TEST_P(NavegadorSeriales, F7SoloParaElUsuarioDEFConSuDerecho) {
  const struct {
    const char* caso;
    const char* usuario;
    bool derecho;
    int respuesta;
    size_t preguntas;
    int llamadas;
  } casos[] = {
      {"another user", "ANA", true, vb::Yes, 0, 0},
      {"DEF without the right", "DEF", false, vb::Yes, 0, 0},
      {"DEF says no", "def", true, vb::No, 1, 0},
      {"DEF says yes", "DEF", true, vb::Yes, 1, 1},
  };
  frmConsultaSeriales& f = abrir(QStringLiteral("CEL"));
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    UsuarioActual::establecer(QString::fromLatin1(c.usuario));
    // The set of rights lasts from one case to the next, so each row puts the right in or takes it
    // out explicitly.
    if (c.derecho)
      seguridad_.permitidos.insert(20010);
    else
      seguridad_.permitidos.remove(20010);
    mensajes_.limpiar();
    mensajes_.responder(c.respuesta);
    mantenimiento_.llamadas = 0;
    f.lvSeriales()->setFocus();
    QTest::keyClick(f.lvSeriales(), Qt::Key_F7);
    EXPECT_EQ(mensajes_.preguntas().size(), c.preguntas);
    if (c.preguntas) {
      EXPECT_TRUE(mensajes_.ultima().texto.contains(QStringLiteral("¿Seguro desea chequear los seriales?")));
    }
    EXPECT_EQ(mantenimiento_.llamadas, c.llamadas);
    mensajes_.limpiar();
  }
}

// Escape works in steps: with an item shown it goes back to the search and the window stays open.
// The cancel button, from the search, then hides the window.
TEST_P(NavegadorSeriales, EscapeYCancelar) {
  frmConsultaSeriales& f = abrir(QStringLiteral("CEL"));
  ASSERT_TRUE(f.CampoMostrar());
  f.lvSeriales()->setFocus();
  QTest::keyClick(f.lvSeriales(), Qt::Key_Escape);
  EXPECT_FALSE(f.CampoMostrar());
  EXPECT_TRUE(f.isVisible());
  EXPECT_FALSE(f.lvSeriales()->isVisible());
  EXPECT_TRUE(f.txtBuscarSerial()->hasFocus());
  QTest::mouseClick(f.bCancelar(), Qt::LeftButton);
  EXPECT_FALSE(f.isVisible());
  // Closing from the title bar only hides it too.
  f.show();
  f.close();
  EXPECT_FALSE(f.isVisible());
}

TEST_P(NavegadorSeriales, LaFichaTresEsElNavegador) {
  RegistroFichaConsultaSeriales::Registrar();
  // The factory returns a card that the caller owns, here held until the end of the test. The cast
  // shows that number 3 really creates the browser and not just some card.
  std::unique_ptr<FichaRegistro> ficha(FabricaFichas::CrearFormFicha(3, 0));
  EXPECT_NE(dynamic_cast<frmConsultaSeriales*>(ficha.get()), nullptr);
  // The registration is global, so it is taken back here and the factory must no longer know the
  // number.
  RegistroFichaConsultaSeriales::Quitar();
  EXPECT_FALSE(FabricaFichas::Registrada(3));
  // Without right 20013 the window is refused.
  seguridad_.permitidos.remove(20013);
  frmConsultaSeriales sinDerecho;
  // The window can be built without the right; it is PermisoOK that tells its owner not to go on,
  // so this must be asked before showing it.
  EXPECT_FALSE(sinDerecho.PermisoOK());
}

// Creates the engine variants of the browser's tests, which are all written with TEST_P and would
// not run otherwise.
VELMORA_EN_CADA_MOTOR(NavegadorSeriales);

}  // namespace
