#pragma once
#include <QDialog>

#include "ServiciosIntercambioMercancia.h"

class QLineEdit;
class QRadioButton;
class QPushButton;

// "Seleccionar Movimiento a Descargar": the kind of document to download
// from the web and cloud service and its number. "Factura de Venta" and
// "Nota de Entrega" are offered when the branch receives purchases,
// "Pedido" when it receives inventory orders; the first one offered is
// chosen at the start. Accepting needs a number above 0.
class DialogoDescargaDocumento : public QDialog {
  Q_OBJECT

 public:
  DialogoDescargaDocumento(const CapacidadesRecepcionVWEB& capacidades, QWidget* parent = nullptr);

  // Some kind is offered.
  bool FormOK() const { return formOK_; }
  // 0 "Factura de Venta", 1 "Nota de Entrega", 2 "Pedido"; -1 none.
  qint32 Tipo() const;
  // 0 when the text is not a whole number above 0.
  qint32 Numero() const;

  QLineEdit* txtNumero() const { return numero_; }
  QRadioButton* Opcion(qint32 tipo) const;

  // Shown modally over dueno: true, with the choice, when accepted.
  static bool Pedir(QWidget* dueno, const CapacidadesRecepcionVWEB& capacidades, qint32& tipo, qint32& numero);

 private:
  void actualizar();

  QRadioButton* opciones_[3] = {nullptr, nullptr, nullptr};
  QLineEdit* numero_ = nullptr;
  QPushButton* aceptar_ = nullptr;
  bool formOK_ = false;
};
