/*
 * Feeds the dental chart subreport: AlIniciar settles which column the group follows, and
 * AlFormatear puts the current row's picture into its control when the group header is laid out.
 * Both do nothing without a recordset.
 */
#include "ImagenOdontograma.h"

#include <QImage>
#include <QStringList>

#include "clsRecordset.h"
#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"

QByteArray ImagenOdontograma::BytesImagen(const QVariant& valor) {
  if (valor.isNull() || !valor.isValid() || valor.metaType().id() != QMetaType::QByteArray) return {};
  const QByteArray b = valor.toByteArray();
  // Decoded just to test that it is a picture; the stored bytes go on unchanged.
  if (b.isEmpty() || QImage::fromData(b).isNull()) return {};
  return b;
}

QString ImagenOdontograma::ColumnaGrupo(const QString& propia, const QStringList& columnas) {
  // Names match without regard to case, and an empty name never counts as present.
  const auto tiene = [&columnas](const QString& c) { return !c.isEmpty() && columnas.contains(c, Qt::CaseInsensitive); };
  if (tiene(propia)) return propia;
  for (const QString& c : {QStringLiteral("idOdontograma"), QString::fromLatin1(kColumnaImagen)})
    if (tiene(c)) return c;
  return {};
}

void ImagenOdontograma::AlIniciar(ReporteGrafico& r) {
  const clsRecordset* rs = r.Datos();
  const SeccionReporte* s = r.Diseno().Seccion(QString::fromLatin1(kSeccion));
  if (!rs || !s) return;
  QStringList columnas;
  for (int i = 0; i < rs->NumeroCampos(); ++i) columnas << rs->NombreCampo(i);
  const QString columna = ColumnaGrupo(s->campoGrupo, columnas);
  // With no usable column the design's own group field stays.
  if (!columna.isEmpty() && columna != s->campoGrupo)
    r.FijarPropiedad(QString::fromLatin1(kSeccion), QStringLiteral("CampoGrupo"), columna);
}

void ImagenOdontograma::AlFormatear(ReporteGrafico& r, const QString& seccion) {
  if (seccion.compare(QLatin1String(kSeccion), Qt::CaseInsensitive) != 0) return;
  const clsRecordset* rs = r.Datos();
  if (!rs || rs->RecordCount() <= 0) return;
  r.FijarPropiedad(QString::fromLatin1(kControl), QStringLiteral("Imagen"),
                   BytesImagen(r.Campo(QString::fromLatin1(kColumnaImagen))));
}
