// The editor's tools on both engines: their deletes reach the loaded module
// only, and the listings give what each option asks for.
#include "PruebaPermisos.h"
#include "clsRecordset.h"
#include "seguridad/HerramientasPermisos.h"

namespace {

using Listado = HerramientasPermisos::Listado;

// Grants overlap on purpose between groups, modules and client groups, so that a delete or listing
// that forgets one of its conditions takes too many rows and shows up in the counts.
class HerramientasDePermisos : public PruebaPermisos {
 protected:
  void SetUp() override {
    PruebaPermisos::SetUp();
    // Returning from the base set-up doesn't end this one, so a skipped engine has to be caught
    // before the first grant is written.
    if (IsSkipped() || HasFatalFailure()) return;
    // CAJA holds 1, 2 and 3 in VELMORA and 1, 2 in VENTAS; B (delegated)
    // holds 1 and 2 in both modules; C holds 3 in SUC2 only.
    for (int p : {1, 2, 3}) conceder(QStringLiteral("CAJA"), p);
    for (int p : {1, 2}) {
      conceder(QStringLiteral("CAJA"), p, QStringLiteral("VENTAS"));
      conceder(QStringLiteral("B"), p);
      conceder(QStringLiteral("B"), p, QStringLiteral("VENTAS"));
    }
    conceder(QStringLiteral("C"), 3, QStringLiteral("VELMORA"), QStringLiteral("SUC2"));
    delegar(QStringLiteral("CAJA"), QStringLiteral("B"));
  }
  HerramientasPermisos h() { return HerramientasPermisos(db_); }
  // Runs a listing's SQL as the window would and gives each row as its chosen fields joined by
  // "/", in the order of the query. An empty field leaves nothing between two slashes, as in
  // "VELMORA//Ventas".
  QStringList filas(const QString& sql, const QStringList& campos) {
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRs(rs, sql)) << sql.toStdString();
    QStringList r;
    // If the query failed, the recordset isn't open and the loop is passed over: the test fails at
    // the expectation above instead of reading from a closed recordset.
    for (; rs.EstaAbierto() && !rs.Eof(); rs.MoveNext()) {
      QStringList f;
      for (const QString& c : campos) f << rs.Texto(c);
      r << f.join(u'/');
    }
    return r;
  }
};

TEST_P(HerramientasDePermisos, OptimizarQuitaLoQueDaUnDelegadoSoloEnElModuloCargado) {
  // CAJA holds 1, 2 and 3 in VELMORA and its delegate B gives 1 and 2, so two grants are redundant
  // and 3 has to stay. The same overlap exists in VENTAS, where it must survive.
  EXPECT_EQ(h().Optimizar(QStringLiteral("CAJA"), QStringLiteral("DEF"), QStringLiteral("VELMORA")), 2);
  const Filas c = concesiones();
  EXPECT_FALSE(c.count("DEF/CAJA/VELMORA/1"));
  EXPECT_FALSE(c.count("DEF/CAJA/VELMORA/2"));
  EXPECT_TRUE(c.count("DEF/CAJA/VELMORA/3"));
  EXPECT_TRUE(c.count("DEF/CAJA/VENTAS/1"));
  EXPECT_TRUE(c.count("DEF/CAJA/VENTAS/2"));
  EXPECT_TRUE(c.count("DEF/B/VELMORA/1"));
}

// B holds the same grants as CAJA, but the delegation runs from CAJA to B. Looked at from B there
// is no delegate, so nothing is redundant.
TEST_P(HerramientasDePermisos, OptimizarSinDelegadosGuardadosNoBorraNada) {
  const Filas antes = concesiones();
  EXPECT_EQ(h().Optimizar(QStringLiteral("B"), QStringLiteral("DEF"), QStringLiteral("VELMORA")), 0);
  EXPECT_EQ(concesiones(), antes);
}

TEST_P(HerramientasDePermisos, QuitarEnTodosLosGruposNoTocaOtrosModulos) {
  // Permission 1 of VENTAS is held by CAJA and B, hence 2. The number alone doesn't identify a
  // permission, as VELMORA has its own 1.
  EXPECT_EQ(h().QuitarEnTodosLosGrupos(1, QStringLiteral("VENTAS")), 2);
  const Filas c = concesiones();
  EXPECT_FALSE(c.count("DEF/CAJA/VENTAS/1"));
  EXPECT_FALSE(c.count("DEF/B/VENTAS/1"));
  EXPECT_TRUE(c.count("DEF/CAJA/VELMORA/1"));
  EXPECT_TRUE(c.count("DEF/B/VELMORA/1"));
  // No group holds 4: that is a count of zero, not an error.
  EXPECT_EQ(h().QuitarEnTodosLosGrupos(4, QStringLiteral("VELMORA")), 0);
}

TEST_P(HerramientasDePermisos, ElListadoDiceDeQueGrupoVieneCadaPermiso) {
  // The middle field tells own grants from delegated ones: empty for the group's own, the
  // delegate's code otherwise. The description shows that the names are looked up by module as
  // well, since 1 is "Ventas" in VELMORA and "Caja" in VENTAS.
  const QStringList campos{QStringLiteral("Modulo"), QStringLiteral("Desde Grupo"), QStringLiteral("Descripcion")};
  struct Caso {
    Listado opcion;
    QString grupo;
    QStringList esperado;
  };
  const Caso casos[] = {
      {Listado::SoloPropios, QStringLiteral("B"),
       {"VELMORA//Ventas", "VELMORA//Facturar", "VENTAS//Caja", "VENTAS//Cierre"}},
      {Listado::SoloDelegados, QStringLiteral("B"), {}},
      {Listado::SoloDelegados, QStringLiteral("CAJA"),
       {"VELMORA/B/Ventas", "VELMORA/B/Facturar", "VENTAS/B/Caja", "VENTAS/B/Cierre"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.opcion));
    // Compared as ordered lists, so the order by module and then by permission is checked too.
    EXPECT_EQ(filas(h().SQLListado(c.grupo, QStringLiteral("DEF"), c.opcion), campos), c.esperado);
  }
  const QStringList todos = filas(h().SQLListado(QStringLiteral("CAJA"), QStringLiteral("DEF"), Listado::Todos), campos);
  // CAJA has five grants of its own, three in VELMORA and two in VENTAS, plus four through B.
  // Permissions held both ways are listed twice, once for each source.
  EXPECT_EQ(todos.size(), 9);
  EXPECT_TRUE(todos.contains(QStringLiteral("VELMORA//Compras")));
  EXPECT_TRUE(todos.contains(QStringLiteral("VENTAS/B/Cierre")));
}

TEST_P(HerramientasDePermisos, LosGruposConUnPermisoSonLosDeEseModulo) {
  // Gives JEFES the number 2 in VENTAS only, so that this module's answer differs from VELMORA's.
  conceder(QStringLiteral("JEFES"), 2, QStringLiteral("VENTAS"));
  auto grupos = [&](qint32 numero, const QString& modulo) {
    QStringList g = filas(h().SQLGruposConPermiso(numero, modulo), {QStringLiteral("Codigo")});
    // Sorted here, so this test asks nothing about the order of the query.
    g.sort();
    return g;
  };
  // C holds 3 only in SUC2 and is listed all the same: this listing isn't limited to one client
  // group.
  EXPECT_EQ(grupos(3, QStringLiteral("VELMORA")), QStringList({QStringLiteral("C"), QStringLiteral("CAJA")}));
  EXPECT_EQ(grupos(2, QStringLiteral("VENTAS")),
            QStringList({QStringLiteral("B"), QStringLiteral("CAJA"), QStringLiteral("JEFES")}));
  const QStringList origen = filas(h().SQLGruposOrigenCopia(), {QStringLiteral("Codigo")});
  // Administrators aren't offered as a source to copy from.
  EXPECT_FALSE(origen.contains(QStringLiteral("ADMIN")));
  EXPECT_TRUE(origen.contains(QStringLiteral("CAJA")));
}

VELMORA_EN_CADA_MOTOR(HerramientasDePermisos);

}  // namespace
