// The keyboard point of sale driven by the keys a cashier presses
// (offscreen, each engine): the customer box takes its code, Tab walks the
// entry row, a refused box stops the add, and the line list repaints only
// the rows that changed.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <functional>
#include <utility>
#include <QTableView>

#include "EstiloQueCuentaCabeceras.h"
#include "PruebaPos01.h"
#include "ServicioPrestado.h"
#include "modelo/ModeloRenglonesVenta.h"
#include "modelo/ui/ModeloLineasPos.h"
#include "ui/CamposFormulario.h"
#include "venta/ServiciosLineaVenta.h"

namespace {

// The unit and the price of every item, without the price engine.
class PrecioFijo : public ServiciosLineaVenta {
 public:
  QString SeleccionarPresentacion(clsDB&, const QString&, const QString&) override { return QStringLiteral("UND"); }
  bool UbicarPrecio(clsDB&, PeticionPrecio& p) override {
    p.Precio = Monto(25);
    if (!p.ForzarLista) p.idLista = QStringLiteral("1");
    return true;
  }
};

class frmPos01Foco : public PruebaPos01 {
 protected:
  void SetUp() override {
    PruebaPos01::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO Unidades (idUnidad, Descripcion, NombreCompleto, Abreviatura) "
                       "VALUES ('UND', 'UNIDAD', 'UNIDAD', 'Und.')"));
    // A, B and D are well stocked; C has one unit left.
    for (const auto& [item, stock] :
         {std::pair{"A", 100}, std::pair{"B", 100}, std::pair{"C", 1}, std::pair{"D", 100}}) {
      sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('%1', 'ITEM %1')").arg(QLatin1String(item)));
      sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('%1', 'UND', 1)")
              .arg(QLatin1String(item)));
      sql(QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, ItemCapaCodigo, Cantidad) "
                         "VALUES ('DEF', 'DEF', '%1', 'UND', 'DEF', %2)")
              .arg(QLatin1String(item))
              .arg(stock));
    }
    PrestarServicio<ServiciosLineaVenta>(&precio_);
    // What the boxes say on themselves.
    CamposFormulario::establecerGlobo([this](QWidget*, const QString& texto, const QString&, int) {
      globos.push_back(texto);
    });
  }
  void TearDown() override {
    CamposFormulario::establecerGlobo(nullptr);
    PrestarServicio<ServiciosLineaVenta>(nullptr);
    PruebaPos01::TearDown();
  }
  static void enfocar(QWidget* w) {
    w->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }
  // A code typed in the article box and the key that follows it.
  static void escanear(frmPos01& f, const char* codigo, Qt::Key k = Qt::Key_Return) {
    enfocar(f.cmbItem_);
    f.cmbItem_->setEditText(QString::fromLatin1(codigo));
    QTest::keyClick(f.cmbItem_, k);
    QApplication::processEvents();
  }

  // The list's rows by their codes, "A,B".
  static QString filasDe(frmPos01& f) {
    QStringList r;
    for (int i = 0; i < f.rpVenta_->model()->rowCount(); ++i) r << f.modeloVenta_->CodigoFila(i);
    return r.join(QLatin1Char(','));
  }

  // The quantity the sale takes of an item, over all its lines.
  static Monto cantidadDe(frmPos01& f, const char* item) {
    Monto t;
    const clsRenglonFactura& r = f.Venta().Renglones();
    for (qint32 i = 1; i <= r.Renglones(); ++i)
      if (r.Linea(i).idItem == QLatin1String(item)) t += r.Linea(i).Cant;
    return t;
  }

  PrecioFijo precio_;
  std::vector<QString> globos;
};

// Enter and leaving the box take the code the same way: a known customer
// ("DEF" included) opens the sale laid out for entry; an unknown one opens
// nothing, says so and keeps the box.
TEST_P(frmPos01Foco, TheCustomerBoxTakesItsCode) {
  const struct {
    const char* caso;
    const char* codigo;
    bool salir;  // leave the box instead of pressing Enter
    bool abre;
  } casos[] = {{"Enter on DEF", "DEF", false, true},
               {"leaving with DEF", "DEF", true, true},
               {"Enter on an unknown code", "NADIE", false, false},
               {"leaving with an unknown code", "NADIE", true, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    frmPos01& f = ventana();
    enfocar(f.cmbCodigo_);
    ASSERT_TRUE(f.cmbCodigo_->hasFocus());
    f.cmbCodigo_->setEditText(QString::fromLatin1(c.codigo));
    mensajes_.limpiar();
    if (c.salir)
      enfocar(f.bAbrir_);
    else
      QTest::keyClick(f.cmbCodigo_, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(f.Agregar(), c.abre);
    EXPECT_EQ(f.cmbItem_->isVisible(), c.abre);
    EXPECT_EQ(f.cmbCodigo_->isEnabled(), !c.abre);
    if (c.abre) {
      EXPECT_TRUE(mensajes_.preguntas().empty());
      // Enter goes on to the sale (one salesperson, one warehouse: the
      // article box).
      if (!c.salir) {
        EXPECT_TRUE(f.cmbItem_->hasFocus());
      }
    } else {
      EXPECT_EQ(mensajes_.preguntas().size(), 1u);
      EXPECT_TRUE(f.cmbCodigo_->hasFocus());
    }
  }
}

// Waiting for the next customer rests the customer display: each arrival in
// the customer box, however it comes.
TEST_P(frmPos01Foco, TheCustomerBoxRestsTheDisplay) {
  frmPos01& f = ventana();
  // An empty box is left without opening a sale.
  f.cmbCodigo_->setEditText(QString());
  enfocar(f.bCancelar_);
  const int antes = entorno_->reposos;
  enfocar(f.cmbCodigo_);
  EXPECT_EQ(entorno_->reposos, antes + 1);
  enfocar(f.bCancelar_);
  f.cmbCodigo_->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(entorno_->reposos, antes + 2);
}

// Tab from the article box resolves the code and walks the row: quantity,
// price, discount, then the add button. An unknown code keeps the focus
// and the row closed.
TEST_P(frmPos01Foco, TabWalksTheEntryRow) {
  entorno_->permisos.insert({154, 257});
  frmPos01& f = ventanaConVenta();
  escanear(f, "A", Qt::Key_Tab);
  EXPECT_EQ(f.LineaActual().idItem, "A");
  EXPECT_EQ(f.Venta().Renglones().Renglones(), 0);
  for (QWidget* siguiente : std::initializer_list<QWidget*>{f.txtCantidad_, f.txtPU_, f.txtDescuento_, f.bAgregar_}) {
    SCOPED_TRACE(siguiente->objectName().toStdString());
    EXPECT_TRUE(siguiente->hasFocus()) << "focus in " << QApplication::focusWidget()->objectName().toStdString();
    if (siguiente == f.bAgregar_) break;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
  }
  // The add from its button takes the loaded line and goes back to the
  // article box.
  f.bAgregar_Click();
  EXPECT_EQ(f.Venta().Renglones().Renglones(), 1);
  escanear(f, "NOEXISTE", Qt::Key_Tab);
  EXPECT_TRUE(f.cmbItem_->hasFocus());
  EXPECT_FALSE(f.txtCantidad_->isEnabled());
  EXPECT_EQ(f.Venta().Renglones().Renglones(), 1);
}

// The add command run with a box that refuses its text (a command key, or
// "%" in the discount box) adds nothing: the box keeps the focus and the
// line its values, until the box is corrected.
TEST_P(frmPos01Foco, ARefusedBoxStopsTheAdd) {
  const struct {
    const char* caso;
    QLineEdit* frmPos01::*caja;
    const char* texto;
  } casos[] = {{"empty quantity", &frmPos01::txtCantidad_, ""},
               {"quantity not a number", &frmPos01::txtCantidad_, "x"},
               {"discount not an amount", &frmPos01::txtDescuento_, "1a"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    frmPos01& f = ventanaConVenta();
    escanear(f, "A", Qt::Key_Tab);
    QLineEdit* caja = f.*c.caja;
    enfocar(caja);
    ASSERT_TRUE(caja->hasFocus());
    caja->setText(QString::fromLatin1(c.texto));
    f.bAgregar_Click();
    EXPECT_EQ(f.Venta().Renglones().Renglones(), 0);
    EXPECT_TRUE(caja->hasFocus());
    EXPECT_EQ(f.LineaActual().idItem, "A");
    // Corrected, the same command adds the line.
    caja->setText(QStringLiteral("2"));
    f.bAgregar_Click();
    EXPECT_EQ(f.Venta().Renglones().Renglones(), 1);
    EXPECT_TRUE(f.cmbItem_->hasFocus());
  }
}

// A scanned line adds its row to the list and an edited line repaints its
// own row: the list is laid out again only when lines went away. The rows
// follow the sale's lines in every case.
TEST_P(frmPos01Foco, TheListRepaintsOnlyWhatChanged) {
  // Every scan on its own line, so that one is appended.
  entorno_->opciones[frmPos01::kOpcionAgruparRenglones] = QStringLiteral("0");
  frmPos01& f = ventanaConVenta();
  for (const char* item : {"A", "B", "A"}) agregarLinea(f, item);
  QAbstractItemModel* m = f.rpVenta_->model();
  QSignalSpy reinicios(m, &QAbstractItemModel::modelReset);
  QSignalSpy insertadas(m, &QAbstractItemModel::rowsInserted);
  QSignalSpy cambiadas(m, &QAbstractItemModel::dataChanged);
  const auto filas = [&] { return filasDe(f); };

  escanear(f, "B");
  EXPECT_EQ(filas(), "A,B,A,B");
  EXPECT_EQ(reinicios.count(), 0);
  ASSERT_EQ(insertadas.count(), 1);
  EXPECT_EQ(insertadas[0][1].toInt(), 3);
  EXPECT_EQ(insertadas[0][2].toInt(), 3);

  // Line 2 edited: its quantity typed and the change stored.
  f.rpVenta_->selectRow(1);
  f.EditarLinea(2);
  ASSERT_TRUE(f.txtCantidad_->hasFocus());
  cambiadas.clear();
  f.txtCantidad_->selectAll();
  QTest::keyClicks(f.txtCantidad_, QStringLiteral("7"));
  QTest::keyClick(f.txtCantidad_, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(f.Venta().Renglones().Linea(2).Cant, Monto(7));
  EXPECT_EQ(reinicios.count(), 0);
  ASSERT_FALSE(cambiadas.isEmpty());
  for (const auto& s : cambiadas) {
    EXPECT_EQ(s[0].toModelIndex().row(), 1);
    EXPECT_EQ(s[1].toModelIndex().row(), 1);
  }
  EXPECT_TRUE(m->index(1, ModeloRenglonesVenta::ColCantidad).data().toString().startsWith(QLatin1Char('7')));

  // A line taken off: everything again.
  f.Venta().Renglones().EliminarRenglonSistema(1);
  f.RepintarLista(0, true);
  EXPECT_EQ(reinicios.count(), 1);
  EXPECT_EQ(filas(), "B,A,B");
}

// Scans into a long sale of a till that groups its lines, an item listed
// (merged, the list laid out again) between new ones, leave the list's
// captions unmeasured: neither a row nor a layout of the rows changes them.
TEST_P(frmPos01Foco, ScansDoNotMeasureTheListsCaptionsAgain) {
  frmPos01& f = ventanaConVenta();
  for (int i = 0; i < 30; ++i) agregarLinea(f, "B");
  EstiloQueCuentaCabeceras estilo;
  QHeaderView* h = f.rpVenta_->horizontalHeader();
  h->setStyle(&estilo);
  QApplication::processEvents();
  const int alto = h->height();
  estilo.medidas = 0;
  for (const char* item : {"A", "A", "C", "A"}) escanear(f, item);
  EXPECT_EQ(f.Venta().Renglones().Renglones(), 32);
  EXPECT_EQ(cantidadDe(f, "A"), Monto(3));
  EXPECT_EQ(estilo.medidas, 0);
  EXPECT_EQ(h->height(), alto);
  h->setStyle(nullptr);
}

// A new item scanned adds only its row, whether the shop groups lines (its
// default) or lists every scan apart; the same item scanned again is
// merged into its line, and the list painted again, only when grouping.
TEST_P(frmPos01Foco, ANewItemAddsOnlyItsRowWhateverTheGrouping) {
  const struct {
    const char* caso;
    const char* opcion;  // null: never set
    const char* filas;   // after the same item scanned again
    int reinicios;
  } casos[] = {
      {"grouping never set", nullptr, "A,B", 1},
      {"grouping on", "1", "A,B", 1},
      {"every scan apart", "0", "A,B,B", 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    entorno_->opciones.erase(frmPos01::kOpcionAgruparRenglones);
    if (c.opcion) entorno_->opciones[frmPos01::kOpcionAgruparRenglones] = QString::fromLatin1(c.opcion);
    frmPos01& f = ventanaConVenta();
    agregarLinea(f, "A");
    QAbstractItemModel* m = f.rpVenta_->model();
    QSignalSpy reinicios(m, &QAbstractItemModel::modelReset);
    QSignalSpy insertadas(m, &QAbstractItemModel::rowsInserted);
    const auto filas = [&] { return filasDe(f); };

    escanear(f, "B");
    EXPECT_EQ(filas(), "A,B");
    EXPECT_EQ(reinicios.count(), 0);
    ASSERT_EQ(insertadas.count(), 1);
    EXPECT_EQ(insertadas[0][1].toInt(), 1);

    escanear(f, "B");
    EXPECT_EQ(filas(), QString::fromLatin1(c.filas));
    EXPECT_EQ(reinicios.count(), c.reinicios);
    EXPECT_EQ(cantidadDe(f, "B"), Monto(2));
  }
}

// Looks at the window whenever something is asked, then answers as the
// scripted answers do.
class MensajesQueMiran : public IServicioMensajes {
 public:
  MensajesQueMiran(IServicioMensajes& guion, std::function<void()> mirar)
      : guion_(guion), mirar_(std::move(mirar)) {
    ServicioMensajes::establecer(this);
  }
  ~MensajesQueMiran() override { ServicioMensajes::establecer(&guion_); }
  int MsgBox(const QString& t, int e, const QString& ti) override {
    mirar_();
    return guion_.MsgBox(t, e, ti);
  }
  bool InputBox(const QString& t, const QString& ti, QString& v) override {
    mirar_();
    return guion_.InputBox(t, ti, v);
  }

 private:
  IServicioMensajes& guion_;
  std::function<void()> mirar_;
};

// Counts the times a box is shown.
class ContadorMuestras : public QObject {
 public:
  int muestras = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Show) ++muestras;
    return false;
  }
};

// Enter on a code whose line is added at once never opens the entry row
// (its boxes would only flash unseen); whatever stops the add on the way (a
// question about the stock, the line's own description) finds the row open
// with the line, as it was asked before, and the row closes once the line
// is added or refused.
TEST_P(frmPos01Foco, AScanAddedAtOnceOpensTheRowOnlyWhenSomethingIsAsked) {
  sql(QStringLiteral("UPDATE Items SET ModificarDescripcion = 1 WHERE idItem = 'D'"));
  const struct {
    const char* caso;
    const char* antes;  // scanned first, nothing asked
    const char* item;
    int respuesta;       // to the stock question; 0: none asked
    int preguntas;       // questions and prompts seen
    bool agregada;
  } casos[] = {
      {"added at once", "A", "A", 0, 0, true},
      {"the stock asked, Yes", "C", "C", vb::Yes, 1, true},
      {"the stock asked, No", "C", "C", vb::No, 1, false},
      {"its own description asked", "A", "D", 0, 1, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    entorno_->permisos = {frmPos01::kPermisoVentana, 158};
    frmPos01& f = ventanaConVenta();
    escanear(f, c.antes);
    ContadorMuestras muestras;
    f.txtCantidad_->installEventFilter(&muestras);
    int vistas = 0;
    const auto mirar = [&] {
      ++vistas;
      EXPECT_TRUE(f.txtCantidad_->isVisible());
      EXPECT_EQ(f.txtCantidad_->text(), "1");
      EXPECT_FALSE(f.txtDescripcion_->text().isEmpty());
    };
    f.PreguntarDescripcion = [&](const QString& texto, bool& modificado) {
      mirar();
      modificado = false;
      return texto;
    };
    Monto esperada = cantidadDe(f, c.item);
    if (c.agregada) esperada += Monto(1);
    {
      MensajesQueMiran mensajes(mensajes_, mirar);
      if (c.respuesta) mensajes_.responder(c.respuesta);
      escanear(f, c.item);
    }
    EXPECT_EQ(vistas, c.preguntas);
    EXPECT_EQ(muestras.muestras, c.preguntas);
    EXPECT_EQ(cantidadDe(f, c.item), esperada);
    EXPECT_FALSE(f.txtCantidad_->isVisible());
    EXPECT_TRUE(f.cmbItem_->hasFocus() || f.cmbItem_->lineEdit()->hasFocus());
  }
}

// A scanned item the stock cannot give is told about at the scan, before
// any payment: refused without the stock rights (quoting what is left),
// asked about with 158, let through unasked with 158 and 159.
TEST_P(frmPos01Foco, TheStockIsCheckedWhenTheItemIsScanned) {
  const struct {
    const char* caso;
    std::set<qint32> permisos;
    int respuesta;  // to the question of 158, when asked
    bool agregada;
    const char* mensaje;  // part of the message shown; nullptr: none
  } casos[] = {
      {"no rights: refused", {}, 0, false, "Existencia actual: "},
      {"158: asked, Yes goes on", {158}, vb::Yes, true, "Haga clic en \"SÍ\" para continuar"},
      {"158: asked, No refuses", {158}, vb::No, false, "Haga clic en \"NO\" para cancelar venta"},
      {"158 and 159: nothing asked", {158, 159}, 0, true, nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    entorno_->permisos = {frmPos01::kPermisoVentana};
    entorno_->permisos.insert(c.permisos.begin(), c.permisos.end());
    frmPos01& f = ventanaConVenta();
    // The last unit goes without a word.
    mensajes_.limpiar();
    escanear(f, "C");
    ASSERT_EQ(cantidadDe(f, "C"), Monto(1));
    EXPECT_TRUE(mensajes_.preguntas().empty());
    // A second one is more than the stock holds.
    if (c.respuesta) mensajes_.responder(c.respuesta);
    escanear(f, "C");
    EXPECT_EQ(cantidadDe(f, "C"), Monto(c.agregada ? 2 : 1));
    if (!c.mensaje) {
      EXPECT_TRUE(mensajes_.preguntas().empty());
      continue;
    }
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    EXPECT_TRUE(mensajes_.ultima().texto.contains(QString::fromUtf8(c.mensaje))) << mensajes_.ultima().texto.toStdString();
    EXPECT_TRUE(mensajes_.ultima().texto.contains(QStringLiteral("Artículo: C")));
    if (!c.agregada) {
      EXPECT_TRUE(f.cmbItem_->hasFocus());
    }
  }
  // The refusal quotes the stock the row holds.
  entorno_->permisos = {frmPos01::kPermisoVentana};
  frmPos01& f = ventanaConVenta();
  mensajes_.limpiar();
  escanear(f, "C");
  escanear(f, "C");
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes_.ultima().texto.contains(QStringLiteral("Existencia actual: ") + Monto(1).aTextoLocal()));
}

// A quantity typed above the stock is refused when the box is left: the box
// gets its quantity back and keeps the focus, nothing is added.
TEST_P(frmPos01Foco, TheStockIsCheckedWhenTheQuantityChanges) {
  frmPos01& f = ventanaConVenta();
  escanear(f, "C", Qt::Key_Tab);
  ASSERT_TRUE(f.txtCantidad_->hasFocus());
  mensajes_.limpiar();
  f.txtCantidad_->selectAll();
  QTest::keyClicks(f.txtCantidad_, QStringLiteral("5"));
  QTest::keyClick(f.txtCantidad_, Qt::Key_Return);
  QApplication::processEvents();
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes_.ultima().texto.contains(QStringLiteral("No se puede procesar")));
  EXPECT_TRUE(f.txtCantidad_->hasFocus());
  EXPECT_EQ(f.txtCantidad_->text(), QStringLiteral("1"));
  EXPECT_EQ(f.LineaActual().Cant, Monto(1));
  EXPECT_EQ(f.Venta().Renglones().Renglones(), 0);
  // The quantity the stock holds goes in.
  f.txtCantidad_->selectAll();
  QTest::keyClicks(f.txtCantidad_, QStringLiteral("1"));
  f.bAgregar_Click();
  EXPECT_EQ(cantidadDe(f, "C"), Monto(1));
  EXPECT_EQ(mensajes_.preguntas().size(), 1u);
  // The listed line taken back for editing is not counted twice: its own
  // quantity again goes, one more does not.
  f.rpVenta_->selectRow(0);
  f.EditarLinea(1);
  ASSERT_TRUE(f.txtCantidad_->hasFocus());
  for (const char* cant : {"1", "2"}) {
    enfocar(f.txtCantidad_);
    f.txtCantidad_->selectAll();
    QTest::keyClicks(f.txtCantidad_, QString::fromLatin1(cant));
    QTest::keyClick(f.txtCantidad_, Qt::Key_Tab);
    QApplication::processEvents();
  }
  EXPECT_EQ(mensajes_.preguntas().size(), 2u);
  EXPECT_TRUE(f.txtCantidad_->hasFocus());
  EXPECT_EQ(f.LineaActual().Cant, Monto(1));
}

// A negative quantity, however it reached the box, needs the negative-line
// right: without it the box says so and nothing is added.
TEST_P(frmPos01Foco, ANegativeQuantityNeedsItsRight) {
  const struct {
    const char* caso;
    std::set<qint32> permisos;
    bool agregada;
  } casos[] = {{"no right", {}, false}, {"negative-line right", {264}, true}, {"return right", {20059}, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    entorno_->permisos = {frmPos01::kPermisoVentana};
    entorno_->permisos.insert(c.permisos.begin(), c.permisos.end());
    globos.clear();
    frmPos01& f = ventanaConVenta();
    escanear(f, "A", Qt::Key_Tab);
    ASSERT_TRUE(f.txtCantidad_->hasFocus());
    // Pasted: the key filter never saw the sign.
    f.txtCantidad_->setText(QStringLiteral("-5"));
    QTest::keyClick(f.txtCantidad_, Qt::Key_Backspace);
    QTest::keyClicks(f.txtCantidad_, QStringLiteral("5"));
    f.bAgregar_Click();
    QApplication::processEvents();
    EXPECT_EQ(cantidadDe(f, "A"), c.agregada ? Monto(-5) : Monto());
    if (c.agregada) {
      EXPECT_TRUE(globos.empty());
    } else {
      ASSERT_EQ(globos.size(), 1u);
      EXPECT_EQ(globos[0], QStringLiteral("No tiene permiso para introducir renglones negativos"));
      EXPECT_TRUE(f.txtCantidad_->hasFocus());
    }
  }
}

// A line added without a lot is the default lot's (as a stored sale
// brings its lines back), so the same item scanned again joins it.
TEST_P(frmPos01Foco, TheSameItemScannedTwiceIsOneLine) {
  entorno_->opciones[frmPos01::kOpcionAgruparRenglones] = QStringLiteral("1");
  frmPos01& f = ventanaConVenta();
  escanear(f, "A");
  ASSERT_EQ(f.Venta().Renglones().Renglones(), 1);
  EXPECT_EQ(f.Venta().Renglones().Linea(1).ItemCapaCodigo, QStringLiteral("DEF"));
  escanear(f, "A");
  escanear(f, "B");
  escanear(f, "A");
  ASSERT_EQ(f.Venta().Renglones().Renglones(), 2);
  EXPECT_EQ(f.Venta().Renglones().Linea(1).Cant, Monto(3));
  EXPECT_EQ(f.Venta().Renglones().Linea(2).idItem, QStringLiteral("B"));
}

// An unknown code says so and keeps the box; nothing is added.
TEST_P(frmPos01Foco, AnUnknownCodeSaysSo) {
  for (Qt::Key k : {Qt::Key_Return, Qt::Key_Tab}) {
    frmPos01& f = ventanaConVenta();
    mensajes_.limpiar();
    escanear(f, "NOEXISTE", k);
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("No se encuentra este artículo: NOEXISTE"));
    EXPECT_TRUE(f.cmbItem_->hasFocus());
    EXPECT_EQ(f.Venta().Renglones().Renglones(), 0);
  }
}

// A discount outside its range is refused with its limit in the message:
// an amount above the price the customer sees, a percentage outside 0 to
// 99. The line goes on only once the discount is within range.
TEST_P(frmPos01Foco, ADiscountOutOfRangeSaysItsLimit) {
  entorno_->permisos.insert({154, 257, 266});
  const struct {
    const char* caso;
    const char* texto;
    Qt::Key tecla;
    const char* mensaje;
  } casos[] = {{"amount above the price", "30", Qt::Key_Return, "Monto debe ser menor o igual a "},
               {"percentage above 99", "150", Qt::Key_Percent, "El porcentaje de descuento debe estar entre 0 y 99"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    globos.clear();
    frmPos01& f = ventanaConVenta();
    escanear(f, "A", Qt::Key_Tab);
    enfocar(f.txtDescuento_);
    ASSERT_TRUE(f.txtDescuento_->hasFocus());
    f.txtDescuento_->selectAll();
    QTest::keyClicks(f.txtDescuento_, QString::fromLatin1(c.texto));
    QTest::keyClick(f.txtDescuento_, c.tecla);
    QApplication::processEvents();
    ASSERT_EQ(globos.size(), 1u);
    EXPECT_TRUE(globos[0].startsWith(QString::fromUtf8(c.mensaje))) << globos[0].toStdString();
    EXPECT_TRUE(f.txtDescuento_->hasFocus());
    EXPECT_EQ(f.Venta().Renglones().Renglones(), 0);
    EXPECT_EQ(f.LineaActual().DescuentoUnitario, Monto());
  }
}

VELMORA_EN_CADA_MOTOR(frmPos01Foco);

}  // namespace
