// The adjustment line editor on each engine, driven by keys as a user does:
// an item typed in takes its book quantity from its own stock row and
// proposes a count, Enter in the count stores the line and starts the next,
// refused items tell why and store nothing, a corrected line keeps its item
// and warehouse, an item with sizes takes its cells from the cell dialog
// against the cells of its own unit and lot, closing asks about an
// unstored line, and bringing lines in from the counts tells one summary.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include <chrono>
#include <future>

#include "PruebaEditorAjuste.h"
#include "ajustes/ConstructorAjuste.h"
#include "ajustes/HiloConstructorAjuste.h"
#include "ajustes/LlenadoLineaAjuste.h"
#include "ajustes/clsRenglonAjuste.h"
#include "ajustes/ui/IVentanaEditorAjuste.h"
#include "ajustes/ui/frmEditarAjuste.h"
#include "listas/ui/DelegadoCodigoNombre.h"
#include "clsDB.h"
#include "entorno/RegionalVelmora.h"

namespace {

std::string S(const QString& t) { return t.toStdString(); }

class VentanaFalsa : public IVentanaEditorAjuste {
 public:
  qint32 ClaveLineaActual() const override { return actual; }
  void ResaltarLineaAjuste(qint32 id) override { actual = id; }
  void ActualizarLV(qint32 id, bool borrar) override {
    llamadas << QStringLiteral("lv:%1:%2").arg(id).arg(borrar ? 1 : 0);
  }
  void CargaMasiva(bool activa) override {
    llamadas << QStringLiteral("carga:%1:%2").arg(activa ? 1 : 0).arg(editor && editor->EnCargaMasiva() ? 1 : 0);
  }
  qint32 actual = 0;
  QStringList llamadas;
  frmEditarAjuste* editor = nullptr;
};

class EditorAjuste : public PruebaEditorAjuste {
 protected:
  void SetUp() override {
    PruebaEditorAjuste::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ContextoEditorAjuste c;
    c.db = &db_;
    c.Inventario = QStringLiteral("DEF");
    c.ElegirUnidad = [](const QString&) { return QStringLiteral("UND"); };
    c.ElegirCapa = [this](const QString&, const QString&) { return capa_; };
    c.DesglosarCeldas = [this](const QString&, DatosPatron& d, QWidget*) {
      ++dialogos_;
      if (!aceptarCeldas_) return false;
      for (int n = 1; n <= 3; ++n) d.celda(n) = celdas_[n - 1];
      d.Cantidad = celdas_[0] + celdas_[1] + celdas_[2];
      return true;
    };
    c.AsegurarUnidadCapa = [](const QString&, const QString&, const QString&) { return true; };
    contexto_ = c;
    crearEditor();
  }
  void crearEditor() {
    editor_ = std::make_unique<frmEditarAjuste>(renglones_, contexto_);
    editor_->SetPadre(&ventana_);
    ventana_.editor = editor_.get();
    ASSERT_TRUE(editor_->LlenarCodigo());
    editor_->SetPermitirAgregar(true);
    editor_->SetEstadoEdicion(frmEditarAjuste::kModoNuevo);
    editor_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor_.get()));
  }
  void TearDown() override {
    editor_.reset();
    PruebaEditorAjuste::TearDown();
  }
  ContextoEditorAjuste contexto_;

  void deposito(const char* d) {
    editor_->cmbDeposito()->setCurrentIndex(editor_->cmbDeposito()->findText(QString::fromLatin1(d)));
  }
  void escribirCodigo(const char* codigo) {
    QLineEdit* e = editor_->cmbCodigo()->lineEdit();
    e->setFocus();
    e->clear();
    QTest::keyClicks(e, QString::fromLatin1(codigo));
    QTest::keyClick(e, Qt::Key_Return);
  }
  void escribirCantidad(const char* cantidad, bool enter = true) {
    QLineEdit* e = editor_->txtExistenciaActual();
    e->setFocus();
    e->clear();
    // Typed with the locale's decimal separator, as a user does.
    QTest::keyClicks(e, QString::fromLatin1(cantidad).replace(QLatin1Char('.'), RegionalVelmora::locale().decimalPoint()));
    if (enter) QTest::keyClick(e, Qt::Key_Return);
  }
  bool preguntado(const QString& texto) const {
    for (const auto& p : mensajes_.preguntas())
      if (p.texto.contains(texto)) return true;
    return false;
  }

  clsRenglonAjuste renglones_;
  VentanaFalsa ventana_;
  std::unique_ptr<frmEditarAjuste> editor_;
  QString capa_ = QStringLiteral("DEF");
  bool aceptarCeldas_ = true;
  int dialogos_ = 0;
  int celdas_[3] = {1, 1, 1};
};

TEST_P(EditorAjuste, SoloSeOfrecenLosDepositosAbiertosAAjustesDelInventario) {
  sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion, DisponibleAjuste) VALUES "
                     "('DEF', 'CERRADO', 'Cerrado', 0)"));
  sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('INV2', 'OTRO', 'Otro')"));
  ASSERT_TRUE(editor_->LlenarCodigo());
  QStringList lista;
  for (int i = 0; i < editor_->cmbDeposito()->count(); ++i) lista << editor_->cmbDeposito()->itemText(i);
  lista.sort();
  EXPECT_EQ(lista, (QStringList{QStringLiteral("DEF"), QStringLiteral("TIENDA")}));
}

TEST_P(EditorAjuste, UnArticuloEscritoTomaSuExistenciaYProponeUnConteo) {
  existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("A"), QStringLiteral("UND"),
             QStringLiteral("5"));
  existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("A"), QStringLiteral("UND"),
             QStringLiteral("-2"), QStringLiteral("L1"));
  // Another inventory's row never counts.
  existencia(QStringLiteral("INV2"), QStringLiteral("DEF"), QStringLiteral("A"), QStringLiteral("UND"),
             QStringLiteral("40"));
  const struct {
    const char* deposito;
    const char* capa;
    const char* anterior;
    const char* actual;
    const char* diferencia;
    const char* costo;
  } casos[] = {
      {"DEF", "DEF", "5", "0", "-5", "2.5"},
      {"DEF", "L1", "-2", "-2", "0", "3"},
      {"TIENDA", "DEF", "0", "0", "0", "2.5"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.deposito) + "/" + c.capa);
    editor_->SetEstadoEdicion(frmEditarAjuste::kModoNuevo);
    deposito(c.deposito);
    capa_ = QString::fromLatin1(c.capa);
    escribirCodigo("a");
    ASSERT_TRUE(editor_->LineaPendiente());
    const LineaAjuste& l = editor_->LineaEnEdicion();
    EXPECT_EQ(S(editor_->cmbCodigo()->currentText()), "A");
    EXPECT_EQ(S(editor_->txtDescripcion()->text()), "ITEM A");
    EXPECT_EQ(S(editor_->txtCapa()->text()), c.capa);
    EXPECT_EQ(l.CantidadAnterior, m(c.anterior));
    EXPECT_EQ(l.CantidadActual, m(c.actual));
    EXPECT_EQ(l.Diferencia, m(c.diferencia));
    EXPECT_EQ(l.CostoUnitario, m(c.costo));
    EXPECT_FALSE(editor_->txtExistenciaActual()->isReadOnly());
    EXPECT_TRUE(editor_->txtExistenciaActual()->hasFocus());
  }
  EXPECT_EQ(renglones_.Renglones(), 0);
}

// While the list of matching codes is open it takes the keys: Enter there
// with nothing chosen takes the code typed, and a code chosen in the list
// is taken the same way.
TEST_P(EditorAjuste, ConLaListaDeCodigosAbiertaEnterTomaElArticulo) {
  existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("A"), QStringLiteral("UND"),
             QStringLiteral("5"));
  for (const bool elegido : {false, true}) {
    SCOPED_TRACE(elegido ? "chosen in the list" : "typed");
    editor_->SetEstadoEdicion(frmEditarAjuste::kModoNuevo);
    deposito("DEF");
    capa_ = QStringLiteral("DEF");
    QLineEdit* e = editor_->cmbCodigo()->lineEdit();
    e->setFocus();
    e->clear();
    QTest::keyClicks(e, QStringLiteral("a"));
    QAbstractItemView* lista = editor_->cmbCodigo()->completer()->popup();
    ASSERT_TRUE(lista->isVisible());
    if (elegido) lista->setCurrentIndex(lista->model()->index(0, 0));
    QTest::keyClick(lista, Qt::Key_Return);
    ASSERT_TRUE(editor_->LineaPendiente());
    EXPECT_EQ(S(editor_->txtDescripcion()->text()), "ITEM A");
    EXPECT_EQ(editor_->LineaEnEdicion().CantidadAnterior, m("5"));
    EXPECT_TRUE(editor_->txtExistenciaActual()->hasFocus());
  }
}

// The count is typed in the program's own number format, whatever the
// machine's locale: with a decimal comma, 2,5 is two and a half, never 25.
TEST_P(EditorAjuste, LaCantidadSeEscribeConLaComaDelPrograma) {
  struct Regional {
    QLocale maquina = QLocale();
    QLocale programa = RegionalVelmora::locale();
    ~Regional() {
      QLocale::setDefault(maquina);
      RegionalVelmora::establecer(programa);
    }
  } guarda;
  QLocale::setDefault(QLocale::c());
  RegionalVelmora::establecer(QLocale(QLocale::Spanish, QLocale::Venezuela));
  editor_.reset();
  crearEditor();
  if (HasFatalFailure()) return;
  existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("A"), QStringLiteral("UND"),
             QStringLiteral("5"));
  deposito("DEF");
  escribirCodigo("A");
  QLineEdit* e = editor_->txtExistenciaActual();
  e->setFocus();
  e->clear();
  QTest::keyClicks(e, QStringLiteral("2,5"));
  EXPECT_EQ(S(e->text()), "2,5");
  QTest::keyClick(e, Qt::Key_Return);
  ASSERT_EQ(renglones_.Renglones(), 1);
  EXPECT_EQ(renglones_.Linea(1).CantidadActual, m("2.5"));
  EXPECT_EQ(renglones_.Linea(1).Diferencia, m("-2.5"));
}

TEST_P(EditorAjuste, EnterEnLaCantidadGuardaElRenglonYEmpiezaOtro) {
  existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("A"), QStringLiteral("UND"),
             QStringLiteral("5"));
  deposito("DEF");
  escribirCodigo("A");
  escribirCantidad("6.5");
  ASSERT_EQ(renglones_.Renglones(), 1);
  const LineaAjuste& l = renglones_.Linea(1);
  EXPECT_EQ(S(l.idItem), "A");
  EXPECT_EQ(S(l.idDeposito), "DEF");
  EXPECT_EQ(S(l.idUnidad), "UND");
  EXPECT_EQ(S(l.ItemCapaCodigo), "DEF");
  EXPECT_EQ(l.CantidadActual, m("6.5"));
  EXPECT_EQ(l.CantidadAnterior, m("5"));
  EXPECT_EQ(l.Diferencia, m("1.5"));
  EXPECT_EQ(l.CostoTotal, m("3.75"));
  EXPECT_TRUE(l.Valido);
  EXPECT_EQ(ventana_.llamadas, QStringList{QStringLiteral("lv:0:0")});
  // No question: the next new line is ready at once.
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_EQ(editor_->ModoEdicion(), frmEditarAjuste::kModoNuevo);
  EXPECT_TRUE(editor_->cmbCodigo()->currentText().isEmpty());
  EXPECT_FALSE(editor_->LineaPendiente());

  // The same item, warehouse, unit and lot again joins that line.
  escribirCodigo("A");
  escribirCantidad("1");
  ASSERT_EQ(renglones_.Renglones(), 1);
  EXPECT_EQ(renglones_.Linea(1).CantidadActual, m("7.5"));
  EXPECT_TRUE(preguntado(renglones_.AvisoCondensado(1)));
  EXPECT_EQ(ventana_.llamadas.last(), QStringLiteral("lv:0:1"));
}

TEST_P(EditorAjuste, UnaCantidadQueNoEsNumeroNoSeGuarda) {
  existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("A"), QStringLiteral("UND"),
             QStringLiteral("5"));
  deposito("DEF");
  escribirCodigo("A");
  // Empty, a lone minus, letters (the box takes none), beyond the amounts'
  // range, and a count whose difference costs more than an amount holds.
  for (const char* texto : {"", "-", "abc", "99999999999999999", "922337203685477"}) {
    SCOPED_TRACE(texto);
    mensajes_.limpiar();
    escribirCantidad(texto);
    EXPECT_EQ(renglones_.Renglones(), 0);
    EXPECT_FALSE(mensajes_.preguntas().empty());
    EXPECT_TRUE(editor_->txtExistenciaActual()->hasFocus());
  }
  escribirCantidad("-1");
  ASSERT_EQ(renglones_.Renglones(), 1);
  EXPECT_EQ(renglones_.Linea(1).CantidadActual, m("-1"));
}

TEST_P(EditorAjuste, LosArticulosQueNoSeAjustanDicenPorQue) {
  for (const char* i : {"S", "K"})
    existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QString::fromLatin1(i), QStringLiteral("UND"),
               QStringLiteral("1"));
  const struct {
    const char* item;
    QString aviso;
  } casos[] = {{"S", LlenadoLineaAjuste::TextoSeriales()}, {"K", LlenadoLineaAjuste::TextoCompuesto()}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.item);
    mensajes_.limpiar();
    deposito("DEF");
    escribirCodigo(c.item);
    EXPECT_TRUE(preguntado(c.aviso));
    EXPECT_TRUE(preguntado(QStringLiteral("No se encontró el registro: ") + QString::fromLatin1(c.item)));
    EXPECT_FALSE(editor_->LineaPendiente());
    EXPECT_TRUE(editor_->cmbCodigo()->currentText().isEmpty());
    QTest::mouseClick(editor_->bSiguiente(), Qt::LeftButton);
    EXPECT_EQ(renglones_.Renglones(), 0);
  }
  // An unknown code says nothing.
  mensajes_.limpiar();
  escribirCodigo("NOEXISTE");
  EXPECT_FALSE(editor_->LineaPendiente());
  EXPECT_EQ(renglones_.Renglones(), 0);
}

TEST_P(EditorAjuste, SiguienteSinCodigoValidoNoGuardaNada) {
  QTest::mouseClick(editor_->bSiguiente(), Qt::LeftButton);
  EXPECT_EQ(renglones_.Renglones(), 0);
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_EQ(editor_->ModoEdicion(), frmEditarAjuste::kModoNuevo);
  // A code typed but never validated: the focus goes back to it.
  QTest::keyClicks(editor_->cmbCodigo()->lineEdit(), QStringLiteral("A"));
  QTest::mouseClick(editor_->bSiguiente(), Qt::LeftButton);
  EXPECT_EQ(renglones_.Renglones(), 0);
  EXPECT_TRUE(editor_->cmbCodigo()->hasFocus() || editor_->cmbCodigo()->lineEdit()->hasFocus());
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(EditorAjuste, CorregirUnRenglonNoCambiaArticuloNiDeposito) {
  existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("A"), QStringLiteral("UND"),
             QStringLiteral("5"));
  existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("B"), QStringLiteral("UND"),
             QStringLiteral("1"));
  deposito("DEF");
  escribirCodigo("A");
  escribirCantidad("2");
  escribirCodigo("B");
  escribirCantidad("3");
  ASSERT_EQ(renglones_.Renglones(), 2);
  ventana_.llamadas.clear();

  ventana_.actual = 1;
  ASSERT_TRUE(editor_->CargarLineaActual());
  EXPECT_EQ(editor_->ModoEdicion(), frmEditarAjuste::kModoExistente);
  EXPECT_FALSE(editor_->cmbCodigo()->isEnabled());
  EXPECT_FALSE(editor_->cmbDeposito()->isEnabled());
  EXPECT_EQ(S(editor_->cmbCodigo()->currentText()), "A");
  EXPECT_EQ(editor_->LineaEnEdicion().CantidadAnterior, m("5"));
  escribirCantidad("4");  // Enter moves on like Tab in an existing line
  EXPECT_EQ(renglones_.Linea(1).CantidadActual, m("2"));
  QTest::mouseClick(editor_->bSiguiente(), Qt::LeftButton);
  EXPECT_EQ(renglones_.Linea(1).CantidadActual, m("4"));
  EXPECT_EQ(renglones_.Linea(1).Diferencia, m("-1"));
  // Moving stored line 1 and loaded line 2.
  EXPECT_EQ(ventana_.actual, 2);
  EXPECT_EQ(S(editor_->cmbCodigo()->currentText()), "B");
  EXPECT_EQ(ventana_.llamadas, QStringList{QStringLiteral("lv:1:0")});

  // Past the last line a new one is offered; No stays on the line.
  mensajes_.responder(vb::No);
  QTest::mouseClick(editor_->bSiguiente(), Qt::LeftButton);
  EXPECT_TRUE(preguntado(QStringLiteral("¿Desea agregar una nueva línea?")));
  EXPECT_EQ(editor_->ModoEdicion(), frmEditarAjuste::kModoExistente);
  mensajes_.responder(vb::Yes);
  editor_->SetEstadoEdicion(frmEditarAjuste::kModoExistente);
  QTest::mouseClick(editor_->bSiguiente(), Qt::LeftButton);
  EXPECT_EQ(editor_->ModoEdicion(), frmEditarAjuste::kModoNuevo);
  EXPECT_TRUE(editor_->cmbCodigo()->isEnabled());
  EXPECT_EQ(renglones_.Renglones(), 2);
}

TEST_P(EditorAjuste, LasCeldasSeComparanConLasDeSuPropioLote) {
  sql(QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, CostoActual) "
                     "VALUES ('DEF', 'T', 'UND', 'L2', 4)"));
  existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("T"), QStringLiteral("UND"),
             QStringLiteral("3"));
  existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("T"), QStringLiteral("UND"),
             QStringLiteral("5"), QStringLiteral("L2"));
  sql(QStringLiteral("UPDATE Cantidades SET C01 = 2, C02 = 1 WHERE idItem = 'T' AND ItemCapaCodigo = 'DEF'"));
  sql(QStringLiteral("UPDATE Cantidades SET C03 = 5 WHERE idItem = 'T' AND ItemCapaCodigo = 'L2'"));
  deposito("DEF");
  capa_ = QStringLiteral("L2");
  aceptarCeldas_ = false;
  escribirCodigo("T");
  ASSERT_TRUE(editor_->LineaPendiente());
  // The count of an item with sizes comes from its cells: the dialog opens
  // as the box is entered; cancelled, nothing is stored.
  QTest::qWait(0);
  QCoreApplication::processEvents();
  EXPECT_GE(dialogos_, 1);
  EXPECT_EQ(renglones_.Renglones(), 0);
  EXPECT_EQ(editor_->ModoEdicion(), frmEditarAjuste::kModoNuevo);
  EXPECT_TRUE(editor_->LineaPendiente());

  aceptarCeldas_ = true;
  QTest::mouseClick(editor_->bSiguiente(), Qt::LeftButton);
  ASSERT_EQ(renglones_.Renglones(), 1);
  const LineaAjuste& l = renglones_.Linea(1);
  EXPECT_EQ(S(l.ItemCapaCodigo), "L2");
  EXPECT_EQ(l.CantidadAnterior, m("5"));
  EXPECT_EQ(l.CantidadActual, m("3"));
  EXPECT_EQ(l.Diferencia, m("-2"));
  EXPECT_EQ(l.PatronAnterior.celda(1), 0);
  EXPECT_EQ(l.PatronAnterior.celda(3), 5);
  EXPECT_EQ(l.PatronActual.celda(1), 1);
  EXPECT_EQ(l.PatronDiferencia.celda(3), -4);
  EXPECT_EQ(l.PatronDiferencia.celda(1), 1);
}

TEST_P(EditorAjuste, UnRenglonSinTallasTrasUnoConTallasSeEscribeALaMano) {
  existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("T"), QStringLiteral("UND"),
             QStringLiteral("3"));
  sql(QStringLiteral("UPDATE Cantidades SET C01 = 2, C02 = 1 WHERE idItem = 'T'"));
  deposito("DEF");
  escribirCodigo("T");
  QCoreApplication::processEvents();
  ASSERT_EQ(renglones_.Renglones(), 1);
  escribirCodigo("A");
  escribirCantidad("2");
  ASSERT_EQ(renglones_.Renglones(), 2);
  const int dialogos = dialogos_;

  ventana_.actual = 1;
  ASSERT_TRUE(editor_->CargarLineaActual());
  QCoreApplication::processEvents();
  EXPECT_EQ(dialogos_, dialogos);  // loading a line with sizes asks nothing yet
  EXPECT_FALSE(editor_->txtDesgloseCantidad()->text().isEmpty());
  EXPECT_TRUE(editor_->txtExistenciaActual()->isReadOnly());
  // Page Down stores it (its cells asked again) and loads the next line.
  QTest::keyClick(editor_.get(), Qt::Key_PageDown);
  QCoreApplication::processEvents();
  EXPECT_EQ(dialogos_, dialogos + 1);
  EXPECT_EQ(ventana_.actual, 2);
  EXPECT_EQ(S(editor_->cmbCodigo()->currentText()), "A");
  EXPECT_TRUE(editor_->txtDesgloseCantidad()->text().isEmpty());
  EXPECT_FALSE(editor_->txtExistenciaActual()->isReadOnly());
  escribirCantidad("6");
  QTest::keyClick(editor_->txtExistenciaActual(), Qt::Key_PageUp);
  EXPECT_EQ(renglones_.Linea(2).CantidadActual, m("6"));
  EXPECT_EQ(ventana_.actual, 1);
}

// A line typed and left without Enter is asked about on Cerrar, the close
// box and Esc: kept on Yes, dropped on No, the editor left open on Cancel.
TEST_P(EditorAjuste, CerrarConUnRenglonSinGuardarPreguntaAntes) {
  existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("A"), QStringLiteral("UND"),
             QStringLiteral("5"));
  enum class Via { Boton, Cruz, Esc };
  const struct {
    Via via;
    int respuesta;
    bool visible;
    int renglones;
  } casos[] = {
      {Via::Boton, vb::No, false, 0},  {Via::Boton, vb::Yes, false, 1}, {Via::Boton, vb::Cancel, true, 0},
      {Via::Cruz, vb::Yes, false, 1},  {Via::Cruz, vb::Cancel, true, 0}, {Via::Esc, vb::Yes, false, 1},
      {Via::Esc, vb::No, false, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(::testing::Message() << "via " << static_cast<int>(c.via) << " answer " << c.respuesta);
    renglones_.Limpiar();
    mensajes_.limpiar();
    editor_->SetEstadoEdicion(frmEditarAjuste::kModoNuevo);
    editor_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor_.get()));
    deposito("DEF");
    escribirCodigo("A");
    escribirCantidad("9", false);
    mensajes_.responder(c.respuesta);
    switch (c.via) {
      case Via::Boton: QTest::mouseClick(editor_->bCancelar(), Qt::LeftButton); break;
      case Via::Cruz: editor_->close(); break;
      case Via::Esc: QTest::keyClick(editor_->txtExistenciaActual(), Qt::Key_Escape); break;
    }
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    EXPECT_TRUE(mensajes_.ultima().texto.contains(QStringLiteral("A"))) << S(mensajes_.ultima().texto);
    EXPECT_EQ(editor_->isVisible(), c.visible);
    ASSERT_EQ(renglones_.Renglones(), c.renglones);
    if (c.renglones) EXPECT_EQ(renglones_.Linea(1).CantidadActual, m("9"));
  }
  // Nothing typed: it closes without a word.
  mensajes_.limpiar();
  editor_->SetEstadoEdicion(frmEditarAjuste::kModoNuevo);
  editor_->show();
  QTest::mouseClick(editor_->bCancelar(), Qt::LeftButton);
  EXPECT_FALSE(editor_->isVisible());
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

// "Nueva Línea" after a count typed keeps the line, as Enter does, and the
// next line starts in the same warehouse.
TEST_P(EditorAjuste, NuevaLineaGuardaElRenglonEscrito) {
  existencia(QStringLiteral("DEF"), QStringLiteral("TIENDA"), QStringLiteral("A"), QStringLiteral("UND"),
             QStringLiteral("5"));
  deposito("TIENDA");
  escribirCodigo("A");
  escribirCantidad("7", false);
  QTest::mouseClick(editor_->bAgregar(), Qt::LeftButton);
  ASSERT_EQ(renglones_.Renglones(), 1);
  EXPECT_EQ(S(renglones_.Linea(1).idDeposito), "TIENDA");
  EXPECT_EQ(renglones_.Linea(1).CantidadActual, m("7"));
  EXPECT_EQ(renglones_.Linea(1).Diferencia, m("2"));
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_EQ(editor_->ModoEdicion(), frmEditarAjuste::kModoNuevo);
  EXPECT_FALSE(editor_->LineaPendiente());
  EXPECT_EQ(S(editor_->cmbDeposito()->currentText()), "TIENDA");
  // A count that is not a number keeps the editor on the line.
  escribirCodigo("B");
  escribirCantidad("", false);
  editor_->txtExistenciaActual()->setText(QStringLiteral("-"));
  QTest::mouseClick(editor_->bAgregar(), Qt::LeftButton);
  EXPECT_EQ(renglones_.Renglones(), 1);
  EXPECT_TRUE(editor_->LineaPendiente());
  EXPECT_EQ(S(editor_->cmbCodigo()->currentText()), "B");
}

// A warehouse created later that sorts before DEF does not become the one
// the editor starts in.
TEST_P(EditorAjuste, UnDepositoNuevoNoDesplazaAlDeInicio) {
  sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('DEF', 'ALM2', 'Almacén 2')"));
  ASSERT_TRUE(editor_->LlenarCodigo());
  EXPECT_EQ(S(editor_->cmbDeposito()->currentText()), "DEF");
  EXPECT_GE(editor_->cmbDeposito()->findText(QStringLiteral("ALM2")), 0);
}

// The warehouse box's open list names each warehouse; the line stored from
// the one chosen carries its code, as the box's text does.
TEST_P(EditorAjuste, LosDepositosMuestranSuNombreYElRenglonGuardaElCodigo) {
  sql(QStringLiteral("UPDATE Depositos SET Descripcion = 'ALMACEN GENERAL' WHERE Inv = 'DEF' AND idDeposito = 'DEF'"));
  sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('DEF', 'ALM2', 'Almacén 2')"));
  ASSERT_TRUE(editor_->LlenarCodigo());
  QComboBox* c = editor_->cmbDeposito();
  auto mostrado = [c](const char* codigo) {
    return DelegadoCodigoNombre::Texto(c->model()->index(c->findText(QString::fromLatin1(codigo)), 0));
  };
  EXPECT_EQ(mostrado("DEF"), QString::fromUtf8("DEF — ALMACEN GENERAL"));
  EXPECT_EQ(mostrado("ALM2"), QString::fromUtf8("ALM2 — Almacén 2"));
  existencia(QStringLiteral("DEF"), QStringLiteral("ALM2"), QStringLiteral("A"), QStringLiteral("UND"),
             QStringLiteral("5"));
  deposito("ALM2");
  EXPECT_EQ(c->toolTip(), QString::fromUtf8("ALM2 — Almacén 2"));
  escribirCodigo("A");
  escribirCantidad("7");
  ASSERT_EQ(renglones_.Renglones(), 1);
  EXPECT_EQ(S(renglones_.Linea(1).idDeposito), "ALM2");
  EXPECT_EQ(renglones_.Linea(1).Diferencia, m("2"));
}

TEST_P(EditorAjuste, TraerLaTomaDaUnSoloResumen) {
  existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("A"), QStringLiteral("UND"),
             QStringLiteral("5"));
  conteo("DEF", "P1", "DEF", "A", "3");
  conteo("DEF", "P2", "DEF", "A", "4");
  conteo("DEF", "P1", "DEF", "S", "4");
  conteo("INV2", "P1", "DEF", "B", "4");
  editor_->hide();
  const ResumenConstruccionAjuste r = editor_->AgregarDesdeToma(false);
  EXPECT_TRUE(r.Leido);
  ASSERT_EQ(renglones_.Renglones(), 1);
  EXPECT_EQ(renglones_.Linea(1).CantidadActual, m("7"));
  EXPECT_EQ(renglones_.Linea(1).CantidadAnterior, m("5"));
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(S(mensajes_.ultima().texto),
            "Renglones agregados: 1\n\nNo se pueden procesar artículos que requieren seriales.\nS");
  // The window hid its grid (and its commands) while the editor was busy.
  EXPECT_EQ(ventana_.llamadas,
            (QStringList{QStringLiteral("carga:1:1"), QStringLiteral("carga:0:0"), QStringLiteral("lv:0:1")}));
  EXPECT_FALSE(editor_->EnCargaMasiva());
  EXPECT_FALSE(editor_->isVisible());

  // From the negatives: nothing below zero, said once.
  mensajes_.limpiar();
  renglones_.Limpiar();
  editor_->AgregarDesdeToma(true);
  EXPECT_EQ(renglones_.Renglones(), 0);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(S(mensajes_.ultima().texto), "No hay existencias negativas para ajustar.");
}

// While the counts are read the window's event loop keeps turning: the
// builder works on a thread of its own, and the lines reach the collection
// only when it ends, the same lines the builder gives on this thread.
TEST_P(EditorAjuste, LaTomaSeLeeEnOtroHiloMientrasLaVentanaSigue) {
  existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("A"), QStringLiteral("UND"),
             QStringLiteral("5"));
  conteo("DEF", "P1", "DEF", "A", "3");
  conteo("DEF", "P2", "DEF", "A", "4.5");
  conteo("DEF", "P1", "TIENDA", "B", "2");
  conteo("DEF", "P1", "DEF", "A", "1", "L1");
  conteo("INV2", "P1", "DEF", "B", "4");
  // A line held before the run receives the count of its key.
  LineaAjuste previa;
  previa.idDeposito = QStringLiteral("TIENDA");
  previa.idItem = QStringLiteral("B");
  previa.idUnidad = QStringLiteral("UND");
  previa.CantidadActual = m("1");
  previa.Valido = true;
  bool condensar = false;
  ASSERT_EQ(renglones_.Agregar(previa, condensar), 1);

  struct Visto {
    bool enOtroHilo = false;
    bool liberado = false;
    bool enCarga = false;
    qint32 renglones = -1;
  } visto;
  HiloConstructorAjuste::EstablecerPuntoDeEspera([&] {
    visto.enOtroHilo = QThread::currentThread() != editor_->thread();
    if (!visto.enOtroHilo) return;
    // Something for this window's thread to do while the builder waits.
    std::promise<void> hecho;
    QMetaObject::invokeMethod(
        editor_.get(),
        [&] {
          visto.enCarga = editor_->EnCargaMasiva();
          visto.renglones = renglones_.Renglones();
          hecho.set_value();
        },
        Qt::QueuedConnection);
    visto.liberado = hecho.get_future().wait_for(std::chrono::minutes(2)) == std::future_status::ready;
  });
  editor_->hide();
  const ResumenConstruccionAjuste r = editor_->AgregarDesdeToma(false);
  HiloConstructorAjuste::EstablecerPuntoDeEspera({});
  EXPECT_TRUE(visto.enOtroHilo);
  EXPECT_TRUE(visto.liberado);
  EXPECT_TRUE(visto.enCarga);
  EXPECT_EQ(visto.renglones, 1);  // nothing came in before the end
  ASSERT_TRUE(r.Leido);
  EXPECT_EQ(r.Agregadas, 2);
  EXPECT_EQ(r.Condensadas, 1);

  // The same lines as the builder run here, on this connection.
  clsRenglonAjuste aqui;
  ASSERT_EQ(aqui.Agregar(previa, condensar), 1);
  ResumenConstruccionAjuste ra;
  ConstructorAjuste c(db_, QStringLiteral("DEF"));
  c.Asegurar([](const QString&, const QString&, const QString&) { return true; });
  ASSERT_TRUE(c.Construir(ConstructorAjuste::Origen::Tomas, aqui, ra));
  ASSERT_EQ(renglones_.Renglones(), 3);
  ASSERT_EQ(aqui.Renglones(), 3);
  for (qint32 i = 1; i <= 3; ++i) {
    const LineaAjuste& a = renglones_.Linea(i);
    const LineaAjuste& b = aqui.Linea(i);
    EXPECT_EQ(S(a.idDeposito + a.idItem + a.ItemCapaCodigo), S(b.idDeposito + b.idItem + b.ItemCapaCodigo));
    EXPECT_EQ(a.CantidadActual, b.CantidadActual) << i;
    EXPECT_EQ(a.CantidadAnterior, b.CantidadAnterior) << i;
    EXPECT_EQ(a.CostoUnitario, b.CostoUnitario) << i;
    EXPECT_EQ(a.CostoTotal, b.CostoTotal) << i;
  }
  EXPECT_EQ(renglones_.Linea(1).CantidadActual, m("3"));    // TIENDA B: 1 + 2
  EXPECT_EQ(renglones_.Linea(2).CantidadActual, m("7.5"));  // DEF A DEF: 3 + 4.5
  EXPECT_EQ(renglones_.Linea(2).CantidadAnterior, m("5"));
  EXPECT_EQ(renglones_.Linea(3).ItemCapaCodigo, QStringLiteral("L1"));
  EXPECT_EQ(renglones_.Linea(3).CostoUnitario, m("3"));
}

// A read that fails leaves the collection as it was and says why, once.
TEST_P(EditorAjuste, UnaTomaQueNoSeLeeDejaLosRenglonesComoEstaban) {
  LineaAjuste previa;
  previa.idDeposito = QStringLiteral("DEF");
  previa.idItem = QStringLiteral("A");
  previa.idUnidad = QStringLiteral("UND");
  previa.CantidadActual = m("2");
  previa.Valido = true;
  bool condensar = false;
  ASSERT_EQ(renglones_.Agregar(previa, condensar), 1);
  conteo("DEF", "P1", "DEF", "A", "3");
  sql(QStringLiteral("ALTER TABLE AjusteInventarioTomas RENAME TO AjusteInventarioTomasFuera"));
  editor_->hide();
  const ResumenConstruccionAjuste r = editor_->AgregarDesdeToma(false);
  sql(QStringLiteral("ALTER TABLE AjusteInventarioTomasFuera RENAME TO AjusteInventarioTomas"));
  EXPECT_FALSE(r.Leido);
  ASSERT_EQ(renglones_.Renglones(), 1);
  EXPECT_EQ(renglones_.Linea(1).CantidadActual, m("2"));
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes_.ultima().texto.startsWith(QStringLiteral("No se pudieron leer los renglones: ")))
      << S(mensajes_.ultima().texto);
  EXPECT_FALSE(editor_->EnCargaMasiva());
}

VELMORA_EN_CADA_MOTOR(EditorAjuste);

}  // namespace
