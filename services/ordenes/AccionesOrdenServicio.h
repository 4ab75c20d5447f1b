#pragma once
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "numeros/Monto.h"

class clsDB;
class clsRenglonServicio;
class EntornoServicios;
class IVentanaServicio;
struct typeDatosServicio;

// The actions both order windows offer on a loaded order beyond the shared
// order operations: the price of a service line, its servers, the clone,
// and the printing conditions of the installation budget. The windows
// choose the line; what is asked, checked and written is here.
class AccionesOrdenServicio {
 public:
  AccionesOrdenServicio(clsDB& db, std::shared_ptr<EntornoServicios> entorno);

  // New total price of service line `linea` of a stored order: refused on
  // an invoiced order, needs the right (a supervisor may grant it), asks
  // the amount, checks the stamp, lets the lines store it (their write
  // moves the order's stamp), reloads the window and tells the user. True
  // when stored.
  bool AjustarPrecioRenglon(IVentanaServicio& v, clsRenglonServicio& renglones, qint32 linea);

  // The servers of service line `linea` of a stored order (full window):
  // one of them exchanged as in the simplified window, the line's number
  // in the event; true when they changed (event written, order reloaded).
  bool CambiarServidoresRenglon(IVentanaServicio& v, clsRenglonServicio& renglones, qint32 linea);
  // One server of the line exchanged for another (simplified window):
  // true when it changed (event written, order reloaded).
  bool IntercambiarServidorRenglon(IVentanaServicio& v, clsRenglonServicio& renglones, qint32 linea);

  // The right and the question before a clone; true to go on.
  bool ConfirmarClonServicio(IVentanaServicio& v);
  // The header of a clone: no number, no sale, not closed, not invoiced,
  // not valid yet, reopenable; everything else kept.
  static void PrepararClonServicio(typeDatosServicio& datos);

  // Down payment, delivery time and notes of the order's printed budget,
  // asked and stored in datos (the window's header) and, for a stored
  // order, in the database; the window reloads when something was written.
  // False when a question was cancelled (nothing changes then) or the
  // order could not be written.
  bool PedirCondicionesServicio(IVentanaServicio& v, typeDatosServicio& datos);

  static constexpr qint32 kPermisoAjustarPrecio = 524;
  static constexpr qint32 kPermisoClonar = 538;
  // Delivery time and notes are stored up to this many characters.
  static constexpr qsizetype kLargoCondicion = 255;
  static QString TextoFacturadoSinCambioPrecio();
  static QString TextoPreguntaClonar();

  // Asked before the write of the printing conditions; false makes it fail
  // (tests). Unset: it never fails.
  std::function<bool()> fallar;

 private:
  bool cambiarServidor(IVentanaServicio& v, clsRenglonServicio& renglones, qint32 linea, bool completa);
  bool conEscritura(clsRenglonServicio& renglones, const std::function<bool()>& accion, bool& intentado);
  bool guardadoFallido(IVentanaServicio& v, const clsRenglonServicio& renglones, bool intentado);
  bool escribirOrden(IVentanaServicio& v, const std::vector<std::pair<QString, QVariant>>& columnas);
  void conflicto(IVentanaServicio& v);
  void avisar(const QString& texto, int estilo, const QString& titulo = QString());

  clsDB& db_;
  std::shared_ptr<EntornoServicios> entorno_;
};
