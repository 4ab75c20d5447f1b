// The remembered picture folder: kept for the machine, and for the user
// alone where the machine's settings cannot be written.
#include <QDir>
#include <QFile>
#include <QVariant>

#include "EntornoTemporal.h"
#include "RutaFotosItem.h"
#include "archivos/FileTool.h"
#include "entorno/EntornoVelmora.h"
#include "registro/ERegistryClassConstants.h"
#include "registro/ZelC_FuncionesRegistro.h"

namespace {
// Checks where the remembered picture folder is written and from where it is read back. valorEn
// looks straight into one settings root, without going through RutaFotosItem, so a test can tell
// the machine's copy from the user's. maquinaSoloLectura has to run before Guardar, because it is
// what forces the fallback to the user's settings.
QString valorEn(qint32 raiz) {
  QVariant v;
  ZelC_FuncionesRegistro::Registro_GetValor(FileTool::kCompaniaPredeterminada, FileTool::kProductoPredeterminado,
                                            QStringLiteral("MRU"), QStringLiteral("Ruta Fotos Item"), v, eCadena,
                                            QString(), raiz);
  return v.toString();
}

// The machine's settings folder taken by a file: nothing can be written there.
void maquinaSoloLectura() {
  const QString carpeta = EntornoVelmora::carpetaMaquina();
  // The folder has to go first, since a file cannot be opened for writing under the name of an
  // existing directory.
  QDir(carpeta).removeRecursively();
  QFile f(carpeta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}
}  // namespace

class RutaFotos : public PruebaConEntorno {};

TEST_F(RutaFotos, SeGuardaParaLaMaquinaCuandoSePuede) {
  EXPECT_TRUE(RutaFotosItem::MaquinaEscribible());
  EXPECT_TRUE(RutaFotosItem::Leer().isEmpty());
  ASSERT_TRUE(RutaFotosItem::Guardar(QStringLiteral("/srv/fotos")));
  EXPECT_EQ(valorEn(HKEY_LOCAL_MACHINE), QStringLiteral("/srv/fotos"));
  EXPECT_TRUE(valorEn(HKEY_CURRENT_USER).isEmpty());
  EXPECT_EQ(RutaFotosItem::Leer(), QStringLiteral("/srv/fotos"));
}

TEST_F(RutaFotos, SinPoderEscribirLaMaquinaSeGuardaYSeLeeDelUsuario) {
  maquinaSoloLectura();
  EXPECT_FALSE(RutaFotosItem::MaquinaEscribible());
  ASSERT_TRUE(RutaFotosItem::Guardar(QStringLiteral("/home/ana/fotos")));
  EXPECT_EQ(valorEn(HKEY_CURRENT_USER), QStringLiteral("/home/ana/fotos"));
  EXPECT_EQ(RutaFotosItem::Leer(), QStringLiteral("/home/ana/fotos"));
}

TEST_F(RutaFotos, UnaMaquinaQueNoSeHaCreadoSePuedeEscribirSiSuPadreSi) {
  // Here the folder is missing but nothing takes its name, unlike after maquinaSoloLectura, so it
  // still counts as writable and Guardar must end in the machine's settings.
  QDir(EntornoVelmora::carpetaMaquina()).removeRecursively();
  EXPECT_TRUE(RutaFotosItem::MaquinaEscribible());
  ASSERT_TRUE(RutaFotosItem::Guardar(QStringLiteral("/srv/fotos")));
  EXPECT_EQ(valorEn(HKEY_LOCAL_MACHINE), QStringLiteral("/srv/fotos"));
}
