// The change of a cash movement's payment form: the forms a box offers, the
// form loaded from the master as a fresh choice (never carrying the point
// or account of an earlier one), what may be accepted (a cheque's number,
// an advance above zero) and the correction of a movement, only while no
// closed shift holds it, on each engine.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "DispositivosDePrueba.h"
#include "EsquemaDePrueba.h"
#include "IListaSeleccion.h"
#include "pos/CambioFormaDePago.h"

namespace {
using Eleccion = CambioFormaDePago::Eleccion;
using Rechazo = CambioFormaDePago::Rechazo;

// Verificar goes by the form passed as its first argument, not by Eleccion::codigo: the "chq "
// case leaves codigo empty and is still taken for a cheque, so letter case and outer blanks are
// ignored as well. Its number of three blanks counts as none.
TEST(CambioFormaDePago, WhatMayBeAccepted) {
  Eleccion cheque;
  cheque.codigo = QStringLiteral("CHQ");
  Eleccion conNumero = cheque;
  conNumero.numero = QStringLiteral("00123");
  Eleccion tarjeta;
  tarjeta.codigo = QStringLiteral("TDX");
  const struct {
    const char* nombre;
    const char* forma;
    Eleccion e;
    bool avance;
    const char* monto;
    Rechazo esperado;
  } casos[] = {
      {"cheque without number", "CHQ", cheque, false, "", Rechazo::FaltaNumeroCheque},
      {"cheque with blanks", "chq ", [] { Eleccion e; e.numero = QStringLiteral("   "); return e; }(), false, "",
       Rechazo::FaltaNumeroCheque},
      {"cheque with number", "CHQ", conNumero, false, "", Rechazo::Ninguno},
      {"correction ignores the amount", "TDX", tarjeta, false, "", Rechazo::Ninguno},
      {"advance of zero", "TDX", tarjeta, true, "0", Rechazo::MontoAvanceInvalido},
      {"negative advance", "TDX", tarjeta, true, "-5", Rechazo::MontoAvanceInvalido},
      {"empty advance", "TDX", tarjeta, true, "", Rechazo::MontoAvanceInvalido},
      {"advance not an amount", "TDX", tarjeta, true, "abc", Rechazo::MontoAvanceInvalido},
      {"advance", "TDX", tarjeta, true, "25", Rechazo::Ninguno},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Monto m;
    EXPECT_EQ(CambioFormaDePago::Verificar(QString::fromLatin1(c.forma), c.e, c.avance, QString::fromLatin1(c.monto),
                                           &m),
              c.esperado);
    if (c.avance && c.esperado == Rechazo::Ninguno) EXPECT_EQ(m, Monto(25));
  }
}

// An Eleccion can hold a point and an account at once; the flags of the form decide which one
// comes out. With no flag set neither does, though both strings are filled.
TEST(CambioFormaDePago, OnlyTheFinalFormsPointOrAccountIsReadBack) {
  Eleccion e;
  e.punto = QStringLiteral("P-VIEJO");
  e.cuenta = QStringLiteral("CB-VIEJA");
  EXPECT_TRUE(e.NuevoPunto().isEmpty()) << "cash has no point";
  EXPECT_TRUE(e.NuevaCuenta().isEmpty());
  e.UtilizaPunto = true;
  EXPECT_EQ(e.NuevoPunto(), QStringLiteral("P-VIEJO"));
  // UtilizaPunto is still true here, so RequiereBanco takes precedence: NuevoPunto turns empty and
  // NuevaCuenta gives CB-VIEJA. GuardarPuntoOCuenta below follows the same precedence and leaves
  // the stored point untouched.
  e.RequiereBanco = true;
  EXPECT_TRUE(e.NuevoPunto().isEmpty()) << "a bank form returns its account only";
  EXPECT_EQ(e.NuevaCuenta(), QStringLiteral("CB-VIEJA"));
  e.GuardarPuntoOCuenta(QStringLiteral("CB-2"));
  EXPECT_EQ(e.cuenta, QStringLiteral("CB-2"));
  EXPECT_EQ(e.punto, QStringLiteral("P-VIEJO"));
}

// An in-memory list that CuentasDestino can fill without a widget; the test then reads elementos
// directly.
class ListaDePrueba : public IListaSeleccion {
 public:
  QStringList elementos;
  int seleccionado = -1;
  void Limpiar() override {
    elementos.clear();
    seleccionado = -1;
  }
  void Agregar(const QString& t) override { elementos << t; }
  bool Seleccionar(int p) override {
    // A position outside the list is refused and the earlier selection stays; Limpiar is what
    // resets it to -1.
    if (p < 0 || p >= elementos.size()) return false;
    seleccionado = p;
    return true;
  }
  int Seleccionado() const override { return seleccionado; }
  int Cantidad() const override { return elementos.size(); }
};

class Cambio : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that function, so it has to be
    // checked here before the inserts touch a database that may not be ready.
    if (IsSkipped() || HasFatalFailure()) return;
    // C1 has a list of its own (TDX and TRF, no cash) while C2 has no rows in CajasFormasDePago.
    // The two movements differ in idJornada: the first has none, the second belongs to shift 7.
    // The tests address them as idMovimiento 1 and 2, so their insertion order matters. EFECTIVO
    // is not inserted here and must come with the schema's own rows.
    for (const char* s : {
             "INSERT INTO FormasDePago (idFormaDePago, UtilizaPunto, RequiereTarjeta) VALUES ('TDX', 1, 0)",
             "INSERT INTO FormasDePago (idFormaDePago, RequiereBanco, RequiereNumero) VALUES ('TRF', 1, 1)",
             "INSERT INTO Cajas (idCaja) VALUES ('C1')",
             "INSERT INTO Cajas (idCaja) VALUES ('C2')",
             "INSERT INTO CajasFormasDePago (idCaja, idFormaDePago) VALUES ('C1', 'TDX')",
             "INSERT INTO CajasFormasDePago (idCaja, idFormaDePago) VALUES ('C1', 'TRF')",
             "INSERT INTO CuentasBancos (idCB, idCompania) VALUES ('CB1', 'DEF')",
             "INSERT INTO CuentasBancos (idCB, idCompania, DCC) VALUES ('CB2', 'DEF', 0)",
             "INSERT INTO PuntosDePago (idPunto, idFormaDePago, idCBDestino) VALUES ('P1', 'TDX', 'CB1')",
             "INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idFormaDePago, Monto, idPuntoVenta) VALUES "
             "('C1', NULL, 'EFECTIVO', 10, 'PX')",
             "INSERT INTO JornadaCaja (idJornada, idCaja) VALUES (7, 'C1')",
             "INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idFormaDePago, Monto, idJornada) VALUES "
             "('C1', NULL, 'EFECTIVO', 20, 7)",
             "INSERT INTO CajasEstado (idCompania, idSedeCompania, idCaja, Abierta) VALUES ('DEF', 'DEF', 'C1', 1)",
         }) {
      QSqlQuery q(db());
      ASSERT_TRUE(q.exec(QString::fromLatin1(s))) << s << ": " << q.lastError().text().toStdString();
    }
    sesion_.idCompania = QStringLiteral("DEF");
    sesion_.idSedeCompania = QStringLiteral("DEF");
  }
  QVariant valor(const QString& s) {
    QSqlQuery q(db());
    // A query without a row fails the test here; the QVariant returned afterwards is invalid and
    // would pass an isNull check on its own.
    EXPECT_TRUE(q.exec(s) && q.next()) << s.toStdString();
    return q.value(0);
  }
  SesionCaja sesion_;
};

// A box with its own rows offers just those, so C1 lacks cash; C2 has none and gets the wider list
// that includes EFECTIVO. An advance narrows C1 to TDX, the one of its forms with UtilizaPunto,
// and gives cash no preference as the starting form.
TEST_P(Cambio, TheBoxOffersItsFormsCashFirstInACorrectionPointFormsInAnAdvance) {
  CambioFormaDePago c(db_, sesion_);
  const auto propias = c.FormasOfrecidas(QStringLiteral("C1"), false);
  ASSERT_TRUE(propias.has_value());
  EXPECT_FALSE(propias->contains(QStringLiteral("EFECTIVO")));
  EXPECT_EQ(CambioFormaDePago::FormaInicial(*propias, false), 0) << "without cash the first form";
  const auto todas = c.FormasOfrecidas(QStringLiteral("C2"), false);
  ASSERT_TRUE(todas.has_value());
  ASSERT_TRUE(todas->contains(QStringLiteral("EFECTIVO")));
  EXPECT_EQ(todas->at(CambioFormaDePago::FormaInicial(*todas, false)), QStringLiteral("EFECTIVO"));
  EXPECT_EQ(CambioFormaDePago::FormaInicial(*todas, true), 0);
  const auto avance = c.FormasOfrecidas(QStringLiteral("C1"), true);
  ASSERT_TRUE(avance.has_value());
  EXPECT_EQ(*avance, QStringList{QStringLiteral("TDX")});
  // An empty list has no start position, hence -1, the value Qt combo boxes use for no selection.
  EXPECT_EQ(CambioFormaDePago::FormaInicial({}, false), -1);
}

// One Eleccion goes through all the loads in turn, so whatever an earlier form left in it would
// show up in the later checks. The code is trimmed and matched without regard to case: " tdx "
// loads TDX.
TEST_P(Cambio, ALoadedFormIsAFreshChoiceAndAnUnknownCodeLeavesTheChoiceAlone) {
  CambioFormaDePago c(db_, sesion_);
  Eleccion e;
  ASSERT_EQ(c.CargarFormaDePago(QStringLiteral(" tdx "), e), CambioFormaDePago::Carga::Cargada);
  EXPECT_EQ(e.codigo, QStringLiteral("TDX"));
  EXPECT_TRUE(e.UtilizaPunto);
  EXPECT_EQ(c.PuntosDePago(QStringLiteral("C1"), e), QStringList{QStringLiteral("P1")});
  e.GuardarPuntoOCuenta(QStringLiteral("P1"));
  e.numero = QStringLiteral("99");
  EXPECT_EQ(e.NuevoPunto(), QStringLiteral("P1"));

  // An unknown code and a blank one get different results, and codigo is still TDX after the
  // unknown one.
  EXPECT_EQ(c.CargarFormaDePago(QStringLiteral("NOHAY"), e), CambioFormaDePago::Carga::NoExiste);
  EXPECT_EQ(e.codigo, QStringLiteral("TDX"));
  EXPECT_EQ(c.CargarFormaDePago(QStringLiteral("  "), e), CambioFormaDePago::Carga::Vacia);

  ASSERT_EQ(c.CargarFormaDePago(QStringLiteral("TRF"), e), CambioFormaDePago::Carga::Cargada);
  // P1 and 99 were set under TDX; the load must clear both, else a transfer would carry a card's
  // point and number.
  EXPECT_TRUE(e.NuevoPunto().isEmpty()) << "the point of the earlier form came back";
  EXPECT_TRUE(e.NuevaCuenta().isEmpty());
  EXPECT_TRUE(e.numero.isEmpty());
  EXPECT_TRUE(e.RequiereBanco && e.RequiereNumero);
  ListaDePrueba cuentas;
  EXPECT_TRUE(c.CuentasDestino(cuentas));
  // Beyond its code, CB2 differs from CB1 in having DCC set to 0, which is enough to keep it out.
  EXPECT_EQ(cuentas.elementos, QStringList{QStringLiteral("CB1")}) << "every use is required of the account";

  ASSERT_EQ(c.CargarFormaDePago(QStringLiteral("EFECTIVO"), e), CambioFormaDePago::Carga::Cargada);
  EXPECT_TRUE(e.NuevoPunto().isEmpty() && e.NuevaCuenta().isEmpty());
}

TEST_P(Cambio, AMovementIsCorrectedOnlyWhileNoClosedShiftHoldsIt) {
  SeguridadDePrueba seguridad;
  CambioFormaDePago c(db_, sesion_);
  Eleccion e;
  ASSERT_EQ(c.CargarFormaDePago(QStringLiteral("TRF"), e), CambioFormaDePago::Carga::Cargada);
  e.GuardarPuntoOCuenta(QStringLiteral("CB1"));
  e.numero = QStringLiteral("REF-1");
  ASSERT_EQ(c.AplicarCorreccion(1, e), CambioFormaDePago::Correccion::Hecha);
  EXPECT_EQ(valor(QStringLiteral("SELECT idFormaDePago FROM MovimientoCaja WHERE idMovimiento = 1")).toString(),
            QStringLiteral("TRF"));
  EXPECT_EQ(valor(QStringLiteral("SELECT CBDestino FROM MovimientoCaja WHERE idMovimiento = 1")).toString(),
            QStringLiteral("CB1"));
  EXPECT_EQ(valor(QStringLiteral("SELECT Documento FROM MovimientoCaja WHERE idMovimiento = 1")).toString(),
            QStringLiteral("REF-1"));
  // Movement 1 was inserted with point PX. Writing CBDestino is not enough: the correction must
  // also set the point column to null.
  EXPECT_TRUE(valor(QStringLiteral("SELECT idPuntoVenta FROM MovimientoCaja WHERE idMovimiento = 1")).isNull())
      << "the old point stayed on a bank payment";
  ASSERT_EQ(seguridad.eventos.size(), 1u);
  EXPECT_TRUE(seguridad.eventos[0].conBase) << "the event commits with the change";

  // The same choice that movement 1 accepted, so the refusal comes from the movement and its shift
  // 7, not from the form.
  EXPECT_EQ(c.AplicarCorreccion(2, e), CambioFormaDePago::Correccion::JornadaCerrada)
      << "a movement of a closed shift was changed";
  EXPECT_EQ(valor(QStringLiteral("SELECT idFormaDePago FROM MovimientoCaja WHERE idMovimiento = 2")).toString(),
            QStringLiteral("EFECTIVO"));
  EXPECT_EQ(c.AplicarCorreccion(99, e), CambioFormaDePago::Correccion::NoExiste);
  EXPECT_EQ(seguridad.eventos.size(), 1u);
  // The refusals too must leave no transaction open, or later work on db_ would run inside it.
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(Cambio);
