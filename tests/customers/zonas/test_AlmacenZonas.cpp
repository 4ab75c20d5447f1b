// Storing zones: save and reload in upper case, the default zone kept, and
// a zone that a customer or a branch names refused with the "in use"
// message while a free one goes.
#include <gtest/gtest.h>

#include "PruebaCatalogo.h"
#include "RestriccionesSQL.h"
#include "zonas/AlmacenZonas.h"

namespace {

class AlmacenZonasPrueba : public PruebaCatalogo {
 protected:
  // A new store for each call, so that no check leans on what an earlier object kept.
  AlmacenZonas almacen() { return AlmacenZonas(db_); }
  int zonas(const QString& id) {
    return entero(QStringLiteral("SELECT COUNT(*) FROM Zonas WHERE idZona = '%1'").arg(id));
  }
};

// One store follows a zone through its whole life, and each step rests on the row left by the one
// before. The last argument of Guardar is true for a new zone and false for a change to one on
// file.
TEST_P(AlmacenZonasPrueba, GuardarReleerYEliminar) {
  AlmacenZonas a(db_);
  QString d;
  // ESTE is not on file yet: with true a missing code still reads as Leido, while the same call
  // with false gives NoExiste after the deletion below.
  ASSERT_EQ(a.Leer(QStringLiteral("ESTE"), true, d), LecturaFicha::Leido);
  EXPECT_EQ(a.LongitudDescripcion(), 100);
  ASSERT_TRUE(a.Guardar(QStringLiteral("ESTE"), QStringLiteral("  zona este "), true));
  // The code is found in lower case too, and "  zona este " comes back trimmed and in upper case
  // as "ZONA ESTE".
  ASSERT_EQ(a.Leer(QStringLiteral("este"), false, d), LecturaFicha::Leido);
  EXPECT_EQ(d, QStringLiteral("ZONA ESTE"));
  EXPECT_TRUE(a.Existe(QStringLiteral("este")));
  ASSERT_TRUE(a.Guardar(QStringLiteral("ESTE"), QStringLiteral("Oriente"), false));
  EXPECT_EQ(texto(QStringLiteral("SELECT Descripcion FROM Zonas WHERE idZona='ESTE'")), QStringLiteral("ORIENTE"));
  // A second zone under the same code, or one without a name, changes nothing.
  EXPECT_FALSE(a.Guardar(QStringLiteral("ESTE"), QStringLiteral("OTRA"), true));
  EXPECT_FALSE(a.Guardar(QStringLiteral("ESTE"), QStringLiteral("   "), false));
  EXPECT_EQ(texto(QStringLiteral("SELECT Descripcion FROM Zonas WHERE idZona='ESTE'")), QStringLiteral("ORIENTE"));
  ASSERT_TRUE(a.Eliminar(QStringLiteral("ESTE")));
  EXPECT_EQ(a.Leer(QStringLiteral("ESTE"), false, d), LecturaFicha::NoExiste);
  EXPECT_FALSE(a.Existe(QStringLiteral("ESTE")));
  // Deleting a zone that is already gone is reported as a failure, not as a success that touched
  // no row.
  EXPECT_FALSE(a.Eliminar(QStringLiteral("ESTE")));
}

TEST_P(AlmacenZonasPrueba, LaPredeterminadaSeQueda) {
  // The default is recognised whatever the case and the blanks around it: " Def " is refused just
  // like "DEF".
  for (const char* c : {"DEF", "def", " Def "}) EXPECT_FALSE(almacen().Eliminar(QString::fromLatin1(c))) << c;
  EXPECT_EQ(zonas(QStringLiteral("DEF")), 1);
}

TEST_P(AlmacenZonasPrueba, UnaZonaEnUsoNoSeElimina) {
  const struct {
    const char* zona;
    const char* fila;  // the row that names it
  } casos[] = {
      {"Z_CLIENTE", "INSERT INTO Clientes (idCliente, Descripcion, idZona) VALUES ('C1', 'UNO', 'Z_CLIENTE')"},
      {"Z_SEDE", "INSERT INTO ClientesSedes (idCliente, idSede, idZona) VALUES ('C0', 'S1', 'Z_SEDE')"},
  };
  // The branch row below belongs to customer C0, so C0 goes in first; it names neither of the
  // zones tested.
  sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C0', 'CERO')"));
  for (const auto& c : casos) {
    SCOPED_TRACE(c.zona);
    const QString zona = QString::fromLatin1(c.zona);
    ASSERT_TRUE(almacen().Guardar(zona, QStringLiteral("EN USO"), true));
    sql(QString::fromLatin1(c.fila));
    // Cleared after the save, so that the last message read below can only come from the deletion.
    mensajes_.limpiar();
    EXPECT_FALSE(almacen().Eliminar(zona));
    EXPECT_EQ(zonas(zona), 1);
    ASSERT_FALSE(mensajes_.preguntas().empty());
    EXPECT_TRUE(mensajes_.ultima().texto.contains(RestriccionesSQL::kTextoEnUso))
        << mensajes_.ultima().texto.toStdString();
  }
  // Free again, it goes.
  sql(QStringLiteral("DELETE FROM ClientesSedes WHERE idSede = 'S1'"));
  // Only the branch row was removed, so Z_SEDE can go while customer C1 still names Z_CLIENTE.
  EXPECT_TRUE(almacen().Eliminar(QStringLiteral("Z_SEDE")));
  EXPECT_EQ(zonas(QStringLiteral("Z_SEDE")), 0);
}

VELMORA_EN_CADA_MOTOR(AlmacenZonasPrueba);

}  // namespace
