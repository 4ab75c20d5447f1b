#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QVariantList>

class clsDB;

// Pictures the database keeps in a binary column (the company logo of the
// table Imagenes, above all), read straight into memory: nothing is written
// to a file on the way.
class ImagenesEnDB {
 public:
  // The picture in `columna` of the first row of the query, whose "?" take
  // `valores` in order. True with the picture (and its bytes as stored, for
  // a design's Image control) when one was loaded; false with a null picture
  // and no bytes when the query does not open, gives no row, or the column
  // is empty or holds no readable picture. A query that fails shows nothing:
  // the design then simply prints no picture.
  static bool CargarImagenBD(clsDB& db, const QString& sql, const QVariantList& valores, const QString& columna,
                             QImage& imagen, QByteArray* bytes = nullptr);
};
