#pragma once
#include "ZelVuzazirExport.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

// A module's numbered pictures, kept as one plain table
// ("number<TAB>icon<TAB>WxH<TAB>bpp<TAB>#colour<TAB>glyph" a line, "#" starts
// a comment). Each number names a freedesktop icon shown from the installed
// theme at the listed size; when the theme lacks it (or there is no GUI), a
// plain drawing of the colour and glyph stands in, so a listed number always
// gives a picture of its size.
class ZEL_VUZAZIR_EXPORT TablaImagenes {
 public:
  struct Entrada {
    QString icono;
    QSize tamano;
    int bitsPorPixel = 24;
    QColor color;
    QString glifo;
  };

  // How the picture comes back: as a bitmap of our old kind (opaque, the
  // transparent colour where there is no picture) or with an alpha channel.
  enum class Forma { Bitmap, Alfa };

  TablaImagenes() = default;
  explicit TablaImagenes(const QString& recurso);

  bool contiene(int numero) const { return entradas_.contains(numero); }
  Entrada entrada(int numero) const { return entradas_.value(numero); }

  // Null when the number is not in the table.
  QImage imagen(int numero, Forma forma = Forma::Bitmap) const;

  static QHash<int, Entrada> leer(const QByteArray& contenido);
  static QImage componer(const Entrada& e, Forma forma);
  // The stand-in drawing, with alpha.
  static QImage dibujoSencillo(const Entrada& e);

  // This library's own table.
  static const TablaImagenes& zelVuzazir();

 private:
  QHash<int, Entrada> entradas_;
};
