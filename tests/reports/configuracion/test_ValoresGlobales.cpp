/*
 * Checks the texts that depend on a company's country and the values a report service starts with:
 * its document options and its default scope. The country test is pure text. The others need a
 * database, because the options are read from stored variables, while the current company comes
 * from the application object through the connector. CargarValoresGlobales brings both into the
 * shared state, so the variables and the company must be set before it is called.
 */
#include <gtest/gtest.h>

#include "AplicacionReportesDePrueba.h"
#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "engine/EstadoReportes.h"
#include "engine/ValoresGlobales.h"

namespace {

// The country is compared without regard to case. Only "ve" gives "Tlf."; the others, an empty
// country included, give "Tel.". The tax label changes with the country, and without one the
// number stands bare. An empty value gives an empty text, never a label alone.
TEST(ValoresGlobales, TelefonosYRIFSegunElPais) {
  struct Caso {
    const char* valor;
    const char* pais;
    const char* telefonos;
    const char* rif;
  };
  const Caso casos[] = {
      {"0212-555", "ve", "Tlf. 0212-555", "RIF: 0212-555"},
      {"0212-555", "VE", "Tlf. 0212-555", "RIF: 0212-555"},
      {"0212-555", "co", "Tel. 0212-555", "NIT: 0212-555"},
      {"0212-555", "mx", "Tel. 0212-555", "RFC: 0212-555"},
      {"0212-555", "Mx", "Tel. 0212-555", "RFC: 0212-555"},
      {"0212-555", "pa", "Tel. 0212-555", "RUC: 0212-555"},
      {"0212-555", "do", "Tel. 0212-555", "RNC: 0212-555"},
      {"0212-555", "", "Tel. 0212-555", "0212-555"},
      {"", "ve", "", ""},
      {"", "mx", "", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.valor) + "/" + c.pais);
    EXPECT_EQ(ValoresGlobales::TextoTelefonosCompania(QString::fromUtf8(c.valor), QString::fromUtf8(c.pais)),
              QString::fromUtf8(c.telefonos));
    EXPECT_EQ(ValoresGlobales::TextoRIFCompania(QString::fromUtf8(c.valor), QString::fromUtf8(c.pais)),
              QString::fromUtf8(c.rif));
  }
}

class ValoresGlobalesEnMotor : public PruebaConEsquema {};

TEST_P(ValoresGlobalesEnMotor, LasOpcionesDeDocumentoSoloTomanSusValoresAdmitidos) {
  struct Caso {
    const char* variable;
    qint32 valor;
    // Picks the option a case is about, converted to qint32 where needed, so one table can cover
    // fields of different types.
    std::function<qint32(const OpcionesDocumento&)> leer;
    qint32 esperado;
  };
  auto modo = [](const OpcionesDocumento& o) { return o.DocModoSerial; };
  auto sinSeriales = [](const OpcionesDocumento& o) { return qint32(o.DocFormaLibreSinSeriales); };
  auto orden = [](const OpcionesDocumento& o) { return o.DocOrdenRenglones; };
  auto desc = [](const OpcionesDocumento& o) { return o.DocPresentacionDescripcion; };
  auto columnas = [](const OpcionesDocumento& o) { return o.DocColumnasFactura; };
  // A value outside the accepted ones reads as 0 instead of passing through: DOCMODOSER keeps 1
  // but turns 2 and -1 into 0. DOCFACC holds a number, so 4 and 17 are kept and only the negative
  // one becomes 0.
  const Caso casos[] = {
      {"DOCMODOSER", 1, modo, 1},     {"DOCMODOSER", 2, modo, 0},     {"DOCMODOSER", -1, modo, 0},
      {"DOCFNOSER", 1, sinSeriales, 1}, {"DOCFNOSER", 2, sinSeriales, 0}, {"DOCFNOSER", -1, sinSeriales, 0},
      {"DOCORDFAC", 1, orden, 1},     {"DOCORDFAC", 2, orden, 0},
      {"DOCDESC", 1, desc, 1},        {"DOCDESC", 5, desc, 0},
      {"DOCFACC", 4, columnas, 4},    {"DOCFACC", 17, columnas, 17},  {"DOCFACC", -1, columnas, 0},
  };
  // None set: every option is 0.
  EXPECT_EQ(ValoresGlobales::LeerOpcionesDocumento(db_), OpcionesDocumento{});
  // Variables stay stored from one case to the next. That does no harm, because each case
  // overwrites its own variable and reads only the option that depends on it.
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.variable) + "=" + std::to_string(c.valor));
    ASSERT_TRUE(db_.Set_Variable(QString::fromLatin1(c.variable), 1, QString(), c.valor));
    EXPECT_EQ(c.leer(ValoresGlobales::LeerOpcionesDocumento(db_)), c.esperado);
  }
}

TEST_P(ValoresGlobalesEnMotor, LaCreacionCargaLaCompaniaActualYLasOpciones) {
  ASSERT_TRUE(db_.Set_Variable(QStringLiteral("DOCFACC"), 1, QString(), 3));
  AplicacionReportesDePrueba app(&db_);
  // A reference, so the assignments below change the company the connector will report. Each field
  // gets a different text, and two fields swapped on the way to the scope would therefore fail.
  auto& c = app.Compania_();
  c.Codigo = QStringLiteral("01");
  c.Sede = QStringLiteral("S1");
  c.Inventario = QStringLiteral("INV1");
  c.Nombre = QStringLiteral("UNO (ESTE)");
  c.NombreFiscal = QStringLiteral("UNO C.A.");
  c.Pais = QStringLiteral("ve");
  c.Direccion = QStringLiteral("AV. 1");
  c.Telefonos = QStringLiteral("0212");
  c.RIF = QStringLiteral("J-1");
  c.PieDocumento = QStringLiteral("Gracias");
  auto estado = EstadoReportes::Adquirir(std::make_shared<ConectorReportesDePrueba>(&app));
  ValoresGlobales::CargarValoresGlobales(*estado);
  const auto& a = estado->AlcancePredeterminado();
  EXPECT_EQ(a.CompaniaCodigo, QStringLiteral("01"));
  EXPECT_EQ(a.CompaniaSede, QStringLiteral("S1"));
  EXPECT_EQ(a.CompaniaInventario, QStringLiteral("INV1"));
  EXPECT_EQ(a.CompaniaNombre, QStringLiteral("UNO (ESTE)"));
  EXPECT_EQ(a.CompaniaNombreFiscal, QStringLiteral("UNO C.A."));
  EXPECT_EQ(a.CompaniaPais, QStringLiteral("ve"));
  EXPECT_EQ(a.CompaniaDireccion, QStringLiteral("AV. 1"));
  EXPECT_EQ(a.CompaniaTelefonos, QStringLiteral("0212"));
  EXPECT_EQ(a.CompaniaRIF, QStringLiteral("J-1"));
  EXPECT_EQ(a.CompaniaPieDocumento, QStringLiteral("Gracias"));
  EXPECT_EQ(estado->Documentos().DocColumnasFactura, 3);
}

VELMORA_EN_CADA_MOTOR(ValoresGlobalesEnMotor);

// A database without the variables' table: the options stay at 0 and nobody
// is asked anything (batch runs and the express e-mail make service objects
// too).
class ValoresGlobalesSinTabla : public PruebaConMotor {};

TEST_P(ValoresGlobalesSinTabla, SinTablaDeVariablesNoSePreguntaNada) {
  clsDB base;
  base.Conexion(db());
  // Created before the options are read, so that a question asked during the reading is recorded
  // and fails the check below.
  MensajesGuionados mensajes;
  EXPECT_EQ(ValoresGlobales::LeerOpcionesDocumento(base), OpcionesDocumento{});
  EXPECT_TRUE(mensajes.preguntas().empty());
  // Gives up the test's connection before base goes out of scope.
  base.Conexion(QSqlDatabase());
}

VELMORA_EN_CADA_MOTOR(ValoresGlobalesSinTabla);

}  // namespace
