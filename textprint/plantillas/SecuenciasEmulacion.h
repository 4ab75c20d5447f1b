#pragma once
#include <QByteArray>
#include <QByteArrayView>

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

  // What a printer shows of a line: read from the start, at each place the
  // longest sequence of the emulation that begins there is a command and
  // shows nothing (so a one-byte "off" sequence never eats the argument of
  // another one); an escape, GS or FS left in the line with the byte after
  // it (a command the template wrote itself) and any other control byte
  // show nothing either.
  QByteArray TextoImprimible(QByteArrayView linea) const {
    QByteArray r;
    r.reserve(linea.size());
    qsizetype i = 0;
    while (i < linea.size()) {
      qsizetype largo = 0;
      for (const Funcion& f : Funciones)
        for (const QByteArray* q : {&f.Activar, &f.Desactivar})
          if (q->size() > largo && linea.sliced(i).startsWith(*q)) largo = q->size();
      if (largo > 0) {
        i += largo;
        continue;
      }
      const auto c = static_cast<unsigned char>(linea[i]);
      if (c == 0x1B || c == 0x1C || c == 0x1D) {
        i += 2;
        continue;
      }
      if (c >= 0x20) r.append(linea[i]);
      ++i;
    }
    return r;
  }
};
