// The office sales window opening stored sales on each engine: each path
// of the window (a typed number, " " and a number, F5, the reopen after a
// save) over sales of the branch, of another branch and of a point of
// sale, with and without the review right; and the window opened to show
// one sale only.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QMenu>
#include <QPushButton>

#include "../../ventanaoficina/ui/PruebaVentaOficina.h"
#include "PruebaAperturaOficina.h"
#include "backoffice/ControlAperturaVenta.h"

namespace {

class VentanaApertura : public PruebaVentaOficina {
 protected:
  void SetUp() override {
    PruebaVentaOficina::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    seguridad_ = std::make_shared<SeguridadApertura>();
    RegistroServicios::Instalar<ServiciosSeguridad>(seguridad_);
    ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral(
        "INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv) SELECT 'DEF', 'S2', Inv FROM CompaniasSede "
        "WHERE idCompania = 'DEF' AND idCompaniaSede = 'DEF'")));
  }
  void TearDown() override {
    ventana_.reset();
    if (seguridad_) RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaVentaOficina::TearDown();
  }
  qint32 venta(const char* sede, bool borrador, bool puntoDeVenta) {
    EXPECT_TRUE(db_.EjecutarSQLParam(
        QStringLiteral("INSERT INTO Ventas (idCliente, idUsuario, idCompania, idSedeCompania, Borrador, "
                       "VentaRealizada, PuntoDeVenta, FechaCreacion) VALUES ('DEF', 'DEF', 'DEF', ?, ?, ?, ?, "
                       "'2026-01-01 10:00:00')"),
        nullptr, {QString::fromLatin1(sede), borrador ? 1 : 0, borrador ? 0 : 1, puntoDeVenta ? 1 : 0}));
    return static_cast<qint32>(db_.UltimoIdInsertado());
  }
  // What is shown after a path opened (or refused) sale id.
  qint32 abierta(frmVenta& f) { return f.TieneVenta() ? f.Venta().Encabezado().idVenta : 0; }
  std::shared_ptr<SeguridadApertura> seguridad_;
};

TEST_P(VentanaApertura, EachPathOpensOnlyWhatTheCheckAllows) {
  const qint32 propia = venta("DEF", false, false);
  const qint32 enEspera = venta("DEF", true, false);
  const qint32 otraSede = venta("S2", true, false);
  const qint32 puntoDeVenta = venta("DEF", false, true);
  struct Caso {
    const char* nombre;
    qint32 id;
    bool sinRevisar;
    bool conRevisar;
  } const casos[] = {
      {"validated", propia, false, true},
      {"on hold", enEspera, true, true},
      {"other branch", otraSede, false, false},
      {"point of sale", puntoDeVenta, false, false},
  };
  for (const bool revisar : {false, true}) {
    if (revisar) entorno_->permisos.insert(frmVenta::kPermisoRevisarTodo);
    for (const Caso& c : casos) {
      for (const bool tecleado : {false, true}) {
        SCOPED_TRACE(std::string(c.nombre) + (revisar ? ", review" : "") + (tecleado ? ", typed" : ", number"));
        frmVenta& f = ventana();
        const int pitidos = f.PitidosDados();
        const bool esperado = revisar ? c.conRevisar : c.sinRevisar;
        bool abrio = false;
        if (tecleado) {
          ArgumentosLlenarForm a;
          a.id = QStringLiteral(" ") + QString::number(c.id);
          abrio = f.Local_LlenarForm(a);
        } else {
          abrio = f.AbrirRegistro(-1, c.id);
        }
        EXPECT_EQ(abrio, esperado);
        EXPECT_EQ(abierta(f) == c.id, esperado);
        EXPECT_EQ(f.PitidosDados() > pitidos, !esperado);
        if (esperado) EXPECT_EQ(f.Agregar(), c.id == enEspera);
      }
    }
  }
}

TEST_P(VentanaApertura, F5WithoutTheReviewRightOnlyBeeps) {
  venta("DEF", false, false);
  frmVenta& f = ventana();
  const int pitidos = f.PitidosDados();
  QTest::keyClick(&f, Qt::Key_F5);
  EXPECT_GT(f.PitidosDados(), pitidos);
  EXPECT_EQ(abierta(f), 0);
}

TEST_P(VentanaApertura, TheReopenAfterASavePassesWhereAnotherOpenWouldNot) {
  const qint32 id = venta("DEF", true, false);
  frmVenta& f = ventana();
  ASSERT_TRUE(f.AbrirRegistro(-1, id));
  // Validated meanwhile: the window shows again the sale it holds.
  ASSERT_TRUE(db_.EjecutarSQLParam(QStringLiteral("UPDATE Ventas SET Borrador = 0, VentaRealizada = 1 WHERE "
                                                  "idVenta = ?"),
                                   nullptr, {id}));
  EXPECT_TRUE(f.AbrirRegistro(-1, id));
  EXPECT_FALSE(f.Agregar());
  frmVenta& otra = ventana();
  EXPECT_FALSE(otra.AbrirRegistro(-1, id));
}

TEST_P(VentanaApertura, AWindowOpenedForOneSaleOpensNoOther) {
  entorno_->permisos.insert(frmVenta::kPermisoRevisarTodo);
  const qint32 id = venta("DEF", true, false);
  frmVenta& f = ventana();
  ASSERT_TRUE(static_cast<FichaRegistro&>(f).local_InfoAdicional(QVariant(true)));
  EXPECT_FALSE(f.Venta().PermisoMostrarCxC());
  EXPECT_FALSE(f.AbrirRegistro(-1, id));
  for (const qint32 modo : {0, 3, 4, 5, 22}) EXPECT_FALSE(f.AbrirRegistro(modo, -1)) << modo;
  frmVenta& g = ventana();
  // Null or false change nothing. The framework calls the option through the card.
  ASSERT_TRUE(static_cast<FichaRegistro&>(g).local_InfoAdicional(QVariant()));
  ASSERT_TRUE(static_cast<FichaRegistro&>(g).local_InfoAdicional(QVariant(false)));
  EXPECT_TRUE(g.AbrirRegistro(-1, id));
}

// The window an order opens on its invoice, for looking only: the card's
// key shows that sale (also without touching the review right's other
// checks), and from then on the window opens nothing else, not even by a
// second key.
TEST_P(VentanaApertura, AWindowOpenedForOneSaleShowsTheSaleItsKeyNames) {
  entorno_->permisos.insert(frmVenta::kPermisoRevisarTodo);
  const qint32 propia = venta("DEF", false, false);
  const qint32 otra = venta("DEF", false, false);
  const qint32 puntoDeVenta = venta("DEF", false, true);
  const struct {
    const char* caso;
    qint32 id;
    bool abre;
  } casos[] = {{"validated sale", propia, true}, {"point-of-sale sale", puntoDeVenta, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    frmVenta& f = ventana();
    ASSERT_TRUE(static_cast<FichaRegistro&>(f).local_InfoAdicional(QVariant(true)));
    ArgumentosLlenarForm a;
    a.id = QStringLiteral(" ") + QString::number(c.id);
    EXPECT_EQ(f.Local_LlenarForm(a), c.abre);
    EXPECT_EQ(abierta(f), c.abre ? c.id : 0);
    if (!c.abre) continue;
    EXPECT_FALSE(f.Agregar());
    EXPECT_FALSE(f.Venta().PermisoMostrarCxC());
    // Its own sale again (the reopen), never another one.
    EXPECT_TRUE(f.AbrirRegistro(-1, c.id));
    EXPECT_FALSE(f.AbrirRegistro(-1, otra));
    ArgumentosLlenarForm b;
    b.id = QStringLiteral(" ") + QString::number(otra);
    EXPECT_FALSE(f.Local_LlenarForm(b));
    for (const qint32 modo : {0, 3, 4, 5, 22}) EXPECT_FALSE(f.AbrirRegistro(modo, -1)) << modo;
    EXPECT_EQ(abierta(f), c.id);
  }
}

// A stored sale shows the warehouse its goods were taken from, whichever
// warehouse the window's list would offer first: ALM2 sorts before DEF.
TEST_P(VentanaApertura, AStoredSaleShowsTheWarehouseOfItsLines) {
  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral(
      "INSERT INTO Depositos (Inv, idDeposito, Descripcion, DisponibleVentasPorOficina, DisponiblePuntoDeVenta, Tipo) "
      "VALUES ('DEF', 'ALM2', 'ALMACEN 2', 1, 1, 0), ('DEF', 'ALM3', 'ALMACEN 3', 1, 1, 0)")));
  const struct {
    const char* caso;
    std::vector<std::pair<const char*, bool>> lineas;  // warehouse, removed
    const char* deposito;
  } casos[] = {
      {"from DEF", {{"DEF", false}}, "DEF"},
      {"from ALM3", {{"ALM3", false}, {"ALM3", false}}, "ALM3"},
      {"its first line removed", {{"ALM2", true}, {"DEF", false}}, "DEF"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const qint32 id = venta("DEF", false, false);
    for (const auto& [deposito, quitado] : c.lineas)
      ASSERT_TRUE(db_.EjecutarSQLParam(
          QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idVenta, Cant, idUnidad, idDeposito, "
                         "PrecioUnitario, PrecioTotalNeto, Exento, Quitado, Valido) VALUES (2, 'DEF', ?, 1, 'DEF', ?, "
                         "10, 10, 1, ?, 1)"),
          nullptr, {id, QString::fromLatin1(deposito), quitado ? 1 : 0}));
    entorno_->permisos.insert(frmVenta::kPermisoRevisarTodo);
    frmVenta& f = ventana();
    auto* deposito = f.findChild<QComboBox*>(QStringLiteral("cmbDeposito"));
    ASSERT_NE(deposito, nullptr);
    ASSERT_EQ(deposito->itemText(0), QStringLiteral("ALM2"));
    ASSERT_TRUE(f.AbrirRegistro(-1, id));
    EXPECT_EQ(deposito->currentText(), QString::fromLatin1(c.deposito));
  }
}

VELMORA_EN_CADA_MOTOR(VentanaApertura);

}  // namespace

namespace {

class VentanaOpciones : public PruebaVentaOficina {};

TEST_P(VentanaOpciones, TheItemBoxIsClearedOnlyWhileComposingAndF8DoesNothing) {
  frmVenta& vista = ventana();
  vista.cmbItem_->setEditText(QStringLiteral("X1"));
  vista.LimpiarCampoItem();
  EXPECT_EQ(vista.cmbItem_->currentText(), QStringLiteral("X1"));
  frmVenta& f = ventanaConVenta();
  f.cmbItem_->setEditText(QStringLiteral("X1"));
  f.LimpiarCampoItem();
  EXPECT_TRUE(f.cmbItem_->currentText().isEmpty());
  EXPECT_TRUE(f.cmbItem_->isEnabled());
  const int pitidos = f.PitidosDados();
  QTest::keyClick(&f, Qt::Key_F8);
  EXPECT_EQ(f.PitidosDados(), pitidos);
  EXPECT_TRUE(f.cmbItem_->currentText().isEmpty());
}

VELMORA_EN_CADA_MOTOR(VentanaOpciones);

}  // namespace

namespace {

class MenuRevisar : public PruebaVentaOficina {};

// Each entry of the review menu starts the mode of its index; the refusal
// of a list without the review right shows that the entry reached the check.
TEST_P(MenuRevisar, EachEntryStartsItsMode) {
  frmVenta& f = ventana();
  std::vector<qint32> modos;
  std::function<void(QMenu*)> recorrer = [&](QMenu* m) {
    for (QAction* a : m->actions()) {
      if (a->menu()) recorrer(a->menu());
      else if (!a->isSeparator()) modos.push_back(a->data().toInt());
    }
  };
  recorrer(f.findChild<QMenu*>(QStringLiteral("mnuRevisar")));
  EXPECT_EQ(modos, (std::vector<qint32>{0, 1, 3, 4, 5, 7, 8, 10, 11, 12, 13, 14, 16, 17, 20, 21, 22, 23, 24}));
  mensajes.limpiar();
  const int pitidos = f.PitidosDados();
  for (QAction* a : f.findChild<QMenu*>(QStringLiteral("mnuRevisar"))->actions())
    if (!a->isSeparator() && !a->menu() && a->data().toInt() == 3) a->trigger();
  EXPECT_GT(f.PitidosDados(), pitidos);
  ASSERT_FALSE(mensajes.preguntas().empty());
  EXPECT_EQ(mensajes.ultima().texto, ControlAperturaVenta::Mensaje(ControlAperturaVenta::Resultado::SinPermiso));
}

VELMORA_EN_CADA_MOTOR(MenuRevisar);

}  // namespace

namespace {

// An installation where the refusal's offer grants the right when asked to
// (DEF's password typed in the activation prompt).
class EntornoConOferta : public EntornoOficinaPrueba {
 public:
  bool Permiso(qint32 permiso, bool pedirAutorizacion, bool mostrarNegado) override {
    if (mostrarNegado && concederEnOferta) permisos.insert(permiso);
    return EntornoOficinaPrueba::Permiso(permiso, pedirAutorizacion, mostrarNegado);
  }
  bool concederEnOferta = false;
};

class VentaNuevaSinDerecho : public PruebaVentaOficina {
 protected:
  void SetUp() override {
    PruebaVentaOficina::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    oferta_ = std::make_shared<EntornoConOferta>();
    oferta_->permisos.erase(PermisosVenta::kPermisoNuevaVenta);
    entorno_ = oferta_;
  }
  std::shared_ptr<EntornoConOferta> oferta_;
};

// Without the right to start a sale, typing an existing customer tells the
// user the right is missing (the check's own refusal, with its offer to
// grant it), never that the customer was not found; granted in that offer,
// the sale starts at once.
TEST_P(VentaNuevaSinDerecho, TheCustomerBoxTellsTheMissingRightNotAMissingRecord) {
  for (const bool conceder : {false, true}) {
    SCOPED_TRACE(conceder ? "granted in the offer" : "refused");
    oferta_->concederEnOferta = conceder;
    oferta_->permisos.erase(PermisosVenta::kPermisoNuevaVenta);
    frmVenta& f = ventana();
    mensajes.limpiar();
    const int avisos = oferta_->pedidosConAviso;
    f.cmbCodigo()->setEditText(QStringLiteral("DEF"));
    bool cancelar = false;
    f.cmbCodigo_Validate(cancelar);
    EXPECT_EQ(oferta_->pedidosConAviso, avisos + 1);
    for (const auto& p : mensajes.preguntas())
      EXPECT_FALSE(p.texto.contains(QStringLiteral("No se encontró"))) << p.texto.toStdString();
    EXPECT_EQ(f.Agregar(), conceder);
    EXPECT_EQ(f.TieneVenta() && f.Venta().PermitirNuevaVenta(), conceder);
  }
  // Called directly, the refusal is marked as already told.
  oferta_->concederEnOferta = false;
  oferta_->permisos.erase(PermisosVenta::kPermisoNuevaVenta);
  frmVenta& f = ventana();
  ArgumentosLlenarForm a;
  a.id = QStringLiteral("DEF");
  EXPECT_FALSE(f.Local_LlenarForm(a));
  EXPECT_TRUE(a.Cancelado);
  EXPECT_FALSE(a.ErrorAlAbrir);
}

VELMORA_EN_CADA_MOTOR(VentaNuevaSinDerecho);

}  // namespace
