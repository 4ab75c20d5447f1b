// The supplies window driven by keys and clicks as a user does, on each
// engine: codes typed take their description, unit and current cost, a
// second save of the same supply replaces it, removing picks the selected
// row, refused items and costs say why and keep the copy, the list's
// totals follow the copy, a touch workstation starts without the warehouse
// and unit cost columns, the close box hides like "&Finalizar", and the
// editor behind the service lines' seam hands back what the list holds.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "PruebaInsumosServicio.h"
#include "RegistroServicios.h"
#include "ServiciosBusquedaFichas.h"
#include "ServiciosCompania.h"
#include "entorno/RegionalVelmora.h"
#include "renglones/InsumosServicioEdicion.h"
#include "renglones/clsRenglonServicio.h"
#include "renglones/ui/EditorInsumosServicioQt.h"
#include "renglones/ui/frmAgregarServicioInsumos.h"
#include "touch/ui/clsTecladoTouch.h"
#include "ui/CamposFormulario.h"

namespace {

using E = InsumosServicioEdicion;
using V = frmAgregarServicioInsumos;

// Comparisons go through std::string so that a failure prints readable text. The list form joins
// its elements with " ; ", so one comparison covers their number, order and content; an empty list
// gives "".
std::string S(const QString& t) { return t.toStdString(); }
std::string S(const QStringList& l) { return l.join(QStringLiteral(" ; ")).toStdString(); }

// Amounts are written in the tests with a point and typed with the decimal sign of the regional
// settings: "2.5" becomes "2,5" where that sign is a comma.
QString tecleado(const char* t) {
  return QString::fromLatin1(t).replace(QLatin1Char('.'), RegionalVelmora::locale().decimalPoint());
}
// The money text the lines use, without its first character; expected cells and totals are both
// built from it.
QString dinero(const char* t) { return clsRenglonServicio::FormatoMonedaLV(PruebaInsumosServicio::m(t)).mid(1); }

// Fixes the current inventory to DEF, which is why the rows and copies expected below carry that
// warehouse.
class CompaniaDEF : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.Inv = QStringLiteral("DEF");
    return d;
  }
};

// The item search: notes what it was asked and answers with `respuesta`.
class BusquedaItems : public ServiciosBusquedaFichas {
 public:
  // The code given back as the one chosen; a test sets it before opening the search.
  QString respuesta;
  std::vector<PeticionBusqueda> peticiones;
  QString texto;
  QVariant filtros;
  // Starts at -1 so that a search never asked for cannot pass for one asked with a real number.
  qint32 ficha = -1;
  QString CadenaBusquedaFicha(qint32 f, const QString&, bool, const QString& t, const QVariant&, const QVariant&,
                              const QVariant&, const QVariant& extra4) override {
    ficha = f;
    texto = t;
    // The filters travel in the last of the extra arguments, wrapped in a QVariant; the test
    // unwraps them.
    filtros = extra4;
    return QStringLiteral("SELECT idItem FROM Items");
  }
  // Answers at once as an accepted search: the request is noted for the test, no query runs and
  // the last argument is left alone.
  bool MostrarVentanaBusqueda(const PeticionBusqueda& p, QString& resultado, qint32*) override {
    peticiones.push_back(p);
    resultado = respuesta;
    return true;
  }
};

// Gives each test a new window over db_, with the company and the search replaced. The helpers
// drive it by keys and clicks, then read the list and the copy back as text, so a whole state fits
// in one comparison.
class VentanaInsumos : public PruebaInsumosServicio {
 protected:
  void SetUp() override {
    PruebaInsumosServicio::SetUp();
    // A skip or fatal failure in the base SetUp only leaves that function, so it is asked about
    // here before building on it. TearDown still runs afterwards, with ventana_ empty.
    if (IsSkipped() || HasFatalFailure()) return;
    RegistroServicios::Instalar<ServiciosCompania>(std::make_shared<CompaniaDEF>());
    RegistroServicios::Instalar<ServiciosBusquedaFichas>(busqueda_);
    // Beeps are counted instead of sounded. The function holds this fixture, so TearDown must
    // replace it before the fixture goes.
    CamposFormulario::establecerPitido([this] { ++pitidos_; });
    ventana_ = nuevaVentana();
  }
  void TearDown() override {
    // The window goes first, while the services and the connection it was built on are still
    // there.
    ventana_.reset();
    CamposFormulario::establecerPitido({});
    RegistroServicios::Retirar<ServiciosBusquedaFichas>();
    RegistroServicios::Retirar<ServiciosCompania>();
    PruebaInsumosServicio::TearDown();
  }
  // Builds a window whose unit question is answered by code: the index of unidadElegida_ among the
  // units offered, or 0 when it is not among them. The member is read when the question comes, so
  // a test may change it after the window exists.
  std::unique_ptr<V> nuevaVentana() {
    auto v = std::make_unique<V>(db_);
    v->EstablecerElegirUnidad([this](const QList<PresentacionDisponible>& l, const QString&) {
      for (int i = 0; i < l.size(); ++i)
        if (l[i].idUnidad == unidadElegida_) return i;
      return 0;
    });
    return v;
  }
  // Focus checks need an active window, because focusWidget() gives null without one. The ASSERT
  // here leaves only this helper; the test that called it goes on.
  void mostrar() {
    ventana_->show();
    QApplication::setActiveWindow(ventana_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana_.get()));
  }

  QWidget* foco() const { return QApplication::focusWidget(); }
  // Also accepts a focused direct child, such as the edit inside the code box.
  bool focoEn(QWidget* w) const { return foco() == w || (foco() && foco()->parentWidget() == w); }
  // Replaces whatever the box held and presses Enter, which makes the window look the code up. An
  // empty code sends Enter alone.
  void escribirCodigo(const char* codigo) {
    QLineEdit* e = ventana_->cmbItem()->lineEdit();
    ventana_->cmbItem()->setFocus();
    e->clear();
    QTest::keyClicks(e, QString::fromLatin1(codigo));
    QTest::keyClick(e, Qt::Key_Return);
  }
  // Empties the box by keys before typing, so "" leaves it empty. Focus stays inside: what the box
  // does on being left happens only at the test's next Tab, Enter or click.
  void escribirCantidad(const char* cantidad) {
    QLineEdit* e = ventana_->txtCantidad();
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, tecleado(cantidad));
  }
  // Works as escribirCantidad does, on the cost box; the cost is not validated until the focus
  // moves on.
  void escribirCosto(const char* costo) {
    QLineEdit* e = ventana_->txtCosto();
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, tecleado(costo));
  }
  // The click goes to the viewport because visualItemRect() is given in its coordinates. It both
  // selects the row and loads it into the boxes.
  void clicFila(int fila) {
    QTreeWidget* lv = ventana_->lvInsumosServicios();
    QTreeWidgetItem* i = lv->topLevelItem(fila);
    ASSERT_NE(i, nullptr);
    QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, lv->visualItemRect(i).center());
  }
  // One text per row, with its cells in column order, trimmed and joined by "|", as fila() builds
  // the expected ones.
  QStringList filas() const {
    QStringList r;
    QTreeWidget* lv = ventana_->lvInsumosServicios();
    for (int i = 0; i < lv->topLevelItemCount(); ++i) {
      QStringList c;
      for (int k = 0; k < lv->columnCount(); ++k) c << lv->topLevelItem(i)->text(k).trimmed();
      r << c.join(u'|');
    }
    return r;
  }
  // The current item can stay current without being selected, so both are asked for; -1 means no
  // selected row.
  int seleccionada() const {
    QTreeWidget* lv = ventana_->lvInsumosServicios();
    QTreeWidgetItem* i = lv->currentItem();
    return i && i->isSelected() ? lv->indexOfTopLevelItem(i) : -1;
  }
  // The count starts at -1, so a call that leaves it unwritten fails the check even when the copy
  // is empty.
  std::vector<typeInsumoServicio> copiaVentana() const {
    std::vector<typeInsumoServicio> r;
    qint32 n = -1;
    ventana_->Get_Insumos(r, n);
    EXPECT_EQ(n, static_cast<qint32>(r.size()));
    return r;
  }
  // The messages shown since the last limpiar(), oldest first.
  QStringList textos() const {
    QStringList r;
    for (const auto& p : mensajes_.preguntas()) r << p.texto;
    return r;
  }
  // An expected row, with unit UND and warehouse DEF fixed. The total is given by the test and not
  // multiplied here, so a wrong product in the window shows up; a supply that is not definitive
  // has an empty last cell.
  static QString fila(const char* codigo, const char* desc, const char* cant, const char* costo, const char* total,
                      bool definitivo) {
    return QStringList{QString::fromLatin1(codigo), QString::fromLatin1(desc), QStringLiteral("UND"),
                       QStringLiteral("DEF"), tecleado(cant), dinero(costo), dinero(total),
                       definitivo ? QStringLiteral("Si") : QString()}
        .join(u'|');
  }
  // The pieces carry the same number format as the money.
  static QString totales(const char* piezas, const char* costo) {
    return QStringLiteral("Piezas: ") + dinero(piezas) + QStringLiteral(" / Costo total: ") + dinero(costo);
  }

  std::shared_ptr<BusquedaItems> busqueda_ = std::make_shared<BusquedaItems>();
  std::unique_ptr<V> ventana_;
  QString unidadElegida_ = QStringLiteral("UND");
  int pitidos_ = 0;
};

// GRASA counts as a supply and PULIDO as labour, so the two also show how the cost is split
// between TotalInsumos and TotalLab.
TEST_P(VentanaInsumos, DosInsumosTecleadosUnoReemplazadoYOtroQuitado) {
  mostrar();
  EXPECT_EQ(S(ventana_->windowTitle()), "Establecer Insumos");
  escribirCodigo("grasa");
  // Typed in lower case, the code comes back in its stored form.
  EXPECT_EQ(S(ventana_->cmbItem()->currentText()), "GRASA");
  EXPECT_TRUE(focoEn(ventana_->txtCantidad()));
  EXPECT_EQ(S(ventana_->lDesc()->text()), "GRASA TERMICA");
  EXPECT_TRUE(ventana_->Check1()->isChecked());
  EXPECT_EQ(*Monto::leer(ventana_->txtCosto()->text()), m("15"));
  // Enter through quantity, cost and "Costo Final", whose Enter saves.
  escribirCantidad("2.5");
  QTest::keyClick(ventana_->txtCantidad(), Qt::Key_Return);
  ASSERT_TRUE(focoEn(ventana_->txtCosto()));
  QTest::keyClick(ventana_->txtCosto(), Qt::Key_Return);
  ASSERT_TRUE(focoEn(ventana_->Check1()));
  EXPECT_TRUE(ventana_->bAgregar()->isDefault());
  QTest::keyClick(ventana_->Check1(), Qt::Key_Return);
  // 2.5 at a cost of 15 gives 37.5.
  EXPECT_EQ(S(filas()), S(QStringList{fila("GRASA", "GRASA TERMICA", "2.5", "15", "37.5", true)}));
  // Saving leaves the boxes ready for the next supply: no code, quantity 1, cost zero and the
  // focus back on the code.
  EXPECT_EQ(S(ventana_->cmbItem()->currentText()), "");
  EXPECT_EQ(S(ventana_->txtCantidad()->text()), "1");
  EXPECT_EQ(*Monto::leer(ventana_->txtCosto()->text()), Monto());
  EXPECT_TRUE(focoEn(ventana_->cmbItem()));

  escribirCodigo("PULIDO");
  QTest::mouseClick(ventana_->bAgregar(), Qt::LeftButton);
  EXPECT_EQ(S(filas()), S(QStringList{fila("GRASA", "GRASA TERMICA", "2.5", "15", "37.5", true),
                                      fila("PULIDO", "MANO DE OBRA PULIDO", "1", "20", "20", true)}));
  EXPECT_EQ(seleccionada(), 1);
  // Pieces are 2.5 + 1 = 3.5 and cost is 37.5 + 20 = 57.5, of which 37.5 is supplies and 20
  // labour.
  EXPECT_EQ(S(ventana_->lTotales()->text()), S(totales("3.5", "57.5")));
  EXPECT_EQ(ventana_->TotalInsumos(), m("37.5"));
  EXPECT_EQ(ventana_->TotalLab(), m("20"));

  // The same supply again: its quantity replaced, not added.
  escribirCodigo("GRASA");
  escribirCantidad("4");
  // Unticked after the code is entered, because entering a code ticks it.
  ventana_->Check1()->setChecked(false);
  QTest::mouseClick(ventana_->bAgregar(), Qt::LeftButton);
  EXPECT_EQ(S(filas()), S(QStringList{fila("GRASA", "GRASA TERMICA", "4", "15", "60", false),
                                      fila("PULIDO", "MANO DE OBRA PULIDO", "1", "20", "20", true)}));
  // The replaced supply keeps its place, and the selection moves from row 1 to it.
  EXPECT_EQ(seleccionada(), 0);
  // Now 4 + 1 = 5 pieces and 60 + 20 = 80; had the quantity been added, GRASA alone would show
  // 6.5.
  EXPECT_EQ(S(ventana_->lTotales()->text()), S(totales("5", "80")));

  // The row clicked goes; nothing is selected past the end.
  clicFila(1);
  EXPECT_TRUE(focoEn(ventana_->txtCantidad()));
  QTest::mouseClick(ventana_->bQuitar(), Qt::LeftButton);
  EXPECT_EQ(S(filas()), S(QStringList{fila("GRASA", "GRASA TERMICA", "4", "15", "60", false)}));
  EXPECT_EQ(seleccionada(), -1);
  EXPECT_EQ(S(copia(copiaVentana())), "GRASA|UND|DEF|4|15|No");
  EXPECT_TRUE(copiaVentana()[0].EsInsumo);
  EXPECT_EQ(ventana_->TotalLab(), Monto());
  EXPECT_TRUE(textos().isEmpty()) << S(textos());

  // The removal above left no row selected, so this one has nothing to act on: it explains itself
  // and the list stays as it was.
  QTest::mouseClick(ventana_->bQuitar(), Qt::LeftButton);
  EXPECT_EQ(S(textos()), "Favor primero haga click sobre un elemento de la lista");
  EXPECT_EQ(filas().size(), 1);
  clicFila(0);
  QTest::mouseClick(ventana_->bQuitar(), Qt::LeftButton);
  EXPECT_TRUE(filas().isEmpty());
  EXPECT_FALSE(ventana_->TieneInsumos());
  EXPECT_EQ(S(ventana_->lTotales()->text()), S(totales("0", "0")));
}

TEST_P(VentanaInsumos, LaCopiaDadaSePintaYVuelveConSusMarcas) {
  // An empty copy is valid input: no rows and both totals at zero.
  ventana_->Set_Insumos({});
  EXPECT_FALSE(ventana_->TieneInsumos());
  EXPECT_TRUE(filas().isEmpty());
  EXPECT_EQ(ventana_->TotalInsumos(), Monto());
  EXPECT_EQ(ventana_->TotalLab(), Monto());

  // Neither definitive nor a supply, so its last cell is empty and its 1.5 x 20 = 30 goes to
  // TotalLab.
  typeInsumoServicio pagado = entrada("PULIDO", "UND", "1.5", "20", false, false);
  pagado.Descripcion = QStringLiteral("MANO DE OBRA PULIDO");
  // The row's id and payment have no column in the list; they can only be checked in the copy
  // handed back.
  pagado.id = 12;
  pagado.idPagoInsumo = 3;
  typeInsumoServicio grasa = entrada("GRASA", "UND", "2", "15");
  grasa.Descripcion = QStringLiteral("GRASA TERMICA");
  ventana_->Set_Insumos({grasa, pagado});
  EXPECT_EQ(S(filas()), S(QStringList{fila("GRASA", "GRASA TERMICA", "2", "15", "30", true),
                                      fila("PULIDO", "MANO DE OBRA PULIDO", "1.5", "20", "30", false)}));
  // After a copy is set, its last row is the selected one.
  EXPECT_EQ(seleccionada(), 1);
  EXPECT_EQ(S(ventana_->lTotales()->text()), S(totales("3.5", "60")));
  EXPECT_EQ(ventana_->TotalInsumos(), m("30"));
  EXPECT_EQ(ventana_->TotalLab(), m("30"));

  // Edited through its row, the stored supply keeps its row and payment.
  mostrar();
  clicFila(1);
  EXPECT_EQ(S(ventana_->cmbItem()->currentText()), "PULIDO");
  EXPECT_EQ(S(ventana_->txtCantidad()->text()), S(tecleado("1.5")));
  EXPECT_FALSE(ventana_->Check1()->isChecked());
  EXPECT_EQ(S(ventana_->lDesc()->text()), "MANO DE OBRA PULIDO");
  escribirCantidad("3");
  ventana_->Check1()->setChecked(true);
  QTest::mouseClick(ventana_->bAgregar(), Qt::LeftButton);
  // Only the quantity and the definitive mark changed. The cost, id 12 and payment 3 survive the
  // save, so the stored row is updated and not taken for a new one.
  EXPECT_EQ(S(copia(copiaVentana())), S(QStringList{QStringLiteral("GRASA|UND|DEF|2|15|Si"),
                                                    QStringLiteral("PULIDO|UND|DEF|3|20|Si|id12|salida0|pago3")}));
  EXPECT_TRUE(textos().isEmpty()) << S(textos());
}

// A supply with an inventory exit is refused both ways, each with its own text, and the copy keeps
// quantity 2 and exit 5.
TEST_P(VentanaInsumos, LoQueYaSalioDelInventarioNoCambiaNiSeQuita) {
  typeInsumoServicio salido = entrada("GRASA", "UND", "2", "15");
  salido.idSalida = 5;
  salido.TieneSalida = true;
  ventana_->Set_Insumos({salido});
  mostrar();
  clicFila(0);
  QTest::mouseClick(ventana_->bQuitar(), Qt::LeftButton);
  EXPECT_EQ(S(textos()), S(E::TextoNoQuitable()));
  // Selected again so that the boxes hold this supply when the new quantity is typed.
  clicFila(0);
  escribirCantidad("9");
  QTest::mouseClick(ventana_->bAgregar(), Qt::LeftButton);
  // The second message; value() gives an empty text if it never came, which fails the comparison
  // instead of reading past the end.
  EXPECT_EQ(S(textos().value(1)), S(E::TextoNoModificable()));
  EXPECT_EQ(S(copia(copiaVentana())), "GRASA|UND|DEF|2|15|Si|id0|salida5!|pago0");
}

TEST_P(VentanaInsumos, UnCodigoQueNoSeEncuentraRetieneElFoco) {
  mostrar();
  struct Caso {
    const char* codigo;
    QString mensaje;
  };
  const Caso casos[] = {
      {"NOEXISTE", E::TextoNoEncontrado(QStringLiteral("NOEXISTE"))},
      // Its only unit is for sale, not for exits.
      {"VIDRIO", E::TextoNoEncontrado(QStringLiteral("VIDRIO"))},
      // No costs in this inventory.
      {"MARCO", E::TextoNoEncontrado(QStringLiteral("MARCO"))},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    // Cleared for each code, so the counts of one message after Enter and two after Tab belong to
    // this code alone.
    mensajes_.limpiar();
    escribirCodigo(c.codigo);
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    EXPECT_EQ(S(mensajes_.ultima().texto), S(c.mensaje));
    EXPECT_EQ(S(mensajes_.ultima().titulo), "Establecer Insumos");
    EXPECT_TRUE(focoEn(ventana_->cmbItem()));
    // Leaving the box asks again and stays.
    QTest::keyClick(ventana_->cmbItem()->lineEdit(), Qt::Key_Tab);
    EXPECT_TRUE(focoEn(ventana_->cmbItem()));
    EXPECT_EQ(mensajes_.preguntas().size(), 2u);
  }
  // An empty box beeps on Enter and asks nothing.
  mensajes_.limpiar();
  pitidos_ = 0;
  escribirCodigo("");
  EXPECT_EQ(pitidos_, 1);
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_TRUE(filas().isEmpty());
}

// These codes are found without complaint when typed; the refusal comes only on saving, and then
// the focus returns to the code.
TEST_P(VentanaInsumos, CompuestosServiciosYSerializadosNoSonInsumos) {
  mostrar();
  for (const char* codigo : {"KIT", "REPARA", "SERIAL"}) {
    SCOPED_TRACE(codigo);
    mensajes_.limpiar();
    escribirCodigo(codigo);
    EXPECT_TRUE(mensajes_.preguntas().empty()) << S(textos());
    QTest::mouseClick(ventana_->bAgregar(), Qt::LeftButton);
    EXPECT_EQ(S(textos()), S(E::TextoNoPermitido()));
    EXPECT_TRUE(filas().isEmpty());
    EXPECT_TRUE(focoEn(ventana_->cmbItem()));
  }
}

// The opposite case to VIDRIO: lacking a sale unit does not stop a supply from being found and
// saved, here 1 at 0.5.
TEST_P(VentanaInsumos, UnSuministroSinUnidadDeVentaEsInsumo) {
  mostrar();
  escribirCodigo("TORNILLO");
  QTest::mouseClick(ventana_->bAgregar(), Qt::LeftButton);
  EXPECT_TRUE(textos().isEmpty()) << S(textos());
  EXPECT_EQ(S(copia(copiaVentana())), "TORNILLO|UND|DEF|1|0.5|Si");
}

TEST_P(VentanaInsumos, LaUnidadElegidaDaSuCosto) {
  mostrar();
  // Set before the code is typed, because the unit is asked for while the code is being entered.
  unidadElegida_ = QStringLiteral("CJ");
  escribirCodigo("CABLE");
  // The cost is that of the unit chosen, and the saved supply keeps CJ with its 30.
  EXPECT_EQ(*Monto::leer(ventana_->txtCosto()->text()), m("30"));
  QTest::mouseClick(ventana_->bAgregar(), Qt::LeftButton);
  EXPECT_EQ(S(copia(copiaVentana())), "CABLE|CJ|DEF|1|30|Si");
}

TEST_P(VentanaInsumos, CantidadesDecimalesYCostosTecleados) {
  mostrar();
  // A cost typed replaces the current one; decimals of the quantity stay.
  escribirCodigo("GRASA");
  escribirCantidad("0.75");
  escribirCosto("12.5");
  // Leaving the box is what validates the typed cost; saving must then use 12.5 and not the
  // current 15.
  QTest::keyClick(ventana_->txtCosto(), Qt::Key_Tab);
  QTest::mouseClick(ventana_->bAgregar(), Qt::LeftButton);
  EXPECT_EQ(S(copia(copiaVentana())), "GRASA|UND|DEF|0.75|12.5|Si");

  // A zero quantity becomes 1 with a beep; an empty one too when saving.
  escribirCodigo("PULIDO");
  escribirCantidad("0");
  pitidos_ = 0;
  QTest::keyClick(ventana_->txtCantidad(), Qt::Key_Tab);
  EXPECT_EQ(pitidos_, 1);
  EXPECT_EQ(S(ventana_->txtCantidad()->text()), "1");
  escribirCantidad("");
  QTest::mouseClick(ventana_->bAgregar(), Qt::LeftButton);
  // Counted on from the beep above. The empty quantity must add at least one more; how many more
  // is left open.
  EXPECT_GE(pitidos_, 2);
  EXPECT_EQ(S(copia(copiaVentana()).value(1)), "PULIDO|UND|DEF|1|20|Si");

  // The minus sign is no quantity.
  escribirCodigo("CABLE");
  escribirCantidad("-2");
  EXPECT_FALSE(ventana_->txtCantidad()->text().contains(u'-'));

  // A negative cost is refused with its reason and keeps the focus.
  mensajes_.limpiar();
  // Unlike the quantity box, the cost box lets the minus be typed and refuses the amount when it
  // is left.
  escribirCosto("-3");
  QTest::keyClick(ventana_->txtCosto(), Qt::Key_Tab);
  EXPECT_EQ(S(textos()), S(E::TextoCostoNegativo()));
  EXPECT_TRUE(focoEn(ventana_->txtCosto()));
  // CABLE was typed but never saved, so the copy still holds just GRASA and PULIDO.
  EXPECT_EQ(copiaVentana().size(), 2u);
  EXPECT_TRUE(ventana_->TieneInsumos());
}

// A space in the code box opens the search, with the text typed so far as its starting text.
TEST_P(VentanaInsumos, EspacioBuscaEntreLosDeUsoInterno) {
  mostrar();
  busqueda_->respuesta = QStringLiteral("PULIDO");
  QLineEdit* e = ventana_->cmbItem()->lineEdit();
  ventana_->cmbItem()->setFocus();
  QTest::keyClicks(e, QStringLiteral("PUL"));
  QTest::keyClick(e, Qt::Key_Space);
  ASSERT_EQ(busqueda_->peticiones.size(), 1u);
  EXPECT_EQ(S(busqueda_->peticiones[0].anchosColumnas), "InsumosParaServicios");
  EXPECT_EQ(busqueda_->ficha, 2);
  EXPECT_EQ(S(busqueda_->texto), "PUL");
  // A QVariant holding another type would give an empty list here, which the size check below
  // catches.
  const FiltrosBusqueda f = busqueda_->filtros.value<FiltrosBusqueda>();
  ASSERT_EQ(f.size(), 1);
  EXPECT_EQ(S(f[0].columna), "I.UsoInterno");
  EXPECT_TRUE(f[0].valor.toBool());
  // The code chosen is validated at once.
  EXPECT_EQ(S(ventana_->cmbItem()->currentText()), "PULIDO");
  EXPECT_EQ(S(ventana_->lDesc()->text()), "MANO DE OBRA PULIDO");
  EXPECT_TRUE(focoEn(ventana_->txtCantidad()));
}

TEST_P(VentanaInsumos, LosAnchosPredeterminadosDependenDelTouch) {
  // Widths in column order; a hidden column reads as 0.
  const auto anchos = [](V& v) {
    QList<int> r;
    for (int k = 0; k < v.lvInsumosServicios()->columnCount(); ++k) r << v.lvInsumosServicios()->columnWidth(k);
    return r;
  };
  const QList<int> normal = anchos(*ventana_);
  ASSERT_EQ(normal.size(), 8);
  for (int k = 0; k < normal.size(); ++k) EXPECT_GT(normal[k], 0) << k;
  // A second window, so the first keeps the ordinary widths to compare with.
  auto touch = nuevaVentana();
  touch->CargarDisenoLista(true);
  // As the list lays itself out on screen.
  touch->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(touch.get()));
  QApplication::processEvents();
  const QList<int> t = anchos(*touch);
  EXPECT_EQ(t[V::kDeposito], 0);
  EXPECT_EQ(t[V::kCostoUnitario], 0);
  // With the two hidden columns above, these six make up the eight of the list.
  for (int k : {V::kCodigo, V::kDescripcion, V::kUnidad, V::kCant, V::kCostoTotal, V::kDefinitivo}) {
    EXPECT_GT(t[k], 0) << k;
    EXPECT_GT(t[k], normal[k]) << "touch columns are wider: " << k;
  }
  // The on-screen keyboard is there on every workstation.
  EXPECT_TRUE(ventana_->Teclado()->Habilitado());
}

TEST_P(VentanaInsumos, CerrarOcultaYLaCopiaSeQueda) {
  mostrar();
  escribirCodigo("GRASA");
  QTest::mouseClick(ventana_->bAgregar(), Qt::LeftButton);
  // Only the user's close box hides it; a close by code is refused.
  ventana_->close();
  EXPECT_TRUE(ventana_->isVisible());
  EXPECT_EQ(S(textos()), "Favor cierre primero esta ventana: Establecer Insumos");
  // The button hides the window without destroying it, so showing it again below finds the same
  // copy and row.
  QTest::mouseClick(ventana_->bCerrar(), Qt::LeftButton);
  EXPECT_FALSE(ventana_->isVisible());
  mostrar();
  EXPECT_EQ(S(copia(copiaVentana())), "GRASA|UND|DEF|1|15|Si");
  EXPECT_EQ(filas().size(), 1);
}

TEST_P(VentanaInsumos, ElEditorDeLaColeccionDevuelveLoQueLaListaTiene) {
  EditorInsumosServicioQt::Instalar();
  auto editor = Servicio<IEditorInsumosServicio>();
  ASSERT_TRUE(editor->Disponible());
  std::vector<typeInsumoServicio> insumos = {entrada("GRASA", "UND", "2", "15")};
  QStringList vistas;
  // Editar does not return until its window is closed, so the user's part is queued beforehand and
  // runs inside that wait. It must end by pressing bCerrar, or the test would stay there.
  QTimer::singleShot(0, [&] {
    auto* v = qobject_cast<V*>(QApplication::activeModalWidget());
    if (!v) return;
    // The editor made this window itself, so it lacks the unit answer that nuevaVentana()
    // installs.
    v->EstablecerElegirUnidad([](const QList<PresentacionDisponible>&, const QString&) { return 0; });
    // Read before anything is added, to show that the window opened with the supplies it was
    // given.
    for (int i = 0; i < v->lvInsumosServicios()->topLevelItemCount(); ++i)
      vistas << v->lvInsumosServicios()->topLevelItem(i)->text(0);
    v->cmbItem()->setFocus();
    QTest::keyClicks(v->cmbItem()->lineEdit(), QStringLiteral("PULIDO"));
    QTest::keyClick(v->cmbItem()->lineEdit(), Qt::Key_Return);
    QTest::mouseClick(v->bAgregar(), Qt::LeftButton);
    QTest::mouseClick(v->bCerrar(), Qt::LeftButton);
  });
  QWidget padre;
  EXPECT_TRUE(editor->Editar(&padre, db_, QStringLiteral("REPARA"), insumos));
  RegistroServicios::Retirar<IEditorInsumosServicio>();
  EXPECT_EQ(S(vistas), "GRASA");
  // The caller's own vector comes back changed: GRASA as it was, followed by the PULIDO added in
  // the window.
  EXPECT_EQ(S(copia(insumos)), S(QStringList{QStringLiteral("GRASA|UND|DEF|2|15|Si"),
                                             QStringLiteral("PULIDO|UND|DEF|1|20|Si")}));
  EXPECT_FALSE(insumos[1].EsInsumo);
}

TEST_P(VentanaInsumos, ElTecladoEnPantallaEscribeConLaListaDeCodigosAbierta) {
  mostrar();
  clsTecladoTouch* t = ventana_->Teclado();
  // Finds a key by the text on its face. The index runs up to and including UltimaTecla(), and
  // numbers without a button are passed over.
  const auto tecla = [t](const QString& texto) -> QPushButton* {
    for (int i = 0; i <= t->UltimaTecla(); ++i)
      if (t->bTeclado(i) && t->bTeclado(i)->text() == texto) return t->bTeclado(i);
    return nullptr;
  };
  ventana_->cmbItem()->setFocus();
  QTest::mouseClick(tecla(QStringLiteral("G")), Qt::LeftButton);
  QAbstractItemView* lista = ventana_->cmbItem()->completer()->popup();
  // The suggestions may open a little after the key, so up to two seconds are allowed.
  ASSERT_TRUE(QTest::qWaitFor([&] { return lista->isVisible(); }, 2000)) << "GRASA is offered";
  // A press outside an open list reaches the list first, as the window
  // system delivers it.
  QPushButton* r = tecla(QStringLiteral("R"));
  const QPoint g = r->mapToGlobal(r->rect().center());
  // The position is given twice: relative to the list, where it falls outside, and on the screen,
  // where it lies on the R key.
  QMouseEvent pulsar(QEvent::MouseButtonPress, QPointF(lista->mapFromGlobal(g)), QPointF(g), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(lista, &pulsar);
  // The press must count exactly once: a lost one would leave "G" and a repeated one "GRR".
  EXPECT_EQ(S(ventana_->cmbItem()->currentText()), "GR");
  for (const char* k : {"A", "S", "A"}) QTest::mouseClick(tecla(QString::fromLatin1(k)), Qt::LeftButton);
  EXPECT_EQ(S(ventana_->cmbItem()->currentText()), "GRASA");
  QTest::mouseClick(tecla(QStringLiteral("ENTER")), Qt::LeftButton);
  EXPECT_EQ(S(ventana_->lDesc()->text()), "GRASA TERMICA");
  EXPECT_TRUE(focoEn(ventana_->txtCantidad()));
}

// TEST_P only defines the tests; this line makes them run, once per engine.
VELMORA_EN_CADA_MOTOR(VentanaInsumos);

}  // namespace
