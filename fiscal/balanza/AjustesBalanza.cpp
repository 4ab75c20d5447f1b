#include "balanza/AjustesBalanza.h"

#include <QVariant>

#include "archivos/FileTool.h"
#include "registro/ZelC_FuncionesRegistro.h"

QStringList AjustesBalanza::LeerPrefijos(const QString& texto) {
  QStringList r;
  for (const QString& p : texto.split(QLatin1Char(','))) {
    const QString t = p.trimmed();
    if (!t.isEmpty()) r << t;
  }
  return r;
}

AjustesBalanza AjustesBalanza::Leer() {
  AjustesBalanza a;
  // A missing key leaves the defaults in the values.
  QVariant v;
  ZelC_FuncionesRegistro::Registro_GetValor(FileTool::kCompaniaPredeterminada, FileTool::kProductoPredeterminado,
                                            kSeccion, kValorPuerto, v, eNumerico, 0);
  bool ok = false;
  const qint32 n = v.toInt(&ok);
  a.puerto = ok ? n : 0;
  QVariant p;
  ZelC_FuncionesRegistro::Registro_GetValor(FileTool::kCompaniaPredeterminada, FileTool::kProductoPredeterminado,
                                            kSeccion, kValorPrefijo, p, eCadena, kPrefijoPredeterminado);
  a.prefijosEtiqueta = LeerPrefijos(p.toString());
  return a;
}
