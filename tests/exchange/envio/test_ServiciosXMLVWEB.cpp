// The small services of the exchange: secrets masked in documents and log
// texts, the attribute operations, the diagnostic copies (off unless asked,
// only for the owner, never overwritten), the command-line modes of one
// transmission and the batch run without any window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <pugixml.hpp>

#include "b2b/ModoTransmisionB2B.h"
#include "b2b/basB2B.h"
#include "intercambio/CopiasXMLVWEB.h"
#include "intercambio/MascaraSecretos.h"
#include "intercambio/basXML.h"

namespace {

// Checks the exchange's small helpers directly, without a database or a network. Expected outputs
// are compared whole, so a change in the spacing or order of a masked document fails as surely as
// an unmasked value. The switches are first turned into a ModoTransmisionB2B, whose fields are
// then handed one by one to basB2B::EjecutarTransmision. Most state lives in objects local to a
// test; the transmission runner is shared by the process, so the test that installs one clears it
// before and after. Copies are written only under temporary folders.
TEST(MascaraSecretos, LosElementosQueGuardanSecretosSalenEnmascarados) {
  const struct {
    const char* entrada;
    const char* salida;
  } casos[] = {
      {"<r><encabezado><sesion>TOK-123</sesion><clave>Zx9=</clave><cliente>CLI</cliente></encabezado></r>",
       "<r><encabezado><sesion>********</sesion><clave>********</clave><cliente>CLI</cliente></encabezado></r>"},
      {"<r><Elemento Nombre=\"Usuarios\"><Login T=\"202\">ana</Login><Clave T=\"202\">s3creta</Clave>"
       "<ClaveAcceso>x</ClaveAcceso></Elemento></r>",
       "<r><Elemento Nombre=\"Usuarios\"><Login T=\"202\">ana</Login><Clave T=\"202\">********</Clave>"
       "<ClaveAcceso>********</ClaveAcceso></Elemento></r>"},
      {"<r><Password>p</Password><Contrasena>c</Contrasena><ApiKey>k</ApiKey><Token>t</Token><LlaveLicencia>l"
       "</LlaveLicencia></r>",
       "<r><Password>********</Password><Contrasena>********</Contrasena><ApiKey>********</ApiKey><Token>********"
       "</Token><LlaveLicencia>********</LlaveLicencia></r>"},
      // An empty secret stays empty; a group keeps its children, masked in turn.
      {"<r><sesion/><claves><clave>1</clave><Nombre>n</Nombre></claves></r>",
       "<r><sesion/><claves><clave>********</clave><Nombre>n</Nombre></claves></r>"},
      // Attributes are not values of records (EsClave is a mark).
      {"<r><idMoneda EsClave=\"true\">USD</idMoneda></r>", "<r><idMoneda EsClave=\"true\">USD</idMoneda></r>"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.entrada);
    EXPECT_EQ(MascaraSecretos::EnmascararXML(QByteArray(c.entrada)), QByteArray(c.salida));
  }
}

// An empty result stands for refusal: nothing partly masked comes back. The last input is well
// formed, so it is its DOCTYPE that costs it the copy, not a syntax error.
TEST(MascaraSecretos, UnDocumentoMalFormadoOConDTDNoDaCopia) {
  for (const char* e : {"", "no es xml", "<r><a></r>",
                        "<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><r><clave>&x;</clave></r>"}) {
    SCOPED_TRACE(e);
    EXPECT_TRUE(MascaraSecretos::EnmascararXML(QByteArray(e)).isEmpty());
  }
}

TEST(MascaraSecretos, LosValoresNombradosNoLleganAlTextoDelRegistro) {
  MascaraSecretos m;
  m.Agregar(QStringLiteral("TOKEN-ABC"));
  // This value begins with the one added before it. If the shorter were replaced first, the text
  // would keep a tail, "********-LARGO", so the longer must win whatever the order of adding.
  m.Agregar(QStringLiteral("TOKEN-ABC-LARGO"));
  m.Agregar(QStringLiteral(""));
  m.Agregar(QStringLiteral("ab"));  // too short: would mask ordinary words
  // The final "lab" contains the value "ab" and must come out whole, which shows that the short
  // value was not taken as a secret.
  EXPECT_EQ(m.Aplicar(QStringLiteral("sesion TOKEN-ABC-LARGO y TOKEN-ABC, lab")),
            QStringLiteral("sesion ******** y ********, lab"));
}

// Covers a number and a text written through the same call, a non-ASCII value read back unchanged,
// and a second write to a name already present.
TEST(basXML, ElAtributoSeReemplazaYSuValorFaltanteEsVacio) {
  pugi::xml_document d;
  pugi::xml_node e = d.append_child("perfil");
  basXML::AgregarAtributo(e, QStringLiteral("nivel"), 3);
  basXML::AgregarAtributo(e, QStringLiteral("nombre"), QStringLiteral("Cajero ñ"));
  basXML::AgregarAtributo(e, QStringLiteral("nivel"), QStringLiteral("4"));
  EXPECT_EQ(basXML::ValorAtributo(e, QStringLiteral("nivel")), QStringLiteral("4"));
  EXPECT_EQ(basXML::ValorAtributo(e, QStringLiteral("nombre")), QStringLiteral("Cajero ñ"));
  // A null and an empty QString compare equal, so this asks only for an empty value and does not
  // tell the two apart.
  EXPECT_EQ(basXML::ValorAtributo(e, QStringLiteral("otro")), QString());
  // Three writes leave two attributes. pugixml lets an element carry the same name twice, so
  // replacing has to find the existing attribute rather than append another.
  EXPECT_EQ(std::distance(e.attributes_begin(), e.attributes_end()), 2);
  // A default-constructed node is pugixml's null handle; reading from it gives the same empty
  // value as a missing attribute.
  EXPECT_EQ(basXML::ValorAtributo(pugi::xml_node(), QStringLiteral("nivel")), QString());
}

TEST(CopiasXMLVWEB, ApagadasNoEscribenNada) {
  QTemporaryDir t;
  CopiasXMLVWEB c;
  EXPECT_FALSE(c.Activas());
  EXPECT_TRUE(c.Carpeta().endsWith(QStringLiteral("/XMLVWEB")));
  // The default folder is only looked at. Before anything is saved the copies are pointed at the
  // temporary one, where the absence of the folder can be checked.
  c.EstablecerCarpeta(t.filePath(QStringLiteral("XMLVWEB")));
  EXPECT_TRUE(c.Guardar(QStringLiteral("C"), "<a/>").isEmpty());
  // Saving while off must not even create the folder, not just leave it empty.
  EXPECT_FALSE(QFileInfo::exists(c.Carpeta()));
}

TEST(CopiasXMLVWEB, SoloParaElDuenoYNuncaSobreUnaCopiaAnterior) {
  QTemporaryDir t;
  CopiasXMLVWEB c;
  c.EstablecerActivas(true);
  c.EstablecerCarpeta(t.filePath(QStringLiteral("XMLVWEB")));
  // A fixed moment makes the names predictable and forces a clash: 9:05:03 gives "090503", and two
  // saves within that second want the same name.
  const QDateTime momento(QDate(2024, 3, 5), QTime(9, 5, 3));
  const QString a = c.Guardar(QStringLiteral("C"), "<primera/>", momento);
  const QString b = c.Guardar(QStringLiteral("C"), "<segunda/>", momento);
  const QString r = c.Guardar(QStringLiteral("R"), "<respuesta/>", momento);
  EXPECT_EQ(QFileInfo(a).fileName(), QStringLiteral("C 20240305 090503.xml"));
  // The second copy gets a numbered suffix while the first keeps its name and content. The "R"
  // copy of the same second takes no suffix, because its prefix already makes the name different.
  EXPECT_EQ(QFileInfo(b).fileName(), QStringLiteral("C 20240305 090503 (2).xml"));
  EXPECT_EQ(QFileInfo(r).fileName(), QStringLiteral("R 20240305 090503.xml"));
  // A file that cannot be opened reads as empty, so a missing copy fails the comparison instead of
  // stopping the test.
  const auto leer = [](const QString& p) {
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  EXPECT_EQ(leer(a), QByteArray("<primera/>"));
  EXPECT_EQ(leer(b), QByteArray("<segunda/>"));
  // The mask keeps Qt's owner, group and other bits and drops the separate set for the current
  // user. Equality with the owner's bits alone therefore means that group and others have none.
  EXPECT_EQ(QFileInfo(c.Carpeta()).permissions() & QFile::Permissions(0x7077),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(QFileInfo(a).permissions() & QFile::Permissions(0x7077), QFile::ReadOwner | QFile::WriteOwner);
  // A folder that cannot be made: no copy, no failure.
  QFile bloqueo(t.filePath(QStringLiteral("archivo")));
  // A plain file stands where a parent folder would be needed. Making the folder then fails for
  // every account, even one that ignores permissions.
  ASSERT_TRUE(bloqueo.open(QIODevice::WriteOnly));
  bloqueo.close();
  c.EstablecerCarpeta(t.filePath(QStringLiteral("archivo/XMLVWEB")));
  EXPECT_TRUE(c.Guardar(QStringLiteral("C"), "<a/>", momento).isEmpty());
}

// The switch is matched whole and without regard to case: "/REPORTARVENTAS2" is known, "/reportar"
// is not. A following argument is the company unless it starts with a slash, and
// "/reportarventas3" leaves it empty even when one is given.
TEST(ModoTransmisionB2B, CadaInterruptorConSuVentanaVolcadoAccionYCompania) {
  const struct {
    QStringList argumentos;
    bool reconocido;
    bool ventana;
    bool volcado;
    qint32 accion;
    const char* compania;
  } casos[] = {
      {{"velmora", "/reportarventas"}, true, false, false, 0, ""},
      {{"velmora", "/reportarventas", "EMP01"}, true, false, false, 0, "EMP01"},
      {{"velmora", "/REPORTARVENTAS2", "EMP02"}, true, true, false, 0, "EMP02"},
      {{"velmora", "/reportarventas3", "EMP03"}, true, true, true, 0, ""},
      {{"velmora", "/actualizarmenuboard"}, true, true, false, 1, ""},
      {{"velmora", "/actualizarmenuboard2"}, true, true, true, 1, ""},
      {{"velmora", "/reportarventas", "/otro"}, true, false, false, 0, ""},
      {{"velmora", "/reportar"}, false, false, false, 0, ""},
      {{"velmora"}, false, false, false, 0, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.argumentos.join(u' ').toStdString());
    // A new object for each row, so no field can pass on the strength of the row before.
    ModoTransmisionB2B m;
    ASSERT_EQ(ModoTransmisionB2B::Interpretar(c.argumentos, m), c.reconocido);
    if (!c.reconocido) continue;
    EXPECT_EQ(m.MostrarVentana, c.ventana);
    EXPECT_EQ(m.DumpearXML, c.volcado);
    EXPECT_EQ(m.TipoAccion, c.accion);
    EXPECT_EQ(m.Compania, QString::fromLatin1(c.compania));
  }
}

TEST(EjecutarTransmision, ReportarVentasCorreSinVentanaYLasVentanasAunNoEstanDisponibles) {
  struct Llamada {
    bool volcado;
    qint32 accion;
    QString compania;
    int ventanas;
  };
  QList<Llamada> llamadas;
  QString mensaje;
  basB2B::EstablecerEjecutorTransmision({});
  EXPECT_FALSE(basB2B::EjecutarTransmision(false, false, 0, QString(), &mensaje));
  EXPECT_TRUE(mensaje.contains(QStringLiteral("no está disponible"))) << mensaje.toStdString();

  // Records the arguments and how many top-level widgets exist at the moment of the call, and
  // fails only for the company "FALLA", so both results can be followed back to the caller.
  basB2B::EstablecerEjecutorTransmision([&](bool volcado, qint32 accion, const QString& compania) {
    llamadas << Llamada{volcado, accion, compania, static_cast<int>(QApplication::topLevelWidgets().size())};
    return compania != QLatin1String("FALLA");
  });
  ModoTransmisionB2B m;
  ASSERT_TRUE(ModoTransmisionB2B::Interpretar({QStringLiteral("velmora"), QStringLiteral("/reportarventas"),
                                               QStringLiteral("EMP01")},
                                              m));
  // The message still holds the text of the earlier refused call, so a successful run has to clear
  // it.
  EXPECT_TRUE(basB2B::EjecutarTransmision(m.MostrarVentana, m.DumpearXML, m.TipoAccion, m.Compania, &mensaje));
  EXPECT_TRUE(mensaje.isEmpty());
  EXPECT_FALSE(basB2B::EjecutarTransmision(false, false, 0, QStringLiteral("FALLA"), &mensaje));
  // Stops here on a mismatch, since the lines below index the list. The call made before a runner
  // was installed is not among the two.
  ASSERT_EQ(llamadas.size(), 2);
  EXPECT_FALSE(llamadas[0].volcado);
  EXPECT_EQ(llamadas[0].accion, 0);
  EXPECT_EQ(llamadas[0].compania, QStringLiteral("EMP01"));
  EXPECT_EQ(llamadas[0].ventanas, 0);
  EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());

  // The window's modes say so and run nothing.
  for (const char* s : {"/reportarventas2", "/reportarventas3", "/actualizarmenuboard", "/actualizarmenuboard2"}) {
    SCOPED_TRACE(s);
    // The list holds only the switch, with no program name before it, and is still recognised.
    ASSERT_TRUE(ModoTransmisionB2B::Interpretar({QString::fromLatin1(s)}, m));
    EXPECT_FALSE(basB2B::EjecutarTransmision(m.MostrarVentana, m.DumpearXML, m.TipoAccion, m.Compania, &mensaje));
    EXPECT_TRUE(mensaje.contains(QStringLiteral("no está disponible")));
  }
  EXPECT_EQ(llamadas.size(), 2);
  EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
  // The runner refers to this test's local variables, so it must not stay installed once they are
  // gone.
  basB2B::EstablecerEjecutorTransmision({});
}

}  // namespace
