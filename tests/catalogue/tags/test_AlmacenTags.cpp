// Tags of records: names from the opener accepted only as plain names,
// every value a typed literal, the tag line, and a tag in use kept.
#include <gtest/gtest.h>

#include "PruebaCatalogo.h"
#include "tags/AlmacenTags.h"

namespace {

// Starts each test with two items and four tags in the master list, none of them assigned, so each
// test builds the links it needs.
class AlmacenTagsPrueba : public PruebaCatalogo {
 protected:
  void SetUp() override {
    PruebaCatalogo::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function. Without this
    // check the inserts below would run on a database that may not be ready.
    if (IsSkipped() || HasFatalFailure()) return;
    item(QStringLiteral("A1"));
    item(QStringLiteral("B2"));
    for (const char* t : {"Azul", "Grande", "Oferta", "Verano"})
      sql(QStringLiteral("INSERT INTO Tags (Tag) VALUES ('%1')").arg(QString::fromLatin1(t)));
  }
  // A link names the tag table, its key column and the record's key. This one uses a text key and
  // no additional fields, the plain case for items.
  EnlaceTags enlace(const QString& clave) {
    EnlaceTags e;
    e.Tabla = QStringLiteral("Items_Tags");
    e.CampoClave = QStringLiteral("idItem");
    e.Clave = clave;
    return e;
  }
  // A new store on every call, so nothing a test reads back can come from memory of an earlier
  // call; it has to be in the database.
  AlmacenTags almacen() { return AlmacenTags(db_); }
};

TEST(ReglasTags, NombresYValoresDelQueAbre) {
  // An empty key does not make a text link invalid; table and column names are what is judged
  // here.
  EXPECT_TRUE(AlmacenTags::EnlaceValido(EnlaceTags{QStringLiteral("Items_Tags"), QStringLiteral("idItem"), {}, false, {}}));
  // Refused in turn: a table without the _Tags ending, text after the name, a condition in the
  // name, nothing before _Tags, and a name starting with a digit. Names cannot be passed as values
  // in SQL, so their form has to be checked before they enter a statement.
  const char* tablas[] = {"Items", "Items_Tags; DROP TABLE Items", "x_Tags WHERE 1=1", "_Tags", "1_Tags"};
  for (const char* t : tablas)
    EXPECT_FALSE(AlmacenTags::EnlaceValido(EnlaceTags{QString::fromLatin1(t), QStringLiteral("idItem"), {}, false, {}}))
        << t;
  // The key column has to be a plain name too; this one would turn a condition into one that holds
  // for every row with a key.
  EXPECT_FALSE(AlmacenTags::EnlaceValido(EnlaceTags{QStringLiteral("Items_Tags"), QStringLiteral("idItem=idItem"), {}, false, {}}));
  // With the numeric flag set the key goes without quotes, so it must be a number and nothing
  // else.
  EXPECT_FALSE(AlmacenTags::EnlaceValido(EnlaceTags{QStringLiteral("Pos03Botones_Tags"), QStringLiteral("idCategoria"),
                                                    QStringLiteral("1 OR 1=1"), true, {}}));

  EnlaceTags e;
  // The comma inside the quotes belongs to the value, so this text holds two values for two names
  // and not three.
  ASSERT_TRUE(AlmacenTags::InterpretarCamposAdicionales(QStringLiteral("idAmbiente, Orden"), QStringLiteral("'D,EF', 3"), e));
  // Asserted, not just expected, because at() below needs both entries.
  ASSERT_EQ(e.CamposAdicionales.size(), 2);
  EXPECT_EQ(e.CamposAdicionales.at(0).second.toString(), QStringLiteral("D,EF"));
  EXPECT_EQ(e.CamposAdicionales.at(1).second.toLongLong(), 3);
  // Besides text that tries to end the literal or add a subquery, two plain mismatches are
  // refused: two names with one value, and a quote that is never closed.
  const std::pair<const char*, const char*> malos[] = {
      {"idAmbiente", "'DEF') ; DELETE FROM Tags; --"}, {"idAmbiente", "(SELECT 1)"},
      {"idAmbiente) VALUES (1); --", "'DEF'"},        {"a, b", "'x'"},
      {"idAmbiente", "'sin cerrar"}};
  for (const auto& [n, v] : malos) {
    EnlaceTags m;
    EXPECT_FALSE(AlmacenTags::InterpretarCamposAdicionales(QString::fromLatin1(n), QString::fromLatin1(v), m)) << v;
    // A refusal leaves no partial list, so a caller cannot go on with some of the fields.
    EXPECT_TRUE(m.CamposAdicionales.isEmpty());
  }
}

TEST(ReglasTags, TextoDeUnTagNuevo) {
  const QString sucio = QStringLiteral("  rojo; claro' ");
  // The semicolon and the apostrophe are dropped and the outer blanks trimmed, while the blank
  // between the words stays.
  EXPECT_EQ(AlmacenTags::LimpiarNuevoTag(sucio), QStringLiteral("rojo claro"));
  // Cleaning does not touch the case; capitals are a second step, applied to the cleaned text.
  EXPECT_EQ(AlmacenTags::NombrePropio(AlmacenTags::LimpiarNuevoTag(sucio)), QStringLiteral("Rojo Claro"));
  // Text made only of dropped characters and blanks ends up empty, which a caller can test for
  // before creating a tag.
  EXPECT_TRUE(AlmacenTags::LimpiarNuevoTag(QStringLiteral("  \" ; ")).isEmpty());
}

TEST_P(AlmacenTagsPrueba, AsignarQuitarYLasListas) {
  const EnlaceTags e = enlace(QStringLiteral("A1"));
  // Assigned in reverse alphabetical order, so that the sorted list below shows the order comes
  // from the reading.
  ASSERT_TRUE(almacen().Asignar(e, QStringLiteral("Oferta")));
  ASSERT_TRUE(almacen().Asignar(e, QStringLiteral("Azul")));
  ASSERT_TRUE(almacen().Asignar(enlace(QStringLiteral("B2")), QStringLiteral("Grande")));
  QStringList l;
  ASSERT_TRUE(almacen().LeerAsignados(e, l));
  EXPECT_EQ(l, (QStringList{QStringLiteral("Azul"), QStringLiteral("Oferta")}));
  ASSERT_TRUE(almacen().LeerDisponibles(e, l));
  // "Grande" is still offered although B2 has it: only the tags of this same record are left out.
  EXPECT_EQ(l, (QStringList{QStringLiteral("Grande"), QStringLiteral("Verano")}));
  // A tag that is not in the master list cannot be assigned.
  EXPECT_FALSE(almacen().Asignar(e, QStringLiteral("Inexistente")));
  ASSERT_TRUE(almacen().Quitar(e, QStringLiteral("Azul")));
  // One tag, "Oferta", is still assigned at this point, so removing all of them has something to
  // do.
  ASSERT_TRUE(almacen().QuitarTodos(e));
  ASSERT_TRUE(almacen().LeerAsignados(e, l));
  EXPECT_TRUE(l.isEmpty());
  // Other records keep theirs.
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Items_Tags WHERE idItem='B2'")), 1);
}

TEST_P(AlmacenTagsPrueba, UnTagEnUsoNoSeBorraDelMaestro) {
  ASSERT_TRUE(almacen().Asignar(enlace(QStringLiteral("B2")), QStringLiteral("Grande")));
  mensajes_.limpiar();
  // The link on B2 blocks the deletion. Both the master row and the link have to survive, hence
  // the count on the link table.
  EXPECT_FALSE(almacen().EliminarTag(QStringLiteral("Grande")));
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Items_Tags WHERE Tag='Grande'")), 1);
  ASSERT_TRUE(almacen().EliminarTag(QStringLiteral("Verano")));
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Tags WHERE Tag='Verano'")), 0);
  // A repeated tag is refused without a message.
  mensajes_.limpiar();
  EXPECT_FALSE(almacen().CrearTag(QStringLiteral("Azul")));
  EXPECT_TRUE(mensajes_.preguntas().empty());
  // The store keeps the apostrophe as part of the value. Removing it is the job of
  // LimpiarNuevoTag, which CrearTag does not apply.
  EXPECT_TRUE(almacen().CrearTag(QStringLiteral("O'Brien")));
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Tags WHERE Tag='O''Brien'")), 1);
}

TEST_P(AlmacenTagsPrueba, LineaDeTags) {
  const EnlaceTags e = enlace(QStringLiteral("A1"));
  // The text for a record without tags gets the same closing point as a list does.
  EXPECT_EQ(almacen().TextoTags(e, 3, QStringLiteral("Sin Tags")), QStringLiteral("Sin Tags."));
  ASSERT_TRUE(almacen().Asignar(e, QStringLiteral("Azul")));
  EXPECT_EQ(almacen().TextoTags(e, 3, QStringLiteral("Sin Tags")), QStringLiteral("Azul."));
  ASSERT_TRUE(almacen().Asignar(e, QStringLiteral("Grande")));
  ASSERT_TRUE(almacen().Asignar(e, QStringLiteral("Oferta")));
  const QString tres = almacen().TextoTags(e, 3, QStringLiteral("Sin Tags"));
  // Exactly at the limit of 3 the line ends in a single point; an ellipsis would claim that there
  // are more tags.
  EXPECT_TRUE(tres.endsWith(QLatin1Char('.')) && !tres.endsWith(QLatin1String(".."))) << tres.toStdString();
  EXPECT_EQ(tres.count(QStringLiteral(", ")), 2);
  ASSERT_TRUE(almacen().Asignar(e, QStringLiteral("Verano")));
  const QString cuatro = almacen().TextoTags(e, 3, QStringLiteral("Sin Tags"));
  // With four tags and a limit of 3, three are written, so still two separators, and the ellipsis
  // stands for the fourth.
  EXPECT_TRUE(cuatro.endsWith(QLatin1String("..."))) << cuatro.toStdString();
  EXPECT_EQ(cuatro.count(QStringLiteral(", ")), 2);
  EXPECT_TRUE(almacen().ExisteRegistro(QStringLiteral("A1"), QStringLiteral("idItem"), QStringLiteral("Items_Tags"), false));
  EXPECT_FALSE(almacen().ExisteRegistro(QStringLiteral("B2"), QStringLiteral("idItem"), QStringLiteral("Items_Tags"), false));
  // A value marked as literal must be a number.
  EXPECT_FALSE(almacen().ExisteRegistro(QStringLiteral("'A1' OR 1=1"), QStringLiteral("idItem"),
                                        QStringLiteral("Items_Tags"), true));
}

TEST_P(AlmacenTagsPrueba, DescripcionEnMayusculasYVaciaComoNula) {
  const EnlaceTags e = enlace(QStringLiteral("A1"));
  ASSERT_TRUE(almacen().Asignar(e, QStringLiteral("Azul")));
  // Blanks around the text are trimmed and the rest put in capitals. The apostrophe must come
  // through as part of the value.
  ASSERT_TRUE(almacen().GuardarDescripcion(e, QStringLiteral("Azul"), QStringLiteral(" cielo d'oro ")));
  QString d;
  bool hay = false;
  ASSERT_TRUE(almacen().LeerDescripcion(e, QStringLiteral("Azul"), d, hay));
  EXPECT_TRUE(hay);
  EXPECT_EQ(d, QStringLiteral("CIELO D'ORO"));
  // Only blanks means no description, stored as NULL and not as an empty string.
  ASSERT_TRUE(almacen().GuardarDescripcion(e, QStringLiteral("Azul"), QStringLiteral("   ")));
  EXPECT_TRUE(valor(QStringLiteral("SELECT Descripcion FROM Items_Tags WHERE idItem='A1'")).isNull());
  // "Grande" is not assigned to A1, so there is no row to hold a description, and none is created
  // for it.
  EXPECT_FALSE(almacen().GuardarDescripcion(e, QStringLiteral("Grande"), QStringLiteral("x")));
}

TEST_P(AlmacenTagsPrueba, ClavesNumericasSinComillas) {
  // idAmbiente is NOT NULL without a default, so an assignment works only if the additional field
  // is written along with key and tag.
  sql(QStringLiteral("CREATE TABLE Botones_Tags (idCategoria INT NOT NULL, Tag VARCHAR(35) NOT NULL, "
                     "idAmbiente VARCHAR(12) NOT NULL)"));
  EnlaceTags e;
  e.Tabla = QStringLiteral("Botones_Tags");
  e.CampoClave = QStringLiteral("idCategoria");
  e.Clave = QStringLiteral("7");
  e.ClaveNumerica = true;
  // Fills the additional fields of the same link, which therefore serves for assigning and for
  // both ways of removing.
  ASSERT_TRUE(AlmacenTags::InterpretarCamposAdicionales(QStringLiteral("idAmbiente"), QStringLiteral("'DEF'"), e));
  ASSERT_TRUE(almacen().Asignar(e, QStringLiteral("Azul")));
  ASSERT_TRUE(almacen().Asignar(e, QStringLiteral("Grande")));
  EXPECT_EQ(texto(QStringLiteral("SELECT idAmbiente FROM Botones_Tags WHERE idCategoria = 7 AND Tag = 'Azul'")),
            QStringLiteral("DEF"));
  ASSERT_TRUE(almacen().Quitar(e, QStringLiteral("Azul")));
  ASSERT_TRUE(almacen().QuitarTodos(e));
  // Zero rows means that both removals found theirs by the numeric key: "Azul" singly, "Grande"
  // with the rest.
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Botones_Tags")), 0);
}

TEST_P(AlmacenTagsPrueba, ElDerechoDeEscribirTagsDeItems) {
  EXPECT_FALSE(AlmacenTags::PuedeEscribir(QStringLiteral("Items_Tags")));
  // The right goes by the tagged table: this permission opens Items_Tags, while Clientes_Tags
  // stays closed.
  seguridad_.permisos.insert(25010);
  EXPECT_TRUE(AlmacenTags::PuedeEscribir(QStringLiteral("Items_Tags")));
  EXPECT_FALSE(AlmacenTags::PuedeEscribir(QStringLiteral("Clientes_Tags")));
}

VELMORA_EN_CADA_MOTOR(AlmacenTagsPrueba);

}  // namespace
