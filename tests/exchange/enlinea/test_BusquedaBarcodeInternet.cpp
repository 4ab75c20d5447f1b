// The item look-up service's engine: the query document, the answer read
// (items without identifier left out, keys, the EAN or else the UPC,
// pictures), answers refused (not XML, a DTD), Windows-1252 bytes, the host
// setting, the post to a loopback stand-in, and pictures and pages taken
// only from web addresses.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "PruebaBusquedaBarcode.h"

namespace {

using B = BusquedaBarcodeInternet;
using busqueda_barcode::ItemDePrueba;
using busqueda_barcode::PruebaBusquedaBarcode;
using busqueda_barcode::Respuesta;

// The list comparison fixes the elements, their order and their values, so an added or reordered
// element fails too.
TEST(BusquedaBarcodeConsulta, DocumentoConLaClaseYElCodigo) {
  const QString xml = B::DocumentoConsulta(QStringLiteral("EAN"), QStringLiteral("7591234567890"));
  EXPECT_TRUE(xml.startsWith(QStringLiteral("<?xml version=\"1.0\"?>")));
  // The document is a QString, which has no byte encoding yet. Without a declared one, XML readers
  // take the UTF-8 bytes made below correctly.
  EXPECT_FALSE(xml.contains(QStringLiteral("encoding")));
  pugi::xml_document d;
  ASSERT_TRUE(d.load_string(xml.toUtf8().constData()));
  const pugi::xml_node raiz = d.document_element();
  EXPECT_STREQ(raiz.name(), "ConsultaItem");
  QStringList hijos;
  // An element without text gives "", which is why the empty first one appears as "ClaveA=".
  for (pugi::xml_node h : raiz.children()) hijos << QString::fromUtf8(h.name()) + u'=' + QString::fromUtf8(h.text().get());
  EXPECT_EQ(hijos, (QStringList{QStringLiteral("ClaveA="), QStringLiteral("TipoKeyWord=EAN"),
                                QStringLiteral("KeyWord=7591234567890")}));
}

TEST(BusquedaBarcodeConsulta, ValoresComoTexto) {
  // Markup in a value stays text.
  const QString xml = B::DocumentoConsulta(QStringLiteral("UPC"), QStringLiteral("<a>&b"));
  // Parsing back proves the escaping: written raw, the bare & and the unclosed <a> would break the
  // document or turn into elements.
  pugi::xml_document d;
  ASSERT_TRUE(d.load_string(xml.toUtf8().constData()));
  EXPECT_STREQ(d.document_element().child("KeyWord").text().get(), "<a>&b");
}

// Four items cover a full row, one without identifier, one with only a UPC, and one with nearly
// everything left out.
TEST(BusquedaBarcodeRespuesta, FilasDeLaRespuesta) {
  std::vector<B::Resultado> r;
  ASSERT_TRUE(B::LeerRespuesta(
      Respuesta({{"10", "PRV", "7591234567890", "", "Café molido", "Marca A", "http://x/1.png", "http://x/p"},
                 {nullptr, "PRV", "1", "", "Sin identificador", "", nullptr, nullptr},
                 {"11", "", "", "036000291452", "Solo UPC", "Marca B", nullptr, nullptr},
                 {"12", nullptr, nullptr, nullptr, nullptr, nullptr, "", nullptr}}),
      r));
  // Three rows from four items: the second has no identifier element and is dropped, so r[1] is
  // the item with identifier 11.
  ASSERT_EQ(r.size(), 3u);
  EXPECT_TRUE(r[0].valido);
  // The key joins provider and identifier, each with an underscore before it.
  EXPECT_EQ(r[0].clave, QStringLiteral("_PRV_10"));
  EXPECT_EQ(r[0].codigo, QStringLiteral("7591234567890"));
  EXPECT_EQ(r[0].titulo, QStringLiteral("Café molido"));
  EXPECT_EQ(r[0].fabricante, QStringLiteral("Marca A"));
  EXPECT_EQ(r[0].cantidadImagenes, 1);
  // The current picture counts from 1, not from 0.
  EXPECT_EQ(r[0].imagenActual, 1);
  EXPECT_EQ(r[0].imagenes, QStringList{QStringLiteral("http://x/1.png")});
  EXPECT_EQ(r[0].urlPagina, QStringLiteral("http://x/p"));
  // An empty provider drops out together with its underscore, giving "_11" and not "__11".
  EXPECT_EQ(r[1].clave, QStringLiteral("_11"));
  // The EAN element is present but empty, so the UPC is taken.
  EXPECT_EQ(r[1].codigo, QStringLiteral("036000291452"));
  EXPECT_EQ(r[1].cantidadImagenes, 0);
  EXPECT_TRUE(r[1].urlPagina.isEmpty());
  // An empty picture element still counts as the row's picture.
  EXPECT_EQ(r[2].clave, QStringLiteral("_12"));
  EXPECT_EQ(r[2].cantidadImagenes, 1);
  // Elements missing from an item leave empty fields; they do not reject the row.
  EXPECT_TRUE(r[2].titulo.isEmpty());
}

// Separates two outcomes that both leave no rows: false for input that is refused, and true for
// well-formed XML with nothing to list. The last two cases show that names match by case, so
// "item" is not "Item", and that Items must be a direct child of the root.
TEST(BusquedaBarcodeRespuesta, RespuestasRechazadasOVacias) {
  const struct {
    const char* nombre;
    QByteArray xml;
    bool leida;
  } casos[] = {
      {"no XML", "<html><body>Error</body>", false},
      {"vacía", "", false},
      {"DTD", "<?xml version=\"1.0\"?><!DOCTYPE R [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
              "<R><Items><Item><IdentificadorItemProveedor>&x;</IdentificadorItemProveedor></Item></Items></R>",
       false},
      {"sin Items", "<R><Otros/></R>", true},
      {"otros elementos", "<R><Items><Producto><IdentificadorItemProveedor>1</IdentificadorItemProveedor></Producto>"
                          "<item><IdentificadorItemProveedor>2</IdentificadorItemProveedor></item></Items></R>",
       true},
      {"Items fuera de la raíz", "<R><X><Items><Item><IdentificadorItemProveedor>1</IdentificadorItemProveedor>"
                                 "</Item></Items></X></R>",
       true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Starts with two leftover rows, so the check for an empty list proves that the reader clears
    // it, on a refusal as well.
    std::vector<B::Resultado> r(2);
    EXPECT_EQ(B::LeerRespuesta(c.xml, r), c.leida);
    EXPECT_TRUE(r.empty());
  }
}

// No encoding is declared and the bytes are not valid UTF-8, so the reader has to fall back to
// Windows-1252. The byte 0x80 tells it from Latin-1, where that value is a control character and
// not the euro sign.
TEST(BusquedaBarcodeRespuesta, BytesDeWindows1252) {
  std::vector<B::Resultado> r;
  // The literal is split after \xf1 because a hex escape takes every hex digit that follows, and
  // the "a" would become part of it.
  const QByteArray xml = "<R><Items><Item><IdentificadorItemProveedor>1</IdentificadorItemProveedor>"
                         "<Titulo>Pe\xf1" "a \x80</Titulo></Item></Items></R>";
  ASSERT_TRUE(B::LeerRespuesta(xml, r));
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].titulo, QStringLiteral("Peña €"));
}

TEST(BusquedaBarcodeDirecciones, HostConfigurado) {
  const struct {
    const char* texto;
    const char* host;
    int puerto;
    bool ssl;
  } casos[] = {
      {"consultas.ejemplo.com", "consultas.ejemplo.com", 443, true},
      {"https://consultas.ejemplo.com", "consultas.ejemplo.com", 443, true},
      {"https://consultas.ejemplo.com:8443/", "consultas.ejemplo.com", 8443, true},
      {"http://127.0.0.1:8080", "127.0.0.1", 8080, false},
      {"HTTP://Consultas.Ejemplo.com", "consultas.ejemplo.com", 80, false},
      {"ftp://consultas.ejemplo.com", "", 443, true},
      {"", "", 443, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    const B::Direccion d = B::LeerDireccion(QString::fromLatin1(c.texto));
    EXPECT_EQ(d.host, QString::fromLatin1(c.host));
    // An empty host means no usable address, so the port and TLS values of those table rows are
    // not compared.
    if (d.host.isEmpty()) continue;
    EXPECT_EQ(d.puerto, c.puerto);
    EXPECT_EQ(d.ssl, c.ssl);
  }
}

TEST(BusquedaBarcodeDirecciones, SoloDireccionesWeb) {
  const struct {
    const char* direccion;
    bool web;
  } casos[] = {
      {"http://www.ejemplo.com/item?id=1", true},
      {"https://www.ejemplo.com", true},
      {"HTTPS://www.ejemplo.com/x", true},
      {"file:///etc/passwd", false},
      {"file://servidor/compartido/x.exe", false},
      {"\\\\servidor\\compartido\\x.exe", false},
      {"C:\\Windows\\notepad.exe", false},
      {"/usr/bin/xterm", false},
      {"javascript:alert(1)", false},
      {"smb://servidor/x", false},
      {"http://", false},
      {"", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.direccion);
    EXPECT_EQ(B::EsDireccionWeb(QString::fromLatin1(c.direccion)), c.web);
  }
}

TEST_F(PruebaBusquedaBarcode, PaginasSoloWeb) {
  EXPECT_FALSE(B::AbrirPaginaWeb(QStringLiteral("file:///bin/sh")));
  EXPECT_FALSE(B::AbrirPaginaWeb(QStringLiteral("\\\\servidor\\x.exe")));
  // The refusal happens before the opener is called, so the recorder from the fixture stays empty
  // and no browser is involved.
  EXPECT_TRUE(paginasAbiertas.isEmpty());
  EXPECT_TRUE(B::AbrirPaginaWeb(QStringLiteral("https://www.ejemplo.com/p")));
  EXPECT_EQ(paginasAbiertas, QStringList{QStringLiteral("https://www.ejemplo.com/p")});
}

TEST_F(PruebaBusquedaBarcode, ConsultaPostadaAlServicio) {
  ConfigurarServicio();
  Contestar(Respuesta({{"10", "PRV", "7591234567890", "", "Café", "Marca", nullptr, nullptr}}));
  std::vector<B::Resultado> r;
  // Starts as true so that the check after the call proves that Consultar sets it to false.
  bool noConfigurado = true;
  ASSERT_TRUE(B::Consultar(QStringLiteral("EAN"), QStringLiteral("7591234567890"), r, &noConfigurado));
  EXPECT_FALSE(noConfigurado);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].titulo, QStringLiteral("Café"));
  // Exactly one request: the query is neither repeated nor preceded by another call.
  ASSERT_EQ(servidor.peticiones().size(), 1);
  const auto& p = servidor.peticiones().front();
  EXPECT_EQ(p.metodo, QByteArray("POST"));
  EXPECT_EQ(p.ruta, QByteArray("activador/consultaitems.aspx"));
  // Only the start is compared, which leaves room for a charset after the type.
  EXPECT_TRUE(p.encabezados.value("content-type").startsWith("text/xml"));
  // The two elements are matched as neighbours, so the body must have no blanks or line breaks
  // between them.
  EXPECT_TRUE(p.cuerpo.contains("<TipoKeyWord>EAN</TipoKeyWord><KeyWord>7591234567890</KeyWord>"));
}

// Both failures return false, and only the flag tells them apart: true when there is no host
// setting, false when the service was reached but answered with an error.
TEST_F(PruebaBusquedaBarcode, FallosDeLaConsulta) {
  std::vector<B::Resultado> r;
  bool noConfigurado = false;
  // ConfigurarServicio has not been called yet, so this query must fail for lack of a host,
  // without a request reaching the server.
  EXPECT_FALSE(B::Consultar(QStringLiteral("EAN"), QStringLiteral("7591234567890"), r, &noConfigurado));
  EXPECT_TRUE(noConfigurado);
  EXPECT_TRUE(servidor.peticiones().isEmpty());

  ConfigurarServicio();
  // The body is well-formed XML that would read as an empty answer, so the failure can only come
  // from the status 500.
  servidor.responder("activador/consultaitems.aspx", 500, "<R/>");
  EXPECT_FALSE(B::Consultar(QStringLiteral("EAN"), QStringLiteral("7591234567890"), r, &noConfigurado));
  EXPECT_FALSE(noConfigurado);
  EXPECT_TRUE(r.empty());
}

// A picture that cannot be fetched gives a null QImage, for a path the server has no answer for as
// well as for a refused scheme.
TEST_F(PruebaBusquedaBarcode, ImagenesSoloDeDireccionesWeb) {
  ServirImagen();
  const QImage img = B::DescargarImagen(Direccion("img/1.png"));
  ASSERT_FALSE(img.isNull());
  EXPECT_EQ(img.size(), QSize(16, 8));
  EXPECT_TRUE(B::DescargarImagen(Direccion("img/no-existe.png")).isNull());
  // The requests made so far are counted, so the checks that follow do not depend on how many the
  // two downloads needed.
  const int antes = static_cast<int>(servidor.peticiones().size());
  EXPECT_TRUE(B::DescargarImagen(QStringLiteral("file:///usr/share/pixmaps/debian-logo.png")).isNull());
  EXPECT_TRUE(B::DescargarImagen(QStringLiteral("ftp://127.0.0.1/x.png")).isNull());
  // An unchanged count shows that the refused addresses caused no request to this server.
  EXPECT_EQ(servidor.peticiones().size(), antes);
}

}  // namespace
