#pragma once
#include <QDialog>

#include "companias/IVentanaSeleccionarCompania.h"
#include "companias/ListaSeleccionCompania.h"

class QLabel;
class QListWidget;
class QPushButton;
class clsDB;

// The window in which a session chooses its company and branch: one line
// per branch the user may work in. It never changes the current company;
// the companies module fills it, decides whether to show it and reads the
// highlighted entry. Accepting (the button, Enter, a double click) sets
// Acepto; cancelling (only while the cancel button is enabled) and the
// close box hide it with Acepto unchanged.
class frmSeleccionarCompania : public QDialog, public IVentanaSeleccionarCompania {
  Q_OBJECT
 public:
  static constexpr int kCadenaTitulo = 36916;

  explicit frmSeleccionarCompania(QWidget* parent = nullptr);

  bool Local_LlenarForm(clsDB& db, const QString& filtroCompania, const QString& filtroInventario) override;
  qint32 NumeroCompanias() const override { return lista_.NumeroCompanias(); }
  bool RestriccionCompaniaActivada() const override { return lista_.RestriccionCompaniaActivada(); }
  bool FijarCompania(const QString& codigo, const QString& sede) override;
  void HabilitarCancelar(bool habilitar) override;
  bool MostrarModal() override;
  typeDatosCompania CompaniaSeleccionada() const override;
  bool Acepto() const { return acepto_; }

  void OnNavComplete() {}
  void OnTCard() {}
  void OnTrack() {}
  void OnWindowCreate() {}
  void OnContextMenu() {}

  void reject() override;
  void accept() override;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void ocultar();

  ListaSeleccionCompania lista_;
  bool acepto_ = false;
  QListWidget* liCompanias_;
  QPushButton* bAceptar_;
  QPushButton* bCancelar_;
  QLabel* lLogo_;
};
