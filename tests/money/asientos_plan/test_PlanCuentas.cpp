// The charts of accounts' store on each engine: plans and accounts in code
// order, the company's sub-trees by link type, the name search taken
// literally, the editor's writes with the right to edit asked each time,
// the removal refused while anything hangs from or names the account, and
// the host rows' record of a chosen account by their listed table only.
#include <gtest/gtest.h>

#include "PruebaPlanCuentas.h"
#include "asientos/CuentaAnfitrion.h"
#include "asientos/PlanCuentas.h"

namespace {

using R = PlanCuentas::Resultado;

class Plan : public PruebaPlanCuentas {
 protected:
  QStringList codigos(const QList<CuentaPlan>& c) {
    QStringList r;
    for (const CuentaPlan& x : c) r << x.codigo;
    return r;
  }
};

TEST_P(Plan, PlanesYCuentasEnOrdenDeCodigo) {
  PlanCuentas p(db_);
  QStringList planes;
  ASSERT_TRUE(p.Planes(planes));
  EXPECT_EQ(planes, QStringList({"ALT", "DEF"}));
  DatosPlanCuentas d;
  ASSERT_EQ(p.LeerPlan(QStringLiteral("DEF"), d), LecturaFicha::Leido);
  EXPECT_EQ(d.Mascara, QStringLiteral("[0-9].[0-9][0-9].[0-9][0-9][0-9]."));
  EXPECT_EQ(d.DescripcionMascara, QStringLiteral("9.99.999"));
  EXPECT_EQ(p.LeerPlan(QStringLiteral("NOHAY"), d), LecturaFicha::NoExiste);
  QList<CuentaPlan> c;
  ASSERT_TRUE(p.Cuentas(QStringLiteral("DEF"), c));
  // Text order is code order because each level has a fixed width, so an account comes right
  // before its sub-accounts: 1.01., then 1.01.001., and 1.02. after them.
  EXPECT_EQ(codigos(c), QStringList({"1.", "1.01.", "1.01.001.", "1.01.002.", "1.02.", "2.", "2.01."}));
  EXPECT_EQ(c[2].mostrar, QStringLiteral("1.01.001"));
  EXPECT_EQ(c[2].descripcion, QStringLiteral("CAJA"));
  // An unknown plan is an empty list and a success, not an error; c still holds the seven accounts
  // read above, which the call has to drop.
  ASSERT_TRUE(p.Cuentas(QStringLiteral("NOHAY"), c));
  EXPECT_TRUE(c.isEmpty());
  QString nombre;
  EXPECT_TRUE(p.NombreCuenta(QStringLiteral("DEF"), QStringLiteral("1.01."), nombre));
  EXPECT_EQ(nombre, QStringLiteral("CIRCULANTE"));
  EXPECT_FALSE(p.NombreCuenta(QStringLiteral("DEF"), QStringLiteral("9."), nombre));
}

TEST_P(Plan, SubcuentasPorPrefijo) {
  PlanCuentas p(db_);
  struct Caso {
    const char* codigo;
    bool tiene;
  };
  for (const Caso& c : {Caso{"1.", true}, Caso{"1.01.", true}, Caso{"1.01.001.", false}, Caso{"1.02.", false},
                        Caso{"2.", true}, Caso{"9.", false}}) {
    SCOPED_TRACE(c.codigo);
    bool ok = false;
    // The answer and the success of the query come apart, so a caller need not take a failed query
    // for an account without sub-accounts. 9. is not in the plan and still answers false with ok
    // set.
    EXPECT_EQ(p.TieneSubcuentas(QStringLiteral("DEF"), QString::fromLatin1(c.codigo), &ok), c.tiene);
    EXPECT_TRUE(ok);
  }
  // The plan's own accounts only.
  EXPECT_FALSE(p.TieneSubcuentas(QStringLiteral("ALT"), QStringLiteral("1.")));
}

TEST_P(Plan, LaCompaniaVeSusSubarbolesPorTipoDeEnlace) {
  // A link names the root of a sub-tree: 1.01. and 2. with type 1 bring in 1.01.001., 1.01.002.
  // and 2.01. as well. The link of OTRA to 1. would show DEF that whole branch if the company were
  // not part of the filter.
  enlace("DEF", 1, "1.01.");
  enlace("DEF", 1, "2.");
  enlace("DEF", 2, "1.02.");
  enlace("OTRA", 1, "1.");
  PlanCuentas p(db_);
  struct Caso {
    const char* compania;
    int tipo;
    QStringList cuentas;
  };
  const QStringList todas{"1.", "1.01.", "1.01.001.", "1.01.002.", "1.02.", "2.", "2.01."};
  const Caso casos[] = {
      {"DEF", -1, todas},
      {"DEF", 1, {"1.01.", "1.01.001.", "1.01.002.", "2.", "2.01."}},
      {"DEF", 2, {"1.02."}},
      // No links of that type: every account.
      {"DEF", 3, todas},
      {"NINGUNA", 1, todas},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.compania) + " " + std::to_string(c.tipo));
    QStringList prefijos;
    // Two steps: the links give the prefixes, and the prefixes filter the accounts. An empty list
    // of prefixes filters nothing, so a missing link shows more accounts, not fewer.
    ASSERT_TRUE(p.Enlazadas(QString::fromLatin1(c.compania), QStringLiteral("DEF"), c.tipo, prefijos));
    QList<CuentaPlan> r;
    ASSERT_TRUE(p.Cuentas(QStringLiteral("DEF"), r, prefijos));
    EXPECT_EQ(codigos(r), c.cuentas);
  }
}

TEST_P(Plan, LaBusquedaPorNombreEsLiteral) {
  // Of the plan's names this one alone has % and _, so a search that took them as wildcards would
  // bring the other accounts along.
  cuenta("DEF", QStringLiteral("2.02|100% CUENTAS_POR PAGAR"));
  PlanCuentas p(db_);
  struct Caso {
    const char* texto;
    QStringList cuentas;
  };
  const Caso casos[] = {
      {"CAJ", {"1.01.001."}}, {"an", {"1.01.002.", "1.01."}},
      {"%", {"2.02."}},       {"_", {"2.02."}},
      {"0% C", {"2.02."}},    {"NADA", {}},
      {"' OR '1'='1", {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    QList<CuentaPlan> r;
    ASSERT_TRUE(p.Cuentas(QStringLiteral("DEF"), r, {}, QString::fromLatin1(c.texto)));
    // The store answers in code order and the table above does not keep to it, so the expected
    // codes are sorted first. The lower-case an finds BANCOS and CIRCULANTE: case does not count.
    QStringList esperadas = c.cuentas;
    esperadas.sort();
    EXPECT_EQ(codigos(r), esperadas);
  }
}

TEST_P(Plan, AgregarYRenombrar) {
  PlanCuentas p(db_);
  struct Caso {
    const char* plan;
    const char* codigo;
    const char* nombre;
    R resultado;
  };
  // The cases share one plan and run in order: 1.03 must go in first for its second turn to fail
  // as a duplicate, and 3 stays out because its name is blank, which leaves 3.01 without a parent.
  const Caso casos[] = {
      // Same level as 1.02. and a sub-level of it, with the name cleaned.
      {"DEF", " 1.03 ", "  diferido ", R::Hecho},
      {"DEF", "1.02.001", "Terrenos", R::Hecho},
      // Off the mask, empty, on a missing plan, or the same code twice.
      {"DEF", "1.3", "X", R::Invalido},
      {"DEF", "1.01.001.0001", "X", R::Invalido},
      {"DEF", "3", "   ", R::Invalido},
      {"NOHAY", "3", "X", R::NoExiste},
      {"DEF", "1.03", "OTRA", R::Fallido},
      // Under an account the plan does not have, at any level; the other
      // plan's accounts are not this plan's.
      {"DEF", "1.04.001", "X", R::SinCuentaPadre},
      {"DEF", "3.01", "X", R::SinCuentaPadre},
      {"ALT", "11.01", "X", R::SinCuentaPadre},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    mensajes_.limpiar();
    EXPECT_EQ(p.Agregar(QString::fromLatin1(c.plan), QString::fromLatin1(c.codigo), QString::fromLatin1(c.nombre)),
              c.resultado);
    // A refused or failed write has to close its transaction just as a good one does; a level left
    // open would take in the writes of the next case.
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    EXPECT_EQ(p.UltimoError().isEmpty(), c.resultado != R::Fallido && c.resultado != R::SinCuentaPadre);
    if (c.resultado == R::SinCuentaPadre) {
      // Said with the missing account, and nothing else was shown.
      EXPECT_TRUE(p.UltimoError().contains(QString::fromLatin1(c.codigo).section(u'.', 0, -2)))
          << p.UltimoError().toStdString();
      EXPECT_TRUE(mensajes_.preguntas().empty());
    }
  }
  EXPECT_EQ(valor(QStringLiteral("SELECT idCuentaDetalleMostrar FROM PlanesDeCuentaDetalle WHERE idCuentaDetalle = "
                                 "'1.03.'"))
                .toString(),
            QStringLiteral("1.03"));
  // valor gives a null also when there is no row, so this proves something only after the check
  // above found 1.03. in the table. The parent column stays null: the code itself says where the
  // account hangs.
  EXPECT_TRUE(
      valor(QStringLiteral("SELECT Padre FROM PlanesDeCuentaDetalle WHERE idCuentaDetalle = '1.03.'")).isNull());

  EXPECT_EQ(p.Renombrar(QStringLiteral("DEF"), QStringLiteral("1.02."), QStringLiteral(" activo fijo ")), R::Hecho);
  EXPECT_EQ(p.Renombrar(QStringLiteral("DEF"), QStringLiteral("9."), QStringLiteral("X")), R::NoExiste);
  EXPECT_EQ(p.Renombrar(QStringLiteral("DEF"), QStringLiteral("1.02."), QStringLiteral(" ")), R::Invalido);
  EXPECT_EQ(cuentas(),
            QStringList({"1.=ACTIVO", "1.01.=CIRCULANTE", "1.01.001.=CAJA", "1.01.002.=BANCOS", "1.02.=ACTIVO FIJO",
                         "1.02.001.=TERRENOS", "1.03.=DIFERIDO", "2.=PASIVO", "2.01.=CORTO PLAZO"}));
  // The other plan kept its own.
  EXPECT_EQ(cuentas(QStringLiteral("ALT")), QStringList({"10.=OTRO ACTIVO"}));
}

TEST_P(Plan, SinElDerechoDeEditarNadaSeEscribe) {
  seguridad_.permisos = {26090};
  PlanCuentas p(db_);
  const QStringList antes = cuentas();
  EXPECT_EQ(p.Agregar(QStringLiteral("DEF"), QStringLiteral("3"), QStringLiteral("CAPITAL")), R::SinPermiso);
  EXPECT_EQ(p.Renombrar(QStringLiteral("DEF"), QStringLiteral("1."), QStringLiteral("OTRO")), R::SinPermiso);
  EXPECT_EQ(p.Eliminar(QStringLiteral("DEF"), QStringLiteral("1.02.")), R::SinPermiso);
  // One question per write: an answer kept from the first call would leave the count at 1 and
  // would miss the right granted below.
  EXPECT_EQ(seguridad_.preguntas, 3);
  EXPECT_EQ(cuentas(), antes);
  // The right granted later counts from the next write on.
  seguridad_.permisos.insert(26091);
  EXPECT_EQ(p.Agregar(QStringLiteral("DEF"), QStringLiteral("3"), QStringLiteral("CAPITAL")), R::Hecho);
}

TEST_P(Plan, EliminarSoloLoQueNadaNombra) {
  enlace("DEF", 1, "2.01.");
  const qint64 idCompra = compra();
  // 2.01. is held by a link and 1.01.002. by a purchase row, two separate places the removal has
  // to look in; neither has sub-accounts that would stop it.
  ASSERT_TRUE(CuentaAnfitrion::Actualizar(db_, CuentaAnfitrion::Tabla::Compras, idCompra, QStringLiteral("DEF"),
                                          QStringLiteral("1.01.002.")));
  PlanCuentas p(db_);
  struct Caso {
    const char* codigo;
    R resultado;
  };
  // The order counts: 1.01.001. goes at its first turn and is NoExiste at the second.
  const Caso casos[] = {
      {"1.", R::TieneSubcuentas}, {"1.01.", R::TieneSubcuentas}, {"2.01.", R::EnUso},        {"1.01.002.", R::EnUso},
      {"9.", R::NoExiste},        {"1.01.001.", R::Hecho},       {"1.01.001.", R::NoExiste}, {"1.02.", R::Hecho},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    EXPECT_EQ(p.Eliminar(QStringLiteral("DEF"), QString::fromLatin1(c.codigo)), c.resultado);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
  EXPECT_EQ(cuentas(),
            QStringList({"1.=ACTIVO", "1.01.=CIRCULANTE", "1.01.002.=BANCOS", "2.=PASIVO", "2.01.=CORTO PLAZO"}));
  // Nothing was asked or shown while the removals' transactions were open.
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(Plan, LaCuentaElegidaSeGuardaSoloEnLaFilaDeSuClave) {
  // Two rows, so that a write reaching past its own key would show in the other one.
  const qint64 a = compra();
  const qint64 b = compra();
  struct Caso {
    qint64 clave;
    const char* plan;
    const char* cuenta;
    bool escrita;
  };
  // The refused cases on a must leave its 1.01.001. as it was, and the last case undoes the 2.01.
  // of b; both rows are read after all the cases have run. ALT with 1. is refused although DEF has
  // a 1., since plan and account count as a pair.
  const Caso casos[] = {
      {a, "DEF", "1.01.001.", true},
      {b, "DEF", "2.01.", true},
      // No such purchase, no such account, or half a choice: nothing
      // written, no success.
      {b + 100, "DEF", "2.", false},
      {a, "DEF", "9.99.", false},
      {a, "ALT", "1.", false},
      {a, "DEF", "", false},
      {a, "", "1.", false},
      // No choice clears both columns.
      {b, "", "", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.clave);
    EXPECT_EQ(CuentaAnfitrion::Actualizar(db_, CuentaAnfitrion::Tabla::Compras, c.clave, QString::fromLatin1(c.plan),
                                          QString::fromLatin1(c.cuenta)),
              c.escrita);
  }
  // Writing the same values again is still the one row.
  EXPECT_TRUE(CuentaAnfitrion::Actualizar(db_, CuentaAnfitrion::Tabla::Compras, a, QStringLiteral("DEF"),
                                          QStringLiteral("1.01.001.")));
  // NULL is spelled out because a null and an empty text would otherwise read the same, and
  // clearing a choice must leave nulls.
  auto fila = [&](qint64 id) {
    QSqlQuery q(db());
    q.prepare(QStringLiteral("SELECT ctIdPlan, tcIdCuenta FROM Compras WHERE idCompra = ?"));
    q.addBindValue(id);
    if (!q.exec() || !q.next()) return QStringLiteral("(no está)");
    return (q.value(0).isNull() ? QStringLiteral("NULL") : q.value(0).toString()) + u'|' +
           (q.value(1).isNull() ? QStringLiteral("NULL") : q.value(1).toString());
  };
  EXPECT_EQ(fila(a), QStringLiteral("DEF|1.01.001."));
  EXPECT_EQ(fila(b), QStringLiteral("NULL|NULL"));
  const CuentaAnfitrion::Definicion d = CuentaAnfitrion::De(CuentaAnfitrion::Tabla::Compras);
  EXPECT_EQ(d.tabla + u'.' + d.campoClave + u'.' + d.campoPlan + u'.' + d.campoCuenta,
            QStringLiteral("Compras.idCompra.ctIdPlan.tcIdCuenta"));
}

VELMORA_EN_CADA_MOTOR(Plan);

}  // namespace
