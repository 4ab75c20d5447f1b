// Moving the permission setup as an XML file on both engines: a round trip
// clears or adds on top, a faulty file changes nothing, and a file that
// declares entities is never read.
#include "PruebaPermisos.h"
#include "cifrado/clsEncriptor.h"
#include "seguridad/TransferenciaPermisos.h"

namespace {

using Modo = TransferenciaPermisos::ModoImportacion;

// The grants and delegations are split between DEF, whose set-up the file carries, and SUC2, whose
// rows no import may touch. Tests compare the full sets before and after, so a stray change in
// either one shows.
class TransferenciaDePermisos : public PruebaPermisos {
 protected:
  void SetUp() override {
    PruebaPermisos::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    conceder(QStringLiteral("CAJA"), 1);
    conceder(QStringLiteral("CAJA"), 2, QStringLiteral("VENTAS"));
    conceder(QStringLiteral("B"), 3);
    conceder(QStringLiteral("B"), 4, QStringLiteral("VELMORA"), QStringLiteral("SUC2"));
    delegar(QStringLiteral("CAJA"), QStringLiteral("B"));
    delegar(QStringLiteral("JEFES"), QStringLiteral("C"), QStringLiteral("SUC2"));
  }
  TransferenciaPermisos t() { return TransferenciaPermisos(db_); }
  // A failed export fails the test here and gives an empty array, which spares callers from
  // handling a missing value.
  QByteArray exportar() {
    const auto x = t().Exportar();
    EXPECT_TRUE(x.has_value());
    return x.value_or(QByteArray());
  }
  // Reading must succeed in every test that comes through here. When a test expects false, the
  // refusal thus comes from Importar and not from a file that couldn't be parsed.
  bool importar(const QByteArray& xml, Modo modo) {
    const auto doc = TransferenciaPermisos::Leer(xml);
    EXPECT_TRUE(doc.has_value()) << xml.toStdString();
    return doc && t().Importar(*doc, modo);
  }
  void borrarTodoDEF() {
    sql(QStringLiteral("DELETE FROM Permisos WHERE GrupoCliente = 'DEF'"));
    sql(QStringLiteral("DELETE FROM GruposPermisos WHERE GrupoPunto = 'DEF'"));
  }
  static QByteArray cifrado(const QString& v) { return clsEncriptor().Encrypt(v).toUtf8(); }
  // Puts the three lists into the root element just as given, so a test can make one of them
  // faulty or leave it out with an empty text.
  static QByteArray archivo(const QByteArray& grupos, const QByteArray& delegaciones, const QByteArray& permisos) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><PermisosVelmora Version=\"1\">" + grupos + delegaciones +
           permisos + "</PermisosVelmora>";
  }
  // All three attributes of a grant are enciphered, the number included, as Importar expects. A
  // bad number put in here is therefore only seen as bad once it has been deciphered.
  static QByteArray permiso(const QString& g, const QString& n, const QString& m) {
    return "<Permiso idGrupo=\"" + cifrado(g) + "\" Permiso=\"" + cifrado(n) + "\" idModulo=\"" + cifrado(m) + "\"/>";
  }
};

TEST_P(TransferenciaDePermisos, ElArchivoExportadoTieneLasTresListasYCifraLasConcesiones) {
  const QByteArray xml = exportar();
  EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><PermisosVelmora Version=\"1\"><Grupos>"))
      << xml.toStdString();
  EXPECT_TRUE(xml.contains("<Grupo idGrupo=\"ADMIN\" Descripcion=\"ADMINISTRADORES\"/>"));
  // Only the delegation of DEF is in the list; the one from JEFES to C belongs to SUC2.
  EXPECT_TRUE(xml.contains("<GruposPermisos><GrupoPermiso GrupoOrigen=\"CAJA\" GrupoDelegado=\"B\"/></GruposPermisos>"));
  EXPECT_FALSE(xml.contains("idModulo=\"VELMORA\""));  // enciphered
  const auto doc = TransferenciaPermisos::Leer(xml);
  ASSERT_TRUE(doc && doc->permisos);
  EXPECT_EQ(doc->permisos->size(), 3);  // the three grants of DEF, not the one of SUC2
}

TEST_P(TransferenciaDePermisos, IdaYVueltaLimpiandoDejaLoExportado) {
  const QByteArray xml = exportar();
  const Filas c = concesiones();
  const Filas d = delegaciones();
  // From here to the delete the set-up drifts both ways: a grant and a delegation too many, and
  // the grants of CAJA missing. Clearing must take away the first two and bring back the last.
  conceder(QStringLiteral("C"), 1);
  delegar(QStringLiteral("B"), QStringLiteral("C"));
  // CAJA has grants only in DEF. Rows of SUC2 deleted here could not come back, as the file
  // doesn't carry them.
  sql(QStringLiteral("DELETE FROM Permisos WHERE idGrupo = 'CAJA'"));
  ASSERT_TRUE(importar(xml, Modo::Limpiar));
  EXPECT_EQ(concesiones(), c);
  EXPECT_EQ(delegaciones(), d);
}

TEST_P(TransferenciaDePermisos, IdaYVueltaEncimaAgregaLoQueFaltaYNoRepite) {
  const QByteArray xml = exportar();
  borrarTodoDEF();
  // This grant isn't in the file and has to survive, which is what sets adding apart from
  // clearing.
  conceder(QStringLiteral("C"), 1);
  // The group itself is deleted too, so the import has to create it again from the file's list of
  // groups, description included.
  sql(QStringLiteral("DELETE FROM Grupos WHERE idGrupo = 'JEFES'"));
  ASSERT_TRUE(importar(xml, Modo::Agregar));
  const Filas c = concesiones();
  EXPECT_EQ(c, (Filas{"DEF/CAJA/VELMORA/1", "DEF/CAJA/VENTAS/2", "DEF/B/VELMORA/3", "DEF/C/VELMORA/1",
                      "SUC2/B/VELMORA/4"}));
  EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM Grupos WHERE idGrupo = 'JEFES'")).toString(), "GRUPO JEFES");
  // Importing the same file once more finds every grant already there and has to succeed without
  // changing anything.
  ASSERT_TRUE(importar(xml, Modo::Agregar));
  EXPECT_EQ(concesiones(), c);
}

TEST_P(TransferenciaDePermisos, UnGrupoExistenteConservaSuDescripcion) {
  // One group that exists, with another description, and one that doesn't: the first is left as it
  // is, the second is created.
  const QByteArray xml = archivo("<Grupos><Grupo idGrupo=\"CAJA\" Descripcion=\"OTRA\"/><Grupo idGrupo=\"NUEVO\" "
                                 "Descripcion=\"N\"/></Grupos>",
                                 "<GruposPermisos/>", "<Permisos/>");
  ASSERT_TRUE(importar(xml, Modo::Agregar));
  EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM Grupos WHERE idGrupo = 'CAJA'")).toString(), "GRUPO CAJA");
  EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM Grupos WHERE idGrupo = 'NUEVO'")).toString(), "N");
}

TEST_P(TransferenciaDePermisos, ListasVaciasLimpiandoSoloBorranElGrupoDePuntosPropio) {
  // An empty list is valid, in either way of writing it, and means that nothing is granted. A list
  // that is missing is an error, as the faulty files below show.
  ASSERT_TRUE(importar(archivo("<Grupos/>", "<GruposPermisos></GruposPermisos>", "<Permisos/>"), Modo::Limpiar));
  EXPECT_EQ(concesiones(), (Filas{"SUC2/B/VELMORA/4"}));
  EXPECT_EQ(delegaciones(), (Filas{"SUC2/JEFES>C"}));
}

// Each file is faulty in one way; each must leave the database as it was,
// groups included.
struct ArchivoFallido {
  const char* caso;
  QByteArray grupos, delegaciones, permisos;
};

TEST_P(TransferenciaDePermisos, UnArchivoConUnFalloNoCambiaNada) {
  // A valid new group placed in front of the fault in all cases but the first. If the groups were
  // stored and kept before the fault was met, NUEVO would give it away.
  const QByteArray nuevo = "<Grupos><Grupo idGrupo=\"NUEVO\" Descripcion=\"N\"/></Grupos>";
  const QByteArray ok = "<Permisos>" + permiso("CAJA", "3", "VELMORA") + "</Permisos>";
  // One case has a valid grant before the one that isn't a number, so a failure halfway through a
  // list is covered. Another has 9999999999, a whole number that doesn't fit in 32 bits, whose
  // maximum is 2147483647.
  const ArchivoFallido casos[] = {
      {"descripcion vacia", "<Grupos><Grupo idGrupo=\"X\" Descripcion=\"\"/></Grupos>", "<GruposPermisos/>", ok},
      {"comentario en una lista", nuevo, "<GruposPermisos><!-- nota --></GruposPermisos>", ok},
      {"texto en una lista", nuevo, "<GruposPermisos/>", "<Permisos>hola</Permisos>"},
      {"elemento ajeno", nuevo, "<GruposPermisos><Otro/></GruposPermisos>", ok},
      {"permiso que no es numero", nuevo, "<GruposPermisos/>",
       "<Permisos>" + permiso("CAJA", "3", "VELMORA") + permiso("CAJA", "tres", "VELMORA") + "</Permisos>"},
      {"permiso fuera de rango", nuevo, "<GruposPermisos/>",
       "<Permisos>" + permiso("CAJA", "9999999999", "VELMORA") + "</Permisos>"},
      {"permiso sin cifrar", nuevo, "<GruposPermisos/>",
       "<Permisos><Permiso idGrupo=\"CAJA\" Permiso=\"3\" idModulo=\"VELMORA\"/></Permisos>"},
      {"falta la lista de delegaciones", nuevo, "", ok},
      {"falta la lista de permisos", nuevo, "<GruposPermisos/>", ""},
      {"grupo desconocido", nuevo, "<GruposPermisos/>",
       "<Permisos>" + permiso("NADIE", "3", "VELMORA") + "</Permisos>"},
  };
  const Filas c = concesiones();
  const Filas d = delegaciones();
  for (const ArchivoFallido& caso : casos) {
    // Both modes, since clearing could also lose the existing rows while adding could only leave
    // new ones.
    for (Modo modo : {Modo::Limpiar, Modo::Agregar}) {
      SCOPED_TRACE(caso.caso);
      EXPECT_FALSE(importar(archivo(caso.grupos, caso.delegaciones, caso.permisos), modo));
      EXPECT_EQ(concesiones(), c);
      EXPECT_EQ(delegaciones(), d);
      // An invalid value means that the query found no row, so the group was never kept.
      EXPECT_FALSE(valor(QStringLiteral("SELECT idGrupo FROM Grupos WHERE idGrupo = 'NUEVO'")).isValid());
      // Also keeps the cases apart: a transaction left open would carry over into the next import.
      EXPECT_EQ(db_.NivelTransaccion(), 0);
    }
  }
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where rounding up would give 3 and
// 4, and cutting off 2 and 3. Two halves are needed to tell the rules apart. The 1.4 shows the
// plain case, and the blank before 3.5 is ignored.
TEST_P(TransferenciaDePermisos, UnPermisoConDecimalesSeRedondeaAlParMasCercano) {
  const QByteArray xml = archivo("<Grupos/>", "<GruposPermisos/>",
                                 "<Permisos>" + permiso("C", "2.5", "VELMORA") + permiso("C", " 3.5", "VELMORA") +
                                     permiso("C", "1.4", "VENTAS") + "</Permisos>");
  ASSERT_TRUE(importar(xml, Modo::Agregar));
  const Filas c = concesiones();
  EXPECT_TRUE(c.count("DEF/C/VELMORA/2"));
  EXPECT_TRUE(c.count("DEF/C/VELMORA/4"));
  EXPECT_TRUE(c.count("DEF/C/VENTAS/1"));
}

TEST_P(TransferenciaDePermisos, UnArchivoQueDeclaraEntidadesNoSeLee) {
  // An entity that points to a file, a document type kept elsewhere, and entities built from
  // others. The second one uses no entity at all, so the declaration alone is enough for a
  // refusal. The last two fail simply because they aren't complete documents.
  const QByteArray casos[] = {
      "<?xml version=\"1.0\"?><!DOCTYPE PermisosVelmora [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
      "<PermisosVelmora><Grupos><Grupo idGrupo=\"&x;\" Descripcion=\"D\"/></Grupos><GruposPermisos/><Permisos/>"
      "</PermisosVelmora>",
      "<?xml version=\"1.0\"?><!DOCTYPE PermisosVelmora SYSTEM \"http://localhost/permisos.dtd\">"
      "<PermisosVelmora><Grupos/><GruposPermisos/><Permisos/></PermisosVelmora>",
      "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
      "<PermisosVelmora><Grupos><Grupo idGrupo=\"G\" Descripcion=\"&b;\"/></Grupos><GruposPermisos/><Permisos/>"
      "</PermisosVelmora>",
      "<PermisosVelmora><Grupos>",  // not well-formed
      "",
  };
  for (const QByteArray& xml : casos) EXPECT_FALSE(TransferenciaPermisos::Leer(xml).has_value()) << xml.toStdString();
}

// "%" and a digit in a file's values are marks QString::arg would fill: every
// value must reach the database as the file has it.
TEST_P(TransferenciaDePermisos, LosValoresConPorcentajeLleganTalCual) {
  // The file defines the groups that its own delegations and grants refer to, so the groups have
  // to be in place before the other two lists are stored.
  const QByteArray xml = archivo(
      "<Grupos><Grupo idGrupo=\"A%1\" Descripcion=\"D%2\"/><Grupo idGrupo=\"B%4\" Descripcion=\"E\"/></Grupos>",
      "<GruposPermisos><GrupoPermiso GrupoOrigen=\"A%1\" GrupoDelegado=\"B%4\"/></GruposPermisos>",
      "<Permisos>" + permiso("A%1", "7", "M%1") + permiso("B%4", "2", "VELMORA") + permiso("C", "5", "M%3") +
          "</Permisos>");
  // Adding comes first and creates everything; clearing then has to find and rewrite the same rows
  // with the marks still intact.
  for (Modo modo : {Modo::Agregar, Modo::Limpiar}) {
    SCOPED_TRACE(modo == Modo::Agregar ? "agregar" : "limpiar");
    ASSERT_TRUE(importar(xml, modo));
    const Filas c = concesiones();
    // With chained arg() calls, a "%1" inside a value already inserted would be replaced by the
    // next value, and the row would end up under another group or module.
    EXPECT_TRUE(c.count("DEF/A%1/M%1/7"));
    EXPECT_TRUE(c.count("DEF/B%4/VELMORA/2"));
    EXPECT_TRUE(c.count("DEF/C/M%3/5"));
    EXPECT_TRUE(delegaciones().count("DEF/A%1>B%4"));
    EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM Grupos WHERE idGrupo = 'A%1'")).toString(), "D%2");
  }
}

VELMORA_EN_CADA_MOTOR(TransferenciaDePermisos);

}  // namespace
