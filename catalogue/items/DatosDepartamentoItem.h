#pragma once
#include <QString>
#include <QtGlobal>

// What the item rules need of an item's department.
struct DatosDepartamentoItem {
  QString idDepartamento;
  bool Encontrado = false;
  // RequerirSeriales: 0 optional and unchecked, 1 never, 2 optional and
  // checked, 3 always.
  qint32 RequerirSeriales = 0;
  bool EsServicio = false;
  bool UsoInterno = false;
  qint32 ClaseI = 0;

  // The user may not change the serials box (never or always).
  bool SerialesFijos() const { return RequerirSeriales == 1 || RequerirSeriales == 3; }
  // The serials box is checked by default.
  bool SerialesPredeterminados() const { return RequerirSeriales > 1; }
};
