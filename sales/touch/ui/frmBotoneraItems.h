#pragma once
#include <QDialog>
#include <QString>

class QPushButton;
class clsDB;
class PanelBotonesTouch;
struct SolicitudBoton;

// The item picker: the touch panel of the ambient "DEF" (or the one whose
// panel it uses), from which another window picks an item by its button.
// A supervisor may maintain the panel here too (F3). A choice, Close and
// the close box only hide the window; the opener reads Respuesta.
class frmBotoneraItems : public QDialog {
  Q_OBJECT

 public:
  explicit frmBotoneraItems(clsDB& db, QWidget* parent = nullptr);
  ~frmBotoneraItems() override;

  QString Respuesta() const { return respuesta_; }
  void SoloServicio(bool v) { soloServicio_ = v; }
  void AmbienteCuenta(const QString& ambiente);
  PanelBotonesTouch* Panel() const { return panel_; }
  // The acceptance of an item code: a visible item (a service when only
  // services are allowed) is taken and the window hides; otherwise the
  // user is told and the window stays on its page.
  void AceptarItem(const QString& codigo);

  // Button measures from the database variables: pixels of "MBX" and "MBY"
  // raised to the minimum, font "MBT" or 8.
  struct Medidas {
    int ancho;
    int alto;
    int fuente;
  };
  static Medidas LeerMedidas(clsDB& db);
  // " Actualizado: " and the menu-board stamp, empty without one.
  static QString TextoEstado(clsDB& db);

 protected:
  void keyReleaseEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void ponerTitulo();

  clsDB& db_;
  PanelBotonesTouch* panel_ = nullptr;
  QString respuesta_;
  bool soloServicio_ = false;
  QString tituloBase_;
  QString estado_;
};
