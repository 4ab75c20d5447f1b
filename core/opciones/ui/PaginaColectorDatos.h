#pragma once
#include "opciones/CambiosOpciones.h"
#include "opciones/ui/PaginaOpciones.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// Page 4 "Colectora de Datos": port and speed of the portable data
// collector (options 61 to 63) and a test that opens its acquisition window.
class PaginaColectorDatos : public PaginaOpciones {
  Q_OBJECT
 public:
  static constexpr int kNumero = 4;
  static constexpr int kUltimoPuerto = 9;
  explicit PaginaColectorDatos(QWidget* parent = nullptr);

  int numeroPagina() const override { return kNumero; }
  void Cargar(const ContextoOpciones& c) override;
  bool Guardar(const ContextoOpciones& c) override;

 private:
  void llenarListas();
  void chkColectorDatos_Click();
  void bProbarColector_Click();

  QCheckBox* chkColectorDatos = nullptr;
  QComboBox* cmbPuerto = nullptr;     // cmbColectorDatosPuerto(0)
  QComboBox* cmbBPS = nullptr;        // cmbColectorDatosBPS(0)
  QLabel* lblPuerto = nullptr;
  QLabel* lblBPS = nullptr;
  QPushButton* bProbarColector = nullptr;
  ContextoOpciones contexto_;
  CambiosOpciones cambios_;
};
