// The new code and name dialog: the code proposed from a name, and the
// check on "&Continuar" (a code in use, a free one, and a duplicate check
// that cannot be run) on both engines, in the dialog too.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "clsDB.h"
#include "dialogos/NuevoCodigoRegistro.h"
#include "dialogos/ui/PresentacionModal.h"
#include "dialogos/ui/basNuevoCodigo.h"
#include "dialogos/ui/frmNuevoRegistro.h"

namespace {

using R = NuevoCodigoRegistro::Resultado;

// Exercises the rules for a new record's code first on plain strings, then against a table where a
// query fragment is completed with the code to see whether it is taken. The fixture creates that
// table on the base class's connection before its tests and detaches from it afterwards. The
// dialog test drives the same rules through widgets: typing a name fills the code box, and the
// save button writes both values back in normal form. Modal display is replaced by a callback that
// plays the user, so it must be installed before the prompt is requested.
TEST(NuevoCodigoRegistro, CodigoPropuestoDelNombre) {
  const struct {
    const char* nombre;
    const char* codigo;
  } casos[] = {
      {"juan perez gomez", "JUAPERGOM"},
      {"ACME S.A.", "ACMSA"},
      {"distribuidora nacional de alimentos del centro", "DISNACDEALID"},
      {"a  b", "AB"},
      {"  ", ""},
      {"", ""},
      {"ñandú, mañana", "ÑANMAÑ"},
      {"  al  ", "AL"},
  };
  // Each word gives up to three letters, with punctuation dropped, and the whole stops at twelve
  // characters: DIS, NAC, DE, ALI and the D of "del" make DISNACDEALID.
  for (const auto& c : casos)
    EXPECT_EQ(NuevoCodigoRegistro::ProponerCodigo(QString::fromUtf8(c.nombre)), QString::fromUtf8(c.codigo)) << c.nombre;
  // Inside a code a space becomes an underscore, while a name keeps its inner spaces and loses
  // only the outer ones.
  EXPECT_EQ(NuevoCodigoRegistro::NormalizarCodigo(QStringLiteral("ab 12")), QStringLiteral("AB_12"));
  EXPECT_EQ(NuevoCodigoRegistro::NormalizarNombre(QStringLiteral(" juan perez ")), QStringLiteral("JUAN PEREZ"));
}

class PruebaNuevoCodigo : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    // A skip or a fatal failure in the base SetUp returns only from that function, so it has to be
    // tested here before the connection is used.
    if (IsSkipped() || HasFatalFailure()) return;
    db_.Conexion(db());
    ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("CREATE TABLE Sedes (idCompania VARCHAR(12) NOT NULL, "
                                               "idSede VARCHAR(12) NOT NULL, PRIMARY KEY (idCompania, idSede))")));
    // SUR belongs to company C2 only, so it still counts as free for DEF, the company that the
    // check asks about.
    ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("INSERT INTO Sedes VALUES ('DEF', 'DEF'), ('DEF', 'NORTE'), ('C2', 'SUR')")));
  }
  // The presenter is removed here too, so a test that stops halfway leaves none behind. The empty
  // connection makes db_ let go of its handle before the base class tears down.
  void TearDown() override {
    RegistroServicios::Retirar<PresentacionModal>();
    db_.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }
  static QString verificar() {
    // The text stops at the equals sign because the code being checked is added after it.
    return QStringLiteral("SELECT idSede id FROM Sedes WHERE idCompania = 'DEF' AND idSede =");
  }
  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
  clsDB db_;
};

TEST_P(PruebaNuevoCodigo, VerificacionDeDuplicados) {
  struct Caso {
    const char* nombre;
    const char* codigo;
    // An empty query means that no duplicate check is wanted: "norte" is then accepted although
    // NORTE is in the table.
    QString sql;
    R resultado;
    int errores;  // database error boxes shown
  };
  const Caso casos[] = {
      {"sucursal sur", "SUR", verificar(), R::Aceptado, 0},
      {"sucursal norte", "norte", verificar(), R::CodigoExiste, 0},
      {"sucursal norte", "norte", QString(), R::Aceptado, 0},
      {"", "X", verificar(), R::NombreVacio, 0},
      {"nombre", "   ", verificar(), R::CodigoVacio, 0},
      // A check that cannot be run cannot tell the code is free.
      {"sucursal este", "ESTE", QStringLiteral("SELECT id FROM NoExiste WHERE id ="), R::VerificacionFallida, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.nombre) + "/" + c.codigo);
    // The boxes are counted per case, so those of the case before must go first.
    mensajes_.limpiar();
    QString nombre = QString::fromLatin1(c.nombre), codigo = QString::fromLatin1(c.codigo);
    EXPECT_EQ(NuevoCodigoRegistro::Verificar(nombre, codigo, c.sql, &db_), c.resultado);
    EXPECT_EQ(static_cast<int>(mensajes_.preguntas().size()), c.errores);
  }
  QString n = QStringLiteral("x"), k = QStringLiteral("y");
  // With a query to run but no database, the answer is a failed check and not an accepted code.
  EXPECT_EQ(NuevoCodigoRegistro::Verificar(n, k, verificar(), nullptr), R::VerificacionFallida);
}

TEST_P(PruebaNuevoCodigo, ElDialogoProponeVerificaYDevuelve) {
  frmNuevoRegistro v(nullptr, &db_);
  v.SQLVerificar(verificar());
  QTest::keyClicks(v.txtNombre(), QStringLiteral("sucursal norte"));
  // Three letters from each word: SUC and NOR.
  EXPECT_EQ(v.txtCodigo()->text(), QStringLiteral("SUCNOR"));
  v.txtCodigo()->setText(QStringLiteral("norte"));
  v.bGuardar()->click();
  EXPECT_FALSE(v.SeAcepto());
  EXPECT_EQ(v.UltimoResultado(), R::CodigoExiste);
  EXPECT_EQ(v.txtNombre()->text(), QStringLiteral("SUCURSAL NORTE"));
  EXPECT_EQ(v.txtCodigo()->text(), QStringLiteral("NORTE"));
  // A code typed by hand goes when the name changes again.
  QTest::keyClicks(v.txtNombre(), QStringLiteral(" dos"));
  // The refused attempt left SUCURSAL NORTE in the name box, so the added word gives SUC, NOR and
  // DOS, a code that is free in DEF.
  EXPECT_EQ(v.txtCodigo()->text(), QStringLiteral("SUCNORDOS"));
  v.bGuardar()->click();
  EXPECT_TRUE(v.SeAcepto());
  EXPECT_EQ(v.result(), QDialog::Accepted);

  // The caller's side: labels and caption set, the answer read back, and a
  // cancel that leaves its values alone.
  RegistroServicios::Instalar<PresentacionModal>(std::make_shared<PresentacionModal>([](QDialog& d) {
    // The cast is unchecked; it holds because the only prompt opened while this presenter is
    // installed is a frmNuevoRegistro.
    auto& f = static_cast<frmNuevoRegistro&>(d);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Nueva sede"));
    EXPECT_EQ(f.Label1()->text(), QStringLiteral("Nombre de la sede:"));
    // The second label was passed empty below, so the dialog shows its default text.
    EXPECT_EQ(f.Label2()->text(), QString::fromUtf8("Introduzca un código:"));
    QTest::keyClicks(f.txtNombre(), QStringLiteral("oeste"));
    f.bGuardar()->click();
  }));
  QString codigo, nombre;
  EXPECT_TRUE(basNuevoCodigo::PedirNuevoCodigo(codigo, nombre, verificar(), QStringLiteral("Nueva sede"),
                                               QStringLiteral("Nombre de la sede:"), QString(), nullptr, &db_));
  EXPECT_EQ(codigo, QStringLiteral("OES"));
  EXPECT_EQ(nombre, QStringLiteral("OESTE"));
  RegistroServicios::Instalar<PresentacionModal>(std::make_shared<PresentacionModal>(
      [](QDialog& d) { static_cast<frmNuevoRegistro&>(d).bCancelar()->click(); }));
  // A value that normalising would change, so any write on the cancel path would show.
  codigo = QStringLiteral("sin tocar");
  EXPECT_FALSE(basNuevoCodigo::PedirNuevoCodigo(codigo, nombre, verificar(), {}, {}, {}, nullptr, &db_));
  EXPECT_EQ(codigo, QStringLiteral("sin tocar"));
}

// TEST_P bodies run only through an instantiation; this line supplies the fixture's engines.
VELMORA_EN_CADA_MOTOR(PruebaNuevoCodigo);

}  // namespace
