#include "tablas/ReglasTipoBonificacion.h"

#include "clsSQLSyntaxEngine.h"

QString ReglasTipoBonificacion::TextoGuardar(const clsSQLSyntaxEngine& s, const QString& codigo,
                                             const QString& descripcion, bool nuevo) {
  if (nuevo)
    return QStringLiteral("INSERT INTO TipoBonificacionPersonal ( id, Descripcion, MontoPredeterminado ) VALUES ( ") +
           s.Strg(codigo) + QStringLiteral(", ") + s.Strg(descripcion) + QStringLiteral(", 0 )");
  return QStringLiteral("UPDATE TipoBonificacionPersonal SET Descripcion=") + s.Strg(descripcion) +
         QStringLiteral(" WHERE id = ") + s.Strg(codigo);
}
