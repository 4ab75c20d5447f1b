// Loading a stored picture into a window, the local cache of a record's
// pictures, the temporary file and the copy to another record.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "PruebaImagenes.h"

class CargaImagenes : public PruebaImagenes {};

TEST_P(CargaImagenes, CargaLaPrimeraFilaDelModuloYSinCuadroTambien) {
  // Two pictures of one purchase: the lower id is the first; another
  // module's picture of the same purchase is not this module's.
  fila(9, 104, QStringLiteral("C-1"), 0, imagenLisa(30, 30));
  fila(5, 104, QStringLiteral("C-1"), 0, imagenLisa(20, 20));
  fila(2, 104, QStringLiteral("C-2"), 0, imagenLisa(40, 40), QStringLiteral("jpg"), QStringLiteral("Otro"));
  auto t = tienda(db_, eOrigenImagenDocumentoCompra, eModoImagenDocumento);
  EXPECT_TRUE(t->CargarImagenEnFicha(QStringLiteral("C-1")));
  EXPECT_EQ(t->ResultadoImagenDisp().size(), QSize(20, 20));
  EXPECT_FALSE(t->CargarImagenEnFicha(QStringLiteral("C-2")));
  EXPECT_TRUE(t->ResultadoImagenDisp().isNull());
  // By id: whatever the module.
  EXPECT_TRUE(t->CargarImagenEnFicha(QString(), 2));
  EXPECT_EQ(t->ResultadoImagenDisp().size(), QSize(40, 40));
  // The module compares without regard to case.
  auto mayusculas = tienda(db_, eOrigenImagenDocumentoCompra, eModoImagenDocumento, nullptr, QStringLiteral("VELMORA"));
  EXPECT_TRUE(mayusculas->CargarImagenEnFicha(QStringLiteral("c-1")));
  EXPECT_FALSE(mayusculas->Modificada());
}

TEST_P(CargaImagenes, MientrasLaFichaAgregaNoCargaSalvoQueSeIgnore) {
  fila(1, 1, QStringLiteral("ITEM1"), 0, imagenLisa(20, 20));
  CuadroDePrueba cuadro;
  VentanaDePrueba ventana;
  ventana.agregando = true;
  auto t = std::make_unique<clsZelImagenes>(db_);
  t->Preparar(&ventana, &cuadro, QStringLiteral("Velmora"), kOrigenImagenItem);
  cuadro.mostrada = imagenLisa(5, 5);
  EXPECT_FALSE(t->CargarImagenEnFicha(QStringLiteral("ITEM1")));
  EXPECT_TRUE(t->ResultadoImagenDisp().isNull());
  EXPECT_TRUE(cuadro.mostrada.isNull());
  t->IgnorarFormularioAgregar(true);
  EXPECT_TRUE(t->CargarImagenEnFicha(QStringLiteral("ITEM1")));
  EXPECT_FALSE(cuadro.mostrada.isNull());
  t->IgnorarFormularioAgregar(false);
  ventana.agregando = false;
  EXPECT_TRUE(t->CargarImagenEnFicha(QStringLiteral("ITEM1")));
  // A row whose bytes are no picture loads nothing and empties the box.
  sql(QStringLiteral("UPDATE Imagenes SET Imagen = NULL WHERE idImagen = 1"));
  EXPECT_FALSE(t->CargarImagenEnFicha(QStringLiteral("ITEM1")));
  EXPECT_TRUE(cuadro.mostrada.isNull());
}

TEST_P(CargaImagenes, LaCacheSoloNombraArchivosDentroDeSuCarpeta) {
  // Formato comes from every writer of the table: only a short plain
  // extension names a cached file.
  const QStringList formatos = {QStringLiteral("png"), QStringLiteral("../x"), QStringLiteral("jp g"),
                                QStringLiteral("EXE"), QStringLiteral("abcdef"), QStringLiteral(""),
                                QStringLiteral("/etc/x.sh"), QStringLiteral("jpeg")};
  const QStringList esperadas = {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpg"),
                                 QStringLiteral("jpg"), QStringLiteral("jpg"), QStringLiteral("jpg"),
                                 QStringLiteral("jpg"), QStringLiteral("jpeg")};
  for (int i = 0; i < formatos.size(); ++i) fila(i + 1, 300, QStringLiteral("300"), 300, imagenLisa(10 + i, 10), formatos[i]);
  fila(50, 300, QStringLiteral("301"), 301, imagenLisa(10, 10));
  auto t = tienda(db_, eOrigenImagenBotonera, eModoImagenBotonera48);
  EXPECT_TRUE(t->NombreArchivoCache(1).isEmpty());
  EXPECT_TRUE(t->RutaCache().isEmpty());
  ASSERT_TRUE(t->PrepararImagenCache(300, 300));
  const QString carpeta = t->RutaCache();
  ASSERT_TRUE(carpeta.endsWith(u'/'));
  for (int i = 0; i < formatos.size(); ++i) {
    const QString nombre = t->NombreArchivoCache(i + 1);
    EXPECT_EQ(nombre, carpeta + QString::number(i + 1) + u'.' + esperadas[i]) << formatos[i].toStdString();
    EXPECT_EQ(QImage(nombre).width(), 10 + i);
  }
  EXPECT_TRUE(t->NombreArchivoCache(50).isEmpty());
  // Every file written is one of those, in the cache folder itself.
  QStringList nombres;
  for (int i = 0; i < formatos.size(); ++i) nombres << QString::number(i + 1) + u'.' + esperadas[i];
  QStringList hay = QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::System);
  hay.sort();
  nombres.sort();
  EXPECT_EQ(hay, nombres);
  EXPECT_TRUE(QDir(carpeta).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());

  // By the text key.
  ASSERT_TRUE(t->PrepararImagenCache(300, 0, QStringLiteral("301")));
  EXPECT_FALSE(QDir(carpeta).exists());
  EXPECT_FALSE(t->NombreArchivoCache(50).isEmpty());
  const QString segunda = t->RutaCache();
  // A record without pictures: an empty cache.
  ASSERT_TRUE(t->PrepararImagenCache(300, 999));
  EXPECT_FALSE(QDir(segunda).exists());
  EXPECT_TRUE(t->NombreArchivoCache(50).isEmpty());
  const QString tercera = t->RutaCache();
  t->BorrarImagenCache();
  EXPECT_TRUE(t->RutaCache().isEmpty());
  EXPECT_FALSE(QDir(tercera).exists());
}

TEST_P(CargaImagenes, ArchivoTemporalConLosBytesGuardados) {
  fila(3, 1, QStringLiteral("ITEM1"), 0, imagenLisa(33, 22));
  auto t = tienda(db_);
  QString archivo;
  ASSERT_TRUE(t->GuardarImagenArchivoTemporal(archivo, QStringLiteral("ITEM1")));
  QFile f(archivo);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), columna(3, QStringLiteral("Imagen")).toByteArray());
  f.remove();
  QString ninguno;
  EXPECT_FALSE(t->GuardarImagenArchivoTemporal(ninguno, QStringLiteral("ITEM2")));
  EXPECT_TRUE(ninguno.isEmpty());
}

TEST_P(CargaImagenes, CopiaUnaImagenAOtroRegistro) {
  fila(7, 1, QStringLiteral("ITEM1"), 0, imagenLisa(300, 200));
  // The item's photograph becomes a new touch button of 104 x 64.
  auto t = tienda(db_, eOrigenImagenBotonera, eModoImagenBotoneraPosG);
  t->IgnorarFormularioAgregar(true);
  int nueva = 0;
  t->MigrarImagenDesdeRegistro(7, nueva, QString(), 300);
  ASSERT_GT(nueva, 7);
  EXPECT_EQ(columna(nueva, QStringLiteral("Origen")).toInt(), 300);
  EXPECT_EQ(columna(nueva, QStringLiteral("idOrigenN")).toInt(), 300);
  EXPECT_EQ(tamanoGuardado(nueva), QSize(104, 64));
  int otra = 0;
  t->MigrarImagenDesdeRegistro(7, otra, QString(), 300);
  EXPECT_NE(otra, nueva);
  // A source that does not exist: nothing is written.
  int nada = 0;
  t->MigrarImagenDesdeRegistro(12345, nada, QString(), 300);
  EXPECT_EQ(nada, -1);
  EXPECT_EQ(contar(), 3);
  EXPECT_EQ(mensajes_.preguntas().size(), 0u);
}

VELMORA_EN_CADA_MOTOR(CargaImagenes);
