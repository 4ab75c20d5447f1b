#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

class QObject;

// Starts the repair of on-hand quantities against the serial records in the
// process window. Every path (the serial list, a saved transfer, the
// command-line batch) needs right 20010 of a named user: an empty user is
// nobody logged in and is refused. The full serial check also asks the user
// first, through the caller's question; nothing here shows a window itself.
class MantenimientoCantidades {
 public:
  static constexpr qint32 kPermisoRepararCantidades = 20010;

  enum class Resultado { Ejecutada, SinUsuario, SinPermiso, NoConfirmada, Fallida };

  // Yes to "Solo se recomienda hacer esta operación fuera del horario de
  // jornada / ¿Seguro desea chequear los seriales?".
  using Confirmacion = std::function<bool()>;

  // The variant is chosen in this order: after a transfer (express), the
  // full serial check (not express), else the batch repair (express).
  // mostrarNegado lets security explain a refused right (interactive paths).
  static Resultado SincronizarCantidades(bool chequearSeriales, QObject* propietario, bool trasTraslado,
                                         const QString& usuario, const Confirmacion& confirmar = {},
                                         bool mostrarNegado = false);
};
