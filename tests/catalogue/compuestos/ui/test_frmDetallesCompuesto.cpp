// The composite card, its option-group window and the sale-time picker,
// driven as a user drives them: an article shown with no components, its
// first component typed and added (it becomes a composite with the sum of
// costs), the refusal of its own code with nothing stored, the removal of
// the last component, the user without the edit right, a group built and
// chosen in its window, and a quantity shared out in the picker.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTreeWidget>

#include <memory>

#include "../PruebaCompuestos.h"
#include "ServicioPrestado.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "compuestos/AlmacenOpcionesCompuesto.h"
#include "compuestos/ui/frmDetallesCompuesto.h"
#include "compuestos/ui/frmOpcionMultipleCompuesto.h"
#include "compuestos/ui/frmOpcionesCompuesto.h"
#include "nucleo/Core.h"

namespace {

// Runs the card and the group window on a real test database, with fake security and company
// services lent to the registry. The fixture lends them once the base has its database ready and
// withdraws them before the base is torn down. Tests share permitidos with the open cards, so a
// right can be dropped midway, and they queue answers in mensajes_ before the click that raises
// the message. The picker test needs no database and stands outside the fixture.
class SeguridadCard : public ServiciosSeguridad {
 public:
  QSet<qint32> permitidos{frmDetallesCompuesto::kPermiso, frmDetallesCompuesto::kPermisoEditar};
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    return permitidos.contains(permiso);
  }
};

class CompaniaDEF : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = d.idCompaniaSede = d.Inv = QStringLiteral("DEF");
    return d;
  }
};

// Joins the database fixture with the services the card looks up. The two service members belong
// to the fixture and are lent by pointer, so they must stay registered no longer than the fixture
// lives.
class FichaCompuesto : public PruebaCompuestos {
 protected:
  void SetUp() override {
    PruebaCompuestos::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that function, so it is checked
    // again here before db_ is used.
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    PrestarServicio<ServiciosCompania>(&compania_);
    Core::EstablecerAplicacion(&db_, nullptr);
  }
  // Undoes SetUp in reverse order, while db_ still exists. gtest also calls this after SetUp has
  // returned early, so it can run when nothing was lent.
  void TearDown() override {
    Core::EstablecerAplicacion(nullptr, nullptr);
    RegistroServicios::Retirar<ServiciosCompania>();
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaCompuestos::TearDown();
  }
  // Opens a card and loads a code by typing it and pressing Return. The card comes back even when
  // the item is refused, so callers check CampoMostrar before relying on its fields.
  std::unique_ptr<frmDetallesCompuesto> abrir(const QString& codigo) {
    auto f = std::make_unique<frmDetallesCompuesto>();
    EXPECT_TRUE(f->PermisoOK());
    f->LlenarCodigo();
    f->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    f->cmbCodigo()->setFocus();
    f->cmbCodigo()->setEditText(codigo);
    QTest::keyClick(f->cmbCodigo(), Qt::Key_Return);
    return f;
  }
  // Types one component and clicks add. It checks nothing itself, because some callers expect a
  // refusal.
  static void componente(frmDetallesCompuesto& f, const QString& codigo, const QString& cantidad) {
    f.cmbItem()->setFocus();
    f.cmbItem()->setEditText(codigo);
    f.txtCantidad()->setText(cantidad);
    QTest::mouseClick(f.bAgregar(), Qt::LeftButton);
  }

  SeguridadCard seguridad_;
  CompaniaDEF compania_;
};

TEST_P(FichaCompuesto, ElPrimerComponenteLoHaceCompuestoYElUltimoLoDeshace) {
  auto f = abrir("K");
  ASSERT_TRUE(f->CampoMostrar());
  EXPECT_EQ(f->windowTitle(), "Items Compuestos");
  EXPECT_EQ(f->txtDescripcion()->text(), "ITEM K");
  EXPECT_EQ(f->lvCompuestoItems()->topLevelItemCount(), 0);
  EXPECT_EQ(f->vSumaCostos(), Monto());
  EXPECT_TRUE(f->pbPanelIngresar()->isVisible());

  // Typed in lower case on purpose: the row is looked up below as "A".
  componente(*f, "a", "2");
  componente(*f, "B", "1");
  ASSERT_EQ(f->lvCompuestoItems()->topLevelItemCount(), 2);
  EXPECT_EQ(estado("K"), "1/0/0");
  // A costs 2.5 and B 1.25, so 2 x 2.5 + 1 x 1.25 = 6.25.
  EXPECT_EQ(f->vSumaCostos(), *Monto::leerInvariante(u"6.25"));
  EXPECT_EQ(Monto::leer(f->txtCosto(0)->text()), Monto::leerInvariante(u"6.25"));
  // value(0) gives a null pointer when nothing matches, which the next assertion catches before
  // the row is read.
  QTreeWidgetItem* a = f->lvCompuestoItems()->findItems("A", Qt::MatchExactly, frmDetallesCompuesto::kCodigo).value(0);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->text(frmDetallesCompuesto::kDescripcion), "ITEM A");
  EXPECT_EQ(a->text(frmDetallesCompuesto::kTipo), "Fijo");
  EXPECT_EQ(Monto::leer(a->text(frmDetallesCompuesto::kTotal).trimmed()), Monto(5));

  // Its own code is refused with a message and nothing is stored.
  mensajes_.responder(vb::OK);
  componente(*f, "K", "1");
  EXPECT_EQ(mensajes_.ultima().texto, TextoRechazoCompuesto(RechazoCompuesto::ComponentePropio));
  // The refused K leaves the two stored lines as they were, read from the database and not from
  // the list.
  EXPECT_EQ(renglones(), QStringList({"K>A:2", "K>B:1"}));

  // Removing without a selection warns; then both go, and it is an article.
  f->lvCompuestoItems()->setCurrentItem(nullptr);
  // The answer is queued before the click, because the warning is raised while the click is being
  // handled.
  mensajes_.responder(vb::OK);
  QTest::mouseClick(f->bQuitar(), Qt::LeftButton);
  EXPECT_EQ(mensajes_.ultima().texto, "Seleccione primero un elemento de la lista");
  for (int i = 0; i < 2; ++i) {
    // Row 0 both times: once the first line is gone the other one takes its place. The item is
    // fetched again in each turn because a removal reloads the list.
    f->lvCompuestoItems()->setCurrentItem(f->lvCompuestoItems()->topLevelItem(0));
    QTest::mouseClick(f->bQuitar(), Qt::LeftButton);
  }
  EXPECT_EQ(f->lvCompuestoItems()->topLevelItemCount(), 0);
  // The stored state goes from 1/0/0 back to 0/1/0 with the last component, and the card stays on
  // the item.
  EXPECT_EQ(estado("K"), "0/1/0");
  EXPECT_TRUE(f->CampoMostrar());
}

// The sum of costs reaches the item's stored cost only after a Yes. No must leave the 0 it started
// with; Yes writes 2 x 2.5 = 5.
TEST_P(FichaCompuesto, ElCostoSeEscribeSoloConElSi) {
  auto f = abrir("K");
  componente(*f, "A", "2");
  mensajes_.responder(vb::No);
  QTest::mouseClick(f->bSincronizarCosto(), Qt::LeftButton);
  EXPECT_EQ(valor("SELECT CostoActual FROM ItemsUnidadesInv WHERE idItem = 'K'").toString().toDouble(), 0);
  mensajes_.responder(vb::Yes);
  QTest::mouseClick(f->bSincronizarCosto(), Qt::LeftButton);
  EXPECT_EQ(valor("SELECT CostoActual FROM ItemsUnidadesInv WHERE idItem = 'K'").toString().toDouble(), 5);
  // Box 1 follows the stored cost, while box 0 holds the sum of the components, as the first test
  // shows.
  EXPECT_EQ(Monto::leer(f->txtCosto(1)->text()), Monto(5));
}

// A composite that already has its lines opens with them, their costs and
// their sum, read together with the item.
TEST_P(FichaCompuesto, AlAbrirMuestraLosComponentesQueYaTiene) {
  // The lines are stored directly, without a card, so whatever the card shows must have come from
  // its own reading. The last argument is 0 for a fixed line and 1 for an optional one, as the
  // type column shows below.
  ASSERT_EQ(almacen().AgregarComponente("K", "A", Monto(2), {}, 0), RechazoCompuesto::Ninguno);
  ASSERT_EQ(almacen().AgregarComponente("K", "B", Monto(2), QStringLiteral("Dos"), 1),
            RechazoCompuesto::Ninguno);
  auto f = abrir("K");
  ASSERT_TRUE(f->CampoMostrar());
  EXPECT_EQ(f->txtDescripcion()->text(), "ITEM K");
  ASSERT_EQ(f->lvCompuestoItems()->topLevelItemCount(), 2);
  // 2 x 2.5 for A plus 2 x 1.25 for B gives 7.5; removing B later leaves 5.
  EXPECT_EQ(f->vSumaCostos(), *Monto::leerInvariante(u"7.5"));
  QTreeWidgetItem* b = f->lvCompuestoItems()->findItems("B", Qt::MatchExactly, frmDetallesCompuesto::kCodigo).value(0);
  ASSERT_NE(b, nullptr);
  // A line with its own description shows it in front of the item's name.
  EXPECT_EQ(b->text(frmDetallesCompuesto::kDescripcion), "Dos de ITEM B");
  EXPECT_EQ(b->text(frmDetallesCompuesto::kTipo), "Opcional");
  EXPECT_EQ(Monto::leer(b->text(frmDetallesCompuesto::kTotal).trimmed()), Monto::leerInvariante(u"2.5"));
  // Removing one reloads the list from the database.
  f->lvCompuestoItems()->setCurrentItem(b);
  // The reload replaces the rows, so b must not be used after this click.
  QTest::mouseClick(f->bQuitar(), Qt::LeftButton);
  ASSERT_EQ(f->lvCompuestoItems()->topLevelItemCount(), 1);
  EXPECT_EQ(f->vSumaCostos(), Monto(5));
}

TEST_P(FichaCompuesto, UnItemRechazadoNoSeMuestraYSinDerechoNoSeEdita) {
  // Two answers are queued, and the refusal is read with front() because it must be the first
  // message shown.
  mensajes_.responder(vb::OK).responder(vb::OK);
  auto f = abrir("S");
  EXPECT_FALSE(f->CampoMostrar());
  EXPECT_EQ(mensajes_.preguntas().front().texto, TextoRechazoCompuesto(RechazoCompuesto::ItemConSeriales));
  // Only the edit right goes. The viewing right has to stay, since abrir expects PermisoOK to
  // hold.
  seguridad_.permitidos.remove(frmDetallesCompuesto::kPermisoEditar);
  auto g = abrir("K");
  ASSERT_TRUE(g->CampoMostrar());
  EXPECT_FALSE(g->pbPanelIngresar()->isVisible());
  EXPECT_FALSE(g->bSincronizarCosto()->isEnabled());
}

TEST_P(FichaCompuesto, UnGrupoSeArmaYSeElige) {
  frmOpcionesCompuesto w(db_);
  // Set before PrepararForm, as the window's owner would. The second window below leaves it alone
  // and can only choose.
  w.PermitirEdicion = true;
  w.PrepararForm();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  w.cmbNombreCombinacion()->setEditText(QString::fromUtf8("bebidas frías"));
  w.cmbItem()->setEditText("A");
  // Called directly instead of moving the focus away. It fills the description from the item,
  // which the test then replaces with its own text.
  w.ValidarItem();
  EXPECT_EQ(w.txtDescripcion()->text(), "Item A");
  w.txtDescripcion()->setText("Jugo");
  QTest::mouseClick(w.bAgregar(), Qt::LeftButton);
  EXPECT_EQ(w.cmbNombreCombinacion()->currentText(), QString::fromUtf8("Bebidas Frías"));
  ASSERT_EQ(w.lvCombinacion()->topLevelItemCount(), 1);
  EXPECT_EQ(w.lvCombinacion()->topLevelItem(0)->text(2), "Jugo");
  QTest::mouseClick(w.bAceptar(), Qt::LeftButton);
  EXPECT_TRUE(w.SeAcepto);
  EXPECT_EQ(w.NombreCombinacion(), QString::fromUtf8("Bebidas Frías"));

  // Without the right a group is still chosen, never changed.
  frmOpcionesCompuesto v(db_);
  v.PrepararForm();
  EXPECT_EQ(v.cmbNombreCombinacion()->count(), 1);
  v.cmbNombreCombinacion()->setEditText("Otro");
  v.cmbItem()->setEditText("B");
  v.txtDescripcion()->setText("Malta");
  // Clears earlier messages so that the count of 1 below covers this click alone.
  mensajes_.limpiar();
  mensajes_.responder(vb::OK);
  QTest::mouseClick(v.bAgregar(), Qt::LeftButton);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto,
            "No tiene los permisos necesarios para realizar cambios en el grupo de Items");
  QStringList grupos;
  // Read from the database, so it proves that "Otro" was not stored, whatever the window shows.
  AlmacenOpcionesCompuesto(db_).Grupos(grupos);
  EXPECT_EQ(grupos, QStringList({QString::fromUtf8("Bebidas Frías")}));
}

VELMORA_EN_CADA_MOTOR(FichaCompuesto);

// The picker: which buttons, with which typed counts, let Aceptar close.
TEST(SelectorOpcionMultiple, AceptaSoloLaCantidadExacta) {
  // One run of the picker: buttons pressed in order, counts typed, and the expected outcome. Each
  // 'm' press takes the next entry of tecleado, so there must be one entry per 'm'. Rows start at
  // 1.
  struct Caso {
    const char* nombre;
    std::vector<std::pair<char, int>> pulsaciones;  // button and row
    std::vector<QString> tecleado;
    bool acepta;
    const char* estado;
    QStringList cantidades;
  };
  // Three units are needed. 2 + 1 is accepted, 2 + 2 = 4 is refused for being over, a typed -4
  // counts as 0, and one unit added and then cleared leaves 0.
  const std::vector<Caso> casos{
      {"two typed and one", {{'m', 1}, {'1', 3}}, {"2"}, true, "Listo para continuar!!!", {"2", "0", "1"}},
      {"two and two", {{'m', 1}, {'m', 2}}, {"2", "2"}, false, "Seleccionado 4 de 3", {"2", "2", "0"}},
      {"typed negative", {{'m', 2}}, {"-4"}, false, "Seleccionado 0 de 3", {"0", "0", "0"}},
      {"one and cleared", {{'1', 1}, {'0', 1}}, {}, false, "Seleccionado 0 de 3", {"0", "0", "0"}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    MensajesGuionados m;
    // Typed answers are queued in press order, before the window opens.
    for (const QString& t : k.tecleado) m.responderTexto(t);
    m.responder(vb::OK);
    frmOpcionMultipleCompuesto f;
    ASSERT_TRUE(f.Local_PrepararForm("Bebidas", 3, {{"Jugo", "A", 0}, {"Malta", "B", 0}, {"Agua", "C", 0}}));
    f.show();
    for (const auto& [boton, fila] : k.pulsaciones)
      QTest::mouseClick(boton == '1' ? f.bUno(fila) : boton == '0' ? f.bElim(fila) : f.bModif(fila), Qt::LeftButton);
    EXPECT_EQ(f.Label1()->text(), QString::fromLatin1(k.estado));
    QTest::mouseClick(f.Command1(), Qt::LeftButton);
    EXPECT_EQ(f.SeAcepto, k.acepta);
    QStringList c;
    for (qint32 n = 1; n <= f.NumeroRenglones(); ++n) c << f.Cantidad(n);
    EXPECT_EQ(c, k.cantidades);
    if (!k.acepta) EXPECT_EQ(m.ultima().texto, "Favor seleccione los 3 elementos necesarios de Bebidas");
  }
  // With no options to choose from, preparing the window fails, so a caller must check the result
  // before showing it.
  frmOpcionMultipleCompuesto vacio;
  EXPECT_FALSE(vacio.Local_PrepararForm("Nadie", 2, {}));
}

}  // namespace
