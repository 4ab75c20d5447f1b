// The cash-out and cash-in cards as the cashier uses them, on each engine:
// only the kinds of their direction offered, the fields each kind asks for,
// the amount typed in the box stored with the card's sign, a missing field
// pointed at with nothing written, and a saved movement hiding the card.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <memory>

#include "../../sales/caja/FixtureCaja.h"
#include "../caja/DialogosGrabados.h"
#include "PagoGuionado.h"
#include "ServicioPrestado.h"
#include "ServiciosCaja.h"
#include "ServiciosSeguridad.h"
#include "nucleo/Core.h"
#include "ui/frmAgregarEntradaCaja.h"
#include "ui/frmAgregarMovimientoCaja.h"

namespace {

// Grants a permission if its code is in the set and ignores the other arguments, so a test takes
// rights away by editing the set.
class SeguridadDePrueba : public ServiciosSeguridad {
 public:
  // With these two codes both cards open; a test that empties the set sees both refuse.
  QSet<qint32> permisos{20043, 20047};
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    return permisos.contains(permiso);
  }
};

class FichasMovimientos : public PruebaCaja {
 protected:
  void SetUp() override {
    PruebaCaja::SetUp();
    // A skip or a fatal failure in the base SetUp only returns from that function, so it has to be
    // looked at here before touching a database that may not be ready.
    if (IsSkipped() || HasFatalFailure()) return;
    abrirCajas();
    // The shop's own kinds, in place of the plain ones a new database
    // brings.
    sql("DELETE FROM OperacionCaja WHERE idOperacionCaja IN ('SALIDA', 'ENTRADA')");
    // Asks for nothing beyond the amount, so a save with this kind can only be refused for the
    // amount or the cash.
    sql("INSERT INTO OperacionCaja (idOperacionCaja, Descripcion, Entrada, Sistema) VALUES ('SALGASTO', 'GASTO', 0, "
        "0)");
    // Asks for details and a document but for no beneficiary, which is why the beneficiary box is
    // expected disabled even with this kind.
    sql("INSERT INTO OperacionCaja (idOperacionCaja, Descripcion, Entrada, Sistema, RequiereInfo, "
        "RequiereDocumento) VALUES ('SALPROV', 'PAGO PROVEEDOR', 0, 0, 1, 1)");
    // A system kind of the cash-out direction: it must stay out of the list though its direction
    // matches.
    sql("INSERT INTO OperacionCaja (idOperacionCaja, Descripcion, Entrada, Sistema) VALUES ('SALSIST', 'SIS', 0, 1)");
    sql("INSERT INTO OperacionCaja (idOperacionCaja, Descripcion, Entrada, Sistema) VALUES ('ENTRA', 'ENTRA', 1, 0)");
    // Lent by address, so it must be retired before the fixture that owns it goes away.
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    Core::EstablecerAplicacion(&db_, nullptr);
  }
  // Undoes SetUp in reverse, the base last, because the application was given the address of the
  // fixture's database. GoogleTest calls this even when SetUp returned early.
  void TearDown() override {
    Core::EstablecerAplicacion(nullptr, nullptr);
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaCaja::TearDown();
  }
  // An amount as the cashier types it, in the program's locale.
  static QString tecleado(const char* monto) { return Monto::leerInvariante(QString::fromLatin1(monto))->aTextoLocal(); }
  static QStringList codigos(QComboBox* c) {
    QStringList r;
    for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
    return r;
  }
  // Chooses the kind in the code box as the cashier does.
  static void elegir(frmMovimientoEfectivoCaja& f, const char* codigo) {
    f.cmbCodigo()->setFocus();
    // Empties the box first; otherwise the typed code would be added to whatever text the card had
    // put there. The Return key then confirms the code.
    f.cmbCodigo()->setEditText(QString());
    QTest::keyClicks(f.cmbCodigo(), QString::fromLatin1(codigo));
    QTest::keyClick(f.cmbCodigo(), Qt::Key_Return);
  }
  // The rows as "amount/document", joined by spaces, so an empty string means nothing was written.
  // COALESCE keeps rows without an operation in the result: a null compared with 'APERTURA' would
  // silently drop them.
  QString montos() {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec("SELECT Monto, Documento FROM MovimientoCaja WHERE COALESCE(idOperacionCaja, '') <> "
                       "'APERTURA' ORDER BY idMovimiento"));
    while (q.next())
      r << Monto::desdeVariant(q.value(0))->toString() + QLatin1Char('/') +
               (q.value(1).isNull() ? QStringLiteral("<null>") : q.value(1).toString());
    return r.join(QLatin1Char(' '));
  }

  SeguridadDePrueba seguridad_;
};

// Takes each case through a new card: choose the kind, fill what it enables, save, then compare
// the rows, the card's visibility and the drawer. A refused save must leave the card open with no
// row and no drawer.
TEST_P(FichasMovimientos, LaSalidaOfreceSoloSalidasYGuardaElMontoEnNegativo) {
  struct Caso {
    const char* nombre;
    const char* codigo;
    const char* documento;
    const char* monto;
    const char* filas;  // what the table holds afterwards, the float left out
    bool oculta;
    const char* aviso = nullptr;  // what the card tells, when not the missing field
  };
  const Caso casos[] = {
      {"con documento", "SALPROV", " fac-1 ", "125.50", "-125.5/FAC-1", true},
      {"un monto negativo", "SALGASTO", "", "-5", "", false},
      {"sin documento", "SALPROV", "", "5", "", false},
      {"sin requisitos", "SALGASTO", "", "7", "-7/<null>", true},
      {"más que el efectivo en caja", "SALGASTO", "", "250", "", false,
       "El efectivo en caja (200,00) no alcanza para pagar 250,00 en efectivo."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Each case starts from the same 200 in cash. Without this, the 125.50 paid out in the first
    // case would lower the cash that the last one is told about.
    sql("DELETE FROM MovimientoCaja");
    // The register's float, which the cash-outs come from.
    sql("INSERT INTO MovimientoCaja (idCaja, idCompania, idSedeCompania, idFormaDePago, idOperacionCaja, Monto, "
        "Entrada, Fecha) VALUES ('C1', 'DEF', 'DEF', 'EFECTIVO', 'APERTURA', 200, 0, '2026-05-01 08:00:00')");
    auto d = std::make_shared<DialogosGrabados>(db_);
    frmAgregarMovimientoCaja f;
    f.SetSesion(sesion_);
    f.SetDialogos(d);
    ASSERT_TRUE(f.PermisoOK());
    // A window that was never shown already counts as hidden, so without this the isHidden check
    // would hold for a card that did not hide itself.
    f.show();
    ASSERT_TRUE(f.LlenarCodigo());
    // Of the five-row setup's cash-outs only the shop's own appear: SALSIST belongs to the system
    // and ENTRA goes the other way.
    EXPECT_EQ(codigos(f.cmbCodigo()), (QStringList{QStringLiteral("SALGASTO"), QStringLiteral("SALPROV")}));
    elegir(f, c.codigo);
    ASSERT_TRUE(f.CampoMostrar());
    const bool pideDocumento = QLatin1String(c.codigo) == QLatin1String("SALPROV");
    EXPECT_EQ(f.txtDocumento()->isEnabled(), pideDocumento);
    EXPECT_EQ(f.txtDetalles()->isEnabled(), pideDocumento);
    EXPECT_FALSE(f.cmbBeneficiario()->isEnabled());
    EXPECT_EQ(f.cmbBeneficiario()->currentIndex(), -1);
    if (pideDocumento) {
      // Goes in as " fac-1 " and is expected in the table as FAC-1, without the spaces and in
      // capitals.
      f.txtDocumento()->setText(QString::fromLatin1(c.documento));
      f.txtDetalles()->setText(QStringLiteral("hielo"));
    }
    f.txtMontoAPagar()->setText(tecleado(c.monto));
    f.bGuardar_Click();
    EXPECT_EQ(montos(), QString::fromLatin1(c.filas));
    EXPECT_EQ(f.isHidden(), c.oculta);
    // The drawer opens once for a saved cash-out and not at all for a refused one.
    EXPECT_EQ(d->gavetas, c.oculta ? 1 : 0);
    // A refused save points at the missing field, or tells why.
    if (c.aviso)
      EXPECT_TRUE(d->Dijo(QString::fromUtf8(c.aviso)));
    else if (!c.oculta)
      EXPECT_TRUE(guion_.ultima().texto.contains(QStringLiteral("Debe ingresar un valor")));
  }
}

TEST_P(FichasMovimientos, LaEntradaCobraPorLaVentanaDePagosYSeOculta) {
  auto d = std::make_shared<DialogosGrabados>(db_);
  auto pago = std::make_shared<PagoGuionado>(db_);
  // The two lines add up to 300.46, the typed 300.456 once rounded to the cent. Lines that fall
  // short of the rounded amount would not complete the payment.
  pago->lineas = {{"EFECTIVO", "200"}, {"TDEBITO", "100.46"}};
  frmAgregarEntradaCaja f;
  f.SetSesion(sesion_);
  f.SetDialogos(d);
  f.SetPago(pago);
  ASSERT_TRUE(f.PermisoOK());
  f.show();
  ASSERT_TRUE(f.LlenarCodigo());
  EXPECT_EQ(codigos(f.cmbCodigo()), QStringList{QStringLiteral("ENTRA")});
  elegir(f, "ENTRA");
  ASSERT_TRUE(f.CampoMostrar());
  f.txtMontoAPagar()->setText(tecleado("300.456"));
  f.bGuardar_Click();
  ASSERT_EQ(pago->pedidos.size(), 1u);
  EXPECT_EQ(pago->pedidos[0], *Monto::leerInvariante(u"300.46"));
  // The cashier may stay at the payment window for long, so no transaction may be open while it is
  // shown.
  EXPECT_FALSE(pago->enTransaccion);
  EXPECT_EQ(montos(), QStringLiteral("200/<null> 100.46/<null>"));
  EXPECT_TRUE(f.isHidden());
  EXPECT_EQ(d->gavetas, 1);
  // The card's payment lines are emptied by a successful save, so the next cash-in does not start
  // with them.
  EXPECT_EQ(f.Lineas().Renglones(), 0);
}

// A new database has no kind of cash-in a cashier may choose: Space and a
// typed code tell so, and where the kinds are made; with kinds, a code
// that is not one of them is named, and none runs an empty search.
TEST_P(FichasMovimientos, LaEntradaSinTiposElegiblesDiceDondeSeCrean) {
  // The order matters: the first round deletes the ENTRA row made by SetUp and the second puts it
  // back. The other way round, the insert would meet a row that is already there.
  for (const bool conTipos : {false, true}) {
    SCOPED_TRACE(conTipos);
    if (!conTipos) sql("DELETE FROM OperacionCaja WHERE idOperacionCaja = 'ENTRA'");
    else sql("INSERT INTO OperacionCaja (idOperacionCaja, Descripcion, Entrada, Sistema) VALUES ('ENTRA', 'E', 1, 0)");
    frmAgregarEntradaCaja f;
    f.SetSesion(sesion_);
    f.SetDialogos(std::make_shared<DialogosGrabados>(db_));
    f.show();
    ASSERT_TRUE(f.LlenarCodigo());
    f.cmbCodigo()->setFocus();
    // The script keeps the questions of both rounds, so only the difference tells whether Space
    // asked something.
    const size_t antes = guion_.preguntas().size();
    QTest::keyClick(f.cmbCodigo(), Qt::Key_Space);
    if (!conTipos) {
      ASSERT_EQ(guion_.preguntas().size(), antes + 1);
      EXPECT_EQ(guion_.ultima().texto, frmMovimientoEfectivoCaja::TextoSinOperaciones(true));
      EXPECT_TRUE(guion_.ultima().texto.contains(QStringLiteral("\"Operaciones Caja\"")));
    } else {
      EXPECT_EQ(guion_.preguntas().size(), antes);
      // Here Space opens the list instead of a message; it is closed before the code is typed into
      // the box.
      f.cmbCodigo()->hidePopup();
    }
    // SALGASTO exists but is a cash-out, so the cash-in card must name it as not valid. Without
    // kinds, whatever code is typed gets the same explanation as Space.
    elegir(f, conTipos ? "SALGASTO" : "E1");
    EXPECT_FALSE(f.CampoMostrar());
    EXPECT_EQ(guion_.ultima().texto, conTipos ? frmMovimientoEfectivoCaja::TextoOperacionNoValida(true, "SALGASTO")
                                              : frmMovimientoEfectivoCaja::TextoSinOperaciones(true));
    EXPECT_EQ(cuenta(QStringLiteral("MovimientoCaja")), 0);
  }
}

// A new database brings one plain kind each way, the shop's own (shown,
// changed and deleted in "Operaciones Caja"): the register's first cash-out
// and cash-in have something to choose. The cash-out asks its details and
// stores the amount taken out.
class TiposDeUnaBaseNueva : public PruebaCaja {
 protected:
  // Leaves OperacionCaja as the new database brings it, since those rows are what is tested here.
  void SetUp() override {
    PruebaCaja::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    abrirCajas();
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    Core::EstablecerAplicacion(&db_, nullptr);
  }
  void TearDown() override {
    Core::EstablecerAplicacion(nullptr, nullptr);
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaCaja::TearDown();
  }
  SeguridadDePrueba seguridad_;
};

TEST_P(TiposDeUnaBaseNueva, LaSalidaYLaEntradaTienenSuTipoSencillo) {
  // Gives the register 200 in cash; with an empty drawer the cash-out of 15 further down would be
  // refused.
  sql("INSERT INTO MovimientoCaja (idCaja, idCompania, idSedeCompania, idFormaDePago, idOperacionCaja, Monto, "
      "Entrada, Fecha) VALUES ('C1', 'DEF', 'DEF', 'EFECTIVO', 'APERTURA', 200, 0, '2026-05-01 08:00:00')");
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec("SELECT idOperacionCaja, Entrada, Usuario, RequiereInfo FROM OperacionCaja WHERE Sistema = 0 "
                     "ORDER BY idOperacionCaja"));
  QStringList tipos;
  while (q.next())
    tipos << q.value(0).toString() + QLatin1Char('/') + q.value(1).toString() + q.value(2).toString() +
                 q.value(3).toString();
  // The digits are Entrada, Usuario and RequiereInfo in that order: SALIDA/011 is a cash-out of
  // the shop's own that asks for details.
  EXPECT_EQ(tipos, (QStringList{QStringLiteral("ENTRADA/111"), QStringLiteral("SALIDA/011")}));
  {
    frmAgregarEntradaCaja f;
    f.SetSesion(sesion_);
    f.SetDialogos(std::make_shared<DialogosGrabados>(db_));
    ASSERT_TRUE(f.LlenarCodigo());
    QStringList c;
    for (int i = 0; i < f.cmbCodigo()->count(); ++i) c << f.cmbCodigo()->itemText(i);
    EXPECT_EQ(c, QStringList{QStringLiteral("ENTRADA")});
  }
  auto d = std::make_shared<DialogosGrabados>(db_);
  frmAgregarMovimientoCaja f;
  f.SetSesion(sesion_);
  f.SetDialogos(d);
  f.show();
  ASSERT_TRUE(f.LlenarCodigo());
  ASSERT_EQ(f.cmbCodigo()->count(), 1);
  EXPECT_EQ(f.cmbCodigo()->itemText(0), QStringLiteral("SALIDA"));
  f.cmbCodigo()->setFocus();
  f.cmbCodigo()->setEditText(QString());
  QTest::keyClicks(f.cmbCodigo(), QStringLiteral("SALIDA"));
  QTest::keyClick(f.cmbCodigo(), Qt::Key_Return);
  ASSERT_TRUE(f.CampoMostrar());
  EXPECT_TRUE(f.txtDetalles()->isEnabled());
  EXPECT_FALSE(f.txtDocumento()->isEnabled());
  f.txtDetalles()->setText(QStringLiteral("hielo para la nevera"));
  f.txtMontoAPagar()->setText(Monto(15).aTextoLocal());
  f.bGuardar_Click();
  EXPECT_TRUE(f.isHidden());
  ASSERT_TRUE(q.exec("SELECT Monto, InfoAdic FROM MovimientoCaja WHERE idOperacionCaja = 'SALIDA'"));
  ASSERT_TRUE(q.next());
  // Compared as an optional, so an amount that cannot be read fails the check instead of being
  // dereferenced. The 15 typed in the card is stored as -15.
  EXPECT_EQ(Monto::desdeVariant(q.value(0)), std::optional<Monto>(Monto(-15)));
  EXPECT_EQ(q.value(1).toString(), QStringLiteral("HIELO PARA LA NEVERA"));
}

VELMORA_EN_CADA_MOTOR(TiposDeUnaBaseNueva);

// Stands in for the money-counting window and answers total, which a test can change between two
// calls.
class ConteoDePrueba : public ServiciosCaja {
 public:
  Monto total;
  Monto ContarDinero(QWidget*) override { return total; }
};

TEST_P(FichasMovimientos, ElConteoDeDineroSoloCambiaElMontoSiContoAlgo) {
  ConteoDePrueba conteo;
  PrestarServicio<ServiciosCaja>(&conteo);
  frmAgregarMovimientoCaja f;
  f.SetSesion(sesion_);
  f.show();
  ASSERT_TRUE(f.LlenarCodigo());
  elegir(f, "SALGASTO");
  f.txtMontoAPagar()->setText(tecleado("12.5"));
  // The total is still a default Monto here, a count of nothing, so the 12.5 already typed must
  // stay.
  f.bAbrirMonto_Click();
  EXPECT_EQ(f.txtMontoAPagar()->text(), tecleado("12.5"));
  conteo.total = *Monto::leerInvariante(u"45.25");
  f.bAbrirMonto_Click();
  EXPECT_EQ(f.txtMontoAPagar()->text(), tecleado("45.25"));
  // The counted amount has to reach the data the card would save, not just the text in the box.
  EXPECT_EQ(f.Datos().Monto, conteo.total);
  // The service is a local of this test, so it is retired before it goes out of scope; a later
  // test would otherwise find a dangling address.
  RegistroServicios::Retirar<ServiciosCaja>();
}

TEST_P(FichasMovimientos, SinElPermisoLaFichaNoSeAbre) {
  // Nothing else is missing: the register is open and the kinds exist, so the refusal can only
  // come from the permission.
  seguridad_.permisos.clear();
  frmAgregarMovimientoCaja s;
  frmAgregarEntradaCaja e;
  EXPECT_FALSE(s.PermisoOK());
  EXPECT_FALSE(e.PermisoOK());
}

}  // namespace

VELMORA_EN_CADA_MOTOR(FichasMovimientos);
