#pragma once
#include <QDialog>
#include <QString>

#include <memory>

#include "IVentanaConImagen.h"

class clsZelImagenes;
class CuadroImagenWidget;
class QLabel;
class QListWidget;
class QPushButton;

// Every picture stored for one record: the user looks at them, adds,
// replaces and deletes one, and the caller learns which was selected. It
// works through the image store that opened it, which it binds to itself
// and its own picture box while it is open.
//
// The caller's edit right decides what the user may do: without it the
// pictures are only shown. "&Cerrar" hides the window with the selection
// kept; the close box (or Escape) lets the store go and empties the list,
// so nothing counts as selected afterwards.
class frmBrowse : public QDialog, public IVentanaConImagen {
  Q_OBJECT

 public:
  explicit frmBrowse(QWidget* parent = nullptr);
  ~frmBrowse() override;

  int idOrigenN = 0;
  QString idOrigen;
  int OrigenImagen = 0;
  QString Modulo;
  int ImagenActual = 0;

  // The picture id selected in the list (0 when none, with a message
  // unless Silencioso).
  void ObtenerImagenActual(bool Silencioso = false);
  // Keeps the store and binds it to this window and its picture box.
  void SetClase(clsZelImagenes& C, int vOrigen, const QString& vModulo);
  // Fills the list and selects Ubicar (or the entry selected now).
  void LlenarForm(const QString& Ubicar = {});
  // The caller's right to change the record's pictures (true at creation).
  void EstablecerPermitirEdicion(bool permitir);

  // The buttons and the list's activation, as the user triggers them.
  void bAgregar_Click();
  void bEliminar_Click();
  void bAbrir_Click();
  void bCerrar_Click();
  void lImagenes_Click();

  bool Agregar() const override { return agregar_; }
  bool PermisoOK() const override { return true; }
  bool CampoMostrar() const override { return false; }
  bool PermitirEdicion() const override { return permitirEdicion_; }

  // The close box and Escape: the window lets the store go.
  void reject() override;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // Loads the picture of the selected entry into the box, unless it is the
  // one shown already (siempre: load it anyway).
  void cargarSeleccion(bool siempre);
  // Opens the acquisition window over the store's current picture and
  // stores it under vidImagen when the user changed it. True when a row
  // was written or deleted; vidImagen receives the id stored.
  bool editarImagenActual(int& vidImagen);
  void liberarTienda();
  void actualizarBotones();

  clsZelImagenes* tienda_ = nullptr;
  bool permitirEdicion_ = true;
  bool agregar_ = false;
  // The id of the picture last loaded into the box (0 none, -1 the empty
  // picture of a new one).
  int idCargado_ = 0;

  QListWidget* lImagenes_ = nullptr;
  QLabel* pbpbFoto_ = nullptr;
  QPushButton* bAgregar_ = nullptr;
  QPushButton* bEliminar_ = nullptr;
  QPushButton* bAbrir_ = nullptr;
  QPushButton* bCerrar_ = nullptr;
  std::unique_ptr<CuadroImagenWidget> cuadro_;
};
