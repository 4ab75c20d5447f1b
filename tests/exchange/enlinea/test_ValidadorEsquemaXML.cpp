// The schema check on a small schema: a valid document, the first
// violation with its line and code, and the schemas that are not used (not
// XML, with a DTD, calling another file): never verified, nothing fetched.
#include <gtest/gtest.h>

#include "EsquemaXMLISLRDePrueba.h"
#include "enlinea/ValidadorEsquemaXML.h"

namespace {

const QByteArray kValido =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><RelacionRetencionesISLR RifAgente=\"J123456784\" Periodo=\"201805\">"
    "<DetalleRetencion><RifRetenido>V876543210</RifRetenido><NumeroFactura>12AB</NumeroFactura>"
    "<NumeroControl>NA</NumeroControl><FechaOperacion>01/03/2018</FechaOperacion><CodigoConcepto>002</CodigoConcepto>"
    "<MontoOperacion>1500</MontoOperacion><PorcentajeRetencion>1.5</PorcentajeRetencion></DetalleRetencion>"
    "</RelacionRetencionesISLR>";

TEST(ValidadorEsquemaXML, DocumentosValidosEInvalidos) {
  struct Caso {
    const char* nombre;
    QByteArray documento;
    bool valido;
    // Compared only for the invalid documents; the 0 of the valid rows is never looked at.
    qint32 linea;
  };
  QByteArray comaDecimal = kValido;
  comaDecimal.replace("<MontoOperacion>1500</MontoOperacion>", "<MontoOperacion>1.500,5</MontoOperacion>");
  QByteArray codigoLargo = kValido;
  codigoLargo.replace("<CodigoConcepto>002</CodigoConcepto>", "<CodigoConcepto>1001</CodigoConcepto>");
  QByteArray sinControl = kValido;
  sinControl.replace("<NumeroControl>NA</NumeroControl>", "");
  QByteArray enLineas = kValido;
  // Two line breaks before the detail put it, with its percentage "x", on the third line: lines
  // count from 1, and the error is placed where the bad value stands.
  enLineas.replace("<DetalleRetencion>", "\n\n<DetalleRetencion>").replace("<PorcentajeRetencion>1.5", "<PorcentajeRetencion>x");
  const Caso casos[] = {
      {"valido", kValido, true, 0},
      {"sin renglones",
       "<RelacionRetencionesISLR RifAgente=\"J123456784\" Periodo=\"201805\"/>", true, 0},
      {"periodo de cinco cifras",
       "<RelacionRetencionesISLR RifAgente=\"J123456784\" Periodo=\"20185\"/>", false, 1},
      {"coma decimal", comaDecimal, false, 1},
      {"codigo de cuatro cifras", codigoLargo, false, 1},
      {"falta un elemento", sinControl, false, 1},
      {"error en la tercera linea", enLineas, false, 3},
  };
  for (const Caso& c : casos) {
    // verificado tells that the schema could be used and valido that the document passed it, so
    // the invalid documents must still come back as verified.
    const auto r = ValidadorEsquemaXML::Validar(esquemaXMLISLRDePrueba(), c.documento);
    EXPECT_TRUE(r.verificado) << c.nombre;
    EXPECT_EQ(r.valido, c.valido) << c.nombre;
    if (c.valido) continue;
    EXPECT_FALSE(r.razon.isEmpty()) << c.nombre;
    EXPECT_EQ(r.linea, c.linea) << c.nombre;
    EXPECT_NE(r.codigo, 0) << c.nombre;
  }
}

TEST(ValidadorEsquemaXML, EsquemasQueNoSeUsan) {
  QByteArray conImport = esquemaXMLISLRDePrueba();
  // The element goes right after the opening tag because XSD wants imports and includes ahead of
  // the declarations. The text replaced ends in ">", so the tag is closed again before the new
  // element.
  conImport.replace("elementFormDefault=\"qualified\">",
                    "elementFormDefault=\"qualified\"><xs:import namespace=\"urn:x\" "
                    "schemaLocation=\"http://127.0.0.1:9/otro.xsd\"/>");
  QByteArray conInclude = esquemaXMLISLRDePrueba();
  conInclude.replace("elementFormDefault=\"qualified\">",
                     "elementFormDefault=\"qualified\"><xs:include schemaLocation=\"/etc/passwd\"/>");
  QByteArray conDTD = esquemaXMLISLRDePrueba();
  // Only the opening tag matches "<xs:schema", as the closing one begins with "</", so a single
  // DOCTYPE lands before the root, where XML wants it.
  conDTD.replace("<xs:schema", "<!DOCTYPE xs:schema SYSTEM \"http://127.0.0.1:9/x.dtd\"><xs:schema");
  const std::pair<const char*, QByteArray> casos[] = {
      {"vacio", QByteArray()},
      {"no es XML", "esto no es un esquema"},
      {"truncado", esquemaXMLISLRDePrueba().left(200)},
      {"no es un esquema", "<a/>"},
      {"importa otro", conImport},
      {"incluye otro", conInclude},
      {"con DTD", conDTD},
  };
  for (const auto& [nombre, esquema] : casos) {
    // The document is the one accepted under the unchanged schema, so each refusal here comes from
    // the schema alone. Both flags must be false: a document that was not checked does not pass as
    // valid.
    const auto r = ValidadorEsquemaXML::Validar(esquema, kValido);
    EXPECT_FALSE(r.verificado) << nombre;
    EXPECT_FALSE(r.valido) << nombre;
  }
}

TEST(ValidadorEsquemaXML, ElDocumentoNoLeeEntidadesExternas) {
  const QByteArray conEntidad =
      "<?xml version=\"1.0\"?><!DOCTYPE RelacionRetencionesISLR [<!ENTITY x SYSTEM \"file:///etc/hostname\">]>"
      "<RelacionRetencionesISLR RifAgente=\"&x;\" Periodo=\"201805\"/>";
  const auto r = ValidadorEsquemaXML::Validar(esquemaXMLISLRDePrueba(), conEntidad);
  // Only valido is asked for here; whether the result counts as verified is left open.
  EXPECT_FALSE(r.valido);
  const auto malFormado = ValidadorEsquemaXML::Validar(esquemaXMLISLRDePrueba(), "<RelacionRetencionesISLR");
  // A document cut off inside its first tag counts as verified and invalid: the schema was usable,
  // and the fault is the document's.
  EXPECT_TRUE(malFormado.verificado);
  EXPECT_FALSE(malFormado.valido);
}

}  // namespace
