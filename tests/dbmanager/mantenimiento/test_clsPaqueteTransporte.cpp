// Transport packages between installations: the content goes in with
// AES-256 and comes out on another object with the same password setting;
// old packages still open; hostile or foreign archives give nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <zip.h>

#include "ClavesArchivo.h"
#include "EntornoTemporal.h"
#include "EstadoDBCnxManager.h"
#include "ISeleccionArchivoTransporte.h"
#include "InstalacionTemporal.h"
#include "MensajesGuionados.h"
#include "clsPaqueteTransporte.h"
#include "clsZelVuzazir.h"

namespace {

// The accented letters take two bytes each in UTF-8, so a text conversion on the way through the
// package would show up in the byte comparison.
const QByteArray kXml = "<TransporteVelmoraSystems><Meta/><Contenido>ñandú</Contenido></TransporteVelmoraSystems>";

// A failed ASSERT leaves only this helper, not the test that called it. The file is closed, and so
// flushed, on return.
void escribir(const QString& ruta, const QByteArray& datos) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(datos);
}
QByteArray leer(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An archive with the given entries, the way another program could make it.
void archivoCon(const QString& ruta, const QStringList& nombres, const char* clave, zip_uint16_t metodo) {
  int e = 0;
  zip_t* z = zip_open(QFile::encodeName(ruta).constData(), ZIP_CREATE | ZIP_TRUNCATE, &e);
  ASSERT_NE(z, nullptr);
  for (const QString& n : nombres) {
    // libzip keeps a pointer to these bytes and reads them at zip_close, so they must outlive the
    // loop; kXml does. The final 0 tells it not to free them.
    zip_source_t* s = zip_source_buffer(z, kXml.constData(), kXml.size(), 0);
    // The name is stored as given, "../" included, which is how the hostile archives below come
    // about.
    const zip_int64_t i = zip_file_add(z, n.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8);
    ASSERT_GE(i, 0);
    if (clave) {
      ASSERT_EQ(zip_file_set_encryption(z, i, metodo, clave), 0);
    }
  }
  // The archive is written to disk here; until this call the entries are only queued.
  ASSERT_EQ(zip_close(z), 0);
}

// empaquetar() produces a package with one object and the tests open it with another, so nothing
// but the file and the password setting passes between them.
class PaqueteTransporte : public ::testing::Test {
 protected:
  void SetUp() override { EstadoDBCnxManager::actual().NombreProducto = QStringLiteral("Velmora"); }
  QString paquete(const QString& n = QStringLiteral("envio.velpak")) { return dir_.filePath(n); }
  // The content must be at RutaTemporal() before Empaquetar is called. The object ends with this
  // function, and only the package at ruta is left for the caller.
  QString empaquetar(const QString& ruta) {
    clsPaqueteTransporte p;
    escribir(p.RutaTemporal(), kXml);
    p.RutaZip(ruta);
    EXPECT_TRUE(p.Empaquetar(false));
    return ruta;
  }
  void claveInstalacion(const QString& clave) { ClavesArchivo::ClavePaqueteTransporte(clave); }

  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
  QTemporaryDir dir_;
};

TEST_F(PaqueteTransporte, ElContenidoViajaCifradoYSaleEnOtroObjeto) {
  QString carpeta;
  {
    // The block ends this object's life, so that the check after it can show that its temporary
    // folder goes with it.
    clsPaqueteTransporte p;
    EXPECT_TRUE(p.RutaTemporal().endsWith(QStringLiteral("/Contenido.xml")));
    carpeta = QFileInfo(p.RutaTemporal()).absolutePath();
    p.NombreContenido(QStringLiteral("Seriales.xml"));
    EXPECT_EQ(QFileInfo(p.RutaTemporal()).absolutePath(), carpeta);
    // A name with folders would let the content land elsewhere.
    p.NombreContenido(QStringLiteral("../fuera.xml"));
    // The refused name leaves the previous one, Seriales.xml, in force and does not fall back to
    // the default.
    EXPECT_TRUE(p.RutaTemporal().endsWith(QStringLiteral("/Seriales.xml")));
  }
  EXPECT_FALSE(QFileInfo::exists(carpeta));

  const QString ruta = empaquetar(paquete());
  EXPECT_TRUE(mensajes_.preguntas().empty());
  // The local header of a WinZip AES entry names compression method 99.
  const QByteArray bruto = leer(ruta);
  // Guards the index below. The method takes bytes 8 and 9 of the local header, low byte first, so
  // 99 fits entirely in byte 8.
  ASSERT_GT(bruto.size(), 10);
  EXPECT_EQ(static_cast<unsigned char>(bruto[8]), 99);
  // The closing bracket matters: zip leaves entry names readable, so "Contenido" alone would be
  // found in Contenido.xml even when the data is encrypted.
  EXPECT_FALSE(bruto.contains("Contenido>"));

  clsPaqueteTransporte otro;
  otro.RutaZip(ruta);
  ASSERT_TRUE(otro.Desempaquetar());
  EXPECT_EQ(leer(otro.RutaTemporal()), kXml);
}

TEST_F(PaqueteTransporte, LaClaveEsUnAjusteConElMismoValorDeSiempre) {
  // A package of an older version: traditional zip encryption with the
  // password every installation has used.
  const QString viejo = paquete(QStringLiteral("viejo.velpak"));
  archivoCon(viejo, {QStringLiteral("Contenido.xml")}, "tesmik4863", ZIP_EM_TRAD_PKWARE);
  {
    // No password is set before this point, so the old package has to open with the default
    // setting.
    clsPaqueteTransporte p;
    p.RutaZip(viejo);
    ASSERT_TRUE(p.Desempaquetar());
    EXPECT_EQ(leer(p.RutaTemporal()), kXml);
  }
  // An installation with another password reads its own packages, not the
  // others'.
  claveInstalacion(QStringLiteral("OtraClave"));
  const QString propio = empaquetar(paquete(QStringLiteral("propio.velpak")));
  clsPaqueteTransporte conOtra;
  conOtra.RutaZip(propio);
  EXPECT_TRUE(conOtra.Desempaquetar());
  clsPaqueteTransporte ajeno;
  ajeno.RutaZip(viejo);
  EXPECT_FALSE(ajeno.Desempaquetar());
  // A failed extraction must not leave a partial or wrongly decrypted file where the caller would
  // look for the content.
  EXPECT_FALSE(QFileInfo::exists(ajeno.RutaTemporal()));
  // Only the failure spoke: packing and both successful extractions added no message.
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Error en la extracción de datos del archivo de transporte"));
  claveInstalacion(QString());
}

// Three archives pair a proper Contenido.xml with a name that leads outside, by "..", by an
// absolute path or by a backslash; the fourth lacks the expected entry. The bad name comes first
// in one and last in the others, so its position must not matter.
TEST_F(PaqueteTransporte, UnArchivoHostilOAjenoNoDejaNada) {
  struct Caso {
    const char* nombre;
    QStringList entradas;
  } casos[] = {
      {"escape.velpak", {QStringLiteral("Contenido.xml"), QStringLiteral("../fuera.xml")}},
      {"absoluto.velpak", {QStringLiteral("/tmp/fuera.xml"), QStringLiteral("Contenido.xml")}},
      {"barra.velpak", {QStringLiteral("Contenido.xml"), QStringLiteral("..\\fuera.xml")}},
      {"otro.velpak", {QStringLiteral("Otro.xml")}},
  };
  for (const Caso& c : casos) {
    const QString ruta = paquete(QString::fromLatin1(c.nombre));
    // Encrypted with the password and method that normally open, so the refusal has to come from
    // the entry names.
    archivoCon(ruta, c.entradas, "tesmik4863", ZIP_EM_AES_256);
    clsPaqueteTransporte p;
    p.RutaZip(ruta);
    EXPECT_FALSE(p.Desempaquetar()) << c.nombre;
    // The whole folder must be empty: the acceptable entry of a refused archive may not stay
    // behind either.
    EXPECT_TRUE(QDir(QFileInfo(p.RutaTemporal()).absolutePath()).isEmpty()) << c.nombre;
  }
  EXPECT_FALSE(QFileInfo::exists(dir_.filePath(QStringLiteral("fuera.xml"))));
  // Damaged: the right name, but not an archive.
  escribir(paquete(QStringLiteral("roto.velpak")), "PK\x03\x04 no es un zip");
  clsPaqueteTransporte roto;
  roto.RutaZip(paquete(QStringLiteral("roto.velpak")));
  EXPECT_FALSE(roto.Desempaquetar());
}

// Takes the place of the file dialog: respuesta is the chosen path, empty for a cancelled choice,
// and veces counts how often it was asked.
class SeleccionGuionada : public ISeleccionArchivoTransporte {
 public:
  QString Seleccionar() override {
    ++veces;
    return respuesta;
  }
  QString respuesta;
  int veces = 0;

 private:
  InstalacionTemporal<ISeleccionArchivoTransporte> instalado_{*this};
};

TEST_F(PaqueteTransporte, SinRutaSePreguntaYCancelarNoDiceNada) {
  SeleccionGuionada seleccion;
  clsPaqueteTransporte p;
  EXPECT_FALSE(p.Desempaquetar());
  EXPECT_EQ(seleccion.veces, 1);
  EXPECT_TRUE(mensajes_.preguntas().empty());
  // The same object is tried again after the cancellation, so a cancelled choice must not spoil
  // it; the path chosen now stays in RutaZip.
  seleccion.respuesta = empaquetar(paquete());
  EXPECT_TRUE(p.Desempaquetar());
  EXPECT_EQ(p.RutaZip(), seleccion.respuesta);
  // Packing with Avisar says so; a package that cannot be written is told
  // whatever Avisar says.
  clsPaqueteTransporte nuevo;
  escribir(nuevo.RutaTemporal(), kXml);
  nuevo.RutaZip(paquete(QStringLiteral("aviso.velpak")));
  EXPECT_TRUE(nuevo.Empaquetar(true));
  // The parent folders do not exist, so the package cannot be created there.
  nuevo.RutaZip(dir_.filePath(QStringLiteral("no/existe/x.velpak")));
  EXPECT_FALSE(nuevo.Empaquetar(false));
  // Three packings but two messages: the one inside empaquetar() passes false and succeeds, so it
  // stays silent.
  ASSERT_EQ(mensajes_.preguntas().size(), 2u);
  EXPECT_EQ(mensajes_.preguntas()[0].texto, QStringLiteral("Archivo de Transporte creado con éxito"));
  EXPECT_EQ(mensajes_.preguntas()[1].texto, QStringLiteral("Error al comprimir archivo de transporte"));
}

}  // namespace
