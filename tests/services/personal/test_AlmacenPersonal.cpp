// The staff store: one number per person, the columns the card does not
// show kept as they were, typed numbers that are not numbers refused, the
// route added, hiding, and a save that fails at any of its steps leaving
// everything as it was.
#include <gtest/gtest.h>

#include "PruebaPersonal.h"
#include "clsDB.h"
#include "personal/AlmacenPersonal.h"
#include "seguridad/BioHuellas.h"

namespace {

// Works on the store without any window. persona() makes the least that Guardar() accepts: the
// route is "DEF" because a blank one is refused.
class AlmacenDePersonal : public PruebaPersonal {
 protected:
  DatosPersonal persona(const char* codigo, const char* nombre, std::optional<qint32> numero) {
    DatosPersonal d;
    d.idPersonal = QString::fromLatin1(codigo);
    d.Nombre = QString::fromLatin1(nombre);
    d.Numero = numero;
    d.RutaAsignada = QStringLiteral("DEF");
    return d;
  }
  // Both holders in one line of text, such as "ANA|5 LUIS|NULL". A person without a row is left
  // out altogether, so "ANA|5" alone also says that LUIS does not exist.
  QString numeros() {
    return filas(QStringLiteral("SELECT idPersonal, Numero FROM Personal WHERE idPersonal IN ('ANA', 'LUIS') "
                                "ORDER BY idPersonal"))
        .join(QLatin1Char(' '));
  }
};

TEST_P(AlmacenDePersonal, UnNumeroPasaDeUnaPersonaAOtraYNadieLoRepite) {
  AlmacenPersonal almacen(db_);
  ASSERT_TRUE(almacen.Guardar(persona("LUIS", "LUIS", std::nullopt), true));
  struct Caso {
    const char* quien;
    std::optional<qint32> numero;
    const char* queda;
  };
  // In order: each case starts where the one before left.
  const Caso casos[] = {
      {"LUIS", std::nullopt, "ANA|5 LUIS|NULL"},  // no number: nobody loses his
      {"LUIS", 7, "ANA|5 LUIS|7"},                // a free number
      {"LUIS", 5, "ANA|NULL LUIS|5"},             // ANA's number moves to LUIS
      {"LUIS", 5, "ANA|NULL LUIS|5"},             // saving again changes nothing
      {"ANA", 5, "ANA|5 LUIS|NULL"},              // and back
      {"ANA", -3, "ANA|-3 LUIS|NULL"},            // negatives are numbers too
  };
  for (const Caso& c : casos) {
    DatosPersonal d;
    // Read afresh for each case, because the save before may have taken this person's number; an
    // older copy would carry outdated values.
    ASSERT_EQ(almacen.Leer(QString::fromLatin1(c.quien), false, d), LecturaFicha::Leido);
    d.Numero = c.numero;
    EXPECT_TRUE(almacen.Guardar(d, false)) << c.quien;
    EXPECT_EQ(numeros(), QString::fromLatin1(c.queda)) << c.quien;
  }
  // The database itself refuses a second holder.
  QSqlQuery q(db());
  // ANA holds -3 after the last case. The update bypasses the store, so only the database's own
  // rule can stop it.
  EXPECT_FALSE(q.exec(QStringLiteral("UPDATE Personal SET Numero = -3 WHERE idPersonal = 'LUIS'")));
}

TEST_P(AlmacenDePersonal, GuardarConservaDireccionYTablaDeServiciosComoSeLeyeron) {
  AlmacenPersonal almacen(db_);
  DatosPersonal d;
  // The code is given in lower case and still finds "ANA".
  ASSERT_EQ(almacen.Leer(QStringLiteral("ana"), false, d), LecturaFicha::Leido);
  EXPECT_EQ(d.Direccion, QStringLiteral("AV. BOLIVAR 1"));
  // Each text has its own treatment: the name is trimmed and put in upper case, the post is only
  // trimmed, and the email is trimmed and put in lower case.
  d.Nombre = QStringLiteral("  ana maría pérez ");
  d.Cargo = QStringLiteral("  Cajera ");
  d.email = QStringLiteral(" Ana@Ejemplo.COM ");
  ASSERT_TRUE(almacen.Guardar(d, false));
  EXPECT_EQ(filas(QStringLiteral("SELECT Nombre, Direccion, TablaComision_Servicio, Cargo, email, Telefonos FROM "
                                 "Personal WHERE idPersonal = 'ANA'")),
            QStringList{QStringLiteral("ANA MARÍA PÉREZ|AV. BOLIVAR 1|TSERV|Cajera|ana@ejemplo.com|NULL")});
  // A new person: no address, the default table of services.
  ASSERT_EQ(almacen.Leer(QStringLiteral("nuevo uno"), true, d), LecturaFicha::Leido);
  d.Nombre = QStringLiteral("NUEVO");
  ASSERT_TRUE(almacen.Guardar(d, true));
  // The record was reused after ANA's, so the NULL address also shows that reading a new person
  // clears what was there. The typed "nuevo uno" became the code "NUEVO_UNO".
  EXPECT_EQ(filas(QStringLiteral("SELECT idPersonal, Direccion, TablaComision_Servicio, TablaComision_Venta FROM "
                                 "Personal WHERE idPersonal = 'NUEVO_UNO'")),
            QStringList{QStringLiteral("NUEVO_UNO|NULL|DEF|NULL")});
}

// Reading the text needs no database, so this is a plain test that runs once and not per engine.
// Blank text is accepted as no number; at most eight digits pass, so "12345678" is taken and
// "123456789" is refused.
TEST(NumeroAsignado, SoloUnNumeroEnteroLlegaALaSentencia) {
  struct Caso {
    const char* texto;
    bool aceptado;
    std::optional<qint32> numero;
  };
  const Caso casos[] = {
      {"", true, std::nullopt},       {"   ", true, std::nullopt}, {"12", true, 12},
      {" 42 ", true, 42},             {"-3", true, -3},             {"12345678", true, 12345678},
      {"123456789", false, {}},       {"12a", false, {}},           {"1 OR 1=1", false, {}},
      {"5; DELETE", false, {}},       {"1.5", false, {}},           {"--", false, {}},
      {"1e3", false, {}},             {"٣", false, {}},
  };
  for (const Caso& c : casos) {
    // Starts at 99 so that blank text must really clear it; a function that left it alone would
    // fail the comparison with nullopt. For refused text the value is not looked at.
    std::optional<qint32> n = 99;
    EXPECT_EQ(AlmacenPersonal::LeerNumero(QString::fromUtf8(c.texto), n), c.aceptado) << c.texto;
    if (c.aceptado) EXPECT_EQ(n, c.numero) << c.texto;
  }
}

TEST_P(AlmacenDePersonal, LaRutaSeGuardaComoCodigoYSeAgregaCuandoFalta) {
  AlmacenPersonal almacen(db_);
  DatosPersonal d = persona("LUIS", "LUIS", std::nullopt);
  // Comes out as the twelve-character code RUTA_NORTE_Y: outer blanks removed, upper case, inner
  // blanks as underscores, and the last word gone. The person and the new route row must carry the
  // same code.
  d.RutaAsignada = QStringLiteral("  ruta norte y más  ");
  ASSERT_TRUE(almacen.Guardar(d, true));
  EXPECT_EQ(texto(QStringLiteral("SELECT RutaAsignada FROM Personal WHERE idPersonal = 'LUIS'")),
            QStringLiteral("RUTA_NORTE_Y"));
  EXPECT_EQ(texto(QStringLiteral("SELECT COUNT(*) FROM RutasVenta WHERE idRuta = 'RUTA_NORTE_Y'")), QStringLiteral("1"));
  d.RutaAsignada = QStringLiteral("   ");
  // Blanks alone leave no code, and the save is refused instead of falling back to "DEF".
  EXPECT_FALSE(almacen.Guardar(d, false));
}

TEST_P(AlmacenDePersonal, LaHuellaSeGuardaSelladaParaLaPersona) {
  AlmacenPersonal almacen(db_);
  DatosPersonal d = persona("LUIS", "LUIS", std::nullopt);
  d.CodigoHuella = QStringLiteral("H-77");
  ASSERT_TRUE(almacen.Guardar(d, true));
  const QString guardada = texto(QStringLiteral("SELECT BioHuella FROM Personal WHERE idPersonal = 'LUIS'"));
  // The column must not hold the code in readable form; the read that follows gives it back for
  // the same person.
  EXPECT_FALSE(guardada.contains(QStringLiteral("H-77")));
  ASSERT_EQ(almacen.Leer(QStringLiteral("LUIS"), false, d), LecturaFicha::Leido);
  EXPECT_EQ(d.CodigoHuella, QStringLiteral("H-77"));
  // Copied onto another person it reads as no fingerprint.
  sql(QStringLiteral("UPDATE Personal SET BioHuella = '%1' WHERE idPersonal = 'ANA'").arg(guardada));
  // The stored text is tied to the person it was saved for. On ANA's row the record still reads as
  // Leido, only with an empty code.
  ASSERT_EQ(almacen.Leer(QStringLiteral("ANA"), false, d), LecturaFicha::Leido);
  EXPECT_TRUE(d.CodigoHuella.isEmpty());
}

TEST_P(AlmacenDePersonal, UnaFallaEnCualquierPasoDejaTodoComoEstaba) {
  struct Caso {
    const char* momento;
    const char* tabla;
  };
  // The new route, the number taken from ANA, the new person's row.
  const Caso casos[] = {{"INSERT", "RutasVenta"}, {"UPDATE", "Personal"}, {"INSERT", "Personal"}};
  // A single save with a new route and ANA's number 5 goes through three writes, and each pass
  // makes a different one fail. A later failure must also undo the writes before it.
  for (const Caso& c : casos) {
    fallarEn(c.momento, c.tabla);
    DatosPersonal d = persona("LUIS", "LUIS", 5);
    d.RutaAsignada = QStringLiteral("NUEVA");
    AlmacenPersonal almacen(db_);
    EXPECT_FALSE(almacen.Guardar(d, true)) << c.tabla;
    // Covers two things at once: ANA has her 5 back and LUIS has no row.
    EXPECT_EQ(numeros(), QStringLiteral("ANA|5")) << c.momento << ' ' << c.tabla;
    EXPECT_EQ(texto(QStringLiteral("SELECT COUNT(*) FROM RutasVenta WHERE idRuta = 'NUEVA'")), QStringLiteral("0"));
    // The failed save must close its transaction, or the next work on this connection would run
    // inside it.
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    // The trigger has a fixed name, so it must go before the next pass creates its own.
    sql(QStringLiteral("DROP TRIGGER FallaPrueba"));
  }
}

TEST_P(AlmacenDePersonal, OcultarDejaFueraDeLaListaYGuardarLoDevuelve) {
  AlmacenPersonal almacen(db_);
  // The default person cannot be hidden, whatever the case of the code.
  EXPECT_FALSE(almacen.Ocultar(QStringLiteral("def"), {}, {}));
  ASSERT_TRUE(almacen.Ocultar(QStringLiteral("ana"), QStringLiteral("VEND1"), QStringLiteral("CAJA-2")));
  EXPECT_EQ(filas(QStringLiteral("SELECT Estado_Venta, Estado_Servicio, OcultoPor, OcultoDesde FROM Personal WHERE "
                                 "idPersonal = 'ANA'")),
            QStringList{QStringLiteral("2|2|VEND1|CAJA-2")});
  EXPECT_NE(texto(QStringLiteral("SELECT OcultoFecha FROM Personal WHERE idPersonal = 'ANA'")), QStringLiteral("NULL"));
  QStringList codigos;
  ASSERT_TRUE(almacen.Codigos(codigos));
  EXPECT_FALSE(codigos.contains(QStringLiteral("ANA")));
  EXPECT_TRUE(codigos.contains(QStringLiteral("DEF")));
  // Hidden by an account bound to nobody: no one is named.
  DatosPersonal d;
  // Hiding takes ANA off the list of codes but her record can still be read, now with sale state
  // 2.
  ASSERT_EQ(almacen.Leer(QStringLiteral("ANA"), false, d), LecturaFicha::Leido);
  EXPECT_EQ(d.EstadoVenta, 2);
  // The record goes back just as it was read, still with state 2; saving it is enough to list her
  // again.
  ASSERT_TRUE(almacen.Guardar(d, false));
  ASSERT_TRUE(almacen.Codigos(codigos));
  EXPECT_TRUE(codigos.contains(QStringLiteral("ANA")));
  ASSERT_TRUE(almacen.Ocultar(QStringLiteral("ANA"), QString(), QString()));
  // An empty user is stored as NULL and not as an empty text.
  EXPECT_EQ(texto(QStringLiteral("SELECT OcultoPor FROM Personal WHERE idPersonal = 'ANA'")), QStringLiteral("NULL"));
}

TEST_P(AlmacenDePersonal, ElPredeterminadoNoSeEliminaYUnRechazoSeDistingue) {
  AlmacenPersonal almacen(db_);
  EXPECT_EQ(almacen.Eliminar(QStringLiteral("Def")), AlmacenPersonal::Eliminacion::Predeterminado);
  EXPECT_EQ(almacen.Eliminar(QStringLiteral("NADIE")), AlmacenPersonal::Eliminacion::NoExiste);
  // The row exists but the engine refuses to delete it, which must be told apart from a code that
  // does not exist. The same call succeeds once the trigger is gone.
  fallarEn("DELETE", "Personal");
  EXPECT_EQ(almacen.Eliminar(QStringLiteral("ANA")), AlmacenPersonal::Eliminacion::Fallido);
  sql(QStringLiteral("DROP TRIGGER FallaPrueba"));
  EXPECT_EQ(almacen.Eliminar(QStringLiteral("ANA")), AlmacenPersonal::Eliminacion::Eliminado);
  EXPECT_EQ(texto(QStringLiteral("SELECT COUNT(*) FROM Personal WHERE idPersonal = 'ANA'")), QStringLiteral("0"));
}

TEST_P(AlmacenDePersonal, UnEstadoSinEntradaSeLeeComoNA) {
  struct Caso {
    const char* valor;
    qint32 leido;
  };
  // 7 and -1 have no entry and read as 0, while 3 and 2 are kept. The "NULL" case concerns the
  // sales table column and sets the state itself to 0.
  const Caso casos[] = {{"NULL", 0}, {"7", 0}, {"-1", 0}, {"3", 3}, {"2", 2}};
  AlmacenPersonal almacen(db_);
  for (const Caso& c : casos) {
    if (QLatin1String(c.valor) == QLatin1String("NULL"))
      sql(QStringLiteral("UPDATE Personal SET TablaComision_Venta = NULL, Estado_Servicio = 0 WHERE idPersonal = 'ANA'"));
    else
      sql(QStringLiteral("UPDATE Personal SET Estado_Servicio = %1 WHERE idPersonal = 'ANA'").arg(QLatin1String(c.valor)));
    DatosPersonal d;
    ASSERT_EQ(almacen.Leer(QStringLiteral("ANA"), false, d), LecturaFicha::Leido);
    EXPECT_EQ(d.EstadoServicio, c.leido) << c.valor;
    // Saving writes the value as read, so a stored 7 is replaced by 0 in the row.
    ASSERT_TRUE(almacen.Guardar(d, false));
    EXPECT_EQ(texto(QStringLiteral("SELECT Estado_Servicio FROM Personal WHERE idPersonal = 'ANA'")),
              QString::number(c.leido))
        << c.valor;
  }
  // Only the first case set this column to NULL; it has to stay so through all five saves and not
  // turn into a default or an empty text.
  EXPECT_EQ(texto(QStringLiteral("SELECT TablaComision_Venta FROM Personal WHERE idPersonal = 'ANA'")),
            QStringLiteral("NULL"));
}

VELMORA_EN_CADA_MOTOR(AlmacenDePersonal);

}  // namespace
