// Filling a word-processor template: fields split over runs of text, values
// with XML's special characters and with line breaks, fields in headers,
// fields the template lacks, template kinds and macros left out of the
// document, and a document that is either written whole or not at all.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "EntornoTemporal.h"
#include "PlantillasDePrueba.h"
#include "garantia/PaqueteZip.h"
#include "garantia/RellenoPlantilla.h"

namespace {

using F = RellenoPlantilla::Formato;

class Plantillas : public ::testing::Test {
 protected:
  QString escribir(const char* nombre, const std::vector<PaqueteZip::Parte>& partes) {
    const QString r = tmp_.ruta(QString::fromLatin1(nombre));
    QString razon;
    EXPECT_TRUE(PaqueteZip::Escribir(r, partes, razon)) << razon.toStdString();
    return r;
  }
  std::vector<PaqueteZip::Parte> leer(const QString& ruta) {
    std::vector<PaqueteZip::Parte> p;
    QString razon;
    EXPECT_TRUE(PaqueteZip::Leer(ruta, p, razon)) << razon.toStdString();
    return p;
  }
  QStringList parrafosDe(const QString& ruta, const char* parte) {
    const auto partes = leer(ruta);
    const PaqueteZip::Parte* p = plantillas::parte(partes, parte);
    if (!p) return {QStringLiteral("<sin parte>")};
    return plantillas::parrafos(p->datos);
  }

  EntornoTemporal tmp_;
  const RellenoPlantilla::Campos campos_ = {
      {QStringLiteral("NumeroFactura"), QStringLiteral("A-0042")},
      {QStringLiteral("Cliente"), QStringLiteral("Pérez & Hijos <C.A.> \"Tienda\" 'Sur' %1")},
      {QStringLiteral("Seriales"), QStringLiteral("DESCRIPCIÓN Y SERIALES DE LOS EQUIPOS:\r\nTV S/N X1\r\nRadio  R7")},
  };
};

// One field split over three runs (as a word processor leaves it after an
// edit), two fields in one run, a field written in another case, and a
// field the filler has no value for; in Word and in OpenDocument.
TEST_F(Plantillas, LosCamposPartidosEntreTramosSeLlenanYLosValoresSeEscapan) {
  struct Caso {
    const char* nombre;
    std::vector<PaqueteZip::Parte> partes;
    const char* parte;
  } casos[] = {
      {"word",
       plantillas::paqueteWord(
           "<w:p><w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">Cliente: {{Cli</w:t></w:r>"
           "<w:r><w:t>en</w:t></w:r><w:r><w:rPr><w:i/></w:rPr><w:t xml:space=\"preserve\">te}} fin</w:t></w:r></w:p>"
           "<w:p><w:r><w:t xml:space=\"preserve\">Factura {{numerofactura}} / {{NumeroFactura}} "
           "{{Otro}}</w:t></w:r></w:p>"),
       "word/document.xml"},
      {"opendocument",
       plantillas::paqueteOdt("<text:p>Cliente: {{Cli<text:span text:style-name=\"T1\">en</text:span>te}} fin</text:p>"
                              "<text:p>Factura {{numerofactura}} / {{NumeroFactura}} {{Otro}}</text:p>"),
       "content.xml"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const QString plantilla = escribir("plantilla", c.partes);
    const QString destino = tmp_.ruta(QStringLiteral("salida"));
    RellenoPlantilla r;
    ASSERT_TRUE(r.Rellenar(plantilla, destino, campos_)) << r.Motivo().toStdString();
    const QStringList p = parrafosDe(destino, c.parte);
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0], QStringLiteral("Cliente: Pérez & Hijos <C.A.> \"Tienda\" 'Sur' %1 fin"));
    EXPECT_EQ(p[1], QStringLiteral("Factura A-0042 / A-0042 {{Otro}}"));
    const QByteArray xml = plantillas::parte(leer(destino), c.parte)->datos;
    EXPECT_TRUE(xml.contains("Hijos &lt;C.A.&gt;")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("P\xc3\xa9rez &amp; Hijos"));
    QStringList usados = r.CamposUsados();
    usados.sort();
    EXPECT_EQ(usados, (QStringList{QStringLiteral("Cliente"), QStringLiteral("NumeroFactura")}));
  }
}

// The value goes where its field begins: in Word, in the bold run.
TEST_F(Plantillas, ElValorTomaElFormatoDondeEmpiezaSuCampo) {
  const QString plantilla =
      escribir("p.docx", plantillas::paqueteWord("<w:p><w:r><w:rPr><w:b/></w:rPr><w:t>{{Clie</w:t></w:r>"
                                                 "<w:r><w:t>nte}}</w:t></w:r></w:p>"));
  const QString destino = tmp_.ruta(QStringLiteral("d.docx"));
  RellenoPlantilla r;
  ASSERT_TRUE(r.Rellenar(plantilla, destino, {{QStringLiteral("Cliente"), QStringLiteral("ACME")}}));
  const QByteArray xml = plantillas::parte(leer(destino), "word/document.xml")->datos;
  EXPECT_TRUE(xml.contains("<w:b/></w:rPr><w:t xml:space=\"preserve\">ACME</w:t>")) << xml.toStdString();
}

// Line breaks of a value become the document's line breaks; OpenDocument
// keeps a run of blanks as counted blanks.
TEST_F(Plantillas, LosSaltosDeLineaYLosBlancosDeUnValor) {
  struct Caso {
    const char* nombre;
    std::vector<PaqueteZip::Parte> partes;
    const char* parte;
    const char* salto;
  } casos[] = {
      {"word", plantillas::paqueteWord("<w:p><w:r><w:t xml:space=\"preserve\">[{{Seriales}}] fin</w:t></w:r></w:p>"),
       "word/document.xml", "<w:br/>"},
      {"opendocument", plantillas::paqueteOdt("<text:p>[{{Seri<text:span>ales}}] fin</text:span></text:p>"),
       "content.xml", "<text:line-break/>"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const QString destino = tmp_.ruta(QStringLiteral("d"));
    RellenoPlantilla r;
    ASSERT_TRUE(r.Rellenar(escribir("p", c.partes), destino, campos_)) << r.Motivo().toStdString();
    EXPECT_EQ(parrafosDe(destino, c.parte),
              QStringList{QStringLiteral("[DESCRIPCIÓN Y SERIALES DE LOS EQUIPOS:\nTV S/N X1\nRadio  R7] fin")});
    const QByteArray xml = plantillas::parte(leer(destino), c.parte)->datos;
    EXPECT_EQ(xml.count(c.salto), 2);
  }
}

// Word's own text form fields: the result between the field's separator
// and its end takes the value, over as many runs as it had, or in a run of
// its own when it had none.
TEST_F(Plantillas, LosCamposDeFormularioDeWordTomanElValor) {
  auto campo = [](const char* nombre, const char* resultado) {
    return QByteArrayLiteral(
               "<w:r><w:rPr><w:b/></w:rPr><w:fldChar w:fldCharType=\"begin\"><w:ffData><w:name w:val=\"") +
           nombre +
           QByteArrayLiteral(
               "\"/><w:textInput/></w:ffData></w:fldChar></w:r><w:r><w:instrText xml:space=\"preserve\">"
               " FORMTEXT </w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>") +
           resultado + QByteArrayLiteral("<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>");
  };
  const QString plantilla = escribir(
      "p.docx",
      plantillas::paqueteWord(
          QByteArrayLiteral("<w:p><w:r><w:t xml:space=\"preserve\">Cliente: </w:t></w:r>") +
          campo("cliente", "<w:r><w:t xml:space=\"preserve\">   </w:t></w:r><w:r><w:t>  </w:t></w:r>") +
          QByteArrayLiteral("<w:r><w:t xml:space=\"preserve\"> fin</w:t></w:r></w:p><w:p>") +
          campo("NumeroFactura", "") + QByteArrayLiteral("</w:p><w:p>") + campo("Seriales", "<w:r><w:t>x</w:t></w:r>") +
          campo("Otro", "<w:r><w:t>queda</w:t></w:r>") + QByteArrayLiteral("</w:p>")));
  const QString destino = tmp_.ruta(QStringLiteral("d.docx"));
  RellenoPlantilla r;
  ASSERT_TRUE(r.Rellenar(plantilla, destino, campos_)) << r.Motivo().toStdString();
  EXPECT_EQ(
      parrafosDe(destino, "word/document.xml"),
      (QStringList{QStringLiteral("Cliente: ") + campos_[1].second + QStringLiteral(" fin"), QStringLiteral("A-0042"),
                   QStringLiteral("DESCRIPCIÓN Y SERIALES DE LOS EQUIPOS:\nTV S/N X1\nRadio  R7queda")}));
  const QByteArray xml = plantillas::parte(leer(destino), "word/document.xml")->datos;
  // The field's own formatting goes with a result it did not have.
  EXPECT_TRUE(xml.contains("<w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">A-0042</w:t></w:r>"))
      << xml.toStdString();
  EXPECT_EQ(r.CamposUsados().size(), 3);
}

// OpenDocument's named fields: an input field by its description, a user
// field by its name (and its declaration), each replaced by its value.
TEST_F(Plantillas, LosCamposConNombreDeOpenDocumentTomanElValor) {
  const QString plantilla = escribir(
      "p.odt",
      plantillas::paqueteOdt(
          "<text:user-field-decls><text:user-field-decl office:value-type=\"string\" "
          "office:string-value=\"\" text:name=\"NumeroFactura\"/></text:user-field-decls>"
          "<text:p>Cliente: <text:text-input text:description=\"cliente\">escriba aqui</text:text-input> fin</text:p>"
          "<text:p>Factura <text:user-field-get text:name=\"NumeroFactura\">0</text:user-field-get></text:p>"
          "<text:p><text:text-input text:description=\"Seriales\"/></text:p>"
          "<text:p><text:text-input text:description=\"Otro\">queda</text:text-input></text:p>"));
  const QString destino = tmp_.ruta(QStringLiteral("d.odt"));
  RellenoPlantilla r;
  ASSERT_TRUE(r.Rellenar(plantilla, destino, campos_)) << r.Motivo().toStdString();
  EXPECT_EQ(
      parrafosDe(destino, "content.xml"),
      (QStringList{
          QStringLiteral("Cliente: ") + campos_[1].second + QStringLiteral(" fin"), QStringLiteral("Factura A-0042"),
          QStringLiteral("DESCRIPCIÓN Y SERIALES DE LOS EQUIPOS:\nTV S/N X1\nRadio  R7"), QStringLiteral("queda")}));
  const QByteArray xml = plantillas::parte(leer(destino), "content.xml")->datos;
  EXPECT_TRUE(xml.contains("office:string-value=\"A-0042\"")) << xml.toStdString();
  EXPECT_FALSE(xml.contains("escriba aqui"));
}

TEST_F(Plantillas, LosEncabezadosTambienSeLlenanYUnCampoQueFaltaSeOmite) {
  const QString plantilla =
      escribir("p.docx", plantillas::paqueteWord("<w:p><w:r><w:t>{{Cliente}}</w:t></w:r></w:p>", false,
                                                 "<w:p><w:r><w:t>Factura {{NumeroFactura}}</w:t></w:r></w:p>"));
  const QString destino = tmp_.ruta(QStringLiteral("d.docx"));
  RellenoPlantilla r;
  ASSERT_TRUE(r.Rellenar(plantilla, destino, campos_));
  EXPECT_EQ(parrafosDe(destino, "word/header1.xml"), QStringList{QStringLiteral("Factura A-0042")});
  // The template has no serials field: the others are filled all the same.
  EXPECT_FALSE(r.CamposUsados().contains(QStringLiteral("Seriales")));
  EXPECT_EQ(r.CamposUsados().size(), 2);
}

// A template with macros is filled as plain XML: the document made from it
// is an ordinary document, with no macro project, no macro library and no
// event bound to a macro.
TEST_F(Plantillas, UnaPlantillaConMacrosDaUnDocumentoSinMacros) {
  {
    SCOPED_TRACE("word");
    const QString destino = tmp_.ruta(QStringLiteral("d.docx"));
    RellenoPlantilla r;
    ASSERT_TRUE(
        r.Rellenar(escribir("p.dotm", plantillas::paqueteWord("<w:p><w:r><w:t>{{Cliente}}</w:t></w:r></w:p>", true)),
                   destino, campos_));
    EXPECT_EQ(r.Extension(), "docx");
    const auto partes = leer(destino);
    for (const PaqueteZip::Parte& p : partes)
      EXPECT_FALSE(p.nombre.contains(QLatin1String("vba"))) << p.nombre.toStdString();
    const QByteArray tipos = plantillas::parte(partes, "[Content_Types].xml")->datos;
    EXPECT_FALSE(tipos.contains("macroEnabled"));
    EXPECT_FALSE(tipos.contains("vbaProject"));
    EXPECT_TRUE(tipos.contains("wordprocessingml.document.main+xml"));
    EXPECT_FALSE(plantillas::parte(partes, "word/_rels/document.xml.rels")->datos.contains("vbaProject"));
    EXPECT_TRUE(plantillas::parte(partes, "word/_rels/document.xml.rels")->datos.contains("styles.xml"));
  }
  {
    SCOPED_TRACE("opendocument");
    const QString destino = tmp_.ruta(QStringLiteral("d.odt"));
    RellenoPlantilla r;
    ASSERT_TRUE(
        r.Rellenar(escribir("p.ott", plantillas::paqueteOdt("<text:p>{{Cliente}}</text:p>", true)), destino, campos_));
    EXPECT_EQ(r.Extension(), "odt");
    const auto partes = leer(destino);
    ASSERT_FALSE(partes.empty());
    // The package kind comes first, as readers expect it.
    EXPECT_EQ(partes[0].nombre, "mimetype");
    EXPECT_EQ(partes[0].datos, "application/vnd.oasis.opendocument.text");
    for (const PaqueteZip::Parte& p : partes) {
      EXPECT_FALSE(p.nombre.startsWith(QLatin1String("Basic/"))) << p.nombre.toStdString();
      EXPECT_FALSE(p.nombre.startsWith(QLatin1String("Scripts/"))) << p.nombre.toStdString();
    }
    const QByteArray manifiesto = plantillas::parte(partes, "META-INF/manifest.xml")->datos;
    EXPECT_FALSE(manifiesto.contains("Basic/"));
    EXPECT_FALSE(manifiesto.contains("text-template"));
    EXPECT_TRUE(manifiesto.contains("content.xml"));
    const QByteArray contenido = plantillas::parte(partes, "content.xml")->datos;
    EXPECT_FALSE(contenido.contains("event-listener"));
    EXPECT_EQ(plantillas::parrafos(contenido).value(0), campos_[1].second);
  }
}

// A template that is not there or not a document gives no document, and a
// document that cannot be written leaves nothing behind; an earlier document
// of the same name is replaced whole.
TEST_F(Plantillas, ElDocumentoSeEscribeEnteroONoSeEscribe) {
  RellenoPlantilla r;
  const QString destino = tmp_.ruta(QStringLiteral("d.docx"));
  EXPECT_FALSE(r.Rellenar(tmp_.ruta(QStringLiteral("no-esta.docx")), destino, campos_));
  EXPECT_FALSE(r.Motivo().isEmpty());
  EXPECT_FALSE(QFile::exists(destino));

  const QString hoja = escribir("libro.zip", {{QStringLiteral("xl/workbook.xml"), QByteArrayLiteral("<workbook/>")}});
  EXPECT_FALSE(r.Rellenar(hoja, destino, campos_));
  EXPECT_EQ(r.FormatoPlantilla(), F::Desconocido);
  EXPECT_FALSE(QFile::exists(destino));

  const QString mala =
      escribir("mala.docx", {{QStringLiteral("word/document.xml"), QByteArrayLiteral("<w:document>")}});
  EXPECT_FALSE(r.Rellenar(mala, destino, campos_));
  EXPECT_FALSE(QFile::exists(destino));

  const QString buena = escribir("p.docx", plantillas::paqueteWord("<w:p><w:r><w:t>{{Cliente}}</w:t></w:r></w:p>"));
  EXPECT_FALSE(r.Rellenar(buena, tmp_.ruta(QStringLiteral("no/hay/carpeta/d.docx")), campos_));

  QFile anterior(destino);
  ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
  anterior.write(QByteArray(4096, 'x'));
  anterior.close();
  ASSERT_TRUE(r.Rellenar(buena, destino, campos_));
  EXPECT_EQ(parrafosDe(destino, "word/document.xml"), QStringList{campos_[1].second});
  // Nothing but the templates and the document is left in the folder.
  const QStringList archivos = QDir(tmp_.ruta()).entryList(QDir::Files);
  for (const QString& a : archivos) EXPECT_FALSE(a.contains(QLatin1String(".docx."))) << a.toStdString();
}

}  // namespace

// A package whose directory claims a part of about 4 GiB (a damaged or
// hostile template) is refused before the part is allocated, instead of
// taking the memory it claims.
TEST_F(Plantillas, UnaParteQueDiceSerEnormeSeRechazaSinReservarla) {
  const QString ruta =
      escribir("enorme.odt", {{QStringLiteral("mimetype"), QByteArray("application/vnd.oasis.opendocument.text")},
                              {QStringLiteral("content.xml"), QByteArray(200, 'x')}});
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  QByteArray zip = f.readAll();
  // The uncompressed size of content.xml in the central directory.
  // (its name's first place is the local header, the second the directory).
  const qsizetype nombre = zip.indexOf("content.xml", zip.indexOf("content.xml") + 1);
  const qsizetype central = nombre - 46;
  ASSERT_GT(central, 0);
  ASSERT_EQ(zip.mid(central, 4), QByteArray("PK\x01\x02", 4));
  zip.replace(central + 24, 4, QByteArray("\xF0\xFF\xFF\xFF", 4));
  f.seek(0);
  f.write(zip);
  f.close();

  std::vector<PaqueteZip::Parte> partes;
  QString razon;
  EXPECT_FALSE(PaqueteZip::Leer(ruta, partes, razon));
  EXPECT_TRUE(razon.contains(QStringLiteral("demasiado grande"))) << razon.toStdString();
  RellenoPlantilla relleno;
  EXPECT_FALSE(relleno.Rellenar(ruta, tmp_.ruta(QStringLiteral("documento.odt")), campos_));
}
