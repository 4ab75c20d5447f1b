/*
 * Remembers a picture folder in one of two registry roots, the machine's or the user's. Both
 * Guardar and Leer first ask MaquinaEscribible, which looks at the disk afresh on each call, so
 * the root they use follows the permissions of that moment. CarpetaInicial builds on Leer and
 * checks the folder before handing it out.
 */
#include "RutaFotosItem.h"

#include <QDir>
#include <QFileInfo>
#include <QVariant>

#include "archivos/FileTool.h"
#include "entorno/EntornoVelmora.h"
#include "registro/AlmacenRegistro.h"
#include "registro/ERegistryClassConstants.h"
#include "registro/ZelC_FuncionesRegistro.h"

const QString RutaFotosItem::kSubClave = QStringLiteral("MRU");
const QString RutaFotosItem::kValor = QStringLiteral("Ruta Fotos Item");

namespace {
QString leerDe(qint32 raiz) {
  QVariant v;
  ZelC_FuncionesRegistro::Registro_GetValor(FileTool::kCompaniaPredeterminada, FileTool::kProductoPredeterminado,
                                            RutaFotosItem::kSubClave, RutaFotosItem::kValor, v, eCadena,
                                            QString(), raiz);
  return v.toString();
}

bool guardarEn(qint32 raiz, const QString& carpeta) {
  return ZelC_FuncionesRegistro::Registro_SetValor(FileTool::kCompaniaPredeterminada,
                                                   FileTool::kProductoPredeterminado, RutaFotosItem::kSubClave,
                                                   RutaFotosItem::kValor, carpeta, eCadena, raiz);
}
}  // namespace

bool RutaFotosItem::MaquinaEscribible() {
  const QFileInfo archivo(AlmacenRegistro::archivo(HKEY_LOCAL_MACHINE));
  if (archivo.exists() && !archivo.isWritable()) return false;
  // The file is replaced by a rename, so its folder must take new files;
  // a folder not made yet is made below the nearest one that exists.
  QFileInfo carpeta(archivo.absolutePath());
  // Climbs to the nearest existing folder: for /a/b/c with only /a present it tries /a/b/c, then
  // /a/b, and stops at /a. The root is its own parent, so meeting the same path again ends the
  // climb instead of looping for ever.
  while (!carpeta.exists()) {
    const QString arriba = carpeta.absolutePath();
    if (arriba == carpeta.absoluteFilePath()) return false;
    carpeta = QFileInfo(arriba);
  }
  return carpeta.isDir() && carpeta.isWritable();
}

QString RutaFotosItem::Leer() {
  if (!MaquinaEscribible()) {
    const QString propia = leerDe(HKEY_CURRENT_USER);
    // An empty user value falls through to the machine's, which may be readable though not
    // writable.
    if (!propia.isEmpty()) return propia;
  }
  return leerDe(HKEY_LOCAL_MACHINE);
}

bool RutaFotosItem::Guardar(const QString& carpeta) {
  if (MaquinaEscribible() && guardarEn(HKEY_LOCAL_MACHINE, carpeta)) return true;
  return guardarEn(HKEY_CURRENT_USER, carpeta);
}

QString RutaFotosItem::CarpetaInicial() {
  const QString recordada = Leer().trimmed();
  if (!recordada.isEmpty() && QFileInfo(recordada).isDir()) return recordada;
  return EntornoVelmora::carpetaDocumentos();
}
