// The answer of the service read back: documents refused (not XML, a DTD,
// outside or nested entities), the meta part's code, type and the first
// missing element, the offline package's point, the service's messages,
// each value form (integers, flags, "." decimals as fixed point under any
// desktop locale, dates) and the action each answer type asks for.
#include <gtest/gtest.h>

#include <QLocale>

#include "cifrado/clsEncriptor.h"
#include "entorno/RegionalVelmora.h"
#include "intercambio/AccionesRespuesta.h"
#include "intercambio/DocumentoRespuesta.h"
#include "intercambio/FormasValorIntercambio.h"

namespace {

// Feeds small hand-made answers to the reader of the service's replies and checks what it accepts
// and what each accessor returns. This helper wraps the given elements in a meta part under a root
// of arbitrary name, and the tests then load the bytes with Cargar and read values by paths such
// as "meta/tipo". Later tests cover the choice of an action from the answer's code and type, the
// comparison of versions, and the opposite direction, where field values are turned into request
// text. Two of the tests change the process-wide locale and put it back at their end.
QByteArray respuesta(const char* meta, const char* resto = "") {
  return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><cualquiera><meta>") + meta + "</meta>" + resto +
         "</cualquiera>";
}

// The tests below drop an element by replacing its exact text, so an edit here must be repeated in
// their tables, or the replacement finds nothing and the element stays.
constexpr const char* kMetaCompleta =
    "<respuesta>1</respuesta><tipo>97</tipo><Major>3</Major><Minor>2</Minor><Revision>115</Revision>"
    "<Ruta>/r.exe</Ruta><Servidor>s</Servidor><MD5Hash>x</MD5Hash>";

TEST(DocumentoRespuesta, LosDocumentosQueNoSeAceptan) {
  // The nested case is small on purpose: c holds ten b, each ten a of ten characters, 1000 in
  // total. It is refused although its size would do no harm. The outside entity points to a local
  // file and must not be read either.
  const struct {
    const char* caso;
    QByteArray bytes;
  } casos[] = {
      {"empty", QByteArray()},
      {"not XML", QByteArray("HTTP 500 Internal Server Error")},
      {"cut short", QByteArray("<r><meta><respuesta>1</respuesta>")},
      {"internal DTD", QByteArray("<!DOCTYPE r [<!ELEMENT r ANY>]><r><meta><respuesta>1</respuesta></meta></r>")},
      {"outside entity",
       QByteArray("<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                  "<r><meta><respuesta>&x;</respuesta></meta></r>")},
      {"nested entities",
       QByteArray("<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                  "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]><r>&c;</r>")},
      {"outside DTD", QByteArray("<!DOCTYPE r SYSTEM \"http://example.invalid/r.dtd\"><r/>")},
      {"undeclared entity", QByteArray("<r><meta><respuesta>&x;</respuesta></meta></r>")},
  };
  for (const auto& c : casos) {
    DocumentoRespuesta r;
    QString error;
    const bool cargado = r.Cargar(c.bytes, &error);
    if (QByteArray(c.caso) == "undeclared entity") {
      // No DTD can declare it: the reference stays text, never a file.
      ASSERT_TRUE(cargado) << error.toStdString();
      EXPECT_EQ(r.Texto("meta/respuesta"), QStringLiteral("&x;"));
      // The document loads, but "&x;" is no number, so the code is -1, the same as when nothing is
      // loaded.
      EXPECT_EQ(r.CodigoRespuesta(), -1);
      continue;
    }
    EXPECT_FALSE(cargado) << c.caso;
    EXPECT_FALSE(r.Cargado()) << c.caso;
    // The caller gets a reason with each refusal, besides the false result.
    EXPECT_FALSE(error.isEmpty()) << c.caso;
    EXPECT_EQ(r.CodigoRespuesta(), -1) << c.caso;
  }
}

// A text as UTF-16 (little-endian) bytes after their byte-order mark.
QByteArray utf16(const char* texto) {
  const QString t = QString::fromUtf8(texto);
  // FF FE is the mark of little-endian order, so the loop below must write the low byte first:
  // "ú", U+00FA, becomes FA 00.
  QByteArray b("\xFF\xFE", 2);
  for (const QChar c : t) {
    b.append(static_cast<char>(c.unicode() & 0xFF));
    b.append(static_cast<char>(c.unicode() >> 8));
  }
  return b;
}

TEST(DocumentoRespuesta, LasCodificacionesQueDeclaraElDocumento) {
  const struct {
    const char* caso;
    QByteArray bytes;
  } casos[] = {
      {"utf-8 with its mark", QByteArray("\xEF\xBB\xBF<r><meta><tipo>Men\xC3\xBA</tipo></meta></r>")},
      {"latin-1 declared", QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><meta><tipo>Men\xFA</tipo></meta></r>")},
      {"utf-16 with its mark", utf16("<r><meta><tipo>Menú</tipo></meta></r>")},
  };
  for (const auto& c : casos) {
    DocumentoRespuesta r;
    QString error;
    ASSERT_TRUE(r.Cargar(c.bytes, &error)) << c.caso << ": " << error.toStdString();
    // The same word is written as C3 BA, as FA and as FA 00, so equal texts prove that the mark or
    // the declaration was followed.
    EXPECT_EQ(r.Tipo(), QStringLiteral("Menú")) << c.caso;
  }
}

TEST(DocumentoRespuesta, CargarOtraVezOlvidaElDocumentoAnterior) {
  DocumentoRespuesta r;
  ASSERT_TRUE(r.Cargar(respuesta(kMetaCompleta)));
  EXPECT_EQ(r.CodigoRespuesta(), 1);
  // A failed load must not leave the earlier answer behind, or its code 1 would pass for the reply
  // to a new request.
  EXPECT_FALSE(r.Cargar("<roto"));
  EXPECT_EQ(r.CodigoRespuesta(), -1);
  EXPECT_TRUE(r.Tipo().isEmpty());
}

TEST(DocumentoRespuesta, ElPrimerElementoFaltanteDeMeta) {
  const struct {
    const char* quitar;
    const char* faltante;
  } casos[] = {
      {nullptr, ""},
      {"<respuesta>1</respuesta>", "meta/respuesta"},
      {"<tipo>97</tipo>", "meta/tipo"},
      {"<Minor>2</Minor>", "meta/Minor"},
      {"<Servidor>s</Servidor>", "meta/Servidor"},
      {"<MD5Hash>x</MD5Hash>", "meta/MD5Hash"},
  };
  for (const auto& c : casos) {
    QByteArray meta(kMetaCompleta);
    // The first row removes nothing and expects an empty name, which means that meta is complete.
    if (c.quitar) meta.replace(c.quitar, "");
    DocumentoRespuesta r;
    ASSERT_TRUE(r.Cargar(respuesta(meta.constData())));
    EXPECT_EQ(r.PrimerElementoFaltante(), QString::fromLatin1(c.faltante)) << meta.toStdString();
  }
  DocumentoRespuesta r;
  // A well-formed answer can still lack its code; it then reads as -1, not as 0, which is a code
  // the service can send.
  ASSERT_TRUE(r.Cargar(respuesta("<tipo>97</tipo>")));
  EXPECT_EQ(r.CodigoRespuesta(), -1) << "an answer without meta/respuesta";
}

// The package needs its point and its guid on top of the usual meta elements. Each row takes one
// piece away, and a single missing piece is enough to make it incomplete.
TEST(DocumentoRespuesta, ElPaqueteFueraDeLineaNombraSuPuntoYSuIdentificador) {
  const char* punto =
      "<punto><Compania>DEF</Compania><Sede>S1</Sede><Inv>I1</Inv><InstanciaDB>{DB}</InstanciaDB></punto>";
  const struct {
    const char* quitar;
    bool completo;
  } casos[] = {
      {nullptr, true},
      {"<Sede>S1</Sede>", false},
      {"<InstanciaDB>{DB}</InstanciaDB>", false},
      {"<guid>{P}</guid>", false},
  };
  for (const auto& c : casos) {
    QByteArray meta = QByteArray(kMetaCompleta) + punto + "<guid>{P}</guid>";
    if (c.quitar) meta.replace(c.quitar, "");
    DocumentoRespuesta r;
    ASSERT_TRUE(r.Cargar(respuesta(meta.constData())));
    EXPECT_EQ(r.PaqueteCompleto(), c.completo) << meta.toStdString();
  }
  DocumentoRespuesta r;
  // The branch element is present here but holds a space, so being there is not enough: it needs a
  // text.
  ASSERT_TRUE(r.Cargar(respuesta("<punto><Compania>DEF</Compania><Sede> </Sede><Inv>I</Inv>"
                                 "<InstanciaDB>D</InstanciaDB></punto><guid>G</guid>")));
  EXPECT_FALSE(r.PaqueteCompleto()) << "a blank branch names no point";
}

TEST(DocumentoRespuesta, LosMensajesDelServicioEnSuOrden) {
  DocumentoRespuesta r;
  ASSERT_TRUE(r.Cargar(respuesta("<respuesta>0</respuesta><mensajeserror><mensaje>Sesión vencida</mensaje>"
                                 "<mensaje>a &amp; b</mensaje></mensajeserror><mensajeserror><mensaje>tres"
                                 "</mensaje></mensajeserror>")));
  // The messages of both mensajeserror blocks form one list in document order, with "&amp;"
  // already turned into "&".
  EXPECT_EQ(r.MensajesError(), QStringList({"Sesión vencida", "a & b", "tres"}));
  EXPECT_EQ(r.CodigoRespuesta(), 0);
}

TEST(DocumentoRespuesta, LosEnterosYLogicos) {
  // Missing and unreadable values differ. A missing element returns false and sets the variable to
  // 0, while "abc", "1.5" or an empty element returns true and leaves the earlier 7 in place.
  // Callers therefore cannot take a true result as proof that a number was read.
  const struct {
    const char* elemento;  // nullptr: missing
    qint64 antes;
    bool encontrado;
    qint64 despues;
    bool logico;
  } casos[] = {
      {nullptr, 7, false, 0, false},
      {"<v>12</v>", 7, true, 12, false},
      {"<v>-3</v>", 7, true, -3, false},
      {"<v> 1 </v>", 7, true, 1, true},
      {"<v>1</v>", 0, true, 1, true},
      {"<v>2</v>", 0, true, 2, false},
      {"<v>abc</v>", 7, true, 7, false},
      {"<v>1.5</v>", 7, true, 7, false},
      {"<v></v>", 7, true, 7, false},
  };
  for (const auto& c : casos) {
    DocumentoRespuesta r;
    ASSERT_TRUE(r.Cargar(respuesta(c.elemento ? c.elemento : "")));
    qint64 v = c.antes;
    EXPECT_EQ(r.LeerEntero("meta/v", v), c.encontrado) << (c.elemento ? c.elemento : "missing");
    EXPECT_EQ(v, c.despues) << (c.elemento ? c.elemento : "missing");
    // Only the number 1 is true, with blanks around it allowed; 2 and -3 are false.
    EXPECT_EQ(r.Logico("meta/v"), c.logico) << (c.elemento ? c.elemento : "missing");
  }
}

TEST(DocumentoRespuesta, LosDecimalesConPuntoSonDePuntoFijoEnCualquierLocale) {
  const struct {
    const char* texto;
    bool valido;
    // Amounts are counted in ten-thousandths: 1234.5 is 12345000. The largest one,
    // 922337203685477.5807, is exactly INT64_MAX, so a detour through double would lose its last
    // digits.
    qint64 diezmilesimas;
  } casos[] = {
      {"1234.5", true, 12345000},    {"0.1", true, 1000},          {"-0.0001", true, -1},
      {"12", true, 120000},          {"922337203685477.5807", true, INT64_MAX},
      {"0.30000000000000004", true, 3000},  // rounded to money's four decimals
      {"1.23456", true, 12346},
      {"1,5", false, 0},             {"1.234,5", false, 0},        {"abc", false, 0},
      {"", false, 0},
  };
  // Spanish of Venezuela writes a decimal comma and English of the United States a point; the
  // results must be the same under both.
  for (const QLocale& l : {QLocale(QLocale::Spanish, QLocale::Venezuela), QLocale(QLocale::English, QLocale::UnitedStates)}) {
    RegionalVelmora::establecer(l);
    QLocale::setDefault(l);
    for (const auto& c : casos) {
      DocumentoRespuesta r;
      ASSERT_TRUE(r.Cargar(respuesta((QByteArray("<m>") + c.texto + "</m>").constData())));
      // It starts as the opposite of what is expected, so the check fails if Decimal leaves the
      // flag unwritten.
      bool valido = !c.valido;
      EXPECT_EQ(r.Decimal("meta/m", &valido), Monto::desdeDiezmilesimas(c.diezmilesimas)) << c.texto;
      EXPECT_EQ(valido, c.valido) << c.texto;
    }
  }
  // Both settings are shared by the whole process, so they are put back before other tests run.
  RegionalVelmora::restablecer();
  QLocale::setDefault(QLocale::c());
  DocumentoRespuesta r;
  ASSERT_TRUE(r.Cargar(respuesta("")));
  bool valido = true;
  // A missing element gives zero, as a bad text does, so the flag is needed to tell it from a real
  // 0.
  EXPECT_EQ(r.Decimal("meta/falta", &valido), Monto());
  EXPECT_FALSE(valido);
}

TEST(DocumentoRespuesta, LasFechasDelFormatoDeLaSolicitud) {
  const struct {
    const char* texto;
    bool encontrada;
    QDate fecha;
  } casos[] = {
      {"2024-02-29T23:59:59", true, QDate(2024, 2, 29)},
      {"2024-01-07T09:05:03", true, QDate(2024, 1, 7)},
      {"2024-02-29", false, {}},
      {"2023-02-29T10:00:00", false, {}},
      {"2024-02-29 23:59:59", false, {}},
      {"2024-02-29T23:59:59Z", false, {}},
  };
  // A date that differs from each expected one, to show that a refused text leaves the caller's
  // variable untouched.
  const QDate previa(2000, 1, 1);
  for (const auto& c : casos) {
    DocumentoRespuesta r;
    ASSERT_TRUE(r.Cargar(respuesta((QByteArray("<f>") + c.texto + "</f>").constData())));
    QDate f = previa;
    // The full form with "T" and a time is required, although only the date is kept. A space in
    // place of the "T", a closing "Z", or 29 February of 2023, not a leap year, is refused.
    EXPECT_EQ(r.LeerFecha("meta/f", f), c.encontrada) << c.texto;
    EXPECT_EQ(f, c.encontrada ? c.fecha : previa) << c.texto;
  }
}

TEST(DocumentoRespuesta, LosTextosCifradosSeDescifran) {
  const QString cifrado = clsEncriptor().Encrypt(QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
  DocumentoRespuesta r;
  ASSERT_TRUE(r.Cargar(respuesta(("<MD5Hash>" + cifrado.toUtf8() + "</MD5Hash><otro>no es cifrado</otro>").constData())));
  EXPECT_EQ(r.TextoCifrado("meta/MD5Hash"), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
  // A text that was never encrypted gives an empty result, the same as a missing element, and not
  // the raw text.
  EXPECT_EQ(r.TextoCifrado("meta/otro"), QString());
  EXPECT_EQ(r.TextoCifrado("meta/falta"), QString());
}

TEST(AccionesRespuesta, ElNombreDeLaAccionDeCadaTipo) {
  // The type is compared as text, so "01" and " 1" name no action. The newer-version flag changes
  // the result for type 99 and for an answer of 0, but not for type 97. With an answer of 0 and no
  // newer version, type 3 asks for nothing.
  const struct {
    qint64 respuesta;
    const char* tipo;
    bool masNueva;
    const char* accion;
  } casos[] = {
      {1, "0", false, "Recibir Pedido del Proveedor VelmoraWeb"},
      {1, "3", false, "Recibir Perfiles de Seguridad"},
      {1, "2", false, "Recibir actualización del Menú Board"},
      {1, "8", false, "Validación existencias subidas al Servidor"},
      {1, "9", false, ""},
      {1, "01", false, ""},
      {1, " 1", false, ""},
      {1, "97", true, "Procesar respuesta afirmativa Servidor"},
      {1, "98", false, "Iniciar Sesión en VelmoraWeb"},
      {1, "99", false, "Procesar respuesta afirmativa Servidor"},
      {1, "99", true, "Descargar actualización del programa"},
      {1, "781", false, "Descargar Corte de Inventario de base de datos anterior"},
      {1, "1002", false, "Verificar lote previamente enviado al Servidor"},
      {1, "20001", false, "Procesar respuesta afirmativa Servidor"},
      {1, "", false, ""},
      {0, "3", false, ""},
      {0, "3", true, "Descargar actualización del programa"},
      {-1, "5", false, "Recibir órdenes de renombrar códigos"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(AccionesRespuesta::NombreAccion(c.respuesta, QString::fromUtf8(c.tipo), c.masNueva),
              QString::fromUtf8(c.accion))
        << c.respuesta << " " << c.tipo;
}

// The parts are compared from the left, and a later one counts only when those before it are
// equal. Against 3.2.115, version 3.1.999 is older in spite of its revision, 3.3.0 is newer, and
// an equal version is not newer.
TEST(AccionesRespuesta, LaVersionOfrecidaMasNueva) {
  const struct {
    qint64 ofrecida[3];
    bool masNueva;
  } casos[] = {
      {{3, 2, 115}, false}, {{3, 2, 116}, true}, {{3, 3, 0}, true},
      {{4, 0, 0}, true},    {{3, 1, 999}, false}, {{2, 9, 999}, false},
  };
  for (const auto& c : casos)
    EXPECT_EQ(AccionesRespuesta::VersionMasNueva(c.ofrecida[0], c.ofrecida[1], c.ofrecida[2], 3, 2, 115), c.masNueva)
        << c.ofrecida[0] << "." << c.ofrecida[1] << "." << c.ofrecida[2];
}

// Numbers leave with a decimal comma, whereas the answers are read with a point, so the two
// directions cannot share one conversion.
TEST(FormasValorIntercambio, LosValoresDeCadaTipoEnLaFormaDeLaSolicitud) {
  // Closing zeros are dropped, "1234.5000" giving "1234,5". The integer -9007199254740993 lies
  // just beyond 2^53, where a double can no longer hold each integer, so it has to be written
  // without passing through one. A date alone gets midnight, and a time alone gets the day
  // 1899-12-30. Commas and points inside a plain text stay as they are.
  const struct {
    QVariant valor;
    int tipo;
    const char* texto;
  } casos[] = {
      {QVariant(1234.5), 6, "1234,5"},
      {QVariant(QStringLiteral("1234.5000")), 6, "1234,5"},
      {QVariant(QStringLiteral("-0.2500")), 131, "-0,25"},
      {QVariant(QStringLiteral("0.0000")), 131, "0"},
      {QVariant(0.1), 5, "0,1"},
      {QVariant(1e21), 5, "1e+21"},
      {QVariant(qint64(-9007199254740993)), 20, "-9007199254740993"},
      {QVariant(42), 3, "42"},
      {QVariant(true), 11, "1"},
      {QVariant(0), 11, "0"},
      {QVariant(QDateTime(QDate(2024, 1, 7), QTime(9, 5, 3))), 135, "2024-01-07T09:05:03"},
      {QVariant(QStringLiteral("2024-01-07 09:05:03")), 135, "2024-01-07T09:05:03"},
      {QVariant(QDate(2024, 1, 7)), 135, "2024-01-07T00:00:00"},
      {QVariant(QTime(13, 4, 5)), 134, "1899-12-30T13:04:05"},
      {QVariant(QStringLiteral("Texto, con. puntos")), 202, "Texto, con. puntos"},
      {QVariant(), 202, ""},
  };
  // English uses the point and German the comma, so a conversion that followed the desktop locale
  // would fail under one of them.
  for (const QLocale& l : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)}) {
    QLocale::setDefault(l);
    RegionalVelmora::establecer(l);
    for (const auto& c : casos)
      EXPECT_EQ(FormasValorIntercambio::TextoCampo(c.valor, c.tipo), QString::fromUtf8(c.texto))
          << c.valor.toString().toStdString() << " type " << c.tipo;
  }
  // The default and the regional settings outlive the test, so both are put back.
  QLocale::setDefault(QLocale::c());
  RegionalVelmora::restablecer();
}

}  // namespace
