// The request document on each engine: the header's elements, their order
// and forms and the check value; the rows of the shipped tables as records
// (type numbers, nulls, keys and identities, es-VE numbers whatever the
// desktop's locale, dates, flags), the record's attributes in their order,
// texts XML must escape or cannot hold, and the columns never sent.
#include <gtest/gtest.h>

#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>

#include <pugixml.hpp>

#include "EsquemaDePrueba.h"
#include "cifrado/clsEncriptor.h"
#include "clsRecordset.h"
#include "entorno/RegionalVelmora.h"
#include "intercambio/DocumentoSolicitud.h"

namespace {

// Builds request documents with DocumentoSolicitud, parses their bytes back with pugixml and
// compares names, order, attributes and text with literal expectations. The plain tests start from
// the header made by encabezadoVentas and need no database. The tests of RegistrosSolicitud run
// per engine: SetUp inserts rows, registros opens a query, writes its rows under contenido and
// returns the parsed result. A desktop locale is set around the tests where numbers could pick up
// its separators, and is put back when the guard leaves scope.
QString texto(pugi::xml_node n) { return QString::fromUtf8(n.text().get()); }

// A node's attributes as "name=value" in their order.
QStringList atributos(pugi::xml_node n) {
  QStringList r;
  // An empty pugixml handle converts to false, which ends the loop; a missing node has no first
  // attribute and gives an empty list.
  for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
    r << QString::fromUtf8(a.name()) + u'=' + QString::fromUtf8(a.value());
  return r;
}

// The names of a node's element children in their order.
QStringList hijos(pugi::xml_node n) {
  QStringList r;
  // Walks nodes of every kind, so a stray text node between elements would show up as an empty
  // name and fail the comparison.
  for (pugi::xml_node h = n.first_child(); h; h = h.next_sibling()) r << QString::fromUtf8(h.name());
  return r;
}

// The locale of the desktop for one test, given back after it.
class LocaleEscritorio {
 public:
  // The former default is copied in the initializer list, before the body replaces it. The object
  // needs a name in the test, since an unnamed temporary would undo the change at the end of its
  // own statement.
  explicit LocaleEscritorio(const QLocale& l) : anterior_(QLocale()) {
    QLocale::setDefault(l);
    RegionalVelmora::establecer(l);
  }
  // Runs on an early return from an ASSERT too, so one test's locale does not reach the next.
  ~LocaleEscritorio() {
    QLocale::setDefault(anterior_);
    RegionalVelmora::restablecer();
  }

 private:
  QLocale anterior_;
};

// A sales request with fixed values. lote and sesion are left at their defaults, which the tests
// expect as -1 and empty. cliente (CLI) and companiaActual (DEF) differ on purpose of comparison:
// the first belongs in its own element, the second in the check value, and a swap would show.
EncabezadoSolicitud encabezadoVentas() {
  EncabezadoSolicitud e;
  e.fecha = QDate(2024, 3, 5);
  e.instanciaDB = QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
  e.cliente = QStringLiteral("CLI");
  e.sede = QStringLiteral("SEDE1");
  e.inventario = QStringLiteral("INV1");
  e.funcion = QStringLiteral("RecibirVentas");
  e.major = 3;
  e.minor = 2;
  e.revision = 115;
  e.versionDB = 66;
  // Amounts count ten-thousandths: 1600 / 10000 = 0.16, written as "0,16".
  e.iva = Monto::desdeDiezmilesimas(1600);
  // Holds a letter outside ASCII as well as &, < and >, so the header's encoding and escaping are
  // both tested by the round trip.
  e.descripcionCliente = QStringLiteral("Comercial Ñandú & Hijos <C.A.>");
  e.companiaActual = QStringLiteral("DEF");
  return e;
}

// Uses EXPECT because gtest's fatal assertions need a void function. When parsing fails the caller
// still gets a document; lookups on its missing nodes give empty values, so later checks fail
// without crashing.
pugi::xml_document cargar(const QByteArray& b) {
  pugi::xml_document d;
  EXPECT_TRUE(d.load_buffer(b.constData(), static_cast<size_t>(b.size()))) << b.toStdString();
  return d;
}

TEST(EncabezadoSolicitud, LosDieciochoElementosEnSuOrdenYFormaSinImportarElLocaleDelEscritorio) {
  // The United States locale writes a decimal point and the other two a comma, so a leak of the
  // desktop's locale into "0,16" would show in the first pass.
  for (const QLocale& l : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany),
                           QLocale(QLocale::Spanish, QLocale::Venezuela)}) {
    SCOPED_TRACE(l.name().toStdString());
    const LocaleEscritorio escritorio(l);
    DocumentoSolicitud d;
    d.IniciarDocumento(encabezadoVentas());
    const QByteArray t = d.Texto();
    // Checked on the raw bytes because pugixml drops the declaration when parsing with its default
    // options. It also fixes that no line break stands between the declaration and the root.
    EXPECT_TRUE(t.startsWith("<?xml version=\"1.0\"?><reportevelmora>")) << t.toStdString();
    const pugi::xml_document doc = cargar(t);
    const pugi::xml_node raiz = doc.document_element();
    EXPECT_EQ(hijos(raiz), QStringList({"encabezado", "predata", "contenido"}));
    const pugi::xml_node e = raiz.child("encabezado");
    EXPECT_EQ(hijos(e), QStringList({"fecha", "lote", "sesion", "instanciadb", "cliente", "sede", "inventario",
                                     "funcion", "major", "minor", "revision", "db", "iva", "LCID", "clave",
                                     "versionvelmoracliente", "descripcioncliente", "codigoelementoactual"}));
    // The date is padded to eight digits here, 20240305, while the check value below has it as
    // 2024 3 5. The client version joins three fields: 3, 2 and 115 give "3.2 RC115".
    const struct {
      const char* elemento;
      const char* valor;
    } esperados[] = {
        {"fecha", "20240305"},   {"lote", "-1"},      {"sesion", ""},     {"cliente", "CLI"},
        {"sede", "SEDE1"},       {"inventario", "INV1"}, {"funcion", "RecibirVentas"}, {"major", "3"},
        {"minor", "2"},          {"revision", "115"}, {"db", "66"},       {"iva", "0,16"},
        {"LCID", "8202"},        {"versionvelmoracliente", "3.2 RC115"},
        {"descripcioncliente", "Comercial Ñandú & Hijos <C.A.>"}, {"codigoelementoactual", ""},
    };
    // A missing element also reads as an empty text, so for sesion and codigoelementoactual it is
    // the list of names above that proves they are present.
    for (const auto& x : esperados) EXPECT_EQ(texto(e.child(x.elemento)), QString::fromUtf8(x.valor)) << x.elemento;
    // The check value deciphers to the request's own words, the empty
    // session closing it after one more space.
    QString clave = texto(e.child("clave"));
    // Starts as false, so the check after the call passes only if Decrypt itself reports success.
    bool exito = false;
    EXPECT_EQ(clsEncriptor().Decrypt(clave, exito),
              QStringLiteral("RecibirVentas DEF 2024 3 5 {6F9619FF-8B86-D011-B42D-00C04FC964FF} 3 2 115 66 "));
    EXPECT_TRUE(exito);
  }
}

// Compares the plain words before they are ciphered. The second case changes company, session and
// lot together: OTRA and T0K3N appear in the words, the lot 12 does not and is looked for in its
// own element instead.
TEST(EncabezadoSolicitud, LaClaveLlevaLaCompaniaSeleccionadaYLaSesion) {
  const struct {
    const char* compania;
    const char* sesion;
    qint32 lote;
    const char* esperado;
  } casos[] = {
      {"DEF", "", -1, "RecibirVentas DEF 2024 3 5 {I} 3 2 115 66 "},
      {"OTRA", "T0K3N", 12, "RecibirVentas OTRA 2024 3 5 {I} 3 2 115 66 T0K3N"},
  };
  for (const auto& c : casos) {
    EncabezadoSolicitud e = encabezadoVentas();
    e.instanciaDB = QStringLiteral("{I}");
    e.companiaActual = QString::fromUtf8(c.compania);
    e.sesion = QString::fromUtf8(c.sesion);
    e.lote = c.lote;
    EXPECT_EQ(DocumentoSolicitud::TextoClave(e), QString::fromUtf8(c.esperado));
    DocumentoSolicitud d;
    d.IniciarDocumento(e);
    const pugi::xml_document doc = cargar(d.Texto());
    const pugi::xml_node enc = doc.document_element().child("encabezado");
    EXPECT_EQ(texto(enc.child("lote")), QString::number(c.lote));
    EXPECT_EQ(texto(enc.child("cliente")), QStringLiteral("CLI")) << "the point's code, not the company selected";
  }
}

// Reuses one object for two requests. The value "viejo" from the first must be gone, and the root
// must hold one set of its three sections, not two.
TEST(EncabezadoSolicitud, IniciarOtraVezEmpiezaUnDocumentoNuevo) {
  DocumentoSolicitud d;
  d.IniciarDocumento(encabezadoVentas());
  d.AgregarValor(d.Contenido(), QStringLiteral("viejo"), QStringLiteral("x"));
  EncabezadoSolicitud e = encabezadoVentas();
  e.funcion = QStringLiteral("CerrarSesion");
  d.IniciarDocumento(e);
  const pugi::xml_document doc = cargar(d.Texto());
  EXPECT_EQ(hijos(doc.document_element()), QStringList({"encabezado", "predata", "contenido"}));
  EXPECT_FALSE(doc.document_element().child("contenido").first_child());
  EXPECT_EQ(texto(doc.document_element().child("encabezado").child("funcion")), QStringLiteral("CerrarSesion"));
}

TEST(ValoresSolicitud, LosValoresSimplesYSusNumerosEnLaFormaDeLaSolicitud) {
  // An English desktop would give "1,234.5" for the total, so both the decimal comma and the
  // missing thousands separator are tested.
  const LocaleEscritorio escritorio(QLocale(QLocale::English, QLocale::UnitedStates));
  DocumentoSolicitud d;
  d.IniciarDocumento(encabezadoVentas());
  const pugi::xml_node g = d.AgregarGrupo(d.Predata(), QStringLiteral("actividad"));
  // 12345000 / 10000 = 1234.5; the unused decimals are not padded with zeros.
  d.AgregarValor(g, QStringLiteral("total"), Monto::desdeDiezmilesimas(12345000));
  // The smallest step below zero, -1 / 10000: the sign must survive although the whole part is 0.
  d.AgregarValor(g, QStringLiteral("negativo"), Monto::desdeDiezmilesimas(-1));
  d.AgregarValor(g, QStringLiteral("documentos"), qint64(2000));
  d.AgregarValor(g, QStringLiteral("nota"), QStringLiteral("a < b & \"c\" 'd'"));
  const pugi::xml_document doc = cargar(d.Texto());
  const pugi::xml_node a = doc.document_element().child("predata").child("actividad");
  EXPECT_EQ(texto(a.child("total")), QStringLiteral("1234,5"));
  EXPECT_EQ(texto(a.child("negativo")), QStringLiteral("-0,0001"));
  EXPECT_EQ(texto(a.child("documentos")), QStringLiteral("2000"));
  EXPECT_EQ(texto(a.child("nota")), QStringLiteral("a < b & \"c\" 'd'"));
}

// Cleaning depends on the whole text. Without a forbidden character, tab and line break stay as
// they are; once one is found, the tab goes too, so "con", 0x01, "control", tab, "y tab" becomes
// "concontroly tab". The emoji is a valid surrogate pair and passes, unlike the lone half.
TEST(ValoresSolicitud, UnTextoQueXMLNoAdmiteSePoneSinCaracteresDeControlOSeDejaSinTexto) {
  const struct {
    QString entrada;
    QString esperado;
  } casos[] = {
      {QStringLiteral("normal\ttab\nlínea"), QStringLiteral("normal\ttab\nlínea")},
      {QStringLiteral("con") + QChar(0x01) + QStringLiteral("control\ty tab"), QStringLiteral("concontroly tab")},
      {QStringLiteral("nulo") + QChar(0x00) + QStringLiteral("fin"), QStringLiteral("nulofin")},
      // A lone surrogate is no character at all: no text.
      {QStringLiteral("roto") + QChar(0xD800), QString()},
      {QStringLiteral("emoji \U0001F600"), QStringLiteral("emoji \U0001F600")},
  };
  for (const auto& c : casos) {
    DocumentoSolicitud d;
    d.IniciarDocumento(encabezadoVentas());
    d.AgregarValor(d.Contenido(), QStringLiteral("v"), c.entrada);
    const QByteArray t = d.Texto();
    pugi::xml_document doc;
    // Fatal, since a document that does not parse has no value to compare.
    ASSERT_TRUE(doc.load_buffer(t.constData(), static_cast<size_t>(t.size()))) << t.toStdString();
    EXPECT_EQ(texto(doc.document_element().child("contenido").child("v")), c.esperado);
  }
}

// Rows of the shipped tables written as records, on each engine.
class RegistrosSolicitud : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it must be
    // checked here before the connection is used.
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO Monedas (idMoneda, Simbolo, Minimo, FactorConversion, MonedaLocal) "
        "VALUES ('ZZA', NULL, 1234.5, 36.12345678, 1)");
    sql("INSERT INTO Monedas (idMoneda, Simbolo, Minimo, FactorConversion, MonedaLocal) "
        "VALUES ('ZZB', 'Bs.<&>', -0.0001, 1, 0)");
    sql("INSERT INTO LoteTransporteSubida (idCompania, idSedeCompania) VALUES ('DEF', 'DEF')");
    // Has no WHERE, so it closes every lot in the table. FechaFinProceso is not set, which gives
    // the date test its null column.
    sql("UPDATE LoteTransporteSubida SET Cerrado = 1, FechaCierre = '2024-01-07 09:05:03'");
  }
  // The ASSERT leaves only this helper, so SetUp goes on to its next statement; gtest then skips
  // the test body because of the fatal failure.
  void sql(const char* s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QString::fromUtf8(s))) << s << ": " << q.lastError().text().toStdString();
  }
  // The records of a query, as the request carries them.
  pugi::xml_document registros(const QString& consulta, const QString& tabla, const OpcionesRegistro& o = {}) {
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRs(rs, consulta)) << consulta.toStdString();
    DocumentoSolicitud d;
    d.IniciarDocumento(encabezadoVentas());
    QString error;
    // The returned count must equal the recordset's, so a row left out fails here even when the
    // caller looks only at the first record.
    EXPECT_EQ(d.AgregarRegistros(d.Contenido(), rs, tabla, o, &error), rs.RecordCount()) << error.toStdString();
    return cargar(d.Texto());
  }
};

TEST_P(RegistrosSolicitud, CadaColumnaConSuTipoNuloClaveYValorComoEnCualquierMotor) {
  // German shares the decimal comma but groups with points, so a leak would appear as "1.234,5".
  const LocaleEscritorio escritorio(QLocale(QLocale::German, QLocale::Germany));
  const pugi::xml_document doc =
      registros(QStringLiteral("SELECT idMoneda, Simbolo, Minimo, FactorConversion, MonedaLocal FROM Monedas "
                               "WHERE idMoneda IN ('ZZA', 'ZZB') ORDER BY idMoneda"),
                QStringLiteral("Monedas"));
  const pugi::xml_node c = doc.document_element().child("contenido");
  // Each field as "name|attributes|text".
  QStringList campos;
  for (pugi::xml_node e = c.child("Elemento"); e; e = e.next_sibling("Elemento"))
    for (pugi::xml_node f = e.first_child(); f; f = f.next_sibling())
      campos << QString::fromUtf8(f.name()) + u'|' + atributos(f).join(u',') + u'|' + texto(f);
  // A null is marked by EsNull=true and has no text, and flags are written as 1 and 0.
  // FactorConversion keeps its eight decimals, yet a plain 1 has none. Joining the lines makes a
  // failure show as a readable text difference.
  EXPECT_EQ(campos.join(u'\n'), QStringList({
                        "idMoneda|T=202,EsClave=true|ZZA",
                        "Simbolo|T=202,EsNull=true|",
                        "Minimo|T=6|1234,5",
                        "FactorConversion|T=131|36,12345678",
                        "MonedaLocal|T=11|1",
                        "idMoneda|T=202,EsClave=true|ZZB",
                        "Simbolo|T=202|Bs.<&>",
                        "Minimo|T=6|-0,0001",
                        "FactorConversion|T=131|1",
                        "MonedaLocal|T=11|0",
                    }).join(u'\n'));
  EXPECT_EQ(atributos(c.child("Elemento")), QStringList({"Nombre=Monedas", "Claves=1"}));
}

TEST_P(RegistrosSolicitud, LaIdentidadClaveMarcaElRegistroYLasFechasVanEnFormaISO) {
  const pugi::xml_document doc = registros(
      QStringLiteral("SELECT idLoteTransporte, idCompania, Cerrado, FechaCierre, FechaFinProceso FROM "
                     "LoteTransporteSubida"),
      QStringLiteral("LoteTransporteSubida"));
  const pugi::xml_node e = doc.document_element().child("contenido").child("Elemento");
  // The identity adds two attributes after Claves, one of them naming its column. The expected
  // value 1 relies on the lot inserted by SetUp being the table's first.
  EXPECT_EQ(atributos(e), QStringList({"Nombre=LoteTransporteSubida", "Claves=1", "TieneAutoIncremento=true",
                                       "NombreCampoAutoIncremento=idLoteTransporte"}));
  EXPECT_EQ(atributos(e.child("idLoteTransporte")), QStringList({"T=3", "EsClave=true", "EsAuto=true"}));
  EXPECT_EQ(texto(e.child("idLoteTransporte")), QStringLiteral("1"));
  EXPECT_EQ(atributos(e.child("Cerrado")), QStringList({"T=11"}));
  EXPECT_EQ(texto(e.child("Cerrado")), QStringLiteral("1"));
  EXPECT_EQ(atributos(e.child("FechaCierre")), QStringList({"T=135"}));
  // Stored with a space between date and time, sent with a T; hours and minutes keep their leading
  // zeros.
  EXPECT_EQ(texto(e.child("FechaCierre")), QStringLiteral("2024-01-07T09:05:03"));
  EXPECT_EQ(atributos(e.child("FechaFinProceso")), QStringList({"T=135", "EsNull=true"}));
}

// With default options only Nombre and Claves are written, as the Monedas records show. Here
// Claves falls between SkipClavePunto and ForzarCampoInstanciaDB, so the options are not one
// unbroken block.
TEST_P(RegistrosSolicitud, LasOpcionesDelRegistroSonAtributosEnSuOrden) {
  OpcionesRegistro o;
  o.tablaHija = QStringLiteral("Ventas_Detalle");
  o.IgnorarError = true;
  o.SkipPunto = true;
  o.ForzarCampoInstanciaDB = true;
  const pugi::xml_document doc =
      registros(QStringLiteral("SELECT Inv, idDeposito, Tipo FROM Depositos ORDER BY Inv, idDeposito"),
                QStringLiteral("Depositos"), o);
  const pugi::xml_node e = doc.document_element().child("contenido").child("Elemento");
  ASSERT_TRUE(e);
  EXPECT_EQ(atributos(e), QStringList({"Nombre=Depositos", "TablaHija=Ventas_Detalle", "IgnorarError=true",
                                       "SkipClavePunto=true", "Claves=2", "ForzarCampoInstanciaDB=true"}));
  EXPECT_EQ(hijos(e), QStringList({"Inv", "idDeposito", "Tipo"}));
  EXPECT_EQ(atributos(e.child("Tipo")), QStringList({"T=2"}));
}

// The name is matched in any case: RWVS and rwvs are both dropped, while the columns around them
// stay in order.
TEST_P(RegistrosSolicitud, LaColumnaDeVersionDeFilaNuncaSeEnvia) {
  const pugi::xml_document doc =
      registros(QStringLiteral("SELECT idMoneda, 7 AS RWVS, Simbolo, 8 AS rwvs FROM Monedas WHERE idMoneda = 'ZZB'"),
                QStringLiteral("Monedas"));
  EXPECT_EQ(hijos(doc.document_element().child("contenido").child("Elemento")),
            QStringList({"idMoneda", "Simbolo"}));
}

TEST_P(RegistrosSolicitud, UnaColumnaSinNombreDeElementoNoAgregaNada) {
  clsRecordset rs;
  // COUNT(*) without an alias has no name that XML accepts for an element.
  ASSERT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT idMoneda, COUNT(*) FROM Monedas GROUP BY idMoneda")));
  DocumentoSolicitud d;
  d.IniciarDocumento(encabezadoVentas());
  QString error;
  EXPECT_FALSE(d.AgregarRegistro(d.Contenido(), rs, QStringLiteral("Monedas"), {}, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(d.AgregarRegistros(d.Contenido(), rs, QStringLiteral("Monedas"), {}, &error), -1);
  // idMoneda comes first and is valid, yet nothing of the record remains: a failed record is left
  // out whole.
  EXPECT_FALSE(d.Contenido().first_child());
}

TEST_P(RegistrosSolicitud, UnConjuntoAlFinalNoAgregaRegistro) {
  clsRecordset rs;
  ASSERT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT idMoneda FROM Monedas WHERE idMoneda = 'NINGUNA'")));
  DocumentoSolicitud d;
  d.IniciarDocumento(encabezadoVentas());
  EXPECT_FALSE(d.AgregarRegistro(d.Contenido(), rs, QStringLiteral("Monedas")));
  // No rows gives 0, distinct from the -1 of a record that could not be written.
  EXPECT_EQ(d.AgregarRegistros(d.Contenido(), rs, QStringLiteral("Monedas")), 0);
  EXPECT_FALSE(d.Contenido().first_child());
}

// Gives the suite its engines; a TEST_P added to this fixture is covered without another line
// here.
VELMORA_EN_CADA_MOTOR(RegistrosSolicitud);

}  // namespace
