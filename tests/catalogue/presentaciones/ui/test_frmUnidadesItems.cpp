// The presentations card and its dialog driven as a user drives them: the
// list of an item, a new presentation, an edit whose new multiplier meets
// stock in another inventory, a break-down that would come back, deletes
// refused, the dialog's lists and the units-card button while editing.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTreeWidget>

#include <memory>

#include "AyudaModal.h"
#include "PruebaPresentaciones.h"
#include "ServicioPrestado.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "nucleo/Core.h"
#include "presentaciones/ui/frmDLGAgregarUnidad.h"
#include "presentaciones/ui/frmUnidadesItems.h"

namespace {

// An amount as the user types it in the program's locale.
QString local(const char* invariante) { return Monto::leerInvariante(QString::fromLatin1(invariante))->aTextoLocal(); }

// Grants a permission when its number is in the set and ignores the other arguments. The set is
// public so that a test can widen it before it opens a window.
class SeguridadCard : public ServiciosSeguridad {
 public:
  QSet<qint32> permitidos{frmUnidadesItems::kPermiso, frmUnidadesItems::kPermiso + 1};
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    return permitidos.contains(permiso);
  }
};

// Makes DEF the working inventory of the card, which leaves INV2 as the other inventory where the
// tests put stock the user does not see.
class CompaniaDEF : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = d.idCompaniaSede = d.Inv = QStringLiteral("DEF");
    return d;
  }
};

// Opens the real card over the test database with lent security and company services, and offers
// the gestures the tests repeat.
class FichaPresentaciones : public PruebaPresentaciones {
 protected:
  void SetUp() override {
    PruebaPresentaciones::SetUp();
    // A skip or a fatal failure in the base SetUp only leaves that function, so this one has to
    // stop by itself before it uses the database.
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    PrestarServicio<ServiciosCompania>(&compania_);
    // The card is built without arguments, so the connection has to be in Core before the first
    // window is made.
    Core::EstablecerAplicacion(&db_, nullptr);
  }
  // Undoes SetUp in reverse. The services are lent by address and live in this fixture, so they
  // are withdrawn before it is destroyed, and Core lets go of the connection before the base class
  // cleans up.
  void TearDown() override {
    Core::EstablecerAplicacion(nullptr, nullptr);
    RegistroServicios::Retirar<ServiciosCompania>();
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaPresentaciones::TearDown();
  }

  // Types the code and presses Return as a user would, then hands the card over without checking
  // that the item was found. It uses EXPECT because ASSERT cannot appear in a function that
  // returns a value.
  std::unique_ptr<frmUnidadesItems> abrir(const QString& codigo) {
    auto f = std::make_unique<frmUnidadesItems>();
    EXPECT_TRUE(f->PermisoOK());
    EXPECT_TRUE(f->LlenarCodigo());
    f->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    f->cmbCodigo()->setFocus();
    f->cmbCodigo()->setEditText(codigo);
    QTest::keyClick(f->cmbCodigo(), Qt::Key_Return);
    return f;
  }
  // Reads one column from top to bottom, so comparing the result checks the order of the rows as
  // well as their texts.
  static QStringList columna(const frmUnidadesItems& f, int c) {
    QStringList r;
    for (int i = 0; i < f.lvRenglones()->topLevelItemCount(); ++i) r << f.lvRenglones()->topLevelItem(i)->text(c);
    return r;
  }
  // Requires exactly one row with that code. The ASSERT leaves only this helper; the calling test
  // goes on.
  static void seleccionar(frmUnidadesItems& f, const QString& unidad) {
    const auto l = f.lvRenglones()->findItems(unidad, Qt::MatchExactly, frmUnidadesItems::kCodigo);
    ASSERT_EQ(l.size(), 1);
    f.lvRenglones()->setCurrentItem(l.front());
  }
  // Emits the tree's signal directly, with no mouse position involved. The row is made current
  // first, as a real double click would leave it.
  static void dobleClic(frmUnidadesItems& f, const QString& unidad) {
    seleccionar(f, unidad);
    emit f.lvRenglones()->itemDoubleClicked(f.lvRenglones()->currentItem(), 0);
  }

  SeguridadCard seguridad_;
  CompaniaDEF compania_;
};

TEST_P(FichaPresentaciones, ListaDelItem) {
  // Changed in DEF alone, the inventory the card shows; CAJA then loses S and V of "ESTVA" and
  // reads "ETA".
  sql(QStringLiteral("UPDATE ItemsUnidadesInv SET DisponibleSalida = 0, DisponibleVenta = 0 WHERE Inv = 'DEF' AND "
                     "idUnidad = 'CAJA'"));
  // The lower case code must find item A.
  auto f = abrir(QStringLiteral("a"));
  ASSERT_TRUE(f->CampoMostrar());
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Empaques y unidades alternas del Item"));
  EXPECT_EQ(f->txtDescripcion()->toPlainText(), QStringLiteral("ITEM A"));
  // The principal comes first and the rest follow alphabetically.
  EXPECT_EQ(columna(*f, frmUnidadesItems::kCodigo), (QStringList{"DEF", "BULTO", "CAJA", "PAQ"}));
  EXPECT_EQ(columna(*f, frmUnidadesItems::kPpal), (QStringList{"Si", "", "", ""}));
  EXPECT_EQ(columna(*f, frmUnidadesItems::kDisp), (QStringList{"ESTVA", "ESTVA", "ETA", "ESTVA"}));
  EXPECT_EQ(f->lblTotal()->text(), QStringLiteral("Total Items: 4"));
  EXPECT_TRUE(f->bAgregar()->isVisible() && f->bAgregar()->isEnabled());
  EXPECT_FALSE(f->bGuardar()->isVisible());
  // The principal one is never edited or deleted here.
  mensajes_.limpiar();
  dobleClic(*f, QStringLiteral("DEF"));
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes_.ultima().texto.startsWith(QStringLiteral("No se pudo cargar")));
  // DEF is still the current row after the double click, so the delete button acts on it.
  f->bElim()->click();
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("No se puede eliminar la unidad o presentación principal"));
  EXPECT_EQ(cuantos("ItemsUnidades WHERE idItem = 'A'"), 4);
}

TEST_P(FichaPresentaciones, NuevaPresentacion) {
  // A user who may also open the units' card.
  seguridad_.permitidos.insert(frmDLGAgregarUnidad::kPermisoUnidades);
  auto f = abrir(QStringLiteral("A"));
  // The handler has to be ready before the button is clicked: the click returns only once the
  // dialog has been answered, and the checks after it count on that.
  auto espera = alAbrir<frmDLGAgregarUnidad>([](frmDLGAgregarUnidad* d) {
    // KG is the first of the units A does not use yet: KG, PAR, TRIO.
    EXPECT_EQ(d->cmbUnidadItem()->currentText(), "KG");
    EXPECT_TRUE(d->bAbrirUnidad()->isEnabled());
    // Several units: no break-down chosen, and its boxes hidden.
    EXPECT_EQ(d->cmbUnidadDescomponer()->currentIndex(), 0);
    EXPECT_FALSE(d->chkPermitir(frmDLGAgregarUnidad::kDescomponerVenta)->isVisible());
    // 4 is above DEF's 1, so breaking into DEF is allowed.
    d->txtCantidad()->setText(QStringLiteral("4"));
    d->cmbUnidadDescomponer()->setCurrentText(QStringLiteral("DEF"));
    d->chkPermitir(frmDLGAgregarUnidad::kAjuste)->setChecked(false);
    d->bAceptar()->click();
  });
  f->bAgregar()->click();
  EXPECT_EQ(multiplicador(QStringLiteral("KG")), "4");
  EXPECT_EQ(texto("SELECT Descomponer FROM ItemsUnidades WHERE idItem = 'A' AND idUnidad = 'KG'"), "DEF");
  // The card has refreshed its list by itself after the dialog was accepted: four rows plus KG.
  EXPECT_EQ(columna(*f, frmUnidadesItems::kCodigo).size(), 5);
  // Only adjustments were unticked, so the final A of "ESTVA" is missing.
  EXPECT_EQ(f->lvRenglones()->findItems("KG", Qt::MatchExactly).front()->text(frmUnidadesItems::kDisp), "ESTV");
}

TEST_P(FichaPresentaciones, EditarConExistenciaEnOtroInventario) {
  existencia(QStringLiteral("INV2"), QStringLiteral("D2"), QStringLiteral("A"), QStringLiteral("CAJA"), "2");
  auto f = abrir(QStringLiteral("A"));
  // Starts false and is set only inside the dialog, so the test also fails if the dialog never
  // opens.
  bool rehusado = false;
  auto espera = alAbrir<frmDLGAgregarUnidad>([&rehusado](frmDLGAgregarUnidad* d) {
    EXPECT_FALSE(d->cmbUnidadItem()->isEnabled());
    EXPECT_EQ(d->codigo(), "CAJA");
    // The units card would refill the list without the unit edited.
    EXPECT_FALSE(d->bAbrirUnidad()->isEnabled());
    EXPECT_EQ(d->cmbUnidadDescomponer()->currentText(), "PAQ");
    // Written in the program's locale, since the decimal sign may not be a dot. A thousandth above
    // the stored 12 already counts as a change.
    d->txtCantidad()->setText(local("12.001"));
    EXPECT_TRUE(d->MultiplicadorCambiado());
    d->bAceptar()->click();
    // A refusal leaves the dialog open and not accepted, so the user can correct the entry.
    rehusado = d->isVisible() && !d->SeAcepto();
    // The dialog goes back to the stored 12 after refusing 12.001.
    EXPECT_EQ(d->UnidadesSimples(), Monto(12));
    // Without this the dialog would stay open and the double click below would not return.
    d->bCancelar()->click();
  });
  dobleClic(*f, QStringLiteral("CAJA"));
  EXPECT_TRUE(rehusado);
  EXPECT_EQ(multiplicador(QStringLiteral("CAJA")), "12");
}

TEST_P(FichaPresentaciones, DescomponerEnUnaCadenaQueVuelve) {
  auto f = abrir(QStringLiteral("A"));
  bool rehusado = false;
  auto espera = alAbrir<frmDLGAgregarUnidad>([&rehusado](frmDLGAgregarUnidad* d) {
    // 100 is above BULTO's 48, so size is no obstacle and the chain PAQ, BULTO, CAJA, PAQ is what
    // gets refused.
    d->txtCantidad()->setText(QStringLiteral("100"));
    d->cmbUnidadDescomponer()->setCurrentText(QStringLiteral("BULTO"));
    d->bAceptar()->click();
    rehusado = d->isVisible();
    d->bCancelar()->click();
  });
  mensajes_.limpiar();
  dobleClic(*f, QStringLiteral("PAQ"));
  EXPECT_TRUE(rehusado);
  ASSERT_FALSE(mensajes_.preguntas().empty());
  EXPECT_TRUE(mensajes_.ultima().texto.contains(QStringLiteral("se descompone")));
  EXPECT_EQ(texto("SELECT Descomponer FROM ItemsUnidades WHERE idItem = 'A' AND idUnidad = 'PAQ'"), "DEF");
}

TEST_P(FichaPresentaciones, EliminarRehusadoYAceptado) {
  existencia(QStringLiteral("INV2"), QStringLiteral("D2"), QStringLiteral("A"), QStringLiteral("BULTO"), "1");
  auto f = abrir(QStringLiteral("A"));
  // BULTO has stock in INV2 only, while the card works in DEF; PAQ is what CAJA breaks into.
  const struct {
    const char* unidad;
    const char* mensaje;
  } casos[] = {{"BULTO", "tiene existencia"}, {"PAQ", "se descompone en ella"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.unidad);
    seleccionar(*f, QString::fromLatin1(c.unidad));
    mensajes_.limpiar();
    // The answer is queued before the click because deleting asks for confirmation. The refusal
    // comes after that question, which is why the last message is the one examined.
    mensajes_.responder(vb::Yes);
    f->bElim()->click();
    EXPECT_TRUE(mensajes_.ultima().texto.contains(QString::fromUtf8(c.mensaje)));
  }
  EXPECT_EQ(columna(*f, frmUnidadesItems::kCodigo).size(), 4);
  sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 0 WHERE idUnidad = 'BULTO'"));
  seleccionar(*f, QStringLiteral("BULTO"));
  // "No" keeps it.
  mensajes_.responder(vb::No);
  f->bElim()->click();
  EXPECT_EQ(cuantos("ItemsUnidades WHERE idUnidad = 'BULTO'"), 1);
  mensajes_.responder(vb::Yes);
  // The row is not selected again: answering "No" must have left BULTO current.
  f->bElim()->click();
  EXPECT_EQ(cuantos("ItemsUnidades WHERE idUnidad = 'BULTO'"), 0);
  EXPECT_EQ(columna(*f, frmUnidadesItems::kCodigo), (QStringList{"DEF", "CAJA", "PAQ"}));
  // No neighbour takes the place of the deleted row, so a repeated click on delete has nothing to
  // act on.
  EXPECT_EQ(f->lvRenglones()->currentItem(), nullptr);
}

TEST_P(FichaPresentaciones, ListasDelDialogo) {
  item(QStringLiteral("SOLO"));
  presentacion(QStringLiteral("DEF"), true, QStringLiteral("1"), QString(), QStringLiteral("SOLO"));
  item(QStringLiteral("NUEVO"));
  // SOLO has one unit, which is chosen at once with its boxes shown. A has several, so the user
  // must choose. NUEVO has none, and its quantity cannot be typed.
  const struct {
    const char* item;
    const char* descomponer;
    bool cajas;
    bool cantidad;
  } casos[] = {{"SOLO", "DEF", true, true}, {"A", "(No permitir)", false, true}, {"NUEVO", "(No permitir)", false, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.item);
    frmDLGAgregarUnidad d(db_);
    // Shown first because Qt reports the children of a hidden window as not visible, which would
    // spoil the check on the boxes.
    d.show();
    d.Item(QString::fromLatin1(c.item));
    EXPECT_EQ(d.cmbUnidadDescomponer()->currentText(), QString::fromLatin1(c.descomponer));
    EXPECT_EQ(d.chkPermitir(frmDLGAgregarUnidad::kDescomponerSalida)->isVisible(), c.cajas);
    EXPECT_EQ(d.txtCantidad()->isEnabled(), c.cantidad);
    EXPECT_TRUE(d.CodigoDisponible());
    // The hidden boxes count as they stand: sales yes, exits no.
    const DatosPresentacion datos = d.Datos();
    EXPECT_TRUE(datos.DescomponerVenta);
    EXPECT_FALSE(datos.DescomponerSalida);
    EXPECT_FALSE(datos.SolicitarDescomponer);
  }
  // The units' card opens from here only for who may open it; for anyone
  // else the button looks disabled.
  {
    // Built before the permission is granted, and the second dialog after it, so the two differ in
    // nothing else.
    frmDLGAgregarUnidad sin(db_);
    EXPECT_FALSE(sin.bAbrirUnidad()->isEnabled());
    seguridad_.permitidos.insert(frmDLGAgregarUnidad::kPermisoUnidades);
    frmDLGAgregarUnidad con(db_);
    EXPECT_TRUE(con.bAbrirUnidad()->isEnabled());
  }
  // A multiplier below 1 is refused before anything else.
  frmDLGAgregarUnidad d(db_);
  d.show();
  d.Item(QStringLiteral("A"));
  d.txtCantidad()->setText(local("0.5"));
  mensajes_.limpiar();
  EXPECT_FALSE(d.ValidarDatos());
  // This refusal gives no message; the return value is the only sign of it.
  EXPECT_TRUE(mensajes_.preguntas().empty());
  d.txtCantidad()->setText(QStringLiteral("2"));
  EXPECT_TRUE(d.ValidarDatos());
}

// Instantiates the fixture for each engine; without it the TEST_P bodies above would not run.
VELMORA_EN_CADA_MOTOR(FichaPresentaciones);

}  // namespace
