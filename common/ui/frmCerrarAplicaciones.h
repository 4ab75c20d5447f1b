#pragma once
#include "ZelVuzazirExport.h"
#include "sistema/InfoBloqueo.h"

#include <QDialog>
#include <QList>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

// Lists the system's programs still running (through their locks), looks
// again on every tick and closes by itself once none is left. The person
// may continue only then, or cancel.
class ZEL_VUZAZIR_EXPORT frmCerrarAplicaciones : public QDialog {
  Q_OBJECT

 public:
  using Buscador = std::function<QList<InfoBloqueo>()>;
  static constexpr int kIntervaloMs = 2000;

  // buscador: where the running programs come from (by default the live
  // locks of other processes).
  explicit frmCerrarAplicaciones(QWidget* parent = nullptr, Buscador buscador = {});

  // True when the caller may go on: nothing was running, or everything
  // listed closed while the window was open. False when cancelled.
  static bool EsperarACerrar(int intervaloMs = kIntervaloMs);

  // One full look into List1; closes the window when nothing is left.
  void ActualizarLista();
  // Nothing left to close.
  bool TodoListo() const;
  // The person may continue (the result once the window has closed).
  bool Listo() const { return listo_; }

  const QList<InfoBloqueo>& encontrados() const { return encontrados_; }

  QLabel* Label1 = nullptr;
  QListWidget* List1 = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* bContinuar = nullptr;
  QPushButton* bPedirCierre = nullptr;
  QPushButton* Command1 = nullptr;
  QTimer* Timer1 = nullptr;

 private:
  void bContinuar_Click();
  void bPedirCierre_Click();

  Buscador buscador_;
  QList<InfoBloqueo> encontrados_;
  bool listo_ = false;
};
