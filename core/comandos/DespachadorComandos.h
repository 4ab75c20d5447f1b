#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

#include "comandos/TablaComandos.h"

class IAnfitrionComandos;

// Turns a command number of the main window into its window or action.
// Every way in (a ribbon button, a function key, the activation mode, a
// backstage command, any later caller) goes through EjecutarComando, which
// asks the command's right with the same rule the ribbon uses to enable its
// buttons, so a key or an enabled-by-force button never opens more than the
// ribbon would.
class DespachadorComandos {
 public:
  enum class Resultado {
    SinAccion,  // the number is not in the table
    Rechazado,  // the right was refused
    Ejecutado,
  };

  // Right of the session user for a command of a module (empty: the main
  // module), asked without prompt and without message.
  using Permiso = std::function<bool(qint32 comando, const QString& modulo)>;

  static constexpr int kCadenaSinAcceso = 10006;
  static constexpr int kCadenaUnaCompania = 36919;

  explicit DespachadorComandos(IAnfitrionComandos& anfitrion);

  // Empty: the ribbon's rule through security for the logged-in user.
  void establecerPermiso(Permiso permiso) { permiso_ = std::move(permiso); }
  bool permiso(qint32 comando, const QString& modulo = QString()) const;

  // The ribbon's execute event: Control latch, routing by category
  // ("VELMORA" commands, "REPORTES" launcher, anything else the backstage),
  // end of the activation mode.
  void AlEjecutarControl(qint32 id, const QString& categoria);
  Resultado EjecutarComando(qint32 comando);
  void EjecutarComandoBackstage(qint32 id);
  void VerificarFinActivacionPermisos();
  void CambiarCompania();
  void LanzarReportes();

  // The latch before a ribbon command: forced on without the application's
  // flag, off while its active flag is set, otherwise left as it is
  // (*pitar asks for a beep when it was already on).
  static bool TeclaControlAntesDeComando(bool tmfHabilitado, bool tmfActivo, bool actual, bool* pitar);

  // Texts of the end of the activation mode.
  static QString TituloFinActivacion();
  static QString TextoFinActivacion();

 private:
  bool derechoConcedido(const TablaComandos::Fila& fila);
  void abrirFicha(const TablaComandos::Fila& fila);
  void companias(const TablaComandos::Fila& fila);

  IAnfitrionComandos& anfitrion_;
  Permiso permiso_;
};
