/*
 * Walks the mask's fields once and builds three results side by side: the joined text, the list of
 * values and the first text value. Nothing is kept between calls.
 */
#include "catalogo/DescriptorServicio.h"

QString DescriptorServicio::CadenaResultanteValor(const QList<CampoMascaraServicio>& campos,
                                                  const QHash<qint32, ValorControl>& controles, QStringList& Valores,
                                                  qint32& NumeroValores, QString& Aux01String) {
  // The blank element 0 makes value n sit at index n, in step with NumeroValores.
  Valores = QStringList{QString()};
  NumeroValores = 0;
  Aux01String.clear();
  bool auxiliar = false;
  QStringList piezas;
  for (const CampoMascaraServicio& c : campos) {
    const auto it = controles.constFind(c.idCampo);
    if (it == controles.constEnd()) continue;
    const ValorControl& v = *it;
    if (v.casilla) {
      Valores << (v.marcada ? QStringLiteral("Si") : QStringLiteral("No"));
      // A ticked "Urgente" gives "Urgente", or "Urgente: Si" with MostrarSiempre. Unticked it is
      // left out of the text or reads "Urgente: NO", while Valores receives "No" in both cases.
      if (v.marcada)
        piezas << (c.MostrarSiempre ? c.Caption + QStringLiteral(": Si") : c.Caption);
      else if (c.MostrarSiempre)
        piezas << c.Caption + QStringLiteral(": NO");
    } else {
      // The flag, not the text, marks the first field as taken, so an empty first text still
      // counts.
      if (!auxiliar) {
        Aux01String = v.texto;
        auxiliar = true;
      }
      Valores << v.texto;
      if (!v.texto.isEmpty())
        piezas << c.Caption + QStringLiteral(": ") + v.texto;
      else if (c.MostrarSiempre)
        piezas << c.Caption + QStringLiteral(": N/A");
    }
    ++NumeroValores;
  }
  return piezas.join(QStringLiteral(", ")).trimmed();
}

QString DescriptorServicio::TextoRequerido(const QString& etiqueta) {
  QString e = etiqueta;
  e.remove(u':');
  if (e.isEmpty()) return QStringLiteral("Se requiere un valor en este cuadro de texto");
  return QStringLiteral("Se requiere un valor en el campo \"") + e + u'"';
}
