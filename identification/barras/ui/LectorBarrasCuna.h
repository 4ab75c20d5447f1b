#pragma once
#include <QPointer>
#include <memory>

#include "ILectorBarras.h"

class FiltroCunaTeclado;
class LectorOPOS;
class QWidget;
class clsLectorBarras;

// The configured barcode scanner for a window that takes scans. While the
// window is shown its scanner is in the application's wedge filter, so the
// keys a keyboard scanner types reach the scanner as whole readings and
// never the focused field; hidden, it is taken out and a person's typing
// passes. A serial scanner reads its port as ever. Every reading is handed
// on in order, one per HabilitarDataEvent, those that came meanwhile
// waiting their turn; the code itself reaches no trace.
class LectorBarrasCuna : public ILectorBarras {
  Q_OBJECT
 public:
  // The filter belongs to the caller and outlives this object (null: none).
  LectorBarrasCuna(std::unique_ptr<clsLectorBarras> lector, FiltroCunaTeclado* filtro, QWidget* ventana);
  ~LectorBarrasCuna() override;

  bool DispositivoActivo() const override;
  bool HabilitarDataEvent() override;

  clsLectorBarras* Lector() const { return lector_.get(); }
  // Whether the scanner is in the filter now.
  bool EnFiltro() const { return enFiltro_ != nullptr; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void tomar(bool si);

  std::unique_ptr<clsLectorBarras> lector_;
  FiltroCunaTeclado* filtro_;
  QPointer<QWidget> ventana_;
  LectorOPOS* enFiltro_ = nullptr;
};
