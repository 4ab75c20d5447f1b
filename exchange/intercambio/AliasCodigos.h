#pragma once
#include <QList>
#include <QPair>
#include <QString>

// The codes by which the service unifies item and price-list codes: an
// ordered list of (code, replacement) pairs, kept for one answer. A look-up
// compares codes exactly and the first pair wins, so an alias added twice
// for one code keeps its first replacement.
class AliasCodigos {
 public:
  void Agregar(const QString& codigo, const QString& reemplazo) { pares_.append({codigo, reemplazo}); }
  // True, and `codigo` replaced, when a pair has that code.
  bool Buscar(QString& codigo) const;
  bool Vacia() const { return pares_.isEmpty(); }
  void Limpiar() { pares_.clear(); }

 private:
  QList<QPair<QString, QString>> pares_;
};
