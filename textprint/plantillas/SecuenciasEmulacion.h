#pragma once
#include <QByteArray>

#include <array>

// The byte sequences of the emulation in use, taken once when a print starts
// so that composing a row never goes back to the emulation table.
struct SecuenciasEmulacion {
  static constexpr int kFunciones = 20;
  static constexpr int kNuevaLinea = 10;
  static constexpr int kAlturaPagina = 7;
  static constexpr int kInicializar = 0;

  struct Funcion {
    // On, or the one sequence of a function that is no on/off pair.
    QByteArray Activar;
    // Off; given out only for an on/off pair.
    QByteArray Desactivar;
    bool Swiche = false;
  };
  std::array<Funcion, kFunciones> Funciones;

  const QByteArray& NuevaLinea() const { return Funciones[kNuevaLinea].Activar; }

  // The line with every sequence of the emulation taken out (each function
  // in turn, its on and then its off sequence), to tell whether anything
  // visible is left.
  QByteArray QuitarSecuencias(QByteArray linea) const {
    for (const Funcion& f : Funciones) {
      if (!f.Activar.isEmpty()) linea.replace(f.Activar, QByteArray());
      if (f.Swiche && !f.Desactivar.isEmpty()) linea.replace(f.Desactivar, QByteArray());
    }
    return linea;
  }
};
