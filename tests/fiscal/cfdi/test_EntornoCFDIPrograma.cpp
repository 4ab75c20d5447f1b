// The invoice driver's view of the running program on each engine: the
// branch's certificate and key come as their stored bytes without any
// temporary file, the password opens whether sealed here or stored by an
// older version, another branch's values are never read, and an annulment
// counts as committed only when it is stored and no transaction is open.
#include <gtest/gtest.h>

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "EntornoTemporal.h"
#include "EsquemaDePrueba.h"
#include "ServicioPrestado.h"
#include "ServiciosCompania.h"
#include "cfdi/EntornoCFDIPrograma.h"
#include "cifrado/SecretosInstalacion.h"
#include "cifrado/clsEncriptor.h"
#include "companias/Compania.h"
#include "companias/PrimeraCompania.h"
#include "configuracion/ConfiguracionImpresoraFiscal.h"
#include "nucleo/Core.h"

namespace {

// Tests what EntornoCFDIPrograma reads from the running program: the branch's files and values,
// the key's password and whether a sale's annulment is final. The fixture stands in for the
// program by giving Core the test database, lending a current company and pointing TMPDIR at an
// empty folder. valor() stores rows for company and branch DEF, and changing compania_.sede moves
// the program to another branch while those rows stay put. The password is also tested through the
// real Compania, which takes the stub's place for a moment.
class CompaniaActual : public ServiciosCompania {
 public:
  CompaniaActual() { PrestarServicio<ServiciosCompania>(this); }
  ~CompaniaActual() override { RegistroServicios::RetirarSiEs<ServiciosCompania>(this); }
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = QStringLiteral("DEF");
    // Read again at each call, so a test can switch branch halfway through.
    d.idCompaniaSede = sede;
    d.Descripcion = QStringLiteral("EMPRESA SA");
    d.RIF = QStringLiteral("ABC010101AB1");
    return d;
  }
  QString sede = QStringLiteral("DEF");
};

class EntornoCFDIProgramaPrueba : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Core::EstablecerAplicacion(&db_, nullptr);
    ASSERT_TRUE(temporal_.isValid());
    tmpAnterior_ = qgetenv("TMPDIR");
    // Qt takes its temporary folder from TMPDIR on Unix, so a file made there through Qt would
    // land in this folder, where the test looks for it.
    qputenv("TMPDIR", temporal_.path().toLocal8Bit());
  }
  void TearDown() override {
    // Core lets go of the database before the base class takes it down, so it is not left holding
    // a pointer to one already closed.
    Core::EstablecerAplicacion(nullptr, nullptr);
    if (tmpAnterior_.isNull())
      qunsetenv("TMPDIR");
    else
      qputenv("TMPDIR", tmpAnterior_);
    PruebaConEsquema::TearDown();
  }
  void valor(const QString& id, const QVariant& texto, const QVariant& bytes) {
    QSqlQuery q(db());
    q.prepare(QStringLiteral("INSERT INTO ValoresCompaniaSede (idCompania, idSedeCompania, idVariable, Tipo, "
                             "ValorTexto, ValorBinario) VALUES ('DEF', 'DEF', ?, ?, ?, ?)"));
    q.addBindValue(id);
    // The type follows the bytes: 3 when there is a binary value, 0 when the row holds text.
    q.addBindValue(bytes.isNull() ? 0 : 3);
    q.addBindValue(texto);
    q.addBindValue(bytes);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  EntornoTemporal entorno_;
  CompaniaActual compania_;
  QTemporaryDir temporal_;
  QByteArray tmpAnterior_;
};

TEST_P(EntornoCFDIProgramaPrueba, TheFilesComeAsBytesWithoutATemporaryFile) {
  // The length is given because the bytes contain a zero, where a plain C string would end: 4
  // bytes and 11 letters make 15. The literal is in two pieces because the c and e of the word are
  // hex digits and would be taken into the last escape.
  const QByteArray cer("\x30\x82\x01\x00" "certificado", 15);
  // Here 4 bytes, 5 letters, a zero and 7 letters make 17, and the 18th is the literal's own
  // closing zero. The key therefore has zeros in the middle and at the end, and both must come
  // back.
  const QByteArray key("\x30\x82\x02\x00llave\x00privada", 18);
  valor(QStringLiteral("CFDI_CER"), QVariant(QMetaType(QMetaType::QString)), cer);
  valor(QStringLiteral("CFDI_KEY"), QVariant(QMetaType(QMetaType::QString)), key);
  valor(QStringLiteral("CFDI_CALL"), QStringLiteral("AV. JUAREZ"), QVariant(QMetaType(QMetaType::QByteArray)));
  EntornoCFDIPrograma e;
  EXPECT_EQ(e.ArchivoSede(QStringLiteral("CFDI_CER")).value_or(QByteArray()), cer);
  EXPECT_EQ(e.ArchivoSede(QStringLiteral("CFDI_KEY")).value_or(QByteArray()), key);
  EXPECT_EQ(e.ValorSede(QStringLiteral("CFDI_CALL")), QStringLiteral("AV. JUAREZ"));
  EXPECT_EQ(e.RFCEmisor(), QStringLiteral("ABC010101AB1"));
  // A value never stored is empty, not unreadable.
  const auto ninguno = e.ArchivoSede(QStringLiteral("CFDI_XXX"));
  ASSERT_TRUE(ninguno.has_value());
  EXPECT_TRUE(ninguno->isEmpty());
  // Hidden files are listed too, so one whose name starts with a dot would also be noticed.
  EXPECT_TRUE(QDir(temporal_.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
      << "no temporary file was written";
  // Another branch reads none of them.
  compania_.sede = QStringLiteral("OTRA");
  // The fallback x tells the two outcomes apart: an unreadable file would give x and fail, while a
  // branch with no such value gives empty bytes.
  EXPECT_TRUE(e.ArchivoSede(QStringLiteral("CFDI_KEY")).value_or(QByteArray("x")).isEmpty());
}

TEST_P(EntornoCFDIProgramaPrueba, ThePasswordOpensSealedOrFromAnOlderVersion) {
  // The first three cases differ in how the password was stored and must each open to the text
  // typed. The last two must give no password at all; text in clear is not handed back as if it
  // were one.
  struct Caso {
    const char* nombre;
    QString guardada;
    std::optional<QString> esperada;
  } casos[] = {
      {"sealed here", SecretosInstalacion::sellar(QStringLiteral("cl4ve del SAT")), QStringLiteral("cl4ve del SAT")},
      {"an older version's cipher", clsEncriptor().Encrypt(QStringLiteral("vieja")), QStringLiteral("vieja")},
      {"sealed twice, as an earlier options window left it",
       SecretosInstalacion::sellar(SecretosInstalacion::sellar(QStringLiteral("dos veces"))),
       QStringLiteral("dos veces")},
      {"plain text is no password", QStringLiteral("en claro"), std::nullopt},
      {"none stored", QString(), std::nullopt},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // No case may find the row of the one before. This matters most for the last, which inserts
    // nothing and has to see an empty table.
    sql(QStringLiteral("DELETE FROM ValoresCompaniaSede"));
    if (!c.guardada.isEmpty())
      valor(QStringLiteral("CFDI_PWKEY"), c.guardada, QVariant(QMetaType(QMetaType::QByteArray)));
    EXPECT_EQ(EntornoCFDIPrograma().ClaveLlave(), c.esperada);
  }
}

// What the options window stores through the program's own company
// service is what the driver opens: the password as it was typed.
TEST_P(EntornoCFDIProgramaPrueba, ThePasswordTheOptionsStoreOpensAsTyped) {
  RespuestasPrimeraCompania r;
  r.codigo = QStringLiteral("MXC");
  r.nombre = QStringLiteral("EMPRESA SA");
  r.pais = QStringLiteral("MX");
  r.RIF = QStringLiteral("ABC010101AB1");
  ASSERT_TRUE(PrimeraCompania::Registrar(db_, r));
  Compania compania(db_);
  bool acepto = false;
  QString sede = QStringLiteral("DEF"), inventario;
  compania.SeleccionarCompania(acepto, false, false, nullptr, QStringLiteral("MXC"), sede, inventario, QString());
  // If the selection had not taken effect, the password would be stored for some other company and
  // the result would prove nothing.
  ASSERT_EQ(compania.Codigo(), QStringLiteral("MXC"));
  PrestarServicio<ServiciosCompania>(&compania);
  const bool guardada = ConfiguracionImpresoraFiscal::GuardarClaveCFDI(QStringLiteral("cl4ve del SAT"));
  const std::optional<QString> abierta = EntornoCFDIPrograma().ClaveLlave();
  // The stub returns before any assertion is made: ASSERT_TRUE leaves the test on failure, and the
  // registry would be left with a Compania that dies with this function.
  PrestarServicio<ServiciosCompania>(&compania_);
  ASSERT_TRUE(guardada);
  EXPECT_EQ(abierta, QStringLiteral("cl4ve del SAT"));
}

TEST_P(EntornoCFDIProgramaPrueba, AnAnnulmentCountsOnlyOnceCommitted) {
  // Sale 5 is annulled, 6 is not and 99 does not exist; a missing sale must count as not annulled.
  sql(QStringLiteral("INSERT INTO Ventas (idVenta, Anulado) VALUES (5, 1)"));
  sql(QStringLiteral("INSERT INTO Ventas (idVenta, Anulado) VALUES (6, 0)"));
  EntornoCFDIPrograma e;
  EXPECT_TRUE(e.AnulacionConfirmada(5));
  EXPECT_FALSE(e.AnulacionConfirmada(6));
  EXPECT_FALSE(e.AnulacionConfirmada(99));
  // Nothing is written inside the transaction. Sale 5 gave true a moment ago, so the open
  // transaction alone turns the answer to false.
  ASSERT_TRUE(db_.vBeginTrans());
  EXPECT_FALSE(e.AnulacionConfirmada(5)) << "a transaction still open could undo it";
  db_.vRollBackTrans();
}

VELMORA_EN_CADA_MOTOR(EntornoCFDIProgramaPrueba);

}  // namespace
