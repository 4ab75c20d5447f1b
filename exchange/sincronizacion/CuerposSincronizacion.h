#pragma once
#include <QtGlobal>

#include <functional>

struct ArgumentosProceso;
struct ContextoProceso;

// The process bodies of the synchronisation frame, by code. Each body
// registers itself; a code without one runs nothing.
class CuerposSincronizacion {
 public:
  // The body's result becomes the process's.
  using Cuerpo = std::function<bool(ContextoProceso& contexto, const ArgumentosProceso& argumentos)>;

  // Replaces the body of the code (null removes it).
  static void Registrar(qint32 codigo, Cuerpo cuerpo);
  // Null when the code has none.
  static const Cuerpo* Buscar(qint32 codigo);
  // Every body of this library, registered once.
  static void InstalarTodos();
};
