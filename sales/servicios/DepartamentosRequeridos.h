#pragma once
#include <QString>
#include <QtGlobal>

#include <vector>

#include "numeros/Monto.h"

class clsDB;
class clsRenglonFactura;

// The rules by which a department's items sell only together with items of
// another department (DepartamentosRestriccionVenta). Checked before a
// validated sale is saved, outside any transaction: an unmet rule is shown,
// and a user holding right 438 may let the sale go on.
class DepartamentosRequeridos {
 public:
  static constexpr qint32 kPermisoIgnorarRequeridos = 438;

  struct Requisito {
    QString idDepartamento;
    // Items of that department the sale must hold; -1 at least one.
    Monto Cant;
    QString Descripcion;
  };

  explicit DepartamentosRequeridos(clsDB& db) : db_(db) {}

  // True when every rule the live lines bring is met, or one unmet rule was
  // accepted by a user with the right. A database failure is false, with
  // the database layer's message.
  bool DepartamentoRequeridoOK(const clsRenglonFactura& renglones);

  // The requirements of the last check, in order of first appearance.
  const std::vector<Requisito>& Requisitos() const { return requisitos_; }

  // The first line that brings a requirement adds its rule's quantity as it
  // is; each later one adds the quantity times its own (a -1 rule stays at
  // -1 whatever comes).
  void AcumularDepartamentoRequerido(const QString& idDepartamento, qint32 cant, const QString& descripcion,
                                     const Monto& cantidadLinea);
  // Items of department idDepartamento (any letter case) on live lines, the
  // running sum kept whole (halves to even) after each line.
  static Monto ContarDepartamento(const clsRenglonFactura& renglones, const QString& idDepartamento);
  static QString MensajeNoCumplido(const Requisito& r, const Monto& contados);

 private:
  bool LeerRequisitos(const clsRenglonFactura& renglones);

  clsDB& db_;
  std::vector<Requisito> requisitos_;
};
