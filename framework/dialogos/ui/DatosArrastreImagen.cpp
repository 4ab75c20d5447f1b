#include "dialogos/ui/DatosArrastreImagen.h"

#include <QBuffer>
#include <QUrl>

#include "dialogos/FotoItemTemporal.h"

namespace {
const QString kImagenQt = QStringLiteral("application/x-qt-image");
const QString kBmp = QStringLiteral("image/bmp");
const QString kPng = QStringLiteral("image/png");
}  // namespace

DatosArrastreImagen::DatosArrastreImagen(const QImage& imagen, const QString& idItem, clsDB* db)
    : imagen_(imagen), idItem_(idItem.trimmed()), db_(db) {}

QStringList DatosArrastreImagen::formats() const {
  QStringList f{kImagenQt, kBmp, kPng};
  if (!idItem_.isEmpty() && db_) f << QString::fromLatin1(kListaArchivos);
  return f;
}

bool DatosArrastreImagen::hasFormat(const QString& mimeType) const { return formats().contains(mimeType); }

QVariant DatosArrastreImagen::retrieveData(const QString& mimeType, QMetaType type) const {
  if (mimeType == kImagenQt) return imagen_;
  if (mimeType == kBmp || mimeType == kPng) {
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    imagen_.save(&b, mimeType == kBmp ? "BMP" : "PNG");
    return bytes;
  }
  if (mimeType == QLatin1String(kListaArchivos) && !idItem_.isEmpty() && db_) {
    QString ruta;
    if (!FotoItemTemporal::Escribir(*db_, idItem_, FotoItemTemporal::Carpeta(), ruta)) return {};
    ruta_ = ruta;
    const QUrl url = QUrl::fromLocalFile(ruta);
    if (type.id() == QMetaType::QByteArray) return url.toEncoded() + "\r\n";
    return QVariantList{url};
  }
  return {};
}
