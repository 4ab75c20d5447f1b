#pragma once
#include <QDialog>
#include <QString>

#include <functional>

#include "importar/IVentanaImportar.h"

class IClaseImportar;
class ModeloRevisionImportar;
class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTabBar;
class QTableView;
class clsOpcionManager;

// The review of a price-list import before anything is written: the row
// counts, the rows by group in three tabs (new items, items to update, rows
// that change nothing), a context menu on a row to link it, unlink it or
// give its new item a code, and "&Proceder", which runs the posting once
// the user has checked that the rows are in order.
//
// The window knows nothing of workbooks or items: it asks the importer for
// every row (IClaseImportar::RenglonRevision) and for the row actions; the
// list is its own table model. It hides itself after a committed import,
// on "&Cancelar" and on the close box; whoever opened it then destroys it.
class frmStatusImportar : public QDialog, public IVentanaImportar {
  Q_OBJECT

 public:
  // What the window uses of the program, replaceable for tests.
  struct Servicios {
    // The item picker: true with the chosen code, false when cancelled.
    std::function<bool(QString& codigo)> elegirItem;
    // Whether an item has the code; false with `exito` false when the look-up
    // failed.
    std::function<bool(const QString& codigo, bool& exito)> codigoRegistrado;
    // The store option "15" of "IMPEXP" is cleared in after a committed
    // import; none leaves it alone.
    clsOpcionManager* opciones = nullptr;
    // The running program's.
    static Servicios DelPrograma();
  };

  frmStatusImportar(IClaseImportar& importador, Servicios servicios, QWidget* parent = nullptr);
  ~frmStatusImportar() override;

  // Makes the program's imports show this window modally (RevisionImportar).
  static void Instalar();

  // The three count captions.
  void RefrescarSumario();
  // Repaints row `renglon` (0: the whole list) for the selected tab.
  void PintarLV(int renglon = 0);
  int PestanaSeleccionada() const;
  // The row number of the selected entry; 0 when none.
  int RenglonSeleccionado() const;

  // The context menu as the secondary button opens it over the list, at a
  // point of the list's viewport; nothing over empty list space.
  void lvStatus_MouseUp(Qt::MouseButton boton, const QPoint& punto);
  // Entry 0, 1 or 2 of the row menu on the selected row.
  void mnuRenglonR_Click(int indice);
  void bAceptar_Click();
  void bCancelar_Click();

  // The caption during a posting; on the window's own thread (a posting
  // on a worker thread reaches it by a queued signal).
  void MostrarProgreso(const QString& sufijo) override;

  // The caption the window shows when no posting is running.
  static const QString kTitulo;

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void tabFiltro_Click();
  void mostrarExplicacion();
  void despuesDeAccion(int renglon, bool hecho);

  IClaseImportar& importador_;
  Servicios servicios_;
  ModeloRevisionImportar* modelo_ = nullptr;
  QLabel* lCant_[3] = {};
  QLabel* label1_ = nullptr;
  QTabBar* tabFiltro_ = nullptr;
  QFrame* pTab_ = nullptr;
  QLabel* lbExp_ = nullptr;
  QTableView* lvStatus_ = nullptr;
  QCheckBox* check1_ = nullptr;
  QPushButton* bAceptar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  QMenu* mnuRenglon_ = nullptr;
  QAction* mnuRenglonR_[3] = {};
};
