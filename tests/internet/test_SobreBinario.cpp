// The compressed envelope of a posted XML file: its blocks, its attributes,
// an archive the receiving side can open, what is left on disk, and the
// threshold that decides whether a file is compressed at all.
#include <gtest/gtest.h>

#include <zip.h>

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

#include "CertificadoDePrueba.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "RegistroServicios.h"
#include "ServidorHTTPDePrueba.h"
#include "ServiciosCaptcha.h"
#include "ServiciosCertificado.h"
#include "SobreBinario.h"
#include "clsZelInternet.h"
#include "ui/RegistroInternet.h"

namespace {

// Writes files into temporary directories, has SobreBinario wrap them, and unpacks the result to
// compare it with the input. The wrapping is reached directly through Crear, by size through
// Comprimir, or during a post by clsZelInternet to a local server that records the request bodies.
// LeerSobre turns the envelope back into blocks, and EntradaUnica opens the joined blocks as a
// zip. With Crear and Comprimir the envelope replaces the XML at its own path, and the zip beside
// it must be gone afterwards.
void Escribir(const QString& ruta, const QByteArray& datos) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(datos);
}

// A file that cannot be read comes back as empty bytes, so a comparison with real content fails
// without a separate check.
QByteArray Leer(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What an envelope carries, read the way the receiving side reads it.
struct Sobre {
  // Stays false when the bytes are not XML or the root is another element. The callers assert it
  // before they rely on the other fields.
  bool valido = false;
  QString t, m;
  QList<QByteArray> bloques;
  QByteArray archivo() const {
    QByteArray r;
    for (const QByteArray& b : bloques) r += b;
    return r;
  }
};
Sobre LeerSobre(const QByteArray& xml) {
  Sobre s;
  QDomDocument doc;
  // The second argument turns on namespace processing, which the attributeNS lookup below depends
  // on.
  if (!doc.setContent(xml, true)) return s;
  const QDomElement raiz = doc.documentElement();
  if (raiz.tagName() != QLatin1String("binario")) return s;
  s.valido = true;
  s.t = raiz.attribute(QStringLiteral("t"));
  s.m = raiz.attribute(QStringLiteral("m"));
  for (QDomElement p = raiz.firstChildElement(); !p.isNull(); p = p.nextSiblingElement()) {
    EXPECT_EQ(p.tagName(), QStringLiteral("p"));
    EXPECT_EQ(p.attributeNS(QStringLiteral("urn:schemas-microsoft-com:datatypes"), QStringLiteral("dt")),
              QStringLiteral("bin.base64"));
    // Each block is decoded on its own because each has its own padding: 32768 leaves a remainder
    // of 2 when divided by 3, so a full block ends in "=". Joining the text first would put
    // padding in the middle.
    s.bloques << QByteArray::fromBase64(p.text().toLatin1());
  }
  return s;
}

// The one entry of a zip archive held in memory: its name and content.
std::pair<QString, QByteArray> EntradaUnica(const QByteArray& zipBytes) {
  zip_error_t error;
  zip_error_init(&error);
  // The 0 tells libzip not to free the buffer. It still belongs to the caller's array, which
  // outlives the archive because the archive is closed before returning.
  zip_source_t* src = zip_source_buffer_create(zipBytes.constData(), zipBytes.size(), 0, &error);
  zip_t* z = src ? zip_open_from_source(src, ZIP_RDONLY, &error) : nullptr;
  if (z == nullptr) {
    // libzip takes over the source only when the open succeeds, so after a failure it has to be
    // freed here.
    if (src) zip_source_free(src);
    return {};
  }
  EXPECT_EQ(zip_get_num_entries(z, 0), 1);
  zip_stat_t st;
  zip_stat_index(z, 0, 0, &st);
  QByteArray contenido(static_cast<qsizetype>(st.size), '\0');
  zip_file_t* f = zip_fopen_index(z, 0, 0);
  if (f) {
    zip_fread(f, contenido.data(), st.size);
    zip_fclose(f);
  }
  // The name points into memory owned by the archive, so it is copied before zip_close.
  const QString nombre = QString::fromUtf8(st.name);
  zip_close(z);
  return {nombre, contenido};
}

TEST(SobreBinario, UnBloquePorCada32768BytesDelArchivo) {
  struct Caso {
    qsizetype tamano;
    int bloques;
    qsizetype ultimo;
  };
  // Sizes on both sides of a block boundary: 32768 fills one block, 32769 spills one byte into a
  // second, and 70000 is two full blocks plus 4464. An empty file still gives a valid envelope,
  // with no blocks.
  for (const Caso c : {Caso{0, 0, 0}, Caso{1, 1, 1}, Caso{32768, 1, 32768}, Caso{32769, 2, 1}, Caso{70000, 3, 4464}}) {
    SCOPED_TRACE(c.tamano);
    QTemporaryDir dir;
    QByteArray bytes(c.tamano, '\0');
    // The pattern repeats every 251 bytes, which does not divide 32768, so each block starts at a
    // different point and swapped or repeated blocks would show.
    for (qsizetype i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 251);
    const QString zip = dir.filePath(QStringLiteral("a.xml.zip"));
    const QString xml = dir.filePath(QStringLiteral("a.xml"));
    // Crear wraps whatever bytes it is given; these are not a real zip archive.
    Escribir(zip, bytes);
    Escribir(xml, "<original/>");
    ASSERT_TRUE(SobreBinario::Crear(zip, xml));
    EXPECT_FALSE(QFile::exists(zip));
    const Sobre s = LeerSobre(Leer(xml));
    ASSERT_TRUE(s.valido);
    // The t attribute counts the archive's bytes before base64, not the length of the encoded
    // text.
    EXPECT_EQ(s.t, QString::number(c.tamano));
    EXPECT_EQ(s.m, QStringLiteral("application/zip"));
    ASSERT_EQ(s.bloques.size(), c.bloques);
    // With no blocks there is no last one to look at.
    if (c.bloques > 0) {
      EXPECT_EQ(s.bloques.last().size(), c.ultimo);
    }
    EXPECT_EQ(s.archivo(), bytes);
  }
}

TEST(SobreBinario, SinArchivoQueLeerNoSeTocaElXML) {
  QTemporaryDir dir;
  const QString xml = dir.filePath(QStringLiteral("a.xml"));
  Escribir(xml, "<original/>");
  // The missing archive has to be noticed before the XML is opened for writing, or its content
  // would be lost.
  EXPECT_FALSE(SobreBinario::Crear(dir.filePath(QStringLiteral("falta.zip")), xml));
  EXPECT_EQ(Leer(xml), "<original/>");
}

TEST(SobreBinario, ElUmbralDecideQueSeComprime) {
  struct Caso {
    const char* nombre;
    qint64 umbral;
    QByteArray contenido;
    bool comprimido;
  };
  const QByteArray doc = "<pedido><renglon>" + QByteArray(500, 'x') + "</renglon></pedido>";
  // A threshold of 0 turns compression off. Otherwise the size must exceed it: with 1, one byte
  // stays plain and two are wrapped. The 536-byte document is far below 262144 and stays plain.
  const Caso casos[] = {
      {"sin umbral", 0, doc, false},
      {"un byte con umbral 1", 1, "a", false},
      {"dos bytes con umbral 1", 1, "ab", true},
      {"documento con umbral 1", 1, doc, true},
      {"documento bajo un umbral grande", 262144, doc, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QTemporaryDir dir;
    const QString xml = dir.filePath(QStringLiteral("envio.xml"));
    Escribir(xml, c.contenido);
    EXPECT_EQ(SobreBinario::Comprimir(xml, c.umbral), c.comprimido);
    EXPECT_FALSE(QFile::exists(xml + QStringLiteral(".zip")));
    // A false result also promises that the file was left byte for byte as it was.
    if (!c.comprimido) {
      EXPECT_EQ(Leer(xml), c.contenido);
      continue;
    }
    const Sobre s = LeerSobre(Leer(xml));
    ASSERT_TRUE(s.valido);
    EXPECT_EQ(s.t, QString::number(s.archivo().size()));
    const auto [nombre, contenido] = EntradaUnica(s.archivo());
    // The entry carries the bare file name, without the temporary directory.
    EXPECT_EQ(nombre, QStringLiteral("envio.xml"));
    EXPECT_EQ(contenido, c.contenido);
  }
}

// The service unpacks one envelope: a file compressed again (a post sent
// once more) keeps the one it has.
TEST(SobreBinario, UnArchivoQueYaEstaEnSuSobreNoSeEnvuelveOtraVez) {
  QTemporaryDir dir;
  const QString xml = dir.filePath(QStringLiteral("envio.xml"));
  const QByteArray doc = "<pedido><renglon>" + QByteArray(500, 'x') + "</renglon></pedido>";
  Escribir(xml, doc);
  ASSERT_TRUE(SobreBinario::Comprimir(xml, 1));
  const QByteArray sobre = Leer(xml);
  // The result is true although nothing is rewritten: it says the file is in an envelope, not that
  // this call made one.
  EXPECT_TRUE(SobreBinario::Comprimir(xml, 1));
  EXPECT_EQ(Leer(xml), sobre);
  EXPECT_FALSE(QFile::exists(xml + QStringLiteral(".zip")));
  EXPECT_EQ(EntradaUnica(LeerSobre(Leer(xml)).archivo()).second, doc);
}

// The exchange client's post: the file goes out in its envelope once the
// property is set, as it is before.
TEST(SobreBinario, ElArchivoXMLSeEnviaEnSobreCuandoSePideCompresion) {
  ServidorHTTPDePrueba servidor;
  servidor.responder("ws", 200, "<ok/>");
  for (const bool comprimir : {false, true}) {
    SCOPED_TRACE(comprimir);
    QTemporaryDir dir;
    const QString xml = dir.filePath(QStringLiteral("doc.xml"));
    const QByteArray doc = "<doc>" + QByteArray(2000, 'z') + "</doc>";
    Escribir(xml, doc);
    clsZelInternet http;
    // The document has 2011 bytes, fewer than the 262144 set here, yet it must arrive in an
    // envelope. Unlike the threshold given to Comprimir, this value does not leave a small file
    // plain.
    if (comprimir) http.setComprimirXML(262144);
    // The post data is the file's path, and the flag on the next line makes the client send the
    // file's content instead of the path text.
    http.setPostData(xml);
    http.setPostDataEsArchivoXML(true);
    http.setPostDataMIME(QStringLiteral("text/xml"));
    ASSERT_TRUE(http.Obtener_HTTP(QStringLiteral("127.0.0.1"), QStringLiteral("ws"), servidor.puerto(), true, false,
                                  true));
    QFile::remove(http.rutaArchivoDescargado());
    // One server serves both rounds, so the latest request is the one that belongs to this round.
    const QByteArray enviado = servidor.peticiones().last().cuerpo;
    if (!comprimir) {
      EXPECT_EQ(enviado, doc);
      continue;
    }
    const Sobre s = LeerSobre(enviado);
    ASSERT_TRUE(s.valido);
    EXPECT_EQ(EntradaUnica(s.archivo()).second, doc);
  }
}

// A service whose certificate the person accepts when asked: the post sent
// again after the answer is the one the first attempt would have sent, the
// document in one envelope, which the service opens once to find it.
TEST(SobreBinario, ElEnvioRepetidoTrasAceptarElCertificadoLlevaUnSoloSobre) {
  EntornoTemporal entorno;
  RegistrarInternet();
  MensajesGuionados mensajes;
  // The answer is queued beforehand because the question comes up while Obtener_HTTP is still
  // running.
  mensajes.responder(vb::Yes);
  const CertificadoDePrueba cert = CertificadoDePrueba::Crear();
  ServidorHTTPDePrueba servidor(cert.certificado, cert.clave);
  servidor.responder("ws", 200, "<ok/>");
  QTemporaryDir dir;
  const QString xml = dir.filePath(QStringLiteral("doc.xml"));
  const QByteArray doc = "<doc>" + QByteArray(2000, 'z') + "</doc>";
  Escribir(xml, doc);
  clsZelInternet http;
  http.setComprimirXML(262144);
  http.setPostData(xml);
  http.setPostDataEsArchivoXML(true);
  http.setPostDataMIME(QStringLiteral("text/xml"));
  EXPECT_TRUE(http.Obtener_HTTP(QStringLiteral("127.0.0.1"), QStringLiteral("ws"), servidor.puerto(), true, true, true));
  QFile::remove(http.rutaArchivoDescargado());
  // The registry is reached through static calls, so its entries would outlast this test. They are
  // withdrawn before the first ASSERT, which could leave the function early.
  RegistroServicios::Retirar<ServiciosCertificado>();
  RegistroServicios::Retirar<ServiciosCaptcha>();
  EXPECT_EQ(mensajes.preguntas().size(), 1u);
  // The attempt stopped by the certificate leaves no request at the server; the only one recorded
  // is the repeat.
  ASSERT_EQ(servidor.peticiones().size(), 1);
  const Sobre s = LeerSobre(servidor.peticiones()[0].cuerpo);
  ASSERT_TRUE(s.valido);
  EXPECT_EQ(s.t, QString::number(s.archivo().size()));
  // Opening the envelope once must give the document. Had the repeat wrapped the file again, the
  // entry would hold another envelope.
  EXPECT_EQ(EntradaUnica(s.archivo()).second, doc);
}

}  // namespace
