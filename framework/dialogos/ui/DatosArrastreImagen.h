#pragma once
#include <QImage>
#include <QMimeData>
#include <QString>

class clsDB;

// What a picture dragged out of the picture viewer offers: the picture as a
// bitmap and, when the item is known, the item's stored photo as a JPEG
// file. Both are made only when the drop target asks for them; the file is
// written anew at each request.
class DatosArrastreImagen : public QMimeData {
  Q_OBJECT
 public:
  static constexpr const char* kListaArchivos = "text/uri-list";

  // db: where the photo is read (null: no file can be offered).
  DatosArrastreImagen(const QImage& imagen, const QString& idItem, clsDB* db);

  QStringList formats() const override;
  bool hasFormat(const QString& mimeType) const override;
  // The path of the last file written for a drop; empty when none.
  QString RutaArchivo() const { return ruta_; }

 protected:
  QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

 private:
  QImage imagen_;
  QString idItem_;
  clsDB* db_;
  mutable QString ruta_;
};
