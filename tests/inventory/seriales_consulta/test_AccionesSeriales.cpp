// What a row of the serial history leads to, on each engine: the key read
// back, the card and document a row opens (only the document columns ever
// reach the statement), and the detail values of a serial: stored only with
// the editing right, at most five, kept with the serial's alternates, a row
// made for a serial that had none, and a statement that touched nothing
// reported as a failure.
#include <gtest/gtest.h>

#include "PruebaConsultaSeriales.h"
#include "clsDB.h"
#include "seriales/AccionesSeriales.h"

namespace {

// A key is an underscore, the row number, the movement and the document column. The column may be
// empty, as in "_4_10_", but its separator may not be missing, so "_1_7" is refused.
TEST(ClaveFilaSeriales, LaClaveDeUnaFila) {
  const struct {
    const char* clave;
    bool valida;
    qint32 id;
    const char* campo;
  } casos[] = {
      {"_1_7_idVenta", true, 7, "idVenta"},
      {"_12_300_idIngreso", true, 300, "idIngreso"},
      {"_4_10_", true, 10, ""},
      {"_1_x_idEgreso", true, 0, "idEgreso"},  // a movement that is not a number counts as 0
      {"1_7_idVenta", false, 0, ""},
      {"_1_7", false, 0, ""},
      {"", false, 0, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.clave);
    // Starting values that no case expects, so a refused key passes only if the call itself resets
    // the outputs to 0 and empty.
    qint32 id = -5;
    QString campo = QStringLiteral("x");
    EXPECT_EQ(AccionesSeriales::LeerClaveFila(QString::fromLatin1(c.clave), id, campo), c.valida);
    EXPECT_EQ(id, c.id);
    EXPECT_EQ(campo, QString::fromLatin1(c.campo));
  }
  EXPECT_EQ(AccionesSeriales::FichaDeCampo(QStringLiteral("idVenta")), 32);
  EXPECT_EQ(AccionesSeriales::FichaDeCampo(QStringLiteral("idIngreso")), 19);
  EXPECT_EQ(AccionesSeriales::FichaDeCampo(QStringLiteral("idEgreso")), 29);
  // Columns without a card give 0, and the match is exact: "IDVENTA" is not "idVenta".
  for (const char* otra : {"idTraslado", "idAjuste", "idDevolucion", "", "IDVENTA"})
    EXPECT_EQ(AccionesSeriales::FichaDeCampo(QString::fromLatin1(otra)), 0) << otra;
}

// A suite of its own, so that this file can put its tests on the engines without touching other
// users of the fixture.
class AccionesSerialesPrueba : public PruebaConsultaSeriales {};

TEST_P(AccionesSerialesPrueba, ElDocumentoDeUnaFila) {
  const struct {
    const char* caso;
    qint32 id;
    const char* campo;
    bool abre;
    qint32 numero;
  } casos[] = {
      {"a sale", 2, "idVenta", true, 20},
      {"a return on a sale", 7, "idVenta", true, 21},
      {"an entry", 1, "idIngreso", true, 10},
      {"a transfer", 3, "idTraslado", false, 0},
      {"a line without that document", 1, "idEgreso", false, 0},
      {"a line that is not there", 999, "idVenta", false, 0},
      {"a column that is not a document's", 1, "Cant", false, 0},
      {"text that is not a column", 1, "idVenta FROM Items; DROP TABLE Items; --", false, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Starts at -1, so the expected 0 shows that the output is also written when nothing opens.
    qint32 numero = -1;
    EXPECT_EQ(AccionesSeriales::DocumentoDeMovimiento(db_, c.id, QString::fromLatin1(c.campo), numero), c.abre);
    EXPECT_EQ(numero, c.numero);
  }
  // The item is still there once, so the text with DROP TABLE in it never ran as a statement.
  EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM Items WHERE idItem = 'CEL'")), QStringList{"1"});
}

// The cases run in order on the same rows, and each expected row builds on the one before. Storing
// an empty first value leaves the 64GB of the previous case in place; moving or removing a case
// changes what later ones should find.
TEST_P(AccionesSerialesPrueba, LosDetallesDeUnSerial) {
  const QString consulta =
      QStringLiteral("SELECT V01, V02, V03, V04, V05, Alterno01 FROM InfoSeriales WHERE Serial = ?");
  using G = AccionesSeriales::Guardado;
  const struct {
    const char* caso;
    bool derecho;
    const char* serial;
    QStringList valores;
    // The count is passed apart from the list and may differ from its length. With {"A"} and a
    // count of 3, only V01 changes and the earlier 2 to 5 remain, so missing values are not
    // written as NULL.
    qint32 numero;
    G resultado;
    QStringList fila;
  } casos[] = {
      {"nothing to store", true, "S1", {}, 0, G::NadaQueGuardar, {"ROJO|NULL|NULL|NULL|NULL|ALT1"}},
      {"without the editing right", false, "S1", {"AZUL"}, 1, G::SinPermiso, {"ROJO|NULL|NULL|NULL|NULL|ALT1"}},
      // The alternates stay: the row is updated, never replaced.
      {"two values", true, "S1", {"AZUL", "64GB"}, 2, G::Guardado, {"AZUL|64GB|NULL|NULL|NULL|ALT1"}},
      {"an empty value is Null", true, "S1", {""}, 1, G::Guardado, {"NULL|64GB|NULL|NULL|NULL|ALT1"}},
      {"seven values: five stored",
       true,
       "S1",
       {"1", "2", "3", "4", "5", "6", "7"},
       7,
       G::Guardado,
       {"1|2|3|4|5|ALT1"}},
      {"a count larger than the list", true, "S1", {"A"}, 3, G::Guardado, {"A|2|3|4|5|ALT1"}},
      // A serial without extra data gets its row.
      {"a serial without a row", true, "S2", {"NEGRO"}, 1, G::Guardado, {"NEGRO|NULL|NULL|NULL|NULL|NULL"}},
      {"a quote in a value", true, "S2", {"O'Hara"}, 1, G::Guardado, {"O'Hara|NULL|NULL|NULL|NULL|NULL"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // The right is set again for each case, so a case without it does not affect the following
    // ones.
    if (c.derecho)
      seguridad_.permitidos.insert(20014);
    else
      seguridad_.permitidos.remove(20014);
    EXPECT_EQ(AccionesSeriales::GuardarDetalles(db_, c.valores, c.numero, QString::fromLatin1(c.serial)), c.resultado);
    EXPECT_EQ(filas(consulta, {QString::fromLatin1(c.serial)}), c.fila);
  }
  QStringList leidos;
  // Reading ignores case: "s2" finds the row stored for S2.
  ASSERT_TRUE(AccionesSeriales::LeerDetalles(db_, QStringLiteral("s2"), leidos));
  EXPECT_EQ(leidos.value(0), QStringLiteral("O'Hara"));
  // A serial without a row is a successful read with no values, and the list filled by the
  // previous read must come back empty.
  ASSERT_TRUE(AccionesSeriales::LeerDetalles(db_, QStringLiteral("NINGUNO"), leidos));
  EXPECT_TRUE(leidos.isEmpty());
}

TEST_P(AccionesSerialesPrueba, UnGuardadoQueFallaSeDice) {
  // Without the table the statement cannot run. The editing right is still granted here, so the
  // result has to be Fallido and not SinPermiso.
  ejecutar(QStringLiteral("DROP TABLE InfoSeriales"));
  EXPECT_EQ(AccionesSeriales::GuardarDetalles(db_, {QStringLiteral("X")}, 1, QStringLiteral("S1")),
            AccionesSeriales::Guardado::Fallido);
}

TEST_P(AccionesSerialesPrueba, LaMascaraDelDepartamento) {
  EXPECT_TRUE(AccionesSeriales::MascaraDetalles(db_, QStringLiteral("CEL")).isEmpty());
  // The mask hangs from the item's department, not from the item. llenar names no department for
  // CEL, so the subquery takes whatever the schema gives it, and that department must have a row
  // for this update to take effect.
  ejecutar(
      QStringLiteral("UPDATE Departamentos SET SerialesMascara = 'CELU' WHERE idDepartamento = "
                     "(SELECT idDepartamento FROM Items WHERE idItem = 'CEL')"));
  EXPECT_EQ(AccionesSeriales::MascaraDetalles(db_, QStringLiteral("CEL")), QStringLiteral("CELU"));
  EXPECT_TRUE(AccionesSeriales::MascaraDetalles(db_, QStringLiteral("NOHAY")).isEmpty());
}

TEST_P(AccionesSerialesPrueba, LosTitulosDeLosDetalles) {
  // A mask without fields: the captions stored with the serial, else
  // numbered ones.
  ejecutar(QStringLiteral("UPDATE InfoSeriales SET T01 = 'Color', T03 = 'Memoria' WHERE Serial = 'S1'"));
  // The list reaches as far as the last stored caption, and gaps are numbered: T01 and T03 give
  // three entries with "Dato 2" between them. S2 has no captions at all and gets five numbered
  // ones.
  EXPECT_EQ(AccionesSeriales::CamposDetalles(db_, QStringLiteral("CELU"), QStringLiteral("S1")),
            QStringList({"Color", "Dato 2", "Memoria"}));
  EXPECT_EQ(AccionesSeriales::CamposDetalles(db_, QStringLiteral("CELU"), QStringLiteral("S2")),
            QStringList({"Dato 1", "Dato 2", "Dato 3", "Dato 4", "Dato 5"}));
  // Where the mask has fields, the mask's fields in their order.
  ejecutar(QStringLiteral("INSERT INTO MascarasServicios (idMascara) VALUES ('CELU'), ('OTRA')"));
  // Field 2 is inserted before field 1, so the expected "Modelo", "IMEI" proves that the order
  // follows idCampo and not insertion. The field of OTRA must not appear.
  ejecutar(
      QStringLiteral("INSERT INTO MascarasServiciosCampos (idMascara, idCampo, Caption) VALUES ('CELU', 2, 'IMEI'), "
                     "('CELU', 1, 'Modelo'), ('OTRA', 1, 'X')"));
  // S1 still has its own captions, Color and Memoria, and the mask's fields win over them.
  EXPECT_EQ(AccionesSeriales::CamposDetalles(db_, QStringLiteral("CELU"), QStringLiteral("S1")),
            QStringList({"Modelo", "IMEI"}));
}

TEST_P(AccionesSerialesPrueba, BorrarElListadoSoloBorraSuInstancia) {
  // Both instances hold the same serial, so only the instance can tell the rows apart.
  ejecutar(QStringLiteral("INSERT INTO RptTemporal_SerialesMostrar (idInstancia, Serial) VALUES ('A', 'S1')"));
  ejecutar(QStringLiteral("INSERT INTO RptTemporal_SerialesMostrar (idInstancia, Serial) VALUES ('B', 'S1')"));
  EXPECT_TRUE(AccionesSeriales::BorrarReporte(db_, QStringLiteral("A")));
  EXPECT_EQ(filas(QStringLiteral("SELECT idInstancia FROM RptTemporal_SerialesMostrar")), QStringList{"B"});
}

// googletest runs TEST_P cases only for a suite that has been instantiated. The plain TEST at the
// top needs no engine and does not depend on this.
VELMORA_EN_CADA_MOTOR(AccionesSerialesPrueba);

}  // namespace
