#pragma once
#include <QString>
#include <QtGlobal>

// Which taxpayer type a customer card stores. The types 2 ("Exportador")
// and 3 ("Exento") are set by hand and no tax id tells them, so a save
// never overwrites them; types 0 and 1 follow the tax id only when the user
// changed it, so re-saving a name or a telephone keeps what was stored.
class TipoClienteGuardado {
 public:
  static constexpr qint32 kExportador = 2;
  static constexpr qint32 kExento = 3;

  // guardado: the type read with the row; rifGuardado/rifNuevo: the tax id
  // read with the row and the one about to be stored; calculado: what the
  // taxpayer identity derives from rifNuevo.
  static qint32 Elegir(qint32 guardado, const QString& rifGuardado, const QString& rifNuevo, qint32 calculado) {
    if (guardado == kExportador || guardado == kExento) return guardado;
    if (rifGuardado.trimmed().compare(rifNuevo.trimmed(), Qt::CaseInsensitive) == 0) return guardado;
    return calculado;
  }
};
