// The clinic's attachment rules without a database: the attach list and its
// filter, the names previewed, and a file over the limit refused on its size
// before a byte of it is read.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "clinica/ArchivosAdjuntos.h"

namespace {

using V = ArchivosAdjuntos::Veredicto;

TEST(ArchivosAdjuntos, LaListaYElFiltroSonLosDelDialogoDeAdjuntar) {
  // The order is compared too, so a new extension has to be added at the same place here and in
  // the filter below.
  EXPECT_EQ(ArchivosAdjuntos::ExtensionesPermitidas().join(u';'),
            QStringLiteral("jpg;png;gif;tif;jpeg;doc;docx;pdf;rtf;avi;xvid;mp4;mkv;mov;3gp"));
  // A description, a bar, the patterns joined by semicolons, and a closing bar that is part of the
  // expected text.
  EXPECT_EQ(ArchivosAdjuntos::FiltroComun(),
            QStringLiteral("Documentos, imágenes y videos|*.jpg;*.png;*.gif;*.tif;*.jpeg;*.doc;*.docx;*.pdf;*.rtf;"
                           "*.avi;*.xvid;*.mp4;*.mkv;*.mov;*.3gp|"));
}

TEST(ArchivosAdjuntos, NombresYPrevisualizacion) {
  struct Caso {
    const char* nombre;
    V veredicto;
    bool previsualiza;
  };
  // Attaching and previewing are separate rules: a .bmp may be previewed but not attached, a .png
  // the reverse. Only the last extension counts, so "x.jpg.desktop" is judged as .desktop, and a
  // leading dot is refused even before .jpg.
  const std::vector<Caso> casos = {
      {"x.JPG", V::Aceptado, true},
      {"placa.jpeg", V::Aceptado, true},
      {"vieja.bmp", V::ExtensionNoPermitida, true},
      {"x.png", V::Aceptado, false},
      {"informe.PDF", V::Aceptado, false},
      {"png", V::ExtensionNoPermitida, false},
      {"jpg", V::ExtensionNoPermitida, false},
      {"../a.pdf", V::NombreInvalido, false},
      {"../x.jpg", V::NombreInvalido, false},
      {"/etc/x.jpg", V::NombreInvalido, false},
      {"C:\\x.jpg", V::NombreInvalido, false},
      {".oculto.jpg", V::NombreInvalido, false},
      {"a.desktop", V::ExtensionNoPermitida, false},
      {"x.sh", V::ExtensionNoPermitida, false},
      {"x.exe", V::ExtensionNoPermitida, false},
      {"x.jpg.desktop", V::ExtensionNoPermitida, false},
      {"", V::NombreInvalido, false},
      {"a\nb.jpg", V::NombreInvalido, false},
  };
  for (const Caso& c : casos) {
    const QString n = QString::fromUtf8(c.nombre);
    EXPECT_EQ(ArchivosAdjuntos::RevisarNombre(n).veredicto, c.veredicto) << c.nombre;
    EXPECT_EQ(ArchivosAdjuntos::EsPrevisualizable(n), c.previsualiza) << c.nombre;
  }
  // Both kinds of slash are cut on any platform. RevisarNombre refuses slashes, so a full path has
  // to be reduced to its name first.
  EXPECT_EQ(ArchivosAdjuntos::NombreDesdeRuta(QStringLiteral("/home/ana/Documentos/x.JPG")), QStringLiteral("x.JPG"));
  EXPECT_EQ(ArchivosAdjuntos::NombreDesdeRuta(QStringLiteral("C:\\Mis Documentos\\x.pdf")), QStringLiteral("x.pdf"));
  EXPECT_EQ(ArchivosAdjuntos::ExtensionDe(QStringLiteral("x.JPG")), QStringLiteral("jpg"));
}

TEST(ArchivosAdjuntos, UnArchivoMayorQueElLimiteSeRechazaAntesDeLeerlo) {
  QTemporaryDir d;
  ASSERT_TRUE(d.isValid());
  const QString ruta = d.path() + QStringLiteral("/pelicula.mp4");
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_TRUE(f.resize(3 * 1024 * 1024));  // sparse: nothing to read
  f.close();
  // Nobody may read it: only its size on disk can tell.
  ASSERT_TRUE(QFile::setPermissions(ruta, QFileDevice::Permissions()));
  // The file has 3 MB against a limit of 1 MB. Had it been opened first, the missing permissions
  // would have given NoLeido.
  const ArchivosAdjuntos::ArchivoLeido a = ArchivosAdjuntos::LeerArchivo(ruta, 1024 * 1024);
  EXPECT_EQ(a.revision.veredicto, V::DemasiadoGrande);
  EXPECT_TRUE(a.contenido.isEmpty());
  // The limit is passed in bytes and shown in megabytes, 1048576 / 1048576 = 1, and the file is
  // named without its folder.
  EXPECT_EQ(a.revision.Mensaje(1024 * 1024),
            QStringLiteral("El archivo \"pelicula.mp4\" es demasiado grande (máximo 1 MB)."));
  // A name that is refused is never opened either.
  EXPECT_EQ(ArchivosAdjuntos::LeerArchivo(d.path() + QStringLiteral("/x.sh"), 1024).revision.veredicto,
            V::ExtensionNoPermitida);
  // Neither of these two files exists. x.sh still gets the verdict on its extension because the
  // name is checked first; falta.pdf passes that check and fails on disk.
  EXPECT_EQ(ArchivosAdjuntos::LeerArchivo(d.path() + QStringLiteral("/falta.pdf"), 1024).revision.veredicto,
            V::NoLeido);
}

}  // namespace
