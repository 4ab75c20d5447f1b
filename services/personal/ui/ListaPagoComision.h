#pragma once
#include <QHash>
#include <QList>
#include <QtGlobal>

#include "numeros/Monto.h"

// The lines of one list of the commission payment window with the mark
// the user gave each. A line is found by its code (the staff row's or the
// bonus's id), never by where it stands on screen, so a list the user
// sorted still marks, totals and pays the rows that were ticked.
class ListaPagoComision {
 public:
  struct Renglon {
    qint32 Codigo = 0;
    ::Monto Monto;
    bool Marcado = false;
  };

  void Limpiar();
  // Appends an unmarked line; its amount joins the list's total.
  void Agregar(qint32 codigo, const Monto& monto);
  // False when no line has that code.
  bool Marcar(qint32 codigo, bool marcado);
  void MarcarTodo(bool marcado);
  bool Marcado(qint32 codigo) const;

  qint32 Cantidad() const { return static_cast<qint32>(renglones_.size()); }
  const QList<Renglon>& Renglones() const { return renglones_; }
  // Every line, marked or not.
  const Monto& Total() const { return total_; }
  Monto TotalMarcado() const;
  bool HayMarcados() const;
  // The codes of the marked lines, in the order they were loaded.
  QList<qint32> Marcados() const;

 private:
  qint32 indice(qint32 codigo) const;

  QList<Renglon> renglones_;
  QHash<qint32, qint32> indices_;  // code -> position in renglones_
  Monto total_;
};
