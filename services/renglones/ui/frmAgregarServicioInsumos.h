#pragma once
#include <QDialog>
#include <QtGlobal>
#include <vector>

#include "numeros/Monto.h"
#include "renglones/typeInsumoServicio.h"

class clsDB;

// The supplies of one service line, entered on a working copy that the
// opener reads back after each modal showing. Hiding keeps the copy, so a
// window shown again without Set_Insumos still holds what was entered
// before. It never writes to the database.
class frmAgregarServicioInsumos : public QDialog {
  Q_OBJECT
 public:
  explicit frmAgregarServicioInsumos(clsDB& db, QWidget* parent = nullptr);
  ~frmAgregarServicioInsumos() override;

  void Set_Insumos(const std::vector<typeInsumoServicio>& insumos);
  void Get_Insumos(std::vector<typeInsumoServicio>& insumos, qint32& NumeroRenglones) const;
  bool TieneInsumos() const;
  // Cost of the entries kept in stock, and of the others.
  Monto TotalInsumos() const;
  Monto TotalLab() const;
  void PrepararTouch();

 private:
  clsDB& db_;
  std::vector<typeInsumoServicio> insumos_;
};
