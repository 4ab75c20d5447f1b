#pragma once
#include <QObject>

class QComboBox;
class QWidget;

// Lists and key behaviour shared by the pages of the System Options window.
class ControlesOpciones : public QObject {
  Q_OBJECT
 public:
  static constexpr int kPuertoFiscal = -2;
  static constexpr int kPuertoOPOS = -3;
  static constexpr int kUltimoPuerto = 16;

  // Optionally "Impresora Fiscal" (-2) and "Driver OPOS" (-3), then "COM1"
  // to "COM16" with their numbers as item data; index 2 ends up selected.
  static void LlenarPuertos(QComboBox* lista, bool conImpresoraFiscal, bool conOPOS);
  // "1200 BPS" to "9600 BPS"; the first selected.
  static void LlenarVelocidades(QComboBox* lista);
  // Finds the first entry whose item data is valor; selects it when asked.
  static bool UbicarItemData(QComboBox* lista, int valor, bool seleccionar);
  // The item data of the selected entry, or porDefecto when none is.
  static int ItemDataSeleccionado(const QComboBox* lista, int porDefecto = 0);

  // Enter in these controls moves to the next one, as Tab does.
  static void EnterComoTab(QWidget* control);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  using QObject::QObject;
  static ControlesOpciones& filtro();
};
