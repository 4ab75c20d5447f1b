#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

class Aplicacion;

// The one application object of the process (AplicacionActual) and the
// count of its holders (TitularesAplicacion): the process entry and each
// module connector.
class AplicacionActual {
 public:
  using Fabrica = std::function<std::unique_ptr<Aplicacion>()>;

  AplicacionActual() = delete;

  // Nothing before it is created and once it has been released.
  static Aplicacion* get();
  static void establecer(std::unique_ptr<Aplicacion> aplicacion);
  // Creates it with the factory when there is none, and runs its start-up.
  static Aplicacion& asegurar();
  // How asegurar creates it; empty: with no dependencies.
  static void establecerFabrica(Fabrica fabrica);

  // Core.LiberarAplicacion: releases the application object, whose
  // termination releases every global service. Nothing is reachable through
  // get() while that runs.
  static void liberar();

  // The program's short-date mask; "dd-mmm-yy" while there is none.
  static QString mascaraFechaCorta();

  static qint32 titulares();
  static void agregarTitular();
  // The count after taking one away.
  static qint32 quitarTitular();
};
