// The warehouses a user is bound to on both engines: adding replaces,
// removing touches one inventory's row, the last right is known before it
// goes, and the search takes the user's text literally.
#include <gtest/gtest.h>

#include <algorithm>

#include "PruebaDepositos.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "depositos/AlmacenDerechosDepositos.h"

namespace {

class DerechosDepositosPrueba : public PruebaDepositos {
 protected:
  AlmacenDerechosDepositos derechos() { return AlmacenDerechosDepositos(db_); }
  // Turns the rights into texts such as "NORTE=DEPOSITO NORTE", so one comparison covers codes,
  // descriptions and order. A failed read marks the test as failed and goes on with what was read.
  QStringList lista(const QString& usuario, const QString& inv) {
    QList<DerechoDeposito> l;
    EXPECT_TRUE(derechos().Lista(usuario, inv, l));
    QStringList r;
    for (const DerechoDeposito& d : l) r << d.idDeposito + QLatin1Char('=') + d.Descripcion;
    return r;
  }
};

TEST_P(DerechosDepositosPrueba, AgregarDejaUnaFilaConLosValoresPredeterminados) {
  ASSERT_TRUE(derechos().Agregar(QStringLiteral("ANA"), QStringLiteral("DEF"), QStringLiteral(" norte")));
  // Moves two flags away from their defaults so that the second grant has something to undo. Were
  // the row only kept, the sum below would be 1010000.
  sql(QStringLiteral("UPDATE UsuariosDepositos SET DisponibleEntrada = 1, DisponiblePuntoDeVenta = 0"));
  ASSERT_TRUE(derechos().Agregar(QStringLiteral("ANA"), QStringLiteral("DEF"), QStringLiteral("NORTE")));
  EXPECT_EQ(db_.NivelTransaccion(), 0);
  // " norte" and "NORTE" are the same code to Agregar, so the second grant replaces the first and
  // does not add a row.
  EXPECT_EQ(cuantos(QStringLiteral("UsuariosDepositos")), 1);
  // Packs the seven flags into one number, a decimal digit each, from office sales on the left to
  // transfers in on the right. 1100000 means that the two sales flags are on and the other five
  // are off.
  EXPECT_EQ(valor(QStringLiteral("SELECT DisponibleVentasPorOficina * 1000000 + DisponiblePuntoDeVenta * 100000 + "
                                 "DisponibleEntrada * 10000 + DisponibleSalida * 1000 + DisponibleAjuste * 100 + "
                                 "DisponibleTrasladoDesde * 10 + DisponibleTrasladoHasta FROM UsuariosDepositos"))
                .toInt(),
            1100000);
}

TEST_P(DerechosDepositosPrueba, SoloUnDepositoNormalDelInventarioSePuedeAsignar) {
  struct Caso {
    const char* inv;
    const char* codigo;
    bool normal;
  };
  // ENLACE exists but is a link, and DEF exists but not in INV2, so both the type and the
  // inventory count. The last code would turn the condition true for other rows if it were pasted
  // into the SQL without escaping.
  for (const Caso& c : {Caso{"DEF", "NORTE", true}, Caso{"DEF", "norte ", true}, Caso{"DEF", "ENLACE", false},
                        Caso{"INV2", "DEF", false}, Caso{"DEF", "", false}, Caso{"DEF", "X' OR '1'='1", false}}) {
    SCOPED_TRACE(std::string(c.inv) + "/" + c.codigo);
    EXPECT_EQ(derechos().EsDepositoNormal(QString::fromLatin1(c.inv), QString::fromLatin1(c.codigo)), c.normal);
  }
}

// VIEJO has a right but no row in Depositos. It must still be listed, with an empty description,
// or nobody could see the leftover right and remove it.
TEST_P(DerechosDepositosPrueba, LaListaEsDelInventarioYConservaLosDepositosBorrados) {
  derecho(QStringLiteral("ANA"), QStringLiteral("DEF"), QStringLiteral("NORTE"));
  derecho(QStringLiteral("ANA"), QStringLiteral("DEF"), QStringLiteral("VIEJO"));
  derecho(QStringLiteral("ANA"), QStringLiteral("INV2"), QStringLiteral("NORTE"));
  derecho(QStringLiteral("LUIS"), QStringLiteral("DEF"), QStringLiteral("DEF"));
  EXPECT_EQ(lista(QStringLiteral("ANA"), QStringLiteral("DEF")), QStringList({"NORTE=DEPOSITO NORTE", "VIEJO="}));
  // Quitar must work on the right alone, since there is no warehouse VIEJO to look up.
  ASSERT_TRUE(derechos().Quitar(QStringLiteral("ANA"), QStringLiteral("DEF"), QStringLiteral("VIEJO")));
  ASSERT_TRUE(derechos().Quitar(QStringLiteral("ANA"), QStringLiteral("DEF"), QStringLiteral("NORTE")));
  EXPECT_TRUE(lista(QStringLiteral("ANA"), QStringLiteral("DEF")).isEmpty());
  // ANA also has a right on NORTE in INV2. Removing the one in DEF by the same code must leave it
  // alone.
  EXPECT_EQ(lista(QStringLiteral("ANA"), QStringLiteral("INV2")), QStringList({"NORTE=DEPOSITO NORTE"}));
  EXPECT_EQ(lista(QStringLiteral("LUIS"), QStringLiteral("DEF")), QStringList({"DEF=DEPOSITO DEF"}));
}

// The answer is true only if the user holds the right named and has no other in any inventory.
TEST_P(DerechosDepositosPrueba, ElUltimoDerechoSeReconoceEnCualquierInventario) {
  struct Caso {
    const char* nombre;
    QStringList filas;  // inv/warehouse of ANA
    const char* inv;
    const char* quitar;
    bool ultimo;
  };
  // The fifth case is the subtle one: ANA has exactly one right, DEF/DEF, but the one asked about
  // is DEF/NORTE. A plain count of her rights would call it the last, although removing it would
  // change nothing.
  const QList<Caso> casos = {
      {"only right", {"DEF/NORTE"}, "DEF", "NORTE", true},
      {"only right, code in lower case", {"DEF/NORTE"}, "DEF", "norte", true},
      {"two in the inventory", {"DEF/NORTE", "DEF/DEF"}, "DEF", "NORTE", false},
      {"one here, one in another inventory", {"DEF/NORTE", "INV2/NORTE"}, "DEF", "NORTE", false},
      {"a right she does not have", {"DEF/DEF"}, "DEF", "NORTE", false},
      {"no right at all", {}, "DEF", "NORTE", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql(QStringLiteral("DELETE FROM UsuariosDepositos"));
    for (const QString& f : c.filas)
      derecho(QStringLiteral("ANA"), f.section(QLatin1Char('/'), 0, 0), f.section(QLatin1Char('/'), 1, 1));
    // Another user's rights never count.
    derecho(QStringLiteral("LUIS"), QStringLiteral("DEF"), QStringLiteral("ENLACE"));
    EXPECT_EQ(derechos().EsUltimoDerecho(QStringLiteral("ANA"), QString::fromLatin1(c.inv),
                                         QString::fromLatin1(c.quitar)),
              c.ultimo);
  }
}

// A user without rights may use every warehouse; the first right, in any
// inventory, binds the user to the granted ones of each inventory.
TEST_P(DerechosDepositosPrueba, ElPrimerDerechoLimitaLosDepositosDelUsuario) {
  // The steps build on each other, because rights granted in one stay for the next. With only
  // INV2/NORTE granted, ANA loses both warehouses of DEF, where she has no right at all; the grant
  // of DEF/NORTE then opens that one, while DEF/DEF stays closed.
  const struct {
    const char* paso;
    const char* agregar;  // inventory/warehouse granted to ANA first, or none
    bool asignado;
    bool defDef, defNorte, inv2Norte;  // may use DEF/DEF, DEF/NORTE, INV2/NORTE
  } casos[] = {
      {"sin derechos, todos", nullptr, false, true, true, true},
      {"un derecho en otro inventario", "INV2/NORTE", true, false, false, true},
      {"y otro en este", "DEF/NORTE", true, false, true, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.paso);
    if (c.agregar) {
      const QStringList d = QString::fromLatin1(c.agregar).split(QLatin1Char('/'));
      ASSERT_TRUE(derechos().Agregar(QStringLiteral("ANA"), d[0], d[1]));
    }
    // The flag tells a true "no rights" from a read that failed. That matters because a user
    // without rights may use everything, so the first step must see it turn true along with an
    // answer of false.
    bool leido = false;
    EXPECT_EQ(derechos().TieneDepositosAsignados(QStringLiteral("ANA"), &leido), c.asignado);
    EXPECT_TRUE(leido);
    EXPECT_EQ(derechos().PuedeUsarDeposito(QStringLiteral("ANA"), QStringLiteral("DEF"), QStringLiteral("DEF")),
              c.defDef);
    EXPECT_EQ(derechos().PuedeUsarDeposito(QStringLiteral("ANA"), QStringLiteral("DEF"), QStringLiteral("norte")),
              c.defNorte);
    EXPECT_EQ(derechos().PuedeUsarDeposito(QStringLiteral("ANA"), QStringLiteral("INV2"), QStringLiteral("NORTE")),
              c.inv2Norte);
    // Another user's rights never bind LUIS.
    EXPECT_FALSE(derechos().TieneDepositosAsignados(QStringLiteral("LUIS")));
    EXPECT_TRUE(derechos().PuedeUsarDeposito(QStringLiteral("LUIS"), QStringLiteral("DEF"), QStringLiteral("DEF")));
  }
  // Removing the last right sets the user free again.
  ASSERT_TRUE(derechos().Quitar(QStringLiteral("ANA"), QStringLiteral("DEF"), QStringLiteral("NORTE")));
  // After the first removal the right in INV2 still binds ANA. Only this second one leaves her
  // without rights, and DEF/DEF is open to her again.
  ASSERT_TRUE(derechos().Quitar(QStringLiteral("ANA"), QStringLiteral("INV2"), QStringLiteral("NORTE")));
  EXPECT_TRUE(derechos().PuedeUsarDeposito(QStringLiteral("ANA"), QStringLiteral("DEF"), QStringLiteral("DEF")));
}

TEST_P(DerechosDepositosPrueba, LaBusquedaTomaElTextoAlPieDeLaLetra) {
  // The two codes differ only in the middle character. In a LIKE pattern the underscore stands for
  // any one character, so an unescaped search for P_1 would find PX1 as well.
  deposito(QStringLiteral("DEF"), QStringLiteral("P_1"), 0, false);
  deposito(QStringLiteral("DEF"), QStringLiteral("PX1"), 0, false);
  sql(QStringLiteral("UPDATE Depositos SET Descripcion = 'AL 100% LLENO' WHERE idDeposito = 'PX1'"));
  // The text holds a quote and a backslash, and engines differ on whether a backslash escapes
  // inside a literal, so the quoting is left to the engine's own syntax object.
  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("UPDATE Depositos SET Descripcion = ") +
                              db_.Sintaxis().Strg(QStringLiteral("O'BRIEN \\ SUR")) +
                              QStringLiteral(" WHERE idDeposito = 'ENLACE'")));
  struct Caso {
    const char* texto;
    QStringList codigos;
  };
  // "%" must find only the description with a percent sign and not every row, and the single
  // backslash only the one that contains it. Empty text sets no limit: it gives all six warehouses
  // of DEF, the system one BLOQUEO included, and NORTE once, without the one of INV2.
  const QList<Caso> casos = {
      {"P_1", {"P_1"}},
      {"100%", {"PX1"}},
      {"%", {"PX1"}},
      {"O'BRIEN", {"ENLACE"}},
      {"\\", {"ENLACE"}},
      {"norte", {"NORTE"}},
      {"", {"BLOQUEO", "DEF", "ENLACE", "NORTE", "PX1", "P_1"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    clsRecordset rs;
    ASSERT_TRUE(db_.AbrirRs(rs, derechos().ConsultaBusqueda(QStringLiteral("DEF"), QString::fromUtf8(c.texto))));
    QStringList r;
    for (; !rs.Eof(); rs.MoveNext()) r << rs.Texto(QStringLiteral("idDeposito"));
    // Engines may order by different collations, so the codes are sorted here by character value.
    // That puts PX1 before P_1, since X comes before the underscore.
    std::sort(r.begin(), r.end());
    EXPECT_EQ(r, c.codigos);
  }
}

VELMORA_EN_CADA_MOTOR(DerechosDepositosPrueba);

}  // namespace
