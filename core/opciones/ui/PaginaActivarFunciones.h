#pragma once
#include "opciones/ui/PaginaOpcionesComun.h"

// Page 8 "Activar Funciones": the area sales mode and the switches that
// simplify the record cards when a feature is not used.
class PaginaActivarFunciones : public PaginaOpcionesComun {
  Q_OBJECT
 public:
  static constexpr int kPagina = 8;
  static const QString kVariableCostosCero;  // "INV0CPP"

  explicit PaginaActivarFunciones(QWidget* parent = nullptr);

  int numeroPagina() const override { return kPagina; }
  void Cargar(const ContextoOpciones& c) override;
  bool Guardar(const ContextoOpciones& c) override;

  QComboBox* cmbModalidadVentasArea;
  QCheckBox* chk46;  // CapObligarBarcodeVenta
  QCheckBox* chk17;  // CapTallas
  QCheckBox* chk18;  // CapBalanza
  QCheckBox* chk19;  // CapImpo
  QCheckBox* chk20;  // CapUnidades
  QCheckBox* chk23;  // CapZL
  QCheckBox* chk26;  // CapLic
  QCheckBox* chk44;  // CapLiq
  QCheckBox* chk28;  // CapHistoria
  QCheckBox* chk33;  // CapItems2Descripciones
  QCheckBox* chk25;  // INV0CPP
  // The sale windows the company works with (VentanasVentaCinta): the
  // ribbon offers only these.
  QCheckBox* chkVentaTienda;
  QCheckBox* chkVentaRestaurant;
  QCheckBox* chkVentaOficina;
};
