#pragma once
#include <array>

#include "opciones/CambiosOpciones.h"
#include "opciones/ui/PaginaOpciones.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Page 2 "Gavetas y Displays": the cash drawer (options 27 to 31) and the
// customer display (options 32 and 33, and its command set under registry
// section "DISPLAY"), with their tests. Index 1 of the paired controls is
// the drawer, index 2 the display.
class PaginaGavetasDisplays : public PaginaOpciones {
  Q_OBJECT
 public:
  static constexpr int kNumero = 2;
  explicit PaginaGavetasDisplays(QWidget* parent = nullptr);

  int numeroPagina() const override { return kNumero; }
  void Cargar(const ContextoOpciones& c) override;
  bool Guardar(const ContextoOpciones& c) override;

 private:
  void chkGavetaDisplay_Click(int i);
  void cmbGavetaDisplayPuerto_Click(int i);
  void bProbarGavetaDisplay_Click(int i);
  void bAbrirImpresoraGaveta_Click();
  void bQuitarImpresoraGaveta_Click();
  // Port and, for a COM port, speed of one device.
  void cargarPuerto(int i, qint32 puerto, enumIndiceOpcionesSistema opcionBPS);

  std::array<QCheckBox*, 3> chkGavetaDisplay{};
  std::array<QComboBox*, 3> cmbGavetaDisplayPuerto{};
  std::array<QComboBox*, 3> cmbGavetaDisplayBPS{};
  std::array<QLabel*, 3> lblPuerto{};
  std::array<QLabel*, 3> lblBPS{};
  std::array<QPushButton*, 4> bProbarGavetaDisplay{};
  QLineEdit* txtStr = nullptr;  // txtStr(1)
  QLabel* lblStr = nullptr;
  QLabel* lblModoImpresora = nullptr;
  QLabel* lblModoPuerto = nullptr;
  QLabel* lblImpresoraGaveta = nullptr;
  QPushButton* bAbrirImpresoraGaveta = nullptr;
  QPushButton* bQuitarImpresoraGaveta = nullptr;
  QLabel* lblEmulacion = nullptr;
  QComboBox* cmbEmulacionGaveta = nullptr;
  QLabel* lblModoComando = nullptr;
  QComboBox* cmbDisplayModoComando = nullptr;
  qint32 emulacionGuardada_ = 1;
  ContextoOpciones contexto_;
  CambiosOpciones cambios_;
};
