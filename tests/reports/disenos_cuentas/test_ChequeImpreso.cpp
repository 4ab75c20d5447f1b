// The cheque designs on the records of a cheque voucher, on each engine:
// every field placed where the bank's stored layout (or the built-in one)
// puts it, in its font; the amount in figures and in words from one amount
// rounded to cents; the words split to the first field's width; the city of
// the setting; the beneficiary's copy; an empty record set leaves the cheque
// as designed.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "AplicacionReportesDePrueba.h"
#include "DisenosCuentasDePrueba.h"
#include "EsquemaDePrueba.h"
#include "componente/EventosDisenos.h"
#include "designs/DisposicionCheque.h"
#include "designs/EventosCuentas.h"
#include "designs/ImpresionCheque.h"
#include "designs/TextosCheque.h"
#include "engine/EstadoReportes.h"
#include "numeros/Monto.h"

using namespace disenos_cuentas;

namespace {

const char* const kBasico = "arpt1BancosComprobanteCheque";
const char* const kDetallado = "arpt1BancosComprobanteChequeRetenciones";
// The position in this array is the idCampo of FormatosCheques, and the expected layouts below
// follow the same order. Reordering the names would pair each field with another one's stored
// place.
const char* const kCampos[6] = {"fchkMontoNumero", "fchkBeneficiario", "fchkMontoLetras",
                                "fchkMontoLetras2", "fchkFecha", "fchkNoEndosable"};

QString U(const char* t) { return QString::fromUtf8(t); }

// Gives each test a database with two banks and an empty voucher table, the cheque events
// registered, and helpers to add records and layout rows and to run a design.
class ChequeImpreso : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // An assertion or a skip in the base SetUp only returns from that function, so without this
    // check the code would go on without a prepared database.
    if (IsSkipped() || HasFatalFailure()) return;
    estado_ = EstadoReportes::Adquirir(std::make_shared<ConectorReportesDePrueba>(&app_));
    // The tests write their rows through db_, so the shared state must answer with that same
    // database before any design runs.
    ASSERT_EQ(estado_->clsDB(), &db_);
    // Both designs are cleared before registering, and again in TearDown, so each test starts from
    // the registration made here and leaves none behind for these names.
    EventosDisenos::Quitar(U(kBasico));
    EventosDisenos::Quitar(U(kDetallado));
    EventosCuentas::Registrar();
    sql(U("INSERT INTO Bancos (idBanco, Descripcion) VALUES ('BANSUR', 'BANCO DEL SUR')"));
    sql(U("INSERT INTO Bancos (idBanco, Descripcion) VALUES ('BANOTRO', 'OTRO BANCO')"));
    // The order of the columns matters: cheque() inserts without naming them, so a column added or
    // moved here needs the same change in its VALUES list.
    sql(U("CREATE TABLE ChequePrueba (cpoCODIGO VARCHAR(12), cpoREF VARCHAR(20), cpoFECHA DATE, "
          "cpoCONCEPTO VARCHAR(200), cpoCB VARCHAR(20), cpoBANCO VARCHAR(12), cpoBeneficiario VARCHAR(100), "
          "cpoMonto DECIMAL(19,4), cpoFECHALIBERACION DATE, cpoRETENCIONMONTOCHEQUE DECIMAL(19,4), "
          "cpoRETENCIONMONTOINICIAL DECIMAL(19,4), cpoRETENCIONIVA DECIMAL(19,4), cpoRETENCIONBASE DECIMAL(19,4), "
          "cpoRETENCIONMONTO DECIMAL(19,4))"));
  }
  void TearDown() override {
    EventosDisenos::Quitar(U(kBasico));
    EventosDisenos::Quitar(U(kDetallado));
    // The shared state is let go before the base class takes down the database it answers with.
    estado_.reset();
    PruebaConEsquema::TearDown();
  }

  // A failed assertion here returns only from this helper; the test is marked as failed but its
  // next statements still run.
  void sql(const QString& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // Adds one voucher record. The date given goes to cpoFECHALIBERACION, while cpoFECHA is fixed at
  // 4 March; the texts expected below say 5 March, which shows the cheque is dated from the
  // former. The amount is bound twice, for cpoMonto and for cpoRETENCIONMONTOCHEQUE, so both
  // designs get the same figure.
  void cheque(const char* banco, const char* monto, const char* beneficiario = "JUAN PEREZ",
              const char* fecha = "2024-03-05") {
    QSqlQuery q(db());
    q.prepare(U("INSERT INTO ChequePrueba VALUES ('000123', '55501234', '2024-03-04', 'PAGO FACTURA 10', "
                "'0102-0001', ?, ?, ?, ?, ?, 100, 16, 86.21, 12)"));
    for (const QVariant& v : {QVariant(U(banco)), QVariant(U(beneficiario)), QVariant(U(monto)), QVariant(U(fecha)),
                              QVariant(U(monto))})
      q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  // Stores one field's layout for a bank; campo is an index into kCampos and the measures are in
  // twips. A null fuente is bound as a typed null, so the column gets NULL, whereas "" stores a
  // blank name: two different cases, and both must fall back to Arial.
  void formato(const char* banco, int campo, int x, int y, int ancho, const char* fuente, double puntos) {
    QSqlQuery q(db());
    q.prepare(U("INSERT INTO FormatosCheques (idBanco, idCampo, X, Y, Ancho, NombreFuente, TamanoFuente) "
                "VALUES (?, ?, ?, ?, ?, ?, ?)"));
    for (const QVariant& v : {QVariant(U(banco)), QVariant(campo), QVariant(x), QVariant(y), QVariant(ancho),
                              fuente ? QVariant(U(fuente)) : QVariant(QMetaType(QMetaType::QString)),
                              QVariant(puntos)})
      q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }

  // Runs a design over whatever ChequePrueba holds at that moment, so records and layout rows must
  // be in place first. The title and company set here are the ones the beneficiary's copy must
  // repeat. Returns null when loading or running fails, with the failure already recorded.
  std::unique_ptr<ReporteGrafico> correrCheque(const char* diseno) {
    auto r = cargar(U(diseno));
    if (!r) return r;
    r->FijarTexto(U("lblTitulo"), U("COMPROBANTE DE CHEQUE"));
    r->FijarTexto(U("lblCompania"), U("COMERCIAL EL SOL, C.A."));
    r->FijarConexion(&db_);
    r->FijarOrigen(U("SELECT * FROM ChequePrueba"));
    if (!correr(*r)) return nullptr;
    return r;
  }

  // The first place a control was drawn at, from the page's printable area.
  static ElementoPagina primero(const DocumentoReporte& d, const char* control) {
    const QList<Visto> v = vistos(d, U(control));
    EXPECT_FALSE(v.isEmpty()) << control;
    return v.isEmpty() ? ElementoPagina() : v.first().e;
  }

  // Declared before estado_ so that it is destroyed after it: the connector handed to the shared
  // state points to this object.
  AplicacionReportesDePrueba app_{&db_};
  std::shared_ptr<EstadoReportes> estado_;
};

TEST_P(ChequeImpreso, CadaCampoVaDondeLoPoneElFormatoDelBancoOElPredeterminado) {
  // BANSUR moves three fields; BANOTRO's row must not reach BANSUR's cheque.
  formato("BANSUR", 0, 7000, 500, 3000, "Courier New", 12);
  formato("BANSUR", 2, 1000, 1600, 7000, "", 9);  // a blank font keeps Arial
  formato("BANSUR", 5, 7500, 3500, 2200, nullptr, 11);
  formato("BANOTRO", 1, 100, 100, 1000, "Courier New", 8);
  // A field's place as stored, in twips and before the shift to the right, with the font and size
  // it must print in.
  struct Esperado {
    double x, y, ancho;
    const char* fuente;
    double puntos;
  };
  struct Caso {
    const char* banco;
    Esperado campos[6];
  };
  // The fallback works field by field: BANSUR stores fields 0, 2 and 5, so its fields 1, 3 and 4
  // repeat the built-in values of the second case.
  const Caso casos[] = {
      {"BANSUR",
       {{7000, 500, 3000, "Courier New", 12},
        {1417, 1247, 8220, "Arial", 10},
        {1000, 1600, 7000, "Arial", 9},
        {453, 1927, 4250, "Arial", 10},
        {453, 2324, 4535, "Arial", 10},
        {7500, 3500, 2200, "Arial", 11}}},
      // A bank without rows prints on the built-in layout.
      {"",
       {{7370, 340, 2550, "Arial", 10},
        {1417, 1247, 8220, "Arial", 10},
        {1417, 1587, 8220, "Arial", 10},
        {453, 1927, 4250, "Arial", 10},
        {453, 2324, 4535, "Arial", 10},
        {7937, 3798, 1900, "Arial", 10}}},
  };
  for (const Caso& c : casos) {
    for (const char* diseno : {kBasico, kDetallado}) {
      SCOPED_TRACE(std::string(c.banco) + " " + diseno);
      // The table is emptied before each run, so that every document comes from a single record
      // and has a single page.
      sql(U("DELETE FROM ChequePrueba"));
      cheque(c.banco, "1250.50");
      auto r = correrCheque(diseno);
      ASSERT_TRUE(r);
      const DocumentoReporte& d = r->Documento();
      ASSERT_EQ(d.paginas.size(), 1);
      const double izquierda = d.pagina.margenIzquierdo;
      // Every field stands 610 twips right of its stored X, from the top of
      // the cheque.
      const double arriba = primero(d, kCampos[5]).caja.top() - c.campos[5].y;
      for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(kCampos[i]);
        const ElementoPagina e = primero(d, kCampos[i]);
        const Esperado& x = c.campos[i];
        // A stored X of 7000 must print at 7610 from the left margin, and the built-in 453 at
        // 1063.
        EXPECT_DOUBLE_EQ(e.caja.left() - izquierda, x.x + 610);
        EXPECT_DOUBLE_EQ(e.caja.top() - arriba, x.y);
        EXPECT_DOUBLE_EQ(e.caja.width(), x.ancho);
        EXPECT_EQ(e.estilo.familia, U(x.fuente));
        EXPECT_DOUBLE_EQ(e.estilo.puntos, x.puntos);
        EXPECT_EQ(e.seccion, U("PageHeader"));
        // One line high: the height of "ABC" in the field's font, not wrapped.
        EXPECT_DOUBLE_EQ(e.caja.height(), ImpresionCheque::AltoTexto(U("ABC"), U(x.fuente), x.puntos));
        EXPECT_FALSE(e.estilo.ajustar);
      }
    }
  }
}

// Runs both designs on one negative amount and checks the cheque first, then the copy, which each
// design builds with different controls.
TEST_P(ChequeImpreso, LosTextosDelChequeYDeLaCopia) {
  cheque("BANSUR", "-1250.50", "INVERSIONES LA COLINA, S.A.");
  const QString letras = U("UN MIL DOSCIENTOS CINCUENTA CON CINCUENTA CENTIMOS");
  // The day has no leading zero, and exactly nine blanks separate the month from the year.
  const QString fecha = U("CARACAS 5 DE MARZO") + QString(9, QLatin1Char(' ')) + U("2024");
  for (const char* diseno : {kBasico, kDetallado}) {
    SCOPED_TRACE(diseno);
    auto r = correrCheque(diseno);
    ASSERT_TRUE(r);
    const DocumentoReporte& d = r->Documento();
    // A negative amount prints as its magnitude, in figures and in words.
    EXPECT_EQ(textos(d, U("fchkMontoNumero")), QStringList{U("**1.250,50**")});
    EXPECT_EQ(textos(d, U("fchkBeneficiario")), QStringList{U("INVERSIONES LA COLINA, S.A.")});
    EXPECT_EQ(textos(d, U("fchkFecha")), QStringList{fecha});
    EXPECT_EQ(textos(d, U("fchkNoEndosable")), QStringList{U("NO ENDOSABLE")});
    // The words fit the first line of the built-in 8220 twips: the second
    // prints only a blank and the asterisks.
    EXPECT_EQ(textos(d, U("fchkMontoLetras")), QStringList{TextosCheque::ConAsteriscos(letras)});
    EXPECT_EQ(textos(d, U("fchkMontoLetras2")), QStringList{TextosCheque::ConAsteriscos(QString())});
    // The beneficiary's copy repeats the voucher's title and company.
    EXPECT_EQ(textos(d, U("Label24")), QStringList{U("COMPROBANTE DE CHEQUE")});
    EXPECT_EQ(textos(d, U("Label23")), QStringList{U("COMERCIAL EL SOL, C.A.")});
    if (QLatin1String(diseno) == QLatin1String(kBasico)) {
      // The basic design writes the words whole and without asterisks, in the Detail and again in
      // the copy.
      EXPECT_EQ(textos(d, U("tMonto")), QStringList{letras});
      EXPECT_EQ(textos(d, U("tMonto2")), QStringList{letras});
    } else {
      EXPECT_EQ(textos(d, U("fchkMontoNumero2")), QStringList{U("**1.250,50**")});
      EXPECT_EQ(textos(d, U("fchkBeneficiario2")), QStringList{U("INVERSIONES LA COLINA, S.A.")});
      EXPECT_EQ(textos(d, U("fchkFecha2")), QStringList{fecha});
      EXPECT_EQ(textos(d, U("fchkMontoLetras3")), QStringList{letras});
      // A list with one empty text is not an empty list: the second line must still be drawn once,
      // with nothing in it.
      EXPECT_EQ(textos(d, U("fchkMontoLetras4")), QStringList{QString()});
    }
  }
}

// Uses the design with the retentions because its copy prints both lines without asterisks, so
// they can be joined and measured directly.
TEST_P(ChequeImpreso, LasLetrasSePartenAlAnchoDelPrimerCampoEnSuFuente) {
  // A narrow first line in a large font: the words go on in the second.
  formato("BANSUR", 2, 1417, 1587, 3000, "Arial", 12);
  cheque("BANSUR", "2500000.75");
  // The amount is given in ten-thousandths: 25,000,007,500 of them are 2,500,000.75, the same
  // figure the record carries.
  const QString letras = TextosCheque::EnLetras(Monto::desdeDiezmilesimas(25'000'007'500));
  auto r = correrCheque(kDetallado);
  ASSERT_TRUE(r);
  const DocumentoReporte& d = r->Documento();
  const QStringList primera = textos(d, U("fchkMontoLetras3"));
  const QStringList segunda = textos(d, U("fchkMontoLetras4"));
  ASSERT_EQ(primera.size(), 1);
  ASSERT_EQ(segunda.size(), 1);
  EXPECT_FALSE(segunda[0].isEmpty());
  // The split falls on a blank and drops it, so joining the lines with one blank must give back
  // the words with nothing lost or repeated.
  EXPECT_EQ(primera[0] + U(" ") + segunda[0], letras);
  // The first line fits the field; one more word would not.
  EXPECT_LE(ImpresionCheque::AnchoTexto(primera[0], U("Arial"), 12), 3000);
  // Takes the first word of the second line and adds it to the first. If that still fitted in 3000
  // twips, the line would have been cut too early.
  const QString conOtra = primera[0] + U(" ") + segunda[0].section(QLatin1Char(' '), 0, 0);
  EXPECT_GT(ImpresionCheque::AnchoTexto(conOtra, U("Arial"), 12), 3000);
  EXPECT_EQ(textos(d, U("fchkMontoLetras")), QStringList{TextosCheque::ConAsteriscos(primera[0])});
  EXPECT_EQ(textos(d, U("fchkMontoLetras2")), QStringList{TextosCheque::ConAsteriscos(segunda[0])});
}

// Each case is checked twice, by asking for the city directly and by reading the date of a printed
// cheque. The amount of 1 also covers a figure without cents, which reads "UN EXACTO".
TEST_P(ChequeImpreso, LaCiudadEsUnAjusteConCaracasPorOmision) {
  cheque("", "1");
  struct Caso {
    const char* valor;  // nullptr: no variable
    const char* ciudad;
  };
  // A setting made only of blanks counts as none and gives CARACAS, and blanks around a name are
  // trimmed.
  for (const Caso& c : {Caso{nullptr, "CARACAS"}, Caso{"VALENCIA", "VALENCIA"}, Caso{"   ", "CARACAS"},
                        Caso{" MARACAY ", "MARACAY"}}) {
    SCOPED_TRACE(c.ciudad);
    // Removes what the previous case stored, so the case with a null value really runs without the
    // variable.
    sql(U("DELETE FROM Valores WHERE idVariable = 'CIUDADCHEQUES'"));
    if (c.valor) {
      ASSERT_TRUE(db_.Set_Variable(U("CIUDADCHEQUES"), 0, U(c.valor)));
    }
    EXPECT_EQ(DisposicionCheque::Ciudad(&db_), U(c.ciudad));
    auto r = correrCheque(kBasico);
    ASSERT_TRUE(r);
    EXPECT_EQ(textos(r->Documento(), U("fchkFecha")),
              QStringList{U(c.ciudad) + U(" 5 DE MARZO") + QString(9, QLatin1Char(' ')) + U("2024")});
    EXPECT_EQ(textos(r->Documento(), U("tMonto")), QStringList{U("UN EXACTO")});
  }
  // With no database to ask, the default city still comes back.
  EXPECT_EQ(DisposicionCheque::Ciudad(nullptr), U("CARACAS"));
}

TEST_P(ChequeImpreso, SoloElPrimerRegistroLlenaElChequeYSinRegistrosQuedaComoSeDiseno) {
  cheque("", "10", "PRIMERO");
  cheque("", "20", "SEGUNDO");
  auto r = correrCheque(kBasico);
  ASSERT_TRUE(r);
  const QStringList beneficiarios = textos(r->Documento(), U("fchkBeneficiario"));
  // Without this, a field that was never drawn would let the loop below pass with nothing
  // compared.
  ASSERT_FALSE(beneficiarios.isEmpty());
  for (const QString& b : beneficiarios) EXPECT_EQ(b, U("PRIMERO"));
  for (const QString& t : textos(r->Documento(), U("fchkMontoNumero"))) EXPECT_EQ(t, U("**10,00**"));

  sql(U("DELETE FROM ChequePrueba"));
  auto vacio = correrCheque(kBasico);
  ASSERT_TRUE(vacio);
  // Covers all six fields, the NO ENDOSABLE legend included: with no record none of them gets a
  // text, whether it is drawn empty or not drawn at all.
  for (const char* c : kCampos)
    for (const QString& t : textos(vacio->Documento(), U(c))) EXPECT_TRUE(t.isEmpty()) << c;
}

VELMORA_EN_CADA_MOTOR(ChequeImpreso);

}  // namespace
