#pragma once
#include <QDialog>
#include <QString>

#include "patrones/DatosPatron.h"

class clsDB;
class QListWidget;
class QPushButton;

// The cell of a line of exactly one piece: the user picks it from the
// pattern's captions. The item's first cell is offered first, or the cell
// the line already holds; Aceptar waits until a cell is chosen.
class frmDesglosarPatronesSimple : public QDialog {
  Q_OBJECT
 public:
  explicit frmDesglosarPatronesSimple(clsDB& db, QWidget* parent = nullptr);
  ~frmDesglosarPatronesSimple() override;

  // False when the pattern has no master row. The last cell is not used:
  // every caption is listed.
  bool PrepararForm(const QString& idPatron, qint32 total, qint32 desde, qint32 hasta);
  void PermitirCambioCantidad(bool) {}
  void CargarDatosPatron(const DatosPatron::Celdas& celdas);
  void PermitirValoresNegativos(bool) {}
  // 1 in the chosen cell, 0 in every other of the 36.
  void GuardarDatosPatron(DatosPatron::Celdas& celdas) const;
  qint32 CantidadIngresada() const { return 1; }
  bool SeCancelo() const { return seCancelo_; }

  QListWidget* lTallas() const { return lista_; }
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

  void OnNavComplete() {}
  void OnTCard() {}
  void OnTrack() {}
  void OnWindowCreate() {}
  void OnContextMenu() {}

 public slots:
  void reject() override;

 private:
  void aceptar();
  void refrescarAceptar();

  clsDB& db_;
  QListWidget* lista_ = nullptr;
  QPushButton* bAceptar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  qint32 requerida_ = 0;
  int renglones_ = 0;
  bool seCancelo_ = false;
};
