// Storing units of measure: save and reload with the full name cut to 25
// characters, the display priority as stored or 1, the default unit kept,
// a unit in use refused with the system's sentence, and a rename that the
// presentations follow.
#include <gtest/gtest.h>

#include "PruebaCatalogo.h"
#include "RestriccionesSQL.h"
#include "unidades/AlmacenUnidades.h"

namespace {

// Works on the seeded unit "DEF" and on units the tests add. Some tests change rows with plain SQL
// to separate what the store does from what the database enforces.
class AlmacenUnidadesPrueba : public PruebaCatalogo {
 protected:
  // Leaves Mostrar and MostrarEnHablador at the defaults of DatosUnidad; tests that need other
  // values set them afterwards.
  DatosUnidad unidad(const QString& codigo, const QString& descripcion, const QString& abreviatura) {
    DatosUnidad d;
    d.idUnidad = codigo;
    d.Descripcion = descripcion;
    d.Abreviatura = abreviatura;
    return d;
  }
  // Empty when no message was shown, so that ultima() is not asked for one that does not exist.
  QString ultimoMensaje() const { return mensajes_.preguntas().empty() ? QString() : mensajes_.ultima().texto; }
};

TEST_P(AlmacenUnidadesPrueba, GuardarReleerCambiarYEliminar) {
  AlmacenUnidades a(db_);
  DatosUnidad d;
  // The flag true asks for a new unit: "CAJA" is not in the table yet, and the reading still
  // succeeds and delivers the defaults checked below.
  ASSERT_EQ(a.Leer(QStringLiteral("CAJA"), true, d), LecturaFicha::Leido);
  EXPECT_EQ(a.LongitudDescripcion(), 50);
  EXPECT_EQ(a.LongitudAbreviatura(), 10);
  EXPECT_TRUE(d.Mostrar);
  EXPECT_EQ(d.MostrarEnHablador, 1);

  const QString larga = QStringLiteral("CAJA DE DOCE UNIDADES DE CARTON");
  DatosUnidad nueva = unidad(QStringLiteral("CAJA"), larga, QStringLiteral("Cja."));
  // Both differ from the defaults of a new unit, so reading them back proves that they were
  // stored.
  nueva.Mostrar = false;
  nueva.MostrarEnHablador = 0;
  ASSERT_TRUE(a.Guardar(nueva, true));
  // The description has 31 characters. The first 25 are "CAJA DE DOCE UNIDADES DE " with its
  // closing blank, so the cut is not trimmed afterwards.
  EXPECT_EQ(texto(QStringLiteral("SELECT NombreCompleto FROM Unidades WHERE idUnidad = 'CAJA'")), larga.left(25));

  // The code is found whatever its case, and the record returns it as stored, in capitals.
  ASSERT_EQ(a.Leer(QStringLiteral("caja"), false, d), LecturaFicha::Leido);
  EXPECT_EQ(d.idUnidad, QStringLiteral("CAJA"));
  EXPECT_EQ(d.Descripcion, larga);
  EXPECT_EQ(d.Abreviatura, QStringLiteral("Cja."));
  EXPECT_FALSE(d.Mostrar);
  EXPECT_EQ(d.MostrarEnHablador, 0);

  d.Descripcion = QStringLiteral("CAJA");
  d.Mostrar = true;
  d.MostrarEnHablador = 10;
  // The flag false changes the existing row. NombreCompleto is derived again from the new
  // description, so no rest of the long one may remain.
  ASSERT_TRUE(a.Guardar(d, false));
  ASSERT_EQ(a.Leer(QStringLiteral("CAJA"), false, d), LecturaFicha::Leido);
  EXPECT_EQ(d.Descripcion, QStringLiteral("CAJA"));
  EXPECT_EQ(texto(QStringLiteral("SELECT NombreCompleto FROM Unidades WHERE idUnidad = 'CAJA'")),
            QStringLiteral("CAJA"));
  EXPECT_TRUE(d.Mostrar);
  EXPECT_EQ(d.MostrarEnHablador, 10);

  ASSERT_TRUE(a.Eliminar(QStringLiteral("CAJA")));
  EXPECT_EQ(a.Leer(QStringLiteral("CAJA"), false, d), LecturaFicha::NoExiste);
}

TEST_P(AlmacenUnidadesPrueba, SinDescripcionOAbreviaturaOConCodigoRepetidoNadaSeGuarda) {
  AlmacenUnidades a(db_);
  // Each call lacks one thing: description, abbreviation, then a code that is more than blanks.
  // The count of 1 afterwards is the seeded unit alone.
  EXPECT_FALSE(a.Guardar(unidad(QStringLiteral("KG"), QString(), QStringLiteral("Kg")), true));
  EXPECT_FALSE(a.Guardar(unidad(QStringLiteral("KG"), QStringLiteral("KILO"), QString()), true));
  EXPECT_FALSE(a.Guardar(unidad(QStringLiteral("  "), QStringLiteral("KILO"), QStringLiteral("Kg")), true));
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Unidades")), 1);
  // The seeded default unit is there; a second one under its code is refused.
  mensajes_.limpiar();
  EXPECT_FALSE(a.Guardar(unidad(QStringLiteral("DEF"), QStringLiteral("OTRA"), QStringLiteral("Otr")), true));
  EXPECT_EQ(ultimoMensaje(), RestriccionesSQL::kTextoYaExiste);
  // The refused save must not have changed the unit that already owned the code.
  EXPECT_EQ(texto(QStringLiteral("SELECT Descripcion FROM Unidades WHERE idUnidad = 'DEF'")), QStringLiteral("UNIDAD"));
}

TEST_P(AlmacenUnidadesPrueba, LaPrioridadGuardadaSeLeeComoEstaOComoUno) {
  // From 0 to 10 the stored number is taken as it is. Outside that range, as with 11 or -1, and
  // for NULL, the reading gives 1.
  const struct {
    const char* guardado;  // SQL literal
    int leida;
  } casos[] = {{"0", 0}, {"1", 1}, {"7", 7}, {"10", 10}, {"11", 1}, {"-1", 1}, {"NULL", 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.guardado);
    sql(QStringLiteral("UPDATE Unidades SET MostrarEnHablador = %1 WHERE idUnidad = 'DEF'")
            .arg(QLatin1String(c.guardado)));
    DatosUnidad d;
    ASSERT_EQ(AlmacenUnidades(db_).Leer(QStringLiteral("DEF"), false, d), LecturaFicha::Leido);
    EXPECT_EQ(d.MostrarEnHablador, c.leida);
  }
  // What is shown is what the next save writes back.
  DatosUnidad d;
  ASSERT_EQ(AlmacenUnidades(db_).Leer(QStringLiteral("DEF"), false, d), LecturaFicha::Leido);
  ASSERT_TRUE(AlmacenUnidades(db_).Guardar(d, false));
  // The last row of the table left NULL in the column. It was read as 1, and the save replaces the
  // NULL with that 1.
  EXPECT_EQ(entero(QStringLiteral("SELECT MostrarEnHablador FROM Unidades WHERE idUnidad = 'DEF'")), 1);
  d.MostrarEnHablador = 42;
  ASSERT_TRUE(AlmacenUnidades(db_).Guardar(d, false));
  // Saving limits differently from reading: 42 is lowered to 10, the highest priority, while a
  // stored 11 would be read as 1.
  EXPECT_EQ(entero(QStringLiteral("SELECT MostrarEnHablador FROM Unidades WHERE idUnidad = 'DEF'")), 10);
}

TEST_P(AlmacenUnidadesPrueba, LaPredeterminadaYLasUsadasSeQuedanYUnCambioDeCodigoLasSigue) {
  AlmacenUnidades a(db_);
  // The protection compares the code without regard to case or outer blanks, so no spelling of the
  // default unit gets past it.
  for (const char* c : {"DEF", "def", " Def "}) EXPECT_FALSE(a.Eliminar(QString::fromLatin1(c))) << c;
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Unidades WHERE idUnidad = 'DEF'")), 1);

  ASSERT_TRUE(a.Guardar(unidad(QStringLiteral("CAJA"), QStringLiteral("CAJA"), QStringLiteral("Cja.")), true));
  item(QStringLiteral("LECHE"));
  // This presentation is what puts the unit in use; the refusal below depends on it.
  sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('LECHE', 'CAJA', 1)"));
  mensajes_.limpiar();
  EXPECT_FALSE(a.Eliminar(QStringLiteral("CAJA")));
  // One message exactly: the user reads the sentence about use and no second one with the raw
  // database error.
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(ultimoMensaje(), RestriccionesSQL::kTextoEnUso);
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Unidades WHERE idUnidad = 'CAJA'")), 1);

  // A presentation cannot name a unit that does not exist.
  QSqlQuery q(db());
  // Run on a query of its own because the statement is expected to fail. The database itself
  // refuses the row, without the store taking part.
  EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad) VALUES ('LECHE', 'GALON')")));

  // Plain SQL again: the store is not involved, so the new code in ItemsUnidades comes from the
  // database passing the change on.
  sql(QStringLiteral("UPDATE Unidades SET idUnidad = 'CJ' WHERE idUnidad = 'CAJA'"));
  EXPECT_EQ(texto(QStringLiteral("SELECT idUnidad FROM ItemsUnidades WHERE idItem = 'LECHE'")), QStringLiteral("CJ"));

  // Once nothing uses it, it goes.
  sql(QStringLiteral("DELETE FROM ItemsUnidades WHERE idItem = 'LECHE'"));
  // The same unit that was refused under its old code, so it was the presentation that held it and
  // nothing else.
  EXPECT_TRUE(a.Eliminar(QStringLiteral("CJ")));
}

VELMORA_EN_CADA_MOTOR(AlmacenUnidadesPrueba);

}  // namespace
