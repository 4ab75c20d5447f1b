#pragma once
#include <QDialog>
#include <QList>
#include <QString>

#include <functional>

#include "bancos/FormatoCheques.h"
#include "numeros/Monto.h"

class QComboBox;
class QFrame;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QToolButton;
class clsDB;

// The cheque layout editor of one bank: a preview of the cheque with its
// six printed fields where they go, in the font they print in, each showing
// its position and width in millimetres. A field is chosen in the list (or
// by a click on it), moved and widened 6 twips at a time with the arrows or
// to a typed number of millimetres (a double-click on it), and given a
// font. Nothing is stored until "&Guardar", which replaces the bank's
// stored layout as a whole; "&Cerrar" drops what was not saved.
class frmFormatoCheques : public QDialog {
  Q_OBJECT

 public:
  enum class Eje { Horizontal, Vertical, Ancho };
  static constexpr qint32 kPaso = 6;
  // The preview draws the cheque at the screen's usual 15 twips a pixel.
  static constexpr qint32 kTwipsPorPixel = 15;
  static constexpr qint32 kAnchoCheque = 10200;
  static constexpr qint32 kAltoCheque = 4500;

  explicit frmFormatoCheques(QWidget* parent = nullptr, clsDB* db = nullptr);

  // Sets the bank and loads its layout (the built-in one for an empty code).
  void Banco(const QString& banco);
  QString Banco() const { return banco_; }

  const CampoCheque& Campo(int i) const { return campos_[i]; }
  int CampoActual() const { return actual_; }
  void SeleccionarCampo(int i);

  // The arrows: Up moves the field right, up, or widens it.
  void Mover(Eje eje, bool arriba);
  // The entries of the field's pop-up menu: asks the value in millimetres.
  void EstablecerValor(Eje eje);
  void bGuardar_Click();
  void bPredeterminados_Click();

  // How a value in millimetres is asked (the amount prompt by default);
  // false when cancelled.
  std::function<bool(const QString& texto, const Monto& predeterminado, Monto& monto)> PedirMonto;

  QListWidget* lCampos() const { return lista_; }
  QComboBox* cmbFuente() const { return fuente_; }
  QLineEdit* txt(int i) const { return cajas_.value(i); }
  QFrame* pCheque() const { return cheque_; }
  QMenu* mnuFormatoF() const { return menu_; }
  QToolButton* flecha(Eje eje, bool arriba) const;
  QPushButton* bGuardar() const { return guardar_; }
  QPushButton* bPredeterminados() const { return predeterminados_; }
  QPushButton* bCerrar() const { return cerrar_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void construir();
  void cargar();
  void pintarTodos();
  void pintar(int i);
  void alElegirFuente(const QString& nombre);
  bool aceptable(const CampoCheque& c);
  qint32& miembro(CampoCheque& c, Eje eje) const;
  clsDB* db() const;

  clsDB* db_ = nullptr;
  QString banco_;
  FormatoCheques::Formato campos_;
  int actual_ = 0;
  bool cargando_ = false;

  QFrame* cheque_ = nullptr;
  QList<QLineEdit*> cajas_;
  QListWidget* lista_ = nullptr;
  QComboBox* fuente_ = nullptr;
  QMenu* menu_ = nullptr;
  QToolButton* flechas_[3][2] = {};
  QPushButton* guardar_ = nullptr;
  QPushButton* predeterminados_ = nullptr;
  QPushButton* cerrar_ = nullptr;
};
