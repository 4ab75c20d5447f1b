#pragma once
#include <QDialog>
#include <QList>

#include <functional>

#include "labels/typeModoImpresionEtiquetasN.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class clsEtiquetas;
class frmNuevaEntradaEtiquetaN;

// The native label definitions of the engine's current nature: added from
// a template file, removed, moved, switched on and off and changed in the
// entry dialog, all on the window's own copy of the list; Aceptar stores
// the whole list through the engine, Cancelar drops every change.
class frmPlantillasEtiquetas : public QDialog {
  Q_OBJECT
 public:
  // The action buttons by their index.
  enum Accion { kQuitar = 0, kAgregar = 1, kSubir = 2, kBajar = 3, kActivar = 4, kModificar = 5 };

  explicit frmPlantillasEtiquetas(QWidget* padre = nullptr);

  bool Local_PrepararForm() { return true; }
  void SetClase(clsEtiquetas& motor) { motor_ = &motor; }
  // Loads the list of the engine's nature and shows it with row 1
  // selected; the load's result.
  bool CargarDefiniciones();
  // Moves definition `i` one place up (`subir`) or down; a beep when it
  // cannot move.
  void SubirBajar(int i, bool subir);
  bool Aceptado() const { return aceptado_; }
  // The window's copy: entry 0 empty, definitions 1 to n.
  const QList<typeModoImpresionEtiquetasN>& Definiciones() const { return lista_; }

  // How the entry dialog is shown (modally unless a test answers it).
  using MostrarEntrada = std::function<void(frmNuevaEntradaEtiquetaN& entrada)>;
  static void EstablecerMostrarEntrada(MostrarEntrada f);

  QTreeWidget* lvPlantillas() const { return lvPlantillas_; }
  QPushButton* bAccion(int i) const { return i >= 0 && i < 6 ? bAccion_[i] : nullptr; }
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

 private:
  // Shows definitions 1 to n; `seleccion` -1 selects nothing, 0 the last
  // row, any other that row when it exists.
  void LlenarLista(int seleccion);
  // The selected definition's number; 0, after saying so, when none is.
  int SeleccionActual();
  void Agregar();
  void Quitar();
  void Activar();
  void Modificar();
  void Aceptar();
  void Mostrar(frmNuevaEntradaEtiquetaN& entrada);
  static typeModoImpresionEtiquetasN LeerVentanaEntrada(const frmNuevaEntradaEtiquetaN& entrada);

  clsEtiquetas* motor_ = nullptr;
  QList<typeModoImpresionEtiquetasN> lista_;
  bool aceptado_ = false;

  QLabel* label1_ = nullptr;
  QTreeWidget* lvPlantillas_ = nullptr;
  QPushButton* bAccion_[6] = {};
  QPushButton* bAceptar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
};
