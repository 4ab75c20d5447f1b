// The permission editor's storage on both engines: the tree of a module,
// loading and saving a group's grants and delegations, and membership of a
// group of points.
#include "PruebaPermisos.h"
#include "seguridad/AlmacenPermisos.h"

namespace {

// Expected results build on the tree and the four groups made by the base SetUp. Checks go either
// through the store's own readers or, with concesiones and delegaciones, over whole tables, which
// also shows rows that should not have changed.
class AlmacenDePermisos : public PruebaPermisos {
 protected:
  AlmacenPermisos almacen() { return AlmacenPermisos(db_); }
};

TEST_P(AlmacenDePermisos, ElArbolVaEnProfundidadConLosHermanosPorSuOrden) {
  const auto arbol = almacen().Arbol(QStringLiteral("VELMORA"));
  ASSERT_TRUE(arbol.has_value());
  QStringList vistos;
  // Each node becomes "key:level:name", so one comparison covers order, depth and text. Node 4 is
  // expected before node 3 because it hangs from 2, which hangs from 1; sorting by number would
  // put 3 first.
  for (const NodoPermiso& n : *arbol) vistos << QStringLiteral("%1:%2:%3").arg(n.clave(), QString::number(n.nivel), n.nombre);
  EXPECT_EQ(vistos, QStringList({"_1:0:Ventas", "_2:1:Facturar", "_4:2:Anular", "_3:0:Compras"}));
  // value_or turns a failed read into an empty list, so the comparison fails cleanly instead of
  // reading an empty optional.
  EXPECT_EQ(almacen().Modulos().value_or(QStringList()), QStringList({"VELMORA", "VENTAS"}));
  EXPECT_EQ(arbol->at(0).texto(true), QStringLiteral("Ventas (1)"));
}

TEST_P(AlmacenDePermisos, GuardarYVolverACargarLasConcesionesYLosDelegados) {
  // Grant 3 and delegate C are missing from the lists saved next, so they must disappear: a save
  // replaces the old set and does not add to it.
  conceder(QStringLiteral("CAJA"), 3);
  delegar(QStringLiteral("CAJA"), QStringLiteral("C"));
  ASSERT_TRUE(almacen().Guardar(QStringLiteral("CAJA"), QStringLiteral("VELMORA"), QStringLiteral("DEF"), {1, 4},
                                {QStringLiteral("B"), QStringLiteral("JEFES")}));
  EXPECT_EQ(almacen().Concesiones(QStringLiteral("CAJA"), QStringLiteral("VELMORA"), QStringLiteral("DEF")),
            (QSet<qint32>{1, 4}));
  EXPECT_EQ(almacen().Delegados(QStringLiteral("CAJA"), QStringLiteral("DEF")),
            QStringList({QStringLiteral("B"), QStringLiteral("JEFES")}));
}

TEST_P(AlmacenDePermisos, GuardarSoloReescribeElModuloYElGrupoDePuntosCargados) {
  // Only this grant and the delegation to C belong to the set being saved. Each of the other rows
  // differs from it in one part: the module, the group of points or the group.
  conceder(QStringLiteral("CAJA"), 1);
  conceder(QStringLiteral("CAJA"), 1, QStringLiteral("VENTAS"));
  conceder(QStringLiteral("CAJA"), 2, QStringLiteral("VELMORA"), QStringLiteral("SUC2"));
  conceder(QStringLiteral("B"), 1);
  delegar(QStringLiteral("CAJA"), QStringLiteral("B"), QStringLiteral("SUC2"));
  delegar(QStringLiteral("CAJA"), QStringLiteral("C"));
  // U1 belongs to the group being saved and U2 to another, both with the same stored texts, so any
  // difference afterwards comes from the save.
  sql(QStringLiteral("INSERT INTO Usuarios (idUsuario, idGrupo, UsageData, OpcionesMenu) VALUES ('U1', 'CAJA', 'x', "
                     "'y'), ('U2', 'B', 'x', 'y')"));

  // The empty delegate list is an instruction too: it removes the delegation to C in DEF, while
  // the one in SUC2 stays.
  ASSERT_TRUE(almacen().Guardar(QStringLiteral("CAJA"), QStringLiteral("VELMORA"), QStringLiteral("DEF"), {3}, {}));

  EXPECT_EQ(concesiones(), (Filas{"DEF/CAJA/VELMORA/3", "DEF/CAJA/VENTAS/1", "SUC2/CAJA/VELMORA/2", "DEF/B/VELMORA/1"}));
  EXPECT_EQ(delegaciones(), (Filas{"SUC2/CAJA>B"}));
  // Saving a group clears these two texts for its users and raises PermisosCambiados. U2, in group
  // B, keeps its text.
  EXPECT_TRUE(valor(QStringLiteral("SELECT UsageData FROM Usuarios WHERE idUsuario = 'U1'")).isNull());
  EXPECT_TRUE(valor(QStringLiteral("SELECT OpcionesMenu FROM Usuarios WHERE idUsuario = 'U1'")).isNull());
  EXPECT_EQ(valor(QStringLiteral("SELECT PermisosCambiados FROM Usuarios WHERE idUsuario = 'U1'")).toInt(), 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT UsageData FROM Usuarios WHERE idUsuario = 'U2'")).toString(), "x");
}

TEST_P(AlmacenDePermisos, UnFalloAMitadDeshaceTodoElGuardado) {
  conceder(QStringLiteral("CAJA"), 1);
  delegar(QStringLiteral("CAJA"), QStringLiteral("B"));
  // Both tables are copied whole before the save, so a grant lost and a grant added would both
  // show in the comparison.
  const Filas antesC = concesiones();
  const Filas antesD = delegaciones();
  // A delegated group that does not exist is refused by its key.
  EXPECT_FALSE(almacen().Guardar(QStringLiteral("CAJA"), QStringLiteral("VELMORA"), QStringLiteral("DEF"), {2, 3},
                                 {QStringLiteral("C"), QStringLiteral("NOEXISTE")}));
  EXPECT_EQ(concesiones(), antesC);
  EXPECT_EQ(delegaciones(), antesD);
  // The refused save must leave no transaction open on the shared connection.
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

TEST_P(AlmacenDePermisos, NadaSeGuardaParaLosAdministradores) {
  // The lower-case code is refused as well, although the module, the permission and the delegate B
  // are all valid.
  EXPECT_FALSE(almacen().Guardar(QStringLiteral("admin"), QStringLiteral("VELMORA"), QStringLiteral("DEF"), {1},
                                 {QStringLiteral("B")}));
  EXPECT_TRUE(concesiones().empty());
  EXPECT_TRUE(delegaciones().empty());
}

// In DEF, group B delegates to C and JEFES. JEFES is left out because "jefes" is already in the
// list, whatever its case, and CAJA because its delegation belongs to SUC2. What remains is B
// itself and C. The second check adds a group already listed and still expects its delegate C.
TEST_P(AlmacenDePermisos, AgregarUnDelegadoTraeSusPropiosDelegadosUnaVez) {
  delegar(QStringLiteral("B"), QStringLiteral("C"));
  delegar(QStringLiteral("B"), QStringLiteral("JEFES"));
  delegar(QStringLiteral("B"), QStringLiteral("CAJA"), QStringLiteral("SUC2"));
  EXPECT_EQ(almacen().DelegadosAlAgregar(QStringLiteral("B"), QStringLiteral("DEF"), {QStringLiteral("jefes")}),
            QStringList({QStringLiteral("B"), QStringLiteral("C")}));
  EXPECT_TRUE(almacen().DelegadosAlAgregar(QStringLiteral("b"), QStringLiteral("DEF"), {QStringLiteral("B")}).contains(
      QStringLiteral("C")));
}

TEST_P(AlmacenDePermisos, LaPertenenciaSeEscribeAlMomento) {
  AlmacenPermisos a = almacen();
  EXPECT_FALSE(a.Pertenece(QStringLiteral("CAJA"), QStringLiteral("SUC2")));
  ASSERT_TRUE(a.EstablecerPertenencia(QStringLiteral("CAJA"), QStringLiteral("SUC2"), true));
  // The repeated call must succeed without doing harm, and a single removal afterwards is enough
  // to end the membership.
  ASSERT_TRUE(a.EstablecerPertenencia(QStringLiteral("CAJA"), QStringLiteral("SUC2"), true));
  EXPECT_TRUE(a.Pertenece(QStringLiteral("CAJA"), QStringLiteral("SUC2")));
  ASSERT_TRUE(a.EstablecerPertenencia(QStringLiteral("CAJA"), QStringLiteral("SUC2"), false));
  EXPECT_FALSE(a.Pertenece(QStringLiteral("CAJA"), QStringLiteral("SUC2")));
}

TEST_P(AlmacenDePermisos, SinListaDeGruposDePuntosSeEditaElPropio) {
  EXPECT_EQ(almacen().GruposDePuntos(), QStringList({QStringLiteral("DEF")}));
  // Sorted by code and not by creation, since SetUp makes CAJA and JEFES before B and C.
  EXPECT_EQ(almacen().GruposEditables().value_or(QStringList()),
            QStringList({QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("CAJA"), QStringLiteral("JEFES")}));
}

// Codes holding "%" and a digit, the marks QString::arg fills: each must reach
// the database as typed, whatever the statement puts after it, and a group of
// points written as SQL must stay a value.
struct CodigosConPorcentaje {
  const char* grupo;
  const char* puntos;
  const char* modulo;
};

// Filling a statement one mark at a time would also fill marks inside values already placed: "G%4"
// would become "G1" when permission 1 went into %4. The points written as SQL would, if read as a
// condition, match every row, and the save could then touch the grant given to CAJA.
TEST_P(AlmacenDePermisos, LosCodigosConPorcentajeSeGuardanTalCual) {
  const CodigosConPorcentaje casos[] = {
      {"G%4", ") OR 1=1 --", "VELMORA"},
      {"A%3", "DEF", "VELMORA"},
      {"B%1", "P%2", "M%3"},
  };
  // This grant belongs to no case in the table, so it must still be there at the end.
  conceder(QStringLiteral("CAJA"), 3);
  Filas esperadas = concesiones();
  Filas delegadas;
  for (const CodigosConPorcentaje& c : casos) {
    SCOPED_TRACE(c.grupo);
    const QString g = QString::fromUtf8(c.grupo), p = QString::fromUtf8(c.puntos), m = QString::fromUtf8(c.modulo);
    grupo(g);
    ASSERT_TRUE(almacen().Guardar(g, m, p, {1, 4}, {QStringLiteral("C")}));
    EXPECT_EQ(almacen().Concesiones(g, m, p), (QSet<qint32>{1, 4}));
    EXPECT_EQ(almacen().Delegados(g, p), QStringList({QStringLiteral("C")}));
    // The overload that takes all texts at once fills the marks in a single pass, so a "%4" inside
    // a code stays as it is in the expected rows.
    for (int n : {1, 4}) esperadas.insert(QStringLiteral("%1/%2/%3/%4").arg(p, g, m, QString::number(n)).toStdString());
    delegadas.insert(QStringLiteral("%1/%2>C").arg(p, g).toStdString());
  }
  // Compared after the last case, so each save must also have left the rows of the earlier ones
  // alone.
  EXPECT_EQ(concesiones(), esperadas);
  EXPECT_EQ(delegaciones(), delegadas);
}

TEST_P(AlmacenDePermisos, LaDescripcionDeUnPermisoEsLaDeSuModuloAunqueLleveUnPorcentaje) {
  // If the permission number were put into the "%2" of this code, it would read "M1", which is a
  // real module with its own permission 1. The mistake would then give "Sobre Ajeno" and not just
  // an empty text.
  nodo(QStringLiteral("M%2"), 1, 0, QStringLiteral("Propio"), QStringLiteral("A"));
  nodo(QStringLiteral("M1"), 1, 0, QStringLiteral("Ajeno"), QStringLiteral("A"));
  EXPECT_EQ(almacen().DescripcionPermiso(QStringLiteral("M%2"), 1), QStringLiteral("Sobre Propio"));
}

// Supplies the engines as parameters, without which none of these tests would run.
VELMORA_EN_CADA_MOTOR(AlmacenDePermisos);

}  // namespace
