// The companies card's storage: a company with its branch saved, read back
// and changed in one transaction on each engine, a new branch's inventory
// and numbering, and the removal of a branch.
#include <gtest/gtest.h>

#include "CompaniasDePrueba.h"
#include "seguridad/AlmacenCompanias.h"
#include "seguridad/ReglasFichaCompania.h"

using namespace companias;

namespace {

// Each test writes through the one store held here and then checks the tables with leer's own SQL.
// A mistake in how the store reads its rows therefore cannot hide a mistake in how it wrote them.
// In the expected values a row is its columns joined by "|", with a null shown as "<null>".
class AlmacenCompaniasPrueba : public PruebaCompanias {
 protected:
  // Activo is left at its default, which the first test expects to read back as true. The
  // apostrophe in the address is deliberate: put unescaped into an SQL literal it would end the
  // text early, so the save would fail or the address would come back changed.
  DatosCompaniaFicha nueva(const QString& codigo) {
    DatosCompaniaFicha c;
    c.idCompania = codigo;
    c.Descripcion = QStringLiteral("ACME, C.A.");
    c.NombreComercial = QStringLiteral("Acme");
    c.RIF = QStringLiteral("J-12345678-9");
    c.Direccion = QStringLiteral("AV. BOLÍVAR O'LEARY");
    c.Telefonos = QStringLiteral("0212-5551234");
    c.idPais = QStringLiteral("CO");
    c.Personeria = 1;
    return c;
  }
  // Returns one "document|number" text for each series of a branch, so size() counts its series.
  // Ordering by document puts document 0 first, which the tests that call first() depend on. The
  // series itself is not part of the text or of the order.
  QStringList correlativos(const QString& compania, const QString& sede) {
    return leer(QStringLiteral("SELECT idDocumento, Correlativo FROM Correlativo WHERE idCompania = '%1' AND "
                               "idSedeCompania = '%2' ORDER BY idDocumento")
                    .arg(compania, sede));
  }
  // db_ comes from the base class, which is built before this member, so it exists here. The tests
  // share this single store between their saves and reads.
  AlmacenCompanias almacen{db_};
};

TEST_P(AlmacenCompaniasPrueba, UnaCompaniaNuevaSeGuardaConSuSedeYNumeracionYSeLeeIgual) {
  // The draft branch is only values in memory; its defaults are checked before the test changes
  // any of them.
  DatosSedeFicha sede = almacen.SedeInicial();
  EXPECT_EQ(sede.idCompaniaSede, QStringLiteral("DEF"));
  EXPECT_EQ(sede.Descripcion, QStringLiteral("SEDE PRINCIPAL"));
  EXPECT_EQ(sede.Inv, QStringLiteral("DEF"));
  EXPECT_EQ(sede.Grupo, QStringLiteral("Empresas"));
  // The shipped database already has a branch: the web flag stays off.
  EXPECT_FALSE(sede.AplicaVelmoraWeb);
  sede.Direccion = QStringLiteral("CALLE 2");
  sede.EncDoc = {QStringLiteral("ENC 1"), QString(), QString()};

  // The flag true says the company is new. The branch goes in by pointer, and the same call writes
  // company, branch and numbering.
  ASSERT_TRUE(almacen.Guardar(nueva(QStringLiteral("ACME")), QStringLiteral("COP"), true, &sede));

  DatosCompaniaFicha leida;
  // The code was saved as "ACME" and is asked for in lower case, so the lookup must not depend on
  // case.
  ASSERT_EQ(almacen.LeerCompania(QStringLiteral("acme"), leida), AlmacenCompanias::Lectura::Leida);
  EXPECT_EQ(leida.Descripcion, QStringLiteral("ACME, C.A."));
  EXPECT_EQ(leida.Direccion, QStringLiteral("AV. BOLÍVAR O'LEARY"));
  EXPECT_EQ(leida.RIF, QStringLiteral("J-12345678-9"));
  EXPECT_EQ(leida.idPais, QStringLiteral("CO"));
  EXPECT_EQ(leida.Personeria, 1);
  EXPECT_TRUE(leida.Activo);
  // Plain text in the table, the currency of the country.
  EXPECT_EQ(leer(QStringLiteral("SELECT Descripcion, idMoneda FROM Companias WHERE idCompania = 'ACME'")),
            QStringList{QStringLiteral("ACME, C.A.|COP")});

  DatosSedeFicha s;
  ASSERT_TRUE(almacen.LeerSede(QStringLiteral("ACME"), QStringLiteral("DEF"), s));
  EXPECT_EQ(s.Direccion, QStringLiteral("CALLE 2"));
  // A null QString compares equal to an empty one, so this line cannot tell how the two unused
  // headers are stored. The query below looks at the column itself for a footer that was left
  // unset: it must be null, not an empty text.
  EXPECT_EQ(s.EncDoc, (QStringList{QStringLiteral("ENC 1"), QString(), QString()}));
  EXPECT_EQ(leer(QStringLiteral("SELECT PieDoc1 FROM CompaniasSede WHERE idCompania = 'ACME'")),
            QStringList{QStringLiteral("<null>")});
  // Saving a new company gives its branch twelve series, one row each.
  EXPECT_EQ(correlativos(QStringLiteral("ACME"), QStringLiteral("DEF")).size(), 12);
  EXPECT_EQ(almacen.Sedes(QStringLiteral("ACME")), QStringList{QStringLiteral("DEF")});
  EXPECT_EQ(almacen.LeerCompania(QStringLiteral("OTRA"), leida), AlmacenCompanias::Lectura::NoExiste);
}

TEST_P(AlmacenCompaniasPrueba, EditarCambiaCompaniaYSedeSinTocarLaNumeracion) {
  DatosSedeFicha sede = almacen.SedeInicial();
  ASSERT_TRUE(almacen.Guardar(nueva(QStringLiteral("ACME")), QStringLiteral("COP"), true, &sede));
  // A new series starts at 1, so 40 marks these rows: if the edit rebuilt them, the number would
  // fall back.
  ejecutar(QStringLiteral("UPDATE Correlativo SET Correlativo = 40 WHERE idCompania = 'ACME'"));

  DatosCompaniaFicha c = nueva(QStringLiteral("ACME"));
  c.Descripcion = QStringLiteral("ACME DOS");
  c.idPais = QStringLiteral("MX");
  sede.Grupo = QStringLiteral("Tiendas");
  sede.Inv = QStringLiteral("DEF");
  // The flag false makes this an edit of the existing company. The currency is a separate argument
  // and has to follow the change of country from CO to MX.
  ASSERT_TRUE(almacen.Guardar(c, QStringLiteral("MXN"), false, &sede));
  EXPECT_EQ(leer(QStringLiteral("SELECT Descripcion, idPais, idMoneda FROM Companias WHERE idCompania = 'ACME'")),
            QStringList{QStringLiteral("ACME DOS|MX|MXN")});
  EXPECT_EQ(leer(QStringLiteral("SELECT Grupo FROM CompaniasSede WHERE idCompania = 'ACME'")),
            QStringList{QStringLiteral("Tiendas")});
  // DISTINCT folds the rows into one value for each different number. A single "40" shows that no
  // row was reset and that none was added with another number.
  EXPECT_EQ(leer(QStringLiteral("SELECT DISTINCT Correlativo FROM Correlativo WHERE idCompania = 'ACME'")),
            QStringList{QStringLiteral("40")});
}

TEST_P(AlmacenCompaniasPrueba, LasFilasViejasCifradasSeLeenEnClaro) {
  // These rows are written by the fixture's helpers and not by Guardar, so the read is tested on a
  // description the store did not write itself.
  empresa(db(), {QStringLiteral("VIEJA"), QStringLiteral("NOMBRE")});
  sede(db(), {QStringLiteral("VIEJA"), QStringLiteral("DEF"), QStringLiteral("Sede")});
  DatosCompaniaFicha c;
  ASSERT_EQ(almacen.LeerCompania(QStringLiteral("VIEJA"), c), AlmacenCompanias::Lectura::Leida);
  EXPECT_EQ(c.Descripcion, QStringLiteral("NOMBRE"));
}

// A numbering that cannot be written must not leave a branch (nor its
// company) that cannot issue documents.
TEST_P(AlmacenCompaniasPrueba, UnaNumeracionFallidaDeshaceTodoElGuardado) {
  // With its table gone the numbering cannot be written, while the tables for the company and the
  // branch are still there to take their rows.
  ejecutar(QStringLiteral("DROP TABLE Correlativo"));
  DatosSedeFicha sede = almacen.SedeInicial();
  EXPECT_FALSE(almacen.Guardar(nueva(QStringLiteral("ACME")), QStringLiteral("COP"), true, &sede));
  EXPECT_TRUE(leer(QStringLiteral("SELECT idCompania FROM Companias WHERE idCompania = 'ACME'")).isEmpty());
  EXPECT_TRUE(leer(QStringLiteral("SELECT idCompania FROM CompaniasSede WHERE idCompania = 'ACME'")).isEmpty());
  // Level 0 means the failed save closed its transaction. Left open, it would take in whatever the
  // connection did next.
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

// Two forms of a missing branch are refused: a null pointer, and a branch as constructed, with no
// code filled in. The final query shows that the company is not saved on its own in either case.
TEST_P(AlmacenCompaniasPrueba, SinSedeNoSeGuardaNada) {
  EXPECT_FALSE(almacen.Guardar(nueva(QStringLiteral("ACME")), QStringLiteral("COP"), true, nullptr));
  DatosSedeFicha vacia;
  EXPECT_FALSE(almacen.Guardar(nueva(QStringLiteral("ACME")), QStringLiteral("COP"), true, &vacia));
  EXPECT_TRUE(leer(QStringLiteral("SELECT idCompania FROM Companias WHERE idCompania = 'ACME'")).isEmpty());
}

TEST_P(AlmacenCompaniasPrueba, LaUltimaCompaniaActivaNoQuedaInactiva) {
  // With every shipped company switched off, ACME is the only one that can be active after the
  // save.
  ejecutar(QStringLiteral("UPDATE Companias SET Activo = 0"));
  DatosSedeFicha sede = almacen.SedeInicial();
  DatosCompaniaFicha c = nueva(QStringLiteral("ACME"));
  c.Activo = false;
  ASSERT_TRUE(almacen.Guardar(c, QStringLiteral("COP"), true, &sede));
  // The request to be inactive is not an error: Guardar succeeds and stores 1 in place of the 0 it
  // was given.
  EXPECT_EQ(leer(QStringLiteral("SELECT Activo FROM Companias WHERE idCompania = 'ACME'")),
            QStringList{QStringLiteral("1")});
}

TEST_P(AlmacenCompaniasPrueba, UnaSedeNuevaUsaElInventarioDeSuCodigo) {
  DatosSedeFicha sede = almacen.SedeInicial();
  ASSERT_TRUE(almacen.Guardar(nueva(QStringLiteral("ACME")), QStringLiteral("COP"), true, &sede));
  // Ten characters longer than the description that is kept: of these 60, the first 50 are
  // expected in the table, and the call still succeeds.
  const QString largo = QString(60, u'x');
  ASSERT_TRUE(almacen.AsegurarInventario(QStringLiteral("NORTE"), largo));
  EXPECT_EQ(leer(QStringLiteral("SELECT Descripcion FROM Inventarios WHERE idInventario = 'NORTE'")),
            QStringList{QString(50, u'x')});
  // An inventory of that code already there is reused.
  ASSERT_TRUE(almacen.AsegurarInventario(QStringLiteral("DEF"), QStringLiteral("Otro")));
  // The name "Otro" passed for the existing code is ignored, so reusing an inventory does not
  // rename it.
  EXPECT_EQ(leer(QStringLiteral("SELECT Descripcion FROM Inventarios WHERE idInventario = 'DEF'")),
            QStringList{QStringLiteral("Inventario Principal")});

  DatosSedeFicha norte;
  norte.idCompaniaSede = QStringLiteral("NORTE");
  norte.Inv = QStringLiteral("NORTE");
  norte.Descripcion = largo;
  // Here the caller opens and commits the transaction around GuardarSede, whereas Guardar is
  // called without one.
  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_TRUE(almacen.GuardarSede(QStringLiteral("ACME"), norte));
  ASSERT_TRUE(db_.vCommitTrans());
  // A branch added later gets the same twelve series as the one saved with its company.
  EXPECT_EQ(correlativos(QStringLiteral("ACME"), QStringLiteral("NORTE")).size(), 12);
  EXPECT_EQ(almacen.NumeroSedes(QStringLiteral("ACME")), 2);
}

// A Dominican company saved on the card, and every branch it is given
// later, start with the fiscal voucher series its invoices and notes are
// numbered in: tax-credit (B01) for taxpayers, final-consumer (B02) for the
// others, debit notes (B03) and credit notes (B04) for everyone.
TEST_P(AlmacenCompaniasPrueba, CadaSedeDeUnaCompaniaDominicanaTraeSusSeriesDeComprobantes) {
  DatosCompaniaFicha c = nueva(QStringLiteral("ACME"));
  c.idPais = QStringLiteral("DO");
  c.RIF = QStringLiteral("101123451");
  DatosSedeFicha sede = almacen.SedeInicial();
  ASSERT_TRUE(almacen.Guardar(c, QStringLiteral("DOP"), true, &sede));
  // This branch shares inventory DEF with the first one, yet it must get voucher series of its
  // own.
  DatosSedeFicha norte;
  norte.idCompaniaSede = QStringLiteral("NORTE");
  norte.Inv = QStringLiteral("DEF");
  norte.Descripcion = QStringLiteral("NORTE");
  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_TRUE(almacen.GuardarSede(QStringLiteral("ACME"), norte));
  ASSERT_TRUE(db_.vCommitTrans());
  for (const char* s : {"DEF", "NORTE"}) {
    SCOPED_TRACE(s);
    // COALESCE shows a null customer type as -1, which keeps it apart from the real type 0 of B02.
    // Sorting by series within a document fixes the row order: for document 0 it is B01, B02 and
    // then the ordinary DEF series.
    EXPECT_EQ(leer(QStringLiteral("SELECT idDocumento, Serie, Prefijo, Correlativo, COALESCE(TipoCliente, -1) FROM "
                                  "Correlativo WHERE idCompania = 'ACME' AND idSedeCompania = '%1' AND idDocumento IN "
                                  "(0, 5, 6) ORDER BY idDocumento, Serie")
                       .arg(QLatin1String(s))),
              (QStringList{QStringLiteral("0|B01|B01|1|1"), QStringLiteral("0|B02|B02|1|0"),
                           QStringLiteral("0|DEF|<null>|1|-1"), QStringLiteral("5|B03|B03|1|-1"),
                           QStringLiteral("5|DEF|<null>|1|-1"), QStringLiteral("6|B04|B04|1|-1"),
                           QStringLiteral("6|DEF|<null>|1|-1")}));
    // The twelve ordinary series plus B01, B02, B03 and B04 make sixteen.
    EXPECT_EQ(correlativos(QStringLiteral("ACME"), QString::fromLatin1(s)).size(), 16);
  }
}

TEST_P(AlmacenCompaniasPrueba, QuitarUnaSedeSeLlevaSuNumeracionPeroNoElInventario) {
  // Another company works on inventory "DEF" too.
  DatosSedeFicha sede = almacen.SedeInicial();
  ASSERT_TRUE(almacen.Guardar(nueva(QStringLiteral("ACME")), QStringLiteral("COP"), true, &sede));
  // While DEF is the only branch of ACME its removal is refused with a result of its own. The same
  // call succeeds further down, once NORTE exists.
  EXPECT_EQ(almacen.QuitarSede(QStringLiteral("ACME"), QStringLiteral("DEF")), AlmacenCompanias::Quitar::UnicaSede);

  ASSERT_TRUE(almacen.AsegurarInventario(QStringLiteral("NORTE"), QStringLiteral("Norte")));
  DatosSedeFicha norte;
  norte.idCompaniaSede = QStringLiteral("NORTE");
  norte.Inv = QStringLiteral("NORTE");
  ASSERT_TRUE(almacen.GuardarSede(QStringLiteral("ACME"), norte));
  // The number 77 goes to both branches, so it later tells rows that were kept from rows made
  // anew.
  ejecutar(QStringLiteral("UPDATE Correlativo SET Correlativo = 77 WHERE idCompania = 'ACME'"));

  EXPECT_EQ(almacen.QuitarSede(QStringLiteral("ACME"), QStringLiteral("DEF")), AlmacenCompanias::Quitar::Quitada);
  EXPECT_EQ(almacen.Sedes(QStringLiteral("ACME")), QStringList{QStringLiteral("NORTE")});
  EXPECT_TRUE(correlativos(QStringLiteral("ACME"), QStringLiteral("DEF")).isEmpty());
  EXPECT_EQ(leer(QStringLiteral("SELECT idInventario FROM Inventarios WHERE idInventario = 'DEF'")).size(), 1);
  // ACME's own branch on this inventory is gone and NORTE works on another, so the one row left
  // belongs to company DEF, whose branch must survive.
  EXPECT_EQ(leer(QStringLiteral("SELECT idCompania FROM CompaniasSede WHERE Inv = 'DEF'")),
            QStringList{QStringLiteral("DEF")});
  // The other branch's numbering stays as it was.
  EXPECT_EQ(correlativos(QStringLiteral("ACME"), QStringLiteral("NORTE")).first(), QStringLiteral("0|77"));

  // Made again with the same code, the branch starts from a fresh set.
  ASSERT_TRUE(almacen.GuardarSede(QStringLiteral("ACME"), sede));
  // Document 0 is back at 1 and not at 77, so the old rows were really deleted and not picked up
  // again.
  EXPECT_EQ(correlativos(QStringLiteral("ACME"), QStringLiteral("DEF")).first(), QStringLiteral("0|1"));
}

// A TEST_P suite has no parameters until it is instantiated; this line supplies the engines the
// tests above run on.
VELMORA_EN_CADA_MOTOR(AlmacenCompaniasPrueba);

}  // namespace
