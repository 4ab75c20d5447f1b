// What the library lets in as a file and hands to the desktop: base names
// only, the attach list's extensions, bytes of the type the extension
// promises, never a program, a script or a launcher whatever its name; and
// the model of a key as it is stored.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "catalogo/AlmacenMaterialTecnico.h"
#include "catalogo/RevisionArchivoMaterial.h"

namespace {

using V = RevisionArchivoMaterial::Veredicto;

// The samples carry just enough to be told apart by type. A QByteArray built from a C string ends
// at its first zero byte, so those holding zeros are made with fromHex or with a count and a fill
// character.
QByteArray pdf() { return QByteArray("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<<>>\nendobj\ntrailer\n%%EOF\n"); }
QByteArray png() { return QByteArray::fromHex("89504e470d0a1a0a0000000d4948445200000001000000010802000000"); }
QByteArray jpg() { return QByteArray::fromHex("ffd8ffe000104a46494600010100000100010000"); }
QByteArray elf() { return QByteArray::fromHex("7f454c4602010100000000000000000002003e00") + QByteArray(64, '\0'); }
QByteArray zip() { return QByteArray::fromHex("504b0304140006000800000021000000") + QByteArray("[Content_Types].xml"); }
QByteArray ole() { return QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(504, '\0'); }
QByteArray mp4() { return QByteArray::fromHex("000000186674797069736f6d0000020069736f6d69736f32"); }
QByteArray mkv() {
  return QByteArray::fromHex("1a45dfa3a34286810142f7810142f2810442f381084282886d6174726f736b61") + QByteArray(64, '\0');
}

// One row of the table below. The content is a function, not bytes, so it is built when the case
// runs and one sample can serve many names.
struct Caso {
  const char* nombre;
  QByteArray (*contenido)();
  V esperado;
};

class RevisionArchivo : public ::testing::TestWithParam<Caso> {};

// Each row is judged on its verdict and on its message. The verdicts are compared as int so that a
// failure prints readable numbers.
TEST_P(RevisionArchivo, VeredictoPorNombreYContenido) {
  const Caso& c = GetParam();
  const QString nombre = QString::fromUtf8(c.nombre);
  const RevisionArchivoMaterial::Resultado r = RevisionArchivoMaterial::Revisar(nombre, c.contenido());
  EXPECT_EQ(static_cast<int>(r.veredicto), static_cast<int>(c.esperado)) << c.nombre << " taken for " << r.tipo.toStdString();
  // Compares two booleans, so it fails both for a refusal without a text and for an accepted file
  // with one.
  EXPECT_EQ(r.Mensaje().isEmpty(), c.esperado == V::Aceptado) << "a refusal is explained";
  if (c.esperado != V::Aceptado) {
    EXPECT_TRUE(r.Mensaje().contains(nombre)) << r.Mensaje().toStdString();
  }
}

QByteArray shell() { return QByteArray("#!/bin/sh\nrm -rf ~\n"); }
QByteArray lanzador() { return QByteArray("[Desktop Entry]\nType=Application\nExec=sh -c 'rm -rf ~'\n"); }
QByteArray dos() { return QByteArray::fromHex("4d5a90000300000004000000ffff0000") + QByteArray(64, '\0'); }
QByteArray vacio() { return {}; }

INSTANTIATE_TEST_SUITE_P(
    Casos, RevisionArchivo,
    ::testing::Values(
        Caso{"manual.pdf", pdf, V::Aceptado}, Caso{"FOTO.PNG", png, V::Aceptado}, Caso{"vista.jpeg", jpg, V::Aceptado},
        Caso{"vista.jpg", jpg, V::Aceptado}, Caso{"guía de uso.docx", zip, V::Aceptado},
        Caso{"viejo.doc", ole, V::Aceptado}, Caso{"video.mp4", mp4, V::Aceptado}, Caso{"video.mkv", mkv, V::Aceptado},
        // Names that leave the folder or hide a folder in them.
        Caso{"../x.pdf", pdf, V::NombreInvalido}, Caso{"a/b.pdf", pdf, V::NombreInvalido},
        Caso{"a\\b.pdf", pdf, V::NombreInvalido}, Caso{"..", pdf, V::NombreInvalido},
        Caso{".oculto.pdf", pdf, V::NombreInvalido}, Caso{"", pdf, V::NombreInvalido},
        Caso{"c:manual.pdf", pdf, V::NombreInvalido}, Caso{"salto\n.pdf", pdf, V::NombreInvalido},
        Caso{" manual.pdf", pdf, V::NombreInvalido},
        // Extensions outside the attach list, whatever the bytes.
        Caso{"run.desktop", lanzador, V::ExtensionNoPermitida}, Caso{"x.sh", shell, V::ExtensionNoPermitida},
        Caso{"setup.exe", dos, V::ExtensionNoPermitida}, Caso{"notas.txt", pdf, V::ExtensionNoPermitida},
        Caso{"sin_extension", pdf, V::ExtensionNoPermitida}, Caso{"manual.pdf.desktop", lanzador, V::ExtensionNoPermitida},
        // Programs under an allowed name.
        Caso{"manual.pdf", elf, V::Ejecutable}, Caso{"foto.jpg", shell, V::Ejecutable},
        Caso{"foto.png", dos, V::Ejecutable}, Caso{"run.desktop.pdf", lanzador, V::Ejecutable},
        // Bytes of another type than the name says.
        Caso{"foto.png", jpg, V::ContenidoNoCoincide}, Caso{"manual.pdf", png, V::ContenidoNoCoincide},
        Caso{"manual.pdf", vacio, V::ContenidoNoCoincide}, Caso{"video.mp4", pdf, V::ContenidoNoCoincide}));

TEST(RevisionArchivoMaterial, NombreDeLaRutaYExtension) {
  struct {
    const char* ruta;
    const char* nombre;
    const char* extension;
  } casos[] = {
      {"/home/ana/Documentos/Manual X1.PDF", "Manual X1.PDF", "pdf"},
      {"C:\\Docs\\foto.Jpeg", "foto.Jpeg", "jpeg"},
      {"foto.tar.gz", "foto.tar.gz", "gz"},
      {"/tmp/sin", "sin", ""},
  };
  for (const auto& c : casos) {
    // The path is cut at either kind of slash on every platform, and the name keeps its case while
    // the extension is lowered: C:\Docs\foto.Jpeg gives foto.Jpeg and then jpeg. Only the part
    // after the last dot counts, so foto.tar.gz gives gz.
    const QString n = RevisionArchivoMaterial::NombreDesdeRuta(QString::fromUtf8(c.ruta));
    EXPECT_EQ(n, QString::fromUtf8(c.nombre)) << c.ruta;
    EXPECT_EQ(RevisionArchivoMaterial::ExtensionDe(n), QString::fromUtf8(c.extension)) << c.ruta;
  }
  // The dialog's filter must offer what the check accepts, so an extension added to one has to
  // reach the other.
  for (const QString& e : RevisionArchivoMaterial::ExtensionesPermitidas())
    EXPECT_TRUE(RevisionArchivoMaterial::FiltroDialogo().contains(QStringLiteral("*.") + e)) << e.toStdString();
  // Pins the size of the list: allowing or dropping an extension has to be a deliberate change
  // here too.
  EXPECT_EQ(RevisionArchivoMaterial::ExtensionesPermitidas().size(), 15);
}

TEST(RevisionArchivoMaterial, ArchivoDemasiadoGrandeSeRechazaSinMirarlo) {
  // One byte over the limit, the smallest size that must be refused.
  QByteArray grande(RevisionArchivoMaterial::kTamanoMaximo + 1, 'x');
  // Puts a valid PDF start over the same number of bytes, so the length stays the same and size is
  // the only reason left to refuse it.
  grande.replace(0, pdf().size(), pdf());
  EXPECT_EQ(static_cast<int>(RevisionArchivoMaterial::Revisar(QStringLiteral("m.pdf"), grande).veredicto),
            static_cast<int>(V::DemasiadoGrande));
}

TEST(ClaveMaterialTecnico, ElModeloSeNormalizaComoSeGuarda) {
  // Models are trimmed, put in capitals and cut to 12 characters, with trailing blanks removed
  // after the cut. "abcdefghijk lm" has 14 characters; its first 12 end in a space, which goes too
  // and leaves the 11 of ABCDEFGHIJK. Exactly 12 characters stay whole.
  struct {
    const char* escrito;
    const char* guardado;
  } casos[] = {
      {"  ab-100  ", "AB-100"},         {"modelo1234567890", "MODELO123456"}, {"abcdefghijk lm", "ABCDEFGHIJK"},
      {"\tSerie x\n", "SERIE X"},       {"   ", ""},                          {"ñandú", "ÑANDÚ"},
      {"123456789012", "123456789012"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(AlmacenMaterialTecnico::NormalizarModelo(QString::fromUtf8(c.escrito)), QString::fromUtf8(c.guardado))
        << c.escrito;
  using F = AlmacenMaterialTecnico::FaltaClave;
  // Falta() reports the first missing part in the order department, brand, model, so a wholly
  // empty key answers Departamento. A part made only of spaces counts as missing.
  struct {
    clsClaveRegistroMaterialTecnico clave;
    F falta;
  } claves[] = {
      {{"DEF", "DEF", "X1"}, F::Ninguna},   {{"  ", "DEF", "X1"}, F::Departamento}, {{"DEF", "", "X1"}, F::Marca},
      {{"DEF", "DEF", "   "}, F::Modelo}, {{"", "", ""}, F::Departamento},
  };
  for (const auto& c : claves) {
    EXPECT_EQ(static_cast<int>(AlmacenMaterialTecnico::Falta(c.clave)), static_cast<int>(c.falta));
    EXPECT_EQ(AlmacenMaterialTecnico::TextoFalta(c.falta).isEmpty(), c.falta == F::Ninguna);
  }
}

}  // namespace
