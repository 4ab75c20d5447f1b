#pragma once
#include <QByteArray>
#include <QString>
#include <QVariant>

class ReporteGrafico;

// The dental chart picture of arpt1SUBOdontograma: each time a chart's group
// header is laid out, the picture stored in the column "Imagen" of the
// current row goes into CampoImagen straight from memory (no file on disk).
// A chart without a picture, or with bytes that are no picture, shows none
// rather than the previous chart's; no rows print nothing. The design groups on the chart: when the
// rows carry no chart column of the design's name, on the picture itself.
class ImagenOdontograma {
 public:
  static constexpr const char* kColumnaImagen = "Imagen";
  static constexpr const char* kControl = "CampoImagen";
  static constexpr const char* kSeccion = "GroupHeader1";

  // The bytes of a picture that can be drawn; empty for anything else.
  static QByteArray BytesImagen(const QVariant& valor);
  // The column the chart's group follows: its own when the rows carry it,
  // else the first of the chart's id and its picture they carry; empty when
  // none.
  static QString ColumnaGrupo(const QString& propia, const QStringList& columnas);

  static void AlIniciar(ReporteGrafico& r);
  static void AlFormatear(ReporteGrafico& r, const QString& seccion);
};
