#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>

#include "ServiciosEtiquetas.h"
#include "typeEtiquetasAImprimir.h"

class QObject;
class QWidget;
class clsDB;
class clsRenglonESInventario;
struct LineaMovimientoInventario;

// The labels of the received lines of a goods document: each line's choice
// ("Todas" one label per unit received, "Sólo una", "Ninguna") starts from
// the default of the line's item unit in the inventory; a user with right
// 554 reviews and changes the choices, and each change becomes that unit's
// default. The requests, one per line or per size-pattern cell, go to the
// label engine (ServiciosEtiquetas).
class EtiquetasLoteMercancia {
 public:
  static constexpr qint32 kPermisoRevisar = 554;

  // The review of the choices, shown to a user with the right; it changes
  // them through CambiarImpresionEtiq.
  using Revisar = std::function<void(clsRenglonESInventario& lineas, EtiquetasLoteMercancia& etiquetas)>;

  // permiso: the user's rights, checked silently (unset: none).
  EtiquetasLoteMercancia(clsDB& db, QString inventario, std::function<bool(qint32)> permiso);

  // ImprimirEtiquetas: the choices, the review, the engine's dialog and
  // the requests of every line whose choice is not "Ninguna". False when
  // nothing was printed (no lines, the dialog cancelled or not available).
  bool ImprimirEtiquetas(clsRenglonESInventario& lineas, QObject* controlBarcode, const QString& prefijo,
                         QWidget* dueno, const Revisar& revisar, ServiciosEtiquetas& motor);

  // Each line's choice from its unit's default; with the right, the
  // review. True when the review was shown.
  bool ConfirmarEtiquetasLote(clsRenglonESInventario& lineas, const Revisar& revisar);
  // The stored default of an item unit in the inventory; 1 ("Todas") when
  // the unit has no row or it cannot be read.
  qint32 LeerImpresionEtiquetaUnidad(const QString& idItem, const QString& idUnidad);
  // One line's choice, stored at once as its unit's default (a unit without
  // a row in the inventory keeps none). False when the default could not be
  // written; the line's choice is changed anyway.
  bool CambiarImpresionEtiq(clsRenglonESInventario& lineas, qint32 renglon, qint32 eleccion);

  // The requests of one line: per pattern cell above 0 when it has a pattern
  // and the sizes are printed, else one request of one label ("Sólo una")
  // or of the quantity as a whole number, halves to even ("Todas"); none
  // for "Ninguna". The line's unit and lot ("DEF" when it has none).
  static QList<typeEtiquetasAImprimir> Solicitudes(const LineaMovimientoInventario& linea,
                                                   const ServiciosEtiquetas::Opciones& opciones);
  // "Todas", "Sólo una" or "Ninguna".
  static QString TextoEleccion(qint32 eleccion);

 private:
  clsDB& db_;
  QString inv_;
  std::function<bool(qint32)> permiso_;
};
